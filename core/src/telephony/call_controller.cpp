#include "tovalin/core/telephony/call_controller.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "tovalin/core/foundation/identifiers.h"

namespace tovalin::core {

namespace {

constexpr std::string_view kComponent = "call";
constexpr std::int32_t kBusyHere = 486;
constexpr std::int32_t kDecline = 603;
// The SIP stack ends an answered call whose ACK never came as a timeout.
constexpr std::int32_t kAckNeverCame = 408;
constexpr std::int32_t kTemporarilyUnavailable = 480;
// Refused calls from one caller told in one minute; more are a flood, kept out of the history.
constexpr int kRefusalsToldPerMinute = 10;
constexpr std::chrono::minutes kRefusalWindow{1};
constexpr std::size_t kRefusalSourcesKept = 64;

// The key the caps count callers by: who the backend says the caller is, else where it came from.
std::string callerOf(const IncomingCall& call) {
    return call.caller.empty() ? call.sourceHost : call.caller;
}

std::string_view refusalText(CallEndReason reason) {
    switch (reason) {
        case CallEndReason::doNotDisturb:
            return "do not disturb is on";
        case CallEndReason::callWaitingOff:
            return "call waiting is off and this phone is on a call";
        case CallEndReason::tooManyCalls:
            return "too many calls from this caller or in all";
        default:
            return "the stack refused it";
    }
}

std::int64_t microsecondsOf(WallTime time) {
    return time.time_since_epoch().count();
}

}  // namespace

AccountCallPolicy callPolicyFor(const AccountConfig& account) {
    return {account.dtmfTransport, autoAnswerPolicy(account), ownHosts(account)};
}

bool busyBecauseCallWaitingIsOff(CallWaiting callWaiting, const AutoAnswerRequest& request,
                                 const OtherCalls& others) {
    return callWaiting == CallWaiting::busy && others.anyOtherCall &&
           request.askedBy == AutoAnswerSpelling::none;
}

CallController::CallController(ICallBackend& callBackend, IScheduler& scheduler, CallPolicy policy,
                               ChangeCallback onChange, Clock clock)
    : backend(callBackend),
      scheduler_(scheduler),
      policy_(policy),
      clock_(std::move(clock)),
      onChange_(std::move(onChange)) {
    if (!clock_) {
        clock_ = [] {
            return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
        };
    }
}

CallController::~CallController() {
    for (const auto* timers : {&ringTimers_, &autoAnswerTimers_, &transferTimers_}) {
        for (const auto& [callId, timerId] : *timers) {
            scheduler_.cancel(timerId);
        }
    }
}

void CallController::setPolicy(CallPolicy policy) {
    policy_ = policy;
}

void CallController::setCallWaiting(CallWaiting callWaiting) {
    policy_.callWaiting = callWaiting;
    tellTheBackendWhatASecondCallerMeets();
}

void CallController::tellTheBackendWhatASecondCallerMeets() {
    bool callUp = false;
    for (const auto& [callId, call] : calls_) {
        callUp = callUp || onTheLine(call);
    }
    backend.refuseSecondCalls(policy_.callWaiting == CallWaiting::busy && callUp);
}

void CallController::setDoNotDisturb(bool on) {
    doNotDisturb = on;
    backend.refuseIncomingCalls(on);
}

void CallController::setAccountPolicy(const std::string& accountId, AccountCallPolicy policy) {
    accountPolicies_[accountId] = policy;
}

void CallController::forgetAccountPolicy(const std::string& accountId) {
    accountPolicies_.erase(accountId);
}

AccountCallPolicy CallController::accountPolicy(const std::string& accountId) const {
    const auto found = accountPolicies_.find(accountId);
    if (found != accountPolicies_.end()) {
        return found->second;
    }
    return {policy_.dtmf, AutoAnswerPolicy{}};
}

std::string CallController::place(const std::string& accountId, const std::string& target, std::string dialed,
                                  std::int32_t attempt, std::string redialOf, std::string seanceId) {
    if (keptCount() >= policy_.callLimit) {
        note(LogLevel::warning, {}, accountId,
             "not placing a call: " + std::to_string(keptCount()) + " are already up");
        return {};
    }
    if (dialed.empty()) {
        dialed = target;
    }
    if (attempt == 0) {
        const std::lock_guard lock(lastDialledMutex_);
        lastDialled_ = dialed;
    }
    const std::string id = "call-" + std::to_string(++callCount_);
    holdOthers(id);

    CallInfo call;
    call.id = id;
    call.uuid = makeUuid();
    call.accountId = accountId;
    call.direction = CallDirection::outgoing;
    call.remoteUri = target;
    call.dialed = std::move(dialed);
    call.state = CallState::dialing;
    call.createdAt = scheduler_.now();
    call.attempt = attempt;
    call.redialOf = std::move(redialOf);
    call.seanceId = seanceId.empty() ? makeUuid() : std::move(seanceId);
    const std::string seance = call.seanceId;
    calls_[id] = call;

    note(LogLevel::info, call, "calling " + target);
    scheduleRingTimeout(id);
    notify(call);
    backend.noteSeance(id, seance);
    backend.placeCall(id, accountId, target);
    return id;
}

void CallController::answer(const std::string& callId, AnswerMode mode) {
    CallInfo* call = kept(callId);
    if (call == nullptr || call->state != CallState::ringingIn || call->answering) {
        return;
    }
    if (autoAnswerTimers_.contains(callId)) {
        cancelAutoAnswer(callId);
        call->autoAnswer = AutoAnswer::no;
    }
    if (mode == AnswerMode::endOthers) {
        std::vector<std::string> others;
        for (const auto& [otherId, other] : calls_) {
            if (otherId != callId) {
                others.push_back(otherId);
            }
        }
        for (const std::string& otherId : others) {
            hangUp(otherId);
        }
    } else {
        holdOthers(callId);
    }
    answerHere(callId);
}

void CallController::answerHere(const std::string& callId) {
    cancelRingTimeout(callId);
    backend.answerCall(callId);
    if (CallInfo* call = kept(callId); call != nullptr && call->state == CallState::ringingIn) {
        call->answering = true;
        notify(*call);
    }
}

void CallController::reject(const std::string& callId) {
    const CallInfo* call = kept(callId);
    if (call == nullptr || call->state != CallState::ringingIn) {
        return;
    }
    // Answered already, it is no longer the caller's to be refused: it is hung up.
    if (call->answering) {
        hangUp(callId);
        return;
    }
    note(LogLevel::info, *call, "declined here");
    backend.rejectCall(callId, kDecline);
    finish(callId, {CallEndReason::localHangup, kDecline, {}});
}

void CallController::hangUp(const std::string& callId) {
    const CallInfo* call = kept(callId);
    if (call == nullptr) {
        return;
    }
    note(LogLevel::info, *call, "hung up here");
    backend.hangUpCall(callId);
    finish(callId, {CallEndReason::localHangup, 0, {}});
}

void CallController::setMuted(const std::string& callId, bool mute) {
    CallInfo* call = kept(callId);
    if (call == nullptr) {
        return;
    }
    if (call->inConference) {
        muteConference(mute);
        return;
    }
    if (call->muted == mute) {
        return;
    }
    call->muted = mute;
    note(LogLevel::info, *call, mute ? "microphone off" : "microphone on");
    backend.setCallMuted(callId, mute);
    notify(*call);
}

void CallController::sendDtmf(const std::string& callId, char digit) {
    if (!isDtmfDigit(digit)) {
        return;
    }
    const CallInfo* call = kept(callId);
    if (call == nullptr || call->state != CallState::active || call->held || call->remoteHeld ||
        call->inConference) {
        return;
    }
    note(LogLevel::info, *call, "a tone sent down the line");
    backend.sendDtmf(callId, digit, accountPolicy(call->accountId).dtmf);
}

std::string CallController::lastDialled() const {
    const std::lock_guard lock(lastDialledMutex_);
    return lastDialled_;
}

void CallController::onIncomingCall(const IncomingCall& call) {
    if (call.refusedAs != CallEndReason::none) {
        refused(call, call.refusedAs);
        return;
    }
    if (doNotDisturb) {
        note(LogLevel::info, call.callId, call.accountId,
             "busy signal to an incoming call: do not disturb is on");
        backend.rejectCall(call.callId, kBusyHere);
        refused(call, CallEndReason::doNotDisturb);
        return;
    }
    if (busyBecauseCallWaitingIsOff(policy_.callWaiting, call.autoAnswer,
                                    otherCalls(call.callId, call.accountId))) {
        note(LogLevel::info, call.callId, call.accountId,
             "busy signal to an incoming call: call waiting is off and this phone is on a call");
        backend.rejectCall(call.callId, kBusyHere);
        refused(call, CallEndReason::callWaitingOff);
        return;
    }
    if (keptCount() >= policy_.callLimit) {
        note(LogLevel::warning, call.callId, call.accountId,
             "busy signal to an incoming call: " + std::to_string(keptCount()) + " are already up");
        backend.rejectCall(call.callId, kBusyHere);
        refused(call, CallEndReason::tooManyCalls);
        return;
    }
    // One caller may not ring every slot away: the rest stay for other callers and for calls out.
    const std::string caller = callerOf(call);
    const auto ringingFromThere = static_cast<std::uint64_t>(
        std::count_if(ringingSources_.begin(), ringingSources_.end(), [&](const auto& entry) {
            const auto kept = calls_.find(entry.first);
            return entry.second == caller && kept != calls_.end() &&
                   kept->second.state == CallState::ringingIn;
        }));
    if (ringingFromThere >= std::max<std::uint64_t>(1, policy_.callLimit / 2)) {
        note(LogLevel::warning, call.callId, call.accountId,
             "busy signal to an incoming call: " + std::to_string(ringingFromThere) + " from " + caller +
                 " are already ringing");
        backend.rejectCall(call.callId, kBusyHere);
        refused(call, CallEndReason::tooManyCalls);
        return;
    }

    CallInfo record;
    record.id = call.callId;
    record.uuid = makeUuid();
    record.accountId = call.accountId;
    record.remoteUri = call.remoteUri;
    record.remoteName = call.remoteName;
    record.direction = CallDirection::incoming;
    record.state = CallState::ringingIn;
    record.createdAt = scheduler_.now();
    record.seanceId = isUuid(call.seanceId) ? call.seanceId : makeUuid();
    record.fromOwnUser = call.fromOwnUser;
    backend.noteSeance(record.id, record.seanceId);
    if (!call.referredBy.empty()) {
        record.transfer.referredBy = call.referredBy;
        record.transfer.remoteInitiated = true;
    }
    const AutoAnswerDecision decision = decideAutoAnswer(
        call.autoAnswer, accountPolicy(call.accountId).autoAnswer, otherCalls(record.id, record.accountId));
    record.autoAnswer = decision.why;
    record.autoAnswerDelay = decision.delaySeconds;
    calls_[record.id] = record;
    ringingSources_[record.id] = caller;

    note(LogLevel::info, record, "ringing, from " + record.remoteUri);
    // A caller that never gives up, nor its switch, must not hold a slot for ever.
    scheduleRingTimeout(record.id);
    notify(record);
    if (decision.why != AutoAnswer::no) {
        note(LogLevel::info, record,
             "answering by itself after " + std::to_string(decision.delaySeconds) + "s (" +
                 std::string(toString(decision.why)) + ")");
        scheduleAutoAnswer(record.id, decision.delaySeconds);
    }
}

void CallController::onCallProgress(const CallProgress& progress) {
    const std::string& id = progress.callId;
    CallInfo* call = kept(id);
    if (call == nullptr) {
        return;
    }
    switch (progress.stage) {
        case CallStage::calling:
        case CallStage::early: {
            if (call->direction == CallDirection::incoming) {
                return;
            }
            const bool early = progress.stage == CallStage::early;
            call->state = early ? CallState::ringingOut : CallState::dialing;
            if (progress.sipCode == 180) {
                call->heardRinging = true;
            }
            note(LogLevel::info, *call, early ? "ringing at the far end" : "dialling");
            notify(*call);
            return;
        }
        case CallStage::confirmed: {
            cancelRingTimeout(id);
            if (call->state != CallState::active) {
                note(LogLevel::info, *call, "connected");
                call->state = CallState::active;
                call->answering = false;
                if (!call->answeredAt) {
                    call->answeredAt = scheduler_.now();
                }
            }
            if (call->held) {
                // It was held while it connected, or it replaced a held call: it stays held.
                backend.holdCall(id);
            } else {
                holdOthers(id);
                routeAudio();
                refreshConference();
            }
            call = kept(id);
            if (call == nullptr) {
                return;
            }
            notify(*call);
            call = kept(id);
            if (call == nullptr || !call->transfer.newLeg) {
                return;
            }
            const std::string partner = call->transfer.partner;
            if (kept(partner) != nullptr) {
                call->transfer.state = TransferState::succeeded;
                cancelTransferTimeout(partner);
                finishTransferred(partner);
                if (const CallInfo* leg = kept(id)) {
                    notify(*leg);
                }
            }
            return;
        }
        case CallStage::disconnected: {
            const TransferInfo transfer = call->transfer;
            CallEndReason reason = CallEndReason::none;
            // A new leg that fails gives the transfer back to its partner (in finish).
            if (call->answering && !progress.endedHere && progress.sipCode == kAckNeverCame) {
                // Answered here, but the caller never confirmed the answer (its ACK never came): no
                // conversation took place, and nobody missed the call either.
                note(LogLevel::info, *call, "answered, but the caller never confirmed the answer");
                reason = CallEndReason::failed;
            } else if (progress.endedHere || transfer.newLeg) {
                reason = classifyCallEnd(progress.sipCode, progress.endedHere, progress.completedElsewhere,
                                         progress.localFailure);
            } else if (transfer.state == TransferState::requested ||
                       transfer.state == TransferState::ringing ||
                       transfer.state == TransferState::succeeded) {
                reason = CallEndReason::transferred;
            } else {
                reason = classifyCallEnd(progress.sipCode, false, progress.completedElsewhere,
                                         progress.localFailure);
            }
            finish(id, {reason, progress.sipCode, progress.reasonText});
            return;
        }
    }
}

void CallController::onRemoteHoldChanged(const std::string& callId, bool held) {
    CallInfo* call = kept(callId);
    if (call == nullptr || call->remoteHeld == held) {
        return;
    }
    call->remoteHeld = held;
    note(LogLevel::info, *call, held ? "the far end put us on hold" : "the far end took us off hold");
    notify(*call);
}

void CallController::onEarlyMediaChanged(const std::string& callId, bool on) {
    CallInfo* call = kept(callId);
    if (call == nullptr || call->earlyMedia == on) {
        return;
    }
    call->earlyMedia = on;
    note(LogLevel::info, *call,
         on ? "early media: the far end is playing us something" : "early media has stopped");
    if (on && call->direction == CallDirection::outgoing) {
        routeAudio();
    }
    if (const CallInfo* current = kept(callId)) {
        notify(*current);
    }
}

void CallController::onRemoteIdentityChanged(const std::string& callId, const SipAddress& address) {
    CallInfo* call = kept(callId);
    if (call == nullptr || address.uri.empty() || call->state == CallState::ended) {
        return;
    }
    if (address.uri == call->remoteUri && address.displayName == call->remoteName) {
        return;
    }
    call->remoteUri = address.uri;
    call->remoteName = address.displayName;
    notify(*call);
}

void CallController::onSwitchRequest(const std::string& accountId, SwitchRequest request,
                                     const std::string& callId) {
    if (!callId.empty()) {
        const CallInfo* call = kept(callId);
        if (call != nullptr && call->accountId == accountId) {
            actOnSwitchRequest(*call, request);
            return;
        }
    }
    std::vector<CallInfo> snapshot;
    snapshot.reserve(calls_.size());
    for (const auto& [id, call] : calls_) {
        snapshot.push_back(call);
    }
    const std::optional<CallInfo> chosen =
        request == SwitchRequest::hold ? callToHold(snapshot, accountId) : callToTalk(snapshot, accountId);
    if (chosen) {
        actOnSwitchRequest(*chosen, request);
    }
}

void CallController::notify(const CallInfo& info) {
    tellTheBackendWhatASecondCallerMeets();
    CallInfo told = info;
    told.remoteHost = foreignHost(told.remoteUri, accountPolicy(told.accountId).ownHosts);
    const std::int64_t now = microsecondsOf(clock_());
    const auto previous = lastNotified_.find(info.id);
    if (previous == lastNotified_.end()) {
        told.startedAt = now;
        told.standingSince = now;
    } else {
        told.startedAt = previous->second.startedAt;
        told.standingSince = sameStanding(previous->second, info) ? previous->second.standingSince : now;
    }
    if (CallInfo* call = kept(info.id)) {
        call->startedAt = told.startedAt;
        call->standingSince = told.standingSince;
        call->remoteHost = told.remoteHost;
    }
    if (previous != lastNotified_.end() && previous->second == told) {
        return;
    }
    if (told.state == CallState::ended) {
        lastNotified_.erase(info.id);
    } else {
        lastNotified_[info.id] = told;
    }
    if (onChange_) {
        onChange_(told);
    }
}

void CallController::note(LogLevel level, std::string_view callId, std::string_view accountId,
                          std::string_view message) const {
    std::array<LogAttribute, 2> attributes;
    std::size_t count = 0;
    if (!callId.empty()) {
        attributes[count++] = {"call", callId};
    }
    if (!accountId.empty()) {
        attributes[count++] = {"line", accountId};
    }
    Logger::instance().log(level, kComponent, message,
                           std::span<const LogAttribute>(attributes.data(), count));
}

void CallController::note(LogLevel level, const CallInfo& call, std::string_view message) const {
    note(level, call.id, call.accountId, message);
}

void CallController::finish(const std::string& callId, const CallEndInfo& end) {
    const auto found = calls_.find(callId);
    if (found == calls_.end()) {
        return;
    }
    cancelRingTimeout(callId);
    cancelAutoAnswer(callId);
    cancelTransferTimeout(callId);
    transfersBegun_.erase(callId);
    ringingSources_.erase(callId);

    CallInfo ended = found->second;
    ended.state = CallState::ended;
    ended.end = end;
    std::int64_t talkSeconds = 0;
    if (ended.answeredAt) {
        talkSeconds =
            std::chrono::duration_cast<std::chrono::seconds>(scheduler_.now() - *ended.answeredAt).count();
    }
    std::string message = "ended: " + std::string(toString(end.reason));
    if (end.sipCode != 0) {
        message += " (" + std::to_string(end.sipCode) + ")";
    }
    message += ", after " + std::to_string(talkSeconds) + "s";
    note(LogLevel::info, ended, message);

    calls_.erase(found);
    routeAudio();
    refreshConference();
    notify(ended);

    // A new leg that ends before it took over, however it ends (far end, ring timeout, hung up
    // here), hands the conversation back to the call that asked for the transfer.
    const TransferInfo& transfer = ended.transfer;
    if (transfer.newLeg && !transfer.partner.empty() &&
        (transfer.state == TransferState::requested || transfer.state == TransferState::ringing)) {
        failTransfer(transfer.partner, end.sipCode);
    }
}

void CallController::refused(const IncomingCall& call, CallEndReason reason) {
    const auto now = scheduler_.now();
    // Whether the count of the key in the minute still has room for a row; the first refusal past
    // it says so once.
    const auto counted = [&](std::map<std::string, RefusalCount, std::less<>>& counts, const std::string& key,
                             const std::string& from) {
        if (counts.size() > kRefusalSourcesKept) {
            std::erase_if(counts, [&](const auto& entry) { return now - entry.second.since >= kRefusalWindow; });
        }
        RefusalCount& count = counts[key];
        if (now - count.since >= kRefusalWindow) {
            count = {now, 0};
        }
        if (++count.told == kRefusalsToldPerMinute + 1) {
            note(LogLevel::warning, call.callId, call.accountId,
                 "more than " + std::to_string(kRefusalsToldPerMinute) + " refused calls from " + from +
                     " within a minute: the rest of them are left out of the history");
        }
        return count.told <= kRefusalsToldPerMinute;
    };
    // Counted per caller, so that every caller behind one switch leaves a row in every minute; and
    // an unknown caller by its host too, as a caller who writes a new name each time is still one.
    const std::string caller = callerOf(call);
    const bool callerHasRoom = counted(refusalsFrom_, caller, caller);
    const bool sourceHasRoom = call.knownCaller || call.caller.empty() || call.sourceHost.empty() ||
                               counted(refusalsThrough_, call.sourceHost, "callers this phone does not know through " +
                                                                               call.sourceHost);
    if (!callerHasRoom || !sourceHasRoom) {
        return;
    }
    if (call.refusedAs != CallEndReason::none) {
        note(LogLevel::info, call.callId, call.accountId,
             "refused before it rang: " + std::string(refusalText(call.refusedAs)));
    }
    CallInfo record;
    record.id = call.callId;
    record.accountId = call.accountId;
    record.remoteUri = call.remoteUri;
    record.remoteName = call.remoteName;
    record.uuid = makeUuid();
    record.direction = CallDirection::incoming;
    record.createdAt = scheduler_.now();
    record.state = CallState::ended;
    // Whatever refused it, the caller heard 486.
    record.end = {reason, kBusyHere, {}};
    record.seanceId = isUuid(call.seanceId) ? call.seanceId : makeUuid();
    notify(record);
}

OtherCalls CallController::otherCalls(const std::string& callId, const std::string& accountId) const {
    OtherCalls others;
    for (const auto& [id, call] : calls_) {
        if (id == callId || !onTheLine(call)) {
            continue;
        }
        others.anyOtherCall = true;
        others.onAnotherLine = others.onAnotherLine || call.accountId != accountId;
    }
    return others;
}

std::uint64_t CallController::keptCount() const {
    return static_cast<std::uint64_t>(calls_.size());
}

CallInfo* CallController::kept(const std::string& callId) {
    const auto found = calls_.find(callId);
    return found == calls_.end() ? nullptr : &found->second;
}

void CallController::scheduleRingTimeout(const std::string& callId) {
    if (policy_.ringTimeout <= 0) {
        return;
    }
    ringTimers_[callId] =
        scheduler_.scheduleAfter(policy_.ringTimeout, [this, callId] { ringTimeoutFired(callId); });
}

void CallController::cancelRingTimeout(const std::string& callId) {
    const auto found = ringTimers_.find(callId);
    if (found != ringTimers_.end()) {
        scheduler_.cancel(found->second);
        ringTimers_.erase(found);
    }
}

void CallController::ringTimeoutFired(const std::string& callId) {
    ringTimers_.erase(callId);
    const CallInfo* call = kept(callId);
    if (call == nullptr || call->state == CallState::active) {
        return;
    }
    if (call->direction == CallDirection::incoming) {
        note(LogLevel::info, *call, "nobody answered it");
        backend.rejectCall(callId, kTemporarilyUnavailable);
        finish(callId, {CallEndReason::noAnswer, kTemporarilyUnavailable, {}});
        return;
    }
    backend.hangUpCall(callId);
    finish(callId, {CallEndReason::noAnswer, 0, {}});
}

void CallController::scheduleAutoAnswer(const std::string& callId, std::int64_t seconds) {
    // A delay of 0 still goes through the loop, so the call is told as ringing first.
    autoAnswerTimers_[callId] =
        scheduler_.scheduleAfter(seconds * 1000, [this, callId] { autoAnswerFired(callId); });
}

void CallController::cancelAutoAnswer(const std::string& callId) {
    const auto found = autoAnswerTimers_.find(callId);
    if (found != autoAnswerTimers_.end()) {
        scheduler_.cancel(found->second);
        autoAnswerTimers_.erase(found);
    }
}

void CallController::autoAnswerFired(const std::string& callId) {
    autoAnswerTimers_.erase(callId);
    CallInfo* call = kept(callId);
    if (call == nullptr || call->state != CallState::ringingIn) {
        return;
    }
    if (!mayInterrupt(call->autoAnswer, otherCalls(callId, call->accountId))) {
        note(LogLevel::info, *call, "not answering by itself — something else is up");
        call->autoAnswer = AutoAnswer::no;
        notify(*call);
        return;
    }
    answerAutomatically(callId);
}

void CallController::answerAutomatically(const std::string& callId) {
    const CallInfo* call = kept(callId);
    if (call == nullptr || call->state != CallState::ringingIn || call->answering) {
        return;
    }
    holdOthers(callId);
    answerHere(callId);
}

void CallController::actOnSwitchRequest(const CallInfo& snapshot, SwitchRequest request) {
    const std::string id = snapshot.id;
    CallInfo* call = kept(id);
    if (call == nullptr) {
        return;
    }
    if (request == SwitchRequest::hold) {
        if (call->state == CallState::active && !call->held) {
            note(LogLevel::info, *call, "the switch asked for hold");
            hold(id);
        }
        return;
    }
    if (call->state == CallState::active) {
        if (call->held) {
            note(LogLevel::info, *call, "the switch asked us to resume");
            activate(id);
        }
        return;
    }
    if (call->state == CallState::ringingIn) {
        note(LogLevel::info, *call, "the switch asked us to answer");
        call->autoAnswer = AutoAnswer::switchRequest;
        cancelAutoAnswer(id);
        const CallInfo* still = kept(id);
        if (still != nullptr && still->state == CallState::ringingIn) {
            holdOthers(id);
            cancelRingTimeout(id);
            backend.answerCall(id);
        }
    }
}

void CallController::holdOthers(const std::string& callId) {
    std::vector<std::string> talking;
    for (const auto& [id, call] : calls_) {
        if (id != callId && call.state == CallState::active && !call.held) {
            talking.push_back(id);
        }
    }
    for (const std::string& id : talking) {
        CallInfo* call = kept(id);
        if (call == nullptr) {
            continue;
        }
        call->held = true;
        note(LogLevel::info, *call, "held, to make room for another call");
        backend.holdCall(id);
        if (const CallInfo* current = kept(id)) {
            notify(*current);
        }
    }
}

void CallController::hold(const std::string& callId) {
    CallInfo* call = kept(callId);
    if (call == nullptr || call->state != CallState::active || call->held) {
        return;
    }
    call->held = true;
    note(LogLevel::info, *call, "held");
    backend.holdCall(callId);
    routeAudio();
    refreshConference();
    if (const CallInfo* current = kept(callId)) {
        notify(*current);
    }
}

void CallController::activate(const std::string& callId) {
    const CallInfo* call = kept(callId);
    if (call == nullptr || call->state != CallState::active) {
        return;
    }
    holdOthers(callId);
    CallInfo* current = kept(callId);
    if (current == nullptr || !current->held) {
        return;
    }
    current->held = false;
    note(LogLevel::info, *current, "taken off hold");
    backend.resumeCall(callId);
    routeAudio();
    refreshConference();
    if (const CallInfo* resumed = kept(callId)) {
        notify(*resumed);
    }
}

void CallController::routeAudio() {
    std::vector<std::string> talking;
    for (const auto& [id, call] : calls_) {
        if (call.state == CallState::active && !call.held) {
            talking.push_back(id);
        }
    }
    for (const auto& [id, call] : calls_) {
        if (!call.earlyMedia || call.direction != CallDirection::outgoing) {
            continue;
        }
        // While nothing talks, or only our own calls whose transfer leads into this one, its
        // early media is what the user hears.
        bool takesOver = true;
        for (const std::string& talkingId : talking) {
            const auto found = calls_.find(talkingId);
            if (found == calls_.end() || !carriesTheTransferInto(found->second, id)) {
                takesOver = false;
                break;
            }
        }
        if (takesOver) {
            talking = {id};
            break;
        }
    }
    backend.routeAudioTo(talking);
}

void CallController::refreshConference() {
    std::size_t talking = 0;
    for (const auto& [id, call] : calls_) {
        if (call.state == CallState::active && !call.held) {
            ++talking;
        }
    }
    std::vector<std::string> changed;
    for (auto& [id, call] : calls_) {
        const bool wanted = talking >= 2 && call.state == CallState::active && !call.held;
        if (call.inConference != wanted) {
            call.inConference = wanted;
            changed.push_back(id);
        }
    }
    for (const std::string& id : changed) {
        if (const CallInfo* call = kept(id)) {
            notify(*call);
        }
    }
}

void CallController::muteConference(bool mute) {
    std::vector<std::string> changed;
    for (auto& [id, call] : calls_) {
        if (!call.inConference || call.muted == mute) {
            continue;
        }
        call.muted = mute;
        note(LogLevel::info, call,
             mute ? "microphone off, with the conference" : "microphone on, with the conference");
        backend.setCallMuted(id, mute);
        changed.push_back(id);
    }
    for (const std::string& id : changed) {
        if (const CallInfo* call = kept(id)) {
            notify(*call);
        }
    }
}

void CallController::merge(const std::vector<std::string>& callIds) {
    std::vector<std::string> joining;
    for (const std::string& id : callIds) {
        const CallInfo* call = kept(id);
        if (call != nullptr && call->held && std::find(joining.begin(), joining.end(), id) == joining.end()) {
            joining.push_back(id);
        }
    }
    for (const std::string& id : joining) {
        kept(id)->held = false;
        backend.resumeCall(id);
    }
    routeAudio();
    refreshConference();

    const auto isJoining = [&joining](const std::string& id) {
        return std::find(joining.begin(), joining.end(), id) != joining.end();
    };
    // One conversation, one seance: the talking call's, else the first newcomer's.
    std::string seance;
    for (const auto& [id, call] : calls_) {
        if (call.inConference && !isJoining(id) && !call.seanceId.empty()) {
            seance = call.seanceId;
            break;
        }
    }
    for (std::size_t i = 0; seance.empty() && i < joining.size(); ++i) {
        if (const CallInfo* call = kept(joining[i])) {
            seance = call->seanceId;
        }
    }
    std::vector<std::string> reSeanced;
    if (!seance.empty()) {
        for (auto& [id, call] : calls_) {
            if (!call.inConference || call.seanceId == seance) {
                continue;
            }
            call.seanceId = seance;
            backend.noteSeance(id, seance);
            if (!isJoining(id)) {
                reSeanced.push_back(id);
            }
        }
    }
    for (const std::string& id : reSeanced) {
        if (const CallInfo* call = kept(id)) {
            notify(*call);
        }
    }
    const bool anyMuted = std::any_of(calls_.begin(), calls_.end(), [](const auto& entry) {
        return entry.second.inConference && entry.second.muted;
    });
    if (anyMuted) {
        // Joining a muted conference mutes the newcomers.
        muteConference(true);
    }
    for (const std::string& id : joining) {
        if (const CallInfo* call = kept(id)) {
            notify(*call);
        }
    }
}

void CallController::split(const std::string& callId) {
    holdOthers(callId);
    routeAudio();
    refreshConference();
}

void CallController::endConference() {
    std::vector<std::string> members;
    for (const auto& [id, call] : calls_) {
        if (call.inConference) {
            members.push_back(id);
        }
    }
    for (const std::string& id : members) {
        hangUp(id);
    }
}

void CallController::audioDeviceChanged() {
    backend.reconnectAudio();
}

std::vector<CallInfo> CallController::calls() const {
    std::vector<CallInfo> all;
    all.reserve(calls_.size());
    for (const auto& [id, call] : calls_) {
        all.push_back(call);
    }
    return all;
}

std::optional<CallInfo> CallController::active() const {
    for (const auto& [id, call] : calls_) {
        if (call.state == CallState::active && !call.held) {
            return call;
        }
    }
    return std::nullopt;
}

std::optional<CallInfo> CallController::current() const {
    if (calls_.empty()) {
        return std::nullopt;
    }
    if (std::optional<CallInfo> talking = active()) {
        return talking;
    }
    for (const auto& [id, call] : calls_) {
        if (call.state != CallState::active) {
            return call;
        }
    }
    return calls_.begin()->second;
}

std::vector<CallInfo> CallController::conferenceCandidates() const {
    const std::vector<CallInfo> all = calls();
    return core::conferenceCandidates(all);
}

}  // namespace tovalin::core
