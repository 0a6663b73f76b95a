// Floods against the backend with the core's call controller over it, on 127.0.0.1: callers that
// ring again and again through the line's own switch (SIPp through kamailio), and idle TCP
// connections that would take every descriptor.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "sip_peers.h"
#include "tovalin/core/telephony/call_controller.h"
#include "tovalin/core/telephony/sip_trace.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;
using testing::CapturedLog;
using testing::OutcomeRecorder;
using testing::Sipp;

// idle_tcp_peer: connections to the backend's port that send nothing, held until it closes them.
class IdleConnections {
public:
    bool open(std::uint16_t port, std::size_t count, const std::vector<std::string>& sources) {
        std::vector<std::string> arguments{TOVALIN_SIP_TEST_IDLE_TCP_PEER, std::to_string(port),
                                           std::to_string(count)};
        arguments.insert(arguments.end(), sources.begin(), sources.end());
        return process_.launch(arguments, output());
    }
    // How many connected, once every connect has ended.
    std::optional<std::size_t> opened() const { return last("opened "); }
    // How many the far end has not closed yet.
    std::optional<std::size_t> held() const {
        const auto still = last("open ");
        return still ? still : opened();
    }
    std::string said() const {
        std::ifstream file(output());
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

private:
    std::filesystem::path output() const { return folder_.path() / "peer.log"; }
    std::optional<std::size_t> last(const std::string& start) const {
        std::optional<std::size_t> found;
        std::ifstream file(output());
        for (std::string line; std::getline(file, line);) {
            if (line.rfind(start, 0) == 0) {
                found = std::stoul(line.substr(start.size()));
            }
        }
        return found;
    }

    testing::TemporaryFolder folder_;
    testing::ChildProcess process_;
};

const auto* const registrarEnvironment =
    ::testing::AddGlobalTestEnvironment(new testing::RegistrarEnvironment);

class FloodTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<CapturedLog>();
        core::Logger::instance().setSink(log);
        core::Logger::instance().setLevel(core::LogLevel::debug);
        SipOptions options = testing::loopbackWithoutSound();
        options.noSound = true;
        options.refusalWindow = refusalWindow;
        // TCP is tried on the UDP port: one taken for TCP alone (a connection's ephemeral port) would
        // move the TCP listener to another, where the connections of these tests would not reach it.
        options.localPort = testing::freePort();
        backend = std::make_unique<SipBackend>(loop, passwords, options);
        backend->setTraceSink(&trace);
        controller = std::make_unique<core::CallController>(
            *backend, loop, core::CallPolicy{}, [this](const core::CallInfo& call) { told.push_back(call); },
            core::CallController::Clock{});
        backend->setCallObserver(controller.get());
        ASSERT_EQ(testing::startWithAlice(*backend, loop, passwords, outcomes,
                                          testing::RegistrarEnvironment::peer().port),
                  "");
    }

    void TearDown() override {
        EXPECT_EQ(testing::nonLoopbackAddresses(trace.messages()), std::vector<std::string>{});
        backend->setCallObserver(nullptr);
        backend.reset();
        controller.reset();
        core::Logger::instance().setSink(nullptr);
    }

    // The calls the controller told of whose far end is the caller, newest state last.
    std::vector<core::CallInfo> toldOf(const std::string& caller) const {
        std::vector<core::CallInfo> found;
        for (const core::CallInfo& call : told) {
            if (call.remoteUri.find("sip:" + caller + "@") == 0) {
                found.push_back(call);
            }
        }
        return found;
    }

    std::set<std::string> callIdsOf(const std::string& caller) const {
        std::set<std::string> ids;
        for (const core::CallInfo& call : toldOf(caller)) {
            ids.insert(call.id);
        }
        return ids;
    }

    // The status codes this side answered each INVITE with, in order, by Call-ID.
    std::map<std::string, std::vector<int>> answersSent() const {
        std::map<std::string, std::vector<int>> answers;
        for (const core::SipMessage& message : trace.messages()) {
            if (message.direction == core::SipDirection::out && message.text.starts_with("SIP/2.0 ") &&
                message.text.find(" INVITE\r\n") != std::string::npos) {
                answers[message.callId].push_back(std::stoi(message.text.substr(8, 3)));
            }
        }
        return answers;
    }

    std::size_t loggedCount(const std::string& start) const {
        const auto lines = log->lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const CapturedLog::Line& line) { return line.message.rfind(start, 0) == 0; }));
    }

    // How long the backend's log sums refusals up before it tells them.
    std::chrono::milliseconds refusalWindow = 1s;
    core::EventLoop loop;
    core::InMemoryCredentialProvider passwords;
    core::SipTrace trace{4000, 20'000'000};
    OutcomeRecorder outcomes;
    std::vector<core::CallInfo> told;
    std::shared_ptr<CapturedLog> log;
    std::unique_ptr<SipBackend> backend;
    std::unique_ptr<core::CallController> controller;
};

