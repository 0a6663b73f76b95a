// Stopping the live prompter: the session ends on the prompter's own thread and what it heard is filed
// with the conversation's recording on the store thread, under the same ids at every stop, so the
// newest filing of a conversation replaces the one before.
#include "prompter_inside.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/speech/transcript_merge.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "tovalin/plugins/tovalin/engine_host.h"

namespace tovalin::shell {

namespace {
constexpr const char* kComponent = "realtime";
}

void PrompterWiring::Inside::stopThePrompter() {
    if (!prompterSession) {
        return;
    }
    if (rehearsal.rehearsalOpen.load()) {
        parts.engine->pausePlaying(kRehearsalPlayback);
    }
    prompterSession->stop();
    std::vector<core::AsrTurn> turns = promptedSoFar.turns;
    for (core::AsrTurn& turn : prompterSession->replies()) {
        turns.push_back(std::move(turn));
    }
    std::vector<core::PromptedAnswer> answers;
    {
        const std::lock_guard lock(answersLock);
        answers = promptedAnswers;
    }
    if ((!callKey.empty() || !captureKey.empty()) && (!turns.empty() || !answers.empty())) {
        if (promptedSoFar.transcriptId.empty()) {
            promptedSoFar.transcriptId = core::makeUuid();
        }
        if (promptedSoFar.suggestionsId.empty()) {
            promptedSoFar.suggestionsId = core::makeUuid();
        }
        promptedSoFar.turns = turns;
        PrompterFiling filing{std::move(turns),
                              std::move(answers),
                              callKey,
                              captureKey,
                              promptedWith,
                              promptedSoFar.transcriptId,
                              promptedSoFar.suggestionsId,
                              parts.reloadRecordings};
        plugins::storage::IStorageAccess* storage = parts.storage;
        storage->withRecordings([storage, filing = std::move(filing)](core::IRecordingStore& recordings) {
            fileWhatThePrompterHeard(*storage, recordings, filing);
        });
    }
    prompterSession.reset();
    listenedCapture.reset();
    stopListening();
}

void PrompterWiring::Inside::stopListening() {
    if (listenKey.empty()) {
        return;
    }
    plugins::tovalin::EngineHost* engine = parts.engine;
    engine->post([engine, key = listenKey] { engine->stopListening(key); });
    listenKey.clear();
}

void PrompterWiring::Inside::forget() {
    if (prompterSession) {
        prompterSession->forget();
    }
    promptedSoFar.turns.clear();
    promptedSoFar.transcriptId.clear();
    promptedSoFar.suggestionsId.clear();
    promptedSoFar.turnsBefore = 0;
    const std::lock_guard lock(answersLock);
    promptedAnswers.clear();
}

void fileWhatThePrompterHeard(plugins::storage::IStorageAccess& storage, core::IRecordingStore& recordings,
                              const PrompterFiling& filing) {
    core::Logger& log = core::Logger::instance();
    core::Recording recording;
    bool found = false;
    if (!filing.captureKey.empty()) {
        found = recordings.recording(filing.captureKey, recording) == core::StoreStatus::ok;
    } else {
        core::RecordingQuery query;
        query.limit = 1;
        query.call_id = filing.callKey;
        std::vector<core::Recording> rows;
        found = recordings.recordings(query, rows) == core::StoreStatus::ok && !rows.empty();
        if (found) {
            recording = rows.front();
        }
    }
    if (!found) {
        log.log(core::LogLevel::info, kComponent,
                "nothing was recorded on this conversation, so the prompter's transcript and answers have "
                "nowhere "
                "to be filed");
        return;
    }
    const PromptedWith& with = filing.with;
    core::Transcript transcript =
        core::asRealtimeTranscript(recording.id, filing.turns, with.recogniserId, with.recogniserType,
                                   with.recogniserModel, with.prompt.language);
    transcript.id = filing.transcriptId;
    if (!transcript.segments.empty()) {
        core::ITranscriptStore* transcripts = storage.transcripts();
        if (transcripts == nullptr || transcripts->save(transcript) != core::StoreStatus::ok) {
            log.log(core::LogLevel::warning, kComponent, "the prompter's transcript could not be filed");
            return;
        }
    }
    if (std::optional<core::Artifact> suggestions =
            core::asRealtimeSuggestions(recording.id, transcript.id, filing.answers, with.prompt)) {
        suggestions->id = filing.suggestionsId;
        core::IArtifactStore* artifacts = storage.artifacts();
        if (artifacts == nullptr || artifacts->save(*suggestions) != core::StoreStatus::ok) {
            log.log(core::LogLevel::warning, kComponent, "the prompter's suggestions could not be filed");
        }
    }
    log.log(core::LogLevel::info, kComponent,
            "filed a live transcript of " + std::to_string(transcript.segments.size()) + " replies and " +
                std::to_string(filing.answers.size()) + " answers against " + recording.id);
    if (filing.reloadRecordings) {
        filing.reloadRecordings();
    }
}

}  // namespace tovalin::shell
