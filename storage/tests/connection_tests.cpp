#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

#include "migration_steps.h"
#include "sqlite_results.h"
#include "storage_test_support.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {
namespace {

using core::StoreStatus;
using testing::RawDatabase;

class ConnectionTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return databaseFileIn(folder_.path()); }

    void declareCallTables(SqliteStore& store) {
        ASSERT_EQ(store.declareCollections("tovalin", 1, testing::kTelephoneTables), StoreStatus::ok);
        ASSERT_EQ(store.declareCollections("mediastorage", 1, testing::kMediaTables), StoreStatus::ok);
    }

    static core::CallRecord callFrom(const std::string& number) {
        core::CallRecord call;
        call.number = number;
        call.startedAt = core::WallTime(std::chrono::seconds(1'700'000'000));
        return call;
    }

    testing::TemporaryFolder folder_;
};

TEST(DatabaseFileTest, IsTovalinDbInTheGivenDirectory) {
    EXPECT_EQ(databaseFileIn("/some/where"), std::filesystem::path("/some/where/tovalin.db"));
    EXPECT_EQ(defaultDatabaseFile().filename(), "tovalin.db");
}

TEST_F(ConnectionTest, OpeningCreatesMissingDirectoriesAndANewFileAtTheCurrentSchema) {
    const auto path = folder_.path() / "a" / "b" / "tovalin.db";
    SqliteStore store;
    ASSERT_EQ(store.open(path), StoreStatus::ok) << store.lastError();
    EXPECT_TRUE(store.isOpen());
    EXPECT_EQ(store.schemaVersion(), kCurrentSchema);
    EXPECT_TRUE(std::filesystem::is_regular_file(path));

    RawDatabase raw(path);
    EXPECT_EQ(raw.column("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;"),
              std::vector<std::string>{"seeded"});
    EXPECT_EQ(raw.text("PRAGMA journal_mode;"), "wal");
}

TEST_F(ConnectionTest, MemoryDatabaseMakesNoFileAndKeepsItsJournal) {
    SqliteStore store;
    ASSERT_EQ(store.open(":memory:"), StoreStatus::ok) << store.lastError();
    EXPECT_EQ(store.schemaVersion(), kCurrentSchema);
    EXPECT_FALSE(std::filesystem::exists(":memory:"));
    ASSERT_EQ(store.declareCollections("probe", 1,
                                       "CREATE TABLE probe AS SELECT name FROM sqlite_master WHERE type = 'table';"),
              StoreStatus::ok);
    std::vector<core::Contact> contacts;
    EXPECT_EQ(store.contacts(contacts), StoreStatus::failed);  // no plug-in declared contacts
    EXPECT_NE(store.lastError().find("no such table"), std::string::npos);
}

TEST_F(ConnectionTest, DatabaseFileAndItsNeighboursArePrivateToTheOwner) {
    ::umask(022);  // files made by default would be readable by everybody
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok) << store.lastError();
    declareCallTables(store);
    auto call = callFrom("+15550100");
    ASSERT_EQ(store.record(call), StoreStatus::ok) << store.lastError();

    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path path = file().string() + suffix;
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_EQ(testing::permissionBits(path), 0600u) << path;
    }
}

TEST_F(ConnectionTest, AnExistingReadableFileIsMadePrivateWhenOpened) {
    { SqliteStore first; ASSERT_EQ(first.open(file()), StoreStatus::ok); }
    std::filesystem::permissions(file(), std::filesystem::perms(0644));
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok) << store.lastError();
    EXPECT_EQ(testing::permissionBits(file()), 0600u);
}

TEST_F(ConnectionTest, AFileThatIsNoDatabaseIsMalformedAndLeftAsItWas) {
    const std::string garbage(4096, 'x');
    std::ofstream(file(), std::ios::binary) << garbage;
    SqliteStore store;
    EXPECT_EQ(store.open(file()), StoreStatus::malformed);
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(store.lastError(), "file is not a database");
    EXPECT_EQ(testing::fileBytes(file()), garbage);
    EXPECT_FALSE(std::filesystem::exists(file().string() + "-wal"));
}

