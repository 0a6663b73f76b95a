// The local API's records and route table: who may call what, and how refusals read.
#include "tovalin/core/outward/api_router.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/captured_log.h"

namespace tovalin::core {
namespace {

ApiRequest apiRequestTo(std::string method, std::string path, HttpHeaders extra = {}) {
    ApiRequest request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.headers = {{"Host", "127.0.0.1:8377"}};
    for (auto& header : extra) {
        request.headers.push_back(std::move(header));
    }
    return request;
}

TEST(ApiRecordsTest, HostAndOriginMustNameThisMachine) {
    struct Row {
        std::string host;
        std::string origin;
        bool accepted;
    };
    const std::vector<Row> rows{
        {"localhost", "", true},          {"127.0.0.1:8377", "", true},  {"[::1]", "", true},
        {"[::1]:8377", "", true},         {"::1:8377", "", true},        {"LOCALHOST", "", false},
        {"127.0.0.2", "", false},         {"0.0.0.0", "", false},        {"[::1", "", false},
        {"", "", false},                  {"localhost", "http://localhost:8377", true},
        {"localhost", "https://127.0.0.1", true}, {"localhost", "null", false},
        {"localhost", "ftp://localhost", false},  {"localhost", "HTTP://localhost", false},
        {"localhost", "http://evil.example", false},
    };
    for (const Row& row : rows) {
        ApiRequest request;
        if (!row.host.empty()) {
            request.headers.emplace_back("host", row.host);
        }
        if (!row.origin.empty()) {
            request.headers.emplace_back("ORIGIN", row.origin);
        }
        EXPECT_EQ(fromThisMachine(request), row.accepted) << row.host << " " << row.origin;
    }
}

TEST(ApiRecordsTest, QueryValuesAreDecodedFromTheFirstMatchingPiece) {
    const std::string query = "a=1&name=J%C3%B6rg+Ek&name=second&bad=%4&worse=%zz1&sign=%+f&flag";
    EXPECT_EQ(queryValue(query, "a"), "1");
    EXPECT_EQ(queryValue(query, "name"), "J\xC3\xB6rg Ek");
    EXPECT_EQ(queryValue(query, "bad"), "%4");
    EXPECT_EQ(queryValue(query, "worse"), "%zz1");
    EXPECT_EQ(queryValue(query, "sign"), "\x0f");
    EXPECT_EQ(queryValue(query, "flag"), "");
    EXPECT_EQ(queryValue(query, "missing"), "");
}

TEST(ApiRecordsTest, OnlyTheSameTokenMatchesAndNoTokenMatchesNothing) {
    EXPECT_TRUE(sameSecret("s3cret-token", "s3cret-token"));
    EXPECT_FALSE(sameSecret("s3cret-token", "s3cret-token!"));
    EXPECT_FALSE(sameSecret("s3cret-token", "s3cret-toke"));
    EXPECT_FALSE(sameSecret("s3cret-token", "s3cret-tokeN"));
    EXPECT_FALSE(sameSecret("", ""));
    EXPECT_FALSE(sameSecret("", "anything"));
}

TEST(ApiRecordsTest, HeadersAreFoundWhateverTheirCaseAndRefusalsAreJson) {
    ApiRequest request;
    request.headers = {{"Content-Type", "text/plain"}, {"content-type", "second"}};
    EXPECT_EQ(request.header("content-type"), "text/plain");
    const ApiResponse error = apiError(404, "no such endpoint");
    EXPECT_EQ(error.status, 404);
    EXPECT_EQ(error.contentType, "application/json");
    EXPECT_EQ(error.body, R"({"error":"no such endpoint"})");
    EXPECT_EQ(apiError(400, "bad \"name\" \xff").body, "{\"error\":\"bad \\\"name\\\" \xEF\xBF\xBD\"}");
    EXPECT_EQ(toString(static_cast<ApiAccess>(3)), "unknown");
}

TEST(ApiRouterTest, PatternsMatchWholeSegmentsAndCaptureTheId) {
    EXPECT_EQ(matchPath("/contacts/{id}", "/contacts/abc"), std::optional<std::string>("abc"));
    for (const char* path : {"/contacts/", "/contacts/abc/", "/contacts", "/Contacts/abc"}) {
        EXPECT_EQ(matchPath("/contacts/{id}", path), std::nullopt) << path;
    }
    EXPECT_EQ(matchPath("/history", "/history/"), std::nullopt);
    EXPECT_EQ(matchPath("/history", "/history"), std::optional<std::string>(""));
}

class RouterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        router_.add({"GET", "/metrics", ApiAccess::read, "metrics", "counters"}, answering("metrics"));
        router_.add({"GET", "/history", ApiAccess::read, "history", "the call history"}, answering("history"));
        router_.add({"POST", "/calls/{id}/answer", ApiAccess::control, "calls", "answer"}, answering("answer"));
        router_.add({"PUT", "/contacts/{id}", ApiAccess::write, "contacts", "replace"}, answering("replace"));
        router_.add({"GET", "/orphan", ApiAccess::read, "", "an area nobody named"}, answering("orphan"));
        router_.add({"GET", "/later", ApiAccess::read, "history", "not yet"}, {});
        router_.handleRoot(
            [](const ApiRequest&) { return ApiResponse{200, "text/html", "help", {}, {}, 0}; });
    }

    static ApiRouter::Handler answering(std::string name) {
        return [name](const ApiRequest& request) {
            ApiResponse response;
            response.body = name + ":" + request.id;
            return response;
        };
    }

    ApiPermissions caller(bool authorised, bool tokenConfigured = true) const {
        ApiPermissions permissions;
        permissions.tokenConfigured = tokenConfigured;
        permissions.authorised = authorised;
        return permissions;
    }

