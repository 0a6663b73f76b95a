// Calls over libre's sipsess: placing, answering, rejecting and ending them, their state events,
// incoming invitations and the routing of their audio through the bridge. libre is single-threaded,
// so the calls table, the pending seances and the routed group live on the stack thread; the
// engine loop's requests are posted there and every event comes back posted to the engine loop.
#include <algorithm>
#include <cerrno>

#include "signalling/backend_impl.h"
#include "signalling/credential_rule.h"
#include "signalling/dial_address.h"
#include "signalling/sip_texts.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/telephony/sip_address.h"
#include "tovalin/core/telephony/sip_header_values.h"

namespace tovalin::sip {

namespace {

constexpr std::string_view component = "sip";
constexpr std::uint16_t kRtpMinPort = 16384;
constexpr std::uint16_t kRtpMaxPort = 32766;

std::string plText(const struct pl& text) {
    return text.p != nullptr ? std::string(text.p, text.l) : std::string();
}

std::string hostText(const struct sa* where) {
    if (where == nullptr || !sa_isset(where, SA_ADDR)) {
        return {};
    }
    char buffer[64] = {};
    if (sa_ntop(where, buffer, sizeof buffer) != 0) {
        return {};
    }
    return buffer;
}

// Why the gate refused an invitation, as the log tells it.
std::string gateRefusal(GateVerdict verdict) {
    switch (verdict) {
    case GateVerdict::full:
        return "every call slot is taken";
    case GateVerdict::caller:
        return "this caller has calls ringing already";
    case GateVerdict::source:
        return "callers this phone does not know ring from there in every slot one source may take, or "
               "have rung from there unanswered as often as a minute allows";
    case GateVerdict::kept:
        return "the last slots are kept for calls out and for callers this phone knows";
    case GateVerdict::ring:
        break;
    }
    return {};
}

void noteCall(core::LogLevel level, const std::string& callId, const std::string& lineId,
              const std::string& message) {
    core::Logger::instance().log(level, component, message, {{"call", callId}, {"line", lineId}});
}

void noteCall(core::LogLevel level, const std::string& callId, const std::string& message) {
    core::Logger::instance().log(level, component, message, {{"call", callId}});
}

bool collectValue(const struct sip_hdr* header, const struct sip_msg* message, void* arg) {
    (void)message;
    auto* values = static_cast<std::vector<std::string>*>(arg);
    values->push_back(plText(header->val));
    return false;
}

std::vector<std::string> headerValues(const struct sip_msg* message, enum sip_hdrid id) {
    std::vector<std::string> values;
    if (message != nullptr) {
        sip_msg_hdr_apply(message, true, id, &collectValue, &values);
    }
    return values;
}

std::vector<std::string> headerValues(const struct sip_msg* message, const char* name) {
    std::vector<std::string> values;
    if (message != nullptr) {
        sip_msg_xhdr_apply(message, true, name, &collectValue, &values);
    }
    return values;
}

std::string seanceIn(const struct sip_msg* message) {
    const std::vector<std::string> values = headerValues(message, "X-Seance-Id");
    return values.empty() ? std::string() : values.front();
}

std::string bodyOf(const struct sip_msg* message) {
    if (message == nullptr || message->mb == nullptr || mbuf_get_left(message->mb) == 0) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(mbuf_buf(message->mb)), mbuf_get_left(message->mb));
}

// The far end as the From (incoming) or To (outgoing) header names it, read from the whole value so
// that one reader decides where a quoted display name ends.
core::SipAddress partyOf(const struct sip_taddr& party) {
    return core::parseSipAddress(plText(party.val));
}

struct mbuf* bufferOf(const std::string& text) {
    struct mbuf* buffer = mbuf_alloc(text.size() + 1);
    if (buffer != nullptr) {
        mbuf_write_str(buffer, text.c_str());
        buffer->pos = 0;
    }
    return buffer;
}

std::string seanceHeader(const std::string& seanceId) {
    return seanceId.empty() || !headerSafe(seanceId) ? std::string() : "X-Seance-Id: " + seanceId + "\r\n";
}

const char* reasonFor(int code) {
    switch (code) {
    case 486:
        return "Busy Here";
    case 480:
        return "Temporarily Unavailable";
    case 487:
        return "Request Terminated";
    case 603:
        return "Decline";
    case 404:
        return "Not Found";
    default:
        return code >= 600 ? "Global Failure" : code >= 500 ? "Server Error" : "Request Failed";
    }
}

core::CallProgress progressOf(const Call& call, core::CallStage stage, int code, std::string reason) {
    core::CallProgress progress;
    progress.callId = call.callId;
    progress.stage = stage;
    progress.sipCode = code;
    progress.reasonText = std::move(reason);
    progress.endedHere = call.endedHere;
    return progress;
}

// The line's password answers a challenge only by the one rule (credential_rule.h), judged on the
// next hop the stack itself sends the request to: the dialog's first route, else its remote target.
int onAuth(char** user, char** password, const char* realm, void* arg) {
    auto* call = static_cast<Call*>(arg);
    const auto found = call->impl->lines.find(call->accountId);
    if (found == call->impl->lines.end() || !found->second->password) {
        return EAUTH;
    }
    const Line& line = *found->second;
    const struct sip_dialog* dialog = call->session != nullptr ? sipsess_dialog(call->session) : nullptr;
    const struct uri* hop = dialog != nullptr ? sip_dialog_route(dialog) : nullptr;
    if (const std::string refusal = credentialRefusal(realm, hop, line.config, line.switchRealms);
        !refusal.empty()) {
        const char* targetText = dialog != nullptr ? sip_dialog_uri(dialog) : nullptr;
        const DialReading target = readDialAddress(targetText != nullptr ? targetText : "", line.config);
        noteCall(core::LogLevel::warning, call->callId, call->accountId,
                 "a challenge from the realm " + core::loggableComplaint(realm != nullptr ? realm : "") +
                     " was not answered: " + refusal);
        call->unansweredChallenge =
            (target.address ? hostPortOf(*target.address) : std::string("an unknown host")) +
            " asked for the password, which only the line's own switch is given";
        return EAUTH;
    }
    int err = str_dup(user, core::digestUser(line.config).c_str());
    if (err == 0) {
        err = str_dup(password, line.password->c_str());
    }
    return err;
}

// A re-INVITE's offer: answered with the current direction, which may tell of a far-end hold.
int onOffer(struct mbuf** description, const struct sip_msg* message, void* arg) {
    auto* call = static_cast<Call*>(arg);
    SipBackend::Impl& impl = *call->impl;
    if (!call->sdp) {
        return EPROTO;
    }
    std::string answer;
    if (const int err = call->sdp->answerOffer(bodyOf(message), answer); err != 0) {
        return err;
    }
    *description = bufferOf(answer);
    if (*description == nullptr) {
        return ENOMEM;
    }
    impl.startMedia(*call);
    return 0;
}

int onAnswer(const struct sip_msg* message, void* arg) {
    auto* call = static_cast<Call*>(arg);
    SipBackend::Impl& impl = *call->impl;
    impl.watchConnectionOf(message);
    impl.readIdentityFrom(*call, message);
    if (message != nullptr && message->scode >= 200 && message->scode < 300) {
        call->answered = true;
    }
    if (call->sdp && !call->mediaStarted) {
        if (const int err = call->sdp->takeAnswer(bodyOf(message)); err != 0) {
            return err;
        }
        impl.startMedia(*call);
    }
    return 0;
}

void onProgress(const struct sip_msg* message, void* arg) {
    auto* call = static_cast<Call*>(arg);
    SipBackend::Impl& impl = *call->impl;
    impl.watchConnectionOf(message);
    impl.readIdentityFrom(*call, message);
    // Early media: a provisional answer with SDP starts the stream before the call is answered.
    if (call->sdp && !call->mediaStarted && msg_ctype_cmp(&message->ctyp, "application", "sdp") &&
        mbuf_get_left(message->mb) > 0 && call->sdp->takeAnswer(bodyOf(message)) == 0) {
        impl.startMedia(*call);
    }
    // A provisional answer without a To-tag (100 Trying) makes no early dialog: the call is still
    // being tried, not ringing.
    if (call->ended || !pl_isset(&message->to.tag)) {
        return;
    }
    impl.publishCallProgress(progressOf(*call, core::CallStage::early, message->scode, plText(message->reason)));
}

void onEstablished(const struct sip_msg* message, void* arg) {
    auto* call = static_cast<Call*>(arg);
    SipBackend::Impl& impl = *call->impl;
    if (call->ended) {
        return;  // its answer ended it (no usable SRTP key); the BYE follows
    }
    call->confirmed = true;
    impl.noteDialog(*call, message);
    if (call->placedHere) {
        impl.readIdentityFrom(*call, message);
    }
    if (call->earlyMedia) {
        call->earlyMedia = false;
        impl.publishEarlyMedia(call->callId, false);
    }
    impl.reconnectIfRouted(call->callId);
    impl.publishCallProgress(progressOf(*call, core::CallStage::confirmed, 200, "OK"));
}

void onClosed(int err, const struct sip_msg* message, void* arg) {
    auto* call = static_cast<Call*>(arg);
    SipBackend::Impl& impl = *call->impl;
    int code = 0;
    std::string reason;
    if (message != nullptr && !message->req) {
        code = message->scode;
        reason = (code == 401 || code == 407) && !call->unansweredChallenge.empty()
                     ? call->unansweredChallenge
                     : plText(message->reason);
    } else if (message == nullptr &&
               (err == ECONNREFUSED || (err == ECONNRESET && call->placedHere && !call->confirmed))) {
        // The connection the INVITE was to go over would not open, or closed under it: nobody
        // at the far end ended it (it cannot cancel a call it did not place).
        reason = kConnectionWentAway;
    } else if (message != nullptr || err == ECONNRESET) {
        // libre ends on a BYE, or on a CANCEL before the answer, with ECONNRESET.
        code = call->confirmed ? 200 : 487;
        reason = call->confirmed ? "Normal call clearing" : "Request Terminated";
    } else if (err == ETIMEDOUT) {
        code = 408;
        reason = "Request Timeout";
    } else if (err != 0) {
        reason = describeError(err);
    }
    impl.endCall(*call, progressOf(*call, core::CallStage::disconnected, code, reason));
}

}  // namespace

