// What tovalin-cli costs beside baresip, both registered at one kamailio on 127.0.0.1: CPU seconds per
// minute and memory (resident, and proportional: shared pages split among their users) while idle
// and registered, then CPU per minute of one PCMU call between them, plain and then recorded by
// tovalin-cli (baresip's side stays a plain call). Both run without sound hardware (tovalin-cli
// --no-audio, baresip on ALSA's null device), so that only the telephone itself is measured.
// TOVALIN_BENCH_SECONDS shortens the windows (60 s each by default).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sip_peers.h"
#include "support/process_costs.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tovalin::sip::testing::ChildProcess;
using tovalin::sip::testing::Registrar;
using tovalin::sip::testing::TemporaryFolder;
using namespace tovalin::core::testing;

// baresip as bob, registered at the registrar, answering every call at once with a 440 Hz sine,
// offering PCMU alone.
class RegisteredBaresip {
public:
    bool start(std::uint16_t registrarPort) {
        port = tovalin::sip::testing::freePort();
        const fs::path& folder = folder_.path();
        std::ofstream(folder / "config") << "poll_method epoll\n"
                                         << "sip_listen 127.0.0.1:" << port << "\n"
                                         << "net_interface 127.0.0.1\n"
                                         << "audio_player aufile,/dev/null\naudio_alert aufile,/dev/null\n"
                                         << "audio_source ausine,440\nausrc_srate 48000\nausrc_channels 2\n"
                                         << "module_path /usr/lib/baresip/modules\n"
                                         << "module g711.so\nmodule ausine.so\nmodule aufile.so\n"
                                         << "module_tmp account.so\n";
        std::ofstream(folder / "accounts") << "<sip:bob@127.0.0.1:" << registrarPort
                                           << ">;auth_pass=bob-secret;regint=600;answermode=auto;"
                                              "audio_codecs=PCMU\n";
        if (!process_.launch({"baresip", "-f", folder.string()}, folder / "baresip.log")) {
            return false;
        }
        return waitUntil([&] { return log().find("200 OK") != std::string::npos; }, 15s);
    }
    std::string log() const { return readAll(folder_.path() / "baresip.log"); }
    pid_t pid() const { return process_.pid(); }
    std::uint16_t port = 0;

private:
    TemporaryFolder folder_;
    ChildProcess process_;
};

// tovalin-cli as alice in a profile folder of its own, its output kept in a file.
class Phone {
public:
    // The settings document, as the settings window would write it, before the start.
    void recordEveryCall() {
        fs::create_directories(folder_.path() / "Preferences" / "tovalin");
        std::ofstream(folder_.path() / "Preferences" / "tovalin" / "settings.json")
            << R"({"schemaVersion": 2, "sections": {"recording": {"schemaVersion": 2, "settings": )"
            << R"({"recording": {"policy": "always", "consent": "silent"}}}}})";
    }
    bool start(const std::vector<std::string>& words) {
        std::vector<std::string> arguments{"env", "TOVALIN_PROFILE=" + folder_.path().string(),
                                           "HOME=" + folder_.path().string(),
                                           "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent",
                                           "TOVALIN_SIP_PASSWORD=alice-secret", TOVALIN_CLI_PROGRAM};
        arguments.insert(arguments.end(), words.begin(), words.end());
        // env replaces itself with the program: the pid is tovalin-cli's.
        return process_.launch(arguments, folder_.path() / "phone.log");
    }
    bool saw(const std::string& text) const { return output().find(text) != std::string::npos; }
    std::string output() const { return readAll(folder_.path() / "phone.log"); }
    pid_t pid() const { return process_.pid(); }
    void stop() { process_.stop(); }

private:
    TemporaryFolder folder_;
    ChildProcess process_;
};

// The goals tovalin-cli is held to, beside baresip.
constexpr double kIdleCpuGoal = 0.05;      // CPU-s/min
constexpr double kIdleMemoryGoal = 2.0;    // times baresip's
constexpr double kRecordedCallGoal = 0.6;  // times baresip's plain call

const char* verdict(bool met) {
    return met ? "met" : "NOT met";
}

void report(const std::string& what, const Cost& ours, const Cost& theirs, bool withMemory) {
    const auto ratio = [](double mine, double other) { return other > 0 ? mine / other : 0.0; };
    std::printf("%s\n  tovalin-cli %7.3f CPU-s/min", what.c_str(), ours.cpu);
    if (withMemory) {
        std::printf(", RSS %5.1f MiB (%4.1f MiB its own), PSS %5.1f MiB", ours.rss, ours.anon, ours.pss);
    }
    std::printf("\n  baresip     %7.3f CPU-s/min", theirs.cpu);
    if (withMemory) {
        std::printf(", RSS %5.1f MiB (%4.1f MiB its own), PSS %5.1f MiB", theirs.rss, theirs.anon, theirs.pss);
    }
    if (theirs.cpu > 0) {
        std::printf("\n  ratio       CPU %.2f", ratio(ours.cpu, theirs.cpu));
    } else {
        std::printf("\n  ratio       CPU - (baresip used none it could be measured by)");
    }
    if (withMemory) {
        std::printf(", RSS %.2f, own memory %.2f, PSS %.2f", ratio(ours.rss, theirs.rss),
                    ratio(ours.anon, theirs.anon), ratio(ours.pss, theirs.pss));
    }
    std::printf("\n");
}

// One call from tovalin-cli to baresip, hung up by tovalin-cli's give-up timer after the window;
// what each side spent per minute of it from the answer on, and tovalin-cli's threads.
struct CallCosts {
    Cost ours;
    Cost theirs;
    std::string threads;
};

