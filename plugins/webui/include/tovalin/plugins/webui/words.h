#pragma once

// The texts of the pages, one record per language, and the choice among them.

#include <cstdint>
#include <span>
#include <string_view>

namespace tovalin::plugins::webui {

// The texts of the pages in one language.
struct Words {
    std::string_view title;
    std::string_view when;
    std::string_view who;
    std::string_view length;
    std::string_view number;
    std::string_view parties;
    std::string_view format;
    std::string_view transcript;
    std::string_view unknown;
    std::string_view nothingRecorded;
    std::string_view notTranscribed;
    std::string_view notHere;
    std::string_view noSuchRecording;
    std::string_view notAvailable;
    std::string_view noLibrary;
    std::string_view unreadable;
    std::string_view soundGone;
    std::string_view backToList;
    std::int32_t dateStyle = 0;  // 0: year first; 1: day first
    std::string_view language;
};

inline constexpr Words kEnglish{
    "Recordings",
    "When",
    "Who",
    "Length",
    "Number",
    "Parties",
    "Format",
    "Transcript",
    "unknown",
    "Nothing has been recorded yet.",
    "This conversation has not been transcribed.",
    "Not here",
    "There is no recording with that identifier.",
    "Not available",
    "There is no recordings library in this phone.",
    "The recordings could not be read.",
    "The sound of this recording is no longer on disk.",
    "Recordings",
    0,
    "en",
};

// Every language the pages speak, English first.
std::span<const Words> everyLanguage();

// The language of the first range of an Accept-Language value (its weight ignored), falling back
// from "pt-br" to "pt"; null when none matches.
const Words* wordsIn(std::string_view text);
// The same over another table, in its order.
const Words* wordsIn(std::string_view text, std::span<const Words> table);
// The match, else the fallback when there is one, else English.
const Words& wordsFor(std::string_view text, const Words* fallback);

}  // namespace tovalin::plugins::webui
