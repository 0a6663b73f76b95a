#include "tovalin/core/speech/transcript_merge.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "tovalin/core/speech/turn_words.h"

namespace tovalin::core {
namespace {

// A time of the answer moved onto the recording's timeline; a service's absurd time is held at the
// edge rather than overflowing.
std::int64_t shifted(std::int64_t offset, std::int64_t time) {
    std::int64_t moved = 0;
    if (__builtin_add_overflow(offset, time, &moved)) {
        return time > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return moved;
}

std::string voiceOf(const AsrInput& input, const AsrSegment& segment) {
    if (input.voices.empty()) {
        return voiceText(input.voice, input.stem);
    }
    if (segment.channel && *segment.channel < input.voices.size()) {
        return voiceText(input.voices[*segment.channel], input.stem);
    }
    return voiceText(Voice::mixed, {});
}

}  // namespace

std::vector<TranscriptSegment> mergeRuns(const std::vector<AsrRun>& runs) {
    std::vector<TranscriptSegment> lines;
    for (const AsrRun& run : runs) {
        const std::int64_t offset = run.input.offset_ms;
        for (const AsrSegment& segment : run.result.segments) {
            TranscriptSegment line;
            line.start_ms = shifted(offset, segment.start_ms);
            line.end_ms = std::max(line.start_ms, shifted(offset, segment.end_ms));
            line.voice = voiceOf(run.input, segment);
            line.speaker = segment.speaker;
            line.text = segment.text;
            line.confidence = segment.confidence;
            line.words.reserve(segment.words.size());
            for (const AsrWord& word : segment.words) {
                const std::int64_t start = shifted(offset, word.start_ms);
                line.words.push_back({start, std::max(start, shifted(offset, word.end_ms)), word.text, word.confidence});
            }
            lines.push_back(std::move(line));
        }
    }
    // Answers arrive per request and per side; equal lines keep the order they were answered in.
    std::stable_sort(lines.begin(), lines.end(), [](const TranscriptSegment& a, const TranscriptSegment& b) {
        if (a.start_ms != b.start_ms) {
            return a.start_ms < b.start_ms;
        }
        if (a.end_ms != b.end_ms) {
            return a.end_ms < b.end_ms;
        }
        return a.voice < b.voice;
    });
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].ordinal = static_cast<std::int32_t>(i);
    }
    return lines;
}

Transcript asRealtimeTranscript(const std::string& recordingId, const std::vector<AsrTurn>& turns,
                                const std::string& providerId, const std::string& providerType,
                                const std::string& model, const std::string& language) {
    Transcript transcript;
    transcript.recording_id = recordingId;
    transcript.provider_id = providerId;
    transcript.provider_type = providerType;
    transcript.model = model;
    transcript.requested_language = language;
    transcript.status = TranscriptStatus::done;
    transcript.is_primary = false;
    transcript.source = "realtime";
    transcript.requested_at = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    transcript.completed_at = transcript.requested_at;

    std::vector<AsrTurn> ordered = turns;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const AsrTurn& a, const AsrTurn& b) { return a.start_ms < b.start_ms; });
    transcript.segments.reserve(ordered.size());
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const AsrTurn& turn = ordered[i];
        TranscriptSegment line;
        line.ordinal = static_cast<std::int32_t>(i);
        line.start_ms = turn.start_ms;
        line.end_ms = turn.end_ms;
        line.voice = voiceText(turn.voice, {});
        line.text = turn.text;
        line.confidence = turn.confidence;
        transcript.segments.push_back(std::move(line));
        transcript.word_count += static_cast<std::int64_t>(wordsIn(turn.text));
        transcript.audio_ms = std::max(transcript.audio_ms, turn.end_ms);
    }
    return transcript;
}

}  // namespace tovalin::core
