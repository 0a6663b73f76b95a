#include "tovalin/core/recording/conversation_recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "recording/capturing_encoder.h"
#include "support/captured_log.h"

namespace tovalin::core {
namespace {

using testing::CapturingEncoder;
using testing::expand;
using testing::Run;
using testing::runsOf;

constexpr std::uint64_t kFeedFrame = 320;
constexpr std::uint64_t kFeedRate = 16000;

// Writes a side from one feed timestamp to another in frames, as a tap does on each tick.
void speak(RecordingRing& ring, std::uint64_t from, std::uint64_t to, std::int16_t value) {
    const std::vector<std::int16_t> frame(kFeedFrame, value);
    for (std::uint64_t at = from; at < to; at += kFeedFrame) {
        ring.write(at, frame.data(), frame.size());
    }
}

class ConversationRecorderTest : public ::testing::Test {
protected:
    // The encoders are made on the recorder's thread; the test reads them once stop has joined it.
    ConversationRecorder::EncoderFactory factory() {
        return [this](const std::string& name) -> std::unique_ptr<IAudioEncoder> {
            asked.push_back(name);
            if (refused.count(name) != 0) {
                return nullptr;
            }
            auto encoder = std::make_unique<CapturingEncoder>();
            if (name.empty()) {
                encoder->answers = conversationAnswers;
            }
            made[name] = encoder.get();
            return encoder;
        };
    }

    // Both sides on each tick, near first.
    void talk(std::uint64_t from, std::uint64_t to, std::int16_t near = 1, std::int16_t far = 2) {
        const std::vector<std::int16_t> nearFrame(kFeedFrame, near);
        const std::vector<std::int16_t> farFrame(kFeedFrame, far);
        for (std::uint64_t at = from; at < to; at += kFeedFrame) {
            feed.near.write(at, nearFrame.data(), kFeedFrame);
            feed.far.write(at, farFrame.data(), kFeedFrame);
        }
    }

    // The recorder's thread has handed this much to the conversation file.
    static bool reaches(const ConversationRecorder& recorder, std::int64_t milliseconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (recorder.elapsed() < milliseconds) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return recorder.elapsed() == milliseconds;
    }

    CapturingEncoder& file(const std::string& name = "") { return *made.at(name); }

