#include "start_milestones.h"

#include "tovalin/core/foundation/logger.h"

namespace tovalin::shell {
namespace {

void logMilestone(const std::string& line) {
    core::Logger::instance().log(core::LogLevel::info, "ui", line);
}

}  // namespace

StartMilestones::StartMilestones() : StartMilestones(Clock::now()) {}

StartMilestones::StartMilestones(Clock::time_point start) : start_(start) {}

void StartMilestones::noteMilestone(std::string_view phase) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    std::string line = "start: " + std::string(phase) + " at " + std::to_string(elapsed) + " ms";
    if (logging_) {
        logMilestone(line);
    } else {
        held_.push_back(std::move(line));
    }
}

void StartMilestones::startLogging() {
    if (logging_) {
        return;
    }
    for (const std::string& line : held_) {
        logMilestone(line);
    }
    held_.clear();
    logging_ = true;
}

}  // namespace tovalin::shell