std::string messageBody(const struct sip_msg* message) {
    return bodyOf(message);
}

struct mbuf* messageBuffer(const std::string& text) {
    return bufferOf(text);
}

int callCredentials(char** user, char** password, const char* realm, void* arg) {
    return onAuth(user, password, realm, arg);
}

Call::~Call() {
    // The session first: no callback may reach this call once it goes. Freeing it sends the
    // CANCEL or the BYE it still owes.
    session = static_cast<struct ::sipsess*>(mem_deref(session));
    // A re-INVITE still out keeps no handler pointing here once its request is let go.
    reinvite = static_cast<struct ::sip_request*>(mem_deref(reinvite));
    ack = static_cast<struct ::sip_request*>(mem_deref(ack));
    reinviteAuth = static_cast<struct ::sip_auth*>(mem_deref(reinviteAuth));
    if (slot > 0 && impl != nullptr) {
        impl->bridge.removePort(slot);
    }
    stream.reset();
    sdp.reset();
}

void SipBackend::Impl::publishCallProgress(const core::CallProgress& progress) {
    if (stack.onStackThread()) {
        tellTransferor(progress);
    }
    loop.post([this, progress] {
        if (core::ICallBackend::Observer* current = callObserver.load()) {
            current->onCallProgress(progress);
        }
    });
}

