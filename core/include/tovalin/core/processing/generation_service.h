#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "tovalin/core/foundation/store_status.h"
#include "tovalin/core/processing/answer.h"
#include "tovalin/core/processing/artifact.h"
#include "tovalin/core/processing/job_runner.h"
#include "tovalin/core/processing/llm_provider.h"
#include "tovalin/core/processing/processing_stores.h"
#include "tovalin/core/processing/prompt_render.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/speech/speech_stores.h"
#include "tovalin/core/telephony/call_history.h"

namespace tovalin::core {

// Runs prompt templates over recorded conversations with language models, as persistent generate
// jobs: `generate` queues one, and `run`, on a job worker, asks the model (in parts that fit its
// window, folded into one answer when needed), keeps the answer as an artifact, applies it to the
// recording and books what it cost. The stores and the runner belong to the wiring and outlive it.
//
// An attempt keeps its artifact under the job's id, so a job that is retried, or queued again after
// the program stopped in the middle of it, takes up its own artifact again instead of leaving one
// behind that says it is still running.
class GenerationService {
public:
    struct Settings {
        std::string interfaceLanguage;
        std::int32_t answerTokens = 1024;  // kept free for an answer
    };

    using ProviderMaker = std::function<std::shared_ptr<ILlmProvider>(const ProviderConfig& configuration)>;
    using SecretLookup = std::function<std::string(const std::string& providerId)>;
    using Watcher = std::function<void(const Artifact& artifact)>;

    // An empty clock is the system clock. Constructed disarmed.
    GenerationService(IRecordingStore& recordings, ITranscriptStore& transcripts, ITemplateStore& templates,
                      IArtifactStore& artifacts, IProviderStore& providers, ITaxonomyStore& taxonomy,
                      IUsageStore& usage, JobRunner& runner, WallClock clock);

    GenerationService(const GenerationService&) = delete;
    GenerationService& operator=(const GenerationService&) = delete;

    void arm(bool on);
    bool armed() const;

    // A run takes a copy of the settings when it starts; they may change while jobs run.
    void setSettings(Settings settings);
    void setInterfaceLanguage(std::string language);
    Settings settings() const;
    // Set while wiring, before attach and the runner's start; jobs read them without a lock.
    void setProviderMaker(ProviderMaker maker);
    void setSecretLookup(SecretLookup lookup);
    void watch(Watcher watcher);

    // Registers `run` as the runner's handler of generate jobs.
    void attach();

    // Queues a generation; an empty provider id takes the template's, then the default language model.
    // Missing while disarmed.
    StoreStatus generate(const std::string& recordingId, const std::string& templateId,
                         const std::string& providerId, std::int32_t priority, const std::string& question,
                         const std::string& automationId);
    // One generate job, on a runner's worker.
    JobOutcome run(const Job& job, const std::function<bool()>& cancelled);
    // For every job the runner reports: a generate job that ended failed or cancelled without its run
    // closing the artifact (the program stopped while it ran and no attempts were left, or it was
    // cancelled while waiting to be tried again) gets its artifact marked failed with the job's reason.
    void settle(const Job& job);

    // What a template is rendered over: the conversation, its facts, the dictionaries and the
    // recording's earlier answers. The status of reading those answers.
    StoreStatus contextFor(const Recording& recording, const Transcript& transcript, PromptContext& context);
    // Writes what a kept answer means to the recording by the artifact's kind. The recording's own
    // fields are written through IRecordingStore::amend, each alone, and copied into `recording`.
    void applyDigest(const Artifact& artifact, const Answer& answer, Recording& recording,
                     const PromptContext& context);
    void announce(const Artifact& artifact) const;

private:
    void suggestCodes(const std::vector<std::string>& codes, TaxonomyKind kind, const Artifact& artifact);

    IRecordingStore& recordings_;
    ITranscriptStore& transcripts_;
    ITemplateStore& templates_;
    IArtifactStore& artifacts_;
    IProviderStore& providers_;
    ITaxonomyStore& taxonomy_;
    IUsageStore& usage_;
    JobRunner& runner_;
    WallClock clock_;
    std::atomic<bool> armed_{false};
    mutable std::mutex settingsMutex_;
    Settings settings_;
    ProviderMaker providerMaker_;
    SecretLookup secretLookup_;
    Watcher watcher_;
};

// Whether the reason a failed answer was kept with is the model service's doing (its complaint, a
// status it answered, an answer that could not be read) rather than the program's own (switched off,
// nothing to ask yet, cancelled, a database that would not take it).
bool theServicesDoing(std::string_view reason);

}  // namespace tovalin::core
