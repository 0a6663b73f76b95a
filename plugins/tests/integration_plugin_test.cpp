// The integration plug-in's API host on 127.0.0.1, spoken to over raw sockets: who may call what,
// what is refused before any handler runs, and that no request can end the program.
#include "tovalin/plugins/integration/integration_plugin.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "support/captured_log.h"
#include "support/loopback.h"
#include "tovalin/core/foundation/metrics.h"
#include "tovalin/core/outward/api_views.h"
#include "tovalin/plugins/diagnostics/diagnostics_plugin.h"

namespace tovalin::plugins::integration {
namespace {

using core::ApiAccess;
using core::ApiRequest;
using core::ApiResponse;
using http::testing::rawExchange;
using http::testing::statusOf;

class IntegrationPluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& router = plugin_.apiHost().router();
        router.add({"GET", "/metrics", ApiAccess::read, "metrics", "the counters"}, okWith("[]"));
        router.add({"GET", "/history", ApiAccess::read, "history", "the call history"}, okWith("[]"));
        router.add({"POST", "/calls/{id}/answer", ApiAccess::control, "calls", "answers a call"},
                   [](const ApiRequest& request) { return okWith(request.id)(request); });
        router.add({"POST", "/contacts", ApiAccess::write, "contacts", "adds a contact"}, [](const ApiRequest& request) {
            std::string why;
            const auto contact = core::contactFromJson(request.body, why);
            return contact ? okWith(core::toJson(*contact))(request) : core::apiError(400, why);
        });
        router.add({"PUT", "/accounts/{id}", ApiAccess::write, "accounts", "replaces an account"},
                   [](const ApiRequest& request) {
                       core::AccountConfig current;
                       current.id = request.id;
                       current.username = "100";
                       current.domain = "pbx.test";
                       std::string why;
                       const auto account = core::accountFromJson(request.body, current, why);
                       return account ? okWith(std::to_string(account->port))(request) : core::apiError(400, why);
                   });
        router.add({"GET", "/unnamed", ApiAccess::read, "", "a route without an area"}, okWith("unnamed"));
        router.add({"GET", "/boom", ApiAccess::read, "metrics", "fails"},
                   [](const ApiRequest&) -> ApiResponse { throw std::runtime_error("broken"); });
        plugin_.applyApi(core::ApiSettings{true, 0, {}});
        ASSERT_TRUE(plugin_.apiHost().server().running());
        port_ = plugin_.apiHost().server().port();
    }

    static core::ApiRouter::Handler okWith(std::string body) {
        return [body](const ApiRequest&) {
            ApiResponse response;
            response.body = body;
            return response;
        };
    }

    std::string token() {
        std::lock_guard lock(tokenLock_);
        ++tokenReads_;
        return token_;
    }
    // As the shell keeps a typed token: stored, then the host told.
    void setToken(std::string token) {
        {
            std::lock_guard lock(tokenLock_);
            token_ = std::move(token);
        }
        plugin_.apiHost().tokenChanged();
    }
    int tokenReads() {
        std::lock_guard lock(tokenLock_);
        return tokenReads_;
    }

    // One request over a fresh connection; the answer as it came.
    std::string exchange(const std::string& method, const std::string& path, const std::string& authorization = "",
                         const std::string& body = "", const std::string& extraHeaders = "") {
        std::string bytes = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_) +
                            "\r\nConnection: close\r\n" + extraHeaders;
        if (!authorization.empty()) {
            bytes += "Authorization: " + authorization + "\r\n";
        }
        if (method != "GET") {
            bytes += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
        }
        return rawExchange(port_, bytes + "\r\n" + body, true).text;
    }

    static std::string bodyOf(const std::string& answer) {
        const std::size_t end = answer.find("\r\n\r\n");
        return end == std::string::npos ? std::string() : answer.substr(end + 4);
    }

    std::mutex tokenLock_;
    std::string token_ = "t0ken";
    int tokenReads_ = 0;
    IntegrationPlugin plugin_{[this](const auto& told) { told(token()); }};
    std::uint16_t port_ = 0;
};

