#include "terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <utility>

namespace tovalin::cli {
namespace {

// The attributes to give the terminal back, for the one place that changed them. Kept where a
// signal handler and the terminate handler can reach them too.
struct termios savedAttributes {};
volatile std::sig_atomic_t attributesSaved = 0;
volatile std::sig_atomic_t caughtSignal = 0;
volatile std::sig_atomic_t interruptedCode = 1;
// The pipe a caught signal writes a byte into.
int interruptionPipe[2] = {-1, -1};

void restoreTerminal() {
    if (attributesSaved != 0) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &savedAttributes);
    }
}

// The signals that end the process at once, and what they did before.
constexpr std::array kFatalSignals{SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
std::array<struct sigaction, kFatalSignals.size()> fatalBefore{};

// Puts the terminal back, then lets the signal do what it did before (a sanitizer's report, a core
// dump): the process ends as it would have, but never with the echo off.
void endFatally(int signal, siginfo_t* info, void* context) {
    restoreTerminal();
    for (std::size_t at = 0; at < kFatalSignals.size(); ++at) {
        if (kFatalSignals[at] != signal) {
            continue;
        }
        const struct sigaction& before = fatalBefore[at];
        if ((before.sa_flags & SA_SIGINFO) != 0 && before.sa_sigaction != nullptr) {
            before.sa_sigaction(signal, info, context);
            return;
        }
        if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
            before.sa_handler(signal);
            return;
        }
        ::sigaction(signal, &before, nullptr);
        ::raise(signal);
        return;
    }
}

// Whatever ends the process while the terminal is changed puts it back first: an uncaught
// exception (which ends without unwinding) and the signals that end it at once.
void restoreOnEveryEnd() {
    static bool installed = false;
    if (std::exchange(installed, true)) {
        return;
    }
    static const std::terminate_handler previous = std::set_terminate([] {
        restoreTerminal();
        if (previous != nullptr) {
            previous();
        }
        std::abort();
    });
    struct sigaction action {};
    action.sa_sigaction = endFatally;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO;
    for (std::size_t at = 0; at < kFatalSignals.size(); ++at) {
        ::sigaction(kFatalSignals[at], &action, &fatalBefore[at]);
    }
}

// Changes the terminal's attributes, saving them first; false when standard input is no terminal
// or would not take the change.
template <typename Change>
bool changeTerminal(Change change) {
    struct termios attributes {};
    if (::isatty(STDIN_FILENO) != 1 || ::tcgetattr(STDIN_FILENO, &attributes) != 0) {
        return false;
    }
    savedAttributes = attributes;
    attributesSaved = 1;
    restoreOnEveryEnd();
    change(attributes);
    if (::tcsetattr(STDIN_FILENO, TCSANOW, &attributes) != 0) {
        attributesSaved = 0;
        return false;
    }
    return true;
}

void giveTheTerminalBack() {
    restoreTerminal();
    attributesSaved = 0;
}

// Whether a byte arrives within the time.
bool byteWithin(int milliseconds) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return ::poll(&input, 1, milliseconds) == 1 && (input.revents & POLLIN) != 0;
}

class PosixKeyboard final : public IKeyboard {
public:
    PosixKeyboard() {
        available_ = changeTerminal([](struct termios& attributes) {
            attributes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
            attributes.c_cc[VMIN] = 0;
            attributes.c_cc[VTIME] = 0;
        });
    }
    ~PosixKeyboard() override {
        if (available_) {
            giveTheTerminalBack();
        }
    }
    PosixKeyboard(const PosixKeyboard&) = delete;
    PosixKeyboard& operator=(const PosixKeyboard&) = delete;

    bool available() const override { return available_; }

    std::uint16_t pressed() const override {
        if (!available_) {
            return 0;
        }
        unsigned char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) != 1) {
            return 0;
        }
        if (byte == 0x1b) {
            skipTheSequence();
            return 0;
        }
        return static_cast<std::uint16_t>(256 + byte);
    }

private:
    // The bytes after an escape that belong to it: ESC [ parameters, intermediates and a final
    // byte (arrows, function keys), ESC O and one byte (arrows in application mode), ESC ] up to
    // BEL or ESC \ (a terminal's answer), else the one byte an Alt key sends with it. A terminal
    // writes a sequence at once, so each byte is waited for only briefly; a lone escape is the
    // Escape key itself.
    static void skipTheSequence() {
        constexpr int kWithin = 20;  // ms
        constexpr int kLongest = 64;
        unsigned char byte = 0;
        if (!byteWithin(kWithin) || ::read(STDIN_FILENO, &byte, 1) != 1) {
            return;
        }
        if (byte == '[') {
            for (int count = 0; count < kLongest && byteWithin(kWithin) && ::read(STDIN_FILENO, &byte, 1) == 1;
                 ++count) {
                if (byte >= 0x40 && byte <= 0x7e) {
                    return;
                }
            }
        } else if (byte == 'O') {
            if (byteWithin(kWithin)) {
                (void)::read(STDIN_FILENO, &byte, 1);
            }
        } else if (byte == ']') {
            unsigned char previous = 0;
            for (int count = 0; count < 4 * kLongest && byteWithin(kWithin) && ::read(STDIN_FILENO, &byte, 1) == 1;
                 ++count) {
                if (byte == 0x07 || (previous == 0x1b && byte == '\\')) {
                    return;
                }
                previous = byte;
            }
        }
    }

    bool available_ = false;
};

void noteTheSignal(int signal) {
    if (caughtSignal == 0) {
        caughtSignal = signal;
        const int saved = errno;
        (void)!::write(interruptionPipe[1], "!", 1);
        errno = saved;
        return;
    }
    // Every later write to a reader that went away raises it again: that is no second request.
    if (signal == SIGPIPE) {
        return;
    }
    // Asked again while stopping: stop now, but never with the echo off.
    restoreTerminal();
    ::_exit(interruptedCode);
}

}  // namespace

std::unique_ptr<IKeyboard> makeKeyboard() {
    return std::make_unique<PosixKeyboard>();
}

void catchInterrupts() {
    if (interruptionPipe[0] < 0 && ::pipe2(interruptionPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        interruptionPipe[0] = interruptionPipe[1] = -1;
    }
    struct sigaction action {};
    action.sa_handler = noteTheSignal;
    sigemptyset(&action.sa_mask);
    // Every other thread's calls go on as if nothing happened; the run looks at the flag.
    action.sa_flags = SA_RESTART;
    // A reader of the output that went away (a pipe into head) stops the run too, in order.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        ::sigaction(signal, &action, nullptr);
    }
}

int interruption() {
    return caughtSignal;
}

int interruptionDescriptor() {
    return interruptionPipe[0];
}

void settleInterruptedCode(int code) {
    interruptedCode = code;
}

std::optional<std::string> askWithoutEcho(std::string_view prompt) {
    if (!changeTerminal([](struct termios& attributes) {
            attributes.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            attributes.c_lflag |= ICANON;
        })) {
        return std::nullopt;
    }
    std::fwrite(prompt.data(), 1, prompt.size(), stderr);
    std::fflush(stderr);
    std::string line;
    bool complete = false;
    // Short waits, so that an interruption is seen while nothing is typed.
    while (caughtSignal == 0) {
        if (!byteWithin(100)) {
            continue;
        }
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) != 1 || byte == '\n') {
            complete = true;
            break;
        }
        line += byte;
    }
    giveTheTerminalBack();
    std::fputc('\n', stderr);
    if (!complete) {
        return std::nullopt;
    }
    return line;
}

}  // namespace tovalin::cli
