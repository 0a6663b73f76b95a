#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::core {

// A text file of one line per record, moved aside to "<path>.1" once it reaches 4 MiB.
// No file is held open between records.
class FileLogSink final : public ILogSink {
public:
    explicit FileLogSink(std::filesystem::path path);

    void write(const LogRecord& record) override;
    bool clear() override;
    // The file's size in bytes; 0 when it cannot be read.
    std::uintmax_t size() const;

private:
    std::filesystem::path path_;
    mutable std::mutex mutex_;
};

// The system log (syslog), which keeps its own time and level.
class SystemLogSink final : public ILogSink {
public:
    explicit SystemLogSink(std::string identification);
    ~SystemLogSink() override;

    SystemLogSink(const SystemLogSink&) = delete;
    SystemLogSink& operator=(const SystemLogSink&) = delete;

    static bool available();
    void write(const LogRecord& record) override;

private:
    std::string identification_;
};

// Several sinks at once, in the given order.
class FanOutSink final : public ILogSink {
public:
    explicit FanOutSink(std::vector<std::shared_ptr<ILogSink>> sinks);

    void write(const LogRecord& record) override;
    bool clear() override;

private:
    std::vector<std::shared_ptr<ILogSink>> sinks_;
};

// A file sink on the path, fanned out with the system log ("tovalin") when asked.
std::shared_ptr<ILogSink> makeSink(const std::filesystem::path& path, bool alsoSystemLog);
std::filesystem::path logFileIn(const std::filesystem::path& directory);
std::filesystem::path defaultLogFile();

}  // namespace tovalin::core
