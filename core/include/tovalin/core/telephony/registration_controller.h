#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/registration.h"
#include "tovalin/core/foundation/scheduler.h"
#include "tovalin/core/telephony/sip_backend.h"

namespace tovalin::core {

// Keeps one account registered: one attempt at a time, each guarded by a timeout, failures
// classified and retried with backoff when that can help, and (self-refresh) every registration
// renewed before the lifetime the registrar granted runs out. Lives on the engine loop thread.
class RegistrationController {
public:
    using ChangeCallback = std::function<void(const std::string& accountId, RegistrationState state,
                                              const RegistrationError& error)>;

    RegistrationController(AccountConfig account, ISipBackend& backend, IScheduler& scheduler,
                           RegistrationPolicy policy, std::function<double()> jitterSource,
                           ChangeCallback onChange);
    // Cancels the timers; sends nothing to the backend.
    ~RegistrationController();

    RegistrationController(const RegistrationController&) = delete;
    RegistrationController& operator=(const RegistrationController&) = delete;

    void start();
    // An attempt in flight is not withdrawn at the backend; its outcome is ignored.
    void stop();
    // Switching it on takes effect at the next success.
    void setSelfRefresh(bool on);
    void onOutcome(const RegistrationOutcome& outcome);
    // The machine's network moved: a line that failed for want of the network (no route, no answer,
    // no name) and waits for its retry tries at once, its back-off begun afresh, as the fault it
    // waited out may be gone.
    void networkChanged();
    // The line's switch answers again (a probe sent while it did not): the same, for this line.
    void switchAnswers();

    RegistrationState state() const { return state_; }
    const RegistrationError& lastError() const { return lastError_; }
    bool retryPending() const { return retryTimer_ != 0; }

private:
    void beginRegistration();
    void setState(RegistrationState state, RegistrationError error);
    void scheduleRetry(bool afterTimeout);
    void scheduleRefresh(std::int64_t grantedSeconds);
    // `runsOutIn`: the milliseconds until the registration being renewed ends; 0 when none is.
    void scheduleAttemptTimeout(std::int64_t runsOutIn = 0);
    bool worthRetrying(const RegistrationError& error) const;
    void retryNow(std::string_view why);
    void cancelRetry();
    void cancelRefresh();
    void cancelAttemptTimeout();
    void cancelTimers();

    AccountConfig account_;
    ISipBackend& backend_;
    IScheduler& scheduler_;
    RegistrationPolicy policy_;
    std::function<double()> jitterSource_;
    ChangeCallback onChange_;
    RegistrationState state_ = RegistrationState::offline;
    RegistrationError lastError_;
    bool selfRefresh_ = true;
    bool registeredOnce_ = false;
    bool timedOut_ = false;
    std::uint32_t attempts_ = 0;
    std::uint64_t retryTimer_ = 0;
    std::uint64_t refreshTimer_ = 0;
    std::uint64_t attemptTimer_ = 0;
};

}  // namespace tovalin::core
