// The real desktop program with real peers: kamailio on 127.0.0.1 as the switch, gnome-keyring on
// the test's own session bus for the passwords, a virtual screen of the test's own and, where another
// application's conversation is captured, a headless sound server of the test's own. It starts,
// shows its splash and then its window, registers the stored line, takes it back when told to stop,
// keeps one copy per user, and loads the plug-in directory it stands beside.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <thread>
#include <tuple>
#include <utility>

#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "accessible_tree.h"
#include "desktop_api.h"
#include "desktop_runs.h"
#include "network_rooms.h"
#include "pulse_server.h"
#include "pulse_test_support.h"
#include "sip_peers.h"
#include "support/environment_variable.h"
#include "support/text_search.h"
#include "tovalin/container/build_key.h"
#include "tovalin/container/loader.h"
#include "tovalin/container/manifest.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/foundation/version.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/settings_groups_appearance.h"
#include "tovalin/core/settings/settings_groups_application.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/core/settings/starter_content.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/media/mp3_decoder.h"
#include "tovalin/media/mp3_encoder.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/secrets/credential_store.h"
#include "tovalin/storage/sqlite_store.h"
#include "tray_desktop_bus.h"

namespace tovalin::shell::testing {
namespace {

using core::testing::timesIn;

const auto* const registrarPeer = ::testing::AddGlobalTestEnvironment(new sip::testing::RegistrarEnvironment);

sip::testing::Registrar& registrar() {
    return sip::testing::RegistrarEnvironment::peer();
}

// Alice's line at the registrar, stored as the settings window stores it, her password in the keyring.
void storeAlicesLine(const Desktop& desktop,
                     const std::function<void(core::StoredConfiguration&)>& alsoStore = nullptr) {
    fs::create_directories(desktop.settingsFile().parent_path());
    container::Settings settings(desktop.settingsFile(), container::noProtection());
    core::ConfigStore store(plugins::didazuro::settingsDocument(settings), core::defaultConfigLayout());
    core::StoredConfiguration configuration;
    core::AccountConfig alice;
    alice.id = "work";
    alice.username = "alice";
    alice.domain = "127.0.0.1";
    alice.port = registrar().port;
    configuration.accounts.push_back(alice);
    if (alsoStore) {
        alsoStore(configuration);
    }
    ASSERT_EQ(store.save(configuration), core::ConfigStoreStatus::ok);
    const auto keyring = secrets::makePlatformCredentialStore();
    ASSERT_EQ(keyring->store("alice@127.0.0.1", "alice-secret"), secrets::SecretStatus::ok);
}

// The arrangement the phone starts in, as the settings store it.
void storeTheArrangement(core::StoredConfiguration& configuration, core::Layout layout) {
    core::AppearanceSettings appearance;
    appearance.layout = layout;
    core::putGroup(configuration, "appearance", core::asText(appearance),
                   core::defaultConfigLayout().general);
}

// The arrangement of multiple windows, where the settings stand in a window of their own: the other
// arrangements draw them as a tab of the workspace.
void inMultipleWindows(core::StoredConfiguration& configuration) {
    storeTheArrangement(configuration, core::Layout::windows);
}

// A profile whose only setting is an arrangement.
void storeOnlyTheArrangement(const Desktop& desktop, core::Layout layout) {
    fs::create_directories(desktop.settingsFile().parent_path());
    container::Settings settings(desktop.settingsFile(), container::noProtection());
    core::ConfigStore store(plugins::didazuro::settingsDocument(settings), core::defaultConfigLayout());
    core::StoredConfiguration configuration;
    storeTheArrangement(configuration, layout);
    ASSERT_EQ(store.save(configuration), core::ConfigStoreStatus::ok);
}

// A phone whose first start lies behind it: what is reported was read and the arrangement answered,
// so no question stands over the window.
void answerTheFirstStart(const Desktop& desktop) {
    const fs::path state = desktop.profile() / "Logs" / "tovalin";
    fs::create_directories(state);
    std::ofstream(state / "telemetry.json")
        << R"({"instanceId":"3f2b8c1e-5d4a-4c6b-9e7f-1a2b3c4d5e6f","noticeSeen":"0.6.0"})";
    const fs::path data = desktop.profile() / "Application Support" / "tovalin";
    fs::create_directories(data);
    std::ofstream(data / "windows.ini") << "[notices]\nlayout-1=true\n";
}

bool aliceIsBound() {
    return registrar().bindsAny("alice", "alice-secret");
}

// Writes bytes on the channel as any process of this user could, then hangs up.
void speakOnTheChannel(const fs::path& channel, const std::string& bytes) {
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, channel.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::write(descriptor, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(descriptor);
}

// The event loop runs once the held start lines are logged.
constexpr const char* kRunning = "start: the plugins at ";

// A far end's call here waits on clicks in the window, which a busy machine draws late: the far ends
// get longer than the 10 s a scenario has elsewhere, while each step keeps its own limit.
constexpr std::chrono::seconds kAPersonsPace{60};

TEST(DesktopProgramCommandLine, AnswersWithoutStartingAndRefusesABadLogLevel) {
    const std::string version = "tovalin " + std::string(core::versionString()) + "\n";
    struct Row {
        std::string what;
        std::vector<std::string> arguments;
        int code;
        std::string out;
        std::string err;
    };
    const std::vector<Row> rows = {
        {"version", {"--version"}, 0, version, ""},
        {"quit, then version: only the version", {"--quit", "--version"}, 0, version, ""},
        {"help", {"--help"}, 0, version + "\nA desktop SIP telephone. What it can be told is in its settings\n", ""},
        {"quit with no copy running", {"--quit"}, 0, "No phone is running.\n", ""},
        {"a log level at the end", {"--log-level"}, 1, "",
         "--log-level takes one of: error, warning, info, debug, trace\n"},
        {"a log level in capitals", {"--log-level", "Debug"}, 1, "",
         "--log-level takes one of: error, warning, info, debug, trace\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Desktop desktop;
        ProgramRun run(desktop, row.arguments);
        EXPECT_EQ(run.waitForEnd(), row.code) << run;
        EXPECT_TRUE(run.out().starts_with(row.out)) << run;
        EXPECT_EQ(run.err(), row.err) << run;
        // Nothing was claimed or left behind: a refused level gives the channel up again.
        EXPECT_TRUE(desktop.channel().empty()) << desktop.channel();
    }
    // The help names every word the program takes.
    Desktop desktop;
    ProgramRun help(desktop, {"--help"});
    EXPECT_EQ(help.waitForEnd(), 0) << help;
    for (const char* word : {"usage: tovalin [options] [link]", "  link ", "tel:, callto:, sip: or sips:",
                             "  --minimised ", "  --quit ", "  --log-level ", "  --version ", "  --help "}) {
        EXPECT_NE(help.out().find(word), std::string::npos) << word << "\n" << help;
    }
}

TEST(DesktopProgramRun, AStoredLineRegistersAndATermSignalTakesItBackAndEndsWithZero) {
    Desktop desktop;
    storeAlicesLine(desktop);
    ProgramRun phone(desktop, {});
    ASSERT_TRUE(desktop.logShows("registration: registered line=work")) << phone << desktop.log();
    EXPECT_TRUE(aliceIsBound());
    EXPECT_NE(phone.err().find("Logging to " + desktop.logFile().string() + "\n"), std::string::npos) << phone;
    // The start's phases are logged once the window is on its way.
    EXPECT_TRUE(desktop.logShows("ui: start: the plugins at ")) << desktop.log();
    EXPECT_TRUE(desktop.logShows("ui: start: the sip stack at ")) << desktop.log();
    // What this build does with updates is said once.
    EXPECT_TRUE(desktop.logShows("ui: start: updates: this build ")) << desktop.log();
    // Neither the tray nor a dock has a platform class to hook here, and the start says so.
    EXPECT_TRUE(desktop.logShows("ui: what this system's two hooks found tray=no cocoa plugin dock=no cocoa plugin"))
        << desktop.log();

    phone.signal(SIGTERM);
    EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    EXPECT_FALSE(aliceIsBound()) << desktop.log();
    EXPECT_NE(desktop.log().find("told to stop by a signal; stopping in order"), std::string::npos);
    // Ended cleanly: the channel is gone, so the next start claims it.
    EXPECT_TRUE(desktop.channel().empty());
}

// Told to stop as its window's build begins, the phone ends in order. Taken down half made, the
// window lost its objects newest first, the tray's menu before the tray, whose destructor then reached
// the menu: freed memory is overwritten in this run (by glibc, or by the sanitizer), so that such a
// touch ends it.
TEST(DesktopProgramRun, ATermSignalWhileTheWindowIsBuiltEndsWithZero) {
    Desktop desktop;
    desktop.also["MALLOC_PERTURB_"] = "165";
    const char* asan = ::getenv("ASAN_OPTIONS");
    desktop.also["ASAN_OPTIONS"] =
        std::string(asan != nullptr && *asan != '\0' ? std::string(asan) + ":" : "") +
        "max_free_fill_size=4096:free_fill_byte=165";
    ProgramRun phone(desktop, {});
    // Logged just before the event loop runs the build's first slice.
    ASSERT_TRUE(desktop.logShows(kRunning)) << phone << desktop.log();
    phone.signal(SIGTERM);
    EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    // Nothing the window began to make is left half made when the engine goes.
    EXPECT_EQ(desktop.log().find("being created at engine destruction"), std::string::npos) << desktop.log();
}

// Asked for 30 s and granted 2 by its registrar, the stored line is renewed within each lifetime:
// still bound past two of them, and no failure in between.
TEST(DesktopProgramRun, AStoredLineIsRenewedWithinTheLifetimeItsRegistrarGrants) {
    sip::testing::Registrar granting;
    granting.minExpires = 1;
    granting.maxExpires = 2;
    ASSERT_TRUE(granting.start()) << granting.log();
    Desktop desktop;
    storeAlicesLine(desktop, [&](core::StoredConfiguration& configuration) {
        configuration.accounts.front().port = granting.port;
        configuration.accounts.front().expirySeconds = 30;
    });
    ProgramRun phone(desktop, {});
    ASSERT_TRUE(desktop.logShows("registration: registered line=work")) << phone << desktop.log();
    // The first binding and four refreshes, each halfway through a lifetime of 2 s.
    EXPECT_TRUE(granting.saves("alice", 0, 5, 20s)) << granting.log() << desktop.log();
    EXPECT_TRUE(granting.bindsAny("alice", "alice-secret")) << granting.log();
    EXPECT_EQ(desktop.log().find("registration: failed"), std::string::npos) << desktop.log();
    phone.signal(SIGTERM);
    EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    EXPECT_FALSE(granting.bindsAny("alice", "alice-secret")) << desktop.log();
}

// With nothing stored and no TOVALIN_LANG, the system's language decides: the interface speaks it, as
// the system names it, where the shell ships its catalogue and English otherwise, while the starter
// content is filed in its content language either way.
TEST(DesktopProgramRun, AGermanSystemSpeaksGermanWhereACatalogueShipsAndFilesGermanContent) {
    const std::string catalogues = " " + std::string(TOVALIN_TEST_SHELL_CATALOGUES) + " ";
    const std::string spoken = catalogues.find(" de ") != std::string::npos ? "de_DE" : "en";
    Desktop desktop;
    desktop.also["LANG"] = "de_DE.UTF-8";
    ProgramRun phone(desktop, {});
    ASSERT_TRUE(desktop.logShows("ui: speaking " + spoken + "; the starter content is in de")) << phone << desktop.log();
    ASSERT_TRUE(desktop.logShows(kRunning)) << phone << desktop.log();
    ASSERT_TRUE(desktop.logShows("shipped dictionary entries this database had not seen")) << desktop.log();
    phone.signal(SIGTERM);
    ASSERT_EQ(phone.waitForEnd(), 0) << phone;

    // The shipped dictionaries were filed with their German titles.
    std::map<std::string, std::string> german;
    bool differsFromEnglish = false;
    const std::vector<core::TaxonomyEntry> english = core::starterTaxonomy("en");
    for (const core::TaxonomyEntry& entry : core::starterTaxonomy("de")) {
        german[entry.code] = entry.title;
        differsFromEnglish = differsFromEnglish ||
                             std::none_of(english.begin(), english.end(), [&entry](const core::TaxonomyEntry& other) {
                                 return other.code == entry.code && other.title == entry.title;
                             });
    }
    ASSERT_TRUE(differsFromEnglish);
    const fs::path database = desktop.profile() / "Application Support" / "tovalin" / "tovalin.db";
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << database;
    sqlite3_stmt* rows = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(handle, "SELECT code, title FROM taxonomy_entries WHERE built_in = 1", -1, &rows,
                                 nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(handle);
    int filed = 0;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        const std::string code = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        const std::string title = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
        ASSERT_TRUE(german.contains(code)) << code;
        EXPECT_EQ(title, german[code]) << code;
        ++filed;
    }
    sqlite3_finalize(rows);
    sqlite3_close(handle);
    EXPECT_EQ(filed, static_cast<int>(german.size()));
}

TEST(DesktopProgramRun, QuitFromASecondStartEndsTheFirstInOrder) {
    Desktop desktop;
    storeAlicesLine(desktop);
    ProgramRun phone(desktop, {});
    ASSERT_TRUE(desktop.logShows("registration: registered line=work")) << phone << desktop.log();
    ASSERT_TRUE(aliceIsBound());

    ProgramRun quit(desktop, {"--quit"});
    EXPECT_EQ(quit.waitForEnd(), 0) << quit;
    EXPECT_EQ(quit.out(), "The phone has closed.\n") << quit;
    EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    EXPECT_TRUE(desktop.logShows("another copy asked this one to leave", 0s));
    EXPECT_FALSE(aliceIsBound()) << desktop.log();
}

// A copy that holds the channel and never closes: it takes every "quit" and stays.
class CopyThatStays {
public:
    explicit CopyThatStays(const Desktop& desktop) {
        const QByteArray profile =
            QDir(QString::fromStdString(desktop.profile().string())).absolutePath().toUtf8();
        const QByteArray digest =
            QCryptographicHash::hash(profile, QCryptographicHash::Sha256).toHex().left(16);
        const fs::path channel = desktop.runtime() / ("tovalin-" + digest.toStdString());
        descriptor_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, channel.c_str(), sizeof address.sun_path - 1);
        listening = ::bind(descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                    ::listen(descriptor_, SOMAXCONN) == 0;
    }
    ~CopyThatStays() { ::close(descriptor_); }
    CopyThatStays(const CopyThatStays&) = delete;
    CopyThatStays& operator=(const CopyThatStays&) = delete;

    // Waits, within the limit, for the first copy asking it to quit.
    bool asked(std::chrono::milliseconds limit) const {
        pollfd knock{descriptor_, POLLIN, 0};
        return ::poll(&knock, 1, static_cast<int>(limit.count())) > 0;
    }

    bool listening = false;

private:
    int descriptor_ = -1;
};

// Ctrl-C ends a --quit that waits for a copy that does not close, at once instead of after its 30 s,
// saying that the copy is still running.
TEST(DesktopProgramRun, ACtrlCEndsAQuitStillWaitingForTheCopyToClose) {
    Desktop desktop;
    const CopyThatStays running(desktop);
    ASSERT_TRUE(running.listening);
    ProgramRun quit(desktop, {"--quit"});
    ASSERT_TRUE(running.asked(20s)) << quit;
    const auto pressed = std::chrono::steady_clock::now();
    quit.signal(SIGINT);
    EXPECT_EQ(quit.waitForEnd(20s), 1) << quit;
    EXPECT_LT(std::chrono::steady_clock::now() - pressed, 10s);
    EXPECT_EQ(quit.err(), "The phone was asked to close and is still running.\n") << quit;
}

TEST(DesktopProgramSingleCopy, ASecondStartHandsItsLinkOverAndEnds) {
    Desktop desktop;
    ProgramRun phone(desktop, {});
    ASSERT_TRUE(desktop.logShows(kRunning)) << phone << desktop.log();

    ProgramRun withLink(desktop, {"tel:+441234"});
    EXPECT_EQ(withLink.waitForEnd(), 0) << withLink;
    EXPECT_EQ(withLink.err(), "The phone is already running; handed it the number to dial.\n");
    EXPECT_TRUE(desktop.logShows("ui: a link asked this phone to dial +441234")) << desktop.log();

    // A link the running copy would drop is not said to be handed over.
    ProgramRun tooLong(desktop, {"tel:+44" + std::string(2000, '1')});
    EXPECT_EQ(tooLong.waitForEnd(), 1) << tooLong;
    EXPECT_EQ(tooLong.err(),
              "The phone is already running; the link was not handed to it: it is longer than the "
              "1024 bytes the running phone takes.\n");
    ProgramRun elsewhere(desktop, {"sip:bob@127.0.0.1;maddr=10.9.9.9"});
    EXPECT_EQ(elsewhere.waitForEnd(), 1) << elsewhere;
    EXPECT_EQ(
        elsewhere.err(),
        "The phone is already running; the link was not handed to it: that number cannot be dialled.\n");
    EXPECT_EQ(desktop.log().find("maddr"), std::string::npos);
    EXPECT_EQ(desktop.log().find("+441111"), std::string::npos);

    ProgramRun plain(desktop, {});
    EXPECT_EQ(plain.waitForEnd(), 0) << plain;
    EXPECT_EQ(plain.err(), "The phone is already running; asked it to show itself.\n");
    EXPECT_TRUE(desktop.logShows("ui: another copy was started; showing this one")) << desktop.log();

    // Anything of this user may speak on the channel, but not at length.
    speakOnTheChannel(desktop.channel(), "dial tel:+44" + std::string(4000, '9'));
    EXPECT_TRUE(desktop.logShows("a message over 1024 bytes came on the single-instance channel; it was dropped"))
        << desktop.log();
    EXPECT_EQ(desktop.log().find("+449999"), std::string::npos);

    phone.signal(SIGTERM);
    EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
}

TEST(DesktopProgramSingleCopy, AStartAsAnotherUserIsNotHeard) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "speaking as another user needs root";
    }
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    Desktop desktop;
    ProgramRun phone(desktop, {});
    ASSERT_TRUE(desktop.logShows(kRunning)) << phone << desktop.log();
    // As if the runtime folder and the channel let everyone in: who speaks is still checked.
    fs::permissions(desktop.folder(), fs::perms(0755));
    fs::permissions(desktop.runtime(), fs::perms(0755));
    fs::permissions(desktop.channel(), fs::perms(0777));
    // A process of its own speaks as the other user, so the build tree (maybe in a private
    // folder) need not be reachable for it.
    const std::string message = "dial tel:+449876";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, desktop.channel().c_str(), sizeof address.sun_path - 1);
    const pid_t stranger = ::fork();
    ASSERT_GE(stranger, 0);
    if (stranger == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) {
            ::_exit(3);
        }
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::_exit(4);
        }
        const bool written = ::write(descriptor, message.data(), message.size()) ==
                             static_cast<ssize_t>(message.size());
        ::_exit(written ? 0 : 5);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(stranger, &status, 0), stranger);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the stranger could not speak: " << status;
    EXPECT_TRUE(desktop.logShows("a process of another user spoke on the single-instance channel; it was not heard"))
        << desktop.log();
    // The link never reached this user's phone.
    EXPECT_EQ(desktop.log().find("+449876"), std::string::npos) << desktop.log();
    phone.signal(SIGTERM);
    EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
}

TEST(DesktopProgramPlugins, AnOutdatedPluginAndOneOthersMayChangeAreRefusedAndTheRestStart) {
    Desktop desktop;
    // The program where an installation puts it, with the plug-in directory beside it.
    const fs::path installed = desktop.folder() / "install";
    const fs::path program = installed / "app" / "tovalin";
    const fs::path plugins = installed / "lib" / "tovalin" / "plugins";
    fs::create_directories(program.parent_path());
    fs::copy_file(TOVALIN_DESKTOP_PROGRAM, program);
    fs::create_directories(plugins);
    for (const auto& built : fs::directory_iterator(TOVALIN_TEST_PLUGIN_DIRECTORY)) {
        fs::copy(built.path(), plugins / built.path().filename(), fs::copy_options::recursive);
        fs::permissions(plugins / built.path().filename(), fs::perms(0755));
    }
    fs::permissions(plugins / "blf", fs::perms(0775));
    fs::create_directories(plugins / "outdated");
    fs::copy_file(TOVALIN_TEST_OUTDATED_PLUGIN, plugins / "outdated" / container::libraryFileName("outdated"));
    core::testing::writeFile(plugins / "outdated" / "manifest.json",
                             container::toJson(container::Manifest{"outdated", {1, 0, 0}, "Outdated", "", {}, {},
                                                                   false, false}));

    ProgramRun phone(desktop, {}, program);
    ASSERT_TRUE(desktop.logShows(kRunning)) << phone << desktop.log();
    const std::string log = desktop.log();
    EXPECT_NE(log.find("plugins: outdated: it was built somewhere else: container is 1.0.0 and this phone is " +
                       std::string(container::containerBuildKey().container)),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("plugins: blf: its directory can be changed by other users, so its code is not opened"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find(" loaded, 0 off, 2 refused\n"), std::string::npos) << log;
    // The dictionaries came from the directory, so the rest did start.
    EXPECT_EQ(log.find("no dictionaries"), std::string::npos) << log;
    EXPECT_NE(log.find("warning container: not every plugin started"), std::string::npos) << log;

    phone.signal(SIGTERM);
    EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
}

// Every window of the X server whose title is exactly the text, with its place and size.
struct XWindow {
    long id = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const XWindow&) const = default;
};

// The visible windows xdotool's search finds with these options, with the places of their insides on
// the screen: xwininfo's, as xdotool adds a window manager's frame to the place once too often.
std::vector<XWindow> windowsFound(const std::string& search) {
    std::vector<XWindow> found;
    FILE* listing = ::popen(("for window in $(xdotool search --onlyvisible " + search +
                             " 2>/dev/null); do echo window $window; xwininfo -id $window 2>/dev/null; done")
                                .c_str(),
                            "r");
    if (listing == nullptr) {
        return found;
    }
    char line[256];
    while (std::fgets(line, sizeof line, listing) != nullptr) {
        int value = 0;
        long window = 0;
        if (std::sscanf(line, "window %ld", &window) == 1) {
            found.emplace_back();
            found.back().id = window;
        } else if (!found.empty() && std::sscanf(line, " Absolute upper-left X: %d", &value) == 1) {
            found.back().x = value;
        } else if (!found.empty() && std::sscanf(line, " Absolute upper-left Y: %d", &value) == 1) {
            found.back().y = value;
        } else if (!found.empty() && std::sscanf(line, " Width: %d", &value) == 1) {
            found.back().width = value;
        } else if (!found.empty() && std::sscanf(line, " Height: %d", &value) == 1) {
            found.back().height = value;
        }
    }
    ::pclose(listing);
    return found;
}

// The first line xprop prints for that property of the window; empty where it has none.
std::string propertyOf(const XWindow& window, const std::string& property) {
    FILE* asking =
        ::popen(("xprop -id " + std::to_string(window.id) + " " + property + " 2>/dev/null").c_str(), "r");
    if (asking == nullptr) {
        return {};
    }
    char line[256];
    std::string said = std::fgets(line, sizeof line, asking) != nullptr ? line : "";
    ::pclose(asking);
    return said;
}

// xdotool's search for the windows of exactly that title.
std::string titled(const std::string& title) { return "--name '^" + title + "$'"; }

std::vector<XWindow> windowsCalled(const std::string& title) { return windowsFound(titled(title)); }

TEST(DesktopProgramWindow, TheSplashGivesWayToTheWindowTheLineRegistersAndQuitClosesItInOrder) {
    // The virtual screen the test runs on (scripts/with-screen), for the program and for this test.
    const char* display = ::getenv("TOVALIN_TEST_DISPLAY");
    ASSERT_NE(display, nullptr);
    ::setenv("DISPLAY", display, 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    Desktop desktop(Desktop::Screen::x11);
    storeAlicesLine(desktop);
    ProgramRun phone(desktop, {"tel:+441234"});
    ASSERT_TRUE(desktop.logShows("ui: start: the first frame at ")) << phone << desktop.log();
    ASSERT_TRUE(desktop.logShows("registration: registered line=work")) << phone << desktop.log();
    EXPECT_TRUE(aliceIsBound());
    const std::string log = desktop.log();
    EXPECT_NE(log.find("ui: the window system: xcb"), std::string::npos) << log;
    // With no graphics device (a virtual screen, as here), nothing of Mesa's OpenGL nor of the LLVM under
    // it is loaded: the windows are drawn in software.
    if (!fs::exists("/dev/dri") && !fs::exists("/dev/nvidiactl")) {
        EXPECT_NE(log.find("ui: start: no graphics device; the windows are drawn in software"),
                  std::string::npos)
            << log;
        const std::string maps = core::testing::readFile("/proc/" + std::to_string(phone.pid()) + "/maps");
        EXPECT_EQ(maps.find("libLLVM"), std::string::npos);
        EXPECT_EQ(maps.find("_dri.so"), std::string::npos);
    }
    // The splash came first and went once, when the window stood.
    const std::size_t splash = log.find("ui: start: the splash at ");
    const std::size_t built = log.find("ui: start: the window built at ");
    const std::size_t gone = log.find("ui: start: the splash goes at ");
    ASSERT_NE(splash, std::string::npos) << log;
    ASSERT_NE(built, std::string::npos) << log;
    ASSERT_NE(gone, std::string::npos) << log;
    EXPECT_LT(splash, built) << log;
    EXPECT_EQ(log.find("ui: start: the splash goes at ", gone + 1), std::string::npos) << log;
    // The command line's link reached the window once it stood.
    const std::size_t link = log.find("ui: a link asked this phone to dial +441234");
    ASSERT_NE(link, std::string::npos) << log;
    EXPECT_GT(link, built) << log;
    EXPECT_EQ(log.find("warning qt: "), std::string::npos) << log;
    EXPECT_EQ(log.find("error qt: "), std::string::npos) << log;

    // One window shows (the splash is gone), and it is drawn: more than one colour in it.
    const std::vector<XWindow> windows = windowsCalled("Tovalin");
    ASSERT_EQ(windows.size(), 1u);
    int argc = 1;
    char name[] = "desktop_program_test";
    char* argv[] = {name, nullptr};
    QGuiApplication screenReader(argc, argv);
    const XWindow& window = windows.front();
    ASSERT_GT(window.width, 100);
    ASSERT_GT(window.height, 100);
    // The page comes a moment after the window's first frame: looked at until it is drawn.
    QImage seen;
    std::set<QRgb> colours;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (colours.size() <= 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(100ms);
        seen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        colours.clear();
        for (int y = window.y; y < window.y + window.height && y < seen.height(); y += 4) {
            for (int x = window.x; x < window.x + window.width && x < seen.width(); x += 4) {
                colours.insert(seen.pixel(x, y));
            }
        }
    }
    const fs::path shot = fs::path(TOVALIN_SCREENSHOTS_DIR) / "shell-main-window.png";
    fs::create_directories(shot.parent_path());
    EXPECT_TRUE(seen.save(QString::fromStdString(shot.string())));
    EXPECT_GT(colours.size(), 2u) << "the window was not drawn";

    ProgramRun quit(desktop, {"--quit"});
    EXPECT_EQ(quit.waitForEnd(), 0) << quit;
    EXPECT_EQ(quit.out(), "The phone has closed.\n") << quit;
    EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    // Ended cleanly: Qt's engine had nothing left half made, and the asking copy was heard once.
    EXPECT_EQ(phone.err().find("in the process of being created"), std::string::npos) << phone;
    EXPECT_EQ(timesIn(desktop.log(), "another copy asked this one to leave"), 1u) << desktop.log();
    EXPECT_FALSE(aliceIsBound()) << desktop.log();
    EXPECT_TRUE(windowsCalled("Tovalin").empty());
}

// The screen as it is now, through Qt on the test's own display.
class ScreenReader {
public:
    QImage now() const { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }
    // The window's part of the screen, written into the screenshots' folder under the name.
    QImage shoot(const XWindow& window, const std::string& name) const {
        const QImage seen = now().copy(window.x, window.y, window.width, window.height);
        const fs::path shot = fs::path(TOVALIN_SCREENSHOTS_DIR) / (name + ".png");
        fs::create_directories(shot.parent_path());
        EXPECT_TRUE(seen.save(QString::fromStdString(shot.string())));
        return seen;
    }

private:
    // Before the application: it reads them as it is made.
    struct OnTheTestDisplay {
        OnTheTestDisplay() {
            ::setenv("DISPLAY", ::getenv("TOVALIN_TEST_DISPLAY"), 1);
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        }
    } display_;
    int argc_ = 1;
    char name_[32] = "desktop_program_test";
    char* argv_[2] = {name_, nullptr};
    QGuiApplication application_{argc_, argv_};
};

// Whether a pixel shows the colour: a channel may be a step or two off, as a popup's fade-in can
// leave it a hair short of opaque on screen.
bool shows(QRgb pixel, QRgb colour) {
    return std::abs(qRed(pixel) - qRed(colour)) <= 2 && std::abs(qGreen(pixel) - qGreen(colour)) <= 2 &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= 2;
}

// The middle of the pixels of this colour, when a block of at least `least` of them in a
// row stands in the picture.
std::optional<std::pair<int, int>> middleOf(const QImage& picture, QRgb colour, int least) {
    int left = picture.width();
    int right = -1;
    int top = picture.height();
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        int run = 0;
        for (int x = 0; x < picture.width(); ++x) {
            run = shows(picture.pixel(x, y), colour) ? run + 1 : 0;
            if (run >= least) {
                left = std::min(left, x - run + 1);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    return std::make_pair((left + right) / 2, (top + bottom) / 2);
}

// A blob of one colour: the middle of its pixels and the rectangle around them.
struct Blob {
    std::pair<int, int> middle;
    QRect box;
};

// Each blob of the colour, for blobs of at least `least` pixels; pixels touch across their sides.
std::vector<Blob> blobsWithBoxesOf(const QImage& picture, QRgb colour, int least) {
    const int width = picture.width();
    const int height = picture.height();
    std::vector<char> taken(static_cast<std::size_t>(width) * height, 0);
    const auto matches = [&](int x, int y) { return shows(picture.pixel(x, y), colour); };
    std::vector<Blob> found;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (taken[static_cast<std::size_t>(y) * width + x] != 0 || !matches(x, y)) {
                continue;
            }
            std::vector<std::pair<int, int>> stack{{x, y}};
            taken[static_cast<std::size_t>(y) * width + x] = 1;
            long sumX = 0;
            long sumY = 0;
            int count = 0;
            QRect box(x, y, 1, 1);
            while (!stack.empty()) {
                const auto [at, down] = stack.back();
                stack.pop_back();
                sumX += at;
                sumY += down;
                ++count;
                box |= QRect(at, down, 1, 1);
                for (const auto& [nextX, nextY] : {std::pair{at + 1, down}, std::pair{at - 1, down},
                                                   std::pair{at, down + 1}, std::pair{at, down - 1}}) {
                    if (nextX < 0 || nextY < 0 || nextX >= width || nextY >= height) {
                        continue;
                    }
                    char& mark = taken[static_cast<std::size_t>(nextY) * width + nextX];
                    if (mark == 0 && matches(nextX, nextY)) {
                        mark = 1;
                        stack.emplace_back(nextX, nextY);
                    }
                }
            }
            if (count >= least) {
                found.push_back({{static_cast<int>(sumX / count), static_cast<int>(sumY / count)}, box});
            }
        }
    }
    return found;
}

// Where each blob of exactly the colour stands (its middle), for blobs of at least `least` pixels.
std::vector<std::pair<int, int>> blobsOf(const QImage& picture, QRgb colour, int least) {
    std::vector<std::pair<int, int>> middles;
    for (const Blob& blob : blobsWithBoxesOf(picture, colour, least)) {
        middles.push_back(blob.middle);
    }
    return middles;
}

void xdotool(const std::string& arguments) {
    ASSERT_EQ(std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()), 0) << arguments;
}

