// The built tovalin-cli run as a person at a terminal would: in a profile folder of its own, with a
// time limit, its output and exit code kept.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "phone_options.h"
#include "plugin_collections.h"
#include "store_command.h"
#include "support/ends_with_the_test.h"
#include "support/temporary_folder.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::cli::testing {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;  // -1 when the program did not end by itself in time
    std::string out;
    std::string err;
};

inline std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
    return stream << "code " << outcome.code << "\n--- out ---\n" << outcome.out << "--- err ---\n" << outcome.err;
}

// The program's argument and environment lists, as execve takes them.
class ProgramCall {
public:
    ProgramCall(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment) {
        texts_.emplace_back(TOVALIN_CLI_PROGRAM);
        texts_.insert(texts_.end(), arguments.begin(), arguments.end());
        for (const auto& [name, value] : environment) {
            pairs_.push_back(name + "=" + value);
        }
        for (std::string& text : texts_) {
            argv_.push_back(text.data());
        }
        argv_.push_back(nullptr);
        for (std::string& pair : pairs_) {
            envp_.push_back(pair.data());
        }
        envp_.push_back(nullptr);
    }
    // In the child: becomes the program, or ends with 127.
    [[noreturn]] void exec() {
        ::execve(argv_[0], argv_.data(), envp_.data());
        ::_exit(127);
    }

private:
    std::vector<std::string> texts_;
    std::vector<std::string> pairs_;
    std::vector<char*> argv_;
    std::vector<char*> envp_;
};

// A profile folder (TOVALIN_PROFILE) in which the program keeps everything, and where it lives.
class Profile {
public:
    Profile() { fs::create_directories(home()); }

    const fs::path& path() const { return folder_.path(); }
    fs::path home() const { return path() / "home"; }
    fs::path dataFolder() const { return path() / "Application Support" / "tovalin"; }
    fs::path database() const { return dataFolder() / "tovalin.db"; }
    fs::path recordings() const { return dataFolder() / "recordings"; }
    fs::path settingsFile() const { return path() / "Preferences" / "tovalin" / "settings.json"; }
    fs::path sealedCredentials() const { return path() / "Logs" / "tovalin" / "credentials.sealed"; }

    // The program's environment: this profile, no keyring (the sealed file in the profile keeps the
    // passwords), UTC, and the sanitizers' options; the extra variables last.
    std::map<std::string, std::string> environment(const std::map<std::string, std::string>& extra = {}) const {
        std::map<std::string, std::string> variables = {
            {"TOVALIN_PROFILE", path().string()},
            {"HOME", home().string()},
            {"TZ", "UTC"},
            {"LANG", "C.UTF-8"},
            // A bus that is not there, so the secret service never answers.
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (path() / "no-bus").string()},
        };
        for (const char* kept : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS"}) {
            if (const char* value = ::getenv(kept)) {
                variables[kept] = value;
            }
        }
        for (const auto& [name, value] : extra) {
            variables[name] = value;
        }
        return variables;
    }

    // Runs the program with the arguments; stdin is empty and no keyring answers.
    Outcome run(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& extra = {},
                std::chrono::milliseconds limit = std::chrono::seconds(30)) const {
        return launch(arguments, environment(extra), limit);
    }

private:
    static Outcome launch(const std::vector<std::string>& arguments,
                          const std::map<std::string, std::string>& environment, std::chrono::milliseconds limit) {
        ProgramCall call(arguments, environment);

        int outPipe[2];
        int errPipe[2];
        if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "no pipes";
            return {};
        }
        const pid_t test = ::getpid();
        const pid_t pid = ::fork();
        if (pid == 0) {
            tovalin::testing::endWithTheTest(test);
            const int nothing = ::open("/dev/null", O_RDONLY);
            ::dup2(nothing, STDIN_FILENO);
            ::dup2(outPipe[1], STDOUT_FILENO);
            ::dup2(errPipe[1], STDERR_FILENO);
            call.exec();
        }
        ::close(outPipe[1]);
        ::close(errPipe[1]);

        Outcome outcome;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        pollfd streams[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
        std::string* into[2] = {&outcome.out, &outcome.err};
        int open = 2;
        bool late = false;
        while (open > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                    std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                late = true;
                break;
            }
            if (::poll(streams, 2, static_cast<int>(left.count())) < 0) {
                continue;
            }
            for (int i = 0; i < 2; ++i) {
                if (streams[i].fd < 0 || streams[i].revents == 0) {
                    continue;
                }
                char buffer[4096];
                const ssize_t got = ::read(streams[i].fd, buffer, sizeof buffer);
                if (got > 0) {
                    into[i]->append(buffer, static_cast<std::size_t>(got));
                } else {
                    ::close(streams[i].fd);
                    streams[i].fd = -1;
                    --open;
                }
            }
        }
        for (const pollfd& stream : streams) {
            if (stream.fd >= 0) {
                ::close(stream.fd);
            }
        }
        if (late) {
            ::kill(pid, SIGKILL);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (late) {
            ADD_FAILURE() << "tovalin-cli did not end within " << limit.count() << " ms";
        } else if (WIFEXITED(status)) {
            outcome.code = WEXITSTATUS(status);
        }
        return outcome;
    }

    core::testing::TemporaryFolder folder_{"tovalin-cli"};
};

// The usage texts, as the program prints them.
inline std::string phoneUsage() {
    std::ostringstream text;
    printUsage(text);
    return text.str();
}

inline std::string storeUsage() {
    std::ostringstream text;
    printStoreUsage(text);
    return text.str();
}

// The profile's database as the program makes it, for putting rows in and looking at them.
inline std::unique_ptr<storage::SqliteStore> openDatabase(const Profile& profile) {
    auto store = std::make_unique<storage::SqliteStore>();
    EXPECT_EQ(store->open(profile.database()), core::StoreStatus::ok) << store->lastError();
    declarePluginCollections(*store);
    return store;
}

}  // namespace tovalin::cli::testing
