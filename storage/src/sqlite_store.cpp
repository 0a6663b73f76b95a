#include "tovalin/storage/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <string_view>
#include <system_error>

#include "call_log_filter.h"
#include "match_query.h"
#include "migration_steps.h"
#include "search_ranking.h"
#include "search_tokenizer.h"
#include "sqlite_results.h"
#include "statement.h"
#include "tovalin/core/telephony/contact_book.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/foundation/text.h"

namespace tovalin::storage {

using core::StoreStatus;

namespace {

constexpr int kBusyTimeoutMs = 5000;
constexpr std::string_view kMemory = ":memory:";

// Turns a core text function into an SQL scalar function of one argument; NULL stays NULL.
template <std::string (*Convert)(std::string_view)>
void oneOfOurs(sqlite3_context* context, int, sqlite3_value** values) {
    if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* bytes = sqlite3_value_text(values[0]);
    const int length = sqlite3_value_bytes(values[0]);
    const std::string_view text =
        bytes == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(bytes), length);
    try {
        const std::string converted = Convert(text);
        sqlite3_result_text(context, converted.data(), static_cast<int>(converted.size()), SQLITE_TRANSIENT);
    } catch (...) {
        sqlite3_result_error_nomem(context);
    }
}

bool isMemory(const std::filesystem::path& path) { return path.native() == kMemory; }

// The file and its write-ahead neighbours hold the user's calls: nobody else may read them. SQLite
// gives "-wal" and "-shm" the mode of the database file, so the file is made private before they exist.
void keepPrivate(const std::filesystem::path& file) {
    const std::string name = core::forNarrowFileApi(file);
    const int made = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (made >= 0) {
        ::close(made);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code error;
        std::filesystem::permissions(name + suffix,
                                     std::filesystem::perms::group_all | std::filesystem::perms::others_all,
                                     std::filesystem::perm_options::remove, error);
    }
}

}  // namespace

std::filesystem::path defaultDatabaseFile() { return databaseFileIn(core::dataDirectory()); }

std::filesystem::path databaseFileIn(const std::filesystem::path& directory) { return directory / "tovalin.db"; }

SqliteStore::SqliteStore() = default;

SqliteStore::~SqliteStore() {
    std::lock_guard lock(mutex_);
    closeHandle();
    releaseQueue();
}

void SqliteStore::closeHandle() {
    tokenizer_.reset();
    keptStatements_.reset();
    searchFunctions_ = false;
    if (handle_ != nullptr) {
        sqlite3_close(handle_);
        handle_ = nullptr;
    }
}

StoreStatus SqliteStore::open(const std::filesystem::path& path) {
    std::lock_guard lock(mutex_);
    closeHandle();
    if (path != path_) {
        releaseQueue();
    }
    path_ = path;
    const bool memory = isMemory(path);
    if (!memory) {
        if (path.has_parent_path()) {
            std::error_code error;
            std::filesystem::create_directories(path.parent_path(), error);
            if (error) {
                errorText_ = error.message();
                return StoreStatus::unwritable;
            }
        }
        keepPrivate(path);
    }

    sqlite3* opened = nullptr;
    const std::string name = memory ? std::string(kMemory) : core::asUtf8(path);
    const int code = sqlite3_open_v2(name.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    handle_ = opened;
    if (code != SQLITE_OK) {
        const StoreStatus status = remember(code);
        closeHandle();
        return status == StoreStatus::ok ? StoreStatus::failed : status;
    }
    sqlite3_busy_timeout(handle_, kBusyTimeoutMs);

    // Innocuous: the call log's triggers and index use them, which a schema that is not trusted allows only so.
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    for (const auto& [functionName, function] :
         {std::pair{"casefold", &oneOfOurs<core::casefolded>}, std::pair{"numberkey", &oneOfOurs<core::numberKey>}}) {
        const int made =
            sqlite3_create_function_v2(handle_, functionName, 1, flags, nullptr, function, nullptr, nullptr, nullptr);
        if (made != SQLITE_OK) {
            const StoreStatus status = remember(made);
            closeHandle();
            return status;
        }
    }

    StoreStatus status = execute("PRAGMA foreign_keys = ON;");
    // A search reads the whole table through the page cache and finds little of it there again: at
    // SQLite's 2 MiB a connection, the cache was memory held for nothing the system's own file cache
    // does not already hold.
    if (status == StoreStatus::ok) {
        status = execute("PRAGMA cache_size = -512;");
    }
    // A refused file is left as it was found: not even its journal mode changes.
    if (status == StoreStatus::ok) {
        status = refuseUnsupportedSchema();
    }
    if (status == StoreStatus::ok && !memory) {
        status = execute("PRAGMA journal_mode = WAL;");
    }
    if (status == StoreStatus::ok) {
        status = migrate();
    }
    if (status != StoreStatus::ok) {
        closeHandle();
        return status;
    }
    tokenizer_ = std::make_unique<SearchTokenizer>(handle_);
    keptStatements_ = std::make_unique<KeptStatements>();
    searchFunctions_ = addRankFunctions(handle_) && addCallLogFunctions(handle_);
    return status;
}

void SqliteStore::close() {
    std::lock_guard lock(mutex_);
    closeHandle();
    releaseQueue();
}

bool SqliteStore::isOpen() const {
    std::lock_guard lock(mutex_);
    return handle_ != nullptr;
}

std::string SqliteStore::lastError() const {
    std::lock_guard lock(mutex_);
    return errorText_;
}

void SqliteStore::setContentLanguage(std::string language) {
    std::lock_guard lock(mutex_);
    contentLanguage_ = std::move(language);
}

StoreStatus SqliteStore::inOneTransaction(const std::function<void()>& work) {
    std::lock_guard lock(mutex_);
    const bool begun = handle_ != nullptr && sqlite3_get_autocommit(handle_) != 0 &&
                       execute("BEGIN IMMEDIATE;") == StoreStatus::ok;
    work();
    if (!begun) {
        return StoreStatus::ok;
    }
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    // A write that failed for want of room may have rolled the whole transaction back.
    if (sqlite3_get_autocommit(handle_) != 0) {
        return StoreStatus::unwritable;
    }
    return commit();
}

void SqliteStore::rollBack() {
    if (handle_ != nullptr && sqlite3_get_autocommit(handle_) == 0) {
        sqlite3_exec(handle_, "ROLLBACK;", nullptr, nullptr, nullptr);
    }
}

StoreStatus SqliteStore::commit() {
    const StoreStatus committed = execute("COMMIT;");
    if (committed != StoreStatus::ok) {
        rollBack();
    }
    return committed;
}

StoreStatus SqliteStore::execute(const char* sql) {
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    return remember(sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr));
}

std::string SqliteStore::matchExpression(std::string_view text) const {
    if (tokenizer_ == nullptr) {
        return asMatchQuery(text);
    }
    return asMatchQuery(text, [this](std::string_view term) { return tokenizer_->holdsToken(term); });
}

Statement SqliteStore::kept(const std::string& sql) {
    return keptStatements_->get(handle_, sql);
}

StoreStatus SqliteStore::remember(int code) {
    const StoreStatus status = statusForSqliteResult(code);
    if (status != StoreStatus::ok) {
        errorText_ = handle_ != nullptr ? sqlite3_errmsg(handle_) : sqlite3_errstr(code);
    }
    return status;
}

}  // namespace tovalin::storage
