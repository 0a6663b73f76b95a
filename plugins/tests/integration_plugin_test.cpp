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
    EXPECT_EQ(statusOf(exchange("GET", "/history", "bearer t0ken")), 401);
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

}  // namespace
}  // namespace tovalin::plugins::integration