// Every caller behind a registrar comes from the registrar's address: a caller ringing again and
// again through it is refused on its own, without a ring first, and another caller still rings.
TEST_F(FloodTest, ACallerFloodingThroughTheSwitchLeavesAnotherCallerRinging) {
    const std::uint16_t switchPort = testing::RegistrarEnvironment::peer().port;
    Sipp flood;
    flood.extraArguments = {"-m", "8", "-r", "50", "-l", "8"};
    flood.life = 20s;
    ASSERT_TRUE(flood.launch("uac_flood.xml", {{"CALLER", "flood"}, {"RING", "6000"}}, switchPort));
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return callIdsOf("flood").size() == 8; }, 10s))
        << flood.output();

    Sipp carol;
    carol.life = 15s;
    ASSERT_TRUE(carol.launch("uac_flood.xml", {{"CALLER", "carol"}, {"RING", "1500"}}, switchPort));
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return !toldOf("carol").empty(); }, 8s))
        << carol.output();
    EXPECT_EQ(toldOf("carol").front().state, core::CallState::ringingIn);
    EXPECT_EQ(carol.wait(10s), 0) << carol.output();
    EXPECT_EQ(flood.wait(15s), 0) << flood.output();
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return controller->calls().empty(); }, 5s));

    // Carol rang until she gave up; two of the flood rang, and each of the rest was refused with
    // 486 alone, none after a 180, and told to the history.
    EXPECT_EQ(toldOf("carol").back().end.reason, core::CallEndReason::cancelled);
    std::size_t rang = 0;
    std::size_t refused = 0;
    const auto answers = answersSent();
    for (const auto& [callId, codes] : answers) {
        if (std::find(codes.begin(), codes.end(), 486) != codes.end()) {
            ++refused;
            EXPECT_EQ(std::count(codes.begin(), codes.end(), 180), 0) << callId;
        } else if (std::find(codes.begin(), codes.end(), 180) != codes.end()) {
            ++rang;
        }
    }
    EXPECT_EQ(rang, 3U);
    EXPECT_EQ(refused, 6U);
    std::size_t refusedRows = 0;
    for (const core::CallInfo& call : toldOf("flood")) {
        refusedRows += call.end.reason == core::CallEndReason::tooManyCalls ? 1 : 0;
    }
    EXPECT_EQ(refusedRows, 6U);

    // The log tells the flood's first refusal and sums up the rest when the window ends.
    const std::string caller = "sip:flood@127.0.0.1:" + std::to_string(flood.port);
    EXPECT_EQ(loggedCount("busy to an invitation from " + caller + ": "), 1U);
    EXPECT_TRUE(testing::runUntil(
        loop, [&] { return loggedCount("5 more invitation(s) from " + caller + " refused within 1 s") == 1; },
        3s));
}

struct MadeUpNames {
    int perMinute = 0;
    std::chrono::milliseconds ring{};  // how long each of the flood's calls rings before it gives up
    std::chrono::seconds length{};
};

void PrintTo(const MadeUpNames& flood, std::ostream* out) {
    *out << flood.perMinute << " a minute for " << flood.length.count() << " s";
}

class MadeUpNamesFlood : public FloodTest, public ::testing::WithParamInterface<MadeUpNames> {
protected:
    MadeUpNamesFlood() { refusalWindow = 60s; }

    // A caller through the switch who rings and gives up after a second; whether it rang.
    bool rings(const std::string& caller) {
        const std::set<std::string> before = callIdsOf(caller);
        Sipp sipp;
        sipp.life = 15s;
        if (!sipp.launch("uac_flood.xml", {{"CALLER", caller}, {"RING", "1000"}},
                         testing::RegistrarEnvironment::peer().port)) {
            return false;
        }
        const bool rang = testing::runUntil(
            loop,
            [&] {
                for (const core::CallInfo& call : toldOf(caller)) {
                    if (before.count(call.id) == 0 && call.state == core::CallState::ringingIn) {
                        return true;
                    }
                }
                return false;
            },
            10s);
        EXPECT_EQ(sipp.wait(15s), 0) << caller << ": " << sipp.output();
        return rang;
    }

