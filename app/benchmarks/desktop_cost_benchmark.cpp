// What the desktop program costs: the time from its start to the main window's first frame on a
// virtual screen, then CPU seconds per minute, frames drawn and memory while it idles with one line
// registered at kamailio on 127.0.0.1, beside tovalin-cli idling registered in the same window of
// time. Then calls to a loopback far end (baresip answering with a tone, PCMU alone): tovalin-cli's
// call, plain and recorded, and the desktop program's with its window open, recorded, with the
// recordings window open and with capture allowed, each set beside tovalin-cli's call. Then rounds of
// calls to a far end whose level moves as a voice's does (a tone rising and falling three times a
// second), which the level meters draw: tovalin-cli's, plain and recorded; the desktop program's with
// its window open, wholly covered, recorded, and in Opus; plain baresip's, and baresip's GTK phone's in
// Opus. Then idle with capture allowed, and after it is switched off again in the settings window, over
// a library of 10,000 recordings (idle, then with the recordings window opened and searched three
// times) beside an empty one, and idle in every arrangement.
// Last it sets each figure a goal names beside its target: a goal missed by more than the noise
// measured in the run (the spread of tovalin-cli's rounds of the same call; for memory, of the desktop
// program's starts) ends the run with status 2.
// It runs itself again on a screen of its own (Xvfb) with a session bus, keyring and sound server of
// its own, so it reaches nothing of the person's desktop. TOVALIN_BENCH_SECONDS shortens every
// measured window (60 s); TOVALIN_BENCH_ONLY=capture measures the capture alone, =speaking the rounds
// of calls to the far end that speaks and their goals, =library the memory over a large library,
// =goals the rounds, the capture and the library with every goal of theirs.
// It also measures a bare Qt Quick window in the same style, for the share of the graphics stack.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <nlohmann/json.hpp>

#include "baresip_phone.h"
#include "cost_goals.h"
#include "desktop_api.h"
#include "pulse_server.h"
#include "sip_peers.h"
#include "support/process_costs.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/settings_groups_appearance.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/secrets/credential_store.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace tovalin;
using namespace tovalin::core::testing;
using shell::testing::askTheApi;
using sip::testing::ChildProcess;
using sip::testing::Registrar;
using sip::testing::TemporaryFolder;

// The goals the desktop program is held to.
constexpr double kFirstFrameGoal = 1.5;         // seconds from exec
constexpr double kIdleCpuGoal = 0.05;           // CPU-s/min, capture allowed or not
constexpr double kIdleMemoryGoal = 100;         // MiB resident, the main window shown
constexpr double kSearchedLibraryGoal = 140;    // MiB resident over 10,000 recordings after three searches
constexpr double kTalkingCallGoal = 1.3;        // times tovalin-cli's call to the same far end
constexpr double kRecordedCallGoal = 1.0;       // times plain baresip's unrecorded call to the same far end
constexpr double kOpusCallGoal = 1.0;           // times baresip's GTK phone's call in Opus
// The calls measured for a goal are measured this many times, one round after the other, and their
// medians are set beside each other.
constexpr int kRounds = 3;

constexpr const char* kApiToken = "bench-token";

// The screen the benchmark was given, once it runs wrapped.
std::string benchDisplay() {
    const char* display = std::getenv("TOVALIN_BENCH_DISPLAY");
    return display != nullptr ? display : "";
}

// A command of the X tools on the benchmark's screen; whether it ran well.
bool onTheScreen(const std::string& command) {
    return std::system(
               ("export DISPLAY=" + benchDisplay() + "; { " + command + "; } >/dev/null 2>&1").c_str()) == 0;
}

// A window on the benchmark's screen: its place and size. The screen has no window manager, so the
// places xdotool gives are the windows' own.
struct OnScreen {
    long id = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The visible windows of exactly that title on the benchmark's screen.
std::vector<OnScreen> windowsTitled(const std::string& title) {
    const std::string command = "DISPLAY=" + benchDisplay() + " xdotool search --onlyvisible --name '^" +
                                title + "$' getwindowgeometry %@ 2>/dev/null";
    std::vector<OnScreen> found;
    FILE* search = ::popen(command.c_str(), "r");
    if (search == nullptr) {
        return found;
    }
    char line[256];
    while (std::fgets(line, sizeof line, search) != nullptr) {
        long id = 0;
        int first = 0;
        int second = 0;
        if (std::sscanf(line, "Window %ld", &id) == 1) {
            found.push_back({id});
        } else if (found.empty()) {
            continue;
        } else if (std::sscanf(line, " Position: %d,%d", &first, &second) == 2) {
            found.back().x = first;
            found.back().y = second;
        } else if (std::sscanf(line, " Geometry: %dx%d", &first, &second) == 2) {
            found.back().width = first;
            found.back().height = second;
        }
    }
    ::pclose(search);
    return found;
}

// The program's windows: the phone and the workspace carry its name, the settings standing alone theirs.
std::vector<OnScreen> programWindows() {
    std::vector<OnScreen> windows = windowsTitled("Tovalin");
    const std::vector<OnScreen> settings = windowsTitled("Settings");
    windows.insert(windows.end(), settings.begin(), settings.end());
    return windows;
}

// The widest of the program's windows on the benchmark's screen, in pixels; 0 when none shows.
int widestWindow() {
    int widest = 0;
    for (const OnScreen& window : windowsTitled("Tovalin")) {
        widest = std::max(widest, window.width);
    }
    return widest;
}

// What the window shows now.
QImage pictureOf(const OnScreen& window) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, window.x, window.y, window.width, window.height)
        .toImage();
}

using Spot = std::pair<int, int>;

// Where the finder finds its spot in the window, once two looks in a row agree, as a window may still be
// drawing what the press before brought.
std::optional<Spot> waitForTheSpot(const OnScreen& window,
                                   const std::function<std::optional<Spot>(const QImage&)>& find) {
    std::optional<Spot> before;
    std::optional<Spot> now;
    waitUntil(
        [&] {
            before = now;
            now = find(pictureOf(window));
            return now && now == before;
        },
        10s);
    return now && now == before ? now : std::nullopt;
}

bool clickIn(const OnScreen& window, Spot spot) {
    return onTheScreen("xdotool mousemove " + std::to_string(window.x + spot.first) + " " +
                       std::to_string(window.y + spot.second) + " click 1");
}

// The keys of the lowest line of ink in the phone's picture, from left to right, each a group of ink
// columns: the ways in end the phone's column, Settings last, the library's key before it.
std::vector<Spot> theKeysAtTheFoot(const QImage& phone) {
    // Fewer empty columns than this part the drawing and the words of one key; its neighbour is further.
    constexpr int kWithinAKey = 12;
    const auto ink = [&](int x, int y) { return qGray(phone.pixel(x, y)) < 128; };
    const auto inkAcross = [&](int y) {
        for (int x = 0; x < phone.width(); ++x) {
            if (ink(x, y)) {
                return true;
            }
        }
        return false;
    };
    int bottom = phone.height() - 1;
    while (bottom >= 0 && !inkAcross(bottom)) {
        --bottom;
    }
    int top = bottom;
    while (top > 0 && inkAcross(top - 1)) {
        --top;
    }
    const auto inkDown = [&](int x) {
        for (int y = top; y <= bottom; ++y) {
            if (ink(x, y)) {
                return true;
            }
        }
        return false;
    };
    std::vector<Spot> keys;
    const int middle = (top + bottom) / 2;
    int left = -1;
    int right = -1;
    for (int x = 0; bottom >= 0 && x < phone.width(); ++x) {
        if (!inkDown(x)) {
            continue;
        }
        if (right < 0 || x - right > kWithinAKey) {
            if (right >= 0) {
                keys.emplace_back((left + right) / 2, middle);
            }
            left = x;
        }
        right = x;
    }
    if (right >= 0) {
        keys.emplace_back((left + right) / 2, middle);
    }
    return keys;
}

