#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/speech/speech_records.h"

namespace tovalin::core {

// Words separated by white space over the recognised texts of the lines (edits not counted).
std::int64_t countWords(const std::vector<TranscriptSegment>& segments);
// The stored compact form [[start,end,"text",confidence],...]; the empty text for no words.
std::string encodeWords(const std::vector<TranscriptWord>& words);
// All or nothing: an element that is not an array with a string third entry gives no words.
std::vector<TranscriptWord> decodeWords(std::string_view text);

}  // namespace tovalin::core
