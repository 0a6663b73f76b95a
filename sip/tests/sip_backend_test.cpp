// The SIP backend against real peers on 127.0.0.1: kamailio as registrar (UDP, TCP, TLS) and SIPp
// as an outbound proxy.
#include "tovalin/sip/sip_backend.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "sip_peers.h"
#include "tovalin/sip/stack_logging.h"
#include "tovalin/core/telephony/sip_trace.h"
#include "tovalin/core/foundation/version.h"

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

SipOptions loopbackOptions() {
    SipOptions options;
    options.localAddress = "127.0.0.1";
    options.noSound = true;
    return options;
}

core::AccountConfig account(std::string id, std::string user, core::SipTransport transport, std::uint16_t port) {
    core::AccountConfig config;
    config.id = std::move(id);
    config.username = std::move(user);
    config.domain = "127.0.0.1";
    config.port = port;
    config.transport = transport;
    config.expirySeconds = 120;
    return config;
}

// Every IPv4 address in the trace, in the texts and the address fields, is a loopback one.
void expectOnlyLoopback(const std::vector<core::SipMessage>& messages) {
    EXPECT_EQ(testing::nonLoopbackAddresses(messages), std::vector<std::string>{});
}

bool udpPortFree(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0;
    ::close(fd);
    return free;
}

class SipBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<CapturedLog>();
        core::Logger::instance().setSink(log);
        core::Logger::instance().setLevel(core::LogLevel::debug);
    }
    void TearDown() override {
        backend.reset();
        core::Logger::instance().setSink(nullptr);
    }

    SipBackend& make(SipOptions options = loopbackOptions()) {
        backend = std::make_unique<SipBackend>(loop, passwords, std::move(options));
        backend->setObserver(&outcomes);
        backend->setTraceSink(&trace);
        backend->setCallObserver(&orders);
        return *backend;
    }

    core::RegistrationOutcome registerAndWait(const core::AccountConfig& config) {
        const std::size_t before = outcomes.seen.size();
        backend->requestRegistration(config);
        EXPECT_TRUE(testing::runUntil(loop, [&] { return outcomes.seen.size() > before; }, 20s))
            << registrar->log();
        return outcomes.seen.size() > before ? outcomes.seen.back().outcome : core::RegistrationOutcome{};
    }

    core::EventLoop loop;
    core::InMemoryCredentialProvider passwords;
    core::SipTrace trace{1000, 10'000'000};
    OutcomeRecorder outcomes;
    OrderRecorder orders;
    std::shared_ptr<CapturedLog> log;
    std::unique_ptr<SipBackend> backend;
};

TEST_F(SipBackendTest, StartsOnAChosenPortAndLeavesNoSocketBehind) {
    SipBackend& sip = make();
    EXPECT_FALSE(sip.running());
    EXPECT_EQ(sip.boundPort(), 0);
    ASSERT_EQ(sip.start(), std::nullopt);
    EXPECT_TRUE(sip.running());
    const std::uint16_t port = sip.boundPort();
    ASSERT_NE(port, 0);
    EXPECT_FALSE(udpPortFree(port));
    EXPECT_TRUE(testing::acceptsConnections(port)) << "TCP listens on the UDP port";
    EXPECT_TRUE(log->contains(core::LogLevel::info, "audio: null device (no hardware in use)"));
    EXPECT_TRUE(log->contains(core::LogLevel::info, "TLS through openssl, "));
    // Its threads say what they are.
    const auto names = [] {
        std::string all;
        for (const std::string& name : testing::threadNames()) {
            all += name + " ";
        }
        return all;
    };
    EXPECT_EQ(testing::threadsNamed("tovalin-stack"), 1) << names();
    EXPECT_EQ(testing::threadsNamed("tovalin-watch"), 1) << names();
    // The bridge's clock is a timer of the stack's, and nothing asks for it yet.
    EXPECT_EQ(sip.conferenceBridge().demand(), ConferenceBridge::Demand{});
    sip.stop();
    EXPECT_EQ(testing::threadsNamed("tovalin-stack"), 0);
    EXPECT_EQ(testing::threadsNamed("tovalin-watch"), 0);
    EXPECT_FALSE(sip.running());
    EXPECT_EQ(sip.boundPort(), 0);
    EXPECT_TRUE(udpPortFree(port));
    EXPECT_FALSE(testing::acceptsConnections(port));
}

