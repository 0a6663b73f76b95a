#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tovalin/core/account_config.h"
#include "tovalin/core/call_backend.h"
#include "tovalin/core/event_loop.h"
#include "tovalin/core/sip_backend.h"
#include "tovalin/core/sip_trace.h"

namespace tovalin::sip {

struct SipOptions {
    // The port UDP binds (TCP takes the same one when it can); 0 means any free port.
    std::uint16_t localPort = 0;
    // The stack's own verbosity (0 to 5), as core::stackLogLevelFor gives it.
    std::int32_t stackLogLevel = 3;
    // Run without sound hardware.
    bool noSound = false;
    bool noVoiceActivityDetection = false;
    // A file of trusted certificate authorities; empty means the system's anchors.
    std::string caListFile;
    // The address every socket binds and every message announces; empty means the default interface.
    std::string localAddress;
};

// Readies the stack's base library in the calling process; 0 on success, harmless when repeated.
int makeStackReady();

// The SIP backend over libre: one stack thread of its own runs the stack, every libre call is made
// there, and every event reaches the core as a task posted to the engine's loop.
class SipBackend : public core::ISipBackend {
public:
    // The loop and the provider are not owned and must outlive the backend.
    SipBackend(core::EventLoop& loop, const core::ICredentialProvider& credentials, SipOptions options);
    ~SipBackend() override;

    SipBackend(const SipBackend&) = delete;
    SipBackend& operator=(const SipBackend&) = delete;

    // Brings the stack up; nothing when it runs already. The failure's sentence when it cannot start.
    std::optional<std::string> start();
    // Takes the stack down; safe before start, after a failed start and twice.
    void stop();
    bool running() const;
    // The UDP port while running; 0 otherwise.
    std::uint16_t boundPort() const;

    void setObserver(Observer* observer) override;
    void requestRegistration(const core::AccountConfig& account) override;
    void requestUnregistration(const std::string& accountId) override;
    void forgetAccount(const std::string& accountId) override;
    void addressesChanged() override;

    // Told, on the stack thread, what the switch calls itself (its Server header).
    void setSwitchListener(std::function<void(std::string)> listener);
    // Every SIP message in and out, redacted; null stops the trace. Called on the stack thread.
    void setTraceSink(core::ISipTraceSink* sink);
    // Where the switch's talk and hold orders go; null drops them.
    void setCallObserver(core::ICallBackend::Observer* observer);

    struct Impl;

private:
    std::function<void(std::string)> switchListener_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tovalin::sip
