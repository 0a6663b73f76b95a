#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/invitation_headers.h"
#include "tovalin/core/telephony/sip_address.h"

namespace tovalin::core {

enum class CallState : std::int32_t {
    idle = 0,
    dialing = 1,
    ringingOut = 2,
    ringingIn = 3,
    active = 4,
    ended = 5,
};

enum class CallDirection : std::int32_t {
    outgoing = 0,
    incoming = 1,
};

enum class TransferState : std::int32_t {
    none = 0,
    requested = 1,
    ringing = 2,
    succeeded = 3,
    failed = 4,
};

// Stored in the call history and published by webhooks and the local API: the texts are fixed.
enum class CallEndReason : std::int32_t {
    none = 0,
    localHangup = 1,
    remoteHangup = 2,
    replaced = 3,
    transferred = 4,
    busy = 5,
    declined = 6,
    doNotDisturb = 7,
    tooManyCalls = 8,
    callWaitingOff = 9,
    pickedUpElsewhere = 10,
    noAnswer = 11,
    cancelled = 12,
    unavailable = 13,
    numberNotFound = 14,
    notAllowed = 15,
    mediaMismatch = 16,
    serverError = 17,
    unreachable = 18,
    noAudioDevice = 19,
    failed = 20,
    // Nothing could leave toward the call's next hop: this machine has no route there.
    noNetwork = 21,
};

// The stage of a call's invitation dialog, as the SIP backend reports it.
enum class CallStage : std::int32_t {
    calling = 0,
    early = 1,
    confirmed = 2,
    disconnected = 3,
};

// A call that failed on this side before SIP had a say.
enum class LocalFailure : std::int32_t {
    none = 0,
    audioDevice = 1,
    noNetwork = 2,
};

struct CallEndInfo {
    CallEndReason reason = CallEndReason::none;
    std::int32_t sipCode = 0;
    std::string reasonText;

    friend bool operator==(const CallEndInfo&, const CallEndInfo&) = default;
};

struct TransferInfo {
    TransferState state = TransferState::none;
    std::string target;
    std::string referredBy;
    std::int32_t code = 0;
    std::string partner;
    bool remoteInitiated = false;
    bool newLeg = false;

    friend bool operator==(const TransferInfo&, const TransferInfo&) = default;
};

// The snapshot of one call that the call controller hands, by copy, to its change callback.
struct CallInfo {
    std::string id;
    std::string uuid;
    std::string seanceId;
    std::string accountId;
    CallDirection direction = CallDirection::outgoing;
    std::string remoteUri;
    std::string remoteName;
    // The far end's host when it is not one of the line's own (its domain, registrar or proxy);
    // empty when it is, or when the address names none.
    std::string remoteHost;
    std::string dialed;
    CallState state = CallState::idle;
    CallEndInfo end;
    bool muted = false;
    bool held = false;
    bool remoteHeld = false;
    bool earlyMedia = false;
    bool heardRinging = false;
    // Answered here and waiting for the far end's ACK: no longer ringing, not yet talking.
    bool answering = false;
    bool fromOwnUser = false;
    TransferInfo transfer;
    AutoAnswer autoAnswer = AutoAnswer::no;
    std::int64_t autoAnswerDelay = 0;  // seconds
    bool inConference = false;
    std::optional<std::chrono::steady_clock::time_point> answeredAt;
    std::int64_t startedAt = 0;      // wall clock, microseconds since the Unix epoch
    std::int64_t standingSince = 0;  // wall clock, microseconds since the Unix epoch
    std::int32_t attempt = 0;
    std::string redialOf;
    std::optional<std::chrono::steady_clock::time_point> createdAt;

    // The display name, else the number.
    std::string remoteLabel() const;
    // The number when the label is something else; empty otherwise.
    std::string remoteDetail() const;
    // The number, with "@" and remoteHost after it when the far end is of another domain.
    std::string remoteNumber() const;

    // Every field takes part: an unchanged snapshot is not told again.
    friend bool operator==(const CallInfo&, const CallInfo&) = default;
};

// One invitation the SIP backend has answered with 180 or refused itself, before ringing.
struct IncomingCall {
    std::string callId;
    std::string accountId;
    std::string remoteUri;
    std::string remoteName;
    std::string referredBy;
    AutoAnswerRequest autoAnswer;
    CallEndReason refusedAs = CallEndReason::none;
    std::string seanceId;
    bool fromOwnUser = false;
    std::string sourceHost;  // the address the invitation came from, as the stack saw it
    // Who the caller is, as the caps count callers (the identity the line's switch asserts, else
    // the From address and its source); empty when the backend tells only the source.
    std::string caller;
    // The caller is one the phone knows (its address book, its recent calls): refusals of unknown
    // callers are also counted by their source, where a flood of made-up names is one.
    bool knownCaller = false;

