// Transfers and replacements against SIPp far ends on loopback: blind transfers accepted and
// refused, an attended transfer across two far ends, a far end's REFER followed (and one to a web
// address refused, ones holding control characters refused, and one whose target asks for
// credentials left unanswered), and INVITEs with
// Replaces from the call's own peer, the switch and a stranger.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <regex>

#include "network_rooms.h"
#include "sip_peers.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;
using testing::CapturedLog;
using testing::OutcomeRecorder;
using testing::Registrar;
using testing::Sipp;

const auto* const environment = ::testing::AddGlobalTestEnvironment(new testing::RegistrarEnvironment);
Registrar* const registrar = &testing::RegistrarEnvironment::peer();

struct TransferRequest {
    std::string callId;
    std::string newCallId;
    std::string target;
    std::string referredBy;
};

class TransferRecorder : public core::ICallBackend::Observer {
public:
    void onIncomingCall(const core::IncomingCall& call) override { incoming.push_back(call); }
    void onCallProgress(const core::CallProgress& progress) override { progress_.push_back(progress); }
    void onRemoteHoldChanged(const std::string&, bool) override {}
    void onEarlyMediaChanged(const std::string&, bool) override {}
    void onRemoteIdentityChanged(const std::string&, const core::SipAddress&) override {}
    void onTransferProgress(const core::TransferProgress& progress) override {
        transfers.push_back(progress);
    }
    void onTransferRequested(const std::string& callId, const std::string& newCallId,
                             const std::string& target, const std::string& referredBy) override {
        requests.push_back({callId, newCallId, target, referredBy});
    }
    void onCallReplaced(const std::string& replacedCallId, const std::string& newCallId) override {
        replaced.emplace_back(replacedCallId, newCallId);
    }
    void onSwitchRequest(const std::string&, core::SwitchRequest, const std::string&) override {}

    bool reached(const std::string& callId, core::CallStage stage) const {
        return std::any_of(progress_.begin(), progress_.end(), [&](const core::CallProgress& progress) {
            return progress.callId == callId && progress.stage == stage;
        });
    }
    std::optional<core::CallProgress> endOf(const std::string& callId) const {
        for (const auto& progress : progress_) {
            if (progress.callId == callId && progress.stage == core::CallStage::disconnected) {
                return progress;
            }
        }
        return std::nullopt;
    }
    bool transferOver() const {
        return std::any_of(transfers.begin(), transfers.end(),
                           [](const auto& progress) { return progress.final; });
    }

    std::vector<core::IncomingCall> incoming;
    std::vector<core::CallProgress> progress_;
    std::vector<core::TransferProgress> transfers;
    std::vector<TransferRequest> requests;
    std::vector<std::pair<std::string, std::string>> replaced;
};

// The value of a tag parameter in the first header of that name in a message's text.
std::string tagIn(const std::string& text, const std::string& header) {
    const std::regex pattern("(^|\\n)" + header + ":[^\\r\\n]*;tag=([^;\\r\\n>]+)");
    std::smatch match;
    return std::regex_search(text, match, pattern) ? match[2].str() : std::string();
}

class PeerTest : public ::testing::Test {
protected:
    void start(const core::AccountConfig& config) {
        log = std::make_shared<CapturedLog>();
        core::Logger::instance().setSink(log);
        core::Logger::instance().setLevel(core::LogLevel::debug);
        SipOptions options;
        options.localAddress = "127.0.0.1";
        options.noSound = true;
        backend = std::make_unique<SipBackend>(loop, passwords, options);
        backend->setObserver(&outcomes);
        backend->setTraceSink(&trace);
        backend->setCallObserver(&calls);
        passwords.set("alice@" + config.domain, "alice-secret");
        ASSERT_EQ(backend->start(), std::nullopt);
        backend->requestRegistration(config);
        ASSERT_TRUE(testing::runUntil(
            loop, [&] { return !outcomes.seen.empty(); }, 10s));
        ASSERT_TRUE(outcomes.seen.back().outcome.succeeded) << outcomes.seen.back().outcome.reason;
    }

    void TearDown() override {
        const auto messages = trace.messages();
        if (HasFailure()) {
            for (const core::SipMessage& message : messages) {
                std::cerr << (message.direction == core::SipDirection::out ? "sent " : "got  ")
                          << message.summary << " " << message.callId << "\n";
            }
            for (const CapturedLog::Line& line : log->lines()) {
                if (line.component == "sip") {
                    std::cerr << "log: " << line.message << "\n";
                }
            }
        }
        EXPECT_EQ(testing::nonLoopbackAddresses(messages), std::vector<std::string>{});
        backend.reset();
        core::Logger::instance().setSink(nullptr);
    }

    static std::string farEnd(const Sipp& sipp) { return "sip:far@127.0.0.1:" + std::to_string(sipp.port); }

    // A far end that answers and then transfers this side to the target; a REFER it expects to be
    // refused with the code given. It waits the pause between its answer and the REFER.
    static bool launchTransferor(Sipp& transferor, const std::string& referTo, int refusal = 403,
                                 std::chrono::milliseconds pause = 0ms) {
        return transferor.launch("uas_transferor.xml",
                                 {{"REFER_TO", referTo},
                                  {"REFUSED", std::to_string(refusal)},
                                  {"PAUSE", std::to_string(pause.count())}},
                                 0);
    }

    void placeAnswered(const std::string& callId, const Sipp& sipp) {
        backend->placeCall(callId, "a1", farEnd(sipp));
        ASSERT_TRUE(testing::runUntil(
            loop, [&] { return calls.reached(callId, core::CallStage::confirmed); }, 8s));
    }

    // The texts of the messages that went one way and whose summary starts with the given text.
    std::vector<std::string> messages(core::SipDirection direction, const std::string& summary) const {
        std::vector<std::string> found;
        for (const core::SipMessage& message : trace.messages()) {
            if (message.direction == direction && message.summary.starts_with(summary)) {
                found.push_back(message.text);
            }
        }
        return found;
    }
    bool sentWith(const std::string& fragment) const {
        const auto sent = messages(core::SipDirection::out, "");
        return std::any_of(sent.begin(), sent.end(),
                           [&](const std::string& text) { return text.find(fragment) != std::string::npos; });
    }

