#include "tovalin/core/telephony/registration_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/metrics.h"

namespace tovalin::core {

namespace {

constexpr std::string_view kComponent = "registration";

void logLine(LogLevel level, const std::string& accountId, std::string_view message) {
    const std::array<LogAttribute, 1> attributes{{{"line", accountId}}};
    Logger::instance().log(level, kComponent, message, attributes);
}

std::string failedLine(const RegistrationError& error, bool retrying) {
    std::string line = "failed: ";
    line += toString(error.category);
    if (error.code != 0) {
        line += " (" + std::to_string(error.code) + ")";
    }
    if (!error.reason.empty()) {
        line += " \u2014 " + error.reason;
    }
    line += retrying ? ", trying again" : ", not trying again";
    return line;
}

}  // namespace

RegistrationController::RegistrationController(AccountConfig account, ISipBackend& backend,
                                               IScheduler& scheduler, RegistrationPolicy policy,
                                               std::function<double()> jitterSource, ChangeCallback onChange)
    : account_(std::move(account)),
      backend_(backend),
      scheduler_(scheduler),
      policy_(policy),
      jitterSource_(std::move(jitterSource)),
      onChange_(std::move(onChange)) {}

RegistrationController::~RegistrationController() {
    cancelTimers();
}

void RegistrationController::start() {
    if (state_ == RegistrationState::registering || state_ == RegistrationState::registered) {
        return;
    }
    logLine(LogLevel::info, account_.id, "switched on, registering as " + account_.sipUri());
    cancelTimers();
    attempts_ = 0;
    beginRegistration();
}

void RegistrationController::stop() {
    logLine(LogLevel::info, account_.id, "switched off");
    cancelTimers();
    attempts_ = 0;
    switch (state_) {
        case RegistrationState::offline:
            break;
        case RegistrationState::registered:
            setState(RegistrationState::unregistering, {});
            backend_.requestUnregistration(account_.id);
            break;
        default:
            setState(RegistrationState::offline, {});
            break;
    }
}

void RegistrationController::setSelfRefresh(bool on) {
    selfRefresh_ = on;
    if (!on) {
        cancelRefresh();
    }
}

void RegistrationController::onOutcome(const RegistrationOutcome& outcome) {
    if (state_ == RegistrationState::offline) {
        return;
    }
    if (state_ == RegistrationState::unregistering) {
        setState(RegistrationState::offline, {});
        return;
    }
    cancelTimers();
    if (!outcome.succeeded) {
        metrics::registrationsFailed().fetch_add(1);
        RegistrationError error = classify(outcome);
        const bool afterTimeout = std::exchange(timedOut_, false);
        if (worthRetrying(error)) {
            scheduleRetry(afterTimeout);
        }
        setState(RegistrationState::failed, std::move(error));
        return;
    }
    attempts_ = 0;
    registeredOnce_ = true;
    metrics::registrationsSucceeded().fetch_add(1);
    setState(RegistrationState::registered, {});
    if (selfRefresh_) {
        scheduleRefresh(outcome.grantedSeconds);
    }
}

void RegistrationController::networkChanged() {
    retryNow("the network moved; trying again now");
}

void RegistrationController::switchAnswers() {
    retryNow("the switch answers again; trying again now");
}

void RegistrationController::retryNow(std::string_view why) {
    // News of the network does nothing for a switch that refused or said it is unavailable.
    const RegistrationErrorCategory failure = lastError_.category;
    const bool theNetworks = failure == RegistrationErrorCategory::noNetwork ||
                             failure == RegistrationErrorCategory::registrarUnreachable ||
                             failure == RegistrationErrorCategory::domainNotResolved;
    if (state_ != RegistrationState::failed || retryTimer_ == 0 || !theNetworks) {
        return;
    }
    logLine(LogLevel::info, account_.id, why);
    cancelRetry();
    attempts_ = 0;
    beginRegistration();
}

void RegistrationController::beginRegistration() {
    setState(RegistrationState::registering, {});
    scheduleAttemptTimeout();
    backend_.requestRegistration(account_);
}

void RegistrationController::setState(RegistrationState state, RegistrationError error) {
    const bool changed = state != state_;
    state_ = state;
    lastError_ = std::move(error);
    if (changed) {
        if (state == RegistrationState::failed) {
            logLine(LogLevel::warning, account_.id, failedLine(lastError_, retryPending()));
        } else {
            logLine(LogLevel::info, account_.id, toString(state));
        }
    }
    if (onChange_) {
        onChange_(account_.id, state_, lastError_);
    }
}

void RegistrationController::scheduleRetry(bool afterTimeout) {
    const double draw = jitterSource_ ? jitterSource_() : 0.5;
    std::int64_t delay = backoffDelay(policy_.backoff, attempts_, draw);
    ++attempts_;
    if (afterTimeout && policy_.floor > policy_.attemptTimeout) {
        // The timed-out attempt already used up part of the floor between two starts.
        delay = std::max(delay, policy_.floor - policy_.attemptTimeout);
    }
    retryTimer_ = scheduler_.scheduleAfter(delay, [this] {
        retryTimer_ = 0;
        beginRegistration();
    });
}

void RegistrationController::scheduleRefresh(std::int64_t grantedSeconds) {
    // The registrar may grant less than was asked: its lifetime is the one to meet.
    const std::int64_t seconds = grantedSeconds > 0 ? grantedSeconds : account_.expirySeconds;
    const auto lifetime = static_cast<std::int64_t>(static_cast<double>(seconds) * 1000.0);
    // Left for the refresh's answer: a tenth of the lifetime, and five seconds where that is less
    // and the lifetime allows it.
    const std::int64_t margin = std::max(lifetime / 10, std::min<std::int64_t>(5000, lifetime / 2));
    refreshTimer_ = scheduler_.scheduleAfter(lifetime - margin, [this, margin] {
        refreshTimer_ = 0;
        scheduleAttemptTimeout(margin);
        backend_.requestRegistration(account_);
    });
}

void RegistrationController::scheduleAttemptTimeout(std::int64_t runsOutIn) {
    cancelAttemptTimeout();
    // A refresh is also guarded by the end of the registration it renews: past it the line is not
    // registered any more, whatever the attempt timer would wait for.
    const bool runsOutFirst =
        runsOutIn > 0 && (policy_.attemptTimeout <= 0 || runsOutIn < policy_.attemptTimeout);
    const std::int64_t delay = runsOutFirst ? runsOutIn : policy_.attemptTimeout;
    if (delay <= 0) {
        return;
    }
    attemptTimer_ = scheduler_.scheduleAfter(delay, [this, runsOutFirst] {
        attemptTimer_ = 0;
        timedOut_ = true;
        onOutcome({false,
                   0,
                   TransportFailure::timedOut,
                   runsOutFirst ? std::string("the registration ran out before the switch renewed it")
                                : std::string(kRegistrarSilent),
                   {}});
    });
}

bool RegistrationController::worthRetrying(const RegistrationError& error) const {
    if (error.isTransient()) {
        return true;
    }
    // Once the account has worked, a refusal is more likely a passing fault of the switch than a wrong
    // setting.
    if (registeredOnce_) {
        return error.category != RegistrationErrorCategory::passwordUnavailable &&
               error.category != RegistrationErrorCategory::keyringLocked &&
               error.category != RegistrationErrorCategory::authenticationRejected;
    }
    return false;
}

void RegistrationController::cancelRetry() {
    if (retryTimer_ != 0) {
        scheduler_.cancel(retryTimer_);
        retryTimer_ = 0;
    }
}

void RegistrationController::cancelRefresh() {
    if (refreshTimer_ != 0) {
        scheduler_.cancel(refreshTimer_);
        refreshTimer_ = 0;
    }
}

void RegistrationController::cancelAttemptTimeout() {
    if (attemptTimer_ != 0) {
        scheduler_.cancel(attemptTimer_);
        attemptTimer_ = 0;
    }
}

void RegistrationController::cancelTimers() {
    cancelRetry();
    cancelRefresh();
    cancelAttemptTimeout();
}

}  // namespace tovalin::core
