// The prompter session over an in-process scripted recogniser, on a reader clock the test drives:
// how it refuses, its clock and spending checks, the asks it hands the model and what it reports.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "prompter_support.h"
#include "support/captured_log.h"
#include "support/process_costs.h"
#include "support/scripted_live_recogniser.h"
#include "tovalin/core/speech/realtime_ring.h"
#include "tovalin/plugins/realtime/session.h"

namespace tovalin::plugins::realtime {
namespace {

using core::AsrStatus;
using core::Voice;
using testing::DrivenTicks;
using testing::kOffsetMs;
using testing::Pair;
using testing::PrompterEvents;
using testing::ReplyHeard;
using testing::SpendingHeard;


// The model's words, one answer a call, with a gate the test may close to keep an ask out.
class ScriptedModel {
public:
    Session::Ask ask() {
        return [this](const core::RenderedPrompt& prompt, const std::function<bool()>& cancelled) {
            std::unique_lock lock(mutex_);
            asked_.push_back(prompt.messages.empty() ? std::string() : prompt.messages.back().text);
            changed_.notify_all();
            // The cancel test is polled, as a provider polls it while its exchange waits.
            while (!(open_ || (giveUpWhenCancelled_ && cancelled()))) {
                changed_.wait_for(lock, std::chrono::milliseconds(5));
            }
            if (!answers_) {
                return Session::Answered{false, "the model is out of service", 0};
            }
            return Session::Answered{true, "say yes " + std::to_string(asked_.size()), 1500};
        };
    }
    void close() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void refuse() {
        std::lock_guard lock(mutex_);
        answers_ = false;
    }
    // A closed gate gives way once the session asks it to stop; the cancel test is polled.
    void giveUpWhenCancelled() {
        std::lock_guard lock(mutex_);
        giveUpWhenCancelled_ = true;
    }
    bool waitForAsks(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return asked_.size() >= count; });
    }
    std::vector<std::string> asked() {
        std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> asked_;
    bool open_ = true;
    bool answers_ = true;
    bool giveUpWhenCancelled_ = false;
};

core::AskedTurns askAbout(std::vector<std::uint64_t> indices, std::int64_t firstStart, const std::string& text) {
    core::AskedTurns ask;
    if (!indices.empty()) {
        ask.turns.push_back(testing::turnOf(Voice::far, firstStart, firstStart + 900, text));
    }
    ask.indices = std::move(indices);
    ask.text = text;
    return ask;
}

class PrompterSession : public ::testing::Test {
protected:
    PrompterSession() { script_->capabilities.marks_turns = true; }

    Session::Opening opening(core::RealtimeRing* far, core::RealtimeRing* near = nullptr) {
        Session::Opening opening;
        opening.prompt.name = "Sales helper";
        opening.prompt.body = "Suggest what to say to: {{reply}}";
        opening.far = far;
        opening.near = near;
        opening.ringRate = 16000;
        opening.turnRules.policy = core::TurnPolicy::provider;
        opening.turnRules.provider_marks = true;
        opening.recogniser.params = {{"turn_join_ms", "0"}};
        opening.turnRules.min_words = 3;
        opening.language = "en";
        opening.offsetMs = kOffsetMs;
        return opening;
    }
    std::unique_ptr<core::IStreamingAsr> recogniser() {
        return std::make_unique<core::testing::ScriptedLiveRecogniser>(script_);
    }
    void TearDown() override {
        ticks_.letGo();
        session_.reset();
    }

    // Started on the driven clock; the reader has run its first tick.
    Session* start(Session::Opening opening, Session::Ask ask = {}) {
        session_ = std::make_unique<Session>(std::move(opening), recogniser(), std::move(ask), events_.listener(),
                                             ticks_);
        EXPECT_TRUE(ticks_.asleep(1));
        return session_.get();
    }
    void stop(Session& session) {
        ticks_.letGo();
        session.stop();
    }

