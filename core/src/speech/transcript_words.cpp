#include "tovalin/core/speech/transcript_words.h"

#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/ascii_text.h"

namespace tovalin::core {
namespace {

using Json = nlohmann::json;

// Whole milliseconds of a JSON number; a fraction is cut off, anything else reads as 0.
std::int64_t millisecondsOf(const Json& value) {
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        // Casting a double beyond the 64-bit range is undefined, so such a value is held at the edge.
        const double number = value.get<double>();
        constexpr double edge = 9.2e18;
        if (number >= edge) {
            return std::numeric_limits<std::int64_t>::max();
        }
        if (number <= -edge) {
            return std::numeric_limits<std::int64_t>::min();
        }
        return static_cast<std::int64_t>(number);
    }
    return 0;
}

}  // namespace

std::int64_t countWords(const std::vector<TranscriptSegment>& segments) {
    std::int64_t count = 0;
    for (const TranscriptSegment& segment : segments) {
        bool inWord = false;
        for (const char c : segment.text) {
            const bool blank = ascii::isWhite(c);
            if (!blank && !inWord) {
                ++count;
            }
            inWord = !blank;
        }
    }
    return count;
}

std::string encodeWords(const std::vector<TranscriptWord>& words) {
    if (words.empty()) {
        return {};
    }
    Json array = Json::array();
    for (const TranscriptWord& word : words) {
        array.push_back(Json::array({word.start_ms, word.end_ms, word.text, word.confidence}));
    }
    return array.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<TranscriptWord> decodeWords(std::string_view text) {
    std::vector<TranscriptWord> words;
    if (text.empty()) {
        return words;
    }
    const Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!document.is_array()) {
        return words;
    }
    words.reserve(document.size());
    for (const Json& element : document) {
        if (!element.is_array() || element.size() < 3 || !element[2].is_string()) {
            return {};
        }
        TranscriptWord word;
        word.start_ms = millisecondsOf(element[0]);
        word.end_ms = millisecondsOf(element[1]);
        word.text = element[2].get<std::string>();
        if (element.size() >= 4 && element[3].is_number()) {
            word.confidence = element[3].get<double>();
        }
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace tovalin::core
