#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tovalin/core/recording/recording_records.h"

namespace tovalin::core {

// The eleven column titles and the two direction words of the CSV export, in the user's language.
struct LibraryColumns {
    std::string when = "When";
    std::string direction = "Direction";
    std::string party = "Party";
    std::string number = "Number";
    std::string account = "Account";
    std::string seconds = "Seconds";
    std::string category = "Category";
    std::string tags = "Tags";
    std::string flags = "Flags";
    std::string language = "Language";
    std::string summary = "Summary";
    std::string incoming = "in";
    std::string outgoing = "out";
};

// One field for a spreadsheet: a text a spreadsheet would take for a formula gets a leading "'"
// (a "+" and digits alone, a phone number, stays as it is), and the field is quoted when it holds
// a comma, a quote or a line break, or starts with a space, "+", "-", "=" or "@".
std::string csvField(std::string_view text);

// The whole CSV text of the rows, a header first; every record ends with CR LF.
std::string renderLibraryCsv(std::span<const Recording> rows, const LibraryColumns& columns);

}  // namespace tovalin::core