TEST_F(IntegrationPluginTest, EveryRouteButTheCountersAndTheHelpPageNeedsTheToken) {
    struct Row {
        std::string method;
        std::string path;
        std::string body;
        int withoutToken;
        int withToken;
    };
    const std::vector<Row> rows{
        {"GET", "/", "", 200, 200},
        {"GET", "/metrics", "", 200, 200},
        {"GET", "/history", "", 401, 200},
        {"POST", "/calls/c1/answer", "", 401, 200},
        {"POST", "/contacts", R"({"name":"Ann","number":"100"})", 401, 200},
        {"PUT", "/accounts/a1", R"({"port":5070})", 401, 200},
        {"GET", "/unnamed", "", 401, 200},
        {"GET", "/nowhere", "", 404, 404},
        {"DELETE", "/history", "", 405, 405},
    };
    for (const Row& row : rows) {
        const std::string refused = exchange(row.method, row.path, "", row.body);
        EXPECT_EQ(statusOf(refused), row.withoutToken) << row.method << " " << row.path;
        if (row.withoutToken == 401) {
            EXPECT_EQ(bodyOf(refused), R"({"error":"this endpoint needs the authorization token"})");
        }
        EXPECT_EQ(statusOf(exchange(row.method, row.path, "Bearer t0ken", row.body)), row.withToken)
            << row.method << " " << row.path;
    }
    // Only the Bearer scheme carries the token.
    EXPECT_EQ(statusOf(exchange("GET", "/history", "t0ken")), 401);
    EXPECT_EQ(statusOf(exchange("PUT", "/accounts/a1", "t0ken", R"({"port":5070})")), 401);
    EXPECT_EQ(statusOf(exchange("GET", "/history", "Basic t0ken")), 401);
    // The scheme's letter case is not significant.
    EXPECT_EQ(statusOf(exchange("GET", "/history", "bearer t0ken")), 200);
    EXPECT_EQ(statusOf(exchange("GET", "/history", "BEARER t0ken")), 200);
    EXPECT_EQ(statusOf(exchange("GET", "/history", "bearert0ken")), 401);
    EXPECT_EQ(statusOf(exchange("GET", "/history", "Bearer t0ke")), 401);
    EXPECT_EQ(statusOf(exchange("GET", "/history", "Bearer t0ken0")), 401);

    const std::string help = bodyOf(exchange("GET", "/"));
    EXPECT_NE(help.find("/metrics"), std::string::npos);
    EXPECT_EQ(help.find("/history"), std::string::npos) << "a caller without the token is not shown what it cannot use";
    EXPECT_NE(bodyOf(exchange("GET", "/", "Bearer t0ken")).find("/history"), std::string::npos);

    setToken("");
    EXPECT_EQ(bodyOf(exchange("POST", "/contacts", "Bearer anything", "{}")),
              R"({"error":"writing needs a token, and none is configured"})");
    EXPECT_EQ(statusOf(exchange("GET", "/history", "Bearer ")), 401);
}

// A caller without the token is answered on its request's head: a body of the largest size is never
// waited for nor read, whether it would follow at once or only once the caller is told to go on.
TEST_F(IntegrationPluginTest, ABodyIsReadOnlyOnceItsHeadCarriesTheToken) {
    const auto head = [this](const std::string& path, const std::string& extraHeaders) {
        return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_) +
               "\r\nContent-Type: application/json\r\nContent-Length: " +
               std::to_string(http::HttplibServer::bodyCap) + "\r\n" + extraHeaders + "\r\n";
    };
    struct Row {
        std::string path;
        std::string extraHeaders;
        int status;
        std::string answer;
    };
    const std::string needsToken = R"({"error":"this endpoint needs the authorization token"})";
    const std::vector<Row> rows{
        {"/contacts", "", 401, needsToken},
        {"/contacts", "Authorization: t0ken\r\n", 401, needsToken},
        {"/contacts", "Authorization: Bearer wrong\r\n", 401, needsToken},
        {"/contacts", "Expect: 100-continue\r\n", 401, needsToken},
        {"/nowhere", "Authorization: Bearer t0ken\r\nExpect: 100-continue\r\n", 404,
         R"({"error":"no such endpoint"})"},
    };
    for (const Row& row : rows) {
        // Only the head is sent: an answer that waited for the body would not come in time.
        const auto answer =
            rawExchange(port_, head(row.path, row.extraHeaders), true, std::chrono::seconds(3));
        EXPECT_EQ(statusOf(answer.text), row.status) << row.extraHeaders << answer.text;
        EXPECT_EQ(bodyOf(answer.text), row.answer) << row.extraHeaders;
        EXPECT_TRUE(answer.closedByServer) << row.extraHeaders;
    }

    // With the token the caller is told to go on, and its body is read and answered.
    const std::string body = R"({"name":"Ann","number":"100"})";
    http::testing::RawConnection told(port_);
    told.write("POST /contacts HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_) +
               "\r\nAuthorization: Bearer t0ken\r\nContent-Type: application/json\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nExpect: 100-continue\r\n\r\n");
    EXPECT_TRUE(told.read(false, std::chrono::seconds(3)).text.starts_with("HTTP/1.1 100 Continue\r\n"));
    told.write(body);
    const std::string answered = told.read(false, std::chrono::seconds(3)).text;
    EXPECT_NE(answered.find("HTTP/1.1 200 OK\r\n"), std::string::npos) << answered;
    EXPECT_NE(answered.find(R"("name":"Ann")"), std::string::npos) << answered;
}