std::optional<Spot> theSettingsKey(const QImage& phone) {
    const std::vector<Spot> keys = theKeysAtTheFoot(phone);
    return keys.empty() ? std::nullopt : std::optional(keys.back());
}

std::optional<Spot> theLibrarysKey(const QImage& phone) {
    const std::vector<Spot> keys = theKeysAtTheFoot(phone);
    return keys.size() < 2 ? std::nullopt : std::optional(keys[keys.size() - 2]);
}

// A page's first box, ticked: the topmost square of the settings' accent, Material's teal; the accent's
// other marks (the chosen section's bar, a slider, a level) are no square.
std::optional<Spot> theFirstTickedBox(const QImage& settings) {
    constexpr QRgb kAccentTeal = 0xff009688;
    const int width = settings.width();
    const auto teal = [&](int x, int y) { return (settings.pixel(x, y) | 0xff000000) == kAccentTeal; };
    std::vector<char> taken(static_cast<std::size_t>(width) * settings.height(), 0);
    for (int y = 0; y < settings.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if (taken[static_cast<std::size_t>(y) * width + x] != 0 || !teal(x, y)) {
                continue;
            }
            // The bounds of the patch of teal this pixel belongs to, its pixels touching across their sides.
            int left = x;
            int right = x;
            int bottom = y;
            std::vector<Spot> open{{x, y}};
            taken[static_cast<std::size_t>(y) * width + x] = 1;
            while (!open.empty()) {
                const auto [at, down] = open.back();
                open.pop_back();
                left = std::min(left, at);
                right = std::max(right, at);
                bottom = std::max(bottom, down);
                for (const auto& [nextX, nextY] :
                     {Spot{at + 1, down}, Spot{at - 1, down}, Spot{at, down + 1}, Spot{at, down - 1}}) {
                    if (nextX >= 0 && nextY >= 0 && nextX < width && nextY < settings.height() &&
                        taken[static_cast<std::size_t>(nextY) * width + nextX] == 0 && teal(nextX, nextY)) {
                        taken[static_cast<std::size_t>(nextY) * width + nextX] = 1;
                        open.emplace_back(nextX, nextY);
                    }
                }
            }
            const int across = right - left + 1;
            const int down = bottom - y + 1;
            if (across >= 12 && across <= 28 && std::abs(across - down) <= 3) {
                return Spot{(left + right) / 2, (y + bottom) / 2};
            }
        }
    }
    return std::nullopt;
}

// What a desktop program's run is set up with.
struct Setup {
    core::Layout layout = core::Layout::workspaceAndPhone;
    bool recordEveryCall = false;
    bool captureAllowed = false;
    std::uint16_t apiPort = 0;  // 0: the local API stays off
};

// The desktop program in a profile, home and runtime folder of its own, drawing on the screen the
// benchmark was given. It counts each frame its windows draw into a file of the benchmark's.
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
    fs::path outputFile() const { return folder_.path() / "program.out"; }
    fs::path frameCountFile() const { return folder_.path() / "frames"; }
    std::string log() const { return readAll(logFile()); }
    bool logShows(const std::string& text, std::chrono::milliseconds limit) const {
        return waitUntil([&] { return log().find(text) != std::string::npos; }, limit);
    }

    fs::path settingsFile() const { return profile() / "Preferences" / "tovalin" / "settings.json"; }

    bool store(std::uint16_t registrarPort, const Setup& setup) const {
        const fs::path file = settingsFile();
        fs::create_directories(file.parent_path());
        std::error_code ignored;
        fs::remove(file, ignored);
        container::Settings settings(file, container::noProtection());
        const core::ConfigLayout& layout = core::defaultConfigLayout();
        core::ConfigStore store(plugins::didazuro::settingsDocument(settings), layout);
        core::StoredConfiguration configuration;
        core::AccountConfig alice;
        alice.id = "work";
        alice.username = "alice";
        alice.domain = "127.0.0.1";
        alice.port = registrarPort;
        configuration.accounts.push_back(alice);
        core::AppearanceSettings appearance;
        appearance.layout = setup.layout;
        core::putGroup(configuration, "appearance", core::asText(appearance), layout.general);
        if (setup.recordEveryCall) {
            core::RecordingSettings recording;
            recording.policy = core::RecordingPolicy::always;
            recording.consent = core::ConsentPosture::silent;
            core::putGroup(configuration, "recording", core::asText(recording), layout.recording);
        }
        if (setup.captureAllowed) {
            core::putGroup(configuration, "capture", R"({"enabled":true})", "capture");
        }
        if (setup.apiPort != 0) {
            core::ApiSettings api;
            api.enabled = true;
            api.port = setup.apiPort;
            core::putGroup(configuration, "api", core::asText(api), layout.integration);
        }
        const auto keyring = secrets::makePlatformCredentialStore();
        return store.save(configuration) == core::ConfigStoreStatus::ok &&
               keyring->store("alice@127.0.0.1", "alice-secret") == secrets::SecretStatus::ok &&
               (setup.apiPort == 0 ||
                keyring->store("integration:api", kApiToken) == secrets::SecretStatus::ok);
    }

    // What the first start asks (the report, the arrangement) is answered, so nothing stands over the window.
    void answerTheFirstStart() const {
        const fs::path state = profile() / "Logs" / "tovalin";
        fs::create_directories(state);
        std::ofstream(state / "telemetry.json")
            << R"({"instanceId":"3f2b8c1e-5d4a-4c6b-9e7f-1a2b3c4d5e6f","noticeSeen":"0.6.0"})";
        const fs::path data = profile() / "Application Support" / "tovalin";
        fs::create_directories(data);
        std::ofstream(data / "windows.ini") << "[notices]\nlayout-1=true\n";
    }

    bool start() {
        // The log of the run before is set aside, so that this run's lines are read alone.
        std::error_code ignored;
        fs::remove(logFile(), ignored);
        return process_.launch(
            {"env", "TOVALIN_PROFILE=" + profile().string(), "HOME=" + (folder_.path() / "home").string(),
             "XDG_RUNTIME_DIR=" + runtime().string(), "QT_QPA_PLATFORM=xcb", "DISPLAY=" + benchDisplay(),
             "LANG=C.UTF-8", "TOVALIN_FRAME_COUNT=" + frameCountFile().string(), TOVALIN_DESKTOP_PROGRAM},
            outputFile());
    }

    // Started over the profile, registered, and through the start's own drawing.
    bool startRegistered(bool windowShown) {
        if (!start() || (windowShown && !logShows("start: the first frame at ", 60s)) ||
            !logShows("registration: registered line=work", 30s)) {
            std::cerr << "desktop_cost_benchmark: the desktop program did not start and register\n" << log();
            return false;
        }
        // Start-up is not idling.
        std::this_thread::sleep_for(3s);
        return true;
    }

    // The milliseconds the program itself counted to its first frame, or -1.
    double firstFrameMilliseconds() const {
        const std::string text = log();
        const std::string mark = "start: the first frame at ";
        const auto at = text.find(mark);
        return at == std::string::npos ? -1 : std::stod(text.substr(at + mark.size()));
    }

    // The frames drawn so far in this run, in all of the program's windows, as the program counts
    // them when asked: Qt's own timing lines (QSG_RENDER_TIMING) pass through the program's log and
    // cost a share of what they count.
    long frames() const {
        std::uint64_t count = 0;
        std::ifstream counted(frameCountFile(), std::ios::binary);
        counted.read(reinterpret_cast<char*>(&count), sizeof count);
        return counted ? static_cast<long>(count) : 0;
    }

    void stop() { process_.stop(); }
    pid_t pid() const { return process_.pid(); }

