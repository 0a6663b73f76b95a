// The conversation detector on the headless sound server, watching copies of pacat that stand for
// other applications: a meeting program that plays and records, a mixer, a dictation tool.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "pulse_server.h"
#include "pulse_test_support.h"
#include "support/captured_log.h"
#include "tovalin/capture/conversation_detector.h"
#include "tovalin/capture/known_applications.h"
#include "tovalin/capture/system_capture.h"

namespace tovalin::capture {
namespace {

using namespace std::chrono_literals;
using sip::testing::eventually;

// What the detector reported, from its own thread.
class Reports {
public:
    std::function<void(const Conversation&)> onBegin() {
        return [this](const Conversation& conversation) {
            std::lock_guard lock(mutex_);
            begun_.push_back(conversation);
        };
    }
    std::function<void()> onEnd() {
        return [this] {
            std::lock_guard lock(mutex_);
            ++ended_;
        };
    }
    std::vector<Conversation> begun() const {
        std::lock_guard lock(mutex_);
        return begun_;
    }
    int ended() const {
        std::lock_guard lock(mutex_);
        return ended_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Conversation> begun_;
    int ended_ = 0;
};

// The time of the first reading from `from` on that satisfies the test, or nothing.
template <typename Test>
std::optional<std::int64_t> firstReading(const std::vector<Reading>& readings, std::int64_t from, Test test) {
    for (const Reading& reading : readings) {
        if (reading.at >= from && test(reading)) {
            return reading.at;
        }
    }
    return std::nullopt;
}

class PulseDetectorTest : public ::testing::Test {
protected:
    PulseDetectorTest() {
        testing::writeSound(root() / "meeting.raw", testing::tone(700.0, 30.0));
        settings.ownProcess = static_cast<std::uint32_t>(getpid());
    }

    const std::filesystem::path& root() const { return sip::testing::SoundServerEnvironment::server().root(); }
    std::vector<Reading> readings() const { return SignalTrail::parse(detector->trail()); }