// Waits, looking at the screen every tenth of a second, until the test holds; false after the limit.
template <typename Holds>
bool seen(Holds holds, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

// The one window a search finds, once it finds exactly one; read in the same listing, as a window
// can go between two listings.
std::optional<XWindow> theOneWindow(const std::string& search, std::chrono::milliseconds limit) {
    std::optional<XWindow> one;
    seen([&] {
        const std::vector<XWindow> found = windowsFound(search);
        if (found.size() == 1) {
            one = found.front();
        }
        return one.has_value();
    }, limit);
    return one;
}

std::optional<XWindow> theOneWindowCalled(const std::string& title, std::chrono::milliseconds limit) {
    return theOneWindow(titled(title), limit);
}

// Where the finder finds its spot in the window's picture, once it has found it in one place for three
// looks over at least half a second; nothing after the limit. A card changes its keys as the call moves
// on, and a key may stand elsewhere a moment before; a loaded machine may draw no new frame for three
// looks while a question still grows in.
template <typename Finder>
std::optional<std::pair<int, int>> waitForTheSpot(const ScreenReader& screen, const XWindow& window,
                                                  Finder find, std::chrono::milliseconds limit) {
    std::optional<std::pair<int, int>> found;
    int looks = 0;
    auto since = std::chrono::steady_clock::now();
    const auto standing = [&] {
        return found && looks >= 3 && std::chrono::steady_clock::now() - since >= 500ms;
    };
    seen(
        [&] {
            const std::optional<std::pair<int, int>> now =
                find(screen.now().copy(window.x, window.y, window.width, window.height));
            if (now && now == found) {
                ++looks;
            } else {
                looks = 1;
                since = std::chrono::steady_clock::now();
            }
            found = now;
            return standing();
        },
        limit);
    return standing() ? found : std::nullopt;
}

// Where a block of the colour stands in the window, once it has stood in one place for three looks.
std::optional<std::pair<int, int>> waitForTheColour(const ScreenReader& screen, const XWindow& window,
                                                    QRgb colour, int least, std::chrono::milliseconds limit) {
    return waitForTheSpot(
        screen, window, [&](const QImage& shown) { return middleOf(shown, colour, least); }, limit);
}

// A question's key of the colour: one blob of at least 2000 pixels of it, where a field that has the
// keyboard draws only a thin line in the same colour.
std::optional<std::pair<int, int>> theKeyOf(const QImage& picture, QRgb colour) {
    const std::vector<std::pair<int, int>> blobs = blobsOf(picture, colour, 2000);
    return blobs.size() == 1 ? std::optional(blobs.front()) : std::nullopt;
}

// Whether the window has lost every block of the colour within the limit.
bool waitForNoneOfTheColour(const ScreenReader& screen, const XWindow& window, QRgb colour, int least,
                            std::chrono::milliseconds limit) {
    return seen([&] {
        return !middleOf(screen.now().copy(window.x, window.y, window.width, window.height), colour, least);
    }, limit);
}

void clickAt(const XWindow& window, std::pair<int, int> spot) {
    xdotool("mousemove " + std::to_string(window.x + spot.first) + " " + std::to_string(window.y + spot.second) +
            " click 1");
}

// Clicks the key the finder found at the spot until it has gone: once more if it still stands there
// a while after the first, as a loaded machine can lose a press. Only a key still standing is pressed
// again. Whether it went.
template <typename Finder>
bool clickTheKeyAway(const ScreenReader& screen, const XWindow& window, std::pair<int, int> spot,
                     Finder find) {
    const auto gone = [&] {
        return find(screen.now().copy(window.x, window.y, window.width, window.height)) != spot;
    };
    for (int press = 0; press < 2; ++press) {
        clickAt(window, spot);
        if (seen(gone, 5s)) {
            return true;
        }
    }
    return false;
}

// The window's picture once it has stopped changing: keys fade in as they are built.
QImage shootWhenStill(const ScreenReader& screen, const XWindow& window, const std::string& name) {
    QImage before;
    seen([&] {
        QImage now = screen.now().copy(window.x, window.y, window.width, window.height);
        const bool still = now == before;
        before = std::move(now);
        return still;
    }, 10s);
    return screen.shoot(window, name);
}

// The one window a search finds once it has stopped moving, growing and changing: a window sizes
// itself to its words after it first shows.
std::optional<XWindow> theSettledWindow(const ScreenReader& screen, const std::string& search,
                                        std::chrono::milliseconds limit) {
    std::optional<XWindow> before;
    QImage seenBefore;
    std::optional<XWindow> settled;
    seen([&] {
        const std::optional<XWindow> now = theOneWindow(search, 0ms);
        if (!now) {
            return false;
        }
        QImage picture = screen.now().copy(now->x, now->y, now->width, now->height);
        const bool still = before == now && picture == seenBefore;
        before = now;
        seenBefore = std::move(picture);
        if (still) {
            settled = now;
        }
        return still;
    }, limit);
    return settled;
}

// The hang-up key on the card: Material's red at its 500 weight, as the light page draws it.
constexpr QRgb kHangUpRed = 0xfff44336;
// A question's key that destroys (quit, delete): Material's red at its 600 weight.
constexpr QRgb kQuitRed = 0xffe53935;
std::optional<std::pair<int, int>> theRedKey(const QImage& picture) {
    return middleOf(picture, kQuitRed, 60);
}
// A placed call's drawing in the call lists: Material's blue at its 700 weight.
constexpr QRgb kPlacedBlue = 0xff1976d2;
// The ringing card's answer key: Material's green at its 500 weight.
constexpr QRgb kCardAnswerGreen = 0xff4caf50;

// Whether at least `least` pixels of the picture are within a few steps of the colour on each channel.
bool holds(const QImage& picture, QRgb colour, int least) {
    int found = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (std::abs(qRed(pixel) - qRed(colour)) <= 12 && std::abs(qGreen(pixel) - qGreen(colour)) <= 12 &&
                std::abs(qBlue(pixel) - qBlue(colour)) <= 12 && ++found >= least) {
                return true;
            }
        }
    }
    return false;
}

// The dial keys stand in the column: the face of the "5" key differs from the page beside the keys.
bool dialKeysShown(const QImage& window) {
    const QRgb key = window.pixel(185, 212);
    const QRgb page = window.pixel(10, 300);
    return std::abs(qRed(key) - qRed(page)) + std::abs(qGreen(key) - qGreen(page)) + std::abs(qBlue(key) - qBlue(page)) >
           12;
}

// Waits until the program's first frame is drawn and Alice's line is registered; then its one window.
::testing::AssertionResult standsRegistered(Desktop& desktop, const ProgramRun& phone, XWindow& window) {
    for (const char* line : {"ui: start: the first frame at ", "registration: registered line=work"}) {
        if (!desktop.logShows(line)) {
            return ::testing::AssertionFailure() << "never logged \"" << line << "\" " << phone << desktop.log();
        }
    }
    const std::vector<XWindow> windows = windowsCalled("Tovalin");
    if (windows.size() != 1) {
        return ::testing::AssertionFailure() << windows.size() << " windows called Tovalin";
    }
    window = windows.front();
    return ::testing::AssertionSuccess();
}

// A question stands over the phone: the empty page under the call card is dimmed.
bool dimmed(const QImage& screen, const XWindow& window) {
    const QRgb page = screen.pixel(window.x + 210, window.y + 500);
    return qRed(page) < 200 && qGreen(page) < 200 && qBlue(page) < 200;
}

// Types the far end's address into the dial field as a person types and dials it with Return.
void dialFromTheField(const XWindow& window, const sip::testing::Sipp& far) {
    xdotool("mousemove " + std::to_string(window.x + 150) + " " + std::to_string(window.y + 48) + " click 1");
    xdotool("type --delay 20 'sip:far@127.0.0.1:" + std::to_string(far.port) + "'");
    xdotool("key Return");
}

// The phone most window tests start from: alice's line stored, the first start answered, the program
// started on the test's screen and standing registered with its one window found.
struct StandingPhone {
    // What the program's environment has besides the desktop's own.
    struct Options {
        std::map<std::string, std::string> environment;
    };
    StandingPhone() = default;
    explicit StandingPhone(const Options& options) {
        for (const auto& [name, value] : options.environment) {
            desktop.also[name] = value;
        }
    }

    ScreenReader screen;
    Desktop desktop{Desktop::Screen::x11};
    std::optional<ProgramRun> run;
    XWindow window;

    // With what the profile keeps besides alice's line, when that is given.
    ::testing::AssertionResult start(
        const std::function<void(core::StoredConfiguration&)>& alsoStore = nullptr) {
        storeAlicesLine(desktop, alsoStore);
        answerTheFirstStart(desktop);
        if (::testing::Test::HasFatalFailure()) {
            return ::testing::AssertionFailure() << "the phone's profile could not be made";
        }
        run.emplace(desktop, std::vector<std::string>{});
        return standsRegistered(desktop, *run, window);
    }

    // Dials the far end from the field; the call is up and its card shows the hang-up key.
    ::testing::AssertionResult dials(const sip::testing::Sipp& far) {
        dialFromTheField(window, far);
        if (!desktop.logShows(": connected call=", 30s)) {
            return ::testing::AssertionFailure() << "the call never connected " << far.output() << desktop.log();
        }
        if (!seen([&] { return middleOf(screen.now().copy(window.x, window.y, window.width, window.height),
                                        kHangUpRed, 30).has_value(); }, 30s)) {
            return ::testing::AssertionFailure() << "no card with its hang-up key " << desktop.log();
        }
        return ::testing::AssertionSuccess();
    }

    // On a call with a far end that answers and stays on the line until this side hangs up.
    ::testing::AssertionResult onALongCall(sip::testing::Sipp& far) {
        far.extraArguments = {"-timeout", "150s"};
        if (!far.launch("uas_answer_and_stay.xml", {}, 0)) {
            return ::testing::AssertionFailure() << "SIPp would not play " << far.output();
        }
        return dials(far);
    }

    // Closed as another copy's --quit closes it, with no warning of Qt's on the way, in the log or on
    // the standard error; both end well.
    void quit() {
        EXPECT_EQ(desktop.log().find("warning qt: "), std::string::npos) << desktop.log();
        ProgramRun quitting(desktop, {"--quit"});
        EXPECT_EQ(quitting.waitForEnd(), 0) << quitting;
        EXPECT_EQ(run->waitForEnd(), 0) << *run << desktop.log();
        EXPECT_EQ(run->err().find("in the process of being created"), std::string::npos) << *run;
    }
};

// A phone whose windows a screen reader can follow.
StandingPhone::Options heardOnTheBus() {
    return StandingPhone::Options{{{"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}}};
}

TEST(DesktopProgramWindow, ACallDialledInTheWindowReachesTheFarEndShowsItsCardAndHangsUpFromIt) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    StandingPhone standing;
    ASSERT_TRUE(standing.start());
    auto& [screen, desktop, run, window] = standing;
    // The stack was up before the window stood, so the window opens on its column.
    const std::string started = desktop.log();
    EXPECT_LT(started.find("ui: start: the sip stack at "), started.find("ui: start: the first frame at "))
        << started;
    // The stored arrangement is the default one: a 420-pixel column, at least 640 tall.
    EXPECT_EQ(window.width, 420);
    EXPECT_GE(window.height, 640);
    // Idle: the dial keys under the field, and no call card (nothing in the hang-up red).
    const QImage idle = screen.shoot(window, "phone-idle");
    EXPECT_FALSE(middleOf(idle, kHangUpRed, 30).has_value());

    sip::testing::Sipp far;
    far.life = kAPersonsPace;
    ASSERT_TRUE(far.launch("uas_answer.xml", {}, 0));
    dialFromTheField(window, far);
    ASSERT_TRUE(desktop.logShows("call: connected call=", 10s)) << far.output() << desktop.log();

    const std::optional<std::pair<int, int>> hangUp = waitForTheColour(screen, window, kHangUpRed, 30, 8s);
    ASSERT_TRUE(hangUp) << far.output() << desktop.log();
    const QImage inCall = screen.shoot(window, "phone-in-call");
    EXPECT_TRUE(middleOf(inCall, kHangUpRed, 30).has_value());

    clickAt(window, *hangUp);
    // The far end got its BYE: the scenario ends well.
    EXPECT_EQ(far.wait(10s), 0) << far.output() << desktop.log();
    const auto hungUp = std::chrono::steady_clock::now();
    // The ended card stays for the three seconds the appearance gives it, over the dial keys, and goes.
    // A busy screen may draw the ended card a moment after the BYE left.
    const auto windowNow = [&] { return screen.now().copy(window.x, window.y, window.width, window.height); };
    ASSERT_TRUE(seen([&] { return !middleOf(windowNow(), kHangUpRed, 30).has_value(); }, 2s)) << desktop.log();
    const QImage ended = screen.shoot(window, "phone-call-ended");
    EXPECT_FALSE(dialKeysShown(ended));
    // Then the idle phone shows its short log, whose one row is the call just placed.
    ASSERT_TRUE(seen([&] { return holds(windowNow(), kPlacedBlue, 20); }, 10s)) << desktop.log();
    EXPECT_GE(std::chrono::steady_clock::now() - hungUp, 2500ms);
    const QImage shortLog = screen.shoot(window, "phone-short-log");
    EXPECT_FALSE(dialKeysShown(shortLog));
    EXPECT_EQ(desktop.log().find("warning qt: "), std::string::npos) << desktop.log();

    // Moved by the desktop to a place where the whole of it stands on the 800-pixel screen, it
    // remembers where, and the next start opens there.
    const std::string id = [] {
        FILE* search = ::popen("xdotool search --onlyvisible --name '^Tovalin$'", "r");
        char line[64] = {};
        const bool read = search != nullptr && std::fgets(line, sizeof line, search) != nullptr;
        if (search != nullptr) {
            ::pclose(search);
        }
        return read ? std::string(line, std::strcspn(line, "\n")) : std::string();
    }();
    ASSERT_FALSE(id.empty());
    xdotool("windowmove " + id + " 300 60");
    const fs::path memory = desktop.profile() / "Application Support" / "tovalin" / "windows.ini";
    ASSERT_TRUE(seen(
        [&] { return core::testing::readFile(memory).find("@Rect(300 60 420 ") != std::string::npos; }, 5s))
        << core::testing::readFile(memory);
    standing.quit();

    ProgramRun again(desktop, {});
    const auto frames = [&] {
        const std::string log = desktop.log();
        int count = 0;
        for (std::size_t at = log.find("ui: start: the first frame at "); at != std::string::npos;
             at = log.find("ui: start: the first frame at ", at + 1)) {
            ++count;
        }
        return count;
    };
    ASSERT_TRUE(seen([&] { return frames() == 2; }, 60s)) << again << desktop.log();
    const std::optional<XWindow> moved = theOneWindowCalled("Tovalin", 10s);
    ASSERT_TRUE(moved) << desktop.log();
    window = *moved;
    EXPECT_EQ(window.x, 300);
    EXPECT_EQ(window.y, 60);
    ProgramRun quitAgain(desktop, {"--quit"});
    EXPECT_EQ(quitAgain.waitForEnd(), 0) << quitAgain;
    EXPECT_EQ(again.waitForEnd(), 0) << again << desktop.log();
}

// A loopback port that takes connections and counts them: a view that read outside words as rich
// text would fetch the picture they name from it.
class CountedPort {
public:
    CountedPort() {
        descriptor_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(descriptor_, 8) == 0) {
            socklen_t length = sizeof address;
            ::getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &length);
            port = ntohs(address.sin_port);
        }
    }
    ~CountedPort() { ::close(descriptor_); }
    CountedPort(const CountedPort&) = delete;
    CountedPort& operator=(const CountedPort&) = delete;

    int accepted() {
        while (true) {
            const int connection = ::accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) {
                return accepted_;
            }
            ::close(connection);
            ++accepted_;
        }
    }

    std::uint16_t port = 0;

private:
    int descriptor_ = -1;
    int accepted_ = 0;
};

// A caller rings through the switch with markup for a name: the ringing card shows it as typed,
// nothing is fetched from the address it names, and the card goes when the caller gives up.
TEST(DesktopProgramWindow, ACallerNamedInMarkupRingsTheCardAndNothingIsFetched) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    CountedPort web;
    ASSERT_NE(web.port, 0);
    StandingPhone standing;
    ASSERT_TRUE(standing.start());
    auto& [screen, desktop, run, window] = standing;

    sip::testing::Sipp caller;
    caller.life = kAPersonsPace;
    const std::string name = "<img src=http://127.0.0.1:" + std::to_string(web.port) + "/x.png><b>x</b>";
    ASSERT_TRUE(caller.launch("uac_named_caller_gives_up.xml", {{"NAME", name}, {"USER", "301"}, {"WAIT", "5000"}},
                              registrar().port))
        << caller.output();
    // Ringing: the card's refusal key stands in the red.
    ASSERT_TRUE(seen([&] { return middleOf(screen.now().copy(window.x, window.y, window.width, window.height),
                                           kHangUpRed, 30).has_value(); }, 8s))
        << caller.output() << desktop.log();
    screen.shoot(window, "phone-ringing-markup");
    EXPECT_EQ(caller.wait(20s), 0) << caller.output() << desktop.log();
    EXPECT_TRUE(seen([&] { return !middleOf(screen.now().copy(window.x, window.y, window.width, window.height),
                                            kHangUpRed, 30).has_value(); }, 10s));
    EXPECT_EQ(web.accepted(), 0);
    standing.quit();
}

// The answer and hang-up shortcuts, switched on and pressed while another program may have the keyboard,
// answer a call ringing in and end it.
TEST(DesktopProgramWindow, ARingingCallIsAnsweredAndEndedByItsShortcutsPressedAnywhere) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    Desktop desktop(Desktop::Screen::x11);
    storeAlicesLine(desktop, [](core::StoredConfiguration& stored) {
        core::HotkeySettings keys;
        keys.hotkeys = {{core::HotkeyAction::answer, "Meta+Alt+A", true},
                        {core::HotkeyAction::hangUp, "Meta+Alt+E", true}};
        core::putGroup(stored, "hotkeys", core::asText(keys), core::defaultConfigLayout().general);
    });
    answerTheFirstStart(desktop);
    ProgramRun phone(desktop, {});
    XWindow window;
    ASSERT_TRUE(standsRegistered(desktop, phone, window));

    sip::testing::Sipp caller;
    caller.life = kAPersonsPace;
    ASSERT_TRUE(caller.launch("uac_answered_then_bye.xml", {{"USER", "301"}, {"TAG", "chord"}, {"HEADERS", "Subject: a call for the shortcuts"}},
                              registrar().port))
        << caller.output();
    ASSERT_TRUE(desktop.logShows("ringing, from ", 10s)) << caller.output() << desktop.log();
    xdotool("key super+alt+a");
    ASSERT_TRUE(desktop.logShows(": connected call=", 10s)) << caller.output() << desktop.log();
    xdotool("key super+alt+e");
    // The caller got its BYE: the scenario ends well.
    EXPECT_EQ(caller.wait(15s), 0) << caller.output() << desktop.log();
    EXPECT_TRUE(desktop.logShows("hung up here", 5s)) << desktop.log();
    ProgramRun quit(desktop, {"--quit"});
    EXPECT_EQ(quit.waitForEnd(), 0) << quit;
    EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
}

// A call handed on from its card: the question parks it, and the number typed there reaches the far
// end as the REFER's target; the call then ends.
TEST(DesktopProgramWindow, ACallIsHandedOnFromItsCardToATypedNumber) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    StandingPhone standing;
    ASSERT_TRUE(standing.start());
    auto& [screen, desktop, run, window] = standing;

    sip::testing::Sipp far;
    far.life = kAPersonsPace;
    ASSERT_TRUE(far.launch("uas_held_then_referred.xml", {{"REFER_TO", "sip:4711@127\\.0\\.0\\.1"}}, 0));
    ASSERT_TRUE(standing.dials(far));
    // The card's hand-on key, the first of its second row, opens the question over the dimmed phone with
    // the call parked; the number typed there and Return hand the call on.
    const auto pageDimmed = [&] { return dimmed(screen.now(), window); };
    EXPECT_FALSE(pageDimmed());
    xdotool("mousemove " + std::to_string(window.x + 121) + " " + std::to_string(window.y + 231) + " click 1");
    ASSERT_TRUE(seen(pageDimmed, 30s)) << far.output() << desktop.log();
    // The dimming starts with the question's opening; the field takes the keyboard once it has opened,
    // when the call is parked.
    ASSERT_TRUE(desktop.logShows(": held call=", 10s)) << far.output() << desktop.log();
    screen.shoot(window, "phone-transfer-question");
    xdotool("type --delay 20 '4711'");
    xdotool("key Return");
    EXPECT_EQ(far.wait(30s), 0) << far.output() << desktop.log();
    EXPECT_TRUE(seen([&] { return !pageDimmed(); }, 30s));
    standing.quit();
}

// A link another program hands over names a host of its choosing: the call key dials it, the host
// asks for credentials, and the line's digest never reaches it.
TEST(DesktopProgramWindow, ALinkHandedOverToAChosenHostIsCalledWithoutTheLinesDigest) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    StandingPhone standing;
    ASSERT_TRUE(standing.start());
    auto& [screen, desktop, run, window] = standing;

    sip::testing::Sipp chosen;
    chosen.address = "127.0.0.5";
    chosen.life = kAPersonsPace;
    ASSERT_TRUE(chosen.launch("uas_challenge_watched.xml", {}, 0));
    const std::string where = "127.0.0.5:" + std::to_string(chosen.port);
    ProgramRun link(desktop, {"sip:evil@" + where});
    EXPECT_EQ(link.waitForEnd(), 0) << link;
    ASSERT_TRUE(desktop.logShows("ui: a link asked this phone to dial sip:evil@" + where)) << desktop.log();
    xdotool("mousemove " + std::to_string(window.x + 150) + " " + std::to_string(window.y + 48) + " click 1");
    xdotool("key Return");
    EXPECT_TRUE(desktop.logShows("call: ended: not-allowed (401)", 30s)) << chosen.output() << desktop.log();
    EXPECT_TRUE(desktop.logShows("sip: a challenge from the realm chosen.example was not answered: the realm is "
                                 "not one the line's registrar challenged it with"))
        << desktop.log();
    // Its messages are all written once it has waited for a second INVITE.
    chosen.wait(10s);
    EXPECT_EQ(chosen.output().find("Authorization"), std::string::npos) << chosen.output();
    standing.quit();
}

// A far end transfers the call dialled in the window with a Refer-To whose host the stack reads
// elsewhere than a reader that cuts the URI by hand: the host it really names asks for credentials
// and gets no digest, whether the phone follows the transfer or refuses it.
TEST(DesktopProgramWindow, AFarEndsReferToAHostItChoseHandsThatHostNoDigest) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    const struct {
        std::string chosenAddress;
        std::function<std::string(std::uint16_t port)> referTo;
        bool followed;
    } rows[] = {
        {"127.0.0.5",
         [](std::uint16_t port) { return "<sip:127.0.0.1;x=@127.0.0.5:" + std::to_string(port) + ">"; },
         true},
        {"127.0.0.1",
         [](std::uint16_t port) { return "<sip:127.0.0.1:" + std::to_string(port + 65536) + ">"; }, false},
    };
    for (const auto& row : rows) {
        StandingPhone standing;
        ASSERT_TRUE(standing.start());
        auto& [screen, desktop, run, window] = standing;
        sip::testing::Sipp chosen;
        chosen.address = row.chosenAddress;
        chosen.life = kAPersonsPace;
        ASSERT_TRUE(chosen.launch("uas_challenge_watched.xml", {}, 0));
        const std::string referTo = row.referTo(chosen.port);
        sip::testing::Sipp transferor;
        transferor.life = kAPersonsPace;
        ASSERT_TRUE(transferor.launch("uas_transferor.xml",
                                      {{"REFER_TO", referTo}, {"REFUSED", "403"}, {"PAUSE", "0"}}, 0));
        dialFromTheField(window, transferor);
        EXPECT_EQ(transferor.wait(30s), 0) << referTo << transferor.output() << desktop.log();
        EXPECT_EQ(transferor.output().find("SIP/2.0 202 Accepted") != std::string::npos, row.followed)
            << referTo << transferor.output();
        if (row.followed) {
            // Its messages are all written once it has waited for a second INVITE.
            chosen.wait(10s);
        }
        EXPECT_EQ(chosen.output().find("Authorization"), std::string::npos) << referTo << chosen.output();
        standing.quit();
    }
}

// Escape puts the transfer question away and gives the call back as it was: the far end sees the hold and
// then the call taken off hold again. Each step waits on what the far end or the log says, not on the
// screen alone: a busy machine draws late.
TEST(DesktopProgramWindow, EscapeFromTheTransferQuestionTakesTheCallOffHold) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    StandingPhone standing;
    ASSERT_TRUE(standing.start());
    auto& [screen, desktop, run, window] = standing;

    sip::testing::Sipp far;
    far.life = kAPersonsPace;
    // The far end takes its time to answer the hold: Escape comes before that answer, as a person's may.
    ASSERT_TRUE(far.launch("uas_hold.xml", {{"RTP_PORT", "9"}, {"HOLD_ANSWER_MS", "5000"}}, 0));
    ASSERT_TRUE(standing.dials(far));
    const auto pageDimmed = [&] { return dimmed(screen.now(), window); };
    xdotool("mousemove " + std::to_string(window.x + 121) + " " + std::to_string(window.y + 231) +
            " click 1");
    ASSERT_TRUE(seen(pageDimmed, 30s)) << far.output() << desktop.log();
    // The far end has the hold's offer (send-only) and is still to answer it.
    ASSERT_TRUE(seen([&] { return far.output().find("a=sendonly") != std::string::npos; }, 30s))
        << far.output() << desktop.log();
    const bool beforeTheAnswer = far.output().find("a=recvonly") == std::string::npos;
    const std::size_t sentBothWays = timesIn(far.output(), "a=sendrecv");
    xdotool("key Escape");
    // The resume follows the hold's answer (the far end's scenario takes nothing else in between).
    ASSERT_TRUE(seen([&] { return timesIn(far.output(), "a=sendrecv") > sentBothWays; }, 30s))
        << far.output() << desktop.log();
    EXPECT_TRUE(beforeTheAnswer) << "the hold was answered before Escape was pressed";
    // Once the phone is undimmed, its hang-up key stands in its own red again.
    std::optional<std::pair<int, int>> hangUp;
    ASSERT_TRUE(seen([&] {
        return !pageDimmed() && (hangUp = middleOf(screen.now().copy(window.x, window.y, window.width,
                                                                     window.height), kHangUpRed, 30))
                                    .has_value();
    }, 30s));
    screen.shoot(window, "phone-call-given-back");
    clickAt(window, *hangUp);
    ASSERT_TRUE(desktop.logShows("hung up here", 30s)) << far.output() << desktop.log();
    // The far end saw the hold, the resumption and the BYE: its scenario ends well.
    EXPECT_EQ(far.wait(30s), 0) << far.output() << desktop.log();
    standing.quit();
}

// Another copy's --quit over a call asks first: a no keeps the call and the asking copy says the phone is
// still running; asked again once that no has lapsed, a yes ends the call on the way out.
TEST(DesktopProgramWindow, AQuitAskedForOverACallIsAskedAndANoKeepsTheCall) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    StandingPhone standing;
    ASSERT_TRUE(standing.start());
    auto& [screen, desktop, run, window] = standing;

    sip::testing::Sipp far;
    far.life = kAPersonsPace;
    ASSERT_TRUE(standing.onALongCall(far));
    const auto pageDimmed = [&] { return dimmed(screen.now(), window); };
    {
        ProgramRun asking(desktop, {"--quit"});
        ASSERT_TRUE(seen(pageDimmed, 30s)) << desktop.log();
        screen.shoot(window, "phone-quit-over-a-call");
        xdotool("key Escape");
        ASSERT_TRUE(seen([&] { return !pageDimmed(); }, 30s));
        EXPECT_EQ(asking.waitForEnd(60s), 1) << asking;
        EXPECT_EQ(asking.err(), "The phone was asked to close and is still running.\n") << asking;
    }
    // Asked four times a second for as long as it waited, the phone said once that it was asked.
    EXPECT_EQ(timesIn(desktop.log(), "another copy asked this one to leave"), 1u) << desktop.log();
    // The call is still up: nothing was hung up and the far end waits on.
    EXPECT_EQ(desktop.log().find("hung up here"), std::string::npos) << desktop.log();
    EXPECT_FALSE(far.finished()) << far.output();
    EXPECT_TRUE(middleOf(screen.now().copy(window.x, window.y, window.width, window.height), kHangUpRed, 30))
        << "the card is gone";

    // A no stands as long as the copy that heard it would wait; this copy keeps asking until it lapses.
    ProgramRun asking(desktop, {"--quit"});
    ASSERT_TRUE(seen(pageDimmed, 45s)) << desktop.log();
    // The question's answer that quits: the dialog's red key under the question.
    const std::optional<std::pair<int, int>> quitKey = waitForTheColour(screen, window, kQuitRed, 60, 30s);
    ASSERT_TRUE(quitKey);
    clickAt(window, *quitKey);
    EXPECT_EQ(asking.waitForEnd(60s), 0) << asking;
    EXPECT_EQ(asking.out(), "The phone has closed.\n") << asking;
    EXPECT_EQ(run->waitForEnd(60s), 0) << *run << desktop.log();
    // Leaving ended the call: the far end got its BYE.
    EXPECT_EQ(far.wait(30s), 0) << far.output() << desktop.log();
}

// A quit asked for over a call waits on its question; when the far end hangs up meanwhile, nothing is
// at stake any more and the quit goes ahead, as the copy that asked still waits for it.
TEST(DesktopProgramWindow, AQuitAskedForOverACallThatThenEndsGoesAhead) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    StandingPhone standing;
    ASSERT_TRUE(standing.start());
    auto& [screen, desktop, run, window] = standing;

    sip::testing::Sipp far;
    far.life = kAPersonsPace;
    ASSERT_TRUE(far.launch("uas_bye.xml", {{"PAUSE", "12000"}}, 0)) << far.output();
    ASSERT_TRUE(standing.dials(far));
    ProgramRun asking(desktop, {"--quit"});
    ASSERT_TRUE(seen([&] { return dimmed(screen.now(), window); }, 30s)) << desktop.log();
    ASSERT_FALSE(far.finished()) << "the far end hung up before the question came " << far.output();
    EXPECT_EQ(far.wait(30s), 0) << far.output() << desktop.log();
    EXPECT_EQ(asking.waitForEnd(60s), 0) << asking << desktop.log();
    EXPECT_EQ(asking.out(), "The phone has closed.\n") << asking;
    EXPECT_EQ(run->waitForEnd(60s), 0) << *run << desktop.log();
}

// The frames the program's windows have drawn so far, as Qt counts them when asked to: its OpenGL
// render loops say "frame rendered", its software one "Frame rendered".
long framesDrawn(const ProgramRun& run) {
    const std::string counted = run.err();
    long frames = 0;
    for (const char* said : {"frame rendered", "Frame rendered"}) {
        for (auto at = counted.find(said); at != std::string::npos; at = counted.find(said, at + 1)) {
            ++frames;
        }
    }
    return frames;
}

// Each frame is the whole window drawn again. A call being recorded, whose far end sends no sound,
// changes what it shows with its clock alone: the length each second, and the recording's mark blinking
// with it. The window is drawn about once a second, where before it was drawn at the screen's rate, and
// not at all while another window covers it whole.
TEST(DesktopProgramWindow, ARecordedCallDrawsTheWindowWithItsClockAndNoMoreOften) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    StandingPhone standing;
    standing.desktop.also["QSG_RENDER_TIMING"] = "1";
    standing.desktop.also["QT_LOGGING_RULES"] = "qt.scenegraph.time.renderloop=true";
    ASSERT_TRUE(standing.start([](core::StoredConfiguration& configuration) {
        core::putGroup(configuration, "recording", R"({"policy":"always","consent":"silent"})",
                       core::defaultConfigLayout().recording);
    }));
    sip::testing::Sipp far;
    far.life = kAPersonsPace;
    ASSERT_TRUE(standing.onALongCall(far));
    // The card settles in first, which a loaded machine draws over more of its seconds: the pace is
    // counted once a second has passed with no more frames than the clock's.
    const auto settled = std::chrono::steady_clock::now() + 30s;
    for (long last = framesDrawn(*standing.run); std::chrono::steady_clock::now() < settled;) {
        std::this_thread::sleep_for(1s);
        const long now = framesDrawn(*standing.run);
        if (now - last <= 3) {
            break;
        }
        last = now;
    }
    const long before = framesDrawn(*standing.run);
    const auto counting = std::chrono::steady_clock::now();
    // A pace is counted over a stretch of time: four seconds of the clock.
    std::this_thread::sleep_for(4s);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - counting).count();
    const long frames = framesDrawn(*standing.run) - before;
    // The clock changes each second, so some are drawn; more than a few a second is drawing for nothing.
    EXPECT_GE(frames, 2) << frames << " frames in " << seconds << " s";
    EXPECT_LE(frames, static_cast<long>(2 * seconds) + 8) << frames << " frames in " << seconds << " s";
    EXPECT_NE(standing.desktop.log().find("ui: recording always"), std::string::npos) << standing.desktop.log();

    // Wholly covered by another application's window, it is drawn no more: the clock stands still
    // behind the cover, and moves again once the window is seen.
    sip::testing::ChildProcess cover;
    ASSERT_TRUE(cover.launch({"xmessage", "-geometry", "+0+0", "covering"}, standing.desktop.folder() / "cover"));
    const std::optional<XWindow> covering = theOneWindow("--class '^xmessage$'", 10s);
    ASSERT_TRUE(covering);
    xdotool("windowsize " + std::to_string(covering->id) + " 100% 100% windowmove " +
            std::to_string(covering->id) + " 0 0");
    // A focused field's cursor may blink on for a few seconds after the cover comes; the clock would
    // draw at every second.
    const auto drawsNoMoreFor = [&](std::chrono::milliseconds span) {
        const long before = framesDrawn(*standing.run);
        std::this_thread::sleep_for(span);
        return framesDrawn(*standing.run) == before;
    };
    ASSERT_TRUE(seen([&] { return drawsNoMoreFor(1500ms); }, 20s)) << framesDrawn(*standing.run) << " frames";
    const long covered = framesDrawn(*standing.run);
    std::this_thread::sleep_for(4s);
    EXPECT_EQ(framesDrawn(*standing.run), covered) << "the window was drawn behind a window that covers it";
    cover.stop();
    EXPECT_TRUE(seen([&] { return framesDrawn(*standing.run) > covered; }, 10s));

    const std::optional<std::pair<int, int>> hangUp =
        waitForTheColour(standing.screen, standing.window, kHangUpRed, 30, 8s);
    ASSERT_TRUE(hangUp);
    clickAt(standing.window, *hangUp);
    EXPECT_EQ(far.wait(10s), 0) << far.output() << standing.desktop.log();
    standing.quit();
}

// The banner's Answer key: Material's green at its 700 weight.
constexpr QRgb kAnswerGreen = 0xff388e3c;