private:
    TemporaryFolder folder_;
    ChildProcess process_;
};

// One measured window of a running program.
struct Window {
    Cost cost;
    double framesPerMinute = -1;  // -1: not counted
    std::string threads;
};

// Measures the process over the window; the frames are counted when a desktop program is given.
Window measure(pid_t pid, int seconds, const Desktop* desktop = nullptr) {
    const auto threadsBefore = threadSeconds(pid);
    const double before = cpuSeconds(pid);
    const long framesBefore = desktop != nullptr ? desktop->frames() : 0;
    const auto began = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double minutes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() / 60.0;
    Window window;
    window.cost = costOf(pid, before, minutes);
    window.threads = breakdown(threadsBefore, threadSeconds(pid), minutes);
    if (desktop != nullptr) {
        window.framesPerMinute = static_cast<double>(desktop->frames() - framesBefore) / minutes;
    }
    return window;
}

// The one call the running desktop program has, through its local API.
std::string theCallsState(std::uint16_t port) {
    const nlohmann::json calls =
        nlohmann::json::parse(askTheApi(port, "GET", "/calls", kApiToken).body, nullptr, false);
    return calls.is_array() && calls.size() == 1 ? calls[0].value("state", "") : std::string();
}

// A window of the benchmark's own over the whole screen: the program's windows stand wholly covered
// while it shows.
class Cover {
public:
    Cover() {
        window_.setTitle(QStringLiteral("Cover"));
        window_.setFlags(Qt::FramelessWindowHint);
        window_.setGeometry(QGuiApplication::primaryScreen()->geometry());
        window_.show();
    }

    ~Cover() {
        window_.destroy();
        waitUntil(
            [&] {
                QCoreApplication::processEvents();
                return windowsTitled("Cover").empty();
            },
            10s);
    }

    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;

    // Whether it stands on the screen.
    bool shown() {
        return waitUntil(
            [&] {
                QCoreApplication::processEvents();
                return !windowsTitled("Cover").empty();
            },
            10s);
    }

private:
    QWindow window_;
};

// A call of the running desktop program to the far end, placed through its local API as a script
// would, measured once it talks, then hung up; nothing when it did not talk. Given `covered`, a
// second window is measured with the program's windows wholly covered.
std::optional<Window> measureACall(Desktop& desktop, std::uint16_t apiPort, const sip::testing::Baresip& far,
                                   int seconds, std::optional<Window>* covered = nullptr) {
    const std::string number = "far@127.0.0.1:" + std::to_string(far.port);
    const auto placed =
        askTheApi(apiPort, "POST", "/calls", kApiToken, nlohmann::json{{"number", number}}.dump());
    const std::string id = nlohmann::json::parse(placed.body, nullptr, false).value("id", "");
    if (placed.status != 200 || id.empty() ||
        !waitUntil([&] { return theCallsState(apiPort) == "active"; }, 20s)) {
        std::cerr << "desktop_cost_benchmark: the desktop program's call did not talk: " << placed.body
                  << "\n"
                  << desktop.log() << far.log();
        return std::nullopt;
    }
    // The card settles in first.
    std::this_thread::sleep_for(2s);
    const Window window = measure(desktop.pid(), seconds, &desktop);
    if (covered != nullptr) {
        Cover cover;
        if (!cover.shown()) {
            std::cerr << "desktop_cost_benchmark: the cover did not show\n";
            return std::nullopt;
        }
        // The program hears that it is covered.
        std::this_thread::sleep_for(2s);
        *covered = measure(desktop.pid(), seconds, &desktop);
    }
    askTheApi(apiPort, "POST", "/calls/" + id + "/hangup", kApiToken);
    if (!waitUntil([&] { return askTheApi(apiPort, "GET", "/calls", kApiToken).body == "[]"; }, 20s)) {
        std::cerr << "desktop_cost_benchmark: the desktop program's call did not end\n" << desktop.log();
        return std::nullopt;
    }
    return window;
}

// tovalin-cli's call to the far end, recorded when asked, hung up by its give-up timer after the
// window, measured from the answer on.
std::optional<Window> measureTheCliCall(std::uint16_t registrarPort, const sip::testing::Baresip& far, int seconds,
                                        bool recorded) {
    TemporaryFolder folder;
    ChildProcess cli;
    const fs::path output = folder.path() / "phone.log";
    if (recorded) {
        // The settings document, as the settings window would write it.
        fs::create_directories(folder.path() / "Preferences" / "tovalin");
        std::ofstream(folder.path() / "Preferences" / "tovalin" / "settings.json")
            << R"({"schemaVersion": 2, "sections": {"recording": {"schemaVersion": 2, "settings": )"
            << R"({"recording": {"policy": "always", "consent": "silent"}}}}})";
    }
    const auto said = [&](const std::string& text) {
        return readAll(output).find(text) != std::string::npos;
    };
    if (!cli.launch({"env", "TOVALIN_PROFILE=" + folder.path().string(), "HOME=" + folder.path().string(),
                     "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent", "TOVALIN_SIP_PASSWORD=bob-secret",
                     TOVALIN_CLI_PROGRAM, "--user", "bob", "--domain", "127.0.0.1", "--port",
                     std::to_string(registrarPort), "--call", "sip:far@127.0.0.1:" + std::to_string(far.port),
                     "--timeout", std::to_string(seconds + 4)},
                    output) ||
        !waitUntil([&] { return said("active outgoing"); }, 20s)) {
        std::cerr << "desktop_cost_benchmark: tovalin-cli's call was not answered\n"
                  << readAll(output) << far.log();
        return std::nullopt;
    }
    std::this_thread::sleep_for(2s);
    const Window window = measure(cli.pid(), seconds);
    cli.stop();
    return window;
}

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

void printWindow(const char* what, const Window& window, const Window* beside = nullptr) {
    std::printf("  %-44s %7.3f CPU-s/min", what, window.cost.cpu);
    if (window.framesPerMinute >= 0) {
        std::printf(", %6.0f frames/min", window.framesPerMinute);
    }
    if (beside != nullptr && beside->cost.cpu > 0) {
        std::printf(", %5.1fx tovalin-cli's call", window.cost.cpu / beside->cost.cpu);
    }
    std::printf("\n      threads, CPU-s/min: %s\n", window.threads.c_str());
}

