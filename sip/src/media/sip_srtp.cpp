// Media encryption of calls: SRTP keyed by SDES (a=crypto in the SDP), in each line's mode. An
// invitation whose offer the line cannot take, or whose audio this side could not play, is refused
// with 488 before it rings; a call whose answer the line cannot take ends as a media mismatch;
// otherwise the audio stream is secured with the keys the exchange settled. The keys never reach a
// log line.
#include "signalling/backend_impl.h"
#include "signalling/sip_texts.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::sip {

namespace {

constexpr std::string_view component = "sip";

core::CallProgress mediaMismatch(const Call& call) {
    return {call.callId, core::CallStage::disconnected, 488, "Not Acceptable Here", false, core::LocalFailure::none,
            false};
}

}  // namespace

core::MediaEncryption SipBackend::Impl::srtpOfLine(const std::string& accountId) const {
    const auto found = lines.find(accountId);
    return found != lines.end() ? found->second->srtp : core::MediaEncryption::off;
}

bool SipBackend::Impl::refuseUnusableOffer(const Line& line, const struct sip_msg* message) {
    const std::string body = messageBody(message);
    if (body.empty()) {
        return false;  // the offer is this side's, in the answer
    }
    const std::optional<OfferedMedia> offered = audioMediaIn(body);
    std::string why;
    if (offered && judgeOffer(line.srtp, offered->profile, offered->crypto).verdict == SrtpVerdict::refused) {
        why = line.srtp == core::MediaEncryption::off
                  ? "it asks for SRTP and this line has media encryption off"
              : line.srtp == core::MediaEncryption::required
                  ? "it offers no usable SRTP key and this line requires media encryption"
                  : "it asks for SRTP without a usable key";
    } else {
        // Answered, it would be a call without sound: 200 with the audio declined, or sent to a
        // port the far end never named.
        why = unplayableOffer(body, mediaAddress, codecs.offered(), line.srtp);
    }
    if (why.empty()) {
        return false;
    }
    core::Logger::instance().log(core::LogLevel::warning, component,
                                 "an invitation was refused with 488: " + why, {{"line", line.accountId}});
    if (const int err = sip_treply(nullptr, sipFor(message), message, 488, "Not Acceptable Here"); err != 0) {
        core::Logger::instance().log(core::LogLevel::warning, component,
                                     "could not refuse it: " + describeError(err), {{"line", line.accountId}});
    }
    return true;
}

bool SipBackend::Impl::secureMedia(Call& call, const NegotiatedAudio& audio) {
    const auto note = [&call](core::LogLevel level, const std::string& message) {
        core::Logger::instance().log(level, component, message, {{"call", call.callId}, {"line", call.accountId}});
    };
    if (audio.srtp == SrtpVerdict::refused) {
        note(core::LogLevel::warning, srtpOfLine(call.accountId) == core::MediaEncryption::required
                                          ? "the far end's answer has no usable SRTP key and this line requires "
                                            "media encryption; ending the call"
                                          : "the far end's answer has an SRTP key this side cannot use; ending the call");
        endCall(call, mediaMismatch(call));
        return false;
    }
    const bool wasEncrypted = call.stream->stats().encrypted;
    if (const int err = call.stream->secure(audio.srtpKeys ? &*audio.srtpKeys : nullptr); err != 0) {
        note(core::LogLevel::warning, "SRTP could not be set up: " + describeError(err) + "; ending the call");
        endCall(call, mediaMismatch(call));
        return false;
    }
    if (audio.srtpKeys && !wasEncrypted) {
        note(core::LogLevel::info, "the audio is encrypted (SRTP " + std::string(kSrtpSuite) + ")");
    } else if (!audio.srtpKeys && wasEncrypted) {
        note(core::LogLevel::warning, "the far end asked for plain audio; the audio is no longer encrypted");
    }
    return true;
}

}  // namespace tovalin::sip
