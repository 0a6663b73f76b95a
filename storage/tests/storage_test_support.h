#pragma once

#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/core/foundation/time_texts.h"
#include "tovalin/core/telephony/contact_book.h"

namespace tovalin::storage::testing {

// A moment in November 2023 that the tests count from, in seconds.
inline constexpr std::int64_t kBase = 1'700'000'000;

// The wall-clock time point of whole seconds and extra microseconds.
inline core::WallTime at(std::int64_t seconds, std::int64_t micros = 0) {
    return core::WallTime(std::chrono::microseconds(seconds * 1'000'000 + micros));
}

// A folder of its own under the system's temporary directory, or under the given one, removed with
// everything in it.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        std::string pattern = (parent / "tovalin-storage-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TemporaryFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

namespace functions {

template <std::string (*Convert)(std::string_view)>
void scalar(sqlite3_context* context, int, sqlite3_value** values) {
    if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    const std::string converted = Convert(
        std::string_view(bytes == nullptr ? "" : bytes, static_cast<std::size_t>(sqlite3_value_bytes(values[0]))));
    sqlite3_result_text(context, converted.data(), static_cast<int>(converted.size()), SQLITE_TRANSIENT);
}

}  // namespace functions

// The store's two SQL functions, which its triggers and indexes call, for a connection of our own.
inline void addStoreFunctions(sqlite3* handle) {
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(handle, "casefold", 1, flags, nullptr, &functions::scalar<core::casefolded>, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(handle, "numberkey", 1, flags, nullptr, &functions::scalar<core::numberKey>, nullptr,
                               nullptr, nullptr);
}

// A plain connection beside the store's, for building files and looking into them. It has the
// store's SQL functions, which writing the call log's rows needs.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& path) {
        sqlite3_open_v2(path.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        addStoreFunctions(handle_);
        // Test files need not survive a power cut; this keeps building them quick.
        sqlite3_exec(handle_, "PRAGMA synchronous = OFF;", nullptr, nullptr, nullptr);
    }
    ~RawDatabase() { sqlite3_close(handle_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    sqlite3* handle() const { return handle_; }

    // The SQLite result of running the text; the message is kept for failures.
    int run(const std::string& sql) {
        char* message = nullptr;
        const int code = sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, &message);
        error_ = message != nullptr ? message : "";
        sqlite3_free(message);
        return code;
    }
    const std::string& error() const { return error_; }

    // The first column of the first row as text; "<none>" without a row, "<null>" for NULL.
    std::string text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string value = "<none>";
        if (sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const auto* bytes = sqlite3_column_text(statement, 0);
            value = bytes == nullptr ? "<null>"
                                     : std::string(reinterpret_cast<const char*>(bytes),
                                                   static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        }
        sqlite3_finalize(statement);
        return value;
    }
    long long number(const std::string& sql) {
        const std::string value = text(sql);
        try {
            return std::stoll(value);
        } catch (...) {
            return -999999;
        }
    }
    std::vector<std::string> column(const std::string& sql) {
        std::vector<std::string> values;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                const auto* bytes = sqlite3_column_text(statement, 0);
                values.emplace_back(bytes == nullptr ? "<null>" : reinterpret_cast<const char*>(bytes));
            }
        }
        sqlite3_finalize(statement);
        return values;
    }

private:
    sqlite3* handle_ = nullptr;
    std::string error_;
};

inline std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline unsigned permissionBits(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return 07777;
    }
    return status.st_mode & 0777;
}

// Keeps every log line written while it is installed.
class CapturingSink : public core::ILogSink {
public:
    struct Line {
        core::LogLevel level;
        std::string component;
        std::string message;
    };

    void write(const core::LogRecord& record) override {
        std::lock_guard lock(mutex_);
        lines_.push_back({record.level, std::string(record.component), std::string(record.message)});
    }
    std::vector<Line> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<CapturingSink>()) {
        core::Logger::instance().setSink(sink_);
        core::Logger::instance().setLevel(core::LogLevel::trace);
    }
    ~LogCapture() { core::Logger::instance().setSink(nullptr); }
    std::vector<CapturingSink::Line> lines() const { return sink_->lines(); }

private:
    std::shared_ptr<CapturingSink> sink_;
};

// The tables as the telephone, directory and media storage plug-ins declare them.
inline constexpr const char* kTelephoneTables =
    "CREATE TABLE IF NOT EXISTS calls ("
    " id TEXT PRIMARY KEY, started_at INTEGER NOT NULL DEFAULT 0, duration_seconds INTEGER NOT NULL DEFAULT 0,"
    " direction TEXT NOT NULL DEFAULT 'outgoing', answered INTEGER NOT NULL DEFAULT 0,"
    " end_reason TEXT NOT NULL DEFAULT 'none', number TEXT NOT NULL DEFAULT '', number_key TEXT NOT NULL DEFAULT '',"
    " remote_uri TEXT NOT NULL DEFAULT '', name TEXT NOT NULL DEFAULT '', account_id TEXT NOT NULL DEFAULT '',"
    " account_address TEXT NOT NULL DEFAULT '', dialed_number TEXT NOT NULL DEFAULT '',"
    " auto_answer TEXT NOT NULL DEFAULT 'no', attempts INTEGER NOT NULL DEFAULT 1,"
    " recording_count INTEGER NOT NULL DEFAULT 0, call_id TEXT NOT NULL DEFAULT '',"
    " seance_id TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX IF NOT EXISTS calls_by_time ON calls(started_at DESC);"
    "CREATE INDEX IF NOT EXISTS calls_by_number ON calls(number_key);"
    "CREATE INDEX IF NOT EXISTS calls_by_call ON calls(call_id);"
    "CREATE INDEX IF NOT EXISTS calls_by_seance ON calls(seance_id);";

inline constexpr const char* kDirectoryTables =
    "CREATE TABLE IF NOT EXISTS contacts ("
    " id TEXT PRIMARY KEY, name TEXT NOT NULL DEFAULT '', number TEXT NOT NULL DEFAULT '',"
    " number_key TEXT NOT NULL DEFAULT '', account_id TEXT NOT NULL DEFAULT '',"
    " account_address TEXT NOT NULL DEFAULT '', created_at INTEGER NOT NULL DEFAULT 0,"
    " updated_at INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS contacts_by_number ON contacts(number_key);"
    "CREATE INDEX IF NOT EXISTS contacts_by_name ON contacts(name COLLATE NOCASE);";

// Only the two media tables that the call log's recording count reads.
inline constexpr const char* kMediaTables =
    "CREATE TABLE IF NOT EXISTS recordings ("
    " id TEXT PRIMARY KEY, deleted_at INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS recording_calls ("
    " recording_id TEXT NOT NULL REFERENCES recordings(id) ON DELETE CASCADE, call_id TEXT NOT NULL,"
    " PRIMARY KEY (recording_id, call_id));"
    "CREATE INDEX IF NOT EXISTS recording_calls_by_call ON recording_calls(call_id);";

}  // namespace tovalin::storage::testing