    // A call c1 answered by a far end that then only holds the dialog: the INVITE and its 200, which
    // a raw REFER in that dialog is made from.
    void holdDialogWith(Sipp& far, std::string& invite, std::string& answer) {
        ASSERT_TRUE(far.launch("uas_answer_and_stay.xml", {}, 0));
        placeAnswered("c1", far);
        const auto invites = messages(core::SipDirection::out, "INVITE " + farEnd(far));
        const auto answers = messages(core::SipDirection::in, "200 OK (INVITE)");
        ASSERT_FALSE(invites.empty());
        ASSERT_FALSE(answers.empty());
        invite = invites.front();
        answer = answers.front();
    }

    // Whether any request sent to that peer ("host:port"), or whose request line names it, carried
    // credentials, however the trace redacts them: a switch passes them on to the host named.
    bool credentialsSentTo(const std::string& where) const {
        const auto sent = trace.messages();
        return std::any_of(sent.begin(), sent.end(), [&](const core::SipMessage& message) {
            return message.direction == core::SipDirection::out &&
                   (message.peer == where || message.summary.find(where) != std::string::npos) &&
                   message.text.find("Authorization") != std::string::npos;
        });
    }

    // The fill of uas_challenge_realm.xml: a 401 or a 407 in the realm.
    static std::map<std::string, std::string> challengeIn(const std::string& realm, int code) {
        return {{"REALM", realm},
                {"CODE", std::to_string(code)},
                {"REASON", code == 407 ? "Proxy Authentication Required" : "Unauthorized"},
                {"HEADER", code == 407 ? "Proxy-Authenticate" : "WWW-Authenticate"}};
    }

    // How many of the INVITEs sent carried credentials of either kind.
    std::size_t invitesWithCredentials() const {
        const auto sent = messages(core::SipDirection::out, "INVITE ");
        return static_cast<std::size_t>(std::count_if(sent.begin(), sent.end(), [](const std::string& text) {
            return text.find("Authorization") != std::string::npos;
        }));
    }

    core::EventLoop loop;
    core::InMemoryCredentialProvider passwords;
    core::SipTrace trace{1000, 10'000'000};
    OutcomeRecorder outcomes;
    TransferRecorder calls;
    std::shared_ptr<CapturedLog> log;
    std::unique_ptr<SipBackend> backend;
};

// A line registered with kamailio; calls go out through it.
class TransferTest : public PeerTest {
protected:
    void SetUp() override {
        core::AccountConfig config;
        config.id = "a1";
        config.username = "alice";
        config.domain = "127.0.0.1";
        config.port = registrar->port;
        config.expirySeconds = 120;
        start(config);
    }
};

// A state the stack's own decoder does not know reads as not final, and nothing reads it out of
// range.
class BlindTransferStates : public TransferTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(BlindTransferStates, ReportEveryNotifyAndLeaveEndingTheCallToTheCore) {
    Sipp far;
    ASSERT_TRUE(far.launch("uas_refer_accepted.xml", {{"FIRST_STATE", GetParam()}}, 0));
    backend->noteSeance("c1", "seance-9");
    placeAnswered("c1", far);

    backend->transferCall("c1", "sip:carol@127.0.0.1");
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.transferOver(); }, 8s))
        << far.output();
    const std::vector<core::TransferProgress> expected{
        {"c1", 100, false, "Trying"}, {"c1", 180, false, "Ringing"}, {"c1", 200, true, "OK"}};
    EXPECT_EQ(calls.transfers, expected);
    EXPECT_TRUE(sentWith("Refer-To: <sip:carol@127.0.0.1?X-Seance-Id=seance-9>"));
    EXPECT_TRUE(sentWith("Referred-By: <sip:alice@127.0.0.1>"));
    EXPECT_TRUE(log->contains(core::LogLevel::info, "transfer is at 200 OK (final)"));
    EXPECT_TRUE(
        log->contains(core::LogLevel::debug,
                      "NOTIFY, Subscription-State: terminated;reason=noresource, body: SIP/2.0 200 OK"));
    // The backend does not hang up by itself: that is the core's decision.
    EXPECT_FALSE(calls.endOf("c1"));

    backend->hangUpCall("c1");
    EXPECT_EQ(far.wait(10s), 0) << far.output();
}

INSTANTIATE_TEST_SUITE_P(FirstNotify, BlindTransferStates,
                         ::testing::Values("active;expires=60", "waiting-for-godot;expires=60"));

TEST_F(TransferTest, RefusedBlindTransferGivesOneFinalFailure) {
    const std::vector<std::pair<int, std::string>> refusals{
        {403, "Forbidden"}, {405, "Method Not Allowed"}, {603, "Decline"}};
    int round = 0;
    for (const auto& [code, reason] : refusals) {
        SCOPED_TRACE(code);
        calls.transfers.clear();
        const std::string callId = "c" + std::to_string(++round);
        Sipp far;
        ASSERT_TRUE(
            far.launch("uas_refer_refused.xml", {{"CODE", std::to_string(code)}, {"REASON", reason}}, 0));
        placeAnswered(callId, far);
        backend->transferCall(callId, "sip:carol@127.0.0.1");
        ASSERT_TRUE(testing::runUntil(
            loop, [&] { return calls.transferOver(); }, 8s))
            << far.output();
        const std::vector<core::TransferProgress> expected{{callId, code, true, reason}};
        EXPECT_EQ(calls.transfers, expected);
        backend->hangUpCall(callId);
        EXPECT_EQ(far.wait(10s), 0) << far.output();
    }
    // Without a seance the target goes out as it was given.
    EXPECT_TRUE(sentWith("Refer-To: sip:carol@127.0.0.1\r\n"));
}

