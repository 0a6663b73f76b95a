// Webhooks delivered from the dispatcher's queue through the real transport to receivers on
// 127.0.0.1, plain and over TLS with the test authority.
#include "tovalin/core/outward/webhook_dispatcher.h"
#include "tovalin/core/outward/webhook_fields.h"
#include "tovalin/http/httplib_transport.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>

#include "support/loopback.h"
#include "support/trusted_fixture.h"

namespace tovalin::http {
namespace {

using core::WebhookDispatcher;
using core::WebhookPolicy;
using core::WebhookRequest;
using core::WebhookTally;
using testing::TestServer;

// A policy whose pauses are a millisecond or two, so retries are seen without waiting.
WebhookPolicy briefPauses(std::uint64_t capacity = 8) {
    return WebhookPolicy{capacity, 3, core::BackoffPolicy{1, 2, 2.0, 0.0}};
}

WebhookRequest eventTo(const std::string& url) {
    WebhookRequest request;
    request.url = url;
    request.body = R"({"event":"call-started"})";
    request.contentType = "application/json";
    return request;
}

class WebhookDeliveryTest : public testing::TrustedFixture {
protected:
    HttplibTransport transport_{std::chrono::seconds(5)};
};

TEST_F(WebhookDeliveryTest, AnswersDecideBetweenDeliveredRetriedAndGivenUp) {
    std::map<std::string, int> hits;
    std::mutex hitsLock;
    auto answering = [&](int status, const char* retryAfter) {
        return [&, status, retryAfter](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(hitsLock);
            ++hits[request.path];
            response.status = status;
            if (retryAfter != nullptr) {
                response.set_header("Retry-After", retryAfter);
            }
        };
    };
    TestServer plain;
    plain.routes().Post("/ok", answering(204, nullptr));
    plain.routes().Post("/gone", answering(404, nullptr));
    plain.routes().Post("/busy", answering(429, "1"));
    plain.routes().Post("/down", answering(503, nullptr));
    ASSERT_TRUE(plain.start());
    {
        WebhookDispatcher dispatcher(transport_, briefPauses(), {});
        for (const char* path : {"/ok", "/gone", "/busy", "/down"}) {
            dispatcher.post(eventTo(plain.url(std::string(path) + "?token=s3cret&number=100")));
        }
        ASSERT_TRUE(dispatcher.drain(20000));
        EXPECT_EQ(dispatcher.tally(), (WebhookTally{4, 1, 3, 0, 0}));
    }
    EXPECT_EQ(hits, (std::map<std::string, int>{{"/ok", 1}, {"/gone", 1}, {"/busy", 3}, {"/down", 3}}));
    const std::string origin = "not delivered to http://127.0.0.1: the endpoint answered ";
    EXPECT_EQ(warningsOf("webhook"), (std::vector<std::string>{origin + "404", origin + "429", origin + "503"}))
        << "the path and query never reach the log";
}

TEST_F(WebhookDeliveryTest, DeliversOverTlsToAReceiverTheSystemTrusts) {
    TestServer secure(authority().good.certificate, authority().good.key);
    std::string received;
    secure.routes().Post("/hook", [&](const httplib::Request& request, httplib::Response& response) {
        received = request.body;
        response.status = 200;
    });
    ASSERT_TRUE(secure.start());
    WebhookDispatcher dispatcher(transport_, briefPauses(), {});
    dispatcher.post(eventTo(secure.url("/hook", "localhost")));
    ASSERT_TRUE(dispatcher.drain(20000));
    EXPECT_EQ(dispatcher.tally().delivered, 1u);
    EXPECT_EQ(received, R"({"event":"call-started"})");
}

TEST_F(WebhookDeliveryTest, ASlowReceiverHoldsTheQueueWhichDropsItsOldestWhenFull) {
    std::mutex gateLock;
    std::condition_variable gateChanged;
    bool open = false;
    int arrived = 0;
    std::vector<std::string> order;
    TestServer slow;
    slow.routes().Post(R"(/hook/(\d+))", [&](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(gateLock);
        ++arrived;
        order.push_back(request.matches[1]);
        gateChanged.notify_all();
        gateChanged.wait_for(lock, std::chrono::seconds(10), [&] { return open; });
        response.status = 200;
    });
    ASSERT_TRUE(slow.start());
    WebhookDispatcher dispatcher(transport_, briefPauses(2), {});
    EXPECT_TRUE(dispatcher.post(eventTo(slow.url("/hook/1"))));
    {
        std::unique_lock lock(gateLock);
        ASSERT_TRUE(gateChanged.wait_for(lock, std::chrono::seconds(10), [&] { return arrived == 1; }));
    }
    EXPECT_TRUE(dispatcher.post(eventTo(slow.url("/hook/2"))));
    EXPECT_TRUE(dispatcher.post(eventTo(slow.url("/hook/3"))));
    EXPECT_FALSE(dispatcher.post(eventTo(slow.url("/hook/4"))));
    EXPECT_EQ(dispatcher.tally(), (WebhookTally{4, 0, 0, 1, 2}));
    {
        std::lock_guard lock(gateLock);
        open = true;
        gateChanged.notify_all();
    }
    ASSERT_TRUE(dispatcher.drain(20000));
    EXPECT_EQ(dispatcher.tally(), (WebhookTally{4, 3, 0, 1, 0}));
    std::lock_guard lock(gateLock);
    EXPECT_EQ(order, (std::vector<std::string>{"1", "3", "4"}));
}

TEST_F(WebhookDeliveryTest, PlainHttpOffThisMachineAndTheApiPortAreNeverContacted) {
    TestServer receiver;
    receiver.routes().Post("/hook", [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
    ASSERT_TRUE(receiver.start());
    transport_.refusePort(receiver.port());
    EXPECT_EQ(transport_.send(eventTo(receiver.url("/hook"))),
              (core::WebhookDelivery{false, 400, "a webhook is never sent to the local API"}));
    EXPECT_EQ(transport_.send(eventTo("http://crm.example.test/hook")),
              (core::WebhookDelivery{false, 400, "a webhook goes over https; plain http only to this machine"}));
    EXPECT_EQ(receiver.requests(), 0);
    transport_.refusePort(0);
    EXPECT_TRUE(transport_.send(eventTo(receiver.url("/hook"))).delivered);
}

// A GET without a template puts the fields in the query of the address as it stands, which may
// have no path: the request goes to "/" with that query.
TEST_F(WebhookDeliveryTest, AGetToAnAddressWithAQueryAndNoPathIsDelivered) {
    TestServer receiver;
    std::string seen;
    receiver.routes().Get("/", [&](const httplib::Request& request, httplib::Response& response) {
        seen = request.target;
        response.status = 204;
    });
    ASSERT_TRUE(receiver.start());
    core::WebhookSettings settings;
    settings.enabled = true;
    settings.method = core::HttpMethod::get;
    settings.url = "http://127.0.0.1:" + std::to_string(receiver.port());
    core::CallInfo call;
    call.id = "c1";
    call.remoteUri = "sip:+100@example.test";
    const core::WebhookFields fields = core::webhookFields(call, "call-started", {});
    const auto request = core::webhookFor(settings, fields, "call-started", "");
    ASSERT_TRUE(request);
    EXPECT_EQ(transport_.send(*request), (core::WebhookDelivery{true, 204, ""}));
    EXPECT_EQ(seen, "/?" + core::webhookQuery(fields));
}

}  // namespace
}  // namespace tovalin::http