    testing::CapturedLog log;
    RecordingFeed feed{kFeedRate, kFeedFrame, 30};
    std::map<std::string, CapturingEncoder*> made;
    std::set<std::string> refused;
    std::vector<std::string> asked;
    std::deque<EncoderStatus> conversationAnswers;
};

TEST_F(ConversationRecorderTest, OnlyTheFarSideSpeakingStartsTheTimelineAndTheNearSideIsSilence) {
    ConversationRecorder recorder(feed, factory());
    ASSERT_EQ(recorder.start(), 0);
    speak(feed.far, 5000, 5000 + 3200, 7);
    const RecordingOutcome outcome = recorder.stop();
    EXPECT_EQ(runsOf(file().near), runsOf(expand({{3200, 0}})));
    EXPECT_EQ(runsOf(file().far), runsOf(expand({{3200, 7}})));
    EXPECT_EQ(outcome.status, EncoderStatus::ok);
    EXPECT_EQ(outcome.lengthMs, 200);
    EXPECT_EQ(outcome.bytes, 3200 * 4);
    EXPECT_EQ(outcome.missingSamples, 0);
    EXPECT_EQ(file().finishes, 1);
}

TEST_F(ConversationRecorderTest, TheEarlierSideIsTheStartAndTheLaterOneBeginsWhereItsTimestampSays) {
    ConversationRecorder recorder(feed, factory());
    ASSERT_EQ(recorder.start(), 0);
    // Tick by tick, as the taps write: a side written whole before the other would let the
    // recorder hand the first on while the second is still to come.
    for (std::uint64_t at = 0; at < 3200; at += kFeedFrame) {
        speak(feed.near, 1000 + at, 1000 + at + kFeedFrame, 1);
        speak(feed.far, 1240 + at, 1240 + at + kFeedFrame, 2);
    }
    const RecordingOutcome outcome = recorder.stop();
    EXPECT_EQ(runsOf(file().near), runsOf(expand({{3200, 1}, {240, 0}})));
    EXPECT_EQ(runsOf(file().far), runsOf(expand({{240, 0}, {3200, 2}})));
    EXPECT_EQ(outcome.lengthMs, 3440 * 1000 / 16000);
}

TEST_F(ConversationRecorderTest, ALateBlockKeepsOnlyWhatWasNotHandedOverYet) {
    ConversationRecorder recorder(feed, factory());
    ASSERT_EQ(recorder.start(), 0);
    speak(feed.near, 0, 16000, 1);
    // The file trails the newest audio by 100 ms.
    ASSERT_TRUE(reaches(recorder, 900)) << recorder.elapsed();
    speak(feed.far, 16000 - 3200, 16000, 2);
    recorder.stop();
    EXPECT_EQ(runsOf(file().near), runsOf(expand({{16000, 1}})));
    EXPECT_EQ(runsOf(file().far), runsOf(expand({{14400, 0}, {1600, 2}})));
}

TEST_F(ConversationRecorderTest, APauseIsSilenceOfItsRealLength) {
    ConversationRecorder recorder(feed, factory());
    ASSERT_EQ(recorder.start(), 0);
    talk(0, 32000);
    recorder.keepAudio(false);
    talk(32000, 48000);
    recorder.keepAudio(true);
    talk(48000, 64000);
    const RecordingOutcome outcome = recorder.stop();
    EXPECT_EQ(runsOf(file().near), runsOf(expand({{32000, 1}, {16000, 0}, {16000, 1}})));
    EXPECT_EQ(runsOf(file().far), runsOf(expand({{32000, 2}, {16000, 0}, {16000, 2}})));
    EXPECT_EQ(outcome.lengthMs, 4000);
    EXPECT_EQ(recorder.elapsed(), 4000);
}

TEST_F(ConversationRecorderTest, APauseThatLastsToTheEndIsNotWritten) {
    ConversationRecorder recorder(feed, factory());
    ASSERT_EQ(recorder.start(), 0);
    talk(0, 32000);
    recorder.keepAudio(false);
    talk(32000, 48000);
    const RecordingOutcome outcome = recorder.stop();
    EXPECT_EQ(runsOf(file().near), runsOf(expand({{32000, 1}})));
    EXPECT_EQ(runsOf(file().far), runsOf(expand({{32000, 2}})));
    EXPECT_EQ(outcome.lengthMs, 2000);
}

TEST_F(ConversationRecorderTest, SwitchingOffTheNearSideLeavesTheFarSide) {
    ConversationRecorder recorder(feed, factory());
    ASSERT_EQ(recorder.start(), 0);
    talk(0, 16000);
    recorder.keepNearSide(false);
    talk(16000, 32000);
    recorder.stop();
    EXPECT_EQ(runsOf(file().near), runsOf(expand({{16000, 1}, {16000, 0}})));
    EXPECT_EQ(runsOf(file().far), runsOf(expand({{32000, 2}})));
}

TEST_F(ConversationRecorderTest, AStemStartsAtItsOffsetOnTheRecordingsTimeline) {
    ConversationRecorder recorder(feed, factory());
    ASSERT_EQ(recorder.start(), 0);
    RecordingRing* first = feed.openStem("call-1");
    RecordingRing* second = feed.openStem("call-2");
    talk(4000, 20000);
    for (std::uint64_t at = 20000; at < 36000; at += kFeedFrame) {
        talk(at, at + kFeedFrame);
        speak(*first, at, at + kFeedFrame, 3);
    }
    const RecordingOutcome outcome = recorder.stop();

    // call-2 never carried audio, so it was never asked for.
    EXPECT_EQ(asked, (std::vector<std::string>{"", "call-1"}));
    EXPECT_NE(second, nullptr);
    ASSERT_EQ(outcome.stems.size(), 1U);
    const StemOutcome& stem = outcome.stems[0];
    EXPECT_EQ(stem.name, "call-1");
    EXPECT_EQ(stem.offsetMs, 1000);
    EXPECT_EQ(stem.lengthMs, 1000);
    EXPECT_EQ(stem.bytes, 16000 * 2);
    EXPECT_EQ(stem.status, EncoderStatus::ok);
    EXPECT_EQ(runsOf(file("call-1").near), runsOf(expand({{16000, 3}})));
    EXPECT_TRUE(file("call-1").far.empty());
    EXPECT_EQ(file("call-1").finishes, 1);
    EXPECT_EQ(outcome.lengthMs, 2000);
}

TEST_F(ConversationRecorderTest, AStemOpenedWhileTheFarSideIsOffStartsMuted) {
    ConversationRecorder recorder(feed, factory());
    ASSERT_EQ(recorder.start(), 0);
    talk(0, 8000);
    recorder.keepFarSide(false);
    RecordingRing* stem = feed.openStem("call-2");
    for (std::uint64_t at = 8000; at < 16000; at += kFeedFrame) {
        talk(at, at + kFeedFrame);
        if (at >= 12800) {
            speak(*stem, at, at + kFeedFrame, 5);
        }
    }
    const RecordingOutcome outcome = recorder.stop();
    ASSERT_EQ(outcome.stems.size(), 1U);
    EXPECT_EQ(outcome.stems[0].offsetMs, 800);
    EXPECT_EQ(outcome.stems[0].lengthMs, 200);
    EXPECT_EQ(runsOf(file("call-2").near), runsOf(expand({{3200, 0}})));
    EXPECT_EQ(runsOf(file().far), runsOf(expand({{8000, 2}, {8000, 0}})));
    EXPECT_EQ(runsOf(file().near), runsOf(expand({{16000, 1}})));
}

TEST_F(ConversationRecorderTest, AStemWithoutAFileIsWarnedAboutOnceAndGetsNoOutcome) {
    refused.insert("call-x");
    ConversationRecorder recorder(feed, factory());
    ASSERT_EQ(recorder.start(), 0);
    RecordingRing* stem = feed.openStem("call-x");
    for (std::uint64_t at = 0; at < 16000; at += kFeedFrame) {
        talk(at, at + kFeedFrame);
        speak(*stem, at, at + kFeedFrame, 5);
    }
    ASSERT_TRUE(reaches(recorder, 900));
    talk(16000, 17600);
    const RecordingOutcome outcome = recorder.stop();
    EXPECT_TRUE(outcome.stems.empty());
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "call-x"), 1);
    int warnings = 0;
    for (const auto& line : log.lines()) {
        if (line.component == "recording" &&
            line.message == "no stem for this leg: the file would not open") {
            ++warnings;
            EXPECT_EQ(line.level, LogLevel::warning);
            EXPECT_EQ(line.attributes.at("call"), "call-x");
        }
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(outcome.status, EncoderStatus::ok);
    EXPECT_EQ(outcome.lengthMs, 1100);
}

TEST_F(ConversationRecorderTest, ABlockTooLargeToTakeIsAGapAndTheBlocksBehindItStillLand) {
    ConversationRecorder recorder(feed, factory());
    ASSERT_EQ(recorder.start(), 0);
    speak(feed.near, 0, 3200, 1);
    const std::vector<std::int16_t> large(1000, 9);
    feed.near.write(3200, large.data(), large.size());
    speak(feed.near, 4200, 4200 + 3200, 1);
    const RecordingOutcome outcome = recorder.stop();
    EXPECT_EQ(runsOf(file().near), runsOf(expand({{3200, 1}, {1000, 0}, {3200, 1}})));
    EXPECT_EQ(outcome.missingSamples, 1000);
    EXPECT_EQ(log.messages("recording"),
              std::vector<std::string>{"the recording has gaps in it: 1000 samples"});
}

TEST_F(ConversationRecorderTest, AnEncoderErrorEndsThatFileAndTheOthersGoOn) {
    conversationAnswers = {EncoderStatus::noRoom};
    ConversationRecorder recorder(feed, factory());
    ASSERT_EQ(recorder.start(), 0);
    RecordingRing* stem = feed.openStem("call-1");
    for (std::uint64_t at = 0; at < 8000; at += kFeedFrame) {
        talk(at, at + kFeedFrame);
        speak(*stem, at, at + kFeedFrame, 3);
    }
    const RecordingOutcome outcome = recorder.stop();
    EXPECT_EQ(outcome.status, EncoderStatus::noRoom);
    EXPECT_EQ(file().calls.size(), 1U);
    ASSERT_EQ(outcome.stems.size(), 1U);
    EXPECT_EQ(outcome.stems[0].status, EncoderStatus::ok);
    EXPECT_EQ(outcome.stems[0].lengthMs, 500);
    EXPECT_EQ(log.messages("recording"), std::vector<std::string>{"the recording stopped early: no-room"});
}

TEST_F(ConversationRecorderTest, WithoutAConversationFileNothingStartsAndTheOutcomeIsEmpty) {
    ConversationRecorder idle(feed, factory());
    EXPECT_EQ(idle.stop().lengthMs, 0);

    refused.insert("");
    ConversationRecorder recorder(feed, factory());
    EXPECT_EQ(recorder.start(), 1);
    talk(0, 3200);
    const RecordingOutcome outcome = recorder.stop();
    EXPECT_EQ(outcome.lengthMs, 0);
    EXPECT_EQ(outcome.bytes, 0);
    EXPECT_TRUE(outcome.stems.empty());
    EXPECT_EQ(recorder.elapsed(), 0);

    ConversationRecorder none(feed, nullptr);
    EXPECT_EQ(none.start(), 1);
}

TEST_F(ConversationRecorderTest, StopTwiceReportsTheSameAndAStartAfterStopIsANewRecording) {
    ConversationRecorder recorder(feed, factory());
    ASSERT_EQ(recorder.start(), 0);
    EXPECT_EQ(recorder.start(), 0);
    talk(0, 8000);
    const RecordingOutcome first = recorder.stop();
    const RecordingOutcome again = recorder.stop();
    EXPECT_EQ(first.lengthMs, 500);
    EXPECT_EQ(again.lengthMs, first.lengthMs);
    EXPECT_EQ(again.bytes, first.bytes);
    EXPECT_EQ(asked.size(), 1U);

    ASSERT_EQ(recorder.start(), 0);
    talk(100000, 100000 + 3200, 4, 5);
    const RecordingOutcome second = recorder.stop();
    EXPECT_EQ(second.lengthMs, 200);
    EXPECT_EQ(runsOf(file().near), runsOf(expand({{3200, 4}})));
    EXPECT_EQ(asked.size(), 2U);
}

// Timestamps above 2^63 (a media clock that started high): every place is a difference from the start.
TEST_F(ConversationRecorderTest, FeedTimestampsNearTheTopOfSixtyFourBitsKeepTheirPlaces) {
    constexpr std::uint64_t kHigh = ~std::uint64_t{0} - (std::uint64_t{1} << 20);
    ConversationRecorder recorder(feed, factory());
    ASSERT_EQ(recorder.start(), 0);
    RecordingRing* stem = feed.openStem("call-1");
    for (std::uint64_t at = kHigh; at < kHigh + 16000; at += kFeedFrame) {
        speak(feed.near, at, at + kFeedFrame, 1);
        if (at >= kHigh + 320) {
            speak(feed.far, at, at + kFeedFrame, 2);
        }
        if (at >= kHigh + 8000) {
            speak(*stem, at, at + kFeedFrame, 3);
        }
    }
    const RecordingOutcome outcome = recorder.stop();
    EXPECT_EQ(runsOf(file().near), runsOf(expand({{16000, 1}})));
    EXPECT_EQ(runsOf(file().far), runsOf(expand({{320, 0}, {15680, 2}})));
    EXPECT_EQ(outcome.lengthMs, 1000);
    ASSERT_EQ(outcome.stems.size(), 1U);
    EXPECT_EQ(outcome.stems[0].offsetMs, 500);
    EXPECT_EQ(outcome.stems[0].lengthMs, 500);
}

}  // namespace
}  // namespace tovalin::core
