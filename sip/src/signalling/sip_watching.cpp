// Line watching: one subscription to the dialog event package (RFC 4235) per watched key, kept
// and refreshed by libre's subscriber; every notification's body is read here and folded into the
// dialogs of its line.
#include <cerrno>

#include "signalling/backend_impl.h"
#include "signalling/credential_rule.h"
#include "signalling/dial_address.h"
#include "signalling/dialog_info.h"
#include "signalling/sip_texts.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/core/telephony/sip_header_values.h"

namespace tovalin::sip {

namespace {

constexpr std::string_view component = "sip";
constexpr std::uint32_t kExpirySeconds = 600;

void log(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, component, message);
}

// What a subscription's challenges are answered from. libre holds it by reference for the whole
// life of the subscription, which lasts past stopWatching while the unsubscribe is answered.
struct WatchCredentials {
    SipBackend::Impl* impl = nullptr;
    char* accountId = nullptr;
    char* hop = nullptr;  // the subscription's next hop: the proxy's route, else the URI it watches
};

void releaseCredentials(void* arg) {
    auto* credentials = static_cast<WatchCredentials*>(arg);
    credentials->accountId = static_cast<char*>(mem_deref(credentials->accountId));
    credentials->hop = static_cast<char*>(mem_deref(credentials->hop));
}

// The line's own credentials, as its REGISTER gives them.
int onWatchChallenged(char** user, char** password, const char* realm, void* arg) {
    const auto* credentials = static_cast<const WatchCredentials*>(arg);
    const auto& lines = credentials->impl->lines;
    const auto found = lines.find(credentials->accountId);
    if (found == lines.end() || !found->second->password) {
        return EAUTH;
    }
    // Decoded as the stack decodes the route it sends the subscription by.
    struct pl hopText {};
    pl_set_str(&hopText, credentials->hop != nullptr ? credentials->hop : "");
    struct uri hop {};
    const bool decoded = uri_decode(&hop, &hopText) == 0;
    if (const std::string refusal = credentialRefusal(realm, decoded ? &hop : nullptr, found->second->config,
                                                      found->second->switchRealms);
        !refusal.empty()) {
        log(core::LogLevel::warning, "a challenge from the realm " +
                                         core::loggableComplaint(realm != nullptr ? realm : "") +
                                         " to a watch was not answered: " + refusal);
        return EAUTH;
    }
    int err = str_dup(user, core::digestUser(found->second->config).c_str());
    if (err == 0) {
        err = str_dup(password, found->second->password->c_str());
    }
    return err;
}

// The whole received request, from its method to the end of its body.
std::string_view wholeText(const struct sip_msg* message) {
    if (message == nullptr || message->mb == nullptr || message->met.p == nullptr) {
        return {};
    }
    const auto* end = reinterpret_cast<const char*>(message->mb->buf + message->mb->end);
    return {message->met.p, static_cast<std::size_t>(end - message->met.p)};
}

void onWatchNotified(struct sip* sip, const struct sip_msg* message, void* arg) {
    auto* line = static_cast<SipBackend::WatchedLine*>(arg);
    (void)sip_treply(nullptr, sip, message, 200, "OK");
    if (const std::optional<core::DialogInfoNotice> notice = dialogInfoIn(wholeText(message))) {
        line->impl->sayAndPublish(*line, *notice);
    }
}

// Only the notifier's or the network's ending comes here: once the line ends its subscription,
// libre calls it no more.
void onWatchEnded(int err, const struct sip_msg* message, const struct sipevent_substate* substate, void* arg) {
    (void)substate;
    auto* line = static_cast<SipBackend::WatchedLine*>(arg);
    line->dialogs.forget();
    int code = 0;
    if (err == ETIMEDOUT) {
        // An unanswered request counts as a 408 (RFC 3261 section 8.1.3.1).
        code = 408;
    } else if (err == 0 && message != nullptr && !message->req) {
        code = message->scode;
    }
    line->impl->publishWatchFailed(line->watchId, code);
}

}  // namespace

SipBackend::WatchedLine::~WatchedLine() {
    subscription = static_cast<struct ::sipsub*>(mem_deref(subscription));
}

void SipBackend::Impl::publishLineState(const std::string& watchId, core::LineState state) {
    loop.post([this, watchId, state] {
        if (core::ILineWatchBackend::Observer* current = lineWatchObserver.load()) {
            current->onLineState(watchId, state);
        }
    });
}

