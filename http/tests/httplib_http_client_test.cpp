// The outward client against servers of the tests' own on 127.0.0.1: statuses, headers, bodies
// of every kind, time limits and cancellation at each stage.
#include "tovalin/http/httplib_http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "support/loopback.h"
#include "support/trusted_fixture.h"
#include "tovalin/core/foundation/version.h"

namespace tovalin::http {
namespace {

using core::HttpPart;
using core::HttpRequest;
using core::HttpResponse;
using core::HttpVerb;
using std::chrono::milliseconds;
using std::chrono::steady_clock;
using testing::SilentListener;
using testing::TestServer;

class HttpClientTest : public testing::TrustedFixture {
protected:
    // Echoes what arrived: the method, the target, the body and every header as "name: value" lines.
    static void echo(const httplib::Request& request, httplib::Response& response) {
        std::string text = request.method + " " + request.target + "\n";
        for (const auto& [name, value] : request.headers) {
            text += name + ": " + value + "\n";
        }
        response.set_header("X-Body-Length", std::to_string(request.body.size()));
        response.set_content(text + "\n" + request.body, "text/plain");
    }

    TestServer& echoServer() {
        server_.routes().Get(".*", echo).Post(".*", echo).Put(".*", echo).Delete(".*", echo);
        EXPECT_TRUE(server_.start());
        return server_;
    }

    HttpRequest to(const std::string& url, HttpVerb verb = HttpVerb::get, std::string body = {}) {
        HttpRequest request;
        request.url = url;
        request.verb = verb;
        request.body = std::move(body);
        return request;
    }

    HttplibHttpClient client_;
    TestServer server_;
};

TEST_F(HttpClientTest, RefusesAddressesItCannotSendToWithoutSendingAnything) {
    echoServer();
    const std::string port = std::to_string(server_.port());
    for (const std::string& url : {"ws://127.0.0.1:" + port + "/", "ftp://127.0.0.1:" + port + "/",
                                   std::string("http://"), std::string("https:///x"), std::string("127.0.0.1:" + port)}) {
        const HttpResponse response = client_.send(to(url), {});
        EXPECT_EQ(response.status, 400) << url;
        EXPECT_EQ(response.error, "not an address this phone can send to: " + url);
    }
    EXPECT_EQ(server_.requests(), 0);
}

// A port is 1 to 65535 or the address is refused: the library would wrap one beyond, to another
// port, or throw while reading one past 2^31.
TEST_F(HttpClientTest, PortsOutsideOneTo65535AreRefusedWithoutWrappingOrThrowing) {
    echoServer();
    const std::uint64_t port = server_.port();
    for (const std::uint64_t written :
         std::vector<std::uint64_t>{port + 65536, port + 2 * 65536, port + (1ULL << 31), port + (1ULL << 32), 0}) {
        const std::string url = "http://127.0.0.1:" + std::to_string(written) + "/";
        HttpResponse response;
        EXPECT_NO_THROW(response = client_.send(to(url), {})) << url;
        EXPECT_EQ(response.status, 400) << url;
        EXPECT_EQ(response.error, "not an address this phone can send to: " + url);
    }
    EXPECT_EQ(server_.requests(), 0);
}

TEST_F(HttpClientTest, AnAddressWithAQueryAndNoPathGoesToTheRootWithItsQuery) {
    echoServer();
    const std::string origin = "http://127.0.0.1:" + std::to_string(server_.port());
    struct Row {
        std::string url;
        std::string requestLine;
    };
    for (const Row& row : std::vector<Row>{{origin + "?x=1&y=a%20b", "GET /?x=1&y=a%20b\n"},
                                           {origin + "#part", "GET /\n"},
                                           {origin + "/p?x=1#part", "GET /p?x=1\n"}}) {
        const HttpResponse response = client_.send(to(row.url), {});
        EXPECT_EQ(response.status, 200) << row.url << " " << response.error;
        EXPECT_TRUE(response.body.starts_with(row.requestLine)) << row.url << " " << response.body;
    }
}

TEST_F(HttpClientTest, CancelledBeforeItWasSentSendsNothing) {
    echoServer();
    const HttpResponse response = client_.send(to(server_.url()), [] { return true; });
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.error, "cancelled before it was sent");
    EXPECT_EQ(server_.requests(), 0);
}

TEST_F(HttpClientTest, EveryStatusComesBackAsItIsAndRedirectsAreNotFollowed) {
    server_.routes().Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        if (response.status == 302) {
            response.set_header("Location", "/elsewhere");
        }
        response.set_header("X-Twice", "one");
        response.set_header("X-Twice", "two");
        response.set_content("status page", "text/plain");
    });
    ASSERT_TRUE(server_.start());
    int sent = 0;
    for (const int status : {200, 201, 302, 404, 500, 503}) {
        const HttpResponse response = client_.send(to(server_.url("/status/" + std::to_string(status))), {});
        ++sent;
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.error, "");
        EXPECT_EQ(response.body, "status page");
        EXPECT_EQ(std::count(response.headers.begin(), response.headers.end(),
                             std::pair<std::string, std::string>{"X-Twice", "one"}) +
                      std::count(response.headers.begin(), response.headers.end(),
                                 std::pair<std::string, std::string>{"X-Twice", "two"}),
                  2);
        if (status == 302) {
            EXPECT_EQ(response.header("location"), "/elsewhere");
        }
    }
    EXPECT_EQ(server_.requests(), sent);
}