std::optional<CallCosts> measureACall(Phone& caller, const RegisteredBaresip& baresip, const std::string& registrarPort,
                                      int seconds) {
    if (!caller.start({"--user", "alice", "--domain", "127.0.0.1", "--port", registrarPort, "--no-audio", "--call",
                       "sip:bob@127.0.0.1:" + std::to_string(baresip.port), "--timeout", std::to_string(seconds)}) ||
        !waitUntil([&] { return caller.saw("active outgoing"); }, 20s)) {
        std::cerr << "cli_cost_benchmark: the call was not answered\n" << caller.output() << baresip.log();
        return std::nullopt;
    }
    const auto threadsBefore = threadSeconds(caller.pid());
    const double oursAtAnswer = cpuSeconds(caller.pid());
    const double theirsAtAnswer = cpuSeconds(baresip.pid());
    const auto answered = std::chrono::steady_clock::now();
    if (!waitUntil([&] { return caller.saw("hanging up"); }, std::chrono::seconds(seconds + 20))) {
        std::cerr << "cli_cost_benchmark: the call did not last\n" << caller.output();
        return std::nullopt;
    }
    const double minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - answered).count() / 60.0;
    CallCosts costs{costOf(caller.pid(), oursAtAnswer, minutes), costOf(baresip.pid(), theirsAtAnswer, minutes),
                    breakdown(threadsBefore, threadSeconds(caller.pid()), minutes)};
    return costs;
}

}  // namespace

int main() {
    const char* configured = std::getenv("TOVALIN_BENCH_SECONDS");
    const int seconds = configured != nullptr && std::atoi(configured) > 0 ? std::atoi(configured) : 60;

    Registrar registrar;
    if (!registrar.start()) {
        std::cerr << "cli_cost_benchmark: kamailio did not start\n" << registrar.log();
        return 1;
    }
    RegisteredBaresip baresip;
    if (!baresip.start(registrar.port)) {
        std::cerr << "cli_cost_benchmark: baresip did not register\n" << baresip.log();
        return 1;
    }
    const std::string port = std::to_string(registrar.port);

    // Idle and registered, side by side.
    Phone idle;
    if (!idle.start({"--user", "alice", "--domain", "127.0.0.1", "--port", port, "--watch", "--no-audio"}) ||
        !waitUntil([&] { return idle.saw("[cli] registered"); }, 15s)) {
        std::cerr << "cli_cost_benchmark: tovalin-cli did not register\n" << idle.output();
        return 1;
    }
    // Start-up is not idling.
    std::this_thread::sleep_for(2s);
    const auto threadsBefore = threadSeconds(idle.pid());
    const double oursBefore = cpuSeconds(idle.pid());
    const double theirsBefore = cpuSeconds(baresip.pid());
    const auto idleStart = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - idleStart).count() / 60.0;
    const Cost ourIdle = costOf(idle.pid(), oursBefore, minutes);
    const Cost theirIdle = costOf(baresip.pid(), theirsBefore, minutes);
    const std::string idleThreads = breakdown(threadsBefore, threadSeconds(idle.pid()), minutes);
    idle.stop();
    std::printf("tovalin-cli beside baresip, both registered at kamailio on 127.0.0.1, no sound hardware\n");
    report("idle registered, " + std::to_string(seconds) + " s:", ourIdle, theirIdle, true);
    std::printf("  tovalin-cli's threads, CPU-s/min: %s\n", idleThreads.c_str());
    std::printf("  goals: idle CPU <= %.2f CPU-s/min (%s); RSS <= %.0fx baresip's (%s), PSS <= %.0fx (%s)\n",
                kIdleCpuGoal, verdict(ourIdle.cpu <= kIdleCpuGoal), kIdleMemoryGoal,
                verdict(ourIdle.rss <= kIdleMemoryGoal * theirIdle.rss), kIdleMemoryGoal,
                verdict(ourIdle.pss <= kIdleMemoryGoal * theirIdle.pss));
    std::fflush(stdout);

    // A plain call, then one that tovalin-cli records.
    Phone caller;
    const std::optional<CallCosts> plain = measureACall(caller, baresip, port, seconds);
    if (!plain) {
        return 1;
    }
    caller.stop();
    Phone recorder;
    recorder.recordEveryCall();
    const std::optional<CallCosts> recorded = measureACall(recorder, baresip, port, seconds);
    if (!recorded) {
        return 1;
    }
    // The recording is closed with the call and reported.
    if (!waitUntil([&] { return recorder.saw("  recorded "); }, 10s)) {
        std::cerr << "cli_cost_benchmark: the call was not recorded\n" << recorder.output();
        return 1;
    }
    recorder.stop();

    report("one PCMU call, " + std::to_string(seconds) + " s, per call-minute:", plain->ours, plain->theirs, false);
    std::printf("  tovalin-cli's threads, CPU-s/min: %s\n", plain->threads.c_str());
    report("one PCMU call recorded by tovalin-cli (baresip's side plain), " + std::to_string(seconds) +
               " s, per call-minute:",
           recorded->ours, recorded->theirs, false);
    std::printf("  tovalin-cli's threads, CPU-s/min: %s\n", recorded->threads.c_str());
    const double againstPlain = recorded->theirs.cpu > 0 ? recorded->ours.cpu / recorded->theirs.cpu : 0.0;
    std::printf("  goal: <= %.1fx baresip's plain call (%s)\n", kRecordedCallGoal,
                verdict(againstPlain > 0 && againstPlain <= kRecordedCallGoal));
    return 0;
}
