#include "tovalin/core/telephony/call_info.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

struct EndRow {
    std::int32_t sipCode;
    bool endedHere;
    bool completedElsewhere;
    LocalFailure failure;
    CallEndReason expected;
};

void PrintTo(const EndRow& row, std::ostream* out) {
    *out << row.sipCode << (row.endedHere ? " here" : "") << (row.completedElsewhere ? " elsewhere" : "")
         << (row.failure == LocalFailure::audioDevice ? " audio-device" : "") << " -> " << toString(row.expected);
}

class ClassifyCallEndTest : public ::testing::TestWithParam<EndRow> {};

TEST_P(ClassifyCallEndTest, GivesTheReason) {
    const EndRow& row = GetParam();
    EXPECT_EQ(classifyCallEnd(row.sipCode, row.endedHere, row.completedElsewhere, row.failure), row.expected)
        << row.sipCode << " here=" << row.endedHere << " elsewhere=" << row.completedElsewhere;
}

constexpr LocalFailure kNone = LocalFailure::none;

INSTANTIATE_TEST_SUITE_P(
    Endings, ClassifyCallEndTest,
    ::testing::Values(EndRow{486, true, true, LocalFailure::audioDevice, CallEndReason::noAudioDevice},
                      EndRow{0, false, false, LocalFailure::audioDevice, CallEndReason::noAudioDevice},
                      EndRow{0, false, false, LocalFailure::noNetwork, CallEndReason::noNetwork},
                      EndRow{486, true, true, kNone, CallEndReason::localHangup},
                      EndRow{603, true, false, kNone, CallEndReason::localHangup},
                      EndRow{486, false, true, kNone, CallEndReason::pickedUpElsewhere},
                      EndRow{200, false, false, kNone, CallEndReason::remoteHangup},
                      EndRow{299, false, false, kNone, CallEndReason::remoteHangup},
                      EndRow{199, false, false, kNone, CallEndReason::failed},
                      EndRow{300, false, false, kNone, CallEndReason::failed},
                      EndRow{302, false, false, kNone, CallEndReason::failed},
                      EndRow{401, false, false, kNone, CallEndReason::notAllowed},
                      EndRow{403, false, false, kNone, CallEndReason::notAllowed},
                      EndRow{407, false, false, kNone, CallEndReason::notAllowed},
                      EndRow{402, false, false, kNone, CallEndReason::failed},
                      EndRow{404, false, false, kNone, CallEndReason::numberNotFound},
                      EndRow{484, false, false, kNone, CallEndReason::numberNotFound},
                      EndRow{408, false, false, kNone, CallEndReason::noAnswer},
                      EndRow{480, false, false, kNone, CallEndReason::unavailable},
                      EndRow{486, false, false, kNone, CallEndReason::busy},
                      EndRow{487, false, false, kNone, CallEndReason::cancelled},
                      EndRow{488, false, false, kNone, CallEndReason::mediaMismatch},
                      EndRow{500, false, false, kNone, CallEndReason::serverError},
                      EndRow{503, false, false, kNone, CallEndReason::serverError},
                      EndRow{599, false, false, kNone, CallEndReason::serverError},
                      EndRow{600, false, false, kNone, CallEndReason::busy},
                      EndRow{603, false, false, kNone, CallEndReason::declined},
                      EndRow{606, false, false, kNone, CallEndReason::mediaMismatch},
                      EndRow{604, false, false, kNone, CallEndReason::failed},
                      EndRow{0, false, false, kNone, CallEndReason::unreachable},
                      EndRow{700, false, false, kNone, CallEndReason::failed},
                      EndRow{-1, false, false, kNone, CallEndReason::failed}));

struct ReasonHeaderRow {
    std::vector<std::string> headers;
    bool expected;
};