    core::testing::CapturedLog log_;
    std::shared_ptr<core::testing::LiveScript> script_ = std::make_shared<core::testing::LiveScript>();
    core::RealtimeRing far_{16000, 16};
    core::RealtimeRing near_{16000, 16};
    DrivenTicks ticks_;
    PrompterEvents events_;
    ScriptedModel model_;
    std::unique_ptr<Session> session_;
};

struct RefusalRow {
    std::string name;
    bool recogniser = true;
    bool farRing = true;
    std::vector<core::AsrWireFormat> formats{core::AsrWireFormat{}};
    bool opens = true;
    AsrStatus status = AsrStatus::unsupported;
    std::string error;
};

// Nothing to listen with, nothing to listen to, or nothing the recogniser takes: one notice, one
// finish, no session opened, no thread, and a stop that returns at once.
TEST_F(PrompterSession, RefusesWithOneNoticeAndOneFinishWhenItCannotListen) {
    const core::AsrWireFormat pcm;
    const core::AsrWireFormat opus{core::AsrEncoding::opus, 48000, 1};
    const std::vector<RefusalRow> rows = {
        {"no recogniser", false, true, {pcm}, true, AsrStatus::unsupported, "no recogniser, or nothing to listen to"},
        {"no far ring", true, false, {pcm}, true, AsrStatus::unsupported, "no recogniser, or nothing to listen to"},
        {"only opus", true, true, {opus}, true, AsrStatus::unsupported,
         "this recogniser takes no audio this build can produce"},
        {"no session", true, true, {pcm}, false, AsrStatus::unavailable, "the recogniser would not open a session"},
    };
    for (const RefusalRow& row : rows) {
        auto script = std::make_shared<core::testing::LiveScript>();
        script->capabilities.formats = row.formats;
        script->opens = row.opens;
        PrompterEvents events;
        const std::size_t threadsBefore = core::testing::threadsOfThisProcess();
        auto asr = row.recogniser ? std::make_unique<core::testing::ScriptedLiveRecogniser>(script) : nullptr;
        Session session(opening(row.farRing ? &far_ : nullptr, &near_), std::move(asr), model_.ask(),
                        events.listener(), ticks_);
        EXPECT_EQ(core::testing::threadsOfThisProcess(), threadsBefore) << row.name;
        EXPECT_EQ(events.notices, (std::vector<Pair>{{"recogniser-refused", ""}})) << row.name;
        ASSERT_EQ(events.finished.size(), 1U) << row.name;
        EXPECT_EQ(events.finished[0].status, row.status) << row.name;
        EXPECT_EQ(events.finished[0].error, row.error) << row.name;
        EXPECT_EQ(script->opened.size(), row.opens ? 0U : 1U) << row.name;
        session.stop();
        EXPECT_EQ(session.listenedFor(), 0) << row.name;
        EXPECT_EQ(session.lost(), 0) << row.name;
        EXPECT_EQ(session.asked(), 0) << row.name;
        EXPECT_EQ(session.turns(), 0U) << row.name;
        EXPECT_TRUE(session.replies().empty()) << row.name;
        EXPECT_TRUE(session.readings().empty()) << row.name;
        EXPECT_EQ(session.spent().recogniserMicros, 0) << row.name;
        EXPECT_EQ(events.count(), 2U) << row.name;
    }
    EXPECT_EQ(ticks_.sleeps(), 0U);
}

// The options a session opens with, for each side, from the template's rules and the recogniser's
// capabilities; a translation target only for a recogniser that translates, a language only for one
// that takes it.
TEST_F(PrompterSession, OpensEachSideWithTheRulesAndWhatTheRecogniserCanDo) {
    script_->capabilities.formats = {{core::AsrEncoding::pcm16, 8000, 1}, {core::AsrEncoding::pcm16, 16000, 1}};
    script_->capabilities.diarises = true;
    script_->capabilities.translates = true;
    Session::Opening both = opening(&far_, &near_);
    both.intoLanguage = "de";
    both.turnRules.silence_ms = 900;
    both.recogniser.params.emplace_back("endpointing", "300");
    auto session = start(std::move(both));
    ASSERT_EQ(script_->opened.size(), 2U);
    EXPECT_EQ(script_->opened[0].voice, Voice::far);
    EXPECT_EQ(script_->opened[1].voice, Voice::near);
    for (const core::StreamingOptions& options : script_->opened) {
        EXPECT_EQ(options.language, "en");
        EXPECT_EQ(options.translate_to, "de");
        EXPECT_EQ(options.wire, (core::AsrWireFormat{core::AsrEncoding::pcm16, 16000, 1}));
        EXPECT_TRUE(options.diarise);
        EXPECT_EQ(options.silence_ms, 900);
        EXPECT_EQ(options.params,
                  (std::vector<std::pair<std::string, std::string>>{{"turn_join_ms", "0"}, {"endpointing", "300"}}));
    }
    stop(*session);

    script_->capabilities.translates = false;
    script_->capabilities.takes_language = false;
    script_->opened.clear();
    Session::Opening farOnly = opening(&far_);
    farOnly.intoLanguage = "de";
    Session other(std::move(farOnly), recogniser(), {}, {}, steadyTicks());
    other.stop();
    ASSERT_EQ(script_->opened.size(), 1U);
    EXPECT_EQ(script_->opened[0].translate_to, "");
    // Nor is a recogniser that takes no language told one.
    EXPECT_EQ(script_->opened[0].language, "");

    const auto listening = testing::listeningLines(log_);
    ASSERT_EQ(listening.size(), 2U);
    EXPECT_EQ(listening[0].at("sides"), "near+far");
    EXPECT_EQ(listening[1].at("sides"), "far");
    EXPECT_EQ(listening[0].at("assistant"), "Sales helper");
    EXPECT_EQ(listening[0].at("turns"), "provider");
    EXPECT_EQ(listening[0].at("provider_marks"), "yes");
    EXPECT_EQ(listening[0].at("silence_ms"), "900");
    EXPECT_EQ(listening[0].at("asks_a_model"), "yes");
}

// The turn engine's idle wait, joining time and longest line are the recogniser's turn knobs, their
// fallbacks where it names none, whatever the opening's rules said.
TEST_F(PrompterSession, TheTurnEngineTakesItsIdleJoinAndLengthFromTheRecognisersKnobs) {
    struct Row {
        std::vector<std::pair<std::string, std::string>> params;
        std::int64_t idle;
        std::int64_t join;
        std::uint64_t longest;
    };
    const std::vector<Row> rows = {
        {{}, 2500, 3000, 50},
        {{{"turn_idle_ms", "4000"}, {"turn_join_ms", ""}, {"turn_longest_words", "12"}}, 4000, 0, 12},
        {{{"turn_idle_ms", "later"}, {"turn_join_ms", "900"}}, 2500, 900, 50},
    };
    for (const Row& row : rows) {
        Session::Opening knobbed = opening(&far_);
        knobbed.recogniser.params = row.params;
        knobbed.turnRules.idle_ms = 1;
        knobbed.turnRules.longest_words = 1;
        Session session(std::move(knobbed), recogniser(), {}, {}, steadyTicks());
        const core::TurnRules rules = SessionInside::rules(session);
        EXPECT_EQ(rules.idle_ms, row.idle);
        EXPECT_EQ(rules.join_ms, row.join);
        EXPECT_EQ(rules.longest_words, row.longest);
        session.stop();
    }
    const auto listening = testing::listeningLines(log_);
    ASSERT_EQ(listening.size(), rows.size());
    EXPECT_EQ(listening[1].at("idle_ms"), "4000");
    EXPECT_EQ(listening[1].at("join_ms"), "0");
}

// The clock grows by 50 a tick whatever the wall clock did; spending is told at each whole second
// and only then; a tick that overran is followed by ticks without sleep until the clock is caught up.
TEST_F(PrompterSession, KeepsItsClockTickByTickAndTellsSpendingOncePerSecond) {
    Session::Opening unpriced = opening(&far_);
    auto session = start(std::move(unpriced));
    EXPECT_EQ(session->listenedFor(), 50);
    for (int tick = 0; tick < 18; ++tick) {
        ASSERT_TRUE(ticks_.advance(50));
    }
    EXPECT_EQ(session->listenedFor(), 950);
    EXPECT_TRUE(events_.copy(events_.spendings).empty());
    ASSERT_TRUE(ticks_.advance(50));
    EXPECT_EQ(events_.copy(events_.spendings), (std::vector<SpendingHeard>{{0, 0, true}}));

    // 230 ms at once: the tick then due and three more run back to back, and the reader sleeps once.
    const std::uint64_t sleeps = ticks_.sleeps();
    ASSERT_TRUE(ticks_.advance(230));
    EXPECT_EQ(ticks_.sleeps(), sleeps + 1);
    EXPECT_EQ(session->listenedFor(), 1200);
    for (int tick = 0; tick < 16; ++tick) {
        ASSERT_TRUE(ticks_.advance(50));
    }
    EXPECT_EQ(session->listenedFor(), 2000);
    EXPECT_EQ(events_.copy(events_.spendings).size(), 2U);
    // Once a second, at trace level, what went to the recogniser against what was listened to.
    const auto trace = testing::realtimeLinesAt(log_, core::LogLevel::trace);
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                            [](const std::string& line) { return line.starts_with("audio sent "); }),
              2);
    EXPECT_NE(std::find(trace.begin(), trace.end(), "audio sent 0 ms + 0 ms of silence, against 2000 ms listened, far"),
              trace.end());
    stop(*session);
}

