#include "tovalin/core/recording/recording_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "recording/capturing_encoder.h"
#include "recording/recording_fakes.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace tovalin::core {
namespace {

using testing::CapturedLog;
using testing::eventually;
using testing::FakeTaps;
using testing::FakeVoice;
using testing::EncoderShop;
using testing::MemoryRecordingStore;
using testing::runsOf;
using Plan = RecordingController::ConsentPlan;

constexpr std::uint64_t kTick = 320;

CallInfo callNamed(const std::string& id, const std::string& account = "a1") {
    CallInfo call;
    call.id = id;
    call.uuid = "lasting-" + id;
    call.seanceId = "seance-" + id;
    call.accountId = account;
    call.direction = CallDirection::incoming;
    call.remoteUri = "sip:+4930" + id + "@switch.example;user=phone";
    call.remoteName = "Far " + id;
    call.state = CallState::active;
    return call;
}

CallInfo held(CallInfo call) {
    call.held = true;
    return call;
}

CallInfo muted(CallInfo call) {
    call.muted = true;
    return call;
}

CallInfo ended(CallInfo call) {
    call.state = CallState::ended;
    return call;
}

Plan planOf(ConsentPosture posture, const std::string& tag = "") {
    Plan plan;
    plan.posture = posture;
    plan.notice = "notice" + tag + ".wav";
    plan.fallbackNotice = "shipped-notice.wav";
    plan.tone = "tone" + tag + ".wav";
    plan.toneInterval = std::chrono::seconds(20);
    return plan;
}

// Both sides of the feed from one position to another, a tick at a time.
void talkInto(RecordingFeed& feed, std::uint64_t from, std::uint64_t to, std::int16_t near = 1, std::int16_t far = 2) {
    const std::vector<std::int16_t> nearFrame(kTick, near);
    const std::vector<std::int16_t> farFrame(kTick, far);
    for (std::uint64_t at = from; at < to; at += kTick) {
        feed.near.write(at, nearFrame.data(), kTick);
        feed.far.write(at, farFrame.data(), kTick);
    }
}

class RecordingControllerTest : public ::testing::Test {
protected:
    RecordingControllerTest() : controller(taps, shop.factory(), "/recordings", &store, &voice) {
        controller.setListener([this](const std::vector<RecordingController::State>& states) { told.push_back(states); });
        controller.setWrittenListener([this](const Recording& row) { written.push_back(row); });
    }

    // Lines of the "recording" component at the level.
    std::vector<testing::CapturingSink::Line> linesAt(LogLevel level) const {
        std::vector<testing::CapturingSink::Line> found;
        for (const auto& line : log.lines()) {
            if (line.component == "recording" && line.level == level) {
                found.push_back(line);
            }
        }
        return found;
    }
    std::size_t linesSaying(const std::string& text) const {
        const auto lines = log.lines();
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            return line.message.find(text) != std::string::npos;
        }));
    }
    RecordingFeed& feedOf(const std::string& callId) { return *taps.feeds.at(controller.row(callId).id); }
    std::shared_ptr<testing::CapturingEncoder> conversationOf(const Recording& row) {
        return shop.made(std::filesystem::path("/recordings") / row.file_path);
    }

    CapturedLog log;
    FakeTaps taps;
    FakeVoice voice;
    EncoderShop shop;
    MemoryRecordingStore store;
    std::vector<std::vector<RecordingController::State>> told;
    std::vector<Recording> written;
    RecordingController controller;
};

