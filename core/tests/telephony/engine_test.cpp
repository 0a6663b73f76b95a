#include "tovalin/core/telephony/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/captured_log.h"
#include "support/manual_scheduler.h"
#include "support/scripted_sip_backend.h"
#include "tovalin/core/foundation/event_loop.h"

namespace tovalin::core {
namespace {

using testing::CapturedLog;
using testing::ManualScheduler;
using testing::ScriptedSipBackend;
using Kind = ScriptedSipBackend::Kind;

constexpr RegistrationPolicy kEngineHostsPolicy{{2000, 300000, 2.0, 0.2}, 15000, 32000};

AccountConfig accountWith(std::string id) {
    AccountConfig account;
    account.id = std::move(id);
    account.username = "alice";
    account.domain = "pbx.example.org";
    return account;
}

struct Heard {
    std::string accountId;
    RegistrationState state;
    RegistrationError error;
};

class RecordingListener final : public EngineListener {
public:
    void onRegistrationStateChanged(const std::string& accountId, RegistrationState state,
                                    const RegistrationError& error) override {
        heard.push_back({accountId, state, error});
    }
    std::vector<RegistrationState> statesOf(const std::string& id) const {
        std::vector<RegistrationState> states;
        for (const auto& report : heard) {
            if (report.accountId == id) {
                states.push_back(report.state);
            }
        }
        return states;
    }
    std::vector<Heard> heard;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        engine_ = std::make_unique<Engine>(backend_, scheduler_, kEngineHostsPolicy, [] { return 0.5; });
        engine_->setListener(&listener_);
        engine_->setSelfRefresh(false);
    }

    void addAndRegister(const std::string& id) {
        ASSERT_EQ(engine_->addAccount(accountWith(id)), ConfigProblem::none);
        ASSERT_TRUE(engine_->startRegistration(id));
        backend_.report(id, ScriptedSipBackend::accepted());
        ASSERT_EQ(engine_->registrationState(id), RegistrationState::registered);
    }

    std::vector<std::pair<Kind, std::string>> requestsSince(std::size_t from) const {
        std::vector<std::pair<Kind, std::string>> requests;
        for (std::size_t i = from; i < backend_.requests.size(); ++i) {
            requests.emplace_back(backend_.requests[i].kind, backend_.requests[i].accountId);
        }
        return requests;
    }

    CapturedLog log_;
    ManualScheduler scheduler_;
    ScriptedSipBackend backend_;
    RecordingListener listener_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(EngineTest, BecomesTheBackendsObserverForItsLifetime) {
    EXPECT_EQ(backend_.observer(), engine_.get());
    engine_.reset();
    EXPECT_EQ(backend_.observer(), nullptr);
}

TEST_F(EngineTest, RegistersAnAddedAccountAndTellsTheListener) {
    EXPECT_EQ(engine_->addAccount(accountWith("account-1")), ConfigProblem::none);
    EXPECT_TRUE(engine_->hasAccount("account-1"));
    EXPECT_EQ(engine_->registrationState("account-1"), RegistrationState::offline);
    EXPECT_TRUE(backend_.requests.empty());
    EXPECT_TRUE(engine_->startRegistration("account-1"));
    backend_.report("account-1", ScriptedSipBackend::answered(503, "Service Unavailable"));
    EXPECT_EQ(engine_->registrationState("account-1"), RegistrationState::failed);
    EXPECT_TRUE(engine_->retryPending("account-1"));
    EXPECT_EQ(engine_->lastError("account-1"),
              (RegistrationError{RegistrationErrorCategory::serverUnavailable, 503, "Service Unavailable"}));
    scheduler_.advanceMs(2000);
    backend_.report("account-1", ScriptedSipBackend::accepted());
    EXPECT_EQ(listener_.statesOf("account-1"),
              (std::vector{RegistrationState::registering, RegistrationState::failed,
                           RegistrationState::registering, RegistrationState::registered}));
    EXPECT_EQ(listener_.heard[1].error.code, 503);
    const auto lines = log_.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().message, "line added");
    EXPECT_EQ(lines.front().component, "registration");
    EXPECT_EQ(lines.front().attributes.at("line"), "account-1");
}

TEST_F(EngineTest, RefusesAnInvalidAccountAndKeepsTheOldController) {
    addAndRegister("account-1");
    const RegistrationController* before = engine_->find("account-1");
    AccountConfig broken = accountWith("account-1");
    broken.username.clear();
    EXPECT_EQ(engine_->addAccount(broken), ConfigProblem::missingUsername);
    EXPECT_EQ(engine_->find("account-1"), before);
    EXPECT_EQ(engine_->registrationState("account-1"), RegistrationState::registered);

    struct Row {
        AccountConfig account;
        ConfigProblem problem;
    };
    AccountConfig noHost = accountWith("account-2");
    noHost.domain.clear();
    AccountConfig noPort = accountWith("account-2");
    noPort.port = 0;
    AccountConfig shortExpiry = accountWith("account-2");
    shortExpiry.expirySeconds = 10;
    const std::vector<Row> rows = {
        {accountWith(""), ConfigProblem::missingId},
        {noHost, ConfigProblem::missingDomain},
        {noPort, ConfigProblem::invalidPort},
        {shortExpiry, ConfigProblem::invalidExpiry},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(engine_->addAccount(row.account), row.problem);
    }
    EXPECT_EQ(engine_->accountIds(), (std::vector<std::string>{"account-1"}));
    EXPECT_EQ(log_.messages("registration").size(), 4u);  // line added, switched on, registering, registered
}

TEST_F(EngineTest, AddingTheSameIdAgainReplacesWithoutUnregistering) {
    addAndRegister("account-1");
    backend_.report("account-1", ScriptedSipBackend::answered(503, "x"));
    ASSERT_TRUE(engine_->retryPending("account-1"));
    const std::size_t requestsBefore = backend_.requests.size();
    const std::size_t heardBefore = listener_.heard.size();

    EXPECT_EQ(engine_->addAccount(accountWith("account-1")), ConfigProblem::none);
    EXPECT_EQ(engine_->accountIds(), (std::vector<std::string>{"account-1"}));
    EXPECT_EQ(engine_->registrationState("account-1"), RegistrationState::offline);
    EXPECT_FALSE(engine_->retryPending("account-1"));
    EXPECT_EQ(scheduler_.pendingCount(), 0u);
    EXPECT_EQ(backend_.requests.size(), requestsBefore);
    EXPECT_EQ(listener_.heard.size(), heardBefore);
    const auto messages = log_.messages("registration");
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "line added"), 2);
}

