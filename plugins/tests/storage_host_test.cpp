#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "plugin_test_support.h"
#include "storage_test_support.h"
#include "support/temporary_folder.h"
#include "tovalin/plugins/directory/collections.h"
#include "tovalin/plugins/taxonomy/collections.h"
#include "tovalin/plugins/tovalin/collections.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::plugins {
namespace {

using core::StoreStatus;
using storage::StorageHost;
using testing::drained;
using ::tovalin::storage::testing::RawDatabase;
using ::tovalin::storage::testing::TemporaryFolder;

void declareTelephoneAndDirectory(storage::IStorageAccess& access) {
    access.declareCollections(std::string(tovalin::collectionsOwner), tovalin::collectionsVersion,
                              std::string(tovalin::collectionsDdl));
    access.declareCollections(std::string(directory::collectionsOwner), directory::collectionsVersion,
                              std::string(directory::collectionsDdl));
}

core::CallRecord callTo(std::string number) {
    core::CallRecord call;
    call.startedAt = ::tovalin::storage::testing::at(::tovalin::storage::testing::kBase);
    call.direction = core::CallDirection::outgoing;
    call.number = std::move(number);
    return call;
}

TEST(StorageHostBeforeStart, IsUnavailableAndDropsWhatCannotRunYet) {
    StorageHost host;
    EXPECT_EQ(host.status(), StoreStatus::unavailable);
    bool told = false;
    host.startAgain([&told](StoreStatus) { told = true; });
    host.stop();
    host.stop();
    EXPECT_FALSE(told);
    for (core::ICallLog* log : {host.history(), host.callLog()}) {
        EXPECT_NE(log, nullptr);
    }
    EXPECT_EQ(static_cast<void*>(host.templates()), static_cast<void*>(host.templates()));
}

TEST(StorageHostOpening, TellsTheStatusOnceTheFileIsOpen) {
    TemporaryFolder folder;
    StorageHost host;
    std::promise<StoreStatus> told;
    host.start(folder.path() / "tovalin.db", [&told](StoreStatus status) { told.set_value(status); });
    auto future = told.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::minutes(1)), std::future_status::ready);
    EXPECT_EQ(future.get(), StoreStatus::ok);
    EXPECT_EQ(host.status(), StoreStatus::ok);
    EXPECT_EQ(host.file(), folder.path() / "tovalin.db");
}

TEST(StorageHostOpening, KeepsTheServiceWhenTheFileWillNotOpen) {
    TemporaryFolder folder;
    ::tovalin::storage::testing::LogCapture log;
    StorageHost host;
    std::promise<StoreStatus> told;
    // A directory where the file should be.
    host.start(folder.path(), [&told](StoreStatus status) { told.set_value(status); });
    auto future = told.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::minutes(1)), std::future_status::ready);
    const StoreStatus status = future.get();
    EXPECT_NE(status, StoreStatus::ok);
    EXPECT_EQ(host.status(), status);
    bool said = false;
    for (const auto& line : log.lines()) {
        said = said || (line.level == core::LogLevel::error && line.component == "storage" &&
                        line.message.starts_with("database unavailable: " + std::string(core::toString(status))));
    }
    EXPECT_TRUE(said);
    core::Contact contact;
    contact.name = "Ada";
    EXPECT_NE(host.contacts()->save(contact), StoreStatus::ok);
}

class StorageHostTest : public testing::StartedStorage {};