    friend bool operator==(const IncomingCall&, const IncomingCall&) = default;
};

// One state change of a call's invitation dialog.
struct CallProgress {
    std::string callId;
    CallStage stage = CallStage::calling;
    std::int32_t sipCode = 0;
    std::string reasonText;
    bool endedHere = false;
    LocalFailure localFailure = LocalFailure::none;
    bool completedElsewhere = false;

    friend bool operator==(const CallProgress&, const CallProgress&) = default;
};

// One notification about a transfer this side asked for.
struct TransferProgress {
    std::string callId;
    std::int32_t sipCode = 0;
    bool final = false;
    std::string reasonText;

    friend bool operator==(const TransferProgress&, const TransferProgress&) = default;
};

// One sample of a call's audio stream; counters run from the start of the stream.
struct CallMediaStats {
    std::uint32_t sentPackets = 0;
    std::uint64_t sentBytes = 0;
    std::uint32_t sentLost = 0;
    std::uint32_t sentDiscarded = 0;
    std::int32_t sentJitterUs = 0;
    std::int32_t sentJitterMaxUs = 0;
    std::uint32_t receivedPackets = 0;
    std::uint64_t receivedBytes = 0;
    std::uint32_t receivedLost = 0;
    std::uint32_t receivedDiscarded = 0;
    std::int32_t receivedJitterUs = 0;
    std::int32_t receivedJitterMaxUs = 0;
    std::int32_t roundTripUs = 0;
    std::int32_t roundTripMaxUs = 0;
    std::string codec;
    std::uint32_t clockRate = 0;
    std::uint32_t sentPayload = 0;
    std::uint32_t receivedPayload = 0;
    std::string localAddress;
    std::string remoteAddress;
    bool encrypted = false;

    friend bool operator==(const CallMediaStats&, const CallMediaStats&) = default;
};

// One call as the diagnostics window shows it: who, where the call stands, and its last media sample.
struct CallMedia {
    std::string callId;
    std::string number;  // the user part of the far end's address
    std::string name;    // the far end's display name
    CallState state = CallState::idle;
    CallDirection direction = CallDirection::outgoing;
    std::int64_t connectedSeconds = 0;
    bool hasStats = false;
    CallMediaStats stats;

    friend bool operator==(const CallMedia&, const CallMedia&) = default;
};

std::string_view toString(CallState state);
std::string_view toString(CallDirection direction);
std::string_view toString(TransferState state);
std::string_view toString(CallEndReason reason);
std::optional<CallDirection> parseCallDirection(std::string_view text);
std::optional<CallEndReason> parseCallEndReason(std::string_view text);

CallEndReason classifyCallEnd(std::int32_t sipCode, bool endedHere, bool completedElsewhere,
                              LocalFailure failure);
// Whether the Reason headers of an ending (one text per header) say the call was answered elsewhere.
bool saysCompletedElsewhere(std::span<const std::string> reasonHeaders);
// The counters went down: the stream was restarted by a re-invitation or hold.
bool streamRestarted(const CallMediaStats& before, const CallMediaStats& now);
// '0' to '9', '*', '#' and 'A' to 'D'.
bool isDtmfDigit(char digit);
// The public standing of a call, as the local API and webhooks publish it.
std::string_view standingOf(const CallInfo& call);
bool sameStanding(const CallInfo& a, const CallInfo& b);

// The calls the given call can be handed to in an attended transfer.
std::vector<CallInfo> transferCandidates(std::span<const CallInfo> calls, std::string_view callId);
// The calls that can be merged into a conference; offered only when one of them is held.
std::vector<CallInfo> conferenceCandidates(std::span<const CallInfo> calls);
// The call a "talk" request from the switch means: a ringing call, else a held active one.
std::optional<CallInfo> callToTalk(std::span<const CallInfo> calls, std::string_view accountId);
// The call a "hold" request from the switch means: an active call not held here.
std::optional<CallInfo> callToHold(std::span<const CallInfo> calls, std::string_view accountId);
// Whether a call arrived by the transfer of somebody other than this account itself.
bool somebodyElseTransferred(std::string_view referredBy, const AccountConfig& account);
bool talkingToOurselves(const CallInfo& call, std::string_view ownUser);
bool carriesTheTransferInto(const CallInfo& call, std::string_view callId);
// An ended call that goes on in another call, so that it is not a call of its own.
bool continuedElsewhere(const CallInfo& call, std::chrono::steady_clock::time_point now,
                        std::string_view ownUser);
// Neither idle nor ended.
bool onTheLine(const CallInfo& call);
bool aCallIsUp(std::span<const CallInfo> calls);

}  // namespace tovalin::core
