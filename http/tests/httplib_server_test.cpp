// The loopback server of the local API, spoken to byte by byte over raw TCP connections.
#include "tovalin/http/httplib_server.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>

#include "support/captured_log.h"
#include "support/loopback.h"
#include "support/programs.h"

namespace tovalin::http {
namespace {

using core::ApiRequest;
using core::ApiResponse;
using testing::rawExchange;
using testing::statusOf;

class ServerTest : public ::testing::Test {
protected:
    ServerTest()
        : server_([this](const ApiRequest& request) {
              ApiResponse (*answer)(const ApiRequest&) = nullptr;
              {
                  std::lock_guard lock(mutex_);
                  seen_.push_back(request);
                  answer = answer_;
              }
              if (answer != nullptr) {
                  return answer(request);
              }
              ApiResponse response;
              response.body = R"({"ok":true})";
              return response;
          }) {}

    void SetUp() override { ASSERT_TRUE(server_.start(0)); }

    std::string host() const { return "127.0.0.1:" + std::to_string(server_.port()); }

    // One request that asks the server to close after answering.
    std::string request(const std::string& method, const std::string& target, const std::string& headers = "",
                        const std::string& body = "") const {
        std::string text = method + " " + target + " HTTP/1.1\r\nHost: " + host() + "\r\nConnection: close\r\n" + headers;
        if (!body.empty() || method == "POST" || method == "PUT" || method == "PATCH") {
            text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        }
        return text + "\r\n" + body;
    }

    std::vector<ApiRequest> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

    void answerWith(ApiResponse (*answer)(const ApiRequest&)) {
        std::lock_guard lock(mutex_);
        answer_ = answer;
    }

    core::testing::CapturedLog log_;
    std::mutex mutex_;
    std::vector<ApiRequest> seen_;
    ApiResponse (*answer_)(const ApiRequest&) = nullptr;
    HttplibServer server_;
};

TEST_F(ServerTest, ListensOnAFreePortOfTheLoopbackInterfaceOnly) {
    const std::uint16_t port = server_.port();
    EXPECT_NE(port, 0);
    EXPECT_TRUE(server_.running());
    EXPECT_EQ(log_.messages("api"), std::vector<std::string>{"listening on 127.0.0.1:" + std::to_string(port)});
    const auto sockets = testing::runProgram({"ss", "-Htln", "sport = :" + std::to_string(port)});
    ASSERT_EQ(sockets.exitCode, 0) << sockets.output;
    EXPECT_NE(sockets.output.find("127.0.0.1:" + std::to_string(port)), std::string::npos) << sockets.output;
    EXPECT_EQ(std::count(sockets.output.begin(), sockets.output.end(), '\n'), 1) << sockets.output;
}

TEST_F(ServerTest, TakenPortIsRefusedAndALaterStartOnAFreePortWorks) {
    testing::SilentListener other;
    EXPECT_FALSE(server_.start(other.port()));
    EXPECT_FALSE(server_.running());
    EXPECT_EQ(server_.port(), 0);
    EXPECT_EQ(log_.messages("api").back(),
              "port " + std::to_string(other.port()) + " is taken; the local API is not running");
    const std::uint16_t free = testing::closedPort();
    ASSERT_TRUE(server_.start(free));
    EXPECT_EQ(server_.port(), free);
    EXPECT_EQ(statusOf(rawExchange(free, request("GET", "/status")).text), 200);
}

TEST_F(ServerTest, StartingAgainMovesTheServerAndStoppingTwiceDoesNothing) {
    const std::uint16_t first = server_.port();
    const std::uint16_t second = testing::closedPort();
    ASSERT_TRUE(server_.start(second));
    EXPECT_EQ(server_.port(), second);
    EXPECT_EQ(rawExchange(first, "GET / HTTP/1.1\r\n\r\n", true).text, "");
    EXPECT_EQ(statusOf(rawExchange(second, request("GET", "/status")).text), 200);
    server_.stop();
    server_.stop();
    EXPECT_FALSE(server_.running());
    EXPECT_EQ(server_.port(), 0);

    HttplibServer never([](const ApiRequest&) { return ApiResponse(); });
    never.stop();
    EXPECT_FALSE(never.running());
}

TEST_F(ServerTest, RequestReachesTheHandlerDecodedWithItsRawQueryAndWithoutTheLibrarysAdditions) {
    const std::string forged = "REMOTE_ADDR: 203.0.113.9\r\nX-One: 1\r\n";
    EXPECT_EQ(statusOf(rawExchange(server_.port(), request("GET", "/calls/a%20b?x=%41&y", forged)).text), 200);
    EXPECT_EQ(statusOf(rawExchange(server_.port(), request("POST", "/calls", "", R"({"to":"100"})")).text), 200);
    EXPECT_EQ(statusOf(rawExchange(server_.port(), request("HEAD", "/status")).text), 200);

    const auto requests = seen();
    ASSERT_EQ(requests.size(), 3u);
    const ApiRequest& get = requests[0];
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.path, "/calls/a b");
    EXPECT_EQ(get.query, "x=%41&y");
    EXPECT_EQ(get.body, "");
    EXPECT_EQ(get.id, "");
    EXPECT_NE(std::find(get.headers.begin(), get.headers.end(), std::pair<std::string, std::string>{"X-One", "1"}),
              get.headers.end());
    EXPECT_NE(std::find(get.headers.begin(), get.headers.end(), std::pair<std::string, std::string>{"Host", host()}),
              get.headers.end());
    for (const auto& [name, value] : get.headers) {
        EXPECT_TRUE(name.find("REMOTE_") == std::string::npos && name.find("LOCAL_") == std::string::npos) << name;
    }
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].body, R"({"to":"100"})");
    EXPECT_EQ(requests[1].query, "");
    EXPECT_EQ(requests[2].method, "HEAD");
}