void SipBackend::Impl::publishWatchFailed(const std::string& watchId, int code) {
    loop.post([this, watchId, code] {
        if (core::ILineWatchBackend::Observer* current = lineWatchObserver.load()) {
            current->onWatchFailed(watchId, code);
        }
    });
}

void SipBackend::Impl::sayAndPublish(WatchedLine& line, const core::DialogInfoNotice& notice) {
    const core::LineState state = line.dialogs.heard(notice);
    loop.post([message = "watched line " + line.watchId + ": " + (notice.full ? "the whole of" : "a change to") +
                         " its dialogs, " + std::to_string(notice.dialogs.size()) + " named, " +
                         std::to_string(line.dialogs.dialogs().size()) + " on it now \u2014 " +
                         std::string(core::toString(state))] { log(core::LogLevel::debug, message); });
    publishLineState(line.watchId, state);
}

void SipBackend::Impl::watchOnStack(const std::string& watchId, const std::string& accountId,
                                    const std::string& uri) {
    // One subscription per watch id.
    stopWatchingOnStack(watchId);
    const auto found = lines.find(accountId);
    if (found == lines.end()) {
        log(core::LogLevel::warning, "cannot watch " + uri + ": no account " + accountId);
        publishWatchFailed(watchId, 0);
        return;
    }
    const Line& account = *found->second;
    // Read once by the stack's parser: what is subscribed to is what the reader took, and nothing
    // the reader refused is sent at all.
    const DialReading watched = readDialAddress(uri, account.config);
    if (!watched.address) {
        log(core::LogLevel::warning, "cannot watch " +
                                         (headerSafe(uri) ? core::loggableComplaint(uri) + ": " + watched.refusal
                                                          : std::string("an address that holds a control character")));
        publishWatchFailed(watchId, 0);
        return;
    }
    const std::string target = requestUriOf(*watched.address);
    auto line = std::make_unique<WatchedLine>();
    line->impl = this;
    line->watchId = watchId;
    line->side = account.side;

    auto* challenge =
        static_cast<WatchCredentials*>(mem_zalloc(sizeof(WatchCredentials), &releaseCredentials));
    int err = challenge == nullptr ? ENOMEM : 0;
    if (err == 0) {
        challenge->impl = this;
        err = str_dup(&challenge->accountId, accountId.c_str());
        const std::string proxy = account.config.effectiveOutboundProxy();
        if (err == 0) {
            err = str_dup(&challenge->hop, proxy.empty() ? target.c_str() : core::routeUri(proxy).c_str());
        }
    }
    if (err == 0) {
        const std::string from = account.config.sipUri();
        const std::string proxy = account.config.effectiveOutboundProxy();
        const std::string proxyRoute = core::routeUri(proxy);
        const char* route[] = {proxyRoute.c_str()};
        const std::string name = core::quotedPairs(account.config.displayName);
        const std::string contact = core::contactUser(account.config);
        err = sipevent_subscribe(
            &line->subscription, eventsOf(line->side), target.c_str(), name.empty() ? nullptr : name.c_str(),
            from.c_str(), "dialog", nullptr, kExpirySeconds, contact.c_str(), proxy.empty() ? nullptr : route,
            proxy.empty() ? 0 : 1, &onWatchChallenged, challenge, true, nullptr, &onWatchNotified,
            &onWatchEnded, line.get(), "Accept: application/dialog-info+xml\r\n");
    }
    // The subscription holds its own reference from here on.
    mem_deref(challenge);
    if (err != 0) {
        log(core::LogLevel::warning, "could not watch " + target + ": " + describeError(err));
        publishWatchFailed(watchId, 0);
        return;
    }
    log(core::LogLevel::info, "watching " + target + " on account " + accountId);
    watchedLines[watchId] = std::move(line);
}

void SipBackend::Impl::stopWatchingOnStack(const std::string& watchId) {
    watchedLines.erase(watchId);
}

void SipBackend::setLineWatchObserver(core::ILineWatchBackend::Observer* observer) {
    impl_->lineWatchObserver.store(observer);
}

void SipBackend::watchLine(const std::string& key, const std::string& accountId, const std::string& uri) {
    Impl* impl = impl_.get();
    // A stopped stack holds no watch, so none is left to end either.
    if (impl->started) {
        impl->stack.post([impl, key, accountId, uri] { impl->watchOnStack(key, accountId, uri); });
    }
}

void SipBackend::stopWatching(const std::string& key) {
    Impl* impl = impl_.get();
    if (impl->started) {
        impl->stack.post([impl, key] { impl->stopWatchingOnStack(key); });
    }
}

}  // namespace tovalin::sip