// A phone that does not have the keyboard tells of a caller named in markup with its corner banner: the
// name shows as typed and nothing is fetched; Answer answers that call and brings the phone forward.
TEST(DesktopProgramWindow, APhoneInTheBackgroundTellsOfACallerInTheCornerAndItsBannerAnswers) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    CountedPort web;
    ASSERT_NE(web.port, 0);
    StandingPhone standing;
    ASSERT_TRUE(standing.start());
    auto& [screen, desktop, run, window] = standing;
    // With no window manager the keyboard follows the pointer: away from the phone, it goes elsewhere.
    xdotool("mousemove 900 500");

    sip::testing::Sipp caller;
    caller.life = kAPersonsPace;
    const std::string name = "<img src=http://127.0.0.1:" + std::to_string(web.port) + "/x.png><b>x</b>";
    ASSERT_TRUE(caller.launch("uac_named_answered_then_bye.xml", {{"NAME", name}, {"USER", "301"}}, registrar().port))
        << caller.output();
    ASSERT_TRUE(desktop.logShows("ringing, from ", 30s)) << caller.output() << desktop.log();
    // The banner is the program's other window; it settles flush with the screen's bottom-right corner
    // once its words have given it its height.
    const QImage whole = screen.now();
    XWindow banner;
    ASSERT_TRUE(seen([&] {
        for (const XWindow& each : windowsFound("--class '^tovalin$'")) {
            if (each.x != window.x || each.y != window.y) {
                banner = each;
                return banner.x + banner.width == whole.width() && banner.y + banner.height == whole.height();
            }
        }
        return false;
    }, 30s)) << banner.x << "," << banner.y << " " << banner.width << "x" << banner.height << caller.output()
             << desktop.log();
    std::optional<std::pair<int, int>> answer;
    ASSERT_TRUE(seen([&] { return (answer = middleOf(screen.now().copy(banner.x, banner.y, banner.width,
                                                                       banner.height), kAnswerGreen, 10))
                                      .has_value(); }, 30s));
    screen.shoot(banner, "phone-banner-markup");

    xdotool("mousemove " + std::to_string(banner.x + answer->first) + " " + std::to_string(banner.y + answer->second) +
            " click 1");
    ASSERT_TRUE(desktop.logShows(": connected call=", 30s)) << caller.output() << desktop.log();
    // Answered: the banner goes and the phone shows the call on its card; its hang-up ends it.
    ASSERT_TRUE(seen([&] { return windowsFound("--class '^tovalin$'").size() == 1; }, 30s))
        << caller.output() << desktop.log();
    // Until the card has heard of the answer it rings, and its reject key has the hang-up key's red.
    ASSERT_TRUE(waitForNoneOfTheColour(screen, window, kCardAnswerGreen, 30, 30s)) << desktop.log();
    const std::optional<std::pair<int, int>> hangUp = waitForTheColour(screen, window, kHangUpRed, 30, 30s);
    ASSERT_TRUE(hangUp) << caller.output() << desktop.log();
    screen.shoot(window, "phone-answered-from-the-banner");
    clickAt(window, *hangUp);
    ASSERT_TRUE(desktop.logShows("hung up here", 30s)) << caller.output() << desktop.log();
    EXPECT_EQ(caller.wait(30s), 0) << caller.output() << desktop.log();
    EXPECT_EQ(web.accepted(), 0);
    standing.quit();
}

// A profile whose first start lies half behind it: what is reported was read, the arrangement not yet
// asked. The question stands over the phone; Compact and its button store it, and the phone starts
// again as a new process in it, which asks nothing more (the menu entry is offered only to a
// single-file image).
// What the shell's catalogue of a language in the sources gives a text: its translation once the
// message is finished, else the English source, which the program shows until then.
std::string wordsFor(const std::string& language, const QString& context, const QString& source) {
    QFile file(QStringLiteral(TOVALIN_TEST_SOURCE_DIR "/app/i18n/tovalin_") +
               QString::fromStdString(language) + QStringLiteral(".ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << language;
    QXmlStreamReader xml(&file);
    QString inContext;
    QString said;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QStringLiteral("name")) {
            inContext = xml.readElementText();
        } else if (xml.name() == QStringLiteral("source")) {
            said = xml.readElementText();
        } else if (xml.name() == QStringLiteral("translation") && inContext == context && said == source) {
            const bool finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            const QString translation = xml.readElementText();
            return (finished && !translation.isEmpty() ? translation : source).toStdString();
        }
    }
    ADD_FAILURE() << "no " << source.toStdString() << " in " << context.toStdString();
    return source.toStdString();
}

// A window title as xdotool's search matches it whole, its own characters taken as they stand.
std::string titledExactly(const std::string& title) {
    std::string pattern;
    for (const char character : title) {
        if (std::strchr(".^$*+?()[]{}|\\", character) != nullptr) {
            pattern += '\\';
        }
        pattern += character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return "--name '^" + pattern + "$'";
}

// TOVALIN_LANG alone decides a fresh profile's language: the program speaks it, files the starter
// content in it and asks its first question under a title in it, which is English while the language's
// catalogue waits for its translation.
TEST(DesktopProgramFirstStart, AFreshProfileSpeaksTheLanguageTovalinLangNames) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    for (const std::string language : {"de", "ru"}) {
        SCOPED_TRACE(language);
        Desktop desktop(Desktop::Screen::x11);
        desktop.also["TOVALIN_LANG"] = language;
        ProgramRun phone(desktop, {});
        ASSERT_TRUE(desktop.logShows("ui: speaking " + language + "; the starter content is in " + language))
            << phone << desktop.log();
        const std::string title =
            wordsFor(language, QStringLiteral("TelemetryNotice"), QStringLiteral("What is reported"));
        const std::optional<XWindow> question = theSettledWindow(screen, titledExactly(title), 30s);
        ASSERT_TRUE(question) << title << desktop.log();
        screen.shoot(*question, "first-start-question-" + language);
        phone.signal(SIGTERM);
        EXPECT_EQ(phone.waitForEnd(), 0) << phone;
    }
}

// What the catalogues of one language, the shell's and every interface plug-in's in the sources, say:
// every English text, and each one's finished translations where they differ from it. Texts with
// placeholders or plural forms are left out: no window shows them as they stand.
struct Catalogued {
    std::set<QString> sources;
    std::map<QString, std::set<QString>> translationsOf;
    std::set<QString> translations;
    // English texts the language writes so too in some place ("Test" in German), which a window may show
    // there.
    std::set<QString> keptAsTheyAre;

    // Whether a shown text is English that this language's catalogues would have put otherwise.
    bool leftInEnglish(const QString& shown) const {
        return translationsOf.contains(shown) && !translations.contains(shown) &&
               !keptAsTheyAre.contains(shown);
    }
    // Whether a shown text is this language's, not English.
    bool translated(const QString& shown) const {
        return translations.contains(shown) && !sources.contains(shown);
    }
};

Catalogued cataloguedIn(const std::string& language) {
    std::vector<fs::path> files = {fs::path(TOVALIN_TEST_SOURCE_DIR) / "app" / "i18n" /
                                   ("tovalin_" + language + ".ts")};
    for (const auto& plugin : fs::directory_iterator(fs::path(TOVALIN_TEST_SOURCE_DIR) / "plugins")) {
        const fs::path folder = plugin.path() / "i18n";
        if (!fs::is_directory(folder)) {
            continue;
        }
        for (const auto& file : fs::directory_iterator(folder)) {
            const std::string name = file.path().filename().string();
            const std::string ending = "_" + language + ".ts";
            if (name.size() > ending.size() && name.ends_with(ending) &&
                !name.substr(0, name.size() - ending.size()).ends_with("_sr")) {
                files.push_back(file.path());
            }
        }
    }
    Catalogued words;
    for (const fs::path& path : files) {
        QFile file(QString::fromStdString(path.string()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        QXmlStreamReader xml(&file);
        QString source;
        bool numerus = false;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == QStringLiteral("message")) {
                numerus = xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
            } else if (xml.name() == QStringLiteral("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QStringLiteral("translation") && !numerus &&
                       !source.contains(QLatin1Char('%')) && !source.contains(QLatin1Char('<'))) {
                const bool finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
                const QString translation = xml.readElementText();
                words.sources.insert(source);
                if (finished && translation == source) {
                    words.keptAsTheyAre.insert(source);
                } else if (finished && !translation.isEmpty()) {
                    words.translationsOf[source].insert(translation);
                    words.translations.insert(translation);
                }
            }
        }
    }
    return words;
}

// The texts a window shows, as a screen reader reads them, that are in its language, and those left in
// English where the catalogues translate them.
struct Spoken {
    QStringList inTheLanguage;
    QStringList inEnglish;
};

Spoken spokenIn(const Accessible& window, const Catalogued& words) {
    Spoken spoken;
    for (const QString& shown : window.names()) {
        if (words.translated(shown)) {
            spoken.inTheLanguage.append(shown);
        } else if (words.leftInEnglish(shown)) {
            spoken.inEnglish.append(shown);
        }
    }
    return spoken;
}

// A window speaks the language: a good few of its texts are translations, none is English that the
// catalogues translate.
::testing::AssertionResult speaks(const std::optional<Accessible>& window, const Catalogued& words) {
    if (!window) {
        return ::testing::AssertionFailure() << "no such window";
    }
    const Spoken spoken = spokenIn(*window, words);
    if (spoken.inTheLanguage.size() < 3 || !spoken.inEnglish.isEmpty()) {
        return ::testing::AssertionFailure()
               << window->name.toStdString() << ": " << spoken.inTheLanguage.size()
               << " texts in the language; in English: "
               << spoken.inEnglish.join(QStringLiteral(" | ")).toStdString();
    }
    return ::testing::AssertionSuccess();
}

// A window speaks English again: a good few of its texts are English sources, none is a translation.
::testing::AssertionResult speaksEnglish(const std::optional<Accessible>& window, const Catalogued& words) {
    if (!window) {
        return ::testing::AssertionFailure() << "no such window";
    }
    QStringList english;
    QStringList foreign;
    for (const QString& shown : window->names()) {
        if (words.translated(shown)) {
            foreign.append(shown);
        } else if (words.sources.contains(shown)) {
            english.append(shown);
        }
    }
    if (english.size() < 3 || !foreign.isEmpty()) {
        return ::testing::AssertionFailure() << window->name.toStdString() << ": " << english.size()
                                             << " texts in English; still translated: "
                                             << foreign.join(QStringLiteral(" | ")).toStdString();
    }
    return ::testing::AssertionSuccess();
}

// The windows of the program that stand on the screen, as the accessibility bus reads them.
std::vector<Accessible> standingWindows(const AccessibilityBus& bus, const ProgramRun& run) {
    std::vector<Accessible> standing;
    for (Accessible& window : bus.windowsOf(run.pid())) {
        if (bus.showing(window)) {
            standing.push_back(std::move(window));
        }
    }
    return standing;
}

// The standing window the test picks, once there is one.
std::optional<Accessible> standingWindow(const AccessibilityBus& bus, const ProgramRun& run,
                                         const std::function<bool(const Accessible&)>& wanted,
                                         std::chrono::milliseconds limit = 30s) {
    std::optional<Accessible> found;
    seen(
        [&] {
            for (Accessible& window : standingWindows(bus, run)) {
                if (wanted(window)) {
                    found = std::move(window);
                    return true;
                }
            }
            return false;
        },
        limit);
    return found;
}

// The node of the window that shows the text and stands on the screen.
std::optional<std::pair<Accessible, QRect>> shownNode(const AccessibilityBus& bus, const Accessible& window,
                                                      const std::set<QString>& texts,
                                                      const QString& role = {}) {
    std::optional<std::pair<Accessible, QRect>> found;
    window.find([&](const Accessible& node) {
        if (!texts.contains(node.name) || (!role.isEmpty() && node.role != role)) {
            return false;
        }
        const QRect box = bus.boxOf(node);
        if (box.isEmpty()) {
            return false;
        }
        found = std::make_pair(node, box);
        return true;
    });
    return found;
}

void clickOn(const QRect& box) {
    xdotool("mousemove " + std::to_string(box.center().x()) + " " + std::to_string(box.center().y()) +
            " click 1");
}

// The X window whose inside the accessible window's box covers.
std::optional<XWindow> xWindowOf(const AccessibilityBus& bus, const Accessible& window) {
    const QRect box = bus.boxOf(window);
    for (const XWindow& each : windowsFound("--class '^tovalin$'")) {
        if (QRect(each.x, each.y, each.width, each.height).intersects(box) &&
            std::abs(each.width - box.width()) <= 2 && std::abs(each.height - box.height()) <= 2) {
            return each;
        }
    }
    return std::nullopt;
}

// Shrinks the X window to the least size its window manager lets it have, and answers it once its
// size has stood for three looks.
std::optional<XWindow> atItsLeastSize(const XWindow& window) {
    xdotool("windowsize " + std::to_string(window.id) + " 1 1");
    std::optional<XWindow> before;
    std::optional<XWindow> settled;
    int looks = 0;
    seen(
        [&] {
            std::optional<XWindow> now;
            for (const XWindow& each : windowsFound("--class '^tovalin$'")) {
                if (each.id == window.id) {
                    now = each;
                }
            }
            looks = now && now == before ? looks + 1 : 0;
            before = now;
            if (looks >= 3) {
                settled = now;
            }
            return settled.has_value();
        },
        10s);
    return settled;
}

// The accessible window's X window, once it stands on the screen, shrunk to its least size.
std::optional<XWindow> shrunkOnScreen(const AccessibilityBus& bus, const Accessible& window) {
    std::optional<XWindow> onScreen;
    if (!seen([&] { return (onScreen = xWindowOf(bus, window)).has_value(); }, 20s)) {
        return std::nullopt;
    }
    return atItsLeastSize(*onScreen);
}

// The frames of a window's inside, as the accessibility bus reads it anew: the first node of that path.
std::optional<Accessible> readAgain(const AccessibilityBus& bus, const ProgramRun& run,
                                    const Accessible& window) {
    for (Accessible& each : bus.windowsOf(run.pid())) {
        if (each.path == window.path) {
            return std::move(each);
        }
    }
    return std::nullopt;
}

// Until the window, read again and again, answers the test.
std::optional<Accessible> readUntil(const AccessibilityBus& bus, const ProgramRun& run,
                                    const Accessible& window,
                                    const std::function<bool(const Accessible&)>& holds,
                                    std::chrono::milliseconds limit = 20s) {
    std::optional<Accessible> read;
    seen(
        [&] {
            read = readAgain(bus, run, window);
            return read && holds(*read);
        },
        limit);
    return read;
}

// Whether the window shows one of the texts where it can be clicked.
bool showsAny(const AccessibilityBus& bus, const Accessible& window, const std::set<QString>& texts) {
    return shownNode(bus, window, texts).has_value();
}

// The notification-area icon's menu, opened with the right button on the icon at the panel's right
// end and read as the program tells the bus of it (`followShown`), photographed under the name; closed
// again with Escape.
std::optional<Accessible> theTrayMenu(const AccessibilityBus& bus, const ProgramRun& run,
                                      const ScreenReader& screen, const std::string& name) {
    const auto openMenu = [&]() -> std::optional<Accessible> {
        for (Accessible& node : bus.shownSince(run.pid())) {
            if (node.role.contains(QStringLiteral("menu")) && node.names().size() >= 3) {
                return std::move(node);
            }
        }
        return std::nullopt;
    };
    std::optional<Accessible> menu;
    // A press spent before the icon takes presses is pressed again.
    seen(
        [&] {
            const std::vector<XWindow> panels = windowsFound("--class trayer");
            if (panels.empty()) {
                return false;
            }
            const XWindow& panel = panels.front();
            xdotool("mousemove " + std::to_string(panel.x + panel.width - 13) + " " +
                    std::to_string(panel.y + panel.height - 13) + " click 3");
            seen([&] { return (menu = openMenu()).has_value(); }, 5s);
            return menu.has_value();
        },
        30s);
    if (menu) {
        const QRect box = bus.boxOf(*menu);
        screen.shoot(XWindow{.x = box.x(), .y = box.y(), .width = box.width(), .height = box.height()}, name);
    }
    xdotool("key Escape");
    EXPECT_TRUE(seen([&] { return !openMenu(); }, 10s)) << "the icon's menu stayed open";
    return menu;
}

// The sections of the settings window: the entries of the list down its side.
std::vector<Accessible> settingsSections(const Accessible& window) {
    std::vector<Accessible> entries;
    if (window.children.empty()) {
        return entries;
    }
    for (const Accessible& entry : window.children.front().children) {
        if (entry.role == QStringLiteral("list item") && !entry.children.empty()) {
            entries.push_back(entry);
        }
    }
    return entries;
}

// Opens the settings window's section that `which` picks among the list's entries read so far (their
// place, or none yet), wheeled into view where the list runs past the window, and answers its title and
// its page once it stands: once its heading names it or, for a page without one, once another page
// stands where the last one stood, read the same twice.
std::optional<std::pair<QString, Accessible>> openSettingsSection(
    const AccessibilityBus& bus, const ProgramRun& phone, const Accessible& settingsWindow,
    const std::function<std::optional<std::size_t>(const std::vector<Accessible>&)>& which) {
    std::optional<Accessible> now = readAgain(bus, phone, settingsWindow);
    if (!now || now->children.empty()) {
        return std::nullopt;
    }
    // The part of the list inside the window: the list may run past its bottom edge.
    const QRect list = bus.boxOf(now->children.front()).intersected(bus.boxOf(*now));
    const QStringList before = now->children.size() > 1 ? now->children[1].names() : QStringList();
    QRect entry;
    QRect lastEntry;
    QString title;
    std::optional<std::size_t> at;
    // Clicked once the list stands still, as a wheeled list moves on for a while.
    const bool inView = seen(
        [&] {
            now = readAgain(bus, phone, settingsWindow);
            const std::vector<Accessible> entries = now ? settingsSections(*now) : std::vector<Accessible>{};
            at = which(entries);
            lastEntry = std::exchange(entry, at ? bus.boxOf(entries[*at]) : QRect());
            title = at ? entries[*at].children.front().name : QString();
            if (!entry.isEmpty() && list.contains(entry)) {
                return entry == lastEntry;
            }
            xdotool("mousemove " + std::to_string(list.center().x()) + " " + std::to_string(list.center().y()) +
                    (entry.isEmpty() || entry.center().y() > list.center().y() ? " click 5" : " click 4"));
            return false;
        },
        20s);
    if (!inView) {
        return std::nullopt;
    }
    clickOn(entry);
    QStringList last;
    const auto standing = [&](const Accessible& window) {
        const QStringList shown = window.children.size() > 1 ? window.children[1].names() : QStringList();
        const bool same = shown == last;
        last = shown;
        return shown.contains(title) || (!shown.isEmpty() && shown != before && same);
    };
    const std::optional<Accessible> page = readUntil(bus, phone, settingsWindow, standing);
    if (!page || !(last.contains(title) || (at == 0u && last == before) || last != before)) {
        ADD_FAILURE() << title.toStdString() << ": " << last.join(QStringLiteral(" | ")).toStdString();
        return std::nullopt;
    }
    return std::make_pair(title, *page);
}

// What is reported, read to its end with the wheel over the notice, then its Continue pressed, until
// the arrangement's question stands under its title.
bool continuedToTheEnd(const AccessibilityBus& bus, const Accessible& read, const XWindow& notice,
                       const std::set<QString>& continueAs, const std::string& arrangement) {
    return seen(
        [&] {
            xdotool("mousemove " + std::to_string(notice.x + notice.width / 2) + " " +
                    std::to_string(notice.y + notice.height / 3) + " click --repeat 5 5");
            if (const auto continued = shownNode(bus, read, continueAs, QStringLiteral("push button"))) {
                clickOn(continued->second);
            }
            return !windowsFound(titledExactly(arrangement)).empty();
        },
        30s);
}

// The real program as a person meets it in German, and in Russian, named by TOVALIN_LANG alone: the two
// first-start questions, the phone, every section of the settings, the recordings window and a call's
// card, ringing and answered, speak the language, as a screen reader reads them and as the language's
// catalogues word them; each window is photographed at its least size. English chosen in the
// appearance settings with the pointer then speaks from every open window at once and from the
// notification-area icon's menu; followed as a screen reader follows it, the program still ends cleanly.
TEST(DesktopProgramLanguages, EveryWindowSpeaksTheLanguageTovalinLangNamesAndEnglishOnceChosen) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    AccessibilityBus bus;
    ASSERT_TRUE(bus.connected());
    for (const std::string language : {"de", "ru"}) {
        SCOPED_TRACE(language);
        const Catalogued words = cataloguedIn(language);
        const auto shownAs = [&words](const char* source) {
            const auto found = words.translationsOf.find(QString::fromUtf8(source));
            return found == words.translationsOf.end() ? std::set<QString>{} : found->second;
        };
        const auto shot = [&language](const std::string& what) {
            return "language-" + language + "-" + what;
        };
        Desktop desktop(Desktop::Screen::x11);
        desktop.also["TOVALIN_LANG"] = language;
        desktop.also["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1";
        storeAlicesLine(desktop, inMultipleWindows);
        ProgramRun phone(desktop, {});
        const auto titledAs = [&](const std::string& title) {
            return [title](const Accessible& window) { return window.name.toStdString() == title; };
        };

        // What is reported, read to its end with the wheel, and Continue.
        const std::string reported =
            wordsFor(language, QStringLiteral("TelemetryNotice"), QStringLiteral("What is reported"));
        const std::optional<XWindow> notice = theSettledWindow(screen, titledExactly(reported), 60s);
        ASSERT_TRUE(notice) << desktop.log();
        std::optional<Accessible> read = standingWindow(bus, phone, titledAs(reported));
        EXPECT_TRUE(speaks(read, words));
        screen.shoot(*notice, shot("what-is-reported"));
        const std::string arrangement =
            wordsFor(language, QStringLiteral("ShapeChoice"), QStringLiteral("How should the phone look?"));
        ASSERT_TRUE(read);
        ASSERT_TRUE(continuedToTheEnd(bus, *read, *notice, shownAs("Continue"), arrangement)) << desktop.log();

        // How the phone should look: kept.
        const std::optional<XWindow> shape = theSettledWindow(screen, titledExactly(arrangement), 30s);
        ASSERT_TRUE(shape) << desktop.log();
        read = standingWindow(bus, phone, titledAs(arrangement));
        EXPECT_TRUE(speaks(read, words));
        screen.shoot(*shape, shot("arrangement"));
        ASSERT_TRUE(read);
        const auto keep = shownNode(bus, *read, shownAs("Keep this one"), QStringLiteral("push button"));
        ASSERT_TRUE(keep);
        clickOn(keep->second);
        ASSERT_TRUE(seen([&] { return windowsFound(titledExactly(arrangement)).empty(); }, 10s));
        ASSERT_TRUE(desktop.logShows("registration: registered line=work")) << desktop.log();

        // The phone, at its least size.
        std::optional<Accessible> phoneWindow = standingWindow(bus, phone, titledAs("Tovalin"));
        ASSERT_TRUE(phoneWindow);
        const std::optional<XWindow> leastPhone = shrunkOnScreen(bus, *phoneWindow);
        ASSERT_TRUE(leastPhone);
        xdotool("mousemove 1200 780");
        EXPECT_TRUE(speaks(readAgain(bus, phone, *phoneWindow), words));
        shootWhenStill(screen, *leastPhone, shot("phone"));

        // Clicks the phone's button that the catalogues word so.
        const auto pressOnThePhone = [&](const char* source) {
            phoneWindow = readAgain(bus, phone, *phoneWindow);
            const auto key =
                phoneWindow ? shownNode(bus, *phoneWindow, shownAs(source), QStringLiteral("push button"))
                            : std::nullopt;
            if (key) {
                clickOn(key->second);
            }
            return phoneWindow && key;
        };

        // Every section of the settings, at the settings' least size.
        ASSERT_TRUE(pressOnThePhone("Settings"));
        // A window that stands now and stood not before.
        const auto another = [](std::vector<QString> known) {
            return [known](const Accessible& window) {
                return std::find(known.begin(), known.end(), window.path) == known.end();
            };
        };
        std::optional<Accessible> settingsWindow = standingWindow(bus, phone, another({phoneWindow->path}));
        ASSERT_TRUE(settingsWindow) << desktop.log();
        const std::optional<XWindow> leastSettings = shrunkOnScreen(bus, *settingsWindow);
        ASSERT_TRUE(leastSettings) << settingsWindow->name.toStdString();
        settingsWindow = readUntil(bus, phone, *settingsWindow,
                                   [](const Accessible& window) { return !window.children.empty(); });
        ASSERT_TRUE(settingsWindow && !settingsWindow->children.empty());
        const auto sections = settingsSections;
        const auto openSection = [&](std::size_t at) {
            // Above the phone, which a call raises over it.
            xdotool("windowactivate --sync " + std::to_string(leastSettings->id));
            return openSettingsSection(bus, phone, *settingsWindow,
                                       [at](const std::vector<Accessible>& entries) {
                                           return at < entries.size() ? std::optional(at) : std::nullopt;
                                       });
        };
        const std::size_t sectionCount = sections(*settingsWindow).size();
        EXPECT_GE(sectionCount, 10u);
        for (std::size_t at = 0; at < sectionCount; ++at) {
            const auto opened = openSection(at);
            ASSERT_TRUE(opened) << at;
            const auto& [title, page] = *opened;
            EXPECT_TRUE(speaks(page, words)) << title.toStdString();
            shootWhenStill(screen, *leastSettings, shot("settings-" + std::to_string(at)));
        }

        // The recordings window, at its least size.
        ASSERT_TRUE(pressOnThePhone("Recordings"));
        std::optional<Accessible> recordingsWindow =
            standingWindow(bus, phone, another({phoneWindow->path, settingsWindow->path}));
        ASSERT_TRUE(recordingsWindow) << desktop.log();
        const std::optional<XWindow> leastRecordings = shrunkOnScreen(bus, *recordingsWindow);
        ASSERT_TRUE(leastRecordings) << recordingsWindow->name.toStdString();
        EXPECT_TRUE(speaks(readAgain(bus, phone, *recordingsWindow), words));
        shootWhenStill(screen, *leastRecordings, shot("recordings"));

        // A call's card, ringing and then answered with the pointer, on the phone at its least size.
        sip::testing::Sipp caller;
        caller.life = kAPersonsPace;
        ASSERT_TRUE(caller.launch("uac_named_answered_then_bye.xml", {{"NAME", "Ada"}, {"USER", "301"}},
                                  registrar().port))
            << caller.output();
        ASSERT_TRUE(desktop.logShows("ringing, from ", 30s)) << caller.output() << desktop.log();
        std::optional<Accessible> card = readUntil(bus, phone, *phoneWindow, [&](const Accessible& window) {
            return showsAny(bus, window, shownAs("Answer"));
        });
        ASSERT_TRUE(card);
        EXPECT_TRUE(speaks(card, words));
        shootWhenStill(screen, *leastPhone, shot("call-ringing"));
        const auto answer = shownNode(bus, *card, shownAs("Answer"), QStringLiteral("push button"));
        ASSERT_TRUE(answer);
        clickOn(answer->second);
        ASSERT_TRUE(desktop.logShows(": connected call=", 30s)) << caller.output() << desktop.log();
        card = readUntil(bus, phone, *phoneWindow,
                         [&](const Accessible& window) { return showsAny(bus, window, shownAs("Hang up")); });
        ASSERT_TRUE(card);
        EXPECT_TRUE(speaks(card, words));
        shootWhenStill(screen, *leastPhone, shot("call-answered"));
        const auto hangUp = shownNode(bus, *card, shownAs("Hang up"), QStringLiteral("push button"));
        ASSERT_TRUE(hangUp);
        clickOn(hangUp->second);
        EXPECT_EQ(caller.wait(30s), 0) << caller.output() << desktop.log();

        // English chosen in the appearance settings with the pointer: every open window speaks it, and so
        // does the notification-area icon's menu, which a panel started now shows.
        if (language == "ru") {
            const Catalogued english = words;
            ASSERT_TRUE(bus.followShown());
            sip::testing::ChildProcess panel;
            ASSERT_TRUE(
                panel.launch({"trayer", "--edge", "bottom", "--align", "right"}, desktop.folder() / "panel"));
            const std::optional<Accessible> trayMenu = theTrayMenu(bus, phone, screen, shot("tray-menu"));
            EXPECT_TRUE(speaks(trayMenu, words));
            const std::optional<Accessible> now = readAgain(bus, phone, *settingsWindow);
            ASSERT_TRUE(now);
            const std::set<QString> appearance = shownAs("Appearance");
            const std::vector<Accessible> entries = sections(*now);
            const auto place = std::find_if(entries.begin(), entries.end(), [&](const Accessible& each) {
                return appearance.contains(each.children.front().name);
            });
            ASSERT_NE(place, entries.end());
            const auto opened = openSection(static_cast<std::size_t>(place - entries.begin()));
            ASSERT_TRUE(opened);
            const std::optional<Accessible> page = opened->second;
            const auto picker = shownNode(bus, *page, shownAs("Language"));
            ASSERT_TRUE(picker) << page->names().join(QStringLiteral(" | ")).toStdString();
            clickOn(picker->second);
            std::optional<std::pair<Accessible, QRect>> englishEntry;
            ASSERT_TRUE(seen(
                [&] {
                    const std::optional<Accessible> open = readAgain(bus, phone, *settingsWindow);
                    englishEntry = open ? shownNode(bus, *open, {QStringLiteral("English")}) : std::nullopt;
                    return englishEntry.has_value();
                },
                20s));
            clickOn(englishEntry->second);
            const std::vector<std::tuple<std::string, Accessible, XWindow>> open = {
                {"phone", *phoneWindow, *leastPhone},
                {"settings", *settingsWindow, *leastSettings},
                {"recordings", *recordingsWindow, *leastRecordings}};
            // The open windows read together, in one look, until each speaks English: while the program
            // words them anew it answers the bus not at all, on a loaded machine for tens of seconds.
            std::vector<Accessible> windows;
            const auto inTheLook = [&windows](const Accessible& window) -> std::optional<Accessible> {
                const auto found =
                    std::find_if(windows.begin(), windows.end(),
                                 [&window](const Accessible& each) { return each.path == window.path; });
                return found == windows.end() ? std::nullopt : std::optional(*found);
            };
            seen(
                [&] {
                    windows = bus.windowsOf(phone.pid());
                    return std::all_of(open.begin(), open.end(), [&](const auto& each) {
                        return static_cast<bool>(speaksEnglish(inTheLook(std::get<1>(each)), english));
                    });
                },
                90s);
            for (const auto& [what, window, onScreen] : open) {
                EXPECT_TRUE(speaksEnglish(inTheLook(window), english)) << what;
                shootWhenStill(screen, onScreen, shot("english-" + what));
            }
            const std::optional<Accessible> trayMenuAfter =
                theTrayMenu(bus, phone, screen, shot("english-tray-menu"));
            EXPECT_TRUE(speaksEnglish(trayMenuAfter, english));
        }
        ProgramRun quit(desktop, {"--quit"});
        EXPECT_EQ(quit.waitForEnd(), 0) << quit;
        EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    }
}

// The texts holding a character of one of the blocks of code points (first, last).
QStringList writtenIn(const QStringList& texts, const std::vector<std::pair<char32_t, char32_t>>& blocks) {
    QStringList found;
    for (const QString& text : texts) {
        const QList<uint> points = text.toUcs4();
        if (std::any_of(points.begin(), points.end(), [&blocks](uint point) {
                return std::any_of(blocks.begin(), blocks.end(), [point](const auto& block) {
                    return point >= block.first && point <= block.second;
                });
            })) {
            found.append(text);
        }
    }
    return found;
}

const std::vector<std::pair<char32_t, char32_t>> kCyrillic = {{0x0400, 0x052f}, {0x1c80, 0x1c8f}, {0x2de0, 0x2dff},
                                                              {0xa640, 0xa69f}};
// Japanese punctuation, kana and kanji, full-width forms among them.
const std::vector<std::pair<char32_t, char32_t>> kJapanese = {
    {0x3000, 0x30ff}, {0x31f0, 0x31ff}, {0x3400, 0x4dbf}, {0x4e00, 0x9fff}, {0xf900, 0xfaff}, {0xff00, 0xffef}};

// With nothing stored and no TOVALIN_LANG, the system's locale decides as a person's desktop names it:
// a Serbian one with the @latin modifier, which Qt's own locale drops, gives the Latin catalogue's
// windows, with no Cyrillic letter; a Japanese one, for which no catalogue ships, gives English windows,
// and Qt's own dialogs inside them speak English too: the recordings' import, opened with the pointer,
// shows no Japanese character anywhere.
TEST(DesktopProgramSystemLanguages, TheLatinModifierGivesLatinWindowsAndALanguageWithoutACatalogueEnglishDialogs) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    AccessibilityBus bus;
    ASSERT_TRUE(bus.connected());
    struct SystemLocale {
        const char* what;
        std::map<std::string, std::string> environment;
        // The language the log says the windows speak, and that of the catalogue they speak from.
        std::string spoken;
        std::string catalogue;
        const std::vector<std::pair<char32_t, char32_t>>& foreign;
        bool openAFileDialog;
    };
    const std::vector<SystemLocale> locales = {
        {"sr-latin", {{"LANG", "sr_RS.UTF-8@latin"}}, "sr_Latn_RS", "sr_Latn", kCyrillic, false},
        {"sr-language-latin", {{"LANG", "sr_RS.UTF-8"}, {"LANGUAGE", "sr@latin"}}, "sr_Latn_RS", "sr_Latn",
         kCyrillic, false},
        {"ja", {{"LANG", "ja_JP.UTF-8"}}, "en", "en", kJapanese, true},
    };
    // Every catalogue holds the English sources; the German one stands for them all.
    const Catalogued english = cataloguedIn("de");
    for (const SystemLocale& locale : locales) {
        SCOPED_TRACE(locale.what);
        const bool inEnglish = locale.catalogue == "en";
        const Catalogued words = inEnglish ? english : cataloguedIn(locale.catalogue);
        const auto shownAs = [&](const char* source) {
            if (inEnglish) {
                return std::set<QString>{QString::fromUtf8(source)};
            }
            const auto found = words.translationsOf.find(QString::fromUtf8(source));
            return found == words.translationsOf.end() ? std::set<QString>{} : found->second;
        };
        const auto titledAs = [](const std::string& title) {
            return [title](const Accessible& window) { return window.name.toStdString() == title; };
        };
        const auto noneForeign = [&](const std::optional<Accessible>& window) -> ::testing::AssertionResult {
            if (!window) {
                return ::testing::AssertionFailure() << "no such window";
            }
            const QStringList foreign = writtenIn(window->names(), locale.foreign);
            if (!foreign.isEmpty()) {
                return ::testing::AssertionFailure() << window->name.toStdString() << ": "
                                                     << foreign.join(QStringLiteral(" | ")).toStdString();
            }
            return ::testing::AssertionSuccess();
        };
        Desktop desktop(Desktop::Screen::x11);
        for (const auto& [variable, value] : locale.environment) {
            desktop.also[variable] = value;
        }
        desktop.also["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1";
        if (locale.openAFileDialog) {
            // The recordings in a window of their own, as the other arrangements draw them in a tab.
            storeOnlyTheArrangement(desktop, core::Layout::windows);
        }
        ProgramRun phone(desktop, {});
        ASSERT_TRUE(desktop.logShows("ui: speaking " + locale.spoken + ";")) << phone << desktop.log();

        // The first window, what is reported, under its title in the language and speaking it whole.
        const std::string reported =
            inEnglish ? std::string("What is reported")
                      : wordsFor(locale.catalogue, QStringLiteral("TelemetryNotice"),
                                 QStringLiteral("What is reported"));
        // Found on the bus: xdotool's search matches no title with a letter outside ASCII, as "Š".
        std::optional<Accessible> read = standingWindow(bus, phone, titledAs(reported), 60s);
        ASSERT_TRUE(read) << reported << desktop.log();
        std::optional<XWindow> notice;
        ASSERT_TRUE(seen([&] { return (notice = xWindowOf(bus, *read)).has_value(); }, 20s));
        shootWhenStill(screen, *notice, std::string("system-locale-") + locale.what);
        read = readAgain(bus, phone, *read);
        EXPECT_TRUE(inEnglish ? speaksEnglish(read, words) : speaks(read, words));
        EXPECT_TRUE(noneForeign(read));
        ASSERT_TRUE(read);

        if (locale.openAFileDialog) {
            // Read to its end with the wheel, and Continue; the arrangement kept.
            const std::string arrangement = "How should the phone look?";
            ASSERT_TRUE(continuedToTheEnd(bus, *read, *notice, shownAs("Continue"), arrangement))
                << desktop.log();
            const std::optional<Accessible> shape = standingWindow(bus, phone, titledAs(arrangement));
            ASSERT_TRUE(shape) << desktop.log();
            EXPECT_TRUE(noneForeign(shape));
            const auto keep = shownNode(bus, *shape, shownAs("Keep this one"), QStringLiteral("push button"));
            ASSERT_TRUE(keep);
            clickOn(keep->second);
            ASSERT_TRUE(seen([&] { return windowsFound(titledExactly(arrangement)).empty(); }, 10s));

            // The recordings window from the phone's button, and its corner's menu.
            std::optional<Accessible> phoneWindow = standingWindow(bus, phone, titledAs("Tovalin"));
            ASSERT_TRUE(phoneWindow) << desktop.log();
            EXPECT_TRUE(noneForeign(phoneWindow));
            phoneWindow = readUntil(bus, phone, *phoneWindow, [&](const Accessible& window) {
                return showsAny(bus, window, shownAs("Recordings"));
            });
            ASSERT_TRUE(phoneWindow);
            const auto recordingsKey =
                shownNode(bus, *phoneWindow, shownAs("Recordings"), QStringLiteral("push button"));
            ASSERT_TRUE(recordingsKey) << phoneWindow->names().join(QStringLiteral(" | ")).toStdString();
            clickOn(recordingsKey->second);
            const QString phonePath = phoneWindow->path;
            std::optional<Accessible> recordings = standingWindow(
                bus, phone, [&](const Accessible& window) { return window.path != phonePath; });
            ASSERT_TRUE(recordings) << desktop.log();
            recordings = readUntil(bus, phone, *recordings, [&](const Accessible& window) {
                return showsAny(bus, window, shownAs("Actions"));
            });
            ASSERT_TRUE(recordings);
            EXPECT_TRUE(noneForeign(recordings));
            const auto corner = shownNode(bus, *recordings, shownAs("Actions"), QStringLiteral("push button"));
            ASSERT_TRUE(corner) << recordings->names().join(QStringLiteral(" | ")).toStdString();
            clickOn(corner->second);
            recordings = readUntil(bus, phone, *recordings, [&](const Accessible& window) {
                return showsAny(bus, window, shownAs("Import from file(s)"));
            });
            ASSERT_TRUE(recordings);
            const auto importing = shownNode(bus, *recordings, shownAs("Import from file(s)"));
            ASSERT_TRUE(importing) << recordings->names().join(QStringLiteral(" | ")).toStdString();
            clickOn(importing->second);

            // Qt's file dialog, read once it has filled: the program's words and Qt's own in English.
            const std::set<QString> programs = {QStringLiteral("Look in:"), QStringLiteral("File name:"),
                                                QStringLiteral("Files of type:"), QStringLiteral("Open"),
                                                QStringLiteral("Cancel")};
            const std::set<QString> qts = {QStringLiteral("Back"), QStringLiteral("Parent Directory"),
                                           QStringLiteral("Create New Folder"), QStringLiteral("Detail View"),
                                           QStringLiteral("Name"), QStringLiteral("Date Modified")};
            std::optional<Accessible> dialog =
                standingWindow(bus, phone, titledAs("Import conversations"));
            ASSERT_TRUE(dialog) << desktop.log();
            const auto showsAll = [](const Accessible& window, const std::set<QString>& texts) {
                const QStringList names = window.names();
                return std::all_of(texts.begin(), texts.end(),
                                   [&names](const QString& text) { return names.contains(text); });
            };
            dialog = readUntil(bus, phone, *dialog, [&](const Accessible& window) {
                return showsAll(window, programs) && (showsAll(window, qts) || !noneForeign(window));
            });
            ASSERT_TRUE(dialog);
            const QString said = dialog->names().join(QStringLiteral(" | "));
            EXPECT_TRUE(showsAll(*dialog, programs)) << said.toStdString();
            EXPECT_TRUE(showsAll(*dialog, qts)) << said.toStdString();
            EXPECT_TRUE(noneForeign(dialog));
            const QRect box = bus.boxOf(*dialog);
            shootWhenStill(screen, XWindow{.x = box.x(), .y = box.y(), .width = box.width(), .height = box.height()},
                           std::string("system-locale-") + locale.what + "-file-dialog");
            const auto cancel = shownNode(bus, *dialog, {QStringLiteral("Cancel")}, QStringLiteral("push button"));
            ASSERT_TRUE(cancel) << said.toStdString();
            clickOn(cancel->second);
            const QString dialogPath = dialog->path;
            EXPECT_TRUE(seen(
                [&] {
                    const std::vector<Accessible> standing = standingWindows(bus, phone);
                    return std::none_of(standing.begin(), standing.end(),
                                        [&](const Accessible& window) { return window.path == dialogPath; });
                },
                20s))
                << "the file dialog stayed open";
        }
        ProgramRun quit(desktop, {"--quit"});
        EXPECT_EQ(quit.waitForEnd(), 0) << quit;
        EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    }
}

TEST(DesktopProgramFirstStart, TheArrangementChosenIsTheOneTheNextProcessStandsIn) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    Desktop desktop(Desktop::Screen::x11);
    storeAlicesLine(desktop);
    const fs::path state = desktop.profile() / "Logs" / "tovalin";
    fs::create_directories(state);
    std::ofstream(state / "telemetry.json")
        << R"({"instanceId":"3f2b8c1e-5d4a-4c6b-9e7f-1a2b3c4d5e6f","noticeSeen":"0.6.0"})";
    ProgramRun first(desktop, {});
    const std::optional<XWindow> question = theSettledWindow(screen, "--name '^How should the phone look'", 30s);
    ASSERT_TRUE(question) << first << desktop.log();
    const std::optional<XWindow> standing = theOneWindowCalled("Tovalin", 30s);
    ASSERT_TRUE(standing) << desktop.log();
    EXPECT_EQ(standing->width, 420);
    const XWindow choice = *question;
    screen.shoot(choice, "first-start-shape-question");
    // The six arrangements stand three across; Compact is the third of the first row.
    xdotool("mousemove " + std::to_string(choice.x + 460) + " " + std::to_string(choice.y + 100) + " click 1");
    xdotool("mousemove " + std::to_string(choice.x + choice.width / 2) + " " +
            std::to_string(choice.y + choice.height - 30) + " click 1");
    ASSERT_TRUE(desktop.logShows("ui: restarting into the compact arrangement", 30s)) << desktop.log();
    EXPECT_EQ(first.waitForEnd(60s), 0) << first << desktop.log();

    // The next process stands in the narrow phone and asks the last question.
    ASSERT_TRUE(desktop.logHolds([](const std::string& log) {
        const std::size_t restart = log.find("ui: restarting into the compact arrangement");
        return restart != std::string::npos && log.find("ui: start: the first frame at ", restart) != std::string::npos;
    }, 60s)) << desktop.log();
    std::optional<XWindow> narrow;
    ASSERT_TRUE(seen([&] {
        narrow = theOneWindowCalled("Tovalin", 0s);
        return narrow && narrow->width == 300;
    }, 30s)) << desktop.log();
    shootWhenStill(screen, *narrow, "first-start-compact-phone");
    EXPECT_TRUE(windowsFound("--name '^How should the phone look'").empty());
    EXPECT_TRUE(windowsFound("--name '^Add to the menu'").empty());
    // The first process left half built, and nothing of it read what had already gone.
    EXPECT_EQ(desktop.log().find("TypeError"), std::string::npos) << desktop.log();
    EXPECT_NE(core::testing::readFile(desktop.profile() / "Application Support" / "tovalin" / "windows.ini")
                  .find("layout-1=true"),
              std::string::npos);
    ProgramRun quit(desktop, {"--quit"});
    EXPECT_EQ(quit.waitForEnd(), 0) << quit;
    EXPECT_TRUE(seen([] { return windowsCalled("Tovalin").empty(); }, 30s)) << desktop.log();
}

