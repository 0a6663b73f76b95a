// Recording and signal taps against a SIPp far end on 127.0.0.1 that speaks a 440 Hz tone while
// this side's sound device speaks 300 Hz: what each ring holds, on which clock, and how muting,
// watching and listening change it. Every message and SDP stays on loopback.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "media/conference_bridge.h"
#include "media/sine_port.h"
#include "sip_peers.h"
#include "tone_analysis.h"
#include "tovalin/core/speech/realtime_ring.h"
#include "tovalin/core/recording/recording_taps.h"
#include "tovalin/core/recording/recording_rings.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/sip/sip_backend.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;
using testing::CapturedLog;
using testing::OutcomeRecorder;
using testing::Registrar;
using testing::Sipp;
using testing::toneShare;

const auto* const environment = ::testing::AddGlobalTestEnvironment(new testing::RegistrarEnvironment);
Registrar* const registrar = &testing::RegistrarEnvironment::peer();

constexpr double kFarHz = 440.0;
constexpr double kNearHz = 300.0;
constexpr double kFarAmplitude = 12000.0;
constexpr std::uint64_t kFrame = 320;

class CallRecorder : public core::ICallBackend::Observer {
public:
    void onIncomingCall(const core::IncomingCall&) override {}
    void onCallProgress(const core::CallProgress& progress) override { progress_.push_back(progress); }
    void onRemoteHoldChanged(const std::string&, bool) override {}
    void onEarlyMediaChanged(const std::string&, bool) override {}
    void onRemoteIdentityChanged(const std::string&, const core::SipAddress&) override {}
    void onTransferProgress(const core::TransferProgress&) override {}
    void onTransferRequested(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void onCallReplaced(const std::string&, const std::string&) override {}
    void onSwitchRequest(const std::string&, core::SwitchRequest, const std::string&) override {}

    bool reached(const std::string& callId, core::CallStage stage) const {
        return std::any_of(progress_.begin(), progress_.end(), [&](const core::CallProgress& progress) {
            return progress.callId == callId && progress.stage == stage;
        });
    }

    std::vector<core::CallProgress> progress_;
};

// Everything drained from one recording or live ring so far.
template <class Ring>
struct DrainedFrom {
    std::vector<typename Ring::Frame> frames;
    std::vector<std::int16_t> samples;

    void from(Ring& ring) {
        std::vector<std::int16_t> block(4096);
        typename Ring::Frame frame;
        while (ring.read(frame, block)) {
            frames.push_back(frame);
            samples.insert(samples.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(frame.count));
        }
    }
    std::vector<std::int16_t> last(std::size_t count) const {
        count = std::min<std::size_t>(count, samples.size());
        return {samples.end() - static_cast<std::ptrdiff_t>(count), samples.end()};
    }
};

using Drained = DrainedFrom<core::RecordingRing>;
using LiveDrained = DrainedFrom<core::RealtimeRing>;

double rms(const std::vector<std::int16_t>& samples) {
    double sum = 0.0;
    for (const std::int16_t sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

std::vector<std::int16_t> newestOf(core::SignalRing& ring) {
    std::vector<std::int16_t> samples(core::SignalRing::kCapacity);
    samples.resize(ring.read(samples.data(), samples.size()));
    return samples;
}

// A 16-bit mono WAV file of a tone at 8000 Hz.
void writeToneWav(const std::filesystem::path& path, double hz, int milliseconds) {
    const std::uint32_t count = 8 * static_cast<std::uint32_t>(milliseconds);
    std::ofstream out(path, std::ios::binary);
    const auto put32 = [&](std::uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
    const auto put16 = [&](std::uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
    out.write("RIFF", 4);
    put32(36 + count * 2);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(16000);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(count * 2);
    for (std::uint32_t i = 0; i < count; ++i) {
        put16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(std::lround(10000.0 * std::sin(2.0 * std::numbers::pi * hz * i / 8000.0)))));
    }
}

class TapsTest : public testing::RegisteredBackendTest<CallRecorder, SinePort> {
protected:
    TapsTest() : RegisteredBackendTest(std::make_shared<SinePort>(16000, kNearHz, 8000.0)) {}

    // Places call `id` to a far end that keeps sending the 440 Hz tone, routed to the sound device.
    void callTheSpeaker(const std::string& id) {
        const auto sound = folder.path() / "far.ulaw";
        {
            std::ofstream out(sound, std::ios::binary);
            for (int i = 0; i < 8000; ++i) {
                const double value = kFarAmplitude * std::sin(2.0 * std::numbers::pi * kFarHz * i / 8000.0);
                out.put(static_cast<char>(core::asMulaw(static_cast<std::int16_t>(std::lround(value)))));
            }
        }
        speaker.freeMediaPorts = true;
        ASSERT_TRUE(speaker.launch("uas_stream.xml", {{"SOUND", sound.string()}}, 0));
        backend->placeCall(id, "a1", "sip:far@127.0.0.1:" + std::to_string(speaker.port));
        backend->routeAudioTo({id});
        ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached(id, core::CallStage::confirmed); }, 8s))
            << speaker.output();
    }

