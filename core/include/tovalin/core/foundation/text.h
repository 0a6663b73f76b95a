#pragma once

#include <string>
#include <string_view>

namespace tovalin::core {

// Capital letters of Latin, Latin-1, Latin Extended-A, Greek and Cyrillic made small;
// malformed UTF-8 is copied through.
std::string casefolded(std::string_view text);
// Without leading and trailing bytes of value 32 or less.
std::string tidiedLine(std::string_view text);
// Outside text (a service's complaint, a close reason, a status message) fit for one log line: the
// C0 and C1 controls removed, so it cannot end the line or steer a terminal, and at most 240 bytes,
// cut between characters.
std::string loggableComplaint(std::string_view complaint);
// At most `most` bytes of the text, cut before a character that would not fit whole.
std::string_view cutBetweenCharacters(std::string_view text, std::size_t most);
// Outside text (a caller's name or address, a file name) as it may be shown where a control would
// act: the C0 and C1 controls, DEL and bytes that are no UTF-8 written out as \t, \n, \r or \xhh,
// and the bidirectional marks, embeddings, overrides and isolates as \u202e, so that none can steer a
// terminal, split a line or turn the text around it. In quotes, a quote or backslash inside gets a
// backslash before it.
std::string controlsWrittenOut(std::string_view text, bool inQuotes = false);
// Text made safe inside markup: "&", "<" and ">" as entities, and the two quotes too where the text
// may stand in an attribute.
enum class Quotes { Kept, Escaped };
std::string escapedForMarkup(std::string_view text, Quotes quotes);

// One character read strictly from UTF-8: an overlong form, a surrogate, a value beyond U+10FFFF or
// a cut sequence is no character, and reads as U+FFFD over its longest valid start.
struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t length = 0;
    bool valid = false;
};
Utf8Character utf8CharacterAt(std::string_view text, std::size_t at);
// Whether every byte belongs to a character, and none is NUL.
bool isWellFormedUtf8WithoutNul(std::string_view text);

}  // namespace tovalin::core