// The colours in a picture, every fourth pixel across and down.
std::size_t coloursIn(const QImage& picture) {
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 4) {
        for (int x = 0; x < picture.width(); x += 4) {
            colours.insert(picture.pixel(x, y));
        }
    }
    return colours.size();
}

// Made-up calls are played only in a profile marked as one to throw away; there the phone photographs
// the scenes it is given and ends, and none of its calls reaches the history.
TEST(DesktopProgramScreenshots, AThrowawayProfileIsPhotographedAndNothingIsKept) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    Desktop desktop(Desktop::Screen::x11);
    // Webhooks go to a port that counts its callers: a made-up call must reach none.
    CountedPort hooks;
    ASSERT_NE(hooks.port, 0);
    // The diagnostics scene takes the office line down and photographs its registration coming back.
    storeAlicesLine(desktop, [&hooks](core::StoredConfiguration& configuration) {
        configuration.accounts.front().id = "line-office";
        core::WebhookSettings webhooks;
        webhooks.enabled = true;
        webhooks.url = "http://127.0.0.1:" + std::to_string(hooks.port) + "/calls";
        core::putGroup(configuration, "webhooks", core::asText(webhooks), core::defaultConfigLayout().integration);
    });
    const fs::path into = desktop.folder() / "pictures";
    // The capture scene is refused while the telephone stands in the middle of the window.
    const std::vector<std::string> arguments = {"--screenshot", " dialer, ,call , capture,diagnostics",
                                                "--screenshot-into", into.string()};

    ProgramRun refused(desktop, arguments);
    EXPECT_EQ(refused.waitForEnd(), 2) << refused;
    EXPECT_NE(refused.err().find("TOVALIN_PROFILE"), std::string::npos) << refused;
    EXPECT_FALSE(fs::exists(into));

    std::ofstream(desktop.profile() / "throwaway") << "";
    ProgramRun shots(desktop, arguments);
    ASSERT_EQ(shots.waitForEnd(180s), 0) << shots << desktop.log();
    const auto photographed = [&](const fs::path& folder, const char* scene) {
        const QImage picture(QString::fromStdString((folder / (std::string(scene) + ".png")).string()));
        ASSERT_FALSE(picture.isNull()) << scene << desktop.log();
        EXPECT_GT(picture.width(), 100) << scene;
        EXPECT_GT(coloursIn(picture), 2u) << scene;
        const fs::path copy = fs::path(TOVALIN_SCREENSHOTS_DIR) / ("shell-screenshot-" + std::string(scene) + ".png");
        fs::create_directories(copy.parent_path());
        fs::copy_file(folder / (std::string(scene) + ".png"), copy, fs::copy_options::overwrite_existing);
    };
    photographed(into, "dialer");
    photographed(into, "call");
    photographed(into, "diagnostics");
    EXPECT_EQ(std::distance(fs::directory_iterator(into), fs::directory_iterator()), 3);
    EXPECT_TRUE(desktop.logShows("screenshots: call: ", 0s)) << desktop.log();
    EXPECT_TRUE(desktop.logShows("ui: webhooks to http://127.0.0.1:" + std::to_string(hooks.port), 0s))
        << desktop.log();
    EXPECT_EQ(hooks.accepted(), 0);
    EXPECT_TRUE(desktop.logShows("screenshots: the capture scene needs a phone assembled without the telephone module",
                                 0s))
        << desktop.log();

    // Assembled without its telephone, the phone shows a made-up meeting being captured.
    {
        container::Settings settings(desktop.settingsFile(), container::noProtection());
        ASSERT_EQ(settings.load(), container::SettingsStatus::ok);
        settings.setDisabledPlugins({"tovalin"});
        ASSERT_EQ(settings.save(), container::SettingsStatus::ok);
    }
    const fs::path meeting = desktop.folder() / "meeting";
    ProgramRun capture(desktop, {"--screenshot", "capture", "--screenshot-capturing", "Weekly review",
                                 "--screenshot-into", meeting.string()});
    ASSERT_EQ(capture.waitForEnd(180s), 0) << capture << desktop.log();
    photographed(meeting, "capture");

    // The made-up call is in no history, and the phone wrote nothing of its own outside the profile.
    const fs::path database = desktop.profile() / "Application Support" / "tovalin" / "tovalin.db";
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << database;
    sqlite3_stmt* rows = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(handle, "SELECT COUNT(*) FROM calls;", -1, &rows, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(rows), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(rows, 0), 0);
    sqlite3_finalize(rows);
    sqlite3_close(handle);
    for (const auto& entry : fs::recursive_directory_iterator(desktop.home())) {
        EXPECT_EQ(fs::relative(entry.path(), desktop.home()).string().find("tovalin"), std::string::npos)
            << entry.path();
    }
}

// A conversation of two sides taking turns every four seconds, seeded as a profile for pictures
// keeps it: the recording under its fixed name, its reading and an answer written about it.
void seedTheConversationForPictures(const Desktop& desktop) {
    const fs::path data = desktop.profile() / "Application Support" / "tovalin";
    const fs::path file = data / "recordings" / "2026" / "shot.mp3";
    fs::create_directories(file.parent_path());
    constexpr int kSeconds = 70;
    {
        media::Mp3Encoder encoder;
        ASSERT_EQ(encoder.open(file, {16000, 2, 32}), core::EncoderStatus::ok);
        std::vector<std::int16_t> near(16000 * kSeconds);
        std::vector<std::int16_t> far(near.size());
        for (std::size_t at = 0; at < near.size(); ++at) {
            const bool nearSpeaks = (at / 64000) % 2 == 0;
            const double wave = std::sin(2.0 * std::numbers::pi * (nearSpeaks ? 190.0 : 115.0) * at / 16000.0);
            (nearSpeaks ? near : far)[at] = static_cast<std::int16_t>(12000.0 * wave);
        }
        ASSERT_EQ(encoder.write(near, far), core::EncoderStatus::ok);
        ASSERT_EQ(encoder.finish(), core::EncoderStatus::ok);
    }
    storage::SqliteStore store;
    ASSERT_EQ(store.open(data / "tovalin.db"), core::StoreStatus::ok) << store.lastError();
    core::Recording recording;
    recording.id = "shot-conversation";
    recording.account_id = "line-office";
    recording.direction = core::CallDirection::incoming;
    recording.started_at = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()) -
                           std::chrono::hours(2);
    recording.duration_ms = kSeconds * 1000;
    recording.party_count = 1;
    recording.remote_number = "206";
    recording.title = "Delivery dates for the spring order";
    recording.file_path = "2026/shot.mp3";
    recording.sample_rate = 16000;
    recording.bytes = static_cast<std::int64_t>(fs::file_size(file));
    ASSERT_EQ(store.save(recording), core::StoreStatus::ok) << store.lastError();
    core::Transcript reading;
    reading.id = "shot-reading";
    reading.recording_id = recording.id;
    reading.status = core::TranscriptStatus::done;
    reading.is_primary = true;
    reading.requested_at = recording.started_at;
    reading.completed_at = recording.started_at;
    reading.audio_ms = recording.duration_ms;
    const std::vector<std::string> lines = {
        "Good morning, this is the office.", "Hello, I am calling about the spring order.",
        "Of course, which dates do you need?", "The first delivery in the second week of March.",
        "That works; the rest follows two weeks later.", "Good, please send the confirmation.",
        "It goes out this afternoon.", "Thank you, goodbye.", "Goodbye."};
    for (std::size_t at = 0; at < lines.size(); ++at) {
        core::TranscriptSegment line;
        line.ordinal = static_cast<std::int32_t>(at);
        line.start_ms = static_cast<std::int64_t>(at) * 8000;
        line.end_ms = line.start_ms + 3500;
        line.voice = at % 2 == 0 ? "near" : "far";
        line.text = lines[at];
        reading.segments.push_back(line);
    }
    ASSERT_EQ(store.save(reading), core::StoreStatus::ok) << store.lastError();
    core::Artifact answer;
    answer.id = "shot-answer";
    answer.recordingId = recording.id;
    answer.transcriptId = reading.id;
    answer.templateName = "Summary";
    answer.kind = core::ArtifactKind::summary;
    answer.status = core::ArtifactStatus::done;
    answer.content = "The caller fixed the spring order's deliveries: the first in the second week of March, "
                     "the rest two weeks later. The office sends the confirmation this afternoon.";
    answer.requestedAt = recording.started_at;
    answer.completedAt = recording.started_at;
    ASSERT_EQ(store.save(answer), core::StoreStatus::ok) << store.lastError();
}

// The library's scenes photograph the seeded conversation: its player alone, its reading with the
// line under the playhead, and its answer; the prompter's scenes tell the office's scripts.
TEST(DesktopProgramScreenshots, TheSeededConversationIsPhotographedWithItsReadingAndItsAnswer) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    Desktop desktop(Desktop::Screen::x11);
    // The prompter is allowed, so its window stands for its scenes.
    storeAlicesLine(desktop, [](core::StoredConfiguration& stored) {
        core::putGroup(stored, "realtime", R"({"offered":true})", "realtime");
    });
    answerTheFirstStart(desktop);
    std::ofstream(desktop.profile() / "throwaway") << "";
    const fs::path office = desktop.folder() / "office.json";
    std::ofstream(office) << R"({"prompter": {
        "selling": {"number": "211", "assistant": "Objection help", "turns": [
            {"voice": "far", "text": "The price is too high for us this year."},
            {"voice": "near", "text": "I see. What did you plan to spend?",
             "answer": "Ask what the budget has to cover, then offer the smaller package."}]},
        "interpreting": {"number": "205", "assistant": "Live translation", "turns": [
            {"voice": "far", "text": "Bonjour, je vous appelle pour la livraison.",
             "answer": "Hello, I am calling about the delivery."}]}}})";
    const fs::path into = desktop.folder() / "pictures";
    // A first run lays the library's tables down, as any first start does.
    ProgramRun first(desktop, {"--screenshot", "nothing", "--screenshot-into", into.string()});
    ASSERT_EQ(first.waitForEnd(120s), 0) << first << desktop.log();
    EXPECT_TRUE(desktop.logShows("screenshots: there is no scene called nothing", 0s)) << desktop.log();
    seedTheConversationForPictures(desktop);
    if (HasFatalFailure()) {
        return;
    }
    ProgramRun shots(desktop, {"--screenshot", "recordings,transcript,digest,prompter-sales,prompter-translation",
                               "--screenshot-into", into.string(), "--screenshot-content", office.string()});
    ASSERT_EQ(shots.waitForEnd(180s), 0) << shots << desktop.log();
    for (const char* scene : {"recordings", "transcript", "digest", "prompter-sales", "prompter-translation"}) {
        const QImage picture(QString::fromStdString((into / (std::string(scene) + ".png")).string()));
        ASSERT_FALSE(picture.isNull()) << scene << desktop.log();
        EXPECT_GT(coloursIn(picture), 2u) << scene;
        if (std::string(scene) == "recordings") {
            // Both sides' turns stand as bars over the player's width, not as two flat lines.
            const QRgb paper = picture.pixel(picture.width() / 2, picture.height() / 2);
            int ink = 0;
            for (int y = picture.height() - 125; y < picture.height() - 40; ++y) {
                for (int x = 90; x < picture.width() - 90; ++x) {
                    ink += picture.pixel(x, y) != paper ? 1 : 0;
                }
            }
            EXPECT_GT(ink, 8000);
        }
        const fs::path copy = fs::path(TOVALIN_SCREENSHOTS_DIR) / ("shell-screenshot-" + std::string(scene) + ".png");
        fs::create_directories(copy.parent_path());
        fs::copy_file(into / (std::string(scene) + ".png"), copy, fs::copy_options::overwrite_existing);
    }
}

// Where the settings window's controls stand, from its top left corner: the window is 620 wide and
// its section list 160, so these hold as long as the sections and the pages keep their places.
struct SettingsSpot {
    int x;
    int y;
};
constexpr SettingsSpot kAccountsSection{80, 78};
constexpr SettingsSpot kCallsSection{80, 160};
constexpr SettingsSpot kAddAccount{571, 40};
constexpr SettingsSpot kFirstCodecDown{588, 87};

void clickIn(const XWindow& window, SettingsSpot spot) {
    xdotool("mousemove " + std::to_string(window.x + spot.x) + " " + std::to_string(window.y + spot.y) + " click 1");
}

// The settings window as the screen shows it.
struct SettingsOnScreen {
    const ScreenReader& screen;
    XWindow window;

    QImage shown() const { return screen.now().copy(window.x, window.y, window.width, window.height); }
    // Each press waits for the window to have drawn what the one before it brought.
    bool pressAndSee(SettingsSpot spot) const {
        const QImage before = shown();
        clickIn(window, spot);
        return seen([&] { return shown() != before; }, 10s);
    }
};

// Whether a window of the phone has the keyboard. A loaded window manager hands it over after a
// click later than a key pressed straight after the click arrives, and that key would be lost.
bool thePhoneHasTheKeyboard() {
    FILE* asking = ::popen("xdotool getwindowfocus getwindowname 2>/dev/null", "r");
    char name[64] = {};
    const bool read = asking != nullptr && std::fgets(name, sizeof name, asking) != nullptr;
    if (asking != nullptr) {
        ::pclose(asking);
    }
    return read && std::string(name) == "Tovalin\n";
}

// Ctrl+, on the phone that has the keyboard opens the settings beside it; nothing when they never drew.
std::optional<SettingsOnScreen> openTheSettings(const ScreenReader& screen) {
    seen(thePhoneHasTheKeyboard, 5s);
    xdotool("key ctrl+comma");
    const std::optional<XWindow> shown = theOneWindowCalled("Settings", 10s);
    if (!shown) {
        return std::nullopt;
    }
    SettingsOnScreen settings{screen, *shown};
    if (!seen([&] { return coloursIn(settings.shown()) > 8; }, 10s)) {
        return std::nullopt;
    }
    return settings;
}

// Alice's line typed into a new line's card: its first field has the cursor; Tab goes on from field to
// field, and to the button that unfolds the server's settings, where the registrar's port is third. The
// cursor stays in the port.
void typeAlicesLine(const std::string& domain, std::uint16_t port) {
    xdotool("type --delay 20 'Office'");
    xdotool("key Tab");
    xdotool("type --delay 20 'alice'");
    xdotool("key Tab");
    xdotool("type --delay 20 'alice-secret'");
    xdotool("key Tab");
    xdotool("type --delay 20 '" + domain + "'");
    xdotool("key Tab space Tab Tab Tab ctrl+a");
    xdotool("type --delay 20 '" + std::to_string(port) + "'");
}

// The whole road as a person walks it: a line added in the account card registers at the
// registrar; while a call to baresip is up the codecs are reordered, and the stack offers the new
// order from then on; the phone closes and starts again with the line and the order kept.
TEST(DesktopProgramWindow, ALineAddedInTheCardRegistersACodecOrderIsOfferedFromTheNextCallAndARestartKeepsBoth) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    sip::testing::Baresip far;
    ASSERT_TRUE(far.start()) << far.log();
    Desktop desktop(Desktop::Screen::x11);
    storeOnlyTheArrangement(desktop, core::Layout::windows);
    answerTheFirstStart(desktop);
    ProgramRun phone(desktop, {});
    ASSERT_TRUE(desktop.logShows("ui: start: the first frame at ")) << phone << desktop.log();
    const std::optional<XWindow> phoneShown = theOneWindowCalled("Tovalin", 10s);
    ASSERT_TRUE(phoneShown) << desktop.log();
    const XWindow window = *phoneShown;

    // Ctrl+, on the phone opens the settings beside it.
    xdotool("mousemove " + std::to_string(window.x + 150) + " " + std::to_string(window.y + 48) + " click 1");
    const std::optional<SettingsOnScreen> opened = openTheSettings(screen);
    ASSERT_TRUE(opened) << "the settings were not drawn" << desktop.log();
    const XWindow settings = opened->window;
    const auto shown = [&] { return opened->shown(); };
    const auto pressAndSee = [&](SettingsSpot spot) { return opened->pressAndSee(spot); };
    ASSERT_TRUE(pressAndSee(kAccountsSection));
    ASSERT_TRUE(pressAndSee(kAddAccount));
    typeAlicesLine("127.0.0.1", registrar().port);
    screen.shoot(settings, "road-card-filled");
    // On from the port through the proxy, the registrar, the expiry, the keypad tones and the answering
    // tick to Save, which the space bar presses.
    xdotool("key Tab Tab Tab Tab Tab Tab");
    const QImage card = shown();
    xdotool("key space");
    // The registrar took alice's digest: the stack logs its 200, and the card gives way to the line.
    ASSERT_TRUE(desktop.logShows("registration: registered line=account-1")) << desktop.log();
    ASSERT_TRUE(seen([&] { return shown() != card; }, 10s));

    // A call to baresip from the phone's field. The keyboard stays with the settings window until the
    // phone takes it (no window manager moves it), so the first letter is typed until it shows there.
    // Typed text is drawn near black, where the field's placeholder is grey and its cursor and line,
    // once it has the keyboard, are teal.
    const auto typedInTheField = [&] {
        const QImage field = screen.now().copy(window.x + 24, window.y + 34, 300, 28);
        int dark = 0;
        for (int y = 0; y < field.height(); ++y) {
            for (int x = 0; x < field.width(); ++x) {
                const QRgb pixel = field.pixel(x, y);
                dark += qRed(pixel) < 120 && qGreen(pixel) < 120 && qBlue(pixel) < 120 ? 1 : 0;
            }
        }
        return dark >= 5;
    };
    // The phone takes its field the moment it has the keyboard, which changes the field's look by
    // itself: nothing is typed before the keyboard is the phone's.
    const auto typedIntoThePhone = [&] {
        xdotool("search --onlyvisible --name '^Tovalin$' windowfocus");
        xdotool("mousemove " + std::to_string(window.x + 150) + " " + std::to_string(window.y + 48) + " click 1");
        if (!seen(thePhoneHasTheKeyboard, 2s)) {
            return false;
        }
        // Whatever an earlier try left in the field goes first.
        xdotool("key ctrl+a BackSpace");
        if (!seen([&] { return !typedInTheField(); }, 1s)) {
            return false;
        }
        xdotool("type 's'");
        return seen(typedInTheField, 1s);
    };
    // On a busy screen the rest of the address may still go astray; then it is typed again, as long
    // as no call was begun.
    const auto dialled = [&] {
        if (!seen(typedIntoThePhone, 20s)) {
            return false;
        }
        xdotool("type --delay 20 'ip:far@127.0.0.1:" + std::to_string(far.port) + "'");
        xdotool("key Return");
        return desktop.logShows("call: calling ", 10s);
    };
    bool began = false;
    for (int attempt = 0; attempt < 3 && !began; ++attempt) {
        began = dialled();
    }
    screen.shoot(settings, "road-registered");
    ASSERT_TRUE(began) << "no call was begun from the phone's field" << desktop.log();
    ASSERT_TRUE(desktop.logShows("call: connected call=call-1")) << far.log() << desktop.log();

    // The first codec goes one down while the call is up; the stack offers the new order from the next
    // call on.
    ASSERT_TRUE(pressAndSee(kCallsSection));
    clickIn(settings, kFirstCodecDown);
    EXPECT_TRUE(desktop.logShows("sip: offering G722/16000, opus/48000/2, PCMU/8000, PCMA/8000")) << desktop.log();
    screen.shoot(settings, "road-next-call");

    const std::optional<std::pair<int, int>> hangUp = waitForTheColour(screen, window, kHangUpRed, 30, 10s);
    ASSERT_TRUE(hangUp);
    screen.shoot(window, "road-in-call");
    clickAt(window, *hangUp);
    ASSERT_TRUE(desktop.logShows("call: hung up here call=call-1")) << desktop.log();

    ProgramRun quit(desktop, {"--quit"});
    EXPECT_EQ(quit.waitForEnd(), 0) << quit;
    EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();

    // Started again, the line registers with the password the keyring kept, and the order stands.
    const auto times = [&](const std::string& text) {
        const std::string log = desktop.log();
        int count = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
            ++count;
        }
        return count;
    };
    ProgramRun again(desktop, {});
    EXPECT_TRUE(seen([&] { return times("registration: registered line=account-1") == 2; }, 60s)) << desktop.log();
    EXPECT_EQ(times("sip: offering G722/16000, opus/48000/2, PCMU/8000, PCMA/8000"), 2) << desktop.log();
    const std::string stored = core::testing::readFile(desktop.settingsFile());
    EXPECT_NE(stored.find("\"username\": \"alice\""), std::string::npos) << stored;
    EXPECT_EQ(stored.find("alice-secret"), std::string::npos) << "the password is kept in the keyring alone";
    ProgramRun quitAgain(desktop, {"--quit"});
    EXPECT_EQ(quitAgain.waitForEnd(), 0) << quitAgain;
    EXPECT_EQ(again.waitForEnd(), 0) << again << desktop.log();
}

fs::path databaseOf(const Desktop& desktop) {
    return desktop.profile() / "Application Support" / "tovalin" / "tovalin.db";
}

std::vector<core::Recording> recordingRows(const fs::path& database) {
    storage::SqliteStore store;
    std::vector<core::Recording> rows;
    if (store.open(database) == core::StoreStatus::ok) {
        (void)store.recordings(core::RecordingQuery{}, rows);
    }
    return rows;
}

// Where the modules are: with the sections' list at its end Modules stands above About, and with the
// Modules page at its end the Telephone's tick stands above Transcription's, each so far above the
// window's foot, whichever height the window has.
constexpr int kModulesAboveTheFoot = 62;
constexpr int kTelephoneTickAboveTheFoot = 131;
constexpr SettingsSpot kOverTheSections{80, 150};
constexpr SettingsSpot kOverThePage{380, 150};
// The question's affirmative key, at its middle: Material's teal, the settings window's accent.
constexpr QRgb kAccentTeal = 0xff009688;

// The number of times the log holds the text.
int timesLogged(const Desktop& desktop, const std::string& text) {
    const std::string log = desktop.log();
    int count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
        ++count;
    }
    return count;
}

// The settings window as it stands now; it follows the phone's height, which the telephone's pages set.
std::optional<SettingsOnScreen> theSettingsNow(const ScreenReader& screen) {
    const std::optional<XWindow> shown = theSettledWindow(screen, titled("Settings"), 10s);
    if (!shown) {
        return std::nullopt;
    }
    return SettingsOnScreen{screen, *shown};
}

// Turns the wheel over the spot until what is under it goes no further, and the window is still.
void wheelToTheEnd(const SettingsOnScreen& settings, SettingsSpot spot) {
    xdotool("mousemove " + std::to_string(settings.window.x + spot.x) + " " +
            std::to_string(settings.window.y + spot.y) + " click --repeat 40 --delay 10 5");
    (void)shootWhenStill(settings.screen, settings.window, "settings-wheeled");
}

// The Modules page, scrolled to its end; the settings window as it then stands.
std::optional<SettingsOnScreen> openTheModules(const ScreenReader& screen) {
    std::optional<SettingsOnScreen> settings = theSettingsNow(screen);
    if (!settings) {
        return std::nullopt;
    }
    wheelToTheEnd(*settings, kOverTheSections);
    if (!settings->pressAndSee({80, settings->window.height - kModulesAboveTheFoot})) {
        return std::nullopt;
    }
    wheelToTheEnd(*settings, kOverThePage);
    return settings;
}

// Presses the Telephone's tick on the Modules page, which stands at its end.
void pressTheTelephonesTick(const SettingsOnScreen& settings) {
    wheelToTheEnd(settings, kOverThePage);
    clickIn(settings.window, {189, settings.window.height - kTelephoneTickAboveTheFoot});
}

// Where each field's line runs along its foot, from the top: at least 300 pixels of one colour darker
// than the page in a row, as no words run, the middle of the line's first row; a line two rows high
// counts once.
std::vector<std::pair<int, int>> fieldLinesIn(const QImage& picture) {
    std::vector<std::pair<int, int>> lines;
    int lastRow = -2;
    for (int y = 0; y < picture.height(); ++y) {
        int run = 0;
        int longest = 0;
        int endOfLongest = 0;
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            run = qGray(pixel) < 200 && x > 0 && pixel == picture.pixel(x - 1, y) ? run + 1 : 1;
            if (run > longest) {
                longest = run;
                endOfLongest = x;
            }
        }
        if (longest >= 300) {
            if (y != lastRow + 1) {
                lines.emplace_back(endOfLongest - longest / 2, y);
            }
            lastRow = y;
        }
    }
    return lines;
}