TEST_F(RecordingControllerTest, StartsOneSessionPerKindAndAConferenceBesideTheSingleCall) {
    controller.setConsent(planOf(ConsentPosture::silent));
    const std::vector<CallInfo> alone{callNamed("c1")};
    ASSERT_EQ(controller.start("c1", alone), EncoderStatus::ok);
    ASSERT_EQ(controller.start("c1", alone), EncoderStatus::ok);
    ASSERT_EQ(controller.states().size(), 1U);

    const Recording row = controller.row("c1");
    EXPECT_TRUE(isUuid(row.id));
    EXPECT_EQ(row.file_path, RecordingController::relativePath(row.id, row.started_at, ""));
    EXPECT_EQ(controller.file("c1"), "/recordings/" + row.file_path);
    EXPECT_EQ(row.account_id, "a1");
    EXPECT_EQ(row.seance_id, "seance-c1");
    EXPECT_EQ(row.direction, CallDirection::incoming);
    EXPECT_EQ(row.remote_number, "+4930c1");
    EXPECT_EQ(row.remote_uri, "sip:+4930c1@switch.example;user=phone");
    EXPECT_EQ(row.remote_name, "Far c1");
    EXPECT_EQ(row.sample_rate, 16000);
    EXPECT_EQ(row.consent, ConsentPosture::silent);
    EXPECT_EQ(row.consent_at, WallTime{});
    ASSERT_EQ(row.legs.size(), 1U);
    EXPECT_EQ(row.legs[0].call_id, "lasting-c1");
    // Written at once, unfinished, with its creation noted.
    ASSERT_EQ(store.rows.count(row.id), 1U);
    EXPECT_TRUE(store.rows[row.id].unfinished);
    ASSERT_EQ(store.access.size(), 1U);
    EXPECT_EQ(store.access[0].what, RecordingAccess::created);
    EXPECT_EQ(store.access[0].detail, row.file_path);
    const auto asked = shop.asked();
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].first, std::filesystem::path("/recordings") / row.file_path);
    EXPECT_EQ(asked[0].second.channels, 2U);
    EXPECT_EQ(asked[0].second.sampleRate, 16000U);
    EXPECT_EQ(asked[0].second.kbitPerChannel, 32U);
    EXPECT_EQ(taps.last(row.id), (FakeTaps::Routing{row.id, {"c1"}, false}));
    EXPECT_EQ(linesSaying("recording one call, 1 leg(s) to " + row.file_path + " (1 in progress)"), 1U);

    // Live together with another live call, the same call is recorded as the room beside its own.
    const std::vector<CallInfo> both{callNamed("c1"), callNamed("c2")};
    ASSERT_EQ(controller.start("c1", both), EncoderStatus::ok);
    ASSERT_EQ(controller.states().size(), 2U);
    EXPECT_EQ(controller.subject("c1"), (std::vector<std::string>{"c1", "c2"}));
    const Recording room = controller.row("c2");
    EXPECT_NE(room.id, row.id);
    EXPECT_EQ(taps.last(room.id), (FakeTaps::Routing{room.id, {"c1", "c2"}, true}));
    ASSERT_EQ(controller.start("c2", both), EncoderStatus::ok);
    EXPECT_EQ(controller.states().size(), 2U);
    EXPECT_EQ(linesSaying("recording the conference, 2 leg(s) to " + room.file_path + " (2 in progress)"), 1U);

    // Stopping a call takes its conference first, then its own session.
    EXPECT_EQ(controller.stop("c1").recording.id, room.id);
    EXPECT_EQ(controller.stop("c1").recording.id, row.id);
    EXPECT_TRUE(controller.states().empty());
    EXPECT_EQ(taps.closed, (std::vector<std::string>{room.id, row.id}));
}

TEST_F(RecordingControllerTest, RefusesWithoutAFactoryWithoutRoomOrWhenTheFileWillNotOpen) {
    RecordingController bare(taps, {}, "/recordings", &store, &voice);
    EXPECT_EQ(bare.start("c1", {callNamed("c1")}), EncoderStatus::failed);
    EXPECT_TRUE(taps.opened.empty());

    controller.setRoomCheck([] { return false; });
    EXPECT_EQ(controller.start("c1", {callNamed("c1")}), EncoderStatus::noRoom);
    EXPECT_EQ(linesSaying("not recording: there is not enough room left on the disk"), 1U);
    EXPECT_TRUE(taps.opened.empty());

    controller.setRoomCheck({});
    shop.refuseEverything = true;
    EXPECT_EQ(controller.start("c1", {callNamed("c1")}), EncoderStatus::unwritable);
    ASSERT_EQ(taps.opened.size(), 1U);
    EXPECT_EQ(taps.closed, taps.opened);
    EXPECT_TRUE(controller.states().empty());
    EXPECT_TRUE(store.rows.empty());
}

TEST_F(RecordingControllerTest, ACallNotInTheListIsRecordedUnderTheDefaultPlanAndClosedWhenTheListStillLacksIt) {
    controller.setConsent(planOf(ConsentPosture::tone, "-default"));
    controller.setAccountPolicies({{"a1", {RecordingPolicy::never, planOf(ConsentPosture::silent)}}});
    ASSERT_EQ(controller.start("c9", {callNamed("c1")}), EncoderStatus::ok);
    const Recording row = controller.row("c9");
    EXPECT_EQ(row.consent, ConsentPosture::tone);
    EXPECT_EQ(row.account_id, "");
    EXPECT_EQ(row.remote_uri, "");
    EXPECT_FALSE(controller.keeping("c9"));
    ASSERT_TRUE(controller.state("c9"));
    EXPECT_FALSE(controller.state("c9")->keeping);
    // Nothing was played: the call is not live.
    EXPECT_EQ(row.consent_at, WallTime{});

    controller.callsChanged({callNamed("c1")});
    EXPECT_FALSE(controller.recording("c9"));
    const auto infos = linesAt(LogLevel::info);
    const auto closing = std::find_if(infos.begin(), infos.end(), [](const auto& line) {
        return line.message == "the conversation is over: closing the recording";
    });
    ASSERT_NE(closing, infos.end());
    EXPECT_EQ(closing->attributes.at("call"), "");
}