TEST_F(EngineTest, RemovingARegisteredAccountUnregistersThenForgets) {
    addAndRegister("account-1");
    const std::size_t from = backend_.requests.size();
    EXPECT_TRUE(engine_->removeAccount("account-1"));
    EXPECT_EQ(requestsSince(from), (std::vector<std::pair<Kind, std::string>>{
                                       {Kind::unregistration, "account-1"}, {Kind::forget, "account-1"}}));
    EXPECT_EQ(listener_.statesOf("account-1").back(), RegistrationState::unregistering);
    EXPECT_FALSE(engine_->hasAccount("account-1"));
    EXPECT_EQ(log_.messages("registration").back(), "line removed");

    const std::size_t heardBefore = listener_.heard.size();
    backend_.report("account-1", ScriptedSipBackend::accepted());
    EXPECT_EQ(listener_.heard.size(), heardBefore);
    EXPECT_EQ(engine_->registrationState("account-1"), RegistrationState::offline);
}

TEST_F(EngineTest, RemovingAnAccountWithARetryPendingCancelsIt) {
    ASSERT_EQ(engine_->addAccount(accountWith("account-1")), ConfigProblem::none);
    engine_->startRegistration("account-1");
    backend_.report("account-1", ScriptedSipBackend::answered(500, "x"));
    ASSERT_TRUE(engine_->retryPending("account-1"));
    const std::size_t from = backend_.requests.size();
    EXPECT_TRUE(engine_->removeAccount("account-1"));
    EXPECT_EQ(requestsSince(from), (std::vector<std::pair<Kind, std::string>>{{Kind::forget, "account-1"}}));
    EXPECT_EQ(listener_.statesOf("account-1").back(), RegistrationState::offline);
    scheduler_.advanceMs(3600000);
    EXPECT_EQ(backend_.count(Kind::registration), 1u);
}

TEST_F(EngineTest, AnswersForUnknownIdsWithoutFailing) {
    EXPECT_FALSE(engine_->removeAccount("nobody"));
    EXPECT_FALSE(engine_->hasAccount("nobody"));
    EXPECT_FALSE(engine_->startRegistration("nobody"));
    EXPECT_FALSE(engine_->stopRegistration("nobody"));
    EXPECT_EQ(engine_->registrationState("nobody"), RegistrationState::offline);
    EXPECT_EQ(engine_->lastError("nobody"), RegistrationError{});
    EXPECT_FALSE(engine_->retryPending("nobody"));
    EXPECT_EQ(engine_->find("nobody"), nullptr);
    EXPECT_EQ(std::as_const(*engine_).find("nobody"), nullptr);
    backend_.report("nobody", ScriptedSipBackend::accepted());
    EXPECT_TRUE(backend_.requests.empty());
    EXPECT_TRUE(listener_.heard.empty());
}