TEST_F(ServerTest, OnlyRequestsNamingThisListenerFromNoOrTheSameOriginAreServed) {
    const std::string port = std::to_string(server_.port());
    struct Row {
        std::string headers;
        int status;
    };
    const std::vector<Row> rows = {
        {"Host: 127.0.0.1:" + port + "\r\n", 200},
        {"Host: localhost:" + port + "\r\n", 200},
        {"Host: LocalHost:" + port + "\r\n", 200},
        {"Host: 127.0.0.1:" + port + "\r\nOrigin: http://127.0.0.1:" + port + "\r\n", 200},
        {"Host: localhost:" + port + "\r\nOrigin: http://localhost:" + port + "\r\n", 200},
        {"Host: rebound.example:" + port + "\r\n", 403},
        {"Host: 127.0.0.1\r\n", 403},
        {"Host: 127.0.0.1:" + std::to_string(server_.port() + 1) + "\r\n", 403},
        {"Host: 127.0.0.1:" + port + "\r\nHost: rebound.example:" + port + "\r\n", 403},
        {"", 403},
        {"Host: 127.0.0.1:" + port + "\r\nOrigin: http://attacker.example\r\n", 403},
        {"Host: 127.0.0.1:" + port + "\r\nOrigin: null\r\n", 403},
        {"Host: 127.0.0.1:" + port + "\r\nOrigin: http://localhost:" + port + "\r\n", 403},
        {"Host: 127.0.0.1:" + port + "\r\nOrigin: https://127.0.0.1:" + port + "\r\n", 403},
    };
    int served = 0;
    for (const Row& row : rows) {
        const std::string text =
            "POST /calls/1/answer HTTP/1.1\r\n" + row.headers + "Content-Length: 2\r\nConnection: close\r\n\r\n{}";
        EXPECT_EQ(statusOf(rawExchange(server_.port(), text).text), row.status) << row.headers;
        served += row.status == 200 ? 1 : 0;
    }
    EXPECT_EQ(seen().size(), static_cast<std::size_t>(served));
}

TEST_F(ServerTest, RefusedRequestsBodyIsNeverReadAsARequestOfItsOwn) {
    // A page's cross-site POST whose body is a request the page may not make itself; whatever
    // comes next on the connection would make the server read on.
    const std::string smuggled = "GET /secret HTTP/1.1\r\nHost: " + host() + "\r\n\r\n";
    testing::RawConnection connection(server_.port());
    connection.write("POST /calls HTTP/1.1\r\nHost: " + host() + "\r\nOrigin: http://attacker.example\r\nContent-Length: " +
                     std::to_string(smuggled.size()) + "\r\n\r\n" + smuggled);
    EXPECT_EQ(statusOf(connection.read().text), 403);
    connection.write(request("GET", "/status"));
    const auto answer = connection.read(true);
    EXPECT_TRUE(answer.closedByServer);
    EXPECT_EQ(answer.text.find("HTTP/1.1", 8), std::string::npos) << answer.text;
    EXPECT_TRUE(seen().empty());
}

TEST_F(ServerTest, BodiesPastTheCapAreRefusedWith413) {
    const std::string announced = "POST /recordings HTTP/1.1\r\nHost: " + host() + "\r\nContent-Length: " +
                                  std::to_string(HttplibServer::bodyCap + 1) + "\r\n\r\n";
    const auto refused = rawExchange(server_.port(), announced, true);
    EXPECT_EQ(statusOf(refused.text), 413);
    EXPECT_TRUE(refused.closedByServer);

    // A chunked body announces nothing; the cap holds while it arrives.
    std::string chunked = "PUT /recordings/1 HTTP/1.1\r\nHost: " + host() + "\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string chunk(1024 * 1024, 'c');
    for (int i = 0; i < 17; ++i) {
        chunked += "100000\r\n" + chunk + "\r\n";
    }
    chunked += "0\r\n\r\n";
    EXPECT_EQ(statusOf(rawExchange(server_.port(), chunked).text), 413);
    EXPECT_TRUE(seen().empty());

    const std::string within(1024 * 1024, 'w');
    EXPECT_EQ(statusOf(rawExchange(server_.port(), request("POST", "/recordings", "", within)).text), 200);
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].body, within);
}

