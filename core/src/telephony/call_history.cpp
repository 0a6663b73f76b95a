#include "tovalin/core/telephony/call_history.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/ascii_text.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/metrics.h"
#include "tovalin/core/telephony/sip_address.h"

namespace tovalin::core {

namespace {

constexpr std::array<CallEndReason, 6> missedReasons{
    CallEndReason::remoteHangup, CallEndReason::cancelled, CallEndReason::noAnswer,
    CallEndReason::transferred,  CallEndReason::replaced,  CallEndReason::none,
};

constexpr std::array<CallEndReason, 6> declinedReasons{
    CallEndReason::declined,     CallEndReason::localHangup,  CallEndReason::unavailable,
    CallEndReason::doNotDisturb, CallEndReason::tooManyCalls, CallEndReason::callWaitingOff,
};

void countOutcome(CallOutcome result) {
    switch (result) {
        case CallOutcome::answered:
            ++metrics::callsAnswered();
            return;
        case CallOutcome::missed:
            ++metrics::callsMissed();
            return;
        case CallOutcome::declined:
            ++metrics::callsDeclined();
            return;
        case CallOutcome::pickedUpElsewhere:
            ++metrics::callsPickedUpElsewhere();
            return;
        case CallOutcome::failed:
            break;
    }
    ++metrics::callsFailed();
}

}  // namespace

std::string_view toString(CallOutcome outcome) {
    switch (outcome) {
        case CallOutcome::answered:
            return "answered";
        case CallOutcome::missed:
            return "missed";
        case CallOutcome::declined:
            return "declined";
        case CallOutcome::failed:
            return "failed";
        case CallOutcome::pickedUpElsewhere:
            return "picked-up-elsewhere";
    }
    return "unknown";
}

std::span<const CallEndReason> reasonsMeaningMissed() { return missedReasons; }

std::span<const CallEndReason> reasonsMeaningDeclined() { return declinedReasons; }

CallRecord callRecord(const CallInfo& call, const CallRecordContext& context) {
    CallRecord row;
    row.callId = call.uuid;
    row.seanceId = call.seanceId;
    row.direction = call.direction;
    row.endReason = call.end.reason;
    row.startedAt = context.startedAt;
    row.attempts = 1;
    row.answered = call.answeredAt.has_value();
    row.autoAnswer = row.answered ? call.autoAnswer : AutoAnswer::no;
    row.remoteUri = call.remoteUri;
    row.number = sipUserPart(call.remoteUri);
    row.accountId = context.accountId;
    row.accountAddress = context.accountAddress;
    row.name = context.name.empty() ? call.remoteName : context.name;
    if (row.name == row.number) {
        row.name.clear();
    }
    if (call.direction == CallDirection::outgoing) {
        row.dialedNumber = call.dialed;
    }
    if (call.answeredAt) {
        const auto talked = context.endedAt - *call.answeredAt;
        row.durationSeconds = talked.count() < 0 ? 0 : std::chrono::duration_cast<std::chrono::seconds>(talked).count();
    }
    return row;
}

CallOutcome outcome(const CallRecord& call) {
    if (call.answered) {
        return CallOutcome::answered;
    }
    const bool incoming = call.direction == CallDirection::incoming;
    switch (call.endReason) {
        case CallEndReason::none:
        case CallEndReason::remoteHangup:
        case CallEndReason::replaced:
        case CallEndReason::transferred:
        case CallEndReason::noAnswer:
        case CallEndReason::cancelled:
            return CallOutcome::missed;
        case CallEndReason::localHangup:
            return incoming ? CallOutcome::declined : CallOutcome::missed;
        case CallEndReason::busy:
            return incoming ? CallOutcome::failed : CallOutcome::declined;
        case CallEndReason::declined:
        case CallEndReason::doNotDisturb:
        case CallEndReason::tooManyCalls:
        case CallEndReason::callWaitingOff:
        case CallEndReason::unavailable:
            return CallOutcome::declined;
        case CallEndReason::pickedUpElsewhere:
            return CallOutcome::pickedUpElsewhere;
        default:
            break;
    }
    return CallOutcome::failed;
}

std::string redialTarget(const CallRecord& call) {
    if (call.direction == CallDirection::incoming) {
        return call.remoteUri.empty() ? call.number : call.remoteUri;
    }
    return call.dialedNumber.empty() ? call.number : call.dialedNumber;
}

namespace {

bool plainUserCharacter(char c) {
    return ascii::isLetter(c) || ascii::isDigit(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '*' ||
           c == '#' || c == '+';
}

// The text when every byte is one a plain number or name holds; empty otherwise.
std::string plainUser(std::string_view user) {
    return !user.empty() && std::all_of(user.begin(), user.end(), plainUserCharacter) ? std::string(user)
                                                                                     : std::string();
}

}  // namespace

std::string callBackNumber(std::string_view stored) {
    const std::string uri = parseSipAddress(stored).uri;
    std::string_view rest = ascii::trimmed(std::string_view(uri), ascii::isBlank);
    if (ascii::startsWithIgnoringCase(rest, "tel:")) {
        rest.remove_prefix(4);
        const std::string_view number = rest.substr(0, rest.find(';'));
        const bool isNumber = !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
            return ascii::isDigit(c) || c == '+' || c == '*' || c == '#' || c == '-' || c == '.' || c == '(' ||
                   c == ')';
        });
        return isNumber ? dialable(number) : std::string();
    }
    bool schemed = false;
    for (const std::string_view scheme : {std::string_view("sips:"), std::string_view("sip:")}) {
        if (ascii::startsWithIgnoringCase(rest, scheme)) {
            rest.remove_prefix(scheme.size());
            schemed = true;
            break;
        }
    }
    const std::size_t at = rest.find('@');
    if (at == std::string_view::npos) {
        // A SIP URI without "@" names a host alone ("sip:sip:127.0.0.1:5099" is the host "sip"); a
        // bare stored number is its own user part.
        return schemed ? std::string() : plainUser(rest);
    }
    // A ":" in the userinfo starts a password; a plain user never holds one.
    return plainUser(rest.substr(0, at));
}