TEST_F(RecordingControllerTest, ConsentIsStampedWhenEachPostureObtainsIt) {
    struct Row {
        ConsentPosture posture;
        bool stampedAtStart;  // consent_at equals started_at right away
        bool stampedWhenLive;
        bool stampedWhenTheNoticeEnds;
    };
    const std::vector<Row> rows = {
        {ConsentPosture::confirm, true, true, true},
        {ConsentPosture::silent, false, false, false},
        {ConsentPosture::tone, false, true, true},
        {ConsentPosture::announce, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(toString(row.posture)));
        FakeVoice own;
        RecordingController recorder(taps, shop.factory(), "/recordings", nullptr, &own);
        recorder.setAccountPolicies({{"a1", {RecordingPolicy::never, planOf(row.posture)}}});
        ASSERT_EQ(recorder.start("c1", {held(callNamed("c1"))}), EncoderStatus::ok);
        const Recording atStart = recorder.row("c1");
        EXPECT_EQ(atStart.consent, row.posture);
        EXPECT_EQ(atStart.consent_at == atStart.started_at, row.stampedAtStart);
        EXPECT_TRUE(own.notices.empty());

        recorder.callsChanged({callNamed("c1")});
        EXPECT_EQ(recorder.row("c1").consent_at != WallTime{}, row.stampedWhenLive);
        EXPECT_EQ(own.notices.size(), row.posture == ConsentPosture::announce ? 1U : 0U);
        EXPECT_EQ(own.beeps.empty(), row.posture != ConsentPosture::tone);
        own.tell(NoticeProgress::started);
        own.tell(NoticeProgress::finished);
        EXPECT_EQ(recorder.row("c1").consent_at != WallTime{}, row.stampedWhenTheNoticeEnds);
        EXPECT_TRUE(recorder.announced("c1"));
        EXPECT_TRUE(recorder.keeping("c1"));
    }
}

TEST_F(RecordingControllerTest, AnAnnouncedCallKeepsNothingUntilTheNoticePlaysAndHearsItAgainAfterAHold) {
    Plan plan = planOf(ConsentPosture::announce);
    plan.keepNotices = true;
    controller.setConsent(plan);
    ASSERT_EQ(controller.start("c1", {callNamed("c1")}), EncoderStatus::ok);
    const std::string id = controller.row("c1").id;
    ASSERT_EQ(voice.notices.size(), 1U);
    EXPECT_EQ(voice.notices[0].recordingId, id);
    EXPECT_EQ(voice.notices[0].calls, std::vector<std::string>{"c1"});
    EXPECT_EQ(voice.notices[0].files, (std::vector<std::string>{"notice.wav", "shipped-notice.wav"}));
    EXPECT_TRUE(voice.notices[0].intoRecording);
    EXPECT_FALSE(controller.keeping("c1"));
    EXPECT_FALSE(controller.announced("c1"));

    voice.tell(NoticeProgress::started);
    EXPECT_TRUE(controller.keeping("c1"));
    EXPECT_FALSE(controller.announced("c1"));

    // On hold before the notice ended: it stops, and nothing is kept until it has played again.
    controller.callsChanged({held(callNamed("c1"))});
    EXPECT_EQ(voice.stopped, std::vector<std::string>{id});
    EXPECT_FALSE(controller.keeping("c1"));
    controller.callsChanged({callNamed("c1")});
    ASSERT_EQ(voice.notices.size(), 2U);
    EXPECT_FALSE(controller.keeping("c1"));
    voice.tell(NoticeProgress::started);
    voice.tell(NoticeProgress::finished);
    EXPECT_TRUE(controller.announced("c1"));
    EXPECT_TRUE(controller.keeping("c1"));
    EXPECT_NE(controller.row("c1").consent_at, WallTime{});
    // Once announced it stays so, also across a hold.
    controller.callsChanged({held(callNamed("c1"))});
    controller.callsChanged({callNamed("c1")});
    EXPECT_EQ(voice.notices.size(), 2U);
    EXPECT_TRUE(controller.keeping("c1"));
}

TEST_F(RecordingControllerTest, AFailedNoticeKeepsNothingAndIsAskedAgainWhenTheConversationMoves) {
    voice.answerAtOnce = NoticeProgress::failed;
    ASSERT_EQ(controller.start("c1", {callNamed("c1")}), EncoderStatus::ok);
    EXPECT_EQ(voice.notices.size(), 1U);
    EXPECT_FALSE(controller.keeping("c1"));
    EXPECT_EQ(linesSaying("the recording notice could not be given, so nothing is being kept: it is tried again "
                          "when the conversation next moves"),
              1U);
    voice.answerAtOnce = NoticeProgress::started;
    controller.callsChanged({callNamed("c1")});
    EXPECT_EQ(voice.notices.size(), 2U);
    EXPECT_TRUE(controller.keeping("c1"));
}