// A priced recogniser is charged by the minute listened; the model by what each answer cost.
TEST_F(PrompterSession, ChargesTheRecogniserByTheMinuteAndTheModelByTheAnswer) {
    Session::Opening priced = opening(&far_);
    priced.spending.recogniser_price_per_minute = 60000;
    priced.recogniserSpentThisMonth = 5000;
    priced.modelSpentThisMonth = 700;
    auto session = start(std::move(priced), model_.ask());
    SessionInside::ask(*session, askAbout({0}, 100, "what does it cost"));
    ASSERT_TRUE(events_.waitFor([&] { return events_.replies.size() == 1; }));
    for (int tick = 0; tick < 39; ++tick) {
        ASSERT_TRUE(ticks_.advance(50));
    }
    EXPECT_EQ(events_.copy(events_.spendings),
              (std::vector<SpendingHeard>{{1000, 1500, false}, {2000, 1500, false}}));
    const SessionSpending spent = session->spent();
    EXPECT_EQ(spent.recogniserMicros, 2000);
    EXPECT_EQ(spent.modelMicros, 1500);
    EXPECT_EQ(spent.recogniserMonthMicros, 5000);
    EXPECT_EQ(spent.modelMonthMicros, 700);
    // The recogniser's own word on its cost outranks the estimate.
    SessionInside::sink(*session).spent(1234);
    EXPECT_EQ(session->spent().recogniserMicros, 1234);
    stop(*session);
}

