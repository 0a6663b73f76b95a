// The loopback server of the local API, spoken to byte by byte over raw TCP connections.
#include "tovalin/http/httplib_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "support/captured_log.h"
#include "support/loopback.h"
#include "support/programs.h"
#include "tovalin/core/outward/api_router.h"

namespace tovalin::http {
namespace {

using core::ApiRequest;
using core::ApiResponse;
using std::chrono::milliseconds;
using std::chrono::seconds;
using std::chrono::steady_clock;
using testing::RawAnswer;
using testing::RawConnection;
using testing::rawExchange;
using testing::statusOf;

// How many answers the text holds (no body here holds a status line).
int answersIn(const std::string& text) {
    int count = 0;
    for (std::size_t at = text.find("HTTP/1.1 "); at != std::string::npos;
         at = text.find("HTTP/1.1 ", at + 1)) {
        ++count;
    }
    return count;
}

std::string headerOf(const std::string& answer, const std::string& name) {
    const std::size_t headEnd = answer.find("\r\n\r\n");
    const std::size_t at = answer.find("\r\n" + name + ": ");
    if (at == std::string::npos || at > headEnd) {
        return "<none>";
    }
    const std::size_t from = at + name.size() + 4;
    return answer.substr(from, answer.find("\r\n", from) - from);
}

std::string bodyOf(const std::string& answer) {
    const std::size_t headEnd = answer.find("\r\n\r\n");
    return headEnd == std::string::npos ? std::string() : answer.substr(headEnd + 4);
}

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

