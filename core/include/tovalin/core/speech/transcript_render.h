#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tovalin/core/speech/speech_records.h"

namespace tovalin::core {

// How a transcript is written out.
enum class TranscriptFormat : std::int32_t {
    text = 0,
    srt = 1,
    vtt = 2,
};

// "text", "srt", "vtt"; "text" for every other value.
std::string_view toString(TranscriptFormat format);
// ".txt", ".srt", ".vtt"; ".txt" for every other value.
std::string_view extensionFor(TranscriptFormat format);

// The display names of the voices in a rendered transcript.
struct TranscriptNames {
    std::string near;
    std::string far;  // also for a stem without a name of its own
    std::string mixed;
    std::vector<std::pair<std::string, std::string>> stems;  // stem name, display name

    // The name for a stored voice text; a text that is no voice stands for itself.
    std::string forVoice(std::string_view voice) const;

    friend bool operator==(const TranscriptNames&, const TranscriptNames&) = default;
};

// The transcript as plain text, SRT or WebVTT; lines with nothing to say are left out.
std::string renderTranscript(const Transcript& transcript, TranscriptFormat format, const TranscriptNames& names);

}  // namespace tovalin::core