void SipBackend::Impl::publishEarlyMedia(const std::string& callId, bool on) {
    loop.post([this, callId, on] {
        if (core::ICallBackend::Observer* current = callObserver.load()) {
            current->onEarlyMediaChanged(callId, on);
        }
    });
}

void SipBackend::Impl::publishRemoteHold(const std::string& callId, bool held) {
    loop.post([this, callId, held] {
        if (core::ICallBackend::Observer* current = callObserver.load()) {
            current->onRemoteHoldChanged(callId, held);
        }
    });
}

void SipBackend::Impl::publishRemoteIdentity(const std::string& callId, const core::SipAddress& address) {
    loop.post([this, callId, address] {
        if (core::ICallBackend::Observer* current = callObserver.load()) {
            current->onRemoteIdentityChanged(callId, address);
        }
    });
}

void SipBackend::Impl::publishIncomingCall(const core::IncomingCall& call) {
    loop.post([this, call] {
        if (core::ICallBackend::Observer* current = callObserver.load()) {
            current->onIncomingCall(call);
        }
    });
}

Call* SipBackend::Impl::findCall(const std::string& callId) {
    const auto found = calls.find(callId);
    return found != calls.end() ? found->second.get() : nullptr;
}

std::string SipBackend::Impl::callWithSipCallId(const std::string& sipCallId) {
    if (sipCallId.empty()) {
        return {};
    }
    for (const auto& [id, call] : calls) {
        if (call->sipCallId == sipCallId) {
            return id;
        }
    }
    return {};
}

void SipBackend::Impl::endCall(Call& call, core::CallProgress progress, bool publish) {
    if (call.ended) {
        return;
    }
    call.ended = true;
    progress.completedElsewhere = wasCompletedElsewhere(call.sipCallId);
    if (call.earlyMedia) {
        call.earlyMedia = false;
        publishEarlyMedia(call.callId, false);
    }
    if (takeMarooned(call.sipCallId)) {
        progress.sipCode = 0;
        progress.reasonText = kConnectionWentAway;
        progress.endedHere = false;
    }
    if (publish && !call.stranded) {
        publishCallProgress(progress);
    }
    // Removed later, never from inside one of the session's own callbacks.
    stack.post([this, id = call.callId, which = &call] {
        const auto found = calls.find(id);
        if (found != calls.end() && found->second.get() == which) {
            forgetMediaOf(id);
            calls.erase(found);
            refreshSignalTaps();
            refreshRecordingTaps();
        }
    });
}

AudioStream::Opened SipBackend::Impl::openStream(const std::string& address) {
    AudioStream::Opened opened = AudioStream::open(address, kRtpMinPort, kRtpMaxPort);
    if (opened.stream) {
        // Its packets and the bridge's ticks come to share one wake-up.
        opened.stream->setArrivalHook([this] { clock.arrived(); });
    }
    return opened;
}

bool SipBackend::Impl::startMedia(Call& call) {
    const std::optional<NegotiatedAudio> audio = call.sdp ? call.sdp->negotiated() : std::nullopt;
    if (!audio || !call.stream || call.ended) {
        return false;
    }
    if (!secureMedia(call, *audio)) {
        return false;
    }
    const StreamCodec codec{audio->spec, audio->payloadType, audio->localPayloadType};
    if (!call.mediaStarted || call.stream->codec() != audio->spec) {
        if (const int err = call.stream->start(audio->remoteHost, audio->remoteRtpPort, audio->remoteRtcpPort,
                                               codec, audio->direction);
            err != 0) {
            noteCall(core::LogLevel::warning, call.callId, call.accountId,
                     "the audio stream would not start: " + describeError(err));
            return false;
        }
        call.mediaStarted = true;
    } else {
        call.stream->setDirection(audio->direction);
    }
    const bool early = !call.confirmed && !call.answered;
    if (early != call.earlyMedia) {
        call.earlyMedia = early;
        publishEarlyMedia(call.callId, early);
    }
    call.remoteHeld = heldByFarEnd(audio->remoteDirection);
    reconnectIfRouted(call.callId);
    if (call.remoteHeld != call.shownRemoteHold) {
        call.shownRemoteHold = call.remoteHeld;
        publishRemoteHold(call.callId, call.remoteHeld);
    }
    sampleTheMediaOf(call.callId, call);
    return true;
}

