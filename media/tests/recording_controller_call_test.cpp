// The recording controller over real calls: the SIP backend, registered at kamailio on 127.0.0.1,
// calls baresip far ends (1000 Hz and 700 Hz) through the call controller while this side's sound
// device speaks 440 Hz. Recordings become rows in a real SQLite store and MP3 files in the dated
// layout, which are decoded and listened to.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "media/sine_port.h"
#include "mp3_reading.h"
#include "recorded_call_peers.h"
#include "recording_store.h"
#include "sip_peers.h"
#include "sound_file_hooks.h"
#include "tone_analysis.h"
#include "tovalin/core/recording/recording_controller.h"
#include "tovalin/core/recording/recording_library.h"
#include "tovalin/core/telephony/call_controller.h"
#include "tovalin/media/mp3_encoder.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::media {
namespace {

using namespace std::chrono_literals;
using core::EncoderStatus;
using core::Recording;
using core::RecordingController;
using core::StoreStatus;
using sip::testing::toneShare;
using testing::DecodedMp3;

constexpr double kNearSideHz = 440.0;
constexpr double kNoticeHz = 2000.0;
constexpr std::uint32_t kCallRate = 16000;

// The files the controller asks for, written as MP3.
std::unique_ptr<core::IAudioEncoder> mp3At(const std::filesystem::path& path, const core::EncoderSettings& settings) {
    auto encoder = std::make_unique<Mp3Encoder>();
    if (encoder->open(path, settings) != EncoderStatus::ok) {
        return nullptr;
    }
    return encoder;
}

// The part of a decoded channel between two moments, in milliseconds.
std::span<const std::int16_t> stretch(const std::vector<std::int16_t>& samples, std::int64_t fromMs, std::int64_t toMs) {
    const auto from = std::min(samples.size(), static_cast<std::size_t>(fromMs * kCallRate / 1000));
    const auto to = std::min(samples.size(), static_cast<std::size_t>(toMs * kCallRate / 1000));
    return std::span(samples).subspan(from, to > from ? to - from : 0);
}

std::int64_t lengthMsOf(const std::vector<std::int16_t>& samples) {
    return static_cast<std::int64_t>(samples.size()) * 1000 / kCallRate;
}

class RecordedConversationTest
    : public sip::testing::RegisteredBackendTest<sip::testing::ProgressRecorder, sip::SinePort> {
protected:
    RecordedConversationTest()
        : RegisteredBackendTest(std::make_shared<sip::SinePort>(kCallRate, kNearSideHz, 8000.0)),
          root(folder.path() / "recordings") {}

    void SetUp() override {
        RegisteredBackendTest::SetUp();
        ASSERT_EQ(testing::openRecordingStore(sqlite, folder.path() / "tovalin.db"), StoreStatus::ok)
            << sqlite.lastError();
        phone = std::make_unique<core::CallController>(*backend, loop, core::CallPolicy{},
                                                      [this](const core::CallInfo&) { callsMoved(); }, nullptr);
        backend->setCallObserver(phone.get());
        recordings = std::make_unique<RecordingController>(*backend, mp3At, root, &store, backend.get());
        recordings->setWrittenListener([this](const Recording& row) { written.push_back(row); });
    }

    void TearDown() override {
        if (phone) {
            for (const core::CallInfo& call : phone->calls()) {
                phone->hangUp(call.id);
            }
            EXPECT_TRUE(sip::testing::runUntil(loop, [&] { return phone->calls().empty(); }, 10s));
        }
        recordings.reset();
        backend->setCallObserver(&calls);
        phone.reset();
        RegisteredBackendTest::TearDown();
    }

    // As the desktop program does: the recordings follow every change of any call.
    void callsMoved() {
        if (recordings) {
            recordings->callsChanged(phone->calls());
        }
    }

    std::optional<core::CallInfo> callOf(const std::string& id) const {
        for (const core::CallInfo& call : phone->calls()) {
            if (call.id == id) {
                return call;
            }
        }
        return std::nullopt;
    }

    bool talking(const std::string& id) const {
        const auto call = callOf(id);
        return call && call->state == core::CallState::active && !call->held;
    }

    // Places a call to the far end on line "a1" and waits until it talks.
    std::string dial(const sip::testing::Baresip& far) {
        const std::string id = phone->place("a1", testing::addressOf(far), {}, 0, {}, {});
        EXPECT_FALSE(id.empty());
        EXPECT_TRUE(sip::testing::runUntil(loop, [&] { return talking(id); }, 8s)) << far.log();
        return id;
    }

    bool until(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s) {
        return sip::testing::runUntil(loop, condition, limit);
    }

    // Waits until the call's recording holds at least this much more audio.
    bool recordFor(const std::string& callId, std::int64_t milliseconds) {
        const std::int64_t from = recordings->elapsed(callId);
        return until([&] { return recordings->elapsed(callId) >= from + milliseconds; });
    }

    Recording stored(const std::string& id) {
        Recording row;
        EXPECT_EQ(store.recording(id, row), StoreStatus::ok);
        return row;
    }

    DecodedMp3 decoded(const std::string& relative) {
        DecodedMp3 file = testing::decodeMp3(root / relative);
        EXPECT_EQ(file.error, "") << relative;
        return file;
    }

    sip::testing::TemporaryFolder folder;
    storage::SqliteStore sqlite;
    core::IRecordingStore& store = sqlite;
    std::filesystem::path root;
    std::unique_ptr<core::CallController> phone;
    std::unique_ptr<RecordingController> recordings;
    std::vector<Recording> written;
};

TEST_F(RecordedConversationTest, ACallRecordedWithItsNoticeLeavesItsRowAndTheNoticeOnTheNearSide) {
    const auto notice = folder.path() / "notice.wav";
    testing::writeWav(notice, testing::sine(kNoticeHz, 8000, 12000), 8000, 1);
    RecordingController::ConsentPlan plan;
    plan.posture = core::ConsentPosture::announce;
    plan.notice = notice.string();
    plan.keepNotices = true;
    recordings->setConsent(plan);

    const std::string call = dial(*testing::firstFarEnd);
    ASSERT_EQ(recordings->start(call, phone->calls()), EncoderStatus::ok);
    const Recording started = recordings->row(call);
    EXPECT_TRUE(stored(started.id).unfinished);
    EXPECT_TRUE(log->contains(core::LogLevel::info, "playing the recording notice to 1 leg(s), and into the recording"));
    ASSERT_TRUE(until([&] { return recordings->announced(call); })) << "the notice never finished";
    ASSERT_TRUE(recordFor(call, 3000));
    const RecordingController::Finished finished = recordings->stop(call);
    EXPECT_FALSE(recordings->recording(call));

    EXPECT_EQ(finished.outcome.status, EncoderStatus::ok);
    const Recording row = stored(started.id);
    EXPECT_FALSE(row.unfinished);
    EXPECT_EQ(row.consent, core::ConsentPosture::announce);
    EXPECT_GE(row.consent_at.time_since_epoch().count() / 1'000'000, started.started_at.time_since_epoch().count() / 1'000'000);
    EXPECT_EQ(row.account_id, "a1");
    EXPECT_EQ(row.direction, core::CallDirection::outgoing);
    EXPECT_EQ(row.remote_number, "far");
    EXPECT_EQ(row.remote_uri, testing::addressOf(*testing::firstFarEnd));
    ASSERT_EQ(row.legs.size(), 1U);
    EXPECT_EQ(row.legs[0].call_id, callOf(call)->uuid);
    EXPECT_EQ(row.party_count, 1);
    EXPECT_EQ(row.sample_rate, static_cast<std::int32_t>(kCallRate));
    EXPECT_EQ(row.duration_ms, finished.outcome.lengthMs);
    EXPECT_EQ(row.has_gaps, finished.outcome.missingSamples != 0);
    EXPECT_EQ(row.file_path, RecordingController::relativePath(started.id, started.started_at, ""));
    EXPECT_EQ(row.bytes, static_cast<std::int64_t>(std::filesystem::file_size(root / row.file_path)));
    EXPECT_TRUE(row.stems.empty());
    ASSERT_EQ(written.size(), 1U);
    EXPECT_EQ(written[0].id, row.id);
    std::vector<core::AccessEntry> access;
    ASSERT_EQ(store.accessLog(row.id, access), StoreStatus::ok);
    ASSERT_EQ(access.size(), 1U);
    EXPECT_EQ(access[0].what, core::RecordingAccess::created);

    // The notice is heard on this side of the file while it plays, beside the microphone; then
    // only the microphone, and the far end on the other side.
    const DecodedMp3 file = decoded(row.file_path);
    ASSERT_EQ(file.channels, 2);
    const auto near = file.channel(0);
    const auto far = file.channel(1);
    EXPECT_NEAR(static_cast<double>(lengthMsOf(near)), static_cast<double>(row.duration_ms), 200.0);
    EXPECT_GT(toneShare(stretch(near, 200, 1200), kNoticeHz, kCallRate), 0.2);
    EXPECT_GT(toneShare(stretch(near, 200, 1200), kNearSideHz, kCallRate), 0.2);
    const std::int64_t end = lengthMsOf(near);
    EXPECT_LT(toneShare(stretch(near, end - 1200, end - 200), kNoticeHz, kCallRate), 0.02);
    EXPECT_GT(toneShare(stretch(near, end - 1200, end - 200), kNearSideHz, kCallRate), 0.8);
    EXPECT_GT(toneShare(stretch(far, end - 1200, end - 200), testing::kFirstFarHz, kCallRate), 0.8);
}

// The longest run of silent 100 ms stretches in both channels, and where it begins, in milliseconds.
std::pair<std::int64_t, std::int64_t> longestSilence(const DecodedMp3& file) {
    const auto near = file.channel(0);
    const auto far = file.channel(1);
    std::int64_t best = 0;
    std::int64_t bestAt = 0;
    std::int64_t run = 0;
    for (std::int64_t at = 0; at + 100 <= lengthMsOf(near); at += 100) {
        const bool silent = testing::rms(stretch(near, at, at + 100)) < 30.0 && testing::rms(stretch(far, at, at + 100)) < 30.0;
        run = silent ? run + 100 : 0;
        if (run > best) {
            best = run;
            bestAt = at + 100 - run;
        }
    }
    return {best, bestAt};
}

TEST_F(RecordedConversationTest, APausedStretchIsSilenceOnBothSidesAndAStartOnAnswerFollowsTheLinesPolicy) {
    RecordingController::ConsentPlan silent;
    silent.posture = core::ConsentPosture::silent;
    recordings->setAccountPolicies({{"a1", {core::RecordingPolicy::always, silent}}});

    // Answered on a line that records every call: recorded at once, without being asked.
    const std::string call = dial(*testing::firstFarEnd);
    ASSERT_TRUE(recordings->recording(call));
    const Recording started = recordings->row(call);
    EXPECT_EQ(started.consent, core::ConsentPosture::silent);
    EXPECT_TRUE(stored(started.id).unfinished);
    ASSERT_TRUE(recordFor(call, 1500));

    // While every side is paused the file waits, so the pause is measured on the feed's clock.
    const core::RecordingFeed* feed = backend->recordingRings(started.id);
    ASSERT_NE(feed, nullptr);
    const std::uint64_t start = std::min(feed->near.first.load(), feed->far.first.load());
    recordings->setPaused(call, true);
    const std::uint64_t pausedAt = feed->near.lastEnd.load();
    EXPECT_TRUE(recordings->paused(call));
    EXPECT_FALSE(recordings->keeping(call));
    ASSERT_TRUE(until([&] { return feed->near.lastEnd.load() >= pausedAt + 2 * kCallRate; }));
    recordings->setPaused(call, false);
    const std::uint64_t resumedAt = feed->near.lastEnd.load();
    EXPECT_TRUE(recordings->keeping(call));
    // The paused stretch is written at once when a side comes back, so the recording's elapsed time
    // jumps: wait for 1.5 s past the resumption on the conversation's own clock.
    const auto resumedMs = static_cast<std::int64_t>((resumedAt - start) * 1000 / kCallRate);
    ASSERT_TRUE(until([&] { return recordings->elapsed(call) >= resumedMs + 1500; }));

    // Hanging up ends the recording with the conversation.
    phone->hangUp(call);
    ASSERT_TRUE(until([&] { return !recordings->recording(call); }));
    EXPECT_TRUE(log->contains(core::LogLevel::info, "the conversation is over: closing the recording"));
    ASSERT_EQ(written.size(), 1U);
    const Recording row = stored(started.id);
    EXPECT_FALSE(row.unfinished);
    EXPECT_EQ(row.consent_at, core::WallTime{});

    const DecodedMp3 file = decoded(row.file_path);
    ASSERT_EQ(file.channels, 2);
    const auto [silence, silentFrom] = longestSilence(file);
    EXPECT_NEAR(static_cast<double>(silence), static_cast<double>((resumedAt - pausedAt) * 1000 / kCallRate), 250.0);
    EXPECT_NEAR(static_cast<double>(silentFrom), static_cast<double>((pausedAt - start) * 1000 / kCallRate), 150.0);
    const auto near = file.channel(0);
    const auto far = file.channel(1);
    EXPECT_GT(toneShare(stretch(near, silentFrom - 1000, silentFrom - 100), kNearSideHz, kCallRate), 0.8);
    EXPECT_GT(toneShare(stretch(far, silentFrom - 1000, silentFrom - 100), testing::kFirstFarHz, kCallRate), 0.8);
    const std::int64_t after = silentFrom + silence;
    EXPECT_GT(toneShare(stretch(near, after + 100, after + 1000), kNearSideHz, kCallRate), 0.8);
    EXPECT_GT(toneShare(stretch(far, after + 100, after + 1000), testing::kFirstFarHz, kCallRate), 0.8);
}

TEST_F(RecordedConversationTest, AThreeWayConferenceAroundARecordedCallIsRecordedWithItsStemsAndEndsWhenSplit) {
    RecordingController::ConsentPlan silent;
    silent.posture = core::ConsentPosture::silent;
    recordings->setAccountPolicies({{"a1", {core::RecordingPolicy::always, silent}}});

    const std::string first = dial(*testing::firstFarEnd);
    ASSERT_TRUE(recordings->recording(first));
    ASSERT_TRUE(recordFor(first, 1000));
    // The second call holds the first; each is recorded on its own.
    const std::string second = dial(*testing::secondFarEnd);
    ASSERT_TRUE(recordings->recording(second));
    EXPECT_EQ(recordings->states().size(), 2U);

    // Merged: the room of both far ends is recorded beside the calls' own recordings.
    phone->merge({first});
    ASSERT_TRUE(until([&] { return talking(first) && talking(second); }));
    ASSERT_TRUE(until([&] { return recordings->state(first) && recordings->state(first)->conference; }));
    EXPECT_EQ(recordings->subject(first), (std::vector<std::string>{first, second}));
    EXPECT_EQ(recordings->states().size(), 3U);
    const Recording room = recordings->row(first);
    ASSERT_TRUE(recordFor(first, 3000));

    // Split again: the room is over, the calls' own recordings run on.
    phone->split(first);
    ASSERT_TRUE(until([&] { return !recordings->state(first)->conference; }));
    EXPECT_TRUE(log->contains(core::LogLevel::info, "the conference is over: closing its recording"));
    EXPECT_EQ(recordings->states().size(), 2U);
    ASSERT_EQ(written.size(), 1U);
    phone->hangUp(first);
    phone->hangUp(second);
    ASSERT_TRUE(until([&] { return recordings->states().empty(); }));
    ASSERT_EQ(written.size(), 3U);

    core::RecordingQuery conferences;
    conferences.conference = true;
    std::vector<Recording> rows;
    ASSERT_EQ(store.recordings(conferences, rows), StoreStatus::ok);
    ASSERT_EQ(rows.size(), 1U);
    const Recording& conference = rows[0];
    EXPECT_EQ(conference.id, room.id);
    EXPECT_FALSE(conference.unfinished);
    EXPECT_EQ(conference.party_count, 2);
    ASSERT_EQ(conference.legs.size(), 2U);
    ASSERT_EQ(conference.stems.size(), 2U);
    std::vector<Recording> all;
    ASSERT_EQ(store.recordings({}, all), StoreStatus::ok);
    EXPECT_EQ(all.size(), 3U);
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const Recording& each) { return each.unfinished; }));

    // Each stem holds its own far end alone; the conversation's far side holds both.
    for (const core::RecordingStem& stem : conference.stems) {
        SCOPED_TRACE(stem.file_path);
        EXPECT_EQ(stem.remote_number, "far");
        EXPECT_TRUE(std::any_of(conference.legs.begin(), conference.legs.end(),
                                [&](const core::RecordingLeg& leg) { return leg.call_id == stem.call_id; }));
        const std::string name = std::filesystem::path(stem.file_path).stem().string();
        EXPECT_EQ(stem.file_path, RecordingController::relativePath(conference.id, room.started_at, name));
        const DecodedMp3 leg = decoded(stem.file_path);
        ASSERT_EQ(leg.channels, 1);
        const double hz = name == first ? testing::kFirstFarHz : testing::kSecondFarHz;
        const double other = name == first ? testing::kSecondFarHz : testing::kFirstFarHz;
        const std::int64_t middle = lengthMsOf(leg.samples) / 2;
        EXPECT_GT(toneShare(stretch(leg.samples, middle - 500, middle + 500), hz, kCallRate), 0.7);
        EXPECT_LT(toneShare(stretch(leg.samples, middle - 500, middle + 500), other, kCallRate), 0.1);
    }
    const DecodedMp3 mixed = decoded(conference.file_path);
    ASSERT_EQ(mixed.channels, 2);
    const auto far = mixed.channel(1);
    const std::int64_t middle = lengthMsOf(far) / 2;
    EXPECT_GT(toneShare(stretch(far, middle - 500, middle + 500), testing::kFirstFarHz, kCallRate), 0.2);
    EXPECT_GT(toneShare(stretch(far, middle - 500, middle + 500), testing::kSecondFarHz, kCallRate), 0.2);
    EXPECT_GT(toneShare(stretch(mixed.channel(0), middle - 500, middle + 500), kNearSideHz, kCallRate), 0.8);
}