// The Telephone unticked on the Modules page: the question names what goes with it, and its key turns
// them off, which ends the stack; ticked again, the stack starts afresh with Recording and Buttons, which
// went off only because of it, the line registers again and a call from the phone's field reaches the
// far end and is recorded, as the recording settings say.
TEST(DesktopProgramWindow, TheTelephoneTurnedOffAndOnInTheModulesPageStopsAndStartsTheStackAndCallsAgain) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    StandingPhone standing;
    ASSERT_TRUE(standing.start([](core::StoredConfiguration& configuration) {
        inMultipleWindows(configuration);
        core::RecordingSettings recording;
        recording.policy = core::RecordingPolicy::always;
        recording.consent = core::ConsentPosture::silent;
        core::putGroup(configuration, "recording", core::asText(recording),
                       core::defaultConfigLayout().recording);
    }));
    auto& [screen, desktop, run, window] = standing;
    xdotool("mousemove " + std::to_string(window.x + 150) + " " + std::to_string(window.y + 48) + " click 1");
    ASSERT_TRUE(openTheSettings(screen)) << "the settings were not drawn" << desktop.log();
    const std::optional<SettingsOnScreen> modules = openTheModules(screen);
    ASSERT_TRUE(modules) << desktop.log();
    shootWhenStill(screen, modules->window, "modules-telephone-on");

    pressTheTelephonesTick(*modules);
    const std::optional<std::pair<int, int>> turnOff =
        waitForTheColour(screen, modules->window, kAccentTeal, 100, 10s);
    ASSERT_TRUE(turnOff) << "the question was not asked" << desktop.log();
    shootWhenStill(screen, modules->window, "modules-telephone-question");
    clickAt(modules->window, *turnOff);
    ASSERT_TRUE(desktop.logShows("ui: the telephone is off: the stack is stopped")) << *run << desktop.log();
    EXPECT_TRUE(desktop.logShows("container: off: recording blf tovalin")) << desktop.log();
    EXPECT_TRUE(seen([] { return !aliceIsBound(); }, 10s)) << registrar().log();
    // The pages the telephone took along have gone and the phone is shorter for it, the question gone
    // before them; the settings keep their height while open, so the row just unticked stays in view.
    ASSERT_TRUE(seen(
        [&] {
            const std::optional<XWindow> now = theOneWindow(titled("Tovalin"), 0ms);
            return now && now->height < window.height;
        },
        20s))
        << desktop.log();
    const std::optional<XWindow> settingsNow = theOneWindow(titled("Settings"), 0ms);
    ASSERT_TRUE(settingsNow);
    EXPECT_EQ(settingsNow->height, modules->window.height);
    const std::optional<SettingsOnScreen> off = theSettingsNow(screen);
    ASSERT_TRUE(off);
    EXPECT_EQ(windowsCalled("Tovalin").size(), 1u) << "the question stands in a window of its own";
    shootWhenStill(screen, off->window, "modules-telephone-off");

    pressTheTelephonesTick(*off);
    ASSERT_TRUE(desktop.logShows("container: tovalin is on")) << desktop.log();
    EXPECT_TRUE(desktop.logShows("container: recording is on")) << desktop.log();
    EXPECT_TRUE(desktop.logShows("container: blf is on")) << desktop.log();
    ASSERT_TRUE(desktop.logHolds([&](const std::string&) {
        return timesLogged(desktop, "registration: registered line=work") == 2;
    })) << desktop.log();
    EXPECT_TRUE(aliceIsBound());
    const std::optional<SettingsOnScreen> on = theSettingsNow(screen);
    ASSERT_TRUE(on);
    shootWhenStill(screen, on->window, "modules-telephone-on-again");

    sip::testing::Sipp far;
    far.life = kAPersonsPace;
    ASSERT_TRUE(far.launch("uas_answer.xml", {}, 0));
    ASSERT_TRUE(standing.dials(far));
    const std::optional<std::pair<int, int>> hangUp = waitForTheColour(screen, window, kHangUpRed, 30, 10s);
    ASSERT_TRUE(hangUp);
    clickAt(window, *hangUp);
    EXPECT_EQ(far.wait(30s), 0) << far.output() << desktop.log();
    EXPECT_TRUE(seen([&] { return recordingRows(databaseOf(desktop)).size() == 1; }, 10s)) << desktop.log();
    standing.quit();
}

// With the telephone off from the start nothing runs the SIP stack, and still: the theme chosen in the
// window is stored and a second start wears it; the Telephone ticked on in the Modules page starts the
// stack, and the stored line registers.
TEST(DesktopProgramWindow,
     WithTheTelephoneOffFromTheStartAThemeIsStoredAndTickingTheTelephoneRegistersTheLine) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    AccessibilityBus bus;
    ASSERT_TRUE(bus.connected());
    Desktop desktop(Desktop::Screen::x11);
    desktop.also["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1";
    storeAlicesLine(desktop, inMultipleWindows);
    answerTheFirstStart(desktop);
    {
        container::Settings container(desktop.settingsFile(), container::noProtection());
        ASSERT_EQ(container.load(), container::SettingsStatus::ok);
        container.setDisabledPlugins({"tovalin"});
        ASSERT_EQ(container.save(), container::SettingsStatus::ok);
    }
    const auto storedTheme = [&] {
        container::Settings reread(desktop.settingsFile(), container::noProtection());
        (void)reread.load();
        core::StoredConfiguration stored;
        (void)core::ConfigStore(plugins::didazuro::settingsDocument(reread), core::defaultConfigLayout())
            .load(stored);
        return core::appearanceFrom(core::groupText(stored, "appearance")).theme;
    };
    {
        ProgramRun phone(desktop, {});
        ASSERT_TRUE(desktop.logShows("ui: the telephone is off: the stack is not started"))
            << phone << desktop.log();
        ASSERT_TRUE(desktop.logShows("ui: start: the first frame at ")) << phone << desktop.log();
        const std::optional<XWindow> shown = theSettledWindow(screen, titled("Tovalin"), 10s);
        ASSERT_TRUE(shown) << desktop.log();
        xdotool("mousemove " + std::to_string(shown->x + 210) + " " + std::to_string(shown->y + 30) +
                " click 1");
        const std::optional<SettingsOnScreen> opened = openTheSettings(screen);
        ASSERT_TRUE(opened) << "the settings were not drawn" << desktop.log();
        const std::optional<SettingsOnScreen> settings = theSettingsNow(screen);
        ASSERT_TRUE(settings);
        const auto wheel = [&](SettingsSpot spot, int turns) {
            xdotool("mousemove " + std::to_string(settings->window.x + spot.x) + " " +
                    std::to_string(settings->window.y + spot.y) + " click --repeat " + std::to_string(turns) +
                    " --delay 200 5");
            (void)shootWhenStill(screen, settings->window, "settings-wheeled");
        };
        // Appearance found in the list as a screen reader finds it, wherever the window opened the list
        // and however far a loaded machine let a turn of the wheel scroll it.
        std::optional<Accessible> settingsWindow = standingWindow(
            bus, phone, [](const Accessible& window) { return window.name == QStringLiteral("Settings"); });
        ASSERT_TRUE(settingsWindow) << desktop.log();
        ASSERT_TRUE(openSettingsSection(
            bus, phone, *settingsWindow,
            [](const std::vector<Accessible>& entries) -> std::optional<std::size_t> {
                const auto appearance = std::find_if(entries.begin(), entries.end(), [](const Accessible& entry) {
                    return entry.children.front().name == QStringLiteral("Appearance");
                });
                return appearance == entries.end() ? std::nullopt
                                                   : std::optional(static_cast<std::size_t>(appearance - entries.begin()));
            }));
        // The page's first two fields are the language's and the theme's, below the arrangements'
        // drawings: the wheel turns a step at a time until both show, and the theme's is pressed.
        std::vector<std::pair<int, int>> fields;
        ASSERT_TRUE(seen(
            [&] {
                fields = fieldLinesIn(settings->shown());
                if (fields.size() >= 2) {
                    return true;
                }
                wheel(kOverThePage, 1);
                return false;
            },
            30s))
            << "the language and the theme never showed";
        ASSERT_TRUE(settings->pressAndSee({fields[1].first, fields[1].second - 17}));
        shootWhenStill(screen, settings->window, "telephone-off-themes");
        // Default, Light, Dark: the keys go down the list from the theme in use to Dark and take it.
        xdotool("key Down Down Return");
        EXPECT_TRUE(seen([&] { return storedTheme() == core::Theme::dark; }, 10s))
            << core::testing::readFile(desktop.settingsFile());
        shootWhenStill(screen, settings->window, "telephone-off-dark");
        ProgramRun quit(desktop, {"--quit"});
        EXPECT_EQ(quit.waitForEnd(), 0) << quit;
        EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    }
    EXPECT_EQ(storedTheme(), core::Theme::dark);
    EXPECT_EQ(timesLogged(desktop, "registration: registered line=work"), 0) << desktop.log();

    ProgramRun again(desktop, {});
    ASSERT_TRUE(desktop.logHolds([&](const std::string&) {
        return timesLogged(desktop, "ui: start: the first frame at ") == 2;
    })) << again
        << desktop.log();
    const std::optional<XWindow> shown = theSettledWindow(screen, titled("Tovalin"), 10s);
    ASSERT_TRUE(shown) << desktop.log();
    // Dark, as stored: the page behind the phone's words is no longer light.
    const QImage phone = shootWhenStill(screen, *shown, "telephone-off-dark-again");
    EXPECT_LT(qGray(phone.pixel(phone.width() - 10, phone.height() / 2)), 128);
    xdotool("mousemove " + std::to_string(shown->x + 210) + " " + std::to_string(shown->y + 30) + " click 1");
    ASSERT_TRUE(openTheSettings(screen)) << "the settings were not drawn" << desktop.log();
    const std::optional<SettingsOnScreen> modules = openTheModules(screen);
    ASSERT_TRUE(modules) << desktop.log();
    pressTheTelephonesTick(*modules);
    ASSERT_TRUE(desktop.logShows("container: tovalin is on")) << desktop.log();
    ASSERT_TRUE(desktop.logShows("registration: registered line=work")) << desktop.log();
    EXPECT_TRUE(aliceIsBound());
    ProgramRun quit(desktop, {"--quit"});
    EXPECT_EQ(quit.waitForEnd(), 0) << quit;
    EXPECT_EQ(again.waitForEnd(), 0) << again << desktop.log();
}

// The first column of the one row a query over the program's database answers; -1 when it cannot be read.
int numberFrom(const Desktop& desktop, const std::string& query) {
    const fs::path database = desktop.profile() / "Application Support" / "tovalin" / "tovalin.db";
    sqlite3* handle = nullptr;
    int number = -1;
    if (sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* row = nullptr;
        if (sqlite3_prepare_v2(handle, query.c_str(), -1, &row, nullptr) == SQLITE_OK &&
            sqlite3_step(row) == SQLITE_ROW) {
            number = sqlite3_column_int(row, 0);
        }
        sqlite3_finalize(row);
    }
    sqlite3_close(handle);
    return number;
}

// A sound server of the test's own, which the phone is pointed at; what its start points this process
// at is put back for the tests after this one.
struct OwnSoundServer {
    OwnSoundServer() {
        for (const char* variable : {"HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_SERVER"}) {
            pointedAt.push_back(std::make_unique<core::testing::ScopedVariable>(variable, ::getenv(variable)));
        }
    }

    ::testing::AssertionResult startFor(Desktop& desktop) {
        if (!server.start()) {
            return ::testing::AssertionFailure() << "the sound server did not start";
        }
        desktop.also["PULSE_SERVER"] = ::getenv("PULSE_SERVER");
        desktop.also["PULSE_COOKIE"] = (server.root() / "home" / ".config" / "pulse" / "cookie").string();
        return ::testing::AssertionSuccess();
    }

    std::vector<std::unique_ptr<core::testing::ScopedVariable>> pointedAt;
    sip::testing::PulseServer server;
};

// A copy of pacat named zoom holds a meeting on the sound server, playing to its speakers and holding
// its microphone; the phone, told to record what it finds, records it.
::testing::AssertionResult zoomHoldsAMeetingThatIsRecorded(Desktop& desktop,
                                                           capture::testing::OtherApplication& meeting) {
    capture::testing::writeSound(desktop.folder() / "meeting.raw", capture::testing::tone(440, 30));
    if (!meeting.play(desktop.folder() / "meeting.raw", "speakers") || !meeting.record("mic")) {
        return ::testing::AssertionFailure() << "pacat would not play or record";
    }
    if (!desktop.logShows("capture: a conversation in zoom, and the answer for it is record", 30s)) {
        return ::testing::AssertionFailure() << "the meeting was not recorded " << desktop.log();
    }
    return ::testing::AssertionSuccess();
}

// Capture switched off in the Modules page while it records another application's conversation, its
// strip drawing the two sides on the phone all the while: the recording is finished and filed, the phone
// goes on as it was, and the module comes back on at its tick.
TEST(DesktopProgramWindow, CaptureTurnedOffWhileItRecordsFinishesTheRecordingAndThePhoneGoesOn) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    OwnSoundServer sound;
    StandingPhone standing;
    auto& [screen, desktop, run, window] = standing;
    ASSERT_TRUE(sound.startFor(desktop));
    ASSERT_TRUE(standing.start([](core::StoredConfiguration& configuration) {
        inMultipleWindows(configuration);
        core::putGroup(configuration, "capture",
                       R"({"enabled":true,"onFinding":"record","stripDrawing":"levels"})", "capture");
    }));
    capture::testing::OtherApplication meeting(desktop.folder(), "zoom", "Zoom Meeting");
    ASSERT_TRUE(zoomHoldsAMeetingThatIsRecorded(desktop, meeting));
    shootWhenStill(screen, window, "capture-recording");

    xdotool("mousemove " + std::to_string(window.x + 150) + " " + std::to_string(window.y + 48) + " click 1");
    ASSERT_TRUE(openTheSettings(screen)) << "the settings were not drawn" << desktop.log();
    const std::optional<SettingsOnScreen> modules = openTheModules(screen);
    ASSERT_TRUE(modules) << desktop.log();
    // Capture's tick stands fifth from the page's top.
    xdotool("mousemove " + std::to_string(modules->window.x + kOverThePage.x) + " " +
            std::to_string(modules->window.y + kOverThePage.y) + " click --repeat 40 --delay 10 4");
    const QImage top = shootWhenStill(screen, modules->window, "modules-capture-on");
    clickIn(modules->window, {189, 357});
    ASSERT_TRUE(desktop.logShows("container: off: capture")) << *run << desktop.log();
    EXPECT_TRUE(seen(
        [&] {
            return numberFrom(desktop, "SELECT COUNT(*) FROM recordings WHERE remote_number = 'zoom'") == 1;
        },
        10s));
    ASSERT_TRUE(seen([&] { return modules->shown() != top; }, 10s));
    shootWhenStill(screen, modules->window, "modules-capture-off");
    // The phone goes on: it still answers the channel and dials.
    sip::testing::Sipp far;
    far.life = kAPersonsPace;
    ASSERT_TRUE(far.launch("uas_answer.xml", {}, 0));
    ASSERT_TRUE(standing.dials(far)) << desktop.log();
    const std::optional<std::pair<int, int>> hangUp = waitForTheColour(screen, window, kHangUpRed, 30, 10s);
    ASSERT_TRUE(hangUp);
    clickAt(window, *hangUp);
    EXPECT_EQ(far.wait(30s), 0) << far.output() << desktop.log();

    clickIn(modules->window, {189, 357});
    ASSERT_TRUE(desktop.logShows("container: capture is on")) << desktop.log();
    meeting.quit();
    standing.quit();
    sound.server.stop();
}

// A profile in which the capture records whatever conversation it finds.
void recordingWhatItFinds(core::StoredConfiguration& configuration) {
    core::putGroup(configuration, "capture", R"({"enabled":true,"onFinding":"record"})", "capture");
}

// The meeting ends; its recording ends a few seconds after the conversation, its row finished.
::testing::AssertionResult zoomsMeetingEndsAndItsRecordingIsFiled(
    Desktop& desktop, capture::testing::OtherApplication& meeting) {
    meeting.quit();
    if (!seen(
            [&] {
                return numberFrom(desktop,
                                  "SELECT COUNT(*) FROM recordings WHERE remote_number = 'zoom' "
                                  "AND unfinished = 0") == 1;
            },
            30s)) {
        return ::testing::AssertionFailure() << "the recording was not filed " << desktop.log();
    }
    return ::testing::AssertionSuccess();
}

// The program's windows of the tooltip type: the balloon by the notification area's icon, which the
// icon itself, also a window of the program's, is not.
std::vector<XWindow> balloonsShown() {
    std::vector<XWindow> found = windowsFound("--class '^tovalin$'");
    std::erase_if(found, [](const XWindow& each) {
        const std::string type = propertyOf(each, "_NET_WM_WINDOW_TYPE");
        return type.find("_NET_WM_WINDOW_TYPE_TOOLTIP") == std::string::npos;
    });
    return found;
}

// Another application's conversation recorded, the reminder to tell the others stands by the
// notification area's icon; it goes once the recording has ended, also with the pointer resting on it,
// where the balloon would otherwise outlast its own timer.
TEST(DesktopProgramWindow, TheReminderOfARecordedConversationGoesWhenTheRecordingEnds) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    OwnSoundServer sound;
    StandingPhone standing;
    auto& [screen, desktop, run, window] = standing;
    ASSERT_TRUE(sound.startFor(desktop));
    sip::testing::ChildProcess panel;
    ASSERT_TRUE(panel.launch({"trayer", "--edge", "bottom", "--align", "right"}, desktop.folder() / "panel"));
    ASSERT_TRUE(standing.start(recordingWhatItFinds));
    // Away from the phone, where no hint of its keys comes up.
    xdotool("mousemove 900 500");
    capture::testing::OtherApplication meeting(desktop.folder(), "zoom", "Zoom Meeting");
    ASSERT_TRUE(zoomHoldsAMeetingThatIsRecorded(desktop, meeting));
    std::vector<XWindow> balloons;
    ASSERT_TRUE(seen([&] { return !(balloons = balloonsShown()).empty(); }, 20s)) << desktop.log();
    const XWindow balloon = balloons.front();
    screen.shoot(balloon, "capture-reminder");
    xdotool("mousemove " + std::to_string(balloon.x + balloon.width / 2) + " " +
            std::to_string(balloon.y + balloon.height / 2));

    ASSERT_TRUE(zoomsMeetingEndsAndItsRecordingIsFiled(desktop, meeting));
    EXPECT_TRUE(seen([&] { return balloonsShown().empty(); }, 5s)) << "the reminder outlasts its recording";
    screen.shoot(balloon, "capture-reminder-gone");
    standing.quit();
    sound.server.stop();
}

// On a desktop whose notification area is on the bus, the reminder goes out as a notification of
// the program's own, and the program closes it by the id the desktop gave once the recording has ended;
// a press on one of its messages brings the phone back.
TEST(DesktopProgramWindow, OnTheBusTheReminderOfARecordedConversationIsClosedWhenTheRecordingEnds) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    OwnSoundServer sound;
    StandingPhone standing;
    auto& [screen, desktop, run, window] = standing;
    ASSERT_TRUE(sound.startFor(desktop));
    tovalin::testing::TrayDesktopBus tray;
    ASSERT_TRUE(tray.serve());
    ASSERT_TRUE(standing.start(recordingWhatItFinds));
    capture::testing::OtherApplication meeting(desktop.folder(), "zoom", "Zoom Meeting");
    ASSERT_TRUE(zoomHoldsAMeetingThatIsRecorded(desktop, meeting));
    // The id of the last message posted whose heading passes: a capture that stops and starts again at
    // once is reminded of anew.
    const auto lastPosted = [&tray](const auto& heading) -> std::optional<uint> {
        std::optional<uint> last;
        for (const auto& each : tray.notifications->posted()) {
            if (heading(each.summary)) {
                last = each.id;
            }
        }
        return last;
    };
    const auto reminder = [&] {
        return lastPosted(
            [](const QString& summary) { return summary.startsWith(QStringLiteral("Recording ")); });
    };
    ASSERT_TRUE(seen([&] { return reminder().has_value(); }, 20s)) << desktop.log();
    EXPECT_EQ(std::ranges::count(tray.notifications->closed(), *reminder()), 0) << "closed while it holds";

    ASSERT_TRUE(zoomsMeetingEndsAndItsRecordingIsFiled(desktop, meeting));
    EXPECT_TRUE(seen([&] { return std::ranges::count(tray.notifications->closed(), *reminder()) == 1; }, 20s))
        << "the reminder outlasts its recording";

    // The icon pressed puts the phone away, which says so once; a press on that message brings it back.
    const auto phoneShown = [] { return !windowsFound(titled("Tovalin")).empty(); };
    ASSERT_TRUE(phoneShown());
    ASSERT_TRUE(tray.pressTheIcon()) << "no icon registered with the watcher";
    ASSERT_TRUE(seen([&] { return !phoneShown(); }, 20s)) << desktop.log();
    std::optional<uint> stillRunning;
    ASSERT_TRUE(seen(
        [&] {
            stillRunning = lastPosted([](const QString& summary) {
                return summary == QStringLiteral("The phone is still running");
            });
            return stillRunning.has_value();
        },
        20s));
    tray.pressTheMessage(*stillRunning);
    EXPECT_TRUE(seen(phoneShown, 20s)) << "a press on the message leaves the phone away " << desktop.log();
    for (const auto& each : tray.notifications->posted()) {
        EXPECT_FALSE(each.summary.isEmpty()) << "an empty message posted to take one back";
    }
    standing.quit();
    sound.server.stop();
}

// Capture allowed, the strip drawing its levels: the armed capture's drawing reads its levels, whichever
// came first at the start, the drawing or the capture's first sound; while the window is minimised it
// reads nothing, nor while another window covers it whole, as a call's drawing does not (on the screen
// with openbox: minimising takes a window manager).
TEST(DesktopProgramFramed, TheCapturesLevelsAreReadWhileTheWindowIsOnScreenAndNotBehindIt) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    OwnSoundServer sound;
    StandingPhone standing;
    auto& [screen, desktop, run, window] = standing;
    ASSERT_TRUE(sound.startFor(desktop));
    // Each second a drawing is read, the debug log says what it read.
    desktop.also["TOVALIN_LOG_LEVEL"] = "debug";
    ASSERT_TRUE(standing.start([](core::StoredConfiguration& configuration) {
        inMultipleWindows(configuration);
        core::putGroup(configuration, "capture", R"({"enabled":true,"stripDrawing":"levels"})", "capture");
    }));
    const auto reads = [&] {
        const std::string log = desktop.log();
        std::size_t count = 0;
        for (auto at = log.find("call=capture"); at != std::string::npos;
             at = log.find("call=capture", at + 1)) {
            ++count;
        }
        return count;
    };
    // The sound server's microphone is a steady tone.
    ASSERT_TRUE(seen([&] { return reads() >= 3; }, 20s)) << desktop.log();

    xdotool("windowminimize " + std::to_string(window.id));
    std::this_thread::sleep_for(1500ms);
    const std::size_t minimised = reads();
    std::this_thread::sleep_for(4s);
    EXPECT_EQ(reads(), minimised) << "the levels were read behind a minimised window";

    xdotool("windowactivate " + std::to_string(window.id));
    EXPECT_TRUE(seen([&] { return reads() >= minimised + 2; }, 20s)) << desktop.log();

    // Another application's window over the whole screen hides the phone as well as minimising does.
    sip::testing::ChildProcess cover;
    ASSERT_TRUE(cover.launch({"xmessage", "-geometry", "+0+0", "covering"}, desktop.folder() / "cover"));
    std::optional<XWindow> covering;
    ASSERT_TRUE(seen(
        [&] {
            const std::vector<XWindow> found = windowsFound("--class '^xmessage$'");
            covering = found.empty() ? std::nullopt : std::optional<XWindow>(found.front());
            return covering.has_value();
        },
        10s));
    xdotool("windowsize " + std::to_string(covering->id) + " 100% 100% windowmove " +
            std::to_string(covering->id) + " 0 0 windowactivate " + std::to_string(covering->id));
    std::this_thread::sleep_for(1500ms);
    const std::size_t covered = reads();
    std::this_thread::sleep_for(4s);
    EXPECT_EQ(reads(), covered) << "the levels were read behind a window that covers the phone";
    cover.stop();
    EXPECT_TRUE(seen([&] { return reads() >= covered + 2; }, 20s)) << desktop.log();
    standing.quit();
    sound.server.stop();
}

// A line removed in the settings while a call runs on it stays registered and carries the call; at
// hang-up it goes: unregistered at the registrar.
TEST(DesktopProgramWindow, ALineRemovedDuringACallStaysUntilTheCallEnds) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    AccessibilityBus bus;
    ASSERT_TRUE(bus.connected());
    StandingPhone standing(heardOnTheBus());
    ASSERT_TRUE(standing.start(inMultipleWindows));
    auto& [screen, desktop, run, window] = standing;
    sip::testing::Sipp far;
    far.life = kAPersonsPace;
    ASSERT_TRUE(standing.onALongCall(far));

    const std::optional<SettingsOnScreen> settings = openTheSettings(screen);
    ASSERT_TRUE(settings) << "the settings were not drawn" << desktop.log();
    // The line's row opens its card; its Delete asks, and the question's red key deletes. Found as a
    // screen reader finds them, wherever the card's fields put its keys.
    const std::optional<Accessible> settingsWindow = standingWindow(
        bus, *run, [](const Accessible& each) { return each.name == QStringLiteral("Settings"); });
    ASSERT_TRUE(settingsWindow) << desktop.log();
    ASSERT_TRUE(openSettingsSection(bus, *run, *settingsWindow,
                                    [](const std::vector<Accessible>& entries) -> std::optional<std::size_t> {
                                        for (std::size_t at = 0; at < entries.size(); ++at) {
                                            if (entries[at].children.front().name == QStringLiteral("Accounts")) {
                                                return at;
                                            }
                                        }
                                        return std::nullopt;
                                    }));
    // Presses the last node shown that the test picks, once the window shows one and stands still: the
    // page is wheeled down a step at a time until it does, as the open card runs past the window's foot,
    // and a press on a page that still moves after the wheel only stops it.
    const auto pressWhenShown = [&](const std::function<bool(const Accessible&)>& picked) {
        QRect box;
        QRect before;
        QImage drawn;
        readUntil(bus, *run, *settingsWindow, [&](const Accessible& now) {
            before = std::exchange(box, QRect());
            QImage shown = settings->shown();
            const bool still = shown == drawn;
            drawn = std::move(shown);
            now.visit([&](const Accessible& node) {
                if (picked(node)) {
                    const QRect shown = bus.boxOf(node);
                    box = shown.isEmpty() ? box : shown;
                }
            });
            if (box.isEmpty() && now.children.size() > 1) {
                const QRect page = bus.boxOf(now.children[1]).intersected(bus.boxOf(now));
                xdotool("mousemove " + std::to_string(page.center().x()) + " " + std::to_string(page.center().y()) +
                        " click 5");
            }
            return !box.isEmpty() && box == before && still;
        });
        if (!box.isEmpty()) {
            clickOn(box);
        }
        return !box.isEmpty();
    };
    const auto aDeleteKey = [](const Accessible& node) {
        return node.name == QStringLiteral("Delete") && node.role == QStringLiteral("push button");
    };
    // Whether the settings window, read again and again, comes to answer the test.
    const auto comesTo = [&](const std::function<bool(const Accessible&)>& test) {
        const std::optional<Accessible> read = readUntil(bus, *run, *settingsWindow, test);
        return read && test(*read);
    };
    const auto asks = [](const Accessible& now) {
        return now.find([](const Accessible& node) {
            return node.name == QStringLiteral("Delete this account?");
        }).has_value();
    };
    ASSERT_TRUE(pressWhenShown([](const Accessible& node) { return node.name.startsWith(QStringLiteral("alice@")); }))
        << "the line's row was not shown";
    // The card stands whole under its row, its keys in the window: nothing empty under the password's
    // note pushes them past the window's foot.
    EXPECT_TRUE(comesTo([&](const Accessible& now) { return now.find(aDeleteKey).has_value(); }))
        << "the card's keys are not in the window: "
        << readAgain(bus, *run, *settingsWindow).value_or(Accessible{}).names().join(QStringLiteral(" | ")).toStdString();
    shootWhenStill(screen, settings->window, "settings-line-card-during-a-call");
    ASSERT_TRUE(pressWhenShown(aDeleteKey))
        << "the line's card showed no Delete: "
        << readAgain(bus, *run, *settingsWindow).value_or(Accessible{}).names().join(QStringLiteral(" | ")).toStdString();
    // The question stands over the card; its own Delete, the last in the window, deletes.
    ASSERT_TRUE(comesTo(asks)) << "no question was asked";
    ASSERT_TRUE(pressWhenShown(aDeleteKey));
    ASSERT_TRUE(comesTo([&](const Accessible& now) { return !asks(now); })) << "the question stayed";
    shootWhenStill(screen, settings->window, "settings-removal-waits-for-the-call");

    // The page says the line leaves when the call on it ends; the call goes on over the line, which
    // stays registered while it lasts.
    EXPECT_EQ(desktop.log().find("registration: unregistering line=work"), std::string::npos) << desktop.log();
    EXPECT_FALSE(far.finished()) << far.output();
    const std::optional<std::pair<int, int>> hangUp = waitForTheColour(screen, window, kHangUpRed, 30, 10s);
    ASSERT_TRUE(hangUp);
    clickAt(window, *hangUp);
    EXPECT_EQ(far.wait(30s), 0) << far.output() << desktop.log();
    // At hang-up the removal is carried out: the line unregisters and leaves the settings file.
    ASSERT_TRUE(desktop.logShows("registration: unregistering line=work", 30s)) << desktop.log();
    EXPECT_TRUE(seen([&] {
        return core::testing::readFile(desktop.settingsFile()).find("\"username\": \"alice\"") == std::string::npos;
    }, 10s)) << core::testing::readFile(desktop.settingsFile());
    standing.quit();
}

// What the phone keeps when things go wrong under it: a kill during a call, a broken database or
// settings file, a full disk.

// Alice's line (or the user's, on the same registrar), recording every call without a notice, into the
// folder given (the default when empty).
void storeAliceRecordingEverything(const Desktop& desktop, const fs::path& folder = {},
                                   const std::string& user = "alice") {
    if (user != "alice") {
        ASSERT_EQ(secrets::makePlatformCredentialStore()->store(user + "@127.0.0.1", user + "-secret"),
                  secrets::SecretStatus::ok);
    }
    storeAlicesLine(desktop, [&folder, &user](core::StoredConfiguration& stored) {
        stored.accounts.front().username = user;
        core::RecordingSettings recording;
        recording.policy = core::RecordingPolicy::always;
        recording.consent = core::ConsentPosture::silent;
        recording.library = folder.string();
        recording.freeSpaceFloorMegabytes = 100;
        core::putGroup(stored, "recording", core::asText(recording), core::defaultConfigLayout().recording);
    });
}

// The files under the folder whose names end so.
std::vector<fs::path> filesEndingIn(const fs::path& folder, const std::string& ending) {
    std::vector<fs::path> found;
    std::error_code error;
    for (fs::recursive_directory_iterator walk(folder, error), end; !error && walk != end;
         walk.increment(error)) {
        if (walk->is_regular_file(error) && walk->path().string().ends_with(ending)) {
            found.push_back(walk->path());
        }
    }
    return found;
}

// The decoded length of an MP3 file in milliseconds; -1 when it does not decode.
std::int64_t soundLengthMs(const fs::path& file) {
    std::vector<std::int16_t> samples;
    media::Mp3Info info;
    if (media::decodeMp3(file, samples, info) != media::DecoderStatus::ok || info.sampleRate == 0) {
        return -1;
    }
    return static_cast<std::int64_t>(info.frames * 1000 / info.sampleRate);
}

struct CallRow {
    std::int64_t durationSeconds = -1;
    bool answered = false;
    std::string callId;
    std::string endReason;
};

std::vector<CallRow> callRows(const fs::path& database) {
    std::vector<CallRow> rows;
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, "SELECT duration_seconds, answered, call_id, end_reason FROM calls;",
                               -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                rows.push_back({sqlite3_column_int64(statement, 0), sqlite3_column_int(statement, 1) != 0,
                                reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)),
                                reinterpret_cast<const char*>(sqlite3_column_text(statement, 3))});
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
    return rows;
}

// The longest a call under way has been noted to last, in seconds; -1 while none is noted.
std::int64_t longestNotedUnderWay(const fs::path& database) {
    std::int64_t longest = -1;
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, "SELECT MAX(talked_seconds) FROM calls_under_way;", -1, &statement,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL) {
            longest = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
    return longest;
}

// Dials the address from the phone's field, as a person types it.
void dialAddress(const XWindow& window, const std::string& address) {
    xdotool("mousemove " + std::to_string(window.x + 150) + " " + std::to_string(window.y + 48) + " click 1");
    xdotool("type --delay 20 '" + address + "'");
    xdotool("key Return");
}

fs::path recordingsOf(const Desktop& desktop) {
    return desktop.profile() / "Application Support" / "tovalin" / "recordings";
}

// Whether the recording being written in the folder grows past the size within the limit.
bool recordingPasses(const fs::path& folder, std::uintmax_t bytes, std::chrono::milliseconds limit) {
    return seen(
        [&] {
            const auto partial = filesEndingIn(folder, ".mp3.partial");
            return !partial.empty() && fs::file_size(partial.front()) > bytes;
        },
        limit);
}

