#pragma once

#include <QStringList>

#include <optional>
#include <ostream>
#include <string>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::shell {

// What the raw arguments say before any Qt object exists.
struct PreScan {
    // The first argument that is a link this phone dials, as it was given; empty when none.
    std::string link;
    bool quit = false;
    // Set when --version or --help was answered: the program ends with it at once.
    std::optional<int> endWith;
};

// Reads the arguments in order: the first dial link is kept, --version and --help print to out and
// end the scan, --quit is noted. Anything else is ignored.
PreScan preScan(int argc, const char* const* argv, std::ostream& out);

// The ten lines --help prints after the version line.
const char* helpText();

// The options read once the application exists.
struct Options {
    bool minimised = false;
    std::optional<core::LogLevel> logLevel;
};

// Reads --minimised and --log-level from the application's arguments (the program name first).
// A level that is not one of the five words writes the complaint to err and answers nothing.
std::optional<Options> readOptions(const QStringList& arguments, std::ostream& err);

}  // namespace tovalin::shell
