// The switch module against SIPp playing the switch on 127.0.0.1: talk and hold orders in NOTIFYs,
// the NOTIFYs it refuses or leaves to the dialog layer, the CANCEL that says a call was completed
// elsewhere, and the one Server header of every response the backend sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "signalling/backend_impl.h"
#include "sip_peers.h"
#include "tovalin/core/telephony/sip_trace.h"
#include "tovalin/core/foundation/version.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;
using testing::CapturedLog;
using testing::OrderRecorder;
using testing::OutcomeRecorder;
using testing::Registrar;
using testing::Sipp;

const auto* const environment = ::testing::AddGlobalTestEnvironment(new testing::RegistrarEnvironment);
Registrar* const registrar = &testing::RegistrarEnvironment::peer();

core::AccountConfig alice() {
    core::AccountConfig config;
    config.id = "a1";
    config.username = "alice";
    config.domain = "127.0.0.1";
    config.port = registrar->port;
    config.expirySeconds = 120;
    return config;
}

// Every "Server:" header line of a message's text.
std::vector<std::string> serverHeaders(const std::string& text) {
    std::vector<std::string> values;
    const std::string head = text.substr(0, text.find("\r\n\r\n"));
    for (std::size_t at = 0; at < head.size();) {
        std::size_t end = head.find("\r\n", at);
        if (end == std::string::npos) {
            end = head.size();
        }
        const std::string line = head.substr(at, end - at);
        if (line.size() >= 7 && (line.compare(0, 7, "Server:") == 0 || line.compare(0, 7, "server:") == 0)) {
            values.push_back(line.substr(line.find_first_not_of(' ', 7)));
        }
        at = end + 2;
    }
    return values;
}

class SwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<CapturedLog>();
        core::Logger::instance().setSink(log);
        core::Logger::instance().setLevel(core::LogLevel::debug);
        SipOptions options;
        options.localAddress = "127.0.0.1";
        options.noSound = true;
        backend = std::make_unique<SipBackend>(loop, passwords, options);
        backend->setObserver(&outcomes);
        backend->setTraceSink(&trace);
        backend->setCallObserver(&orders);
        backend->setSwitchListener([this](std::string name) {
            std::lock_guard guard(namesLock);
            switchNames.push_back(std::move(name));
        });
        ASSERT_EQ(backend->start(), std::nullopt);
        passwords.set("alice@127.0.0.1", "alice-secret");
    }

    void TearDown() override {
        // Whatever a test made the backend send: only loopback addresses, and each response
        // names this program exactly once.
        const auto messages = trace.messages();
        EXPECT_EQ(testing::nonLoopbackAddresses(messages), std::vector<std::string>{});
        for (const core::SipMessage& message : messages) {
            if (message.direction == core::SipDirection::out && message.text.starts_with("SIP/2.0 ")) {
                EXPECT_EQ(serverHeaders(message.text), std::vector<std::string>{std::string(core::userAgent())})
                    << message.text;
            }
        }
        backend.reset();
        core::Logger::instance().setSink(nullptr);
    }

    core::RegistrationOutcome registerAndWait(const core::AccountConfig& config) {
        const std::size_t before = outcomes.seen.size();
        backend->requestRegistration(config);
        EXPECT_TRUE(testing::runUntil(loop, [&] { return outcomes.seen.size() > before; }, 10s)) << registrar->log();
        return outcomes.seen.size() > before ? outcomes.seen.back().outcome : core::RegistrationOutcome{};
    }

    // Plays a scenario once against the backend; true when SIPp saw what the scenario expects.
    bool play(const std::string& scenario, const std::map<std::string, std::string>& fill, const std::string& callId) {
        Sipp sipp;
        sipp.callId = callId;
        if (!sipp.launch(scenario, fill, backend->boundPort())) {
            ADD_FAILURE() << "SIPp did not start";
            return false;
        }
        const int status = sipp.wait(15s);
        EXPECT_EQ(status, 0) << sipp.output();
        return status == 0;
    }

    bool notify(const std::string& requestUser, const std::string& toTag, const std::string& headers,
                const std::string& callId, int answer) {
        return play("switch_notify.xml", {{"REQUEST_USER", requestUser},
                                          {"TO_TAG", toTag},
                                          {"HEADERS", headers},
                                          {"ANSWER", std::to_string(answer)}},
                    callId);
    }

    // Runs every task posted to the loop so far: one posted now runs after all of them.
    void settle() {
        bool reached = false;
        loop.post([&] { reached = true; });
        testing::runUntil(loop, [&] { return reached; }, 5s);
    }

    // The summary of the response the backend sent in the given call, empty when none.
    std::string answerIn(const std::string& callId) const {
        for (const core::SipMessage& message : trace.messages()) {
            if (message.direction == core::SipDirection::out && message.callId == callId &&
                message.text.starts_with("SIP/2.0 ")) {
                return message.summary;
            }
        }
        return {};
    }

    core::EventLoop loop;
    core::InMemoryCredentialProvider passwords;
    core::SipTrace trace{1000, 10'000'000};
    OutcomeRecorder outcomes;
    OrderRecorder orders;
    std::shared_ptr<CapturedLog> log;
    std::unique_ptr<SipBackend> backend;
    std::mutex namesLock;
    std::vector<std::string> switchNames;
};

