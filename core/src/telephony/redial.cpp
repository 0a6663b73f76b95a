#include "tovalin/core/telephony/redial.h"

#include <utility>
#include <vector>

namespace tovalin::core {

std::string_view toString(RedialOutcome outcome) {
    switch (outcome) {
        case RedialOutcome::gotThrough:
            return "got-through";
        case RedialOutcome::cancelled:
            return "cancelled";
        case RedialOutcome::refused:
            return "refused";
        case RedialOutcome::gaveUp:
            return "gave-up";
    }
    return "unknown";
}

RedialController::RedialController(CallController& calls, IScheduler& scheduler, RedialPolicy policy,
                                   StateCallback onState)
    : calls_(calls), scheduler_(scheduler), policy_(policy), onState_(std::move(onState)) {}

RedialController::~RedialController() { disarm(); }

bool RedialController::worthRedialling(CallEndReason reason) {
    switch (reason) {
        case CallEndReason::busy:
        case CallEndReason::noAnswer:
        case CallEndReason::unavailable:
        case CallEndReason::serverError:
        case CallEndReason::unreachable:
        case CallEndReason::noNetwork:
            return true;
        default:
            return false;
    }
}

void RedialController::start(std::string account, std::string target, std::string dialled, std::string origin) {
    disarm();
    state_ = State{};
    state_.active = true;
    state_.account = std::move(account);
    state_.target = std::move(target);
    state_.dialled = dialled.empty() ? state_.target : std::move(dialled);
    state_.origin = std::move(origin);
    state_.giveUpAt = scheduler_.now() + std::chrono::milliseconds(policy_.giveUpAfter);
    note(LogLevel::info, state_.currentCall, "redialling " + state_.target + " until it gets through");
    attempt();
}

void RedialController::cancel() {
    if (!state_.active) {
        return;
    }
    finish(RedialOutcome::cancelled);
}

void RedialController::attempt() {
    disarm();
    if (scheduler_.now() >= state_.giveUpAt) {
        note(LogLevel::info, state_.currentCall,
             "giving up on " + state_.target + " after " + std::to_string(state_.attempt) + " attempts");
        finish(RedialOutcome::gaveUp);
        return;
    }
    if (lineIsBusy()) {
        state_.waitingForLine = true;
        armFor(policy_.interval);
        announce();
        return;
    }
    state_.waitingForLine = false;
    state_.nextAttemptAt.reset();
    state_.rang = false;
    ++state_.attempt;
    // Only the first attempt names the call it began from; the history folds the rest by number.
    std::string origin = state_.attempt == 1 ? state_.origin : std::string();
    std::string placed = calls_.place(state_.account, state_.target, state_.dialled, state_.attempt,
                                      std::move(origin), std::string());
    if (!state_.active) {
        return;
    }
    state_.currentCall = placed;
    if (!placed.empty()) {
        state_.lastCall = placed;
    } else {
        note(LogLevel::warning, {},
             "attempt " + std::to_string(state_.attempt) + " could not be placed; waiting for the line");
        state_.waitingForLine = true;
        armFor(policy_.interval);
    }
    announce();
}

void RedialController::onCallChanged(const CallInfo& call) {
    if (!state_.active) {
        return;
    }
    if (!state_.currentCall.empty() && call.id == state_.currentCall) {
        switch (call.state) {
            case CallState::ringingOut:
                state_.rang = true;
                announce();
                return;
            case CallState::active:
                note(LogLevel::info, call.id,
                     "got through to " + state_.target + " on attempt " + std::to_string(state_.attempt));
                finish(RedialOutcome::gotThrough);
                return;
            case CallState::ended:
                break;
            default:
                return;
        }
        state_.currentCall.clear();
        const CallEndReason reason = call.end.reason;
        const bool tryAgain = reason == CallEndReason::busy || reason == CallEndReason::unavailable ||
                              reason == CallEndReason::serverError || reason == CallEndReason::unreachable ||
                              reason == CallEndReason::noNetwork ||
                              (reason == CallEndReason::noAnswer && !state_.rang);
        if (tryAgain) {
            disarm();
            armFor(policy_.interval);
            announce();
            return;
        }
        if (reason == CallEndReason::noAnswer) {
            note(LogLevel::info, call.id, "stopping: it rang and nobody picked up");
        } else {
            note(LogLevel::info, call.id,
                 "stopping: " + std::string(toString(reason)) + " is not an outcome another call would change");
        }
        finish(RedialOutcome::refused);
        return;
    }
    if (state_.waitingForLine && call.id != state_.currentCall && call.state == CallState::ended && !lineIsBusy()) {
        attempt();
    }
}

void RedialController::setPolicy(RedialPolicy policy) {
    if (state_.active) {
        state_.giveUpAt += std::chrono::milliseconds(policy.giveUpAfter - policy_.giveUpAfter);
    }
    policy_ = policy;
}

void RedialController::finish(RedialOutcome outcome) {
    disarm();
    state_.active = false;
    state_.waitingForLine = false;
    state_.nextAttemptAt.reset();
    state_.outcome = outcome;
    announce();
}

bool RedialController::lineIsBusy() const {
    for (const CallInfo& call : calls_.calls()) {
        if (call.id != state_.currentCall && call.state != CallState::ended) {
            return true;
        }
    }
    return false;
}

void RedialController::announce() const {
    if (onState_) {
        onState_(state_);
    }
}

void RedialController::armFor(std::int64_t ms) {
    disarm();
    state_.nextAttemptAt = scheduler_.now() + std::chrono::milliseconds(ms);
    timer_ = scheduler_.scheduleAfter(ms, [this] {
        timer_ = 0;
        attempt();
    });
}

void RedialController::disarm() {
    if (timer_ != 0) {
        scheduler_.cancel(timer_);
        timer_ = 0;
    }
}

void RedialController::note(LogLevel level, std::string_view callId, const std::string& message) const {
    std::vector<LogAttribute> attributes;
    if (!state_.account.empty()) {
        attributes.push_back({"line", state_.account});
    }
    if (!callId.empty()) {
        attributes.push_back({"call", callId});
    }
    Logger::instance().log(level, "redial", message, attributes);
}

}  // namespace tovalin::core
