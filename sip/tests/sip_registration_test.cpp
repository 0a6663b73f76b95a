// Keeping a line registered, with the core's engine over the SIP backend as the programs join them:
// refreshes within the lifetime a registrar grants (kamailio cutting it short, SIPp refusing a
// refresh), a 423's Min-Expires, OPTIONS answered, UDP keep-alives, and the listeners following
// the route to the switch. Every peer is on 127.0.0.1, the lifetimes are seconds long.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "sip_peers.h"
#include "tovalin/core/telephony/engine.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;
using testing::CapturedLog;
using testing::OutcomeRecorder;
using testing::Registrar;
using testing::Sipp;

const auto* const environment = ::testing::AddGlobalTestEnvironment(new testing::RegistrarEnvironment);

// Retries come soon, so that a test sees one; the attempt timer is the hosts'.
constexpr core::RegistrationPolicy kQuickRetries{{300, 5000, 2.0, 0.0}, 15000, 0};

core::AccountConfig aliceAt(std::uint16_t port) {
    core::AccountConfig config;
    config.id = "a1";
    config.username = "alice";
    config.domain = "127.0.0.1";
    config.port = port;
    config.expirySeconds = 30;
    return config;
}

struct Report {
    std::chrono::steady_clock::time_point at;
    core::RegistrationState state;
    core::RegistrationError error;
};

class StateRecorder : public core::EngineListener {
public:
    void onRegistrationStateChanged(const std::string&, core::RegistrationState state,
                                    const core::RegistrationError& error) override {
        reports.push_back({std::chrono::steady_clock::now(), state, error});
    }
    std::vector<core::RegistrationState> changes() const {
        std::vector<core::RegistrationState> states;
        for (const Report& report : reports) {
            if (states.empty() || states.back() != report.state) {
                states.push_back(report.state);
            }
        }
        return states;
    }
    std::vector<Report> reports;
};

class IncomingRecorder : public testing::OrderRecorder {
public:
    void onIncomingCall(const core::IncomingCall& call) override { incoming.push_back(call); }
    std::vector<core::IncomingCall> incoming;
};

// The REGISTERs the registrar judged (those with credentials) with the lifetime each asked for,
// and its answers to them.
std::vector<std::string> registrationExchange(const std::vector<core::SipMessage>& messages) {
    const std::regex expires(R"(\nExpires: *(\d+))");
    std::vector<std::string> seen;
    for (const core::SipMessage& message : messages) {
        std::smatch found;
        if (message.direction == core::SipDirection::out && message.summary.starts_with("REGISTER ") &&
            message.text.find("\nAuthorization") != std::string::npos) {
            seen.push_back(std::regex_search(message.text, found, expires) ? "REGISTER " + found[1].str()
                                                                           : "REGISTER");
        } else if (message.direction == core::SipDirection::in && message.summary.ends_with("(REGISTER)") &&
                   !message.summary.starts_with("401")) {
            seen.push_back(message.summary.substr(0, 3));
        }
    }
    return seen;
}

class RegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<CapturedLog>();
        core::Logger::instance().setSink(log);
        core::Logger::instance().setLevel(core::LogLevel::debug);
        passwords.set("alice@127.0.0.1", "alice-secret");
    }
    void TearDown() override {
        engine.reset();
        if (backend) {
            EXPECT_EQ(testing::nonLoopbackAddresses(trace.messages()), std::vector<std::string>{});
        }
        backend.reset();
        core::Logger::instance().setSink(nullptr);
    }

    SipBackend& startBackend(SipOptions options = testing::loopbackWithoutSound()) {
        backend = std::make_unique<SipBackend>(loop, passwords, std::move(options));
        backend->setTraceSink(&trace);
        backend->setCallObserver(&calls);
        EXPECT_EQ(backend->start(), std::nullopt);
        return *backend;
    }

    // The engine over the backend, as both programs make it, with alice's line switched on.
    void registerAlice(std::uint16_t registrarPort) {
        startBackend();
        engine = std::make_unique<core::Engine>(*backend, loop, kQuickRetries, nullptr);
        engine->setListener(&states);
        ASSERT_EQ(engine->addAccount(aliceAt(registrarPort)), core::ConfigProblem::none);
        engine->startRegistration("a1");
    }

    bool reached(core::RegistrationState state, std::chrono::milliseconds limit) {
        return testing::runUntil(
            loop, [&] { return !states.reports.empty() && states.reports.back().state == state; }, limit);
    }

    core::EventLoop loop;
    core::InMemoryCredentialProvider passwords;
    core::SipTrace trace{2000, 10'000'000};
    StateRecorder states;
    IncomingRecorder calls;
    std::shared_ptr<CapturedLog> log;
    std::unique_ptr<SipBackend> backend;
    std::unique_ptr<core::Engine> engine;
};

