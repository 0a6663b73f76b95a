// Webhook delivery against endpoints on 127.0.0.1: one attempt per call, the status decides.
#include "tovalin/http/httplib_transport.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>

#include "support/loopback.h"
#include "support/trusted_fixture.h"

namespace tovalin::http {
namespace {

using core::HttpMethod;
using core::WebhookDelivery;
using core::WebhookRequest;
using std::chrono::milliseconds;
using std::chrono::steady_clock;
using testing::TestServer;

class WebhookTransportTest : public testing::TrustedFixture {
protected:
    WebhookRequest to(const std::string& url, HttpMethod method = HttpMethod::post) {
        WebhookRequest request;
        request.method = method;
        request.url = url;
        request.body = R"({"event":"call-ended"})";
        request.contentType = "application/json";
        return request;
    }

    HttplibTransport transport_{std::chrono::seconds(5)};
    TestServer server_;
};

TEST_F(WebhookTransportTest, AddressThatIsNotHttpIsRefusedWithoutNetworkActivity) {
    ASSERT_TRUE(server_.start());
    for (const std::string& url : {"ftp://127.0.0.1:" + std::to_string(server_.port()) + "/hook",
                                   std::string("127.0.0.1/hook"), std::string("http://")}) {
        EXPECT_EQ(transport_.send(to(url)), (WebhookDelivery{false, 400, "not a URL this phone can send to"}));
    }
    EXPECT_EQ(server_.requests(), 0);
}

TEST_F(WebhookTransportTest, OnlyATwoHundredAnswerCountsAsDeliveredAndRedirectsAreNotFollowed) {
    server_.routes().Post(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        response.set_header("Location", "/elsewhere");
    });
    ASSERT_TRUE(server_.start());
    struct Row {
        int status;
        WebhookDelivery expected;
    };
    for (const Row& row : std::vector<Row>{{200, {true, 200, ""}},
                                           {204, {true, 204, ""}},
                                           {302, {false, 302, "the endpoint answered 302"}},
                                           {404, {false, 404, "the endpoint answered 404"}},
                                           {503, {false, 503, "the endpoint answered 503"}}}) {
        const int before = server_.requests();
        EXPECT_EQ(transport_.send(to(server_.url("/status/" + std::to_string(row.status)))), row.expected);
        EXPECT_EQ(server_.requests(), before + 1) << "one attempt per call, no redirect followed";
    }
}

TEST_F(WebhookTransportTest, PostCarriesBodyAndHeadersGetSendsNeitherBodyNorContentType) {
    std::vector<std::string> seen;
    auto record = [&](const httplib::Request& request, httplib::Response& response) {
        seen.push_back(request.method + " " + request.target + " [" + request.body + "] " +
                       request.get_header_value("Content-Type") + " " + request.get_header_value("X-Tovalin%20Secret"));
        response.status = 204;
    };
    server_.routes().Get(".*", record).Post(".*", record);
    ASSERT_TRUE(server_.start());
    WebhookRequest post = to(server_.url("/hook"));
    post.headers = {{"X-Tovalin Secret", "s3\r\ncret"}};
    EXPECT_TRUE(transport_.send(post).delivered);
    WebhookRequest get = to(server_.url("/hook?event=call-ended&number=%2B100"), HttpMethod::get);
    EXPECT_TRUE(transport_.send(get).delivered);
    EXPECT_EQ(seen, (std::vector<std::string>{R"(POST /hook [{"event":"call-ended"}] application/json s3  cret)",
                                              "GET /hook?event=call-ended&number=%2B100 []  "}));
}

TEST_F(WebhookTransportTest, AnEndlessAnswerIsNotRead) {
    server_.routes().Post("/hook", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            static const std::string block(65536, 'x');
            return sink.write(block.data(), block.size());
        });
    });
    ASSERT_TRUE(server_.start());
    EXPECT_EQ(transport_.send(to(server_.url("/hook"))), (WebhookDelivery{true, 200, ""}));
}

TEST_F(WebhookTransportTest, NeverAnsweringEndpointFailsOnceTheTimeLimitPasses) {
    testing::SilentListener silent;
    HttplibTransport quick(std::chrono::seconds(1));
    const auto started = steady_clock::now();
    const WebhookDelivery delivery = quick.send(to("http://127.0.0.1:" + std::to_string(silent.port()) + "/hook"));
    const auto took = steady_clock::now() - started;
    EXPECT_EQ(delivery, (WebhookDelivery{false, 0, "Failed to read connection"}));
    EXPECT_GE(took, milliseconds(900));
    EXPECT_LT(took, milliseconds(5000));
}

TEST_F(WebhookTransportTest, UntrustedCertificateIsNotDeliveredAndTheReasonIsLogged) {
    TestServer trusted(authority().good.certificate, authority().good.key);
    TestServer expired(authority().expired.certificate, authority().expired.key);
    for (TestServer* server : {&trusted, &expired}) {
        server->routes().Post("/hook", [](const httplib::Request&, httplib::Response& response) { response.status = 202; });
        ASSERT_TRUE(server->start());
    }
    EXPECT_TRUE(transport_.send(to(trusted.url("/hook", "localhost"))).delivered);
    EXPECT_EQ(transport_.send(to(expired.url("/hook", "localhost"))),
              (WebhookDelivery{false, 0, "SSL server verification failed"}));
    EXPECT_EQ(httpWarnings(), std::vector<std::string>{"the system would not verify localhost: certificate has expired"});
    EXPECT_EQ(expired.requests(), 0);
}

}  // namespace
}  // namespace tovalin::http