// The sizes the recording being written in the folder was seen at, oldest first, until it grows past
// the size within the limit; empty when it never did.
std::vector<std::uintmax_t> sizesUntilPast(const fs::path& folder, std::uintmax_t bytes,
                                           std::chrono::milliseconds limit) {
    std::vector<std::uintmax_t> sizes;
    const bool passed = seen(
        [&] {
            const auto partial = filesEndingIn(folder, ".mp3.partial");
            std::error_code gone;
            const std::uintmax_t size = partial.empty() ? 0 : fs::file_size(partial.front(), gone);
            if (!partial.empty() && !gone && (sizes.empty() || sizes.back() != size)) {
                sizes.push_back(size);
            }
            return !sizes.empty() && sizes.back() > bytes;
        },
        limit);
    return passed ? sizes : std::vector<std::uintmax_t>{};
}

// How many pixels of the picture are plainly red, as words said in red are drawn.
int reddish(const QImage& picture) {
    int found = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            found += qRed(pixel) > qGreen(pixel) + 60 && qRed(pixel) > qBlue(pixel) + 60 ? 1 : 0;
        }
    }
    return found;
}

// Whether the call's card says something in red, in the band between the call's name and the row of
// keys that holds the hang-up key.
bool theCardSaysSo(const ScreenReader& screen, const XWindow& window, std::pair<int, int> hangUp) {
    return reddish(screen.now().copy(window.x, window.y + hangUp.second - 60, window.width, 35)) > 100;
}

// Hangs the call up with the card's key, and waits until the phone says it did.
void hangUpFromTheCard(const ScreenReader& screen, const XWindow& window, const Desktop& desktop) {
    const std::optional<std::pair<int, int>> hangUp = waitForTheColour(screen, window, kHangUpRed, 30, 10s);
    ASSERT_TRUE(hangUp);
    clickAt(window, *hangUp);
    ASSERT_TRUE(desktop.logShows("call: hung up here call=", 10s)) << desktop.log();
}

// Alice's line recording every call, baresip as the far end and the first start answered: where the
// recorded calls' mishaps start.
// The box of the node of the phone's window that shows one of the texts, once it stands there.
std::optional<QRect> shownInThePhone(const AccessibilityBus& bus, const ProgramRun& run, const std::set<QString>& texts,
                                     std::chrono::milliseconds limit = 30s) {
    std::optional<QRect> box;
    seen(
        [&] {
            for (const Accessible& window : standingWindows(bus, run)) {
                if (window.name != QStringLiteral("Tovalin")) {
                    continue;
                }
                if (const auto found = shownNode(bus, window, texts)) {
                    box = found->second;
                    return true;
                }
            }
            return false;
        },
        limit);
    return box;
}

// Whether no node of the phone's window shows any of the texts within the limit.
bool goneFromThePhone(const AccessibilityBus& bus, const ProgramRun& run, const std::set<QString>& texts,
                      std::chrono::milliseconds limit = 30s) {
    return seen(
        [&] {
            for (const Accessible& window : standingWindows(bus, run)) {
                if (window.name == QStringLiteral("Tovalin") && shownNode(bus, window, texts)) {
                    return false;
                }
            }
            return true;
        },
        limit);
}

// The call on the card handed on blind to the number, as a person does it: the card's Transfer key,
// the number typed into the question that opens with the call parked, and Return.
::testing::AssertionResult handsOnBlind(StandingPhone& standing, const AccessibilityBus& bus, const std::string& to) {
    const std::optional<QRect> transfer = shownInThePhone(bus, *standing.run, {QStringLiteral("Transfer…")});
    if (!transfer) {
        return ::testing::AssertionFailure() << "no Transfer key on the card " << standing.desktop.log();
    }
    clickOn(*transfer);
    if (!standing.desktop.logShows(": held call=", 30s)) {
        return ::testing::AssertionFailure() << "the call was never parked " << standing.desktop.log();
    }
    xdotool("type --delay 20 '" + to + "'");
    xdotool("key Return");
    if (!standing.desktop.logShows("transferring it to sip:" + to + "@127.0.0.1", 30s)) {
        return ::testing::AssertionFailure() << "no REFER went " << standing.desktop.log();
    }
    return ::testing::AssertionSuccess();
}

// A blind transfer keeps its call on the card until the far end says how it went. One that takes the
// REFER with 202 and then says only "100 Trying", for ever, leaves the call up: its card says where it
// is going, with the keys that hang it up or take it back. Hung up, the far end has its BYE; taken
// back, it is taken off hold and the card is the call's again. One that refuses the REFER gives the
// call back saying so.
TEST(DesktopProgramWindow, ABlindTransferKeepsItsCardUntilTheFarEndSaysHowItWentAndIsHungUpOrTakenBackThere) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    AccessibilityBus bus;
    ASSERT_TRUE(bus.connected());
    const QString underWay = QStringLiteral("Transferring to carol…");
    const QString takeBackKey = QStringLiteral("Take back");
    const std::map<std::string, std::string> onlyTrying{
        {"CODE", "202"}, {"REASON", "Accepted"}, {"TRYING", ""}, {"TRYING_END", ""}};
    const struct {
        std::string what;
        std::map<std::string, std::string> far;
        std::string heard;
        QString says;
        bool takenBack;
    } rows[] = {
        {"never confirmed, hung up", onlyTrying, "transfer is at 100 Trying", underWay, false},
        {"never confirmed, taken back", onlyTrying, "transfer is at 100 Trying", underWay, true},
        {"refused",
         {{"CODE", "603"}, {"REASON", "Decline"}, {"TRYING", "<!--"}, {"TRYING_END", "-->"}},
         "transfer failed (603); giving the call back",
         QStringLiteral("The transfer did not go through. You are back on the call."),
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        StandingPhone standing(heardOnTheBus());
        ASSERT_TRUE(standing.start());
        auto& [screen, desktop, run, window] = standing;
        sip::testing::Sipp far;
        far.life = 180s;
        ASSERT_TRUE(far.launch("uas_held_then_refer_pending.xml", row.far, 0));
        ASSERT_TRUE(standing.dials(far));
        ASSERT_TRUE(handsOnBlind(standing, bus, "carol"));
        ASSERT_TRUE(desktop.logShows(row.heard, 30s)) << far.output() << desktop.log();
        ASSERT_TRUE(shownInThePhone(bus, *run, {row.says})) << desktop.log();
        if (row.says == underWay) {
            EXPECT_TRUE(shownInThePhone(bus, *run, {takeBackKey})) << desktop.log();
        } else {
            EXPECT_TRUE(goneFromThePhone(bus, *run, {takeBackKey, underWay})) << desktop.log();
        }
        const std::string shot = row.says != underWay ? "phone-transfer-refused"
                                 : row.takenBack      ? "phone-transfer-to-take-back"
                                                      : "phone-transfer-under-way";
        shootWhenStill(screen, window, shot);
        if (row.takenBack) {
            const std::optional<QRect> takeBack = shownInThePhone(bus, *run, {takeBackKey});
            ASSERT_TRUE(takeBack) << desktop.log();
            clickOn(*takeBack);
            ASSERT_TRUE(desktop.logShows("transfer taken back", 30s)) << desktop.log();
            ASSERT_TRUE(desktop.logShows(": taken off hold call=", 30s)) << desktop.log();
            EXPECT_TRUE(goneFromThePhone(bus, *run, {underWay, takeBackKey})) << desktop.log();
            // Talking again: the card's keys are the call's own, handing on among them.
            EXPECT_TRUE(shownInThePhone(bus, *run, {QStringLiteral("Transfer…")})) << desktop.log();
            shootWhenStill(screen, window, "phone-transfer-taken-back");
        }
        const std::optional<QRect> hangUp = shownInThePhone(bus, *run, {QStringLiteral("Hang up")});
        ASSERT_TRUE(hangUp) << desktop.log();
        clickOn(*hangUp);
        ASSERT_TRUE(desktop.logShows("hung up here", 30s)) << far.output() << desktop.log();
        EXPECT_EQ(far.wait(30s), 0) << far.output() << desktop.log();
        standing.quit();
    }
}

// Answer is pressed and the caller's ACK never comes: the card says it is connecting, with nothing
// to answer any more and the key that hangs up; when the SIP stack gives up on the ACK the history
// files the call as one that did not go through, answered by nobody, not as missed.
TEST(DesktopProgramWindow, AnAnswerTheCallerNeverConfirmsShowsConnectingAndIsFiledAsFailedNotMissed) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    AccessibilityBus bus;
    ASSERT_TRUE(bus.connected());
    StandingPhone standing(heardOnTheBus());
    ASSERT_TRUE(standing.start());
    auto& [screen, desktop, run, window] = standing;
    sip::testing::Sipp caller;
    caller.life = 180s;
    ASSERT_TRUE(caller.launch("uac_answered_without_ack.xml", {{"USER", "301"}}, registrar().port)) << caller.output();
    ASSERT_TRUE(desktop.logShows("ringing, from ", 30s)) << caller.output() << desktop.log();
    const std::optional<QRect> answer = shownInThePhone(bus, *run, {QStringLiteral("Answer")});
    ASSERT_TRUE(answer) << desktop.log();
    EXPECT_TRUE(shownInThePhone(bus, *run, {QStringLiteral("Incoming call")})) << desktop.log();
    clickOn(*answer);
    ASSERT_TRUE(shownInThePhone(bus, *run, {QStringLiteral("Connecting…")})) << caller.output() << desktop.log();
    EXPECT_TRUE(goneFromThePhone(bus, *run, {QStringLiteral("Answer"), QStringLiteral("Reject")})) << desktop.log();
    EXPECT_TRUE(shownInThePhone(bus, *run, {QStringLiteral("Hang up")})) << desktop.log();
    shootWhenStill(screen, window, "phone-answered-connecting");
    // The stack retransmits its answer for 64 times T1 (32 s) before it gives up.
    ASSERT_TRUE(desktop.logShows("answered, but the caller never confirmed the answer", 90s))
        << caller.output() << desktop.log();
    EXPECT_NE(caller.wait(90s), -1) << caller.output();
    std::vector<CallRow> calls;
    ASSERT_TRUE(seen([&] { return (calls = callRows(databaseOf(desktop))).size() == 1; }, 30s)) << desktop.log();
    EXPECT_EQ(calls[0].endReason, "failed");
    EXPECT_FALSE(calls[0].answered);
    EXPECT_TRUE(desktop.logShows("call: ended: failed (408)", 10s)) << desktop.log();
    standing.quit();
}

// The ringing card's Answer stands in the same place whether or not the caller sends a name: the line
// under the name keeps its room when it has nothing to say.
TEST(DesktopProgramWindow, TheRingingCardsAnswerKeyStandsInOnePlaceWithAndWithoutACallersName) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    AccessibilityBus bus;
    ASSERT_TRUE(bus.connected());
    StandingPhone standing(heardOnTheBus());
    ASSERT_TRUE(standing.start());
    auto& [screen, desktop, run, window] = standing;
    std::vector<QRect> answers;
    for (const std::string name : {"", "Grace Hopper"}) {
        SCOPED_TRACE(name);
        sip::testing::Sipp caller;
        caller.life = kAPersonsPace;
        ASSERT_TRUE(caller.launch("uac_named_caller_gives_up.xml", {{"NAME", name}, {"USER", "301"}, {"WAIT", "8000"}},
                                  registrar().port))
            << caller.output();
        ASSERT_TRUE(shownInThePhone(bus, *run, {QString::fromStdString(name.empty() ? "301" : name)}))
            << caller.output() << desktop.log();
        const std::optional<QRect> answer = shownInThePhone(bus, *run, {QStringLiteral("Answer")});
        ASSERT_TRUE(answer) << desktop.log();
        answers.push_back(*answer);
        shootWhenStill(screen, window, name.empty() ? "phone-ringing-unnamed" : "phone-ringing-named");
        EXPECT_EQ(caller.wait(30s), 0) << caller.output();
        ASSERT_TRUE(goneFromThePhone(bus, *run, {QStringLiteral("Answer")})) << desktop.log();
    }
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], answers[1]);
    standing.quit();
}

// A list opened with more rows than it shows builds the rest in the background; a plain --quit then
// ends the phone without Qt's engine saying, on the standard error or in the log, that something was
// still being made.
TEST(DesktopProgramWindow, APlainQuitWhileAListStillBuildsItsRowsEndsWithoutAWordFromQt) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    AccessibilityBus bus;
    ASSERT_TRUE(bus.connected());
    StandingPhone standing(heardOnTheBus());
    // A first run makes the database; sixty people are written into its address book between the runs.
    ASSERT_TRUE(standing.start());
    standing.quit();
    {
        storage::SqliteStore store;
        ASSERT_EQ(store.open(databaseOf(standing.desktop)), core::StoreStatus::ok) << store.lastError();
        for (int person = 1; person <= 60; ++person) {
            core::Contact contact;
            contact.name = "Person " + std::to_string(person);
            contact.number = "+4420794600" + std::to_string(person);
            ASSERT_EQ(store.save(contact), core::StoreStatus::ok) << store.lastError();
        }
    }
    auto& [screen, desktop, run, window] = standing;
    run.emplace(desktop, std::vector<std::string>{});
    ASSERT_TRUE(desktop.logHolds([](const std::string& log) { return timesIn(log, "ui: start: the first frame at ") == 2; }))
        << desktop.log();
    const std::optional<QRect> contacts = shownInThePhone(bus, *run, {QStringLiteral("Contacts")});
    ASSERT_TRUE(contacts) << desktop.log();
    // Asked to quit as the list opens, while it still builds the rows past those it shows: the asking
    // copy's own start is all the list is given.
    clickOn(*contacts);
    standing.quit();
    EXPECT_EQ(desktop.log().find("in the process of being created"), std::string::npos) << desktop.log();
}

struct RecordedLine {
    ScreenReader screen;
    sip::testing::Baresip far;
    Desktop desktop{Desktop::Screen::x11};
    fs::path recordings = recordingsOf(desktop);

    // A run killed on purpose leaves its binding at the registrar the tests share, first in line for
    // the user's calls until it expires: such a test registers as bob, whom no test calls.
    ::testing::AssertionResult ready(bool killedOnPurpose = false) {
        if (!far.start()) {
            return ::testing::AssertionFailure() << far.log();
        }
        storeAliceRecordingEverything(desktop, {}, killedOnPurpose ? "bob" : "alice");
        answerTheFirstStart(desktop);
        if (::testing::Test::HasFatalFailure()) {
            return ::testing::AssertionFailure() << "the phone's profile could not be made";
        }
        return ::testing::AssertionSuccess();
    }
};

// Once the phone stands registered in its window: the far end dialled from it and the call connected.
::testing::AssertionResult talksToTheFarEnd(Desktop& desktop, const ProgramRun& phone,
                                            const sip::testing::Baresip& far, XWindow& window) {
    if (::testing::AssertionResult registered = standsRegistered(desktop, phone, window); !registered) {
        return registered;
    }
    dialAddress(window, "sip:far@127.0.0.1:" + std::to_string(far.port));
    if (!desktop.logShows("call: connected call=", 30s)) {
        return ::testing::AssertionFailure() << far.log() << desktop.log();
    }
    return ::testing::AssertionSuccess();
}

// Started again after a kill: the one history row, answered, once the start has said how it completed
// the call the killed run left open.
std::optional<CallRow> startAgainAndReadTheCall(Desktop& desktop, const std::string& completion) {
    ProgramRun again(desktop, {});
    if (!desktop.logShows(completion, 60s)) {
        ADD_FAILURE() << again << desktop.log();
        return std::nullopt;
    }
    again.signal(SIGTERM);
    EXPECT_EQ(again.waitForEnd(), 0) << again << desktop.log();
    const std::vector<CallRow> calls = callRows(databaseOf(desktop));
    if (calls.size() != 1) {
        ADD_FAILURE() << calls.size() << " rows in the history";
        return std::nullopt;
    }
    EXPECT_TRUE(calls.front().answered);
    return calls.front();
}

// Killed six seconds into a recorded call and started again: the call has its history row and its
// recording, one as long as the other, and the recording lost no more than what the encoder held:
// the file grew as the encoder made it, never by a buffer's blocks, and kept all it held before the
// kill.
TEST(DesktopProgramMishaps, AKillDuringARecordedCallKeepsItsRowAndItsRecordingOfOneLength) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    RecordedLine line;
    ASSERT_TRUE(line.ready(true));
    const sip::testing::Baresip& far = line.far;
    Desktop& desktop = line.desktop;
    const fs::path& recordings = line.recordings;
    std::vector<std::uintmax_t> sizes;
    const fs::path beforeTheKill = desktop.profile() / "before-the-kill.mp3";
    {
        ProgramRun phone(desktop, {});
        XWindow window;
        ASSERT_TRUE(standsRegistered(desktop, phone, window));
        dialAddress(window, "sip:far@127.0.0.1:" + std::to_string(far.port));
        ASSERT_TRUE(desktop.logShows("call: connected call=", 30s)) << far.log() << desktop.log();
        // 64 kbit/s: six seconds are about 48 kB.
        sizes = sizesUntilPast(recordings, 48'000, 30s);
        ASSERT_FALSE(sizes.empty()) << desktop.log();
        const std::vector<fs::path> partial = filesEndingIn(recordings, ".mp3.partial");
        ASSERT_EQ(partial.size(), 1u);
        fs::copy_file(partial.front(), beforeTheKill);
        phone.signal(SIGKILL);
        ASSERT_EQ(phone.waitForEnd(10s), 128 + SIGKILL);
    }

    const std::optional<CallRow> call =
        startAgainAndReadTheCall(desktop, "completed 1 call(s) a previous run was carrying");
    ASSERT_TRUE(call);
    const std::vector<core::Recording> kept = recordingRows(databaseOf(desktop));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_FALSE(kept.front().unfinished);
    const fs::path file = recordings / kept.front().file_path;
    ASSERT_TRUE(fs::exists(file)) << file;
    const std::int64_t heard = soundLengthMs(file);
    EXPECT_NEAR(static_cast<double>(kept.front().duration_ms), static_cast<double>(heard), 100.0);
    EXPECT_LE(std::abs(call->durationSeconds * 1000 - kept.front().duration_ms), 1000)
        << call->durationSeconds << " s in the history, " << kept.front().duration_ms << " ms recorded";
    // The file grew by what the encoder made at each turn, not by a buffer's blocks: a writer that
    // buffers only ever leaves it at whole blocks, and loses the block it holds to the kill.
    ASSERT_GE(sizes.size(), 3u) << "too few looks at the file to judge how it grew";
    const std::uintmax_t block =
        std::accumulate(sizes.begin(), sizes.end(), std::uintmax_t{0},
                        [](std::uintmax_t a, std::uintmax_t b) { return std::gcd(a, b); });
    EXPECT_LT(block, 512u) << ::testing::PrintToString(sizes) << " bytes";
    // The kill costs the frame being written at most: nothing the file held before it is lost.
    const std::int64_t rate = kept.front().sample_rate;
    ASSERT_GT(rate, 0);
    const std::int64_t frameMs = (rate >= 32000 ? 1152 : 576) * 1000 / rate + 1;
    EXPECT_GE(heard, soundLengthMs(beforeTheKill) - frameMs)
        << fs::file_size(beforeTheKill) << " bytes before the kill, " << fs::file_size(file) << " kept";
}

// Killed four seconds into a call nothing records and started again: the call's history row has the
// length the call had reached, noted as it went, where only a recording used to give it one.
TEST(DesktopProgramMishaps, AKillDuringACallNothingRecordsLeavesItsRowTheLengthTheCallHadReached) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    const ScreenReader screen;
    sip::testing::Baresip far;
    ASSERT_TRUE(far.start()) << far.log();
    Desktop desktop(Desktop::Screen::x11);
    // Killed on purpose, as bob: the binding the run leaves never takes alice's calls.
    ASSERT_EQ(secrets::makePlatformCredentialStore()->store("bob@127.0.0.1", "bob-secret"),
              secrets::SecretStatus::ok);
    storeAlicesLine(desktop,
                    [](core::StoredConfiguration& stored) { stored.accounts.front().username = "bob"; });
    answerTheFirstStart(desktop);
    std::chrono::milliseconds talked{};
    {
        ProgramRun phone(desktop, {});
        XWindow window;
        ASSERT_TRUE(talksToTheFarEnd(desktop, phone, far, window));
        const auto connected = std::chrono::steady_clock::now();
        ASSERT_TRUE(seen([&] { return longestNotedUnderWay(databaseOf(desktop)) >= 4; }, 30s))
            << desktop.log();
        phone.signal(SIGKILL);
        talked = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                       connected);
        ASSERT_EQ(phone.waitForEnd(10s), 128 + SIGKILL);
    }
    EXPECT_TRUE(filesEndingIn(desktop.profile(), ".mp3").empty()) << "something recorded the call";

    const std::optional<CallRow> call = startAgainAndReadTheCall(
        desktop, "completed 1 call(s) a previous run was carrying, from how long they had lasted");
    ASSERT_TRUE(call);
    EXPECT_GE(call->durationSeconds, 4);
    EXPECT_LE(std::abs(call->durationSeconds * 1000 - talked.count()), 1500)
        << call->durationSeconds << " s in the history, " << talked.count() << " ms talked";
    EXPECT_EQ(longestNotedUnderWay(databaseOf(desktop)), -1) << "the notes stayed";
}

// A database file of random bytes, without the journal files of an earlier one.
void fillWithNoise(const fs::path& database) {
    fs::create_directories(database.parent_path());
    std::string noise(64 * 1024, '\0');
    unsigned seed = 96;
    for (char& byte : noise) {
        byte = static_cast<char>(::rand_r(&seed));
    }
    core::testing::writeFile(database, noise);
    for (const char* side : {"-wal", "-shm"}) {
        fs::remove(database.string() + side);
    }
}

// A database this build cannot read asks its question as soon as the window stands, and Start
// again makes an empty one; the one a newer build wrote is set aside, and the log says where.
TEST(DesktopProgramMishaps, AnUnreadableDatabaseAsksToStartAgainOnceTheWindowStands) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    struct Breakage {
        std::string name;
        std::function<void(const fs::path&)> breakIt;
    };
    const auto made = [](const fs::path& database) {
        storage::SqliteStore store;
        ASSERT_EQ(store.open(database), core::StoreStatus::ok) << store.lastError();
        store.close();
    };
    const std::vector<Breakage> breakages = {
        {"truncated",
         [&](const fs::path& database) {
             made(database);
             fs::resize_file(database, fs::file_size(database) / 3);
         }},
        {"random-bytes", fillWithNoise},
        {"newer-schema",
         [&](const fs::path& database) {
             made(database);
             sqlite3* handle = nullptr;
             ASSERT_EQ(sqlite3_open(database.c_str(), &handle), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(handle, "PRAGMA user_version = 999;", nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(handle);
         }},
    };
    for (const Breakage& breakage : breakages) {
        SCOPED_TRACE(breakage.name);
        Desktop desktop(Desktop::Screen::x11);
        answerTheFirstStart(desktop);
        fs::create_directories(databaseOf(desktop).parent_path());
        breakage.breakIt(databaseOf(desktop));
        for (const char* side : {"-wal", "-shm"}) {
            fs::remove(databaseOf(desktop).string() + side);
        }
        ProgramRun phone(desktop, {});
        ASSERT_TRUE(desktop.logShows("ui: start: the first frame at ")) << phone << desktop.log();
        EXPECT_TRUE(desktop.logShows("database unavailable: ", 0s)) << desktop.log();
        const std::optional<XWindow> shown = theOneWindowCalled("Tovalin", 10s);
        ASSERT_TRUE(shown) << desktop.log();
        const std::optional<std::pair<int, int>> startAgain =
            waitForTheColour(screen, *shown, kQuitRed, 60, 30s);
        ASSERT_TRUE(startAgain) << "no question about the database" << desktop.log();
        shootWhenStill(screen, *shown, "mishap-database-" + breakage.name);
        EXPECT_TRUE(clickTheKeyAway(screen, *shown, *startAgain, theRedKey)) << desktop.log();
        ASSERT_TRUE(desktop.logShows("the user asked for the database to be made again", 10s))
            << desktop.log();
        EXPECT_TRUE(waitForNoneOfTheColour(screen, *shown, kQuitRed, 60, 30s)) << desktop.log();
        if (breakage.name == "newer-schema") {
            EXPECT_TRUE(
                desktop.logShows("the database a newer build wrote was set aside, untouched, at ", 10s))
                << desktop.log();
        }
        phone.signal(SIGTERM);
        EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
        storage::SqliteStore store;
        EXPECT_EQ(store.open(databaseOf(desktop)), core::StoreStatus::ok)
            << "started again: " << store.lastError();
    }
}

// A recorded call made while the database cannot be read, by a person who put the question away and
// then quit: at the next start, once the database is made again, the call is in the history, shown on
// the phone, and its recording in the library under the far end's number, which its file kept.
TEST(DesktopProgramMishaps, ACallMadeWhileTheDatabaseCannotBeReadIsKeptThroughAQuitUntilItIsMadeAgain) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    RecordedLine line;
    ASSERT_TRUE(line.ready());
    const ScreenReader& screen = line.screen;
    const sip::testing::Baresip& far = line.far;
    Desktop& desktop = line.desktop;
    const fs::path& recordings = line.recordings;
    fillWithNoise(databaseOf(desktop));
    {
        ProgramRun phone(desktop, {});
        XWindow window;
        ASSERT_TRUE(standsRegistered(desktop, phone, window));
        ASSERT_TRUE(waitForTheColour(screen, window, kQuitRed, 60, 30s)) << "no question about the database";
        // Put away with a press beside it.
        clickAt(window, {window.width / 2, 12});
        ASSERT_TRUE(waitForNoneOfTheColour(screen, window, kQuitRed, 60, 10s));
        // Gone once the phone stands still: while it fades, it still takes the presses.
        shootWhenStill(screen, window, "mishap-database-question-put-away");
        dialAddress(window, "sip:far@127.0.0.1:" + std::to_string(far.port));
        ASSERT_TRUE(desktop.logShows("call: connected call=", 30s)) << far.log() << desktop.log();
        ASSERT_TRUE(recordingPasses(recordings, 16'000, 30s)) << desktop.log();
        hangUpFromTheCard(screen, window, desktop);
        ASSERT_TRUE(desktop.logShows("the call's history row is kept in ", 10s)) << desktop.log();
        ASSERT_TRUE(seen([&] { return !filesEndingIn(recordings, ".mp3").empty(); }, 10s)) << desktop.log();
        phone.signal(SIGTERM);
        ASSERT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    }

    ProgramRun again(desktop, {});
    const std::optional<XWindow> shown = theOneWindowCalled("Tovalin", 60s);
    ASSERT_TRUE(shown) << desktop.log();
    const std::optional<std::pair<int, int>> startAgain = waitForTheColour(screen, *shown, kQuitRed, 60, 30s);
    ASSERT_TRUE(startAgain) << "no question about the database" << desktop.log();
    EXPECT_TRUE(clickTheKeyAway(screen, *shown, *startAgain, theRedKey)) << desktop.log();
    ASSERT_TRUE(desktop.logShows("wrote 1 call(s) made while the database could not be used", 20s))
        << desktop.log();
    EXPECT_TRUE(desktop.logShows("found 1 recording(s) on the disk that no row knew about", 20s))
        << desktop.log();
    // The idle phone's short log reads the history again: its one row is the call placed.
    const auto windowNow = [&] { return screen.now().copy(shown->x, shown->y, shown->width, shown->height); };
    EXPECT_TRUE(seen([&] { return holds(windowNow(), kPlacedBlue, 20); }, 10s)) << desktop.log();
    shootWhenStill(screen, *shown, "mishap-database-made-again-with-the-call");
    again.signal(SIGTERM);
    ASSERT_EQ(again.waitForEnd(), 0) << again << desktop.log();

    const std::vector<CallRow> calls = callRows(databaseOf(desktop));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls.front().answered);
    EXPECT_GE(calls.front().durationSeconds, 1);
    const std::vector<core::Recording> kept = recordingRows(databaseOf(desktop));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(fs::exists(recordings / kept.front().file_path)) << kept.front().file_path;
    EXPECT_GT(kept.front().duration_ms, 1000);
    // Found again from its file alone, it is still the call with the far end.
    EXPECT_EQ(kept.front().remote_number, "far");
}

// A settings file that does not read whole keeps every part that still reads (the line registers,
// the language stays), is kept aside as it was, and the window and the log say where; one far too
// large is not read at all, and a stop asked for during that start is answered at once.
TEST(DesktopProgramMishaps, ASettingsFileThatDoesNotReadWholeKeepsWhatReadsAndSaysWhereTheRestIs) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    struct Breakage {
        std::string name;
        std::function<std::string(const std::string&)> breakIt;
        bool lineKept;
        bool languageKept;
    };
    // The document as stored, changed in every section that holds the member.
    const auto changed = [](const std::string& whole, const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json document = nlohmann::json::parse(whole);
        change(document);
        return document.dump(2);
    };
    const std::vector<Breakage> breakages = {
        // Cut off in a section after the others.
        {"cut-off",
         [](const std::string& whole) {
             const std::size_t end = whole.rfind('}', whole.rfind('}') - 1);
             return whole.substr(0, end) + ",\n    \"zzz\": {\"broken\": [1, 2";
         },
         true, true},
        // A newer build's document and sections.
        {"newer",
         [&](const std::string& whole) {
             return changed(whole, [](nlohmann::json& document) {
                 document["schemaVersion"] = 7;
                 for (auto& [owner, section] : document["sections"].items()) {
                     if (section.is_object() && section.contains("schemaVersion")) {
                         section["schemaVersion"] = 5;
                     }
                 }
             });
         },
         true, true},
        // One member of the wrong kind costs only itself.
        {"wrong-kind",
         [&](const std::string& whole) {
             return changed(whole, [](nlohmann::json& document) {
                 for (auto& [owner, section] : document["sections"].items()) {
                     if (section.is_object() && section.contains("accounts")) {
                         section["accounts"] = {{"id", 5}};
                     }
                 }
             });
         },
         false, true},
        {"too-large",
         [](const std::string&) {
             return "{\"schemaVersion\": 3, \"sections\": {\"x\": \"" + std::string(17u << 20, 'a') + "\"}}";
         },
         false, false},
    };
    for (const Breakage& breakage : breakages) {
        SCOPED_TRACE(breakage.name);
        Desktop desktop(Desktop::Screen::x11);
        storeAlicesLine(desktop, [](core::StoredConfiguration& stored) {
            core::AppearanceSettings appearance;
            appearance.language = "de";
            core::putGroup(stored, "appearance", core::asText(appearance),
                           core::defaultConfigLayout().general);
        });
        answerTheFirstStart(desktop);
        const std::string broken = breakage.breakIt(core::testing::readFile(desktop.settingsFile()));
        ASSERT_FALSE(broken.empty()) << core::testing::readFile(desktop.settingsFile());
        core::testing::writeFile(desktop.settingsFile(), broken);

        ProgramRun phone(desktop, {});
        ASSERT_TRUE(desktop.logShows(
            "could not be read whole: what could be read is in use, and the file as it was is kept as "))
            << phone << desktop.log();
        if (breakage.name == "too-large") {
            // Told to stop while it starts, before the plug-ins have all started.
            phone.signal(SIGTERM);
        }
        const std::string log = desktop.log();
        const std::size_t named = log.find("is kept as ") + std::string("is kept as ").size();
        const fs::path aside = log.substr(named, log.find(';', named) - named);
        EXPECT_TRUE(aside.filename().string().starts_with("settings.json.unreadable-")) << aside;
        EXPECT_TRUE(core::testing::readFile(aside) == broken) << aside;
        if (breakage.name == "too-large") {
            // It ends in order at once.
            EXPECT_EQ(phone.waitForEnd(20s), 0) << phone << desktop.log();
        } else {
            EXPECT_EQ(desktop.logShows("the starter content is in de", 30s), breakage.languageKept)
                << desktop.log();
            EXPECT_EQ(desktop.logShows("registration: registered line=work", breakage.lineKept ? 30s : 0s),
                      breakage.lineKept)
                << desktop.log();
            const std::optional<XWindow> shown = theOneWindowCalled("Tovalin", 30s);
            ASSERT_TRUE(shown) << desktop.log();
            // The notice's key is teal, as is the dial field's line once the field has the keyboard.
            const auto theNoticesKey = [](const QImage& picture) { return theKeyOf(picture, kAccentTeal); };
            const std::optional<std::pair<int, int>> ok = waitForTheSpot(screen, *shown, theNoticesKey, 30s);
            ASSERT_TRUE(ok) << "no notice of the settings set aside" << desktop.log();
            shootWhenStill(screen, *shown, "mishap-settings-" + breakage.name);
            EXPECT_TRUE(clickTheKeyAway(screen, *shown, *ok, theNoticesKey)) << desktop.log();
            EXPECT_TRUE(seen(
                [&] {
                    return blobsOf(screen.now().copy(shown->x, shown->y, shown->width, shown->height),
                                   kAccentTeal, 2000)
                        .empty();
                },
                10s));
            phone.signal(SIGTERM);
            EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
        }

        // What read took the file's place at once: the next start reads it whole, says nothing and
        // keeps no second copy, even with no save in between. A stop asked for was a clean end, also
        // when it came during the start.
        fs::remove(desktop.logFile());
        ProgramRun next(desktop, {});
        ASSERT_TRUE(desktop.logShows("ui: start: the first frame at ")) << next << desktop.log();
        EXPECT_EQ(desktop.log().find("could not be read whole"), std::string::npos) << desktop.log();
        EXPECT_EQ(desktop.log().find("the previous run ended unexpectedly"), std::string::npos)
            << desktop.log();
        next.signal(SIGTERM);
        EXPECT_EQ(next.waitForEnd(), 0) << next << desktop.log();
        EXPECT_EQ(filesEndingIn(desktop.settingsFile().parent_path(), "").size(), 2u);
        if (breakage.name == "newer") {
            // What the newer version wrote keeps that version's number through this one's saves.
            const nlohmann::json written =
                nlohmann::json::parse(core::testing::readFile(desktop.settingsFile()), nullptr, false);
            ASSERT_TRUE(written.contains("sections")) << written;
            for (const auto& [owner, section] : written["sections"].items()) {
                if (section.is_object() && section.contains("schemaVersion")) {
                    EXPECT_EQ(section["schemaVersion"], 5) << owner;
                }
            }
        }
    }
}