// Asked for 30 s, granted 2: the line is renewed within every 2 s, for more than three lifetimes,
// and a call through the registrar still reaches it.
TEST_F(RegistrationTest, ALineIsRefreshedWithinTheLifetimeGrantedAndACallThroughTheRegistrarRingsAfterward) {
    Registrar granting;
    granting.minExpires = 1;
    granting.maxExpires = 2;
    ASSERT_TRUE(granting.start()) << granting.log();
    registerAlice(granting.port);
    ASSERT_TRUE(reached(core::RegistrationState::registered, 10s)) << granting.log();
    const auto first = states.reports.back().at;
    // The first binding and six refreshes: three lifetimes of 2 s, renewed halfway through each.
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return granting.bindingsSaved("alice", backend->boundPort()) >= 7; }, 20s))
        << granting.log();
    EXPECT_GE(std::chrono::steady_clock::now() - first, 5900ms);
    EXPECT_EQ(states.changes(),
              (std::vector{core::RegistrationState::registering, core::RegistrationState::registered}));
    for (std::size_t at = 1; at < states.reports.size(); ++at) {
        EXPECT_LT(states.reports[at].at - states.reports[at - 1].at, 2s) << "report " << at;
    }

    Sipp caller;
    ASSERT_TRUE(caller.launch("uac_cancelled.xml",
                              {{"HEADERS", ""}, {"REQUEST_USER", "alice"}, {"TO_USER", "alice"}},
                              granting.port));
    EXPECT_EQ(caller.wait(15s), 0) << caller.output() << granting.log();
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return !calls.incoming.empty(); }, 5s));
    EXPECT_EQ(calls.incoming.front().accountId, "a1");
}

// A registrar typed with its own port is registered with there, whatever port the line names (no
// one listens on 5070 here), and no address the line sends to carries a second port after it.
TEST_F(RegistrationTest, ARegistrarTypedWithItsPortIsReachedThereWithNoSecondPort) {
    const std::uint16_t registrarPort = testing::RegistrarEnvironment::peer().port;
    const std::string registrar = "127.0.0.1:" + std::to_string(registrarPort);
    for (const std::uint16_t linePort : {std::uint16_t{5060}, std::uint16_t{5070}}) {
        SCOPED_TRACE(linePort);
        startBackend();
        engine = std::make_unique<core::Engine>(*backend, loop, kQuickRetries, nullptr);
        engine->setListener(&states);
        core::AccountConfig line = aliceAt(linePort);
        line.registrar = registrar;
        ASSERT_EQ(engine->addAccount(line), core::ConfigProblem::none);
        engine->startRegistration("a1");
        EXPECT_TRUE(reached(core::RegistrationState::registered, 10s));
        std::size_t registers = 0;
        for (const core::SipMessage& message : trace.messages()) {
            if (message.direction != core::SipDirection::out) {
                continue;
            }
            if (message.text.starts_with("REGISTER ")) {
                ++registers;
                EXPECT_TRUE(message.text.starts_with("REGISTER sip:" + registrar + " SIP/2.0\r\n"))
                    << message.text;
            }
            EXPECT_EQ(message.text.find(registrar + ":"), std::string::npos) << message.text;
        }
        EXPECT_GE(registers, 1U);
        EXPECT_EQ(testing::nonLoopbackAddresses(trace.messages()), std::vector<std::string>{});
        engine.reset();
        backend.reset();
        trace.clear();
        states.reports.clear();
    }
}

