// What the desktop program costs: the time from its start to the main window's first frame on a
// virtual screen, then CPU seconds per minute and memory while it idles with one line registered at
// kamailio on 127.0.0.1, beside tovalin-cli idling registered in the same window of time.
// It runs itself again on a screen of its own (Xvfb) with a session bus and keyring of its own, so it
// reaches nothing of the person's desktop. TOVALIN_BENCH_SECONDS shortens the idle window (60 s).
// Last it measures a bare Qt Quick window in the same style, for the share of the graphics stack.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "sip_peers.h"
#include "support/process_costs.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/secrets/credential_store.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace tovalin;
using namespace tovalin::core::testing;
using sip::testing::ChildProcess;
using sip::testing::Registrar;
using sip::testing::TemporaryFolder;

// The goals the desktop program is held to.
constexpr double kFirstFrameGoal = 1.5;   // seconds from exec
constexpr double kIdleCpuGoal = 0.05;     // CPU-s/min
constexpr double kIdleMemoryGoal = 150;   // MiB

// The screen the benchmark was given, once it runs wrapped.
std::string benchDisplay() {
    const char* display = std::getenv("TOVALIN_BENCH_DISPLAY");
    return display != nullptr ? display : "";
}

const char* verdict(bool met) {
    return met ? "met" : "NOT met";
}

// The desktop program in a profile, home and runtime folder of its own, drawing on the screen the
// benchmark was given.
class Desktop {
public:
    Desktop() {
        fs::create_directories(folder_.path() / "home");
        fs::create_directories(runtime());
        fs::permissions(runtime(), fs::perms(0700));
    }

    fs::path profile() const { return folder_.path() / "profile"; }
    fs::path runtime() const { return folder_.path() / "runtime"; }
    fs::path logFile() const { return profile() / "Logs" / "tovalin" / "tovalin.log"; }
    std::string log() const { return readAll(logFile()); }

    bool storeLine(std::uint16_t registrarPort) const {
        const fs::path file = profile() / "Preferences" / "tovalin" / "settings.json";
        fs::create_directories(file.parent_path());
        container::Settings settings(file, container::noProtection());
        core::ConfigStore store(plugins::didazuro::settingsDocument(settings), core::defaultConfigLayout());
        core::StoredConfiguration configuration;
        core::AccountConfig alice;
        alice.id = "work";
        alice.username = "alice";
        alice.domain = "127.0.0.1";
        alice.port = registrarPort;
        configuration.accounts.push_back(alice);
        return store.save(configuration) == core::ConfigStoreStatus::ok &&
               secrets::makePlatformCredentialStore()->store("alice@127.0.0.1", "alice-secret") ==
                   secrets::SecretStatus::ok;
    }

    bool start() {
        // The log of the run before is set aside, so that this run's lines are read alone.
        std::error_code ignored;
        fs::remove(logFile(), ignored);
        return process_.launch({"env", "TOVALIN_PROFILE=" + profile().string(),
                                "HOME=" + (folder_.path() / "home").string(),
                                "XDG_RUNTIME_DIR=" + runtime().string(), "QT_QPA_PLATFORM=xcb",
                                "DISPLAY=" + benchDisplay(), "LANG=C.UTF-8",
                                TOVALIN_DESKTOP_PROGRAM},
                               folder_.path() / "program.out");
    }

    // The milliseconds the program itself counted to its first frame, or -1.
    double firstFrameMilliseconds() const {
        const std::string text = log();
        const std::string mark = "start: the first frame at ";
        const auto at = text.find(mark);
        return at == std::string::npos ? -1 : std::stod(text.substr(at + mark.size()));
    }

    void stop() { process_.stop(); }
    pid_t pid() const { return process_.pid(); }

private:
    TemporaryFolder folder_;
    ChildProcess process_;
};

// Runs this program again inside a fresh screen, session bus and keyring; returns its status.
int runWrapped(const char* self) {
    const std::string command = "TOVALIN_BENCH_DISPLAY=$DISPLAY TOVALIN_BENCH_WRAPPED=1 exec sh '" +
                                std::string(TOVALIN_SECRET_SERVICE_WRAPPER) + "' '" + self + "'";
    std::vector<std::string> words = {TOVALIN_WITH_SCREEN, "sh", "-c", command};
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    std::perror("desktop_cost_benchmark: the screen's wrapper did not start");
    return 1;
}

}  // namespace

