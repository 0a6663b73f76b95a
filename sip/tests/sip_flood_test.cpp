// Floods against the backend with the core's call controller over it, on 127.0.0.1: callers that
// ring again and again through the line's own switch (SIPp through kamailio), and idle TCP
// connections that would take every descriptor.
#include <gtest/gtest.h>

#include <algorithm>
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
        options.refusalWindow = 1s;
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

    core::EventLoop loop;
    core::InMemoryCredentialProvider passwords;
    core::SipTrace trace{2000, 10'000'000};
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

}  // namespace
}  // namespace tovalin::sip
