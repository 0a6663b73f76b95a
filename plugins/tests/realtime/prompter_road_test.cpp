// The live prompter on a rehearsed recording, as the shell runs it: the recording is made by our
// encoder and read back into the rehearsal feed, the far side goes to a live recogniser speaking the
// Deepgram protocol over a WebSocket on 127.0.0.1, and the model is a chat-completions service on
// 127.0.0.1 asked through the real provider and HTTP client.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media_fixtures.h"
#include "prompter_road.h"
#include "prompter_support.h"
#include "support/captured_log.h"
#include "support/process_costs.h"
#include "support/scripted_service.h"
#include "support/socket_peer.h"
#include "support/temporary_folder.h"
#include "tovalin/core/speech/rehearsal_feed.h"
#include "tovalin/media/asr_audio.h"
#include "tovalin/plugins/realtime/session.h"

namespace tovalin::plugins::realtime {
namespace {

using core::AsrStatus;
using core::Voice;
using http::testing::PeerLink;
using http::testing::PeerPlan;
using http::testing::SocketPeer;
using testing::endsWhenClosed;
using testing::heardSoFar;
using testing::kOffsetMs;
using testing::Pair;
using testing::ReplyHeard;

constexpr std::uint32_t kRate = 16000;

class PrompterRoad : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(road_.start()); }

    // Five seconds of a call, our side at 440 Hz and theirs at 1 kHz, as a recording of this phone
    // keeps it, read back block by block into the feed.
    void rehearse() {
        const std::size_t samples = kRate * 5;
        const auto file = folder_.path() / "call.mp3";
        media::testing::writeMp3(file, kRate, media::testing::toneOf(440.0, 0.3, kRate, samples),
                                 media::testing::toneOf(1000.0, 0.3, kRate, samples));
        feed_.expect(5000, false);
        ASSERT_TRUE(media::readSidesForRehearsal(file, kRate, [this](auto near, auto far) {
            feed_.feedSides(near, far);
            return true;
        }));
    }

    Session::Opening opening(bool bothSides, const SocketPeer& peer) {
        Session::Opening opening = testing::salesHelperOn(peer);
        opening.far = &feed_.farListening();
        opening.near = bothSides ? &feed_.nearListening() : nullptr;
        opening.ringRate = kRate;
        opening.offsetMs = kOffsetMs;
        return opening;
    }

    void TearDown() override {
        ticks_.letGo();
        session_.reset();
    }

    // Starts listening and waits (bounded) until the recogniser listens: audio sent before that is
    // lost, as on a call.
    Session& start(Session::Opening opening, TickClock& clock) {
        session_ = road_.open(std::move(opening), events_.listener(), clock);
        EXPECT_TRUE(events_.waitFor([&] { return events_.listens >= 1; }));
        return *session_;
    }

    // Plays the recording on to the session's clock, one tick at a time.
    void play(Session& session, int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            feed_.upTo(session.listenedFor() + 50);
            ASSERT_TRUE(ticks_.advance(50));
        }
    }

    void playUntil(Session& session, std::int64_t listened) {
        play(session, static_cast<int>((listened - session.listenedFor()) / 50));
    }

    core::testing::CapturedLog log_;
    core::testing::TemporaryFolder folder_{"tovalin-realtime"};
    testing::PrompterServices road_;
    core::RehearsalFeed feed_{kRate};
    testing::DrivenTicks ticks_;
    testing::PrompterEvents events_;
    std::unique_ptr<Session> session_;
};