// Two asks while the model is busy: only the newer is asked, both are counted; a reply names the
// asked turns and moves their first start by the offset; an ask about no turns gets no reply.
TEST_F(PrompterSession, AsksTheNewestWaitingAskAndRepliesAtTheOffset) {
    auto session = start(opening(&far_), model_.ask());
    model_.close();
    SessionInside::ask(*session, askAbout({1}, 500, "the first question"));
    ASSERT_TRUE(model_.waitForAsks(1));
    SessionInside::ask(*session, askAbout({2}, 800, "the second question"));
    SessionInside::ask(*session, askAbout({4, 5, 6}, 12000, "the third question"));
    EXPECT_EQ(session->asked(), 3);
    model_.open();
    ASSERT_TRUE(events_.waitFor([&] { return events_.replies.size() == 2; }));
    const std::vector<std::string> asked = model_.asked();
    ASSERT_EQ(asked.size(), 2U);
    EXPECT_NE(asked[0].find("the first question"), std::string::npos);
    EXPECT_NE(asked[1].find("the third question"), std::string::npos);
    EXPECT_EQ(events_.copy(events_.replies),
              (std::vector<ReplyHeard>{{"say yes 1", 1, 1, 90500}, {"say yes 2", 4, 6, 102000}}));

    SessionInside::ask(*session, askAbout({}, 0, "nothing in particular"));
    ASSERT_TRUE(model_.waitForAsks(3));
    stop(*session);
    EXPECT_EQ(events_.copy(events_.replies).size(), 2U);
    EXPECT_EQ(session->spent().modelMicros, 4500);
}