void SipBackend::Impl::readIdentityFrom(Call& call, const struct sip_msg* message) {
    if (message == nullptr) {
        return;
    }
    core::AssertedIdentity identity;
    identity.assertedIdentities = headerValues(message, SIP_HDR_P_ASSERTED_IDENTITY);
    identity.remotePartyIds = headerValues(message, "Remote-Party-ID");
    identity.privacy = headerValues(message, SIP_HDR_PRIVACY);
    const std::optional<core::SipAddress> shown = core::identityToShow(
        identity, call.placedHere ? core::CallDirection::outgoing : core::CallDirection::incoming);
    if (!shown || *shown == call.shownIdentity) {
        return;
    }
    call.shownIdentity = *shown;
    noteCall(core::LogLevel::info, call.callId, call.accountId,
             "the far end is now " + (shown->displayName.empty() ? shown->uri
                                                                 : shown->displayName + " <" + shown->uri + ">"));
    publishRemoteIdentity(call.callId, *shown);
}

void SipBackend::Impl::placeOnStack(const std::string& callId, const std::string& accountId,
                                    const std::string& target, bool deviceWorks) {
    std::string seance;
    if (const auto pending = pendingSeances.find(callId); pending != pendingSeances.end()) {
        seance = std::move(pending->second);
        pendingSeances.erase(pending);
    }
    const auto found = lines.find(accountId);
    if (found == lines.end() || sip == nullptr || sessionsOf(found->second->side) == nullptr) {
        noteCall(core::LogLevel::warning, callId, accountId, "cannot place it: this line is not registered");
        publishCallProgress({callId, core::CallStage::disconnected, 0, "no registered account", false,
                             core::LocalFailure::none, false});
        return;
    }
    const Line& line = *found->second;
    // Read once by the stack's parser: the request URI dialled is made of the parts judged.
    const DialReading reading = readDialAddress(target, line.config);
    if (!reading.address) {
        noteCall(core::LogLevel::warning, callId, accountId,
                 "cannot place it: " + (headerSafe(target)
                                            ? core::loggableComplaint(target) + ": " + reading.refusal
                                            : std::string("the address holds a control character")));
        publishCallProgress({callId, core::CallStage::disconnected, 0, "not an address this phone can dial",
                             false, core::LocalFailure::none, false});
        return;
    }
    const std::string requestUri = requestUriOf(*reading.address);
    if (noRouteForCall(line, requestUri)) {
        // Nothing could leave: the call says so, and not that the far end could not be reached.
        noteCall(core::LogLevel::warning, callId, accountId,
                 "cannot place it: no route leads from this machine to " + requestUri);
        publishCallProgress({callId, core::CallStage::disconnected, 0,
                             "this machine has no network to reach the switch by", false,
                             core::LocalFailure::noNetwork, false});
        return;
    }
    noteCall(core::LogLevel::info, callId, accountId, "placing a call to " + requestUri);
    auto call = std::make_unique<Call>();
    call->impl = this;
    call->accountId = accountId;
    call->callId = callId;
    call->seanceId = seance;
    call->placedHere = true;
    call->side = line.side;

    int err = deviceWorks ? 0 : kSoundDeviceFailed;
    std::string offer;
    if (err == 0) {
        AudioStream::Opened opened = openStream(mediaAddressOf(call->side));
        err = opened.error;
        call->stream = std::move(opened.stream);
    }
    if (err == 0) {
        AudioSdp::Made made = AudioSdp::create(mediaAddressOf(call->side), call->stream->localPort(),
                                               codecs.offered(), line.srtp);
        err = made.error;
        call->sdp = std::move(made.sdp);
    }
    if (err == 0) {
        call->slot = bridge.addPort(call->stream->port());
        err = call->slot < 0 ? -call->slot : 0;
    }
    if (err == 0) {
        err = call->sdp->makeOffer(offer);
    }
    struct mbuf* description = err == 0 ? bufferOf(offer) : nullptr;
    if (err == 0 && description == nullptr) {
        err = ENOMEM;
    }
    if (err == 0) {
        const std::string from = line.config.sipUri();
        const std::string proxy = line.config.effectiveOutboundProxy();
        // The stack writes the Route around this and adds ";lr".
        const std::string proxyRoute = core::routeUri(proxy);
        const char* route[] = {proxyRoute.c_str()};
        const std::string headers = seanceHeader(seance) + takeReferralHeaders(callId);
        const std::string name = core::quotedPairs(line.config.displayName);
        const std::string contact = core::contactUser(line.config);
        err = sipsess_connect(
            &call->session, sessionsOf(call->side), requestUri.c_str(), name.empty() ? nullptr : name.c_str(),
            from.c_str(),
            contact.c_str(), proxy.empty() ? nullptr : route, proxy.empty() ? 0 : 1, "application/sdp",
            description, &onAuth, call.get(), false, &onOffer, &onAnswer, &onProgress, &onEstablished,
            nullptr, &onReferInCall, &onClosed, call.get(), "%s", headers.c_str());
    }
    mem_deref(description);
    if (err != 0) {
        const std::string text = describeError(err);
        noteCall(core::LogLevel::warning, callId, accountId, "could not place it: " + text);
        publishCallProgress(
            {callId, core::CallStage::disconnected, 0, text, false, localFailureOf(err), false});
        return;
    }
    call->sipCallId = sip_dialog_callid(sipsess_dialog(call->session));
    calls[callId] = std::move(call);
    publishCallProgress({callId, core::CallStage::calling, 0, {}, false, core::LocalFailure::none, false});
}