TEST_F(HttpClientTest, VerbsCarryTheirBodiesAndContentTypes) {
    echoServer();
    struct Row {
        HttpVerb verb;
        std::string method;
        std::string body;
    };
    for (const Row& row : std::vector<Row>{{HttpVerb::get, "GET", ""},
                                           {HttpVerb::post, "POST", R"({"a":1})"},
                                           {HttpVerb::put, "PUT", R"({"b":2})"},
                                           {HttpVerb::del, "DELETE", R"({"c":3})"}}) {
        HttpRequest request = to(server_.url("/items/7?full=yes&x=%20"), row.verb, row.body);
        request.contentType = "application/x-test";
        const HttpResponse response = client_.send(request, {});
        ASSERT_EQ(response.status, 200) << response.error;
        EXPECT_TRUE(response.body.starts_with(row.method + " /items/7?full=yes&x=%20\n")) << response.body;
        EXPECT_TRUE(response.body.ends_with("\n\n" + row.body)) << response.body;
        EXPECT_EQ(response.body.find("Content-Type: application/x-test") != std::string::npos, row.verb != HttpVerb::get);
    }
    const HttpResponse unknown = client_.send(to(server_.url(), static_cast<HttpVerb>(9)), {});
    EXPECT_EQ(unknown.status, 0);
    EXPECT_EQ(unknown.error, "Unknown");
}

TEST_F(HttpClientTest, HeadersAreMadeSafeAndTheCallersUserAgentWins) {
    echoServer();
    HttpRequest request = to(server_.url());
    request.headers = {{"X Name", "a\nb"}, {"X-Repeat", "1"}, {"X-Repeat", "2"}};
    HttpResponse response = client_.send(request, {});
    ASSERT_EQ(response.status, 200) << response.error;
    EXPECT_NE(response.body.find("X%20Name: a b\n"), std::string::npos) << response.body;
    EXPECT_NE(response.body.find("X-Repeat: 1\nX-Repeat: 2\n"), std::string::npos) << response.body;
    EXPECT_NE(response.body.find("User-Agent: " + std::string(core::userAgent()) + "\n"), std::string::npos);

    request.headers = {{"user-agent", "provider-sdk/2"}};
    response = client_.send(request, {});
    EXPECT_NE(response.body.find("user-agent: provider-sdk/2\n"), std::string::npos) << response.body;
    EXPECT_EQ(response.body.find(std::string(core::userAgent())), std::string::npos) << response.body;
}

TEST_F(HttpClientTest, BigBodiesTravelWholeBothWays) {
    echoServer();
    std::string body(6 * 1024 * 1024 + 7, '\0');
    for (std::size_t i = 0; i < body.size(); ++i) {
        body[i] = static_cast<char>(i * 31 % 251);
    }
    const HttpResponse response = client_.send(to(server_.url("/big"), HttpVerb::put, body), {});
    ASSERT_EQ(response.status, 200) << response.error;
    EXPECT_EQ(response.header("X-Body-Length"), std::to_string(body.size()));
    EXPECT_TRUE(response.body.ends_with("\n\n" + body));
}

TEST_F(HttpClientTest, BodyFileIsStreamedAsAPost) {
    echoServer();
    std::string content(1024 * 1024 + 3, 'f');
    content[0] = 'F';
    content.back() = 'L';
    const auto file = folder_.path() / "upload.bin";
    core::testing::writeFile(file, content);
    HttpRequest request = to(server_.url("/upload"), HttpVerb::get, "ignored");
    request.bodyFile = file;
    request.contentType = "audio/mpeg";
    const HttpResponse response = client_.send(request, {});
    ASSERT_EQ(response.status, 200) << response.error;
    EXPECT_TRUE(response.body.starts_with("POST /upload\n"));
    EXPECT_NE(response.body.find("Content-Type: audio/mpeg\n"), std::string::npos);
    EXPECT_NE(response.body.find("Content-Length: " + std::to_string(content.size()) + "\n"), std::string::npos);
    EXPECT_TRUE(response.body.ends_with("\n\n" + content));
}

