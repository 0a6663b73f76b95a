// Hold and resume by re-INVITE, DTMF by telephone events or INFO, and mute. libre's sipsess retries a
// re-INVITE refused with 491 by itself on a fixed timer, without telling; this side sends its own
// re-INVITEs within the session's dialog instead, so that it sees every answer and keeps the retry
// windows of RFC 3261 14.1. Everything here runs on the stack thread, where the calls live, unless
// said otherwise.
#include <algorithm>
#include <cerrno>
#include <functional>

#include "signalling/backend_impl.h"
#include "signalling/sip_texts.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/telephony/sip_header_values.h"

namespace tovalin::sip {

namespace {

constexpr std::string_view component = "sip";
// Five attempts in all: the first and four retries.
constexpr std::uint32_t kMostHoldRetries = 4;

void noteCall(core::LogLevel level, const Call& call, const std::string& message) {
    core::Logger::instance().log(level, component, message, {{"call", call.callId}, {"line", call.accountId}});
}

int addContact(enum sip_transp transport, const struct sa* source, const struct sa* destination, struct mbuf* buffer,
               void* arg) {
    (void)destination;
    const auto* call = static_cast<Call*>(arg);
    const auto line = call->impl->lines.find(call->accountId);
    const std::string user =
        line != call->impl->lines.end() ? core::contactUser(line->second->config) : std::string();
    struct sip_contact contact;
    sip_contact_set(&contact, user.c_str(), source, transport);
    return mbuf_printf(buffer, "%H", sip_contact_print, &contact);
}

void onReinviteResponse(int err, const struct sip_msg* message, void* arg) {
    auto* call = static_cast<Call*>(arg);
    call->impl->onReinviteAnswer(*call, err, message);
}

bool onInDialogRequest(const struct sip_msg* message, void* arg) {
    return static_cast<SipBackend::Impl*>(arg)->refuseCrossingOffer(message);
}

void onInfoResponse(int err, const struct sip_msg* message, void* arg) {
    (void)err;
    (void)message;
    (void)arg;
}

// The wait before a hold refused with 491 is sent again: 2.1 to 4 s for the side that owns the
// Call-ID (it placed the call), 0 to 2 s for the other, half a second longer for every earlier retry.
std::chrono::milliseconds retryDelay(const Call& call) {
    const std::uint64_t base = call.placedHere ? 2100 : 0;
    const std::uint64_t spread = call.placedHere ? 1900 : 2000;
    const std::uint64_t scatter =
        std::hash<std::string>{}(call.callId + ":" + std::to_string(call.holdRetries)) % spread;
    return std::chrono::milliseconds(base + scatter + 500ULL * (call.holdRetries - 1));
}

}  // namespace

int SipBackend::Impl::guardCrossingOffers(struct ::sip* instance, struct ::sip_lsnr** guard) {
    return sip_listen(guard, instance, true, &onInDialogRequest, this);
}

bool SipBackend::Impl::refuseCrossingOffer(const struct sip_msg* message) {
    // RFC 3261 14.2: an offer that crosses this side's own re-INVITE is refused with 491; libre's
    // session does not know of that re-INVITE, so it is answered here before the session sees it.
    if (pl_strcmp(&message->met, "INVITE") != 0 || !pl_isset(&message->to.tag)) {
        return false;
    }
    for (const auto& [id, call] : calls) {
        if (call->reinvite != nullptr && call->session != nullptr &&
            sip_dialog_cmp(sipsess_dialog(call->session), message)) {
            (void)sip_treply(nullptr, sipFor(message), message, 491, "Request Pending");
            return true;
        }
    }
    return false;
}

void SipBackend::Impl::applyHold(Call& call, bool hold) {
    if (call.stream) {
        // What the bridge still connects to a held call (the others of a conference) must not
        // reach its far end, nor its far end them.
        call.stream->setHeld(hold);
    }
    if (call.session == nullptr || !call.sdp) {
        return;
    }
    if (call.reinvite != nullptr) {
        // Two offers of ours may not cross: this one goes once the answer to the one out is in.
        call.holdWanted = hold;
        return;
    }
    struct sip_dialog* dialog = sipsess_dialog(call.session);
    if (dialog == nullptr || !sip_dialog_established(dialog)) {
        return;
    }
    const MediaDirection before = call.sdp->localDirection();
    if (hold) {
        disconnectAudio(call);
        const std::optional<NegotiatedAudio> audio = call.sdp->negotiated();
        call.sdp->setLocalDirection(holdDirection(audio ? audio->direction : MediaDirection::SendReceive));
    } else {
        call.sdp->setLocalDirection(MediaDirection::SendReceive);
    }
    call.holdWanted = hold;
    call.holdOffered = hold;
    std::string offer;
    int err = call.sdp->makeOffer(offer);
    if (err == 0 && call.reinviteAuth == nullptr) {
        err = sip_auth_alloc(&call.reinviteAuth, &callCredentials, &call, false);
    }
    if (err == 0) {
        err = sip_drequestf(&call.reinvite, sipOf(call.side), true, "INVITE", dialog, 0, call.reinviteAuth,
                            &addContact, &onReinviteResponse, &call,
                            "Content-Type: application/sdp\r\nContent-Length: %zu\r\n\r\n%s", offer.size(),
                            offer.c_str());
    }
    if (err != 0) {
        // The stack refused it: nothing changes, and the next offer or answer keeps the old direction.
        call.sdp->setLocalDirection(before);
        return;
    }
    call.offerPending = true;
}

void SipBackend::Impl::onReinviteAnswer(Call& call, int err, const struct sip_msg* message) {
    if (call.ended || call.session == nullptr) {
        // Hung up meanwhile: the answer changes nothing any more.
        settleOffer(call);
        return;
    }
    if (err == 0 && message != nullptr) {
        readIdentityFrom(call, message);
        if (message->scode < 200) {
            return;
        }
        if (message->scode < 300) {
            struct sip_dialog* dialog = sipsess_dialog(call.session);
            (void)sip_dialog_update(dialog, message);
            (void)sip_drequestf(&call.ack, sipOf(call.side), false, "ACK", dialog, message->cseq.num,
                                call.reinviteAuth, nullptr, nullptr, nullptr, "Content-Length: 0\r\n\r\n");
            if (call.sdp->takeAnswer(messageBody(message)) == 0) {
                call.heldHere = call.holdOffered;
                startMedia(call);
            }
            settleOffer(call);
            return;
        }
        if ((message->scode == 401 || message->scode == 407) && call.reinviteAuth != nullptr &&
            sip_auth_authenticate(call.reinviteAuth, message) == 0) {
            applyHold(call, call.holdWanted);
            return;
        }
        if (message->scode == 491 && call.holdRetries < kMostHoldRetries) {
            ++call.holdRetries;
            const std::chrono::milliseconds delay = retryDelay(call);
            noteCall(core::LogLevel::info, call,
                     "the far end was busy with an INVITE; retrying the hold in " + std::to_string(delay.count()) +
                         "ms (attempt " + std::to_string(call.holdRetries + 1) + " of " + "5" + ")");
            retryHold(call.callId, delay);
            return;
        }
        if (message->scode == 491) {
            noteCall(core::LogLevel::warning, call,
                     "gave up holding it after " + std::to_string(call.holdRetries) +
                         " attempts; the far end stayed busy");
        }
    }
    // Refused or unanswered: what flows stays as it was, and so does what the next answer says.
    const std::optional<NegotiatedAudio> audio = call.sdp->negotiated();
    call.sdp->setLocalDirection(call.heldHere && audio ? holdDirection(audio->direction)
                                                       : MediaDirection::SendReceive);
    settleOffer(call);
}

void SipBackend::Impl::settleOffer(Call& call) {
    call.offerPending = false;
    // A hold or resume asked for while the offer was out goes now, and a transfer waiting behind
    // the offer waits for that one too.
    if (!call.ended && call.holdWanted != call.holdOffered) {
        applyHold(call, call.holdWanted);
        if (call.offerPending) {
            return;
        }
    }
    sendHeldBackTransfer(call);
}

void SipBackend::Impl::retryHold(const std::string& callId, std::chrono::milliseconds delay) {
    loop.scheduleAfter(delay.count(), [this, callId] {
        stack.post([this, callId] {
            // What goes again is what is wanted now: a resume asked for during the wait has gone out
            // already (or goes once the offer out is answered), and the refused hold must not undo it.
            Call* call = findCall(callId);
            if (call != nullptr && !call->ended && call->reinvite == nullptr &&
                call->holdWanted != call->heldHere) {
                applyHold(*call, call->holdWanted);
            }
        });
    });
}

void SipBackend::Impl::forgetRouted(const std::string& callId) {
    // Nothing is unwired here: the hold took the call from the sound device already, and its
    // links with the others end with its media or serve again when it rejoins the group.
    routed.erase(std::remove(routed.begin(), routed.end(), callId), routed.end());
    refreshSignalTaps();
}

void SipBackend::Impl::setMuted(Call& call, bool muted) {
    call.muted = muted;
    const int slot = call.conferenceSlot();
    if (slot < 0) {
        return;
    }
    if (muted || call.remoteHeld || call.earlyMedia) {
        bridge.disconnect(ConferenceBridge::kSoundDeviceSlot, slot);
    } else if (std::find(routed.begin(), routed.end(), call.callId) != routed.end()) {
        // Only a call the user talks to gets the microphone back; the call's own sound is untouched.
        bridge.connect(ConferenceBridge::kSoundDeviceSlot, slot);
    }
}

void SipBackend::Impl::sendDtmfOnStack(const std::string& callId, char digit, core::DtmfTransport transport) {
    Call* call = findCall(callId);
    if (call == nullptr || call->ended) {
        return;
    }
    std::string failure;
    if (transport == core::DtmfTransport::sipInfo) {
        const std::string body = std::string("Signal=") + digit + "\r\nDuration=160\r\n";
        struct mbuf* buffer = messageBuffer(body);
        const int err = buffer == nullptr ? ENOMEM
                        : call->session == nullptr
                            ? ENOTCONN
                            : sipsess_info(call->session, "application/dtmf-relay", buffer, &onInfoResponse, nullptr);
        mem_deref(buffer);
        if (err != 0) {
            failure = describeError(err);
        }
    } else {
        const std::optional<NegotiatedAudio> audio = call->sdp ? call->sdp->negotiated() : std::nullopt;
        if (!call->stream || !call->mediaStarted || !audio) {
            failure = "the call has no audio stream";
        } else if (!audio->telephoneEventType) {
            failure = "the far end takes no telephone events";
        } else if (const int err = call->stream->sendDigit(digit, *audio->telephoneEventType, audio->telephoneEventRate);
                   err != 0) {
            failure = err == ENOTCONN ? "the call sends no audio now" : describeError(err);
        }
    }
    if (!failure.empty()) {
        core::Logger::instance().log(core::LogLevel::warning, component,
                                     "could not send a tone via " + std::string(core::toString(transport)) + ": " +
                                         failure,
                                     {{"call", callId}});
    }
}

// The call face.

void SipBackend::holdCall(const std::string& callId) {
    Impl* impl = impl_.get();
    impl->stack.post([impl, callId] {
        if (Call* call = impl->findCall(callId); call != nullptr && !call->ended) {
            call->holdRetries = 0;
            impl->applyHold(*call, true);
            impl->forgetRouted(callId);
        }
    });
}

void SipBackend::resumeCall(const std::string& callId) {
    Impl* impl = impl_.get();
    impl->stack.post([impl, callId] {
        if (Call* call = impl->findCall(callId); call != nullptr && !call->ended) {
            call->holdRetries = 0;
            impl->applyHold(*call, false);
        }
    });
}

void SipBackend::setCallMuted(const std::string& callId, bool muted) {
    Impl* impl = impl_.get();
    impl->stack.post([impl, callId, muted] {
        if (Call* call = impl->findCall(callId)) {
            impl->setMuted(*call, muted);
            // The taps follow what the microphone gives each call.
            impl->refreshSignalTaps();
            impl->refreshRecordingTaps();
        }
    });
}

void SipBackend::sendDtmf(const std::string& callId, char digit, core::DtmfTransport transport) {
    Impl* impl = impl_.get();
    impl->stack.post([impl, callId, digit, transport] { impl->sendDtmfOnStack(callId, digit, transport); });
}

}  // namespace tovalin::sip