// A free port for the local API, below the kernel's range for ports it hands out by itself.
std::uint16_t apiPort() {
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::uint16_t port = sip::testing::freePort();
        if (port != 0 && port < 32768) {
            return port;
        }
    }
    return 20000 + static_cast<std::uint16_t>(::getpid() % 10000);
}

// One round of the calls to a far end that speaks: each program's call to it, one after the other.
struct TalkingRound {
    Window cli;
    Window cliRecorded;
    Window desktop;     // the window open
    Window covered;     // the same call, its windows wholly covered
    Window recorded;    // the desktop program's call recorded, its window open
    Window baresip;     // plain baresip's, unrecorded
    Window opus;        // the desktop program's in Opus, its window open
    Window baresipGtk;  // baresip's GTK phone's in Opus, its call window open
    double startedRss = 0;  // MiB, the desktop program's once started, at the same moment each round
    long baresipUnderruns = 0;
};

// A talking call of plain baresip or of its GTK phone to the far end, measured as the others are.
std::optional<Window> measureTheBaresipCall(const sip::testing::Baresip& far, int seconds, bool gtk,
                                            long& underruns) {
    app::benchmarks::BaresipPhone phone;
    if (!phone.call("sip:far@127.0.0.1:" + std::to_string(far.port), gtk ? benchDisplay() : "")) {
        std::cerr << "desktop_cost_benchmark: baresip's call did not talk\n" << phone.log() << far.log();
        return std::nullopt;
    }
    std::this_thread::sleep_for(2s);
    const Window window = measure(phone.pid(), seconds);
    underruns += phone.underruns();
    phone.stop();
    return window;
}

// The desktop program started for the calls of a round, its local API listening.
bool startForACall(Desktop& caller, const Registrar& registrar, std::uint16_t api, bool recorded) {
    caller.answerTheFirstStart();
    Setup setup;
    setup.apiPort = api;
    setup.recordEveryCall = recorded;
    return caller.store(registrar.port, setup) && caller.startRegistered(true) &&
           caller.logShows("api: listening on 127.0.0.1:" + std::to_string(api), 10s);
}

// Rounds of calls to a far end that speaks, in PCMU and in Opus: tovalin-cli's plain and recorded, the
// desktop program's with its window open (its level meters move all through the call), then wholly
// covered, recorded, and in Opus, and plain baresip's and baresip's GTK phone's. The rounds give the
// medians and the run's noise.
std::optional<std::vector<TalkingRound>> measureTheTalkingCalls(const Registrar& registrar, int seconds) {
    TemporaryFolder folder;
    sip::testing::Baresip far;
    far.audioCodecs = "PCMU";
    sip::testing::Baresip opusFar;
    opusFar.audioCodecs = "opus";
    // The desktop program's call outlasts its two windows by the answer and the settling; the file must
    // outlast the call.
    far.spokenFile = folder.path() / "speaking.wav";
    opusFar.spokenFile = far.spokenFile;
    if (!sip::testing::writeASpeakingTone(far.spokenFile, 2 * seconds + 60) || !far.start() || !opusFar.start()) {
        std::cerr << "desktop_cost_benchmark: the speaking baresip did not start\n" << far.log() << opusFar.log();
        return std::nullopt;
    }
    const std::uint16_t api = apiPort();
    std::vector<TalkingRound> rounds(kRounds);
    for (TalkingRound& round : rounds) {
        const std::optional<Window> cli = measureTheCliCall(registrar.port, far, seconds, false);
        const std::optional<Window> cliRecorded = cli ? measureTheCliCall(registrar.port, far, seconds, true)
                                                      : std::nullopt;
        if (!cliRecorded) {
            return std::nullopt;
        }
        round.cli = *cli;
        round.cliRecorded = *cliRecorded;
        std::optional<Window> covered;
        std::optional<Window> desktop;
        std::optional<Window> opus;
        {
            Desktop caller;
            if (!startForACall(caller, registrar, api, false)) {
                return std::nullopt;
            }
            round.startedRss = procMiB(caller.pid(), "status", "VmRSS");
            desktop = measureACall(caller, api, far, seconds, &covered);
            opus = desktop && covered ? measureACall(caller, api, opusFar, seconds) : std::nullopt;
        }
        std::optional<Window> recorded;
        if (opus) {
            Desktop caller;
            recorded = startForACall(caller, registrar, api, true) ? measureACall(caller, api, far, seconds)
                                                                   : std::nullopt;
        }
        const std::optional<Window> baresip =
            recorded ? measureTheBaresipCall(far, seconds, false, round.baresipUnderruns) : std::nullopt;
        const std::optional<Window> baresipGtk =
            baresip ? measureTheBaresipCall(opusFar, seconds, true, round.baresipUnderruns) : std::nullopt;
        if (!baresipGtk) {
            return std::nullopt;
        }
        round.desktop = *desktop;
        round.covered = *covered;
        round.opus = *opus;
        round.recorded = *recorded;
        round.baresip = *baresip;
        round.baresipGtk = *baresipGtk;
    }
    return rounds;
}

// The CPU seconds a minute of each round's window of one kind.
std::vector<double> cpuOf(const std::vector<TalkingRound>& rounds, Window TalkingRound::*window) {
    std::vector<double> cpu;
    for (const TalkingRound& round : rounds) {
        cpu.push_back((round.*window).cost.cpu);
    }
    return cpu;
}

double medianCpu(const std::vector<TalkingRound>& rounds, Window TalkingRound::*window) {
    return app::benchmarks::median(cpuOf(rounds, window));
}

// The machine's noise in this run: how far tovalin-cli's rounds of the same call lie apart, a share of
// their median; its code and its call are the same in every round.
double cpuNoise(const std::vector<TalkingRound>& rounds) {
    return app::benchmarks::relativeSpread(cpuOf(rounds, &TalkingRound::cli));
}

// The memory's: how far the desktop program's resident memory at the same moment of its starts lies apart.
double memoryNoise(const std::vector<TalkingRound>& rounds) {
    std::vector<double> resident;
    for (const TalkingRound& round : rounds) {
        resident.push_back(round.startedRss);
    }
    return app::benchmarks::relativeSpread(resident);
}