// A refresh refused is a failure the window shows, and the line is tried again.
TEST_F(RegistrationTest, ARegistrarThatRefusesARefreshTurnsTheLineToFailedAndTheRetryRegistersIt) {
    Sipp registrar;
    ASSERT_TRUE(registrar.launch("uas_registrar_refuses.xml", {}, 0)) << registrar.output();
    registerAlice(registrar.port);
    ASSERT_TRUE(reached(core::RegistrationState::failed, 10s)) << registrar.output();
    EXPECT_EQ(states.reports.back().error.category, core::RegistrationErrorCategory::serverUnavailable);
    EXPECT_EQ(states.reports.back().error.code, 503);
    EXPECT_TRUE(engine->retryPending("a1"));
    ASSERT_TRUE(reached(core::RegistrationState::registered, 10s)) << registrar.output();
    EXPECT_EQ(states.changes(),
              (std::vector{core::RegistrationState::registering, core::RegistrationState::registered,
                           core::RegistrationState::failed, core::RegistrationState::registering,
                           core::RegistrationState::registered}));
    engine->stopRegistration("a1");
    ASSERT_TRUE(reached(core::RegistrationState::offline, 5s)) << registrar.output();
    EXPECT_EQ(registrar.wait(5s), 0) << registrar.output();
}

// What a registrar grants is what the outcome tells the core; one that takes no lifetime as short
// as asked says so with 423 and its Min-Expires, which is asked for at once and from then on.
TEST_F(RegistrationTest, TheLifetimeGrantedIsToldAndAnIntervalTooBriefIsAskedAgainWithTheLeast) {
    struct Row {
        std::string what;
        int minExpires;
        int maxExpires;
        bool refusesBrief;
        std::int64_t granted;
        std::vector<std::string> exchange;
    };
    const std::vector<Row> rows = {
        {"as asked", 1, 0, false, 30, {"REGISTER 30", "200", "REGISTER 30", "200"}},
        {"cut to the most", 1, 2, false, 2, {"REGISTER 30", "200", "REGISTER 30", "200"}},
        {"too brief", 45, 0, true, 45, {"REGISTER 30", "423", "REGISTER 45", "200", "REGISTER 45", "200"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Registrar registrar;
        registrar.minExpires = row.minExpires;
        registrar.maxExpires = row.maxExpires;
        registrar.refusesBriefIntervals = row.refusesBrief;
        ASSERT_TRUE(registrar.start()) << registrar.log();
        trace.clear();
        startBackend();
        OutcomeRecorder outcomes;
        backend->setObserver(&outcomes);
        // The first registration and its refresh.
        for (std::size_t asked = 1; asked <= 2; ++asked) {
            backend->requestRegistration(aliceAt(registrar.port));
            ASSERT_TRUE(testing::runUntil(
                loop, [&] { return outcomes.seen.size() == asked; }, 10s))
                << registrar.log();
            const core::RegistrationOutcome& outcome = outcomes.seen.back().outcome;
            EXPECT_TRUE(outcome.succeeded) << outcome.code << " " << outcome.reason;
            EXPECT_EQ(outcome.grantedSeconds, row.granted);
        }
        EXPECT_EQ(registrationExchange(trace.messages()), row.exchange);
        backend->setObserver(nullptr);
        EXPECT_EQ(testing::nonLoopbackAddresses(trace.messages()), std::vector<std::string>{});
        backend.reset();
    }
}

TEST_F(RegistrationTest, OptionsAreAnsweredInAndOutOfACall) {
    startBackend();
    OutcomeRecorder outcomes;
    ASSERT_EQ(testing::startWithAlice(*backend, loop, passwords, outcomes,
                                      testing::RegistrarEnvironment::peer().port),
              "");
    for (const std::string scenario : {"uac_options.xml", "uac_options_in_call.xml"}) {
        SCOPED_TRACE(scenario);
        Sipp asker;
        ASSERT_TRUE(asker.launch(scenario, {}, backend->boundPort()));
        ASSERT_TRUE(testing::runUntil(
            loop, [&] { return asker.finished(); }, 15s))
            << asker.output();
        EXPECT_EQ(asker.wait(0ms), 0) << asker.output();
    }
    EXPECT_EQ(calls.incoming.size(), 1u);
}

// The registrar of a line over UDP is a socket of the test's own: it answers the REGISTER and then
// hears the line's keep-alives, which the trace does not show as messages.
TEST_F(RegistrationTest, ARegisteredUdpLineSendsKeepAlivesToItsRegistrar) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    ASSERT_GE(socket, 0);
    sockaddr_in own{};
    own.sin_family = AF_INET;
    own.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&own), sizeof own), 0);
    socklen_t length = sizeof own;
    ASSERT_EQ(::getsockname(socket, reinterpret_cast<sockaddr*>(&own), &length), 0);

    SipOptions options = testing::loopbackWithoutSound();
    options.keepAliveSeconds = 1;
    startBackend(options);
    OutcomeRecorder outcomes;
    backend->setObserver(&outcomes);
    backend->requestRegistration(aliceAt(ntohs(own.sin_port)));

    // What arrives, in order; each REGISTER is answered 200 for a minute.
    std::vector<std::string> heard;
    const auto answerWhatCame = [&] {
        char buffer[4096];
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t got =
            ::recvfrom(socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got <= 0) {
            return;
        }
        const std::string request(buffer, static_cast<std::size_t>(got));
        heard.push_back(request.starts_with("REGISTER ") ? "REGISTER" : request);
        if (!request.starts_with("REGISTER ")) {
            return;
        }
        std::string answer = "SIP/2.0 200 OK\r\n";
        for (const char* name : {"Via:", "From:", "To:", "Call-ID:", "CSeq:"}) {
            const std::size_t at = request.find(std::string("\r\n") + name);
            if (at != std::string::npos) {
                answer += request.substr(at + 2, request.find("\r\n", at + 2) - at - 2);
                answer += std::string(name) == "To:" ? ";tag=keeper\r\n" : "\r\n";
            }
        }
        answer += "Expires: 60\r\nContent-Length: 0\r\n\r\n";
        ::sendto(socket, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
    };
    const auto keepAlives = [&] { return std::count(heard.begin(), heard.end(), "\r\n"); };
    ASSERT_TRUE(testing::runUntil(
        loop,
        [&] {
            answerWhatCame();
            return keepAlives() >= 2;
        },
        10s))
        << ::testing::PrintToString(heard);
    // Its unregistration is answered too, so the backend need not wait for it as it stops.
    backend->forgetAccount("a1");
    EXPECT_TRUE(testing::runUntil(
        loop,
        [&] {
            answerWhatCame();
            return std::count(heard.begin(), heard.end(), "REGISTER") >= 2;
        },
        5s));
    ::close(socket);
    ASSERT_FALSE(outcomes.seen.empty());
    EXPECT_TRUE(outcomes.seen.front().outcome.succeeded);
    EXPECT_EQ(heard.front(), "REGISTER");
    for (const core::SipMessage& message : trace.messages()) {
        EXPECT_NE(message.summary.find("REGISTER"), std::string::npos) << message.text;
    }
}