TEST_F(RecordingControllerTest, ARoomTakesTheFirstCallsPlanWithTheMostAnnouncingPosture) {
    Plan tone = planOf(ConsentPosture::tone, "-1");
    Plan announce = planOf(ConsentPosture::announce, "-2");
    controller.setAccountPolicies({{"a1", {RecordingPolicy::never, tone}}, {"a2", {RecordingPolicy::never, announce}}});
    ASSERT_EQ(controller.start("c1", {callNamed("c1", "a1"), callNamed("c2", "a2")}), EncoderStatus::ok);
    EXPECT_EQ(controller.row("c1").consent, ConsentPosture::announce);
    ASSERT_EQ(voice.notices.size(), 1U);
    EXPECT_EQ(voice.notices[0].files, (std::vector<std::string>{"notice-1.wav", "shipped-notice.wav"}));
    EXPECT_EQ(voice.notices[0].calls, (std::vector<std::string>{"c1", "c2"}));
    EXPECT_TRUE(voice.beeps.empty());

    // A louder later posture wins, while the files and the interval stay the first line's.
    controller.stopAll();
    controller.setAccountPolicies({{"a1", {RecordingPolicy::never, planOf(ConsentPosture::silent, "-1")}},
                                   {"a2", {RecordingPolicy::never, tone}}});
    ASSERT_EQ(controller.start("c1", {callNamed("c1", "a1"), callNamed("c2", "a2")}), EncoderStatus::ok);
    EXPECT_EQ(controller.row("c1").consent, ConsentPosture::tone);
    ASSERT_FALSE(voice.beeps.empty());
    EXPECT_EQ(voice.beeps.back().tone, "tone-1.wav");
    EXPECT_EQ(voice.beeps.back().period, 20);
}

TEST_F(RecordingControllerTest, NewcomersToAnAnnouncedRoomAreToldWhileAudioFlows) {
    controller.setConsent(planOf(ConsentPosture::announce));
    ASSERT_EQ(controller.start("c1", {callNamed("c1"), callNamed("c2")}), EncoderStatus::ok);
    voice.tell(NoticeProgress::started);
    voice.tell(NoticeProgress::finished);
    controller.callsChanged({callNamed("c1"), callNamed("c2"), callNamed("c3")});
    ASSERT_EQ(voice.notices.size(), 2U);
    EXPECT_EQ(voice.notices[1].calls, std::vector<std::string>{"c3"});
    EXPECT_TRUE(controller.keeping("c3"));

    // A newcomer who could not be told is told again at the next change.
    voice.tell(NoticeProgress::failed);
    EXPECT_EQ(linesSaying("somebody joined a recorded conference and could not be told about it yet"), 1U);
    EXPECT_TRUE(controller.keeping("c3"));
    controller.callsChanged({callNamed("c1"), callNamed("c2"), callNamed("c3")});
    ASSERT_EQ(voice.notices.size(), 3U);
    EXPECT_EQ(voice.notices[2].calls, std::vector<std::string>{"c3"});
}

TEST_F(RecordingControllerTest, MutingEveryCallDropsOnlyTheNearSideAndPausingDropsBoth) {
    controller.setConsent(planOf(ConsentPosture::silent));
    ASSERT_EQ(controller.start("c1", {callNamed("c1"), callNamed("c2")}), EncoderStatus::ok);
    RecordingFeed& feed = feedOf("c1");
    const Recording row = controller.row("c1");
    talkInto(feed, 0, 8000);
    controller.callsChanged({muted(callNamed("c1")), callNamed("c2")});
    EXPECT_TRUE(controller.speaking("c1"));
    controller.callsChanged({muted(callNamed("c1")), muted(callNamed("c2"))});
    EXPECT_FALSE(controller.speaking("c1"));
    EXPECT_TRUE(controller.keeping("c1"));
    talkInto(feed, 8000, 16000);
    controller.callsChanged({muted(callNamed("c1")), callNamed("c2")});
    EXPECT_TRUE(controller.speaking("c1"));
    talkInto(feed, 16000, 24000);
    controller.setPaused("c1", true);
    EXPECT_TRUE(controller.paused("c2"));
    EXPECT_FALSE(controller.keeping("c1"));
    talkInto(feed, 24000, 32000);
    controller.setPaused("c2", false);
    talkInto(feed, 32000, 40000);
    ASSERT_TRUE(eventually([&] { return controller.elapsed("c1") >= 2400; })) << controller.elapsed("c1");
    const auto finished = controller.stop("c1");
    EXPECT_EQ(finished.outcome.lengthMs, 2500);

    const auto encoder = conversationOf(row);
    ASSERT_NE(encoder, nullptr);
    EXPECT_EQ(runsOf(encoder->near), (std::vector<testing::Run>{{8000, 1}, {8000, 0}, {8000, 1}, {8000, 0}, {8000, 1}}));
    EXPECT_EQ(runsOf(encoder->far), (std::vector<testing::Run>{{24000, 2}, {8000, 0}, {8000, 2}}));
}

