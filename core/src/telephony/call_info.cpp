#include "tovalin/core/telephony/call_info.h"

#include <array>

#include "foundation/ascii_text.h"
#include "foundation/enum_texts.h"

namespace tovalin::core {

namespace {

constexpr std::array<std::string_view, 6> kCallStateTexts{"idle",       "dialing", "ringing-out",
                                                          "ringing-in", "active",  "ended"};
constexpr std::array<std::string_view, 2> kCallDirectionTexts{"outgoing", "incoming"};
constexpr std::array<std::string_view, 5> kTransferStateTexts{"none", "requested", "ringing", "succeeded",
                                                              "failed"};
constexpr std::array<std::string_view, 22> kCallEndReasonTexts{
    "none",
    "local-hangup",
    "remote-hangup",
    "replaced",
    "transferred",
    "busy",
    "declined",
    "do-not-disturb",
    "too-many-calls",
    "call-waiting-off",
    "picked-up-elsewhere",
    "no-answer",
    "cancelled",
    "unavailable",
    "number-not-found",
    "not-allowed",
    "media-mismatch",
    "server-error",
    "unreachable",
    "no-audio-device",
    "failed",
    "no-network",
};

using enum_texts::textOf;
using enum_texts::valueOf;

std::string_view trimmedOfSpace(std::string_view text) {
    return ascii::trimmed(text, ascii::isWhite);
}

// The pieces of a text cut at every separator, in order, empty pieces included.
std::vector<std::string_view> cutAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return pieces;
        }
        text.remove_prefix(at + 1);
    }
}