    // One request that leaves the connection open.
    std::string keptOpen(const std::string& method, const std::string& target,
                         const std::string& body = "") const {
        std::string text = method + " " + target + " HTTP/1.1\r\nHost: " + host() + "\r\n";
        if (!body.empty()) {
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
        {"Host: LocalHost:" + port + "\r\n", 403},
        {"Host: LOCALHOST:" + port + "\r\n", 403},
        {"Host: localhost:" + port + "\r\nOrigin: http://LOCALHOST:" + port + "\r\n", 403},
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

TEST_F(ServerTest, TheServerLetsThroughOnlyHostsAndOriginsTheRouterTakesFromThisMachine) {
    const std::string port = std::to_string(server_.port());
    std::vector<std::pair<std::string, std::string>> rows;
    for (const std::string name :
         {"127.0.0.1", "localhost", "LOCALHOST", "LocalHost", "[::1]", "::1", "127.0.0.2"}) {
        rows.emplace_back(name + ":" + port, "");
        for (const std::string origin :
             {"http://127.0.0.1", "http://localhost", "http://LOCALHOST", "https://localhost"}) {
            rows.emplace_back(name + ":" + port, origin + ":" + port);
        }
    }
    int served = 0;
    for (const auto& [host, origin] : rows) {
        std::string headers = "Host: " + host + "\r\n";
        ApiRequest asRouted;
        asRouted.headers.emplace_back("Host", host);
        if (!origin.empty()) {
            headers += "Origin: " + origin + "\r\n";
            asRouted.headers.emplace_back("Origin", origin);
        }
        const std::string text = "GET /status HTTP/1.1\r\n" + headers + "Connection: close\r\n\r\n";
        const int status = statusOf(rawExchange(server_.port(), text).text);
        EXPECT_TRUE(status == 200 || status == 403) << host << " " << origin << ": " << status;
        if (status == 200) {
            ++served;
            EXPECT_TRUE(core::fromThisMachine(asRouted))
                << "the server passed on what the router refuses: " << host << " " << origin;
        }
    }
    EXPECT_EQ(served, 4) << "127.0.0.1 and localhost, each alone and with its own origin";
}

TEST_F(ServerTest, EveryMethodsBodyIsCappedAndARequestWithoutFramingIsAnsweredAtOnce) {
    const std::string cap = std::to_string(HttplibServer::bodyCap + 1);
    const std::string hostLine = "Host: " + host() + "\r\n";
    struct Row {
        std::string head;
        int status;
        bool closes;
    };
    const std::vector<Row> rows = {
        {"PATCH /calls/1 HTTP/1.1\r\n" + hostLine + "Content-Length: " + cap + "\r\n\r\n", 413, true},
        {"OPTIONS /calls HTTP/1.1\r\n" + hostLine + "Content-Length: " + cap + "\r\n\r\n", 413, true},
        {"GET /status HTTP/1.1\r\n" + hostLine + "Content-Length: " + cap + "\r\n\r\n", 413, true},
        {"PRI /calls HTTP/1.1\r\n" + hostLine + "Content-Length: " + cap + "\r\n\r\n", 413, true},
        {"DELETE /calls/1 HTTP/1.1\r\n" + hostLine + "Content-Length: " + cap + "\r\n\r\n", 413, true},
        // Nothing follows these heads: no body may be waited for.
        {"PATCH /calls/1 HTTP/1.1\r\n" + hostLine + "\r\n", 404, true},
        {"PATCH /calls/1 HTTP/1.1\r\n" + hostLine + "Transfer-Encoding: chunked\r\n\r\n", 404, true},
        {"PRI /calls HTTP/1.1\r\n" + hostLine + "\r\n", 400, true},
        {"POST /calls HTTP/1.1\r\n" + hostLine + "\r\n", 200, false},
        {"DELETE /calls/1 HTTP/1.1\r\n" + hostLine + "\r\n", 200, false},
        // Framing that cannot be read one way only.
        {"PUT /calls/1 HTTP/1.1\r\n" + hostLine + "Transfer-Encoding: gzip\r\n\r\n", 400, true},
        {"POST /calls HTTP/1.1\r\n" + hostLine + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n",
         400, true},
        {"POST /calls HTTP/1.1\r\n" + hostLine + "Content-Length: 2x\r\n\r\n", 400, true},
        {"POST /calls HTTP/1.1\r\n" + hostLine + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n", 400, true},
    };
    for (const Row& row : rows) {
        RawConnection connection(server_.port());
        connection.write(row.head);
        const RawAnswer answer = connection.read(false, seconds(2));
        EXPECT_EQ(statusOf(answer.text), row.status) << row.head;
        EXPECT_EQ(connection.read(true, milliseconds(row.closes ? 2000 : 200)).closedByServer, row.closes)
            << row.head;
    }
    const auto requests = seen();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(requests[1].method, "DELETE");
}

TEST_F(ServerTest, HeadsPastTheirCapAreRefusedWith431AndTheConnectionEnds) {
    const std::string hostLine = "Host: " + host() + "\r\n";
    std::string manyHeaders;
    for (int i = 0; manyHeaders.size() <= HttplibServer::headCap; ++i) {
        manyHeaders += "X-Filler-" + std::to_string(i) + ": " + std::string(1000, 'f') + "\r\n";
    }
    std::string fewerHeaders;
    for (int i = 0; fewerHeaders.size() < HttplibServer::headCap - 2000; ++i) {
        fewerHeaders += "X-Filler-" + std::to_string(i) + ": " + std::string(1000, 'f') + "\r\n";
    }
    struct Row {
        std::string text;
        int status;
    };
    const std::vector<Row> rows = {
        // Never ended: the cap alone must end it.
        {"GET /status HTTP/1.1\r\n" + hostLine + "X-Long: " + std::string(HttplibServer::headCap, 'l'), 431},
        {"GET /" + std::string(HttplibServer::headCap, 'p'), 431},
        {"GET /status HTTP/1.1\r\n" + hostLine + manyHeaders + "\r\n", 431},
        {"GET /status HTTP/1.1\r\n" + hostLine + fewerHeaders + "Connection: close\r\n\r\n", 200},
    };
    for (const Row& row : rows) {
        const RawAnswer answer = rawExchange(server_.port(), row.text, true, seconds(3));
        EXPECT_EQ(statusOf(answer.text), row.status) << row.text.substr(0, 40);
        EXPECT_TRUE(answer.closedByServer) << row.text.substr(0, 40);
    }
    EXPECT_EQ(seen().size(), 1u);
}

// The head's cap is the one limit: a header or a target longer than the library reads by itself
// reaches the handler whole, decoded as a shorter one is.
TEST_F(ServerTest, LinesOfAnyLengthWithinTheHeadsCapReachTheHandler) {
    const std::string longValue(9000, 'v');
    const std::string nearlyTheCap(HttplibServer::headCap - 1000, 'w');
    const std::string query = "q=" + std::string(9000, 'q');
    const std::vector<std::pair<std::string, std::string>> rows{
        {"/status", "X-Long: " + longValue + "%41\r\n"},
        {"/status", "X-Long: " + nearlyTheCap + "\r\nRange: bytes=0-1\r\n"},
        {"/p%41th?" + query, "X-Short: s\r\n"},
    };
    for (const auto& [target, headers] : rows) {
        const RawAnswer answer = rawExchange(server_.port(), request("GET", target, headers), true);
        EXPECT_EQ(statusOf(answer.text), 200) << answer.text.substr(0, 60);
    }
    const auto requests = seen();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].header("X-Long"), longValue + "A");
    EXPECT_EQ(requests[1].header("X-Long"), nearlyTheCap);
    EXPECT_EQ(requests[1].header("Range"), "bytes=0-1");
    EXPECT_EQ(requests[2].path, "/pAth");
    EXPECT_EQ(requests[2].query, query);
    EXPECT_EQ(requests[2].header("X-Short"), "s");
}

TEST_F(ServerTest, TricklingAndIdleClientsLeaveTheServerToOthers) {
    // Three times the server's workers.
    constexpr int kSlow = 24;
    const std::string head = keptOpen("GET", "/status");
    const std::string postHead = "POST /calls HTTP/1.1\r\nHost: " + host() + "\r\nContent-Length: 64\r\n\r\n";
    struct Kind {
        std::string name;
        std::string opening;   // written at once
        std::string trickled;  // then one byte a round
        bool answeredFirst;    // the opening is a whole request, answered before the rounds
    };
    const std::vector<Kind> kinds = {
        {"a head byte by byte", "", head, false},
        {"a body byte by byte after its head", postHead, std::string(64, 'b'), false},
        {"nothing at all", "", "", false},
        {"nothing after a first answer", head, "", true},
    };
    for (const Kind& kind : kinds) {
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (int i = 0; i < kSlow; ++i) {
            slow.push_back(std::make_unique<RawConnection>(server_.port()));
            slow.back()->write(kind.opening);
        }
        if (kind.answeredFirst) {
            for (auto& connection : slow) {
                ASSERT_EQ(statusOf(connection->read(false, seconds(10)).text), 200) << kind.name;
            }
        }
        for (std::size_t round = 0; round < 4; ++round) {
            for (auto& connection : slow) {
                if (round < kind.trickled.size()) {
                    connection->write(kind.trickled.substr(round, 1));
                }
            }
            const auto began = steady_clock::now();
            const RawAnswer other = rawExchange(server_.port(), request("GET", "/status"), false, seconds(1));
            EXPECT_EQ(statusOf(other.text), 200) << kind.name << ", round " << round << ", after "
                                                 << (steady_clock::now() - began) / milliseconds(1) << " ms";
        }
    }
}

TEST_F(ServerTest, AHeadStillIncompleteAtItsTimeLimitEndsItsConnection) {
    RawConnection trickler(server_.port());
    const std::string head =
        "GET /status HTTP/1.1\r\nHost: " + host() + "\r\nX-Pad: " + std::string(1000, 'p');
    const auto began = steady_clock::now();
    RawAnswer answer;
    // A byte each time a fifth of a second passes without the server ending the connection.
    for (std::size_t sent = 0; !answer.closedByServer && sent < head.size() &&
                               steady_clock::now() - began < HttplibServer::headTimeLimit + seconds(3);
         ++sent) {
        trickler.write(head.substr(sent, 1));
        answer = trickler.read(true, milliseconds(200));
    }
    const auto lasted = steady_clock::now() - began;
    EXPECT_TRUE(answer.closedByServer);
    EXPECT_EQ(statusOf(answer.text), 408) << answer.text;
    EXPECT_GE(lasted, HttplibServer::headTimeLimit - milliseconds(300));
    EXPECT_LE(lasted, HttplibServer::headTimeLimit + seconds(1));
    EXPECT_TRUE(seen().empty());
}

TEST_F(ServerTest, PastTheConnectionCapTheConnectionWaitingLongestGivesWay) {
    RawConnection oldest(server_.port());
    // Taken in after the oldest, so the oldest is held by then.
    ASSERT_EQ(statusOf(rawExchange(server_.port(), request("GET", "/status")).text), 200);
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (std::size_t i = 0; i < HttplibServer::connectionCap; ++i) {
        idle.push_back(std::make_unique<RawConnection>(server_.port()));
    }
    EXPECT_TRUE(oldest.read(true, seconds(1)).closedByServer);
    EXPECT_EQ(statusOf(rawExchange(server_.port(), request("GET", "/status"), false, seconds(1)).text), 200);
}

// Held by the handler below until the test lets it go.
std::shared_future<void> handlerHeldUntil;

ApiResponse heldAnswer(const ApiRequest&) {
    handlerHeldUntil.wait();
    ApiResponse response;
    response.body = "{}";
    return response;
}

// A burst of clients whose requests were all sent: those past the cap are told to come back later,
// never reset without a word, and the others are answered once the handler goes on.
TEST_F(ServerTest, PastTheConnectionCapEveryClientIsAnsweredAndThoseTurnedAwayAreToldWhenToComeBack) {
    std::promise<void> release;
    handlerHeldUntil = release.get_future().share();
    answerWith(&heldAnswer);
    constexpr std::size_t kOver = 36;
    std::vector<std::unique_ptr<RawConnection>> clients;
    for (std::size_t i = 0; i < HttplibServer::connectionCap + kOver; ++i) {
        clients.push_back(std::make_unique<RawConnection>(server_.port()));
        clients.back()->write(request("GET", "/status"));
    }
    std::vector<std::string> answers(clients.size());
    const auto busy = [&answers] {
        return std::count_if(answers.begin(), answers.end(),
                             [](const std::string& a) { return statusOf(a) == 503; });
    };
    const auto deadline = steady_clock::now() + seconds(20);
    while (busy() < static_cast<std::ptrdiff_t>(kOver) && steady_clock::now() < deadline) {
        for (std::size_t i = 0; i < clients.size(); ++i) {
            if (statusOf(answers[i]) == 0) {
                answers[i] = clients[i]->read(true, milliseconds(10)).text;
            }
        }
    }
    release.set_value();
    for (std::size_t i = 0; i < clients.size(); ++i) {
        if (statusOf(answers[i]) == 0) {
            answers[i] = clients[i]->read(true, seconds(10)).text;
        }
    }
    for (const std::string& answer : answers) {
        const int status = statusOf(answer);
        EXPECT_TRUE(status == 200 || status == 503) << "[" << answer << "]";
        if (status == 503) {
            EXPECT_EQ(headerOf(answer, "Retry-After"), "1") << answer;
        }
    }
    EXPECT_EQ(busy(), static_cast<std::ptrdiff_t>(kOver));
}

TEST_F(ServerTest, EveryRequestOfAPipelineIsAnsweredInTurn) {
    RawConnection connection(server_.port());
    connection.write(keptOpen("GET", "/one") + keptOpen("POST", "/two", "abc") + request("GET", "/three"));
    const RawAnswer answers = connection.read(true, seconds(3));
    EXPECT_TRUE(answers.closedByServer);
    EXPECT_EQ(answersIn(answers.text), 3) << answers.text;
    const auto requests = seen();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "/one");
    EXPECT_EQ(requests[1].path, "/two");
    EXPECT_EQ(requests[1].body, "abc");
    EXPECT_EQ(requests[2].path, "/three");
}

TEST_F(ServerTest, AMalformedRequestIsAnsweredOnceAndEndsItsConnection) {
    // Where its head ends is not known, so nothing after it is read as a request.
    for (const std::string& malformed : {std::string("BREW /pot HTTP/1.1\r\nX-One: 1\r\nX-Two: 2\r\n\r\n"),
                                         "GET /" + std::string(9000, 'p') + " HTTP/1.1\r\nX-One: 1\r\n\r\n"}) {
        RawConnection connection(server_.port());
        connection.write(malformed + keptOpen("GET", "/status"));
        const RawAnswer answers = connection.read(true, seconds(3));
        EXPECT_EQ(answersIn(answers.text), 1) << answers.text;
        EXPECT_TRUE(answers.closedByServer);
    }
    EXPECT_TRUE(seen().empty());
}

TEST_F(ServerTest, AClientThatHasStoppedWritingStillGetsItsAnswers) {
    RawConnection connection(server_.port());
    connection.write(keptOpen("GET", "/one") + keptOpen("GET", "/two"));
    connection.endWriting();
    const RawAnswer answers = connection.read(true, seconds(3));
    EXPECT_EQ(statusOf(answers.text), 200);
    EXPECT_EQ(answersIn(answers.text), 2) << answers.text;
    EXPECT_TRUE(answers.closedByServer);
}

TEST_F(ServerTest, ABodyOnAMethodWithoutOneIsRefusedAndNeverReadAsTheNextRequest) {
    const std::string smuggled = "GET /secret HTTP/1.1\r\nHost: " + host() + "\r\n\r\n";
    const std::string length = "Content-Length: " + std::to_string(smuggled.size()) + "\r\n";
    // OPTIONS is not served at all.
    for (const auto& [method, status] :
         std::vector<std::pair<std::string, int>>{{"GET", 400}, {"HEAD", 400}, {"OPTIONS", 404}}) {
        for (const std::string& framing : {length, std::string("Transfer-Encoding: chunked\r\n")}) {
            RawConnection connection(server_.port());
            connection.write(method + " /status HTTP/1.1\r\nHost: " + host() + "\r\n" + framing + "\r\n");
            EXPECT_EQ(statusOf(connection.read(false, seconds(2)).text), status) << method << " " << framing;
            connection.write(framing == length
                                 ? smuggled
                                 : std::to_string(smuggled.size()) + "\r\n" + smuggled + "\r\n0\r\n\r\n");
            const RawAnswer after = connection.read(true, seconds(2));
            EXPECT_TRUE(after.closedByServer) << method << " " << framing;
            EXPECT_EQ(answersIn(after.text), 1) << method << " " << framing;
        }
    }
    EXPECT_TRUE(seen().empty());
}

TEST_F(ServerTest, RangesOfAStreamedAnswerAreAnsweredAsHttpSays) {
    answerWith([](const ApiRequest& request) {
        if (request.path == "/status") {
            ApiResponse plain;
            plain.body = R"({"ok":true})";
            return plain;
        }
        ApiResponse response;
        response.contentType = "audio/mpeg";
        response.streamLength = request.path == "/empty" ? 0 : 1000;
        response.stream = [](std::uint64_t offset, std::uint64_t length, std::string& chunk) {
            for (std::uint64_t i = offset; i < std::min<std::uint64_t>(offset + length, 1000); ++i) {
                chunk += static_cast<char>('a' + i % 26);
            }
            return !chunk.empty();
        };
        return response;
    });
    std::string whole;
    for (int i = 0; i < 1000; ++i) {
        whole += static_cast<char>('a' + i % 26);
    }
    auto repeated = [](int times) {
        std::string asked = "bytes=0-9";
        for (int i = 1; i < times; ++i) {
            asked += ",0-9";
        }
        return asked;
    };
    std::string scattered = "bytes=0-0";
    for (int i = 1; i < 40; ++i) {
        scattered += "," + std::to_string(i * 20) + "-" + std::to_string(i * 20);
    }
    struct Row {
        std::string path;
        std::string headers;
        int status;
        std::string contentRange;
        std::string body;
    };
    const std::vector<Row> rows = {
        {"/audio", "Range: bytes=10-19\r\n", 206, "bytes 10-19/1000", whole.substr(10, 10)},
        {"/audio", "Range: bytes=0-0\r\n", 206, "bytes 0-0/1000", "a"},
        {"/audio", "Range: bytes=990-2000\r\n", 206, "bytes 990-999/1000", whole.substr(990)},
        {"/audio", "Range: bytes=-10\r\n", 206, "bytes 990-999/1000", whole.substr(990)},
        {"/audio", "Range: bytes=-5000\r\n", 206, "bytes 0-999/1000", whole},
        {"/audio", "Range: bytes=995-\r\n", 206, "bytes 995-999/1000", whole.substr(995)},
        {"/audio", "Range: BYTES = 5-9\r\n", 200, "<none>", whole},
        {"/audio", "Range: bytes=1000-\r\n", 416, "bytes */1000", ""},
        {"/audio", "Range: bytes=2000-3000\r\n", 416, "bytes */1000", ""},
        {"/audio", "Range: bytes=-0\r\n", 416, "bytes */1000", ""},
        {"/audio", "Range: bytes=1000-,2000-2001\r\n", 416, "bytes */1000", ""},
        {"/empty", "Range: bytes=0-\r\n", 416, "bytes */0", ""},
        {"/audio", "Range: Bytes=5-9\r\n", 206, "bytes 5-9/1000", whole.substr(5, 5)},
        {"/audio", "Range: bytes=0-9, 5-14\r\n", 206, "bytes 0-14/1000", whole.substr(0, 15)},
        {"/audio", "Range: bytes=10-19,0-9\r\n", 206, "bytes 0-19/1000", whole.substr(0, 20)},
        {"/audio", "Range: bytes=0-9,2000-3000\r\n", 206, "bytes 0-9/1000", whole.substr(0, 10)},
        {"/audio", "Range: " + repeated(50) + "\r\n", 206, "bytes 0-9/1000", whole.substr(0, 10)},
        // More ranges than are looked at.
        {"/audio", "Range: " + repeated(200) + "\r\n", 200, "<none>", whole},
        // Apart, they would need a multipart answer: the whole is answered instead.
        {"/audio", "Range: bytes=0-9,500-509\r\n", 200, "<none>", whole},
        {"/audio", "Range: " + scattered + "\r\n", 200, "<none>", whole},
        // Not ranges this server can read, or not to be applied: the whole answer.
        {"/audio", "Range: bytes=9-5\r\n", 200, "<none>", whole},
        {"/audio", "Range: items=0-9\r\n", 200, "<none>", whole},
        {"/audio", "Range: bytes=x-9\r\n", 200, "<none>", whole},
        {"/audio", "Range: bytes=99999999999999999999999-\r\n", 200, "<none>", whole},
        {"/audio", "Range: bytes=0-9\r\nIf-Range: \"v1\"\r\n", 200, "<none>", whole},
        {"/empty", "", 200, "<none>", ""},
        {"/status", "Range: bytes=0-1\r\n", 200, "<none>", R"({"ok":true})"},
    };
    for (const Row& row : rows) {
        const std::string answer =
            rawExchange(server_.port(), request("GET", row.path, row.headers), true).text;
        EXPECT_EQ(statusOf(answer), row.status) << row.headers;
        EXPECT_EQ(headerOf(answer, "Content-Range"), row.contentRange) << row.headers;
        EXPECT_EQ(headerOf(answer, "Content-Length"), std::to_string(row.body.size())) << row.headers;
        EXPECT_EQ(bodyOf(answer), row.body) << row.headers;
    }
    // A range asked with another method is not served as one.
    const std::string posted =
        rawExchange(server_.port(), request("POST", "/audio", "Range: bytes=0-9\r\n", "{}"), true).text;
    EXPECT_EQ(statusOf(posted), 200);
    EXPECT_EQ(bodyOf(posted), whole);
}

}  // namespace
}  // namespace tovalin::http