// The stack's own lines go to the log under "pjsip" at their mapped level; the echo canceller's
// starvation lines are only counted, and stopping writes their summary.
TEST_F(SipBackendTest, StackLinesAreLoggedAsPjsipAndStoppingSummarisesTheStarvation) {
    SipBackend& sip = make();
    ASSERT_EQ(sip.start(), std::nullopt);
    const std::string warning = "udp: something the stack warns of\r\n";
    writeStackLog(2, warning.c_str(), static_cast<int>(warning.size()));
    for (int n = 0; n < 3; ++n) {
        const std::string starved = "ec0x1: (your application is buggy and/or got xruns)\r\n";
        writeStackLog(2, starved.c_str(), static_cast<int>(starved.size()));
    }
    const auto pjsip = [&](core::LogLevel level, const std::string& start) {
        const auto lines = log->lines();
        return std::count_if(lines.begin(), lines.end(), [&](const CapturedLog::Line& line) {
            return line.component == "pjsip" && line.level == level && line.message.starts_with(start);
        });
    };
    EXPECT_EQ(pjsip(core::LogLevel::warning, "udp: something the stack warns of"), 1);
    EXPECT_EQ(pjsip(core::LogLevel::warning, "ec0x1"), 0);
    EXPECT_EQ(pjsip(core::LogLevel::info, "the echo canceller was starved"), 0);
    sip.stop();
    EXPECT_EQ(pjsip(core::LogLevel::info, "the echo canceller was starved 3 times in 0 s"), 1);
}

TEST_F(SipBackendTest, StopIsSafeBeforeStartTwiceAndStartsAgain) {
    SipBackend& sip = make();
    sip.stop();
    sip.stop();
    ASSERT_EQ(sip.start(), std::nullopt);
    const std::uint16_t first = sip.boundPort();
    EXPECT_EQ(sip.start(), std::nullopt);
    EXPECT_EQ(sip.boundPort(), first) << "a second start while running changes nothing";
    sip.stop();
    sip.stop();
    ASSERT_EQ(sip.start(), std::nullopt);
    EXPECT_TRUE(sip.running());
    EXPECT_NE(sip.boundPort(), 0);
}

TEST_F(SipBackendTest, TakesAnyTcpPortWhenTheUdpPortIsTakenForTcp) {
    const std::uint16_t port = testing::freePort();
    const int blocker = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(blocker, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
    SipOptions options = loopbackOptions();
    options.localPort = port;
    SipBackend& sip = make(options);
    EXPECT_EQ(sip.start(), std::nullopt);
    EXPECT_EQ(sip.boundPort(), port);
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "could not bind TCP to the same port as UDP (" +
                                                           std::to_string(port) + "): "));
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "; taking any free port instead"));
    ::close(blocker);
}

TEST_F(SipBackendTest, AFailedStartSaysSoAndStopsCleanly) {
    const std::uint16_t port = testing::freePort();
    const int blocker = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(blocker, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
    SipOptions options = loopbackOptions();
    options.localPort = port;
    SipBackend& sip = make(options);
    const auto failure = sip.start();
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->starts_with("failed to start the SIP stack:")) << *failure;
    EXPECT_FALSE(sip.running());
    EXPECT_EQ(sip.boundPort(), 0);
    sip.stop();
    sip.stop();
    ::close(blocker);
}

TEST_F(SipBackendTest, RegistrationWhileStoppedIsRefusedAsUnreachable) {
    make();
    const auto outcome = registerAndWait(account("a1", "alice", core::SipTransport::udp, registrar->port));
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.failure, core::TransportFailure::unreachable);
    EXPECT_EQ(outcome.reason, "SIP stack not started");
}

