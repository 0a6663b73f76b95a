// A headless sound server for the tests, in a runtime folder of its own so that several test
// programs run side by side, and the helpers that start, drive and record it.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tovalin::sip::testing {

template <typename Condition>
bool eventually(Condition condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Starts a program with its output in a file; an empty environment list means ours. -1 on failure.
pid_t spawn(const std::vector<std::string>& arguments, const std::string& output,
            const std::vector<std::string>& environment = {});
// Ends a child we started: politely, then firmly; never waits without bound.
void endChild(pid_t pid);
// Runs a short command with a time limit; its output, or nothing when it failed.
std::optional<std::string> run(const std::string& command);

// The server with a silent sink "speakers" and a 300 Hz source "mic". Starting it points this
// process (libpulse, pactl, parec) at it through the environment.
class PulseServer {
public:
    PulseServer() = default;
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    bool start();
    void stop();
    const std::filesystem::path& root() const { return root_; }
    // A socket where no server answers, for PULSE_SERVER.
    std::string nobodyHere() const { return "unix:" + (root_ / "nobody-here").string(); }

    // At least `samples` samples of what the sink plays, at 16 kHz mono; nothing when too little
    // came in time.
    std::optional<std::vector<int16_t>> record(const std::string& sink, std::size_t samples,
                                               std::chrono::milliseconds limit = std::chrono::seconds(8)) const;

private:
    std::filesystem::path root_;
    pid_t pid_ = -1;
};

// One server for a whole test program, so that a backend with sound opens a device rather than the
// null one: ::testing::AddGlobalTestEnvironment(new SoundServerEnvironment), then
// SoundServerEnvironment::server().
class SoundServerEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
    static PulseServer& server();
};

// A null sink loaded for one test and unloaded at its end.
class ExtraSink {
public:
    explicit ExtraSink(const std::string& name);
    ~ExtraSink() { unplug(); }
    ExtraSink(const ExtraSink&) = delete;
    ExtraSink& operator=(const ExtraSink&) = delete;
    bool plugged() const { return module_ >= 0; }
    bool unplug();

private:
    int module_ = -1;
};

// The streams this process holds on the server now, as it lists them: playing (sink inputs) and
// recording (source outputs); nothing when it would not say.
struct OurStreams {
    int playing = 0;
    int recording = 0;
    friend bool operator==(const OurStreams&, const OurStreams&) = default;
};
std::optional<OurStreams> ourStreams();

// The last half second (start-up is behind it) is a clear tone at the frequency, at 16 kHz.
void expectTone(const std::vector<int16_t>& samples, double frequency);
// The loudness of the samples (root mean square).
double loudness(const std::vector<int16_t>& samples);

}  // namespace tovalin::sip::testing
