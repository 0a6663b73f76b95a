#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "tovalin/core/call_history.h"
#include "tovalin/core/contact_book.h"
#include "tovalin/core/store_status.h"

struct sqlite3;

namespace tovalin::storage {

// "tovalin.db" in the data directory.
std::filesystem::path defaultDatabaseFile();
std::filesystem::path databaseFileIn(const std::filesystem::path& directory);

// One connection to the database file. Every public operation is safe from any thread: one recursive
// mutex serialises them. Several stores may open the same file, in one process or in several.
class SqliteStore : public core::IContactStore, public core::ICallLog {
public:
    SqliteStore();
    ~SqliteStore() override;

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Opens or creates the file (":memory:" for a private in-memory database) and brings it to the
    // current schema. Any failure leaves the store closed.
    core::StoreStatus open(const std::filesystem::path& path);
    void close();
    bool isOpen() const;
    // The message of the last failure; kept across later successes.
    std::string lastError() const;
    void setContentLanguage(std::string language);

    // The file's schema number; 0 when closed or unreadable.
    int schemaVersion() const;
    // Runs an owner's table text once per raised version.
    core::StoreStatus declareCollections(const std::string& owner, int version, const std::string& tables);
    // Empties the database file in place and opens it again as a new file.
    core::StoreStatus recreate();

    // IContactStore
    core::StoreStatus contacts(std::vector<core::Contact>& out) override;
    core::StoreStatus save(core::Contact& contact) override;
    core::StoreStatus removeContact(const std::string& id) override;

    // ICallLog
    core::StoreStatus record(core::CallRecord& call) override;
    core::StoreStatus calls(const core::CallLogQuery& query, std::vector<core::CallRecord>& out) override;
    core::StoreStatus removeCall(const std::string& id) override;
    core::StoreStatus clearCalls() override;
    core::StoreStatus removeCallsBefore(core::WallTime before, std::int32_t& removed) override;

private:
    core::StoreStatus execute(const char* sql);
    core::StoreStatus remember(int code);
    core::StoreStatus migrate();
    core::StoreStatus refuseUnsupportedSchema();
    core::StoreStatus resetInPlace();
    core::StoreStatus countRecordingsOn(const std::string& callId);
    core::StoreStatus deleteOneById(const char* sql, const std::string& id);
    void closeHandle();

    mutable std::recursive_mutex mutex_;
    sqlite3* handle_ = nullptr;
    std::filesystem::path path_;
    std::string errorText_;
    std::string contentLanguage_ = "en";
};

}  // namespace tovalin::storage
