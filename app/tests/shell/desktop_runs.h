// The built desktop program run as a person starts it: in a profile of its own, with a home and a
// runtime folder of its own, on Qt's offscreen platform, on the session bus (and keyring) the test
// runs on. Its output goes to files; the waits are bounded and wake on the event itself.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ends_with_the_test.h"
#include "support/temporary_folder.h"

namespace tovalin::shell::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A profile, a home and a private runtime folder; every run of one test shares them. The runs draw
// on Qt's offscreen platform, or on the X server the test runs on.
class Desktop {
public:
    enum class Screen { offscreen, x11 };

    explicit Desktop(Screen screen = Screen::offscreen) : screen_(screen) {
        fs::create_directories(home());
        fs::create_directories(runtime());
        fs::permissions(runtime(), fs::perms(0700));
    }

    const fs::path& folder() const { return folder_.path(); }
    fs::path profile() const { return folder() / "profile"; }
    fs::path home() const { return folder() / "home"; }
    fs::path runtime() const { return folder() / "runtime"; }
    fs::path settingsFile() const { return profile() / "Preferences" / "tovalin" / "settings.json"; }
    fs::path logFile() const { return profile() / "Logs" / "tovalin" / "tovalin.log"; }
    // The single-instance channel the first run made; empty before.
    fs::path channel() const {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(runtime(), error)) {
            if (entry.path().filename().string().starts_with("tovalin-")) {
                return entry.path();
            }
        }
        return {};
    }

    std::map<std::string, std::string> environment() const {
        std::map<std::string, std::string> variables = {
            {"TOVALIN_PROFILE", profile().string()},
            {"HOME", home().string()},
            {"XDG_RUNTIME_DIR", runtime().string()},
            {"QT_QPA_PLATFORM", screen_ == Screen::x11 ? "xcb" : "offscreen"},
            {"LANG", "C.UTF-8"},
            {"TZ", "UTC"},
        };
        for (const auto& [variable, value] : also) {
            variables[variable] = value;
        }
        for (const char* kept : {"PATH", "DBUS_SESSION_BUS_ADDRESS", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
            if (const char* value = ::getenv(kept); value != nullptr && !also.contains(kept)) {
                variables[kept] = value;
            }
        }
        if (const char* display = ::getenv("TOVALIN_TEST_DISPLAY"); display != nullptr && screen_ == Screen::x11) {
            variables["DISPLAY"] = display;
            // The X client libraries under Qt's xcb platform leave two small blocks behind at exit, from
            // frames the leak checker cannot unwind; the offscreen runs keep checking for leaks.
            // Nor do they need the full stacks the leak suppressions read, which slow every allocation.
            std::string& asan = variables["ASAN_OPTIONS"];
            asan += asan.empty() ? "detect_leaks=0:fast_unwind_on_malloc=1" : ":detect_leaks=0:fast_unwind_on_malloc=1";
        }
        return variables;
    }

    std::string log() const { return core::testing::readFile(logFile()); }

    // Variables the runs get besides (or instead of) the usual ones, such as another LANG.
    std::map<std::string, std::string> also;

    // Waits until the log holds the text, waking whenever the log's folder changes; false after the limit.
    bool logShows(const std::string& text, std::chrono::milliseconds limit = 60s) const {
        return logHolds([&text](const std::string& log) { return log.find(text) != std::string::npos; }, limit);
    }

    // Waits until the log, read whole, answers the test; as logShows.
    bool logHolds(const std::function<bool(const std::string&)>& holds, std::chrono::milliseconds limit = 60s) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        fs::create_directories(logFile().parent_path());
        const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        ::inotify_add_watch(watch, logFile().parent_path().c_str(), IN_MODIFY | IN_CREATE | IN_MOVED_TO);
        bool found = false;
        while (!(found = holds(log()))) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                break;
            }
            pollfd changed{watch, POLLIN, 0};
            if (::poll(&changed, 1, static_cast<int>(left.count())) > 0) {
                char events[4096];
                while (::read(watch, events, sizeof events) > 0) {
                }
            }
        }
        ::close(watch);
        return found;
    }

private:
    Screen screen_;
    core::testing::TemporaryFolder folder_{"tovalin-desktop"};
};

// One run of the program; killed if it is still running when the object goes.
class ProgramRun {
public:
    ProgramRun(const Desktop& desktop, const std::vector<std::string>& arguments,
        const fs::path& program = TOVALIN_DESKTOP_PROGRAM, const std::vector<std::string>& before = {}) {
        static int made = 0;
        const std::string name = "run-" + std::to_string(++made);
        out_ = desktop.folder() / (name + ".out");
        err_ = desktop.folder() / (name + ".err");
        std::vector<std::string> words = before;
        words.push_back(program.string());
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<std::string> pairs;
        for (const auto& [variable, value] : desktop.environment()) {
            pairs.push_back(variable + "=" + value);
        }
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& pair : pairs) {
            envp.push_back(pair.data());
        }
        envp.push_back(nullptr);
        const int out = ::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int err = ::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const pid_t test = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            tovalin::testing::endWithTheTest(test);
            const int nothing = ::open("/dev/null", O_RDONLY);
            ::dup2(nothing, STDIN_FILENO);
            ::dup2(out, STDOUT_FILENO);
            ::dup2(err, STDERR_FILENO);
            ::execvpe(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(out);
        ::close(err);
        ended_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
    }

    ~ProgramRun() {
        // A phone left running by a test that failed half-way is stopped in order first: it takes its
        // registrations back, so the registrar the next tests share does not send their calls here.
        if (code_ == kRunning && pid_ > 0) {
            ::kill(pid_, SIGTERM);
            if (waitForEnd(10s) < 0) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, nullptr, 0);
            }
        }
        if (ended_ >= 0) {
            ::close(ended_);
        }
    }

    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // The exit code once it has ended within the limit (128 + the signal when one ended it); -1 else.
    int waitForEnd(std::chrono::milliseconds limit = 60s) {
        if (code_ != kRunning) {
            return code_;
        }
        pollfd ended{ended_, POLLIN, 0};
        if (::poll(&ended, 1, static_cast<int>(limit.count())) <= 0) {
            return -1;
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return code_;
    }

    void signal(int number) const { ::kill(pid_, number); }
    pid_t pid() const { return pid_; }
    std::string out() const { return core::testing::readFile(out_); }
    std::string err() const { return core::testing::readFile(err_); }

private:
    static constexpr int kRunning = -1000;

    pid_t pid_ = -1;
    int ended_ = -1;
    int code_ = kRunning;
    fs::path out_;
    fs::path err_;
};

inline std::ostream& operator<<(std::ostream& stream, const ProgramRun& run) {
    return stream << "--- out ---\n" << run.out() << "--- err ---\n" << run.err();
}

}  // namespace tovalin::shell::testing