// A refused ask while listening is told with the model's words; one refused because the session is
// stopping is not.
TEST_F(PrompterSession, TellsARefusedAskOnlyWhileListening) {
    auto session = start(opening(&far_), model_.ask());
    model_.refuse();
    SessionInside::ask(*session, askAbout({0}, 0, "are you there"));
    ASSERT_TRUE(events_.waitFor([&] { return !events_.notices.empty(); }));
    EXPECT_EQ(events_.copy(events_.notices), (std::vector<Pair>{{"model-refused", "the model is out of service"}}));

    model_.close();
    model_.giveUpWhenCancelled();
    SessionInside::ask(*session, askAbout({1}, 0, "still there"));
    ASSERT_TRUE(model_.waitForAsks(2));
    ticks_.letGo();
    session->stop();
    EXPECT_EQ(events_.copy(events_.notices).size(), 1U);
    EXPECT_TRUE(events_.copy(events_.replies).empty());
}

// With no model to ask, or rules that ask none, every ask is acknowledged at once and nothing is
// reported: the engine, told its ask is answered, asks about the next reply straight away.
TEST_F(PrompterSession, AcknowledgesAsksAtOnceWithoutAModel) {
    auto session = start(opening(&far_), {});
    core::IStreamingAsrSink& sink = SessionInside::sink(*session);
    sink.turn(testing::turnOf(Voice::far, 0, 900, "how much is the premium plan"));
    ASSERT_TRUE(testing::eventually([&] { return session->asked() == 1 && !SessionInside::engineAsking(*session); }));
    sink.turn(testing::turnOf(Voice::far, 1000, 1900, "and is there a yearly discount"));
    ASSERT_TRUE(testing::eventually([&] { return session->asked() == 2 && !SessionInside::engineAsking(*session); }));
    const std::vector<core::TurnReading> readings = session->readings();
    ASSERT_EQ(readings.size(), 2U);
    EXPECT_EQ(readings[1].verdict, core::TurnVerdict::asked);
    stop(*session);

    Session::Opening noModel = opening(&far_);
    noModel.turnRules.asks_a_model = false;
    PrompterEvents events;
    Session quiet(std::move(noModel), recogniser(), model_.ask(), events.listener(), steadyTicks());
    SessionInside::ask(quiet, askAbout({0}, 0, "how much is the premium plan"));
    ASSERT_TRUE(testing::eventually([&] { return !SessionInside::askWaiting(quiet); }));
    quiet.stop();
    EXPECT_TRUE(model_.asked().empty());
    EXPECT_TRUE(events_.copy(events_.replies).empty());
    EXPECT_TRUE(events.copy(events.replies).empty());
    EXPECT_TRUE(events.copy(events.notices).empty());
}

// The model's ceiling stops the asking, once and for good, while the session goes on hearing.
TEST_F(PrompterSession, StopsAskingAtTheModelsCeilingAndGoesOnListening) {
    Session::Opening capped = opening(&far_);
    capped.spending.model_ceiling = 1800;
    capped.modelSpentThisMonth = 400;
    auto session = start(std::move(capped), model_.ask());
    core::IStreamingAsrSink& sink = SessionInside::sink(*session);
    sink.turn(testing::turnOf(Voice::far, 0, 900, "how much is the premium plan"));
    ASSERT_TRUE(events_.waitFor([&] { return events_.replies.size() == 1; }));
    for (int tick = 0; tick < 19; ++tick) {
        ASSERT_TRUE(ticks_.advance(50));
    }
    EXPECT_EQ(events_.copy(events_.notices), (std::vector<Pair>{{"model-ceiling", ""}}));
    core::AsrPartial partial;
    partial.voice = Voice::far;
    partial.end_ms = 1200;
    partial.text = "and is there";
    sink.partial(partial);
    sink.turn(testing::turnOf(Voice::far, 1100, 1900, "and is there a yearly discount"));
    for (int tick = 0; tick < 20; ++tick) {
        ASSERT_TRUE(ticks_.advance(50));
    }
    EXPECT_EQ(events_.copy(events_.turns).size(), 2U);
    EXPECT_EQ(events_.copy(events_.partials).size(), 1U);
    EXPECT_EQ(session->asked(), 1);
    EXPECT_EQ(events_.copy(events_.notices).size(), 1U);
    EXPECT_EQ(events_.copy(events_.spendings).back(), (SpendingHeard{0, 1500, true}));
    stop(*session);
    EXPECT_EQ(model_.asked().size(), 1U);
}

