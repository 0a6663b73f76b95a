#include "tovalin/sip/stack_logging.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>

#include "signalling/libre.h"
#include "tovalin/core/foundation/redaction.h"

namespace tovalin::sip {

namespace {

constexpr std::string_view component = "pjsip";

struct StarvationWindow {
    std::mutex lock;
    std::chrono::steady_clock::time_point begun;
    std::uint32_t count = 0;
};

StarvationWindow& starvation() {
    static StarvationWindow window;
    return window;
}

}  // namespace

core::LogLevel logLevelForStack(int stackLevel) {
    switch (stackLevel) {
        case 0:
        case 1:
            return core::LogLevel::error;
        case 2:
            return core::LogLevel::warning;
        case 3:
            return core::LogLevel::info;
        default:
            return core::LogLevel::trace;
    }
}

std::string asLogText(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    std::string cleaned;
    cleaned.reserve(text.size());
    for (const char c : text) {
        if (c != '\r') {
            cleaned.push_back(c);
        }
    }
    return core::shortenBuildPaths(cleaned);
}

void writeStackLog(int stackLevel, const char* text, int length) {
    if (text == nullptr || length <= 0) {
        return;
    }
    const std::string cleaned = asLogText(std::string_view(text, static_cast<std::size_t>(length)));
    if (CancellerStarvation::counted(cleaned)) {
        return;
    }
    core::Logger::instance().log(logLevelForStack(stackLevel), component, cleaned);
}

void setStackLogLevel(int stackLevel) {
    // libre's own scale: 3 error, 4 warning, 6 info, 7 debug.
    int level = DBG_DEBUG;
    if (stackLevel <= 1) {
        level = DBG_ERR;
    } else if (stackLevel == 2) {
        level = DBG_WARNING;
    } else if (stackLevel == 3) {
        level = DBG_INFO;
    }
    dbg_init(level, DBG_NONE);
}

bool CancellerStarvation::counted(std::string_view text) {
    if (text.find("(your application is buggy and/or got xruns)") == std::string_view::npos) {
        return false;
    }
    std::optional<std::string> summary;
    {
        StarvationWindow& window = starvation();
        std::lock_guard guard(window.lock);
        const auto now = std::chrono::steady_clock::now();
        if (window.count == 0) {
            window.begun = now;
        }
        ++window.count;
        const auto elapsed = now - window.begun;
        if (elapsed >= std::chrono::seconds(60)) {
            summary = sentence(window.count, std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed));
            window.count = 0;
        }
    }
    if (summary) {
        core::Logger::instance().log(core::LogLevel::info, component, *summary);
    }
    return true;
}

void CancellerStarvation::flush() {
    std::optional<std::string> summary;
    {
        StarvationWindow& window = starvation();
        std::lock_guard guard(window.lock);
        if (window.count == 0) {
            return;
        }
        const auto elapsed = std::chrono::steady_clock::now() - window.begun;
        summary = sentence(window.count, std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed));
        window.count = 0;
    }
    core::Logger::instance().log(core::LogLevel::info, component, *summary);
}

std::string CancellerStarvation::sentence(std::uint32_t count, std::chrono::nanoseconds duration) {
    const double seconds = static_cast<double>(duration.count()) / 1e9;
    const double rate = seconds > 0.1 ? static_cast<double>(count) / seconds : 0.0;
    char rateText[64];
    std::snprintf(rateText, sizeof rateText, "%.6f", rate);
    std::string rateCut(rateText);
    const auto point = rateCut.find('.');
    if (point != std::string::npos && point + 2 <= rateCut.size()) {
        rateCut.resize(point + 2);
    }
    const auto wholeSeconds = static_cast<std::int64_t>(seconds + 0.5);
    return "the echo canceller was starved " + std::to_string(count) + " times in " + std::to_string(wholeSeconds) +
           " s (" + rateCut + " a second): playback and capture are not reaching it one frame for one";
}

}  // namespace tovalin::sip
