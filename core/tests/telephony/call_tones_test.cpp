#include "tovalin/core/telephony/call_tones.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

CallInfo ringingIn(AutoAnswer why = AutoAnswer::no, std::int64_t delay = 0) {
    CallInfo call;
    call.direction = CallDirection::incoming;
    call.state = CallState::ringingIn;
    call.autoAnswer = why;
    call.autoAnswerDelay = delay;
    return call;
}

CallInfo ringingOut(bool heardRinging) {
    CallInfo call;
    call.state = CallState::ringingOut;
    call.heardRinging = heardRinging;
    call.earlyMedia = !heardRinging;
    return call;
}

CallInfo inState(CallState state, bool held = false) {
    CallInfo call;
    call.state = state;
    call.held = held;
    return call;
}

CallInfo ended(CallDirection direction, CallEndReason reason, bool answered) {
    CallInfo call;
    call.direction = direction;
    call.state = CallState::ended;
    call.end.reason = reason;
    if (answered) {
        call.answeredAt = std::chrono::steady_clock::time_point(std::chrono::seconds(10));
    }
    return call;
}

struct ContinuousRow {
    const char* name;
    std::vector<CallInfo> calls;
    CallTone expected;
};

void PrintTo(const ContinuousRow& row, std::ostream* out) {
    *out << row.name;
}

class ContinuousToneTest : public ::testing::TestWithParam<ContinuousRow> {};