void SipBackend::Impl::answerOnStack(const std::string& callId, bool deviceWorks) {
    Call* call = findCall(callId);
    if (call == nullptr || call->ended || call->placedHere) {
        noteCall(core::LogLevel::warning, callId, "asked to answer a call the stack has not got");
        return;
    }
    if (call->answered) {
        return;  // a second answer would offer the far end a new SDP on a live dialog
    }
    noteCall(core::LogLevel::info, callId, "answering");
    int err = deviceWorks ? 0 : kSoundDeviceFailed;
    std::string answer;
    if (err == 0 && !call->stream) {
        AudioStream::Opened opened = openStream(mediaAddressOf(call->side));
        err = opened.error;
        if (err == 0) {
            call->stream = std::move(opened.stream);
            call->slot = bridge.addPort(call->stream->port());
            err = call->slot < 0 ? -call->slot : 0;
        }
        if (err == 0) {
            AudioSdp::Made made =
                AudioSdp::create(mediaAddressOf(call->side), call->stream->localPort(), codecs.offered(),
                                 srtpOfLine(call->accountId));
            err = made.error;
            call->sdp = std::move(made.sdp);
        }
    }
    if (err == 0) {
        err = call->sdp->answerOffer(call->offer, answer);
    }
    struct mbuf* description = err == 0 ? bufferOf(answer) : nullptr;
    if (err == 0 && description == nullptr) {
        err = ENOMEM;
    }
    if (err == 0) {
        const std::string headers = seanceHeader(call->seanceId);
        err = sipsess_answer(call->session, 200, "OK", description, "%s", headers.c_str());
    }
    mem_deref(description);
    if (err != 0) {
        const std::string text = describeError(err);
        noteCall(core::LogLevel::warning, callId, "could not answer it: " + text);
        const core::CallProgress failed{callId, core::CallStage::disconnected, 0, text, false, localFailureOf(err),
                                        false};
        publishCallProgress(failed);
        // The core holds the call for ended: the far end hears so too, and nothing is told twice.
        (void)sipsess_reject(call->session, 500, "Server Internal Error", "Content-Length: 0\r\n\r\n");
        endCall(*call, failed, false);
        return;
    }
    call->answered = true;
    // A caller answered is one the phone knows from now on, and its call was no flood's.
    unansweredRings.answered(callId);
    knownCallers.remember(call->caller.identity);
    startMedia(*call);
}

void SipBackend::Impl::rejectOnStack(const std::string& callId, int code) {
    Call* call = findCall(callId);
    if (call == nullptr || call->ended) {
        noteCall(core::LogLevel::warning, callId, "asked to reject a call the stack has not got");
        return;
    }
    noteCall(core::LogLevel::info, callId, "rejecting it with " + std::to_string(code));
    call->endedHere = true;
    if (call->placedHere || call->answered) {
        // Nothing to answer any more: the session ends with a CANCEL or a BYE.
        hangUpOnStack(callId);
        return;
    }
    if (const int err = sipsess_reject(call->session, static_cast<std::uint16_t>(code), reasonFor(code),
                                       "Content-Length: 0\r\n\r\n");
        err != 0) {
        noteCall(core::LogLevel::warning, callId, "the reject was refused: " + describeError(err));
        return;
    }
    // libre reports no end of a session it was told to end.
    endCall(*call, progressOf(*call, core::CallStage::disconnected, code, reasonFor(code)));
}

void SipBackend::Impl::hangUpOnStack(const std::string& callId) {
    Call* call = findCall(callId);
    if (call == nullptr || call->ended) {
        noteCall(core::LogLevel::warning, callId, "asked to hang up a call the stack has not got");
        return;
    }
    noteCall(core::LogLevel::info, callId, "hanging up");
    call->endedHere = true;
    if (!call->placedHere && !call->answered) {
        if (const int err = sipsess_reject(call->session, 603, "Decline", "Content-Length: 0\r\n\r\n"); err != 0) {
            noteCall(core::LogLevel::warning, callId, "the hang up was refused: " + describeError(err));
            return;
        }
        endCall(*call, progressOf(*call, core::CallStage::disconnected, 603, "Decline"));
        return;
    }
    // Freeing the session sends the CANCEL (before an answer) or the BYE; libre reports neither.
    call->session = static_cast<struct ::sipsess*>(mem_deref(call->session));
    const bool up = call->confirmed || call->answered;
    endCall(*call, progressOf(*call, core::CallStage::disconnected, up ? 200 : 487,
                              up ? "Normal call clearing" : "Request Terminated"));
}

