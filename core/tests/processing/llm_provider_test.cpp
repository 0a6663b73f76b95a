#include "tovalin/core/processing/llm_provider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

TEST(LlmTexts, RolesAndStatusesReadAndWriteTheirTexts) {
    const std::vector<std::string> roles{"system", "user", "assistant"};
    for (std::size_t i = 0; i < roles.size(); ++i) {
        EXPECT_EQ(toString(static_cast<LlmRole>(i)), roles[i]);
        EXPECT_EQ(parseLlmRole(roles[i]), static_cast<LlmRole>(i));
    }
    EXPECT_EQ(parseLlmRole("System"), std::nullopt);
    EXPECT_EQ(parseLlmRole(""), std::nullopt);
    EXPECT_EQ(toString(static_cast<LlmRole>(7)), "user");
    EXPECT_EQ(toString(static_cast<LlmRole>(-1)), "user");

    struct Row {
        LlmStatus status;
        std::string text;
        bool retry;
    };
    const std::vector<Row> statuses{
        {LlmStatus::ok, "ok", false},
        {LlmStatus::unauthorised, "unauthorised", false},
        {LlmStatus::rateLimited, "rate-limited", true},
        {LlmStatus::tooLarge, "too-large", false},
        {LlmStatus::unreachable, "unreachable", true},
        {LlmStatus::refused, "refused", false},
        {LlmStatus::unsupported, "unsupported", false},
        {LlmStatus::malformed, "malformed", false},
        {LlmStatus::cancelled, "cancelled", false},
        {LlmStatus::failed, "failed", true},
    };
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(statuses[i].status), i);
        EXPECT_EQ(toString(statuses[i].status), statuses[i].text);
        EXPECT_EQ(worthRetrying(statuses[i].status), statuses[i].retry) << statuses[i].text;
    }
    EXPECT_EQ(toString(static_cast<LlmStatus>(42)), "failed");
}

TEST(LlmEstimates, CountOneTokenPerThreeBytesRoundedUpAndFourPerMessage) {
    EXPECT_EQ(estimateTokens(""), 0u);
    EXPECT_EQ(estimateTokens("a"), 1u);
    EXPECT_EQ(estimateTokens("abc"), 1u);
    EXPECT_EQ(estimateTokens("abcd"), 2u);
    // Bytes, not characters: three Cyrillic letters are six bytes.
    EXPECT_EQ(estimateTokens("\xD0\xB4\xD0\xB0\xD0\xB0"), 2u);

    EXPECT_EQ(estimateTokens(std::vector<LlmMessage>{}), 8);
    EXPECT_EQ(estimateTokens(std::vector<LlmMessage>{{LlmRole::system, ""}}), 12);
    EXPECT_EQ(estimateTokens(std::vector<LlmMessage>{{LlmRole::system, "abcd"}, {LlmRole::user, "abcdefg"}}),
              8 + 2 + 4 + 3 + 4);
}

TEST(LlmCost, PricesPerMillionTokensRoundingHalfUp) {
    struct Row {
        LlmUsage usage;
        std::int64_t in;
        std::int64_t out;
        std::int64_t expected;
    };
    const std::vector<Row> rows{
        {{123456, 654321}, 0, 0, 0},
        {{123456, 654321}, -5, 0, 0},
        {{1000, 0}, 2500000, 0, 2500},
        {{1, 0}, 499999, 0, 0},
        {{1, 0}, 500000, 0, 1},
        {{1000, 2000}, 3000000, 15000000, 3000 + 30000},
        {{0, 1}, 0, 1500000, 2},
        // A price far beyond any real one holds at the largest cost instead of overflowing.
        {{std::numeric_limits<std::int32_t>::max(), 0}, std::numeric_limits<std::int64_t>::max(), 0,
         std::numeric_limits<std::int64_t>::max()},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(costMicros(row.usage, row.in, row.out), row.expected)
            << row.usage.promptTokens << "/" << row.usage.answerTokens << " at " << row.in << "/" << row.out;
    }
}

TEST(FirstJsonValue, FindsTheFirstBalancedValuePreferringAFencedBlock) {
    struct Row {
        std::string text;
        std::string expected;
    };
    const std::vector<Row> rows{
        {"Here it is:\n```json\n{\"items\": [1, {\"a\": 2}]}\n```\nDone.", "{\"items\": [1, {\"a\": 2}]}"},
        // A fence with nothing balanced inside gives way to the whole text.
        {"See:\n```\nno brackets here\n```\nand then [1, 2, 3] after.", "[1, 2, 3]"},
        // The fence's content runs to the end of the text when it never closes.
        {"```json\n{\"open\": true}", "{\"open\": true}"},
        // Three backquotes with no line after them are not a fence.
        {"``` {\"a\": 1}", "{\"a\": 1}"},
        // Backquotes in the middle of a line open no fence.
        {"Before [0] then ```\n{\"in\": 1}\n```", "[0]"},
        {"Before [0] then\n  ```json\n{\"in\": 1}\n  ```", "{\"in\": 1}"},
        {"{\"text\": \"a } inside\"}", "{\"text\": \"a } inside\"}"},
        {"{\"quote\": \"say \\\"}\\\" now\"} tail", "{\"quote\": \"say \\\"}\\\" now\"}"},
        {"{never closed, then [\"complete\"]", "[\"complete\"]"},
        // Only the opening kind is counted: a stray ] inside an object does not end it.
        {"{\"a\": ]}", "{\"a\": ]}"},
        {"[{]", "[{]"},
        {"no brace and no bracket", ""},
        {"", ""},
        {"{{{", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(firstJsonValue(row.text), row.expected) << row.text;
    }
}

// Items of an unfenced list may hold backquotes in their texts; only a fence at the start of a line
// outside any string counts, opening or closing.
TEST(FirstJsonValue, BackquotesInsideItemsOpenNoFence) {
    struct Row {
        std::string text;
        std::string expected;
    };
    const std::vector<Row> rows{
        {"[{\"item\": \"run ```make``` first\"},\n {\"item\": \"b\"}]",
         "[{\"item\": \"run ```make``` first\"},\n {\"item\": \"b\"}]"},
        {"[\n  \"```\",\n  {\"b\": 1}\n]", "[\n  \"```\",\n  {\"b\": 1}\n]"},
        {"Items:\n```json\n[{\"code\": \"```sh\"}, {\"code\": \"ls\"}]\n```\n",
         "[{\"code\": \"```sh\"}, {\"code\": \"ls\"}]"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(firstJsonValue(row.text), row.expected) << row.text;
    }
}

TEST(KnownChatModels, OnlyYandexSpelledExactlyHasAList) {
    EXPECT_EQ(knownChatModels("yandex"),
              (std::vector<std::string>{"yandexgpt-5.1", "yandexgpt-5-pro", "aliceai-llm", "aliceai-llm-flash",
                                        "deepseek-v4.1-flash", "qwen3.6-35b-a3b"}));
    EXPECT_TRUE(knownChatModels("Yandex").empty());
    EXPECT_TRUE(knownChatModels("openai").empty());
    EXPECT_TRUE(knownChatModels("").empty());
}

}  // namespace
}  // namespace tovalin::core
