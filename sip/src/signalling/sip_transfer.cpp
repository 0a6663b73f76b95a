// Transfers and replacements over libre's sipevent: blind and attended transfers this side sends
// (REFER, with Replaces for an attended one) and their NOTIFY progress; a far end's REFER followed
// with a new call whose progress goes back as NOTIFYs; an INVITE with Replaces taking over one of
// our calls. Everything here runs on the stack thread, where the calls live; the core hears of it
// through tasks posted to the engine loop.
#include <cerrno>
#include <utility>

#include "signalling/backend_impl.h"
#include "signalling/sip_texts.h"
#include "signalling/transfer_rules.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/core/telephony/sip_header_values.h"

namespace tovalin::sip {

namespace {

constexpr std::string_view component = "sip";
constexpr std::int64_t kHeldBackLimitMs = 2000;
// How long the far end's REFER subscription lives without news, in seconds.
constexpr std::uint32_t kNoticeExpiry = 60;
// As much of a far end's Refer-To as a log line shows.
constexpr std::size_t kLongestShownTarget = 240;

std::string plText(const struct pl& text) {
    return text.p != nullptr ? std::string(text.p, text.l) : std::string();
}

std::string sourceHost(const struct sip_msg* message) {
    char buffer[64] = {};
    if (!sa_isset(&message->src, SA_ADDR) || sa_ntop(&message->src, buffer, sizeof buffer) != 0) {
        return {};
    }
    return buffer;
}

std::string firstValue(const struct sip_msg* message, enum sip_hdrid id) {
    const struct sip_hdr* header = sip_msg_hdr(message, id);
    return header != nullptr ? plText(header->val) : std::string();
}

void noteCall(core::LogLevel level, const std::string& callId, const std::string& lineId,
              const std::string& message) {
    core::Logger::instance().log(level, component, message, {{"call", callId}, {"line", lineId}});
}

void noteCall(core::LogLevel level, const std::string& callId, const std::string& message) {
    core::Logger::instance().log(level, component, message, {{"call", callId}});
}

std::string progressLine(int code, const std::string& reason, bool final) {
    return "transfer is at " + std::to_string(code) + " " + reason + (final ? " (final)" : "");
}

// The REFER's subscription: every NOTIFY is answered here, as libre leaves that to us.
void onTransferNotify(struct sip* stack, const struct sip_msg* message, void* arg) {
    auto* ticket = static_cast<TransferTicket*>(arg);
    const struct sip_hdr* stateHeader = sip_msg_hdr(message, SIP_HDR_SUBSCRIPTION_STATE);
    const std::string state = stateHeader != nullptr ? plText(stateHeader->val) : std::string();
    std::string body;
    if (message->mb != nullptr && mbuf_get_left(message->mb) > 0) {
        body.assign(reinterpret_cast<const char*>(mbuf_buf(message->mb)), mbuf_get_left(message->mb));
    }
    std::string shown = body;
    while (!shown.empty() && (shown.back() == '\r' || shown.back() == '\n')) {
        shown.pop_back();
    }
    noteCall(core::LogLevel::debug, ticket->callId, ticket->accountId,
             "NOTIFY, Subscription-State: " + (state.empty() ? std::string("(absent)") : state) +
                 ", body: " + (shown.empty() ? std::string("(empty)") : shown));
    const std::optional<SipfragStatus> status = parseSipfrag(body);
    if (!status) {
        sip_treply(nullptr, stack, message, 400, "Bad sipfrag");
        return;
    }
    sip_treply(nullptr, stack, message, 200, "OK");
    if (ticket->finalSeen) {
        return;
    }
    // Read here, not by the stack's decoder: it leaves a state it does not know outside its enumeration.
    const bool final = subscriptionTerminated(state);
    ticket->finalSeen = final;
    noteCall(core::LogLevel::info, ticket->callId, ticket->accountId,
             progressLine(status->code, status->reason, final));
    ticket->impl->publishTransferProgress({ticket->callId, status->code, final, status->reason});
}

// The REFER's subscription ended: refused, timed out or over. Its last word, unless a final
// NOTIFY said it already.
void onTransferClosed(int err, const struct sip_msg* message, const struct sipevent_substate* substate,
                      void* arg) {
    (void)substate;
    auto* ticket = static_cast<TransferTicket*>(arg);
    if (!ticket->finalSeen) {
        ticket->finalSeen = true;
        int code = 500;
        std::string reason = "the transfer's subscription ended without a final word";
        if (message != nullptr && !message->req && message->scode >= 300) {
            code = message->scode;
            reason = plText(message->reason);
        } else if (err == ETIMEDOUT) {
            code = 408;
            reason = "Request Timeout";
        } else if (err != 0) {
            reason = describeError(err);
        }
        noteCall(core::LogLevel::info, ticket->callId, ticket->accountId, progressLine(code, reason, true));
        ticket->impl->publishTransferProgress({ticket->callId, code, true, reason});
    }
}

// A REFER challenged in the call's dialog: answered as the call itself would be.
int onTransferAuth(char** user, char** password, const char* realm, void* arg) {
    auto* ticket = static_cast<TransferTicket*>(arg);
    Call* call = ticket->impl->findCall(ticket->callId);
    return call != nullptr ? callCredentials(user, password, realm, call) : EAUTH;
}

void onNoticesClosed(int err, const struct sip_msg* message, void* arg) {
    (void)message;
    auto* ticket = static_cast<TransferTicket*>(arg);
    if (err != 0) {
        noteCall(core::LogLevel::debug, ticket->callId, ticket->accountId,
                 "the transfer's notices ended: " + describeError(err));
    }
}

// One NOTIFY of a far end's REFER, its body the sipfrag status line of the call it asked for.
int sendSipfrag(struct sipnot* notices, int code, const std::string& reason, bool final) {
    struct mbuf* body = mbuf_alloc(64);
    if (body == nullptr) {
        return ENOMEM;
    }
    int err = mbuf_printf(body, "SIP/2.0 %d %s\r\n", code, reason.c_str());
    body->pos = 0;
    if (err == 0) {
        err = sipevent_notify(notices, body, final ? SIPEVENT_TERMINATED : SIPEVENT_ACTIVE,
                              SIPEVENT_NORESOURCE, 0);
    }
    mem_deref(body);
    return err;
}

}  // namespace

void onReferInCall(struct ::sip* stack, const struct ::sip_msg* message, void* arg) {
    (void)stack;
    auto* call = static_cast<Call*>(arg);
    call->impl->onReferReceived(*call, message);
}

void SipBackend::Impl::publishTransferProgress(const core::TransferProgress& progress) {
    loop.post([this, progress] {
        if (core::ICallBackend::Observer* current = callObserver.load()) {
            current->onTransferProgress(progress);
        }
    });
}

void SipBackend::Impl::publishTransferRequested(const std::string& callId, const std::string& newCallId,
                                                const std::string& target, const std::string& referredBy) {
    loop.post([this, callId, newCallId, target, referredBy] {
        if (core::ICallBackend::Observer* current = callObserver.load()) {
            current->onTransferRequested(callId, newCallId, target, referredBy);
        }
    });
}

void SipBackend::Impl::publishCallReplaced(const std::string& replacedCallId, const std::string& newCallId) {
    loop.post([this, replacedCallId, newCallId] {
        if (core::ICallBackend::Observer* current = callObserver.load()) {
            current->onCallReplaced(replacedCallId, newCallId);
        }
    });
}

// Blind transfer.

void SipBackend::Impl::transferTo(Call& call, const std::string& target) {
    if (!call.offerPending) {
        sendTransfer(call, target);
        return;
    }
    noteCall(
        core::LogLevel::info, call.callId, call.accountId,
        "an offer of ours is still outstanding on this dialog; the transfer to " + target + " waits for it");
    call.heldBackTransfer = target;
    releaseTransferAfter(call.callId, kHeldBackLimitMs);
}

void SipBackend::Impl::releaseTransferAfter(const std::string& callId, std::int64_t delayMs) {
    loop.scheduleAfter(delayMs, [this, callId] {
        stack.post([this, callId] {
            if (Call* call = findCall(callId)) {
                sendHeldBackTransfer(*call);
            }
        });
    });
}

void SipBackend::Impl::sendHeldBackTransfer(Call& call) {
    // Taken out before it is sent, so of the answer, the give-up and the timer only one sends it.
    std::optional<std::string> target = std::exchange(call.heldBackTransfer, std::nullopt);
    if (target) {
        sendTransfer(call, *target);
    }
}

void SipBackend::Impl::sendTransfer(Call& call, const std::string& target) {
    const auto line = lines.find(call.accountId);
    const DialReading reading = line != lines.end() ? readDialAddress(target, line->second->config)
                                                    : DialReading{std::nullopt, "the line is gone"};
    if (!reading.address) {
        const std::string shown = core::loggableComplaint(target);
        noteCall(core::LogLevel::warning, call.callId, call.accountId,
                 "could not transfer it to " + shown + ": " + reading.refusal);
        publishTransferProgress(
            {call.callId, 500, true, "not an address this phone can dial: " + reading.refusal});
        return;
    }
    // The far end dials what the stack reads of it, so it is handed the parts this side read.
    const std::string uri = requestUriOf(*reading.address);
    noteCall(core::LogLevel::info, call.callId, call.accountId, "transferring it to " + uri);
    if (const int err = sendRefer(call, seancedTarget(uri, call.seanceId)); err != 0) {
        const std::string text = describeError(err);
        noteCall(core::LogLevel::warning, call.callId, call.accountId,
                 "could not transfer it to " + target + ": " + text);
        publishTransferProgress({call.callId, 500, true, text});
    }
}

// Attended transfer: the first call's far end is sent to replace the other call.
void SipBackend::Impl::transferOnto(Call& call, Call& other) {
    noteCall(core::LogLevel::info, call.callId, "transferring it onto " + other.callId);
    int err = ENOTCONN;
    if (!other.ended && !other.localTag.empty() && !other.remoteTag.empty()) {
        other.handedOver = true;
        err = sendRefer(call,
                        replacingTarget(other.remoteUri, other.sipCallId, other.remoteTag, other.localTag));
    }
    if (err != 0) {
        const std::string text = describeError(err);
        noteCall(core::LogLevel::warning, call.callId,
                 "could not transfer it onto " + other.callId + ": " + text);
        publishTransferProgress({call.callId, 500, true, text});
    }
}

int SipBackend::Impl::sendRefer(Call& call, const std::string& referTo) {
    const auto line = lines.find(call.accountId);
    if (call.session == nullptr || call.ended || !call.confirmed || eventsOf(call.side) == nullptr) {
        return ENOTCONN;
    }
    if (line == lines.end()) {
        return ENOENT;
    }
    TransferTicket& ticket =
        transferTickets.emplace_back(TransferTicket{this, call.callId, call.accountId, false});
    // The stack names the referrer as the dialog's local address, as a REFER is expected to.
    return sipevent_drefer(call.transfer.fresh(), eventsOf(call.side), sipsess_dialog(call.session),
                           core::contactUser(line->second->config).c_str(), &onTransferAuth, &ticket, false,
                           &onTransferNotify, &onTransferClosed, &ticket,
                           "Refer-To: %s\r\nReferred-By: <%s>\r\n", referTo.c_str(),
                           line->second->config.sipUri().c_str());
}

// A far end's REFER: answered 202, its target called, and that call's progress told back.

void SipBackend::Impl::onReferReceived(Call& call, const struct sip_msg* message) {
    const std::string referredBy = firstValue(message, SIP_HDR_REFERRED_BY);
    call.referredBy = referredBy.empty() ? std::string() : core::parseSipAddress(referredBy).uri;
    const std::string referTo = firstValue(message, SIP_HDR_REFER_TO);
    if (referTo.empty()) {
        sip_treply(nullptr, sipFor(message), message, 400, "Missing Refer-To header");
        return;
    }
    const auto found = lines.find(call.accountId);
    if (found == lines.end()) {
        sip_treply(nullptr, sipFor(message), message, 503, "Service Unavailable");
        return;
    }
    const Line& line = *found->second;
    const std::optional<ReferTarget> target = readReferTarget(referTo, line.config);
    // The far end wrote it: its controls are written out, so that a line break cannot end the log's
    // line and a NUL, dropped, cannot make "a\0@b" read as "a@b".
    const std::string shownTarget(
        core::cutBetweenCharacters(core::controlsWrittenOut(referTo), kLongestShownTarget));
    if (!target) {
        // Anything but a SIP or telephone address would have this phone fetch or open it, and an
        // address the stack would read otherwise than this side judged it may lead anywhere.
        noteCall(core::LogLevel::warning, call.callId, call.accountId,
                 "refused to be transferred to " + shownTarget +
                     ": only plain sip and tel addresses are followed");
        sip_treply(nullptr, sipFor(message), message, 403, "Forbidden");
        return;
    }
    const std::string newCallId = "xfer-" + std::to_string(++newCallCounter);
    // What is logged, shown and stored is the address the stack dials with the headers it asked
    // for, as the reader read them, never the text around it: a quoted name the stack does not
    // read as one may hold another address.
    const std::string readTarget =
        target->requestUri + (target->address.headers.empty() ? "" : "?" + target->address.headers);
    noteCall(core::LogLevel::info, call.callId, call.accountId,
             "the far end is transferring us to " + readTarget + "; the new call is " + newCallId);
    TransferTicket& ticket =
        transferTickets.emplace_back(TransferTicket{this, call.callId, call.accountId, false});
    const int err = sipevent_accept(
        call.transferNotices.fresh(), eventsOf(call.side), message, sipsess_dialog(call.session), nullptr, 202,
        "Accepted", kNoticeExpiry, kNoticeExpiry, kNoticeExpiry, core::contactUser(line.config).c_str(),
        "message/sipfrag", nullptr, nullptr, false, &onNoticesClosed, &ticket, "");
    if (err != 0) {
        noteCall(core::LogLevel::warning, call.callId, call.accountId,
                 "could not accept the transfer: " + describeError(err));
        if (call.transferNotices.get() == nullptr) {
            sip_treply(nullptr, sipFor(message), message, 500, "Server Internal Error");
        }
        return;
    }
    sendSipfrag(call.transferNotices.get(), 100, "Trying", false);

    if (!target->seanceId.empty() && !pendingSeances.contains(newCallId)) {
        pendingSeances[newCallId] = target->seanceId;
    }
    pendingReferralHeaders[newCallId] = target->headers;
    // The core learns of the new call before any of its progress.
    publishTransferRequested(call.callId, newCallId, readTarget, call.referredBy);
    const std::string referrer = call.callId;
    placeOnStack(newCallId, call.accountId, target->requestUri);
    pendingReferralHeaders.erase(newCallId);
    Call* made = findCall(newCallId);
    if (made == nullptr) {
        if (Call* from = findCall(referrer); from != nullptr && from->transferNotices.get() != nullptr) {
            sendSipfrag(from->transferNotices.get(), 503, "Service Unavailable", true);
        }
        return;
    }
    made->transferredFrom = referrer;
}

void SipBackend::Impl::tellTransferor(const core::CallProgress& progress) {
    Call* made = findCall(progress.callId);
    if (made == nullptr || made->transferredFrom.empty()) {
        return;
    }
    int code = progress.sipCode;
    std::string reason = progress.reasonText;
    switch (progress.stage) {
        case core::CallStage::calling:
            return;
        case core::CallStage::early:
            if (code <= 100 || code >= 200) {
                return;
            }
            break;
        case core::CallStage::confirmed:
            code = 200;
            reason = "OK";
            break;
        case core::CallStage::disconnected:
            if (code < 300) {
                code = 503;
                reason = "Service Unavailable";
            } else if (!made->unansweredChallenge.empty()) {
                // The far end hears the status line, not what this side tells its user.
                reason = code == 407 ? "Proxy Authentication Required" : "Unauthorized";
            }
            break;
    }
    const bool final = code >= 200;
    Call* from = findCall(made->transferredFrom);
    if (final) {
        made->transferredFrom.clear();
    }
    if (from != nullptr && from->transferNotices.get() != nullptr) {
        if (const int err = sendSipfrag(from->transferNotices.get(), code, reason, final); err != 0) {
            noteCall(core::LogLevel::warning, from->callId, from->accountId,
                     "could not tell the far end how its transfer went: " + describeError(err));
        }
    }
}

std::string SipBackend::Impl::takeReferralHeaders(const std::string& callId) {
    const auto found = pendingReferralHeaders.find(callId);
    return found != pendingReferralHeaders.end() ? found->second : std::string();
}

// Replacement.

void SipBackend::Impl::noteDialog(Call& call, const struct sip_msg* message) {
    if (message == nullptr) {
        return;
    }
    // The confirming message: our 2xx's ACK for a call we took, the 2xx for one we placed.
    const struct sip_taddr& local = call.placedHere ? message->from : message->to;
    const struct sip_taddr& remote = call.placedHere ? message->to : message->from;
    call.localTag = plText(local.tag);
    call.remoteTag = plText(remote.tag);
    call.remoteUri = plText(remote.auri);
    call.peerHost = sourceHost(message);
}

bool SipBackend::Impl::takeReplacingInvitation(Line& line, const struct sip_msg* message) {
    const std::string value = firstValue(message, SIP_HDR_REPLACES);
    if (value.empty()) {
        return false;
    }
    const std::optional<ReplacesValue> replaces = parseReplaces(value);
    Call* replaced = nullptr;
    for (const auto& [id, candidate] : calls) {
        if (replaces && candidate->sipCallId == replaces->callId && candidate->localTag == replaces->toTag &&
            candidate->remoteTag == replaces->fromTag) {
            replaced = candidate.get();
            break;
        }
    }
    if (replaced == nullptr) {
        sip_treply(nullptr, sipFor(message), message, 481, "Call/Transaction Does Not Exist");
        return true;
    }
    if (replaced->ended) {
        sip_treply(nullptr, sipFor(message), message, 603, "Declined");
        return true;
    }
    if (replaces->earlyOnly) {
        sip_treply(nullptr, sipFor(message), message, 486, "Busy Here");
        return true;
    }
    // Whoever learns a dialog's identifiers could otherwise take over the call: only its own far
    // end, the line's switch, or the party our own attended transfer sent may replace it.
    const std::string source = sourceHost(message);
    const bool samePeer = !replaced->peerHost.empty() && replaced->peerHost == source;
    if (!samePeer && !core::fromTheSwitch(source, line.switchHosts) && !replaced->handedOver) {
        noteCall(
            core::LogLevel::warning, replaced->callId, replaced->accountId,
            "refused a replacement from " + source +
                ": it is neither this call's far end nor the switch, and this side sent no transfer onto it");
        sip_treply(nullptr, sipFor(message), message, 403, "Forbidden");
        return true;
    }
    if (lines.find(replaced->accountId) == lines.end()) {
        sip_treply(nullptr, sipFor(message), message, 503, "Service Unavailable");
        return true;
    }
    const std::string newCallId = "repl-" + std::to_string(++newCallCounter);
    noteCall(core::LogLevel::info, replaced->callId, replaced->accountId, "being replaced by " + newCallId);
    auto call = std::make_unique<Call>();
    call->impl = this;
    call->accountId = replaced->accountId;
    call->callId = newCallId;
    call->sipCallId = plText(message->callid);
    call->seanceId = replaced->seanceId;
    call->caller = callerOf(line, message);
    if (message->mb != nullptr) {
        call->offer.assign(reinterpret_cast<const char*>(mbuf_buf(message->mb)), mbuf_get_left(message->mb));
    }

    core::IncomingCall incoming;
    incoming.callId = newCallId;
    incoming.accountId = replaced->accountId;
    const core::SipAddress far = core::parseSipAddress(firstValue(message, SIP_HDR_FROM));
    incoming.remoteUri = far.uri;
    incoming.remoteName = far.displayName;
    incoming.sourceHost = source;
    incoming.caller = call->caller.key();
    incoming.knownCaller = call->caller.known;
    if (const struct sip_hdr* seance = sip_msg_xhdr(message, "X-Seance-Id")) {
        incoming.seanceId = plText(seance->val);
    }

    if (const int err = acceptInvitation(*call, line, message); err != 0 && call->session == nullptr) {
        noteCall(core::LogLevel::warning, newCallId, call->accountId,
                 "could not take the replacement: " + describeError(err));
        sip_treply(nullptr, sipFor(message), message, 500, "Server Internal Error");
        return true;
    }
    const std::string replacedId = replaced->callId;
    calls[newCallId] = std::move(call);
    publishIncomingCall(incoming);
    // The replacement is answered at once and the old call ends, as its far end was told.
    answerOnStack(newCallId);
    noteCall(core::LogLevel::info, replacedId, line.accountId, "has been replaced by " + newCallId);
    publishCallReplaced(replacedId, newCallId);
    hangUpOnStack(replacedId);
    return true;
}

// The call face's transfer requests, run on the stack thread.

void SipBackend::transferCall(const std::string& callId, const std::string& target) {
    Impl* impl = impl_.get();
    impl->stack.post([impl, callId, target] {
        if (Call* call = impl->findCall(callId)) {
            impl->transferTo(*call, target);
        }
    });
}

void SipBackend::transferCallToCall(const std::string& callId, const std::string& otherCallId) {
    Impl* impl = impl_.get();
    impl->stack.post([impl, callId, otherCallId] {
        Call* call = impl->findCall(callId);
        Call* other = impl->findCall(otherCallId);
        if (call != nullptr && other != nullptr) {
            impl->transferOnto(*call, *other);
        }
    });
}

}  // namespace tovalin::sip