// Whoever hands work over never waits for the database: with the file locked by another writer,
// declarations, seeding, posted work and call history all return at once and happen afterwards.
TEST_F(StorageHostTest, TheStoreThreadDoesEveryWrite) {
    RawDatabase other(file);
    ASSERT_EQ(other.run("BEGIN IMMEDIATE;"), SQLITE_OK) << other.error();

    declareTelephoneAndDirectory(host);
    host.declareCollections(std::string(taxonomy::collectionsOwner), taxonomy::collectionsVersion,
                            std::string(taxonomy::collectionsDdl));
    host.seedShippedDictionaries();
    host.declareCollections("", 1, "CREATE TABLE never_made (x);");
    host.declareCollections("nobody", 1, "");
    host.post({});
    std::promise<std::thread::id> worker;
    host.post([&worker](core::IContactStore& contacts, core::ICallLog&) {
        core::Contact contact;
        contact.name = "Ada";
        contact.number = "100";
        contacts.save(contact);
        worker.set_value(std::this_thread::get_id());
    });
    core::CallRecord call = callTo("200");
    EXPECT_EQ(host.callLog()->record(call), StoreStatus::ok);
    EXPECT_EQ(host.status(), StoreStatus::ok);
    EXPECT_EQ(other.number("SELECT COUNT(*) FROM sqlite_master WHERE name = 'calls';"), 0);

    ASSERT_EQ(other.run("COMMIT;"), SQLITE_OK);
    ASSERT_TRUE(drained(host));
    EXPECT_NE(worker.get_future().get(), std::this_thread::get_id());
    EXPECT_EQ(other.number("SELECT COUNT(*) FROM contacts;"), 1);
    EXPECT_EQ(other.text("SELECT number FROM calls WHERE id = '" + call.id + "';"), "200");
    EXPECT_GT(other.number("SELECT COUNT(*) FROM taxonomy_entries;"), 0);
    EXPECT_EQ(other.number("SELECT COUNT(*) FROM sqlite_master WHERE name = 'never_made';"), 0);
    EXPECT_EQ(other.number("SELECT COUNT(*) FROM schema_versions WHERE owner = 'nobody';"), 0);
}

// Stands in for the engine host's own connection and says whether it was open when the file was
// emptied.
class WatchingSink : public core::ILogSink {
public:
    explicit WatchingSink(::tovalin::storage::SqliteStore& watched) : watched_(watched) {}
    void write(const core::LogRecord& record) override {
        if (std::string_view(record.message).starts_with("the database was thrown away")) {
            openWhileEmptied = watched_.isOpen();
            ++emptied;
        }
    }
    std::atomic<bool> openWhileEmptied{true};
    std::atomic<int> emptied{0};

private:
    ::tovalin::storage::SqliteStore& watched_;
};

TEST_F(StorageHostTest, StartingAgainClosesAndReopensTheOtherConnectionsAndDeclaresEverythingAgain) {
    declareTelephoneAndDirectory(host);
    host.declareCollections(std::string(taxonomy::collectionsOwner), taxonomy::collectionsVersion,
                            std::string(taxonomy::collectionsDdl));
    host.seedShippedDictionaries();
    ::tovalin::storage::SqliteStore engine;
    ASSERT_EQ(engine.open(file), StoreStatus::ok);
    host.attachConnection(engine);
    host.attachConnection(engine);
    core::CallRecord before = callTo("100");
    ASSERT_TRUE(drained(host));
    ASSERT_EQ(engine.record(before), StoreStatus::ok) << engine.lastError();

    auto sink = std::make_shared<WatchingSink>(engine);
    core::Logger::instance().setSink(sink);
    std::promise<StoreStatus> made;
    host.startAgain([&made](StoreStatus status) { made.set_value(status); });
    auto future = made.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::minutes(1)), std::future_status::ready);
    core::Logger::instance().setSink(nullptr);
    EXPECT_EQ(future.get(), StoreStatus::ok);
    EXPECT_EQ(sink->emptied, 1);
    EXPECT_FALSE(sink->openWhileEmptied);

    // The engine's connection works on the new file straight away, with every table back.
    ASSERT_TRUE(engine.isOpen());
    std::vector<core::CallRecord> calls;
    core::CallLogQuery everything;
    everything.limit = 10;
    ASSERT_EQ(engine.calls(everything, calls), StoreStatus::ok) << engine.lastError();
    EXPECT_TRUE(calls.empty());
    core::CallRecord after = callTo("300");
    ASSERT_EQ(engine.record(after), StoreStatus::ok) << engine.lastError();
    RawDatabase reader(file);
    EXPECT_EQ(reader.number("SELECT COUNT(*) FROM calls;"), 1);
    EXPECT_EQ(reader.number("SELECT COUNT(*) FROM sqlite_master WHERE name = 'contacts';"), 1);
    EXPECT_GT(reader.number("SELECT COUNT(*) FROM taxonomy_entries;"), 0);

    // Detached, it is left alone.
    host.detachConnection(engine);
    std::promise<StoreStatus> again;
    host.startAgain([&again](StoreStatus status) { again.set_value(status); });
    auto second = again.get_future();
    ASSERT_EQ(second.wait_for(std::chrono::minutes(1)), std::future_status::ready);
    EXPECT_EQ(second.get(), StoreStatus::ok);
    EXPECT_TRUE(engine.isOpen());
}

