#include "tovalin/core/telephony/call_tones.h"

#include <array>

#include "foundation/enum_texts.h"

namespace tovalin::core {

namespace {

constexpr std::array<std::string_view, 6> kCallToneTexts = {"none",       "ringing",     "ringback",
                                                            "disconnect", "auto-answer", "busy"};
constexpr std::array<std::string_view, 2> kToneOutputTexts = {"speakers", "ringer"};
constexpr std::array<std::string_view, 3> kToneLevelTexts = {"speaker", "ring", "notice"};

using enum_texts::textOf;
using enum_texts::valueOf;

}  // namespace

std::string_view toString(CallTone tone) {
    return textOf(tone, kCallToneTexts);
}

std::string_view toString(ToneOutput output) {
    return textOf(output, kToneOutputTexts);
}

std::string_view toString(ToneLevel level) {
    return textOf(level, kToneLevelTexts);
}

std::optional<CallTone> parseCallTone(std::string_view text) {
    return valueOf<CallTone>(text, kCallToneTexts);
}

std::optional<ToneOutput> parseToneOutput(std::string_view text) {
    return valueOf<ToneOutput>(text, kToneOutputTexts);
}

std::optional<ToneLevel> parseToneLevel(std::string_view text) {
    return valueOf<ToneLevel>(text, kToneLevelTexts);
}

bool ringsHere(const CallInfo& call) {
    return call.state == CallState::ringingIn && !call.answering &&
           (call.autoAnswer == AutoAnswer::no || call.autoAnswerDelay > 0);
}

CallTone continuousTone(std::span<const CallInfo> calls) {
    bool ringback = false;
    for (const CallInfo& call : calls) {
        if (ringsHere(call)) {
            return CallTone::ringing;
        }
        ringback = ringback || (call.state == CallState::ringingOut && call.heardRinging);
    }
    return ringback ? CallTone::ringback : CallTone::none;
}

ToneOutput toneOutput(CallTone tone) {
    return tone == CallTone::ringing ? ToneOutput::ringer : ToneOutput::speakers;
}

ToneLevel toneLevel(CallTone tone) {
    return tone == CallTone::ringing ? ToneLevel::ring : ToneLevel::notice;
}

bool testSoundAllowed(std::span<const CallInfo> calls) {
    for (const CallInfo& call : calls) {
        switch (call.state) {
            case CallState::dialing:
            case CallState::ringingOut:
            case CallState::ringingIn:
            case CallState::active:
                return false;
            case CallState::idle:
            case CallState::ended:
                break;
        }
    }
    return true;
}

bool answerIsAudible(const CallInfo& call) {
    return call.state == CallState::active && call.autoAnswer != AutoAnswer::no && !call.fromOwnUser;
}

bool failureIsAudible(const CallInfo& call) {
    if (call.direction != CallDirection::outgoing || call.state != CallState::ended || call.answeredAt) {
        return false;
    }
    switch (call.end.reason) {
        case CallEndReason::remoteHangup:
        case CallEndReason::busy:
        case CallEndReason::declined:
        case CallEndReason::noAnswer:
        case CallEndReason::unavailable:
        case CallEndReason::numberNotFound:
        case CallEndReason::notAllowed:
        case CallEndReason::mediaMismatch:
        case CallEndReason::serverError:
        case CallEndReason::unreachable:
        case CallEndReason::noNetwork:
        case CallEndReason::noAudioDevice:
        case CallEndReason::failed:
            return true;
        default:
            // This side ended it, it was refused here, or it went on elsewhere.
            return false;
    }
}

bool endingIsAudible(const CallInfo& call) {
    if (call.state != CallState::ended || !call.answeredAt) {
        return false;
    }
    const CallEndReason reason = call.end.reason;
    return reason == CallEndReason::none || reason == CallEndReason::remoteHangup ||
           static_cast<std::int32_t>(reason) >= static_cast<std::int32_t>(CallEndReason::busy);
}

}  // namespace tovalin::core
