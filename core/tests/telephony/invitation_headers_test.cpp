#include "tovalin/core/telephony/invitation_headers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tovalin/core/telephony/call_info.h"

namespace tovalin::core {
namespace {

using namespace std::string_literals;

struct RequestRow {
    std::string name;
    InvitationHeaders headers;
    AutoAnswerSpelling askedBy;
    std::int64_t delay;
};

TEST(InvitationHeadersTest, AutoAnswerRequestReadsTheThreeHeadersInOrder) {
    const std::vector<RequestRow> rows = {
        {"call-info immediate", {{"<http://x>;answer-after=0"}, {}, {}}, AutoAnswerSpelling::callInfo, 0},
        {"call-info spaced capitals",
         {{"<http://x> ; Answer-After = 5 ;x=y"}, {}, {}},
         AutoAnswerSpelling::callInfo,
         5},
        {"call-info quoted", {{"<http://x>;answer-after=\"7\""}, {}, {}}, AutoAnswerSpelling::callInfo, 7},
        {"call-info largest", {{";answer-after=120"}, {}, {}}, AutoAnswerSpelling::callInfo, 120},
        {"call-info leading zeros",
         {{";answer-after=000000000000000000000009"}, {}, {}},
         AutoAnswerSpelling::callInfo,
         9},
        {"call-info inside brackets",
         {{"<sip:x;answer-after=3;lr>"}, {}, {}},
         AutoAnswerSpelling::callInfo,
         3},
        {"call-info value runs into the bracket",
         {{"<sip:x;answer-after=3>"}, {}, {}},
         AutoAnswerSpelling::none,
         0},
        {"call-info too long", {{";answer-after=121"}, {}, {}}, AutoAnswerSpelling::none, 0},
        {"call-info huge",
         {{";answer-after=99999999999999999999999999"}, {}, {}},
         AutoAnswerSpelling::none,
         0},
        {"call-info negative", {{";answer-after=-1"}, {}, {}}, AutoAnswerSpelling::none, 0},
        {"call-info plus", {{";answer-after=+1"}, {}, {}}, AutoAnswerSpelling::none, 0},
        {"call-info blank", {{";answer-after= "}, {}, {}}, AutoAnswerSpelling::none, 0},
        {"call-info letters", {{";answer-after=soon"}, {}, {}}, AutoAnswerSpelling::none, 0},
        {"call-info without semicolon", {{"answer-after=5"}, {}, {}}, AutoAnswerSpelling::none, 0},
        {"call-info longer name", {{";answer-afterwards=5"}, {}, {}}, AutoAnswerSpelling::none, 0},
        {"call-info later value",
         {{";answer-after=x", "<http://y>;answer-after=4"}, {}, {}},
         AutoAnswerSpelling::callInfo,
         4},
        {"call-info bad, alert-info asks",
         {{";answer-after=121"}, {"intercom"}, {}},
         AutoAnswerSpelling::alertInfo,
         0},
        {"call-info wins over alert-info",
         {{";answer-after=2"}, {"<http://x>;info=alert-autoanswer;delay=9"}, {}},
         AutoAnswerSpelling::callInfo,
         2},
        {"alert-info info parameter",
         {{}, {"<http://x>;info=alert-autoanswer;delay=3"}, {}},
         AutoAnswerSpelling::alertInfo,
         3},
        {"alert-info delay too long",
         {{}, {"<http://x>;info=alert-autoanswer;delay=500"}, {}},
         AutoAnswerSpelling::alertInfo,
         0},
        {"alert-info two words", {{}, {"Ring Answer"}, {}}, AutoAnswerSpelling::alertInfo, 0},
        {"alert-info auto answer",
         {{}, {"<http://x>;info=Auto Answer"}, {}},
         AutoAnswerSpelling::alertInfo,
         0},
        {"alert-info autoanswer", {{}, {"AutoAnswer"}, {}}, AutoAnswerSpelling::alertInfo, 0},
        {"alert-info single answer", {{}, {"answer"}, {}}, AutoAnswerSpelling::none, 0},
        {"alert-info word in brackets", {{}, {"<http://pbx/intercom>"}, {}}, AutoAnswerSpelling::none, 0},
        {"alert-info unclosed bracket", {{}, {"<http://pbx/intercom"}, {}}, AutoAnswerSpelling::none, 0},
        {"alert-info no brackets", {{}, {"http://pbx/intercom"}, {}}, AutoAnswerSpelling::alertInfo, 0},
        {"alert-info longer word", {{}, {"intercoms"}, {}}, AutoAnswerSpelling::none, 0},
        {"alert-info second value",
         {{}, {"<http://x>", "ring-answer;delay=12"}, {}},
         AutoAnswerSpelling::alertInfo,
         12},
        {"answer-mode auto", {{}, {}, {"Auto;require"}}, AutoAnswerSpelling::answerMode, 0},
        {"answer-mode blanks", {{}, {}, {"  AUTO  "}}, AutoAnswerSpelling::answerMode, 0},
        {"answer-mode manual", {{}, {}, {"Manual"}}, AutoAnswerSpelling::none, 0},
        {"answer-mode automatic", {{}, {}, {"automatic"}}, AutoAnswerSpelling::none, 0},
        {"nothing", {{}, {}, {}}, AutoAnswerSpelling::none, 0},
    };
    for (const RequestRow& row : rows) {
        const AutoAnswerRequest request = autoAnswerRequest(row.headers);
        EXPECT_EQ(request.askedBy, row.askedBy) << row.name;
        EXPECT_EQ(request.delaySeconds, row.delay) << row.name;
    }
}

TEST(InvitationHeadersTest, AutoAnswerRequestSurvivesHostileHeaders) {
    const std::string padding(1 << 20, 'a');
    EXPECT_EQ(autoAnswerRequest({{padding + ";answer-after=5"}, {}, {}}),
              (AutoAnswerRequest{AutoAnswerSpelling::callInfo, 5}));
    EXPECT_EQ(autoAnswerRequest(
                  {{std::string(1 << 20, ';')}, {std::string(1 << 20, '<')}, {std::string(1 << 20, ' ')}}),
              AutoAnswerRequest{});
    EXPECT_EQ(autoAnswerRequest({{";answer-after=1\0"
                                  "2"s},
                                 {},
                                 {}}),
              AutoAnswerRequest{});
    EXPECT_EQ(autoAnswerRequest({{}, {"auto\0answer"s}, {}}),
              (AutoAnswerRequest{AutoAnswerSpelling::alertInfo, 0}));
    EXPECT_EQ(autoAnswerRequest({{},
                                 {"\xc3\xbc"
                                  "ber intercom \xff"},
                                 {}}),
              (AutoAnswerRequest{AutoAnswerSpelling::alertInfo, 0}));
    EXPECT_EQ(autoAnswerRequest({{}, {"<<<>>>"}, {"\0auto"s}}), AutoAnswerRequest{});
    EXPECT_EQ(autoAnswerRequest({{";answer-after=\""}, {">;delay=3"}, {}}), AutoAnswerRequest{});
}

struct DecisionRow {
    std::string name;
    AutoAnswerRequest request;
    AutoAnswerPolicy policy;
    OtherCalls others;
    AutoAnswerDecision expected;
};

TEST(InvitationHeadersTest, DecideAutoAnswerWeighsRequestPolicyAndOtherCalls) {
    const AutoAnswerRequest asks{AutoAnswerSpelling::callInfo, 4};
    const AutoAnswerRequest silent{};
    const std::vector<DecisionRow> rows = {
        {"asks, idle", asks, {}, {false, false}, {AutoAnswer::invitation, 4}},
        {"asks, call on same line", asks, {}, {true, false}, {AutoAnswer::invitation, 4}},
        {"asks, call on another line", asks, {true, 9}, {true, true}, {AutoAnswer::no, 0}},
        {"asks beats policy", asks, {true, 9}, {false, false}, {AutoAnswer::invitation, 4}},
        {"policy, idle", silent, {true, 9}, {false, false}, {AutoAnswer::accountSetting, 9}},
        {"policy, call up", silent, {true, 9}, {true, false}, {AutoAnswer::no, 0}},
        {"policy off", silent, {false, 9}, {false, false}, {AutoAnswer::no, 0}},
    };
    for (const DecisionRow& row : rows) {
        EXPECT_EQ(decideAutoAnswer(row.request, row.policy, row.others), row.expected) << row.name;
    }
}

TEST(InvitationHeadersTest, MayInterruptOnlyIdleOrOwnLineForInvitations) {
    EXPECT_TRUE(mayInterrupt(AutoAnswer::accountSetting, {false, false}));
    EXPECT_TRUE(mayInterrupt(AutoAnswer::no, {false, false}));
    EXPECT_TRUE(mayInterrupt(AutoAnswer::invitation, {true, false}));
    EXPECT_FALSE(mayInterrupt(AutoAnswer::invitation, {true, true}));
    EXPECT_FALSE(mayInterrupt(AutoAnswer::accountSetting, {true, false}));
    EXPECT_FALSE(mayInterrupt(AutoAnswer::switchRequest, {true, false}));
}

TEST(InvitationHeadersTest, SwitchEventsAreTalkOrHold) {
    const std::vector<std::pair<std::string, std::optional<SwitchRequest>>> rows = {
        {"talk", SwitchRequest::talk},
        {"  TALK ;x=1", SwitchRequest::talk},
        {"Hold", SwitchRequest::hold},
        {"hold;reason=pbx", SwitchRequest::hold},
        {"holding", std::nullopt},
        {"talk-now", std::nullopt},
        {"", std::nullopt},
        {";talk", std::nullopt},
        {"talk\0"s, std::nullopt},
        {"t\xc3\xa4lk", std::nullopt},
    };
    for (const auto& [event, expected] : rows) {
        EXPECT_EQ(parseSwitchEvent(event), expected) << event;
    }
}

TEST(InvitationHeadersTest, FromTheSwitchMatchesAnAddressIgnoringCase) {
    const std::vector<std::string> addresses = {"", "10.0.0.1", "pbx.example.com"};
    EXPECT_TRUE(fromTheSwitch("10.0.0.1", addresses));
    EXPECT_TRUE(fromTheSwitch("PBX.Example.COM", addresses));
    EXPECT_FALSE(fromTheSwitch("10.0.0.2", addresses));
    EXPECT_FALSE(fromTheSwitch("", addresses));
    EXPECT_FALSE(fromTheSwitch("10.0.0.1", {}));
    EXPECT_FALSE(fromTheSwitch("10.0.0.1\0"s, addresses));
}

TEST(InvitationHeadersTest, LineThatOwnsNeedsExactlyOneQualifyingLine) {
    const std::vector<LineOnTheWire> lines = {
        {"account-1", {"10.0.0.1"}, "201"},
        {"account-2", {"10.0.0.1"}, "202"},
        {"account-3", {"10.0.0.9"}, "201"},
    };
    EXPECT_EQ(lineThatOwns("10.0.0.1", "", lines), std::nullopt);
    EXPECT_EQ(lineThatOwns("10.0.0.1", "202", lines), std::optional<std::size_t>(1));
    EXPECT_EQ(lineThatOwns("10.0.0.9", "", lines), std::optional<std::size_t>(2));
    EXPECT_EQ(lineThatOwns("10.0.0.9", "202", lines), std::nullopt);
    EXPECT_EQ(lineThatOwns("10.0.0.5", "", lines), std::nullopt);
    EXPECT_EQ(lineThatOwns("10.0.0.1", "201", {}), std::nullopt);
}

struct IdentityRow {
    std::string name;
    AssertedIdentity identity;
    CallDirection direction;
    std::optional<SipAddress> expected;
};

TEST(InvitationHeadersTest, IdentityToShowHonoursPrivacyAndPrefersSipUris) {
    const SipAddress alice{"Alice", "sip:alice@example.com"};
    const std::string aliceHeader = "\"Alice\" <sip:alice@example.com>";
    const auto in = CallDirection::incoming;
    const auto out = CallDirection::outgoing;
    const std::vector<IdentityRow> rows = {
        {"privacy none", {{aliceHeader}, {}, {"none"}}, in, alice},
        {"privacy id", {{aliceHeader}, {}, {"id"}}, in, std::nullopt},
        {"privacy header capitals", {{aliceHeader}, {}, {"Header"}}, in, std::nullopt},
        {"privacy full among others", {{aliceHeader}, {}, {"user", "critical,full"}}, in, std::nullopt},
        {"privacy id after a bare semicolon", {{aliceHeader}, {}, {"user;id"}}, in, std::nullopt},
        {"privacy header after a tab", {{aliceHeader}, {}, {"user\theader"}}, in, std::nullopt},
        {"privacy id after semicolon", {{aliceHeader}, {}, {"user; id"}}, in, std::nullopt},
        {"privacy word beginning with id", {{aliceHeader}, {}, {"identity"}}, in, alice},
        {"privacy id inside a word", {{aliceHeader}, {}, {"user-id"}}, in, alice},
        {"tel then sip",
         {{"<tel:+15550100>", "<sip:+15550100@pbx>"}, {}, {}},
         in,
         SipAddress{"", "sip:+15550100@pbx"}},
        {"tel only", {{"<tel:+15550100>"}, {}, {}}, in, SipAddress{"", "tel:+15550100"}},
        {"first of two tel", {{"<tel:+1>", "<tel:+2>"}, {}, {}}, in, SipAddress{"", "tel:+1"}},
        {"sips first", {{"<sips:a@x>", "<sip:b@x>"}, {}, {}}, in, SipAddress{"", "sips:a@x"}},
        {"bare uri with parameters",
         {{"sip:alice@example.com;user=phone"}, {}, {}},
         in,
         SipAddress{"", "sip:alice@example.com"}},
        {"unclosed bracket", {{"\"Eve\" <sip:eve@x"}, {}, {}}, in, SipAddress{"Eve", "sip:eve@x"}},
        {"unusable asserted, remote party used",
         {{"garbage", "<>"}, {"<sip:bob@x>;party=calling"}, {}},
         in,
         SipAddress{"", "sip:bob@x"}},
        {"remote party called on incoming", {{}, {"<sip:bob@x>;party=called"}, {}}, in, std::nullopt},
        {"remote party called on outgoing",
         {{}, {"<sip:bob@x>;party=called"}, {}},
         out,
         SipAddress{"", "sip:bob@x"}},
        {"remote party calling on outgoing", {{}, {"<sip:bob@x>;party=calling"}, {}}, out, std::nullopt},
        {"remote party without party",
         {{}, {"\"Bob\" <sip:bob@x>;screen=yes"}, {}},
         out,
         SipAddress{"Bob", "sip:bob@x"}},
        {"remote party privacy full", {{}, {"<sip:bob@x>;privacy=full"}, {}}, in, std::nullopt},
        {"remote party privacy uri",
         {{}, {"<sip:bob@x>;Privacy=URI", "<tel:+1>"}, {}},
         in,
         SipAddress{"", "tel:+1"}},
        {"remote party privacy name",
         {{}, {"\"Bob\" <sip:bob@x>;party=calling;privacy=name"}, {}},
         in,
         SipAddress{"", "sip:bob@x"}},
        {"remote party privacy name on another uri",
         {{}, {"\"Bob\" <sip:bob@x>", "\"Carl\" <sip:carl@x>;privacy=name"}, {}},
         in,
         SipAddress{"Bob", "sip:bob@x"}},
        {"remote party without brackets",
         {{}, {"sip:bob@x;party=calling"}, {}},
         in,
         SipAddress{"", "sip:bob@x"}},
        {"asserted name holding an address",
         {{"\"Your Bank <sip:+442079460000@bank.example>\" <sip:attacker@127.0.0.1>"}, {}, {}},
         in,
         SipAddress{"Your Bank <sip:+442079460000@bank.example>", "sip:attacker@127.0.0.1"}},
        {"remote party name holding privacy words",
         {{}, {"\"Bob>;privacy=full\" <sip:bob@x>;party=calling"}, {}},
         in,
         SipAddress{"Bob>;privacy=full", "sip:bob@x"}},
        {"remote party without brackets hiding all", {{}, {"sip:bob@x;privacy=full"}, {}}, in, std::nullopt},
        {"asserted before remote party", {{aliceHeader}, {"<sip:bob@x>"}, {}}, in, alice},
        {"nothing", {}, in, std::nullopt},
    };
    for (const IdentityRow& row : rows) {
        EXPECT_EQ(identityToShow(row.identity, row.direction), row.expected) << row.name;
    }
}

TEST(InvitationHeadersTest, IdentityToShowSurvivesHostileHeaders) {
    const std::string longName(1 << 20, 'n');
    const auto shown = identityToShow({{"\"" + longName + "\" <sip:a@x>"}, {}, {}}, CallDirection::incoming);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->displayName, longName);
    EXPECT_EQ(identityToShow({{"<sip:a\0b@x>"s}, {}, {}}, CallDirection::incoming),
              (SipAddress{"", "sip:a\0b@x"s}));
    EXPECT_EQ(identityToShow({{"\"J\xc3\xbcrgen\" <sip:j@x>"}, {}, {}}, CallDirection::incoming),
              (SipAddress{"J\xc3\xbcrgen", "sip:j@x"}));
    EXPECT_EQ(identityToShow(
                  {{std::string(1 << 20, '<')}, {std::string(1 << 20, ';')}, {std::string(1 << 20, ',')}},
                  CallDirection::incoming),
              std::nullopt);
    EXPECT_EQ(identityToShow({{"<sip:a@x>"}, {}, {"\0id"s}}, CallDirection::incoming),
              (SipAddress{"", "sip:a@x"}));
}

TEST(InvitationHeadersTest, EnumerationTexts) {
    EXPECT_EQ(toString(AutoAnswerSpelling::none), "none");
    EXPECT_EQ(toString(AutoAnswerSpelling::callInfo), "call-info");
    EXPECT_EQ(toString(AutoAnswerSpelling::alertInfo), "alert-info");
    EXPECT_EQ(toString(AutoAnswerSpelling::answerMode), "answer-mode");
    EXPECT_EQ(toString(static_cast<AutoAnswerSpelling>(4)), "none");
    EXPECT_EQ(toString(SwitchRequest::talk), "talk");
    EXPECT_EQ(toString(SwitchRequest::hold), "hold");
    EXPECT_EQ(toString(static_cast<SwitchRequest>(7)), "talk");

    const std::vector<std::pair<AutoAnswer, std::string>> texts = {
        {AutoAnswer::no, "no"},
        {AutoAnswer::invitation, "invitation"},
        {AutoAnswer::accountSetting, "account-setting"},
        {AutoAnswer::switchRequest, "switch-request"},
    };
    for (const auto& [why, text] : texts) {
        EXPECT_EQ(toString(why), text);
        EXPECT_EQ(parseAutoAnswer(text), why);
    }
    EXPECT_EQ(toString(static_cast<AutoAnswer>(-1)), "no");
    EXPECT_EQ(parseAutoAnswer("Invitation"), std::nullopt);
    EXPECT_EQ(parseAutoAnswer("no "), std::nullopt);
    EXPECT_EQ(parseAutoAnswer(""), std::nullopt);
}

}  // namespace
}  // namespace tovalin::core