TEST_F(TransferTest, AttendedTransferAsksTheFirstFarEndToReplaceTheSecondCall) {
    Sipp first;
    Sipp second;
    ASSERT_TRUE(first.launch("uas_refer_accepted.xml", {{"FIRST_STATE", "active;expires=60"}}, 0));
    ASSERT_TRUE(second.launch("uas_answer.xml", {}, 0));
    backend->noteSeance("c1", "seance-1");
    placeAnswered("c1", first);
    placeAnswered("c2", second);

    // Onto a call that is not there: nothing goes out.
    backend->transferCallToCall("c1", "missing");
    backend->transferCallToCall("c1", "c2");
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.transferOver(); }, 8s))
        << first.output();
    EXPECT_EQ(calls.transfers.back(), (core::TransferProgress{"c1", 200, true, "OK"}));

    // The Replaces names the second dialog from its far end's side: its tag is the to-tag.
    std::string secondInvite;
    for (const std::string& text : messages(core::SipDirection::out, "INVITE")) {
        if (text.find(":" + std::to_string(second.port)) != std::string::npos) {
            secondInvite = text;
        }
    }
    ASSERT_FALSE(secondInvite.empty());
    const std::string callId = core::headerInMessage(secondInvite, "call-id:");
    std::string answer;
    for (const std::string& text : messages(core::SipDirection::in, "200 OK (INVITE)")) {
        if (text.find(callId) != std::string::npos) {
            answer = text;
        }
    }
    const std::string remoteTag = tagIn(answer, "To");
    const std::string localTag = tagIn(secondInvite, "From");
    ASSERT_FALSE(remoteTag.empty());
    ASSERT_FALSE(localTag.empty());
    const std::string escapedCallId = std::regex_replace(callId, std::regex("@"), "%40");
    const auto refers = messages(core::SipDirection::out, "REFER");
    ASSERT_EQ(refers.size(), 1U);
    EXPECT_NE(
        refers.front().find("Refer-To: <" + farEnd(second) + "?Require=replaces&Replaces=" + escapedCallId +
                            "%3Bto-tag%3D" + remoteTag + "%3Bfrom-tag%3D" + localTag + ">"),
        std::string::npos)
        << refers.front();
    EXPECT_EQ(refers.front().find("X-Seance-Id"), std::string::npos);
    EXPECT_TRUE(log->contains(core::LogLevel::info, "transferring it onto c2"));

    backend->hangUpCall("c1");
    backend->hangUpCall("c2");
    EXPECT_EQ(first.wait(10s), 0) << first.output();
    EXPECT_EQ(second.wait(10s), 0) << second.output();
}

TEST_F(TransferTest, FarEndTransferIsFollowedWithANewCallWhoseProgressGoesBack) {
    Sipp target;
    ASSERT_TRUE(target.launch("uas_answer.xml", {}, 0));
    Sipp transferor;
    // As the far end of an attended transfer asks: the new call replaces a dialog of the target's.
    const std::string referTo =
        "<" + farEnd(target) +
        "?Replaces=abc%40h%3Bto-tag%3D1%3Bfrom-tag%3D2&Require=replaces&Route=%3Csip:evil%3E>";
    ASSERT_TRUE(launchTransferor(transferor, referTo));
    placeAnswered("c1", transferor);

    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.reached("xfer-1", core::CallStage::confirmed); }, 8s))
        << transferor.output() << target.output();
    ASSERT_EQ(calls.requests.size(), 1U);
    EXPECT_EQ(calls.requests.front().callId, "c1");
    EXPECT_EQ(calls.requests.front().newCallId, "xfer-1");
    EXPECT_TRUE(calls.requests.front().target.starts_with(farEnd(target) + "?Replaces="))
        << calls.requests.front().target;
    EXPECT_EQ(calls.requests.front().referredBy, "sip:transferor@127.0.0.1");
    const auto invites = messages(core::SipDirection::out, "INVITE " + farEnd(target));
    ASSERT_FALSE(invites.empty());
    EXPECT_NE(invites.front().find("\r\nReplaces: abc@h;to-tag=1;from-tag=2\r\n"), std::string::npos)
        << invites.front();
    EXPECT_NE(invites.front().find("\r\nRequire: replaces\r\n"), std::string::npos);
    EXPECT_EQ(invites.front().find("evil"), std::string::npos);
    // The transferor hangs up once it has heard the final NOTIFY.
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.endOf("c1").has_value(); }, 8s))
        << transferor.output();
    EXPECT_FALSE(calls.endOf("c1")->endedHere);
    EXPECT_EQ(transferor.wait(10s), 0) << transferor.output();

    EXPECT_TRUE(sentWith("SIP/2.0 202 Accepted"));
    const auto notices = messages(core::SipDirection::out, "NOTIFY");
    ASSERT_GE(notices.size(), 2U);
    EXPECT_NE(notices.front().find("SIP/2.0 100 Trying"), std::string::npos) << notices.front();
    EXPECT_NE(notices.front().find("Content-Type: message/sipfrag"), std::string::npos);
    EXPECT_NE(notices.back().find("SIP/2.0 200 OK"), std::string::npos) << notices.back();
    EXPECT_NE(notices.back().find("Subscription-State: terminated"), std::string::npos) << notices.back();

    backend->hangUpCall("xfer-1");
    EXPECT_EQ(target.wait(10s), 0) << target.output();
}

// A transfer asked for while this side's own offer (a hold) awaits its answer waits for that answer:
// two offers on one dialog at once would cross.
TEST_F(TransferTest, ATransferBehindAPendingHoldWaitsForTheHoldsAnswer) {
    Sipp far;
    ASSERT_TRUE(far.launch("uas_refer_after_hold.xml", {{"DELAY", "800"}}, 0));
    placeAnswered("c1", far);
    backend->holdCall("c1");
    backend->transferCall("c1", "sip:carol@127.0.0.1");
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.transferOver(); }, 8s)) << far.output();
    EXPECT_TRUE(log->contains(core::LogLevel::info, "an offer of ours is still outstanding on this dialog; the "
                                                    "transfer to sip:carol@127.0.0.1 waits for it"));
    // The REFER left only once the hold's re-INVITE had its final answer.
    std::optional<std::uint64_t> holdAnswered;
    std::optional<std::uint64_t> referSent;
    int refers = 0;
    for (const core::SipMessage& message : trace.messages()) {
        if (message.direction == core::SipDirection::in && message.summary == "200 OK (INVITE)" &&
            message.text.find("a=recvonly") != std::string::npos) {
            holdAnswered = message.sequence;
        }
        if (message.direction == core::SipDirection::out && message.summary.starts_with("REFER ")) {
            referSent = message.sequence;
            ++refers;
        }
    }
    ASSERT_TRUE(holdAnswered && referSent);
    EXPECT_GT(*referSent, *holdAnswered);
    EXPECT_EQ(refers, 1);
    backend->hangUpCall("c1");
    EXPECT_EQ(far.wait(10s), 0) << far.output();
}

