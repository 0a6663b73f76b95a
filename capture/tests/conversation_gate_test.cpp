#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "tovalin/capture/conversation_detector.h"

namespace tovalin::capture {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A gate asked every 250 ms, as the detector asks it.
class GatePolls {
public:
    explicit GatePolls(DetectorSettings settings) : gate_(std::move(settings)) {}

    // Polls with the flags until `until` ms (exclusive) and gives the time of the first turn of that
    // kind, or -1.
    std::int64_t pollUntil(std::int64_t until, bool held, bool holderPlays, bool playing, GateTurn wanted) {
        std::int64_t turned = -1;
        for (; at_ < until; at_ += 250) {
            const GateTurn turn = gate_.saw(held, holderPlays, playing, Clock::time_point{} + std::chrono::milliseconds(at_));
            if (turn == wanted && turned < 0) {
                turned = at_;
            }
            EXPECT_TRUE(turn == GateTurn::stays || turn == wanted) << "at " << at_;
        }
        return turned;
    }

    ConversationGate& gate() { return gate_; }

private:
    ConversationGate gate_;
    std::int64_t at_ = 0;
};

TEST(ConversationGateTest, AConversationBeginsOnceTheSettleHasPassedAtEveryPoll) {
    GatePolls polls(DetectorSettings{});
    EXPECT_EQ(polls.pollUntil(10000, true, true, true, GateTurn::begins), 3000);
    EXPECT_TRUE(polls.gate().talking());

    // One poll without it starts the wait over.
    GatePolls interrupted(DetectorSettings{});
    EXPECT_EQ(interrupted.pollUntil(2000, true, true, true, GateTurn::begins), -1);
    EXPECT_EQ(interrupted.pollUntil(2250, false, false, false, GateTurn::begins), -1);
    EXPECT_EQ(interrupted.pollUntil(10000, true, true, true, GateTurn::begins), 5250);
}

TEST(ConversationGateTest, HoldingTheMicrophoneWithoutPlayingNeverBegins) {
    GatePolls dictation(DetectorSettings{});
    EXPECT_EQ(dictation.pollUntil(20000, true, false, true, GateTurn::begins), -1);
    // The holder plays, but the poll says nothing plays: not confirmed until something does.
    GatePolls unconfirmed(DetectorSettings{});
    EXPECT_EQ(unconfirmed.pollUntil(5000, true, true, false, GateTurn::begins), -1);
    EXPECT_EQ(unconfirmed.pollUntil(5250, true, true, true, GateTurn::begins), 5000);
}

TEST(ConversationGateTest, AShortReleaseDoesNotEndAConversationAndALongOneDoes) {
    GatePolls polls(DetectorSettings{});
    ASSERT_EQ(polls.pollUntil(4000, true, true, true, GateTurn::begins), 3000);
    EXPECT_EQ(polls.pollUntil(9000, false, false, false, GateTurn::ends), -1);
    EXPECT_EQ(polls.pollUntil(10000, true, true, true, GateTurn::ends), -1);
    EXPECT_EQ(polls.pollUntil(20000, false, false, true, GateTurn::ends), 16000);
    EXPECT_FALSE(polls.gate().talking());
}

TEST(ConversationGateTest, AGateThatStartsTalkingReportsOnlyTheEnd) {
    DetectorSettings settings;
    settings.startTalking = true;
    settings.holdOff = 1000;
    GatePolls polls(settings);
    EXPECT_TRUE(polls.gate().talking());
    EXPECT_EQ(polls.pollUntil(2000, true, true, true, GateTurn::ends), -1);
    EXPECT_EQ(polls.pollUntil(5000, false, false, false, GateTurn::ends), 3000);
}

TEST(ConversationGateTest, NewSettingsKeepTheStateAndTheWaitUnderWay) {
    GatePolls polls(DetectorSettings{});
    ASSERT_EQ(polls.pollUntil(1000, true, true, true, GateTurn::begins), -1);
    DetectorSettings shorter;
    shorter.settle = 1000;
    polls.gate().setSettings(shorter);
    EXPECT_EQ(polls.pollUntil(3000, true, true, true, GateTurn::begins), 1000);
}

TEST(SignalTrailTest, OnlyChangesAreKeptUpToTheCapacity) {
    SignalTrail trail;
    trail.saw({0, true, false, false, false});
    trail.saw({250, true, false, false, false});
    ASSERT_EQ(trail.readings.size(), 1U);
    for (std::int64_t at = 500; at < 500 + 250 * 300; at += 250) {
        trail.saw({at, true, (at / 250) % 2 == 0, false, false});
    }
    EXPECT_EQ(trail.readings.size(), 200U);
    EXPECT_EQ(trail.readings.back().at, 500 + 250 * 299);
}

TEST(SignalTrailTest, TheRenderedTrailReadsBackAsItsReadings) {
    SignalTrail trail;
    trail.saw({1250, true, true, false, false});
    trail.saw({4500, true, true, true, true});
    const std::string text = trail.render(3000, 6000);
    EXPECT_EQ(text,
              "# trail: settle 3000 ms, hold-off 6000 ms; H held, P playing, D the holder's own output, T talking\n"
              "1250 HP..\n"
              "4500 HPDT\n");
    const std::vector<Reading> read = SignalTrail::parse(text);
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[0].at, 1250);
    EXPECT_TRUE(read[0].sameFlags(trail.readings[0]));
    EXPECT_EQ(read[1].at, 4500);
    EXPECT_TRUE(read[1].sameFlags(trail.readings[1]));
}