    ApiRouter router_;
};

TEST_F(RouterFixture, EveryRouteButTheCountersNeedsTheToken) {
    struct Row {
        std::string method;
        std::string path;
        std::int32_t withoutToken;
        std::string withToken;
    };
    const std::vector<Row> rows{
        {"GET", "/metrics", 200, "metrics:"},
        {"GET", "/history", 401, "history:"},
        {"POST", "/calls/c1/answer", 401, "answer:c1"},
        {"PUT", "/contacts/k9", 401, "replace:k9"},
        {"GET", "/orphan", 401, "orphan:"},
    };
    for (const Row& row : rows) {
        const ApiResponse refused = router_.route(apiRequestTo(row.method, row.path), caller(false));
        EXPECT_EQ(refused.status, row.withoutToken) << row.path;
        if (row.withoutToken == 401) {
            EXPECT_EQ(refused.body, R"({"error":"this endpoint needs the authorization token"})");
        }
        const ApiResponse allowed = router_.route(apiRequestTo(row.method, row.path), caller(true));
        EXPECT_EQ(allowed.status, 200) << row.path;
        EXPECT_EQ(allowed.body, row.withToken);
    }
    EXPECT_EQ(router_.route(apiRequestTo("PUT", "/contacts/k9"), caller(false, false)).body,
              R"({"error":"writing needs a token, and none is configured"})");
    EXPECT_EQ(router_.route(apiRequestTo("GET", "/history"), caller(false, false)).body,
              R"({"error":"this endpoint needs a token, and none is configured"})");
}

TEST_F(RouterFixture, OpenReadsOpenOnlyReadsOfNamedAreas) {
    ApiPermissions open = caller(false);
    open.openReads = true;
    EXPECT_EQ(router_.route(apiRequestTo("GET", "/history"), open).status, 200);
    EXPECT_EQ(router_.route(apiRequestTo("GET", "/orphan"), open).status, 401);
    EXPECT_EQ(router_.route(apiRequestTo("POST", "/calls/c1/answer"), open).status, 401);
    EXPECT_EQ(router_.route(apiRequestTo("PUT", "/contacts/k9"), open).status, 401);
    EXPECT_FALSE(ApiPermissions{}.openReads);
}

TEST_F(RouterFixture, RefusalsFollowTheirOrder) {
    EXPECT_EQ(router_.route(apiRequestTo("GET", "/", {{"Origin", "http://evil.example"}}), caller(true)).status, 403);
    ApiRequest foreign = apiRequestTo("GET", "/history");
    foreign.headers = {{"Host", "evil.example"}};
    EXPECT_EQ(router_.route(foreign, caller(true)).body, R"({"error":"this API answers only to this machine"})");
    EXPECT_EQ(router_.route(apiRequestTo("GET", "/"), caller(false)).body, "help");
    EXPECT_EQ(router_.route(apiRequestTo("POST", "/history"), caller(true)).status, 405);
    EXPECT_EQ(router_.route(apiRequestTo("GET", "/nowhere"), caller(true)).status, 404);
    EXPECT_EQ(router_.route(apiRequestTo("GET", "/later"), caller(true)).status, 501);
    ApiPermissions historyOff = caller(true);
    historyOff.resourceOn = [](std::string_view resource) { return resource != "history"; };
    EXPECT_EQ(router_.route(apiRequestTo("GET", "/history"), historyOff).body, R"({"error":"no such endpoint"})");
    ApiRouter bare;
    EXPECT_EQ(bare.route(apiRequestTo("GET", "/"), caller(true)).status, 501);
}

TEST_F(RouterFixture, ReplacingKeepsThePlaceAndRemovingTakesOnlyThatArea) {
    router_.add({"GET", "/history", ApiAccess::read, "metrics", "moved"}, answering("moved"));
    EXPECT_EQ(router_.routes()[1].summary, "moved");
    EXPECT_EQ(router_.route(apiRequestTo("GET", "/history"), caller(false)).body, "moved:");
    router_.removeRoutesOf("contacts");
    router_.removeRoutesOf("nothing");
    std::vector<std::string> paths;
    for (const ApiRoute& route : router_.routes()) {
        paths.push_back(route.path);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"/metrics", "/history", "/calls/{id}/answer", "/orphan", "/later"}));
}

TEST_F(RouterFixture, VisibleLeavesOutWhatTheCallerCannotUse) {
    auto pathsOf = [](const std::vector<ApiRoute>& routes) {
        std::vector<std::string> paths;
        for (const ApiRoute& route : routes) {
            paths.push_back(route.path);
        }
        return paths;
    };
    EXPECT_EQ(pathsOf(router_.visible(caller(false))), std::vector<std::string>{"/metrics"});
    EXPECT_EQ(pathsOf(router_.visible(caller(true))),
              (std::vector<std::string>{"/metrics", "/history", "/calls/{id}/answer", "/contacts/{id}", "/orphan"}));
}

TEST_F(RouterFixture, AThrowingHandlerIsLoggedAndAnswered500) {
    testing::CapturedLog log;
    router_.add({"GET", "/boom", ApiAccess::read, "metrics", ""},
                [](const ApiRequest&) -> ApiResponse { throw std::runtime_error("bad state"); });
    const ApiResponse response = router_.route(apiRequestTo("GET", "/boom"), caller(false));
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, R"({"error":"the request could not be answered"})");
    EXPECT_EQ(log.messages("api"), std::vector<std::string>{"a request could not be answered"});
}

}  // namespace
}  // namespace tovalin::core