TEST_F(HttpClientTest, MultipartBodyPutsMemoryPartsFirstAndStreamsTheFiles) {
    httplib::MultipartFormDataMap parsed;
    server_.routes().Post("/form", [&](const httplib::Request& request, httplib::Response& response) {
        parsed = request.files;
        response.set_content("ok", "text/plain");
    });
    ASSERT_TRUE(server_.start());
    std::string audio(200000, 'a');
    audio[100] = '\0';
    const auto first = folder_.path() / "first.mp3";
    const auto second = folder_.path() / "second.txt";
    core::testing::writeFile(first, audio);
    core::testing::writeFile(second, "words");
    HttpRequest request = to(server_.url("/form"));
    request.parts = {HttpPart{"file", "first.mp3", "audio/mpeg", "not sent", first},
                     HttpPart{"model", "", "", "whisper-1", {}},
                     HttpPart{"notes", "a\"b\nc.txt", "text/plain", "", second}};

    // A real multipart parser reads every part back.
    HttpResponse response = client_.send(request, {});
    ASSERT_EQ(response.status, 200) << response.error;
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_EQ(parsed.find("model")->second.content, "whisper-1");
    EXPECT_EQ(parsed.find("file")->second.content, audio);
    EXPECT_EQ(parsed.find("file")->second.filename, "first.mp3");
    EXPECT_EQ(parsed.find("notes")->second.content, "words");
    EXPECT_EQ(parsed.find("notes")->second.filename, "a%22b%0Ac.txt");

    // And the bytes on the wire: the part in memory first, then each file with its header.
    testing::RawServer raw;
    request.url = "http://127.0.0.1:" + std::to_string(raw.port()) + "/form";
    response = client_.send(request, {});
    ASSERT_EQ(response.status, 200) << response.error;
    const std::string wire = raw.received();
    const std::size_t boundaryAt = wire.find("boundary=");
    ASSERT_NE(boundaryAt, std::string::npos) << wire.substr(0, 400);
    const std::string boundary = wire.substr(boundaryAt + 9, 45);
    EXPECT_TRUE(boundary.starts_with("--cpp-httplib-multipart-data-")) << boundary;
    const std::string body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"model\"\r\n\r\nwhisper-1\r\n" +
                             "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"first.mp3\"\r\n" +
                             "Content-Type: audio/mpeg\r\n\r\n" + audio + "\r\n" + "--" + boundary +
                             "\r\nContent-Disposition: form-data; name=\"notes\"; filename=\"a%22b%0Ac.txt\"\r\n" +
                             "Content-Type: text/plain\r\n\r\nwords\r\n" + "--" + boundary + "--\r\n";
    EXPECT_NE(wire.find("Content-Length: " + std::to_string(body.size()) + "\r\n"), std::string::npos);
    EXPECT_TRUE(wire.ends_with("\r\n\r\n" + body));
}

TEST_F(HttpClientTest, AFileThatCannotBeReadIsNotSentAsAnEmptyBody) {
    echoServer();
    const auto missing = folder_.path() / "gone.mp3";
    HttpRequest request = to(server_.url("/upload"));
    request.bodyFile = missing;
    HttpResponse response = client_.send(request, {});
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.error, "the file to send could not be read: " + missing.string());

    request.bodyFile.clear();
    request.parts = {HttpPart{"model", "", "", "x", {}}, HttpPart{"file", "gone.mp3", "", "", missing}};
    response = client_.send(request, {});
    EXPECT_EQ(response.error, "the file to send could not be read: " + missing.string());
    EXPECT_EQ(server_.requests(), 0);
}

TEST_F(HttpClientTest, UploadWhoseFileBecomesUnreadableFailsInsteadOfSendingAShortBody) {
    // Far more than the socket buffers hold, so the client is still reading the file when the
    // server, having read only the head, cuts the file short.
    const auto file = folder_.path() / "recording.mp3";
    core::testing::writeFile(file, std::string(32 * 1024 * 1024, 'r'));
    testing::RawServer server([&] { std::filesystem::resize_file(file, 0); });
    HttpRequest request = to("http://127.0.0.1:" + std::to_string(server.port()) + "/upload");
    request.parts = {HttpPart{"file", "recording.mp3", "audio/mpeg", "", file}};
    const HttpResponse response = client_.send(request, {});
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.error, "Connection handling canceled");
}

TEST_F(HttpClientTest, NeverAnsweringEndpointFailsAtTheReadLimit) {
    SilentListener silent;
    HttpRequest request = to("http://127.0.0.1:" + std::to_string(silent.port()) + "/");
    request.timeoutSeconds = 1;
    const auto started = steady_clock::now();
    const HttpResponse response = client_.send(request, {});
    const auto took = steady_clock::now() - started;
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.error, "Failed to read connection");
    EXPECT_GE(took, milliseconds(900));
    EXPECT_LT(took, milliseconds(5000));
}