TEST_F(SipBackendTest, RegistersOverUdpWithTheRightPasswordAndTracesNoSecret) {
    passwords.set("alice@127.0.0.1", "alice-secret");
    ASSERT_EQ(make().start(), std::nullopt);
    const auto outcome = registerAndWait(account("a1", "alice", core::SipTransport::udp, registrar->port));
    EXPECT_TRUE(outcome.succeeded) << outcome.reason;
    EXPECT_EQ(outcome.code, 200);
    EXPECT_EQ(outcome.failure, core::TransportFailure::none);
    EXPECT_EQ(outcome.server, "tovalin-test-registrar");
    EXPECT_EQ(outcomes.seen.size(), 1u) << "one request, one outcome";

    const auto messages = trace.messages();
    // Counted by sequence number: on a busy machine a request may be sent again before its answer
    // comes, and the registrar answers each copy.
    const std::regex sequenceHeader(R"(\nCSeq: *(\d+))");
    const auto sequenceOf = [&](const std::string& text) {
        std::smatch found;
        return std::regex_search(text, found, sequenceHeader) ? found[1].str() : std::string();
    };
    std::set<std::string> registers;
    std::set<std::string> challenges;
    for (const core::SipMessage& message : messages) {
        EXPECT_EQ(message.text.find("alice-secret"), std::string::npos);
        EXPECT_EQ(message.transport, "UDP");
        if (message.direction == core::SipDirection::out && message.summary.starts_with("REGISTER sip:127.0.0.1")) {
            registers.insert(sequenceOf(message.text));
            EXPECT_NE(message.text.find("User-Agent: " + std::string(core::userAgent())), std::string::npos);
            EXPECT_FALSE(message.callId.empty());
            EXPECT_EQ(message.peer, "127.0.0.1:" + std::to_string(registrar->port));
        }
        if (message.direction == core::SipDirection::in && message.summary == "401 Unauthorized (REGISTER)") {
            challenges.insert(sequenceOf(message.text));
        }
        // The digest answer never shows: the Authorization value is redacted.
        EXPECT_FALSE(std::regex_search(message.text, std::regex(R"(response="?[0-9a-f]{32})"))) << message.text;
    }
    EXPECT_EQ(registers.size(), 2u) << "the first REGISTER and its answer to the challenge";
    EXPECT_EQ(challenges.size(), 1u);
    EXPECT_FALSE(registers.contains("")) << "every REGISTER has its sequence number";
    expectOnlyLoopback(messages);
}

// A password the provider has not read yet (a keyring waiting to be unlocked) is waited for: the line is
// told so at once and nothing goes to the registrar, which would take a REGISTER without one for a wrong
// login; once it is read, the line registers.
TEST_F(SipBackendTest, ALineWhosePasswordIsNotReadYetWaitsAndSendsNothing) {
    struct ReadLater final : core::ICredentialProvider {
        std::atomic<bool> read{false};
        std::optional<std::string> password(std::string_view name) const override {
            return name == "alice@127.0.0.1" ? std::optional<std::string>("alice-secret") : std::nullopt;
        }
        bool passwordReady(const core::AccountConfig&) const override { return read; }
    } keyring;
    backend = std::make_unique<SipBackend>(loop, keyring, loopbackOptions());
    backend->setObserver(&outcomes);
    backend->setTraceSink(&trace);
    ASSERT_EQ(backend->start(), std::nullopt);
    const core::AccountConfig line = account("a1", "alice", core::SipTransport::udp, registrar->port);
    const auto waiting = registerAndWait(line);
    EXPECT_FALSE(waiting.succeeded);
    EXPECT_EQ(waiting.failure, core::TransportFailure::keyringLocked);
    EXPECT_EQ(waiting.reason, "waiting for the keyring to be unlocked");
    EXPECT_EQ(core::classify(waiting).category, core::RegistrationErrorCategory::keyringLocked);
    EXPECT_TRUE(trace.messages().empty()) << trace.messages().front().summary;

    keyring.read = true;
    const auto registered = registerAndWait(line);
    EXPECT_TRUE(registered.succeeded) << registered.reason;
    backend.reset();
}

TEST_F(SipBackendTest, RegistersOverTcp) {
    passwords.set("bob@127.0.0.1", "bob-secret");
    ASSERT_EQ(make().start(), std::nullopt);
    const auto outcome = registerAndWait(account("b1", "bob", core::SipTransport::tcp, registrar->port));
    EXPECT_TRUE(outcome.succeeded) << outcome.reason;
    EXPECT_EQ(outcome.code, 200);
    const auto messages = trace.messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front().transport, "TCP");
    expectOnlyLoopback(messages);
}

// Flushing the transports closes the listeners too: the stack opens them again where they were,
// so every line registers again after the machine's addresses moved.
TEST_F(SipBackendTest, LinesRegisterAgainThroughTheSamePortAfterTheAddressesMoved) {
    passwords.set("alice@127.0.0.1", "alice-secret");
    passwords.set("bob@127.0.0.1", "bob-secret");
    ASSERT_EQ(make().start(), std::nullopt);
    const std::uint16_t port = backend->boundPort();
    const std::vector<core::AccountConfig> lines = {account("a1", "alice", core::SipTransport::udp, registrar->port),
                                                    account("b1", "bob", core::SipTransport::tcp, registrar->port)};
    for (const core::AccountConfig& line : lines) {
        ASSERT_TRUE(registerAndWait(line).succeeded) << line.id;
    }
    backend->addressesChanged();
    for (const core::AccountConfig& line : lines) {
        const auto outcome = registerAndWait(line);
        EXPECT_TRUE(outcome.succeeded) << line.id << ": " << outcome.reason;
    }
    EXPECT_EQ(backend->boundPort(), port);
    EXPECT_TRUE(log->contains(core::LogLevel::info, "this machine's addresses moved; the listeners are open again"));
}

TEST_F(SipBackendTest, UsesThePasswordKeptUnderTheAccountId) {
    passwords.set("a2", "alice-secret");
    ASSERT_EQ(make().start(), std::nullopt);
    const auto outcome = registerAndWait(account("a2", "alice", core::SipTransport::udp, registrar->port));
    EXPECT_TRUE(outcome.succeeded) << outcome.reason;
}

TEST_F(SipBackendTest, AWrongPasswordEndsWithTheRegistrarsRefusal) {
    passwords.set("alice@127.0.0.1", "not-the-password");
    ASSERT_EQ(make().start(), std::nullopt);
    const auto outcome = registerAndWait(account("a1", "alice", core::SipTransport::udp, registrar->port));
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.code, 401);
    EXPECT_EQ(outcome.failure, core::TransportFailure::none);
    // The stack does not try again by itself.
    loop.runFor(300);
    EXPECT_EQ(outcomes.seen.size(), 1u);
}

