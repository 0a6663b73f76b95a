#include "tovalin/plugins/storage/storage_host.h"

#include <algorithm>
#include <string>
#include <utility>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"

namespace tovalin::plugins::storage {

using core::StoreStatus;

namespace {

// How often the history rows the database did not take are tried again.
constexpr std::int64_t kWriteAgainMs = 5000;

void logFailure(std::string_view what, StoreStatus status, const ::tovalin::storage::SqliteStore& store) {
    core::Logger::instance().log(core::LogLevel::error, "storage",
                                 std::string(what) + std::string(core::toString(status)) + " (" + store.lastError() +
                                     ")");
}

}  // namespace

IStorageAccess::~IStorageAccess() = default;

void IStorageAccess::declareCollections(std::string owner, int version, std::string ddl) {
    declareCollections(std::move(owner), version, std::move(ddl), {});
}

StorageHost::StorageHost()
    : store(std::make_unique<::tovalin::storage::SqliteStore>()), queuedLog(std::make_unique<QueuedCallLog>(*this)) {}

StorageHost::~StorageHost() { stop(); }

void StorageHost::start(std::filesystem::path path, std::function<void(StoreStatus)> onStatus) {
    if (storeThread.joinable()) {
        return;
    }
    databasePath = std::move(path);
    std::filesystem::path heldFile = databasePath;
    heldFile += ".held-calls";
    heldCalls.setFile(std::move(heldFile));
    enqueue([this, onStatus = std::move(onStatus)] {
        const StoreStatus opened = store->open(databasePath);
        storeStatus = opened;
        if (opened != StoreStatus::ok) {
            logFailure("database unavailable: ", opened, *store);
        } else {
            writeWhatWasHeld();
        }
        if (onStatus) {
            onStatus(opened);
        }
    });
    storeThread = std::thread([this] { storeLoop.run(); });
}

void StorageHost::stop() {
    if (!storeThread.joinable()) {
        return;
    }
    enqueue([this] {
        // A last try: the room may be back since.
        writeWhatWaits();
        store->close();
        storeLoop.stop();
    });
    storeThread.join();
}

void StorageHost::enqueue(std::function<void()> task, bool history) {
    bool first = false;
    {
        std::lock_guard lock(queueMutex);
        first = queue.empty();
        queue.push_back({std::move(task), history});
    }
    if (first) {
        storeLoop.post([this] { runQueued(); });
    }
}

void StorageHost::runQueued() {
    std::vector<Queued> taken;
    {
        std::lock_guard lock(queueMutex);
        taken.swap(queue);
    }
    for (std::size_t first = 0; first < taken.size();) {
        std::size_t end = first + 1;
        if (!taken[first].history) {
            taken[first].task();
        } else {
            while (end < taken.size() && taken[end].history) {
                ++end;
            }
            const StoreStatus committed = store->inOneTransaction([&taken, first, end] {
                for (std::size_t next = first; next < end; ++next) {
                    taken[next].task();
                }
            });
            std::vector<core::CallRecord> written;
            written.swap(batchRows);
            // Every row the transaction held went with it.
            if (committed != StoreStatus::ok) {
                for (core::CallRecord& row : written) {
                    keepWaiting(std::move(row));
                }
            }
        }
        first = end;
    }
}

void StorageHost::post(std::function<void(core::IContactStore&, core::ICallLog&)> work) {
    if (!work) {
        return;
    }
    enqueue([this, work = std::move(work)] { work(*store, *store); });
}

void StorageHost::withRecordings(std::function<void(core::IRecordingStore&)> work) {
    if (!work) {
        return;
    }
    enqueue([this, work = std::move(work)] { work(*store); });
}

core::IJobStore* StorageHost::jobs() { return store.get(); }
core::IProviderStore* StorageHost::providers() { return store.get(); }
core::ITranscriptStore* StorageHost::transcripts() { return store.get(); }
core::ITaxonomyStore* StorageHost::taxonomy() { return store.get(); }
core::ITemplateStore* StorageHost::templates() { return store.get(); }
core::IAutomationStore* StorageHost::automations() { return store.get(); }
core::IArtifactStore* StorageHost::artifacts() { return store.get(); }
core::IUsageStore* StorageHost::usage() { return store.get(); }
core::IRecordingStore* StorageHost::library() { return store.get(); }
core::IContactStore* StorageHost::contacts() { return store.get(); }
core::ICallLog* StorageHost::callLog() { return queuedLog.get(); }

void StorageHost::setHistoryListener(std::function<void(bool waiting)> listener) {
    std::lock_guard lock(historyListenerMutex);
    historyListener = std::move(listener);
}
core::ICallLog* StorageHost::history() { return store.get(); }
StoreStatus StorageHost::status() const { return storeStatus; }
const std::filesystem::path& StorageHost::file() const { return databasePath; }

void StorageHost::setContentLanguage(std::string language) { store->setContentLanguage(std::move(language)); }

void StorageHost::declareCollections(std::string owner, int version, std::string ddl,
                                     std::span<const ::tovalin::storage::AddedColumn> added) {
    if (owner.empty() || ddl.empty()) {
        return;
    }
    Declaration declaration{std::move(owner), version, std::move(ddl), {added.begin(), added.end()}};
    {
        std::lock_guard lock(declarationsMutex);
        declarations.push_back(declaration);
    }
    enqueue([this, declaration = std::move(declaration)] {
        const StoreStatus made =
            store->declareCollections(declaration.owner, declaration.version, declaration.ddl, declaration.added);
        if (made != StoreStatus::ok) {
            logFailure("could not make the tables for " + declaration.owner + ": ", made, *store);
        } else {
            // A database new at this start gets its history table only now.
            writeWhatWasHeld();
        }
    });
}

void StorageHost::seedShippedDictionaries() {
    wantDictionaries = true;
    enqueue([this] {
        const StoreStatus seeded = store->installShippedTaxonomy();
        if (seeded != StoreStatus::ok) {
            logFailure("could not offer the shipped dictionaries: ", seeded, *store);
        }
    });
}

void StorageHost::seedShippedPrompts() {
    wantPrompts = true;
    enqueue([this] {
        const StoreStatus seeded = store->installShippedPrompts();
        if (seeded != StoreStatus::ok) {
            logFailure("could not offer the shipped prompts and rules: ", seeded, *store);
        }
    });
}

void StorageHost::startAgain(std::function<void(StoreStatus)> done) {
    if (!storeThread.joinable()) {
        return;
    }
    enqueue([this, done = std::move(done)] { makeAgain(done); });
}

// Every other connection to the file is closed first and opened again last: open, it could write
// into the file while it is emptied, or find it without the tables it expects.
void StorageHost::makeAgain(const std::function<void(StoreStatus)>& done) {
    std::lock_guard held(connectionsMutex);
    for (::tovalin::storage::SqliteStore* connection : connections) {
        connection->close();
    }
    const StoreStatus made = store->recreate();
    storeStatus = made;
    if (made == StoreStatus::ok) {
        std::vector<Declaration> replayed;
        {
            std::lock_guard lock(declarationsMutex);
            replayed = declarations;
        }
        for (const Declaration& declaration : replayed) {
            store->declareCollections(declaration.owner, declaration.version, declaration.ddl, declaration.added);
        }
        if (wantDictionaries) {
            store->installShippedTaxonomy();
        }
        if (wantPrompts) {
            store->installShippedPrompts();
        }
        writeWhatWasHeld();
    }
    for (::tovalin::storage::SqliteStore* connection : connections) {
        const StoreStatus reopened = connection->open(databasePath);
        if (reopened != StoreStatus::ok) {
            logFailure("a second connection could not open the database again: ", reopened, *connection);
        }
    }
    if (done) {
        done(made);
    }
}

// Rows held by this run or by one that ended before the database could be used again.
void StorageHost::writeWhatWasHeld() {
    const std::size_t written = heldCalls.writeInto(*store);
    if (written > 0) {
        core::Logger::instance().log(
            core::LogLevel::info, "storage",
            "wrote " + std::to_string(written) + " call(s) made while the database could not be used");
    }
}

void StorageHost::writeRow(core::CallRecord call) {
    if (storeStatus != StoreStatus::ok) {
        // Kept until the database can be used again, also by a later run: a call made meanwhile is not
        // lost.
        const bool kept = heldCalls.hold(call);
        core::Logger::instance().log(
            kept ? core::LogLevel::warning : core::LogLevel::error, "storage",
            kept ? "the database cannot be used: the call's history row is kept in " +
                       core::asUtf8(heldCalls.file()) + " until it can"
                 : "the database cannot be used, and the call's history row could not be kept in " +
                       core::asUtf8(heldCalls.file()),
            {{"call", call.callId}});
        return;
    }
    if (store->record(call) != StoreStatus::ok) {
        keepWaiting(std::move(call));
        return;
    }
    batchRows.push_back(std::move(call));
}

void StorageHost::keepWaiting(core::CallRecord call) {
    // Beside the database too, where that disk takes it: then a quit before the room is back keeps it.
    (void)heldCalls.hold(call);
    const auto same = std::find_if(waitingRows.begin(), waitingRows.end(),
                                   [&call](const core::CallRecord& row) { return row.id == call.id; });
    const bool first = waitingRows.empty();
    if (same != waitingRows.end()) {
        *same = std::move(call);
    } else {
        waitingRows.push_back(std::move(call));
    }
    if (first) {
        core::Logger::instance().log(
            core::LogLevel::warning, "storage",
            "the history could not be written (" + store->lastError() +
                "): the call's row waits, with its length and its end, until it can be");
        tellHistory(true);
    }
    if (writeAgainTimer == 0) {
        writeAgainTimer = storeLoop.scheduleAfter(kWriteAgainMs, [this] {
            writeAgainTimer = 0;
            // In turn with the queued work, so that no row is written over by an older copy.
            enqueue([this] { writeWhatWaits(); });
        });
    }
}

void StorageHost::writeWhatWaits() {
    if (waitingRows.empty() || storeStatus != StoreStatus::ok) {
        return;
    }
    bool all = true;
    const StoreStatus committed = store->inOneTransaction([this, &all] {
        for (core::CallRecord& row : waitingRows) {
            all = store->record(row) == StoreStatus::ok && all;
        }
    });
    if (committed != StoreStatus::ok || !all) {
        if (writeAgainTimer == 0) {
            writeAgainTimer = storeLoop.scheduleAfter(kWriteAgainMs, [this] {
                writeAgainTimer = 0;
                enqueue([this] { writeWhatWaits(); });
            });
        }
        return;
    }
    const std::size_t written = waitingRows.size();
    waitingRows.clear();
    // Their copies beside the database are written over and go.
    (void)heldCalls.writeInto(*store);
    core::Logger::instance().log(
        core::LogLevel::info, "storage",
        "wrote " + std::to_string(written) + " call(s) the history could not take before");
    tellHistory(false);
}

void StorageHost::tellHistory(bool waiting) {
    std::function<void(bool)> listener;
    {
        std::lock_guard lock(historyListenerMutex);
        listener = historyListener;
    }
    if (listener) {
        listener(waiting);
    }
}

void StorageHost::attachConnection(::tovalin::storage::SqliteStore& connection) {
    std::lock_guard held(connectionsMutex);
    if (std::find(connections.begin(), connections.end(), &connection) == connections.end()) {
        connections.push_back(&connection);
    }
}

void StorageHost::detachConnection(::tovalin::storage::SqliteStore& connection) {
    std::lock_guard held(connectionsMutex);
    std::erase(connections, &connection);
}

}  // namespace tovalin::plugins::storage
