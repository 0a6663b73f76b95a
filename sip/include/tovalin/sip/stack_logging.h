#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::sip {

// The program's level for a line the stack wrote at the stack's verbosity number (0 to 5).
core::LogLevel logLevelForStack(int stackLevel);
// The stack's line as a log message: line ends at its end dropped, other CRs dropped, build paths
// shortened.
std::string asLogText(std::string_view text);
// Logs one line of the stack under the component "pjsip" at the mapped level.
void writeStackLog(int stackLevel, const char* text, int length);
// Sets the stack's verbosity at once (0 to 5, as stackLogLevelFor gives it).
void setStackLogLevel(int stackLevel);

// Counts the echo canceller's complaints that playback and capture do not keep pace, and writes one
// summary a minute instead of each line. Process-wide.
class CancellerStarvation {
public:
    // True when the text is a starvation line; it is then counted, never logged itself.
    static bool counted(std::string_view text);
    // Writes the summary of what is counted now and begins a new window.
    static void flush();
    static std::string sentence(std::uint32_t count, std::chrono::nanoseconds duration);
};

}  // namespace tovalin::sip