TEST_F(ConnectionTest, AParentThatIsAFileMakesTheLocationUnwritable) {
    std::ofstream(folder_.path() / "blocker") << "a file, not a folder";
    SqliteStore store;
    EXPECT_EQ(store.open(folder_.path() / "blocker" / "inner" / "tovalin.db"), StoreStatus::unwritable);
    EXPECT_FALSE(store.isOpen());
    EXPECT_FALSE(store.lastError().empty());
}

TEST_F(ConnectionTest, AFolderInPlaceOfTheFileCannotBeOpened) {
    std::filesystem::create_directories(file());
    SqliteStore store;
    EXPECT_EQ(store.open(file()), StoreStatus::unwritable);
    EXPECT_FALSE(store.isOpen());
    EXPECT_FALSE(store.lastError().empty());
}

TEST_F(ConnectionTest, AReadOnlyFolderIsUnwritable) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not bind the superuser";
    }
    const auto locked = folder_.path() / "locked";
    std::filesystem::create_directories(locked);
    std::filesystem::permissions(locked, std::filesystem::perms(0500));
    SqliteStore store;
    EXPECT_EQ(store.open(locked / "tovalin.db"), StoreStatus::unwritable);
    std::filesystem::permissions(locked, std::filesystem::perms(0700));
}

// A file-size limit stands in for a full disk; the child process carries it, not the test.
TEST_F(ConnectionTest, AFullDiskMakesWritesUnwritable) {
    {
        SqliteStore store;
        ASSERT_EQ(store.open(file()), StoreStatus::ok);
        declareCallTables(store);
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{256 * 1024, 256 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SqliteStore store;
        if (store.open(file()) != StoreStatus::ok) {
            ::_exit(10);
        }
        const std::string big(1024 * 1024, 'n');
        auto call = callFrom(big);
        const StoreStatus status = store.record(call);
        ::_exit(status == StoreStatus::unwritable ? 0 : 20 + static_cast<int>(status));
    }
    int result = 0;
    ASSERT_EQ(::waitpid(child, &result, 0), child);
    ASSERT_TRUE(WIFEXITED(result));
    EXPECT_EQ(WEXITSTATUS(result), 0);
}

TEST_F(ConnectionTest, EveryOperationOfAClosedStoreIsUnavailableAndKeepsTheLastError) {
    SqliteStore store;
    std::ofstream(file(), std::ios::binary) << std::string(1024, 'z');
    ASSERT_EQ(store.open(file()), StoreStatus::malformed);
    const std::string earlier = store.lastError();

    std::vector<core::Contact> contacts{core::Contact{}};
    std::vector<core::CallRecord> calls{core::CallRecord{}};
    core::Contact contact;
    core::CallRecord call;
    std::int32_t removed = 42;
    const std::vector<std::pair<const char*, std::function<StoreStatus()>>> operations{
        {"contacts", [&] { return store.contacts(contacts); }},
        {"save", [&] { return store.save(contact); }},
        {"removeContact", [&] { return store.removeContact("x"); }},
        {"record", [&] { return store.record(call); }},
        {"calls", [&] { return store.calls({}, calls); }},
        {"removeCall", [&] { return store.removeCall("x"); }},
        {"clearCalls", [&] { return store.clearCalls(); }},
        {"removeCallsBefore", [&] { return store.removeCallsBefore(core::WallTime{}, removed); }},
        {"declareCollections", [&] { return store.declareCollections("tovalin", 1, testing::kTelephoneTables); }},
    };
    for (const auto& [name, operation] : operations) {
        EXPECT_EQ(operation(), StoreStatus::unavailable) << name;
        EXPECT_EQ(store.lastError(), earlier) << name;
    }
    EXPECT_EQ(contacts.size(), 1u);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(contact.id.empty());
    EXPECT_TRUE(call.id.empty());
    EXPECT_EQ(removed, 42);
    EXPECT_EQ(store.schemaVersion(), 0);
}

TEST_F(ConnectionTest, TheLastErrorOutlivesLaterSuccesses) {
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok);
    EXPECT_EQ(store.lastError(), "");
    EXPECT_EQ(store.removeCall("x"), StoreStatus::failed);  // no calls table yet
    const std::string message = store.lastError();
    EXPECT_NE(message.find("no such table: calls"), std::string::npos) << message;
    declareCallTables(store);
    EXPECT_EQ(store.removeCall("x"), StoreStatus::missing);
    EXPECT_EQ(store.clearCalls(), StoreStatus::ok);
    EXPECT_EQ(store.lastError(), message);
}