    std::unique_ptr<IConversationDetector> detector = makeConversationDetector();
    DetectorSettings settings;
    Reports reports;
};

TEST_F(PulseDetectorTest, AMeetingBeginsAfterTheSettleAndEndsAfterTheHoldOff) {
    settings.settle = 1000;
    settings.holdOff = 1000;
    ASSERT_EQ(detector->start(settings, reports.onBegin(), reports.onEnd()), CaptureError::none);
    EXPECT_TRUE(detector->available());
    testing::OtherApplication meeting(root(), "meetingapp", "Meeting App");
    ASSERT_TRUE(meeting.play(root() / "meeting.raw", "speakers"));
    ASSERT_TRUE(meeting.record("mic"));

    ASSERT_TRUE(eventually([&] { return !reports.begun().empty(); }, 15s)) << detector->trail();
    ASSERT_EQ(reports.begun().size(), 1U);
    EXPECT_EQ(reports.begun()[0].process, "meetingapp");
    EXPECT_EQ(reports.begun()[0].title, "Meeting App");
    EXPECT_TRUE(detector->talking());
    const auto trail = readings();
    const auto holding = firstReading(trail, 0, [](const Reading& r) { return r.held && r.holderPlays; });
    const auto began = firstReading(trail, 0, [](const Reading& r) { return r.talking; });
    ASSERT_TRUE(holding && began) << detector->trail();
    EXPECT_GE(*began - *holding, 1000) << detector->trail();

    meeting.quit();
    ASSERT_TRUE(eventually([&] { return reports.ended() == 1; }, 15s)) << detector->trail();
    EXPECT_FALSE(detector->talking());
    const auto after = readings();
    const auto released = firstReading(after, *began, [](const Reading& r) { return !r.held; });
    const auto ended = firstReading(after, *began, [](const Reading& r) { return !r.talking; });
    ASSERT_TRUE(released && ended) << detector->trail();
    EXPECT_GE(*ended - *released, 1000) << detector->trail();
    detector->stop();
    EXPECT_EQ(reports.begun().size(), 1U);
}

TEST_F(PulseDetectorTest, ABlipShorterThanTheSettleBeginsNothing) {
    settings.settle = 3000;
    ASSERT_EQ(detector->start(settings, reports.onBegin(), reports.onEnd()), CaptureError::none);
    testing::OtherApplication meeting(root(), "meetingapp", "Meeting App");
    ASSERT_TRUE(meeting.play(root() / "meeting.raw", "speakers"));
    ASSERT_TRUE(meeting.record("mic"));
    ASSERT_TRUE(eventually([&] { return firstReading(readings(), 0, [](const Reading& r) { return r.holderPlays; }); },
                           10s));
    meeting.quit();
    ASSERT_TRUE(eventually([&] { return !readings().back().held; }, 10s)) << detector->trail();

    const auto trail = readings();
    const auto held = firstReading(trail, 0, [](const Reading& r) { return r.held; });
    const auto released = firstReading(trail, *held, [](const Reading& r) { return !r.held; });
    ASSERT_LT(*released - *held, 3000) << "the blip lasted as long as the settle: " << detector->trail();
    EXPECT_TRUE(reports.begun().empty());
    EXPECT_FALSE(detector->talking());
    EXPECT_FALSE(firstReading(trail, 0, [](const Reading& r) { return r.talking; }));
}

// The detector asks the server again only when it says something changed: a stream moved to another
// source comes and goes nowhere, yet it is seen at once as it now is.
TEST_F(PulseDetectorTest, AMeetingWhoseRecordingMovesToTheSpeakersEndsAsNothingHoldsTheMicrophone) {
    settings.settle = 500;
    settings.holdOff = 500;
    ASSERT_EQ(detector->start(settings, reports.onBegin(), reports.onEnd()), CaptureError::none);
    testing::OtherApplication meeting(root(), "meetingapp", "Meeting App");
    ASSERT_TRUE(meeting.play(root() / "meeting.raw", "speakers"));
    ASSERT_TRUE(meeting.record("mic"));
    ASSERT_TRUE(eventually([&] { return !reports.begun().empty(); }, 15s)) << detector->trail();
    const auto outputs = sip::testing::run("pactl list short source-outputs");
    ASSERT_TRUE(outputs && !outputs->empty());
    const std::string index = outputs->substr(0, outputs->find_first_of(" \t"));
    ASSERT_TRUE(sip::testing::run("pactl move-source-output " + index + " speakers.monitor")) << index;

    ASSERT_TRUE(eventually([&] { return reports.ended() == 1; }, 10s)) << detector->trail();
    EXPECT_FALSE(readings().back().held) << detector->trail();
    detector->stop();
}

TEST_F(PulseDetectorTest, ProgramsThatAreNeverAConversationAndThisProcessAreNotCounted) {
    core::testing::CapturedLog log;
    settings.settle = 500;
    settings.neverReport = readApplications(shippedApplications()).never;
    // This process records the microphone too, as a capture of its own would.
    auto capture = makeSystemCapture();
    ASSERT_EQ(capture->start({"", "", 16000, 320}, [](Side, std::span<const std::int16_t>,
                                                      std::chrono::steady_clock::time_point) {}),
              CaptureError::none);
    testing::OtherApplication mixer(root(), "pavucontrol", "Volume Control");
    ASSERT_TRUE(mixer.play(root() / "meeting.raw", "speakers"));
    ASSERT_TRUE(mixer.record("mic"));
    ASSERT_TRUE(eventually(
        [] {
            return testing::serverListsBinary("sink-inputs", "pavucontrol") &&
                   testing::serverListsBinary("source-outputs", "pavucontrol");
        },
        10s));

    ASSERT_EQ(detector->start(settings, reports.onBegin(), reports.onEnd()), CaptureError::none);
    ASSERT_TRUE(eventually([&] { return testing::logged(log, "the machine: microphone free, output quiet"); }, 10s));
    testing::OtherApplication dictation(root(), "dictation", "Dictation");
    ASSERT_TRUE(dictation.record("mic"));
    ASSERT_TRUE(
        eventually([&] { return testing::logged(log, "the machine: microphone held by dictation, output quiet"); }, 10s))
        << detector->trail();

    for (const std::string& message : log.messages("capture")) {
        EXPECT_EQ(message.find("playing"), std::string::npos) << message;
        EXPECT_EQ(message.find("pavucontrol"), std::string::npos) << message;
    }
    // Holding the microphone without playing is dictation, not a conversation.
    EXPECT_TRUE(reports.begun().empty());
    detector->stop();
    capture->stop();
}

TEST_F(PulseDetectorTest, WithoutASoundServerNothingIsWatched) {
    testing::NoSoundServer nobody;
    EXPECT_EQ(detector->start(settings, reports.onBegin(), reports.onEnd()), CaptureError::noServer);
    EXPECT_FALSE(detector->talking());
}

}  // namespace
}  // namespace tovalin::capture
