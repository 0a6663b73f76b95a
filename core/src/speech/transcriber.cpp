#include "tovalin/core/speech/transcriber.h"

#include <string>
#include <system_error>
#include <utility>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/speech/transcript_merge.h"
#include "tovalin/core/speech/transcript_words.h"

namespace tovalin::core {

namespace {

constexpr std::string_view kComponent = "asr";

void deleteWorkFile(const PreparedAudio& prepared) {
    if (prepared.temporary && !prepared.file.empty()) {
        std::error_code ignored;
        std::filesystem::remove(prepared.file, ignored);
    }
}

}  // namespace

Transcriber::Transcriber(IAsrProvider& provider, AsrPreparer preparer, WallClock clock, SpeechFinder finder)
    : provider_(provider),
      preparer_(std::move(preparer)),
      clock_(clock ? std::move(clock) : defaultWallClock()),
      finder_(std::move(finder)) {}

Transcriber::Outcome Transcriber::run(const Request& request, const std::function<bool()>& cancelled) {
    Outcome outcome;
    Transcript& transcript = outcome.transcript;
    transcript.recording_id = request.recording_id;
    transcript.provider_id = request.provider_id;
    transcript.provider_type = std::string(provider_.type());
    transcript.model = request.endpoint.model;
    transcript.requested_language = request.options.language;
    transcript.source = "batch";
    transcript.status = TranscriptStatus::running;
    transcript.requested_at = clock_();

    // Ends the run early: the reason, the verdict and a transcript that says so, with no lines.
    const auto stop = [&](AsrStatus status, std::string error, bool retry) -> Outcome {
        outcome.status = status;
        outcome.error = std::move(error);
        outcome.retry = retry;
        transcript.status = status == AsrStatus::cancelled ? TranscriptStatus::cancelled : TranscriptStatus::failed;
        transcript.error = outcome.error;
        transcript.completed_at = clock_();
        transcript.segments.clear();
        return std::move(outcome);
    };

    const AsrCapabilities capabilities = provider_.capabilities(request.endpoint);
    AsrSubject subject = request.subject;
    // A model that answers without times gets the recording cut into phrases, found here.
    if (!capabilities.timed && finder_) {
        subject.spans = finder_(subject.file, subject.duration_ms);
        for (AsrSubject::Stem& stem : subject.stems) {
            if (stem.usable && !stem.file.empty() && stem.duration_ms > 0) {
                stem.spans = finder_(stem.file, stem.duration_ms);
            }
        }
    }
    const AsrPlan plan = planTranscription(capabilities, subject, request.options);
    if (!plan.error.empty() || plan.steps.empty()) {
        return stop(AsrStatus::unsupported, plan.error.empty() ? "there was nothing to send" : plan.error, false);
    }
    Logger::instance().log(LogLevel::info, kComponent, "transcribing",
                           {{"recording", request.recording_id},
                            {"provider", transcript.provider_type},
                            {"requests", std::to_string(plan.steps.size())}});

    std::vector<AsrRun> runs;
    bool answeredUntimed = false;
    for (const AsrStep& step : plan.steps) {
        if (cancelled && cancelled()) {
            return stop(AsrStatus::cancelled, "cancelled", false);
        }
        const PreparedAudio prepared = preparer_ ? preparer_(step.input) : PreparedAudio{};
        if (!prepared.error.empty()) {
            return stop(AsrStatus::failed, prepared.error, false);
        }
        if (prepared.file.empty()) {
            return stop(AsrStatus::failed, "the audio could not be prepared", false);
        }
        AsrInput input = step.input;
        input.file = prepared.file;
        AsrOptions options = step.options;
        // Later requests ask for the language the first answer found.
        if (options.language.empty() && !transcript.detected_language.empty()) {
            options.language = transcript.detected_language;
        }
        AsrResult result = provider_.transcribe(request.endpoint, input, options, cancelled);
        deleteWorkFile(prepared);

        for (const auto& [name, value] : result.asked_again) {
            Logger::instance().log(LogLevel::info, kComponent, "the recogniser would not answer in that shape, so it was asked for another",
                                   {{"recording", request.recording_id},
                                    {"provider", request.provider_id},
                                    {"model", request.endpoint.model},
                                    {"name", name},
                                    {"value", value}});
        }
        if (!result.raw.empty()) {
            outcome.kept.push_back({voiceText(input.voice, input.stem), input.offset_ms, result.raw});
        }
        transcript.audio_ms += result.audio_ms;
        transcript.cost_micros += result.cost_micros;
        if (result.status != AsrStatus::ok) {
            return stop(result.status, result.error, worthRetrying(result.status));
        }
        if (transcript.detected_language.empty() && !result.language.empty()) {
            transcript.detected_language = result.language;
        }
        if (!result.model.empty()) {
            transcript.model = result.model;
        }
        answeredUntimed = answeredUntimed || !result.timed;
        runs.push_back({std::move(input), std::move(result)});
    }

    if (answeredUntimed && !plan.phrased) {
        Logger::instance().log(LogLevel::warning, kComponent,
                               "this recogniser answered with words and no times, so the transcript has no turns and "
                               "nothing to follow the sound with",
                               {{"recording", request.recording_id},
                                {"provider", transcript.provider_type},
                                {"model", transcript.model}});
    }
    if (plan.phrased) {
        Logger::instance().log(LogLevel::info, kComponent,
                               "this model answers without times, so the recording was cut into phrases here and the "
                               "lines are stamped where they were sent from",
                               {{"recording", request.recording_id},
                                {"provider", transcript.provider_type},
                                {"model", transcript.model},
                                {"requests", std::to_string(plan.steps.size())}});
    }
    transcript.segments = mergeRuns(runs);
    transcript.word_count = countWords(transcript.segments);
    transcript.status = TranscriptStatus::done;
    transcript.completed_at = clock_();
    return outcome;
}

}  // namespace tovalin::core
