#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tovalin/core/processing/artifact.h"
#include "tovalin/core/processing/automation_rules.h"
#include "tovalin/core/processing/dictionary_records.h"
#include "tovalin/core/processing/prompt_template.h"
#include "tovalin/core/foundation/store_status.h"
#include "tovalin/core/processing/taxonomy_entry.h"
#include "tovalin/core/foundation/time_texts.h"
#include "tovalin/core/processing/usage_records.h"

// The stores of the language-model processing. Each is called from several threads at once and
// serialises its own work; an output record is written only on ok.
namespace tovalin::core {

// The filter of IArtifactStore::artifacts.
struct ArtifactQuery {
    std::string recordingId;  // empty for all
    std::optional<ArtifactKind> kind;
    bool currentOnly = false;  // leaves out superseded artifacts

    friend bool operator==(const ArtifactQuery&, const ArtifactQuery&) = default;
};

class ITemplateStore {
public:
    virtual ~ITemplateStore() = default;

    virtual StoreStatus save(PromptTemplate& prompt) = 0;
    // By position, then name, then id.
    virtual StoreStatus templates(std::vector<PromptTemplate>& out) = 0;
    virtual StoreStatus orderTemplates(
        const std::vector<std::pair<std::string, std::int32_t>>& positions) = 0;
    virtual StoreStatus prompt(const std::string& id, PromptTemplate& out) = 0;
    virtual StoreStatus removeTemplate(const std::string& id) = 0;
    // Replaces every template with the shipped ones, in one transaction.
    virtual StoreStatus restoreShippedTemplates() = 0;
};

class IAutomationStore {
public:
    virtual ~IAutomationStore() = default;

    virtual StoreStatus save(Automation& automation) = 0;
    // By ordinal, then code, then id.
    virtual StoreStatus automations(std::vector<Automation>& out) = 0;
    virtual StoreStatus automation(const std::string& id, Automation& out) = 0;
    // Deletes the rule with its runs.
    virtual StoreStatus removeAutomation(const std::string& id) = 0;
    virtual StoreStatus restoreShippedAutomations() = 0;
    // Ok when this call wrote the note; a second note of the same rule and recording writes nothing and
    // answers missing, so of two callers noting at once exactly one learns that the rule is its to fire.
    virtual StoreStatus noteRun(const AutomationRun& run) = 0;
    virtual StoreStatus hasRun(const std::string& automationId, const std::string& recordingId,
                               bool& ran) = 0;
    // By firing time, then rule id.
    virtual StoreStatus runsFor(const std::string& recordingId, std::vector<AutomationRun>& out) = 0;
    // Lets every rule fire for the recording again.
    virtual StoreStatus forgetRuns(const std::string& recordingId) = 0;
    // Lets the one rule fire for the recording again.
    virtual StoreStatus forgetRun(const std::string& automationId, const std::string& recordingId) = 0;
};

class IArtifactStore {
public:
    virtual ~IArtifactStore() = default;

    // Marks the artifact it supersedes, in the same transaction.
    virtual StoreStatus save(Artifact& artifact) = 0;
    // Newest requestedAt first, then by id.
    virtual StoreStatus artifacts(const ArtifactQuery& query, std::vector<Artifact>& out) = 0;
    virtual StoreStatus artifact(const std::string& id, Artifact& out) = 0;
    virtual StoreStatus removeArtifact(const std::string& id) = 0;
    // A repeated kind and code grows `seen` and takes the new recording, artifact and time.
    virtual StoreStatus suggestCode(CodeSuggestion& suggestion) = 0;
    // Most often seen first, then by code.
    virtual StoreStatus suggestions(TaxonomyKind kind, std::vector<CodeSuggestion>& out) = 0;
    virtual StoreStatus forgetSuggestion(const std::string& code, TaxonomyKind kind) = 0;
};

class ITaxonomyStore {
public:
    virtual ~ITaxonomyStore() = default;

    // Refuses an invalid code with failed.
    virtual StoreStatus save(TaxonomyEntry& entry) = 0;
    // By ordinal, then code.
    virtual StoreStatus entries(TaxonomyKind kind, bool includeRetired, std::vector<TaxonomyEntry>& out) = 0;
    virtual StoreStatus entry(TaxonomyKind kind, const std::string& code, TaxonomyEntry& out) = 0;
    virtual StoreStatus retireEntry(const std::string& id, bool retire) = 0;
    virtual StoreStatus restoreShippedTaxonomy() = 0;
    // An entry whose code is still in use is retired instead.
    virtual StoreStatus removeEntry(const std::string& id, bool& retiredInstead) = 0;
    virtual StoreStatus usedCodes(TaxonomyKind kind, std::vector<std::string>& out) = 0;
    virtual StoreStatus tags(const std::string& recordingId, std::vector<RecordingTag>& out) = 0;
    // A tag a person set stays theirs.
    virtual StoreStatus setTag(const std::string& recordingId, const RecordingTag& tag) = 0;
    virtual StoreStatus clearTag(const std::string& recordingId, const std::string& code) = 0;
    // Only tags a model set from an artifact of that template.
    virtual StoreStatus clearTagsFrom(const std::string& recordingId, const std::string& templateCode) = 0;
    // By moment, then code.
    virtual StoreStatus redFlags(const std::string& recordingId, std::vector<RedFlagHit>& out) = 0;
    // Recounts the recording's undismissed red flags.
    virtual StoreStatus saveRedFlag(RedFlagHit& flag) = 0;
    virtual StoreStatus dismissRedFlag(const std::string& id, bool dismissed) = 0;
    virtual StoreStatus clearRedFlagsFrom(const std::string& recordingId,
                                          const std::string& templateCode) = 0;
};

class IUsageStore {
public:
    virtual ~IUsageStore() = default;

    virtual StoreStatus recordUsage(UsageEntry& entry) = 0;
    // Entries at or after the time.
    virtual StoreStatus usageSince(WallTime since, UsageTotals& out) = 0;
    virtual StoreStatus usageFor(const std::string& recordingId, UsageTotals& out) = 0;
    virtual StoreStatus forgetUsageBefore(WallTime before) = 0;
};

}  // namespace tovalin::core