Line* SipBackend::Impl::lineForRequest(const struct sip_msg* message) {
    if (lines.empty()) {
        return nullptr;
    }
    // libre picks no line by itself: the stack's choice is the line the Request-URI names, else
    // the first one.
    // A user part may come escaped: the line's user is compared as the text it stands for.
    const std::string requestUser = core::percentDecoded(plText(message->uri.user));
    Line* chosen = lines.begin()->second.get();
    for (const auto& [id, line] : lines) {
        if (line->config.username == requestUser) {
            chosen = line.get();
            break;
        }
    }
    if (lines.size() == 1) {
        return chosen;
    }
    const std::string source = hostText(&message->src);
    const std::string toScheme = plText(message->to.uri.scheme);
    const std::string user =
        toScheme == "sip" || toScheme == "sips" ? plText(message->to.uri.user) : requestUser;
    std::vector<core::LineOnTheWire> onTheWire;
    std::vector<Line*> order;
    for (const auto& [id, line] : lines) {
        onTheWire.push_back({id, line->switchHosts, line->config.username});
        order.push_back(line.get());
    }
    const std::optional<std::size_t> owner = core::lineThatOwns(source, user, onTheWire);
    if (owner && *owner < order.size() && order[*owner] != chosen) {
        core::Logger::instance().log(core::LogLevel::info, component,
                                     "the invitation from " + source + " belongs to " + order[*owner]->accountId +
                                         " rather than the line the address named");
        return order[*owner];
    }
    return chosen;
}

void SipBackend::Impl::readAutoAnswerRequest(core::IncomingCall& incoming, const Line& line,
                                             const struct sip_msg* message) {
    core::InvitationHeaders headers;
    headers.callInfo = headerValues(message, SIP_HDR_CALL_INFO);
    headers.alertInfo = headerValues(message, SIP_HDR_ALERT_INFO);
    headers.answerMode = headerValues(message, "Answer-Mode");
    const core::AutoAnswerRequest request = core::autoAnswerRequest(headers);
    if (request.askedBy == core::AutoAnswerSpelling::none) {
        return;
    }
    const std::string source = hostText(&message->src);
    const std::string spelling(core::toString(request.askedBy));
    if (core::fromTheSwitch(source, line.switchHosts)) {
        incoming.autoAnswer = request;
        noteCall(core::LogLevel::info, incoming.callId, line.accountId,
                 "the switch asked for an auto-answer after " + std::to_string(request.delaySeconds) + "s, by " +
                     spelling);
        return;
    }
    noteCall(core::LogLevel::info, incoming.callId, line.accountId,
             spelling + " asked for an auto-answer, ignored \xE2\x80\x94 " + source +
                 " is not the switch this line is registered to" +
                 (line.switchHosts.empty() ? " (it is not registered)" : ""));
}

Caller SipBackend::Impl::callerOf(const Line& line, const struct sip_msg* message) const {
    Caller caller;
    caller.source = hostText(&message->src);
    caller.throughTheSwitch = core::fromTheSwitch(caller.source, line.switchHosts);
    if (caller.throughTheSwitch) {
        for (const std::string& asserted : headerValues(message, SIP_HDR_P_ASSERTED_IDENTITY)) {
            if (const core::SipAddress identity = core::parseSipAddress(asserted); !identity.uri.empty()) {
                caller.identity = identity.uri;
                caller.known = knownCallers.knows(caller.identity, true);
                return caller;
            }
        }
    }
    caller.identity = partyOf(message->from).uri;
    caller.known = knownCallers.knows(caller.identity, caller.throughTheSwitch);
    return caller;
}

void SipBackend::Impl::refuseInvitation(const Line& line, const struct sip_msg* message,
                                        const core::IncomingCall& incoming, const std::string& countedAs,
                                        const std::string& why) {
    const RefusalTally::Clock::time_point now = RefusalTally::Clock::now();
    if (refusalTally->refused(countedAs, now)) {
        noteCall(core::LogLevel::info, incoming.callId, line.accountId,
                 "busy to an invitation from " + incoming.caller + ": " + why);
        armRefusalTimer();
    }
    if (const int err = sip_treply(nullptr, sipFor(message), message, 486, "Busy Here"); err != 0) {
        noteCall(core::LogLevel::warning, incoming.callId, line.accountId,
                 "could not say it is busy: " + describeError(err));
    }
    publishIncomingCall(incoming);
}

void SipBackend::Impl::armRefusalTimer() {
    if (!tmr_isrunning(&refusalTimer)) {
        tmr_start(
            &refusalTimer, static_cast<std::uint64_t>(refusalTally->window().count()),
            [](void* arg) { static_cast<Impl*>(arg)->closeRefusals(); }, this);
    }
}

void SipBackend::Impl::closeRefusals() {
    const RefusalTally::Clock::time_point now = RefusalTally::Clock::now();
    std::optional<RefusalTally::Clock::time_point> next = refusalTally->close(now);
    if (const auto connections = connectionTally->close(now);
        connections && (!next || *connections < *next)) {
        next = connections;
    }
    if (next) {
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(*next - now).count();
        tmr_start(
            &refusalTimer, static_cast<std::uint64_t>(std::max<std::int64_t>(1, wait)),
            [](void* arg) { static_cast<Impl*>(arg)->closeRefusals(); }, this);
    }
}