TEST_F(ConnectionTest, OpeningAgainKeepsOnlyTheSecondConnection) {
    const auto second = folder_.path() / "second.db";
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok);
    ASSERT_EQ(store.open(second), StoreStatus::ok);
    declareCallTables(store);
    auto call = callFrom("+15550100");
    ASSERT_EQ(store.record(call), StoreStatus::ok);
    RawDatabase first(file());
    EXPECT_EQ(first.number("SELECT COUNT(*) FROM sqlite_master WHERE name = 'calls';"), 0);
    RawDatabase other(second);
    EXPECT_EQ(other.number("SELECT COUNT(*) FROM calls;"), 1);

    ASSERT_EQ(store.recreate(), StoreStatus::ok) << store.lastError();
    EXPECT_EQ(other.number("SELECT COUNT(*) FROM sqlite_master WHERE name = 'calls';"), 0);
    EXPECT_EQ(other.text("PRAGMA user_version;"), std::to_string(kCurrentSchema));
}

TEST_F(ConnectionTest, OurSqlFunctionsFoldTextAndNumbersAndKeepNull) {
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok);
    ASSERT_EQ(store.declareCollections(
                  "probe", 1,
                  "CREATE TABLE probe AS SELECT casefold(NULL) IS NULL AS folded_null,"
                  " numberkey(NULL) IS NULL AS keyed_null, casefold('ЖЕНЯ Σοφία ÄBC') AS folded,"
                  " numberkey('+1 (555) 010-20') AS keyed, casefold(x'') AS folded_empty;"),
              StoreStatus::ok)
        << store.lastError();
    RawDatabase raw(file());
    EXPECT_EQ(raw.text("SELECT folded_null FROM probe;"), "1");
    EXPECT_EQ(raw.text("SELECT keyed_null FROM probe;"), "1");
    EXPECT_EQ(raw.text("SELECT folded FROM probe;"), core::casefolded("ЖЕНЯ Σοφία ÄBC"));
    EXPECT_EQ(raw.text("SELECT keyed FROM probe;"), core::numberKey("+1 (555) 010-20"));
    EXPECT_EQ(raw.text("SELECT folded_empty FROM probe;"), "");
}

struct ResultCase {
    int code;
    StoreStatus status;
};

class ResultMappingTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ResultMappingTest, MapsTheSqliteResultToAStatus) {
    EXPECT_EQ(statusForSqliteResult(GetParam().code), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPrimaryCode, ResultMappingTest,
    ::testing::Values(ResultCase{SQLITE_OK, StoreStatus::ok}, ResultCase{SQLITE_ROW, StoreStatus::ok},
                      ResultCase{SQLITE_DONE, StoreStatus::ok}, ResultCase{SQLITE_PERM, StoreStatus::unwritable},
                      ResultCase{SQLITE_READONLY, StoreStatus::unwritable},
                      ResultCase{SQLITE_IOERR, StoreStatus::unwritable},
                      ResultCase{SQLITE_IOERR_WRITE, StoreStatus::unwritable},
                      ResultCase{SQLITE_FULL, StoreStatus::unwritable},
                      ResultCase{SQLITE_CANTOPEN, StoreStatus::unwritable},
                      ResultCase{SQLITE_AUTH, StoreStatus::unwritable}, ResultCase{SQLITE_BUSY, StoreStatus::busy},
                      ResultCase{SQLITE_BUSY_SNAPSHOT, StoreStatus::busy}, ResultCase{SQLITE_LOCKED, StoreStatus::busy},
                      ResultCase{SQLITE_CORRUPT, StoreStatus::malformed},
                      ResultCase{SQLITE_FORMAT, StoreStatus::malformed},
                      ResultCase{SQLITE_NOTADB, StoreStatus::malformed}, ResultCase{SQLITE_ERROR, StoreStatus::failed},
                      ResultCase{SQLITE_NOMEM, StoreStatus::failed},
                      ResultCase{SQLITE_CONSTRAINT, StoreStatus::failed},
                      ResultCase{SQLITE_CONSTRAINT_UNIQUE, StoreStatus::failed},
                      ResultCase{SQLITE_MISMATCH, StoreStatus::failed}, ResultCase{SQLITE_MISUSE, StoreStatus::failed}));

TEST_F(ConnectionTest, TwoConnectionsWritingAtOnceBothSucceed) {
    {
        SqliteStore store;
        ASSERT_EQ(store.open(file()), StoreStatus::ok);
        declareCallTables(store);
    }
    constexpr int perWriter = 40;
    const auto write = [&](const std::string& prefix, int& failures) {
        SqliteStore store;
        if (store.open(file()) != StoreStatus::ok) {
            failures = perWriter;
            return;
        }
        for (int i = 0; i < perWriter; ++i) {
            auto call = callFrom(prefix + std::to_string(i));
            call.callId = prefix + std::to_string(i);
            if (store.record(call) != StoreStatus::ok) {
                ++failures;
            }
        }
    };
    int firstFailures = 0;
    int secondFailures = 0;
    std::thread first(write, "+1555", std::ref(firstFailures));
    std::thread second(write, "+4420", std::ref(secondFailures));
    first.join();
    second.join();
    EXPECT_EQ(firstFailures, 0);
    EXPECT_EQ(secondFailures, 0);
    RawDatabase raw(file());
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM calls;"), 2 * perWriter);
}

TEST_F(ConnectionTest, OneStoreIsSafeFromManyThreads) {
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok);
    declareCallTables(store);
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                auto call = callFrom("+" + std::to_string(t) + std::to_string(i));
                std::vector<core::CallRecord> page;
                core::CallLogQuery query;
                query.limit = 5;
                if (store.record(call) != StoreStatus::ok || store.calls(query, page) != StoreStatus::ok) {
                    ++failures;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures.load(), 0);
    std::vector<core::CallRecord> all;
    core::CallLogQuery query;
    query.limit = -1;
    ASSERT_EQ(store.calls(query, all), StoreStatus::ok);
    EXPECT_EQ(all.size(), 80u);
}

