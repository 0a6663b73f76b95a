#include "tovalin/core/speech/turn_engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/captured_log.h"

namespace tovalin::core {
namespace {

AsrPartial partialOf(Voice voice, std::int64_t end, const std::string& text) {
    AsrPartial partial;
    partial.voice = voice;
    partial.start_ms = 0;
    partial.end_ms = end;
    partial.text = text;
    return partial;
}

AsrTurn turnOf(Voice voice, std::int64_t start, std::int64_t end, const std::string& text,
               std::int32_t id = 0, bool revisable = false) {
    AsrTurn turn;
    turn.voice = voice;
    turn.start_ms = start;
    turn.end_ms = end;
    turn.text = text;
    turn.turn_id = id;
    turn.revisable = revisable;
    return turn;
}

std::string wordsOfLength(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += (i == 0 ? "" : " ") + std::string("word") + std::to_string(i);
    }
    return text;
}

// Rules without holding short replies back, unless a test wants it.
TurnRules unjoined(TurnPolicy policy = TurnPolicy::provider) {
    TurnRules rules;
    rules.policy = policy;
    rules.join_ms = 0;
    return rules;
}

// One engine with every callback recorded; time only moves when the test says so.
class TurnEngineTest : public ::testing::Test {
protected:
    TurnEngine& make(const TurnRules& rules) {
        engine = std::make_unique<TurnEngine>(
            rules, [this](const AskedTurns& ask) { asks.push_back(ask); },
            [this](const AsrTurn& turn, std::uint64_t index) { settled.push_back({turn, index}); },
            [this](Voice voice) { endedTurns.push_back(voice); });
        return *engine;
    }

    std::vector<TurnVerdict> verdicts() const {
        std::vector<TurnVerdict> found;
        for (const TurnReading& reading : engine->readings()) {
            found.push_back(reading.verdict);
        }
        return found;
    }

    std::vector<std::string> askedTexts() const {
        std::vector<std::string> texts;
        for (const AskedTurns& ask : asks) {
            texts.push_back(ask.text);
        }
        return texts;
    }

    struct Settled {
        AsrTurn turn;
        std::uint64_t index = 0;
    };

