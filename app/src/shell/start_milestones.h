#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace tovalin::shell {

// Times every phase of the start from the moment the crash handler stands. Lines noted before the
// interface starts to be built are held and logged together then, so that a start that ends early
// leaves none. GUI thread only.
class StartMilestones {
public:
    using Clock = std::chrono::steady_clock;

    // The start time is read now.
    StartMilestones();
    explicit StartMilestones(Clock::time_point start);

    // "start: <phase> at <N> ms", logged at info under "ui", or held.
    void noteMilestone(std::string_view phase);
    // Logs what is held, in order, and every later line at once.
    void startLogging();

    bool logging() const { return logging_; }
    const std::vector<std::string>& held() const { return held_; }

private:
    Clock::time_point start_;
    std::vector<std::string> held_;
    bool logging_ = false;
};

}  // namespace tovalin::shell