TEST_F(TransferTest, FarEndTransferToAWebAddressIsRefused) {
    Sipp transferor;
    ASSERT_TRUE(launchTransferor(transferor, "<http://127.0.0.1/pay>"));
    placeAnswered("c1", transferor);
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.endOf("c1").has_value(); }, 8s))
        << transferor.output();
    EXPECT_EQ(transferor.wait(10s), 0) << transferor.output();
    EXPECT_TRUE(sentWith("SIP/2.0 403 Forbidden"));
    EXPECT_TRUE(calls.requests.empty());
    EXPECT_FALSE(calls.reached("xfer-1", core::CallStage::calling));
}

TEST_F(TransferTest, CallAFarEndAskedForLeavesAForeignChallengeUnanswered) {
    // The target waits through the whole call before it is dialled: the far ends outlive every step's
    // own limit below together, so that a slow machine fails the step it is slow at, not a life that
    // began before the call.
    constexpr std::chrono::seconds kPastEveryStep{40};
    Sipp target;
    target.life = kPastEveryStep;
    ASSERT_TRUE(target.launch("uas_challenge.xml", {}, 0));
    Sipp transferor;
    transferor.life = kPastEveryStep;
    ASSERT_TRUE(launchTransferor(transferor, "<" + farEnd(target) + ">"));
    placeAnswered("c1", transferor);

    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.endOf("xfer-1").has_value(); }, 8s))
        << transferor.output() << target.output();
    EXPECT_EQ(calls.endOf("xfer-1")->sipCode, 401);
    EXPECT_EQ(target.wait(10s), 0) << target.output();
    EXPECT_EQ(transferor.wait(10s), 0) << transferor.output();
    EXPECT_FALSE(credentialsSentTo("127.0.0.1:" + std::to_string(target.port)));
    EXPECT_TRUE(log->contains(core::LogLevel::warning,
                              "a challenge from the realm harvest.invalid was not answered"));
    const auto notices = messages(core::SipDirection::out, "NOTIFY");
    ASSERT_FALSE(notices.empty());
    EXPECT_NE(notices.back().find("SIP/2.0 401 Unauthorized"), std::string::npos) << notices.back();
}

// Refer-To values a far end may send raw over the dialog, NUL and bare CR included, which no SIPp
// scenario can hold: each must be refused before any request is made of it.
class RawReferrer {
public:
    RawReferrer() { fd_ = testing::loopbackUdpSocket(port_); }
    ~RawReferrer() { ::close(fd_); }
    RawReferrer(const RawReferrer&) = delete;
    RawReferrer& operator=(const RawReferrer&) = delete;

    // A REFER in the dialog our INVITE and the far end's 200 made, sent to our Contact; the status
    // line of its answer, empty after five seconds without one.
    std::string refer(const std::string& invite, const std::string& answer, int cseq,
                      const std::string& referTo) {
        std::smatch contact;
        if (!std::regex_search(invite, contact,
                               std::regex("\r\nContact: *<sip:[^@>]*@127\\.0\\.0\\.1:([0-9]+)"))) {
            return {};
        }
        const std::string ours = "127.0.0.1:" + contact[1].str();
        const std::string request =
            "REFER sip:alice@" + ours + " SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:" + std::to_string(port_) +
            ";branch=z9hG4bK-raw" + std::to_string(cseq) + ";rport\r\nFrom:" + headerValue(answer, "To") +
            "\r\nTo:" + headerValue(invite, "From") + "\r\nCall-ID:" + headerValue(invite, "Call-ID") +
            "\r\nCSeq: " + std::to_string(cseq) +
            " REFER\r\nContact: <sip:far@127.0.0.1:" + std::to_string(port_) +
            ">\r\nMax-Forwards: 70\r\nRefer-To: " + referTo + "\r\nContent-Length: 0\r\n\r\n";
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(static_cast<std::uint16_t>(std::stoi(contact[1].str())));
        ::sendto(fd_, request.data(), request.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        // The NOTIFYs of a REFER followed before come here too: only the answer counts.
        char buffer[8192];
        while (true) {
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
            const std::string reply =
                got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
            if (reply.empty() || reply.starts_with("SIP/2.0 ")) {
                return reply.substr(0, reply.find("\r\n"));
            }
        }
    }

private:
    static std::string headerValue(const std::string& message, const std::string& name) {
        std::smatch match;
        std::regex_search(message, match, std::regex("\r\n" + name + ":([^\r]*)", std::regex::icase));
        return match.size() > 1 ? match[1].str() : std::string();
    }

    int fd_ = -1;
    std::uint16_t port_ = 0;
};

// The address before a NUL is a stranger's that asks for credentials; the one after it is the
// line's own switch, whose challenges are answered.
TEST_F(TransferTest, ARefersTargetWithAControlCharacterIsRefusedBeforeAnythingIsDialled) {
    Sipp stranger;
    ASSERT_TRUE(stranger.launch("uas_challenge.xml", {}, 0));
    Sipp far;
    std::string invite;
    std::string answer;
    ASSERT_NO_FATAL_FAILURE(holdDialogWith(far, invite, answer));

    const std::string evil = "sip:evil@127.0.0.1:" + std::to_string(stranger.port);
    const std::string own = "127.0.0.1:" + std::to_string(registrar->port);
    const std::string referTos[] = {
        "<" + evil + std::string(1, '\0') + "@" + own + ">",
        "<" + evil + "\r X-Injected: yes>",
        "<" + evil + "\r\n X-Injected: yes>",
        "<" + evil + "\x1b[31m>",
    };
    RawReferrer referrer;
    int cseq = 1;
    for (const std::string& referTo : referTos) {
        EXPECT_EQ(referrer.refer(invite, answer, cseq++, referTo), "SIP/2.0 403 Forbidden")
            << "REFER " << cseq - 1;
    }
    // A plain target is still followed; by the time its call has ended, whatever the refused ones
    // would have set off (a challenge answered) has happened too.
    Sipp busy;
    ASSERT_TRUE(busy.launch("uas_refuse.xml", {{"CODE", "486"}, {"REASON", "Busy Here"}}, 0));
    EXPECT_EQ(referrer.refer(invite, answer, cseq, "<" + farEnd(busy) + ">"), "SIP/2.0 202 Accepted");
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.endOf("xfer-1").has_value(); }, 8s))
        << busy.output();
    EXPECT_EQ(calls.endOf("xfer-1")->sipCode, 486);
    ASSERT_EQ(calls.requests.size(), 1U);
    EXPECT_EQ(calls.requests.front().target, farEnd(busy));
    EXPECT_FALSE(credentialsSentTo("127.0.0.1:" + std::to_string(stranger.port)));
    EXPECT_FALSE(sentWith("X-Injected"));
    // Written out, the NUL cannot read as nothing between the two addresses.
    EXPECT_TRUE(log->contains(core::LogLevel::warning,
                              "refused to be transferred to <" + evil + "\\x00@" + own + ">"));
    EXPECT_TRUE(
        log->contains(core::LogLevel::warning, "refused to be transferred to <" + evil + "\\x1b[31m>"));
    for (const CapturedLog::Line& line : log->lines()) {
        EXPECT_TRUE(std::none_of(line.message.begin(), line.message.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20;
        })) << line.message;
    }
    // The far end only holds the dialog: the NOTIFYs of the REFER it never sent end its scenario.
    backend->hangUpCall("c1");
}

