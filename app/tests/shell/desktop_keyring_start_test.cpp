// The real desktop program at a login whose keyring is not ready: stopped where it stands as the phone
// starts, missing from the session altogether, or standing on an unlock prompt nobody answers when the
// phone is told to quit. Alice's line at the test's kamailio, which logs every REGISTER it receives.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop_api.h"
#include "desktop_runs.h"
#include "keyring_locks.h"
#include "sip_peers.h"
#include "support/ends_with_the_test.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/secrets/credential_store.h"
#include "unanswered_name.h"

namespace tovalin::shell::testing {
namespace {

// Alice's line at the test's registrar, and the local API on the port when one is given.
void storeAlicesLine(const Desktop& desktop, std::uint16_t apiPort = 0) {
    fs::create_directories(desktop.settingsFile().parent_path());
    container::Settings settings(desktop.settingsFile(), container::noProtection());
    core::StoredConfiguration configuration;
    core::AccountConfig alice;
    alice.id = "work";
    alice.uuid = "uuid-of-work";
    alice.username = "alice";
    alice.domain = "127.0.0.1";
    alice.port = sip::testing::RegistrarEnvironment::peer().port;
    configuration.accounts.push_back(alice);
    if (apiPort != 0) {
        core::ApiSettings api;
        api.enabled = true;
        api.port = apiPort;
        core::putGroup(configuration, "api", core::asText(api), core::defaultConfigLayout().integration);
    }
    ASSERT_EQ(core::ConfigStore(plugins::didazuro::settingsDocument(settings), core::defaultConfigLayout())
                  .save(configuration),
              core::ConfigStoreStatus::ok);
}

// How many REGISTERs of the user the registrar has received so far, answered or not.
std::size_t registersOf(const std::string& user) {
    const std::string log = sip::testing::RegistrarEnvironment::peer().log();
    const std::string mark = "register of " + user + "\n";
    std::size_t count = 0;
    for (std::size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + mark.size())) {
        ++count;
    }
    return count;
}

std::size_t timesIn(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) {
        ++count;
    }
    return count;
}

constexpr const char* kWorkWaits =
    "registration: failed: keyring-locked \u2014 waiting for the keyring to be unlocked, not trying again "
    "line=work";

// The keyring stopped (SIGSTOP) before the phone starts, as one busy or frozen at a login, and going on
// 20 s later: the line says it waits for the keyring and sends nothing meanwhile, the local API asks
// the holder of the right token to come back rather than refusing it, and once the keyring answers the
// line registers within 10 s, with its password, and the token counts.
TEST(DesktopProgramStoppedKeyring, ALineWaitsForAKeyringStoppedAtTheStartAndRegistersOnceItGoesOn) {
    Desktop desktop;
    const std::uint16_t port = freePortBelowTheKernelsRange();
    ASSERT_NE(port, 0);
    storeAlicesLine(desktop, port);
    const std::unique_ptr<secrets::ICredentialStore> keyring = secrets::makePlatformCredentialStore();
    ASSERT_EQ(keyring->store("alice@127.0.0.1", "alice-secret"), secrets::SecretStatus::ok);
    ASSERT_EQ(keyring->store("integration:api", "desk-token"), secrets::SecretStatus::ok);
    const std::size_t registersBefore = registersOf("alice");

    std::optional<ProgramRun> phone;
    std::chrono::steady_clock::time_point wentOn;
    {
        const StillKeyring still;
        ASSERT_TRUE(still.still());
        const auto stopped = std::chrono::steady_clock::now();
        phone.emplace(desktop, std::vector<std::string>{});
        ASSERT_TRUE(desktop.logShows("api: listening on 127.0.0.1:" + std::to_string(port)))
            << *phone << desktop.log();
        EXPECT_TRUE(desktop.logShows(kWorkWaits)) << desktop.log();
        const ApiAnswer waiting = askTheApi(port, "GET", "/accounts", "desk-token");
        EXPECT_EQ(waiting.status, 503) << waiting.head << waiting.body;
        EXPECT_NE(waiting.head.find("\r\nRetry-After: 5\r\n"), std::string::npos) << waiting.head;
        std::this_thread::sleep_until(stopped + 20s);
        EXPECT_EQ(registersOf("alice"), registersBefore) << "a REGISTER went without its password";
        EXPECT_EQ(desktop.log().find("authentication-rejected"), std::string::npos) << desktop.log();
        EXPECT_EQ(desktop.log().find("sealed file"), std::string::npos) << desktop.log();
        wentOn = std::chrono::steady_clock::now();
    }
    ASSERT_TRUE(desktop.logShows("registration: registered line=work", 10s)) << desktop.log();
    EXPECT_LT(std::chrono::steady_clock::now() - wentOn, 10s);
    EXPECT_TRUE(sip::testing::RegistrarEnvironment::peer().bindsAny("alice", "alice-secret"));
    EXPECT_EQ(desktop.log().find("authentication-rejected"), std::string::npos) << desktop.log();
    // Asked again after its pause, the token is read now and the right one counts.
    ApiAnswer lines = askTheApi(port, "GET", "/accounts", "desk-token");
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (lines.status == 503 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(200ms);
        lines = askTheApi(port, "GET", "/accounts", "desk-token");
    }
    EXPECT_EQ(lines.status, 200) << lines.head << lines.body;
    EXPECT_EQ(askTheApi(port, "GET", "/accounts", "wrong-token").status, 401);

    phone->signal(SIGTERM);
    EXPECT_EQ(phone->waitForEnd(30s), 0) << *phone << desktop.log();
    (void)keyring->erase("integration:api");
}

