#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::core::testing {

// Keeps every record the logger writes, copied, for the test to read.
class CapturingSink final : public ILogSink {
public:
    struct Line {
        LogLevel level = LogLevel::info;
        std::string component;
        std::string message;
        std::map<std::string, std::string> attributes;
    };

    void write(const LogRecord& record) override {
        Line line{record.level, std::string(record.component), std::string(record.message), {}};
        for (const auto& attribute : record.attributes) {
            line.attributes.emplace(std::string(attribute.key), std::string(attribute.value));
        }
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
    }

    std::vector<Line> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

    // The messages of one component, in order.
    std::vector<std::string> messages(const std::string& component) const {
        std::vector<std::string> found;
        for (const auto& line : lines()) {
            if (line.component == component) {
                found.push_back(line.message);
            }
        }
        return found;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

// Routes the process-wide logger into a fresh capturing sink for the life of the object.
class CapturedLog {
public:
    CapturedLog() : sink_(std::make_shared<CapturingSink>()), previousLevel_(Logger::instance().level()) {
        Logger::instance().setSink(sink_);
        Logger::instance().setLevel(LogLevel::trace);
    }
    ~CapturedLog() {
        Logger::instance().setSink(nullptr);
        Logger::instance().setLevel(previousLevel_);
    }

    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    CapturingSink& sink() { return *sink_; }
    std::vector<CapturingSink::Line> lines() const { return sink_->lines(); }
    std::vector<std::string> messages(const std::string& component) const {
        return sink_->messages(component);
    }

private:
    std::shared_ptr<CapturingSink> sink_;
    LogLevel previousLevel_;
};

}  // namespace tovalin::core::testing