// A file system of the size at the folder, in a mount namespace of the test's own: the
// mount goes when the value does. False when this process may not mount.
struct SmallDisk {
    explicit SmallDisk(const fs::path& folder, const std::string& size) : at(folder) {
        fs::create_directories(at);
        mounted =
            ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount("tovalin-test", at.c_str(), "tmpfs", 0, ("size=" + size + ",mode=0700").c_str()) == 0;
        why = mounted ? std::string() : std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted) {
            ::umount2(at.c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Fills what room is left with a file of its own, to the last byte.
    void fill() const {
        const int filler = ::open((at / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(filler, 0);
        for (std::size_t block : {std::size_t{1} << 20, std::size_t{4096}, std::size_t{1}}) {
            const std::vector<char> bytes(block, 'x');
            while (::write(filler, bytes.data(), bytes.size()) > 0) {
            }
        }
        ::close(filler);
    }
    void makeRoom() const { fs::remove(at / "filler"); }

    fs::path at;
    bool mounted = false;
    std::string why;
};

// A recordings folder on a small file system of its own, filled up during a recorded call: the card
// says so within a second, the recording is closed under its own name as long as what it holds, and
// the next call, with less room than the floor, is told on its card that it is not recorded.
TEST(DesktopProgramMishaps, ADiskFilledDuringARecordedCallEndsTheRecordingWithWhatFittedAndSaysSo) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    Desktop desktop(Desktop::Screen::x11);
    // 110 MB: above the 100 MB floor until it is filled.
    const SmallDisk disk(desktop.folder() / "small", "110m");
    if (!disk.mounted) {
        GTEST_SKIP() << "a file system of the test's own needs the right to mount: " << disk.why;
    }
    const fs::path& small = disk.at;
    ScreenReader screen;
    sip::testing::Baresip far;
    ASSERT_TRUE(far.start()) << far.log();
    storeAliceRecordingEverything(desktop, small);
    answerTheFirstStart(desktop);
    ProgramRun phone(desktop, {});
    XWindow window;
    ASSERT_TRUE(standsRegistered(desktop, phone, window));
    const std::string address = "sip:far@127.0.0.1:" + std::to_string(far.port);
    dialAddress(window, address);
    ASSERT_TRUE(desktop.logShows("call: connected call=", 30s)) << far.log() << desktop.log();
    ASSERT_TRUE(recordingPasses(small, 16'000, 30s)) << desktop.log();

    disk.fill();
    const auto filled = std::chrono::steady_clock::now();
    ASSERT_TRUE(
        desktop.logShows("the disk is full: the recording stopped, and what was written is kept", 10s))
        << desktop.log();
    EXPECT_LE(std::chrono::steady_clock::now() - filled, 1500ms);
    const std::optional<std::pair<int, int>> hangUpKey =
        waitForTheColour(screen, window, kHangUpRed, 30, 10s);
    ASSERT_TRUE(hangUpKey);
    EXPECT_TRUE(seen([&] { return theCardSaysSo(screen, window, *hangUpKey); }, 1s)) << "no note on the card";
    shootWhenStill(screen, window, "mishap-disk-full-card");
    EXPECT_TRUE(filesEndingIn(small, ".mp3.partial").empty());
    // The library says so too, above its rows: Recordings, first in the ways-in row's last line,
    // opens it beside the phone.
    clickAt(window, {160, window.height - 24});
    const XWindow beside{.x = window.x + window.width,
                         .y = window.y,
                         .width = screen.now().width() - window.x - window.width,
                         .height = window.height};
    EXPECT_TRUE(seen(
        [&] { return reddish(screen.now().copy(beside.x, beside.y, beside.width, beside.height)) > 200; },
        10s))
        << "no note in the library";
    shootWhenStill(screen, XWindow{.width = beside.x + beside.width, .height = window.height},
                   "mishap-disk-full-library");

    hangUpFromTheCard(screen, window, desktop);

    // The disk is still full: the next call is told, on its card, that it is not recorded.
    ASSERT_TRUE(waitForNoneOfTheColour(screen, window, kHangUpRed, 30, 15s));
    dialAddress(window, address);
    ASSERT_TRUE(desktop.logShows("this line records every call and this one would not start: no-room", 30s))
        << desktop.log();
    const std::optional<std::pair<int, int>> hangUp = waitForTheColour(screen, window, kHangUpRed, 30, 10s);
    ASSERT_TRUE(hangUp);
    EXPECT_TRUE(seen([&] { return theCardSaysSo(screen, window, *hangUp); }, 5s)) << "no note on the card";
    shootWhenStill(screen, window, "mishap-disk-below-the-floor");
    clickAt(window, *hangUp);
    phone.signal(SIGTERM);
    EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();

    const std::vector<core::Recording> kept = recordingRows(databaseOf(desktop));
    ASSERT_EQ(kept.size(), 1u);
    const fs::path file = small / kept.front().file_path;
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(kept.front().bytes, static_cast<std::int64_t>(fs::file_size(file)));
    const std::int64_t heard = soundLengthMs(file);
    EXPECT_GT(heard, 1500);
    EXPECT_NEAR(static_cast<double>(kept.front().duration_ms), static_cast<double>(heard), 300.0);
}

// The whole data folder, where the database and the recordings are, on a small disk that fills up
// during a recorded call: the recording stops, the call goes on, and at its end its history row, which
// the database cannot take, waits with the call's own length and end; the window says so once, and
// the row is written with them as soon as there is room again.
TEST(DesktopProgramMishaps, AFullDataDiskKeepsTheCallsOwnLengthAndEndUntilTheHistoryCanTakeThem) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    Desktop desktop(Desktop::Screen::x11);
    // 110 MB: above the recordings' 100 MB floor until it is filled.
    const SmallDisk disk(databaseOf(desktop).parent_path(), "110m");
    if (!disk.mounted) {
        GTEST_SKIP() << "a file system of the test's own needs the right to mount: " << disk.why;
    }
    sip::testing::Baresip far;
    ASSERT_TRUE(far.start()) << far.log();
    storeAliceRecordingEverything(desktop);
    answerTheFirstStart(desktop);
    std::chrono::milliseconds talked{};
    {
        ProgramRun phone(desktop, {});
        XWindow window;
        ASSERT_TRUE(talksToTheFarEnd(desktop, phone, far, window));
        const auto connected = std::chrono::steady_clock::now();
        ASSERT_TRUE(recordingPasses(recordingsOf(desktop), 16'000, 30s)) << desktop.log();
        disk.fill();
        ASSERT_TRUE(
            desktop.logShows("the disk is full: the recording stopped, and what was written is kept", 10s))
            << desktop.log();
        // The call goes on three seconds past its recording, so that its length is plainly its own.
        std::this_thread::sleep_for(3s);
        hangUpFromTheCard(screen, window, desktop);
        talked = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                       connected);
        ASSERT_TRUE(desktop.logShows("the history could not be written (", 10s)) << desktop.log();
        const auto theNoticesKey = [](const QImage& picture) { return theKeyOf(picture, kAccentTeal); };
        const std::optional<std::pair<int, int>> ok = waitForTheSpot(screen, window, theNoticesKey, 30s);
        ASSERT_TRUE(ok) << "no notice of the history not written" << desktop.log();
        shootWhenStill(screen, window, "mishap-history-waits");
        EXPECT_TRUE(clickTheKeyAway(screen, window, *ok, theNoticesKey)) << desktop.log();

        disk.makeRoom();
        ASSERT_TRUE(desktop.logShows("wrote 1 call(s) the history could not take before", 20s))
            << desktop.log();
        EXPECT_EQ(core::testing::timesIn(desktop.log(), "the history could not be written ("), 1u)
            << desktop.log();
        phone.signal(SIGTERM);
        EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    }
    const std::vector<CallRow> calls = callRows(databaseOf(desktop));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls.front().answered);
    EXPECT_EQ(calls.front().endReason, "local-hangup");
    EXPECT_LE(std::abs(calls.front().durationSeconds * 1000 - talked.count()), 1500)
        << calls.front().durationSeconds << " s in the history, " << talked.count() << " ms talked";
}

// The settings folder on a small disk that fills up while the phone runs: a change through the local
// API is in use but answered 507 with a sentence, the log and the window say so once, and once there is
// room again the changes are written by themselves, so that the next start has them.
TEST(DesktopProgramMishaps, AFullDiskUnderTheSettingsIsToldAndTheChangesAreWrittenOnceThereIsRoom) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    Desktop desktop(Desktop::Screen::x11);
    const SmallDisk small(desktop.settingsFile().parent_path(), "512k");
    if (!small.mounted) {
        GTEST_SKIP() << "a file system of the test's own needs the right to mount: " << small.why;
    }
    const std::uint16_t port = freePortBelowTheKernelsRange();
    ASSERT_NE(port, 0);
    storeAlicesLine(desktop, [port](core::StoredConfiguration& stored) {
        stored.accounts.front().uuid = "uuid-of-work";
        core::ApiSettings api;
        api.enabled = true;
        api.port = port;
        core::putGroup(stored, "api", core::asText(api), core::defaultConfigLayout().integration);
    });
    ASSERT_EQ(secrets::makePlatformCredentialStore()->store("integration:api", "desk-token"),
              secrets::SecretStatus::ok);
    answerTheFirstStart(desktop);
    ScreenReader screen;
    // The settings show a webhook's address by its origin only.
    const std::string hook = "https://hooks.example/desk";
    const std::string origin = "https://hooks.example";
    {
        ProgramRun phone(desktop, {});
        XWindow window;
        ASSERT_TRUE(standsRegistered(desktop, phone, window));
        ASSERT_TRUE(desktop.logShows("api: listening on 127.0.0.1:" + std::to_string(port))) << desktop.log();
        small.fill();
        const ApiAnswer settings =
            askTheApi(port, "PUT", "/settings", "desk-token", R"({"webhooks":{"url":")" + hook + R"("}})");
        EXPECT_EQ(settings.status, 507) << settings.body;
        EXPECT_NE(settings.body.find("the disk is full"), std::string::npos) << settings.body;
        const ApiAnswer line = askTheApi(port, "PUT", "/accounts/uuid-of-work", "desk-token",
                                         R"({"display_name":"Front desk"})");
        EXPECT_EQ(line.status, 507) << line.body;
        // In use meanwhile.
        EXPECT_NE(askTheApi(port, "GET", "/settings", "desk-token").body.find(origin), std::string::npos);
        EXPECT_NE(askTheApi(port, "GET", "/accounts", "desk-token").body.find("Front desk"),
                  std::string::npos);
        const auto theNoticesKey = [](const QImage& picture) { return theKeyOf(picture, kAccentTeal); };
        const std::optional<std::pair<int, int>> ok = waitForTheSpot(screen, window, theNoticesKey, 30s);
        ASSERT_TRUE(ok) << "no notice of the settings not saved" << desktop.log();
        shootWhenStill(screen, window, "mishap-settings-not-saved");
        EXPECT_TRUE(clickTheKeyAway(screen, window, *ok, theNoticesKey)) << desktop.log();
        EXPECT_EQ(core::testing::timesIn(desktop.log(), "the settings could not be written to "), 1u)
            << desktop.log();

        small.makeRoom();
        ASSERT_TRUE(desktop.logShows("the settings are written to ", 20s)) << desktop.log();
        phone.signal(SIGTERM);
        EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    }

    fs::remove(desktop.logFile());
    ProgramRun again(desktop, {});
    ASSERT_TRUE(desktop.logShows("api: listening on 127.0.0.1:" + std::to_string(port))) << desktop.log();
    EXPECT_NE(askTheApi(port, "GET", "/settings", "desk-token").body.find(origin), std::string::npos);
    EXPECT_NE(askTheApi(port, "GET", "/accounts", "desk-token").body.find("Front desk"), std::string::npos);
    again.signal(SIGTERM);
    EXPECT_EQ(again.waitForEnd(), 0) << again << desktop.log();
    (void)secrets::makePlatformCredentialStore()->erase("integration:api");
}

// A person's first meeting with the phone, on a screen of a laptop's size with openbox framing the
// windows (a CTest test of its own): every question answered with the pointer, then what the window
// shows and does. Nothing the program says on the way is a warning of Qt's.

// How many different values the coordinates take, values within `near` of each other counted once.
std::size_t placesAlong(std::vector<int> values, int near) {
    std::sort(values.begin(), values.end());
    std::size_t places = 0;
    for (std::size_t at = 0; at < values.size(); ++at) {
        if (at == 0 || values[at] - values[at - 1] > near) {
            ++places;
        }
    }
    return places;
}

// The page's ground with a share of the (black) ink laid over it, as the keys' faces are drawn.
QRgb inkedGround(const QImage& window, double ink) {
    const QRgb ground = window.pixel(6, window.height() / 2);
    // The share goes through a whole 8-bit alpha, as the drawing's colour does.
    const long kept = 255 - std::lround(ink * 255);
    const auto faced = [kept](int channel) { return static_cast<int>(std::lround(channel * kept / 255.0)); };
    return qRgb(faced(qRed(ground)), faced(qGreen(ground)), faced(qBlue(ground)));
}

// The dialling keys as the window shows them: the faces of the page's ground with 7 % of the ink laid
// over it, one blob per key, digits and letters cut out of it.
std::vector<std::pair<int, int>> dialKeysIn(const QImage& window) {
    return blobsOf(window, inkedGround(window, 0.07), 400);
}

// Every line of the log that is a warning or an error of Qt's, the QML engine's among them.
std::vector<std::string> qtComplaints(const std::string& log) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < log.size()) {
        const std::size_t end = std::min(log.find('\n', at), log.size());
        const std::string line = log.substr(at, end - at);
        if (line.find("warning qt: ") != std::string::npos || line.find("error qt: ") != std::string::npos) {
            lines.push_back(line);
        }
        at = end + 1;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += line + "\n";
    }
    return all;
}

// The two first-start questions answered as a person answers them: the statement of what is reported
// read to its end with the wheel and continued from, then the arrangement kept.
::testing::AssertionResult answerTheQuestionsWithThePointer(const ScreenReader& screen,
                                                            const Desktop& desktop) {
    const std::optional<XWindow> notice = theSettledWindow(screen, titled("What is reported"), 60s);
    if (!notice) {
        return ::testing::AssertionFailure() << "no statement of what is reported " << desktop.log();
    }
    screen.shoot(*notice, "first-meeting-what-is-reported");
    const auto continued = [&] {
        const QImage shown = screen.now().copy(notice->x, notice->y, notice->width, notice->height);
        return holds(shown.copy(0, shown.height() - 80, shown.width(), 80), kAccentTeal, 2000);
    };
    xdotool("mousemove " + std::to_string(notice->x + notice->width / 2) + " " +
            std::to_string(notice->y + notice->height / 2));
    if (!seen(
            [&] {
                xdotool("click --repeat 5 5");
                return continued();
            },
            20s)) {
        return ::testing::AssertionFailure() << "reading to the end never let Continue be pressed";
    }
    clickAt(*notice, {notice->width / 2, notice->height - 46});
    const std::optional<XWindow> shape = theSettledWindow(screen, "--name '^How should the phone look'", 30s);
    if (!shape) {
        return ::testing::AssertionFailure() << "no question of the arrangement " << desktop.log();
    }
    screen.shoot(*shape, "first-meeting-arrangement");
    clickAt(*shape, {shape->width / 2, shape->height - 36});
    if (!seen([] { return windowsFound("--name '^How should the phone look'").empty(); }, 10s)) {
        return ::testing::AssertionFailure() << "the arrangement question stayed";
    }
    return ::testing::AssertionSuccess();
}

TEST(DesktopProgramFirstMeeting, TheQuestionsAnsweredWithThePointerLeaveTwelveKeysInTheirGridAndTypingDials) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    sip::testing::Baresip far;
    ASSERT_TRUE(far.start()) << far.log();
    Desktop desktop(Desktop::Screen::x11);
    storeAlicesLine(desktop);
    // A notification area along the foot of the screen, as a desktop panel draws one: the call is drawn
    // in its menu as well.
    sip::testing::ChildProcess panel;
    ASSERT_TRUE(panel.launch({"trayer", "--edge", "bottom", "--align", "right"}, desktop.folder() / "panel"));
    ProgramRun phone(desktop, {});
    ASSERT_TRUE(answerTheQuestionsWithThePointer(screen, desktop));
    ASSERT_TRUE(desktop.logShows("registration: registered line=work")) << phone << desktop.log();
    const std::optional<XWindow> window = theSettledWindow(screen, titled("Tovalin"), 30s);
    ASSERT_TRUE(window) << desktop.log();
    xdotool("mousemove 1300 700");
    const QImage shown = shootWhenStill(screen, *window, "first-meeting-phone");

    // Twelve keys in twelve places: three columns and four rows.
    const std::vector<std::pair<int, int>> keys = dialKeysIn(shown);
    std::vector<int> across;
    std::vector<int> down;
    for (const auto& [x, y] : keys) {
        across.push_back(x);
        down.push_back(y);
    }
    EXPECT_EQ(keys.size(), 12u);
    EXPECT_EQ(placesAlong(across, 4), 3u);
    EXPECT_EQ(placesAlong(down, 4), 4u);

    // Typed at once, with nothing pressed first, the address lands in the field and Return dials it.
    xdotool("type --delay 20 'sip:far@127.0.0.1:" + std::to_string(far.port) + "'");
    xdotool("key Return");
    ASSERT_TRUE(desktop.logShows(": connected call=", 30s)) << desktop.log();
    const std::optional<std::pair<int, int>> hangUp = waitForTheColour(screen, *window, kHangUpRed, 30, 20s);
    ASSERT_TRUE(hangUp);
    shootWhenStill(screen, *window, "first-meeting-call");
    clickAt(*window, *hangUp);
    EXPECT_TRUE(desktop.logShows("call: hung up here call=", 30s)) << desktop.log();
    ProgramRun quit(desktop, {"--quit"});
    EXPECT_EQ(quit.waitForEnd(), 0) << quit;
    EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    // Nor on the way out.
    EXPECT_EQ(joined(qtComplaints(desktop.log())), "");
}

// The place of the window manager's frame around a window: left, right, top and bottom.
std::vector<int> frameAround(const XWindow& window) {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    if (std::sscanf(propertyOf(window, "_NET_FRAME_EXTENTS").c_str(),
                    "_NET_FRAME_EXTENTS(CARDINAL) = %d, %d, %d, %d", &left, &right, &top, &bottom) == 4) {
        return {left, right, top, bottom};
    }
    return {};
}

// Whether the window, with its frame where it has one, lies wholly on the 1366 by 768 screen.
::testing::AssertionResult wholeOnTheScreen(const XWindow& window, const std::vector<int>& frame) {
    const int left = frame.size() == 4 ? frame[0] : 0;
    const int right = frame.size() == 4 ? frame[1] : 0;
    const int top = frame.size() == 4 ? frame[2] : 0;
    const int bottom = frame.size() == 4 ? frame[3] : 0;
    if (window.x - left >= 0 && window.y - top >= 0 && window.x + window.width + right <= 1366 &&
        window.y + window.height + bottom <= 768) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the window at " << window.x << "," << window.y << ", " << window.width << " by "
           << window.height << ", frame " << left << " " << right << " " << top << " " << bottom
           << ", leaves the screen";
}

// On a fresh profile the phone stands beside the first question with two sentences under its keys
// (no sound device, nothing set up): on a screen 768 pixels tall the window grows for them, and the
// call key stands whole above them rather than cut by the foot of the page.
TEST(DesktopProgramFirstMeeting, BesideTheFirstQuestionTheCallKeyStandsWholeAboveTheSentencesUnderIt) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    Desktop desktop(Desktop::Screen::x11);
    ProgramRun phone(desktop, {});
    ASSERT_TRUE(theSettledWindow(screen, titled("What is reported"), 60s)) << phone << desktop.log();
    const std::optional<XWindow> window = theSettledWindow(screen, titled("Tovalin"), 30s);
    ASSERT_TRUE(window) << desktop.log();
    xdotool("mousemove 1300 700");
    const QImage shown = shootWhenStill(screen, *window, "first-meeting-beside-the-question");
    EXPECT_TRUE(wholeOnTheScreen(*window, frameAround(*window)));

    // The call key, which nothing lets dial yet: the ground with 10 % of the ink, under the keys.
    const std::vector<Blob> faces = blobsWithBoxesOf(shown, inkedGround(shown, 0.10), 400);
    ASSERT_EQ(faces.size(), 1u);
    const QRect key = faces.front().box;
    EXPECT_GE(key.height(), key.width() - 2)
        << "the call key is cut: " << key.width() << " by " << key.height();
    // The sentence of the missing sound device, in the warning's dark amber (red above green above
    // blue, where the red of Do not disturb has no more green than blue), stands below it.
    const auto amber = [](QRgb pixel) {
        return qRed(pixel) > 150 && qRed(pixel) - qGreen(pixel) > 60 && qGreen(pixel) - qBlue(pixel) > 40;
    };
    int sentence = -1;
    for (int y = 0; y < shown.height() && sentence < 0; ++y) {
        for (int x = 0; x < shown.width() && sentence < 0; ++x) {
            if (amber(shown.pixel(x, y))) {
                sentence = y;
            }
        }
    }
    ASSERT_GE(sentence, 0) << "no sentence of a missing sound device";
    EXPECT_LT(key.bottom(), sentence);

    phone.signal(SIGTERM);
    EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    EXPECT_EQ(joined(qtComplaints(desktop.log())), "");
}

// The one window builds the workspace's bodies in slices with the column; ended by a signal once it
// stands, a few times over as the slices fall differently, Qt says nothing on the way in or out: no
// menu entry stacked on one its list already took in, nothing left half made when the engine goes.
TEST(DesktopProgramFirstMeeting, TheOneWindowStandsAndEndsByASignalWithoutAWordFromQt) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        Desktop desktop(Desktop::Screen::x11);
        storeOnlyTheArrangement(desktop, core::Layout::workspace);
        answerTheFirstStart(desktop);
        ProgramRun phone(desktop, {});
        ASSERT_TRUE(desktop.logShows("ui: start: the first frame at ")) << phone << desktop.log();
        ASSERT_TRUE(theSettledWindow(screen, titled("Tovalin"), 30s)) << desktop.log();
        phone.signal(SIGTERM);
        EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
        EXPECT_EQ(joined(qtComplaints(desktop.log())), "");
    }
}

// The window the finder finds once it has stood in one place at one size for a second: a window that
// stands on its own is put right once its frame is known.
std::optional<XWindow> stillFor(const std::function<std::optional<XWindow>()>& find,
                                std::chrono::milliseconds limit) {
    std::optional<XWindow> before;
    auto since = std::chrono::steady_clock::now();
    std::optional<XWindow> still;
    seen(
        [&] {
            const std::optional<XWindow> now = find();
            if (!now || !before || !(*now == *before)) {
                since = std::chrono::steady_clock::now();
            }
            before = now;
            if (now && std::chrono::steady_clock::now() - since >= 1s) {
                still = now;
            }
            return still.has_value();
        },
        limit);
    return still;
}

// The window called Tovalin other than the one given: the workspace standing apart from the phone.
std::optional<XWindow> anotherTovalin(const std::optional<XWindow>& phone) {
    for (const XWindow& window : windowsCalled("Tovalin")) {
        if (!phone || window.id != phone->id) {
            return window;
        }
    }
    return std::nullopt;
}

// One press of the pointer: counted from the bottom and the left or the right edge of the window the
// way starts at, or from the bottom left corner of the menu the press before brought, a window of its own.
struct Press {
    enum class From { left, right, menu } from;
    int across;
    int down;
    // The right button, which brings an icon's menu.
    bool right = false;
};

// An arrangement, the pointer's way from the phone into the settings, and the window they stand in.
struct WayIntoTheSettings {
    const char* name;
    core::Layout layout;
    std::vector<Press> presses;
    // The settings stand in a window of their own, in the workspace's window, or in the phone's.
    enum class Where { ownWindow, workspaceWindow, phone } where;
    // Whether the way starts at the phone's icon in a notification area rather than at its window.
    bool fromTheTray = false;
};

// The program's windows on the screen now, menus among them.
std::vector<XWindow> programWindows() {
    return windowsFound("--class tovalin");
}

// The first and last rows of the strip's picture that the round call key colours, down its middle
// (8 pixels of margin and the 200-pixel field before it, then 8 of spacing: its middle is at 233);
// the strip's own ground is read at the top of that column.
std::pair<int, int> rowsOfTheStripsCallKey(const QImage& strip) {
    constexpr int kMiddle = 233;
    if (strip.width() <= kMiddle || strip.height() < 2) {
        return {-1, -1};
    }
    const QColor ground = strip.pixelColor(kMiddle, 0);
    const auto differs = [&](int row) {
        const QColor here = strip.pixelColor(kMiddle, row);
        return std::abs(here.red() - ground.red()) + std::abs(here.green() - ground.green()) +
                   std::abs(here.blue() - ground.blue()) >
               24;
    };
    int first = -1;
    int last = -1;
    for (int row = 0; row < strip.height(); ++row) {
        if (differs(row)) {
            first = first < 0 ? row : first;
            last = row;
        }
    }
    return {first, last};
}

// The program's icon in the notification area: its window inside the panel's (found by the search),
// once trayer took it in, which may be after the panel itself stands and makes the panel grow.
std::optional<XWindow> theIconIn(const std::string& panel, std::chrono::milliseconds limit) {
    const auto placeOf = [](const XWindow& window) {
        return QRect(window.x, window.y, window.width, window.height);
    };
    return stillFor(
        [&]() -> std::optional<XWindow> {
            const std::vector<XWindow> panels = windowsFound(panel);
            if (panels.size() != 1) {
                return std::nullopt;
            }
            for (const XWindow& window : programWindows()) {
                if (placeOf(panels.front()).contains(placeOf(window))) {
                    return window;
                }
            }
            return std::nullopt;
        },
        limit);
}

// The window a way in starts from: the phone, or the notification area once trayer has taken the
// program's icon in and grown for it, so that a press lands where the icon stands.
std::optional<XWindow> theWindowItStartsFrom(const ScreenReader& screen, bool fromTheTray) {
    const std::string startsAt = fromTheTray ? "--class trayer" : titled("Tovalin");
    if (fromTheTray && !theIconIn(startsAt, 20s)) {
        return std::nullopt;
    }
    return theSettledWindow(screen, startsAt, 30s);
}