TEST(SignalTrailTest, OnlyADecimalTimeFollowedByFourFlagsMakesAReading) {
    const std::vector<std::pair<std::string, std::vector<std::int64_t>>> rows = {
        {"-1250 HP..", {}},
        {"1250 HPX.", {}},
        {"1250 HP...", {}},
        {"1250\tH..T trailing words", {1250}},
        {"note: 70 .... 80 HPDT", {70}},
        {"text 12a HPDT 15 ....", {15}},
        {"HPDT\n 9 ..D.", {9}},
        {"99999999999999999999 HPDT", {}},
    };
    for (const auto& [text, times] : rows) {
        std::vector<std::int64_t> read;
        for (const Reading& reading : SignalTrail::parse(text)) {
            read.push_back(reading.at);
        }
        EXPECT_EQ(read, times) << text;
    }
}

TEST(SignalTrailTest, ReplayShowsTheTrailAnotherGateWouldHaveSeen) {
    EXPECT_TRUE(replay({}, 3000, 6000, 250).empty());
    const std::vector<Reading> trail = {{0, true, true, true, false}, {5000, false, false, false, false}};
    EXPECT_TRUE(replay(trail, 3000, 6000, 0).empty());

    const std::vector<Reading> seen = replay(trail, 3000, 6000, 250);
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen[0].at, 0);
    EXPECT_FALSE(seen[0].talking);
    EXPECT_EQ(seen[1].at, 3000);
    EXPECT_TRUE(seen[1].talking);
    EXPECT_EQ(seen[2].at, 5000);
    EXPECT_TRUE(seen[2].talking);
    EXPECT_FALSE(seen[2].held);

    // A longer settle never lets this one begin.
    const std::vector<Reading> patient = replay(trail, 6000, 6000, 250);
    ASSERT_EQ(patient.size(), 2U);
    EXPECT_FALSE(patient[0].talking);
    EXPECT_FALSE(patient[1].talking);
}

TEST(DevicePickersTest, AHighRankedAudibleDeviceWinsThenLoudnessThenOrder) {
    EXPECT_EQ(theOneCarryingSound({}), -1);
    EXPECT_EQ(theOneBeingListenedTo({}), -1);
    const std::vector<Device> devices = {
        {"quiet", "", false, false, false, 0.0F},
        {"loud", "", false, false, false, 0.9F},
        {"chosen", "", false, false, true, 0.01F},
        {"chosen too", "", false, false, true, 0.01F},
    };
    EXPECT_EQ(theOneCarryingSound(devices), 2);
    EXPECT_EQ(theOneBeingListenedTo(devices), 2);

    const std::vector<Device> silent = {
        {"low", "", true, false, false, 0.0F},
        {"mid", "", false, true, false, 0.0001F},
        {"high", "", false, false, true, 0.0F},
    };
    EXPECT_EQ(theOneCarryingSound(silent), 2);
    EXPECT_EQ(theOneCarryingSound(std::span(silent).first(2)), 1);
    const std::vector<Device> louder = {{"a", "", false, false, false, 0.2F}, {"b", "", false, false, false, 0.3F}};
    EXPECT_EQ(theOneBeingListenedTo(louder), 1);
}

}  // namespace
}  // namespace tovalin::capture
