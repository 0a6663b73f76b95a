#include "tovalin/core/processing/pipeline_engine.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <utility>
#include <vector>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::core {
namespace {

constexpr std::string_view kComponent = "pipeline";

void say(LogLevel level, std::string_view message, const std::string& recordingId) {
    Logger::instance().log(level, kComponent, message, {{"recording", recordingId}});
}

void sayOfRule(LogLevel level, std::string_view message, const std::string& recordingId,
               std::string_view rule) {
    Logger::instance().log(level, kComponent, message, {{"recording", recordingId}, {"rule", rule}});
}

bool ranAlready(const std::vector<AutomationRun>& runs, const std::string& automationId) {
    return std::any_of(runs.begin(), runs.end(), [&automationId](const AutomationRun& run) {
        return run.automationId == automationId;
    });
}

}  // namespace

PipelineEngine::PipelineEngine(IRecordingStore& recordings, ITranscriptStore& transcripts,
                               ITaxonomyStore& taxonomy, IAutomationStore& automations,
                               ITemplateStore& templates, IUsageStore& usage, WallClock clock)
    : recordings_(recordings),
      transcripts_(transcripts),
      taxonomy_(taxonomy),
      automations_(automations),
      templates_(templates),
      usage_(usage),
      clock_(clock ? std::move(clock) : defaultWallClock()) {}

void PipelineEngine::setSettings(Settings settings) {
    {
        const std::lock_guard lock(settingsMutex_);
        settings_ = settings;
    }
    if (watcher_) {
        watcher_();
    }
}

PipelineEngine::Settings PipelineEngine::settings() const {
    const std::lock_guard lock(settingsMutex_);
    return settings_;
}

void PipelineEngine::setActions(Transcribe transcribe, Generate generate, Busy busy) {
    transcribe_ = std::move(transcribe);
    generate_ = std::move(generate);
    busy_ = std::move(busy);
}

void PipelineEngine::setSwitches(Switch transcribing, Switch generating) {
    transcribing_ = std::move(transcribing);
    generating_ = std::move(generating);
}

void PipelineEngine::watch(Watcher watcher) {
    watcher_ = std::move(watcher);
}

StoreStatus PipelineEngine::factsFor(const std::string& recordingId, PipelineFacts& facts) {
    Recording recording;
    if (const StoreStatus read = recordings_.recording(recordingId, recording); read != StoreStatus::ok) {
        return read;
    }
    facts.recordingId = recording.id;
    facts.direction = recording.direction;
    facts.account = recording.account_id;
    facts.durationSeconds = recording.duration_ms / 1000;
    facts.number = recording.remote_number;
    facts.source = recording.source;
    facts.category = recording.category_code;
    facts.language = recording.content_language;

    std::vector<RecordingTag> tags;
    if (taxonomy_.tags(recordingId, tags) == StoreStatus::ok) {
        for (const RecordingTag& tag : tags) {
            facts.tags.push_back(tag.code);
        }
    }
    std::vector<RedFlagHit> flags;
    if (taxonomy_.redFlags(recordingId, flags) == StoreStatus::ok) {
        for (const RedFlagHit& flag : flags) {
            if (!flag.dismissed) {
                facts.redFlags.push_back(flag.flagCode);
            }
        }
    }
    if (facts.language.empty()) {
        Transcript transcript;
        if (transcripts_.primaryTranscript(recordingId, transcript) == StoreStatus::ok) {
            facts.language = transcript.detected_language.empty() ? transcript.requested_language
                                                                  : transcript.detected_language;
        }
    }
    facts.hour = localParts(recording.started_at).tm_hour;
    return StoreStatus::ok;
}

MonthlySpend PipelineEngine::spend() {
    const Settings settings = this->settings();
    MonthlySpend spend;
    UsageTotals totals;
    if (usage_.usageSince(startOfMonth(clock_()), totals) == StoreStatus::ok) {
        static_cast<UsageTotals&>(spend) = totals;
    }
    spend.overCostCeiling =
        settings.monthlyCeilingMicros > 0 && spend.costMicros >= settings.monthlyCeilingMicros;
    spend.overTokenCeiling = settings.monthlyCeilingTokens > 0 &&
                             spend.promptTokens + spend.answerTokens >= settings.monthlyCeilingTokens;
    spend.overCeiling = spend.overCostCeiling || spend.overTokenCeiling;
    return spend;
}

WallTime PipelineEngine::startOfMonth(WallTime time) {
    using namespace std::chrono;
    const year_month_day date{floor<days>(time)};
    return time_point_cast<microseconds>(sys_days{date.year() / date.month() / day{1}});
}

std::string PipelineEngine::templateIdFor(const std::string& code) {
    std::vector<PromptTemplate> templates;
    if (code.empty() || templates_.templates(templates) != StoreStatus::ok) {
        return {};
    }
    for (const PromptTemplate& prompt : templates) {
        if (prompt.code == code && prompt.enabled) {
            return prompt.id;
        }
    }
    return {};
}

