#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/telephony/call_history.h"
#include "tovalin/core/telephony/contact_book.h"
#include "tovalin/core/processing/job_store.h"
#include "tovalin/core/processing/processing_stores.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/speech/speech_stores.h"
#include "tovalin/core/foundation/store_status.h"

struct sqlite3;

namespace tovalin::storage {

struct ContactKeys;
struct RankedMatch;
class KeptStatements;
class SearchTokenizer;
class Statement;

// "tovalin.db" in the data directory.
std::filesystem::path defaultDatabaseFile();
std::filesystem::path databaseFileIn(const std::filesystem::path& directory);

// A column that an owner's tables gained at a later version. A table made from an older text keeps
// its shape when the newer text runs, since every statement creates only what is missing; the
// column is added to it instead. The texts are the owner's own constants, never outside input.
struct AddedColumn {
    // The owner's version whose text has the column first.
    int version = 0;
    std::string_view table;
    std::string_view column;
    // Type, constraint and default, as the table's text writes them.
    std::string_view definition;
};

// One connection to the database file. Every public operation is safe from any thread: one recursive
// mutex serialises them. Several stores may open the same file, in one process or in several.
class SqliteStore : public core::IContactStore,
                    public core::ICallLog,
                    public core::IRecordingStore,
                    public core::ITranscriptStore,
                    public core::IProviderStore,
                    public core::IJobStore,
                    public core::IUsageStore,
                    public core::ITemplateStore,
                    public core::IAutomationStore,
                    public core::IArtifactStore,
                    public core::ITaxonomyStore {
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
    // Runs an owner's table text once per raised version. First, on a file the owner declared at
    // an older version, the columns added since go into the tables that lack them.
    core::StoreStatus declareCollections(const std::string& owner, int version, const std::string& tables,
                                         std::span<const AddedColumn> added = {});
    // Runs the work with all its writes in one transaction, so that a run of small writes reaches
    // the file once. The work's own failures stay its own; when no transaction can be begun the
    // work still runs, each write on its own. Not ok when the writes of a transaction begun did not
    // reach the file: it was rolled back under the work, or its commit failed (a full disk).
    core::StoreStatus inOneTransaction(const std::function<void()>& work);
    // Empties the database file in place and opens it again as a new file. A file a newer build
    // wrote is not emptied: it is moved aside, whole, and a new file is made where it was.
    core::StoreStatus recreate();
    // Where the last recreate moved a newer build's file; empty when it moved none.
    std::filesystem::path setAside() const;
    // Offer the shipped content of the content language that this database has not been offered yet.
    core::StoreStatus installShippedTaxonomy();
    core::StoreStatus installShippedPrompts();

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
    core::StoreStatus noteTalking(const std::string& id, std::int64_t seconds) override;
    // Rows a run that died left open (answered, written at the answer and never completed) take the
    // length of their call's finished recording; how many did.
    core::StoreStatus completeCallsLeftOpen(std::int32_t& completed);
    // Rows still left open then take how long their call was noted to have lasted; how many did. The
    // notes go, a running call's to be noted again at its next second.
    core::StoreStatus completeCallsFromWhatTheyLasted(std::int32_t& completed);

    // IRecordingStore
    core::StoreStatus save(core::Recording& recording) override;
    core::StoreStatus recordings(const core::RecordingQuery& query, std::vector<core::Recording>& out) override;
    core::StoreStatus recording(const std::string& id, core::Recording& out) override;
    core::StoreStatus amend(const std::string& id, const std::function<void(core::Recording&)>& change) override;
    core::StoreStatus removeRecording(const std::string& id, std::vector<std::string>& files) override;
    core::StoreStatus dropAudio(const std::string& id, std::vector<std::string>& files) override;
    core::StoreStatus dropStems(const std::string& id, std::vector<std::string>& files) override;
    core::StoreStatus noteAccess(const std::string& id, core::RecordingAccess what, const std::string& detail) override;
    core::StoreStatus accessLog(const std::string& id, std::vector<core::AccessEntry>& out) override;

    // ITranscriptStore
    core::StoreStatus save(core::Transcript& transcript) override;
    core::StoreStatus transcripts(const std::string& recordingId, std::vector<core::Transcript>& out) override;
    core::StoreStatus transcript(const std::string& id, core::Transcript& out) override;
    core::StoreStatus primaryTranscript(const std::string& recordingId, core::Transcript& out) override;
    core::StoreStatus makePrimary(const std::string& id) override;
    core::StoreStatus removeTranscript(const std::string& id, std::vector<std::string>& files) override;
    core::StoreStatus search(const core::TranscriptSearch& query, std::vector<core::TranscriptHit>& out) override;
    core::StoreStatus transcriptLanguages(std::vector<std::string>& out) override;

    // IProviderStore
    core::StoreStatus save(core::ProviderConfig& provider) override;
    core::StoreStatus providers(core::ProviderKind kind, std::vector<core::ProviderConfig>& out) override;
    core::StoreStatus provider(const std::string& id, core::ProviderConfig& out) override;
    core::StoreStatus defaultProvider(core::ProviderKind kind, core::ProviderConfig& out) override;
    core::StoreStatus removeProvider(const std::string& id) override;

    // IJobStore
    core::StoreStatus save(core::Job& job) override;
    core::StoreStatus job(const std::string& id, core::Job& out) override;
    core::StoreStatus jobs(const core::JobQuery& query, std::vector<core::Job>& out) override;
    core::StoreStatus claim(core::WallTime now, core::Job& out, std::span<const core::JobKind> skipped = {}) override;
    core::StoreStatus reviveRunning(std::int64_t& count) override;
    core::StoreStatus cancelJob(const std::string& id) override;
    core::StoreStatus forgetDone(core::WallTime before, std::int64_t& count) override;
    core::StoreStatus forgetJob(const std::string& id) override;
    // Held until the store is closed or destroyed; "<database>-jobs.lock" beside the file.
    core::StoreStatus ownQueue(bool& owned) override;

    // IUsageStore
    core::StoreStatus recordUsage(core::UsageEntry& entry) override;
    core::StoreStatus usageSince(core::WallTime since, core::UsageTotals& out) override;
    core::StoreStatus usageFor(const std::string& recordingId, core::UsageTotals& out) override;
    core::StoreStatus forgetUsageBefore(core::WallTime before) override;

    // ITemplateStore
    core::StoreStatus save(core::PromptTemplate& prompt) override;
    core::StoreStatus templates(std::vector<core::PromptTemplate>& out) override;
    core::StoreStatus orderTemplates( const std::vector<std::pair<std::string, std::int32_t>>& positions) override;
    core::StoreStatus prompt(const std::string& id, core::PromptTemplate& out) override;
    core::StoreStatus removeTemplate(const std::string& id) override;
    core::StoreStatus restoreShippedTemplates() override;

    // IAutomationStore
    core::StoreStatus save(core::Automation& automation) override;
    core::StoreStatus automations(std::vector<core::Automation>& out) override;
    core::StoreStatus automation(const std::string& id, core::Automation& out) override;
    core::StoreStatus removeAutomation(const std::string& id) override;
    core::StoreStatus restoreShippedAutomations() override;
    core::StoreStatus noteRun(const core::AutomationRun& run) override;
    core::StoreStatus hasRun(const std::string& automationId, const std::string& recordingId, bool& ran) override;
    core::StoreStatus runsFor(const std::string& recordingId, std::vector<core::AutomationRun>& out) override;
    core::StoreStatus forgetRuns(const std::string& recordingId) override;
    core::StoreStatus forgetRun(const std::string& automationId, const std::string& recordingId) override;

    // IArtifactStore
    core::StoreStatus save(core::Artifact& artifact) override;
    core::StoreStatus artifacts(const core::ArtifactQuery& query, std::vector<core::Artifact>& out) override;
    core::StoreStatus artifact(const std::string& id, core::Artifact& out) override;
    core::StoreStatus removeArtifact(const std::string& id) override;
    core::StoreStatus suggestCode(core::CodeSuggestion& suggestion) override;
    core::StoreStatus suggestions(core::TaxonomyKind kind, std::vector<core::CodeSuggestion>& out) override;
    core::StoreStatus forgetSuggestion(const std::string& code, core::TaxonomyKind kind) override;

    // ITaxonomyStore
    core::StoreStatus save(core::TaxonomyEntry& entry) override;
    core::StoreStatus entries(core::TaxonomyKind kind, bool includeRetired, std::vector<core::TaxonomyEntry>& out) override;
    core::StoreStatus entry(core::TaxonomyKind kind, const std::string& code, core::TaxonomyEntry& out) override;
    core::StoreStatus retireEntry(const std::string& id, bool retire) override;
    core::StoreStatus restoreShippedTaxonomy() override;
    core::StoreStatus removeEntry(const std::string& id, bool& retiredInstead) override;
    core::StoreStatus usedCodes(core::TaxonomyKind kind, std::vector<std::string>& out) override;
    core::StoreStatus tags(const std::string& recordingId, std::vector<core::RecordingTag>& out) override;
    core::StoreStatus setTag(const std::string& recordingId, const core::RecordingTag& tag) override;
    core::StoreStatus clearTag(const std::string& recordingId, const std::string& code) override;
    core::StoreStatus clearTagsFrom(const std::string& recordingId, const std::string& templateCode) override;
    core::StoreStatus redFlags(const std::string& recordingId, std::vector<core::RedFlagHit>& out) override;
    core::StoreStatus saveRedFlag(core::RedFlagHit& flag) override;
    core::StoreStatus dismissRedFlag(const std::string& id, bool dismissed) override;
    core::StoreStatus clearRedFlagsFrom(const std::string& recordingId, const std::string& templateCode) override;

private:
    core::StoreStatus execute(const char* sql);
    // Ends the open transaction without its changes, keeping the error that ended it: SQLite rolls
    // some back itself (a full disk does), and a ROLLBACK then only fails with a text of its own.
    void rollBack();
    // COMMIT, and the transaction ended without its changes when that failed: it would stay open.
    core::StoreStatus commit();
    core::StoreStatus remember(int code);
    core::StoreStatus migrate();
    core::StoreStatus refuseUnsupportedSchema();
    core::StoreStatus resetInPlace();
    // The schema number the file on disk carries; -1 when it cannot be read.
    int versionOnDisk() const;
    core::StoreStatus moveAside();
    core::StoreStatus countRecordingsOn(const std::string& callId);
    core::StoreStatus deleteOneById(const char* sql, const std::string& id);
    // Runs the statement under the lock the caller holds; how many rows it changed.
    core::StoreStatus changeRows(const char* sql, std::int32_t& changed);
    // The person's text as a full-text expression, without terms the index holds no token of.
    std::string matchExpression(std::string_view text) const;
    // A statement this connection keeps prepared for the searches it runs again and again.
    Statement kept(const std::string& sql);
    core::StoreStatus searchInOneStatement(const core::TranscriptSearch& query, const std::string& match,
                                           std::vector<core::TranscriptHit>& out);
    core::StoreStatus callsByCandidates(const core::CallLogQuery& query, const std::string& pattern,
                                        const std::vector<std::string_view>& runs, std::vector<core::CallRecord>& out);
    core::StoreStatus rareTrigrams(const std::vector<std::string_view>& runs, std::int64_t enough,
                                   std::string& expression);
    core::StoreStatus readCandidates(const std::string& sql, const std::string& trigrams, const std::string& pattern,
                                     std::int64_t most, const std::function<void(const Statement&)>& onRow);
    core::StoreStatus contactsOf(const std::string& trigrams, const std::string& pattern, std::int64_t most,
                                 ContactKeys& keys, std::vector<std::int64_t>& calls);
    core::StoreStatus callsByTime(const core::CallLogQuery& query, const std::string& pattern, const ContactKeys* keys,
                                  const std::string& named, std::vector<core::CallRecord>& out);
    core::StoreStatus callsAmong(const core::CallLogQuery& query, const std::string& pattern, const ContactKeys& keys,
                                 const std::string& candidates, std::vector<core::CallRecord>& out);
    core::StoreStatus readCalls(Statement& statement, std::vector<core::CallRecord>& out);
    core::StoreStatus searchRanked(const core::TranscriptSearch& query, const std::string& match,
                                   std::vector<core::TranscriptHit>& out);

    core::StoreStatus readPageRowByRow(const std::string& match, std::span<const RankedMatch> page,
                                       std::vector<core::TranscriptHit>& out);
    core::StoreStatus readPageInOneWalk(const std::string& match, std::span<const RankedMatch> page,
                                        std::vector<core::TranscriptHit>& out);
    void closeHandle();
    void releaseQueue();

    mutable std::recursive_mutex mutex_;
    sqlite3* handle_ = nullptr;
    std::unique_ptr<SearchTokenizer> tokenizer_;
    std::unique_ptr<KeptStatements> keptStatements_;
    bool searchFunctions_ = false;  // our rank and call-log functions are registered with the connection
    std::filesystem::path path_;
    std::filesystem::path setAside_;
    std::string errorText_;
    std::string contentLanguage_ = "en";
    int queueLock_ = -1;  // the job queue's lock file while this store owns the queue
    std::string queueLockFile_;
};

}  // namespace tovalin::storage