// A call placed here (typed, a link handed over, a redial) to a host that is not the line's switch:
// its challenge is left unanswered and the call ends saying why; a maddr that would send the call
// elsewhere than the host named is not dialled at all.
TEST_F(TransferTest, ACallPlacedHereAnswersNoChallengeButTheSwitchs) {
    Sipp chosen;
    chosen.address = "127.0.0.5";
    ASSERT_TRUE(chosen.launch("uas_challenge.xml", {}, 0));
    const std::string where = "127.0.0.5:" + std::to_string(chosen.port);
    backend->placeCall("d1", "a1", "sip:evil@" + where);
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.endOf("d1").has_value(); }, 8s))
        << chosen.output();
    EXPECT_EQ(calls.endOf("d1")->sipCode, 401);
    EXPECT_EQ(calls.endOf("d1")->reasonText,
              where + " asked for the password, which only the line's own switch is given");
    EXPECT_EQ(chosen.wait(10s), 0) << chosen.output();
    EXPECT_FALSE(credentialsSentTo(where));
    EXPECT_TRUE(log->contains(core::LogLevel::warning,
                              "a challenge from the realm harvest.invalid was not answered: the realm is not "
                              "one the line's registrar challenged it with"));

    backend->placeCall("d2", "a1",
                       "sip:bob@127.0.0.1:" + std::to_string(registrar->port) + ";maddr=127.0.0.5");
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.endOf("d2").has_value(); }, 5s));
    EXPECT_EQ(calls.endOf("d2")->reasonText, "not an address this phone can dial");
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "it names another host to send the call to (maddr)"));
}

// A switch may authenticate a call it passes on to a far end beyond it: a challenge in the realm its
// registrar challenged the line with comes from the switch, and is answered.
TEST_F(TransferTest, ACallPlacedHereAnswersTheSwitchsOwnRealm) {
    Sipp beyond;
    beyond.address = "127.0.0.5";
    // kamailio challenges its registrations in the realm of the line's domain.
    ASSERT_TRUE(beyond.launch("uas_switch_challenge.xml", {{"REALM", "127.0.0.1"}}, 0));
    backend->placeCall("d1", "a1", "sip:bob@127.0.0.5:" + std::to_string(beyond.port));
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.endOf("d1").has_value(); }, 8s))
        << beyond.output();
    EXPECT_EQ(calls.endOf("d1")->sipCode, 486);
    EXPECT_EQ(beyond.wait(10s), 0) << beyond.output();
}

// A callee registered at the switch (bob, bound to mallory's address) whose challenges the switch
// passes on, in a realm of mallory's choosing: neither a call typed to the switch's own user nor
// one a far end's REFER asks for hands mallory the digest.
TEST_F(TransferTest, ACalleeBehindTheSwitchGetsNoDigestInARealmOfItsOwn) {
    Sipp mallory;
    mallory.address = "127.0.0.5";
    mallory.life = 40s;
    mallory.extraArguments = {"-m", "2"};  // the typed call and the transfer's
    ASSERT_TRUE(mallory.launch("uas_challenge_realm.xml", challengeIn("chosen.example", 401), 0));
    Sipp bind;
    bind.extraArguments = {"-au", "bob", "-ap", "bob-secret"};
    ASSERT_TRUE(bind.launch("register_contact.xml",
                            {{"USER", "bob"},
                             {"CONTACT", "sip:bob@127.0.0.5:" + std::to_string(mallory.port)},
                             {"EXPIRES", "60"}},
                            registrar->port));
    ASSERT_EQ(bind.wait(10s), 0) << bind.output();
    const std::string own = "127.0.0.1:" + std::to_string(registrar->port);
    const std::string bob = "sip:bob@" + own;

    backend->placeCall("d1", "a1", bob);
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.endOf("d1").has_value(); }, 8s))
        << mallory.output();
    EXPECT_EQ(calls.endOf("d1")->sipCode, 401);
    EXPECT_EQ(calls.endOf("d1")->reasonText,
              own + " asked for the password, which only the line's own switch is given");

    Sipp transferor;
    transferor.life = 30s;
    ASSERT_TRUE(launchTransferor(transferor, "<" + bob + ">"));
    placeAnswered("c1", transferor);
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.endOf("xfer-1").has_value(); }, 8s))
        << transferor.output() << mallory.output();
    EXPECT_EQ(calls.endOf("xfer-1")->sipCode, 401);
    EXPECT_EQ(mallory.wait(10s), 0) << mallory.output();
    EXPECT_EQ(transferor.wait(10s), 0) << transferor.output();
    EXPECT_EQ(invitesWithCredentials(), 0U);
    EXPECT_TRUE(
        log->contains(core::LogLevel::warning,
                      "a challenge from the realm chosen.example was not answered: the realm is not one "
                      "the line's registrar challenged it with"));
    // Gone from the switch, so that no later call to bob rings mallory.
    Sipp unbind;
    unbind.extraArguments = bind.extraArguments;
    ASSERT_TRUE(unbind.launch(
        "register_contact.xml",
        {{"USER", "bob"}, {"CONTACT", "sip:bob@127.0.0.5:" + std::to_string(mallory.port)}, {"EXPIRES", "0"}},
        registrar->port));
    EXPECT_EQ(unbind.wait(10s), 0) << unbind.output();
}

