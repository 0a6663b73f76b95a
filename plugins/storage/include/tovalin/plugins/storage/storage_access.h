#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "tovalin/core/foundation/store_status.h"
#include "tovalin/core/processing/job_store.h"
#include "tovalin/core/processing/processing_stores.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/speech/speech_stores.h"
#include "tovalin/core/telephony/call_history.h"
#include "tovalin/core/telephony/contact_book.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::plugins::storage {

// The service "storage.access": the application's one database, run on the storage host's own
// thread. The typed stores are the same connection seen through one of its faces; they may be used
// on any thread and stay valid for the life of the host.
class IStorageAccess {
public:
    virtual ~IStorageAccess();

    // Runs on the store thread, in order with every other piece of store work; an empty function
    // posts nothing.
    virtual void post(std::function<void(core::IContactStore&, core::ICallLog&)> work) = 0;
    virtual void withRecordings(std::function<void(core::IRecordingStore&)> work) = 0;

    virtual core::IJobStore* jobs() = 0;
    virtual core::IProviderStore* providers() = 0;
    virtual core::ITranscriptStore* transcripts() = 0;
    virtual core::ITaxonomyStore* taxonomy() = 0;
    virtual core::ITemplateStore* templates() = 0;
    virtual core::IAutomationStore* automations() = 0;
    virtual core::IArtifactStore* artifacts() = 0;
    virtual core::IUsageStore* usage() = 0;
    virtual core::IRecordingStore* library() = 0;
    virtual core::IContactStore* contacts() = 0;
    // Writes call history without waiting for the database; it cannot read. A row the database
    // does not take while it can be used (a full disk) waits, whole, until it does.
    virtual core::ICallLog* callLog() = 0;
    // Told on the store thread when a call's history row could not be written and waits (true), and
    // when every row that waited has been written (false).
    virtual void setHistoryListener(std::function<void(bool waiting)> listener) = 0;
    // The store's own call log, read and written on the caller's thread.
    virtual core::ICallLog* history() = 0;
    // Unavailable until the database has been opened, then how the last open or re-creation went.
    virtual core::StoreStatus status() const = 0;
    // Empties the database and makes it again with every table declared so far and the shipped
    // content asked for; told how it went, on the store thread.
    virtual void startAgain(std::function<void(core::StoreStatus)> done) = 0;
    virtual void setContentLanguage(std::string language) = 0;
    // The owner's table text at its version, carried out on the store thread now and again after
    // every re-creation. The added columns are the owner's static constants and must outlive the host.
    virtual void declareCollections(std::string owner, int version, std::string ddl,
                                    std::span<const ::tovalin::storage::AddedColumn> added) = 0;
    void declareCollections(std::string owner, int version, std::string ddl);
    virtual void seedShippedDictionaries() = 0;
    virtual void seedShippedPrompts() = 0;
    virtual const std::filesystem::path& file() const = 0;

    // Another connection to the same file, as the engine host keeps: it is closed before the
    // database is made again and opened afterwards, so that it never writes into a file that
    // is going away. It must be detached before it is destroyed.
    virtual void attachConnection(::tovalin::storage::SqliteStore& connection) = 0;
    virtual void detachConnection(::tovalin::storage::SqliteStore& connection) = 0;
};

}  // namespace tovalin::plugins::storage