TEST_F(ServerTest, AnswerIsWrittenAsTheHandlerGaveItWithoutHeadersHoldingLineBreaks) {
    answerWith([](const ApiRequest&) {
        ApiResponse response;
        response.status = 201;
        response.contentType = "text/csv";
        response.body = "a,b\n1,2\n";
        response.headers = {{"X-Good", "1"}, {"X-Bad", "a\r\nSet-Cookie: x=1"}, {"X-Bad\nName", "v"}};
        return response;
    });
    const std::string answer = rawExchange(server_.port(), request("GET", "/export")).text;
    EXPECT_EQ(statusOf(answer), 201);
    EXPECT_NE(answer.find("Content-Type: text/csv\r\n"), std::string::npos);
    EXPECT_NE(answer.find("X-Good: 1\r\n"), std::string::npos);
    EXPECT_EQ(answer.find("Set-Cookie"), std::string::npos);
    EXPECT_EQ(answer.find("X-Bad"), std::string::npos);
    EXPECT_TRUE(answer.ends_with("\r\n\r\na,b\n1,2\n"));
}

TEST_F(ServerTest, StreamedAnswerIsServedWholeOrByRange) {
    answerWith([](const ApiRequest&) {
        ApiResponse response;
        response.contentType = "audio/mpeg";
        response.streamLength = 1000;
        response.stream = [](std::uint64_t offset, std::uint64_t length, std::string& chunk) {
            for (std::uint64_t i = offset; i < std::min<std::uint64_t>(offset + length, 1000); ++i) {
                chunk += static_cast<char>('a' + i % 26);
            }
            return true;
        };
        return response;
    });
    std::string whole;
    for (int i = 0; i < 1000; ++i) {
        whole += static_cast<char>('a' + i % 26);
    }
    const std::string full = rawExchange(server_.port(), request("GET", "/recordings/1/audio")).text;
    EXPECT_EQ(statusOf(full), 200);
    EXPECT_TRUE(full.ends_with("\r\n\r\n" + whole));
    const std::string part = rawExchange(server_.port(), request("GET", "/recordings/1/audio", "Range: bytes=10-19\r\n")).text;
    EXPECT_EQ(statusOf(part), 206);
    EXPECT_NE(part.find("Content-Range: bytes 10-19/1000\r\n"), std::string::npos) << part;
    EXPECT_TRUE(part.ends_with("\r\n\r\n" + whole.substr(10, 10))) << part;
}

TEST_F(ServerTest, UnknownMethodsAndGarbageNeverReachTheHandler) {
    struct Row {
        std::string text;
        int status;
    };
    const std::vector<Row> rows = {
        {request("PATCH", "/calls/1"), 404},
        {request("OPTIONS", "/calls"), 404},
        {request("FOO", "/calls"), 400},
        {request("CONNECT", "/calls"), 400},
        {"GET /calls HTTP/2.0\r\nHost: " + host() + "\r\n\r\n", 400},
        {std::string("\x01\x02\xff garbage\r\n\r\n", 15), 400},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(statusOf(rawExchange(server_.port(), row.text).text), row.status) << row.text;
    }
    EXPECT_TRUE(seen().empty());
    EXPECT_EQ(statusOf(rawExchange(server_.port(), request("GET", "/status")).text), 200);
}

TEST_F(ServerTest, HandlerThatThrowsGivesAPlain500WithoutTheExceptionsText) {
    answerWith([](const ApiRequest& request) -> ApiResponse {
        if (request.path == "/stream") {
            ApiResponse response;
            response.streamLength = 100;
            response.stream = [](std::uint64_t, std::uint64_t, std::string&) -> bool {
                throw std::runtime_error("disk detail");
            };
            return response;
        }
        throw std::runtime_error("the database password is hunter2");
    });
    const std::string answer = rawExchange(server_.port(), request("POST", "/calls", "", "{}")).text;
    EXPECT_EQ(statusOf(answer), 500);
    EXPECT_EQ(answer.find("hunter2"), std::string::npos) << answer;
    EXPECT_EQ(answer.find("EXCEPTION_WHAT"), std::string::npos) << answer;
    // A producer that throws ends its answer early; the server lives on.
    const auto streamed = rawExchange(server_.port(), request("GET", "/stream"), true);
    EXPECT_TRUE(streamed.closedByServer);
    EXPECT_EQ(streamed.text.find("disk detail"), std::string::npos);
    answerWith(nullptr);
    EXPECT_EQ(statusOf(rawExchange(server_.port(), request("GET", "/status")).text), 200);
}

}  // namespace
}  // namespace tovalin::http
