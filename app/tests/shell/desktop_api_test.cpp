// The real desktop program's local web API: with the API switched on in its stored settings and a
// token in the keyring, the running phone answers the shell's routes on 127.0.0.1 over a plain socket.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "desktop_api.h"
#include "desktop_runs.h"
#include "keyring_locks.h"
#include "sip_peers.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/secrets/credential_store.h"

namespace tovalin::shell::testing {
namespace {

// Alice's line at the test's registrar and the local API switched on at the port, its token in the keyring.
void storeTheLineAndTheApi(const Desktop& desktop, std::uint16_t port, secrets::ICredentialStore& keyring) {
    fs::create_directories(desktop.settingsFile().parent_path());
    container::Settings settings(desktop.settingsFile(), container::noProtection());
    core::StoredConfiguration configuration;
    core::AccountConfig alice;
    alice.id = "work";
    alice.uuid = "uuid-of-work";
    alice.username = "alice";
    alice.domain = "127.0.0.1";
    alice.port = sip::testing::RegistrarEnvironment::peer().port;
    alice.displayName = "<b>x</b>";
    configuration.accounts.push_back(alice);
    core::ApiSettings api;
    api.enabled = true;
    api.port = port;
    core::putGroup(configuration, "api", core::asText(api), core::defaultConfigLayout().integration);
    ASSERT_EQ(core::ConfigStore(plugins::didazuro::settingsDocument(settings), core::defaultConfigLayout()).save(configuration),
              core::ConfigStoreStatus::ok);
    ASSERT_EQ(keyring.store("alice@127.0.0.1", "alice-secret"), secrets::SecretStatus::ok);
    ASSERT_EQ(keyring.store("integration:api", "desk-token"), secrets::SecretStatus::ok);
}

// Asks again until the answer holds, for at most the limit; the last answer either way.
template <typename Holds>
ApiAnswer askUntil(std::uint16_t port, const std::string& path, Holds holds, std::chrono::seconds limit = 30s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    ApiAnswer answer = askTheApi(port, "GET", path, "desk-token");
    while (!holds(answer) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(100ms);
        answer = askTheApi(port, "GET", path, "desk-token");
    }
    return answer;
}

// Whether baresip has heard the key: it names one sent in the media as an event, one sent in the
// signalling as DTMF.
bool heard(const sip::testing::Baresip& far, char key) {
    const std::string log = far.log();
    const std::string quoted = std::string("'") + key + "'";
    return log.find("received event: " + quoted) != std::string::npos ||
           log.find("received DTMF: " + quoted) != std::string::npos;
}

// Waits until baresip has heard the key; false after thirty seconds.
bool hears(const sip::testing::Baresip& far, char key) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!heard(far, key) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(100ms);
    }
    return heard(far, key);
}

// The running phone with its line and its API: started by each test, ended by a term signal.
class DesktopProgramApi : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(port, 0);
        storeTheLineAndTheApi(desktop, port, *keyring);
    }
    void TearDown() override { (void)keyring->erase("integration:api"); }

    // Started, listening and registered.
    ::testing::AssertionResult startThePhone() {
        phone.emplace(desktop, std::vector<std::string>{});
        if (!desktop.logShows("api: listening on 127.0.0.1:" + std::to_string(port)) ||
            !desktop.logShows("registration: registered line=work")) {
            return ::testing::AssertionFailure() << *phone << desktop.log();
        }
        return ::testing::AssertionSuccess();
    }
    void endThePhone() {
        phone->signal(SIGTERM);
        EXPECT_EQ(phone->waitForEnd(), 0) << *phone << desktop.log();
    }

    Desktop desktop;
    const std::uint16_t port = freePortBelowTheKernelsRange();
    const std::unique_ptr<secrets::ICredentialStore> keyring = secrets::makePlatformCredentialStore();
    std::optional<ProgramRun> phone;
};

