#include "tovalin/core/telephony/registration_controller.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "support/captured_log.h"
#include "support/manual_scheduler.h"
#include "support/scripted_sip_backend.h"
#include "tovalin/core/foundation/metrics.h"

namespace tovalin::core {
namespace {

using testing::CapturedLog;
using testing::ManualScheduler;
using testing::ScriptedSipBackend;
using Kind = ScriptedSipBackend::Kind;

constexpr RegistrationPolicy kHostsPolicy{{2000, 300000, 2.0, 0.2}, 15000, 32000};

struct Report {
    std::string accountId;
    RegistrationState state;
    RegistrationError error;
};

class RegistrationControllerTest : public ::testing::Test {
protected:
    RegistrationControllerTest() {
        account_.id = "account-1";
        account_.username = "alice";
        account_.domain = "pbx.example.org";
    }

    // Draws come from the queue, 0.5 once it is empty.
    RegistrationController& make(RegistrationPolicy policy = kHostsPolicy, bool selfRefresh = false) {
        controller_ = std::make_unique<RegistrationController>(
            account_, backend_, scheduler_, policy,
            [this] {
                if (draws_.empty()) {
                    return 0.5;
                }
                const double draw = draws_.front();
                draws_.pop_front();
                return draw;
            },
            [this](const std::string& id, RegistrationState state, const RegistrationError& error) {
                reports_.push_back({id, state, error});
            });
        controller_->setSelfRefresh(selfRefresh);
        return *controller_;
    }

    RegistrationController& registered(bool selfRefresh = false) {
        RegistrationController& controller = make(kHostsPolicy, selfRefresh);
        controller.start();
        controller.onOutcome(ScriptedSipBackend::accepted());
        EXPECT_EQ(controller.state(), RegistrationState::registered);
        return controller;
    }

    std::vector<RegistrationState> reportedStates() const {
        std::vector<RegistrationState> states;
        for (const auto& report : reports_) {
            states.push_back(report.state);
        }
        return states;
    }

    std::vector<std::string> lines() const { return log_.messages("registration"); }

    // The delay of the retry timer that is pending now.
    std::int64_t retryDelay() const { return scheduler_.msUntilNext(); }

    CapturedLog log_;
    AccountConfig account_;
    ManualScheduler scheduler_;
    ScriptedSipBackend backend_;
    std::deque<double> draws_;
    std::vector<Report> reports_;
    std::unique_ptr<RegistrationController> controller_;
};

TEST_F(RegistrationControllerTest, ConstructionRegistersAndReportsNothing) {
    RegistrationController& controller = make();
    EXPECT_EQ(controller.state(), RegistrationState::offline);
    EXPECT_EQ(controller.lastError(), RegistrationError{});
    EXPECT_FALSE(controller.retryPending());
    EXPECT_TRUE(backend_.requests.empty());
    EXPECT_TRUE(reports_.empty());
    EXPECT_EQ(scheduler_.pendingCount(), 0u);
}

TEST_F(RegistrationControllerTest, RegistersOnStartAndReportsSuccess) {
    const auto succeededBefore = metrics::registrationsSucceeded().load();
    RegistrationController& controller = make();
    controller.start();
    EXPECT_EQ(controller.state(), RegistrationState::registering);
    ASSERT_EQ(backend_.requests.size(), 1u);
    EXPECT_EQ(backend_.requests[0].kind, Kind::registration);
    EXPECT_EQ(backend_.requests[0].account, account_);
    EXPECT_EQ(scheduler_.msUntilNext(), 15000);

    controller.onOutcome(ScriptedSipBackend::accepted("Asterisk"));
    EXPECT_EQ(controller.state(), RegistrationState::registered);
    EXPECT_EQ(controller.lastError(), RegistrationError{});
    EXPECT_EQ(scheduler_.pendingCount(), 0u);
    EXPECT_EQ(reportedStates(), (std::vector{RegistrationState::registering, RegistrationState::registered}));
    EXPECT_EQ(reports_[0].accountId, "account-1");
    EXPECT_EQ(lines(), (std::vector<std::string>{"switched on, registering as sip:alice@pbx.example.org",
                                                 "registering", "registered"}));
    for (const auto& line : log_.lines()) {
        EXPECT_EQ(line.attributes.at("line"), "account-1");
        EXPECT_EQ(line.level, LogLevel::info);
    }
    EXPECT_EQ(metrics::registrationsSucceeded().load(), succeededBefore + 1);
}

TEST_F(RegistrationControllerTest, ReportsTheStacksReRegistrationsWithoutLoggingThemAgain) {
    RegistrationController& controller = registered();
    const std::size_t linesBefore = lines().size();
    controller.onOutcome(ScriptedSipBackend::accepted());
    EXPECT_EQ(reportedStates().back(), RegistrationState::registered);
    EXPECT_EQ(reports_.size(), 3u);
    EXPECT_EQ(lines().size(), linesBefore);
}

TEST_F(RegistrationControllerTest, GivesUpOnAFirstForbiddenAnswer) {
    const auto failedBefore = metrics::registrationsFailed().load();
    RegistrationController& controller = make();
    controller.start();
    controller.onOutcome(ScriptedSipBackend::answered(403, "Forbidden"));
    EXPECT_EQ(controller.state(), RegistrationState::failed);
    EXPECT_EQ(controller.lastError(),
              (RegistrationError{RegistrationErrorCategory::forbidden, 403, "Forbidden"}));
    EXPECT_FALSE(controller.retryPending());
    EXPECT_EQ(scheduler_.pendingCount(), 0u);
    const auto all = log_.lines();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back().message, "failed: forbidden (403) \u2014 Forbidden, not trying again");
    EXPECT_EQ(all.back().level, LogLevel::warning);
    EXPECT_EQ(all.back().component, "registration");
    EXPECT_EQ(metrics::registrationsFailed().load(), failedBefore + 1);