TEST_F(SipBackendTest, AnUnknownUserIsNotFound) {
    ASSERT_EQ(make().start(), std::nullopt);
    const auto outcome = registerAndWait(account("c1", "carol", core::SipTransport::udp, registrar->port));
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.code, 404);
    EXPECT_EQ(outcome.failure, core::TransportFailure::none);
}

TEST_F(SipBackendTest, UnregistrationAnsweredWith200IsNoSuccess) {
    passwords.set("alice@127.0.0.1", "alice-secret");
    ASSERT_EQ(make().start(), std::nullopt);
    ASSERT_TRUE(registerAndWait(account("a1", "alice", core::SipTransport::udp, registrar->port)).succeeded);
    backend->requestUnregistration("a1");
    ASSERT_TRUE(testing::runUntil(loop, [&] { return outcomes.seen.size() == 2; }, 20s));
    const auto& outcome = outcomes.seen.back().outcome;
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.code, 200);
    EXPECT_EQ(outcome.failure, core::TransportFailure::none);
    bool sawExpiryZero = false;
    for (const core::SipMessage& message : trace.messages()) {
        sawExpiryZero = sawExpiryZero ||
                        (message.direction == core::SipDirection::out && message.text.find("Expires: 0") != std::string::npos);
    }
    EXPECT_TRUE(sawExpiryZero);
}