int main(int, char** argv) {
    if (std::getenv("TOVALIN_BENCH_WRAPPED") == nullptr) {
        return runWrapped(fs::absolute(argv[0]).c_str());
    }
    const char* configured = std::getenv("TOVALIN_BENCH_SECONDS");
    const int seconds = configured != nullptr && std::atoi(configured) > 0 ? std::atoi(configured) : 60;
    Registrar registrar;
    if (!registrar.start()) {
        std::cerr << "desktop_cost_benchmark: kamailio did not start\n" << registrar.log();
        return 1;
    }
    Desktop desktop;
    if (!desktop.storeLine(registrar.port)) {
        std::cerr << "desktop_cost_benchmark: the line and its password could not be stored\n";
        return 1;
    }

    // Start-up: the first start on a new profile, then starts over the profile it left.
    std::vector<double> starts;
    std::vector<double> counted;
    for (int run = 0; run < 5; ++run) {
        const auto began = std::chrono::steady_clock::now();
        if (!desktop.start() || !waitUntil([&] { return desktop.firstFrameMilliseconds() >= 0; }, 60s)) {
            std::cerr << "desktop_cost_benchmark: the main window never drew\n" << desktop.log();
            return 1;
        }
        starts.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        counted.push_back(desktop.firstFrameMilliseconds() / 1000.0);
        if (run < 4) {
            desktop.stop();
        }
    }
    std::vector<double> later(starts.begin() + 1, starts.end());
    std::sort(later.begin(), later.end());
    const double typical = later[later.size() / 2];
    std::vector<double> laterCounted(counted.begin() + 1, counted.end());
    std::sort(laterCounted.begin(), laterCounted.end());
    const double typicalCounted = laterCounted[laterCounted.size() / 2];

    // Idle and registered, beside tovalin-cli registered as the other user of the registrar.
    if (!waitUntil([&] { return desktop.log().find("registration: registered line=work") != std::string::npos; },
                   30s)) {
        std::cerr << "desktop_cost_benchmark: the desktop program did not register\n" << desktop.log();
        return 1;
    }
    TemporaryFolder cliFolder;
    ChildProcess cli;
    const fs::path cliOutput = cliFolder.path() / "phone.log";
    if (!cli.launch({"env", "TOVALIN_PROFILE=" + cliFolder.path().string(), "HOME=" + cliFolder.path().string(),
                     "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent", "TOVALIN_SIP_PASSWORD=bob-secret",
                     TOVALIN_CLI_PROGRAM, "--user", "bob", "--domain", "127.0.0.1", "--port",
                     std::to_string(registrar.port), "--watch", "--no-audio"},
                    cliOutput) ||
        !waitUntil([&] { return readAll(cliOutput).find("[cli] registered") != std::string::npos; }, 15s)) {
        std::cerr << "desktop_cost_benchmark: tovalin-cli did not register\n" << readAll(cliOutput);
        return 1;
    }
    // Start-up is not idling.
    std::this_thread::sleep_for(2s);
    const auto threadsBefore = threadSeconds(desktop.pid());
    const double oursBefore = cpuSeconds(desktop.pid());
    const double cliBefore = cpuSeconds(cli.pid());
    const auto idleStart = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - idleStart).count() / 60.0;
    const Cost ours = costOf(desktop.pid(), oursBefore, minutes);
    const Cost theirs = costOf(cli.pid(), cliBefore, minutes);
    const std::string threads = breakdown(threadsBefore, threadSeconds(desktop.pid()), minutes);
    desktop.stop();
    cli.stop();

    // The floor: a bare window of the same style on the same screen, settled for a few seconds.
    TemporaryFolder bareFolder;
    ChildProcess bare;
    const fs::path bareOutput = bareFolder.path() / "bare.out";
    if (!bare.launch({"env", "HOME=" + bareFolder.path().string(), "QT_QPA_PLATFORM=xcb", "DISPLAY=" + benchDisplay(),
                      TOVALIN_BARE_WINDOW},
                     bareOutput) ||
        !waitUntil([&] { return readAll(bareOutput).find("drawn") != std::string::npos; }, 30s)) {
        std::cerr << "desktop_cost_benchmark: the bare window never drew\n" << readAll(bareOutput);
        return 1;
    }
    std::this_thread::sleep_for(5s);
    const Cost floor = costOf(bare.pid(), cpuSeconds(bare.pid()), 1.0);
    bare.stop();

    std::printf("tovalin (the desktop program) on Xvfb, registered at kamailio on 127.0.0.1\n");
    std::printf("start to the main window's first frame: first start %.2f s, later starts typically %.2f s"
                " (the program counted %.2f s and %.2f s)\n",
                starts.front(), typical, counted.front(), typicalCounted);
    std::printf("idle registered, %d s, beside tovalin-cli:\n", seconds);
    std::printf("  tovalin     %7.3f CPU-s/min, RSS %6.1f MiB (%5.1f MiB its own), PSS %6.1f MiB\n", ours.cpu,
                ours.rss, ours.anon, ours.pss);
    std::printf("  tovalin-cli %7.3f CPU-s/min, RSS %6.1f MiB (%5.1f MiB its own), PSS %6.1f MiB\n", theirs.cpu,
                theirs.rss, theirs.anon, theirs.pss);
    std::printf("  tovalin's threads, CPU-s/min: %s\n", threads.c_str());
    std::printf("  a bare Qt Quick window in the same style on this screen: RSS %6.1f MiB (%5.1f MiB its own),"
                " PSS %6.1f MiB\n",
                floor.rss, floor.anon, floor.pss);
    std::printf("  goals: first frame <= %.1f s (%s); idle CPU <= %.2f CPU-s/min (%s); memory <= %.0f MiB: "
                "resident (%s), proportional (%s)\n",
                kFirstFrameGoal, verdict(typical <= kFirstFrameGoal), kIdleCpuGoal, verdict(ours.cpu <= kIdleCpuGoal),
                kIdleMemoryGoal, verdict(ours.rss <= kIdleMemoryGoal), verdict(ours.pss <= kIdleMemoryGoal));
    return 0;
}