TEST_F(RecordingControllerTest, PausingAConferencePausesTheSessionsOfItsCalls) {
    controller.setConsent(planOf(ConsentPosture::silent));
    ASSERT_EQ(controller.start("c1", {callNamed("c1")}), EncoderStatus::ok);
    ASSERT_EQ(controller.start("c3", {callNamed("c3")}), EncoderStatus::ok);
    const std::vector<CallInfo> room{callNamed("c1"), callNamed("c2")};
    ASSERT_EQ(controller.start("c1", room), EncoderStatus::ok);
    controller.setPaused("c2", true);
    for (const auto& state : controller.states()) {
        EXPECT_EQ(state.paused, state.calls != std::vector<std::string>{"c3"}) << state.recordingId;
    }
    EXPECT_FALSE(told.back().empty());
    EXPECT_TRUE(std::all_of(told.back().begin(), told.back().end(),
                            [](const auto& state) { return state.paused == (state.calls != std::vector<std::string>{"c3"}); }));
    controller.setPaused("c1", false);
    for (const auto& state : controller.states()) {
        EXPECT_FALSE(state.paused) << state.recordingId;
    }
    // Pausing a single call leaves its room alone.
    ASSERT_EQ(controller.stop("c1").recording.party_count, 2);
    controller.setPaused("c1", true);
    controller.start("c1", room);
    EXPECT_FALSE(controller.paused("c2"));
}

TEST_F(RecordingControllerTest, ACallWithoutASessionAnswersEveryQueryEmpty) {
    EXPECT_TRUE(controller.announced("c1"));
    EXPECT_FALSE(controller.paused("c1"));
    EXPECT_FALSE(controller.keeping("c1"));
    EXPECT_FALSE(controller.speaking("c1"));
    EXPECT_FALSE(controller.recording("c1"));
    EXPECT_EQ(controller.elapsed("c1"), 0);
    EXPECT_EQ(controller.file("c1"), "");
    EXPECT_EQ(controller.row("c1"), Recording{});
    EXPECT_TRUE(controller.subject("c1").empty());
    EXPECT_FALSE(controller.state("c1"));
    const auto finished = controller.stop("c1");
    EXPECT_EQ(finished.outcome.status, EncoderStatus::ok);
    EXPECT_EQ(finished.outcome.lengthMs, 0);
    EXPECT_TRUE(finished.outcome.stems.empty());
    EXPECT_EQ(finished.recording, Recording{});
    const auto policy = controller.policyFor("nobody");
    EXPECT_EQ(policy.policy, RecordingPolicy::never);
    EXPECT_EQ(policy.consent, Plan{});
}

TEST_F(RecordingControllerTest, LegsKeepTheirFirstJoinAndLeaversGetTheirLeaveTime) {
    controller.setConsent(planOf(ConsentPosture::silent));
    ASSERT_EQ(controller.start("c1", {callNamed("c1"), callNamed("c2")}), EncoderStatus::ok);
    RecordingFeed& feed = feedOf("c1");
    talkInto(feed, 0, 16000);
    // The recorder holds the newest 100 ms back until more comes.
    ASSERT_TRUE(eventually([&] { return controller.elapsed("c1") == 900; })) << controller.elapsed("c1");
    controller.callsChanged({callNamed("c1"), callNamed("c2"), callNamed("c3")});
    talkInto(feed, 16000, 32000);
    ASSERT_TRUE(eventually([&] { return controller.elapsed("c1") == 1900; })) << controller.elapsed("c1");
    controller.callsChanged({callNamed("c1"), held(callNamed("c2")), callNamed("c3")});
    EXPECT_EQ(controller.subject("c1"), (std::vector<std::string>{"c1", "c3"}));

    const auto legs = [&] {
        std::vector<std::tuple<std::string, std::int64_t, std::int64_t>> found;
        for (const RecordingLeg& leg : controller.row("c1").legs) {
            found.emplace_back(leg.call_id, leg.joined_ms, leg.left_ms);
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    using Leg = std::tuple<std::string, std::int64_t, std::int64_t>;
    EXPECT_EQ(legs(), (std::vector<Leg>{{"lasting-c1", 0, 0}, {"lasting-c2", 0, 1900}, {"lasting-c3", 900, 0}}));
    const auto& rowLegs = controller.row("c1").legs;
    EXPECT_TRUE(std::is_sorted(rowLegs.begin(), rowLegs.end(),
                               [](const RecordingLeg& a, const RecordingLeg& b) { return a.joined_ms < b.joined_ms; }));
    // Back in the room: one leg again, with its first join and no leave.
    controller.callsChanged({callNamed("c1"), callNamed("c2"), callNamed("c3")});
    EXPECT_EQ(legs(), (std::vector<Leg>{{"lasting-c1", 0, 0}, {"lasting-c2", 0, 0}, {"lasting-c3", 900, 0}}));

    const auto finished = controller.stop("c1");
    EXPECT_EQ(finished.recording.party_count, 3);
    EXPECT_FALSE(finished.recording.unfinished);
    ASSERT_EQ(written.size(), 1U);
    EXPECT_EQ(written[0].id, finished.recording.id);
    EXPECT_FALSE(store.rows.at(finished.recording.id).unfinished);
    EXPECT_EQ(store.rows.at(finished.recording.id).legs.size(), 3U);
}

TEST_F(RecordingControllerTest, TheFinalRowKeepsWhatAPersonChangedWhileItRan) {
    ASSERT_EQ(controller.start("c1", {callNamed("c1")}), EncoderStatus::ok);
    const std::string id = controller.row("c1").id;
    store.rows[id].title = "Quarterly call";
    store.rows[id].pinned = true;
    store.rows[id].remote_name = "Edited";
    const auto finished = controller.stop("c1");
    EXPECT_EQ(finished.recording.title, "Quarterly call");
    EXPECT_TRUE(finished.recording.pinned);
    EXPECT_EQ(finished.recording.remote_name, "Far c1");
    EXPECT_EQ(store.rows[id].title, "Quarterly call");
    EXPECT_EQ(told.back(), std::vector<RecordingController::State>{});
}

TEST_F(RecordingControllerTest, AStartSaveThatFailedStillEndsInAWrittenRow) {
    store.failSaves = true;
    ASSERT_EQ(controller.start("c1", {callNamed("c1")}), EncoderStatus::ok);
    const auto errors = linesAt(LogLevel::error);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].message, "the recording started and its row was not written: unwritable");
    EXPECT_EQ(errors[0].attributes.at("call"), "c1");
    EXPECT_EQ(store.access.size(), 1U);

    // Failing again at close: the row is handed back all the same, and no one is told it was written.
    const auto lost = controller.stop("c1");
    EXPECT_FALSE(lost.recording.id.empty());
    EXPECT_EQ(linesSaying("the recording was made and the row was not written: unwritable"), 1U);
    EXPECT_TRUE(written.empty());

    store.failSaves = false;
    ASSERT_EQ(controller.start("c1", {callNamed("c1")}), EncoderStatus::ok);
    store.rows.clear();
    const auto saved = controller.stop("c1");
    ASSERT_EQ(written.size(), 1U);
    EXPECT_EQ(store.rows.count(saved.recording.id), 1U);
}