TEST_F(DesktopProgramApi, TheRunningPhoneAnswersTheShellsRoutesWithTheTokenOnly) {
    ASSERT_TRUE(startThePhone());
    // The routes are registered before the event loop runs, which the start's phases say.
    ASSERT_TRUE(desktop.logShows("ui: start: the plugins at ")) << desktop.log();

    const ApiAnswer lines = askTheApi(port, "GET", "/accounts", "desk-token");
    ASSERT_EQ(lines.status, 200) << lines.body << desktop.log();
    const nlohmann::json shown = nlohmann::json::parse(lines.body, nullptr, false);
    ASSERT_TRUE(shown.is_array() && shown.size() == 1) << lines.body;
    EXPECT_EQ(shown[0]["id"], "uuid-of-work");
    EXPECT_EQ(shown[0]["state"], "registered");
    EXPECT_EQ(shown[0]["display_name"], "<b>x</b>");
    EXPECT_EQ(lines.body.find("alice-secret"), std::string::npos);
    EXPECT_EQ(askTheApi(port, "GET", "/calls", "desk-token").body, "[]");
    EXPECT_EQ(askTheApi(port, "GET", "/accounts", "").status, 401);
    EXPECT_EQ(askTheApi(port, "POST", "/calls", "wrong-token", R"({"number":"100"})").status, 401);
    endThePhone();
}

