// tovalin-cli run at a pseudo-terminal, as a person at a terminal runs it: what it writes is read as
// it comes, keys are typed into it, and the terminal stays open after it ends so that the attributes
// it left behind can be read.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli_runs.h"
#include "support/ends_with_the_test.h"

namespace tovalin::cli::testing {

class TerminalRun {
public:
    TerminalRun(const Profile& profile, const std::vector<std::string>& arguments,
                const std::map<std::string, std::string>& extra = {}) {
        ProgramCall call(arguments, profile.environment(extra));
        struct winsize size {};
        size.ws_row = 40;
        size.ws_col = 160;
        if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
            ADD_FAILURE() << "no pseudo-terminal";
            return;
        }
        const pid_t test = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            tovalin::testing::endWithTheTest(test);
            // A session of its own with the terminal as its controlling one: Ctrl-C typed there
            // reaches it as SIGINT.
            ::setsid();
            ::ioctl(slave_, TIOCSCTTY, 0);
            for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
                ::dup2(slave_, stream);
            }
            ::close(master_);
            ::close(slave_);
            // A program ended by a signal leaves no core file behind in the test's folder.
            const struct rlimit noCore {0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            call.exec();
        }
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    }

    ~TerminalRun() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        for (const int fd : {master_, slave_}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }

    TerminalRun(const TerminalRun&) = delete;
    TerminalRun& operator=(const TerminalRun&) = delete;

    // Everything written so far, without the carriage returns the terminal adds.
    const std::string& screen() const { return screen_; }
    std::size_t mark() const { return screen_.size(); }

    // Reads until the text stands on the screen after the mark; false when the limit passed first. The
    // default leaves room for a start under the sanitizers on a machine busy with other tests.
    bool waitFor(std::string_view text, std::chrono::milliseconds limit = std::chrono::seconds(30),
                 std::size_t since = 0) {
        return readUntil([&] { return screen_.find(text, std::min(since, screen_.size())) != std::string::npos; },
                         limit);
    }

    // The first group of the first match after the mark, once there is one; empty after the limit.
    std::string waitForMatch(const std::string& pattern, std::chrono::milliseconds limit = std::chrono::seconds(10),
                             std::size_t since = 0) {
        const std::regex expression(pattern);
        std::smatch match;
        readUntil(
            [&] {
                const std::string tail = screen_.substr(std::min(since, screen_.size()));
                return std::regex_search(tail, match, expression) && match.size() > 1;
            },
            limit);
        const std::string tail = screen_.substr(std::min(since, screen_.size()));
        return std::regex_search(tail, match, expression) && match.size() > 1 ? match[1].str() : std::string();
    }

    void type(std::string_view keys) {
        ASSERT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    void signal(int number) { ::kill(pid_, number); }
    pid_t pid() const { return pid_; }

    // The exit code once the program ended, 128 plus the signal's number when a signal ended it
    // (as a shell tells it); -1 when it did not end within the limit.
    int waitForEnd(std::chrono::milliseconds limit = std::chrono::seconds(15)) {
        if (!ended_) {
            readUntil([&] { return finished(); }, limit);
            read();
        }
        if (!ended_) {
            return -1;
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
    }

    // The terminal's attributes as the program left them (or has them now).
    struct termios attributes() const {
        struct termios now {};
        EXPECT_EQ(::tcgetattr(slave_, &now), 0);
        return now;
    }

private:
    bool finished() {
        if (!ended_ && ::waitpid(pid_, &status_, WNOHANG) == pid_) {
            ended_ = true;
        }
        return ended_;
    }

    void read() {
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(master_, buffer, sizeof buffer);
            if (got <= 0) {
                return;
            }
            for (ssize_t at = 0; at < got; ++at) {
                if (buffer[at] != '\r') {
                    screen_ += buffer[at];
                }
            }
        }
    }

    template <typename Condition>
    bool readUntil(Condition condition, std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            read();
            if (condition()) {
                return true;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                return false;
            }
            pollfd output{master_, POLLIN, 0};
            // Short waits: the program's end shows in waitpid, not on the terminal.
            ::poll(&output, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 50)));
        }
    }

    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
    std::string screen_;
};

}  // namespace tovalin::cli::testing
