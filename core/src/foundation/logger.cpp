#include "tovalin/core/foundation/logger.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tovalin/core/foundation/crash_reports.h"
#include "tovalin/core/foundation/redaction.h"

namespace tovalin::core {

namespace {

constexpr std::array<std::string_view, 5> levelTexts = {"error", "warning", "info", "debug", "trace"};

bool passes(LogLevel level, LogLevel threshold) {
    return static_cast<std::int32_t>(level) <= static_cast<std::int32_t>(threshold);
}

// "<level> <component>: <message>", cut to what a breadcrumb slot holds.
void leaveBreadcrumbFor(LogLevel level, std::string_view component, std::string_view message) {
    char text[crashDetail::slotTextSize];
    std::size_t length = 0;
    const auto add = [&](std::string_view piece) {
        const std::size_t room = sizeof(text) - 1 - length;
        const std::size_t count = std::min(room, piece.size());
        std::memcpy(text + length, piece.data(), count);
        length += count;
    };
    add(toString(level));
    add(" ");
    add(component);
    add(": ");
    add(message);
    leaveBreadcrumb(std::string_view(text, length));
}

}  // namespace

std::string_view toString(LogLevel level) {
    const auto index = static_cast<std::int32_t>(level);
    if (index < 0 || index >= static_cast<std::int32_t>(levelTexts.size())) {
        return "unknown";
    }
    return levelTexts[static_cast<std::size_t>(index)];
}

std::optional<LogLevel> parseLogLevel(std::string_view text) {
    for (std::size_t index = 0; index < levelTexts.size(); ++index) {
        if (text == levelTexts[index]) {
            return static_cast<LogLevel>(index);
        }
    }
    return std::nullopt;
}

std::optional<LogLevel> logLevelFromEnvironment() {
    const char* value = std::getenv("TOVALIN_LOG_LEVEL");
    if (value == nullptr) {
        return std::nullopt;
    }
    return parseLogLevel(value);
}

int stackLogLevelFor(LogLevel level) {
    const auto number = static_cast<std::int32_t>(level);
    if (number < 0 || number >= static_cast<std::int32_t>(levelTexts.size())) {
        return 3;
    }
    return number + 1;
}

bool ILogSink::clear() {
    return false;
}

Logger& Logger::instance() {
    // Constant-initialised, so logging from any static constructor is safe (and dropped).
    static constinit Logger logger;
    return logger;
}

void Logger::setSink(std::shared_ptr<ILogSink> sink) {
    std::shared_ptr<ILogSink> previous;
    {
        std::lock_guard lock(mutex_);
        previous = std::exchange(sink_, std::move(sink));
    }
    // The previous sink goes outside the lock: its destructor may take time (closing the system log).
}

void Logger::setLevel(LogLevel level) {
    std::lock_guard lock(mutex_);
    threshold_ = level;
}

LogLevel Logger::level() const {
    std::lock_guard lock(mutex_);
    return threshold_;
}

bool Logger::clear() {
    std::shared_ptr<ILogSink> sink;
    {
        std::lock_guard lock(mutex_);
        sink = sink_;
    }
    return sink != nullptr && sink->clear();
}

void Logger::log(LogLevel level, std::string_view component, std::string_view message) {
    log(level, component, message, std::span<const LogAttribute>());
}

void Logger::log(LogLevel level, std::string_view component, std::string_view message,
                 std::span<const LogAttribute> attributes) {
    std::shared_ptr<ILogSink> sink;
    {
        std::lock_guard lock(mutex_);
        if (!passes(level, threshold_) || sink_ == nullptr) {
            return;
        }
        sink = sink_;
    }

    const std::string redactedMessage = redact(message);
    std::vector<std::string> redactedValues;
    redactedValues.reserve(attributes.size());
    for (const LogAttribute& attribute : attributes) {
        redactedValues.push_back(redact(attribute.value));
    }
    // Views are taken only once every value is in place: a growing vector would move them.
    std::vector<LogAttribute> redactedAttributes;
    redactedAttributes.reserve(attributes.size());
    for (std::size_t index = 0; index < attributes.size(); ++index) {
        redactedAttributes.push_back({attributes[index].key, redactedValues[index]});
    }

    const LogRecord record{
        .level = level,
        .time = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()),
        .component = component,
        .message = redactedMessage,
        .attributes = redactedAttributes,
    };
    sink->write(record);
    leaveBreadcrumbFor(level, component, redactedMessage);
}

}  // namespace tovalin::core