    // A call placed from here to a far end that answers it, then hung up; whether it was answered.
    bool placesACall() {
        Sipp far;
        far.freeMediaPorts = true;
        if (!far.launch("uas_answer.xml", {}, 0)) {
            return false;
        }
        const std::string callId = controller->place("a1", "sip:out@127.0.0.1:" + std::to_string(far.port), "out", 0, {}, {});
        if (callId.empty()) {
            return false;
        }
        const bool answered = testing::runUntil(
            loop,
            [&] {
                const auto calls = controller->calls();
                return std::any_of(calls.begin(), calls.end(), [&](const core::CallInfo& call) {
                    return call.id == callId && call.state == core::CallState::active;
                });
            },
            10s);
        controller->hangUp(callId);
        EXPECT_EQ(far.wait(10s), 0) << far.output();
        return answered;
    }

    // The flood's invitations that reached the backend so far.
    std::size_t floodInvitations() const {
        std::size_t count = 0;
        for (const core::SipMessage& message : trace.messages()) {
            count += message.direction == core::SipDirection::in && message.text.starts_with("INVITE ") &&
                             message.text.find("\r\nFrom: <sip:flood") != std::string::npos
                         ? 1
                         : 0;
        }
        return count;
    }
};

// Through the line's switch every caller comes from the switch's address, and a flood that writes a
// new From into every INVITE is a new caller each time: it rings in the few slots its source may
// take, as often a minute as they allow, and is refused with 486 before anything rings past that. A
// caller the phone knows still rings and a call out is still placed throughout, and the history and
// the log sum the flood up by its source within the minute.
TEST_P(MadeUpNamesFlood, LeavesKnownCallersRingingAndCallsOutPlacedAndIsSummedUpBySource) {
    const MadeUpNames& flood = GetParam();
    const std::uint16_t switchPort = testing::RegistrarEnvironment::peer().port;
    backend->setKnownCallers({"carol"});

    // Dave is answered once before the flood, and is known from then on.
    Sipp dave;
    ASSERT_TRUE(dave.launch("uac_named_answered_then_bye.xml", {{"NAME", "Dave"}, {"USER", "dave"}}, switchPort));
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return !toldOf("dave").empty(); }, 8s))
        << dave.output();
    const std::string daveCall = toldOf("dave").front().id;
    controller->answer(daveCall, core::AnswerMode::holdOthers);
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return toldOf("dave").back().state == core::CallState::active; }, 8s))
        << dave.output();
    controller->hangUp(daveCall);
    ASSERT_EQ(dave.wait(10s), 0) << dave.output();

    const std::size_t loggedBefore = log->lines().size();
    const std::size_t invitations = static_cast<std::size_t>(flood.perMinute * flood.length.count() / 60);
    Sipp flooding;
    flooding.extraArguments = {"-m", std::to_string(invitations), "-r", std::to_string(flood.perMinute),
                               "-rp", "60000", "-l", "1000"};
    flooding.life = flood.length + std::chrono::duration_cast<std::chrono::seconds>(flood.ring) + 30s;
    ASSERT_TRUE(flooding.launch(
        "uac_flood.xml", {{"CALLER", "flood[call_number]"}, {"RING", std::to_string(flood.ring.count())}},
        switchPort));

    // Four times while it floods: once a quarter of its invitations have come, a known caller rings
    // and a call goes out.
    for (std::size_t quarter = 1; quarter <= 4; ++quarter) {
        ASSERT_TRUE(testing::runUntil(
            loop, [&] { return floodInvitations() >= invitations * quarter / 4; }, flood.length + 20s))
            << floodInvitations() << " of " << invitations << "\n"
            << flooding.output();
        EXPECT_TRUE(rings(quarter % 2 == 1 ? "carol" : "dave")) << quarter;
        EXPECT_TRUE(placesACall()) << quarter;
    }
    EXPECT_EQ(flooding.wait(flooding.life), 0) << flooding.output();
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return controller->calls().empty(); }, 10s));

    // Each invitation of the flood rang or was refused with 486 alone; within the minute its source
    // rang at most ten times, and was kept to six ringing at once.
    std::size_t rang = 0;
    std::size_t refused = 0;
    for (const auto& [callId, codes] : answersSent()) {
        if (std::find(codes.begin(), codes.end(), 180) != codes.end()) {
            ++rang;
        } else if (std::find(codes.begin(), codes.end(), 486) != codes.end()) {
            ++refused;
        }
    }
    std::set<std::string> floodRang;
    std::set<std::string> floodRows;
    for (const core::CallInfo& call : told) {
        if (!call.remoteUri.starts_with("sip:flood")) {
            continue;
        }
        if (call.state == core::CallState::ringingIn) {
            floodRang.insert(call.id);
        } else if (call.state == core::CallState::ended && call.end.reason == core::CallEndReason::tooManyCalls) {
            floodRows.insert(call.id);
        }
    }
    EXPECT_EQ(floodInvitations(), invitations);
    EXPECT_GE(floodRang.size(), 1U);
    EXPECT_LE(floodRang.size(), 10U);
    // Carol, Dave and the calls out make up the rest of what rang here.
    EXPECT_EQ(rang, floodRang.size() + 5U);
    EXPECT_EQ(refused, invitations - floodRang.size());

    // The history keeps ten refused rows of the source and says once that it leaves out the rest; the
    // backend's log tells the first refusal and sums up the others as one line.
    EXPECT_EQ(floodRows.size(), std::min<std::size_t>(refused, 10));
    EXPECT_EQ(loggedCount("refused before it rang: "), floodRows.size());
    EXPECT_EQ(loggedCount("more than 10 refused calls from callers this phone does not know through 127.0.0.1 "
                          "within a minute"),
              refused > 10 ? 1U : 0U);
    EXPECT_EQ(loggedCount("busy to an invitation from sip:flood"), 1U);
    // Whatever else the log says grows with the calls that rang (the flood's, the known callers' and
    // the calls out), not with the invitations: three lines name each of the flood's that rang.
    std::size_t naming = 0;
    for (const CapturedLog::Line& line : log->lines()) {
        naming += line.message.find("flood") != std::string::npos ? 1 : 0;
    }
    EXPECT_LE(naming, 3 * floodRang.size() + 2) << naming;
    const std::size_t logged = log->lines().size() - loggedBefore;
    EXPECT_LE(logged, 6 * (floodRang.size() + 8) + 16) << logged;
    // The window's sum is told when it ends, or when the stack stops.
    backend->stop();
    EXPECT_EQ(loggedCount(std::to_string(refused - 1) + " more invitation(s) from 127.0.0.1 refused within 60 s"), 1U);
}