TEST(RecordingControllerWithoutAStore, ClosesWithoutTellingTheWrittenListener) {
    FakeTaps taps;
    EncoderShop shop;
    std::vector<Recording> written;
    RecordingController controller(taps, shop.factory(), "/recordings", nullptr, nullptr);
    controller.setWrittenListener([&](const Recording& row) { written.push_back(row); });
    ASSERT_EQ(controller.start("c1", {callNamed("c1")}), EncoderStatus::ok);
    // Without a voice consent counts as given as soon as the call is live.
    EXPECT_TRUE(controller.announced("c1"));
    EXPECT_TRUE(controller.keeping("c1"));
    const auto finished = controller.stop("c1");
    EXPECT_FALSE(finished.recording.id.empty());
    EXPECT_TRUE(written.empty());
}

TEST(RecordingControllerEnding, DestroyingItClosesEverySessionTellingOnlyTheWrittenListener) {
    FakeTaps taps;
    EncoderShop shop;
    MemoryRecordingStore store;
    std::vector<Recording> written;
    int toldAfterwards = 0;
    bool ending = false;
    {
        RecordingController controller(taps, shop.factory(), "/recordings", &store, nullptr);
        controller.setWrittenListener([&](const Recording& row) { written.push_back(row); });
        controller.setListener([&](const auto&) { toldAfterwards += ending ? 1 : 0; });
        ASSERT_EQ(controller.start("c1", {callNamed("c1")}), EncoderStatus::ok);
        ASSERT_EQ(controller.start("c2", {callNamed("c2")}), EncoderStatus::ok);
        ending = true;
    }
    EXPECT_EQ(toldAfterwards, 0);
    ASSERT_EQ(written.size(), 2U);
    EXPECT_EQ(taps.closed.size(), 2U);
    for (const Recording& row : written) {
        EXPECT_FALSE(store.rows.at(row.id).unfinished);
    }
}

// Writes the samples it is given to the file itself, so that the test can see files come and go.
class PlainFileEncoder final : public IAudioEncoder {
public:
    explicit PlainFileEncoder(const std::filesystem::path& path) : out_(path, std::ios::binary) {}
    EncoderStatus write(std::span<const std::int16_t> near, std::span<const std::int16_t>) override {
        out_.write(reinterpret_cast<const char*>(near.data()), static_cast<std::streamsize>(near.size_bytes()));
        bytes_ += near.size_bytes();
        return EncoderStatus::ok;
    }
    EncoderStatus finish() override {
        out_.close();
        return EncoderStatus::ok;
    }
    std::uint64_t bytes() const override { return bytes_; }

private:
    std::ofstream out_;
    std::uint64_t bytes_ = 0;
};

