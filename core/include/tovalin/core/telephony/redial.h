#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tovalin/core/telephony/call_controller.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/foundation/scheduler.h"

namespace tovalin::core {

struct RedialPolicy {
    std::int64_t interval = 15000;        // ms before the next attempt, and between looks at a busy line
    std::int64_t giveUpAfter = 1800000;  // ms after start when no further attempt is made

    friend bool operator==(const RedialPolicy&, const RedialPolicy&) = default;
};

enum class RedialOutcome : std::int32_t {
    gotThrough = 0,
    cancelled = 1,
    refused = 2,
    gaveUp = 3,
};

// "got-through", "cancelled", "refused", "gave-up"; "unknown" for any other value.
std::string_view toString(RedialOutcome outcome);

// Calls a number again until it gets through, is stopped, meets an ending another call would not
// change, or gives up. Lives on the engine loop thread and takes no lock.
class RedialController {
public:
    struct State {
        bool active = false;
        std::string account;
        std::string target;
        std::string dialled;
        std::int32_t attempt = 0;
        bool rang = false;
        std::string currentCall;  // empty between attempts
        std::string origin;
        std::string lastCall;  // kept after the attempt ends
        std::optional<std::chrono::steady_clock::time_point> nextAttemptAt;
        bool waitingForLine = false;
        std::chrono::steady_clock::time_point giveUpAt;
        std::optional<RedialOutcome> outcome;

        friend bool operator==(const State&, const State&) = default;
    };

    using StateCallback = std::function<void(const State&)>;

    RedialController(CallController& calls, IScheduler& scheduler, RedialPolicy policy, StateCallback onState);
    // Cancels the armed timer; reports nothing.
    ~RedialController();

    RedialController(const RedialController&) = delete;
    RedialController& operator=(const RedialController&) = delete;
    RedialController(RedialController&&) = delete;
    RedialController& operator=(RedialController&&) = delete;

    // Replaces any run going on, unreported; an empty dialled text means the target.
    void start(std::string account, std::string target, std::string dialled, std::string origin);
    void cancel();
    // Every snapshot the call controller publishes, in order.
    void onCallChanged(const CallInfo& call);
    // An armed timer keeps its time; the give-up moment of a run moves by the change.
    void setPolicy(RedialPolicy policy);

    static bool worthRedialling(CallEndReason reason);

private:
    void attempt();
    void finish(RedialOutcome outcome);
    bool lineIsBusy() const;
    void announce() const;
    void armFor(std::int64_t ms);
    void disarm();
    void note(LogLevel level, std::string_view callId, const std::string& message) const;

    CallController& calls_;
    IScheduler& scheduler_;
    RedialPolicy policy_;
    StateCallback onState_;
    State state_;
    std::uint64_t timer_ = 0;
};

}  // namespace tovalin::core