INSTANTIATE_TEST_SUITE_P(Floods, MadeUpNamesFlood,
                         ::testing::Values(MadeUpNames{30, 30s, 50s}, MadeUpNames{200, 1500ms, 30s}),
                         [](const ::testing::TestParamInfo<MadeUpNames>& info) {
                             return "At" + std::to_string(info.param.perMinute) + "AMinute";
                         });

// A TCP connection of the test's own to the backend, over which it asks OPTIONS.
class OptionsOverTcp {
public:
    ~OptionsOverTcp() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    bool connect(std::uint16_t port) {
        descriptor_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(port);
        where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        port_ = port;
        return descriptor_ >= 0 &&
               ::connect(descriptor_, reinterpret_cast<const sockaddr*>(&where), sizeof where) == 0;
    }
    // The status line of the answer, empty when none came within the limit or the connection closed.
    std::string ask(std::chrono::milliseconds limit) {
        sockaddr_in local{};
        socklen_t length = sizeof local;
        ::getsockname(descriptor_, reinterpret_cast<sockaddr*>(&local), &length);
        const std::string n = std::to_string(++asked_);
        const std::string to = "sip:alice@127.0.0.1:" + std::to_string(port_);
        const std::string request = "OPTIONS " + to + " SIP/2.0\r\nVia: SIP/2.0/TCP 127.0.0.1:" +
                                    std::to_string(ntohs(local.sin_port)) + ";branch=z9hG4bK-probe-" + n +
                                    "\r\nMax-Forwards: 70\r\nFrom: <sip:probe@127.0.0.1>;tag=probe\r\nTo: <" +
                                    to + ">\r\nCall-ID: probe-" + n + "@127.0.0.1\r\nCSeq: " + n +
                                    " OPTIONS\r\nContent-Length: 0\r\n\r\n";
        if (::send(descriptor_, request.data(), request.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(request.size())) {
            return {};
        }
        std::string answer;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (answer.find("\r\n\r\n") == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{descriptor_, POLLIN, 0};
            char chunk[2048];
            if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) != 1) {
                return {};
            }
            const ssize_t got = ::recv(descriptor_, chunk, sizeof chunk, 0);
            if (got <= 0) {
                return {};
            }
            answer.append(chunk, static_cast<std::size_t>(got));
        }
        return answer.substr(0, answer.find("\r\n"));
    }

private:
    int descriptor_ = -1;
    std::uint16_t port_ = 0;
    int asked_ = 0;
};

struct IdleFlood {
    std::vector<std::string> sources;
    std::size_t count = 0;
    std::size_t kept = 0;  // the connections left open once the idlest are closed
    std::string told;      // a cap the log names as the reason
};