    std::unique_ptr<TurnEngine> engine;
    std::vector<AskedTurns> asks;
    std::vector<Settled> settled;
    std::vector<Voice> endedTurns;
};

TEST_F(TurnEngineTest, ARecogniserThatEndsTurnsIsCutForOnlyAfterItWentSilentForTheIdleWait) {
    TurnRules rules = unjoined();
    rules.provider_marks = true;
    TurnEngine& turns = make(rules);
    EXPECT_FALSE(turns.watchingForSilence());
    turns.heard(partialOf(Voice::far, 1000, "hello there my friend"));
    turns.now(1700);  // silence_ms has passed, but the recogniser ends this turn itself
    turns.now(3000);
    // The same partial again is no growth, but the recogniser is still reporting.
    turns.heard(partialOf(Voice::far, 3000, "hello there my friend"));
    turns.now(5499);
    EXPECT_TRUE(turns.conversation().empty());
    EXPECT_EQ(turns.lineInHand(Voice::far), "hello there my friend");
    EXPECT_EQ(turns.lineBeganAt(Voice::far), 1000);

    turns.now(5500);
    ASSERT_EQ(turns.conversation().size(), 1U);
    const AsrTurn& cut = turns.conversation()[0];
    EXPECT_EQ(cut.text, "hello there my friend");
    EXPECT_EQ(cut.boundary, TurnBoundary::silence);
    EXPECT_EQ(cut.start_ms, 1000);
    EXPECT_EQ(cut.end_ms, 1000);
    EXPECT_EQ(askedTexts(), std::vector<std::string>{"hello there my friend"});
    EXPECT_EQ(turns.lineInHand(Voice::far), "");
    EXPECT_FALSE(turns.sideOf(Voice::far).expecting_copy);
}

TEST_F(TurnEngineTest, UnderTheSilencePolicyALineIsCutWhenTheQuietReachesTheSilence) {
    TurnEngine& turns = make(unjoined(TurnPolicy::silence));
    turns.heard(partialOf(Voice::far, 1000, "how are you"));
    turns.heard(partialOf(Voice::far, 1300, "how are you today"));
    turns.now(1999);
    EXPECT_TRUE(asks.empty());
    turns.now(2000);
    ASSERT_EQ(asks.size(), 1U);
    EXPECT_EQ(asks[0].text, "how are you today");
    ASSERT_EQ(asks[0].turns.size(), 1U);
    EXPECT_EQ(asks[0].turns[0].boundary, TurnBoundary::silence);
    EXPECT_EQ(asks[0].turns[0].start_ms, 1000);
    EXPECT_EQ(asks[0].turns[0].end_ms, 1300);
    EXPECT_EQ(asks[0].indices, std::vector<std::uint64_t>{0});
    const TurnReading& reading = turns.readings().back();
    EXPECT_EQ(reading.verdict, TurnVerdict::asked);
    EXPECT_EQ(reading.quiet_ms, 700);
    EXPECT_EQ(reading.at_ms, 2000);
    EXPECT_EQ(reading.pending, 1U);
    EXPECT_TRUE(turns.asking());
    // The ask carries the reading it went out with.
    EXPECT_EQ(asks[0].reading.verdict, TurnVerdict::asked);
}

TEST_F(TurnEngineTest, WhenTheOtherSideTookOverTheSilenceIsEnoughEvenWhenTheQuietWaitIsLonger) {
    TurnRules rules = unjoined(TurnPolicy::silence);
    rules.takes_turn_ends = true;  // the quiet wait becomes idle_ms, 2500
    for (const bool otherSideSpoke : {false, true}) {
        SCOPED_TRACE(otherSideSpoke);
        endedTurns.clear();
        TurnEngine& turns = make(rules);
        EXPECT_EQ(turns.quietEndsIt(), 2500);
        turns.heard(partialOf(Voice::far, 1000, "shall we begin then"));
        if (otherSideSpoke) {
            turns.heard(partialOf(Voice::near, 1200, "yes let us"));
        }
        turns.now(1700);
        if (otherSideSpoke) {
            EXPECT_EQ(endedTurns, std::vector<Voice>{Voice::far});
            continue;
        }
        EXPECT_EQ(endedTurns, std::vector<Voice>{});
        turns.now(3499);
        EXPECT_EQ(endedTurns, std::vector<Voice>{});
        turns.now(3500);
        EXPECT_EQ(endedTurns, std::vector<Voice>{Voice::far});
    }
}

TEST_F(TurnEngineTest, ARecogniserThatTakesTurnEndsIsToldFirstThenTheLineIsCutAndItsCopyDropped) {
    TurnRules rules = unjoined();
    rules.takes_turn_ends = true;
    TurnEngine& turns = make(rules);
    EXPECT_TRUE(turns.watchingForSilence());
    turns.heard(partialOf(Voice::far, 1000, "what time is it"));
    turns.now(3499);
    EXPECT_TRUE(endedTurns.empty());
    turns.now(3500);
    EXPECT_EQ(endedTurns, std::vector<Voice>{Voice::far});
    ASSERT_EQ(turns.readings().size(), 1U);
    const TurnReading& marked = turns.readings()[0];
    EXPECT_EQ(marked.verdict, TurnVerdict::marked);
    EXPECT_EQ(marked.boundary, TurnBoundary::silence);
    EXPECT_EQ(marked.start_ms, 1000);
    EXPECT_EQ(marked.end_ms, 1000);
    EXPECT_EQ(marked.at_ms, 3500);
    EXPECT_EQ(marked.words, 4U);
    EXPECT_EQ(marked.quiet_ms, 2500);
    EXPECT_TRUE(turns.conversation().empty());

    // The recogniser did not answer within another wait: the engine cuts the line itself.
    turns.now(5999);
    EXPECT_TRUE(turns.conversation().empty());
    turns.now(6000);
    ASSERT_EQ(turns.conversation().size(), 1U);
    EXPECT_EQ(turns.conversation()[0].end_ms, 3500);
    EXPECT_EQ(endedTurns.size(), 1U);
    EXPECT_TRUE(turns.sideOf(Voice::far).expecting_copy);

    // Its own copy, arriving late, is not a second reply.
    turns.heard(turnOf(Voice::far, 900, 6100, "What time is it?", 4));
    EXPECT_EQ(turns.conversation().size(), 1U);
    EXPECT_EQ(turns.readings().back().verdict, TurnVerdict::copied);
    EXPECT_FALSE(turns.sideOf(Voice::far).expecting_copy);
    EXPECT_EQ(asks.size(), 1U);
}

TEST_F(TurnEngineTest, AnOverlongLineIsCutAfterTheSilenceWhateverTheRecogniserDoesButNeverUnderManual) {
    const std::string fifty = wordsOfLength(50);
    TurnRules rules = unjoined();
    rules.provider_marks = true;
    TurnEngine& turns = make(rules);
    turns.heard(partialOf(Voice::far, 1000, fifty));
    turns.now(1699);
    EXPECT_TRUE(turns.conversation().empty());
    turns.now(1700);
    ASSERT_EQ(turns.conversation().size(), 1U);
    EXPECT_EQ(turns.conversation()[0].boundary, TurnBoundary::overlong);

    rules.policy = TurnPolicy::manual;
    TurnEngine& manual = make(rules);
    manual.heard(partialOf(Voice::far, 1000, fifty));
    manual.now(100000);
    EXPECT_TRUE(manual.conversation().empty());
    EXPECT_EQ(manual.lineInHand(Voice::far), fifty);
    EXPECT_FALSE(manual.watchingForSilence());
}

TEST_F(TurnEngineTest, AShortReplyIsHeldAndJoinedWithTheNextOfItsSideWithinTheJoinWait) {
    TurnEngine& turns = make(TurnRules{});
    EXPECT_TRUE(turns.joining());
    turns.heard(turnOf(Voice::far, 0, 1000, "one two three"));
    EXPECT_EQ(verdicts(), std::vector<TurnVerdict>{TurnVerdict::waiting});
    EXPECT_TRUE(turns.conversation().empty());
    turns.heard(turnOf(Voice::far, 2000, 3000, "four five six seven eight nine"));
    ASSERT_EQ(turns.conversation().size(), 1U);
    const AsrTurn& joinedTurn = turns.conversation()[0];
    EXPECT_EQ(joinedTurn.text, "one two three four five six seven eight nine");
    EXPECT_EQ(joinedTurn.start_ms, 0);
    EXPECT_EQ(joinedTurn.end_ms, 3000);
    EXPECT_EQ(verdicts(), (std::vector<TurnVerdict>{TurnVerdict::waiting, TurnVerdict::joined, TurnVerdict::asked}));
    const TurnReading& joinedReading = turns.readings()[1];
    EXPECT_EQ(joinedReading.words, 9U);
    EXPECT_EQ(joinedReading.quiet_ms, 2000);
    EXPECT_EQ(joinedReading.start_ms, 0);
    EXPECT_EQ(askedTexts(), std::vector<std::string>{"one two three four five six seven eight nine"});
}

TEST_F(TurnEngineTest, AHeldReplyGoesAloneWhenTheNextComesAfterTheJoinWait) {
    TurnEngine& turns = make(TurnRules{});
    turns.heard(turnOf(Voice::far, 0, 1000, "one two three"));
    turns.heard(turnOf(Voice::far, 3500, 4100, "four five six seven eight nine"));
    ASSERT_EQ(turns.conversation().size(), 1U);
    EXPECT_EQ(turns.conversation()[0].text, "one two three");
    EXPECT_EQ(askedTexts(), std::vector<std::string>{"one two three"});
    EXPECT_EQ(turns.sideOf(Voice::far).held.text, "four five six seven eight nine");
    // Time alone releases it once its own wait has passed.
    turns.now(7099);
    EXPECT_EQ(turns.conversation().size(), 1U);
    turns.now(7100);
    ASSERT_EQ(turns.conversation().size(), 2U);
    EXPECT_EQ(turns.conversation()[1].text, "four five six seven eight nine");
}

TEST_F(TurnEngineTest, TheOtherSideSpeakingReleasesAHeldReplyAndANewLineOfTheSameSideTakesIt) {
    TurnEngine& turns = make(TurnRules{});
    turns.heard(turnOf(Voice::far, 0, 1000, "are you there"));
    turns.heard(partialOf(Voice::near, 1500, "yes"));
    ASSERT_EQ(turns.conversation().size(), 1U);
    EXPECT_EQ(turns.conversation()[0].voice, Voice::far);

    TurnEngine& again = make(TurnRules{});
    again.heard(turnOf(Voice::far, 0, 1000, "are you there"));
    again.heard(partialOf(Voice::far, 1800, "I mean"));
    EXPECT_TRUE(again.conversation().empty());
    EXPECT_EQ(again.lineInHand(Voice::far), "are you there I mean");
    EXPECT_EQ(again.lineBeganAt(Voice::far), 0);
    again.heard(turnOf(Voice::far, 1600, 2500, "I mean can you hear me at all"));
    ASSERT_EQ(again.conversation().size(), 1U);
    EXPECT_EQ(again.conversation()[0].text, "are you there I mean can you hear me at all");
    EXPECT_EQ(again.conversation()[0].start_ms, 0);
    EXPECT_FALSE(again.conversation()[0].revisable);
}

TEST_F(TurnEngineTest, OurOwnSideRepeatingTheFarPartyIsEchoAndNotStored) {
    struct Row {
        std::string far;
        std::string near;
        std::int64_t laterMs;
        bool echo;
    };
    const std::vector<Row> rows = {
        {"Can you hear me now?", "can you hear me, now", 4000, true},
        {"Can you hear me now?", "can you hear me now", 11000, false},
        {"So what do you think about the plan", "what do you think about the plan", 2000, true},
        {"Hello", "hello", 1000, false},
        {"Can you hear me now?", "can you hear", 1000, false},  // less than two thirds of it
        {"We will send the contract tomorrow", "thanks that sounds good", 1000, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.near);
        TurnEngine& turns = make(unjoined());
        turns.heard(turnOf(Voice::far, 0, 5000, row.far));
        const AsrTurn near = turnOf(Voice::near, 5000, 5000 + row.laterMs, row.near);
        EXPECT_EQ(turns.soundsLikeEcho(near), row.echo);
        turns.heard(near);
        EXPECT_EQ(turns.conversation().size(), row.echo ? 1U : 2U);
        EXPECT_EQ(turns.readings().back().verdict, row.echo ? TurnVerdict::echo : TurnVerdict::ourSide);
    }
}

TEST_F(TurnEngineTest, RepliesThatArriveWhileAnAskIsOutAreHandledByTheBacklogMode) {
    struct Row {
        Backlog backlog;
        std::vector<std::string> asked;
    };
    const std::vector<Row> rows = {
        {Backlog::newest, {"first reply here", "fourth reply here"}},
        {Backlog::queue, {"first reply here", "second reply here", "third reply here", "fourth reply here"}},
        {Backlog::coalesce,
         {"first reply here", "second reply here\n\nthird reply here\n\nfourth reply here"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(toString(row.backlog));
        asks.clear();
        TurnRules rules = unjoined();
        rules.backlog = row.backlog;
        TurnEngine& turns = make(rules);
        turns.heard(turnOf(Voice::far, 0, 1000, "first reply here"));
        turns.heard(turnOf(Voice::far, 1000, 2000, "second reply here"));
        turns.heard(turnOf(Voice::far, 2000, 3000, "third reply here"));
        turns.heard(turnOf(Voice::far, 3000, 4000, "fourth reply here"));
        EXPECT_EQ(turns.pending().size(), 3U);
        EXPECT_EQ(turns.readings().back().verdict, TurnVerdict::pending);
        EXPECT_EQ(turns.readings().back().pending, 3U);
        for (int i = 0; i < 4; ++i) {
            turns.answered();
        }
        EXPECT_EQ(askedTexts(), row.asked);
        EXPECT_TRUE(turns.pending().empty());
        EXPECT_FALSE(turns.asking());
    }
    // Coalesced replies carry their indices and the turns before them as context.
    ASSERT_EQ(asks.size(), 2U);
    EXPECT_EQ(asks[1].indices, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(asks[1].context, "first reply here");
}

TEST_F(TurnEngineTest, TheContextOfAnAskIsTheSettledTurnsBeforeIt) {
    TurnEngine& turns = make(unjoined());
    turns.heard(turnOf(Voice::far, 0, 1000, "how much is it"));
    turns.heard(turnOf(Voice::near, 1000, 2000, "forty pounds a month"));
    turns.heard(turnOf(Voice::far, 2000, 3000, "that seems rather a lot"));
    ASSERT_EQ(turns.conversation().size(), 3U);
    const std::string far = std::string(speakerWord(Voice::far, ""));
    const std::string near = std::string(speakerWord(Voice::near, ""));
    EXPECT_EQ(turns.contextBefore(1), far + ": how much is it\n\n" + near + ": forty pounds a month");
    EXPECT_EQ(turns.contextBefore(3), "");
    EXPECT_EQ(turns.contextBefore(2), "how much is it");  // all far: no speaker words

    TurnRules few = unjoined();
    few.context_turns = 1;
    TurnEngine& narrow = make(few);
    narrow.heard(turnOf(Voice::far, 0, 1000, "how much is it"));
    narrow.heard(turnOf(Voice::near, 1000, 2000, "forty pounds a month"));
    narrow.heard(turnOf(Voice::far, 2000, 3000, "that seems rather a lot"));
    EXPECT_EQ(narrow.contextBefore(1), near + ": forty pounds a month");
}

TEST_F(TurnEngineTest, AskNowClosesBothLinesAndAsksEvenAboutAReplyTooShortToAskAbout) {
    TurnEngine& turns = make(unjoined());
    turns.heard(turnOf(Voice::far, 0, 1000, "ok"));
    EXPECT_EQ(verdicts(), std::vector<TurnVerdict>{TurnVerdict::tooShort});
    EXPECT_TRUE(asks.empty());

    turns.heard(partialOf(Voice::near, 1500, "so shall I"));
    turns.heard(partialOf(Voice::far, 1800, "yes"));
    turns.askNow();
    ASSERT_EQ(turns.conversation().size(), 3U);
    EXPECT_EQ(turns.conversation()[1].voice, Voice::near);
    EXPECT_EQ(turns.conversation()[1].boundary, TurnBoundary::ours);
    EXPECT_EQ(turns.conversation()[1].end_ms, 1800);
    EXPECT_EQ(turns.conversation()[2].text, "yes");
    EXPECT_EQ(askedTexts(), std::vector<std::string>{"yes"});
    EXPECT_EQ(turns.lineInHand(Voice::far), "");
    EXPECT_EQ(turns.lineInHand(Voice::near), "");
}

TEST_F(TurnEngineTest, UnderTheManualPolicyRepliesWaitUntilAskNow) {
    TurnEngine& turns = make(unjoined(TurnPolicy::manual));
    turns.heard(turnOf(Voice::far, 0, 1000, "no"));
    turns.heard(turnOf(Voice::far, 1000, 2000, "we cannot do that"));
    turns.now(60000);
    EXPECT_TRUE(asks.empty());
    EXPECT_EQ(verdicts(), (std::vector<TurnVerdict>{TurnVerdict::pending, TurnVerdict::pending}));
    turns.askNow();
    EXPECT_EQ(askedTexts(), std::vector<std::string>{"no\n\nwe cannot do that"});
}

TEST_F(TurnEngineTest, WithoutAModelRepliesAreKeptButNeverAsked) {
    TurnRules rules = unjoined();
    rules.asks_a_model = false;
    TurnEngine& turns = make(rules);
    turns.heard(turnOf(Voice::far, 0, 1000, "this is a long enough reply"));
    turns.askNow();
    EXPECT_EQ(turns.conversation().size(), 1U);
    EXPECT_EQ(verdicts(), std::vector<TurnVerdict>{TurnVerdict::noModel});
    EXPECT_TRUE(asks.empty());
    ASSERT_EQ(settled.size(), 1U);
    EXPECT_EQ(settled[0].index, 0U);
}

TEST_F(TurnEngineTest, ForgettingWhileAnAskIsOutStillAsksAboutWhatWaits) {
    TurnEngine& turns = make(unjoined());
    turns.heard(turnOf(Voice::far, 0, 1000, "first reply here"));
    turns.heard(turnOf(Voice::far, 1000, 2000, "second reply here"));
    turns.heard(partialOf(Voice::near, 2500, "hmm"));
    turns.forget();
    EXPECT_TRUE(turns.conversation().empty());
    EXPECT_TRUE(turns.readings().empty());
    EXPECT_EQ(turns.lineInHand(Voice::near), "");
    EXPECT_TRUE(turns.asking());
    EXPECT_EQ(turns.clock(), 2500);
    turns.answered();
    ASSERT_EQ(asks.size(), 2U);
    EXPECT_EQ(asks[1].text, "second reply here");
    EXPECT_EQ(asks[1].indices, std::vector<std::uint64_t>{1});
    // No readings since the forgetting: the ask carries an empty far reading.
    EXPECT_EQ(asks[1].reading, TurnReading{});
}

TEST_F(TurnEngineTest, ARevisionReplacesTheHeldOrSettledTurnOfTheSameNumber) {
    TurnEngine& held = make(TurnRules{});
    held.heard(turnOf(Voice::far, 100, 1000, "meet Monday", 7, true));
    held.heard(turnOf(Voice::far, 300, 1200, "meet on Monday", 7, true));
    EXPECT_EQ(verdicts(), (std::vector<TurnVerdict>{TurnVerdict::waiting, TurnVerdict::revised}));
    EXPECT_EQ(held.sideOf(Voice::far).held.text, "meet on Monday");
    EXPECT_EQ(held.sideOf(Voice::far).held.start_ms, 100);

    settled.clear();
    TurnEngine& turns = make(unjoined());
    turns.heard(turnOf(Voice::far, 100, 1000, "we can meet on Monday", 5, true));
    turns.heard(turnOf(Voice::far, 1000, 2000, "or later in the week", 6, true));
    turns.heard(turnOf(Voice::far, 300, 1100, "we can meet on Tuesday", 5, true));
    ASSERT_EQ(turns.conversation().size(), 2U);
    EXPECT_EQ(turns.conversation()[0].text, "we can meet on Tuesday");
    EXPECT_EQ(turns.conversation()[0].start_ms, 100);
    ASSERT_EQ(settled.size(), 3U);
    EXPECT_EQ(settled[2].index, 0U);
    EXPECT_EQ(settled[2].turn.text, "we can meet on Tuesday");
    EXPECT_EQ(turns.readings().back().verdict, TurnVerdict::revised);
    EXPECT_EQ(turns.readings().back().start_ms, 100);
    // A reply still waiting to be asked about is asked about as revised.
    turns.heard(turnOf(Voice::far, 1200, 2100, "or later this week", 6, true));
    ASSERT_EQ(turns.conversation().size(), 2U);
    EXPECT_EQ(turns.conversation()[1].text, "or later this week");
    EXPECT_EQ(turns.conversation()[1].start_ms, 1000);
    EXPECT_EQ(settled.back().index, 1U);
    ASSERT_EQ(turns.pending().size(), 1U);
    EXPECT_EQ(turns.pending()[0].text, "or later this week");
    EXPECT_EQ(turns.pendingIndex(), std::vector<std::uint64_t>{1});
    turns.answered();
    EXPECT_EQ(askedTexts(), (std::vector<std::string>{"we can meet on Monday", "or later this week"}));
}

TEST_F(TurnEngineTest, WhatACutOfOursDrewIsTakenFromTheLinesAndTurnsThatFollow) {
    testing::CapturedLog log;
    TurnEngine& turns = make(unjoined(TurnPolicy::silence));
    turns.heard(partialOf(Voice::far, 1000, "I think that"));
    turns.now(1700);
    ASSERT_EQ(turns.conversation().size(), 1U);
    EXPECT_EQ(turns.sideOf(Voice::far).drawn, "I think that");

    turns.heard(partialOf(Voice::far, 2000, "I think that we should go"));
    EXPECT_EQ(turns.lineInHand(Voice::far), "we should go");
    EXPECT_EQ(turns.lineBeganAt(Voice::far), 2000);
    turns.heard(turnOf(Voice::far, 900, 2500, "I think that we should go", 3));
    ASSERT_EQ(turns.conversation().size(), 2U);
    EXPECT_EQ(turns.conversation()[1].text, "we should go");
    EXPECT_EQ(turns.conversation()[1].start_ms, 2000);
    EXPECT_EQ(turns.sideOf(Voice::far).copied_id, 3);
    EXPECT_EQ(turns.sideOf(Voice::far).drawn, "");

    // A line that no longer continues the cut makes the engine forget it, and says so.
    turns.heard(partialOf(Voice::far, 4000, "later"));
    turns.now(4700);
    turns.heard(partialOf(Voice::far, 5000, "something else entirely"));
    EXPECT_EQ(turns.lineInHand(Voice::far), "something else entirely");
    bool told = false;
    for (const auto& line : log.lines()) {
        if (line.message ==
            "the line stopped continuing what a boundary of ours drew, so that subtraction is forgotten") {
            told = true;
            EXPECT_EQ(line.level, LogLevel::debug);
            EXPECT_EQ(line.component, "realtime");
            EXPECT_EQ(line.attributes.at("drew"), "later");
            EXPECT_EQ(line.attributes.at("now"), "something else entirely");
        }
    }
    EXPECT_TRUE(told);
}

TEST_F(TurnEngineTest, EveryDecisionIsLoggedWithItsReading) {
    testing::CapturedLog log;
    TurnEngine& turns = make(unjoined());
    turns.heard(turnOf(Voice::far, 3100, 4480, "could you say that again"));
    std::vector<testing::CapturingSink::Line> replies;
    for (const auto& line : log.lines()) {
        if (line.message == "a reply closed") {
            replies.push_back(line);
        }
    }
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_EQ(replies[0].level, LogLevel::trace);
    EXPECT_EQ(replies[0].component, "realtime");
    const std::map<std::string, std::string> expected = {
        {"verdict", "asked"}, {"boundary", "provider"}, {"side", "far"}, {"span_ms", "3100..4480"},
        {"at_ms", "4480"},    {"quiet_ms", "4480"},        {"words", "5"},  {"pending", "1"},
    };
    EXPECT_EQ(replies[0].attributes, expected);
    EXPECT_EQ(turns.readings().size(), 1U);
}

TEST_F(TurnEngineTest, TheClockNeverGoesBackAndEmptyTextsOnlyMoveTheSidesTimes) {
    TurnEngine& turns = make(unjoined());
    turns.now(5000);
    turns.heard(partialOf(Voice::far, 3000, "   "));
    EXPECT_EQ(turns.clock(), 5000);
    EXPECT_EQ(turns.sideOf(Voice::far).last_heard_at, 5000);
    turns.heard(turnOf(Voice::near, 0, 6000, " \t"));
    EXPECT_EQ(turns.sideOf(Voice::near).last_grew_at, 6000);
    EXPECT_TRUE(turns.readings().empty());
    EXPECT_TRUE(turns.conversation().empty());
}

// The idle, join and length rules come from the recogniser's turn knobs, each falling back to the
// knob's own default; the rules' other fields stay as they were.
TEST(TurnKnobs, FillTheIdleJoinAndLengthRulesWithTheirFallbacks) {
    struct Row {
        std::vector<std::pair<std::string, std::string>> params;
        std::int64_t idle;
        std::int64_t join;
        std::uint64_t longest;
    };
    const std::vector<Row> rows = {
        {{}, 2500, 3000, 50},
        {{{"turn_idle_ms", "4000"}, {"turn_join_ms", "1200"}, {"turn_longest_words", "120"}}, 4000, 1200, 120},
        {{{"turn_idle_ms", ""}, {"turn_join_ms", "0"}, {"turn_longest_words", "-3"}}, 0, 0, 0},
        {{{"turn_idle_ms", "soon"}, {"turn_join_ms", "12abc"}, {"turn_longest_words", "1.5"}}, 2500, 3000, 50},
        {{{"turn_idle_ms", "99999999999999999999"}, {"turn_join_ms", "-99999999999999999999"}},
         std::numeric_limits<std::int64_t>::max(), 0, 50},
        {{{"endpointing", "300"}, {"turn_join_ms", "700"}}, 2500, 700, 50},
    };
    for (const std::string type : {"deepgram", "assemblyai"}) {
        for (const Row& row : rows) {
            TurnRules rules;
            rules.silence_ms = 900;
            rules.idle_ms = 1;
            rules.join_ms = 1;
            rules.longest_words = 1;
            const TurnRules filled = withTurnKnobs(rules, type, row.params);
            const std::string at = type + " " + (row.params.empty() ? "" : row.params.front().second);
            EXPECT_EQ(filled.idle_ms, row.idle) << at;
            EXPECT_EQ(filled.join_ms, row.join) << at;
            EXPECT_EQ(filled.longest_words, row.longest) << at;
            EXPECT_EQ(filled.silence_ms, 900) << at;
        }
    }
}

}  // namespace
}  // namespace tovalin::core