void SipBackend::Impl::onInvitation(const struct sip_msg* message) {
    Line* line = lineForRequest(message);
    if (line == nullptr) {
        // No line to ring on: the far end hears it is not available.
        sip_treply(nullptr, sipFor(message), message, 480, "Temporarily Unavailable");
        return;
    }
    if (refuseUnusableOffer(*line, message)) {
        return;
    }
    takeKnownCallers();
    if (takeReplacingInvitation(*line, message)) {
        return;
    }
    const std::string callId = "in-" + std::to_string(++incomingCounter);
    auto call = std::make_unique<Call>();
    call->impl = this;
    call->accountId = line->accountId;
    call->callId = callId;
    call->sipCallId = plText(message->callid);
    call->offer = bodyOf(message);
    call->caller = callerOf(*line, message);

    core::IncomingCall incoming;
    incoming.callId = callId;
    incoming.accountId = line->accountId;
    const core::SipAddress far = partyOf(message->from);
    incoming.remoteUri = far.uri;
    incoming.remoteName = far.displayName;
    incoming.fromOwnUser = core::percentDecoded(core::sipUserPart(far.uri)) == line->config.username;
    incoming.sourceHost = call->caller.source;
    incoming.caller = call->caller.key();
    incoming.knownCaller = call->caller.known;
    if (const auto referrers = headerValues(message, SIP_HDR_REFERRED_BY); !referrers.empty()) {
        incoming.referredBy = core::parseSipAddress(referrers.front()).uri;
    }
    incoming.seanceId = seanceIn(message);
    readAutoAnswerRequest(incoming, *line, message);

    // Refused before anything rings: a 180 first would tell the caller a phone rang.
    std::string why;
    bool forItsOwnCalls = false;
    const RefusalTally::Clock::time_point now = RefusalTally::Clock::now();
    if (doNotDisturb.load()) {
        incoming.refusedAs = core::CallEndReason::doNotDisturb;
        why = "do not disturb is on";
    } else if (refuseSecond.load() && incoming.autoAnswer.askedBy == core::AutoAnswerSpelling::none) {
        incoming.refusedAs = core::CallEndReason::callWaitingOff;
        why = "call waiting is off and this phone is on a call";
    } else {
        GateCounts counts;
        for (const auto& [id, other] : calls) {
            if (other->ended) {
                continue;
            }
            ++counts.calls;
            if (!other->placedHere) {
                ++counts.invitations;
                if (!other->answered) {
                    counts.ringing.push_back(other->caller);
                }
            }
        }
        counts.unansweredFromSource = unansweredRings.from(call->caller.source, now);
        const GateVerdict verdict = judgeCaller(call->caller, counts);
        if (verdict != GateVerdict::ring) {
            incoming.refusedAs = core::CallEndReason::tooManyCalls;
            why = gateRefusal(verdict);
            forItsOwnCalls = verdict == GateVerdict::caller;
        }
    }
    if (incoming.refusedAs != core::CallEndReason::none) {
        refuseInvitation(*line, message, incoming, refusalKey(call->caller, forItsOwnCalls), why);
        return;
    }
    noteCall(core::LogLevel::info, callId, line->accountId, "an invitation arrived, from " + incoming.caller);
    const int err = acceptInvitation(*call, *line, message);
    if (err != 0) {
        noteCall(core::LogLevel::warning, callId, line->accountId, "could not say it is ringing: " + describeError(err));
        if (call->session == nullptr) {
            // Without a session there is nothing to answer later: the far end is told so.
            sip_treply(nullptr, sipFor(message), message, 500, "Server Internal Error");
            incoming.refusedAs = core::CallEndReason::failed;
            publishIncomingCall(incoming);
            return;
        }
    }
    if (!call->caller.known) {
        unansweredRings.rang(call->caller.source, callId, now);
    }
    Call& kept = *call;
    calls[callId] = std::move(call);
    publishIncomingCall(incoming);
    noteCall(core::LogLevel::info, callId, line->accountId, "published as incoming, from " + incoming.remoteUri);
    publishCallProgress(progressOf(kept, core::CallStage::early, 180, "Ringing"));
}

int SipBackend::Impl::acceptInvitation(Call& call, const Line& line, const struct sip_msg* message) {
    // The session lives on the stack the invitation came in on: its dialog's requests come there.
    call.side = sideOf(message);
    return sipsess_accept(&call.session, sessionsOf(call.side), message, 180, "Ringing",
                          core::contactUser(line.config).c_str(), "application/sdp", nullptr, &onAuth, &call,
                          false, &onOffer, &onAnswer, &onEstablished, nullptr, &onReferInCall, &onClosed,
                          &call, "");
}

// Routing: the routed group is wired to slot 0 and each pair of its calls to each other.

void SipBackend::Impl::connectAudio(Call& call) {
    const int slot = call.conferenceSlot();
    if (slot < 0) {
        return;
    }
    bridge.connect(slot, ConferenceBridge::kSoundDeviceSlot);
    applyConversationLevel(call);
    if (!call.muted && !call.remoteHeld && !call.earlyMedia) {
        bridge.connect(ConferenceBridge::kSoundDeviceSlot, slot);
    } else {
        // A muted, held or early call keeps the microphone away, also when it had it before.
        bridge.disconnect(ConferenceBridge::kSoundDeviceSlot, slot);
    }
}

void SipBackend::Impl::disconnectAudio(Call& call) {
    const int slot = call.conferenceSlot();
    if (slot < 0) {
        return;
    }
    bridge.disconnect(slot, ConferenceBridge::kSoundDeviceSlot);
    bridge.disconnect(ConferenceBridge::kSoundDeviceSlot, slot);
}

void SipBackend::Impl::disconnectFrom(Call& call, Call& other) {
    const int mine = call.conferenceSlot();
    const int theirs = other.conferenceSlot();
    if (mine < 0 || theirs < 0) {
        return;
    }
    bridge.disconnect(mine, theirs);
    bridge.disconnect(theirs, mine);
}