TEST(RecordingControllerDeletion, ARowDeletedWhileItsRecordingRanIsNotRevivedAndItsFilesGo) {
    testing::TemporaryFolder root;
    FakeTaps taps;
    MemoryRecordingStore store;
    std::vector<Recording> written;
    RecordingController controller(
        taps,
        [](const std::filesystem::path& path, const EncoderSettings&) -> std::unique_ptr<IAudioEncoder> {
            std::filesystem::create_directories(path.parent_path());
            return std::make_unique<PlainFileEncoder>(path);
        },
        root.path(), &store, nullptr);
    controller.setWrittenListener([&](const Recording& row) { written.push_back(row); });
    ASSERT_EQ(controller.start("c1", {callNamed("c1"), callNamed("c2")}), EncoderStatus::ok);
    const Recording row = controller.row("c1");
    RecordingFeed& feed = *taps.feeds.at(row.id);
    talkInto(feed, 0, 8000);
    const std::vector<std::int16_t> tick(kTick, 3);
    for (std::uint64_t at = 0; at < 8000; at += kTick) {
        feed.openStem("c1")->write(at, tick.data(), kTick);
    }
    ASSERT_TRUE(eventually([&] { return controller.elapsed("c1") >= 400; }));

    std::vector<std::string> files;
    ASSERT_EQ(store.removeRecording(row.id, files), StoreStatus::ok);
    const auto finished = controller.stop("c1");
    ASSERT_EQ(finished.outcome.stems.size(), 1U);
    EXPECT_TRUE(written.empty());
    const Recording& stored = store.rows.at(row.id);
    EXPECT_NE(stored.deleted_at, WallTime{});
    EXPECT_EQ(stored.file_path, "");
    EXPECT_FALSE(std::filesystem::exists(root.path() / row.file_path));
    EXPECT_FALSE(std::filesystem::exists((root.path() / row.file_path).parent_path() / row.id));
    EXPECT_TRUE(std::filesystem::exists((root.path() / row.file_path).parent_path()));
}

// What the controller does as the call list changes.
class CallsChangedTest : public RecordingControllerTest {
protected:
    CallsChangedTest() { controller.setConsent(planOf(ConsentPosture::silent)); }
};

TEST_F(CallsChangedTest, AnUnchangedListStillReappliesEverySession) {
    controller.setConsent(planOf(ConsentPosture::tone));
    ASSERT_EQ(controller.start("c1", {callNamed("c1")}), EncoderStatus::ok);
    const std::size_t beeps = voice.beeps.size();
    const std::size_t routings = taps.routings.size();
    const std::size_t tellings = told.size();
    CallInfo farHold = callNamed("c1");
    farHold.remoteHeld = true;
    controller.callsChanged({farHold});
    EXPECT_GT(voice.beeps.size(), beeps);
    EXPECT_EQ(voice.beeps.back().calls, std::vector<std::string>{"c1"});
    EXPECT_GT(taps.routings.size(), routings);
    EXPECT_GT(told.size(), tellings);
    EXPECT_TRUE(controller.keeping("c1"));
}

TEST_F(CallsChangedTest, AConferenceOnHoldKeepsNothingAndEndsWhenOnlyOneCallComesBack) {
    ASSERT_EQ(controller.start("c1", {callNamed("c1"), callNamed("c2"), callNamed("c3")}), EncoderStatus::ok);
    const std::string id = controller.row("c1").id;
    controller.callsChanged({held(callNamed("c1")), held(callNamed("c2")), held(callNamed("c3"))});
    ASSERT_EQ(controller.states().size(), 1U);
    EXPECT_FALSE(controller.keeping("c1"));
    EXPECT_EQ(controller.subject("c1"), (std::vector<std::string>{"c1", "c2", "c3"}));
    // Two back together: it goes on with them.
    controller.callsChanged({callNamed("c1"), held(callNamed("c2")), callNamed("c3")});
    ASSERT_EQ(controller.states().size(), 1U);
    EXPECT_EQ(controller.subject("c1"), (std::vector<std::string>{"c1", "c3"}));
    EXPECT_TRUE(controller.keeping("c1"));
    controller.callsChanged({held(callNamed("c1")), held(callNamed("c2")), held(callNamed("c3"))});
    // One back alone: the room is over.
    controller.callsChanged({callNamed("c1"), held(callNamed("c2")), held(callNamed("c3"))});
    EXPECT_TRUE(controller.states().empty());
    EXPECT_EQ(linesSaying("the conference is over: closing its recording"), 1U);
    EXPECT_EQ(written.size(), 1U);
    EXPECT_EQ(written[0].id, id);
}

