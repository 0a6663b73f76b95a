#pragma once

#include <string>
#include <string_view>

namespace tovalin::ui {

// A desktop entry is read line by line and its values hold no control characters: a path holding
// one cannot be written into an entry safely, however it is quoted.
bool hasControlCharacters(std::string_view text);
// A string value of a desktop entry: every backslash doubled.
std::string escapedForTheFile(std::string_view text);
// One quoted argument of an Exec line, escaped again as a string value.
std::string quotedForExec(std::string_view text);
// The same, with "%" doubled so that a launcher never reads a field code out of a path.
std::string execArgument(std::string_view text);

}  // namespace tovalin::ui