// A phone started on another address than the one this machine reaches the switch from (the first
// start of the program, before any line was known) moves its listeners there before it registers:
// the registrar binds the address it can reach.
TEST_F(RegistrationTest, TheListenersFollowTheRouteToTheSwitchBeforeTheLineRegisters) {
    SipOptions options = testing::loopbackWithoutSound();
    options.localAddress = "127.0.0.2";
    options.followRoute = true;
    startBackend(options);
    OutcomeRecorder outcomes;
    backend->setObserver(&outcomes);
    Registrar& registrar = testing::RegistrarEnvironment::peer();
    backend->requestRegistration(aliceAt(registrar.port));
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return !outcomes.seen.empty(); }, 10s))
        << registrar.log();
    EXPECT_TRUE(outcomes.seen.back().outcome.succeeded) << outcomes.seen.back().outcome.reason;
    EXPECT_TRUE(registrar.binds("alice", "alice-secret", backend->boundPort())) << registrar.log();
    EXPECT_TRUE(
        log->contains(core::LogLevel::info,
                      "this machine reaches the switch from 127.0.0.1 now, no longer from 127.0.0.2"));
    for (const core::SipMessage& message : trace.messages()) {
        EXPECT_EQ(message.text.find("127.0.0.2"), std::string::npos) << message.text;
    }
}

}  // namespace
}  // namespace tovalin::sip
