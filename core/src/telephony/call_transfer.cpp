// The transfer half of CallController: blind and attended transfers from this side, transfers the
// far end asks for, and calls that replace one of ours.
#include <string>
#include <vector>

#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/telephony/call_controller.h"

namespace tovalin::core {

namespace {

bool underWay(const TransferInfo& transfer) {
    return transfer.state == TransferState::requested || transfer.state == TransferState::ringing;
}

// A call that may be handed on: up, not already being handed on, and not mixed with others.
bool mayBeTransferred(const CallInfo* call) {
    return call != nullptr && call->state == CallState::active && !underWay(call->transfer) &&
           !call->inConference;
}

}  // namespace

void CallController::beginTransfer(const std::string& callId) {
    const CallInfo* call = kept(callId);
    if (!mayBeTransferred(call) || call->held) {
        return;
    }
    transfersBegun_.insert(callId);
    hold(callId);
}

void CallController::cancelTransfer(const std::string& callId) {
    if (transfersBegun_.erase(callId) != 0) {
        activate(callId);
        return;
    }
    // A blind transfer made here that the far end has not confirmed: whatever it reports later is
    // not heard, and the call stays.
    CallInfo* call = kept(callId);
    if (call == nullptr || !underWay(call->transfer) || call->transfer.remoteInitiated ||
        !call->transfer.partner.empty()) {
        return;
    }
    cancelTransferTimeout(callId);
    note(LogLevel::info, *call, "transfer taken back");
    call->transfer = TransferInfo{};
    if (call->held) {
        activate(callId);
    } else {
        notify(*call);
    }
}

void CallController::transferBlind(const std::string& callId, const std::string& target) {
    CallInfo* call = kept(callId);
    if (target.empty() || !mayBeTransferred(call)) {
        return;
    }
    transfersBegun_.erase(callId);
    call->transfer = TransferInfo{};
    call->transfer.state = TransferState::requested;
    call->transfer.target = target;
    backend.transferCall(callId, target);
    scheduleTransferTimeout(callId);
    if (const CallInfo* current = kept(callId)) {
        notify(*current);
    }
}

void CallController::transferAttended(const std::string& callId, const std::string& otherCallId) {
    const CallInfo* a = kept(callId);
    const CallInfo* b = kept(otherCallId);
    if (callId == otherCallId || !mayBeTransferred(a) || !mayBeTransferred(b) ||
        a->accountId != b->accountId) {
        return;
    }
    // The held call is the one handed over, whichever order the ids come in.
    const bool handOverSecond = !a->held && b->held;
    const std::string x = handOverSecond ? otherCallId : callId;
    const std::string y = handOverSecond ? callId : otherCallId;
    CallInfo& handed = *kept(x);
    CallInfo& receiving = *kept(y);
    handed.transfer = TransferInfo{};
    handed.transfer.state = TransferState::requested;
    handed.transfer.target = receiving.remoteUri;
    handed.transfer.partner = y;
    receiving.transfer = TransferInfo{};
    receiving.transfer.state = TransferState::requested;
    receiving.transfer.target = handed.remoteUri;
    receiving.transfer.partner = x;
    transfersBegun_.erase(x);
    transfersBegun_.erase(y);

    backend.transferCallToCall(x, y);
    scheduleTransferTimeout(x);
    for (const std::string& id : {x, y}) {
        if (const CallInfo* current = kept(id)) {
            notify(*current);
        }
    }
}

std::vector<CallInfo> CallController::transferCandidates(const std::string& callId) const {
    const std::vector<CallInfo> all = calls();
    return core::transferCandidates(all, callId);
}

void CallController::scheduleTransferTimeout(const std::string& callId) {
    if (policy_.transferTimeout <= 0) {
        return;
    }
    cancelTransferTimeout(callId);
    transferTimers_[callId] =
        scheduler_.scheduleAfter(policy_.transferTimeout, [this, callId] { transferTimeoutFired(callId); });
}

void CallController::cancelTransferTimeout(const std::string& callId) {
    const auto found = transferTimers_.find(callId);
    if (found != transferTimers_.end()) {
        scheduler_.cancel(found->second);
        transferTimers_.erase(found);
    }
}

void CallController::transferTimeoutFired(const std::string& callId) {
    transferTimers_.erase(callId);
    const CallInfo* call = kept(callId);
    if (call == nullptr || !underWay(call->transfer)) {
        return;
    }
    note(LogLevel::warning, *call,
         "nothing came back about the transfer within " + std::to_string(policy_.transferTimeout) + "ms");
    failTransfer(callId, 0);
}

void CallController::onTransferProgress(const TransferProgress& progress) {
    const std::string& id = progress.callId;
    CallInfo* call = kept(id);
    if (call == nullptr || !underWay(call->transfer)) {
        return;
    }
    const std::int32_t code = progress.sipCode;
    if (code >= 200 && code <= 299) {
        cancelTransferTimeout(id);
        call->transfer.state = TransferState::succeeded;
        note(LogLevel::info, *call, "transfer succeeded (" + std::to_string(code) + "), ending it");
        const std::string partner = call->transfer.partner;
        if (CallInfo* other = kept(partner)) {
            other->transfer.state = TransferState::succeeded;
        }
        finishTransferred(id);
        if (!partner.empty()) {
            finishTransferred(partner);
        }
        return;
    }
    if (code > 299 || progress.final) {
        failTransfer(id, code);
        return;
    }
    if (code == 180 || code == 183) {
        call->transfer.state = TransferState::ringing;
        notify(*call);
    }
}

void CallController::failTransfer(const std::string& callId, std::int32_t sipCode) {
    cancelTransferTimeout(callId);
    CallInfo* call = kept(callId);
    const std::string what = sipCode == 0 ? std::string("nothing came back") : std::to_string(sipCode);
    note(LogLevel::info, callId, call != nullptr ? std::string_view(call->accountId) : std::string_view(),
         "transfer failed (" + what + "); giving the call back");
    if (call == nullptr) {
        return;
    }
    call->transfer.state = TransferState::failed;
    call->transfer.code = sipCode;
    const std::string partnerId = call->transfer.partner;
    if (CallInfo* partner = kept(partnerId)) {
        partner->transfer.state = TransferState::failed;
        partner->transfer.code = sipCode;
        notify(*partner);
    }
    if (const CallInfo* current = kept(callId)) {
        notify(*current);
    }
}

void CallController::finishTransferred(const std::string& callId) {
    if (kept(callId) == nullptr) {
        return;
    }
    cancelTransferTimeout(callId);
    backend.hangUpCall(callId);
    finish(callId, {CallEndReason::transferred, 0, {}});
}

void CallController::onTransferRequested(const std::string& callId, const std::string& newCallId,
                                         const std::string& target, const std::string& referredBy) {
    CallInfo* call = kept(callId);
    if (call == nullptr || kept(newCallId) != nullptr) {
        return;
    }
    // The conversation goes on in the new leg, under the same seance.
    CallInfo leg;
    leg.id = newCallId;
    // The id the history and the local API know it by, as any call's.
    leg.uuid = makeUuid();
    leg.accountId = call->accountId;
    leg.seanceId = call->seanceId;
    leg.direction = CallDirection::outgoing;
    leg.remoteUri = target;
    leg.dialed = target;
    leg.state = CallState::dialing;
    backend.noteSeance(newCallId, leg.seanceId);
    leg.transfer.state = TransferState::requested;
    leg.transfer.target = target;
    leg.transfer.referredBy = referredBy;
    leg.transfer.partner = callId;
    leg.transfer.remoteInitiated = true;
    leg.transfer.newLeg = true;

    call->transfer = TransferInfo{};
    call->transfer.state = TransferState::requested;
    call->transfer.target = target;
    call->transfer.partner = newCallId;
    call->transfer.remoteInitiated = true;

    calls_[newCallId] = leg;
    scheduleRingTimeout(newCallId);
    if (const CallInfo* current = kept(callId)) {
        notify(*current);
    }
    if (const CallInfo* current = kept(newCallId)) {
        notify(*current);
    }
}

void CallController::onCallReplaced(const std::string& replacedCallId, const std::string& newCallId) {
    CallInfo* call = kept(newCallId);
    if (call == nullptr) {
        return;
    }
    call->transfer.state = TransferState::succeeded;
    call->transfer.partner = replacedCallId;
    call->transfer.remoteInitiated = true;
    call->transfer.newLeg = true;

    const CallInfo* old = kept(replacedCallId);
    if (old != nullptr) {
        if (!old->seanceId.empty()) {
            call->seanceId = old->seanceId;
            backend.noteSeance(newCallId, old->seanceId);
        }
        const bool wasHeld = old->state != CallState::active || old->held;
        const std::optional<std::chrono::steady_clock::time_point> answeredAt = old->answeredAt;
        finish(replacedCallId, {CallEndReason::replaced, 0, {}});

        // The replacing call takes over the old call's place, hold and talk time without ringing.
        call = kept(newCallId);
        if (call != nullptr && call->state == CallState::ringingIn) {
            call->held = wasHeld;
            call->state = CallState::active;
            if (!call->answeredAt) {
                call->answeredAt = answeredAt ? *answeredAt : scheduler_.now();
            }
            routeAudio();
            refreshConference();
        }
    }
    // With no call left to take over, it stays ringing like any incoming call: it must not reach
    // the microphone unanswered.
    if (const CallInfo* current = kept(newCallId)) {
        notify(*current);
    }
}

}  // namespace tovalin::core