// A script drives a call of the running phone: placed to baresip, shown, given its keys and hung up,
// then in the history as answered. A caller whose name is not UTF-8 is answered through the API and
// the history still reads. The router's refusals hold as well.
TEST_F(DesktopProgramApi, AScriptPlacesAndEndsACallAndTheHistoryReadsACallerNamedInBrokenText) {
    sip::testing::Baresip far;
    ASSERT_TRUE(far.start()) << far.log();
    ASSERT_TRUE(startThePhone());
    const auto stateOfTheOneCall = [](const ApiAnswer& answer) {
        const nlohmann::json calls = nlohmann::json::parse(answer.body, nullptr, false);
        return calls.is_array() && calls.size() == 1 ? calls[0].value("state", "") : std::string();
    };

    const std::string number = "far@127.0.0.1:" + std::to_string(far.port);
    const ApiAnswer placed = askTheApi(port, "POST", "/calls", "desk-token", nlohmann::json{{"number", number}}.dump());
    ASSERT_EQ(placed.status, 200) << placed.body << desktop.log();
    const std::string id = nlohmann::json::parse(placed.body, nullptr, false).value("id", "");
    ASSERT_EQ(id.size(), 36u) << placed.body;
    const ApiAnswer talking =
        askUntil(port, "/calls", [&](const ApiAnswer& answer) { return stateOfTheOneCall(answer) == "active"; });
    ASSERT_EQ(stateOfTheOneCall(talking), "active") << talking.body << far.log();
    EXPECT_EQ(askTheApi(port, "POST", "/calls/" + id + "/dtmf", "desk-token", R"({"digits":"4#"})").body, "{}");
    EXPECT_TRUE(hears(far, '#')) << far.log();
    EXPECT_TRUE(heard(far, '4')) << far.log();
    EXPECT_EQ(askTheApi(port, "POST", "/calls/" + id + "/hangup", "desk-token").body, "{}");
    EXPECT_EQ(askUntil(port, "/calls", [](const ApiAnswer& answer) { return answer.body == "[]"; }).body, "[]");

    // A caller whose display name is bytes of no text; answered from the script, it talks and hangs up.
    sip::testing::Sipp caller;
    ASSERT_TRUE(caller.launch("uac_caller_hangs_up.xml", {{"NAME", "Br\xff\xfeken \xc3"}, {"USER", "303"}},
                              sip::testing::RegistrarEnvironment::peer().port))
        << caller.output();
    const ApiAnswer ringing =
        askUntil(port, "/calls", [&](const ApiAnswer& answer) { return stateOfTheOneCall(answer) == "ringing-in"; });
    ASSERT_EQ(ringing.status, 200) << ringing.body << caller.output() << desktop.log();
    ASSERT_EQ(stateOfTheOneCall(ringing), "ringing-in") << ringing.body << caller.output() << desktop.log();
    const std::string incoming = nlohmann::json::parse(ringing.body)[0].value("id", "");
    EXPECT_EQ(askTheApi(port, "POST", "/calls/" + incoming + "/answer", "desk-token").body, "{}");
    EXPECT_EQ(caller.wait(30s), 0) << caller.output() << desktop.log();

    const ApiAnswer history = askUntil(port, "/history", [](const ApiAnswer& answer) {
        const nlohmann::json rows = nlohmann::json::parse(answer.body, nullptr, false);
        return rows.is_array() && rows.size() == 2;
    });
    ASSERT_EQ(history.status, 200) << history.body << desktop.log();
    const nlohmann::json rows = nlohmann::json::parse(history.body, nullptr, false);
    ASSERT_TRUE(rows.is_array() && rows.size() == 2) << history.body;
    // Newest first: the caller, its name's bytes replaced where they were no text.
    EXPECT_EQ(rows[0]["outcome"], "answered") << history.body;
    EXPECT_NE(rows[0].dump().find("Br\ufffd"), std::string::npos) << history.body;
    EXPECT_EQ(rows[1]["outcome"], "answered") << history.body;
    EXPECT_EQ(rows[1]["dialed"], number) << history.body;

    // What the router refuses, the running phone refuses, and it goes on answering.
    EXPECT_EQ(askTheApi(port, "GET", "/calls", "desk-token", {}, "evil.example").status, 403);
    EXPECT_EQ(askTheApi(port, "PUT", "/accounts/uuid-of-work", "desk-token", R"({"port":"x"})").status, 400);
    EXPECT_EQ(askTheApi(port, "GET", "/accounts", "desk-token").status, 200);
    endThePhone();
}

// What a route cannot act on it refuses: digits the line cannot carry with a 400 that names the first
// of them (and nothing of the request is sent), and an id that names nothing with a 404, on every route
// that takes one.
TEST_F(DesktopProgramApi, BadDigitsAreRefusedByNameAndAnUnknownIdIsNotFoundOnEveryRouteThatTakesOne) {
    sip::testing::Baresip far;
    ASSERT_TRUE(far.start()) << far.log();
    ASSERT_TRUE(startThePhone());
    const std::string number = "far@127.0.0.1:" + std::to_string(far.port);
    const ApiAnswer placed = askTheApi(port, "POST", "/calls", "desk-token", nlohmann::json{{"number", number}}.dump());
    ASSERT_EQ(placed.status, 200) << placed.body << desktop.log();
    const std::string live = nlohmann::json::parse(placed.body, nullptr, false).value("id", "");
    const ApiAnswer talking = askUntil(port, "/calls", [](const ApiAnswer& answer) {
        return answer.body.find(R"("state":"active")") != std::string::npos;
    });
    ASSERT_NE(talking.body.find(R"("state":"active")"), std::string::npos) << talking.body << far.log();

    const std::string notATone = "is not a tone a call can send: digits are 0 to 9, *, # and A to D";
    struct Row {
        std::string method;
        std::string path;
        std::string body;
        int status;
        std::string error;
    };
    const std::vector<Row> rows = {
        {"POST", "/calls/" + live + "/dtmf", R"({"digits":"zz"})", 400, "\"z\" " + notATone},
        {"POST", "/calls/" + live + "/dtmf", R"({"digits":"12e"})", 400, "\"e\" " + notATone},
        {"POST", "/calls/" + live + "/dtmf", R"({"digits":" 1"})", 400, "\" \" " + notATone},
        {"POST", "/calls/no-such-call/dtmf", R"({"digits":"1"})", 404, "no call with that id"},
        {"POST", "/calls/no-such-call/answer", "", 404, "no call with that id"},
        {"POST", "/calls/no-such-call/hangup", "", 404, "no call with that id"},
        {"POST", "/calls/no-such-call/hold", "", 404, "no call with that id"},
        {"POST", "/calls/no-such-call/resume", "", 404, "no call with that id"},
        {"POST", "/calls/no-such-call/transfer", R"({"target":"200"})", 404, "no call with that id"},
        {"GET", "/contacts/no-such-contact", "", 404, "no contact with that id"},
        {"PUT", "/contacts/no-such-contact", R"({"name":"Eve","number":"1"})", 404, "no contact with that id"},
        {"DELETE", "/contacts/no-such-contact", "", 404, "no contact with that id"},
        {"DELETE", "/history/no-such-call", "", 404, "no call with that id"},
        {"PUT", "/accounts/no-such-account", R"({"display_name":"x"})", 404, "no account with that id"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.method + " " + row.path + " " + row.body);
        const ApiAnswer answer = askTheApi(port, row.method, row.path, "desk-token", row.body);
        EXPECT_EQ(answer.status, row.status) << answer.body;
        EXPECT_EQ(nlohmann::json::parse(answer.body, nullptr, false).value("error", ""), row.error) << answer.body;
    }
    // None of the refused digits went down the line; the digits it can carry still do.
    EXPECT_EQ(askTheApi(port, "POST", "/calls/" + live + "/dtmf", "desk-token", R"({"digits":"7"})").body, "{}");
    EXPECT_TRUE(hears(far, '7')) << far.log();
    for (const char refused : {'z', '1', '2', 'e'}) {
        EXPECT_FALSE(heard(far, refused)) << refused << far.log();
    }
    EXPECT_EQ(askTheApi(port, "POST", "/calls/" + live + "/hangup", "desk-token").body, "{}");
    endThePhone();
}

// A script's account fields reach the registrar escaped within their own header values, and what
// no header may carry is refused naming its member, the stored line left as it was.
TEST_F(DesktopProgramApi, AccountFieldsFromAScriptReachTheRegistrarEscapedOrAreRefusedByName) {
    ASSERT_TRUE(startThePhone());
    const auto put = [this](const nlohmann::json& body) {
        return askTheApi(port, "PUT", "/accounts/uuid-of-work", "desk-token", body.dump());
    };
    const std::string proxyFault =
        "is not a host name or an address with an optional port, nor a sip or sips address of one";
    const std::vector<std::pair<nlohmann::json, std::string>> refusals = {
        {{{"domain", "127.0.0.1>;x=y"}}, "the member domain is not a host name or an address"},
        {{{"outbound_proxy", "sip:127.0.0.1:5070>;x=y"}}, "the member outbound_proxy " + proxyFault},
        {{{"username", std::string(8000, 'a')}}, "the member username is longer than 256 bytes"},
    };
    for (const auto& [body, error] : refusals) {
        const ApiAnswer refused = put(body);
        EXPECT_EQ(refused.status, 400) << refused.body;
        EXPECT_EQ(nlohmann::json::parse(refused.body, nullptr, false).value("error", ""), error)
            << refused.body;
    }
    const nlohmann::json shown =
        nlohmann::json::parse(askTheApi(port, "GET", "/accounts", "desk-token").body, nullptr, false);
    ASSERT_TRUE(shown.is_array() && shown.size() == 1) << shown;
    EXPECT_EQ(shown[0]["domain"], "127.0.0.1");
    EXPECT_EQ(shown[0]["outbound_proxy"], "");

    sip::testing::Sipp registrar;
    ASSERT_TRUE(registrar.launch("uas_register_challenge.xml", {}, 0)) << registrar.output();
    const ApiAnswer moved = put({{"username", "al ice"}, {"port", registrar.port}});
    EXPECT_EQ(moved.status, 200) << moved.body;
    EXPECT_NE(registrar.wait(30s), -1) << registrar.output() << desktop.log();
    const std::string wire = registrar.output();
    for (const char* text : {"From: <sip:al%20ice@127.0.0.1>;tag=", "To: <sip:al%20ice@127.0.0.1>",
                             "Contact: <sip:al%20ice@127.0.0.1:"}) {
        EXPECT_NE(wire.find(text), std::string::npos) << text << "\n" << wire;
    }
    EXPECT_EQ(wire.find("sip:al ice"), std::string::npos) << wire;
    endThePhone();
}

// Alice's line and Bob's (switched off) at the test's registrar, both passwords and the API's token in the
// keyring, the local API switched on at the port with reads open, so that the calls are listed without
// the token whatever the keyring does.
void storeTwoLinesAndAnOpenApi(const Desktop& desktop, std::uint16_t port,
                               secrets::ICredentialStore& keyring) {
    fs::create_directories(desktop.settingsFile().parent_path());
    container::Settings settings(desktop.settingsFile(), container::noProtection());
    core::StoredConfiguration configuration;
    for (const char* user : {"alice", "bob"}) {
        core::AccountConfig line;
        line.id = user == std::string("alice") ? "work" : "home";
        line.uuid = "uuid-of-" + line.id;
        line.username = user;
        line.domain = "127.0.0.1";
        line.port = sip::testing::RegistrarEnvironment::peer().port;
        line.enabled = line.id == "work";
        configuration.accounts.push_back(line);
        ASSERT_EQ(keyring.store(std::string(user) + "@127.0.0.1", std::string(user) + "-secret"),
                  secrets::SecretStatus::ok);
    }
    core::ApiSettings api;
    api.enabled = true;
    api.port = port;
    api.openReads = true;
    core::putGroup(configuration, "api", core::asText(api), core::defaultConfigLayout().integration);
    ASSERT_EQ(core::ConfigStore(plugins::didazuro::settingsDocument(settings), core::defaultConfigLayout())
                  .save(configuration),
              core::ConfigStoreStatus::ok);
    ASSERT_EQ(keyring.store("integration:api", "desk-token"), secrets::SecretStatus::ok);
}

// The running phone beside a keyring that is locked or stops answering: the telephone's loop, its calls
// and the local API never wait for it.
class DesktopProgramKeyring : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(port, 0);
        storeTwoLinesAndAnOpenApi(desktop, port, *keyring);
    }

    // The calls as the API lists them, asked without the token; the longest any answer took is kept.
    nlohmann::json calls() {
        const auto asked = std::chrono::steady_clock::now();
        const ApiAnswer answer = askTheApi(port, "GET", "/calls", "");
        slowest = std::max(slowest, std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - asked));
        EXPECT_EQ(answer.status, 200) << answer.head << answer.body;
        return nlohmann::json::parse(answer.body, nullptr, false);
    }

    // Lists the calls until the log shows the text, or the limit is up.
    bool callsAnsweredUntilTheLogShows(const std::string& text, std::chrono::seconds limit = 30s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        do {
            (void)calls();
            if (desktop.log().find(text) != std::string::npos) {
                return true;
            }
        } while (!desktop.logShows(text, 200ms) && std::chrono::steady_clock::now() < deadline);
        return desktop.log().find(text) != std::string::npos;
    }

    // A change asked for with the token, again for as long as the API says the token is being read
    // (at most its pause and a bit).
    ApiAnswer changedOnceTheTokenIsRead(const std::string& path, const std::string& body) {
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        ApiAnswer answer = askTheApi(port, "PUT", path, "desk-token", body);
        while (answer.status == 503 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(200ms);
            answer = askTheApi(port, "PUT", path, "desk-token", body);
        }
        return answer;
    }

    // A term signal ends the phone in order within the quit wait, whatever the keyring does meanwhile.
    void endThePhone() {
        const auto told = std::chrono::steady_clock::now();
        phone->signal(SIGTERM);
        EXPECT_EQ(phone->waitForEnd(30s), 0) << *phone << desktop.log();
        EXPECT_LT(std::chrono::steady_clock::now() - told, 30s);
    }

    Desktop desktop;
    const std::uint16_t port = freePortBelowTheKernelsRange();
    const std::unique_ptr<secrets::ICredentialStore> keyring = secrets::makePlatformCredentialStore();
    std::optional<ProgramRun> phone;
    std::chrono::milliseconds slowest{0};
};

