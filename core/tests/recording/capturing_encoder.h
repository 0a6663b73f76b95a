#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <ostream>
#include <span>
#include <utility>
#include <vector>

#include "tovalin/core/recording/audio_encoder.h"

namespace tovalin::core::testing {

// Keeps everything it is handed, and answers what the test tells it to.
class CapturingEncoder final : public IAudioEncoder {
public:
    EncoderStatus write(std::span<const std::int16_t> nearSide, std::span<const std::int16_t> farSide) override {
        calls.emplace_back(nearSide.size(), farSide.size());
        near.insert(near.end(), nearSide.begin(), nearSide.end());
        far.insert(far.end(), farSide.begin(), farSide.end());
        if (answers.empty()) {
            return EncoderStatus::ok;
        }
        const EncoderStatus answer = answers.front();
        answers.pop_front();
        return answer;
    }
    EncoderStatus finish() override {
        ++finishes;
        return finishAnswer;
    }
    std::uint64_t bytes() const override { return near.size() * 2 + far.size() * 2; }

    std::vector<std::int16_t> near;
    std::vector<std::int16_t> far;
    std::vector<std::pair<std::size_t, std::size_t>> calls;  // lengths of each write, near and far
    std::deque<EncoderStatus> answers;                       // one per write, then ok
    EncoderStatus finishAnswer = EncoderStatus::ok;
    int finishes = 0;
};

// A stretch of equal samples, to say briefly what an encoder should have received.
struct Run {
    std::uint64_t count;
    std::int16_t value;
    bool operator==(const Run&) const = default;
};

inline void PrintTo(const Run& run, std::ostream* out) {
    *out << run.count << " x " << run.value;
}

// The samples as stretches of equal values, so that a difference reads briefly.
inline std::vector<Run> runsOf(const std::vector<std::int16_t>& samples) {
    std::vector<Run> runs;
    for (const std::int16_t sample : samples) {
        if (runs.empty() || runs.back().value != sample) {
            runs.push_back(Run{0, sample});
        }
        ++runs.back().count;
    }
    return runs;
}

inline std::vector<std::int16_t> expand(const std::vector<Run>& runs) {
    std::vector<std::int16_t> samples;
    for (const Run& run : runs) {
        samples.insert(samples.end(), run.count, run.value);
    }
    return samples;
}

}  // namespace tovalin::core::testing