    scheduler_.advanceMs(3600000);
    EXPECT_EQ(backend_.count(Kind::registration), 1u);
}

TEST_F(RegistrationControllerTest, RetriesARefusalOnceTheAccountHasWorked) {
    RegistrationController& controller = registered();
    for (std::int32_t code : {403, 404}) {
        controller.onOutcome(ScriptedSipBackend::answered(code, "No"));
        EXPECT_TRUE(controller.retryPending()) << code;
    }
    controller.onOutcome(ScriptedSipBackend::transportFailed(TransportFailure::untrusted, "bad certificate"));
    EXPECT_EQ(controller.lastError().category, RegistrationErrorCategory::certificateNotTrusted);
    EXPECT_TRUE(controller.retryPending());
}

TEST_F(RegistrationControllerTest, NeverRetriesRejectedCredentials) {
    for (bool afterSuccess : {false, true}) {
        for (std::int32_t code : {401, 407}) {
            backend_.requests.clear();
            RegistrationController& controller = afterSuccess ? registered() : make();
            if (!afterSuccess) {
                controller.start();
            }
            controller.onOutcome(ScriptedSipBackend::answered(code, "Unauthorized"));
            EXPECT_EQ(controller.lastError().category, RegistrationErrorCategory::authenticationRejected);
            EXPECT_FALSE(controller.retryPending()) << code << " after success " << afterSuccess;
            scheduler_.advanceMs(3600000);
            EXPECT_EQ(backend_.count(Kind::registration), 1u);
        }
    }
    EXPECT_EQ(lines().back(), "failed: authentication-rejected (407) \u2014 Unauthorized, not trying again");
}

// Asking again cannot unlock a keyring: the line waits, before and after it has worked, until whoever
// reads the keyring starts it again.
TEST_F(RegistrationControllerTest, ALineWaitingForTheKeyringIsNotRetriedByTheClock) {
    for (bool afterSuccess : {false, true}) {
        backend_.requests.clear();
        RegistrationController& controller = afterSuccess ? registered() : make();
        if (!afterSuccess) {
            controller.start();
        }
        controller.onOutcome(ScriptedSipBackend::transportFailed(TransportFailure::keyringLocked, "locked"));
        EXPECT_EQ(controller.state(), RegistrationState::failed);
        EXPECT_EQ(controller.lastError().category, RegistrationErrorCategory::keyringLocked);
        EXPECT_FALSE(controller.retryPending()) << "after success " << afterSuccess;
        scheduler_.advanceMs(3600000);
        EXPECT_EQ(backend_.count(Kind::registration), 1u);
    }
    EXPECT_EQ(lines().back(), "failed: keyring-locked \u2014 locked, not trying again");
}

TEST_F(RegistrationControllerTest, RetriesPassingFaultsFromTheFirstAttempt) {
    struct Row {
        RegistrationOutcome outcome;
        RegistrationErrorCategory category;
        std::string line;
    };
    using C = RegistrationErrorCategory;
    const std::vector<Row> rows = {
        {ScriptedSipBackend::answered(408, "Request Timeout"), C::registrarUnreachable,
         "failed: registrar-unreachable (408) \u2014 Request Timeout, trying again"},
        {ScriptedSipBackend::answered(500, ""), C::serverUnavailable,
         "failed: server-unavailable (500), trying again"},
        {ScriptedSipBackend::answered(503, "Service Unavailable"), C::serverUnavailable,
         "failed: server-unavailable (503) \u2014 Service Unavailable, trying again"},
        {ScriptedSipBackend::answered(599, "x"), C::serverUnavailable,
         "failed: server-unavailable (599) \u2014 x, trying again"},
        {ScriptedSipBackend::answered(405, "Method Not Allowed"), C::unknown,
         "failed: unknown (405) \u2014 Method Not Allowed, trying again"},
        {ScriptedSipBackend::transportFailed(TransportFailure::unreachable, "connection refused"),
         C::registrarUnreachable, "failed: registrar-unreachable \u2014 connection refused, trying again"},
        {ScriptedSipBackend::transportFailed(TransportFailure::unresolved, ""), C::domainNotResolved,
         "failed: domain-not-resolved, trying again"},
    };
    for (const auto& row : rows) {
        backend_.requests.clear();
        RegistrationController& controller = make();
        controller.start();
        controller.onOutcome(row.outcome);
        EXPECT_EQ(controller.state(), RegistrationState::failed);
        EXPECT_EQ(controller.lastError().category, row.category);
        EXPECT_TRUE(controller.retryPending());
        EXPECT_EQ(lines().back(), row.line);
        EXPECT_EQ(retryDelay(), 2000);
        scheduler_.advanceMs(2000);
        EXPECT_EQ(controller.state(), RegistrationState::registering) << row.line;
        EXPECT_EQ(backend_.count(Kind::registration), 2u);
    }
}

TEST_F(RegistrationControllerTest, NetworkErrorIsRetriedThenRegisters) {
    RegistrationController& controller = make();
    controller.start();
    controller.onOutcome(ScriptedSipBackend::transportFailed(TransportFailure::unreachable, "network down"));
    EXPECT_EQ(controller.lastError(),
              (RegistrationError{RegistrationErrorCategory::registrarUnreachable, 0, "network down"}));
    scheduler_.advanceMs(1999);
    EXPECT_EQ(backend_.count(Kind::registration), 1u);
    scheduler_.advanceMs(1);
    EXPECT_EQ(backend_.count(Kind::registration), 2u);
    controller.onOutcome(ScriptedSipBackend::accepted());
    EXPECT_EQ(controller.state(), RegistrationState::registered);
    EXPECT_FALSE(controller.retryPending());
    EXPECT_EQ(reportedStates(), (std::vector{RegistrationState::registering, RegistrationState::failed,
                                             RegistrationState::registering, RegistrationState::registered}));
}

// With no route to the switch the line says so and waits for its retry as for any passing fault;
// the network's return (or move) brings the retry forward, with the back-off begun afresh. A line
// that waits for nothing is left alone.
TEST_F(RegistrationControllerTest, TheNetworksReturnBringsAWaitingRetryForward) {
    RegistrationController& controller = make();
    controller.start();
    controller.onOutcome(
        ScriptedSipBackend::transportFailed(TransportFailure::noNetwork, "there is no network"));
    EXPECT_EQ(controller.lastError(),
              (RegistrationError{RegistrationErrorCategory::noNetwork, 0, "there is no network"}));
    EXPECT_EQ(lines().back(), "failed: no-network \u2014 there is no network, trying again");
    // Three failures: the next retry stands eight seconds off.
    for (int failure = 0; failure < 2; ++failure) {
        scheduler_.advanceMs(retryDelay());
        controller.onOutcome(
            ScriptedSipBackend::transportFailed(TransportFailure::noNetwork, "there is no network"));
    }
    ASSERT_EQ(retryDelay(), 8000);
    ASSERT_EQ(backend_.count(Kind::registration), 3u);

    controller.networkChanged();
    EXPECT_EQ(controller.state(), RegistrationState::registering);
    EXPECT_EQ(backend_.count(Kind::registration), 4u);
    EXPECT_EQ(lines()[lines().size() - 2], "the network moved; trying again now");
    controller.onOutcome(ScriptedSipBackend::transportFailed(TransportFailure::unreachable, "refused"));
    EXPECT_EQ(retryDelay(), 2000);

    scheduler_.advanceMs(2000);
    controller.onOutcome(ScriptedSipBackend::accepted());
    controller.networkChanged();
    EXPECT_EQ(controller.state(), RegistrationState::registered);
    EXPECT_EQ(backend_.count(Kind::registration), 5u);

    RegistrationController& refused = make();
    refused.start();
    refused.onOutcome(ScriptedSipBackend::answered(401, "Unauthorized"));
    ASSERT_FALSE(refused.retryPending());
    refused.networkChanged();
    EXPECT_EQ(refused.state(), RegistrationState::failed);
    EXPECT_EQ(backend_.count(Kind::registration), 6u);
}

// A switch that answered no REGISTER and answers again (a probe of it did) has its line tried at
// once, however far its back-off had grown; news of the network or of the switch leaves a line the
// switch refused or turned away to its back-off.
TEST_F(RegistrationControllerTest, TheSwitchAnsweringAgainBringsTheRetryForwardButNotForARefusal) {
    RegistrationController& controller = make();
    controller.start();
    for (int failure = 0; failure < 6; ++failure) {
        controller.onOutcome(ScriptedSipBackend::transportFailed(TransportFailure::timedOut, "no answer"));
        scheduler_.advanceMs(retryDelay());
    }
    controller.onOutcome(ScriptedSipBackend::transportFailed(TransportFailure::timedOut, "no answer"));
    ASSERT_EQ(retryDelay(), 128000);
    ASSERT_EQ(backend_.count(Kind::registration), 7u);

    controller.switchAnswers();
    EXPECT_EQ(controller.state(), RegistrationState::registering);
    EXPECT_EQ(backend_.count(Kind::registration), 8u);
    EXPECT_EQ(lines()[lines().size() - 2], "the switch answers again; trying again now");
    controller.onOutcome(ScriptedSipBackend::transportFailed(TransportFailure::timedOut, "no answer"));
    EXPECT_EQ(retryDelay(), 2000);
    controller.onOutcome(ScriptedSipBackend::accepted());
    controller.switchAnswers();
    EXPECT_EQ(controller.state(), RegistrationState::registered);
    EXPECT_EQ(backend_.count(Kind::registration), 8u);

    RegistrationController& unavailable = make();
    unavailable.start();
    unavailable.onOutcome(ScriptedSipBackend::answered(503, "Service Unavailable"));
    unavailable.onOutcome(ScriptedSipBackend::answered(503, "Service Unavailable"));
    ASSERT_TRUE(unavailable.retryPending());
    const std::int64_t waiting = retryDelay();
    unavailable.switchAnswers();
    unavailable.networkChanged();
    EXPECT_EQ(unavailable.state(), RegistrationState::failed);
    EXPECT_EQ(retryDelay(), waiting);
    EXPECT_EQ(backend_.count(Kind::registration), 9u);
}

TEST_F(RegistrationControllerTest, SilenceTimesOutAndTheRetryKeepsTheFloor) {
    draws_ = {0.0};
    RegistrationController& controller = make();
    controller.start();
    scheduler_.advanceMs(14999);
    EXPECT_EQ(controller.state(), RegistrationState::registering);
    scheduler_.advanceMs(1);
    EXPECT_EQ(controller.state(), RegistrationState::failed);
    EXPECT_EQ(controller.lastError(), (RegistrationError{RegistrationErrorCategory::registrarUnreachable, 0,
                                                         "the registrar did not answer in time"}));
    EXPECT_EQ(lines().back(),
              "failed: registrar-unreachable \u2014 the registrar did not answer in time, trying again");
    // The backoff drew 1600 ms, but attempts after a timeout start at least 32 s apart.
    EXPECT_EQ(retryDelay(), 17000);
    scheduler_.advanceMs(16999);
    EXPECT_EQ(backend_.count(Kind::registration), 1u);
    scheduler_.advanceMs(1);
    EXPECT_EQ(backend_.count(Kind::registration), 2u);
    EXPECT_EQ(controller.state(), RegistrationState::registering);
}

TEST_F(RegistrationControllerTest, AFailureAfterATimeoutIsNotHeldToTheFloor) {
    RegistrationController& controller = make();
    controller.start();
    scheduler_.advanceMs(15000);
    scheduler_.advanceMs(17000);
    ASSERT_EQ(backend_.count(Kind::registration), 2u);
    controller.onOutcome(ScriptedSipBackend::answered(503, "Busy"));
    EXPECT_EQ(retryDelay(), 4000);
}

TEST_F(RegistrationControllerTest, ALongerBackoffAfterATimeoutIsKept) {
    RegistrationController& controller = make();
    controller.start();
    for (int i = 0; i < 5; ++i) {
        controller.onOutcome(ScriptedSipBackend::answered(503, "Busy"));
        scheduler_.runNext();
    }
    scheduler_.advanceMs(15000);
    EXPECT_EQ(controller.lastError().category, RegistrationErrorCategory::registrarUnreachable);
    EXPECT_EQ(retryDelay(), 64000);
}

TEST_F(RegistrationControllerTest, BacksOffDoublingUpToFiveMinutes) {
    RegistrationController& controller = make();
    controller.start();
    const std::vector<std::int64_t> expected = {2000,  4000,   8000,   16000,  32000,
                                                64000, 128000, 256000, 300000, 300000};
    std::vector<std::int64_t> delays;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        controller.onOutcome(ScriptedSipBackend::answered(503, "Service Unavailable"));
        delays.push_back(retryDelay());
        ASSERT_TRUE(scheduler_.runNext());
        ASSERT_EQ(controller.state(), RegistrationState::registering);
    }
    EXPECT_EQ(delays, expected);
    EXPECT_EQ(backend_.count(Kind::registration), expected.size() + 1);
}

