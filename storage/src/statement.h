#pragma once

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::storage {

// One prepared statement, finalised on every way out of the operation that made it; or one the
// connection keeps prepared, reset and unbound instead.
class Statement {
public:
    Statement(sqlite3* handle, std::string_view sql) {
        if (sql.size() > static_cast<std::size_t>(INT_MAX)) {
            result_ = SQLITE_TOOBIG;
            return;
        }
        result_ = sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
        if (result_ == SQLITE_OK && statement_ == nullptr) {
            result_ = SQLITE_MISUSE;  // a text without a statement
        }
    }
    ~Statement() {
        if (!kept_) {
            sqlite3_finalize(statement_);
        } else if (statement_ != nullptr) {
            sqlite3_reset(statement_);
            sqlite3_clear_bindings(statement_);
        }
    }

    // The connection's own copy, prepared once (`result` is how that went).
    static Statement kept(sqlite3_stmt* statement, int result) { return Statement(statement, result); }

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ready() const { return result_ == SQLITE_OK; }
    int result() const { return result_; }

    // Binds without a copy: the text must outlive the steps that read it.
    int bindText(int index, std::string_view text) {
        if (text.size() > static_cast<std::size_t>(INT_MAX)) {
            return SQLITE_TOOBIG;
        }
        // A null pointer would bind NULL, not the empty text.
        const char* bytes = text.data() != nullptr ? text.data() : "";
        return sqlite3_bind_text(statement_, index, bytes, static_cast<int>(text.size()), SQLITE_STATIC);
    }
    int bindInt64(int index, std::int64_t value) { return sqlite3_bind_int64(statement_, index, value); }
    // By the parameter's name (":name"); a name the statement lacks binds nothing.
    int bindText(const char* name, std::string_view text) { return bindText(parameter(name), text); }
    int bindInt64(const char* name, std::int64_t value) { return bindInt64(parameter(name), value); }
    int parameter(const char* name) const { return sqlite3_bind_parameter_index(statement_, name); }
    int bindInt(int index, int value) { return sqlite3_bind_int(statement_, index, value); }
    int bindDouble(int index, double value) { return sqlite3_bind_double(statement_, index, value); }
    // The object must outlive the steps that read it.
    int bindPointer(int index, void* object, const char* type) {
        return sqlite3_bind_pointer(statement_, index, object, type, nullptr);
    }

    int step() { return sqlite3_step(statement_); }
    int reset() { return sqlite3_reset(statement_); }

    // A NULL reads as the empty text.
    std::string text(int column) const {
        const auto* bytes = sqlite3_column_text(statement_, column);
        if (bytes == nullptr) {
            return {};
        }
        return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
    }
    std::int64_t int64(int column) const { return sqlite3_column_int64(statement_, column); }
    int int32(int column) const { return sqlite3_column_int(statement_, column); }
    double real(int column) const { return sqlite3_column_double(statement_, column); }
    bool isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

private:
    Statement(sqlite3_stmt* kept, int result) : statement_(kept), result_(result), kept_(true) {}

    sqlite3_stmt* statement_ = nullptr;
    int result_ = SQLITE_OK;
    bool kept_ = false;
};

// The statements a connection keeps prepared, by their text; finalised before the connection closes.
class KeptStatements {
public:
    KeptStatements() = default;
    ~KeptStatements() { clear(); }
    KeptStatements(const KeptStatements&) = delete;
    KeptStatements& operator=(const KeptStatements&) = delete;

    Statement get(sqlite3* handle, const std::string& sql) {
        if (const auto found = statements_.find(sql); found != statements_.end()) {
            return Statement::kept(found->second, SQLITE_OK);
        }
        sqlite3_stmt* statement = nullptr;
        int result = sqlite3_prepare_v3(handle, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                        &statement, nullptr);
        if (result == SQLITE_OK && statement == nullptr) {
            result = SQLITE_MISUSE;
        }
        if (result != SQLITE_OK) {
            return Statement::kept(nullptr, result);
        }
        statements_.emplace(sql, statement);
        return Statement::kept(statement, SQLITE_OK);
    }

    void clear() {
        for (auto& [sql, statement] : statements_) {
            sqlite3_finalize(statement);
        }
        statements_.clear();
    }

private:
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

// Runs a query whose one parameter is `key` and hands each row to `onRow`; SQLITE_DONE once every
// row was read, else the result that stopped it.
template <typename OnRow>
int forEachRow(sqlite3* handle, std::string_view sql, std::string_view key, OnRow&& onRow) {
    Statement statement(handle, sql);
    if (!statement.ready()) {
        return statement.result();
    }
    statement.bindText(1, key);
    int stepped = SQLITE_ROW;
    while ((stepped = statement.step()) == SQLITE_ROW) {
        onRow(statement);
    }
    return stepped;
}

// Times are stored as whole seconds, the fraction dropped.
inline std::int64_t wholeSeconds(core::WallTime time) {
    return time.time_since_epoch().count() / 1'000'000;
}

// Stored seconds back into a time point; values beyond the range of microseconds saturate.
inline core::WallTime fromSeconds(std::int64_t seconds) {
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 1'000'000;
    if (seconds > limit) {
        seconds = limit;
    } else if (seconds < -limit) {
        seconds = -limit;
    }
    return core::WallTime(std::chrono::microseconds(seconds * 1'000'000));
}

}  // namespace tovalin::storage
