#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "tovalin/core/foundation/event_loop.h"
#include "tovalin/plugins/storage/held_calls.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::plugins::storage {

// Keeps the one database connection on a thread of its own: the file is opened, made again,
// declared into and seeded there, and the work handed over runs there in posting order.
class StorageHost : public IStorageAccess {
public:
    struct Declaration {
        std::string owner;
        int version = 0;
        std::string ddl;
        std::vector<::tovalin::storage::AddedColumn> added;
    };

    class QueuedCallLog;

    StorageHost();
    ~StorageHost() override;

    StorageHost(const StorageHost&) = delete;
    StorageHost& operator=(const StorageHost&) = delete;

    // Starts the store thread, which opens the file first; a second start does nothing.
    void start(std::filesystem::path path, std::function<void(core::StoreStatus)> onStatus);
    // Lets the work already posted run, closes the store and joins the thread.
    void stop();

    void post(std::function<void(core::IContactStore&, core::ICallLog&)> work) override;
    void withRecordings(std::function<void(core::IRecordingStore&)> work) override;
    core::IJobStore* jobs() override;
    core::IProviderStore* providers() override;
    core::ITranscriptStore* transcripts() override;
    core::ITaxonomyStore* taxonomy() override;
    core::ITemplateStore* templates() override;
    core::IAutomationStore* automations() override;
    core::IArtifactStore* artifacts() override;
    core::IUsageStore* usage() override;
    core::IRecordingStore* library() override;
    core::IContactStore* contacts() override;
    core::ICallLog* callLog() override;
    void setHistoryListener(std::function<void(bool waiting)> listener) override;
    core::ICallLog* history() override;
    core::StoreStatus status() const override;
    void startAgain(std::function<void(core::StoreStatus)> done) override;
    void setContentLanguage(std::string language) override;
    using IStorageAccess::declareCollections;
    void declareCollections(std::string owner, int version, std::string ddl,
                            std::span<const ::tovalin::storage::AddedColumn> added) override;
    void seedShippedDictionaries() override;
    void seedShippedPrompts() override;
    const std::filesystem::path& file() const override;
    void attachConnection(::tovalin::storage::SqliteStore& connection) override;
    void detachConnection(::tovalin::storage::SqliteStore& connection) override;

private:
    struct Queued {
        std::function<void()> task;
        // A write of the queued call log: a run of them is stored in one transaction.
        bool history = false;
    };

    // Every piece of store work goes through one queue, run on the store thread in order.
    void enqueue(std::function<void()> task, bool history = false);
    void runQueued();
    void makeAgain(const std::function<void(core::StoreStatus)>& done);
    void writeWhatWasHeld();
    // The store thread: a history row of the queued call log, written, held beside the database
    // while it cannot be used, or kept waiting when the database does not take it.
    void writeRow(core::CallRecord call);
    // Keeps the row, as last changed, until the database takes it, and says so once.
    void keepWaiting(core::CallRecord call);
    // Tries the rows that wait again, and again a while later until the database has taken them all.
    void writeWhatWaits();
    void tellHistory(bool waiting);

    std::filesystem::path databasePath;
    // Appended by the plug-ins' threads, replayed by the store thread.
    std::mutex declarationsMutex;
    std::vector<Declaration> declarations;
    std::atomic<bool> wantDictionaries{false};
    std::atomic<bool> wantPrompts{false};
    std::mutex queueMutex;
    std::vector<Queued> queue;
    core::EventLoop storeLoop;
    std::unique_ptr<::tovalin::storage::SqliteStore> store;
    std::unique_ptr<QueuedCallLog> queuedLog;
    std::thread storeThread;
    std::atomic<core::StoreStatus> storeStatus{core::StoreStatus::unavailable};
    // History rows written while the database could not be used, kept beside it until it can be;
    // the store thread's own.
    HeldCalls heldCalls;
    // The store thread's own: the rows written in the history transaction under way, and those the
    // database did not take (also kept in the held-calls file where its disk takes them), with the
    // next try of them.
    std::vector<core::CallRecord> batchRows;
    std::vector<core::CallRecord> waitingRows;
    std::uint64_t writeAgainTimer = 0;
    std::mutex historyListenerMutex;
    std::function<void(bool)> historyListener;
    // Held for a whole re-creation, so a connection detached afterwards is no longer touched.
    std::mutex connectionsMutex;
    std::vector<::tovalin::storage::SqliteStore*> connections;
};

// Call history written without waiting: every write is copied to the store thread and carried out
// there by the store's own call log, in order with the rest of the store's work; writes that wait
// there together are stored in one transaction. It cannot read.
class StorageHost::QueuedCallLog : public core::ICallLog {
public:
    explicit QueuedCallLog(StorageHost& owner);

    core::StoreStatus record(core::CallRecord& call) override;
    core::StoreStatus calls(const core::CallLogQuery& query, std::vector<core::CallRecord>& out) override;
    core::StoreStatus removeCall(const std::string& id) override;
    core::StoreStatus clearCalls() override;
    core::StoreStatus removeCallsBefore(core::WallTime before, std::int32_t& removed) override;
    core::StoreStatus noteTalking(const std::string& id, std::int64_t seconds) override;

private:
    StorageHost* host;
};

}  // namespace tovalin::plugins::storage