TEST_F(RegistrationControllerTest, JitterSpreadsTheFirstDelay) {
    draws_ = {0.0, 1.0};
    RegistrationController& controller = make();
    controller.start();
    controller.onOutcome(ScriptedSipBackend::answered(503, "x"));
    EXPECT_EQ(retryDelay(), 1600);
    controller.start();
    controller.onOutcome(ScriptedSipBackend::answered(503, "x"));
    EXPECT_EQ(retryDelay(), 2400);
}

TEST_F(RegistrationControllerTest, AnEmptyJitterSourceDrawsTheMiddle) {
    controller_ = std::make_unique<RegistrationController>(account_, backend_, scheduler_, kHostsPolicy,
                                                           nullptr, nullptr);
    controller_->start();
    controller_->onOutcome(ScriptedSipBackend::answered(503, "x"));
    EXPECT_EQ(retryDelay(), 2000);
    EXPECT_EQ(controller_->state(), RegistrationState::failed);
}

TEST_F(RegistrationControllerTest, SuccessResetsTheBackoff) {
    RegistrationController& controller = make();
    controller.start();
    for (int i = 0; i < 3; ++i) {
        controller.onOutcome(ScriptedSipBackend::answered(503, "x"));
        scheduler_.runNext();
    }
    controller.onOutcome(ScriptedSipBackend::accepted());
    controller.onOutcome(ScriptedSipBackend::answered(503, "x"));
    EXPECT_EQ(retryDelay(), 2000);
}

