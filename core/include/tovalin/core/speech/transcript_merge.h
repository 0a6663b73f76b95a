#pragma once

#include <string>
#include <vector>

#include "tovalin/core/speech/speech_records.h"
#include "tovalin/core/speech/streaming_asr.h"

namespace tovalin::core {

// One answered request of a transcription: the input as sent, with its prepared file, and the answer.
struct AsrRun {
    AsrInput input;
    AsrResult result;

    friend bool operator==(const AsrRun&, const AsrRun&) = default;
};

// The answers of one transcription as one list of lines on the recording's timeline, ordered by
// start, end and voice, numbered from 0.
std::vector<TranscriptSegment> mergeRuns(const std::vector<AsrRun>& runs);

// A done transcript of what was heard live: one line per turn, in order of start.
Transcript asRealtimeTranscript(const std::string& recordingId, const std::vector<AsrTurn>& turns,
                                const std::string& providerId, const std::string& providerType,
                                const std::string& model, const std::string& language);

}  // namespace tovalin::core