void printTheTalkingCalls(const std::vector<TalkingRound>& rounds, int seconds) {
    std::printf(
        "calls to baresip speaking (a tone rising and falling 3 times a second), %d rounds of %d s, per "
        "call-minute:\n",
        kRounds, seconds);
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const TalkingRound& round = rounds[i];
        std::printf(" round %zu (the desktop program started at %.1f MiB resident):\n", i + 1, round.startedRss);
        printWindow("tovalin-cli, PCMU", round.cli);
        printWindow("tovalin-cli, PCMU recorded", round.cliRecorded, &round.cli);
        printWindow("tovalin, PCMU, the window open", round.desktop, &round.cli);
        printWindow("tovalin, PCMU, the window wholly covered", round.covered, &round.cli);
        printWindow("tovalin, PCMU recorded", round.recorded, &round.cli);
        printWindow("tovalin, Opus", round.opus, &round.cli);
        printWindow("plain baresip, PCMU", round.baresip, &round.cli);
        printWindow("baresip's GTK phone, Opus", round.baresipGtk, &round.cli);
        if (round.baresipUnderruns > 0) {
            std::printf("      baresip's player ran dry %ld times\n", round.baresipUnderruns);
        }
    }
    const double cli = medianCpu(rounds, &TalkingRound::cli);
    const double cliRecorded = medianCpu(rounds, &TalkingRound::cliRecorded);
    const double recorded = medianCpu(rounds, &TalkingRound::recorded);
    std::printf(
        " medians, CPU-s/min: tovalin-cli %.3f, recorded %.3f; tovalin %.3f, covered %.3f, recorded %.3f, Opus "
        "%.3f; plain baresip %.3f; baresip's GTK phone in Opus %.3f\n",
        cli, cliRecorded, medianCpu(rounds, &TalkingRound::desktop), medianCpu(rounds, &TalkingRound::covered),
        recorded, medianCpu(rounds, &TalkingRound::opus), medianCpu(rounds, &TalkingRound::baresip),
        medianCpu(rounds, &TalkingRound::baresipGtk));
    std::printf(" tovalin's recorded call beside tovalin-cli's recorded one: %.2fx; the noise: %.0f %% (tovalin-cli's "
                "rounds), memory %.1f %%\n",
                recorded / std::max(cliRecorded, 0.001), 100 * cpuNoise(rounds), 100 * memoryNoise(rounds));
    std::fflush(stdout);
}

// The talking calls' goals, each a median of the rounds beside the median of its yardstick.
std::vector<app::benchmarks::Goal> theTalkingGoals(const std::vector<TalkingRound>& rounds) {
    const double noise = cpuNoise(rounds);
    const auto ratio = [&](Window TalkingRound::*ours, Window TalkingRound::*theirs) {
        return medianCpu(rounds, ours) / std::max(medianCpu(rounds, theirs), 0.001);
    };
    double coveredFrames = 0;
    for (const TalkingRound& round : rounds) {
        coveredFrames = std::max(coveredFrames, round.covered.framesPerMinute);
    }
    return {
        {"talking call, the window open, times tovalin-cli's", ratio(&TalkingRound::desktop, &TalkingRound::cli),
         kTalkingCallGoal, kTalkingCallGoal * noise},
        {"recorded talking call, times plain baresip's unrecorded",
         ratio(&TalkingRound::recorded, &TalkingRound::baresip), kRecordedCallGoal, kRecordedCallGoal * noise},
        {"Opus talking call, times baresip's GTK phone's", ratio(&TalkingRound::opus, &TalkingRound::baresipGtk),
         kOpusCallGoal, kOpusCallGoal * noise},
        {"frames a minute in a wholly covered window (the most of a round)", coveredFrames, 0, 0},
    };
}

// The program's window that stood not there beside the phone before, once its size stands.
std::optional<OnScreen> theWindowBeside(const OnScreen& phone) {
    std::optional<OnScreen> came;
    const auto theNewWindow = [&]() -> std::optional<OnScreen> {
        for (const OnScreen& window : programWindows()) {
            if (window.id != phone.id) {
                return window;
            }
        }
        return std::nullopt;
    };
    const bool standing = waitUntil(
        [&] {
            const std::optional<OnScreen> now = theNewWindow();
            const bool same = now && came && now->width == came->width && now->height == came->height;
            came = now;
            return same;
        },
        10s);
    return standing ? came : std::nullopt;
}

// Where the sections' list of the settings has the capture's page and the overview, from the settings'
// top left corner: the overview first, the capture's page after the calls' and the recording's.
constexpr Spot kCaptureSection{43, 283};
constexpr Spot kOverviewSection{49, 20};

// Opens the settings from the phone's Settings key, ticks the capture's first box off, which `stored` sees
// in the file, and goes back to the overview, through the pointer alone; whether it all came about.
bool switchCaptureOff(const std::function<bool()>& stored) {
    const std::vector<OnScreen> before = programWindows();
    if (before.size() != 1) {
        std::cerr << "desktop_cost_benchmark: the phone was not the one window on the screen\n";
        return false;
    }
    const OnScreen phone = before.front();
    const std::optional<Spot> key = waitForTheSpot(phone, theSettingsKey);
    if (!key || !clickIn(phone, *key)) {
        std::cerr << "desktop_cost_benchmark: the phone's Settings key was not found\n";
        return false;
    }
    const std::optional<OnScreen> settings = theWindowBeside(phone);
    if (!settings) {
        std::cerr << "desktop_cost_benchmark: the Settings key opened no settings\n";
        return false;
    }
    if (!clickIn(*settings, kCaptureSection)) {
        return false;
    }
    const std::optional<Spot> box = waitForTheSpot(*settings, theFirstTickedBox);
    if (!box || !clickIn(*settings, *box) || !waitUntil(stored, 10s)) {
        std::cerr << "desktop_cost_benchmark: the capture's page showed no ticked box to untick\n";
        return false;
    }
    if (!clickIn(*settings, kOverviewSection)) {
        return false;
    }
    // The overview settles in.
    std::this_thread::sleep_for(2s);
    return true;
}

}  // namespace

// Idle with capture allowed, then after it is switched off again in the settings window.
std::optional<std::pair<Window, Window>> measureTheCapture(Registrar& registrar, int seconds) {
    Desktop capturing;
    capturing.answerTheFirstStart();
    Setup allowed;
    allowed.captureAllowed = true;
    if (!capturing.store(registrar.port, allowed) || !capturing.startRegistered(true)) {
        return std::nullopt;
    }
    const Window captureAllowed = measure(capturing.pid(), seconds, &capturing);
    // As a person does it: the Settings key at the foot of the phone (the capture's strip stands above
    // it), the capture's page, its first box; then back to the overview, the window left open. The
    // settings stand in the workspace's window or in one of their own, whichever the arrangement gives.
    const auto captureStoredOff = [&] {
        const nlohmann::json stored =
            nlohmann::json::parse(readAll(capturing.settingsFile()), nullptr, false);
        const nlohmann::json::json_pointer enabled("/sections/capture/settings/capture/enabled");
        return stored.is_object() && stored.contains(enabled) && stored[enabled] == false;
    };
    if (!switchCaptureOff(captureStoredOff)) {
        std::cerr << "desktop_cost_benchmark: capture could not be switched off in the settings window\n"
                  << capturing.log();
        return std::nullopt;
    }
    const Window captureSwitchedOff = measure(capturing.pid(), seconds, &capturing);
    capturing.stop();
    return std::make_pair(captureAllowed, captureSwitchedOff);
}

constexpr int kLibraryRows = 10'000;

// Years of recorded calls: rows a minute apart, each with its call, as the library keeps them.
bool fillTheLibrary(const fs::path& database) {
    sqlite3* handle = nullptr;
    const std::string rows = std::to_string(kLibraryRows - 1);
    const std::string fill =
        "BEGIN; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + rows +
        ") INSERT INTO recordings (id, started_at, duration_ms, party_count, remote_number, number_key, "
        "remote_uri, "
        "remote_name, file_path, bytes, super_summary) SELECT printf('bench-%05d', i), 1700000000 + i * 60, "
        "180000, "
        "1, printf('+4930%07d', i), printf('4930%07d', i), printf('sip:+4930%07d@127.0.0.1', i), "
        "printf('Caller %d', i % 300), printf('2023/11/14/bench-%05d.mp3', i), 1440000, "
        "'An order asked after, and the day it is to come' FROM n; "
        "INSERT INTO recording_calls (recording_id, call_id, left_ms, remote_number, number_key, remote_uri, "
        "remote_name) SELECT id, id || '@127.0.0.1', duration_ms, remote_number, number_key, remote_uri, "
        "remote_name FROM recordings; COMMIT;";
    const bool filled = sqlite3_open(database.c_str(), &handle) == SQLITE_OK &&
                        sqlite3_exec(handle, fill.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!filled) {
        std::cerr << "desktop_cost_benchmark: the library was not filled: " << sqlite3_errmsg(handle) << "\n";
    }
    sqlite3_close(handle);
    return filled;
}