// Asking for the token may be a keyring round trip: it is asked once, and again only once told that
// it changed, however many requests come with or without it.
TEST_F(IntegrationPluginTest, TheTokenIsAskedForOnceAndAgainOnlyWhenItChanged) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(statusOf(exchange("GET", "/")), 200);
        EXPECT_EQ(statusOf(exchange("GET", "/metrics")), 200);
        EXPECT_EQ(statusOf(exchange("GET", "/history")), 401);
        EXPECT_EQ(statusOf(exchange("GET", "/history", "Bearer t0ken")), 200);
    }
    EXPECT_EQ(tokenReads(), 1);

    setToken("changed");
    EXPECT_EQ(statusOf(exchange("GET", "/history", "Bearer t0ken")), 401);
    EXPECT_EQ(statusOf(exchange("GET", "/history", "Bearer changed")), 200);
    EXPECT_EQ(tokenReads(), 2);
}

// A token the keyring cannot give now is none the API has yet: what needs it is asked to come back, and
// it is asked for again after a pause, not by every request meanwhile.
TEST(ApiHostToken, AnUnreadableTokenIsPendingAndIsAskedForAgainAfterAPause) {
    std::atomic<int> reads{0};
    std::atomic<bool> readable{false};
    ApiHost host(
        [&](const auto& told) {
            ++reads;
            told(readable ? std::optional<std::string>("t0ken") : std::nullopt);
        },
        std::chrono::milliseconds(200));
    core::ApiRequest request;
    request.headers = {{"Host", "127.0.0.1"}, {"Authorization", "Bearer t0ken"}};
    EXPECT_TRUE(host.permissionsFor(request).tokenPending);
    EXPECT_FALSE(host.permissionsFor(request).tokenConfigured);
    readable = true;
    EXPECT_FALSE(host.permissionsFor(request).authorised);
    EXPECT_EQ(reads.load(), 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!host.permissionsFor(request).authorised && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(host.permissionsFor(request).authorised);
    EXPECT_FALSE(host.permissionsFor(request).tokenPending);
    EXPECT_EQ(reads.load(), 2);
}

// The token is read once, through whoever keeps it, and told later: until then the counters and the help
// page answer at once, and what needs the token is answered 503 with Retry-After, never 401, nor held.
TEST_F(IntegrationPluginTest, WhileTheTokenIsReadOnlyWhatNeedsItWaitsAndItIsAnswered503) {
    std::mutex lock;
    std::function<void(std::optional<std::string>)> tell;
    int asked = 0;
    IntegrationPlugin plugin{[&](std::function<void(std::optional<std::string>)> told) {
        const std::lock_guard held(lock);
        ++asked;
        tell = std::move(told);
    }};
    plugin.apiHost().router().add({"GET", "/metrics", ApiAccess::read, "metrics", "the counters"},
                                  okWith("[]"));
    plugin.apiHost().router().add({"GET", "/history", ApiAccess::read, "history", "the call history"},
                                  okWith("[]"));
    plugin.applyApi(core::ApiSettings{true, 0, {}});
    ASSERT_TRUE(plugin.apiHost().server().running());
    const std::uint16_t port = plugin.apiHost().server().port();
    const auto ask = [port](const std::string& path, const std::string& token) {
        std::string bytes = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                            "\r\nConnection: close\r\n";
        if (!token.empty()) {
            bytes += "Authorization: Bearer " + token + "\r\n";
        }
        return rawExchange(port, bytes + "\r\n", true).text;
    };
    for (int twice = 0; twice < 2; ++twice) {
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(statusOf(ask("/metrics", "")), 200);
        EXPECT_EQ(statusOf(ask("/", "")), 200);
        const std::string waiting = ask("/history", "t0ken");
        EXPECT_EQ(statusOf(waiting), 503) << waiting;
        EXPECT_NE(waiting.find("Retry-After: 5\r\n"), std::string::npos) << waiting;
        EXPECT_EQ(statusOf(ask("/history", "")), 503);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    }
    std::function<void(std::optional<std::string>)> answer;
    {
        const std::lock_guard held(lock);
        EXPECT_EQ(asked, 1) << "one reading, however many requests came meanwhile";
        answer = tell;
    }
    ASSERT_TRUE(answer);
    answer(std::string("t0ken"));
    EXPECT_EQ(statusOf(ask("/history", "t0ken")), 200);
    EXPECT_EQ(statusOf(ask("/history", "")), 401);
    plugin.leaving();
}

TEST_F(IntegrationPluginTest, OpenReadsAreASettingThatOpensOnlyReadsOfNamedAreas) {
    plugin_.applyApi(core::ApiSettings{true, port_, {}, true});
    EXPECT_EQ(statusOf(exchange("GET", "/history")), 200);
    EXPECT_EQ(statusOf(exchange("GET", "/unnamed")), 401);
    EXPECT_EQ(statusOf(exchange("POST", "/calls/c1/answer")), 401);
    EXPECT_EQ(statusOf(exchange("POST", "/contacts", "", R"({"name":"Ann","number":"100"})")), 401);
}

TEST_F(IntegrationPluginTest, ForeignHostsAndOriginsAreRefusedOnEveryRoute) {
    for (const std::string path : {"/", "/metrics", "/history"}) {
        const std::string foreignHost = "GET " + path + " HTTP/1.1\r\nHost: evil.test:" + std::to_string(port_) +
                                        "\r\nAuthorization: Bearer t0ken\r\nConnection: close\r\n\r\n";
        EXPECT_EQ(statusOf(rawExchange(port_, foreignHost, true).text), 403) << path;
        EXPECT_EQ(statusOf(exchange("GET", path, "Bearer t0ken", "", "Origin: http://evil.test\r\n")), 403) << path;
        EXPECT_EQ(statusOf(exchange("GET", path, "Bearer t0ken", "", "Origin: null\r\n")), 403) << path;
    }
    const std::string sameOrigin = "Origin: http://127.0.0.1:" + std::to_string(port_) + "\r\n";
    EXPECT_EQ(statusOf(exchange("GET", "/history", "Bearer t0ken", "", sameOrigin)), 200);
}

TEST_F(IntegrationPluginTest, BodiesOfTheWrongShapeAreRefusedAndNothingEndsTheProgram) {
    core::testing::CapturedLog log;
    struct Row {
        std::string method;
        std::string path;
        std::string body;
        int status;
        std::string answer;
    };
    const std::vector<Row> rows{
        {"POST", "/contacts", R"({"name":5,"number":"100"})", 400, R"({"error":"the member name must be a string"})"},
        {"POST", "/contacts", "[1,2]", 400, R"({"error":"the body is not a JSON object"})"},
        {"POST", "/contacts", "{\"name\":\"A\xff\",\"number\":\"1\"}", 400, R"({"error":"the body is not a JSON object"})"},
        {"PUT", "/accounts/a1", R"({"port":65537})", 400, R"({"error":"invalid-port"})"},
        {"PUT", "/accounts/a1", R"({"port":"5060"})", 400, R"({"error":"the member port must be a number"})"},
        {"PUT", "/accounts/a1", R"({"expiry_s":4294967596})", 400, R"({"error":"invalid-expiry"})"},
        {"GET", "/boom", "", 500, R"({"error":"the request could not be answered"})"},
    };
    for (const Row& row : rows) {
        const std::string answer = exchange(row.method, row.path, "Bearer t0ken", row.body);
        EXPECT_EQ(statusOf(answer), row.status) << row.body;
        EXPECT_EQ(bodyOf(answer), row.answer) << row.body;
    }
    EXPECT_EQ(log.messages("api"), std::vector<std::string>{"a request could not be answered"});
    const std::string tooLarge = "POST /contacts HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_) +
                                 "\r\nAuthorization: Bearer t0ken\r\nContent-Length: 17000000\r\n\r\n{";
    EXPECT_EQ(statusOf(rawExchange(port_, tooLarge, true).text), 413);
    EXPECT_EQ(statusOf(exchange("GET", "/metrics")), 200) << "still serving";
}

TEST_F(IntegrationPluginTest, AnsweredAndRefusedRequestsAreCounted) {
    const auto answered = core::metrics::apiRequests().load();
    const auto refused = core::metrics::apiRequestsRefused().load();
    exchange("GET", "/metrics");
    exchange("GET", "/");
    exchange("GET", "/history");
    EXPECT_EQ(core::metrics::apiRequests().load() - answered, 3u);
    EXPECT_EQ(core::metrics::apiRequestsRefused().load() - refused, 1u);
}

TEST_F(IntegrationPluginTest, ApplyingSettingsSwitchesAreasMovesAndStopsTheServer) {
    plugin_.applyApi(core::ApiSettings{true, port_, {"history"}});
    EXPECT_EQ(plugin_.apiHost().server().port(), port_);
    EXPECT_EQ(bodyOf(exchange("GET", "/history", "Bearer t0ken")), R"({"error":"no such endpoint"})");
    const std::uint16_t other = http::testing::closedPort();
    plugin_.applyApi(core::ApiSettings{true, other, {}});
    EXPECT_EQ(plugin_.apiHost().server().port(), other);
    port_ = other;
    EXPECT_EQ(statusOf(exchange("GET", "/history", "Bearer t0ken")), 200);
    plugin_.applyApi(core::ApiSettings{false, other, {}});
    plugin_.applyApi(core::ApiSettings{false, other, {}});
    EXPECT_FALSE(plugin_.apiHost().server().running());
}

TEST_F(IntegrationPluginTest, OffersItsServicesAndDropsEventsAfterLeaving) {
    container::EventBus bus;
    container::ServiceRegistry services;
    container::PluginContext context{integrationManifest(), bus, services, nullptr};
    std::string why;
    ASSERT_TRUE(plugin_.initialize(context, why)) << why;
    IntegrationPlugin second{[](const auto& told) { told(std::string()); }};
    EXPECT_FALSE(second.initialize(context, why));
    EXPECT_EQ(why, "something else already offers integration.routes");

    auto& outbound = plugin_.outbound();
    outbound.declare("call-started");
    outbound.declare("");
    outbound.declare("call-ended");
    outbound.declare("call-started");
    EXPECT_EQ(outbound.declared(), (std::vector<std::string>{"call-started", "call-ended"}));
    EXPECT_FALSE(outbound.wanted("call-started"));
    core::WebhookSettings hooks;
    hooks.enabled = true;
    hooks.url = "https://crm.test/hook";
    hooks.silenced = {"call-ended"};
    plugin_.applyWebhooks(hooks);
    EXPECT_TRUE(outbound.wanted("call-started"));
    EXPECT_TRUE(outbound.wanted("never-declared"));
    EXPECT_FALSE(outbound.wanted("call-ended"));

    plugin_.leaving();
    EXPECT_FALSE(plugin_.apiHost().server().running());
    EXPECT_EQ(outbound.dispatcher(), nullptr);
    outbound.post(core::WebhookRequest{});
}

TEST_F(IntegrationPluginTest, TheDiagnosticsPluginServesTheCountersWithoutTheToken) {
    plugin_.apiHost().router().removeRoutesOf("metrics");
    container::EventBus bus;
    container::ServiceRegistry services;
    container::PluginContext integration{integrationManifest(), bus, services, nullptr};
    std::string why;
    ASSERT_TRUE(plugin_.initialize(integration, why)) << why;
    diagnostics::DiagnosticsPlugin diagnostics;
    container::PluginContext own{diagnostics::diagnosticsManifest(), bus, services, nullptr};
    ASSERT_TRUE(diagnostics.initialize(own, why));
    ASSERT_TRUE(diagnostics.ready(own, why));
    core::metrics::registerEverything();

    const std::string plain = exchange("GET", "/metrics", "", "", "Accept: text/plain; version=0.0.4\r\n");
    EXPECT_EQ(statusOf(plain), 200);
    EXPECT_NE(plain.find("Content-Type: text/plain; version=0.0.4; charset=utf-8\r\n"), std::string::npos) << plain;
    EXPECT_NE(bodyOf(plain).find("# TYPE webhooks_dropped_total counter\n"), std::string::npos) << plain;
    const std::string json = exchange("GET", "/metrics", "", "", "Accept: application/json\r\n");
    EXPECT_NE(json.find("Content-Type: application/json\r\n"), std::string::npos) << json;
    EXPECT_TRUE(nlohmann::json::parse(bodyOf(json)).is_array());

    plugin_.applyApi(core::ApiSettings{true, port_, {"metrics"}});
    EXPECT_EQ(statusOf(exchange("GET", "/metrics")), 404);
    plugin_.applyApi(core::ApiSettings{true, port_, {}});
    diagnostics.leaving();
    EXPECT_EQ(bodyOf(exchange("GET", "/metrics")), R"({"error":"no such endpoint"})");
}

// The budgets on a clock of the test's own: a client's refills at its pace, the API's bounds every client
// together, the right token spends nothing, and a wait says when the next try may come.
TEST(TokenGuessesPace, AClientAndTheWholeApiSpendTheirBudgetsAndRefillAtTheirPace) {
    const core::testing::CapturedLog log;
    TokenGuesses guesses(TokenGuesses::Pace{3, 1, 5, 2, std::chrono::seconds(10)});
    const auto start = TokenGuesses::Clock::time_point{} + std::chrono::hours(1);
    const auto at = [start](int ms) { return start + std::chrono::milliseconds(ms); };
    using std::chrono::milliseconds;
    struct Step {
        int ms;
        std::string client;
        bool right;
        std::optional<milliseconds> wait;
    };
    const std::vector<Step> steps{
        {0, "127.0.0.1", true, std::nullopt},    {0, "127.0.0.1", false, std::nullopt},
        {0, "127.0.0.1", false, std::nullopt},   {0, "127.0.0.1", false, std::nullopt},
        {0, "127.0.0.1", false, milliseconds(1000)}, {400, "127.0.0.1", false, milliseconds(600)},
        // Another address has a budget of its own, but the API's whole one is spent after two more.
        {400, "127.0.0.2", false, std::nullopt}, {400, "127.0.0.2", false, std::nullopt},
        {400, "127.0.0.2", false, milliseconds(100)}, {600, "127.0.0.2", false, std::nullopt},
        {1100, "127.0.0.1", false, std::nullopt}, {1100, "127.0.0.1", false, milliseconds(900)},
    };
    std::size_t wrong = 0;
    std::size_t waited = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        const auto wait = guesses.spend(step.client, at(step.ms));
        EXPECT_EQ(wait, step.wait) << "step " << i;
        if (wait) {
            ++waited;
        } else if (step.right) {
            guesses.right(step.client);
        } else {
            guesses.wrong(step.client, at(step.ms));
            ++wrong;
        }
    }
    EXPECT_TRUE(log.messages("api").empty()) << "nothing is told before its window ends";
    EXPECT_EQ(guesses.close(at(9999)), at(10000));
    EXPECT_EQ(guesses.close(at(10000)), at(10400));
    EXPECT_EQ(guesses.close(at(10400)), std::nullopt);
    std::size_t toldWrong = 0;
    std::size_t toldWaited = 0;
    for (const auto& line : log.lines()) {
        if (line.component == "api") {
            toldWrong += std::stoul(line.attributes.at("wrong"));
            toldWaited += std::stoul(line.attributes.at("waited"));
        }
    }
    EXPECT_EQ(log.messages("api").size(), 2u) << "one line for each client";
    EXPECT_EQ(toldWrong, wrong);
    EXPECT_EQ(toldWaited, waited);
}