void SipBackend::Impl::connectGroup() {
    for (const std::string& id : routed) {
        if (Call* call = findCall(id)) {
            connectAudio(*call);
        }
    }
    for (std::size_t i = 0; i < routed.size(); ++i) {
        for (std::size_t j = i + 1; j < routed.size(); ++j) {
            Call* first = findCall(routed[i]);
            Call* second = findCall(routed[j]);
            if (first == nullptr || second == nullptr || first->conferenceSlot() < 0 ||
                second->conferenceSlot() < 0) {
                continue;
            }
            bridge.connect(first->conferenceSlot(), second->conferenceSlot());
            bridge.connect(second->conferenceSlot(), first->conferenceSlot());
        }
    }
    // The taps follow the routed group.
    refreshSignalTaps();
    refreshRecordingTaps();
}

void SipBackend::Impl::reconnectIfRouted(const std::string& callId) {
    if (std::find(routed.begin(), routed.end(), callId) != routed.end()) {
        connectGroup();
    }
}

// The call face: each request runs on the stack thread, where the calls live.

void SipBackend::placeCall(const std::string& callId, const std::string& accountId, const std::string& target) {
    Impl* impl = impl_.get();
    const bool deviceWorks = !impl->started || impl->soundDeviceWorks();
    if (!impl->started || !impl->stack.post([impl, callId, accountId, target, deviceWorks] {
            impl->placeOnStack(callId, accountId, target, deviceWorks);
            if (impl->findCall(callId) != nullptr) {
                impl->knownCallers.remember(target);
            }
        })) {
        noteCall(core::LogLevel::warning, callId, accountId, "cannot place it: the SIP stack is still starting");
        impl->publishCallProgress({callId, core::CallStage::disconnected, 0, "no registered account", false,
                                   core::LocalFailure::none, false});
        // The pending seance goes with the failed call.
        impl->stack.post([impl, callId] { impl->pendingSeances.erase(callId); });
    }
}

void SipBackend::noteSeance(const std::string& callId, const std::string& seanceId) {
    Impl* impl = impl_.get();
    impl->stack.post([impl, callId, seanceId] {
        if (Call* call = impl->findCall(callId)) {
            call->seanceId = seanceId;
        } else {
            impl->pendingSeances[callId] = seanceId;
        }
    });
}

void SipBackend::answerCall(const std::string& callId) {
    Impl* impl = impl_.get();
    const bool deviceWorks = !impl->started || impl->soundDeviceWorks();
    if (!impl->stack.post([impl, callId, deviceWorks] { impl->answerOnStack(callId, deviceWorks); })) {
        noteCall(core::LogLevel::warning, callId, "asked to answer a call the stack has not got");
    }
}

void SipBackend::rejectCall(const std::string& callId, std::int32_t sipCode) {
    Impl* impl = impl_.get();
    if (!impl->stack.post([impl, callId, sipCode] { impl->rejectOnStack(callId, sipCode); })) {
        noteCall(core::LogLevel::warning, callId, "asked to reject a call the stack has not got");
    }
}

void SipBackend::setKnownCallers(std::vector<std::string> addresses) {
    const std::lock_guard lock(impl_->knownLock);
    impl_->knownGiven = std::move(addresses);
}

void SipBackend::Impl::takeKnownCallers() {
    std::optional<std::vector<std::string>> given;
    {
        const std::lock_guard lock(knownLock);
        given.swap(knownGiven);
    }
    if (given) {
        knownCallers.setBook(std::move(*given));
    }
}

void SipBackend::refuseIncomingCalls(bool refuse) {
    impl_->doNotDisturb.store(refuse);
}

void SipBackend::refuseSecondCalls(bool refuse) {
    impl_->refuseSecond.store(refuse);
}

void SipBackend::hangUpCall(const std::string& callId) {
    Impl* impl = impl_.get();
    if (!impl->stack.post([impl, callId] { impl->hangUpOnStack(callId); })) {
        noteCall(core::LogLevel::warning, callId, "asked to hang up a call the stack has not got");
    }
}

void SipBackend::routeAudioTo(const std::vector<std::string>& callIds) {
    Impl* impl = impl_.get();
    impl->stack.post([impl, callIds] {
        if (callIds == impl->routed) {
            return;
        }
        for (const std::string& leaving : impl->routed) {
            if (std::find(callIds.begin(), callIds.end(), leaving) != callIds.end()) {
                continue;
            }
            Call* call = impl->findCall(leaving);
            if (call == nullptr) {
                continue;
            }
            impl->disconnectAudio(*call);
            for (const std::string& other : impl->routed) {
                if (other != leaving) {
                    if (Call* otherCall = impl->findCall(other)) {
                        impl->disconnectFrom(*call, *otherCall);
                    }
                }
            }
        }
        impl->routed = callIds;
        impl->connectGroup();
    });
}

void SipBackend::reconnectAudio() {
    Impl* impl = impl_.get();
    if (!impl->started) {
        return;
    }
    impl->stack.post([impl] {
        if (impl->routed.empty()) {
            return;
        }
        impl->connectGroup();
        core::Logger::instance().log(core::LogLevel::info, component,
                                     "wired " + std::to_string(impl->routed.size()) +
                                         " call(s) to the sound device again");
    });
}

}  // namespace tovalin::sip