    // Places call `id` to a far end that sends back whatever it hears.
    void callTheEcho(const std::string& id) {
        speaker.extraArguments = {"-rtp_echo"};
        speaker.freeMediaPorts = true;
        ASSERT_TRUE(speaker.launch("uas_answer.xml", {}, 0));
        backend->placeCall(id, "a1", "sip:far@127.0.0.1:" + std::to_string(speaker.port));
        backend->routeAudioTo({id});
        ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached(id, core::CallStage::confirmed); }, 8s))
            << speaker.output();
    }

    void hangUp(const std::string& id) {
        backend->hangUpCall(id);
        ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached(id, core::CallStage::disconnected); }, 5s));
        EXPECT_EQ(speaker.wait(10s), 0) << speaker.output();
    }

    // Runs the loop for a while to show that something does not happen.
    void idle(std::chrono::milliseconds span) { testing::runUntil(loop, [] { return false; }, span); }

    testing::TemporaryFolder folder;
    Sipp speaker;
};

TEST_F(TapsTest, TheNearFarAndStemRingsHoldEachSideOnOneClock) {
    callTheSpeaker("t");
    core::RecordingFeed* feed = backend->openRecording("r1");
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(backend->openRecording("r1"), feed);
    EXPECT_EQ(backend->recordingRings("r1"), feed);
    EXPECT_EQ(feed->sampleRate, 16000U);
    EXPECT_EQ(feed->frameSize, kFrame);
    feed->restart();
    backend->recordCalls("r1", {"t"}, true);

    Drained near;
    Drained far;
    Drained stem;
    const auto drain = [&] {
        near.from(feed->near);
        far.from(feed->far);
        for (const auto& each : feed->stems()) {
            if (each.name == "t") {
                stem.from(*each.ring);
            }
        }
    };
    ASSERT_TRUE(testing::runUntil(loop, [&] {
        drain();
        return far.samples.size() >= 24000 && stem.samples.size() >= 24000;
    }, 10s)) << far.samples.size() << " far, " << stem.samples.size() << " stem";
    // The two taps write one after the other in a tick: this side's frame of the far side's last may still be
    // on its way when the drain read the far side.
    ASSERT_TRUE(testing::runUntil(
        loop,
        [&] {
            near.from(feed->near);
            return !near.frames.empty() && near.frames.back().at >= far.frames.back().at;
        },
        2s));

    // This side: every tick one whole frame of the microphone's tone, at consecutive positions.
    EXPECT_GT(toneShare(near.last(16000), kNearHz, 16000), 0.9);
    EXPECT_LT(toneShare(near.last(16000), kFarHz, 16000), 0.05);
    bool contiguous = true;
    for (std::size_t i = 1; i < near.frames.size(); ++i) {
        contiguous = contiguous && near.frames[i].count == kFrame && near.frames[i].at == near.frames[i - 1].at + kFrame;
    }
    EXPECT_TRUE(contiguous);

    // The far side: the far end's tone alone, on the same clock as this side's frames.
    EXPECT_GT(toneShare(far.last(16000), kFarHz, 16000), 0.8);
    EXPECT_LT(toneShare(far.last(16000), kNearHz, 16000), 0.05);
    std::set<std::uint64_t> nearTimes;
    for (const auto& frame : near.frames) {
        nearTimes.insert(frame.at);
    }
    const bool sameClock = std::all_of(far.frames.begin(), far.frames.end(), [&](const auto& frame) {
        return frame.at % kFrame == 0 && (frame.at < near.frames.front().at || nearTimes.count(frame.at) == 1);
    });
    EXPECT_TRUE(sameClock);
    // Once the far end speaks, nearly every tick carries its sound (a loaded machine's jitter
    // leaves a few empty): the count follows the clock.
    const std::uint64_t span = far.frames.back().at + kFrame - far.frames.front().at;
    EXPECT_GE(far.samples.size() * 100, span * 85) << far.samples.size() << " of " << span;
    EXPECT_LE(far.samples.size(), span);
    // Both taps were wired in one rewiring, so they began within a few ticks of each other.
    EXPECT_EQ(feed->far.first.load() % kFrame, 0U);
    EXPECT_LE(feed->far.first.load() - feed->near.first.load(), 5 * kFrame);
    EXPECT_EQ(feed->near.dropped.load(), 0U);
    EXPECT_EQ(feed->far.dropped.load(), 0U);

    // The speaker volume applied to the call's signal is undone on the far side.
    const float callLevel = backend->conferenceBridge().rxLevel(1).value_or(0.0F);
    const double expected = kFarAmplitude / std::sqrt(2.0) * callLevel / core::volumeGain(80);
    EXPECT_NEAR(rms(far.last(16000)), expected, expected * 0.1);

    // The stem hears the one call alone.
    EXPECT_GT(toneShare(stem.last(16000), kFarHz, 16000), 0.8);
    EXPECT_NEAR(rms(stem.last(16000)), expected, expected * 0.1);

    // Without stems the stem tap goes; the near and far sides go on.
    backend->recordCalls("r1", {"t"}, false);
    idle(300ms);
    core::RecordingRing* stemRing = feed->openStem("t");
    const std::uint64_t stemEnd = stemRing->lastEnd.load();
    const std::uint64_t farEnd = feed->far.lastEnd.load();
    idle(300ms);
    EXPECT_EQ(stemRing->lastEnd.load(), stemEnd);
    EXPECT_GT(feed->far.lastEnd.load(), farEnd);

    // An empty list stops every tap of the recording.
    backend->recordCalls("r1", {}, false);
    idle(300ms);
    const std::uint64_t nearEnd = feed->near.lastEnd.load();
    idle(300ms);
    EXPECT_EQ(feed->near.lastEnd.load(), nearEnd);

    backend->closeRecording("r1");
    EXPECT_EQ(backend->recordingRings("r1"), nullptr);
    hangUp("t");
}