TEST_F(SwitchTest, HoldFromTheLinesSwitchIsAnswered200AndToldToTheCore) {
    ASSERT_TRUE(registerAndWait(alice()).succeeded);
    ASSERT_TRUE(notify("alice@", "", "Event: hold\n      Server: a-switch-of-its-own", "hold-1", 200));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !orders.seen.empty(); }, 5s));
    ASSERT_EQ(orders.seen.size(), 1u);
    EXPECT_EQ(orders.seen[0].accountId, "a1");
    EXPECT_EQ(orders.seen[0].request, core::SwitchRequest::hold);
    EXPECT_EQ(orders.seen[0].callId, "") << "no call carries that Call-ID";
    EXPECT_TRUE(log->contains(core::LogLevel::info, "the switch asked account a1 to hold"));
    EXPECT_EQ(answerIn("hold-1"), "200 OK (NOTIFY)");
    // The registrar's answer named it; a request's Server header names nothing.
    std::lock_guard guard(namesLock);
    EXPECT_NE(std::find(switchNames.begin(), switchNames.end(), "tovalin-test-registrar"), switchNames.end());
    EXPECT_EQ(std::find(switchNames.begin(), switchNames.end(), "a-switch-of-its-own"), switchNames.end());
}

TEST_F(SwitchTest, TalkWithoutARequestUserOrInsideADialogIsTakenToo) {
    ASSERT_TRUE(registerAndWait(alice()).succeeded);
    ASSERT_TRUE(notify("", "", "Event: talk;reason=button", "talk-1", 200));
    ASSERT_TRUE(notify("alice@", ";tag=in-a-dialog", "Event: talk", "talk-2", 200));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return orders.seen.size() == 2; }, 5s));
    for (const auto& order : orders.seen) {
        EXPECT_EQ(order.accountId, "a1");
        EXPECT_EQ(order.request, core::SwitchRequest::talk);
    }
    EXPECT_EQ(answerIn("talk-1"), "200 OK (NOTIFY)");
    EXPECT_EQ(answerIn("talk-2"), "200 OK (NOTIFY)");
}

TEST_F(SwitchTest, AnOrderForAUserNoLineHasIsForbidden) {
    ASSERT_TRUE(registerAndWait(alice()).succeeded);
    ASSERT_TRUE(notify("nobody@", "", "Event: hold", "nobody-1", 403));
    settle();
    EXPECT_TRUE(orders.seen.empty());
    EXPECT_TRUE(log->contains(core::LogLevel::info,
                              "refused a hold request from 127.0.0.1: no registered account takes orders from there"));
    EXPECT_EQ(answerIn("nobody-1"), "403 Forbidden (NOTIFY)");
}

TEST_F(SwitchTest, AnOrderFromAHostThatIsNoLinesSwitchIsForbidden) {
    // A line whose switch is [::1]: it cannot register (the stack listens on 127.0.0.1 only), but
    // it knows its switch, and requests from 127.0.0.1 are not from there.
    core::AccountConfig elsewhere = alice();
    elsewhere.domain = "[::1]";
    elsewhere.port = 5060;
    EXPECT_FALSE(registerAndWait(elsewhere).succeeded);
    ASSERT_TRUE(notify("alice@", "", "Event: talk", "elsewhere-1", 403));
    settle();
    EXPECT_TRUE(orders.seen.empty());
    EXPECT_TRUE(log->contains(core::LogLevel::info,
                              "refused a talk request from 127.0.0.1: no registered account takes orders from there"));
}