TEST_F(CallsChangedTest, AGoneCallClosesOnlyItsOwnSession) {
    ASSERT_EQ(controller.start("c1", {callNamed("c1"), held(callNamed("c2"))}), EncoderStatus::ok);
    ASSERT_EQ(controller.start("c2", {callNamed("c1"), held(callNamed("c2"))}), EncoderStatus::ok);
    const std::string kept = controller.row("c1").id;
    controller.callsChanged({callNamed("c1"), ended(callNamed("c2"))});
    ASSERT_EQ(controller.states().size(), 1U);
    EXPECT_EQ(controller.states()[0].recordingId, kept);
    EXPECT_TRUE(controller.keeping("c1"));
    controller.callsChanged({});
    EXPECT_TRUE(controller.states().empty());
}

TEST_F(CallsChangedTest, AnAlwaysLineRecordsAnsweredCallsAndDoesNotRetryARefusal) {
    controller.setAccountPolicies({{"a1", {RecordingPolicy::always, planOf(ConsentPosture::silent)}}});
    CallInfo ringing = callNamed("c1");
    ringing.state = CallState::ringingIn;
    controller.callsChanged({ringing});
    EXPECT_TRUE(controller.states().empty());
    controller.callsChanged({callNamed("c1")});
    ASSERT_TRUE(controller.recording("c1"));
    controller.stop("c1");
    // Considered once while it lasts, even after its recording was stopped.
    controller.callsChanged({callNamed("c1")});
    EXPECT_FALSE(controller.recording("c1"));

    controller.setRoomCheck([] { return false; });
    controller.callsChanged({callNamed("c1"), held(callNamed("c2"))});
    controller.callsChanged({callNamed("c1"), held(callNamed("c2"))});
    EXPECT_EQ(linesSaying("this line records every call and this one would not start: no-room"), 1U);
    EXPECT_EQ(linesSaying("not recording: there is not enough room left on the disk"), 1U);

    // Once the call is gone its id may come again as a new call.
    controller.setRoomCheck({});
    controller.callsChanged({callNamed("c1")});
    controller.callsChanged({callNamed("c1"), held(callNamed("c2"))});
    EXPECT_TRUE(controller.recording("c2"));
}

TEST_F(CallsChangedTest, AnAskLineAsksOncePerCall) {
    std::vector<std::string> asked;
    controller.setAskListener([&](const std::string& id) { asked.push_back(id); });
    controller.setAccountPolicies({{"a1", {RecordingPolicy::ask, planOf(ConsentPosture::silent)}},
                                   {"a2", {RecordingPolicy::never, planOf(ConsentPosture::silent)}}});
    for (int i = 0; i < 3; ++i) {
        controller.callsChanged({callNamed("c1"), held(callNamed("c2", "a2"))});
    }
    controller.callsChanged({held(callNamed("c1")), callNamed("c2", "a2")});
    EXPECT_EQ(asked, std::vector<std::string>{"c1"});
    EXPECT_TRUE(controller.states().empty());
}

TEST_F(CallsChangedTest, ARoomAroundARecordedCallIsRecordedOnceAsItGrows) {
    controller.setAccountPolicies({{"a1", {RecordingPolicy::always, planOf(ConsentPosture::silent)}}});
    controller.callsChanged({callNamed("c1")});
    ASSERT_EQ(controller.states().size(), 1U);
    // c2 comes up live beside the recorded c1: not alone, the room is recorded instead.
    controller.callsChanged({callNamed("c1"), callNamed("c2")});
    ASSERT_EQ(controller.states().size(), 2U);
    EXPECT_TRUE(controller.states()[1].conference);
    EXPECT_EQ(controller.states()[1].calls, (std::vector<std::string>{"c1", "c2"}));
    controller.callsChanged({callNamed("c1"), callNamed("c2"), callNamed("c3", "a9")});
    ASSERT_EQ(controller.states().size(), 2U);
    EXPECT_EQ(controller.states()[1].calls, (std::vector<std::string>{"c1", "c2", "c3"}));
    EXPECT_EQ(taps.last(controller.states()[1].recordingId).calls, (std::vector<std::string>{"c1", "c2", "c3"}));

    // Split again: the room ends, the first call's own recording runs on.
    controller.callsChanged({callNamed("c1"), held(callNamed("c2")), held(callNamed("c3", "a9"))});
    ASSERT_EQ(controller.states().size(), 1U);
    EXPECT_FALSE(controller.states()[0].conference);
    ASSERT_EQ(written.size(), 1U);
    EXPECT_EQ(written[0].party_count, 3);

    // A room that failed to start is not tried again until it changes.
    shop.refuseEverything = true;
    controller.callsChanged({callNamed("c1"), callNamed("c2"), held(callNamed("c3", "a9"))});
    controller.callsChanged({callNamed("c1"), callNamed("c2"), held(callNamed("c3", "a9"))});
    EXPECT_EQ(linesSaying("a conference was assembled around a recorded call and the recording of the room would "
                          "not start: unwritable"),
              1U);
}

}  // namespace
}  // namespace tovalin::core
