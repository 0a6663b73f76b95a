#include "tovalin/core/speech/turn_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

TEST(BacklogText, NamesEachModeAndReadsOnlyTheExactTexts) {
    EXPECT_EQ(toString(Backlog::queue), "queue");
    EXPECT_EQ(toString(Backlog::newest), "newest");
    EXPECT_EQ(toString(Backlog::coalesce), "coalesce");
    EXPECT_EQ(toString(static_cast<Backlog>(5)), "coalesce");
    EXPECT_EQ(toString(static_cast<Backlog>(-1)), "coalesce");
    struct Row {
        std::string text;
        std::optional<Backlog> backlog;
    };
    const std::vector<Row> rows = {
        {"queue", Backlog::queue},  {"newest", Backlog::newest}, {"coalesce", Backlog::coalesce},
        {"Queue", std::nullopt},    {"", std::nullopt},          {"queue ", std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(parseBacklog(row.text), row.backlog) << '"' << row.text << '"';
    }
}

TEST(TurnVerdictText, GivesTheCodeTheLogShows) {
    const std::vector<std::string> codes = {"asked",    "too-short", "no-model", "pending", "revised", "our-side",
                                            "echo",     "waiting",   "joined",   "marked",  "copied",  "unknown"};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(toString(static_cast<TurnVerdict>(i)), codes[i]);
    }
}

TurnReading readingOf(TurnVerdict verdict, TurnBoundary boundary, Voice voice, std::uint64_t pending) {
    TurnReading reading;
    reading.verdict = verdict;
    reading.boundary = boundary;
    reading.voice = voice;
    reading.start_ms = 3100;
    reading.end_ms = 4480;
    reading.at_ms = 5200;
    reading.words = 4;
    reading.quiet_ms = 720;
    reading.pending = pending;
    return reading;
}

TEST(TurnReadingSaid, TellsTheDecisionInOneSentence) {
    struct Row {
        TurnReading reading;
        std::string said;
    };
    const std::vector<Row> rows = {
        {readingOf(TurnVerdict::asked, TurnBoundary::silence, Voice::far, 0),
         "at 5200 ms, our silence ended a 4-word far reply of 3100..4480 ms after 720 ms quiet: asked"},
        {readingOf(TurnVerdict::pending, TurnBoundary::ours, Voice::near, 2),
         "at 5200 ms, asked for ended a 4-word near reply of 3100..4480 ms after 720 ms quiet: pending, the model "
         "is busy (2 waiting)"},
        {readingOf(TurnVerdict::echo, TurnBoundary::overlong, Voice::stem, 0),
         "at 5200 ms, a line past being a phrase ended a 4-word stem: reply of 3100..4480 ms after 720 ms quiet: "
         "our own side repeating the other party: the speakers, not a person"},
        {readingOf(static_cast<TurnVerdict>(11), static_cast<TurnBoundary>(9), Voice::mixed, 0),
         "at 5200 ms, the recogniser ended a 4-word mixed reply of 3100..4480 ms after 720 ms quiet: asked"},
        {readingOf(TurnVerdict::copied, TurnBoundary::provider, Voice::far, 1),
         "at 5200 ms, the recogniser ended a 4-word far reply of 3100..4480 ms after 720 ms quiet: the far end's "
         "copy of a reply already kept (1 waiting)"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.reading.said(), row.said);
    }
}

TEST(WordsIn, CountsRunsBetweenSpacesTabsAndLineEnds) {
    struct Row {
        std::string text;
        std::uint64_t words;
    };
    const std::vector<Row> rows = {
        {"  a\tb\r\nc ", 3}, {"", 0}, {" \t \t", 0}, {"one", 1}, {"a\vb\fc", 1}, {"Grüße aus 東京", 3},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(wordsIn(row.text), row.words) << '"' << row.text << '"';
    }
}

TEST(LongEnoughToAsk, WantsEnoughWordsOrALongUnspacedText) {
    struct Row {
        std::string text;
        std::uint64_t fewest;
        bool enough;
    };
    const std::vector<Row> rows = {
        {"", 0, true},
        {"", 3, false},
        {"one two three", 3, true},
        {"one two", 3, false},
        {"abcdefghijkl", 3, true},
        {"abcdefghijk", 3, false},
        {"今日はいい天気", 3, true},  // 21 bytes, no spaces
        {"今日は", 3, false},         // 9 bytes
        {"tab\tseparated\twords-long", 5, true},  // no space: judged by length
        {"x", 1, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(longEnoughToAsk(row.text, row.fewest), row.enough) << '"' << row.text << "\" " << row.fewest;
    }
}

TEST(BareWords, KeepsOnlyTheCaseFoldedWordsWithSingleSpaces) {
    struct Row {
        std::string text;
        std::string bare;
    };
    const std::vector<Row> rows = {
        {"...Hello,   World!", "hello world"},
        {"", ""},
        {"  ?!  ", ""},
        {"It's  A\tTEST\n", "it s a test"},
        {"ПРИВЕТ, Мир", "привет мир"},
        {"Ünïcode—dash", "ünïcode—dash"},
        {"a1_b2", "a1 b2"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(bareWords(row.text), row.bare) << '"' << row.text << '"';
    }
    EXPECT_EQ(bareWords("Hello, world."), bareWords("hello   WORLD"));
}

AsrTurn turnOf(Voice voice, std::string text) {
    AsrTurn turn;
    turn.voice = voice;
    turn.text = std::move(text);
    return turn;
}

TEST(Joined, SeparatesTheNonEmptyTurnsByAnEmptyLine) {
    struct Row {
        std::vector<AsrTurn> turns;
        std::string language;
        bool speakers;
        std::string text;
    };
    const std::vector<Row> rows = {
        {{}, "en", true, ""},
        {{turnOf(Voice::far, ""), turnOf(Voice::near, "second")}, "en", false, "second"},
        {{turnOf(Voice::far, "hi"), turnOf(Voice::near, "hello")}, "en", false, "hi\n\nhello"},
        {{turnOf(Voice::far, "hi"), turnOf(Voice::near, "hello"), turnOf(Voice::stem, "hey")},
         "de",
         true,
         "Gesprächspartner: hi\n\nAgent: hello\n\nTeilnehmer: hey"},
        {{turnOf(Voice::far, "hi")}, "xx", true, "Caller: hi"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(joined(row.turns, row.language, row.speakers), row.text);
    }
}

}  // namespace
}  // namespace tovalin::core
