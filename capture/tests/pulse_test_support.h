// The capture tests' side of the headless sound server: programs of other applications, made by
// copying pacat under their names so that the server reports those names, and the sounds they play.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "pulse_server.h"
#include "support/captured_log.h"

namespace tovalin::capture::testing {

namespace fs = std::filesystem;

// Another application on this machine: pacat under the application's name, started and stopped by pid.
class OtherApplication {
public:
    OtherApplication(const fs::path& folder, const std::string& binary, std::string title)
        : title_(std::move(title)) {
        fs::create_directories(folder / "bin");
        program_ = folder / "bin" / binary;
        std::error_code ignored;
        // A copy, not a link: the server names the executable the process runs.
        fs::copy_file("/usr/bin/pacat", program_, fs::copy_options::overwrite_existing, ignored);
        fs::permissions(program_, fs::perms::owner_all, ignored);
        output_ = (folder / (binary + ".out")).string();
    }
    ~OtherApplication() { quit(); }
    OtherApplication(const OtherApplication&) = delete;
    OtherApplication& operator=(const OtherApplication&) = delete;

    // Plays the raw 16 kHz mono file into the sink, a fifth of a second queued: with less, a loaded
    // machine leaves the player short and the sink plays silence in the middle of its sound.
    bool play(const fs::path& sound, const std::string& sink) {
        return launch({"--playback", "--latency-msec=200", "--device=" + sink, sound.string()});
    }
    // Whether every program it started has ended by itself within the limit: a player ends once
    // its sound has played out, however late a busy machine let it play.
    bool ended(std::chrono::milliseconds limit) {
        return sip::testing::eventually(
            [this] {
                std::erase_if(pids_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == pid; });
                return pids_.empty();
            },
            limit);
    }
    // Records the source and throws it away.
    bool record(const std::string& source) { return launch({"--record", "--device=" + source, "/dev/null"}); }
    void quit() {
        for (const pid_t pid : pids_) {
            sip::testing::endChild(pid);
        }
        pids_.clear();
    }

private:
    bool launch(std::vector<std::string> arguments) {
        std::vector<std::string> command = {program_.string(), "--raw", "--format=s16le", "--rate=16000",
                                            "--channels=1", "--latency-msec=20", "--client-name=" + title_};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const pid_t pid = sip::testing::spawn(command, output_ + std::to_string(pids_.size()));
        if (pid > 0) {
            pids_.push_back(pid);
        }
        return pid > 0;
    }

    fs::path program_;
    std::string title_;
    std::string output_;
    std::vector<pid_t> pids_;
};

// Raw 16 kHz mono samples into a file.
inline void writeSound(const fs::path& file, const std::vector<std::int16_t>& samples) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    ASSERT_TRUE(out.good()) << file;
}

inline std::vector<std::int16_t> tone(double hz, double seconds, double amplitude = 8000.0) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 16000));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(
            std::lround(amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / 16000.0)));
    }
    return samples;
}

// The server's own list of the streams' properties, for waiting until an application is on it.
inline bool serverListsBinary(const std::string& listing, const std::string& binary) {
    const auto text = sip::testing::run("pactl list " + listing);
    return text && text->find("application.process.binary = \"" + binary + "\"") != std::string::npos;
}

// Points this process at a socket where no server answers, for as long as it lives.
class NoSoundServer {
public:
    NoSoundServer() {
        const char* previous = std::getenv("PULSE_SERVER");
        previous_ = previous != nullptr ? previous : "";
        setenv("PULSE_SERVER", sip::testing::SoundServerEnvironment::server().nobodyHere().c_str(), 1);
    }
    ~NoSoundServer() { setenv("PULSE_SERVER", previous_.c_str(), 1); }
    NoSoundServer(const NoSoundServer&) = delete;
    NoSoundServer& operator=(const NoSoundServer&) = delete;

private:
    std::string previous_;
};

// Whether a line of the capture's carries exactly this message.
inline bool logged(const core::testing::CapturedLog& log, const std::string& message) {
    const auto messages = log.messages("capture");
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

}  // namespace tovalin::capture::testing