TEST(CallInfoTest, ReasonHeadersSayCompletedElsewhere) {
    const std::vector<ReasonHeaderRow> rows = {
        {{}, false},
        {{"SIP;cause=200;text=\"Call completed elsewhere\""}, true},
        {{"Q.850;cause=26"}, true},
        {{"q.850;cause=26"}, true},
        {{"SIP ; cause = 200 "}, true},
        {{"SIP;cause=\"200\""}, true},
        {{"SIP;CAUSE=200"}, true},
        {{"SIP;cause=0200"}, true},
        {{"SIP;cause=0000200"}, true},
        {{"SIP;cause=100000"}, false},
        {{"SIP;cause=487"}, false},
        {{"SIP;text=x"}, false},
        {{"SIP;foo=1;cause=200"}, true},
        {{"SIP;cause=487;cause=200"}, false},
        {{"SIP;cause=2x0;cause=200"}, false},
        {{"SIP;cause="}, false},
        {{"SIP;cause=\"\""}, false},
        {{"SIP;cause=-200"}, false},
        {{"SIP"}, false},
        {{"cause=200"}, false},
        {{"Q.850;cause=200"}, false},
        {{"SIP;cause=26"}, false},
        {{"Q.850;cause=16, SIP;cause=200"}, true},
        {{"Q.850;cause=16", "SIP;cause=200"}, true},
        {{",,, ,"}, false},
        {{"SIP;;cause;=5;cause=200"}, true},
        {{"SIP;cause=20\0"
          "0"s},
         false},
        {{"S\xc3\x8dP;cause=200"}, false},
        {{std::string(1 << 20, ',') + "SIP;cause=200"}, true},
        {{"SIP;cause=" + std::string(1 << 16, '0') + "200"}, true},
    };
    for (const ReasonHeaderRow& row : rows) {
        EXPECT_EQ(saysCompletedElsewhere(row.headers), row.expected)
            << (row.headers.empty() ? std::string("(none)") : row.headers.front().substr(0, 60));
    }
}

CallInfo activeCall(std::string id, std::string account = "account-1") {
    CallInfo call;
    call.id = std::move(id);
    call.accountId = std::move(account);
    call.state = CallState::active;
    return call;
}

TEST(CallInfoTest, StandingFollowsStateThenConferenceThenHold) {
    struct Row {
        CallState state;
        bool inConference;
        bool held;
        bool remoteHeld;
        std::string_view standing;
    };
    const std::vector<Row> rows = {
        {CallState::idle, false, false, false, "idle"},
        {CallState::dialing, false, false, false, "dialing"},
        {CallState::ringingOut, false, false, false, "ringing-out"},
        {CallState::ringingIn, false, true, false, "ringing-in"},
        {CallState::active, false, false, false, "active"},
        {CallState::active, false, true, false, "hold"},
        {CallState::active, false, true, true, "hold"},
        {CallState::active, false, false, true, "onhold"},
        {CallState::active, true, true, true, "conference"},
        {CallState::ended, true, false, false, "ended"},
        {static_cast<CallState>(9), false, false, false, "unknown"},
    };
    for (const Row& row : rows) {
        CallInfo call;
        call.state = row.state;
        call.inConference = row.inConference;
        call.held = row.held;
        call.remoteHeld = row.remoteHeld;
        EXPECT_EQ(standingOf(call), row.standing);
    }
    CallInfo held = activeCall("call-1");
    held.held = true;
    CallInfo heldAndMuted = held;
    heldAndMuted.muted = true;
    EXPECT_TRUE(sameStanding(held, heldAndMuted));
    EXPECT_FALSE(sameStanding(held, activeCall("call-1")));
}

