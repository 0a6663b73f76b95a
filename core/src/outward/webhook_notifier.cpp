#include "tovalin/core/outward/webhook_notifier.h"

#include <algorithm>

namespace tovalin::core {

WebhookNotifier::WebhookNotifier(IScheduler& scheduler, Sink sink, WallClock clock)
    : scheduler_(scheduler), sink_(std::move(sink)), clock_(clock ? std::move(clock) : defaultWallClock()) {}

void WebhookNotifier::setSettings(WebhookSettings settings) {
    settings_ = std::move(settings);
}

void WebhookNotifier::setAddressLookup(AddressLookup lookup) {
    addressLookup_ = std::move(lookup);
}

void WebhookNotifier::setNameLookup(NameLookup lookup) {
    nameLookup_ = std::move(lookup);
}

void WebhookNotifier::setSecretLookup(SecretLookup lookup) {
    secretLookup_ = std::move(lookup);
}

void WebhookNotifier::observe(const CallInfo& call) {
    if (call.id.empty()) {
        return;
    }
    const WallTime now = clock_();
    auto [entry, fresh] = sightings_.try_emplace(call.id, Sighting{now, call, false});
    if (fresh) {
        const WallTime seen = entry->second.seen;
        if (sightings_.size() > kRemembered) {
            forgetTheOldest(call.id);
        }
        if (call.state == CallState::ended) {
            entry->second.ended = true;
            raise(call, std::string(webhookEvent::kEnded), seen, 0);
        } else {
            raise(call, std::string(webhookEvent::kStarted), seen, 0);
        }
        return;
    }
    Sighting& sighting = entry->second;
    if (call.state == CallState::ended) {
        if (sighting.ended) {
            return;
        }
        sighting.ended = true;
        std::int64_t duration = 0;
        if (call.answeredAt) {
            const auto connected = scheduler_.now() - *call.answeredAt;
            duration = std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(connected).count());
        }
        raise(call, std::string(webhookEvent::kEnded), clock_(), duration);
        return;
    }
    if (!sameStanding(sighting.last, call)) {
        sighting.last = call;
        raise(call, std::string(webhookEvent::kStateChanged), clock_(), 0);
    }
}

void WebhookNotifier::forgetTheOldest(const std::string& kept) {
    // After the clock went back the call just seen is the oldest; forgetting it would have its next
    // snapshot start it again.
    auto oldest = sightings_.end();
    for (auto it = sightings_.begin(); it != sightings_.end(); ++it) {
        if (it->first != kept && (oldest == sightings_.end() || it->second.seen < oldest->second.seen)) {
            oldest = it;
        }
    }
    if (oldest != sightings_.end()) {
        sightings_.erase(oldest);
    }
}

void WebhookNotifier::raise(const CallInfo& call, std::string event, WallTime at, std::int64_t duration) {
    if (!sink_ || !settings_.enabled) {
        return;
    }
    if (std::find(settings_.silenced.begin(), settings_.silenced.end(), event) != settings_.silenced.end()) {
        return;
    }
    WebhookContext context;
    context.at = at;
    context.duration = duration;
    if (addressLookup_) {
        const CallHistorian::AccountIdentity identity = addressLookup_(call.accountId);
        context.accountId = identity.accountId;
        context.account = identity.address;
    }
    if (nameLookup_) {
        context.name =
            nameLookup_(call.remoteUri.empty() ? call.remoteName : call.remoteUri, call.remoteHost.empty());
    }
    send(settings_, webhookFields(call, event, context), event);
}

void WebhookNotifier::send(const WebhookSettings& settings, const WebhookFields& fields,
                           const std::string& event, WebhookAnswer answered) {
    const std::string secret = secretLookup_ ? secretLookup_() : std::string();
    if (auto request = webhookFor(settings, fields, event, secret)) {
        request->answered = std::move(answered);
        sink_(std::move(*request));
    }
}

void WebhookNotifier::sendTestEvent(WebhookAnswer answered) {
    if (!sink_ || !settings_.enabled) {
        return;
    }
    CallInfo call;
    call.id = "test-event";
    call.direction = CallDirection::incoming;
    call.remoteUri = "sip:0000@example.invalid";
    call.remoteName = "Test";
    call.state = CallState::ringingIn;
    WebhookContext context;
    context.at = clock_();
    context.name = "Test";
    const std::string event(webhookEvent::kStarted);
    WebhookSettings settings = settings_;
    std::erase(settings.silenced, event);
    send(settings, webhookFields(call, event, context), event, std::move(answered));
}

}  // namespace tovalin::core