// Presses the way from the window it starts at, each press waiting for what the one before it
// brought, a menu, to be drawn; whether every press changed what the screen shows.
::testing::AssertionResult pressTheWay(const ScreenReader& screen, const XWindow& standing,
                                       const std::vector<Press>& presses) {
    std::vector<XWindow> before = programWindows();
    const auto press = [&](const XWindow& from, const Press& how) {
        const int across = how.from == Press::From::right ? from.width - how.across : how.across;
        before = programWindows();
        const QImage seenBefore = screen.now();
        xdotool("mousemove " + std::to_string(from.x + across) + " " +
                std::to_string(from.y + from.height - how.down) + (how.right ? " click 3" : " click 1"));
        return seen([&] { return screen.now() != seenBefore; }, 10s);
    };
    const auto aNewWindow = [&]() -> std::optional<XWindow> {
        for (const XWindow& window : programWindows()) {
            if (std::none_of(before.begin(), before.end(),
                             [&](const XWindow& old) { return old.id == window.id; })) {
                return window;
            }
        }
        return std::nullopt;
    };
    const auto stillShown = [](const XWindow& menu) {
        const std::vector<XWindow> now = programWindows();
        return std::any_of(now.begin(), now.end(), [&](const XWindow& window) { return window.id == menu.id; });
    };
    for (std::size_t at = 0; at < presses.size(); ++at) {
        std::optional<XWindow> menu;
        if (presses[at].from == Press::From::menu) {
            menu = stillFor(aNewWindow, 10s);
            // On a loaded machine the opener's press is at times spent before it takes presses;
            // a person presses it once more.
            if (!menu && at > 0 && presses[at - 1].from != Press::From::menu &&
                press(standing, presses[at - 1])) {
                menu = stillFor(aNewWindow, 10s);
            }
            if (!menu) {
                return ::testing::AssertionFailure() << "no menu came";
            }
        }
        if (!press(menu ? *menu : standing, presses[at])) {
            return ::testing::AssertionFailure() << "the press changed nothing";
        }
        // The screen changes as the pointer comes over the entry, which may be before the menu takes
        // presses; a menu whose entry was taken closes, and one still standing is pressed once more.
        // What it opened is looked at only once the menu is gone, as a menu left open covers it.
        if (menu && !seen([&] { return !stillShown(*menu); }, 10s)) {
            press(*menu, presses[at]);
            if (!seen([&] { return !stillShown(*menu); }, 20s)) {
                return ::testing::AssertionFailure() << "the menu stayed open after its entry was pressed";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(DesktopProgramFirstMeeting, EveryArrangementTakesThePointerIntoTheSettingsAtASizeToUseThem) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    using Where = WayIntoTheSettings::Where;
    using From = Press::From;
    const std::vector<WayIntoTheSettings> ways = {
        // The Settings act at the end of the row of ways in.
        {"windows", core::Layout::windows, {{From::right, 150, 24}}, Where::ownWindow},
        {"workspace-and-phone",
         core::Layout::workspaceAndPhone,
         {{From::right, 150, 24}},
         Where::workspaceWindow},
        // The dialler's menu of ways in, Settings last.
        {"compact",
         core::Layout::compact,
         {{From::right, 22, 20}, {From::right, 100, 20}},
         Where::workspaceWindow},
        // The last of the sections under the column.
        {"workspace", core::Layout::workspace, {{From::left, 60, 29}}, Where::phone},
        // The strip's menu at its end, Settings last.
        {"bar", core::Layout::bar, {{From::right, 27, 27}, {From::menu, 66, 21}}, Where::workspaceWindow},
        // The icon's menu, Settings above Quit.
        {"no-window",
         core::Layout::noWindow,
         {{From::right, 13, 13, true}, {From::menu, 56, 35}},
         Where::workspaceWindow,
         true},
    };
    for (const WayIntoTheSettings& way : ways) {
        SCOPED_TRACE(way.name);
        Desktop desktop(Desktop::Screen::x11);
        storeAlicesLine(desktop, [&way](core::StoredConfiguration& configuration) {
            storeTheArrangement(configuration, way.layout);
        });
        answerTheFirstStart(desktop);
        // A notification area along the foot of the screen, as a desktop panel draws one.
        sip::testing::ChildProcess panel;
        if (way.fromTheTray) {
            ASSERT_TRUE(
                panel.launch({"trayer", "--edge", "bottom", "--align", "right"}, desktop.folder() / "panel"));
        }
        ProgramRun phone(desktop, {});
        ASSERT_TRUE(desktop.logShows("registration: registered line=work")) << phone << desktop.log();
        const std::optional<XWindow> standing = theWindowItStartsFrom(screen, way.fromTheTray);
        ASSERT_TRUE(standing) << "no window, or no icon in the notification area " << desktop.log();
        const QImage arranged = shootWhenStill(screen, *standing, std::string("arrangement-") + way.name);
        if (!way.fromTheTray) {
            EXPECT_TRUE(wholeOnTheScreen(*standing, frameAround(*standing)));
        }
        if (way.layout == core::Layout::bar) {
            // The key, 34 pixels round, stands on the strip's middle line.
            const auto [top, foot] = rowsOfTheStripsCallKey(arranged);
            EXPECT_GE(foot - top, 30) << top << " to " << foot;
            EXPECT_NEAR((top + foot) / 2.0, (arranged.height() - 1) / 2.0, 1.0) << top << " to " << foot;
        }
        ASSERT_TRUE(pressTheWay(screen, *standing, way.presses));
        const std::optional<XWindow> phoneShown = way.fromTheTray ? std::nullopt : standing;
        const std::optional<XWindow> shown = stillFor(
            [&]() -> std::optional<XWindow> {
                if (way.where == Where::ownWindow) {
                    return theOneWindowCalled("Settings", 0s);
                }
                return way.where == Where::workspaceWindow ? anotherTovalin(phoneShown) : standing;
            },
            20s);
        ASSERT_TRUE(shown) << desktop.log();
        const QImage settings =
            shootWhenStill(screen, *shown, std::string("arrangement-") + way.name + "-settings");
        EXPECT_GE(shown->width, 520);
        EXPECT_GE(shown->height, 400);
        EXPECT_TRUE(wholeOnTheScreen(*shown, frameAround(*shown)));
        if (way.layout == core::Layout::bar) {
            const std::vector<int> frame = frameAround(*shown);
            EXPECT_GE(shown->y - (frame.size() == 4 ? frame[2] : 0), standing->y + standing->height)
                << "the settings stand over the strip";
        }
        EXPECT_GT(coloursIn(settings), 8u);
        EXPECT_EQ(joined(qtComplaints(desktop.log())), "");
        ProgramRun quit(desktop, {"--quit"});
        EXPECT_EQ(quit.waitForEnd(), 0) << quit;
        EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    }
}

// A window as the screen shows it, with the frame the window manager draws around it.
QRect withItsFrame(const XWindow& window) {
    const std::vector<int> frame = frameAround(window);
    if (frame.size() != 4) {
        return {window.x, window.y, window.width, window.height};
    }
    return {window.x - frame[0], window.y - frame[2], window.width + frame[0] + frame[1],
            window.height + frame[2] + frame[3]};
}

// The program's windows a person works in, once none of them has moved or changed size for a second:
// the phone, the strip and the panels; its menus, tips and notification-area icon are smaller.
std::vector<XWindow> theProgramsWindowsAtRest() {
    const auto working = [] {
        std::vector<XWindow> found;
        for (const XWindow& window : programWindows()) {
            if (window.width >= 200 && window.height >= 40) {
                found.push_back(window);
            }
        }
        std::sort(found.begin(), found.end(),
                  [](const XWindow& one, const XWindow& other) { return one.id < other.id; });
        return found;
    };
    std::vector<XWindow> before = working();
    auto since = std::chrono::steady_clock::now();
    seen(
        [&] {
            std::vector<XWindow> now = working();
            if (now != before) {
                since = std::chrono::steady_clock::now();
                before = std::move(now);
            }
            return std::chrono::steady_clock::now() - since >= 1s;
        },
        20s);
    return before;
}

// One window opened from the phone, and the pointer's way to it.
struct OpenedFromThePhone {
    const char* what;
    std::vector<Press> presses;
};

struct ArrangementOpened {
    const char* name;
    core::Layout layout;
    std::vector<OpenedFromThePhone> opened;
    bool fromTheTray = false;
};

// In every arrangement Settings, Recordings and Contacts are opened one after the other. Where the
// screen has room for the windows on it side by side, none covers another, each wholly on the screen;
// where it has room only for the phone and the window just opened, that one leaves the phone clear.
// In the edge bar, digits typed at once land in its field, drawn whole.
TEST(DesktopProgramFirstMeeting,
     TheWindowsOpenedInEveryArrangementStandClearOfEachOtherWhereTheScreenHasRoom) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    const QImage whole = screen.now();
    const QRect screenArea(0, 0, whole.width(), whole.height());
    using From = Press::From;
    // The ways-in row: Recordings and Settings on its last line, Contacts first on the line above.
    const std::vector<OpenedFromThePhone> fromTheRow = {{"Settings", {{From::right, 150, 24}}},
                                                        {"Recordings", {{From::left, 158, 24}}},
                                                        {"Contacts", {{From::left, 166, 62}}}};
    // A menu of Contacts, History, Recordings and Settings, 32 pixels a line.
    const auto fromAMenu = [](Press opens, From in, int across, int down) {
        return std::vector<OpenedFromThePhone>{{"Settings", {opens, {in, across, down}}},
                                               {"Recordings", {opens, {in, across, down + 32}}},
                                               {"Contacts", {opens, {in, across, down + 96}}}};
    };
    const std::vector<ArrangementOpened> arrangements = {
        {"windows", core::Layout::windows, fromTheRow},
        {"workspace-and-phone", core::Layout::workspaceAndPhone, fromTheRow},
        {"compact", core::Layout::compact, fromAMenu({From::right, 22, 20}, From::right, 100, 20)},
        // The sections under the column: Recordings, Contacts, History and Settings, 34 pixels a row.
        {"workspace",
         core::Layout::workspace,
         {{"Settings", {{From::left, 60, 29}}},
          {"Recordings", {{From::left, 60, 131}}},
          {"Contacts", {{From::left, 60, 97}}}}},
        {"bar", core::Layout::bar, fromAMenu({From::right, 27, 27}, From::menu, 66, 21)},
        // The icon's menu: Contacts, Call history, Recordings and Settings above Quit, 22 pixels a line.
        {"no-window",
         core::Layout::noWindow,
         {{"Settings", {{From::right, 13, 13, true}, {From::menu, 56, 35}}},
          {"Recordings", {{From::right, 13, 13, true}, {From::menu, 56, 57}}},
          {"Contacts", {{From::right, 13, 13, true}, {From::menu, 56, 101}}}},
         true},
    };
    for (const ArrangementOpened& arrangement : arrangements) {
        SCOPED_TRACE(arrangement.name);
        Desktop desktop(Desktop::Screen::x11);
        storeAlicesLine(desktop, [&arrangement](core::StoredConfiguration& configuration) {
            storeTheArrangement(configuration, arrangement.layout);
        });
        answerTheFirstStart(desktop);
        sip::testing::ChildProcess panel;
        if (arrangement.fromTheTray) {
            ASSERT_TRUE(
                panel.launch({"trayer", "--edge", "bottom", "--align", "right"}, desktop.folder() / "panel"));
        }
        ProgramRun phone(desktop, {});
        ASSERT_TRUE(desktop.logShows("registration: registered line=work")) << phone << desktop.log();
        std::optional<XWindow> standing = theWindowItStartsFrom(screen, arrangement.fromTheTray);
        ASSERT_TRUE(standing) << "no window, or no icon in the notification area " << desktop.log();
        if (arrangement.layout == core::Layout::bar) {
            // Typed at once, with nothing pressed, the digits land in the field beside the call key, and
            // its box holds them whole: as tall as a digit, not cut at the field's top.
            const auto inkInTheField = [&] {
                const QImage strip =
                    screen.now().copy(standing->x, standing->y, standing->width, standing->height);
                int top = -1;
                int bottom = -1;
                for (int y = 0; y < strip.height(); ++y) {
                    for (int x = 12; x < 200 && x < strip.width(); ++x) {
                        if (qGray(strip.pixel(x, y)) < 90) {
                            top = top < 0 ? y : top;
                            bottom = y;
                            break;
                        }
                    }
                }
                return top < 0 ? 0 : bottom - top + 1;
            };
            EXPECT_EQ(inkInTheField(), 0) << "the field is not empty before typing";
            xdotool("type --delay 20 '2468'");
            EXPECT_TRUE(seen([&] { return inkInTheField() >= 11; }, 5s))
                << "the digits are not drawn whole in the strip's field: " << inkInTheField()
                << " pixels tall";
            shootWhenStill(screen, *standing, "windows-apart-bar-typed");
        }
        for (const OpenedFromThePhone& opening : arrangement.opened) {
            SCOPED_TRACE(opening.what);
            // The phone may have moved for the window before.
            if (!arrangement.fromTheTray) {
                const std::vector<XWindow> now = windowsCalled("Tovalin");
                const auto found = std::find_if(
                    now.begin(), now.end(), [&](const XWindow& window) { return window.id == standing->id; });
                ASSERT_NE(found, now.end());
                standing = *found;
            }
            const std::vector<XWindow> before = theProgramsWindowsAtRest();
            ASSERT_TRUE(pressTheWay(screen, *standing, opening.presses));
            const std::vector<XWindow> shown = theProgramsWindowsAtRest();
            const auto newest = std::find_if(shown.begin(), shown.end(), [&](const XWindow& window) {
                return std::none_of(before.begin(), before.end(),
                                    [&](const XWindow& old) { return old.id == window.id; });
            });
            screen.shoot(XWindow{.width = screenArea.width(), .height = screenArea.height()},
                         std::string("windows-apart-") + arrangement.name + "-" + opening.what);
            // The strip keeps its band; the other windows share what is left across the screen.
            int across = 0;
            for (const XWindow& window : shown) {
                const QRect framed = withItsFrame(window);
                EXPECT_TRUE(screenArea.contains(framed)) << window.id << " leaves the screen";
                across +=
                    arrangement.layout == core::Layout::bar && window.id == standing->id ? 0 : framed.width();
            }
            for (std::size_t one = 0; one < shown.size(); ++one) {
                for (std::size_t other = one + 1; other < shown.size(); ++other) {
                    const QRect first = withItsFrame(shown[one]);
                    const QRect second = withItsFrame(shown[other]);
                    const bool stripAndWindow =
                        arrangement.layout == core::Layout::bar &&
                        (shown[one].id == standing->id || shown[other].id == standing->id);
                    const bool phoneAndNewest =
                        newest != shown.end() && !arrangement.fromTheTray &&
                        ((shown[one].id == standing->id && shown[other].id == newest->id) ||
                         (shown[other].id == standing->id && shown[one].id == newest->id)) &&
                        first.width() + second.width() <= screenArea.width();
                    if (across <= screenArea.width() || stripAndWindow || phoneAndNewest) {
                        EXPECT_FALSE(first.intersects(second))
                            << shown[one].id << " at " << first.x() << "," << first.y() << " "
                            << first.width() << "x" << first.height() << " covers " << shown[other].id
                            << " at " << second.x() << "," << second.y() << " " << second.width() << "x"
                            << second.height();
                    }
                }
            }
        }
        EXPECT_EQ(joined(qtComplaints(desktop.log())), "");
        ProgramRun quit(desktop, {"--quit"});
        EXPECT_EQ(quit.waitForEnd(), 0) << quit;
        EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    }
}

// The switch's own address in its network room, which the phone's room reaches once the two are joined.
constexpr const char* kRoomSwitch = "198.19.0.1";

// A phone started at a login before the network, in a network room of its own with only loopback up:
// the settings open with the pointer, a line added there says it has no network rather than blaming the
// account, and once the room is joined to the switch's and given a default route the line registers,
// without a restart.
TEST(DesktopProgramOffline, ALineAddedWithoutANetworkSaysSoAndRegistersWhenTheNetworkComes) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    if (const std::string why = sip::testing::NetworkRoom::whyNot(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const sip::testing::NetworkRoom phoneRoom("desk");
    const sip::testing::NetworkRoom switchRoom("switch");
    ASSERT_TRUE(phoneRoom.made() && switchRoom.made());
    sip::testing::Registrar roomRegistrar;
    ASSERT_TRUE(sip::testing::startedInRoom(roomRegistrar, switchRoom, kRoomSwitch));

    ScreenReader screen;
    Desktop desktop(Desktop::Screen::x11);
    storeOnlyTheArrangement(desktop, core::Layout::windows);
    answerTheFirstStart(desktop);
    const std::unique_ptr<ProgramRun> phone = [&] {
        const sip::testing::NetworkRoom::Inside inside(phoneRoom);
        return std::make_unique<ProgramRun>(desktop, std::vector<std::string>{});
    }();
    ASSERT_TRUE(desktop.logShows("ui: start: the first frame at ")) << *phone << desktop.log();
    ASSERT_TRUE(desktop.logShows("sip: there is no network yet")) << desktop.log();
    const std::optional<XWindow> standing = theSettledWindow(screen, titled("Tovalin"), 30s);
    ASSERT_TRUE(standing) << desktop.log();
    const XWindow window = *standing;
    shootWhenStill(screen, window, "offline-phone");

    // The Settings act at the end of the row of ways in, pressed with the pointer.
    xdotool("mousemove " + std::to_string(window.x + window.width - 150) + " " +
            std::to_string(window.y + window.height - 24) + " click 1");
    const std::optional<XWindow> settingsShown = theOneWindowCalled("Settings", 20s);
    ASSERT_TRUE(settingsShown) << "the settings did not open" << desktop.log();
    const SettingsOnScreen opened{screen, *settingsShown};
    ASSERT_TRUE(seen([&] { return coloursIn(opened.shown()) > 8; }, 10s));
    ASSERT_TRUE(opened.pressAndSee(kAccountsSection));
    ASSERT_TRUE(opened.pressAndSee(kAddAccount));
    typeAlicesLine(kRoomSwitch, roomRegistrar.port);
    xdotool("key Tab Tab Tab Tab Tab Tab");
    const QImage card = opened.shown();
    const auto phoneNow = [&] { return screen.now().copy(window.x, window.y, window.width, window.height); };
    const QImage phoneBefore = phoneNow();
    xdotool("key space");
    // Not one packet could leave: the line says there is no network, and the server is not blamed.
    ASSERT_TRUE(desktop.logShows("registration: failed: no-network")) << desktop.log();
    ASSERT_TRUE(seen([&] { return opened.shown() != card && phoneNow() != phoneBefore; }, 10s));
    shootWhenStill(screen, opened.window, "offline-line-no-network");
    shootWhenStill(screen, window, "offline-phone-no-network");
    EXPECT_EQ(desktop.log().find("registrar-unreachable"), std::string::npos) << desktop.log();
    EXPECT_EQ(desktop.log().find("failed to start the SIP stack"), std::string::npos) << desktop.log();

    ASSERT_TRUE(
        sip::testing::joinRooms(phoneRoom, "up0", "198.18.1.2/24", switchRoom, "down0", "198.18.1.1/24"));
    ASSERT_TRUE(phoneRoom.routeDefaultVia("198.18.1.1", "up0"));
    EXPECT_TRUE(desktop.logShows("registration: registered line=account-1", 10s)) << desktop.log();
    {
        const sip::testing::NetworkRoom::Inside inside(switchRoom);
        const std::vector<std::string> held = roomRegistrar.contactsOf("alice", "alice-secret");
        ASSERT_EQ(held.size(), 1u) << ::testing::PrintToString(held);
        EXPECT_TRUE(held.front().starts_with("sip:alice@198.18.1.2:")) << held.front();
    }
    shootWhenStill(screen, opened.window, "offline-line-registered");
    EXPECT_EQ(timesLogged(desktop, "ui: start: the first frame at "), 1) << "the phone was not started again";

    ProgramRun quit(desktop, {"--quit"});
    EXPECT_EQ(quit.waitForEnd(), 0) << quit;
    EXPECT_EQ(phone->waitForEnd(), 0) << *phone << desktop.log();
}

// A registered phone in a network room of its own whose link goes down: within two seconds the line
// says there is no network, in the log and in the window, where it said "Connected" until its next
// renewal; a call placed then ends as no-network, not as a far end that could not be reached, and the
// summary counts no call made. The link back, the line registers within five seconds, and a call that
// leaves is counted.
TEST(DesktopProgramOffline, ALinkGoneSaysNoNetworkAtOnceACallThenSaysSoAndTheLinkBackRegistersAgain) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    if (const std::string why = sip::testing::NetworkRoom::whyNot(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const sip::testing::NetworkRoom phoneRoom("desk");
    const sip::testing::NetworkRoom switchRoom("switch");
    ASSERT_TRUE(phoneRoom.made() && switchRoom.made());
    ASSERT_TRUE(
        sip::testing::joinRooms(phoneRoom, "up0", "198.18.1.2/24", switchRoom, "down0", "198.18.1.1/24"));
    ASSERT_TRUE(phoneRoom.routeDefaultVia("198.18.1.1", "up0"));
    sip::testing::Registrar roomRegistrar;
    ASSERT_TRUE(sip::testing::startedInRoom(roomRegistrar, switchRoom, kRoomSwitch));

    ScreenReader screen;
    AccessibilityBus bus;
    ASSERT_TRUE(bus.connected());
    Desktop desktop(Desktop::Screen::x11);
    desktop.also["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1";
    const std::uint16_t api = freePortBelowTheKernelsRange();
    ASSERT_NE(api, 0);
    storeAlicesLine(desktop, [&](core::StoredConfiguration& stored) {
        stored.accounts.front().domain = kRoomSwitch;
        stored.accounts.front().port = roomRegistrar.port;
        core::ApiSettings settings;
        settings.enabled = true;
        settings.port = api;
        core::putGroup(stored, "api", core::asText(settings), core::defaultConfigLayout().integration);
    });
    const auto keyring = secrets::makePlatformCredentialStore();
    ASSERT_EQ(keyring->store(std::string("alice@") + kRoomSwitch, "alice-secret"), secrets::SecretStatus::ok);
    ASSERT_EQ(keyring->store("integration:api", "desk-token"), secrets::SecretStatus::ok);
    answerTheFirstStart(desktop);
    const std::unique_ptr<ProgramRun> phone = [&] {
        const sip::testing::NetworkRoom::Inside inside(phoneRoom);
        return std::make_unique<ProgramRun>(desktop, std::vector<std::string>{});
    }();
    ASSERT_TRUE(desktop.logShows("registration: registered line=work")) << *phone << desktop.log();
    ASSERT_TRUE(desktop.logShows("api: listening on 127.0.0.1:" + std::to_string(api))) << desktop.log();
    const std::optional<XWindow> standing = theSettledWindow(screen, titled("Tovalin"), 30s);
    ASSERT_TRUE(standing) << desktop.log();
    const std::optional<Accessible> read = standingWindow(
        bus, *phone, [](const Accessible& window) { return window.name == QStringLiteral("Tovalin"); });
    ASSERT_TRUE(read) << desktop.log();
    const auto reads = [&](const char* words) {
        return [words](const Accessible& window) { return window.names().contains(QString::fromUtf8(words)); };
    };
    ASSERT_TRUE(readUntil(bus, *phone, *read, reads("Connected")));
    const auto inThePhonesRoom = [&](const std::string& method, const std::string& path, const std::string& body) {
        const sip::testing::NetworkRoom::Inside inside(phoneRoom);
        return askTheApi(api, method, path, "desk-token", body);
    };

    ASSERT_TRUE(phoneRoom.ip({"link", "set", "up0", "down"}));
    const auto down = std::chrono::steady_clock::now();
    ASSERT_TRUE(desktop.logShows("registration: failed: no-network", 10s)) << desktop.log();
    EXPECT_LT(std::chrono::steady_clock::now() - down, 2s) << desktop.log();
    const std::optional<Accessible> saying = readUntil(bus, *phone, *read, reads("No network"), 10s);
    ASSERT_TRUE(saying && saying->names().contains(QStringLiteral("No network")))
        << (saying ? saying->names().join(QStringLiteral(" | ")).toStdString() : std::string());
    EXPECT_FALSE(saying->names().contains(QStringLiteral("Connected")));
    shootWhenStill(screen, *standing, "link-gone-no-network");
    EXPECT_NE(inThePhonesRoom("GET", "/accounts", "").body.find("\"failed\""), std::string::npos);

    EXPECT_EQ(inThePhonesRoom("POST", "/calls", R"({"number":"300"})").status, 200);
    ASSERT_TRUE(desktop.logShows("call: ended: no-network", 20s)) << desktop.log();
    ASSERT_TRUE(seen([&] {
        return inThePhonesRoom("GET", "/history", "").body.find("\"reason\":\"no-network\"") != std::string::npos;
    }, 20s)) << inThePhonesRoom("GET", "/history", "").body;
    shootWhenStill(screen, *standing, "link-gone-call-no-network");
    EXPECT_EQ(desktop.log().find("could not be reached"), std::string::npos);
    EXPECT_EQ(desktop.log().find("ended: unreachable"), std::string::npos) << desktop.log();

    ASSERT_TRUE(phoneRoom.ip({"link", "set", "up0", "up"}));
    ASSERT_TRUE(phoneRoom.routeDefaultVia("198.18.1.1", "up0"));
    const auto back = std::chrono::steady_clock::now();
    ASSERT_TRUE(desktop.logHolds(
        [](const std::string& log) { return timesIn(log, "registration: registered line=work") == 2; }, 30s))
        << desktop.log();
    EXPECT_LT(std::chrono::steady_clock::now() - back, 5s) << desktop.log();
    EXPECT_TRUE(readUntil(bus, *phone, *read, reads("Connected"), 10s));
    // No call was made while there was no network: the first one that leaves is.
    EXPECT_EQ(desktop.log().find("deeds=calls.outgoing"), std::string::npos) << desktop.log();
    const std::size_t placed = desktop.log().size();
    EXPECT_EQ(inThePhonesRoom("POST", "/calls", R"({"number":"300"})").status, 200);
    ASSERT_TRUE(desktop.logShows("call: ended: number-not-found", 20s)) << desktop.log();
    ASSERT_TRUE(desktop.logShows("deeds=calls.outgoing", 20s)) << desktop.log();
    EXPECT_GT(desktop.log().find("deeds=calls.outgoing"), placed);

    ProgramRun quit(desktop, {"--quit"});
    EXPECT_EQ(quit.waitForEnd(), 0) << quit;
    EXPECT_EQ(phone->waitForEnd(), 0) << *phone << desktop.log();
}

// Two lines on two networks: an office switch and a provider, both reached by the default route until a
// second link comes up (a VPN) with a route to the office's switch alone, while both lines are registered;
// the provider cannot reach the new link's address. The office line, the first, registers again from the
// new link's address, and the provider's line keeps speaking from the default route's: each is bound at the
// address its switch is reached from, neither fails, and a call through each switch rings.
TEST(DesktopProgramOffline, TwoLinesOnTwoNetworksEachSpeakFromTheAddressTheirSwitchIsReachedFrom) {
    if (const std::string why = sip::testing::NetworkRoom::whyNot(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const sip::testing::NetworkRoom phoneRoom("desk");
    const sip::testing::NetworkRoom switchRoom("switches");
    ASSERT_TRUE(phoneRoom.made() && switchRoom.made());
    constexpr const char* kOffice = "198.19.0.2";
    sip::testing::Registrar office;
    ASSERT_TRUE(sip::testing::startedInRoom(office, switchRoom, kOffice));
    sip::testing::Registrar provider;
    ASSERT_TRUE(sip::testing::startedInRoom(provider, switchRoom, kRoomSwitch));
    ASSERT_TRUE(
        sip::testing::joinRooms(phoneRoom, "up0", "198.18.1.2/24", switchRoom, "down0", "198.18.1.1/24"));
    ASSERT_TRUE(phoneRoom.routeDefaultVia("198.18.1.1", "up0"));
    // The provider's answers never reach the second link's addresses.
    ASSERT_TRUE(switchRoom.ip({"rule", "add", "from", kRoomSwitch, "to", "198.18.2.0/24", "blackhole", "priority", "100"}));

    Desktop desktop;
    storeAlicesLine(desktop, [&](core::StoredConfiguration& stored) {
        core::AccountConfig& first = stored.accounts.front();
        first.id = "office";
        first.domain = kOffice;
        first.port = office.port;
        core::AccountConfig second = first;
        second.id = "provider";
        second.username = "bob";
        second.domain = kRoomSwitch;
        second.port = provider.port;
        stored.accounts.push_back(second);
    });
    const auto keyring = secrets::makePlatformCredentialStore();
    ASSERT_EQ(keyring->store(std::string("alice@") + kOffice, "alice-secret"), secrets::SecretStatus::ok);
    ASSERT_EQ(keyring->store(std::string("bob@") + kRoomSwitch, "bob-secret"), secrets::SecretStatus::ok);
    answerTheFirstStart(desktop);
    const std::unique_ptr<ProgramRun> phone = [&] {
        const sip::testing::NetworkRoom::Inside inside(phoneRoom);
        return std::make_unique<ProgramRun>(desktop, std::vector<std::string>{});
    }();
    ASSERT_TRUE(desktop.logShows("registration: registered line=office")) << *phone << desktop.log();
    ASSERT_TRUE(desktop.logShows("registration: registered line=provider")) << *phone << desktop.log();
    const auto bindings = [&](sip::testing::Registrar& at, const char* user, const char* password) {
        const sip::testing::NetworkRoom::Inside inside(switchRoom);
        return at.contactsOf(user, password);
    };
    const std::vector<std::string> before = bindings(office, "alice", "alice-secret");
    ASSERT_EQ(before.size(), 1u) << ::testing::PrintToString(before);
    ASSERT_TRUE(before.front().starts_with("sip:alice@198.18.1.2:")) << before.front();
    const std::string port = before.front().substr(std::string("sip:alice@198.18.1.2:").size());
    ASSERT_EQ(bindings(provider, "bob", "bob-secret"), std::vector<std::string>{"sip:bob@198.18.1.2:" + port});

    ASSERT_TRUE(
        sip::testing::joinRooms(phoneRoom, "up1", "198.18.2.2/24", switchRoom, "down1", "198.18.2.1/24"));
    ASSERT_TRUE(phoneRoom.ip({"route", "add", std::string(kOffice) + "/32", "via", "198.18.2.1", "dev", "up1"}));
    const std::vector<std::string> officeWanted{"sip:alice@198.18.2.2:" + port};
    EXPECT_TRUE(seen([&] { return bindings(office, "alice", "alice-secret") == officeWanted; }, 20s))
        << ::testing::PrintToString(bindings(office, "alice", "alice-secret")) << desktop.log();
    // The provider's line registered again after the move, from the default route's address.
    EXPECT_TRUE(seen([&] { return timesIn(provider.log(), "saved bob contact <sip:bob@198.18.1.2:" + port + ">") >= 2; },
                     20s))
        << provider.log() << desktop.log();
    EXPECT_EQ(bindings(provider, "bob", "bob-secret"), std::vector<std::string>{"sip:bob@198.18.1.2:" + port});

    const auto rings = [&](sip::testing::Registrar& at, const char* user, std::size_t ringingBefore) {
        sip::testing::Sipp caller;
        {
            const sip::testing::NetworkRoom::Inside inside(switchRoom);
            if (!caller.launch("uac_cancelled.xml", {{"HEADERS", ""}, {"REQUEST_USER", user}, {"TO_USER", user}},
                               at.port)) {
                return ::testing::AssertionFailure() << "SIPp would not call " << caller.output();
            }
        }
        if (!desktop.logHolds(
                [&](const std::string& log) { return timesIn(log, ": ringing, from ") > ringingBefore; }, 20s)) {
            return ::testing::AssertionFailure() << "no call rang for " << user << " " << caller.output();
        }
        if (caller.wait(15s) != 0) {
            return ::testing::AssertionFailure() << "the caller's scenario failed " << caller.output();
        }
        return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(rings(office, "alice", timesIn(desktop.log(), ": ringing, from "))) << desktop.log();
    EXPECT_TRUE(rings(provider, "bob", timesIn(desktop.log(), ": ringing, from "))) << desktop.log();
    EXPECT_EQ(desktop.log().find("registration: failed"), std::string::npos) << desktop.log();

    ProgramRun quit(desktop, {"--quit"});
    EXPECT_EQ(quit.waitForEnd(), 0) << quit;
    EXPECT_EQ(phone->waitForEnd(), 0) << *phone << desktop.log();
}

// Where the one window draws what a test presses, counted from its left and its foot or its top: the
// Settings last under the phone; the settings' sections, where Diagnostics stands above Modules once
// the list is at its end; the diagnostics' page's key that opens them; the strip's second and third
// tabs; and the Diagnostics tick on the Modules page, sixth from its top.
constexpr int kSettingsUnderThePhoneAboveTheFoot = 29;
constexpr SettingsSpot kOverTheSectionsOfTheOneWindow{380, 300};
constexpr int kSectionsOfTheOneWindow = 360;
constexpr int kDiagnosticsAboveTheFoot = 120;
constexpr SettingsSpot kOpenTheDiagnostics{830, 118};
constexpr SettingsSpot kTheSettingsTab{484, 24};
constexpr SettingsSpot kTheDiagnosticsTab{610, 24};
constexpr SettingsSpot kTheDiagnosticsTick{490, 469};

// How many pixels of the picture are dark, as words are drawn on a light page.
int darkIn(const QImage& picture) {
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return dark;
}

// How many lines of dark words the picture holds, one above the other.
int linesOfWordsIn(const QImage& picture) {
    int lines = 0;
    bool inALine = false;
    for (int y = 0; y < picture.height(); ++y) {
        const bool words = darkIn(picture.copy(0, y, picture.width(), 1)) > 0;
        lines += words && !inALine ? 1 : 0;
        inALine = words;
    }
    return lines;
}

// The one window with the diagnostics open as a tab beside the settings: the SIP trace of a call stands
// as it was after the settings' tab was shown and the diagnostics' again, and Diagnostics ticked off and
// on again in the Modules page takes its tab away and brings it back without a word from Qt.
// In the notification area alone, a panel that reserves no room leaves the program's icon inside the
// screen's free area, in its bottom-right corner: the banner of a call ringing in stands clear of it, so
// the one way left to reach the phone stays in reach while it rings.
TEST(DesktopProgramFirstMeeting, InTheTrayAloneARingingCallsBannerLeavesTheTrayIconClear) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    Desktop desktop(Desktop::Screen::x11);
    storeAlicesLine(desktop, [](core::StoredConfiguration& configuration) {
        storeTheArrangement(configuration, core::Layout::noWindow);
    });
    answerTheFirstStart(desktop);
    sip::testing::ChildProcess panel;
    ASSERT_TRUE(panel.launch({"trayer", "--edge", "bottom", "--align", "right"}, desktop.folder() / "panel"));
    ProgramRun phone(desktop, {});
    ASSERT_TRUE(desktop.logShows("registration: registered line=work")) << phone << desktop.log();
    const std::optional<XWindow> tray = theSettledWindow(screen, "--class trayer", 30s);
    ASSERT_TRUE(tray) << desktop.log();
    const auto placeOf = [](const XWindow& window) {
        return QRect(window.x, window.y, window.width, window.height);
    };
    const std::optional<XWindow> icon = theIconIn("--class trayer", 20s);
    ASSERT_TRUE(icon) << "no icon in the notification area " << desktop.log();

    sip::testing::Sipp caller;
    caller.life = kAPersonsPace;
    ASSERT_TRUE(caller.launch("uac_named_caller_gives_up.xml",
                              {{"NAME", "Bob"}, {"USER", "301"}, {"WAIT", "8000"}}, registrar().port))
        << caller.output();
    ASSERT_TRUE(desktop.logShows("ringing, from ", 30s)) << caller.output() << desktop.log();
    // The banner: the program's window beside the icon, once its words have given it its height and it
    // stands still.
    const std::optional<XWindow> banner = stillFor(
        [&]() -> std::optional<XWindow> {
            for (const XWindow& window : programWindows()) {
                if (window.id != icon->id && window.width >= 200) {
                    return window;
                }
            }
            return std::nullopt;
        },
        8s);
    ASSERT_TRUE(banner) << caller.output() << desktop.log();
    const QImage whole = screen.now();
    screen.shoot(XWindow{.width = whole.width(), .height = whole.height()}, "tray-alone-ringing");
    const QRect standing = withItsFrame(*banner);
    EXPECT_FALSE(standing.intersects(placeOf(*icon)))
        << "the banner at " << standing.x() << "," << standing.y() << " " << standing.width() << "x"
        << standing.height() << " covers the icon at " << icon->x << "," << icon->y;
    EXPECT_TRUE(QRect(0, 0, whole.width(), whole.height()).contains(standing));
    EXPECT_EQ(caller.wait(30s), 0) << caller.output() << desktop.log();
    ProgramRun quit(desktop, {"--quit"});
    EXPECT_EQ(quit.waitForEnd(), 0) << quit;
    EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    EXPECT_EQ(joined(qtComplaints(desktop.log())), "");
}

TEST(DesktopProgramFirstMeeting, InTheOneWindowTheSipTraceOutlastsATabSwitchAndDiagnosticsComeBackQuietly) {
    ASSERT_NE(::getenv("TOVALIN_TEST_DISPLAY"), nullptr);
    ScreenReader screen;
    Desktop desktop(Desktop::Screen::x11);
    storeAlicesLine(desktop, [](core::StoredConfiguration& configuration) {
        storeTheArrangement(configuration, core::Layout::workspace);
    });
    answerTheFirstStart(desktop);
    ProgramRun phone(desktop, {});
    ASSERT_TRUE(desktop.logShows("registration: registered line=work")) << phone << desktop.log();
    const std::optional<XWindow> window = theSettledWindow(screen, titled("Tovalin"), 30s);
    ASSERT_TRUE(window) << desktop.log();
    const SettingsOnScreen shown{screen, *window};
    ASSERT_TRUE(shown.pressAndSee({60, window->height - kSettingsUnderThePhoneAboveTheFoot}));
    wheelToTheEnd(shown, kOverTheSectionsOfTheOneWindow);
    ASSERT_TRUE(shown.pressAndSee({kSectionsOfTheOneWindow, window->height - kDiagnosticsAboveTheFoot}));
    ASSERT_TRUE(shown.pressAndSee(kOpenTheDiagnostics));

    sip::testing::Sipp far;
    far.life = kAPersonsPace;
    ASSERT_TRUE(far.launch("uas_answer.xml", {}, 0));
    xdotool("mousemove " + std::to_string(window->x + 150) + " " + std::to_string(window->y + 30) +
            " click 1");
    xdotool("type --delay 20 'sip:far@127.0.0.1:" + std::to_string(far.port) + "'");
    xdotool("key Return");
    ASSERT_TRUE(desktop.logShows(": connected call=", 30s)) << far.output() << desktop.log();
    const std::optional<std::pair<int, int>> hangUp = waitForTheColour(screen, *window, kHangUpRed, 30, 20s);
    ASSERT_TRUE(hangUp);
    clickAt(*window, *hangUp);
    EXPECT_EQ(far.wait(30s), 0) << far.output() << desktop.log();

    // The trace's rows as they stand, under the diagnostics' own tabs and search: a late answer or a
    // request sent again may add a row below them.
    const QImage shot = shootWhenStill(screen, *window, "one-window-trace");
    QImage traced = shot.copy(310, 170, shot.width() - 320, shot.height() - 180);
    int rows = traced.height();
    while (rows > 0 && darkIn(traced.copy(0, rows - 1, traced.width(), 1)) == 0) {
        --rows;
    }
    traced = traced.copy(0, 0, traced.width(), rows);
    // The request, the two answers to it and the acknowledgement at least.
    EXPECT_GE(linesOfWordsIn(traced), 4) << "no trace of the call";
    ASSERT_TRUE(shown.pressAndSee(kTheSettingsTab));
    ASSERT_TRUE(shown.pressAndSee(kTheDiagnosticsTab));
    EXPECT_TRUE(
        shootWhenStill(screen, *window, "one-window-trace-again").copy(310, 170, traced.width(), rows) ==
        traced)
        << "the trace did not outlast the settings' tab";

    ASSERT_TRUE(shown.pressAndSee(kTheSettingsTab));
    wheelToTheEnd(shown, kOverTheSectionsOfTheOneWindow);
    ASSERT_TRUE(shown.pressAndSee({kSectionsOfTheOneWindow, window->height - kModulesAboveTheFoot}));
    const QImage modules = shootWhenStill(screen, *window, "one-window-modules");
    clickIn(*window, kTheDiagnosticsTick);
    ASSERT_TRUE(desktop.logShows("container: off: diagnostics")) << desktop.log();
    ASSERT_TRUE(seen([&] { return shown.shown() != modules; }, 10s));
    const QImage off = shootWhenStill(screen, *window, "one-window-diagnostics-off");
    clickIn(*window, kTheDiagnosticsTick);
    ASSERT_TRUE(desktop.logShows("container: diagnostics is on: applying what is stored")) << desktop.log();
    ASSERT_TRUE(seen([&] { return shown.shown() != off; }, 10s));
    shootWhenStill(screen, *window, "one-window-diagnostics-back");
    ProgramRun quit(desktop, {"--quit"});
    EXPECT_EQ(quit.waitForEnd(), 0) << quit;
    EXPECT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();
    EXPECT_EQ(joined(qtComplaints(desktop.log())), "");
}

}  // namespace
}  // namespace tovalin::shell::testing