TEST(CallInfoTest, EnumerationTextsAreFixed) {
    const std::vector<std::string_view> reasons = {
        "none",
        "local-hangup",
        "remote-hangup",
        "replaced",
        "transferred",
        "busy",
        "declined",
        "do-not-disturb",
        "too-many-calls",
        "call-waiting-off",
        "picked-up-elsewhere",
        "no-answer",
        "cancelled",
        "unavailable",
        "number-not-found",
        "not-allowed",
        "media-mismatch",
        "server-error",
        "unreachable",
        "no-audio-device",
        "failed",
        "no-network",
    };
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        const auto reason = static_cast<CallEndReason>(i);
        EXPECT_EQ(toString(reason), reasons[i]);
        EXPECT_EQ(parseCallEndReason(reasons[i]), reason);
    }
    EXPECT_EQ(toString(static_cast<CallEndReason>(22)), "unknown");
    EXPECT_EQ(toString(static_cast<CallEndReason>(-1)), "unknown");
    EXPECT_EQ(parseCallEndReason("Busy"), std::nullopt);
    EXPECT_EQ(parseCallEndReason("busy "), std::nullopt);
    EXPECT_EQ(parseCallEndReason("unknown"), std::nullopt);

    const std::vector<std::string_view> states = {"idle",       "dialing", "ringing-out",
                                                  "ringing-in", "active",  "ended"};
    for (std::size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(toString(static_cast<CallState>(i)), states[i]);
    }
    EXPECT_EQ(toString(static_cast<CallState>(6)), "unknown");

    const std::vector<std::string_view> transfers = {"none", "requested", "ringing", "succeeded", "failed"};
    for (std::size_t i = 0; i < transfers.size(); ++i) {
        EXPECT_EQ(toString(static_cast<TransferState>(i)), transfers[i]);
    }
    EXPECT_EQ(toString(static_cast<TransferState>(5)), "unknown");

    EXPECT_EQ(toString(CallDirection::outgoing), "outgoing");
    EXPECT_EQ(toString(CallDirection::incoming), "incoming");
    EXPECT_EQ(toString(static_cast<CallDirection>(2)), "unknown");
    EXPECT_EQ(parseCallDirection("incoming"), CallDirection::incoming);
    EXPECT_EQ(parseCallDirection("outgoing"), CallDirection::outgoing);
    EXPECT_EQ(parseCallDirection("Incoming"), std::nullopt);
    EXPECT_EQ(parseCallDirection("in"), std::nullopt);
    EXPECT_EQ(parseCallDirection("outgoing\0"s), std::nullopt);
}

TEST(CallInfoTest, ValueInitialisedRecordsAreEmpty) {
    const CallInfo call{};
    EXPECT_EQ(call.direction, CallDirection::outgoing);
    EXPECT_EQ(call.state, CallState::idle);
    EXPECT_EQ(call.end, CallEndInfo{});
    EXPECT_EQ(call.transfer.state, TransferState::none);
    EXPECT_EQ(call.autoAnswer, AutoAnswer::no);
    EXPECT_FALSE(call.answeredAt.has_value());
    EXPECT_FALSE(call.createdAt.has_value());
    EXPECT_EQ(call.startedAt, 0);
    EXPECT_EQ(call.attempt, 0);
}

TEST(CallInfoTest, EqualityTakesInEveryField) {
    const CallInfo base = activeCall("call-1");
    CallInfo other = base;
    EXPECT_EQ(base, other);
    other.standingSince = 1;
    EXPECT_NE(base, other);
    other = base;
    other.answeredAt = std::chrono::steady_clock::time_point{};
    EXPECT_NE(base, other);
    other = base;
    other.transfer.newLeg = true;
    EXPECT_NE(base, other);
    other = base;
    other.end.reasonText = "x";
    EXPECT_NE(base, other);
}

TEST(CallInfoTest, RemoteLabelAndDetail) {
    CallInfo call;
    call.remoteUri = "sip:5550100@pbx.example.com";
    EXPECT_EQ(call.remoteLabel(), "5550100");
    EXPECT_EQ(call.remoteDetail(), "");
    call.remoteName = "5550100";
    EXPECT_EQ(call.remoteDetail(), "");
    call.remoteName = "Alice";
    EXPECT_EQ(call.remoteLabel(), "Alice");
    EXPECT_EQ(call.remoteDetail(), "5550100");

    // A far end of another domain is told with its host, also under the name it chose.
    call.remoteUri = "sip:bob@evil.example";
    call.remoteHost = "evil.example";
    call.remoteName = "Bob Builder";
    EXPECT_EQ(call.remoteNumber(), "bob@evil.example");
    EXPECT_EQ(call.remoteDetail(), "bob@evil.example");
    call.remoteName.clear();
    EXPECT_EQ(call.remoteLabel(), "bob@evil.example");
    EXPECT_EQ(call.remoteDetail(), "");
}