constexpr const char* kHomeWaits =
    "registration: failed: keyring-locked \u2014 waiting for the keyring to be unlocked, not trying again "
    "line=home";

// A keyring that stops answering once the phone runs, as one sitting on an unlock prompt nobody answers:
// a line switched on then says it waits for the keyring while the calls are listed within a second and a
// call to the registered line rings; once the keyring answers again the line registers. Stopped again
// with a read of it under way, the keyring does not keep a term signal from ending the phone.
TEST_F(DesktopProgramKeyring, AKeyringThatStopsAnsweringHoldsUpNoCallAndNoQuit) {
    phone.emplace(desktop, std::vector<std::string>{});
    ASSERT_TRUE(desktop.logShows("api: listening on 127.0.0.1:" + std::to_string(port)))
        << *phone << desktop.log();
    ASSERT_TRUE(desktop.logShows("registration: registered line=work")) << *phone << desktop.log();
    const auto askedWithTheToken = [this](const std::string& method, const std::string& path,
                                          const std::string& body = {}) {
        return askTheApi(port, method, path, "desk-token", body);
    };
    // The token is read once, as the API starts: a change is taken with it once it is.
    const ApiAnswer taken = changedOnceTheTokenIsRead("/settings", R"({"appearance":{"theme":"dark"}})");
    ASSERT_EQ(taken.status, 200) << taken.head << taken.body << desktop.log();
    {
        const StillKeyring still;
        ASSERT_TRUE(still.still());
        EXPECT_EQ(askedWithTheToken("PUT", "/accounts/uuid-of-home", R"({"enabled":true})").status, 200);
        EXPECT_TRUE(callsAnsweredUntilTheLogShows(kHomeWaits)) << desktop.log();

        sip::testing::Sipp caller;
        ASSERT_TRUE(caller.launch("uac_named_caller_gives_up.xml",
                                  {{"NAME", "Ringer"}, {"USER", "302"}, {"WAIT", "3000"}},
                                  sip::testing::RegistrarEnvironment::peer().port))
            << caller.output();
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        nlohmann::json listed = calls();
        while (!(listed.is_array() && listed.size() == 1 && listed[0].value("state", "") == "ringing-in") &&
               std::chrono::steady_clock::now() < deadline) {
            listed = calls();
        }
        ASSERT_TRUE(listed.is_array() && listed.size() == 1)
            << listed.dump() << caller.output() << desktop.log();
        EXPECT_EQ(listed[0].value("state", ""), "ringing-in") << listed.dump();
        EXPECT_EQ(caller.wait(30s), 0) << caller.output();
        EXPECT_FALSE(sip::testing::RegistrarEnvironment::peer().bindsAny("bob", "bob-secret"));
    }
    // Going on again, the keyring gives up Bob's password and his line registers.
    EXPECT_TRUE(callsAnsweredUntilTheLogShows("registration: registered line=home")) << desktop.log();
    EXPECT_TRUE(sip::testing::RegistrarEnvironment::peer().bindsAny("bob", "bob-secret"));
    EXPECT_LT(slowest, 1s);

    const StillKeyring stillAgain;
    ASSERT_TRUE(stillAgain.still());
    // Bob's line moved to another registrar: its old password is erased first, and the keyring is asked.
    EXPECT_EQ(askedWithTheToken("PUT", "/accounts/uuid-of-home", R"({"registrar":"127.0.0.2"})").status, 202);
    EXPECT_LT(slowest, 1s);
    endThePhone();
}