TEST_F(RegistrationControllerTest, StartTwiceSendsOneRegistration) {
    RegistrationController& controller = make();
    controller.start();
    controller.start();
    EXPECT_EQ(backend_.count(Kind::registration), 1u);
    controller.onOutcome(ScriptedSipBackend::accepted());
    controller.start();
    EXPECT_EQ(backend_.count(Kind::registration), 1u);
    EXPECT_EQ(lines().front(), "switched on, registering as sip:alice@pbx.example.org");
    EXPECT_EQ(lines().size(), 3u);
}

TEST_F(RegistrationControllerTest, StartAfterAFailureBeginsAfreshAndDropsTheRetry) {
    RegistrationController& controller = make();
    controller.start();
    for (int i = 0; i < 3; ++i) {
        controller.onOutcome(ScriptedSipBackend::answered(503, "x"));
        scheduler_.runNext();
    }
    controller.onOutcome(ScriptedSipBackend::answered(503, "x"));
    ASSERT_TRUE(controller.retryPending());
    controller.start();
    EXPECT_EQ(controller.state(), RegistrationState::registering);
    EXPECT_FALSE(controller.retryPending());
    EXPECT_EQ(scheduler_.pendingCount(), 1u);  // the attempt timer alone
    controller.onOutcome(ScriptedSipBackend::answered(503, "x"));
    EXPECT_EQ(retryDelay(), 2000);
}