// No secret service on the session at all, while the line's password was kept in a keyring of another
// session: the sealed file is chosen and said once; the line, whose password the sealed file does not
// hold, registers without one, and the registrar's challenge is told as a password that could not be
// read, not as one the server refused.
TEST(DesktopProgramWithoutSecretService, ALinesPasswordNoKeyringCanGiveIsSaidToBeUnreadable) {
    Desktop desktop;
    storeAlicesLine(desktop);
    ProgramRun phone(desktop, {});
    ASSERT_TRUE(desktop.logShows("registration: the registrar asks for a password the sealed file does not "
                                 "hold, and no keyring runs on this session to give it line=work"))
        << phone << desktop.log();
    EXPECT_EQ(timesIn(desktop.log(),
                      "secrets: no system keyring answered; keeping passwords in a sealed file of our own"),
              1u)
        << desktop.log();
    phone.signal(SIGTERM);
    EXPECT_EQ(phone.waitForEnd(30s), 0) << phone << desktop.log();
    EXPECT_FALSE(sip::testing::RegistrarEnvironment::peer().bindsAny("alice", "alice-secret"));
}

// A gnome-keyring of the test's own, started anew for each run: one asked to dismiss an unlock prompt
// that stands ends itself (gnome-keyring 42 asserts), and libsecret's unlock under way then never comes
// back. Unlocked with the password "pass" at its start, as with_secret_service.sh does.
class OwnKeyring {
public:
    OwnKeyring() {
        int input[2];
        if (::pipe2(input, O_CLOEXEC) != 0) {
            return;
        }
        const pid_t test = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            tovalin::testing::endWithTheTest(test);
            ::dup2(input[0], STDIN_FILENO);
            const int nothing = ::open("/dev/null", O_WRONLY);
            ::dup2(nothing, STDOUT_FILENO);
            ::dup2(nothing, STDERR_FILENO);
            ::execlp("gnome-keyring-daemon", "gnome-keyring-daemon", "--foreground", "--unlock",
                     "--components=secrets", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(input[0]);
        (void)!::write(input[1], "pass", 4);
        ::close(input[1]);
    }
    ~OwnKeyring() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    OwnKeyring(const OwnKeyring&) = delete;
    OwnKeyring& operator=(const OwnKeyring&) = delete;

    // Whether it owns the secret service's name on the bus within the limit.
    bool answers(std::chrono::seconds limit = 30s) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        do {
            QDBusMessage ask = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                              "org.freedesktop.DBus", "NameHasOwner");
            ask << QStringLiteral("org.freedesktop.secrets");
            const QDBusMessage answer = QDBusConnection::sessionBus().call(ask, QDBus::Block, 10000);
            if (answer.type() == QDBusMessage::ReplyMessage && answer.arguments().value(0).toBool()) {
                return true;
            }
            std::this_thread::sleep_for(50ms);
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }

private:
    pid_t pid_ = -1;
};

// A term signal while the keyring's unlock prompt stands, for the line's password read at the start:
// the phone gives the keyring up, and when libsecret's unlock never comes back from its dismissal the
// phone still ends, with 0, within its quit wait. Twenty runs, each with a keyring of its own.
TEST(DesktopProgramStandingPrompt, ATermSignalUnderAStandingUnlockPromptEndsThePhoneWithinItsQuitWait) {
    // The keyring's prompter (the name gnome-keyring asks to show its prompts), taking every call and
    // answering none: a prompt it is asked to begin stands until it is dismissed, as one nobody answers.
    const tovalin::testing::UnansweredName prompter("org.gnome.keyring.SystemPrompter", "BeginPrompting");
    ASSERT_TRUE(prompter.owned()) << prompter.problem();
    for (int run = 1; run <= 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const OwnKeyring keyring;
        ASSERT_TRUE(keyring.answers());
        lockTheKeyring();
        Desktop desktop;
        storeAlicesLine(desktop);
        const int before = prompter.calls();
        ProgramRun phone(desktop, {});
        // Running, its window up, as a person quits it.
        ASSERT_TRUE(desktop.logShows("ui: start: the first frame at ")) << phone << desktop.log();
        ASSERT_TRUE(prompter.calledAfter(before, 60s)) << phone << desktop.log();
        const auto told = std::chrono::steady_clock::now();
        phone.signal(SIGTERM);
        const int ended = phone.waitForEnd(30s);
        const auto took = std::chrono::steady_clock::now() - told;
        ASSERT_EQ(ended, 0) << phone << desktop.log();
        EXPECT_LT(took, 30s);
    }
}

}  // namespace
}  // namespace tovalin::shell::testing