// The library's search field, from the recordings window's top right corner: the filters' row ends
// in it and the menu button.
constexpr Spot kSearchFromTheRight{142, 30};
// A caller's name, a word of every summary, a date-like text.
constexpr const char* kSearches[] = {"Caller 12", "order", "2023-11"};
constexpr auto kAfterASearch = 5s;

// The program's memory over a library: idle with the main window shown, with the recordings window
// opened beside it, and after each search typed in that window.
struct LibraryCosts {
    Window idle;
    Cost opened;
    std::vector<Cost> searched;
};

// Whether the window's picture stood still for a look, and is another than `before` when one is given.
bool pictureStands(const OnScreen& window, const QImage& before = {}) {
    QImage last;
    return waitUntil(
        [&] {
            const QImage now = pictureOf(window);
            const bool stands = now == last && now != before;
            last = now;
            return stands;
        },
        10s);
}

// Types the words in the library's search field as a person does, the field pressed first; whether the
// window showed them.
bool searchTheLibrary(const OnScreen& library, const std::string& words) {
    const QImage before = pictureOf(library);
    return clickIn(library, {library.width - kSearchFromTheRight.first, kSearchFromTheRight.second}) &&
           onTheScreen("xdotool key ctrl+a type --delay 50 '" + words + "'") &&
           pictureStands(library, before);
}

Cost memoryOf(pid_t pid) {
    return costOf(pid, cpuSeconds(pid), 1.0);
}

// Opens the recordings window from the phone's own key and types the searches in it; the memory after each.
std::optional<LibraryCosts> openAndSearchTheLibrary(const Desktop& desktop, const Window& idle) {
    LibraryCosts costs{idle, {}, {}};
    const std::vector<OnScreen> phone = windowsTitled("Tovalin");
    std::optional<Spot> key;
    std::optional<OnScreen> library;
    if (phone.size() != 1 || !(key = waitForTheSpot(phone.front(), theLibrarysKey)) ||
        !clickIn(phone.front(), *key) || !(library = theWindowBeside(phone.front())) ||
        !pictureStands(*library)) {
        std::cerr << "desktop_cost_benchmark: the recordings window did not open\n" << desktop.log();
        return std::nullopt;
    }
    std::this_thread::sleep_for(kAfterASearch);
    costs.opened = memoryOf(desktop.pid());
    for (const char* words : kSearches) {
        if (!searchTheLibrary(*library, words)) {
            std::cerr << "desktop_cost_benchmark: the recordings window's search field took no words\n";
            return std::nullopt;
        }
        // The first search a person makes is noted once it reached the library.
        if (costs.searched.empty() && !desktop.logShows("deeds=library.search", 10s)) {
            std::cerr << "desktop_cost_benchmark: the words typed searched nothing\n" << desktop.log();
            return std::nullopt;
        }
        std::this_thread::sleep_for(kAfterASearch);
        costs.searched.push_back(memoryOf(desktop.pid()));
    }
    return costs;
}

// Over an empty library and over one of kLibraryRows recordings: idle with the main window shown, then
// the recordings window opened and searched.
std::optional<std::pair<LibraryCosts, LibraryCosts>> measureTheLibrary(Registrar& registrar, int seconds) {
    std::vector<LibraryCosts> runs;
    for (const bool filled : {false, true}) {
        Desktop idling;
        idling.answerTheFirstStart();
        // The first start makes the library's tables; the rows go in while the program is away.
        if (!idling.store(registrar.port, Setup{}) || !idling.startRegistered(true)) {
            return std::nullopt;
        }
        idling.stop();
        if (filled && !fillTheLibrary(idling.profile() / "Application Support" / "tovalin" / "tovalin.db")) {
            return std::nullopt;
        }
        if (!idling.startRegistered(true)) {
            return std::nullopt;
        }
        const Window idle = measure(idling.pid(), seconds, &idling);
        const std::optional<LibraryCosts> costs = openAndSearchTheLibrary(idling, idle);
        if (!costs) {
            return std::nullopt;
        }
        runs.push_back(*costs);
        idling.stop();
    }
    return std::make_pair(runs[0], runs[1]);
}

void printTheLibrary(const std::pair<LibraryCosts, LibraryCosts>& library, int seconds) {
    const auto& [empty, filled] = library;
    std::printf("idle registered, the main window shown, %d s:\n", seconds);
    std::printf("  an empty library:          RSS %6.1f MiB (%5.1f MiB its own), PSS %6.1f MiB\n",
                empty.idle.cost.rss, empty.idle.cost.anon, empty.idle.cost.pss);
    std::printf(
        "  %d recordings:          RSS %6.1f MiB (%5.1f MiB its own), PSS %6.1f MiB; %.2f kB more a "
        "recording\n",
        kLibraryRows, filled.idle.cost.rss, filled.idle.cost.anon, filled.idle.cost.pss,
        (filled.idle.cost.rss - empty.idle.cost.rss) * 1024.0 / kLibraryRows);
    std::printf("the recordings window opened, then searched for");
    for (const char* words : kSearches) {
        std::printf(" \"%s\"", words);
    }
    std::printf(", %lld s after each, RSS:\n", static_cast<long long>(kAfterASearch.count()));
    const auto printRun = [](const char* what, const LibraryCosts& run) {
        std::printf("  %-26s opened %6.1f MiB (%5.1f MiB its own); after each search", what, run.opened.rss,
                    run.opened.anon);
        for (const Cost& searched : run.searched) {
            std::printf(" %6.1f", searched.rss);
        }
        std::printf(" MiB\n");
    };
    printRun("an empty library:", empty);
    printRun((std::to_string(kLibraryRows) + " recordings:").c_str(), filled);
    std::printf("  after the searches %.1f MiB more over %d recordings than over an empty library\n",
                filled.searched.back().rss - empty.searched.back().rss, kLibraryRows);
    std::fflush(stdout);
}

// A bare window of the desktop program's style, settled for a few seconds; the variable, when given,
// chooses how it is drawn.
std::optional<Cost> bareWindow(const std::string& drawing) {
    TemporaryFolder folder;
    ChildProcess bare;
    const fs::path output = folder.path() / "bare.out";
    std::vector<std::string> words = {"env", "HOME=" + folder.path().string(), "QT_QPA_PLATFORM=xcb",
                                      "DISPLAY=" + benchDisplay()};
    if (!drawing.empty()) {
        words.push_back(drawing);
    }
    words.push_back(TOVALIN_BARE_WINDOW);
    if (!bare.launch(words, output) ||
        !waitUntil([&] { return readAll(output).find("drawn") != std::string::npos; }, 30s)) {
        std::cerr << "desktop_cost_benchmark: the bare window never drew\n" << readAll(output);
        return std::nullopt;
    }
    std::this_thread::sleep_for(5s);
    const Cost cost = costOf(bare.pid(), cpuSeconds(bare.pid()), 1.0);
    bare.stop();
    return cost;
}

