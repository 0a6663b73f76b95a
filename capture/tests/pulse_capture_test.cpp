// The capture on a headless sound server: a null sink "speakers" that another application plays
// into and a 300 Hz source "mic", recorded through the capture session into MP3 files.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "mp3_reading.h"
#include "pulse_server.h"
#include "pulse_test_support.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"
#include "tone_analysis.h"
#include "tovalin/capture/capture_session.h"
#include "tovalin/capture/echo_cancelling_encoder.h"
#include "tovalin/capture/system_capture.h"
#include "tovalin/core/telephony/signal_meters.h"
#include "tovalin/media/mp3_encoder.h"

namespace tovalin::capture {
namespace {

using namespace std::chrono_literals;
using core::EncoderStatus;
using sip::testing::eventually;
using sip::testing::toneShare;

const auto* const soundServer = ::testing::AddGlobalTestEnvironment(new sip::testing::SoundServerEnvironment);

const CaptureRequest kDefaults{"", "", 16000, 320};

class PulseCaptureTest : public ::testing::Test {
protected:
    const std::filesystem::path& root() const { return sip::testing::SoundServerEnvironment::server().root(); }

    // The conversation file, through the echo canceller as captures write it, or plain.
    core::ConversationRecorder::EncoderFactory conversationFile(bool cancelEcho) {
        return [this, cancelEcho](const std::string& stem) -> std::unique_ptr<core::IAudioEncoder> {
            auto mp3 = std::make_unique<media::Mp3Encoder>();
            if (!stem.empty() || mp3->open(file, {16000, 2, 32}) != EncoderStatus::ok) {
                return nullptr;
            }
            if (!cancelEcho) {
                return mp3;
            }
            return std::make_unique<EchoCancellingEncoder>(std::move(mp3), makeEchoCanceller(16000, 320));
        };
    }