// A cause of at most five significant digits; leading zeros cost nothing.
std::optional<std::int32_t> causeNumber(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::int32_t number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || number > 9999) {
            return std::nullopt;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

bool entrySaysCompletedElsewhere(std::string_view entry) {
    const std::size_t semicolon = entry.find(';');
    if (semicolon == std::string_view::npos) {
        return false;
    }
    const std::string_view protocol = trimmedOfSpace(entry.substr(0, semicolon));
    for (const std::string_view piece : cutAt(entry.substr(semicolon + 1), ';')) {
        const std::string_view parameter = trimmedOfSpace(piece);
        const std::size_t equals = parameter.find('=');
        if (parameter.empty() || equals == std::string_view::npos) {
            continue;
        }
        if (!ascii::equalIgnoringCase(trimmedOfSpace(parameter.substr(0, equals)), "cause")) {
            continue;
        }
        std::string_view value = trimmedOfSpace(parameter.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        // The first cause decides the entry.
        const auto cause = causeNumber(value);
        if (!cause) {
            return false;
        }
        return (ascii::equalIgnoringCase(protocol, "q.850") && *cause == 26) ||
               (ascii::equalIgnoringCase(protocol, "sip") && *cause == 200);
    }
    return false;
}

bool transferUnderWay(const CallInfo& call) {
    return call.transfer.state == TransferState::requested || call.transfer.state == TransferState::ringing;
}

// The host of a Referred-By URI, or empty when it names none.
std::string_view referrerHost(std::string_view uri) {
    std::string_view rest = uri;
    if (rest.starts_with("sip:")) {
        rest.remove_prefix(4);
    } else if (rest.starts_with("sips:")) {
        rest.remove_prefix(5);
    }
    if (rest.empty()) {
        return {};
    }
    std::string_view part;
    const std::size_t at = rest.find('@');
    if (at != std::string_view::npos) {
        part = rest.substr(at + 1);
    } else if (rest.find_first_of(".:") != std::string_view::npos) {
        part = rest;
    } else {
        return {};
    }
    part = part.substr(0, part.find_first_of(";?"));
    if (part.starts_with("[")) {
        const std::size_t close = part.find(']');
        return close == std::string_view::npos ? part : part.substr(1, close - 1);
    }
    return part.substr(0, part.rfind(':'));
}

}  // namespace

std::string CallInfo::remoteLabel() const {
    return remoteName.empty() ? remoteNumber() : remoteName;
}

std::string CallInfo::remoteDetail() const {
    std::string number = remoteNumber();
    return number != remoteLabel() ? number : std::string();
}

std::string CallInfo::remoteNumber() const {
    return shownNumber(remoteUri, remoteHost);
}

std::string_view toString(CallState state) {
    return textOf(state, kCallStateTexts);
}

std::string_view toString(CallDirection direction) {
    return textOf(direction, kCallDirectionTexts);
}

std::string_view toString(TransferState state) {
    return textOf(state, kTransferStateTexts);
}

std::string_view toString(CallEndReason reason) {
    return textOf(reason, kCallEndReasonTexts);
}

std::optional<CallDirection> parseCallDirection(std::string_view text) {
    return valueOf<CallDirection>(text, kCallDirectionTexts);
}

std::optional<CallEndReason> parseCallEndReason(std::string_view text) {
    return valueOf<CallEndReason>(text, kCallEndReasonTexts);
}

CallEndReason classifyCallEnd(std::int32_t sipCode, bool endedHere, bool completedElsewhere,
                              LocalFailure failure) {
    if (failure == LocalFailure::audioDevice) {
        return CallEndReason::noAudioDevice;
    }
    if (failure == LocalFailure::noNetwork) {
        return CallEndReason::noNetwork;
    }
    if (endedHere) {
        return CallEndReason::localHangup;
    }
    if (completedElsewhere) {
        return CallEndReason::pickedUpElsewhere;
    }
    if (sipCode >= 200 && sipCode <= 299) {
        return CallEndReason::remoteHangup;
    }
    if (sipCode >= 500 && sipCode <= 599) {
        return CallEndReason::serverError;
    }
    switch (sipCode) {
        case 0:
            return CallEndReason::unreachable;
        case 401:
        case 403:
        case 407:
            return CallEndReason::notAllowed;
        case 404:
        case 484:
            return CallEndReason::numberNotFound;
        case 408:
            return CallEndReason::noAnswer;
        case 480:
            return CallEndReason::unavailable;
        case 486:
        case 600:
            return CallEndReason::busy;
        case 487:
            return CallEndReason::cancelled;
        case 488:
        case 606:
            return CallEndReason::mediaMismatch;
        case 603:
            return CallEndReason::declined;
        default:
            return CallEndReason::failed;
    }
}

bool saysCompletedElsewhere(std::span<const std::string> reasonHeaders) {
    for (const std::string& header : reasonHeaders) {
        for (const std::string_view piece : cutAt(header, ',')) {
            const std::string_view entry = trimmedOfSpace(piece);
            if (!entry.empty() && entrySaysCompletedElsewhere(entry)) {
                return true;
            }
        }
    }
    return false;
}

bool streamRestarted(const CallMediaStats& before, const CallMediaStats& now) {
    return now.sentPackets < before.sentPackets || now.receivedPackets < before.receivedPackets;
}

bool isDtmfDigit(char digit) {
    return (digit >= '0' && digit <= '9') || digit == '*' || digit == '#' || (digit >= 'A' && digit <= 'D');
}

std::string_view standingOf(const CallInfo& call) {
    switch (call.state) {
        case CallState::idle:
            return "idle";
        case CallState::dialing:
            return "dialing";
        case CallState::ringingOut:
            return "ringing-out";
        case CallState::ringingIn:
            return "ringing-in";
        case CallState::active:
            if (call.inConference) {
                return "conference";
            }
            if (call.held) {
                return "hold";
            }
            if (call.remoteHeld) {
                return "onhold";
            }
            return "active";
        case CallState::ended:
            return "ended";
    }
    return "unknown";
}

bool sameStanding(const CallInfo& a, const CallInfo& b) {
    return standingOf(a) == standingOf(b);
}

std::vector<CallInfo> transferCandidates(std::span<const CallInfo> calls, std::string_view callId) {
    const CallInfo* given = nullptr;
    for (const CallInfo& call : calls) {
        if (call.id == callId) {
            given = &call;
            break;
        }
    }
    if (given == nullptr || given->state != CallState::active || transferUnderWay(*given) ||
        given->inConference) {
        return {};
    }
    std::vector<CallInfo> candidates;
    for (const CallInfo& call : calls) {
        if (call.id != given->id && call.state == CallState::active && !transferUnderWay(call) &&
            !call.inConference && call.accountId == given->accountId) {
            candidates.push_back(call);
        }
    }
    return candidates;
}

std::vector<CallInfo> conferenceCandidates(std::span<const CallInfo> calls) {
    std::vector<CallInfo> candidates;
    bool anyHeld = false;
    for (const CallInfo& call : calls) {
        if (call.state == CallState::active && !transferUnderWay(call)) {
            candidates.push_back(call);
            anyHeld = anyHeld || call.held;
        }
    }
    if (candidates.size() < 2 || !anyHeld) {
        return {};
    }
    return candidates;
}

std::optional<CallInfo> callToTalk(std::span<const CallInfo> calls, std::string_view accountId) {
    for (const CallInfo& call : calls) {
        if (call.accountId == accountId && call.state == CallState::ringingIn) {
            return call;
        }
    }
    for (const CallInfo& call : calls) {
        if (call.accountId == accountId && call.state == CallState::active && call.held) {
            return call;
        }
    }
    return std::nullopt;
}

std::optional<CallInfo> callToHold(std::span<const CallInfo> calls, std::string_view accountId) {
    for (const CallInfo& call : calls) {
        if (call.accountId == accountId && call.state == CallState::active && !call.held) {
            return call;
        }
    }
    return std::nullopt;
}

bool somebodyElseTransferred(std::string_view referredBy, const AccountConfig& account) {
    if (referredBy.empty()) {
        return false;
    }
    const std::string uri = parseSipAddress(referredBy).uri;
    if (!ascii::equalIgnoringCase(sipUserPart(uri), account.username)) {
        return true;
    }
    const std::string_view host = referrerHost(uri);
    if (host.empty()) {
        return false;
    }
    for (const std::string& own : {account.domain, account.effectiveRegistrar(), switchHost(account)}) {
        if (!own.empty() && ascii::equalIgnoringCase(host, own)) {
            return false;
        }
    }
    return true;
}

bool talkingToOurselves(const CallInfo& call, std::string_view ownUser) {
    return !ownUser.empty() && ascii::equalIgnoringCase(sipUserPart(call.remoteUri), ownUser);
}

bool carriesTheTransferInto(const CallInfo& call, std::string_view callId) {
    return call.fromOwnUser && call.transfer.remoteInitiated && transferUnderWay(call) &&
           call.transfer.partner == callId;
}

bool continuedElsewhere(const CallInfo& call, std::chrono::steady_clock::time_point now,
                        std::string_view ownUser) {
    if (call.end.reason == CallEndReason::replaced) {
        return true;
    }
    if (call.end.reason != CallEndReason::transferred || !call.transfer.remoteInitiated ||
        call.transfer.partner.empty()) {
        return false;
    }
    if (!call.answeredAt || talkingToOurselves(call, ownUser)) {
        return true;
    }
    // A leg answered only to hand the conversation on has no talk of its own.
    return now - *call.answeredAt < std::chrono::seconds(1);
}

bool onTheLine(const CallInfo& call) {
    return call.state != CallState::idle && call.state != CallState::ended;
}

bool aCallIsUp(std::span<const CallInfo> calls) {
    for (const CallInfo& call : calls) {
        if (onTheLine(call)) {
            return true;
        }
    }
    return false;
}

}  // namespace tovalin::core