// Turns heard, the model asked about each with the conversation before it, its replies placed at
// the turns' moments in the conversation, spending told every second, and the session ending by
// itself at the recogniser's ceiling with the stream closed properly.
TEST_F(PrompterRoad, HearsARehearsedCallRepliesAndEndsAtTheRecognisersCeiling) {
    rehearse();
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveBinary(4)) {
            return;
        }
        link.sendText(heardSoFar("could you", 0.2, 0.3, false));
        link.sendText(heardSoFar("could you tell me the price of the premium plan", 0.2, 1.0, true));
        if (!link.receiveBinary(30)) {
            return;
        }
        link.sendText(heardSoFar("and is there a discount for paying yearly", 2.0, 0.8, true));
        endsWhenClosed(link);
    }});
    ASSERT_TRUE(peer.start());
    road_.model.reply(200, http::testing::completionsReply("Premium is twenty a month."));
    road_.model.reply(200, http::testing::completionsReply("Yes: two months free."));
    Session::Opening call = opening(false, peer);
    call.spending.recogniser_price_per_minute = 60000;
    call.spending.recogniser_ceiling = 4000;
    Session* session = &start(std::move(call), ticks_);

    play(*session, 10);
    ASSERT_TRUE(events_.waitFor([&] { return events_.replies.size() == 1; }));
    playUntil(*session, 2500);
    ASSERT_TRUE(events_.waitFor([&] { return events_.replies.size() == 2; }));
    playUntil(*session, 3950);
    feed_.upTo(4000);
    ticks_.nudge(50);
    ASSERT_TRUE(events_.waitFor([&] { return events_.finished.size() == 1; }));
    ticks_.letGo();
    session->stop();

    EXPECT_EQ(events_.listens, 1);
    ASSERT_FALSE(events_.partials.empty());
    EXPECT_EQ(events_.partials[0].voice, Voice::far);
    EXPECT_EQ(events_.partials[0].line, "could you");
    EXPECT_EQ(events_.partials[0].momentMs, kOffsetMs + 500);
    ASSERT_EQ(events_.turns.size(), 2U);
    EXPECT_EQ(events_.turns[0].first.text, "could you tell me the price of the premium plan");
    EXPECT_EQ(events_.turns[0].second, 0U);
    EXPECT_EQ(events_.turns[0].first.start_ms, kOffsetMs + 500);
    EXPECT_EQ(events_.turns[1].second, 1U);
    EXPECT_EQ(events_.turns[1].first.start_ms, 92000);
    EXPECT_EQ(events_.turns[1].first.end_ms, 92800);
    EXPECT_EQ(events_.replies, (std::vector<ReplyHeard>{{"Premium is twenty a month.", 0, 0, kOffsetMs + 500},
                                                        {"Yes: two months free.", 1, 1, 92000}}));
    EXPECT_EQ(session->asked(), 2);

    // The model was asked about each turn, the second with the first as what was said before.
    const auto asked = road_.model.arrived();
    ASSERT_EQ(asked.size(), 2U);
    EXPECT_NE(asked[0].body.find("could you tell me the price of the premium plan"), std::string::npos);
    EXPECT_NE(asked[1].body.find("and is there a discount for paying yearly"), std::string::npos);
    EXPECT_NE(asked[1].body.find("Earlier: "), std::string::npos);
    EXPECT_NE(asked[1].body.find("premium plan"), std::string::npos);
    EXPECT_EQ(asked[0].header("Authorization"), "Bearer sk-model-0123456789");

    // A second of audio is a thousand millionths; each answer 22 000.
    ASSERT_EQ(events_.spendings.size(), 4U);
    for (std::size_t second = 0; second < 4; ++second) {
        EXPECT_EQ(events_.spendings[second].recogniserMicros, 1000 * static_cast<std::int64_t>(second + 1));
        EXPECT_FALSE(events_.spendings[second].unpriced);
    }
    EXPECT_EQ(events_.spendings.front().modelMicros, 22000);
    EXPECT_EQ(events_.spendings.back().modelMicros, 44000);
    EXPECT_EQ(events_.notices, (std::vector<Pair>{{"recogniser-ceiling", ""}}));
    EXPECT_EQ(events_.finished[0].status, AsrStatus::ok) << events_.finished[0].error;
    EXPECT_EQ(session->listenedFor(), 4000);
    const SessionSpending spent = session->spent();
    EXPECT_EQ(spent.recogniserMicros, 4000);
    EXPECT_EQ(spent.modelMicros, 44000);

    // The far side's audio went as it was heard, and the stream was closed after the last of it.
    const auto visits = peer.visits();
    ASSERT_EQ(visits.size(), 1U);
    EXPECT_EQ(visits[0].header("authorization"), "Token dg-live-0123456789");
    EXPECT_NE(visits[0].target.find("sample_rate=16000"), std::string::npos);
    ASSERT_FALSE(visits[0].frames.empty());
    EXPECT_TRUE(visits[0].frames.back().text);
    EXPECT_NE(visits[0].frames.back().bytes.find("CloseStream"), std::string::npos);
    std::size_t audioBytes = 0;
    for (const auto& frame : visits[0].frames) {
        audioBytes += frame.text ? 0 : frame.bytes.size();
    }
    EXPECT_GE(audioBytes, static_cast<std::size_t>(kRate * 2 * 39 / 10));
    const std::vector<core::AsrTurn> replies = session->replies();
    ASSERT_EQ(replies.size(), 2U);
    EXPECT_EQ(replies[1].start_ms, 92000);
}

// The service drops the connection in the middle of the call; the recogniser connects again and
// the conversation goes on, with one finish at the end and nothing refused.
TEST_F(PrompterRoad, GoesOnAcrossARecogniserThatDropsAndReconnects) {
    rehearse();
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (link.receiveBinary(3)) {
            link.sendText(heardSoFar("hello this is Ada from accounts", 0.0, 0.9, true));
            link.drop();
        }
    }});
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveBinary(3)) {
            return;
        }
        link.sendText(heardSoFar("I am calling about the last invoice", 0.0, 0.9, true));
        endsWhenClosed(link);
    }});
    ASSERT_TRUE(peer.start());
    road_.model.reply(200, http::testing::completionsReply("Ask for the invoice number."));
    Session* session = &start(opening(false, peer), ticks_);

    play(*session, 5);
    ASSERT_TRUE(events_.waitFor([&] { return events_.turns.size() == 1 && events_.listens == 2; }));
    play(*session, 5);
    ASSERT_TRUE(events_.waitFor([&] { return events_.turns.size() == 2 && events_.replies.size() == 2; }));
    ticks_.letGo();
    session->stop();

    ASSERT_TRUE(peer.waitForVisits(2));
    EXPECT_EQ(events_.turns[1].first.text, "I am calling about the last invoice");
    EXPECT_GT(events_.turns[1].first.start_ms, events_.turns[0].first.start_ms);
    EXPECT_EQ(events_.turns[1].second, 1U);
    EXPECT_TRUE(events_.notices.empty());
    ASSERT_EQ(events_.finished.size(), 1U);
    EXPECT_EQ(events_.finished[0].status, AsrStatus::ok) << events_.finished[0].error;
}