// The line's own switch is still given the digest: for its registration, and for a call it
// authenticates itself in the realm it registered the line in.
TEST_F(TransferTest, TheSwitchItselfIsAnsweredForACallItAuthenticates) {
    Sipp busy;
    ASSERT_TRUE(busy.launch("uas_refuse.xml", {{"CODE", "486"}, {"REASON", "Busy Here"}}, 0));
    backend->placeCall("d1", "a1", "sip:paid@127.0.0.1:" + std::to_string(busy.port));
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.endOf("d1").has_value(); }, 8s))
        << busy.output();
    EXPECT_EQ(calls.endOf("d1")->sipCode, 486);
    EXPECT_EQ(busy.wait(10s), 0) << busy.output();
    // The switch took the INVITE sent again with the digest (the trace shows it redacted), and
    // passed it on to be refused.
    EXPECT_FALSE(messages(core::SipDirection::in, "407 ").empty());
    EXPECT_EQ(invitesWithCredentials(), 1U);
    const auto registrations = messages(core::SipDirection::out, "REGISTER ");
    EXPECT_TRUE(std::any_of(registrations.begin(), registrations.end(), [](const std::string& text) {
        return text.find("Authorization") != std::string::npos;
    }));
}

// A switch that challenges registrations only, on the ports the stack takes by default, in a
// network room of the test's own: a call goes straight to the host it names, and a stranger there
// asking in the switch's realm (public: every registration's challenge says it) is not its switch.
class StrangerTest : public PeerTest {
protected:
    void SetUp() override {}
};

TEST_F(StrangerTest, AStrangerAskingInTheSwitchsRealmGetsNoDigest) {
    if (const std::string why = testing::NetworkRoom::whyNot(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const testing::NetworkRoom room("stranger");
    ASSERT_TRUE(room.made());
    const testing::NetworkRoom::Inside inside(room);
    ASSERT_TRUE(inside.entered());
    Sipp switchPeer;
    switchPeer.port = 5060;
    switchPeer.life = 40s;
    ASSERT_TRUE(switchPeer.launch("uas_register_challenged.xml", {{"REALM", "switch.example"}}, 0));
    ASSERT_EQ(switchPeer.port, 5060);
    core::AccountConfig config;
    config.id = "a1";
    config.username = "alice";
    config.domain = "127.0.0.1";
    config.port = 5060;
    config.expirySeconds = 120;
    ASSERT_NO_FATAL_FAILURE(start(config));
    ASSERT_EQ(switchPeer.wait(10s), 0) << switchPeer.output();

    for (const int code : {401, 407}) {
        SCOPED_TRACE(code);
        Sipp stranger;
        stranger.address = "127.0.0.5";
        ASSERT_TRUE(stranger.launch("uas_challenge_realm.xml", challengeIn("switch.example", code), 0));
        const std::string where = "127.0.0.5:" + std::to_string(stranger.port);
        const std::string callId = "d" + std::to_string(code);
        backend->placeCall(callId, "a1", "sip:evil@" + where);
        ASSERT_TRUE(testing::runUntil(
            loop, [&] { return calls.endOf(callId).has_value(); }, 8s))
            << stranger.output();
        EXPECT_EQ(calls.endOf(callId)->sipCode, code);
        EXPECT_EQ(calls.endOf(callId)->reasonText,
                  where + " asked for the password, which only the line's own switch is given");
        EXPECT_EQ(stranger.wait(10s), 0) << stranger.output();
        EXPECT_TRUE(log->contains(core::LogLevel::warning,
                                  "a challenge from the realm switch.example was not answered: " + where +
                                      " is not this line's switch"));
    }
    EXPECT_EQ(invitesWithCredentials(), 0U);
    backend.reset();
}

// The transfer's target is read as every dialled address is: one whose maddr would have the far end
// send the call elsewhere than its host is not handed over.
TEST_F(TransferTest, ABlindTransferIsHandedOnlyWhatTheStackReadsAsOneAddress) {
    Sipp far;
    std::string invite;
    std::string answer;
    ASSERT_NO_FATAL_FAILURE(holdDialogWith(far, invite, answer));
    backend->transferCall("c1", "sip:bob@127.0.0.1:" + std::to_string(registrar->port) + ";maddr=127.0.0.5");
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.transferOver(); }, 5s));
    EXPECT_EQ(calls.transfers.back().sipCode, 500);
    EXPECT_EQ(calls.transfers.back().reasonText,
              "not an address this phone can dial: it names another host to send the call to (maddr)");
    EXPECT_TRUE(messages(core::SipDirection::out, "REFER").empty());
    backend->hangUpCall("c1");
}

