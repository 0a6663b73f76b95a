// What every reader of a service's transcript promises whatever the service sent.
#pragma once

#include <cmath>
#include <cstdlib>

#include "tovalin/core/speech/speech_records.h"

namespace tovalin::http::fuzzing {

inline void checkConfidence(double confidence) {
    if (!std::isfinite(confidence) || confidence < 0.0 || confidence > 1.0) {
        std::abort();
    }
}

inline void checkResult(const core::AsrResult& result) {
    for (const core::AsrSegment& segment : result.segments) {
        checkConfidence(segment.confidence);
        for (const core::AsrWord& word : segment.words) {
            checkConfidence(word.confidence);
        }
    }
}

}  // namespace tovalin::http::fuzzing