TEST_F(EngineTest, ListsIdsInByteOrder) {
    for (const char* id : {"b", "a", "B", "\xc3\xa9", "a0"}) {
        ASSERT_EQ(engine_->addAccount(accountWith(id)), ConfigProblem::none);
    }
    EXPECT_EQ(engine_->accountIds(), (std::vector<std::string>{"B", "a", "a0", "b", "\xc3\xa9"}));
}

TEST_F(EngineTest, RoutesEachOutcomeToItsOwnAccount) {
    ASSERT_EQ(engine_->addAccount(accountWith("a")), ConfigProblem::none);
    ASSERT_EQ(engine_->addAccount(accountWith("b")), ConfigProblem::none);
    engine_->startRegistration("a");
    engine_->startRegistration("b");
    backend_.report("b", ScriptedSipBackend::answered(401, "Unauthorized"));
    backend_.report("a", ScriptedSipBackend::accepted());
    EXPECT_EQ(engine_->registrationState("a"), RegistrationState::registered);
    EXPECT_EQ(engine_->registrationState("b"), RegistrationState::failed);
    EXPECT_EQ(engine_->lastError("b").category, RegistrationErrorCategory::authenticationRejected);
    EXPECT_FALSE(engine_->retryPending("b"));
}

TEST_F(EngineTest, TellsTheServerListenerOfSuccessfulServersFirst) {
    std::vector<std::pair<std::string, std::string>> servers;
    std::vector<RegistrationState> stateWhenHeard;
    engine_->setServerListener([&](const std::string& id, const std::string& server) {
        servers.emplace_back(id, server);
        stateWhenHeard.push_back(engine_->registrationState(id));
    });
    ASSERT_EQ(engine_->addAccount(accountWith("a")), ConfigProblem::none);
    engine_->startRegistration("a");
    backend_.report("a", ScriptedSipBackend::accepted("Kamailio (5.6)"));
    backend_.report("a", ScriptedSipBackend::accepted(""));
    RegistrationOutcome refused = ScriptedSipBackend::answered(503, "x");
    refused.server = "Kamailio (5.6)";
    backend_.report("a", refused);
    backend_.report("unheld", ScriptedSipBackend::accepted("Asterisk"));
    EXPECT_EQ(servers, (std::vector<std::pair<std::string, std::string>>{{"a", "Kamailio (5.6)"},
                                                                         {"unheld", "Asterisk"}}));
    EXPECT_EQ(stateWhenHeard.front(), RegistrationState::registering);
}

TEST_F(EngineTest, StopAllStopsEveryAccountInIdOrder) {
    addAndRegister("b");
    addAndRegister("a");
    ASSERT_EQ(engine_->addAccount(accountWith("c")), ConfigProblem::none);
    const std::size_t from = backend_.requests.size();
    engine_->stopAll();
    EXPECT_EQ(requestsSince(from), (std::vector<std::pair<Kind, std::string>>{{Kind::unregistration, "a"},
                                                                              {Kind::unregistration, "b"}}));
    EXPECT_EQ(engine_->registrationState("a"), RegistrationState::unregistering);
    EXPECT_EQ(engine_->registrationState("c"), RegistrationState::offline);
}

TEST_F(EngineTest, DestructionForgetsEveryAccountWithoutUnregistering) {
    addAndRegister("b");
    addAndRegister("a");
    const std::size_t from = backend_.requests.size();
    engine_.reset();
    EXPECT_EQ(requestsSince(from),
              (std::vector<std::pair<Kind, std::string>>{{Kind::forget, "a"}, {Kind::forget, "b"}}));
    EXPECT_EQ(scheduler_.pendingCount(), 0u);
}

TEST_F(EngineTest, ForwardsAddressChanges) {
    engine_->addressesChanged();
    EXPECT_EQ(backend_.count(Kind::addressesChanged), 1u);
}