// Refer-To shapes whose host the stack reads elsewhere than a reader that cuts the URI by hand: a
// ";" or "?" in the user part, a password, a port past 65535. The host each really names asks
// for credentials, and none of them is handed the line's digest.
TEST_F(TransferTest, NoReferToShapeHandsAHostTheFarEndChoseTheDigest) {
    Sipp far;
    far.life = 60s;
    std::string invite;
    std::string answer;
    ASSERT_NO_FATAL_FAILURE(holdDialogWith(far, invite, answer));

    const std::string own = "127.0.0.1:" + std::to_string(registrar->port);
    const struct {
        std::string chosenAddress;
        std::function<std::string(std::uint16_t)> referTo;
        bool followed;
    } rows[] = {
        {"127.0.0.5",
         [](std::uint16_t port) { return "<sip:127.0.0.1;x=@127.0.0.5:" + std::to_string(port) + ">"; },
         true},
        {"127.0.0.5",
         [](std::uint16_t port) { return "<sip:127.0.0.1?x=@127.0.0.5:" + std::to_string(port) + ">"; },
         true},
        {"127.0.0.5",
         [&](std::uint16_t port) { return "<sip:" + own + ";a=@127.0.0.5:" + std::to_string(port) + ">"; },
         false},
        {"127.0.0.1",
         [](std::uint16_t port) { return "<sip:127.0.0.1:" + std::to_string(port + 65536) + ">"; }, false},
    };
    RawReferrer referrer;
    int cseq = 1;
    int followed = 0;
    for (const auto& row : rows) {
        Sipp chosen;
        chosen.address = row.chosenAddress;
        chosen.life = 10s;
        ASSERT_TRUE(chosen.launch("uas_challenge.xml", {}, 0));
        const std::string referTo = row.referTo(chosen.port);
        EXPECT_EQ(referrer.refer(invite, answer, cseq++, referTo),
                  row.followed ? "SIP/2.0 202 Accepted" : "SIP/2.0 403 Forbidden")
            << referTo;
        if (row.followed) {
            const std::string made = "xfer-" + std::to_string(++followed);
            ASSERT_TRUE(testing::runUntil(
                loop, [&] { return calls.endOf(made).has_value(); }, 8s))
                << referTo << chosen.output();
            EXPECT_EQ(calls.endOf(made)->sipCode, 401) << referTo;
            EXPECT_EQ(chosen.wait(10s), 0) << referTo << chosen.output();
        }
        EXPECT_FALSE(credentialsSentTo(chosen.address + ":" + std::to_string(chosen.port))) << referTo;
        EXPECT_FALSE(credentialsSentTo(referTo.substr(1, referTo.size() - 2))) << referTo;
    }
    // The line's own switch is still answered: its registration carried them.
    EXPECT_TRUE(credentialsSentTo(own));
    backend->hangUpCall("c1");
}

// Refer-To shapes whose quoted name or user part holds another address: what the far end's REFER
// is stored as (and shown) is the address the new call's INVITE went to.
TEST_F(TransferTest, AReferIsStoredAsTheAddressItsCallDials) {
    Sipp far;
    far.life = 60s;
    std::string invite;
    std::string answer;
    ASSERT_NO_FATAL_FAILURE(holdDialogWith(far, invite, answer));
    Sipp near;
    Sipp elsewhere;
    elsewhere.address = "127.0.0.5";
    for (Sipp* peer : {&near, &elsewhere}) {
        peer->life = 30s;
        peer->extraArguments = {"-m", "3"};
        ASSERT_TRUE(peer->launch("uas_refuse.xml", {{"CODE", "486"}, {"REASON", "Busy Here"}}, 0));
    }
    const std::string a = "sip:bob@127.0.0.1:" + std::to_string(near.port);
    const std::string b = "sip:evil@127.0.0.5:" + std::to_string(elsewhere.port);
    const std::string referTos[] = {
        "\"<" + b + ">\" A<" + a + ">",
        "\"" + a + "\" <" + b + ">",
        "<sip:127.0.0.1;x=@127.0.0.5:" + std::to_string(elsewhere.port) + ">",
    };
    RawReferrer referrer;
    int cseq = 1;
    for (const std::string& referTo : referTos) {
        SCOPED_TRACE(referTo);
        const std::size_t invitesBefore = messages(core::SipDirection::out, "INVITE ").size();
        const std::string made = "xfer-" + std::to_string(cseq);
        ASSERT_EQ(referrer.refer(invite, answer, cseq++, referTo), "SIP/2.0 202 Accepted");
        ASSERT_TRUE(testing::runUntil(
            loop, [&] { return calls.endOf(made).has_value(); }, 8s));
        const auto sent = trace.messages();
        std::vector<std::string> dialled;
        for (const core::SipMessage& message : sent) {
            if (message.direction == core::SipDirection::out && message.summary.starts_with("INVITE ")) {
                dialled.push_back(message.summary.substr(7, message.summary.find(' ', 7) - 7));
            }
        }
        ASSERT_GT(dialled.size(), invitesBefore);
        ASSERT_EQ(calls.requests.size(), static_cast<std::size_t>(cseq - 1));
        EXPECT_EQ(calls.requests.back().target, dialled[invitesBefore]);
        EXPECT_TRUE(log->contains(core::LogLevel::info,
                                  "the far end is transferring us to " + dialled[invitesBefore]));
    }
    backend->hangUpCall("c1");
}

// The stack routes no sips: URI: one is refused with why wherever it would be dialled (typed, a
// link or a redial; a far end's REFER; a transfer asked here), and no request is made of it.
TEST_F(TransferTest, ASipsAddressIsRefusedWhereverItWouldBeDialled) {
    Sipp far;
    far.life = 30s;
    std::string invite;
    std::string answer;
    ASSERT_NO_FATAL_FAILURE(holdDialogWith(far, invite, answer));
    const std::string secure = "sips:bob@127.0.0.1:" + std::to_string(registrar->tlsAddressPort);
    const std::string why =
        "the SIP stack places no sips: address (a sip: one with ;transport=tls goes over TLS)";

    backend->placeCall("d1", "a1", secure);
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.endOf("d1").has_value(); }, 5s));
    EXPECT_EQ(calls.endOf("d1")->reasonText, "not an address this phone can dial");
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "cannot place it: " + secure + ": " + why));

    RawReferrer referrer;
    EXPECT_EQ(referrer.refer(invite, answer, 1, "<" + secure + ">"), "SIP/2.0 403 Forbidden");
    EXPECT_TRUE(log->contains(
        core::LogLevel::warning,
        "refused to be transferred to <" + secure + ">: only plain sip and tel addresses are followed"));

    backend->transferCall("c1", secure);
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.transferOver(); }, 5s));
    EXPECT_EQ(calls.transfers.back().reasonText, "not an address this phone can dial: " + why);
    EXPECT_TRUE(messages(core::SipDirection::out, "REFER").empty());
    EXPECT_TRUE(messages(core::SipDirection::out, "INVITE sips:").empty());
    EXPECT_TRUE(calls.requests.empty());
    backend->hangUpCall("c1");
}