void PrintTo(const IdleFlood& flood, std::ostream* out) {
    *out << flood.count << " from " << flood.sources.size() << " address(es)";
}

class IdleTcpFlood : public FloodTest, public ::testing::WithParamInterface<IdleFlood> {};

// A peer that opens connections and sends nothing would take every descriptor of the stack: past
// the cap for one address and the cap in all the idlest are closed, and a call over UDP is still
// answered.
TEST_P(IdleTcpFlood, LeavesDescriptorsForACallOverUdp) {
    const IdleFlood& flood = GetParam();
    const std::uint16_t port = backend->boundPort();
    IdleConnections idle;
    ASSERT_TRUE(idle.open(port, flood.count, flood.sources));
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return idle.opened().has_value(); }, 30s))
        << idle.said();
    EXPECT_EQ(idle.opened(), flood.count) << idle.said();
    EXPECT_TRUE(testing::runUntil(
        loop, [&] { return idle.held() == flood.kept; }, 10s))
        << idle.said();

    Sipp caller;
    caller.freeMediaPorts = true;
    ASSERT_TRUE(
        caller.launch("uac_offer.xml", {{"PAYLOADS", "0"}, {"RTPMAPS", "a=rtpmap:0 PCMU/8000"}}, port));
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return !controller->calls().empty(); }, 8s))
        << caller.output();
    const std::string callId = controller->calls().front().id;
    controller->answer(callId, core::AnswerMode::holdOthers);
    ASSERT_TRUE(testing::runUntil(
        loop,
        [&] {
            return !controller->calls().empty() &&
                   controller->calls().front().state == core::CallState::active;
        },
        8s))
        << caller.output();
    controller->hangUp(callId);
    EXPECT_EQ(caller.wait(10s), 0) << caller.output();
    EXPECT_EQ(idle.held(), flood.kept) << idle.said();

    // The log tells the first connection closed of each address in a window and sums up the rest
    // when the window ends, and says which cap closed them.
    std::size_t toldClosed = 0;
    std::set<std::string> reasons;
    EXPECT_TRUE(testing::runUntil(
        loop,
        [&] {
            toldClosed = 0;
            reasons.clear();
            for (const CapturedLog::Line& line : log->lines()) {
                for (const std::string& source : flood.sources) {
                    const std::string first = "closed an idle TCP connection from " + source + ": ";
                    const std::string more =
                        " more idle TCP connection(s) from " + source + " closed within 1 s";
                    if (line.message.rfind(first, 0) == 0) {
                        ++toldClosed;
                        reasons.insert(line.message.substr(first.size()));
                    } else if (const auto at = line.message.find(more); at != std::string::npos) {
                        toldClosed += std::stoul(line.message.substr(0, at));
                    }
                }
            }
            return toldClosed == flood.count - flood.kept;
        },
        3s))
        << toldClosed;
    EXPECT_EQ(reasons.count(flood.told), 1U) << ::testing::PrintToString(reasons);
}

INSTANTIATE_TEST_SUITE_P(
    Floods, IdleTcpFlood,
    ::testing::Values(IdleFlood{{"127.0.0.1"}, 1200, 32, "more than 32 from one address"},
                      IdleFlood{{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6", "127.0.0.7",
                                 "127.0.0.8", "127.0.0.9", "127.0.0.10", "127.0.0.11"},
                                400,
                                256,
                                "more than 256 in all"}),
    [](const ::testing::TestParamInfo<IdleFlood>& info) {
        return info.param.sources.size() == 1 ? std::string("FromOneAddress")
                                              : std::string("FromManyAddresses");
    });

// A connection that has carried SIP is not idle the way a flood's are: from the same address, it
// is the flood's that go, and it still carries requests.
TEST_F(FloodTest, AConnectionThatCarriedSipOutlastsAnIdleFloodFromItsAddress) {
    const std::uint16_t port = backend->boundPort();
    OptionsOverTcp probe;
    ASSERT_TRUE(probe.connect(port));
    ASSERT_EQ(probe.ask(5s), "SIP/2.0 200 OK");
    IdleConnections idle;
    ASSERT_TRUE(idle.open(port, 100, {"127.0.0.1"}));
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return idle.opened().has_value(); }, 30s))
        << idle.said();
    EXPECT_EQ(idle.opened(), 100U) << idle.said();
    EXPECT_TRUE(testing::runUntil(
        loop, [&] { return idle.held() == 31U; }, 10s))
        << idle.said();
    EXPECT_EQ(probe.ask(5s), "SIP/2.0 200 OK");
}

}  // namespace
}  // namespace tovalin::sip