WallClock defaultWallClock() {
    return [] { return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()); };
}

CallHistorian::CallHistorian(ICallLog& log, IScheduler& scheduler, WallClock wallClock)
    : log_(log), scheduler_(scheduler), wallClock_(wallClock ? std::move(wallClock) : defaultWallClock()) {}

CallHistorian::~CallHistorian() {
    scheduler_.cancel(talkTimer_);
}

void CallHistorian::setAddressLookup(AddressLookup lookup) { addressLookup_ = std::move(lookup); }

void CallHistorian::setNameLookup(NameLookup lookup) { nameLookup_ = std::move(lookup); }

void CallHistorian::setOnRecorded(RecordedCallback callback) { onRecorded_ = std::move(callback); }

void CallHistorian::observe(const CallInfo& call) {
    if (call.id.empty()) {
        return;
    }
    auto found = sightings_.find(call.id);
    if (found == sightings_.end()) {
        found = sightings_.emplace(call.id, Sighting{wallClock_(), false, {}}).first;
        if (sightings_.size() > sightingLimit) {
            forgetTheOldestBut(call.id);
        }
    }
    Sighting& sighting = found->second;
    if (sighting.recorded) {
        return;
    }
    if (call.state != CallState::ended) {
        if (call.answeredAt && sighting.rowId.empty()) {
            writeOpen(call, sighting);
        }
        return;
    }

    CallRecordContext context = contextOf(call, sighting);
    const std::string ownUser = sipUserPart(context.accountAddress);

    std::string message = "ended: reason=";
    message += toString(call.end.reason);
    message += " askedByThem=";
    message += call.transfer.remoteInitiated ? "yes" : "no";
    message += " successor=" + call.transfer.partner;
    message += " farEnd=" + sipUserPart(call.remoteUri);
    message += " number=" + ownUser;
    std::vector<LogAttribute> attributes;
    if (!call.id.empty()) {
        attributes.push_back({"call", call.id});
    }
    if (!call.accountId.empty()) {
        attributes.push_back({"line", call.accountId});
    }
    Logger::instance().log(LogLevel::debug, "history", message, attributes);

    if (continuedElsewhere(call, scheduler_.now(), ownUser)) {
        if (sighting.open) {
            log_.removeCall(sighting.rowId);
        }
        sighting.recorded = true;
        return;
    }
    CallRecord row = callRecord(call, context);
    if (sighting.open) {
        row.id = sighting.rowId;
    }
    write(call, std::move(row), sighting);
    sighting.recorded = true;
}