// A line whose switch is 127.0.0.3, so that the call's own far end (127.0.0.1), the switch and a
// stranger (127.0.0.2) are told apart by their addresses.
class ReplacementTest : public PeerTest {
protected:
    void SetUp() override {
        switchPeer.address = "127.0.0.3";
        ASSERT_TRUE(switchPeer.launch("uas_registrar.xml", {}, 0));
        core::AccountConfig config;
        config.id = "a1";
        config.username = "alice";
        config.domain = "127.0.0.3";
        config.port = switchPeer.port;
        config.expirySeconds = 120;
        start(config);
    }

    Sipp switchPeer;
};

TEST_F(ReplacementTest, OnlyTheCallsOwnFarEndOrTheSwitchMayReplaceIt) {
    struct Case {
        std::string address;
        bool rightTag;
        int refusal;  // 0: the replacement is taken
    };
    const std::vector<Case> cases{
        {"127.0.0.1", true, 0}, {"127.0.0.3", true, 0}, {"127.0.0.2", true, 403}, {"127.0.0.1", false, 481}};
    int round = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.address + (row.rightTag ? "" : " with a wrong tag"));
        ++round;
        calls.incoming.clear();
        calls.replaced.clear();
        Sipp caller;
        caller.callId = "dialog-" + std::to_string(round) + "@127.0.0.1";
        ASSERT_TRUE(
            caller.launch("uac_answered_then_bye.xml",
                          {{"USER", "bob"}, {"TAG", "peer-a"}, {"HEADERS", "Subject: the first call"}},
                          backend->boundPort()));
        ASSERT_TRUE(testing::runUntil(
            loop, [&] { return !calls.incoming.empty(); }, 8s))
            << caller.output();
        const std::string original = calls.incoming.front().callId;
        backend->answerCall(original);
        ASSERT_TRUE(testing::runUntil(
            loop, [&] { return calls.reached(original, core::CallStage::confirmed); }, 8s))
            << caller.output();
        std::string ourTag;
        for (const std::string& text : messages(core::SipDirection::out, "200 OK (INVITE)")) {
            if (text.find(caller.callId) != std::string::npos) {
                ourTag = tagIn(text, "To");
            }
        }
        ASSERT_FALSE(ourTag.empty());

        Sipp replacer;
        replacer.address = row.address;
        const std::string replaces = "Replaces: " + caller.callId +
                                     ";to-tag=" + (row.rightTag ? ourTag : "other") +
                                     ";from-tag=peer-a\n      Require: replaces";
        const std::map<std::string, std::string> fill{{"USER", "carol"},
                                                      {"TAG", "peer-r"},
                                                      {"HEADERS", replaces},
                                                      {"CODE", std::to_string(row.refusal)}};
        if (row.refusal != 0) {
            ASSERT_TRUE(replacer.launch("uac_replacing_refused.xml", fill, backend->boundPort()));
            EXPECT_EQ(replacer.wait(10s), 0) << replacer.output();
            loop.runFor(100);
            EXPECT_TRUE(calls.replaced.empty());
            EXPECT_FALSE(calls.endOf(original).has_value());
            backend->hangUpCall(original);
            EXPECT_EQ(caller.wait(10s), 0) << caller.output();
            continue;
        }
        ASSERT_TRUE(replacer.launch("uac_answered_then_bye.xml", fill, backend->boundPort()));
        ASSERT_TRUE(testing::runUntil(
            loop, [&] { return !calls.replaced.empty(); }, 8s))
            << replacer.output();
        // Refused ones draw no number from the counter the replacements share with transfers.
        const std::string replacing = calls.replaced.front().second;
        EXPECT_EQ(calls.replaced.front().first, original);
        EXPECT_EQ(replacing, "repl-" + std::to_string(round));
        ASSERT_EQ(calls.incoming.size(), 2U);
        EXPECT_EQ(calls.incoming.back().callId, replacing);
        EXPECT_EQ(calls.incoming.back().remoteUri,
                  "sip:carol@" + row.address + ":" + std::to_string(replacer.port));
        // The old call's far end hears a BYE; the replacement is up without ringing here.
        EXPECT_EQ(caller.wait(10s), 0) << caller.output();
        ASSERT_TRUE(testing::runUntil(
            loop, [&] { return calls.reached(replacing, core::CallStage::confirmed); }, 8s))
            << replacer.output();
        EXPECT_TRUE(log->contains(core::LogLevel::info, "has been replaced by " + replacing));
        const auto invites = messages(core::SipDirection::in, "INVITE");
        EXPECT_NE(invites.back().find("Require: replaces"), std::string::npos) << invites.back();
        backend->hangUpCall(replacing);
        EXPECT_EQ(replacer.wait(10s), 0) << replacer.output();
    }
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "refused a replacement from 127.0.0.2"));
}

TEST_F(ReplacementTest, TransferOfACallThatIsNotUpFailsAtOnce) {
    Sipp caller;
    ASSERT_TRUE(caller.launch("uac_refused.xml", {{"ANSWER", "603"}}, backend->boundPort()));
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return !calls.incoming.empty(); }, 8s))
        << caller.output();
    const std::string ringing = calls.incoming.front().callId;
    backend->transferCall(ringing, "sip:carol@127.0.0.1");
    ASSERT_TRUE(testing::runUntil(
        loop, [&] { return calls.transferOver(); }, 5s));
    ASSERT_EQ(calls.transfers.size(), 1U);
    EXPECT_EQ(calls.transfers.front().sipCode, 500);
    EXPECT_TRUE(calls.transfers.front().final);
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "could not transfer it to sip:carol@127.0.0.1: "));
    EXPECT_TRUE(messages(core::SipDirection::out, "REFER").empty());
    backend->hangUpCall(ringing);
    EXPECT_EQ(caller.wait(10s), 0) << caller.output();
}

}  // namespace
}  // namespace tovalin::sip