TEST_F(TapsTest, TheWatchedCallIsDrawnListenedToAndMutingStopsOnlyThisSide) {
    callTheSpeaker("w");
    core::CallSignals& drawn = backend->feed();
    backend->watchSignals("w");
    std::vector<std::int16_t> nearDrawn;
    std::vector<std::int16_t> farDrawn;
    ASSERT_TRUE(testing::runUntil(loop, [&] {
        if (drawn.near.ring.waiting() >= 4000 && drawn.far.ring.waiting() >= 4000) {
            nearDrawn = newestOf(drawn.near.ring);
            farDrawn = newestOf(drawn.far.ring);
            return toneShare(farDrawn, kFarHz, 16000) > 0.8;
        }
        return false;
    }, 8s));
    EXPECT_GT(toneShare(nearDrawn, kNearHz, 16000), 0.9);

    core::RecordingFeed* feed = backend->openRecording("live");
    feed->restart();
    feed->openListening();
    backend->recordCalls("live", {"w"}, false);
    LiveDrained nearLive;
    LiveDrained farLive;
    ASSERT_TRUE(testing::runUntil(loop, [&] {
        nearLive.from(*feed->listeningNear);
        farLive.from(*feed->listeningFar);
        return nearLive.samples.size() >= 16000 && farLive.samples.size() >= 16000;
    }, 8s));
    EXPECT_GT(toneShare(nearLive.samples, kNearHz, 16000), 0.9);
    EXPECT_GT(toneShare({farLive.samples.end() - 8000, farLive.samples.end()}, kFarHz, 16000), 0.8);
    EXPECT_EQ(nearLive.frames.front().at % kFrame, 0U);
    EXPECT_EQ(feed->listeningNear->lostTotal(), 0U);

    // Muted: this side leaves the drawing and the live copy, but the recording keeps it.
    backend->setCallMuted("w", true);
    idle(300ms);
    nearLive.from(*feed->listeningNear);
    farLive.from(*feed->listeningFar);
    drawn.near.ring.clear();
    const std::size_t nearHeard = nearLive.samples.size();
    const std::size_t farHeard = farLive.samples.size();
    Drained nearRecorded;
    nearRecorded.from(feed->near);
    idle(300ms);
    nearLive.from(*feed->listeningNear);
    farLive.from(*feed->listeningFar);
    nearRecorded.from(feed->near);
    EXPECT_EQ(nearLive.samples.size(), nearHeard);
    EXPECT_GT(farLive.samples.size(), farHeard);
    EXPECT_EQ(drawn.near.ring.waiting(), 0U);
    EXPECT_GT(drawn.far.ring.waiting(), 0U);
    EXPECT_GT(toneShare(nearRecorded.last(3200), kNearHz, 16000), 0.9);

    // No watched call: both drawings stop and are cleared.
    backend->setCallMuted("w", false);
    backend->watchSignals("");
    idle(300ms);
    drawn.far.ring.clear();
    idle(200ms);
    EXPECT_EQ(drawn.far.ring.waiting(), 0U);
    EXPECT_EQ(drawn.near.ring.waiting(), 0U);

    backend->closeRecording("live");
    hangUp("w");
}