// The backend's news of the network reaches every line: those waiting out a passing fault try at
// once, a registered one is left as it is.
TEST_F(EngineTest, TheNetworksNewsBringsEveryWaitingRetryForward) {
    addAndRegister("a");
    for (const char* id : {"b", "c"}) {
        ASSERT_EQ(engine_->addAccount(accountWith(id)), ConfigProblem::none);
        engine_->startRegistration(id);
        backend_.report(
            id, ScriptedSipBackend::transportFailed(TransportFailure::noNetwork, "there is no network"));
        ASSERT_TRUE(engine_->retryPending(id));
    }
    const std::size_t from = backend_.requests.size();
    backend_.observer()->onNetworkChanged();
    EXPECT_EQ(requestsSince(from), (std::vector<std::pair<Kind, std::string>>{{Kind::registration, "b"},
                                                                              {Kind::registration, "c"}}));
    EXPECT_EQ(engine_->registrationState("a"), RegistrationState::registered);
    EXPECT_EQ(engine_->registrationState("b"), RegistrationState::registering);
}

// A switch answering again concerns its own line only.
TEST_F(EngineTest, TheSwitchAnsweringAgainBringsItsOwnLinesRetryForward) {
    for (const char* id : {"b", "c"}) {
        ASSERT_EQ(engine_->addAccount(accountWith(id)), ConfigProblem::none);
        engine_->startRegistration(id);
        backend_.report(id, ScriptedSipBackend::transportFailed(TransportFailure::timedOut, "no answer"));
        ASSERT_TRUE(engine_->retryPending(id));
    }
    const std::size_t from = backend_.requests.size();
    backend_.observer()->onSwitchAnswers("c");
    backend_.observer()->onSwitchAnswers("unknown");
    EXPECT_EQ(requestsSince(from), (std::vector<std::pair<Kind, std::string>>{{Kind::registration, "c"}}));
    EXPECT_EQ(engine_->registrationState("b"), RegistrationState::failed);
}

TEST_F(EngineTest, SelfRefreshReachesHeldAndLaterAccounts) {
    engine_->setSelfRefresh(true);
    addAndRegister("a");
    EXPECT_EQ(scheduler_.msUntilNext(), 270000);
    engine_->setSelfRefresh(false);
    EXPECT_EQ(scheduler_.pendingCount(), 0u);
    addAndRegister("b");
    EXPECT_EQ(scheduler_.pendingCount(), 0u);
}

TEST_F(EngineTest, AFreshEngineRefreshesByItself) {
    Engine engine(backend_, scheduler_, kEngineHostsPolicy, nullptr);
    ASSERT_EQ(engine.addAccount(accountWith("a")), ConfigProblem::none);
    engine.startRegistration("a");
    backend_.report("a", ScriptedSipBackend::accepted());
    EXPECT_EQ(scheduler_.msUntilNext(), 270000);
}

TEST_F(EngineTest, ListenerCanBeReplacedAndRemoved) {
    RecordingListener other;
    ASSERT_EQ(engine_->addAccount(accountWith("a")), ConfigProblem::none);
    engine_->setListener(&other);
    engine_->startRegistration("a");
    engine_->setListener(nullptr);
    backend_.report("a", ScriptedSipBackend::accepted());
    EXPECT_TRUE(listener_.heard.empty());
    EXPECT_EQ(other.statesOf("a"), (std::vector{RegistrationState::registering}));
    EXPECT_EQ(engine_->registrationState("a"), RegistrationState::registered);
}

// The backend of a real run posts its outcomes to the engine loop; nothing reaches the engine before
// the loop runs them.
class PostingBackend final : public ISipBackend {
public:
    explicit PostingBackend(EventLoop& loop) : loop_(loop) {}
    void setObserver(Observer* observer) override { observer_ = observer; }
    void requestRegistration(const AccountConfig& account) override {
        loop_.post([this, id = account.id] {
            observer_->onRegistrationOutcome(id, ScriptedSipBackend::accepted());
        });
    }
    void requestUnregistration(const std::string&) override {}
    void forgetAccount(const std::string&) override {}
    void addressesChanged() override {}

private:
    EventLoop& loop_;
    Observer* observer_ = nullptr;
};

TEST(EngineOnItsLoop, TakesOutcomesPostedToTheEventLoop) {
    EventLoop loop;
    PostingBackend backend(loop);
    RecordingListener listener;
    Engine engine(backend, loop, kEngineHostsPolicy, defaultJitterSource());
    engine.setSelfRefresh(false);
    engine.setListener(&listener);
    ASSERT_EQ(engine.addAccount(accountWith("a")), ConfigProblem::none);
    engine.startRegistration("a");
    EXPECT_EQ(engine.registrationState("a"), RegistrationState::registering);
    loop.runPending();
    EXPECT_EQ(engine.registrationState("a"), RegistrationState::registered);
    EXPECT_EQ(listener.statesOf("a"),
              (std::vector{RegistrationState::registering, RegistrationState::registered}));
}

}  // namespace
}  // namespace tovalin::core