// A keyring locked before the phone starts: the counters and the calls are answered at once, what needs
// the token is asked to come back, the line says it waits; unlocked, the line registers and the token
// counts.
TEST_F(DesktopProgramKeyring, AKeyringLockedAtTheStartHoldsUpNothingAndTheLineRegistersOnceItIsUnlocked) {
    lockTheKeyring();
    phone.emplace(desktop, std::vector<std::string>{});
    ASSERT_TRUE(desktop.logShows("api: listening on 127.0.0.1:" + std::to_string(port)))
        << *phone << desktop.log();
    EXPECT_TRUE(
        callsAnsweredUntilTheLogShows("registration: failed: keyring-locked \u2014 waiting for the keyring "
                                      "to be unlocked, not trying again line=work"))
        << desktop.log();
    const ApiAnswer metrics = askTheApi(port, "GET", "/metrics", "");
    EXPECT_EQ(metrics.status, 200);
    // A change always needs the token, which the keyring keeps.
    const std::string dark = R"({"appearance":{"theme":"dark"}})";
    const ApiAnswer waiting = askTheApi(port, "PUT", "/settings", "desk-token", dark);
    EXPECT_EQ(waiting.status, 503) << waiting.head << waiting.body;
    EXPECT_NE(waiting.head.find("\r\nRetry-After: 5\r\n"), std::string::npos) << waiting.head;
    EXPECT_FALSE(sip::testing::RegistrarEnvironment::peer().bindsAny("alice", "alice-secret"));

    unlockTheKeyring();
    EXPECT_TRUE(callsAnsweredUntilTheLogShows("registration: registered line=work")) << desktop.log();
    EXPECT_TRUE(sip::testing::RegistrarEnvironment::peer().bindsAny("alice", "alice-secret"));
    // Asked for again after its pause, the token is read now.
    const ApiAnswer changed = changedOnceTheTokenIsRead("/settings", dark);
    EXPECT_EQ(changed.status, 200) << changed.head << changed.body;
    EXPECT_EQ(askTheApi(port, "PUT", "/settings", "wrong-token", dark).status, 401);
    EXPECT_LT(slowest, 1s);
    endThePhone();
}

}  // namespace
}  // namespace tovalin::shell::testing