TEST_F(TapsTest, ForgettingTheLineEndsItsCallWithoutAWordAndTheTapsLetItGo) {
    callTheSpeaker("f");
    core::CallSignals& drawn = backend->feed();
    backend->watchSignals("f");
    core::RecordingFeed* feed = backend->openRecording("rf");
    feed->restart();
    backend->recordCalls("rf", {"f"}, false);
    ASSERT_TRUE(testing::runUntil(loop, [&] {
        return drawn.far.ring.waiting() >= 4000 && feed->far.lastEnd.load() > 0;
    }, 8s));

    backend->forgetAccount("a1");
    // The far end gets its BYE; the core is told of no end, and the line is gone.
    EXPECT_EQ(speaker.wait(10s), 0) << speaker.output();
    EXPECT_TRUE(testing::runUntil(loop, [&] { return drawn.far.ring.waiting() == 0; }, 2s));
    const std::uint64_t farEnd = feed->far.lastEnd.load();
    idle(300ms);
    EXPECT_EQ(feed->far.lastEnd.load(), farEnd);
    EXPECT_EQ(drawn.far.ring.waiting(), 0U);
    EXPECT_FALSE(calls.reached("f", core::CallStage::disconnected));
    backend->placeCall("g", "a1", "sip:far@127.0.0.1:9");
    ASSERT_TRUE(testing::runUntil(loop, [&] { return calls.reached("g", core::CallStage::disconnected); }, 2s));
    EXPECT_EQ(calls.progress_.back().reasonText, "no registered account");
    backend->closeRecording("rf");
}

// Counts the bursts of a tone in a stream of frames: runs of frames where it dominates.
int burstsOf(const Drained& drained, double hz) {
    int bursts = 0;
    bool inside = false;
    std::size_t at = 0;
    for (const auto& frame : drained.frames) {
        const std::span<const std::int16_t> samples(drained.samples.data() + at, frame.count);
        at += frame.count;
        const bool tone = toneShare(samples, hz, 16000) > 0.5 && rms({samples.begin(), samples.end()}) > 1000;
        bursts += tone && !inside ? 1 : 0;
        inside = tone;
    }
    return bursts;
}

TEST_F(TapsTest, ANoticeWaitsForTheCallPlaysIntoItAndIntoTheRecordingAndTellsItsEnd) {
    desk->setPlaying(false);  // this side is silent: what comes back is the notice alone
    const auto notice = folder.path() / "notice.wav";
    const auto missing = folder.path() / "missing.wav";
    writeToneWav(notice, 1000.0, 600);
    std::vector<core::NoticeProgress> told;

    // Before the call has audio the notice waits, and is retried until the call comes.
    core::RecordingFeed* feed = backend->openRecording("rn");
    feed->restart();
    backend->recordCalls("rn", {"n"}, false);
    backend->announceTo("rn", {"n"}, {"", missing.string(), notice.string()}, true,
                        [&](core::NoticeProgress progress) { told.push_back(progress); });
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(log->contains(core::LogLevel::info,
                              "the recording notice has nowhere to play yet: waiting for the conversation to come back"));
    callTheEcho("n");
    ASSERT_TRUE(testing::runUntil(loop, [&] { return !told.empty(); }, 5s));
    EXPECT_EQ(told.front(), core::NoticeProgress::started);
    EXPECT_TRUE(log->contains(core::LogLevel::info, "the conversation is back: playing the recording notice to 1 leg(s)"));
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "the recording notice " + missing.string() + " would not open: cannot open " + missing.string()));

    Drained near;
    Drained far;
    ASSERT_TRUE(testing::runUntil(loop, [&] {
        near.from(feed->near);
        far.from(feed->far);
        return told.size() == 2;
    }, 5s));
    EXPECT_EQ(told.back(), core::NoticeProgress::finished);
    // It went into the recording's near side, and to the far end, which sent it back.
    EXPECT_GE(near.samples.size(), 6400U);
    EXPECT_GT(toneShare(near.samples, 1000.0, 16000), 0.8);
    ASSERT_TRUE(testing::runUntil(loop, [&] {
        far.from(feed->far);
        return burstsOf(far, 1000.0) >= 1;
    }, 3s));
    // Once it ended, the near side hears nothing more.
    idle(200ms);
    near.from(feed->near);
    const std::size_t nearHeard = near.samples.size();
    idle(300ms);
    near.from(feed->near);
    EXPECT_EQ(near.samples.size(), nearHeard);

    // No usable file, or none that opens: failed at once.
    std::vector<core::NoticeProgress> failed;
    backend->announceTo("rn", {"n"}, {""}, false, [&](core::NoticeProgress p) { failed.push_back(p); });
    backend->announceTo("rn", {"n"}, {missing.string()}, false, [&](core::NoticeProgress p) { failed.push_back(p); });
    EXPECT_EQ(failed, (std::vector<core::NoticeProgress>{core::NoticeProgress::failed, core::NoticeProgress::failed}));

    // A notice forgotten while it waits never tells anything.
    std::vector<core::NoticeProgress> forgotten;
    backend->announceTo("gone", {"no-such-call"}, {notice.string()}, false,
                        [&](core::NoticeProgress p) { forgotten.push_back(p); });
    idle(1200ms);
    backend->stopAnnouncing("gone");
    backend->stopAnnouncing("never-announced");
    idle(600ms);
    EXPECT_TRUE(forgotten.empty());

    backend->closeRecording("rn");
    hangUp("n");
}

