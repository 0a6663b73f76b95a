#pragma once

#include <string>
#include <string_view>

namespace tovalin::cli {

// The text as it may safely reach a terminal: names, numbers and paths come from callers, from the
// database and from files, and an escape sequence among them must not steer the terminal, nor a tab
// or line break split a row, nor a bidirectional override turn it around. Control characters (C0,
// DEL, C1) and bytes that are no UTF-8 are written out as \t, \n, \r or \xHH, the bidirectional
// marks, embeddings, overrides and isolates as \u202e; everything else is copied.
std::string printable(std::string_view text);

// The text in double quotes, with a backslash before a double quote or a backslash inside, and
// control characters written out as printable does.
std::string inQuotes(std::string_view text);

}  // namespace tovalin::cli
