#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "tovalin/core/foundation/store_status.h"
#include "tovalin/core/foundation/time_texts.h"
#include "tovalin/core/processing/automation_rules.h"
#include "tovalin/core/processing/job_records.h"
#include "tovalin/core/processing/processing_stores.h"
#include "tovalin/core/processing/usage_records.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/speech/speech_stores.h"
#include "tovalin/core/telephony/call_history.h"

namespace tovalin::core {

// The month's processing so far, and whether it has reached a ceiling.
struct MonthlySpend : UsageTotals {
    bool overCostCeiling = false;
    bool overTokenCeiling = false;  // prompt and answer tokens together
    bool overCeiling = false;       // either

    friend bool operator==(const MonthlySpend&, const MonthlySpend&) = default;
};

// Runs the automation rules over one recording at a time, one step of the chain per `advance`: a
// rule that queues work ends the step, and the chain goes on when that work has finished. What has
// fired lives in the automation store, so a step may be repeated at any time, from any thread; a rule
// acts only for the step whose note of it was the one written, so no rule fires twice for a recording.
class PipelineEngine {
public:
    struct Settings {
        bool automatic = false;
        std::int64_t monthlyCeilingMicros = 0;  // 0 or less: none
        std::int64_t monthlyCeilingTokens = 0;  // 0 or less: none

        friend bool operator==(const Settings&, const Settings&) = default;
    };

    using Transcribe =
        std::function<StoreStatus(const std::string& recordingId, const std::string& providerId,
                                  std::int32_t priority, const std::string& automationId)>;
    using Generate = std::function<StoreStatus(const std::string& recordingId, const std::string& templateId,
                                               const std::string& providerId, std::int32_t priority,
                                               const std::string& automationId)>;
    // Whether the recording has queued or running work of its own.
    using Busy = std::function<bool(const std::string& recordingId)>;
    // Whether the service an action queues work for is switched on.
    using Switch = std::function<bool()>;
    using Watcher = std::function<void()>;

    // An empty clock is the system clock. Nothing runs by itself until the settings say so.
    PipelineEngine(IRecordingStore& recordings, ITranscriptStore& transcripts, ITaxonomyStore& taxonomy,
                   IAutomationStore& automations, ITemplateStore& templates, IUsageStore& usage,
                   WallClock clock);

    PipelineEngine(const PipelineEngine&) = delete;
    PipelineEngine& operator=(const PipelineEngine&) = delete;

    void setSettings(Settings settings);
    Settings settings() const;
    // Set while wiring, before the first advance.
    void setActions(Transcribe transcribe, Generate generate, Busy busy);
    // Set while wiring. A rule whose action queued nothing because its service is off has not fired:
    // its run is forgotten, so it fires once the service is on. Empty switches are always on.
    void setSwitches(Switch transcribing, Switch generating);
    void watch(Watcher watcher);

    // The facts are filled only when the recording could be read.
    StoreStatus factsFor(const std::string& recordingId, PipelineFacts& facts);
    MonthlySpend spend();
    // Midnight UTC on the first day of the time's month.
    static WallTime startOfMonth(WallTime time);
    // The first enabled template with exactly that code; empty when none.
    std::string templateIdFor(const std::string& code);

    void advance(const std::string& recordingId);
    // For every job the runner reports: a job of a recording that has ended, whether done, failed or
    // cancelled, moves that recording's chain on when a rule queued it or the chain is under way, so
    // neither a failure nor a person's job that the chain waited for leaves it stalled.
    void jobFinished(const Job& job);
    // Lets every rule fire again for the recording on its next advance.
    StoreStatus rerun(const std::string& recordingId);

private:
    IRecordingStore& recordings_;
    ITranscriptStore& transcripts_;
    ITaxonomyStore& taxonomy_;
    IAutomationStore& automations_;
    ITemplateStore& templates_;
    IUsageStore& usage_;
    WallClock clock_;
    mutable std::mutex settingsMutex_;  // the settings change while steps run on other threads
    Settings settings_;
    Transcribe transcribe_;
    Generate generate_;
    Busy busy_;
    Switch transcribing_;
    Switch generating_;
    Watcher watcher_;
};

}  // namespace tovalin::core
