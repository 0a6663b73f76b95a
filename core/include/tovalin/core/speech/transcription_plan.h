#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/speech/speech_records.h"

namespace tovalin::core {

// What is to be transcribed: a recording's main file and the conference legs recorded apart.
struct AsrSubject {
    // One conference leg recorded into a file of its own.
    struct Stem {
        std::string name;  // its voice is written "stem:" and this name
        std::filesystem::path file;
        std::int64_t offset_ms = 0;  // where it begins on the recording's timeline
        std::int64_t duration_ms = 0;
        std::uint64_t bytes = 0;
        bool usable = true;  // the file is still there
        std::vector<SpeechSpan> spans;

        friend bool operator==(const Stem&, const Stem&) = default;
    };

    std::filesystem::path file;
    std::string content_type = "audio/mpeg";
    std::uint32_t channels = 2;
    bool near_far = true;  // near in channel 0, far in channel 1
    std::int64_t duration_ms = 0;
    std::uint64_t bytes = 0;
    std::uint32_t parties = 2;
    std::vector<Stem> stems;
    std::vector<SpeechSpan> spans;  // speech in the main file, when it was looked for
    // The recording's sample rate (its stems share it); 0 when unknown. A piece rewritten as WAV keeps
    // this rate, so it decides how much of the recording fits a provider's byte limit.
    std::uint32_t sample_rate = 0;

    friend bool operator==(const AsrSubject&, const AsrSubject&) = default;
};

// One request of a plan.
struct AsrStep {
    AsrInput input;
    AsrOptions options;

    friend bool operator==(const AsrStep&, const AsrStep&) = default;
};

// The requests that transcribe one recording with one recogniser, in sending order.
struct AsrPlan {
    std::vector<AsrStep> steps;
    bool phrased = false;  // some steps are phrases whose answers are stamped where they were sent from
    std::string error;     // why the recording cannot go to this recogniser; empty for a good plan

    friend bool operator==(const AsrPlan&, const AsrPlan&) = default;
};

// Which audio goes out in how many requests so that each fits the recogniser's limits.
AsrPlan planTranscription(const AsrCapabilities& capabilities, const AsrSubject& subject,
                          const AsrOptions& options);
// Stretches of speech from a level envelope of one byte per equal frame over a file of that length.
std::vector<SpeechSpan> speechIn(std::span<const std::uint8_t> levels, std::int64_t length_ms,
                                 std::optional<std::uint32_t> channel);
// Spans of speech grouped into pieces of at most `longest_ms`, each lengthened to a phrase a
// recogniser can hear (1200 ms, never more than `longest_ms`) within 0 and `total_ms` when it is known.
std::vector<SpeechSpan> piecesOfSpeech(std::span<const SpeechSpan> spans, std::int64_t longest_ms,
                                       std::int64_t total_ms);

// How a vendor's model answers, from `answerShapeFor`.
inline constexpr int kAnswerTimed = 0;     // segments and words with times
inline constexpr int kAnswerDiarised = 1;  // speakers with times
inline constexpr int kAnswerTextOnly = 2;  // no times

int answerShapeFor(std::string_view vendor, std::string_view model);
// The longest audio, in seconds, the vendor's model takes in one request; 0 for no limit.
std::int64_t longestAtOnceFor(std::string_view vendor, std::string_view model);

}  // namespace tovalin::core