// Stopped while the reader ticks, the socket is open and the model is answering: the ask is called
// off without a notice, the stream is closed after the last audio, every thread is gone once the
// session is, and nothing is told or sent after the stop.
TEST_F(PrompterRoad, StopsWhileEveryLoopIsBusyAndLeavesNothingBehind) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveBinary(2)) {
            return;
        }
        link.sendText(heardSoFar("what would the premium plan cost us", 0.1, 0.9, true));
        endsWhenClosed(link);
    }});
    ASSERT_TRUE(peer.start());
    http::testing::ScriptedReply held = http::testing::replyOf(200, http::testing::completionsReply("too late"));
    held.held = true;
    road_.model.reply(held);
    core::RealtimeRing far(kRate * 2, 16);
    const std::vector<std::int16_t> second = media::testing::toneOf(1000.0, 0.3, kRate, kRate);
    far.write(0, second.data(), second.size());
    Session::Opening call = opening(false, peer);
    call.far = &far;

    // The model service's workers start with its first request; counted before the session is.
    ASSERT_TRUE(road_.warm());
    const std::size_t threadsBefore = core::testing::threadsOfThisProcess();
    Session* session = &start(std::move(call), steadyTicks());
    ASSERT_TRUE(road_.model.waitForArrivals(1));
    ASSERT_TRUE(events_.waitFor([&] { return events_.turns.size() == 1; }));
    session->stop();
    const std::size_t toldAtStop = events_.count();

    EXPECT_TRUE(events_.copy(events_.notices).empty());
    EXPECT_TRUE(events_.copy(events_.replies).empty());
    ASSERT_EQ(events_.copy(events_.finished).size(), 1U);
    EXPECT_EQ(events_.finished[0].status, AsrStatus::ok) << events_.finished[0].error;
    const auto trace = testing::realtimeLinesAt(log_, core::LogLevel::trace);
    EXPECT_NE(std::find(trace.begin(), trace.end(), "stopping: the model thread has finished"), trace.end());

    session_.reset();
    road_.model.release();
    ASSERT_TRUE(peer.waitForEnds(1));
    EXPECT_TRUE(testing::eventually([&] { return core::testing::threadsOfThisProcess() == threadsBefore; }))
        << core::testing::threadsOfThisProcess() << " threads, " << threadsBefore << " before";
    EXPECT_EQ(events_.count(), toldAtStop);
    // The reader sent what it held before the stream was closed, and nothing after.
    const auto frames = peer.visits().at(0).frames;
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(frames.back().text);
    EXPECT_NE(frames.back().bytes.find("CloseStream"), std::string::npos);
}

// Both sides, one of whose connections the service refuses: one notice with the service's words,
// the near side's turns told as ours, and one finish once the other side has finished.
TEST_F(PrompterRoad, HearsBothSidesAndFinishesOnceWhenOneIsRefused) {
    rehearse();
    SocketPeer peer;
    peer.plan(PeerPlan::refusing(401));
    peer.plan({.talk = [](PeerLink& link) {
        if (!link.receiveBinary(2)) {
            return;
        }
        link.sendText(heardSoFar("the line is clear now", 0.1, 0.8, true));
        endsWhenClosed(link);
    }});
    ASSERT_TRUE(peer.start());
    road_.model.reply(200, http::testing::completionsReply("Good."));
    Session* session = &start(opening(true, peer), ticks_);
    ASSERT_TRUE(events_.waitFor([&] { return events_.notices.size() == 1; }));
    play(*session, 4);
    ASSERT_TRUE(events_.waitFor([&] { return events_.turns.size() == 1; }));
    EXPECT_TRUE(events_.copy(events_.finished).empty());
    ticks_.letGo();
    session->stop();

    EXPECT_EQ(events_.notices[0].first, "recogniser-refused");
    EXPECT_FALSE(events_.notices[0].second.empty());
    ASSERT_EQ(events_.finished.size(), 1U);
    EXPECT_EQ(events_.finished[0].status, AsrStatus::ok) << events_.finished[0].error;
    const auto listening = testing::listeningLines(log_);
    ASSERT_EQ(listening.size(), 1U);
    EXPECT_EQ(listening[0].at("sides"), "near+far");
    const auto info = testing::realtimeLinesAt(log_, core::LogLevel::info);
    EXPECT_NE(std::find(info.begin(), info.end(),
                        "both sides are being recognised, which is two sessions on this recogniser and twice its bill"),
              info.end());
}

}  // namespace
}  // namespace tovalin::plugins::realtime