TEST_F(SipBackendTest, UnregisteringAnUnknownLineSaysNotRegistered) {
    ASSERT_EQ(make().start(), std::nullopt);
    backend->requestUnregistration("nobody");
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !outcomes.seen.empty(); }, 5s));
    EXPECT_EQ(outcomes.seen.back().outcome.reason, "not registered");
    EXPECT_EQ(outcomes.seen.back().outcome.code, 0);
}

TEST_F(SipBackendTest, ANameThatDoesNotResolveIsSaidSo) {
    ASSERT_EQ(make().start(), std::nullopt);
    auto config = account("a1", "alice", core::SipTransport::udp, 5060);
    config.domain = "switch.example.invalid";
    const auto outcome = registerAndWait(config);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.failure, core::TransportFailure::unresolved);
}

TEST_F(SipBackendTest, RequiredEncryptionOnUdpIsWarnedAbout) {
    passwords.set("alice@127.0.0.1", "alice-secret");
    ASSERT_EQ(make().start(), std::nullopt);
    auto config = account("a1", "alice", core::SipTransport::udp, registrar->port);
    config.mediaEncryption = core::MediaEncryption::required;
    EXPECT_TRUE(registerAndWait(config).succeeded);
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "required media encryption"));
}

// A registrar of the test's own over UDP on 127.0.0.1 that answers only when told, so a test can
// act between a request leaving and its answer coming back.
class HeldRegistrar {
public:
    HeldRegistrar() { fd_ = testing::loopbackUdpSocket(port_); }
    ~HeldRegistrar() { ::close(fd_); }
    std::uint16_t port() const { return port_; }

    // The next request, empty after five seconds without one.
    std::string receive() {
        char buffer[8192];
        socklen_t length = sizeof from_;
        const ssize_t got = ::recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from_), &length);
        return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
    }
    // What has come in meanwhile, without waiting.
    std::vector<std::string> waiting() {
        std::vector<std::string> requests;
        char buffer[8192];
        for (ssize_t got; (got = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;) {
            requests.emplace_back(buffer, static_cast<std::size_t>(got));
        }
        return requests;
    }
    // An answer to `request`, sent where it came from.
    void answer(const std::string& request, const std::string& status, const std::string& extra = {}) {
        std::string answer = "SIP/2.0 " + status + "\r\n";
        for (const char* name : {"Via", "From", "Call-ID", "CSeq"}) {
            answer += header(request, name) + "\r\n";
        }
        answer += header(request, "To") + ";tag=held\r\n" + extra + "Content-Length: 0\r\n\r\n";
        ::sendto(fd_, answer.data(), answer.size(), 0, reinterpret_cast<const sockaddr*>(&from_), sizeof from_);
    }

private:
    static std::string header(const std::string& message, const std::string& name) {
        std::smatch match;
        std::regex_search(message, match, std::regex("(^|\r\n)(" + name + ":[^\r]*)", std::regex::icase));
        return match.size() > 2 ? match[2].str() : name + ":";
    }

    int fd_ = -1;
    std::uint16_t port_ = 0;
    sockaddr_in from_{};
};

TEST_F(SipBackendTest, ForgettingALineDropsItsAnswer) {
    passwords.set("alice@127.0.0.1", "alice-secret");
    ASSERT_EQ(make().start(), std::nullopt);
    HeldRegistrar held;
    backend->requestRegistration(account("a1", "alice", core::SipTransport::udp, held.port()));
    const std::string request = held.receive();
    ASSERT_NE(request.find("REGISTER "), std::string::npos) << request;
    // The REGISTER left before the line was forgotten; its challenge comes back and tells nothing.
    backend->forgetAccount("a1");
    const auto answered = [&] {
        for (const auto& message : trace.messages()) {
            if (message.direction == core::SipDirection::in) {
                return true;
            }
        }
        return false;
    };
    // A line that may have been bound says goodbye: that REGISTER shows the forgetting has run.
    const std::string goodbye = held.receive();
    ASSERT_NE(goodbye.find("REGISTER "), std::string::npos) << goodbye;
    held.answer(request, "401 Unauthorized",
                "WWW-Authenticate: Digest realm=\"127.0.0.1\", nonce=\"held\", algorithm=MD5\r\n");
    ASSERT_TRUE(testing::runUntil(loop, answered, 5s));
    loop.runFor(200);
    EXPECT_TRUE(outcomes.seen.empty());
    for (const std::string& later : held.waiting()) {
        EXPECT_EQ(later.find("Authorization:"), std::string::npos) << "the forgotten line answered its challenge";
    }
    held.answer(goodbye, "200 OK");
}