TEST_F(StorageHostTest, TheQueuedCallLogAnswersAtOnce) {
    declareTelephoneAndDirectory(host);
    core::ICallLog& log = *host.callLog();
    core::CallRecord fresh = callTo("100");
    EXPECT_EQ(log.record(fresh), StoreStatus::ok);
    EXPECT_EQ(fresh.id.size(), 36u);
    EXPECT_TRUE(std::all_of(fresh.id.begin(), fresh.id.end(),
                            [](char c) { return c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
        << fresh.id;
    core::CallRecord named = callTo("200");
    named.id = "kept-id";
    EXPECT_EQ(log.record(named), StoreStatus::ok);
    EXPECT_EQ(named.id, "kept-id");

    std::vector<core::CallRecord> untouched(1);
    EXPECT_EQ(log.calls(core::CallLogQuery{}, untouched), StoreStatus::unavailable);
    EXPECT_EQ(untouched.size(), 1u);

    core::CallRecord gone = callTo("300");
    EXPECT_EQ(log.record(gone), StoreStatus::ok);
    EXPECT_EQ(log.removeCall(gone.id), StoreStatus::ok);
    std::int32_t removed = 7;
    EXPECT_EQ(log.removeCallsBefore(::tovalin::storage::testing::at(::tovalin::storage::testing::kBase + 1), removed),
              StoreStatus::ok);
    EXPECT_EQ(removed, 0);
    core::CallRecord later = callTo("400");
    later.startedAt = ::tovalin::storage::testing::at(::tovalin::storage::testing::kBase + 10);
    EXPECT_EQ(log.record(later), StoreStatus::ok);
    ASSERT_TRUE(drained(host));
    RawDatabase reader(file);
    EXPECT_EQ(reader.column("SELECT number FROM calls;"), std::vector<std::string>{"400"});
    EXPECT_EQ(log.clearCalls(), StoreStatus::ok);
    ASSERT_TRUE(drained(host));
    EXPECT_EQ(reader.number("SELECT COUNT(*) FROM calls;"), 0);
}

// Calls made while the database cannot be used keep their rows beside it, through the end of the
// run: they are written once the database can be used, whether it is made again or is back at the
// next start, each as last written and without the ones taken back meanwhile.
TEST(StorageHostHeldCalls, RowsWrittenWhileTheDatabaseCannotBeUsedOutliveTheRunAndAreWrittenOnceItCan) {
    const std::vector<std::string> waysBack = {"made again", "back at the next start"};
    for (const std::string& wayBack : waysBack) {
        SCOPED_TRACE(wayBack);
        TemporaryFolder folder;
        const std::filesystem::path file = folder.path() / "tovalin.db";
        core::testing::writeFile(file, std::string(4096, 'x'));
        core::CallRecord answered = callTo("100");
        {
            StorageHost host;
            host.start(file, [](StoreStatus) {});
            declareTelephoneAndDirectory(host);
            ASSERT_TRUE(drained(host));
            ASSERT_NE(host.status(), StoreStatus::ok);
            core::ICallLog& log = *host.callLog();
            answered.answered = true;
            ASSERT_EQ(log.record(answered), StoreStatus::ok);
            answered.durationSeconds = 42;
            answered.endReason = core::CallEndReason::remoteHangup;
            ASSERT_EQ(log.record(answered), StoreStatus::ok);
            core::CallRecord takenBack = callTo("200");
            ASSERT_EQ(log.record(takenBack), StoreStatus::ok);
            ASSERT_EQ(log.removeCall(takenBack.id), StoreStatus::ok);
            ASSERT_TRUE(drained(host));
        }
        std::filesystem::path held = file;
        held += ".held-calls";
        ASSERT_TRUE(std::filesystem::exists(held));

        if (wayBack == "back at the next start") {
            std::filesystem::remove(file);
        }
        ::tovalin::storage::testing::LogCapture said;
        StorageHost host;
        host.start(file, [](StoreStatus) {});
        declareTelephoneAndDirectory(host);
        ASSERT_TRUE(drained(host));
        if (wayBack == "made again") {
            ASSERT_NE(host.status(), StoreStatus::ok);
            EXPECT_TRUE(std::filesystem::exists(held)) << "kept while the database still cannot be used";
            std::promise<StoreStatus> made;
            host.startAgain([&made](StoreStatus status) { made.set_value(status); });
            auto future = made.get_future();
            ASSERT_EQ(future.wait_for(std::chrono::minutes(1)), std::future_status::ready);
            ASSERT_EQ(future.get(), StoreStatus::ok);
        }
        ASSERT_EQ(host.status(), StoreStatus::ok);
        RawDatabase reader(file);
        EXPECT_EQ(reader.column("SELECT id || ' ' || duration_seconds || ' ' || end_reason FROM calls;"),
                  std::vector<std::string>{answered.id + " 42 remote-hangup"});
        EXPECT_FALSE(std::filesystem::exists(held));
        bool told = false;
        for (const auto& line : said.lines()) {
            told = told || line.message == "wrote 1 call(s) made while the database could not be used";
        }
        EXPECT_TRUE(told);
    }
}

// Several threads write history at once: every row arrives, and each thread's rows, removals
// included, are carried out in the order that thread made them.
TEST(QueuedCallLogUnderLoad, LosesNothingAndKeepsEachWritersOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 25'000;
    TemporaryFolder folder(testing::memoryOrTemporary());
    StorageHost host;
    host.start(folder.path() / "tovalin.db", [](StoreStatus) {});
    declareTelephoneAndDirectory(host);
    ASSERT_TRUE(drained(host));
    ASSERT_EQ(host.status(), StoreStatus::ok);

    std::vector<std::thread> writers;
    for (int writer = 0; writer < kThreads; ++writer) {
        writers.emplace_back([&host, writer] {
            core::ICallLog& log = *host.callLog();
            for (int sequence = 0; sequence < kEach; ++sequence) {
                core::CallRecord call = callTo(std::to_string(sequence));
                call.accountId = "writer-" + std::to_string(writer);
                log.record(call);
                // Every tenth call is taken back at once; it must never stay.
                if (sequence % 10 == 9) {
                    log.removeCall(call.id);
                }
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    // A hundred thousand queued writes take a while on a busy machine; order is what is judged here.
    ASSERT_TRUE(drained(host, std::chrono::minutes(4)));

    RawDatabase reader(folder.path() / "tovalin.db");
    EXPECT_EQ(reader.number("SELECT COUNT(*) FROM calls;"), kThreads * (kEach - kEach / 10));
    EXPECT_EQ(reader.number("SELECT COUNT(*) FROM calls WHERE CAST(number AS INTEGER) % 10 = 9;"), 0);
    for (int writer = 0; writer < kThreads; ++writer) {
        const std::string account = "'writer-" + std::to_string(writer) + "'";
        EXPECT_EQ(reader.number("SELECT COUNT(*) FROM (SELECT CAST(number AS INTEGER) AS n, LAG(CAST(number AS "
                                "INTEGER)) OVER (ORDER BY rowid) AS previous FROM calls WHERE account_id = " +
                                account + ") WHERE previous >= n;"),
                  0)
            << account;
    }
}

}  // namespace
}  // namespace tovalin::plugins