TEST_F(HttpClientTest, CancellationMidExchangeReturnsPromptlyAndTearsTheConnectionDown) {
    for (const std::string scheme : {"http", "https"}) {
        SilentListener silent;
        std::atomic<bool> givenUp{false};
        steady_clock::time_point givenUpAt;
        // Another thread gives the request up once its connection is waiting at the far end. How
        // long that takes is the machine's business; what is measured is the time from giving up.
        std::thread canceller([&] {
            const bool waiting = silent.connectionWaiting(milliseconds(30000));
            givenUpAt = steady_clock::now();
            givenUp = true;
            EXPECT_TRUE(waiting) << scheme;
        });
        const HttpResponse response = client_.send(
            to(scheme + "://127.0.0.1:" + std::to_string(silent.port()) + "/"), [&] { return givenUp.load(); });
        const auto ended = steady_clock::now();
        canceller.join();
        const auto took = ended - givenUpAt;
        EXPECT_EQ(response.status, 0);
        EXPECT_EQ(response.error, "cancelled while it was in flight");
        EXPECT_LT(took, milliseconds(2000)) << scheme;
        // The worker's socket was shut down at once, even mid-handshake: the far end sees it end.
        EXPECT_TRUE(silent.acceptedConnectionEnds(milliseconds(3000))) << scheme;
    }
}

TEST_F(HttpClientTest, PredicateTurningTrueIsNoticedWithinAPollInterval) {
    SilentListener silent;
    const auto started = steady_clock::now();
    const HttpResponse response = client_.send(to("http://127.0.0.1:" + std::to_string(silent.port()) + "/"),
                                               [&] { return steady_clock::now() - started >= milliseconds(250); });
    const auto took = steady_clock::now() - started;
    EXPECT_EQ(response.error, "cancelled while it was in flight");
    EXPECT_GE(took, milliseconds(250));
    EXPECT_LT(took, milliseconds(1000));
}

TEST_F(HttpClientTest, AnswerThatCameAfterTheCallerGaveUpIsNotReturned) {
    std::atomic<bool> answered{false};
    server_.routes().Get("/late", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content("too late", "text/plain");
        answered = true;
    });
    ASSERT_TRUE(server_.start());
    const HttpResponse response = client_.send(to(server_.url("/late")), [&] { return answered.load(); });
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.error, "cancelled while it was in flight");
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(server_.requests(), 1);
}

TEST_F(HttpClientTest, TwoRequestsAtOnceDoNotWaitForEachOther) {
    echoServer();
    SilentListener silent;
    std::atomic<bool> release{false};
    HttpResponse stuck;
    std::thread first([&] {
        stuck = client_.send(to("http://127.0.0.1:" + std::to_string(silent.port()) + "/"), [&] { return release.load(); });
    });
    ASSERT_TRUE(silent.connectionWaiting(milliseconds(5000)));
    const HttpResponse quick = client_.send(to(server_.url("/second")), {});
    EXPECT_EQ(quick.status, 200);
    release = true;
    first.join();
    EXPECT_EQ(stuck.error, "cancelled while it was in flight");
}

TEST_F(HttpClientTest, AnEndlessAnswerIsCutOffInsteadOfFillingMemory) {
    server_.routes().Get("/endless", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
            static const std::string block(1024 * 1024, 'e');
            return sink.write(block.data(), block.size());
        });
    });
    ASSERT_TRUE(server_.start());
    const HttpResponse response = client_.send(to(server_.url("/endless")), {});
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.error, "the answer was longer than this phone reads (128 MiB)");
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientTest, TlsPeersAreJudgedByTheSystemTrustThroughTheInterface) {
    TestServer good(authority().good.certificate, authority().good.key);
    TestServer selfSigned(authority().selfSigned.certificate, authority().selfSigned.key);
    ASSERT_TRUE(good.serving("/", "secure").start());
    ASSERT_TRUE(selfSigned.serving("/", "secure").start());
    core::IHttpClient& client = client_;
    const HttpResponse trusted = client.send(to(good.url("/", "localhost")), {});
    EXPECT_EQ(trusted.status, 200) << trusted.error;
    EXPECT_EQ(trusted.body, "secure");

    const HttpResponse refused = client.send(to(selfSigned.url("/", "localhost")), {});
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(refused.error, "SSL server verification failed");
    EXPECT_EQ(selfSigned.requests(), 0);
    EXPECT_EQ(httpWarnings().size(), 1u);
}

TEST_F(HttpClientTest, NothingListeningIsAnErrorNotAnException) {
    const HttpResponse response = client_.send(to("http://127.0.0.1:" + std::to_string(testing::closedPort()) + "/"), {});
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.error, "Could not establish connection");
}

}  // namespace
}  // namespace tovalin::http