    core::testing::TemporaryFolder folder{"tovalin-capture"};
    std::filesystem::path file = folder.path() / "conversation.mp3";
    std::unique_ptr<ISystemCapture> capture = makeSystemCapture();
};

// The last second but half a second of a channel: the sound server's sources may hand over their
// first second late or from before the capture began.
std::span<const std::int16_t> lateSecond(const std::vector<std::int16_t>& samples) {
    return std::span<const std::int16_t>(samples).subspan(samples.size() - 24000, 16000);
}

// The tone's typical share of a second: the median over its tenths. A stretch that a loaded machine's
// sound server left short breaks the tone's phase, which a measure over the whole second takes for
// noise, though the tone plays through most of it.
double typicalToneShare(std::span<const std::int16_t> second, double frequency) {
    std::vector<double> shares;
    for (std::size_t at = 0; at + 1600 <= second.size(); at += 1600) {
        shares.push_back(toneShare(second.subspan(at, 1600), frequency, 16000.0));
    }
    std::sort(shares.begin(), shares.end());
    return shares.empty() ? 0.0 : shares[shares.size() / 2];
}

TEST_F(PulseCaptureTest, TheMicrophoneIsRecordedOnTheNearChannelAndWhatPlaysOnTheFar) {
    testing::writeSound(root() / "tone-1000.raw", testing::tone(1000.0, 30.0));
    testing::OtherApplication meeting(root(), "meetingapp", "Meeting App");
    ASSERT_TRUE(meeting.play(root() / "tone-1000.raw", "speakers"));
    ASSERT_TRUE(eventually([] { return testing::serverListsBinary("sink-inputs", "meetingapp"); }, 10s));

    CaptureSession session(*capture, conversationFile(true));
    ASSERT_EQ(session.start(kDefaults), std::make_pair(EncoderStatus::ok, CaptureError::none));
    const CaptureStatus status = session.captureStatus();
    EXPECT_TRUE(status.running);
    EXPECT_EQ(status.microphone, "mic");
    EXPECT_EQ(status.output, "speakers");
    // Three seconds of what plays; the microphone may bring its own past along.
    ASSERT_TRUE(eventually([&] { return session.captureStatus().farDeliveries > 0; }, 10s));
    const std::int64_t from = session.elapsed();
    ASSERT_TRUE(eventually([&] { return session.elapsed() >= from + 3500; }, 15s)) << session.elapsed();
    const core::RecordingOutcome outcome = session.stop();
    EXPECT_FALSE(capture->status().running);
    ASSERT_EQ(outcome.status, EncoderStatus::ok);

    const media::testing::DecodedMp3 decoded = media::testing::decodeMp3(file);
    ASSERT_EQ(decoded.error, "");
    ASSERT_EQ(decoded.channels, 2);
    EXPECT_EQ(decoded.rate, 16000);
    EXPECT_NEAR(static_cast<double>(decoded.length()) / 16.0, static_cast<double>(outcome.lengthMs), 100.0);
    const std::vector<std::int16_t> near = decoded.channel(0);
    const std::vector<std::int16_t> far = decoded.channel(1);
    ASSERT_GE(far.size(), 3U * 16000U);
    EXPECT_GT(typicalToneShare(lateSecond(near), 300.0), 0.8);
    EXPECT_LT(toneShare(lateSecond(near), 1000.0, 16000.0), 0.05);
    EXPECT_GT(typicalToneShare(lateSecond(far), 1000.0), 0.8);
    EXPECT_LT(toneShare(lateSecond(far), 300.0, 16000.0), 0.05);
}

// Where each click begins: a loud sample after a quiet stretch.
std::vector<std::size_t> clicksIn(const std::vector<std::int16_t>& samples) {
    std::vector<std::size_t> onsets;
    std::size_t quiet = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > 6000) {
            if (quiet >= 4000) {
                onsets.push_back(i);
            }
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return onsets;
}

TEST_F(PulseCaptureTest, AClickPlayedOnBothSidesLandsInStepOnBothChannelsForTheWholeRecording) {
    // A microphone that hears what the speakers play: the near and far streams are two readers of
    // one sound. The server's remapped source hands its sound on about a block (20 ms) later than
    // the monitor it reads, though both streams are delivered together, so the clicks may stand up
    // to two frames apart; what the capture must never do is move one side against the other while
    // it records.
    const auto loaded = sip::testing::run("pactl load-module module-remap-source master=speakers.monitor "
                                          "source_name=loopmic");
    ASSERT_TRUE(loaded.has_value());
    const std::string module = std::to_string(std::stoi(*loaded));

    std::vector<std::int16_t> clicks(16000 * 5, 0);
    for (std::size_t second = 0; second < 4; ++second) {
        for (std::size_t i = 0; i < 32; ++i) {
            clicks[8000 + second * 16000 + i] = i < 16 ? 20000 : -20000;
        }
    }
    testing::writeSound(root() / "clicks.raw", clicks);

    CaptureSession session(*capture, conversationFile(false));
    ASSERT_EQ(session.start({"speakers", "loopmic", 16000, 320}), std::make_pair(EncoderStatus::ok, CaptureError::none));
    // The server's word on when the streams' sound was taken settles in the first second or two.
    ASSERT_TRUE(eventually([&] { return session.elapsed() >= 2500; }, 10s));
    testing::OtherApplication player(root(), "clicker", "Clicks");
    ASSERT_TRUE(player.play(root() / "clicks.raw", "speakers"));
    // Recorded until the player has played its last click out, then a little beyond.
    ASSERT_TRUE(player.ended(30s));
    const std::int64_t played = session.elapsed();
    ASSERT_TRUE(eventually([&] { return session.elapsed() >= played + 600; }, 10s));
    session.stop();
    player.quit();
    sip::testing::run("pactl unload-module " + module);

    const media::testing::DecodedMp3 decoded = media::testing::decodeMp3(file);
    ASSERT_EQ(decoded.error, "");
    const std::vector<std::size_t> near = clicksIn(decoded.channel(0));
    const std::vector<std::size_t> far = clicksIn(decoded.channel(1));
    for (const std::size_t at : near) {
        std::cout << "near click at " << at << "\n";
    }
    for (const std::size_t at : far) {
        std::cout << "far click at " << at << "\n";
    }
    ASSERT_EQ(far.size(), 4U);
    ASSERT_EQ(near.size(), far.size());
    std::vector<std::int64_t> apart;
    for (std::size_t i = 0; i < far.size(); ++i) {
        apart.push_back(static_cast<std::int64_t>(near[i]) - static_cast<std::int64_t>(far[i]));
        std::cout << "click " << i << ": near " << near[i] << ", far " << far[i] << " (" << apart[i] << " samples)\n";
        EXPECT_LE(std::abs(apart[i]), 640) << "click " << i;
    }
    const auto [least, most] = std::minmax_element(apart.begin(), apart.end());
    EXPECT_LE(*most - *least, 32) << "the sides moved against each other by " << *most - *least << " samples";
}

// The latency the sound server keeps a source at, in milliseconds, as it lists it: the block it
// hands a reader at once; -1 when it is not listed.
long latencyOf(const std::string& source) {
    const auto listed = sip::testing::run("pactl list sources");
    const std::size_t named = listed ? listed->find("Name: " + source + "\n") : std::string::npos;
    const std::size_t configured =
        named != std::string::npos ? listed->find("configured ", named) : std::string::npos;
    if (configured == std::string::npos || configured > listed->find("Source #", named)) {
        return -1;
    }
    return std::stol(listed->substr(configured + 11)) / 1000;
}

// The longest run of samples near silence.
std::size_t longestSilence(std::span<const std::int16_t> samples) {
    std::size_t longest = 0;
    std::size_t run = 0;
    for (const std::int16_t sample : samples) {
        run = std::abs(sample) < 500 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST_F(PulseCaptureTest, AnArmedSessionReadsLargerBlocksAndItsPreRollJoinsTheRecordingWholeAndInStep) {
    // Both sides hear one sound, a tone with a click each second: the microphone reads what the
    // speakers play.
    const auto loaded = sip::testing::run(
        "pactl load-module module-remap-source master=speakers.monitor "
        "source_name=loopmic");
    ASSERT_TRUE(loaded.has_value());
    const std::string module = std::to_string(std::stoi(*loaded));
    std::vector<std::int16_t> sound = testing::tone(1000.0, 6.0, 3000.0);
    for (std::size_t second = 0; second < 5; ++second) {
        for (std::size_t i = 0; i < 32; ++i) {
            sound[8000 + second * 16000 + i] = i < 16 ? 20000 : -20000;
        }
    }
    testing::writeSound(root() / "tone-clicks.raw", sound);

    CaptureSession session(*capture, conversationFile(false));
    ASSERT_EQ(session.arm({"speakers", "loopmic", 16000, 320}, 3000), CaptureError::none);
    // Nothing draws the levels, so the microphone is handed over in large blocks; what plays is
    // read as before, as its timing follows the block.
    const auto microphoneWithin = [](long least, long most) {
        return eventually([&] { return latencyOf("loopmic") >= least && latencyOf("loopmic") <= most; }, 5s);
    };
    EXPECT_TRUE(microphoneWithin(150, 1000)) << latencyOf("loopmic");
    EXPECT_LE(latencyOf("speakers.monitor"), 30);
    // Drawn and not recorded, in blocks of a drawing's frame.
    core::CallSignals drawings(16000);
    session.drawInto(&drawings);
    EXPECT_TRUE(microphoneWithin(40, 100)) << latencyOf("loopmic");
    session.drawInto(nullptr);
    EXPECT_TRUE(microphoneWithin(150, 1000)) << latencyOf("loopmic");
    testing::OtherApplication player(root(), "clicker", "Clicks");
    ASSERT_TRUE(player.play(root() / "tone-clicks.raw", "speakers"));
    // Two clicks of what plays are held when the recording begins.
    int heard = 0;
    bool loud = false;
    ASSERT_TRUE(eventually(
        [&] {
            const bool now = session.peaksSinceLastAsked().second >= 100;
            heard += now && !loud ? 1 : 0;
            loud = now;
            return heard >= 2;
        },
        15s));
    ASSERT_EQ(session.beginRecording(), EncoderStatus::ok);
    EXPECT_TRUE(microphoneWithin(0, 30)) << latencyOf("loopmic");
    ASSERT_TRUE(player.ended(30s));
    const std::int64_t played = session.elapsed();
    ASSERT_TRUE(eventually([&] { return session.elapsed() >= played + 600; }, 10s));
    ASSERT_EQ(session.endRecording().status, EncoderStatus::ok);
    EXPECT_TRUE(microphoneWithin(150, 1000)) << latencyOf("loopmic");
    session.disarm();
    player.quit();
    sip::testing::run("pactl unload-module " + module);

    const media::testing::DecodedMp3 decoded = media::testing::decodeMp3(file);
    ASSERT_EQ(decoded.error, "");
    const std::vector<std::int16_t> near = decoded.channel(0);
    const std::vector<std::int16_t> far = decoded.channel(1);
    ASSERT_GE(far.size(), 5U * 16000U);
    const std::vector<std::size_t> nearClicks = clicksIn(near);
    const std::vector<std::size_t> farClicks = clicksIn(far);
    ASSERT_EQ(farClicks.size(), 5U);
    ASSERT_EQ(nearClicks.size(), farClicks.size());
    std::vector<std::int64_t> apart;
    for (std::size_t i = 0; i < farClicks.size(); ++i) {
        apart.push_back(static_cast<std::int64_t>(nearClicks[i]) - static_cast<std::int64_t>(farClicks[i]));
        std::cout << "click " << i << ": near " << nearClicks[i] << ", far " << farClicks[i] << "\n";
        EXPECT_LE(std::abs(apart[i]), 640) << "click " << i;
    }
    // A second apart on each side, the pre-roll's clicks and the recording's: nothing of either
    // side was lost or written twice where they meet.
    for (const std::vector<std::size_t>* side : {&nearClicks, &farClicks}) {
        for (std::size_t i = 1; i < side->size(); ++i) {
            EXPECT_NEAR(static_cast<double>((*side)[i] - (*side)[i - 1]), 16000.0, 32.0) << "click " << i;
        }
        // The tone goes on without a gap from the first click to the last.
        const std::span<const std::int16_t> channel(side == &nearClicks ? near : far);
        EXPECT_LT(longestSilence(channel.subspan(side->front(), side->back() - side->front())), 80U);
    }
    const auto [least, most] = std::minmax_element(apart.begin(), apart.end());
    EXPECT_LE(*most - *least, 32) << "the sides moved against each other by " << *most - *least << " samples";
}

// The sink's state as the server lists it ("RUNNING", "IDLE", "SUSPENDED"), empty when not listed.
std::string stateOf(const std::string& sink) {
    const auto listed = sip::testing::run("pactl list sinks short");
    std::istringstream lines(listed.value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string index;
        std::string name;
        words >> index >> name;
        if (name == sink) {
            return line.substr(line.find_last_of(" \t") + 1);
        }
    }
    return "";
}

TEST_F(PulseCaptureTest, WhileNothingRecordsWhatTheMachinePlaysIsReadOnlyWhileSomethingPlaysToIt) {
    // A sound card that idles for a while is put to sleep, unless something reads what it plays.
    const auto loaded = sip::testing::run("pactl load-module module-suspend-on-idle timeout=1");
    ASSERT_TRUE(loaded.has_value());
    const std::string module = std::to_string(std::stoi(*loaded));
    const auto farRead = [&] { return capture->status().farDeliveries; };
    // Whether nothing more of the far side came for half a second.
    const auto farStill = [&] {
        const std::uint64_t before = farRead();
        std::this_thread::sleep_for(500ms);
        return farRead() == before;
    };

    // Nothing plays, from an earlier test either.
    ASSERT_TRUE(eventually([&] { return stateOf("speakers") == "SUSPENDED"; }, 5s)) << stateOf("speakers");
    capture->readAt(ReadingPace::blocks);
    ASSERT_EQ(capture->start(kDefaults, [](Side, std::span<const std::int16_t>,
                                           std::chrono::steady_clock::time_point) {}),
              CaptureError::none);
    EXPECT_EQ(capture->status().output, "speakers");
    ASSERT_TRUE(eventually([&] { return capture->status().nearDeliveries > 5; }, 5s));
    EXPECT_TRUE(eventually([&] { return stateOf("speakers") == "SUSPENDED"; }, 5s)) << stateOf("speakers");
    EXPECT_EQ(farRead(), 0U);

    testing::writeSound(root() / "tone-2s.raw", testing::tone(1000.0, 2.0));
    testing::OtherApplication player(root(), "player", "Player");
    ASSERT_TRUE(player.play(root() / "tone-2s.raw", "speakers"));
    EXPECT_TRUE(eventually([&] { return farRead() > 10; }, 5s)) << farRead();
    ASSERT_TRUE(player.ended(30s));
    EXPECT_TRUE(eventually(farStill, 10s)) << farRead();
    EXPECT_TRUE(eventually([&] { return stateOf("speakers") == "SUSPENDED"; }, 5s)) << stateOf("speakers");

    // A recording reads it, playing or not.
    const std::uint64_t rested = farRead();
    capture->readAt(ReadingPace::frames);
    EXPECT_TRUE(eventually([&] { return farRead() > rested + 10; }, 5s)) << farRead();
    EXPECT_NE(stateOf("speakers"), "SUSPENDED");
    capture->readAt(ReadingPace::drawing);
    EXPECT_TRUE(eventually(farStill, 10s)) << farRead();
    capture->stop();
    sip::testing::run("pactl unload-module " + module);
}

TEST_F(PulseCaptureTest, ANewDefaultOutputIsFollowedAndReported) {
    core::testing::CapturedLog log;
    std::atomic<std::uint64_t> farFrames{0};
    ASSERT_EQ(capture->start(kDefaults,
                             [&](Side side, std::span<const std::int16_t>, std::chrono::steady_clock::time_point) {
                                 if (side == Side::far) {
                                     farFrames.fetch_add(1);
                                 }
                             }),
              CaptureError::none);
    EXPECT_EQ(capture->status().output, "speakers");
    {
        sip::testing::ExtraSink headset("headset");
        ASSERT_TRUE(headset.plugged());
        ASSERT_TRUE(sip::testing::run("pactl set-default-sink headset").has_value());
        ASSERT_TRUE(eventually(
            [&] {
                return testing::logged(
                    log, "the devices moved under this recording: it was on mic/speakers and is now on mic/headset");
            },
            10s));
        EXPECT_EQ(capture->status().output, "headset");
        const std::uint64_t before = farFrames.load();
        EXPECT_TRUE(eventually([&] { return farFrames.load() > before + 10; }, 5s));

        ASSERT_TRUE(headset.unplug());
        ASSERT_TRUE(eventually(
            [&] {
                return testing::logged(
                    log, "the devices moved under this recording: it was on mic/headset and is now on mic/speakers");
            },
            10s));
        EXPECT_EQ(capture->status().output, "speakers");
        EXPECT_TRUE(capture->status().running);
    }
    capture->stop();
    EXPECT_FALSE(capture->status().running);
}

TEST_F(PulseCaptureTest, ANamedOutputThatGoesAwayIsReportedAndNothingIsRead) {
    core::testing::CapturedLog log;
    sip::testing::ExtraSink usb("usb");
    ASSERT_TRUE(usb.plugged());
    ASSERT_EQ(capture->start({"usb", "", 16000, 320}, [](Side, std::span<const std::int16_t>,
                                                         std::chrono::steady_clock::time_point) {}),
              CaptureError::none);
    EXPECT_EQ(capture->status().output, "usb");
    ASSERT_TRUE(usb.unplug());
    ASSERT_TRUE(eventually(
        [&] {
            return testing::logged(log, "the devices moved under this recording and what it moved to would not open: "
                               "no-device, was mic/usb");
        },
        10s));
    EXPECT_FALSE(capture->status().running);
}

TEST_F(PulseCaptureTest, WhileTheTelephoneHasTheSoundCardOnlyTheMicrophoneIsRead) {
    core::testing::CapturedLog log;
    EXPECT_EQ(capture->mustYieldTheSoundCard(), ISystemCapture::Yields::whatTheMachinePlays);
    capture->holdOffWhatTheMachinePlays(true);
    ASSERT_EQ(capture->start(kDefaults, [](Side, std::span<const std::int16_t>,
                                           std::chrono::steady_clock::time_point) {}),
              CaptureError::none);
    EXPECT_EQ(capture->status().output, "");
    EXPECT_EQ(capture->status().microphone, "mic");
    EXPECT_TRUE(testing::logged(log, "what this machine plays is not being read: the telephone has the sound card"));
    ASSERT_TRUE(eventually([&] { return capture->status().nearDeliveries > 5; }, 5s));
    EXPECT_EQ(capture->status().farDeliveries, 0U);

    capture->holdOffWhatTheMachinePlays(false);
    EXPECT_TRUE(testing::logged(log, "the telephone finished with the sound card, so what this machine plays is being read again"));
    EXPECT_EQ(capture->status().output, "speakers");
    EXPECT_TRUE(eventually([&] { return capture->status().farDeliveries > 5; }, 5s));

    capture->holdOffWhatTheMachinePlays(true);
    EXPECT_EQ(capture->status().output, "");
    EXPECT_TRUE(testing::logged(log, "the telephone has the sound card, so what this machine plays stands down; the "
                            "microphone goes on being read"));
    const std::size_t lines = log.lines().size();
    capture->holdOffWhatTheMachinePlays(true);
    EXPECT_EQ(log.lines().size(), lines);

    capture->stop();
    capture->holdOffWhatTheMachinePlays(false);
    EXPECT_EQ(log.lines().size(), lines);
}

TEST_F(PulseCaptureTest, DevicesThatCannotBeReadAreRefusedAndNothingIsLeftOpen) {
    const std::vector<std::pair<CaptureRequest, CaptureError>> rows = {
        {{"no-such-sink", "", 16000, 320}, CaptureError::noDevice},
        {{"", "no-such-source", 16000, 320}, CaptureError::noDevice},
        // What the speakers play is never a microphone, whatever its name.
        {{"", "speakers.monitor", 16000, 320}, CaptureError::noDevice},
    };
    for (const auto& [request, error] : rows) {
        SCOPED_TRACE(request.output + "/" + request.microphone);
        EXPECT_EQ(capture->start(request, [](Side, std::span<const std::int16_t>, std::chrono::steady_clock::time_point) {}),
                  error);
        EXPECT_FALSE(capture->status().running);
    }
    testing::NoSoundServer nobody;
    EXPECT_EQ(capture->start(kDefaults, [](Side, std::span<const std::int16_t>, std::chrono::steady_clock::time_point) {}),
              CaptureError::noServer);
    EXPECT_FALSE(capture->status().running);
}

}  // namespace
}  // namespace tovalin::capture