// A phone that goes says so to its registrar, so calls stop arriving for it: forgetting a line and
// stopping both unregister it, and the answer comes before the backend lets go.
TEST_F(SipBackendTest, ForgettingALineAndStoppingUnregisterAtTheRegistrar) {
    passwords.set("alice@127.0.0.1", "alice-secret");
    passwords.set("bob@127.0.0.1", "bob-secret");
    // The stop's goodbye to the registrar is challenged and sent again: a loaded machine's registrar
    // may take longer than a person's quit waits for both answers.
    SipOptions options = loopbackOptions();
    options.leavingLimit = 20s;
    ASSERT_EQ(make(options).start(), std::nullopt);
    const std::uint16_t port = backend->boundPort();
    ASSERT_TRUE(registerAndWait(account("a1", "alice", core::SipTransport::udp, registrar->port)).succeeded);
    ASSERT_TRUE(registerAndWait(account("b1", "bob", core::SipTransport::tcp, registrar->port)).succeeded);
    ASSERT_TRUE(registrar->binds("alice", "alice-secret", port));
    // Over TCP the Contact names the TCP listener, on the UDP port's number unless another program held
    // that TCP port at the start.
    ASSERT_TRUE(registrar->bindsAny("bob", "bob-secret"));

    backend->forgetAccount("a1");
    const auto unregistered = [&] {
        bool asked = false;
        for (const core::SipMessage& message : trace.messages()) {
            asked = asked || (message.direction == core::SipDirection::out && message.summary.starts_with("REGISTER ") &&
                              message.text.find("\r\nExpires: 0\r\n") != std::string::npos);
            if (asked && message.direction == core::SipDirection::in && message.summary == "200 OK (REGISTER)") {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(testing::runUntil(loop, unregistered, 5s));
    EXPECT_FALSE(registrar->binds("alice", "alice-secret", port));
    EXPECT_TRUE(registrar->bindsAny("bob", "bob-secret"));

    backend->stop();
    EXPECT_FALSE(registrar->bindsAny("bob", "bob-secret"));
    // Neither the forgotten line nor the stop told the core anything.
    loop.runFor(200);
    EXPECT_EQ(outcomes.seen.size(), 2U);
}

TEST_F(SipBackendTest, TlsWithVerificationRefusesACertificateNoAnchorVouchesFor) {
    passwords.set("alice@127.0.0.1", "alice-secret");
    ASSERT_EQ(make().start(), std::nullopt);
    const auto outcome = registerAndWait(account("a1", "alice", core::SipTransport::tls, registrar->tlsPort));
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.failure, core::TransportFailure::untrusted) << outcome.reason;
    EXPECT_EQ(outcome.reason, "self-signed certificate");
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "the switch's certificate was refused: self-signed certificate"));
}

TEST_F(SipBackendTest, TlsWithoutVerificationRegisters) {
    passwords.set("alice@127.0.0.1", "alice-secret");
    ASSERT_EQ(make().start(), std::nullopt);
    auto config = account("a1", "alice", core::SipTransport::tls, registrar->tlsPort);
    config.verifyCertificate = false;
    const auto outcome = registerAndWait(config);
    EXPECT_TRUE(outcome.succeeded) << outcome.reason;
    EXPECT_EQ(outcome.code, 200);
    const auto messages = trace.messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front().transport, "TLS");
    expectOnlyLoopback(messages);
}