TEST(SipHosts, TheAccountsOwnAndAnAddresssForeignHost) {
    AccountConfig account;
    account.domain = "PBX.example";
    account.registrar = "sip:reg.example:5080;transport=tcp";
    account.outboundProxy = "sip:[2001:db8::1]:5060;lr";
    EXPECT_EQ(ownHosts(account), (std::vector<std::string>{"pbx.example", "reg.example", "2001:db8::1"}));
    const struct {
        const char* address;
        const char* host;
        const char* foreign;
    } rows[] = {
        {"sip:bob@pbx.example", "pbx.example", ""},
        {"SIPS:bob@Reg.Example:5061;transport=tls", "reg.example", ""},
        {"sip:bob@[2001:db8::1]", "2001:db8::1", ""},
        {"sip:bob@evil.example:5060?Subject=x", "evil.example", "evil.example"},
        {"bob@evil.example", "evil.example", "evil.example"},
        {"sip:bob", "", ""},
        // A user part may hold ";" and "?": the host is the one after its "@", as the stack reads it.
        {"sip:+15550100;x=@evil.example", "evil.example", "evil.example"},
        {"sip:pbx.example?x=@evil.example:5070;lr", "evil.example", "evil.example"},
        {"sip:10.81.9.1;x=@10.81.9.2", "10.81.9.2", "10.81.9.2"},
        {"sip:bob@pbx.example;x=y", "pbx.example", ""},
        {"tel:+15551234@evil.example", "", ""},
        {"", "", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(sipHost(row.address), row.host) << row.address;
        EXPECT_EQ(foreignHost(row.address, ownHosts(account)), row.foreign) << row.address;
    }
    // A call shown as the stack dials it: the user part at the host it really names.
    const std::string dialled = "sip:10.81.9.1;x=@10.81.9.2";
    EXPECT_EQ(shownNumber(dialled, foreignHost(dialled, ownHosts(account))), "10.81.9.1@10.81.9.2");
}

TEST(CallInfoTest, DtmfDigitsAndStreamRestarts) {
    for (const char digit : std::string("0123456789*#ABCD")) {
        EXPECT_TRUE(isDtmfDigit(digit)) << digit;
    }
    for (const char other : std::string("abcdE+ \0"s)) {
        EXPECT_FALSE(isDtmfDigit(other)) << static_cast<int>(other);
    }
    CallMediaStats before;
    before.sentPackets = 100;
    before.receivedPackets = 90;
    EXPECT_FALSE(streamRestarted(before, before));
    CallMediaStats now = before;
    now.receivedPackets = 3;
    EXPECT_TRUE(streamRestarted(before, now));
    now = before;
    now.sentPackets = 99;
    EXPECT_TRUE(streamRestarted(before, now));
    now = before;
    now.sentPackets = 150;
    now.receivedPackets = 150;
    EXPECT_FALSE(streamRestarted(before, now));
}

std::vector<std::string> idsOf(const std::vector<CallInfo>& calls) {
    std::vector<std::string> ids;
    for (const CallInfo& call : calls) {
        ids.push_back(call.id);
    }
    return ids;
}

TEST(CallInfoTest, TransferCandidatesShareTheAccountAndAreFree) {
    CallInfo first = activeCall("call-1");
    CallInfo held = activeCall("call-2");
    held.held = true;
    CallInfo otherLine = activeCall("call-3", "account-2");
    CallInfo transferring = activeCall("call-4");
    transferring.transfer.state = TransferState::ringing;
    CallInfo ringing = activeCall("call-5");
    ringing.state = CallState::ringingIn;
    CallInfo failedBefore = activeCall("call-6");
    failedBefore.transfer.state = TransferState::failed;
    const std::vector<CallInfo> calls = {first, held, otherLine, transferring, ringing, failedBefore};

    EXPECT_EQ(idsOf(transferCandidates(calls, "call-1")), (std::vector<std::string>{"call-2", "call-6"}));
    EXPECT_TRUE(transferCandidates(calls, "call-9").empty());
    EXPECT_TRUE(transferCandidates(calls, "call-4").empty());
    EXPECT_TRUE(transferCandidates(calls, "call-5").empty());

    std::vector<CallInfo> conference = calls;
    conference[0].inConference = true;
    EXPECT_TRUE(transferCandidates(conference, "call-1").empty());
    conference[0].inConference = false;
    conference[1].inConference = true;
    EXPECT_EQ(idsOf(transferCandidates(conference, "call-1")), (std::vector<std::string>{"call-6"}));
}

TEST(CallInfoTest, ConferenceIsOfferedOnlyWithSomethingOnHold) {
    CallInfo a = activeCall("call-1");
    CallInfo b = activeCall("call-2");
    EXPECT_TRUE(conferenceCandidates(std::vector<CallInfo>{a, b}).empty());
    b.held = true;
    EXPECT_EQ(idsOf(conferenceCandidates(std::vector<CallInfo>{a, b})),
              (std::vector<std::string>{"call-1", "call-2"}));
    CallInfo ringing = activeCall("call-3");
    ringing.state = CallState::ringingIn;
    EXPECT_TRUE(conferenceCandidates(std::vector<CallInfo>{b, ringing}).empty());
    CallInfo transferring = activeCall("call-4");
    transferring.transfer.state = TransferState::requested;
    EXPECT_TRUE(conferenceCandidates(std::vector<CallInfo>{b, transferring}).empty());
}

TEST(CallInfoTest, SwitchRequestsFindTheirCall) {
    CallInfo held = activeCall("call-1");
    held.held = true;
    CallInfo ringing = activeCall("call-2");
    ringing.state = CallState::ringingIn;
    CallInfo talking = activeCall("call-3");
    CallInfo otherLine = activeCall("call-4", "account-2");
    otherLine.state = CallState::ringingIn;
    const std::vector<CallInfo> calls = {held, ringing, talking, otherLine};

    EXPECT_EQ(callToTalk(calls, "account-1")->id, "call-2");
    EXPECT_EQ(callToTalk(std::vector<CallInfo>{held, talking}, "account-1")->id, "call-1");
    EXPECT_EQ(callToTalk(std::vector<CallInfo>{talking}, "account-1"), std::nullopt);
    EXPECT_EQ(callToTalk(calls, "account-2")->id, "call-4");
    EXPECT_EQ(callToHold(calls, "account-1")->id, "call-3");
    EXPECT_EQ(callToHold(calls, "account-2"), std::nullopt);
    EXPECT_EQ(callToHold(calls, "account-9"), std::nullopt);
}

TEST(CallInfoTest, SomebodyElseTransferredComparesUserAndHost) {
    AccountConfig account;
    account.username = "alice";
    account.domain = "example.com";
    account.registrar = "registrar.example.net";
    account.outboundProxy = "sip:proxy.example.org;lr";
    const std::vector<std::pair<std::string, bool>> rows = {
        {"", false},
        {"<sip:ALICE@Example.COM>", false},
        {"\"Alice\" <sip:alice@registrar.example.net:5070>", false},
        {"<sip:alice@proxy.example.org:5060;transport=tcp>", false},
        {"<sip:alice@elsewhere.org>", true},
        {"<sip:bob@example.com>", true},
        {"sip:alice", false},
        {"sips:alice", false},
        {"sip:alice@", false},
        {"<sip:alice@[2001:db8::1]:5060>", true},
        {"<sip:alice@example.com?subject=x>", false},
        {"<sip:alic@example.com>", true},
        {"<sip:alice\0@example.com>"s, true},
    };
    for (const auto& [referredBy, expected] : rows) {
        EXPECT_EQ(somebodyElseTransferred(referredBy, account), expected) << referredBy;
    }
    account.domain = "2001:db8::1";
    EXPECT_FALSE(somebodyElseTransferred("<sip:alice@[2001:db8::1]:5060>", account));
}

TEST(CallInfoTest, ContinuedElsewhereForReplacedAndQuicklyHandedOnCalls) {
    const auto answered = std::chrono::steady_clock::time_point{} + 100s;
    CallInfo call = activeCall("call-1");
    call.state = CallState::ended;
    call.remoteUri = "sip:bob@example.com";
    call.end.reason = CallEndReason::transferred;
    call.transfer.remoteInitiated = true;
    call.transfer.partner = "call-2";
    call.answeredAt = answered;

    EXPECT_TRUE(continuedElsewhere(call, answered + 500ms, "alice"));
    EXPECT_FALSE(continuedElsewhere(call, answered + 1500ms, "alice"));
    EXPECT_FALSE(continuedElsewhere(call, answered + 1s, "alice"));
    EXPECT_TRUE(continuedElsewhere(call, answered + 1500ms, "BOB"));
    EXPECT_FALSE(continuedElsewhere(call, answered + 1500ms, ""));

    CallInfo neverAnswered = call;
    neverAnswered.answeredAt.reset();
    EXPECT_TRUE(continuedElsewhere(neverAnswered, answered + 1h, "alice"));

    CallInfo noPartner = neverAnswered;
    noPartner.transfer.partner.clear();
    EXPECT_FALSE(continuedElsewhere(noPartner, answered, "alice"));

    CallInfo fromHere = neverAnswered;
    fromHere.transfer.remoteInitiated = false;
    EXPECT_FALSE(continuedElsewhere(fromHere, answered, "alice"));

    CallInfo replaced = activeCall("call-3");
    replaced.end.reason = CallEndReason::replaced;
    EXPECT_TRUE(continuedElsewhere(replaced, answered, "alice"));

    CallInfo hungUp = call;
    hungUp.end.reason = CallEndReason::remoteHangup;
    EXPECT_FALSE(continuedElsewhere(hungUp, answered, "alice"));
}

TEST(CallInfoTest, TransferIntoAndOnTheLine) {
    CallInfo call = activeCall("call-1");
    call.fromOwnUser = true;
    call.transfer.remoteInitiated = true;
    call.transfer.state = TransferState::requested;
    call.transfer.partner = "call-2";
    EXPECT_TRUE(carriesTheTransferInto(call, "call-2"));
    EXPECT_FALSE(carriesTheTransferInto(call, "call-20"));
    call.transfer.state = TransferState::succeeded;
    EXPECT_FALSE(carriesTheTransferInto(call, "call-2"));
    call.transfer.state = TransferState::ringing;
    call.fromOwnUser = false;
    EXPECT_FALSE(carriesTheTransferInto(call, "call-2"));

    CallInfo idle;
    CallInfo ended = activeCall("call-3");
    ended.state = CallState::ended;
    EXPECT_FALSE(onTheLine(idle));
    EXPECT_FALSE(onTheLine(ended));
    EXPECT_FALSE(aCallIsUp(std::vector<CallInfo>{idle, ended}));
    EXPECT_TRUE(aCallIsUp(std::vector<CallInfo>{idle, ended, activeCall("call-4")}));
    EXPECT_FALSE(aCallIsUp(std::vector<CallInfo>{}));

    CallInfo own = activeCall("call-5");
    own.remoteUri = "sip:Alice@example.com";
    EXPECT_TRUE(talkingToOurselves(own, "alice"));
    EXPECT_FALSE(talkingToOurselves(own, "alic"));
    EXPECT_FALSE(talkingToOurselves(own, ""));
}

}  // namespace
}  // namespace tovalin::core