TEST_F(RegistrationControllerTest, StopWhileOfflineOnlyLogs) {
    RegistrationController& controller = make();
    controller.stop();
    EXPECT_EQ(lines(), (std::vector<std::string>{"switched off"}));
    EXPECT_TRUE(reports_.empty());
    EXPECT_TRUE(backend_.requests.empty());
}

TEST_F(RegistrationControllerTest, StopWhenRegisteredUnregistersAndAnyAnswerEndsOffline) {
    for (const auto& answer : {ScriptedSipBackend::accepted(), ScriptedSipBackend::answered(500, "Oops"),
                               ScriptedSipBackend::transportFailed(TransportFailure::timedOut, "")}) {
        reports_.clear();
        backend_.requests.clear();
        RegistrationController& controller = registered();
        controller.stop();
        EXPECT_EQ(controller.state(), RegistrationState::unregistering);
        ASSERT_EQ(backend_.requests.back().kind, Kind::unregistration);
        EXPECT_EQ(backend_.requests.back().accountId, "account-1");
        EXPECT_EQ(reportedStates().back(), RegistrationState::unregistering);
        controller.onOutcome(answer);
        EXPECT_EQ(controller.state(), RegistrationState::offline);
        EXPECT_EQ(controller.lastError(), RegistrationError{});
        EXPECT_EQ(reportedStates().back(), RegistrationState::offline);
        EXPECT_FALSE(controller.retryPending());
        EXPECT_EQ(scheduler_.pendingCount(), 0u);
    }
    const auto all = lines();
    const auto tail = std::vector<std::string>(all.end() - 3, all.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"switched off", "unregistering", "offline"}));
}