TEST_F(SipBackendTest, TlsWithTheRightAuthorityButAnotherHostNameIsRefused) {
    passwords.set("alice@127.0.0.1", "alice-secret");
    SipOptions options = loopbackOptions();
    options.caListFile = registrar->certificate.string();
    ASSERT_EQ(make(options).start(), std::nullopt);
    EXPECT_TRUE(log->contains(core::LogLevel::info, "TLS through openssl, trusting only " + options.caListFile));
    const auto outcome = registerAndWait(account("a1", "alice", core::SipTransport::tls, registrar->tlsPort));
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.failure, core::TransportFailure::untrusted) << outcome.reason;
    EXPECT_NE(outcome.reason.find("mismatch"), std::string::npos) << outcome.reason;
    bool mismatch = false;
    for (const auto& line : log->lines()) {
        mismatch = mismatch || (line.message.find("certificate was refused") != std::string::npos &&
                                line.message.find("mismatch") != std::string::npos);
    }
    EXPECT_TRUE(mismatch) << "the refusal names the host mismatch";
}

TEST_F(SipBackendTest, TlsWithVerificationRegistersWhenTheCertificateNamesTheAddress) {
    passwords.set("alice@127.0.0.1", "alice-secret");
    SipOptions options = loopbackOptions();
    options.caListFile = registrar->bothCertificates.string();
    ASSERT_EQ(make(options).start(), std::nullopt);
    const auto outcome = registerAndWait(account("a1", "alice", core::SipTransport::tls, registrar->tlsAddressPort));
    EXPECT_TRUE(outcome.succeeded) << outcome.reason;
    EXPECT_EQ(outcome.code, 200);
    EXPECT_FALSE(log->contains(core::LogLevel::warning, "certificate was refused"));
    expectOnlyLoopback(trace.messages());
}

// The system's anchors (here the test's certificates, where OpenSSL looks for the system's) are
// read when the first TLS connection is made rather than at the start; they verify it all the same.
TEST_F(SipBackendTest, TheSystemsAnchorsAreReadForTheFirstTlsConnection) {
    passwords.set("alice@127.0.0.1", "alice-secret");
    const auto saved = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto file = saved("SSL_CERT_FILE");
    const auto directory = saved("SSL_CERT_DIR");
    ::setenv("SSL_CERT_FILE", registrar->bothCertificates.c_str(), 1);
    ::setenv("SSL_CERT_DIR", "/nonexistent/anchors", 1);
    const auto restore = [&] {
        for (const auto& [name, value] : {std::pair{"SSL_CERT_FILE", file}, std::pair{"SSL_CERT_DIR", directory}}) {
            if (value) {
                ::setenv(name, value->c_str(), 1);
            } else {
                ::unsetenv(name);
            }
        }
    };
    const bool started = !make().start().has_value();
    const auto outcome = started ? registerAndWait(account("a1", "alice", core::SipTransport::tls,
                                                           registrar->tlsAddressPort))
                                 : core::RegistrationOutcome{};
    restore();
    ASSERT_TRUE(started);
    EXPECT_TRUE(log->contains(core::LogLevel::info, "TLS through openssl, trusting the system's anchors"));
    EXPECT_TRUE(outcome.succeeded) << outcome.reason;
    EXPECT_FALSE(log->contains(core::LogLevel::warning, "certificate was refused"));
}

// Two connections opened at once, each checked against the host its own request goes to: the
// certificate for 127.0.0.1 passes, the one for another address (and a name) does not.
TEST_F(SipBackendTest, EachTlsConnectionIsCheckedAgainstItsOwnHost) {
    passwords.set("alice@127.0.0.1", "alice-secret");
    passwords.set("bob@127.0.0.1", "bob-secret");
    SipOptions options = loopbackOptions();
    options.caListFile = registrar->bothCertificates.string();
    ASSERT_EQ(make(options).start(), std::nullopt);
    backend->requestRegistration(account("a1", "alice", core::SipTransport::tls, registrar->tlsAddressPort));
    backend->requestRegistration(account("b1", "bob", core::SipTransport::tls, registrar->tlsPort));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return outcomes.seen.size() == 2; }, 20s)) << registrar->log();
    for (const auto& seen : outcomes.seen) {
        if (seen.accountId == "a1") {
            EXPECT_TRUE(seen.outcome.succeeded) << seen.outcome.reason;
        } else {
            EXPECT_FALSE(seen.outcome.succeeded);
            EXPECT_EQ(seen.outcome.failure, core::TransportFailure::untrusted) << seen.outcome.reason;
            EXPECT_EQ(seen.outcome.reason, "IP address mismatch");
        }
    }
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "the switch's certificate was refused: IP address mismatch"));
}

