#include "pulse_server.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>

#include "support/ends_with_the_test.h"
#include "tone_analysis.h"

extern char** environ;

namespace tovalin::sip::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

pid_t spawn(const std::vector<std::string>& arguments, const std::string& output,
            const std::vector<std::string>& environment) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& entry : environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    // Closed by a successful exec; a program that could not be started says so through it.
    int failed[2];
    if (::pipe2(failed, O_CLOEXEC) != 0) {
        return -1;
    }
    const pid_t test = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        tovalin::testing::endWithTheTest(test);
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int nothing = ::open("/dev/null", O_WRONLY);
        ::dup2(out, 1);
        ::dup2(nothing, 2);
        ::execvpe(argv[0], argv.data(), environment.empty() ? environ : envp.data());
        const int error = errno;
        (void)!::write(failed[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(failed[1]);
    int error = 0;
    const bool started = pid > 0 && ::read(failed[0], &error, sizeof error) == 0;
    ::close(failed[0]);
    if (pid > 0 && !started) {
        ::waitpid(pid, nullptr, 0);
    }
    return started ? pid : -1;
}

void endChild(pid_t pid) {
    if (pid <= 0) {
        return;
    }
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return;
        }
        std::this_thread::sleep_for(20ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::optional<std::string> run(const std::string& command) {
    std::string text;
    FILE* pipe = popen(("timeout 10 " + command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        text += buffer.data();
    }
    if (pclose(pipe) != 0) {
        return std::nullopt;
    }
    return text;
}

namespace {

// How many of the listed streams name this process as theirs.
std::optional<int> oursAmong(const std::string& kind) {
    const auto listed = run("pactl list " + kind);
    if (!listed) {
        return std::nullopt;
    }
    const std::string mine = "application.process.id = \"" + std::to_string(getpid()) + "\"";
    int count = 0;
    for (std::size_t at = listed->find(mine); at != std::string::npos; at = listed->find(mine, at + 1)) {
        ++count;
    }
    return count;
}

}  // namespace

std::optional<OurStreams> ourStreams() {
    const auto playing = oursAmong("sink-inputs");
    const auto recording = oursAmong("source-outputs");
    if (!playing || !recording) {
        return std::nullopt;
    }
    return OurStreams{*playing, *recording};
}

PulseServer::~PulseServer() {
    stop();
}

bool PulseServer::start() {
    char pattern[] = "/tmp/tovalin-pulse-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        return false;
    }
    root_ = pattern;
    fs::create_directories(root_ / "home");
    setenv("XDG_RUNTIME_DIR", root_.c_str(), 1);
    setenv("HOME", (root_ / "home").c_str(), 1);
    setenv("PULSE_RUNTIME_PATH", (root_ / "pulse").c_str(), 1);
    setenv("PULSE_SERVER", ("unix:" + (root_ / "pulse" / "native").string()).c_str(), 1);
    pid_ = spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--log-target=stderr", "-L",
                  "module-native-protocol-unix", "-L", "module-null-sink sink_name=speakers", "-L",
                  "module-sine-source source_name=mic frequency=300"},
                 (root_ / "server.out").string());
    return pid_ > 0 && eventually([] { return run("pactl info").has_value(); }, 15s);
}

void PulseServer::stop() {
    endChild(pid_);
    pid_ = -1;
    if (!root_.empty()) {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
        root_.clear();
    }
}

std::optional<std::vector<int16_t>> PulseServer::record(const std::string& sink, std::size_t samples,
                                                        std::chrono::milliseconds limit) const {
    const std::string recording = (root_ / (sink + ".raw")).string();
    const pid_t recorder = spawn({"parec", "--device=" + sink + ".monitor", "--format=s16le", "--rate=16000",
                                  "--channels=1", "--raw", "--latency-msec=20"},
                                 recording);
    if (recorder <= 0) {
        return std::nullopt;
    }
    const bool enough = eventually(
        [&recording, samples] {
            std::error_code ignored;
            return fs::file_size(recording, ignored) >= samples * 2;
        },
        limit);
    endChild(recorder);
    if (!enough) {
        return std::nullopt;
    }
    std::ifstream file(recording, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<int16_t> heard(bytes.size() / 2);
    std::memcpy(heard.data(), bytes.data(), heard.size() * 2);
    return heard;
}

void SoundServerEnvironment::SetUp() {
    ASSERT_TRUE(server().start()) << "no sound server came up";
}

void SoundServerEnvironment::TearDown() {
    server().stop();
}

PulseServer& SoundServerEnvironment::server() {
    static PulseServer server;
    return server;
}

ExtraSink::ExtraSink(const std::string& name) {
    if (auto module = run("pactl load-module module-null-sink sink_name=" + name)) {
        module_ = std::stoi(*module);
    }
}

bool ExtraSink::unplug() {
    const bool done = module_ >= 0 && run("pactl unload-module " + std::to_string(module_)).has_value();
    module_ = -1;
    return done;
}

void expectTone(const std::vector<int16_t>& samples, double frequency) {
    // A loaded machine may drop or repeat a frame here and there, which breaks the phase: pitch and
    // purity are read per 20 ms block that carries sound, and the median block must be clean.
    ASSERT_GE(samples.size(), 8000U);
    const std::span<const int16_t> tail = std::span(samples).last(8000);
    std::vector<double> pitches;
    std::vector<double> shares;
    for (std::size_t at = 0; at + 320 <= tail.size(); at += 320) {
        const auto block = tail.subspan(at, 320);
        double energy = 0;
        for (const int16_t sample : block) {
            energy += static_cast<double>(sample) * sample;
        }
        if (std::sqrt(energy / 320.0) > 1000.0) {
            pitches.push_back(zeroCrossingFrequency(block, 16000.0));
            shares.push_back(toneShare(block, frequency, 16000.0));
        }
    }
    EXPECT_GE(pitches.size(), 20U) << "of 25 blocks";
    ASSERT_FALSE(pitches.empty());
    std::sort(pitches.begin(), pitches.end());
    std::sort(shares.begin(), shares.end());
    // A 20 ms block counts crossings in steps of 25 Hz.
    EXPECT_NEAR(pitches[pitches.size() / 2], frequency, 25.0);
    EXPECT_GT(shares[shares.size() / 2], 0.8) << "the median block's share of the tone";
}

double loudness(const std::vector<int16_t>& samples) {
    if (samples.empty()) {
        return 0.0;
    }
    double energy = 0;
    for (const int16_t sample : samples) {
        energy += static_cast<double>(sample) * sample;
    }
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

}  // namespace tovalin::sip::testing
