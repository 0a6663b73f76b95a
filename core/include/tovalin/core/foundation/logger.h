#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>

#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {

// In order of increasing detail; a message is written when its level is at or below the threshold.
enum class LogLevel : std::int32_t {
    error = 0,
    warning = 1,
    info = 2,
    debug = 3,
    trace = 4,
};

std::string_view toString(LogLevel level);
std::optional<LogLevel> parseLogLevel(std::string_view text);
// TOVALIN_LOG_LEVEL when it holds a level name.
std::optional<LogLevel> logLevelFromEnvironment();
// The SIP stack's own verbosity for a threshold.
int stackLogLevelFor(LogLevel level);

struct LogAttribute {
    std::string_view key;
    std::string_view value;
};

// Valid only for the duration of ILogSink::write.
struct LogRecord {
    LogLevel level = LogLevel::info;
    WallTime time;
    std::string_view component;
    std::string_view message;
    std::span<const LogAttribute> attributes;
};

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void write(const LogRecord& record) = 0;
    // Empties what the sink has stored; true when something could be emptied.
    virtual bool clear();
};

// The one process-wide logger; every operation is safe from any thread.
class Logger {
public:
    static Logger& instance();

    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void setSink(std::shared_ptr<ILogSink> sink);
    void setLevel(LogLevel level);
    LogLevel level() const;
    bool clear();

    void log(LogLevel level, std::string_view component, std::string_view message);
    void log(LogLevel level, std::string_view component, std::string_view message,
             std::span<const LogAttribute> attributes);
    // For attributes written in place: log(level, "call", "ended", {{"call", id}}).
    void log(LogLevel level, std::string_view component, std::string_view message,
             std::initializer_list<LogAttribute> attributes) {
        log(level, component, message, std::span<const LogAttribute>(attributes.begin(), attributes.size()));
    }

private:
    constexpr Logger() = default;

    mutable std::mutex mutex_;
    std::shared_ptr<ILogSink> sink_;
    LogLevel threshold_ = LogLevel::info;
};

}  // namespace tovalin::core