TEST_F(RegistrationControllerTest, StopWhileRegisteringGoesOfflineAndIgnoresTheLateAnswer) {
    RegistrationController& controller = make();
    controller.start();
    controller.stop();
    EXPECT_EQ(controller.state(), RegistrationState::offline);
    EXPECT_EQ(backend_.count(Kind::unregistration), 0u);
    EXPECT_EQ(scheduler_.pendingCount(), 0u);
    const std::size_t reportsBefore = reports_.size();
    controller.onOutcome(ScriptedSipBackend::accepted());
    EXPECT_EQ(controller.state(), RegistrationState::offline);
    EXPECT_EQ(reports_.size(), reportsBefore);
}

TEST_F(RegistrationControllerTest, StopWhileARetryIsPendingCancelsIt) {
    RegistrationController& controller = make();
    controller.start();
    controller.onOutcome(ScriptedSipBackend::answered(503, "x"));
    ASSERT_TRUE(controller.retryPending());
    controller.stop();
    EXPECT_EQ(controller.state(), RegistrationState::offline);
    EXPECT_FALSE(controller.retryPending());
    EXPECT_EQ(controller.lastError(), RegistrationError{});
    EXPECT_EQ(backend_.count(Kind::unregistration), 0u);
    scheduler_.advanceMs(3600000);
    EXPECT_EQ(backend_.count(Kind::registration), 1u);
    EXPECT_EQ(reportedStates().back(), RegistrationState::offline);
}