TEST_F(SwitchTest, AnotherEventOrNoneOutsideADialogIsABadEvent) {
    ASSERT_TRUE(registerAndWait(alice()).succeeded);
    ASSERT_TRUE(notify("alice@", "", "Event: presence", "presence-1", 489));
    ASSERT_TRUE(notify("alice@", "", "Subject: no event at all", "none-1", 489));
    settle();
    EXPECT_TRUE(orders.seen.empty());
    EXPECT_EQ(answerIn("presence-1"), "489 Bad Event (NOTIFY)");
    EXPECT_EQ(answerIn("none-1"), "489 Bad Event (NOTIFY)");
}

TEST_F(SwitchTest, AnotherEventInsideADialogIsLeftToTheDialogLayer) {
    ASSERT_TRUE(registerAndWait(alice()).succeeded);
    // The subscriptions' layer takes it and holds no subscription it belongs to (RFC 6665).
    ASSERT_TRUE(notify("alice@", ";tag=in-a-dialog", "Event: presence", "dialog-1", 481));
    settle();
    EXPECT_TRUE(orders.seen.empty());
    EXPECT_EQ(answerIn("dialog-1"), "481 Subscription Does Not Exist (NOTIFY)");
}

TEST_F(SwitchTest, ACancelSayingCompletedElsewhereIsMarkedOnce) {
    const auto cancel = [&](const std::string& reason, const std::string& callId) {
        return play("switch_cancel.xml", {{"HEADERS", reason}, {"ANSWER", "481"}}, callId);
    };
    ASSERT_TRUE(cancel("Reason: SIP;cause=200;text=\"Call completed elsewhere\"", "elsewhere-sip"));
    ASSERT_TRUE(cancel("Reason: Q.850;cause=26", "elsewhere-q850"));
    ASSERT_TRUE(cancel("Reason: SIP;cause=487;text=\"Request Terminated\"", "plain-cancel"));
    SipBackend::Impl* impl = switchTarget.load();
    ASSERT_NE(impl, nullptr);
    EXPECT_TRUE(impl->wasCompletedElsewhere("elsewhere-sip"));
    EXPECT_FALSE(impl->wasCompletedElsewhere("elsewhere-sip")) << "a mark is used once";
    EXPECT_TRUE(impl->wasCompletedElsewhere("elsewhere-q850"));
    EXPECT_FALSE(impl->wasCompletedElsewhere("plain-cancel"));
    EXPECT_EQ(answerIn("plain-cancel"), "481 Transaction Does Not Exist (CANCEL)");
}

TEST_F(SwitchTest, SixtyFourMarksAreKeptAndTheOneSortingFirstMakesRoom) {
    SipBackend::Impl* impl = switchTarget.load();
    ASSERT_NE(impl, nullptr);
    impl->noteCompletedElsewhere("");
    EXPECT_FALSE(impl->wasCompletedElsewhere(""));
    for (int index = 10; index < 74; ++index) {
        impl->noteCompletedElsewhere("mark-" + std::to_string(index));
    }
    // A mark already held makes no room; a new one drops the mark that sorts first.
    impl->noteCompletedElsewhere("mark-40");
    impl->noteCompletedElsewhere("zzz");
    EXPECT_FALSE(impl->wasCompletedElsewhere("mark-10"));
    EXPECT_TRUE(impl->wasCompletedElsewhere("mark-11"));
    EXPECT_TRUE(impl->wasCompletedElsewhere("mark-40"));
    EXPECT_TRUE(impl->wasCompletedElsewhere("zzz"));
}

TEST_F(SwitchTest, AStoppedBackendAnswersForNoSwitch) {
    ASSERT_NE(switchTarget.load(), nullptr);
    backend->stop();
    EXPECT_EQ(switchTarget.load(), nullptr);
}

}  // namespace
}  // namespace tovalin::sip