// A local program that guesses the token as fast as it can: only as many tries as the pace allows are
// looked at, the rest are told to wait; the right token is taken once the client's wait is over; the
// failures are told as one line, not one per failure.
TEST(ApiHostGuesses, ThreeThousandWrongTokensArePacedToldAsOneLineAndTheRightOneStillWorks) {
    auto log = std::make_unique<core::testing::CapturedLog>();
    const TokenGuesses::Pace pace;
    auto host = std::make_unique<ApiHost>([](const auto& told) { told(std::string("kept-token-7f3a9c2e")); },
                                          ApiHost::unreadablePause, pace);
    host->router().add({"GET", "/history", ApiAccess::read, "history", "the call history"},
                       [](const ApiRequest&) { return ApiResponse{}; });
    host->apply(core::ApiSettings{true, 0, {}});
    ASSERT_TRUE(host->server().running());
    const std::uint16_t port = host->server().port();
    const auto ask = [port](const std::string& token) {
        return rawExchange(port,
                           "GET /history HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                               "\r\nConnection: close\r\nAuthorization: Bearer " + token + "\r\n\r\n",
                           true)
            .text;
    };

    constexpr int kGuesses = 3000;
    int lookedAt = 0;
    int toldToWait = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < kGuesses; ++i) {
        const std::string answer = ask("guess-" + std::to_string(i));
        const int status = statusOf(answer);
        if (status == 401) {
            ++lookedAt;
        } else if (status == 429) {
            ++toldToWait;
            EXPECT_NE(answer.find("Retry-After: "), std::string::npos) << answer;
        } else {
            ADD_FAILURE() << answer;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LE(lookedAt, static_cast<int>(pace.clientBurst + seconds * pace.clientPerSecond) + 1)
        << kGuesses << " guesses in " << seconds << " s";
    EXPECT_GE(toldToWait, kGuesses - static_cast<int>(pace.clientBurst + seconds * pace.clientPerSecond) - 1);

    // The right token waits as a guess does, then is taken.
    int waitedForRight = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    while ((status = statusOf(ask("kept-token-7f3a9c2e"))) == 429 && std::chrono::steady_clock::now() < deadline) {
        ++waitedForRight;
        std::this_thread::yield();
    }
    EXPECT_EQ(status, 200);
    EXPECT_EQ(statusOf(ask("kept-token-7f3a9c2e")), 200) << "the right token spends nothing";

    EXPECT_TRUE(log->messages("api").size() <= 1 &&
                (log->messages("api").empty() || log->messages("api").front().starts_with("listening")))
        << "nothing is told while the window is open";
    host.reset();
    std::vector<core::testing::CapturingSink::Line> told;
    for (const auto& line : log->lines()) {
        if (line.component == "api" && line.attributes.contains("wrong")) {
            told.push_back(line);
        }
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().level, core::LogLevel::warning);
    EXPECT_EQ(told.front().attributes.at("client"), "127.0.0.1");
    EXPECT_EQ(told.front().attributes.at("wrong"), std::to_string(lookedAt));
    EXPECT_EQ(told.front().attributes.at("waited"), std::to_string(toldToWait + waitedForRight));
}

// The window's line comes when the window ends, not only when the host goes.
TEST(ApiHostGuesses, AWrongTokenIsToldWhenItsWindowEnds) {
    const core::testing::CapturedLog log;
    ApiHost host([](const auto& told) { told(std::string("kept-token-7f3a9c2e")); }, ApiHost::unreadablePause,
                 TokenGuesses::Pace{10, 1, 30, 5, std::chrono::milliseconds(200)});
    ApiRequest request;
    request.method = "GET";
    request.path = "/history";
    request.peer = "127.0.0.1";
    request.headers = {{"Host", "127.0.0.1"}, {"Authorization", "Bearer wrong"}};
    EXPECT_EQ(host.answer(request).status, 404);
    const auto tellings = [&log] {
        std::size_t count = 0;
        for (const auto& line : log.lines()) {
            count += line.component == "api" && line.attributes.contains("wrong") ? 1 : 0;
        }
        return count;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (tellings() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_EQ(tellings(), 1u);
}

}  // namespace
}  // namespace tovalin::plugins::integration