CallRecordContext CallHistorian::contextOf(const CallInfo& call, const Sighting& sighting) {
    CallRecordContext context;
    context.startedAt = sighting.seenAt;
    context.endedAt = scheduler_.now();
    if (addressLookup_) {
        AccountIdentity identity = addressLookup_(call.accountId);
        context.accountId = std::move(identity.accountId);
        context.accountAddress = std::move(identity.address);
    }
    if (nameLookup_) {
        // A caller of another host than the line's is named only by a contact of that host.
        context.name = nameLookup_(call.remoteUri.empty() ? call.remoteName : call.remoteUri, call.remoteHost.empty());
    }
    return context;
}

// Counted, and told to the listeners, only once complete at the end.
void CallHistorian::writeOpen(const CallInfo& call, Sighting& sighting) {
    CallRecordContext context = contextOf(call, sighting);
    CallRecord row = callRecord(call, context);
    lastStatus_ = log_.record(row);
    if (lastStatus_ == StoreStatus::ok) {
        sighting.rowId = row.id;
        sighting.open = true;
        sighting.answeredAt = call.answeredAt;
        if (talkTimer_ == 0) {
            talkTimer_ = scheduler_.scheduleAfter(talkNotedEveryMs, [this] { noteTheTalk(); });
        }
    }
}

void CallHistorian::noteTheTalk() {
    talkTimer_ = 0;
    bool going = false;
    for (const auto& [id, sighting] : sightings_) {
        if (!sighting.open || sighting.recorded || !sighting.answeredAt) {
            continue;
        }
        const auto talked =
            std::chrono::duration_cast<std::chrono::seconds>(scheduler_.now() - *sighting.answeredAt);
        (void)log_.noteTalking(sighting.rowId, std::max<std::int64_t>(talked.count(), 0));
        going = true;
    }
    if (going) {
        talkTimer_ = scheduler_.scheduleAfter(talkNotedEveryMs, [this] { noteTheTalk(); });
    }
}

void CallHistorian::write(const CallInfo& call, CallRecord row, Sighting& sighting) {
    if (row.direction == CallDirection::incoming) {
        ++metrics::callsIncoming();
    } else {
        ++metrics::callsOutgoing();
    }
    if (onRecorded_) {
        onRecorded_(row);
    }
    countOutcome(outcome(row));

    const std::int32_t attempt = call.attempt;
    if (attempt == 1) {
        // The first attempt always begins a run; one held from an earlier run must not lend it its
        // count or its row.
        runRowId_.clear();
        runStart_ = WallTime{};
        runAttempt_ = 0;
        runBeganFromSeenCall_ = 0;
        if (!call.redialOf.empty()) {
            const auto origin = sightings_.find(call.redialOf);
            if (origin != sightings_.end() && !origin->second.rowId.empty()) {
                runRowId_ = origin->second.rowId;
                runStart_ = origin->second.seenAt;
                runBeganFromSeenCall_ = 1;
            }
        }
    }
    std::string replaced;
    if (attempt > 0) {
        row.attempts = attempt + runBeganFromSeenCall_;
        if (!runRowId_.empty() && attempt > runAttempt_) {
            row.startedAt = runStart_;
            replaced = runRowId_;
        }
    }

    const StoreStatus status = log_.record(row);
    lastStatus_ = status;
    sighting.rowId = row.id;

    if (attempt > 0 && status == StoreStatus::ok) {
        if (!replaced.empty()) {
            log_.removeCall(replaced);
        }
        runRowId_ = row.id;
        runAttempt_ = attempt;
        if (replaced.empty()) {
            runStart_ = row.startedAt;
        }
    }
    if (attempt == 0) {
        runRowId_.clear();
        runStart_ = WallTime{};
        runAttempt_ = 0;
        runBeganFromSeenCall_ = 0;
    }
}

void CallHistorian::forgetTheOldest() { forgetTheOldestBut({}); }

void CallHistorian::forgetTheOldestBut(std::string_view keep) {
    auto candidate = sightings_.end();
    for (auto it = sightings_.begin(); it != sightings_.end(); ++it) {
        if (!keep.empty() && it->first == keep) {
            continue;
        }
        if (candidate == sightings_.end()) {
            candidate = it;
            continue;
        }
        const Sighting& here = it->second;
        const Sighting& best = candidate->second;
        if ((here.recorded == best.recorded && here.seenAt < best.seenAt) || (here.recorded && !best.recorded)) {
            candidate = it;
        }
    }
    if (candidate != sightings_.end()) {
        sightings_.erase(candidate);
    }
}

}  // namespace tovalin::core