TEST_F(TapsTest, BeepsRepeatEveryPeriodUntilStopped) {
    desk->setPlaying(false);
    const auto tone = folder.path() / "beep.wav";
    writeToneWav(tone, 1000.0, 150);
    callTheEcho("b");
    core::RecordingFeed* feed = backend->openRecording("rb");
    feed->restart();
    backend->recordCalls("rb", {"b"}, false);

    backend->beepEvery("rb", {"b"}, tone.string(), 1, false);
    EXPECT_TRUE(log->contains(core::LogLevel::info, "beeping 1 leg(s) every 1s"));
    // The same tone, period and flag again only take the calls: the beeps do not start over.
    backend->beepEvery("rb", {"b"}, tone.string(), 1, false);
    const auto lines = log->lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& line) {
                  return line.message.rfind("beeping ", 0) == 0;
              }), 1);

    Drained far;
    ASSERT_TRUE(testing::runUntil(loop, [&] {
        far.from(feed->far);
        return burstsOf(far, 1000.0) >= 3;
    }, 5s)) << burstsOf(far, 1000.0);
    backend->stopAnnouncing("rb");
    idle(1500ms);
    far.from(feed->far);
    EXPECT_LE(burstsOf(far, 1000.0), 4);
    const int afterStop = burstsOf(far, 1000.0);
    idle(1200ms);
    far.from(feed->far);
    EXPECT_EQ(burstsOf(far, 1000.0), afterStop);

    // A period under a second is held to one: two separate beeps in a second and a half, not one
    // tone started over and over.
    Drained quick;
    quick.from(feed->far);
    const int before = burstsOf(quick, 1000.0);
    backend->beepEvery("rb", {"b"}, tone.string(), 0, false);
    idle(1500ms);
    quick.from(feed->far);
    EXPECT_EQ(burstsOf(quick, 1000.0) - before, 2);
    backend->stopAnnouncing("rb");

    // A tone that does not open is said so, and its timer still runs until forgotten.
    backend->beepEvery("rb", {"b"}, "", 1, false);
    EXPECT_TRUE(log->contains(core::LogLevel::warning, "the recording tone would not play: no file"));
    backend->stopAnnouncing("rb");

    backend->closeRecording("rb");
    hangUp("b");
}

TEST_F(TapsTest, AClosedRecordingsFeedIsHandedToTheNextAndUnknownIdsAreIgnored) {
    backend->recordCalls("nobody", {"x"}, true);
    backend->closeRecording("nobody");
    EXPECT_EQ(backend->recordingRings("nobody"), nullptr);

    core::RecordingFeed* first = backend->openRecording("one");
    core::RecordingFeed* second = backend->openRecording("two");
    EXPECT_NE(first, second);
    // With the stack down the feed is given back at once; running, only after its taps are gone.
    backend->stop();
    backend->closeRecording("one");
    EXPECT_EQ(backend->openRecording("three"), first);
    EXPECT_EQ(backend->openRecording("two"), second);
}

}  // namespace
}  // namespace tovalin::sip
