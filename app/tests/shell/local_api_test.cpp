// The shell's routes of the local web API over a real socket on 127.0.0.1: the integration plug-in's
// own server and router in a container host, the real telephone (kamailio registers alice, baresip
// answers and logs the keys it hears), the settings controller, the real keyring and a database file.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <QElapsedTimer>

#include "api_handlers.h"
#include "api_wiring.h"
#include "call_records.h"
#include "keyring_locks.h"
#include "plugin_hosting.h"
#include "settings_backbone.h"
#include "tokens.h"
#include "tovalin/container/host.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/plugins/directory/collections.h"
#include "tovalin/plugins/integration/integration_plugin.h"
#include "tovalin/plugins/storage/storage_host.h"
#include "tovalin/plugins/taxonomy/collections.h"
#include "tovalin/plugins/tovalin/collections.h"

namespace tovalin::shell::testing {
namespace {

using nlohmann::json;

constexpr const char* kToken = "api-test-token";
// Outside words as a caller may send them; a view must carry them as they came.
const std::string kImage = "<img src=http://127.0.0.1:9/x.png>";
const std::string kBold = "<b>x</b>";

struct Answer {
    int status = 0;
    std::string body;
    json parsed() const { return json::parse(body, nullptr, false); }
    std::string error() const {
        const json object = parsed();
        return object.is_object() && object.contains("error") ? object["error"].get<std::string>() : std::string();
    }
};

class LocalApi : public SettingsBackbone {
protected:
    void prepare(core::StoredConfiguration& stored) override {
        stored.accounts.front().uuid = "uuid-of-work";
        // Keys go as SIP INFO, which baresip writes into its log.
        stored.accounts.front().dtmfTransport = core::DtmfTransport::sipInfo;
    }

    void SetUp() override {
        SettingsBackbone::SetUp();
        std::promise<core::StoreStatus> opened;
        storage.start(database(), [&opened](core::StoreStatus status) { opened.set_value(status); });
        ASSERT_EQ(opened.get_future().get(), core::StoreStatus::ok);
        storage.declareCollections(std::string(plugins::tovalin::collectionsOwner), plugins::tovalin::collectionsVersion,
                                   std::string(plugins::tovalin::collectionsDdl));
        storage.declareCollections(std::string(plugins::directory::collectionsOwner), plugins::directory::collectionsVersion,
                                   std::string(plugins::directory::collectionsDdl));
        storage.declareCollections(std::string(plugins::taxonomy::collectionsOwner), plugins::taxonomy::collectionsVersion,
                                   std::string(plugins::taxonomy::collectionsDdl));
        records = std::make_unique<CallRecords>(*host, *storage.callLog(), nullptr, keyring,
                                                [this] { return wiring->configuration(); });
        records->listen();

        hooks = ui::apiDependencies(
            storage, *host, [this]() -> SettingsControl* { return wiring->control.exists() ? &wiring->control : nullptr; },
            receiver, [this] { ++contactReloads; }, [this] { ++historyReloads; });
        forgetMovedSecrets(hooks, keyring, *host, *wiring, accounts.get());
        ASSERT_EQ(pluginHost.add(plugins::integration::integrationManifest(), &integration), container::AddProblem::none);
        ASSERT_TRUE(pluginHost.disable("integration"));
        (void)pluginHost.start();
        routes = shellApiRoutes(pluginHost.services, hooks);
    }

    void TearDown() override {
        pluginHost.leave();
        host->stop();
        records.reset();
        storage.stop();
        SettingsBackbone::TearDown();
    }

    std::filesystem::path database() const { return dataFolder.path() / "api.db"; }

    // The plug-in switched on as the plug-ins page does it: the settings' re-application then runs
    // the routes hook; the server listens on a port of its own.
    void switchTheApiOn(std::vector<std::string> areasOff = {}) {
        ASSERT_TRUE(pluginHost.activate("integration").problem.empty());
        routes();
        core::ApiSettings api;
        api.enabled = true;
        api.port = sip::testing::freePort();
        api.disabled = std::move(areasOff);
        integration.applyApi(api);
        port = api.port;
    }

    Answer ask(const std::string& method, const std::string& path, const std::string& body = {},
               httplib::Headers headers = {{"Authorization", std::string("Bearer ") + kToken}}) {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(10);
        client.set_read_timeout(20);
        const httplib::Result result = [&] {
            if (method == "GET") {
                return client.Get(path, headers);
            }
            if (method == "POST") {
                return client.Post(path, headers, body, "application/json");
            }
            if (method == "PUT") {
                return client.Put(path, headers, body, "application/json");
            }
            return client.Delete(path, headers, body, "application/json");
        }();
        if (!result) {
            ADD_FAILURE() << method << " " << path << " was not answered";
            return {};
        }
        EXPECT_EQ(result->get_header_value("Content-Type"), "application/json") << path;
        return Answer{result->status, result->body};
    }

    // The router's answer without the socket, for hooks other than the program's.
    static Answer routed(const ui::ApiDependencies& given, const std::string& method, const std::string& path,
                         const std::string& body = {}) {
        core::ApiRouter router;
        ui::registerApiHandlers(router, given);
        core::ApiRequest request;
        request.method = method;
        request.path = path;
        request.body = body;
        request.headers = {{"Host", "127.0.0.1"}};
        core::ApiPermissions permissions;
        permissions.tokenConfigured = true;
        permissions.authorised = true;
        const core::ApiResponse response = router.route(request, permissions);
        return Answer{response.status, response.body};
    }

    // The telephone's loop takes no other work until the promise is kept.
    std::promise<void> holdTheLoop() {
        std::promise<void> release;
        host->post([gate = release.get_future().share()] { gate.wait(); });
        return release;
    }

    void file(core::CallRecord record) {
        std::promise<core::StoreStatus> written;
        storage.post([&](core::IContactStore&, core::ICallLog& log) { written.set_value(log.record(record)); });
        ASSERT_EQ(written.get_future().get(), core::StoreStatus::ok);
    }