TEST_F(RegistrationControllerTest, IgnoresOutcomesWhileOffline) {
    RegistrationController& controller = make();
    controller.onOutcome(ScriptedSipBackend::accepted());
    controller.onOutcome(ScriptedSipBackend::answered(503, "x"));
    EXPECT_EQ(controller.state(), RegistrationState::offline);
    EXPECT_TRUE(reports_.empty());
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(scheduler_.pendingCount(), 0u);
}

TEST_F(RegistrationControllerTest, ALateSuccessAfterATimeoutWins) {
    RegistrationController& controller = make();
    controller.start();
    scheduler_.advanceMs(15000);
    ASSERT_TRUE(controller.retryPending());
    controller.onOutcome(ScriptedSipBackend::accepted());
    EXPECT_EQ(controller.state(), RegistrationState::registered);
    EXPECT_FALSE(controller.retryPending());
    scheduler_.advanceMs(3600000);
    EXPECT_EQ(backend_.count(Kind::registration), 1u);
    EXPECT_EQ(controller.state(), RegistrationState::registered);
}

TEST_F(RegistrationControllerTest, RefreshesBeforeTheExpiryWithoutAStateChange) {
    RegistrationController& controller = registered(true);
    const std::size_t reportsBefore = reports_.size();
    EXPECT_EQ(scheduler_.msUntilNext(), 270000);
    scheduler_.advanceMs(269999);
    EXPECT_EQ(backend_.count(Kind::registration), 1u);
    scheduler_.advanceMs(1);
    EXPECT_EQ(backend_.count(Kind::registration), 2u);
    EXPECT_EQ(backend_.requests.back().account, account_);
    EXPECT_EQ(controller.state(), RegistrationState::registered);
    EXPECT_EQ(reports_.size(), reportsBefore);
    // The refresh is guarded by the attempt timer like any attempt.
    EXPECT_EQ(scheduler_.msUntilNext(), 15000);
    controller.onOutcome(ScriptedSipBackend::accepted());
    EXPECT_EQ(scheduler_.msUntilNext(), 270000);
    EXPECT_EQ(reportedStates().back(), RegistrationState::registered);
}

TEST_F(RegistrationControllerTest, AnUnansweredRefreshFails) {
    RegistrationController& controller = registered(true);
    scheduler_.advanceMs(270000 + 15000);
    EXPECT_EQ(controller.state(), RegistrationState::failed);
    EXPECT_EQ(controller.lastError().category, RegistrationErrorCategory::registrarUnreachable);
    EXPECT_TRUE(controller.retryPending());
}

TEST_F(RegistrationControllerTest, RefreshFollowsTheConfiguredExpiry) {
    account_.expirySeconds = 61;
    registered(true);
    EXPECT_EQ(scheduler_.msUntilNext(), 54900);
}