TEST_F(ConnectionTest, ASecondProcessWritesTheSameFile) {
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok);
    declareCallTables(store);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SqliteStore other;
        if (other.open(file()) != StoreStatus::ok) {
            ::_exit(10);
        }
        for (int i = 0; i < 100; ++i) {
            auto call = callFrom("+4420" + std::to_string(i));
            // The child inherits the parent's generator state, so it names its rows itself.
            call.id = "child-" + std::to_string(i);
            if (other.record(call) != StoreStatus::ok) {
                std::fprintf(stderr, "child: %s\n", other.lastError().c_str());
                ::_exit(11);
            }
        }
        ::_exit(0);
    }
    int failures = 0;
    for (int i = 0; i < 100; ++i) {
        auto call = callFrom("+1555" + std::to_string(i));
        failures += store.record(call) == StoreStatus::ok ? 0 : 1;
    }
    int result = 0;
    ASSERT_EQ(::waitpid(child, &result, 0), child);
    ASSERT_TRUE(WIFEXITED(result));
    EXPECT_EQ(WEXITSTATUS(result), 0);
    EXPECT_EQ(failures, 0);
    std::vector<core::CallRecord> all;
    core::CallLogQuery query;
    query.limit = -1;
    ASSERT_EQ(store.calls(query, all), StoreStatus::ok);
    EXPECT_EQ(all.size(), 200u);
}

// Waits out the whole busy time-out of five seconds.
TEST_F(ConnectionTest, AWriterHoldingTheLockBeyondTheTimeOutMakesAWriteBusy) {
    SqliteStore store;
    ASSERT_EQ(store.open(file()), StoreStatus::ok);
    declareCallTables(store);
    RawDatabase holder(file());
    ASSERT_EQ(holder.run("BEGIN IMMEDIATE; INSERT INTO calls (id) VALUES ('held');"), SQLITE_OK) << holder.error();

    auto call = callFrom("+15550100");
    EXPECT_EQ(store.record(call), StoreStatus::busy);
    EXPECT_EQ(store.lastError(), "database is locked");
    ASSERT_EQ(holder.run("COMMIT;"), SQLITE_OK);

    std::vector<core::CallRecord> all;
    core::CallLogQuery query;
    query.limit = -1;
    ASSERT_EQ(store.calls(query, all), StoreStatus::ok);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].id, "held");
}

}  // namespace
}  // namespace tovalin::storage
