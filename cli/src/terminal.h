#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tovalin::cli {

// Where the keys of a run come from.
class IKeyboard {
public:
    virtual ~IKeyboard() = default;
    // Whether keys can be read at all.
    virtual bool available() const = 0;
    // One key or nothing, never waiting: 256 plus the byte read, so that a NUL byte is still a
    // key; 0 when there is none. An escape sequence (an arrow key, a function key) is read whole
    // and answers 0.
    virtual std::uint16_t pressed() const = 0;
};

// Always a keyboard: one over the terminal, set to hand over every byte at once without echo, when
// standard input is a terminal; otherwise one that reads nothing. Destroying it gives the terminal
// its attributes back.
std::unique_ptr<IKeyboard> makeKeyboard();

// From here on SIGINT, SIGTERM, SIGHUP and SIGPIPE only note themselves, for the run to stop in order; a
// second one while that stop is under way puts the terminal back and ends the process at once
// with the code given by settleInterruptedCode.
void catchInterrupts();
// The signal caught; 0 while none came.
int interruption();
// A descriptor that turns readable when a signal is caught, for a wait that must end with it
// (a signal may land on any thread); -1 before catchInterrupts.
int interruptionDescriptor();
// The code a second interruption ends the process with.
void settleInterruptedCode(int code);

// Asks on standard error and reads one line from standard input, which must be a terminal, with
// the echo off (and on again whatever happens). Nothing when standard input is no terminal or
// the reading was interrupted.
std::optional<std::string> askWithoutEcho(std::string_view prompt);

}  // namespace tovalin::cli
