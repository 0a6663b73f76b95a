#pragma once

#include <functional>
#include <map>
#include <string>

#include "tovalin/core/foundation/scheduler.h"
#include "tovalin/core/outward/webhook_fields.h"
#include "tovalin/core/telephony/call_history.h"

namespace tovalin::core {

namespace webhookEvent {
inline constexpr std::string_view kStarted = "call-started";
inline constexpr std::string_view kStateChanged = "call-state-changed";
inline constexpr std::string_view kEnded = "call-ended";
}  // namespace webhookEvent

// Turns the stream of call snapshots into webhook events: started once, a change of standing, ended
// once. Lives on the engine loop and takes no lock; the sink only queues.
class WebhookNotifier {
public:
    using Sink = std::function<void(WebhookRequest)>;
    using AddressLookup = CallHistorian::AddressLookup;
    using NameLookup = CallHistorian::NameLookup;
    using SecretLookup = std::function<std::string()>;

    struct Sighting {
        WallTime seen;
        CallInfo last;
        bool ended = false;
    };

    static constexpr std::size_t kRemembered = 256;

    WebhookNotifier(IScheduler& scheduler, Sink sink, WallClock clock);

    void setSettings(WebhookSettings settings);
    void setAddressLookup(AddressLookup lookup);
    void setNameLookup(NameLookup lookup);
    void setSecretLookup(SecretLookup lookup);

    void observe(const CallInfo& call);
    // A made-up incoming call from 0000 named Test, sent as call-started even when that is silenced;
    // what became of it is told to `answered`, also when it was not sent at all.
    void sendTestEvent(WebhookAnswer answered = {});

private:
    void forgetTheOldest(const std::string& kept);
    void raise(const CallInfo& call, std::string event, WallTime at, std::int64_t duration);
    void send(const WebhookSettings& settings, const WebhookFields& fields, const std::string& event,
              WebhookAnswer answered = {});

    IScheduler& scheduler_;
    Sink sink_;
    WallClock clock_;
    WebhookSettings settings_;
    AddressLookup addressLookup_;
    NameLookup nameLookup_;
    SecretLookup secretLookup_;
    std::map<std::string, Sighting> sightings_;
};

}  // namespace tovalin::core