// A registrar may grant less than was asked: the refresh comes within what it granted.
TEST_F(RegistrationControllerTest, RefreshFollowsTheLifetimeTheRegistrarGranted) {
    struct Row {
        std::int64_t granted;
        std::int64_t refreshAfter;
    };
    // A tenth of the lifetime is left for the answer, and at least five seconds unless that is
    // more than half of it.
    for (const Row row : {Row{60, 54000}, Row{30, 25000}, Row{6, 3000}, Row{2, 1000}, Row{3600, 3240000}}) {
        SCOPED_TRACE(row.granted);
        RegistrationController& controller = make(kHostsPolicy, true);
        controller.start();
        RegistrationOutcome outcome = ScriptedSipBackend::accepted();
        outcome.grantedSeconds = row.granted;
        controller.onOutcome(outcome);
        EXPECT_EQ(scheduler_.msUntilNext(), row.refreshAfter);
        scheduler_.advanceMs(row.refreshAfter);
        EXPECT_EQ(backend_.requests.back().kind, Kind::registration);
        EXPECT_EQ(controller.state(), RegistrationState::registered);
        controller_.reset();
        backend_.requests.clear();
    }
}

// A registration that runs out while its refresh is unanswered is no longer registered, even when
// the attempt timer would wait longer.
TEST_F(RegistrationControllerTest, ARegistrationThatRunsOutUnrenewedFails) {
    RegistrationController& controller = make(kHostsPolicy, true);
    controller.start();
    RegistrationOutcome outcome = ScriptedSipBackend::accepted();
    outcome.grantedSeconds = 4;
    controller.onOutcome(outcome);
    scheduler_.advanceMs(2000);
    ASSERT_EQ(backend_.count(Kind::registration), 2u);
    scheduler_.advanceMs(1999);
    EXPECT_EQ(controller.state(), RegistrationState::registered);
    scheduler_.advanceMs(1);
    EXPECT_EQ(controller.state(), RegistrationState::failed);
    EXPECT_EQ(controller.lastError().category, RegistrationErrorCategory::registrarUnreachable);
    EXPECT_EQ(controller.lastError().reason, "the registration ran out before the switch renewed it");
    EXPECT_TRUE(controller.retryPending());
    EXPECT_EQ(reportedStates().back(), RegistrationState::failed);
    // Without an attempt timer the end of the registration still guards the refresh.
    controller_.reset();
    RegistrationController& untimed = make({{2000, 300000, 2.0, 0.2}, 0, 32000}, true);
    untimed.start();
    untimed.onOutcome(outcome);
    scheduler_.advanceMs(4000);
    EXPECT_EQ(untimed.state(), RegistrationState::failed);
}

TEST_F(RegistrationControllerTest, SwitchingSelfRefreshOffCancelsThePendingRefresh) {
    RegistrationController& controller = registered(true);
    ASSERT_EQ(scheduler_.pendingCount(), 1u);
    controller.setSelfRefresh(false);
    EXPECT_EQ(scheduler_.pendingCount(), 0u);
    scheduler_.advanceMs(3600000);
    EXPECT_EQ(backend_.count(Kind::registration), 1u);
    controller.setSelfRefresh(true);
    EXPECT_EQ(scheduler_.pendingCount(), 0u);
    controller.onOutcome(ScriptedSipBackend::accepted());
    EXPECT_EQ(scheduler_.msUntilNext(), 270000);
}

TEST_F(RegistrationControllerTest, WithoutAnAttemptTimeoutSilenceStaysRegistering) {
    RegistrationController& controller = make({{2000, 300000, 2.0, 0.2}, 0, 32000});
    controller.start();
    EXPECT_EQ(scheduler_.pendingCount(), 0u);
    scheduler_.advanceMs(3600000);
    EXPECT_EQ(controller.state(), RegistrationState::registering);
}

TEST_F(RegistrationControllerTest, DestructionCancelsTimersAndSendsNothing) {
    RegistrationController& controller = make();
    controller.start();
    controller.onOutcome(ScriptedSipBackend::answered(503, "x"));
    ASSERT_EQ(scheduler_.pendingCount(), 1u);
    const std::size_t requestsBefore = backend_.requests.size();
    controller_.reset();
    EXPECT_EQ(scheduler_.pendingCount(), 0u);
    scheduler_.advanceMs(3600000);
    EXPECT_EQ(backend_.requests.size(), requestsBefore);
}

}  // namespace
}  // namespace tovalin::core
