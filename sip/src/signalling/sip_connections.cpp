// Signalling connections that go away under calls being set up. libre tells nobody when a TCP or
// TLS connection closes, except the keepalives left on it: each connection a message arrives over
// gets one whose pings are never due, so its only use is to hear the close. The trace says which
// connection each INVITE this side sends leaves by. A call still being set up on a connection
// that went away is ended a second later, as unreachable, rather than left to ring out.
#include <algorithm>
#include <cerrno>

#include "signalling/backend_impl.h"
#include "signalling/sip_texts.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::sip {

namespace {

constexpr std::string_view component = "sip";
// Seconds between a keepalive's pings: about 37 days, so none is sent while the phone runs. libre
// counts the wait in 32 bits of milliseconds, so this is near the most it takes.
constexpr std::uint32_t kNeverPing = 4'000'000;
constexpr std::size_t kMostMarooned = 64;
constexpr std::int64_t kStrandedAfterMs = 1000;

std::string addressText(const struct sa* where) {
    char text[80] = {};
    if (where == nullptr || re_snprintf(text, sizeof text, "%J", where) < 0) {
        return {};
    }
    return text;
}

bool connectionOriented(int transport) {
    return transport == SIP_TRANSP_TCP || transport == SIP_TRANSP_TLS;
}

std::string connectionKey(int transport, const struct sa* remote) {
    return std::string(sip_transp_name(static_cast<enum sip_transp>(transport))) + " " + addressText(remote);
}

void onConnectionClosed(int err, void* arg) {
    (void)err;
    auto* watch = static_cast<SipBackend::Impl::ConnectionWatch*>(arg);
    watch->impl->connectionGone(watch->connection);
}

}  // namespace

SipBackend::Impl::ConnectionWatch::~ConnectionWatch() {
    keepalive = static_cast<struct ::sip_keepalive*>(mem_deref(keepalive));
}

void SipBackend::Impl::noteTraffic(bool sent, int transport, const struct sa* destination, std::string_view raw) {
    const bool response = raw.starts_with("SIP/");
    if (sent && connectionOriented(transport) && raw.starts_with("INVITE ")) {
        // An initial INVITE or a re-INVITE: the call now depends on this connection.
        if (const std::string callId = callIdIn(raw); !callId.empty()) {
            dialogTransports[callId] = connectionKey(transport, destination);
        }
    }
    if (!trackingAnswers) {
        return;
    }
    const std::string transaction = callIdIn(raw) + " " + cseqIn(raw);

    if (sent && !response && !raw.starts_with("ACK ")) {
        awaitedAnswers.insert(transaction);
    } else if (!sent && response && statusOf(raw) >= 200) {
        awaitedAnswers.erase(transaction);
    }
}

void SipBackend::Impl::watchConnectionOf(const struct ::sip_msg* message) {
    if (message == nullptr || message->sock == nullptr || !connectionOriented(message->tp) || sip == nullptr) {
        return;
    }
    std::unique_ptr<ConnectionWatch>& watch = connectionWatches[message->sock];
    if (watch && watch->keepalive != nullptr) {
        return;
    }
    // None yet, or one whose connection libre closed without a word (a flush) and whose place a
    // new connection took.
    watch = std::make_unique<ConnectionWatch>();
    watch->impl = this;
    watch->connection = message->sock;
    watch->kind = sip_transp_name(message->tp);
    watch->remote = addressText(&message->src);
    if (sip_keepalive_start(&watch->keepalive, sipFor(message), message, kNeverPing, &onConnectionClosed, watch.get()) != 0) {
        connectionWatches.erase(message->sock);
    }
}