TEST_P(ContinuousToneTest, ChoosesTheLoopingTone) {
    EXPECT_EQ(continuousTone(GetParam().calls), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ContinuousToneTest,
    ::testing::Values(
        ContinuousRow{"NoCalls", {}, CallTone::none},
        ContinuousRow{"Ringing", {ringingIn()}, CallTone::ringing},
        ContinuousRow{"AnswersItselfAtOnce", {ringingIn(AutoAnswer::invitation, 0)}, CallTone::none},
        ContinuousRow{"AnswersItselfLater", {ringingIn(AutoAnswer::accountSetting, 3)}, CallTone::ringing},
        ContinuousRow{"RingingBeatsRingbackAfterIt", {ringingOut(true), ringingIn()}, CallTone::ringing},
        ContinuousRow{"RingingBeatsRingbackBeforeIt", {ringingIn(), ringingOut(true)}, CallTone::ringing},
        ContinuousRow{"Ringback", {ringingOut(true)}, CallTone::ringback},
        ContinuousRow{"EarlyMediaWithoutA180", {ringingOut(false)}, CallTone::none},
        ContinuousRow{
            "TalkingAndDialing", {inState(CallState::active), inState(CallState::dialing)}, CallTone::none}),
    [](const auto& row) { return std::string(row.param.name); });

struct EndingRow {
    const char* name;
    CallInfo call;
    bool failure;
    bool ending;
};

void PrintTo(const EndingRow& row, std::ostream* out) {
    *out << row.name;
}

class EndingSoundTest : public ::testing::TestWithParam<EndingRow> {};

TEST_P(EndingSoundTest, SoundsTheFailureOrTheEnding) {
    EXPECT_EQ(failureIsAudible(GetParam().call), GetParam().failure);
    EXPECT_EQ(endingIsAudible(GetParam().call), GetParam().ending);
}

constexpr auto kOut = CallDirection::outgoing;
constexpr auto kIn = CallDirection::incoming;

INSTANTIATE_TEST_SUITE_P(
    Rows, EndingSoundTest,
    ::testing::Values(
        EndingRow{"BusyBeforeAnswer", ended(kOut, CallEndReason::busy, false), true, false},
        EndingRow{"HungUpAfterAnswer", ended(kOut, CallEndReason::remoteHangup, true), false, true},
        EndingRow{"CancelledHere", ended(kOut, CallEndReason::localHangup, false), false, false},
        EndingRow{"CancelledByStatus", ended(kOut, CallEndReason::cancelled, false), false, false},
        EndingRow{"NoAudioDevice", ended(kOut, CallEndReason::noAudioDevice, false), true, false},
        EndingRow{"NoNetwork", ended(kOut, CallEndReason::noNetwork, false), true, false},
        EndingRow{"RemoteHangupUnanswered", ended(kOut, CallEndReason::remoteHangup, false), true, false},
        EndingRow{"PickedUpElsewhere", ended(kOut, CallEndReason::pickedUpElsewhere, false), false, false},
        EndingRow{"IncomingUnansweredBusy", ended(kIn, CallEndReason::busy, false), false, false},
        EndingRow{"IncomingUnansweredFailed", ended(kIn, CallEndReason::failed, false), false, false},
        EndingRow{"UnreachableAfterAnswer", ended(kIn, CallEndReason::unreachable, true), false, true},
        EndingRow{"LocalHangupAfterAnswer", ended(kIn, CallEndReason::localHangup, true), false, false},
        EndingRow{"ReplacedAfterAnswer", ended(kOut, CallEndReason::replaced, true), false, false},
        EndingRow{"TransferredAfterAnswer", ended(kOut, CallEndReason::transferred, true), false, false},
        EndingRow{"NoReasonAfterAnswer", ended(kOut, CallEndReason::none, true), false, true},
        EndingRow{"StillUp", inState(CallState::active), false, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CallTonesTest, AutoAnswerSoundsUnlessFromOurOwnUser) {
    CallInfo call = inState(CallState::active);
    call.autoAnswer = AutoAnswer::invitation;
    EXPECT_TRUE(answerIsAudible(call));
    call.fromOwnUser = true;
    EXPECT_FALSE(answerIsAudible(call));
    call.fromOwnUser = false;
    call.autoAnswer = AutoAnswer::no;
    EXPECT_FALSE(answerIsAudible(call));
    call.autoAnswer = AutoAnswer::switchRequest;
    call.state = CallState::ringingIn;
    EXPECT_FALSE(answerIsAudible(call));
}

TEST(CallTonesTest, TestSoundWaitsForEveryCallToEnd) {
    EXPECT_TRUE(testSoundAllowed({}));
    const std::vector<CallInfo> over = {inState(CallState::idle), inState(CallState::ended)};
    EXPECT_TRUE(testSoundAllowed(over));
    for (const CallState state :
         {CallState::dialing, CallState::ringingOut, CallState::ringingIn, CallState::active}) {
        const std::vector<CallInfo> calls = {inState(CallState::ended), inState(state, true)};
        EXPECT_FALSE(testSoundAllowed(calls)) << toString(state);
    }
}

TEST(CallTonesTest, RingingPlaysOnTheRingerAtTheRingLevel) {
    EXPECT_EQ(toneOutput(CallTone::ringing), ToneOutput::ringer);
    EXPECT_EQ(toneLevel(CallTone::ringing), ToneLevel::ring);
    for (const CallTone tone :
         {CallTone::none, CallTone::ringback, CallTone::disconnect, CallTone::autoAnswer, CallTone::busy}) {
        EXPECT_EQ(toneOutput(tone), ToneOutput::speakers) << toString(tone);
        EXPECT_EQ(toneLevel(tone), ToneLevel::notice) << toString(tone);
    }
}

TEST(CallTonesTest, TextsRoundTripAndUnknownValuesSayUnknown) {
    const std::vector<std::pair<CallTone, std::string_view>> tones = {
        {CallTone::none, "none"},
        {CallTone::ringing, "ringing"},
        {CallTone::ringback, "ringback"},
        {CallTone::disconnect, "disconnect"},
        {CallTone::autoAnswer, "auto-answer"},
        {CallTone::busy, "busy"},
    };
    for (const auto& [tone, text] : tones) {
        EXPECT_EQ(toString(tone), text);
        EXPECT_EQ(parseCallTone(text), tone);
    }
    EXPECT_EQ(toString(static_cast<CallTone>(6)), "unknown");
    EXPECT_EQ(toString(static_cast<CallTone>(-1)), "unknown");
    EXPECT_EQ(parseCallTone("Busy"), std::nullopt);
    EXPECT_EQ(parseCallTone("unknown"), std::nullopt);

    EXPECT_EQ(toString(ToneOutput::speakers), "speakers");
    EXPECT_EQ(parseToneOutput("ringer"), ToneOutput::ringer);
    EXPECT_EQ(parseToneOutput("speaker"), std::nullopt);
    EXPECT_EQ(toString(static_cast<ToneOutput>(2)), "unknown");

    EXPECT_EQ(toString(ToneLevel::notice), "notice");
    EXPECT_EQ(parseToneLevel("speaker"), ToneLevel::speaker);
    EXPECT_EQ(parseToneLevel("ring"), ToneLevel::ring);
    EXPECT_EQ(parseToneLevel("notice "), std::nullopt);
    EXPECT_EQ(toString(static_cast<ToneLevel>(3)), "unknown");
}

}  // namespace
}  // namespace tovalin::core