// The recogniser's ceiling ends the session by itself at the second it is reached; a later stop
// finds it leaving and only waits for its threads.
TEST_F(PrompterSession, EndsItselfAtTheRecognisersCeiling) {
    Session::Opening capped = opening(&far_);
    capped.spending.recogniser_price_per_minute = 60000;
    capped.spending.recogniser_ceiling = 9500;
    capped.recogniserSpentThisMonth = 7000;
    auto session = start(std::move(capped), model_.ask());
    for (int tick = 0; tick < 58; ++tick) {
        ASSERT_TRUE(ticks_.advance(50));
    }
    EXPECT_TRUE(events_.copy(events_.notices).empty());
    ticks_.nudge(50);
    ASSERT_TRUE(events_.waitFor([&] { return events_.finished.size() == 1; }));
    EXPECT_EQ(events_.copy(events_.notices), (std::vector<Pair>{{"recogniser-ceiling", ""}}));
    EXPECT_EQ(events_.copy(events_.spendings),
              (std::vector<SpendingHeard>{{1000, 0, false}, {2000, 0, false}, {3000, 0, false}}));
    EXPECT_EQ(script_->drains, 1);
    ticks_.letGo();
    session->stop();
    EXPECT_EQ(session->listenedFor(), 3000);
    const std::vector<std::string> info = testing::realtimeLinesAt(log_, core::LogLevel::info);
    EXPECT_EQ(std::count(info.begin(), info.end(),
                         "the recogniser's monthly ceiling is reached; stopping at the end of this reply"),
              1);
    const std::vector<std::string> trace = testing::realtimeLinesAt(log_, core::LogLevel::trace);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "stopping: already leaving"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "stopping: this is the caller that will conclude"), 0);
}

// Losses are told where they happened, not moved by the offset; lines and turns are moved.
TEST_F(PrompterSession, TellsLossesUnmovedAndLinesAndTurnsAtTheOffset) {
    // 50 ms heard, 100 ms dropped by a full ring, then more: the loss is at 150 ms of the stream.
    core::RealtimeRing small(2048, 4);
    const std::vector<std::int16_t> audio(1600, 900);
    auto session = start(opening(&small), model_.ask());
    small.write(0, audio.data(), 800);
    small.write(800, audio.data(), 1600);
    ASSERT_TRUE(ticks_.advance(50));
    small.write(2400, audio.data(), 800);
    ASSERT_TRUE(ticks_.advance(50));
    EXPECT_EQ(events_.copy(events_.losses), (std::vector<testing::Loss>{{150, 100}}));

    core::IStreamingAsrSink& sink = SessionInside::sink(*session);
    sink.gap(4000, 250);
    EXPECT_EQ(events_.copy(events_.losses), (std::vector<testing::Loss>{{150, 100}, {4000, 250}}));
    EXPECT_EQ(session->lost(), 350);

    core::AsrPartial partial;
    partial.voice = Voice::far;
    partial.start_ms = 1700;
    partial.end_ms = 2000;
    partial.text = "  could you tell me ";
    sink.partial(partial);
    sink.turn(testing::turnOf(Voice::far, 2000, 2900, "could you tell me the price"));
    ASSERT_TRUE(events_.waitFor([&] { return events_.turns.size() == 1; }));
    const auto partials = events_.copy(events_.partials);
    ASSERT_EQ(partials.size(), 1U);
    EXPECT_EQ(partials[0].line, "could you tell me");
    EXPECT_EQ(partials[0].momentMs, kOffsetMs + 2000);
    const auto turns = events_.copy(events_.turns);
    EXPECT_EQ(turns[0].first.start_ms, kOffsetMs + 2000);
    EXPECT_EQ(turns[0].first.end_ms, kOffsetMs + 2900);
    EXPECT_EQ(turns[0].second, 0U);
    stop(*session);
    const std::vector<core::AsrTurn> replies = session->replies();
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_EQ(replies[0].start_ms, 92000);
    EXPECT_EQ(replies[0].end_ms, 92900);
}

