// The dispatcher's queue, retries and counts, over a scripted transport that the test holds and
// releases.
#include "tovalin/core/outward/webhook_dispatcher.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "support/captured_log.h"

namespace tovalin::core {
namespace {

// Answers from a script (the last answer repeats) and, while held, keeps the caller waiting.
class GatedTransport final : public IWebhookTransport {
public:
    explicit GatedTransport(std::vector<WebhookDelivery> script) : script_(std::move(script)) {}

    WebhookDelivery send(const WebhookRequest& request) override {
        std::unique_lock lock(mutex_);
        urls_.push_back(request.url);
        changed_.notify_all();
        changed_.wait(lock, [this] { return !held_; });
        const std::size_t index = std::min(urls_.size() - 1, script_.size() - 1);
        return script_[index];
    }

    void hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void release() {
        std::lock_guard lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }
    // Waits (bounded) until the transport has been called that many times.
    bool calledTimes(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(5), [&] { return urls_.size() >= count; });
    }
    std::vector<std::string> urls() {
        std::lock_guard lock(mutex_);
        return urls_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    std::vector<WebhookDelivery> script_;
    std::vector<std::string> urls_;
};

WebhookRequest hookTo(std::string url) {
    WebhookRequest request;
    request.url = std::move(url);
    return request;
}

WebhookPolicy quickPolicy(std::uint64_t capacity = 8, std::uint32_t attempts = 3) {
    return WebhookPolicy{capacity, attempts, BackoffPolicy{1, 4, 2.0, 0.0}};
}

// Whoever waits for a request is told once what its last try came to, and a request dropped untried
// tells that it was not sent.
TEST(WebhookDispatcherTest, WhoeverWaitsIsToldTheLastTryOrThatNothingWasSent) {
    GatedTransport transport(
        {{false, 503, "the endpoint answered 503"}, {false, 500, "the endpoint answered 500"}});
    transport.hold();
    std::mutex mutex;
    std::condition_variable told;
    std::vector<std::pair<std::string, WebhookDelivery>> answers;
    const auto waitingFor = [&](std::string name) {
        return WebhookAnswer([&, name](const WebhookDelivery& delivery) {
            const std::lock_guard lock(mutex);
            answers.emplace_back(name, delivery);
            told.notify_all();
        });
    };
    WebhookDispatcher dispatcher(transport, quickPolicy(1, 2), [] { return 0.5; });
    WebhookRequest tried = hookTo("https://a.test/tried");
    tried.answered = waitingFor("tried");
    EXPECT_TRUE(dispatcher.post(tried));
    ASSERT_TRUE(transport.calledTimes(1));
    WebhookRequest dropped = hookTo("https://a.test/dropped");
    dropped.answered = waitingFor("dropped");
    EXPECT_TRUE(dispatcher.post(std::move(dropped)));
    WebhookRequest last = hookTo("https://a.test/last");
    last.answered = waitingFor("last");
    EXPECT_FALSE(dispatcher.post(std::move(last)));
    tried = WebhookRequest();
    transport.release();
    ASSERT_TRUE(dispatcher.drain(5000));
    std::unique_lock lock(mutex);
    ASSERT_TRUE(told.wait_for(lock, std::chrono::seconds(5), [&] { return answers.size() == 3; }));
    EXPECT_EQ(answers[0], (std::pair<std::string, WebhookDelivery>{"dropped", {false, 0, "not sent"}}));
    EXPECT_EQ(answers[1].first, "tried");
    EXPECT_EQ(answers[1].second, (WebhookDelivery{false, 500, "the endpoint answered 500"}));
    EXPECT_EQ(answers[2].first, "last");
    EXPECT_EQ(answers[2].second, (WebhookDelivery{false, 500, "the endpoint answered 500"}));
}

TEST(WebhookDispatcherTest, AFullQueueDropsTheOldestWaitingRequest) {
    GatedTransport transport({{true, 200, ""}});
    transport.hold();
    WebhookDispatcher dispatcher(transport, quickPolicy(1), [] { return 0.5; });
    EXPECT_TRUE(dispatcher.post(hookTo("https://a.test/1")));
    ASSERT_TRUE(transport.calledTimes(1));
    EXPECT_TRUE(dispatcher.post(hookTo("https://a.test/2")));
    EXPECT_FALSE(dispatcher.post(hookTo("https://a.test/3")));
    EXPECT_EQ(dispatcher.tally(), (WebhookTally{3, 0, 0, 1, 1}));
    transport.release();
    ASSERT_TRUE(dispatcher.drain(5000));
    EXPECT_EQ(transport.urls(), (std::vector<std::string>{"https://a.test/1", "https://a.test/3"}));
    EXPECT_EQ(dispatcher.tally(), (WebhookTally{3, 2, 0, 1, 0}));
}

TEST(WebhookDispatcherTest, OnlyMissingAnswersTimeoutsThrottlingAndServerErrorsAreTriedAgain) {
    struct Row {
        WebhookDelivery answer;
        std::size_t tries;
        std::string logged;
    };
    for (const Row& row : std::vector<Row>{
             {{false, 503, "the endpoint answered 503"}, 3, "not delivered to https://crm.test: the endpoint answered 503"},
             {{false, 429, "the endpoint answered 429"}, 3, "not delivered to https://crm.test: the endpoint answered 429"},
             {{false, 408, ""}, 3, "not delivered to https://crm.test: 408"},
             {{false, 0, ""}, 3, "not delivered to https://crm.test: 0"},
             {{false, 404, "the endpoint answered 404"}, 1, "not delivered to https://crm.test: the endpoint answered 404"},
             {{false, 302, "the endpoint answered 302"}, 1, "not delivered to https://crm.test: the endpoint answered 302"}}) {
        testing::CapturedLog log;
        GatedTransport transport({row.answer});
        {
            WebhookDispatcher dispatcher(transport, quickPolicy(), {});
            dispatcher.post(hookTo("https://crm.test/hook?token=secret&number=100"));
            ASSERT_TRUE(dispatcher.drain(5000));
            EXPECT_EQ(dispatcher.tally(), (WebhookTally{1, 0, 1, 0, 0}));
        }
        EXPECT_EQ(transport.urls().size(), row.tries) << row.answer.status;
        EXPECT_EQ(log.messages("webhook"), std::vector<std::string>{row.logged});
    }
}

TEST(WebhookDispatcherTest, ARetryThatSucceedsCountsDelivered) {
    GatedTransport transport({{false, 503, "x"}, {false, 0, "y"}, {true, 204, ""}});
    WebhookDispatcher dispatcher(transport, quickPolicy(), {});
    dispatcher.post(hookTo("https://crm.test/hook"));
    ASSERT_TRUE(dispatcher.drain(5000));
    EXPECT_EQ(transport.urls().size(), 3u);
    EXPECT_EQ(dispatcher.tally(), (WebhookTally{1, 1, 0, 0, 0}));
}

TEST(WebhookDispatcherTest, ClosingEndsAPauseAndLeavesWaitingRequestsUnsent) {
    testing::CapturedLog log;
    GatedTransport transport({{false, 503, "down"}});
    {
        WebhookDispatcher dispatcher(transport, WebhookPolicy{8, 3, BackoffPolicy{600000, 600000, 1.0, 0.0}}, {});
        EXPECT_TRUE(dispatcher.drain(0));
        dispatcher.post(hookTo("https://crm.test/1"));
        ASSERT_TRUE(transport.calledTimes(1));
        for (int i = 2; i <= 4; ++i) {
            dispatcher.post(hookTo("https://crm.test/" + std::to_string(i)));
        }
        EXPECT_FALSE(dispatcher.drain(10));
    }
    EXPECT_EQ(transport.urls().size(), 1u);
    EXPECT_EQ(log.messages("webhook"),
              (std::vector<std::string>{"not delivered to https://crm.test: down",
                                        "events still queued when the phone closed were not sent"}));
    EXPECT_EQ(log.lines().back().attributes.at("events"), "3");
}

TEST(WebhookDispatcherTest, NoAttemptsMeansFailedUnsent) {
    GatedTransport transport({{true, 200, ""}});
    WebhookDispatcher dispatcher(transport, quickPolicy(4, 0), {});
    dispatcher.post(hookTo("https://crm.test/1"));
    ASSERT_TRUE(dispatcher.drain(5000));
    EXPECT_TRUE(transport.urls().empty());
    EXPECT_EQ(dispatcher.tally().failed, 1u);
}

}  // namespace
}  // namespace tovalin::core
