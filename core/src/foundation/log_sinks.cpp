#include "tovalin/core/foundation/log_sinks.h"

#include <fcntl.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {

namespace {

constexpr std::uintmax_t rollOverSize = 4 * 1024 * 1024;

std::filesystem::path olderFileOf(const std::filesystem::path& path) {
    std::filesystem::path older = path;
    older += ".1";
    return older;
}

// A trace record holds whole SIP messages, one header a line as they went; written out as well,
// every other control of theirs.
std::string tracedLines(std::string_view message) {
    std::string out;
    while (true) {
        const std::size_t end = message.find('\n');
        std::string_view line = message.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        out += controlsWrittenOut(line);
        if (end == std::string_view::npos) {
            return out;
        }
        out += '\n';
        message.remove_prefix(end + 1);
    }
}

std::string fileLineOf(const LogRecord& record) {
    const std::tm parts = localParts(record.time);
    char stamp[64];
    std::size_t stampLength = std::strftime(stamp, sizeof(stamp), "%Y-%m-%dT%H:%M:%S", &parts);
    const auto milliseconds = static_cast<int>((record.time.time_since_epoch().count() / 1000) % 1000);
    const int written =
        std::snprintf(stamp + stampLength, sizeof(stamp) - stampLength, ".%03d", milliseconds);
    if (written > 0) {
        stampLength += static_cast<std::size_t>(written);
    }

    std::string line;
    line.reserve(stampLength + record.component.size() + record.message.size() + 32);
    line.append(stamp, stampLength);
    line += ' ';
    line += toString(record.level);
    line += ' ';
    line += record.component;
    line += ": ";
    // A caller's address or a far end's header may be in any of them: one record stays one line,
    // and an escape sequence in it cannot steer the terminal the log is read in.
    line +=
        record.level == LogLevel::trace ? tracedLines(record.message) : controlsWrittenOut(record.message);
    for (const LogAttribute& attribute : record.attributes) {
        line += ' ';
        line += attribute.key;
        line += '=';
        line += controlsWrittenOut(attribute.value);
    }
    line += '\n';
    return line;
}

// The log can tell what a person did; only its owner reads it.
int openOwnersFile(const std::filesystem::path& path, int flags) {
    return ::open(path.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
}

// The system log has one identification per process. Closing it for one sink while another is alive
// would leave the other writing under the program's name and without the process id, as happens
// whenever a new sink takes over from an old one.
std::mutex systemLogMutex;

// Never destroyed: a sink may still be released by another static object at exit.
std::vector<const std::string*>& liveIdentifications() {
    static auto* identifications = new std::vector<const std::string*>();
    return *identifications;
}

void openSystemLog(const std::string& identification) {
    ::openlog(identification.c_str(), LOG_PID, LOG_USER);
}

int priorityOf(LogLevel level) {
    switch (level) {
        case LogLevel::error:
            return LOG_ERR;
        case LogLevel::warning:
            return LOG_WARNING;
        case LogLevel::info:
            return LOG_INFO;
        default:
            return LOG_DEBUG;
    }
}

}  // namespace

FileLogSink::FileLogSink(std::filesystem::path path) : path_(std::move(path)) {
    const std::filesystem::path directory = path_.parent_path();
    if (!directory.empty()) {
        makePrivateDirectories(directory);
    }
}

void FileLogSink::write(const LogRecord& record) {
    const std::string line = fileLineOf(record);
    std::lock_guard lock(mutex_);
    std::error_code error;
    const std::uintmax_t currentSize = std::filesystem::file_size(path_, error);
    if (!error && currentSize >= rollOverSize) {
        std::filesystem::rename(path_, olderFileOf(path_), error);
    }
    const int fileDescriptor = openOwnersFile(path_, O_APPEND);
    if (fileDescriptor < 0) {
        return;
    }
    (void)writeAll(fileDescriptor, line);
    ::close(fileDescriptor);
}

bool FileLogSink::clear() {
    std::lock_guard lock(mutex_);
    std::error_code error;
    std::filesystem::remove(olderFileOf(path_), error);
    const int fileDescriptor = openOwnersFile(path_, O_TRUNC);
    if (fileDescriptor < 0) {
        return false;
    }
    ::close(fileDescriptor);
    return true;
}

std::uintmax_t FileLogSink::size() const {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path_, error);
    return error ? 0 : bytes;
}

SystemLogSink::SystemLogSink(std::string identification) : identification_(std::move(identification)) {
    std::lock_guard lock(systemLogMutex);
    liveIdentifications().push_back(&identification_);
    openSystemLog(identification_);
}

SystemLogSink::~SystemLogSink() {
    std::lock_guard lock(systemLogMutex);
    std::erase(liveIdentifications(), &identification_);
    ::closelog();
    if (!liveIdentifications().empty()) {
        openSystemLog(*liveIdentifications().back());
    }
}

bool SystemLogSink::available() {
    return true;
}

void SystemLogSink::write(const LogRecord& record) {
    std::string text;
    text.reserve(record.component.size() + record.message.size() + 16);
    text += record.component;
    text += ": ";
    text += record.message;
    for (const LogAttribute& attribute : record.attributes) {
        text += ' ';
        text += attribute.key;
        text += '=';
        text += attribute.value;
    }
    ::syslog(priorityOf(record.level), "%s", text.c_str());
}

FanOutSink::FanOutSink(std::vector<std::shared_ptr<ILogSink>> sinks) : sinks_(std::move(sinks)) {
    std::erase(sinks_, nullptr);
}

void FanOutSink::write(const LogRecord& record) {
    for (const auto& sink : sinks_) {
        sink->write(record);
    }
}

bool FanOutSink::clear() {
    bool anyCleared = false;
    for (const auto& sink : sinks_) {
        anyCleared = sink->clear() || anyCleared;
    }
    return anyCleared;
}

std::shared_ptr<ILogSink> makeSink(const std::filesystem::path& path, bool alsoSystemLog) {
    auto fileSink = std::make_shared<FileLogSink>(path);
    if (!alsoSystemLog) {
        return fileSink;
    }
    return std::make_shared<FanOutSink>(
        std::vector<std::shared_ptr<ILogSink>>{fileSink, std::make_shared<SystemLogSink>("tovalin")});
}

std::filesystem::path logFileIn(const std::filesystem::path& directory) {
    return directory / "tovalin.log";
}

std::filesystem::path defaultLogFile() {
    return logFileIn(stateDirectory());
}

}  // namespace tovalin::core
