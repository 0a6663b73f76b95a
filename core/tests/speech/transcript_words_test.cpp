#include "tovalin/core/speech/transcript_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

using Words = std::vector<TranscriptWord>;

TranscriptSegment line(std::string text, std::string edited = {}) {
    TranscriptSegment segment;
    segment.text = std::move(text);
    segment.edited_text = std::move(edited);
    return segment;
}

TEST(CountWords, CountsRunsOfNonBlankBytesInTheRecognisedTexts) {
    struct Row {
        std::vector<TranscriptSegment> segments;
        std::int64_t count;
    };
    const std::vector<Row> rows = {
        {{}, 0},
        {{line("")}, 0},
        {{line("   two   words  ")}, 2},
        {{line("a\tb\nc\vd\fe\rf")}, 6},
        {{line("Grüße, und 你好")}, 3},
        {{line("one"), line("two three")}, 3},
        {{line("one", "one two three four")}, 1},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(countWords(rows[i].segments), rows[i].count) << "row " << i;
    }
}

TEST(EncodeWords, WritesOneCompactArrayPerWord) {
    struct Row {
        Words words;
        std::string text;
    };
    const std::vector<Row> rows = {
        {{}, ""},
        {{{10, 250, "hello", 0.5}}, R"([[10,250,"hello",0.5]])"},
        {{{0, 1, "a", 0.0}, {2, 3, "b", 1.0}}, R"([[0,1,"a",0.0],[2,3,"b",1.0]])"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(encodeWords(row.words), row.text) << row.text;
        EXPECT_EQ(decodeWords(encodeWords(row.words)), row.words) << row.text;
    }
}

TEST(EncodeWords, ComesBackWordForWordThroughDecodeWords) {
    const std::vector<Words> rows = {
        {{0, 5, "Grüße", 0.5}, {5, 9, "你好", 0.25}, {9, 9, "", 0.0}},
        {{-5, 3, "\"quoted\" \\ and\ttab\nline", 0.125}},
        {{1, 2, "😀", 1.0}, {3, 4, "привет", 0.999}, {5, 6, "\u0001", 0.0}},
        {{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(), "edge", 0.1}},
        {{0, 0, "", 0.0}},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string text = encodeWords(rows[i]);
        EXPECT_FALSE(text.empty()) << "row " << i;
        EXPECT_EQ(decodeWords(text), rows[i]) << text;
    }
}

TEST(DecodeWords, ReadsEveryWordOrNoneAtAll) {
    struct Row {
        std::string text;
        Words words;
    };
    const std::vector<Row> rows = {
        {"", {}},
        {"[[", {}},
        {R"({"a":1})", {}},
        {R"([[1,2,"x",0.25]])", {{1, 2, "x", 0.25}}},
        {R"([[1,2,"x"]])", {{1, 2, "x", 0.0}}},
        {R"([[1,2,"x","high"]])", {{1, 2, "x", 0.0}}},
        {R"([[1.9,2.2,"x",1]])", {{1, 2, "x", 1.0}}},
        {R"([[1,2,"x"],[3]])", {}},
        {R"([[1,2,3]])", {}},
        {R"([[1,2,"x"],"y"])", {}},
        {R"([[1e300,-1e300,"far"]])",
         {{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(), "far", 0.0}}},
        {"[]", {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(decodeWords(row.text), row.words) << row.text;
    }
}

}  // namespace
}  // namespace tovalin::core