void PipelineEngine::advance(const std::string& recordingId) {
    if (recordingId.empty()) {
        return;
    }
    if (!settings().automatic) {
        say(LogLevel::debug, "nothing runs by itself; the switch is off", recordingId);
        return;
    }
    if (const MonthlySpend month = spend(); month.overCeiling) {
        const std::string cost = std::to_string(month.costMicros);
        Logger::instance().log(LogLevel::info, kComponent,
                               "the month's ceiling has been reached; nothing was queued",
                               {{"recording", recordingId}, {"cost_micros", cost}});
        return;
    }
    if (busy_ && busy_(recordingId)) {
        say(LogLevel::debug, "this conversation already has work of its own; the chain waits", recordingId);
        return;
    }
    std::vector<Automation> rules;
    if (automations_.automations(rules) != StoreStatus::ok) {
        say(LogLevel::warning, "the rules could not be read", recordingId);
        return;
    }
    std::vector<AutomationRun> runs;
    if (automations_.runsFor(recordingId, runs) != StoreStatus::ok) {
        say(LogLevel::warning, "what has already run could not be read", recordingId);
        return;
    }
    PipelineFacts facts;
    if (factsFor(recordingId, facts) != StoreStatus::ok) {
        say(LogLevel::warning, "the conversation could not be read; no rule was considered", recordingId);
        return;
    }

    for (const Automation& rule : rules) {
        const std::string_view name =
            rule.code.empty() ? std::string_view(rule.id) : std::string_view(rule.code);
        if (!rule.enabled) {
            continue;
        }
        if (ranAlready(runs, rule.id)) {
            if (rule.action == Action::stop) {
                sayOfRule(LogLevel::debug, "a rule stopped this chain earlier and it stays stopped",
                          recordingId, name);
                return;
            }
            continue;
        }
        if (!matches(rule.conditions, facts)) {
            sayOfRule(LogLevel::debug, "a rule's conditions do not hold yet; passed over", recordingId, name);
            continue;
        }
        if (rule.action == Action::generate) {
            Transcript transcript;
            const StoreStatus read = transcripts_.primaryTranscript(recordingId, transcript);
            if (read != StoreStatus::ok || transcript.status != TranscriptStatus::done) {
                Logger::instance().log(
                    LogLevel::debug, kComponent, "there is nothing to read yet; the chain waits",
                    {{"recording", recordingId}, {"rule", name}, {"transcript", toString(read)}});
                return;
            }
            if (transcript.word_count == 0) {
                sayOfRule(LogLevel::info, "the transcript is empty; the chain stops here", recordingId, name);
                return;
            }
        }
        const AutomationRun run{rule.id, recordingId, clock_(), {}};
        if (rule.action == Action::stop) {
            sayOfRule(LogLevel::info, "a rule stopped the chain here", recordingId, name);
            automations_.noteRun(run);
            return;
        }
        // Only the step whose note was written acts: another step noting the same rule at the same time
        // is told missing, and leaves the rule and what follows it to the step that fired it.
        const StoreStatus noted = automations_.noteRun(run);
        if (noted == StoreStatus::missing) {
            return;
        }
        if (noted != StoreStatus::ok) {
            continue;
        }
        Logger::instance().log(LogLevel::info, kComponent, "a rule fired",
                               {{"recording", recordingId},
                                {"rule", name},
                                {"action", toString(rule.action)},
                                {"prompt", rule.templateCode},
                                {"tag", rule.tagCode}});
        StoreStatus outcome = StoreStatus::ok;
        switch (rule.action) {
            case Action::transcribe:
                outcome = transcribe_ ? transcribe_(recordingId, {}, 0, rule.id) : StoreStatus::unavailable;
                break;
            case Action::generate: {
                const std::string templateId = templateIdFor(rule.templateCode);
                if (templateId.empty()) {
                    outcome = StoreStatus::missing;
                } else {
                    outcome = generate_ ? generate_(recordingId, templateId, {}, 0, rule.id)
                                        : StoreStatus::unavailable;
                }
                break;
            }
            case Action::tag:
                if (rule.tagCode.empty()) {
                    outcome = StoreStatus::missing;
                } else {
                    outcome =
                        taxonomy_.setTag(recordingId, RecordingTag{rule.tagCode, TagSource::manual, {}});
                }
                break;
            default:
                return;
        }
        const Switch& service = rule.action == Action::transcribe ? transcribing_ : generating_;
        if (outcome != StoreStatus::ok && rule.action != Action::tag && service && !service()) {
            // Processing is off, so the rule has not acted: it fires once the service is on again, and
            // the rules after it wait for it.
            automations_.forgetRun(rule.id, recordingId);
            sayOfRule(LogLevel::info, "processing is off; the rule fires once it is on", recordingId, name);
            return;
        }
        if (outcome != StoreStatus::ok) {
            // Nothing was queued, so no finished job will move the chain on: the next rule is tried now.
            Logger::instance().log(
                LogLevel::warning, kComponent, "a rule fired and nothing happened",
                {{"recording", recordingId}, {"rule", name}, {"status", toString(outcome)}});
            continue;
        }
        if (rule.action != Action::tag) {
            return;
        }
        // The rules after it in this step see the tag it set.
        if (std::find(facts.tags.begin(), facts.tags.end(), rule.tagCode) == facts.tags.end()) {
            facts.tags.push_back(rule.tagCode);
        }
    }
    say(LogLevel::debug, "every rule has run or been passed over; the chain is done", recordingId);
}

void PipelineEngine::jobFinished(const Job& job) {
    if (job.recordingId.empty() ||
        (job.state != JobState::done && job.state != JobState::failed && job.state != JobState::cancelled)) {
        return;
    }
    if (job.automationId.empty()) {
        // A person's job holds up a chain under way (the busy test waits for it), so its end moves that
        // chain on too; a recording whose chain never began is left alone.
        std::vector<AutomationRun> runs;
        if (automations_.runsFor(job.recordingId, runs) != StoreStatus::ok || runs.empty()) {
            return;
        }
    }
    advance(job.recordingId);
}

StoreStatus PipelineEngine::rerun(const std::string& recordingId) {
    return automations_.forgetRuns(recordingId);
}

}  // namespace tovalin::core