    plugins::storage::StorageHost storage;
    std::unique_ptr<CallRecords> records;
    // The reloads are queued on it, and dropped with it when a test ends.
    QObject receiver;
    plugins::integration::IntegrationPlugin integration{[](const auto& told) { told(std::string(kToken)); }};
    // After the plug-in it drives, so that it goes first.
    container::Host pluginHost{[](container::Severity, std::string_view, std::string_view) {}};
    ui::ApiDependencies hooks;
    std::function<void()> routes;
    std::uint16_t port = 0;
    std::atomic<int> contactReloads{0};
    std::atomic<int> historyReloads{0};
};

class LocalApiOn : public LocalApi {
protected:
    void SetUp() override {
        LocalApi::SetUp();
        switchTheApiOn();
    }
};

std::vector<std::string> methodsAndPaths(const std::vector<core::ApiRoute>& routes) {
    std::vector<std::string> listed;
    for (const core::ApiRoute& route : routes) {
        listed.push_back(route.method + " " + route.path + " " + std::string(core::toString(route.access)) + " " +
                         route.resource);
    }
    return listed;
}

TEST_F(LocalApi, NoRouteExistsWhileThePlugInIsOffAndSwitchingItOnRegistersEachOnce) {
    routes();
    EXPECT_TRUE(integration.apiHost().router().routes().empty());

    switchTheApiOn({"settings"});
    const std::vector<std::string> expected{
        "GET /contacts read contacts",         "GET /contacts/{id} read contacts",
        "GET /history read history",           "GET /calls read calls",
        "GET /accounts read accounts",         "GET /settings read settings",
        "GET /taxonomy read settings",         "POST /calls control calls",
        "POST /calls/{id}/answer control calls", "POST /calls/{id}/hangup control calls",
        "POST /calls/{id}/hold control calls", "POST /calls/{id}/resume control calls",
        "POST /calls/{id}/dtmf control calls", "POST /calls/{id}/transfer control calls",
        "POST /contacts write contacts",       "PUT /contacts/{id} write contacts",
        "DELETE /contacts/{id} write contacts", "DELETE /history/{id} write history",
        "DELETE /history write history",       "PUT /accounts/{id} write accounts",
        "PUT /settings write settings"};
    EXPECT_EQ(methodsAndPaths(integration.apiHost().router().routes()), expected);
    // A plug-in switched on again runs the hook again: the handlers are replaced, never doubled.
    routes();
    EXPECT_EQ(methodsAndPaths(integration.apiHost().router().routes()), expected);

    EXPECT_EQ(ask("GET", "/contacts").body, "[]");
    // The dictionaries belong to the settings' area: both are gone with it.
    EXPECT_EQ(ask("GET", "/taxonomy").status, 404);
    EXPECT_EQ(ask("GET", "/settings").status, 404);
}

TEST_F(LocalApiOn, ACallPlacedThroughTheApiReachesBaresipTakesItsKeysAndIsAnsweredInTheHistory) {
    ASSERT_TRUE(within([this] { return registered(); })) << registrar().log();
    const std::string number = "far@127.0.0.1:" + std::to_string(baresip->port);
    const Answer placed = ask("POST", "/calls", json{{"number", number}}.dump());
    ASSERT_EQ(placed.status, 200) << placed.body;
    const json made = placed.parsed();
    ASSERT_EQ(made.size(), 1u) << placed.body;
    const std::string id = made.value("id", "");
    EXPECT_EQ(id.size(), 36u) << placed.body;

    json shown;
    ASSERT_TRUE(within([&] {
        shown = ask("GET", "/calls").parsed();
        return shown.is_array() && shown.size() == 1 && shown[0].value("state", "") == "active";
    })) << shown.dump() << baresip->log();
    EXPECT_EQ(shown[0]["id"], id);
    EXPECT_EQ(shown[0]["account_id"], "uuid-of-work");
    EXPECT_EQ(shown[0]["dialed"], number);

    // Answering a call that talks already changes nothing.
    EXPECT_EQ(ask("POST", "/calls/" + id + "/answer").body, "{}");
    // Digits with one the line cannot carry are refused whole, naming it; none of them is sent.
    const Answer refused = ask("POST", "/calls/" + id + "/dtmf", json{{"digits", "1x"}}.dump());
    EXPECT_EQ(refused.status, 400) << refused.body;
    EXPECT_EQ(refused.error(), "\"x\" is not a tone a call can send: digits are 0 to 9, *, # and A to D");
    const Answer keys = ask("POST", "/calls/" + id + "/dtmf", json{{"digits", "2#"}}.dump());
    EXPECT_EQ(keys.status, 200);
    EXPECT_EQ(keys.body, "{}");
    ASSERT_TRUE(within([] {
        const std::string log = baresip->log();
        return log.find("received DTMF: '2'") != std::string::npos && log.find("received DTMF: '#'") != std::string::npos;
    })) << baresip->log();
    EXPECT_EQ(baresip->log().find("received DTMF: '1'"), std::string::npos) << baresip->log();
    EXPECT_EQ(baresip->log().find("received DTMF: 'x'"), std::string::npos);

    const auto standing = [&] {
        const json calls = ask("GET", "/calls").parsed();
        return calls.is_array() && calls.size() == 1 ? calls[0].value("state", "") : std::string();
    };
    EXPECT_EQ(ask("POST", "/calls/" + id + "/hold").body, "{}");
    ASSERT_TRUE(within([&] { return standing() == "hold"; })) << standing() << baresip->log();
    EXPECT_EQ(ask("POST", "/calls/" + id + "/resume").body, "{}");
    ASSERT_TRUE(within([&] { return standing() == "active"; })) << standing() << baresip->log();

    EXPECT_EQ(ask("POST", "/calls/" + id + "/hangup").body, "{}");
    ASSERT_TRUE(within([&] { return ask("GET", "/calls").body == "[]"; }));
    json history;
    ASSERT_TRUE(within([&] {
        history = ask("GET", "/history").parsed();
        return history.is_array() && history.size() == 1;
    })) << history.dump();
    EXPECT_EQ(history[0]["outcome"], "answered");
    EXPECT_EQ(history[0]["dialed"], number);
    EXPECT_EQ(history[0]["account_id"], "uuid-of-work");
    const Answer gone = ask("POST", "/calls/" + id + "/hangup");
    EXPECT_EQ(gone.status, 404) << gone.body;
    EXPECT_EQ(gone.error(), "no call with that id");
}

// The far end of a call the API placed transfers it to baresip: the call its REFER made has an id of
// its own like any call, by which the API reaches it.
TEST_F(LocalApiOn, TheCallAFarEndsTransferMadeIsListedByItsOwnIdAndEndedThroughIt) {
    ASSERT_TRUE(within([this] { return registered(); })) << registrar().log();
    const std::string target = "sip:far@127.0.0.1:" + std::to_string(baresip->port);
    sip::testing::Sipp transferor;
    ASSERT_TRUE(transferor.launch("uas_transferor.xml",
                                  {{"REFER_TO", "<" + target + ">"}, {"REFUSED", "403"}, {"PAUSE", "0"}}, 0));
    const Answer placed =
        ask("POST", "/calls", json{{"number", "far@127.0.0.1:" + std::to_string(transferor.port)}}.dump());
    ASSERT_EQ(placed.status, 200) << placed.body;
    const std::string first = placed.parsed().value("id", "");

    json shown;
    ASSERT_TRUE(within([&] {
        shown = ask("GET", "/calls").parsed();
        return shown.is_array() && shown.size() == 1 && shown[0].value("state", "") == "active" &&
               shown[0].value("uri", "") == target;
    })) << shown.dump()
        << transferor.output();
    const std::string made = shown[0].value("id", "");
    EXPECT_TRUE(core::isUuid(made)) << shown.dump();
    EXPECT_NE(made, first);

    EXPECT_EQ(ask("POST", "/calls/" + made + "/hangup").body, "{}");
    EXPECT_TRUE(within([&] { return ask("GET", "/calls").body == "[]"; }));
}

TEST_F(LocalApiOn, AStalledLoopIsAnswered503AndNoCallFollowsLater) {
    std::promise<void> release = holdTheLoop();
    QElapsedTimer clock;
    clock.start();
    const Answer late = ask("POST", "/calls", json{{"number", "far@127.0.0.1:" + std::to_string(baresip->port)}}.dump());
    EXPECT_GE(clock.elapsed(), 1990);
    EXPECT_EQ(late.status, 503);
    EXPECT_EQ(late.body, R"({"error":"the phone did not answer in time"})");
    release.set_value();
    // Everything posted before this has run by now: the abandoned call was never placed.
    EXPECT_EQ(onTelephone(*host, [this] { return host->calls->calls().size(); }), 0u);
    EXPECT_EQ(ask("GET", "/calls").body, "[]");

    // What a piece of work throws is a failure of that request; the loop goes on.
    integration.apiHost().router().add({"GET", "/throws", core::ApiAccess::read, "calls", "A fault"},
                                       [run = hooks.engineRunner](const core::ApiRequest&) {
                                           (void)run([]() -> std::string { throw std::runtime_error("broken"); });
                                           return core::ApiResponse{};
                                       });
    const Answer thrown = ask("GET", "/throws");
    EXPECT_EQ(thrown.status, 500);
    EXPECT_EQ(thrown.body.find("broken"), std::string::npos);
    EXPECT_EQ(ask("GET", "/calls").body, "[]");
}

// The write routes read their bodies on the server's thread: a refused body is answered while the
// telephone's loop is held up, and never parsed there.
TEST_F(LocalApiOn, BodiesAreReadAndRefusedOffTheTelephonesLoop) {
    std::promise<void> release = holdTheLoop();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(ask("PUT", "/settings", std::string(5000, '[')).error(), "the body is not a JSON object");
    EXPECT_EQ(ask("PUT", "/settings", R"({"api":{"enabled":1}})").error(),
              "the member api.enabled must be true or false");
    EXPECT_EQ(ask("PUT", "/accounts/uuid-of-work", R"({"port":"x"})").error(),
              "the member port must be a number");
    EXPECT_LT(clock.elapsed(), 1500);
    release.set_value();
    EXPECT_EQ(ask("PUT", "/accounts/uuid-of-work", R"({"display_name":"Alice"})").body, "{}");
    EXPECT_EQ(saved().accounts.front().displayName, "Alice");
}

// The header's secret goes only where it was typed for, whichever setting moves the events.
TEST_F(LocalApiOn, TheWebhookSecretIsDroppedWhenAnotherSettingMovesTheEvents) {
    const auto keep = [this] {
        ASSERT_EQ(host->credentials->store(kWebhookSecretName, "hook-secret"), secrets::SecretStatus::ok);
    };
    const auto held = [this] { return tokenHeld(keyring, *host->credentials, kWebhookSecretName); };
    EXPECT_EQ(ask("PUT", "/settings",
                  R"({"webhooks":{"url":"https://a.example/x","urlTemplate":"https://b.example/hook"}})")
                  .body,
              "{}");
    keep();
    // Events are posted to the address: the template waits unused, and may stand.
    EXPECT_EQ(ask("PUT", "/settings", R"({"webhooks":{"enabled":true}})").body, "{}");
    EXPECT_TRUE(held());
    EXPECT_EQ(ask("PUT", "/settings", R"({"webhooks":{"method":"GET"}})").body, "{}");
    EXPECT_FALSE(held());
    keep();
    EXPECT_EQ(ask("PUT", "/settings", R"({"webhooks":{"urlTemplate":"https://b.example:8443/hook"}})").body,
              "{}");
    EXPECT_FALSE(held());
    EXPECT_EQ(core::webhooksFrom(core::groupText(saved(), "webhooks")).urlTemplate,
              "https://b.example:8443/hook");
}

TEST_F(LocalApiOn, RequestsTheRulesRefuseChangeNothing) {
    const httplib::Headers none;
    const httplib::Headers wrong{{"Authorization", "Bearer not-the-token"}};
    const httplib::Headers foreign{{"Authorization", std::string("Bearer ") + kToken}, {"Host", "evil.example"}};
    const std::string longNumber(300, '1');
    struct Case {
        const char* method;
        std::string path;
        std::string body;
        httplib::Headers headers;
        int status;
        std::string error;
    };
    const httplib::Headers token{{"Authorization", std::string("Bearer ") + kToken}};
    const std::vector<Case> cases{
        {"GET", "/contacts", "", none, 401, "this endpoint needs the authorization token"},
        {"GET", "/history", "", wrong, 401, "this endpoint needs the authorization token"},
        {"POST", "/calls", R"({"number":"1"})", none, 401, "this endpoint needs the authorization token"},
        {"GET", "/calls", "", foreign, 403, "forbidden"},
        {"PUT", "/accounts/uuid-of-work", R"({"port":"x"})", token, 400, "the member port must be a number"},
        {"PUT", "/accounts/work", R"({"display_name":"x"})", token, 404, "no account with that id"},
        {"PUT", "/accounts/uuid-of-work", R"({"expiry_s":10})", token, 400, "invalid-expiry"},
        {"PUT", "/accounts/uuid-of-work", R"({"auto_answer_after_s":25})", token, 400,
         "invalid-auto-answer-delay"},
        {"PUT", "/accounts/uuid-of-work", "[1]", token, 400, "the body is not a JSON object"},
        {"PUT", "/settings", "not json", token, 400, "the body is not a JSON object"},
        {"PUT", "/settings", R"({"webhooks":{"urlTemplate":"http://127.0.0.1/[nothing-fills-this]"}})", token,
         400, "the URL template names something this phone does not know"},
        {"PUT", "/settings", std::string(ui::kLargestChangeBody + 1, ' '), token, 400,
         "the body is too large"},
        // Every route that takes a body reads no more than a change does.
        {"POST", "/calls", std::string(ui::kLargestChangeBody + 1, '['), token, 400, "the body is too large"},
        {"POST", "/calls/no-such-call/dtmf", std::string(ui::kLargestChangeBody + 1, '['), token, 400,
         "the body is too large"},
        {"POST", "/calls/no-such-call/transfer", std::string(ui::kLargestChangeBody + 1, '['), token, 400,
         "the body is too large"},
        // A member of the wrong type or out of range is refused by name, never narrowed: a port of 1.5
        // stored as 1 would also have dropped the line's password.
        {"PUT", "/accounts/uuid-of-work", R"({"port":1.5})", token, 400,
         "the member port must be a whole number"},
        {"PUT", "/accounts/uuid-of-work", R"({"transport":"carrier-pigeon"})", token, 400,
         "the member transport must be udp, tcp or tls"},
        {"PUT", "/settings", R"({"appearance":{"endedCallSeconds":99}})", token, 400,
         "the member appearance.endedCallSeconds must be a whole number from 0 to 10"},
        {"PUT", "/settings", R"({"webhooks":{"enabled":"yes"}})", token, 400,
         "the member webhooks.enabled must be true or false"},
        {"POST", "/calls", "{}", token, 400, "a call needs a number"},
        {"POST", "/calls", R"({"number":5})", token, 400, "a call needs a number"},
        {"POST", "/calls", R"({"number":"far@elsewhere.example"})", token, 400,
         "this phone dials only within its account's domain"},
        {"POST", "/calls", R"({"number":"far@127.0.0.1;transport=tcp"})", token, 400,
         "that number cannot be dialled"},
        {"POST", "/calls", R"({"number":"far\r\nVia: x@127.0.0.1"})", token, 400,
         "that number cannot be dialled"},
        {"POST", "/calls", R"({"number":"<sip:far@127.0.0.1>"})", token, 400,
         "that number cannot be dialled"},
        {"POST", "/calls", json{{"number", longNumber}}.dump(), token, 400, "that number is too long"},
        {"POST", "/calls/no-such-call/dtmf", "{}", token, 400, "no digits to send"},
        {"POST", "/calls/no-such-call/dtmf", json{{"digits", std::string(65, '1')}}.dump(), token, 400,
         "at most 64 digits go in one request"},
        {"POST", "/calls/no-such-call/dtmf", R"({"digits":"zz"})", token, 400,
         "\"z\" is not a tone a call can send: digits are 0 to 9, *, # and A to D"},
        {"POST", "/calls/no-such-call/dtmf", R"({"digits":"1"})", token, 404, "no call with that id"},
        {"POST", "/calls/no-such-call/transfer", "{}", token, 400, "a transfer needs a target"},
        {"POST", "/calls/no-such-call/transfer", R"({"target":"200"})", token, 404, "no call with that id"},
        {"POST", "/calls/no-such-call/answer", "", token, 404, "no call with that id"},
        {"POST", "/calls/no-such-call/hangup", "", token, 404, "no call with that id"},
        {"POST", "/calls/no-such-call/hold", "", token, 404, "no call with that id"},
        {"POST", "/calls/no-such-call/resume", "", token, 404, "no call with that id"},
        {"GET", "/contacts/no-such-contact", "", token, 404, "no contact with that id"},
        {"PUT", "/contacts/no-such-contact", R"({"name":"Eve","number":"1"})", token, 404, "no contact with that id"},
        {"DELETE", "/contacts/no-such-contact", "", token, 404, "no contact with that id"},
        {"DELETE", "/history/no-such-call", "", token, 404, "no call with that id"},
    };
    const core::StoredConfiguration before = saved();
    for (const Case& one : cases) {
        const Answer answer = ask(one.method, one.path, one.body, one.headers);
        EXPECT_EQ(answer.status, one.status) << one.method << " " << one.path << " " << answer.body;
        EXPECT_EQ(answer.error(), one.error) << one.method << " " << one.path;
    }
    // The first start settles the country by itself meanwhile; nothing else may have moved.
    core::StoredConfiguration after = saved();
    core::StoredConfiguration was = before;
    after.owned.erase("region");
    was.owned.erase("region");
    EXPECT_EQ(after, was);
    EXPECT_TRUE(keyringHoldsThePassword());
    EXPECT_EQ(onTelephone(*host, [this] { return host->calls->calls().size(); }), 0u);

    // Before the settings controller is made, and in a build without dictionaries.
    ui::ApiDependencies early = hooks;
    early.settingsController = [] { return static_cast<SettingsControl*>(nullptr); };
    early.taxonomyRunner = nullptr;
    EXPECT_EQ(routed(early, "GET", "/settings").body, "{}");
    EXPECT_EQ(routed(early, "PUT", "/settings", "{}").error(), "the phone is not ready");
    EXPECT_EQ(routed(early, "PUT", "/accounts/uuid-of-work", "{}").error(), "the phone is not ready");
    const Answer noDictionaries = routed(early, "GET", "/taxonomy");
    EXPECT_EQ(noDictionaries.status, 503);
    EXPECT_EQ(noDictionaries.error(), "this build has no dictionaries");
}

// The audio, call and hotkey groups are shown and never taken; a member of the wrong type or out of
// range there, or a group the document does not have, is refused by name all the same, and the
// rest of such a body is not taken either.
TEST_F(LocalApiOn, SettingsTheDocumentShowsButNeverTakesAreCheckedAllTheSame) {
    // One of each kind; every shape is in the settings document's own test.
    const std::vector<std::pair<std::string, std::string>> rows{
        {R"({"hotkeys":{}})", "the member hotkeys must be a list"},
        {R"({"calls":{"codecs":"opus"}})", "the member calls.codecs must be a list"},
        {R"({"audio":{"volumes":{"ring":50.5}}})",
         "the member audio.volumes.ring must be a whole number from 0 to 100"},
        {R"({"calls":{"redialIntervalSeconds":"15"}})",
         "the member calls.redialIntervalSeconds must be a whole number from 5 to 120"},
        {R"({"appearance":{"theme":"dark"},"extras":{"volume":200}})",
         "the member extras is none of the settings' groups"},
    };
    const core::StoredConfiguration before = saved();
    for (const auto& [body, reason] : rows) {
        const Answer answer = ask("PUT", "/settings", body);
        EXPECT_EQ(answer.status, 400) << body << " " << answer.body;
        EXPECT_EQ(answer.error(), reason) << body;
    }
    core::StoredConfiguration after = saved();
    core::StoredConfiguration was = before;
    after.owned.erase("region");
    was.owned.erase("region");
    EXPECT_EQ(after, was);

    // The document as shown, its audio changed, is still taken for what it may change.
    json shown = ask("GET", "/settings").parsed();
    shown["audio"]["volumes"]["ring"] = 90;
    shown["appearance"]["theme"] = "dark";
    EXPECT_EQ(ask("PUT", "/settings", shown.dump()).body, "{}");
    EXPECT_EQ(core::appearanceFrom(core::groupText(saved(), "appearance")).theme, core::Theme::dark);
    EXPECT_EQ(saved().settings.audio.volumes.ring, before.settings.audio.volumes.ring);
}

TEST_F(LocalApiOn, ContactsLiveInTheDatabaseFileAndOutsideWordsComeBackAsTheyWereSent) {
    const json sent{{"name", kImage}, {"number", kBold}, {"account", "a \"quoted\"\nline"}, {"id", "chosen-by-caller"}};
    const Answer added = ask("POST", "/contacts", sent.dump());
    ASSERT_EQ(added.status, 201) << added.body << " " << sent.dump();
    const json contact = added.parsed();
    const std::string id = contact.value("id", "");
    EXPECT_NE(id, "chosen-by-caller");
    EXPECT_EQ(id.size(), 36u);
    // Escaped as JSON, never as markup: the quote and the line end are escaped, the brackets are not.
    EXPECT_NE(added.body.find("\"name\":\"" + kImage + "\""), std::string::npos) << added.body;
    EXPECT_NE(added.body.find(R"("account":"a \"quoted\"\nline")"), std::string::npos) << added.body;

    const json read = ask("GET", "/contacts/" + id).parsed();
    EXPECT_EQ(read["name"], kImage);
    EXPECT_EQ(read["number"], kBold);
    EXPECT_EQ(read["account"], "a \"quoted\"\nline");
    EXPECT_EQ(ask("GET", "/contacts").parsed().size(), 1u);
    std::string upper = id;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_EQ(ask("GET", "/contacts/" + upper).error(), "no contact with that id");

    const Answer replaced = ask("PUT", "/contacts/" + id, R"({"name":"Bob","number":"200","account_id":""})");
    EXPECT_EQ(replaced.status, 200) << replaced.body;
    EXPECT_EQ(replaced.parsed()["account"], "");
    EXPECT_EQ(ask("PUT", "/contacts/no-such-contact", R"({"name":"Eve","number":"1"})").error(),
              "no contact with that id");
    EXPECT_EQ(ask("POST", "/contacts", R"({"number":"1"})").error(), "missing-name");
    EXPECT_EQ(ask("POST", "/contacts", R"({"name":"Eve"})").error(), "missing-number");
    EXPECT_EQ(ask("GET", "/contacts").parsed().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(database()));

    EXPECT_EQ(ask("DELETE", "/contacts/" + id).body, "{}");
    EXPECT_EQ(ask("DELETE", "/contacts/" + id).error(), "no contact with that id");
    EXPECT_EQ(ask("GET", "/contacts").body, "[]");
    // Every route that changes the book asks for it to be shown again, also when it failed.
    EXPECT_TRUE(within([this] { return contactReloads.load() == 5; })) << contactReloads.load();
}

TEST_F(LocalApiOn, TheHistoryIsReadNewestFirstWithinItsLimitsAndForgottenRowByRow) {
    for (int i = 0; i < 25; ++i) {
        core::CallRecord row;
        row.startedAt = core::WallTime(std::chrono::seconds(1'700'000'000 + i));
        row.direction = i % 5 == 0 ? core::CallDirection::incoming : core::CallDirection::outgoing;
        row.answered = i % 5 != 0;
        row.number = std::to_string(100 + i);
        row.name = i == 24 ? std::string("\xff\xfe") + kBold : kImage;
        file(row);
    }
    const Answer all = ask("GET", "/history");
    ASSERT_EQ(all.status, 200);
    const json rows = all.parsed();
    ASSERT_EQ(rows.size(), 25u);
    // A stray byte from the wire is replaced, and the rest comes back as it was.
    EXPECT_EQ(rows[0]["name"], "\xef\xbf\xbd\xef\xbf\xbd" + kBold);
    EXPECT_EQ(rows[0]["number"], "124");
    EXPECT_EQ(rows[1]["name"], kImage);

    const std::vector<std::pair<std::string, std::size_t>> limits{
        {"?limit=", 25}, {"?limit=abc", 1}, {"?limit=0", 1}, {"?limit=-5", 1}, {"?limit=20x", 20},
        {"?limit=99999999999999999999", 25}, {"?missed=true", 5}, {"?missed=TRUE", 25}, {"?missed=1", 25}};
    for (const auto& [query, count] : limits) {
        EXPECT_EQ(ask("GET", "/history" + query).parsed().size(), count) << query;
    }
    EXPECT_EQ(ui::historyLimit("99999999999999999999"), ui::kLongestHistoryPage);

    const std::string first = rows[0]["id"];
    EXPECT_EQ(ask("DELETE", "/history/" + first).body, "{}");
    EXPECT_EQ(ask("DELETE", "/history/" + first).error(), "no call with that id");
    EXPECT_EQ(ask("GET", "/history").parsed().size(), 24u);
    EXPECT_EQ(ask("DELETE", "/history?limit=1").body, "{}");
    EXPECT_EQ(ask("GET", "/history").body, "[]");
    EXPECT_TRUE(within([this] { return historyReloads.load() == 3; })) << historyReloads.load();
}

TEST_F(LocalApiOn, LinesAndSettingsAreShownWithoutSecretsAndChangedThroughTheController) {
    ASSERT_TRUE(within([this] { return registered(); })) << registrar().log();
    json lines;
    ASSERT_TRUE(within([&] {
        lines = ask("GET", "/accounts").parsed();
        return lines.size() == 1 && lines[0].value("state", "") == "registered";
    })) << lines.dump();
    EXPECT_EQ(lines[0]["id"], "uuid-of-work");
    EXPECT_EQ(lines[0]["dtmf"], "info");
    EXPECT_EQ(lines.dump().find("alice-secret"), std::string::npos);

    // The name changes and nothing else; a password in the body is no password.
    const core::AccountConfig before = saved().accounts.front();
    const Answer named = ask("PUT", "/accounts/uuid-of-work", json{{"display_name", kBold}, {"password", "stolen"}}.dump());
    EXPECT_EQ(named.body, "{}");
    core::AccountConfig after = saved().accounts.front();
    EXPECT_EQ(after.displayName, kBold);
    after.displayName = before.displayName;
    EXPECT_EQ(after, before);
    EXPECT_TRUE(keyringHoldsThePassword());
    EXPECT_EQ(ask("GET", "/accounts").parsed()[0]["display_name"], kBold);

    // Settings: the webhook's address only by its origin; a theme alone changes the theme alone.
    EXPECT_EQ(ask("PUT", "/settings", R"({"webhooks":{"url":"https://hooks.example/secret-path?key=abc"}})").body, "{}");
    const Answer shown = ask("GET", "/settings");
    EXPECT_EQ(shown.parsed()["webhooks"]["url"], "https://hooks.example");
    EXPECT_EQ(shown.body.find("secret-path"), std::string::npos);
    EXPECT_EQ(ask("PUT", "/settings", R"({"appearance":{"theme":"dark"}})").body, "{}");
    const core::StoredConfiguration themed = saved();
    EXPECT_EQ(core::appearanceFrom(core::groupText(themed, "appearance")).theme, core::Theme::dark);
    EXPECT_EQ(core::webhooksFrom(core::groupText(themed, "webhooks")).url, "https://hooks.example/secret-path?key=abc");

    // The header's secret stays while the origin does, and goes when it moves.
    ASSERT_EQ(host->credentials->store(kWebhookSecretName, "hook-secret"), secrets::SecretStatus::ok);
    EXPECT_EQ(ask("PUT", "/settings", shown.body).body, "{}");
    EXPECT_TRUE(tokenHeld(keyring, *host->credentials, kWebhookSecretName));
    wiring->viewModel->setWebhookTokenStored(true);
    EXPECT_EQ(ask("PUT", "/settings", R"({"webhooks":{"url":"https://elsewhere.example/x"}})").body, "{}");
    EXPECT_FALSE(tokenHeld(keyring, *host->credentials, kWebhookSecretName));
    EXPECT_TRUE(within([this] { return !wiring->viewModel->webhookTokenStored(); }));

    // The same holds for an address typed into the settings window, stored from the telephone's loop.
    ASSERT_EQ(host->credentials->store(kWebhookSecretName, "hook-secret"), secrets::SecretStatus::ok);
    wiring->viewModel->setWebhookTokenStored(true);
    const auto storedUrl = [this] { return core::webhooksFrom(core::groupText(saved(), "webhooks")).url; };
    wiring->viewModel->setWebhookUrl(QStringLiteral("https://elsewhere.example/another-path"));
    ASSERT_TRUE(within([&] { return storedUrl() == "https://elsewhere.example/another-path"; })) << storedUrl();
    EXPECT_TRUE(tokenHeld(keyring, *host->credentials, kWebhookSecretName));
    EXPECT_TRUE(wiring->viewModel->webhookTokenStored());
    wiring->viewModel->setWebhookUrl(QStringLiteral("https://third.example/x"));
    ASSERT_TRUE(within([&] { return storedUrl() == "https://third.example/x"; })) << storedUrl();
    EXPECT_TRUE(within([&] { return !tokenHeld(keyring, *host->credentials, kWebhookSecretName); }));
    EXPECT_TRUE(within([this] { return !wiring->viewModel->webhookTokenStored(); }));

    // A line moved to another registrar must be given its password again.
    EXPECT_EQ(ask("PUT", "/accounts/uuid-of-work", R"({"registrar":"127.0.0.2"})").body, "{}");
    EXPECT_FALSE(keyringHoldsThePassword());
    EXPECT_EQ(saved().accounts.front().registrar, "127.0.0.2");
}

// A line's server and the webhook's origin moved while the keyring is locked: the old secrets cannot be
// erased, so nothing moves yet. The API says each change waits (202) without holding up the telephone's
// loop, the line and the settings window say so, and once the keyring is unlocked the secrets go and the
// moves are made. (A program of its own: it locks the keyring.)
TEST_F(LocalApiOn, AMovedServerAndWebhookWaitAndMoveOnceTheKeyringIsUnlocked) {
    ASSERT_EQ(ask("PUT", "/settings", R"({"webhooks":{"url":"https://hooks.example/x"}})").body, "{}");
    ASSERT_EQ(host->credentials->store(kWebhookSecretName, "hook-secret"), secrets::SecretStatus::ok);
    ASSERT_TRUE(keyringHoldsThePassword());
    lockTheKeyring();

    const auto asked = std::chrono::steady_clock::now();
    const Answer line = ask("PUT", "/accounts/uuid-of-work", R"({"registrar":"127.0.0.2"})");
    EXPECT_EQ(line.status, 202) << line.body;
    EXPECT_EQ(
        line.parsed()["pending"],
        "the keyring has not erased the secret kept for the old address; the change is made once it does");
    const Answer webhook = ask("PUT", "/settings", R"({"webhooks":{"url":"https://elsewhere.example/x"}})");
    EXPECT_EQ(webhook.status, 202) << webhook.body;
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 2 * keyringLimit + 4s);
    const auto calls = std::chrono::steady_clock::now();
    EXPECT_EQ(ask("GET", "/calls").status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - calls, 1s) << "the telephone's loop waits for no keyring";
    EXPECT_EQ(saved().accounts.front().registrar, "");
    EXPECT_EQ(core::webhooksFrom(core::groupText(saved(), "webhooks")).url, "https://hooks.example/x");
    EXPECT_TRUE(within([this] { return accounts->accountAt(0).value("moveWaits").toBool(); }));
    EXPECT_TRUE(within([this] { return wiring->viewModel->webhookMoveWaits(); }));

    unlockTheKeyring();
    EXPECT_TRUE(
        within([this] { return saved().accounts.front().registrar == "127.0.0.2"; }, kKeyringRecheck + 10s));
    EXPECT_TRUE(within(
        [this] {
            return core::webhooksFrom(core::groupText(saved(), "webhooks")).url ==
                   "https://elsewhere.example/x";
        },
        kKeyringRecheck + 10s));
    EXPECT_FALSE(keyringHoldsThePassword());
    EXPECT_FALSE(tokenHeld(keyring, *host->credentials, kWebhookSecretName));
    EXPECT_TRUE(within([this] { return !accounts->accountAt(0).value("moveWaits").toBool(); }));
    EXPECT_TRUE(within([this] { return !wiring->viewModel->webhookMoveWaits(); }));
}

// The backend copies these fields into From, Contact, Authorization and Route: a line break in one
// would add headers of the body's choosing.
TEST_F(LocalApiOn, AccountFieldsThatReachHeadersTakeNoControlCharacter) {
    const core::AccountConfig before = saved().accounts.front();
    for (const char* member :
         {"display_name", "username", "auth_user", "domain", "registrar", "outbound_proxy"}) {
        for (const std::string& value :
             {std::string("x\r\nX-Injected: yes"), std::string("x\0y", 3), std::string("\x1b[2J")}) {
            const Answer answer = ask("PUT", "/accounts/uuid-of-work", json{{member, value}}.dump());
            EXPECT_EQ(answer.status, 400) << member << " " << answer.body;
            EXPECT_EQ(answer.error(), "control-character") << member;
        }
    }
    EXPECT_EQ(saved().accounts.front(), before);
    // Quotes are a name's own: the backend writes them out as a quoted-string allows.
    EXPECT_EQ(ask("PUT", "/accounts/uuid-of-work", json{{"display_name", "Front \"Desk\" \\ 2"}}.dump()).body,
              "{}");
    EXPECT_EQ(saved().accounts.front().displayName, "Front \"Desk\" \\ 2");
}

// The program's own look-up of the token in the keyring, asked once: a token changed behind the
// program's back counts only once the settings window keeps one and tells the API so.
TEST_F(LocalApi, TheKeyringIsAskedForTheTokenOnceAndAgainWhenTheWindowKeepsANewOne) {
    ASSERT_EQ(host->credentials->store(kApiTokenName, "first"), secrets::SecretStatus::ok);
    plugins::integration::IntegrationPlugin own(localApiToken(*host, keyring));
    own.apiHost().router().add({"GET", "/probe", core::ApiAccess::read, "calls", "A probe"},
                               [](const core::ApiRequest&) { return core::ApiResponse{}; });
    core::ApiSettings api;
    api.enabled = true;
    api.port = sip::testing::freePort();
    own.applyApi(api);
    const auto status = [&api](const std::string& token) {
        httplib::Client client("127.0.0.1", api.port);
        client.set_read_timeout(20);
        const httplib::Result result = client.Get("/probe", {{"Authorization", "Bearer " + token}});
        return result ? result->status : 0;
    };
    // Read on the keyring's worker as the server starts: until then a request is asked to come back.
    EXPECT_TRUE(within([&] { return status("first") == 200; }));
    ASSERT_EQ(host->credentials->store(kApiTokenName, "second"), secrets::SecretStatus::ok);
    EXPECT_EQ(status("first"), 200) << "the keyring is not asked by every request";
    EXPECT_EQ(status("second"), 401);

    wireTheTokens(*wiring->viewModel, keyring, *host->credentials, nullptr,
                  [&own] { own.apiHost().tokenChanged(); });
    wiring->viewModel->setApiToken(QStringLiteral("third-from-the-window"));
    EXPECT_TRUE(within([&] { return status("third-from-the-window") == 200; }));
    EXPECT_EQ(status("first"), 401);
    wiring->viewModel->removeApiToken();
    EXPECT_TRUE(within([&] { return status("third-from-the-window") == 401; }));
    own.leaving();
}

// What a number from outside is dialled as: a plain user part, only ever at the line's own domain. A
// scheme before a user part alone once made that part the host, dialled wherever it named.
TEST(DialRules, AUserPartIsDialledAtTheLinesOwnDomainWhateverSchemeComesBeforeIt) {
    core::AccountConfig line;
    line.id = "work";
    line.username = "alice";
    line.domain = "pbx.example.test";
    const std::vector<std::pair<std::string, std::optional<std::string>>> rows{
        {"sip:127.0.0.2", "sip:127.0.0.2@pbx.example.test"},
        {"sip:evil.example", "sip:evil.example@pbx.example.test"},
        {"SIPS:bob", "sips:bob@pbx.example.test"},
        {"bob", "sip:bob@pbx.example.test"},
        {"sip:bob@PBX.example.test:5070", "sip:bob@PBX.example.test:5070"},
        {"sip:bob@evil.example", std::nullopt},
        {"sip:bob@127.0.0.2", std::nullopt},
    };
    for (const auto& [number, dialled] : rows) {
        EXPECT_EQ(ui::dialRefusal(number), std::nullopt) << number;
        EXPECT_EQ(ui::confinedDialTarget(number, line), dialled) << number;
    }
}

TEST(WebhookSecret, GoesOnlyWhenAnAddressThatWasSetNowPointsToAnotherOrigin) {
    using enum core::HttpMethod;
    struct Case {
        const char* what;
        std::string urlBefore, templateBefore, urlAfter, templateAfter;
        bool moved;
        core::HttpMethod methodBefore = post, methodAfter = post;
    };
    const Case cases[] = {
        {"another path on the same origin", "https://a.example/x", "", "https://a.example/y?k=1", "", false},
        {"another host", "https://a.example/x", "", "https://b.example/x", "", true},
        {"another scheme", "https://a.example/x", "", "http://a.example/x", "", true},
        {"the address cleared", "https://a.example/x", "", "", "", true},
        {"a first address", "", "", "https://a.example/x", "", false},
        {"the template moved", "", "https://a.example/{event}", "", "https://b.example/{event}", true},
        {"a first template", "https://a.example/x", "", "https://a.example/x", "https://c.example/{event}",
         false},
        {"another port alone", "https://a.example/x", "", "https://a.example:8443/x", "", true},
        {"the template's port alone", "", "https://a.example/{event}", "", "https://a.example:444/{event}",
         true},
        {"the scheme's own port written out", "https://a.example/x", "", "https://a.example:443/y", "",
         false},
        {"POST turned GET with a template elsewhere", "https://a.example/x", "https://b.example/{event}",
         "https://a.example/x", "https://b.example/{event}", true, post, get},
        {"POST turned GET with a template on the same origin", "https://a.example/x",
         "https://a.example/{event}", "https://a.example/x", "https://a.example/{event}", false, post, get},
        {"GET turned POST away from the template", "https://a.example/x", "https://b.example/{event}",
         "https://a.example/x", "https://b.example/{event}", true, get, post},
        {"a first template elsewhere while GET sends", "https://a.example/x", "", "https://a.example/x",
         "https://c.example/{event}", true, get, get},
    };
    const auto with = [](const std::string& url, const std::string& urlTemplate, core::HttpMethod method) {
        core::WebhookSettings webhooks;
        webhooks.url = url;
        webhooks.urlTemplate = urlTemplate;
        webhooks.method = method;
        core::StoredConfiguration configuration;
        core::putGroup(configuration, "webhooks", core::asText(webhooks), ui::ownerOfGroup("webhooks"));
        return configuration;
    };
    for (const Case& c : cases) {
        EXPECT_EQ(webhookMoved(with(c.urlBefore, c.templateBefore, c.methodBefore),
                               with(c.urlAfter, c.templateAfter, c.methodAfter)),
                  c.moved)
            << c.what;
    }
}

TEST_F(LocalApiOn, TheDictionariesAreListedByKindWithTheRetiredOnes) {
    std::vector<core::TaxonomyEntry> entries(4);
    entries[0].kind = core::TaxonomyKind::category;
    entries[0].code = "billing";
    entries[0].title = kImage;
    entries[1].kind = core::TaxonomyKind::tag;
    entries[1].code = "vip";
    entries[1].title = kBold;
    entries[2].kind = core::TaxonomyKind::redFlag;
    entries[2].code = "threat";
    entries[2].title = "Threat";
    entries[2].severity = core::Severity::high;
    entries[2].retiredAt = core::WallTime(std::chrono::seconds(1'700'000'000));
    entries[3].kind = core::TaxonomyKind::instruction;
    entries[3].code = "be-brief";
    entries[3].title = "Be brief";
    std::promise<bool> saved;
    storage.withRecordings([&](core::IRecordingStore&) {
        bool all = true;
        for (core::TaxonomyEntry& entry : entries) {
            all = storage.taxonomy()->save(entry) == core::StoreStatus::ok && all;
        }
        saved.set_value(all);
    });
    ASSERT_TRUE(saved.get_future().get());

    const json everything = ask("GET", "/taxonomy").parsed();
    ASSERT_EQ(everything.size(), 3u) << everything.dump();
    EXPECT_EQ(everything[0]["title"], kImage);
    EXPECT_EQ(everything[1]["title"], kBold);
    EXPECT_EQ(everything[2]["retired"], true);
    EXPECT_EQ(everything[2]["severity"], "high");
    EXPECT_FALSE(everything[0].contains("severity"));
    EXPECT_EQ(ask("GET", "/taxonomy?kind=tag").parsed().size(), 1u);
    EXPECT_EQ(ask("GET", "/taxonomy?kind=instruction").body, "[]");
    EXPECT_EQ(ask("GET", "/taxonomy?kind=Tag").parsed(), everything);
}

}  // namespace
}  // namespace tovalin::shell::testing