// One clock tick over a window of that many seconds, in CPU-s/min: the least a reading of /proc tells apart.
double aTickOver(int seconds) {
    return 60.0 / seconds / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The goals of the program at rest: idle with capture allowed, resident over an empty library with the
// main window shown, and over a full one after its searches.
std::vector<app::benchmarks::Goal> theIdleGoals(const std::vector<TalkingRound>& rounds, const Window& captureAllowed,
                                                const std::pair<LibraryCosts, LibraryCosts>& library, int seconds) {
    const double memory = memoryNoise(rounds);
    return {
        {"idle with capture allowed, CPU-s/min", captureAllowed.cost.cpu, kIdleCpuGoal,
         kIdleCpuGoal * cpuNoise(rounds) + aTickOver(seconds)},
        {"idle resident, the main window shown, MiB", library.first.idle.cost.rss, kIdleMemoryGoal,
         kIdleMemoryGoal * memory},
        {"resident over " + std::to_string(kLibraryRows) + " recordings after three searches, MiB",
         library.second.searched.back().rss, kSearchedLibraryGoal, kSearchedLibraryGoal * memory},
    };
}

// The status of a run that measured everything and found a goal missed by more than the noise.
constexpr int kAGoalFailed = 2;

int main(int, char** argv) {
    if (std::getenv("TOVALIN_BENCH_WRAPPED") == nullptr) {
        return runWrapped(fs::absolute(argv[0]).c_str());
    }
    // The benchmark reads its screen, where it finds what it presses; the keyring's wrapper hands no
    // display on, so Qt is told which.
    std::string display = benchDisplay();
    char displayOption[] = "-display";
    char* qtArguments[] = {argv[0], displayOption, display.data(), nullptr};
    int qtArgumentCount = 3;
    QGuiApplication screen(qtArgumentCount, qtArguments);
    const char* configured = std::getenv("TOVALIN_BENCH_SECONDS");
    const int seconds = configured != nullptr && std::atoi(configured) > 0 ? std::atoi(configured) : 60;
    // A sound server of this run's own: the capture needs one to be offered, and calls play through it.
    sip::testing::PulseServer sound;
    if (!sound.start()) {
        std::cerr << "desktop_cost_benchmark: the sound server did not start\n";
        return 1;
    }
    Registrar registrar;
    if (!registrar.start()) {
        std::cerr << "desktop_cost_benchmark: kamailio did not start\n" << registrar.log();
        return 1;
    }
    // TOVALIN_BENCH_ONLY measures one part alone, for work on it (the file's head names them).
    const std::string only = std::getenv("TOVALIN_BENCH_ONLY") != nullptr ? std::getenv("TOVALIN_BENCH_ONLY") : "";
    if (only == "capture") {
        const std::optional<std::pair<Window, Window>> capture = measureTheCapture(registrar, seconds);
        if (!capture) {
            return 1;
        }
        std::printf("idle registered, %d s:\n", seconds);
        printWindow("tovalin, capture allowed", capture->first);
        printWindow("tovalin, capture switched off again", capture->second);
        return 0;
    }
    if (only == "library") {
        const std::optional<std::pair<LibraryCosts, LibraryCosts>> library =
            measureTheLibrary(registrar, seconds);
        if (!library) {
            return 1;
        }
        printTheLibrary(*library, seconds);
        return 0;
    }
    if (only == "speaking" || only == "goals") {
        const std::optional<std::vector<TalkingRound>> talking = measureTheTalkingCalls(registrar, seconds);
        if (!talking) {
            return 1;
        }
        printTheTalkingCalls(*talking, seconds);
        std::vector<app::benchmarks::Goal> goals = theTalkingGoals(*talking);
        if (only == "goals") {
            const std::optional<std::pair<Window, Window>> capture = measureTheCapture(registrar, seconds);
            const std::optional<std::pair<LibraryCosts, LibraryCosts>> library =
                capture ? measureTheLibrary(registrar, seconds) : std::nullopt;
            if (!library) {
                return 1;
            }
            std::printf("idle registered, %d s:\n", seconds);
            printWindow("tovalin, capture allowed", capture->first);
            printTheLibrary(*library, seconds);
            const std::vector<app::benchmarks::Goal> idle =
                theIdleGoals(*talking, capture->first, *library, seconds);
            goals.insert(goals.end(), idle.begin(), idle.end());
        }
        return app::benchmarks::reportTheGoals(goals) ? 0 : kAGoalFailed;
    }
    Desktop desktop;
    if (!desktop.store(registrar.port, Setup{})) {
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
    // The bare window below is drawn as the program chose to draw on this screen.
    const bool drawnInSoftware = desktop.log().find("the windows are drawn in software") != std::string::npos;
    std::vector<double> later(starts.begin() + 1, starts.end());
    std::sort(later.begin(), later.end());
    const double typical = later[later.size() / 2];
    std::vector<double> laterCounted(counted.begin() + 1, counted.end());
    std::sort(laterCounted.begin(), laterCounted.end());
    const double typicalCounted = laterCounted[laterCounted.size() / 2];

    // Idle and registered, beside tovalin-cli registered as the other user of the registrar.
    if (!desktop.logShows("registration: registered line=work", 30s)) {
        std::cerr << "desktop_cost_benchmark: the desktop program did not register\n" << desktop.log();
        return 1;
    }
    TemporaryFolder cliFolder;
    ChildProcess cli;
    const fs::path cliOutput = cliFolder.path() / "phone.log";
    if (!cli.launch({"env", "TOVALIN_PROFILE=" + cliFolder.path().string(),
                     "HOME=" + cliFolder.path().string(), "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent",
                     "TOVALIN_SIP_PASSWORD=bob-secret", TOVALIN_CLI_PROGRAM, "--user", "bob", "--domain",
                     "127.0.0.1", "--port", std::to_string(registrar.port), "--watch", "--no-audio"},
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
    const double minutes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - idleStart).count() / 60.0;
    const Cost ours = costOf(desktop.pid(), oursBefore, minutes);
    const Cost theirs = costOf(cli.pid(), cliBefore, minutes);
    const std::string threads = breakdown(threadsBefore, threadSeconds(desktop.pid()), minutes);
    desktop.stop();
    cli.stop();
    std::printf("tovalin (the desktop program) on Xvfb, registered at kamailio on 127.0.0.1\n");
    std::printf(
        "start to the main window's first frame: first start %.2f s, later starts typically %.2f s"
        " (the program counted %.2f s and %.2f s)\n",
        starts.front(), typical, counted.front(), typicalCounted);
    std::printf("idle registered, %d s, beside tovalin-cli:\n", seconds);
    std::printf("  tovalin     %7.3f CPU-s/min, RSS %6.1f MiB (%5.1f MiB its own), PSS %6.1f MiB\n", ours.cpu,
                ours.rss, ours.anon, ours.pss);
    std::printf("  tovalin-cli %7.3f CPU-s/min, RSS %6.1f MiB (%5.1f MiB its own), PSS %6.1f MiB\n",
                theirs.cpu, theirs.rss, theirs.anon, theirs.pss);
    std::printf("  tovalin's threads, CPU-s/min: %s\n", threads.c_str());
    std::fflush(stdout);

    // Calls to a far end answering with a tone in PCMU, first tovalin-cli's, then the desktop program's
    // with its window open, recorded, and with the recordings window open beside it.
    sip::testing::Baresip far;
    far.audioCodecs = "PCMU";
    if (!far.start()) {
        std::cerr << "desktop_cost_benchmark: baresip did not start\n" << far.log();
        return 1;
    }
    const std::optional<Window> cliCall = measureTheCliCall(registrar.port, far, seconds, false);
    const std::optional<Window> cliRecorded = measureTheCliCall(registrar.port, far, seconds, true);
    if (!cliCall || !cliRecorded) {
        return 1;
    }
    const std::uint16_t api = apiPort();
    struct CallCase {
        const char* what;
        bool recorded;
        bool recordingsOpen;
        bool captureAllowed;
    };
    const CallCase callCases[] = {
        {"the window open", false, false, false},
        {"recorded", true, false, false},
        {"with the recordings window open", false, true, false},
        {"with capture allowed", false, false, true},
    };
    std::vector<Window> calls;
    for (const CallCase& call : callCases) {
        Desktop caller;
        caller.answerTheFirstStart();
        Setup setup;
        setup.recordEveryCall = call.recorded;
        setup.apiPort = api;
        setup.captureAllowed = call.captureAllowed;
        if (!caller.store(registrar.port, setup) || !caller.startRegistered(true) ||
            !caller.logShows("api: listening on 127.0.0.1:" + std::to_string(api), 10s)) {
            return 1;
        }
        // The phone's own key to the library, at the foot of its column: the library opens beside it.
        const int column = widestWindow();
        const std::vector<OnScreen> phone = windowsTitled("Tovalin");
        std::optional<Spot> key;
        if (call.recordingsOpen &&
            (phone.size() != 1 || !(key = waitForTheSpot(phone.front(), theLibrarysKey)) ||
             !clickIn(phone.front(), *key) || !waitUntil([&] { return widestWindow() > column; }, 10s))) {
            std::cerr << "desktop_cost_benchmark: the recordings window did not open\n" << caller.log();
            return 1;
        }
        const std::optional<Window> window = measureACall(caller, api, far, seconds);
        if (!window) {
            return 1;
        }
        calls.push_back(*window);
        caller.stop();
    }

    std::printf("one PCMU call to baresip on 127.0.0.1, %d s, per call-minute:\n", seconds);
    printWindow("tovalin-cli", *cliCall);
    printWindow("tovalin-cli, recorded", *cliRecorded, &*cliCall);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        printWindow((std::string("tovalin, ") + callCases[i].what).c_str(), calls[i], &*cliCall);
    }
    std::printf("  tovalin's recorded call beside tovalin-cli's recorded one: %.1fx\n",
                calls[1].cost.cpu / std::max(cliRecorded->cost.cpu, 0.001));
    std::fflush(stdout);
    const std::optional<std::vector<TalkingRound>> talking = measureTheTalkingCalls(registrar, seconds);
    if (!talking) {
        return 1;
    }
    printTheTalkingCalls(*talking, seconds);

    const std::optional<std::pair<Window, Window>> capture = measureTheCapture(registrar, seconds);
    if (!capture) {
        return 1;
    }
    const auto& [captureAllowed, captureSwitchedOff] = *capture;
    const std::optional<std::pair<LibraryCosts, LibraryCosts>> library =
        measureTheLibrary(registrar, seconds);
    if (!library) {
        return 1;
    }

    // Idle in every arrangement; the resident memory of the one with the main window shown.
    struct Arranged {
        core::Layout layout;
        Window idle;
    };
    std::vector<Arranged> arranged;
    for (const core::Layout layout :
         {core::Layout::windows, core::Layout::compact, core::Layout::workspace,
          core::Layout::workspaceAndPhone, core::Layout::bar, core::Layout::noWindow}) {
        Desktop idling;
        idling.answerTheFirstStart();
        Setup setup;
        setup.layout = layout;
        if (!idling.store(registrar.port, setup) ||
            !idling.startRegistered(layout != core::Layout::noWindow)) {
            return 1;
        }
        arranged.push_back({layout, measure(idling.pid(), seconds, &idling)});
        idling.stop();
    }

    // The floor: a bare window of the same style on the same screen, settled for a few seconds; drawn
    // as the program draws on this screen, and with OpenGL, for what its graphics stack takes.
    const std::optional<Cost> floor = bareWindow(drawnInSoftware ? "QT_QUICK_BACKEND=software" : "");
    const std::optional<Cost> openGlFloor = bareWindow("QSG_RHI_BACKEND=opengl");
    if (!floor || !openGlFloor) {
        return 1;
    }

    std::printf("idle registered, %d s:\n", seconds);
    printWindow("tovalin, capture allowed", captureAllowed);
    printWindow("tovalin, capture switched off again", captureSwitchedOff);
    for (const Arranged& one : arranged) {
        printWindow(("tovalin, arranged " + std::string(core::toString(one.layout))).c_str(), one.idle);
    }
    printTheLibrary(*library, seconds);
    const Window& shown = arranged[3].idle;
    std::printf("  the main window shown (%s): RSS %6.1f MiB (%5.1f MiB its own), PSS %6.1f MiB\n",
                std::string(core::toString(arranged[3].layout)).c_str(), shown.cost.rss, shown.cost.anon,
                shown.cost.pss);
    std::printf(
        "  a bare Qt Quick window in the same style on this screen, drawn %s: RSS %6.1f MiB (%5.1f MiB its "
        "own), PSS %6.1f MiB\n",
        drawnInSoftware ? "in software as the program's" : "as the program's", floor->rss, floor->anon,
        floor->pss);
    std::printf(
        "  the same drawn with OpenGL (QSG_RHI_BACKEND=opengl): RSS %6.1f MiB (%5.1f MiB its own),"
        " PSS %6.1f MiB\n",
        openGlFloor->rss, openGlFloor->anon, openGlFloor->pss);

    // Idle is held to the same goal everywhere: registered, capture switched off again, each arrangement.
    double idleMost = std::max(ours.cpu, captureSwitchedOff.cost.cpu);
    for (const Arranged& one : arranged) {
        idleMost = std::max(idleMost, one.idle.cost.cpu);
    }
    std::vector<app::benchmarks::Goal> goals = {
        {"first frame of a later start, s", typical, kFirstFrameGoal,
         kFirstFrameGoal * app::benchmarks::relativeSpread(later)},
        {"idle, capture off, in every arrangement (the most), CPU-s/min", idleMost, kIdleCpuGoal,
         kIdleCpuGoal * cpuNoise(*talking) + aTickOver(seconds)},
    };
    const std::vector<app::benchmarks::Goal> talkingGoals = theTalkingGoals(*talking);
    const std::vector<app::benchmarks::Goal> idleGoals = theIdleGoals(*talking, captureAllowed, *library, seconds);
    goals.insert(goals.end(), talkingGoals.begin(), talkingGoals.end());
    goals.insert(goals.end(), idleGoals.begin(), idleGoals.end());
    return app::benchmarks::reportTheGoals(goals) ? 0 : kAGoalFailed;
}
