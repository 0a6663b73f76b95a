#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/telephony/invitation_headers.h"
#include "tovalin/core/foundation/scheduler.h"
#include "tovalin/core/foundation/store_status.h"
#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {

// One history row: one call, or one run of redial attempts.
struct CallRecord {
    std::string id;  // empty until the store gives it one
    WallTime startedAt;  // for a redial row, when the run's first call was seen; stored in whole seconds
    std::int64_t durationSeconds = 0;  // from the answer to the end; 0 when not answered
    std::int32_t attempts = 1;
    std::int32_t recordingCount = 0;  // filled in by the store
    std::int64_t rowid = 0;           // the store's row number, for paging only
    std::string callId;               // the call's uuid, by which recordings name it
    std::string seanceId;
    CallDirection direction = CallDirection::outgoing;
    bool answered = false;
    AutoAnswer autoAnswer = AutoAnswer::no;
    CallEndReason endReason = CallEndReason::none;
    std::string number;  // the user part of the far end's address
    std::string remoteUri;
    std::string name;  // empty when it would only repeat the number
    std::string accountId;
    std::string accountAddress;
    std::string dialedNumber;  // outgoing calls only

    friend bool operator==(const CallRecord&, const CallRecord&) = default;
};

// What the historian adds to an ended call's snapshot.
struct CallRecordContext {
    std::string accountId;
    std::string accountAddress;
    std::string name;  // from the contact book; may be empty
    WallTime startedAt;
    std::chrono::steady_clock::time_point endedAt;
};

// Published by webhooks and the local API: the texts are fixed.
enum class CallOutcome : std::int32_t {
    answered = 0,
    missed = 1,
    declined = 2,
    failed = 3,
    pickedUpElsewhere = 4,
};

std::string_view toString(CallOutcome outcome);

struct CallLogQuery {
    // A position in the newest-first order, for keyset paging.
    struct Position {
        WallTime startedAt;
        std::int64_t rowid = 0;

        friend bool operator==(const Position&, const Position&) = default;
    };

    std::int32_t limit = 0;
    std::int32_t offset = 0;        // skipped after filtering and ordering
    std::optional<Position> before;  // only rows older than this
    std::optional<CallDirection> direction;
    bool missedOnly = false;
    bool declinedOnly = false;
    std::string numberKey;  // empty for no filter
    std::string text;       // empty for no filter

    friend bool operator==(const CallLogQuery&, const CallLogQuery&) = default;
};

// The store of history rows.
class ICallLog {
public:
    virtual ~ICallLog() = default;

    // Gives a record without an id a new UUID text first, which the caller reads back.
    virtual StoreStatus record(CallRecord& call) = 0;
    // The matching rows, newest first.
    virtual StoreStatus calls(const CallLogQuery& query, std::vector<CallRecord>& out) = 0;
    virtual StoreStatus removeCall(const std::string& id) = 0;
    virtual StoreStatus clearCalls() = 0;
    // Rows that started before the moment, compared in whole seconds.
    virtual StoreStatus removeCallsBefore(WallTime before, std::int32_t& removed) = 0;
    // How long the answered call of the row has lasted so far, kept while it goes: a run that dies
    // leaves it for the next start to complete the row with.
    virtual StoreStatus noteTalking(const std::string& id, std::int64_t seconds) = 0;
};

// The end reasons of incoming, unanswered calls that count as missed, and as declined.
std::span<const CallEndReason> reasonsMeaningMissed();
std::span<const CallEndReason> reasonsMeaningDeclined();

// The row for an ended call's snapshot.
CallRecord callRecord(const CallInfo& call, const CallRecordContext& context);
CallOutcome outcome(const CallRecord& call);
// What to call back: the far end's address for an incoming row, what was dialled for an outgoing one.
std::string redialTarget(const CallRecord& call);
// The number a stored caller's address is called back at, through the line: the user part as a SIP
// URI's parser reads it (the userinfo before "@"; no "@", no user), or a tel: URI's number. Empty
// when there is none, or it carries a password or is anything but a plain number or name: the
// text never names a scheme or a host of the caller's choosing.
std::string callBackNumber(std::string_view stored);

using WallClock = std::function<WallTime()>;
WallClock defaultWallClock();

// Writes one history row for every call that ends, folding a run of redial attempts into one row.
// Lives on the engine loop thread and takes no lock.
class CallHistorian {
public:
    struct AccountIdentity {
        std::string accountId;  // the account's uuid
        std::string address;
    };

    struct Sighting {
        WallTime seenAt;
        bool recorded = false;
        std::string rowId;
        // The row was written when the call was answered, to be completed under its id at the end.
        bool open = false;
        std::optional<std::chrono::steady_clock::time_point> answeredAt;
    };

    using AddressLookup = std::function<AccountIdentity(const std::string& accountId)>;
    // The contact-book name of the far end's address; whether its host is the line's own decides
    // whether a contact without a host may be it.
    using NameLookup = std::function<std::string(const std::string& address, bool ofOwnDomain)>;
    using RecordedCallback = std::function<void(const CallRecord&)>;

    // Both references are borrowed for the historian's life; an empty clock reads the system clock.
    CallHistorian(ICallLog& log, IScheduler& scheduler, WallClock wallClock);
    ~CallHistorian();
    CallHistorian(const CallHistorian&) = delete;
    CallHistorian& operator=(const CallHistorian&) = delete;

    void setAddressLookup(AddressLookup lookup);
    void setNameLookup(NameLookup lookup);
    void setOnRecorded(RecordedCallback callback);

    // Every snapshot the call controller publishes, in order. An answered call's row is written at
    // once and completed when the call ends, and how long it has lasted is noted every second while
    // it goes, so a program killed during the call still keeps it and how long it lasted.
    void observe(const CallInfo& call);
    // Drops one sighting: recorded calls first, oldest first.
    void forgetTheOldest();

    // The status of the last write.
    StoreStatus lastStatus() const { return lastStatus_; }

private:
    static constexpr std::size_t sightingLimit = 64;
    static constexpr std::int64_t talkNotedEveryMs = 1000;

    // The same choice, but never the named sighting.
    void forgetTheOldestBut(std::string_view keep);
    void write(const CallInfo& call, CallRecord row, Sighting& sighting);
    void writeOpen(const CallInfo& call, Sighting& sighting);
    // The account's identity and the start of the sighting; the name is looked up apart.
    CallRecordContext contextOf(const CallInfo& call, const Sighting& sighting);
    // Notes how long each open call has lasted, and comes again while one is open.
    void noteTheTalk();

    std::string runRowId_;
    WallTime runStart_;
    std::int32_t runAttempt_ = 0;
    std::uint8_t runBeganFromSeenCall_ = 0;
    ICallLog& log_;
    IScheduler& scheduler_;
    WallClock wallClock_;
    AddressLookup addressLookup_;
    NameLookup nameLookup_;
    RecordedCallback onRecorded_;
    std::map<std::string, Sighting, std::less<>> sightings_;
    StoreStatus lastStatus_ = StoreStatus::ok;
    std::uint64_t talkTimer_ = 0;
};

}  // namespace tovalin::core