void SipBackend::Impl::connectionGone(const void* connection) {
    const auto found = connectionWatches.find(connection);
    if (found == connectionWatches.end()) {
        return;
    }
    const std::unique_ptr<ConnectionWatch> watch = std::move(found->second);
    connectionWatches.erase(found);
    const std::string key = watch->kind + " " + watch->remote;
    std::vector<std::string> stranded;
    for (auto entry = dialogTransports.begin(); entry != dialogTransports.end();) {
        if (entry->second != key) {
            ++entry;
            continue;
        }
        // A settled call keeps its own end: its connection may have closed for want of traffic.
        const auto call = std::find_if(calls.begin(), calls.end(),
                                       [&](const auto& each) { return each.second->sipCallId == entry->first; });
        if (call != calls.end() && !call->second->confirmed && !call->second->ended) {
            stranded.push_back(entry->first);
            if (marooned.insert(entry->first).second) {
                maroonedOrder.push_back(entry->first);
                while (maroonedOrder.size() > kMostMarooned) {
                    marooned.erase(maroonedOrder.front());
                    maroonedOrder.pop_front();
                }
            }
        }
        entry = dialogTransports.erase(entry);
    }
    loop.post([this, kind = watch->kind, remote = watch->remote, stranded] {
        core::Logger::instance().log(core::LogLevel::warning, component,
                                     "the " + kind + " connection to " + (remote.empty() ? "the switch" : remote) +
                                         " went away; a call still being set up on it will not complete");
        loop.scheduleAfter(kStrandedAfterMs, [this, stranded] {
            stack.post([this, stranded] { endCallsStrandedBy(stranded); });
        });
    });
}

void SipBackend::Impl::noteConnectionsFlushed() {
    // libre closed every connection without telling their keepalives' owners.
    std::vector<const void*> gone;
    for (const auto& [connection, watch] : connectionWatches) {
        if (watch->keepalive == nullptr) {
            gone.push_back(connection);
        }
    }
    for (const void* connection : gone) {
        connectionGone(connection);
    }
}

bool SipBackend::Impl::takeMarooned(const std::string& sipCallId) {
    dialogTransports.erase(sipCallId);
    if (marooned.erase(sipCallId) == 0) {
        return false;
    }
    std::erase(maroonedOrder, sipCallId);
    return true;
}

void SipBackend::Impl::endCallsStrandedBy(const std::vector<std::string>& sipCallIds) {
    if (sipCallIds.empty() || !started || sip == nullptr) {
        return;
    }
    std::vector<std::string> strandedIds;
    for (const auto& [id, call] : calls) {
        if (!call->ended && !call->confirmed &&
            std::find(sipCallIds.begin(), sipCallIds.end(), call->sipCallId) != sipCallIds.end()) {
            strandedIds.push_back(id);
        }
    }
    for (const std::string& id : strandedIds) {
        Call* call = findCall(id);
        if (call == nullptr || call->ended) {
            continue;
        }
        core::Logger::instance().log(
            core::LogLevel::warning, component,
            "the connection it was being set up on went away; ending it rather than waiting out the ring timeout",
            {{"call", id}});
        call->stranded = true;
        const core::CallProgress progress{id,    core::CallStage::disconnected, 0, std::string(kConnectionWentAway),
                                          false, core::LocalFailure::none,      false};
        publishCallProgress(progress);
        if (!call->placedHere && !call->answered) {
            if (const int err = sipsess_reject(call->session, 487, "Request Terminated", "Content-Length: 0\r\n\r\n");
                err != 0) {
                core::Logger::instance().log(core::LogLevel::warning, component,
                                             "the stranded call would not end: " + describeError(err), {{"call", id}});
            }
        }
        // Freeing the session sends the CANCEL or BYE it still owes, over a connection of its own.
        call->session = static_cast<struct ::sipsess*>(mem_deref(call->session));
        endCall(*call, progress);
    }
}

void SipBackend::Impl::capConnectionsOn(enum sip_transp transport) {
    struct sa local;
    int err = sip_transp_laddr(sip, &local, transport, nullptr);
    if (err == 0) {
        err = connectionCaps->watch(local);
    }
    if (err != 0) {
        core::Logger::instance().log(core::LogLevel::warning, component,
                                     std::string("connections to the ") + sip_transp_name(transport) +
                                         " listener cannot be capped: " + describeError(err));
    }
}

void SipBackend::Impl::closedIdleConnection(const std::string& peer, ConnectionCap cap) {
    if (!connectionTally->refused(peer, RefusalTally::Clock::now())) {
        return;
    }
    const ConnectionLimits& limits = connectionCaps->limits();
    const std::string past = cap == ConnectionCap::perPeer
                                 ? std::to_string(limits.perPeer) + " from one address"
                                 : std::to_string(limits.inAll) + " in all";
    core::Logger::instance().log(core::LogLevel::warning, component,
                                 "closed an idle TCP connection from " + peer + ": more than " + past);
    armRefusalTimer();
}

}  // namespace tovalin::sip