// One line verifies and one does not, to the same server at the same time: each connection
// keeps its own line's choice.
TEST_F(SipBackendTest, VerifyingAndLenientLinesOpenTheirOwnConnections) {
    passwords.set("alice@127.0.0.1", "alice-secret");
    passwords.set("bob@127.0.0.1", "bob-secret");
    SipOptions options = loopbackOptions();
    options.caListFile = registrar->certificate.string();
    ASSERT_EQ(make(options).start(), std::nullopt);
    auto lenient = account("a1", "alice", core::SipTransport::tls, registrar->tlsAddressPort);
    lenient.verifyCertificate = false;
    backend->requestRegistration(lenient);
    backend->requestRegistration(account("b1", "bob", core::SipTransport::tls, registrar->tlsPort));
    ASSERT_TRUE(testing::runUntil(loop, [&] { return outcomes.seen.size() == 2; }, 20s)) << registrar->log();
    for (const auto& seen : outcomes.seen) {
        if (seen.accountId == "a1") {
            EXPECT_TRUE(seen.outcome.succeeded) << seen.outcome.reason;
        } else {
            EXPECT_EQ(seen.outcome.failure, core::TransportFailure::untrusted) << seen.outcome.reason;
        }
    }
}

// The proxy as the user typed it: bare, or already marked as a loose router.
class OutboundProxyTest : public SipBackendTest, public ::testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Spellings, OutboundProxyTest, ::testing::Values("", ";lr"));

TEST_P(OutboundProxyTest, GetsTheRequestWithOneLooseRoute) {
    const std::string proxySuffix = GetParam();
    Sipp proxy;
    // Written into its own scenario, so chosen before the launch.
    proxy.port = testing::freePort();
    const std::string proxyAt = "127.0.0.1:" + std::to_string(proxy.port);
    const std::string registrarAt = "127.0.0.1:" + std::to_string(registrar->port);
    // A regular expression for the text, written as an XML attribute value.
    const auto escaped = [](const std::string& text) {
        std::string pattern;
        for (const char c : text) {
            pattern += c == '.' ? std::string(R"(\.)") : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
        }
        return pattern;
    };
    ASSERT_TRUE(proxy.launch("route_registrar.xml",
                             {{"REQUEST_URI", escaped("sip:" + registrarAt)}, {"ROUTE", escaped("<sip:" + proxyAt + ";lr>")}},
                             0));
    ASSERT_EQ(make().start(), std::nullopt);
    auto config = account("a1", "alice", core::SipTransport::udp, registrar->port);
    config.outboundProxy = "sip:" + proxyAt + proxySuffix;
    const auto outcome = registerAndWait(config);
    EXPECT_TRUE(outcome.succeeded) << outcome.reason << proxy.output();
    EXPECT_EQ(outcome.server, "tovalin-test-proxy");
    EXPECT_EQ(proxy.wait(10s), 0) << proxy.output();
    int registers = 0;
    for (const core::SipMessage& message : trace.messages()) {
        if (message.direction == core::SipDirection::out && message.summary.starts_with("REGISTER ")) {
            ++registers;
            EXPECT_EQ(message.summary, "REGISTER sip:" + registrarAt);
            EXPECT_EQ(message.peer, proxyAt);
            EXPECT_NE(message.text.find("\r\nRoute: <sip:" + proxyAt + ";lr>\r\n"), std::string::npos) << message.text;
            EXPECT_EQ(message.text.find("Route:"), message.text.rfind("Route:")) << "one Route header";
        }
    }
    EXPECT_EQ(registers, 1);
    expectOnlyLoopback(trace.messages());
}

}  // namespace
}  // namespace tovalin::sip