TEST_F(RecordedConversationTest, ARecordingDeletedWhileItRunsIsNotBroughtBackWhenItCloses) {
    RecordingController::ConsentPlan silent;
    silent.posture = core::ConsentPosture::silent;
    recordings->setConsent(silent);
    const std::string call = dial(*testing::firstFarEnd);
    ASSERT_EQ(recordings->start(call, phone->calls()), EncoderStatus::ok);
    const Recording started = recordings->row(call);
    ASSERT_TRUE(recordFor(call, 1000));

    core::RecordingLibrary library(&store, root);
    ASSERT_EQ(library.remove(started.id), StoreStatus::ok);
    ASSERT_TRUE(recordFor(call, 500));
    const RecordingController::Finished finished = recordings->stop(call);
    EXPECT_GT(finished.outcome.lengthMs, 1000);

    const Recording row = stored(started.id);
    EXPECT_NE(row.deleted_at, core::WallTime{});
    EXPECT_EQ(row.file_path, "");
    EXPECT_EQ(row.duration_ms, 0);
    EXPECT_TRUE(written.empty());
    EXPECT_FALSE(std::filesystem::exists(root / started.file_path));
    EXPECT_FALSE(std::filesystem::exists(Mp3Encoder::partialPathOf(root / started.file_path)));
}

}  // namespace
}  // namespace tovalin::media