// Audio held back for a recogniser's shortest frame is sent, padded with silence, when the reader
// ends, before the recogniser is told there is no more.
TEST_F(PrompterSession, SendsWhatItHoldsBackBeforeTheStreamCloses) {
    script_->capabilities.min_frame_ms = 100;
    auto session = start(opening(&far_));
    const std::vector<std::int16_t> speech(800, 900);
    for (std::uint64_t piece = 0; piece < 3; ++piece) {
        far_.write(piece * 800, speech.data(), speech.size());
        ASSERT_TRUE(ticks_.advance(50));
    }
    std::size_t chunksBefore = 0;
    {
        std::lock_guard lock(script_->mutex);
        chunksBefore = script_->chunks.size();
        EXPECT_EQ(script_->drains, 0);
    }
    EXPECT_EQ(chunksBefore, 1U);
    // Stopped while the reader sleeps: it wakes to find the session leaving and runs no more ticks.
    std::thread stopping([&] { session->stop(); });
    ASSERT_TRUE(testing::eventually([&] {
        const auto trace = testing::realtimeLinesAt(log_, core::LogLevel::trace);
        return std::find(trace.begin(), trace.end(), "stopping: this is the caller that will conclude") != trace.end();
    }));
    ticks_.nudge(50);
    stopping.join();
    std::lock_guard lock(script_->mutex);
    ASSERT_EQ(script_->chunks.size(), 2U);
    const std::vector<std::int16_t>& last = script_->chunks.back().samples;
    ASSERT_EQ(last.size(), 1600U);
    EXPECT_EQ(std::count(last.begin(), last.end(), 900), 800);
    EXPECT_EQ(script_->chunks.back().at, 100);
    EXPECT_EQ(script_->drains, 1);
}

// A second stop finds the session leaving, does not conclude again, and returns once the threads
// have ended; the first drained both recogniser sessions and finished once.
TEST_F(PrompterSession, StopsOnceHoweverOftenItIsAsked) {
    const std::size_t threadsBefore = core::testing::threadsOfThisProcess();
    auto session = start(opening(&far_, &near_));
    EXPECT_EQ(core::testing::threadsOfThisProcess(), threadsBefore + 2);
    stop(*session);
    session->stop();
    EXPECT_EQ(script_->drains, 2);
    ASSERT_TRUE(events_.waitFor([&] { return events_.finished.size() == 1; }));
    const std::vector<std::string> trace = testing::realtimeLinesAt(log_, core::LogLevel::trace);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "stopping: this is the caller that will conclude"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "stopping: already leaving"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "concluding: draining the near socket"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "concluding: both sockets have finished"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "stopping: the model thread has finished"), 2);
    session_.reset();
    EXPECT_EQ(script_->sessionsAlive, 0);
    EXPECT_EQ(core::testing::threadsOfThisProcess(), threadsBefore);
}

// When the second side cannot be opened the session listens to the far side alone and finishes
// once that side has.
TEST_F(PrompterSession, ListensToTheFarSideAloneWhenTheNearOneWillNotOpen) {
    class FarOnly final : public core::IStreamingAsr {
    public:
        explicit FarOnly(std::shared_ptr<core::testing::LiveScript> script) : inner_(std::move(script)) {}
        std::string_view type() const override { return inner_.type(); }
        core::StreamingCapabilities capabilities(const core::AsrEndpoint& endpoint) const override {
            return inner_.capabilities(endpoint);
        }
        std::unique_ptr<core::IStreamingAsrSession> open(const core::AsrEndpoint& endpoint,
                                                         const core::StreamingOptions& options,
                                                         core::IStreamingAsrSink& sink,
                                                         const std::function<bool()>& cancelled) override {
            if (options.voice == Voice::near) {
                return nullptr;
            }
            return inner_.open(endpoint, options, sink, cancelled);
        }
        core::AsrProbe probe(const core::AsrEndpoint& endpoint) override { return inner_.probe(endpoint); }

    private:
        core::testing::ScriptedLiveRecogniser inner_;
    };
    Session session(opening(&far_, &near_), std::make_unique<FarOnly>(script_), {}, events_.listener(), ticks_);
    ticks_.letGo();
    session.stop();
    ASSERT_TRUE(events_.waitFor([&] { return events_.finished.size() == 1; }));
    EXPECT_EQ(events_.finished[0].status, AsrStatus::ok);
    EXPECT_EQ(script_->drains, 1);
    const auto listening = testing::listeningLines(log_);
    ASSERT_EQ(listening.size(), 1U);
    EXPECT_EQ(listening[0].at("sides"), "far");
}

}  // namespace
}  // namespace tovalin::plugins::realtime
