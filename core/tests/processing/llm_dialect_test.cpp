#include "tovalin/core/processing/llm_dialect.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace tovalin::core {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

std::string describe(const LlmDialect& dialect) {
    return "{" + dialect.answerLimit + ", temperature " + (dialect.temperature ? "yes" : "no") + " up to " +
           std::to_string(dialect.temperatureCeiling) + ", " + std::string(toString(dialect.json)) + ", " +
           std::string(toString(dialect.thinking)) + "}";
}

TEST(DialectTexts, JsonAsksAndThinkingReadAndWriteTheirTexts) {
    const std::vector<std::string> asks{"words", "response_format", "prefill"};
    const std::vector<std::string> thinking{"as-the-model-likes", "off", "low"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(toString(static_cast<JsonAsk>(i)), asks[i]);
        // The fallback is always another value, so only a match can give this one.
        EXPECT_EQ(parseJsonAsk(asks[i], static_cast<JsonAsk>((i + 1) % 3)), static_cast<JsonAsk>(i));
        EXPECT_EQ(toString(static_cast<Thinking>(i)), thinking[i]);
        EXPECT_EQ(parseThinking(thinking[i], static_cast<Thinking>((i + 1) % 3)), static_cast<Thinking>(i));
    }
    EXPECT_EQ(toString(static_cast<JsonAsk>(3)), "words");
    EXPECT_EQ(toString(static_cast<Thinking>(-1)), "as-the-model-likes");
    EXPECT_EQ(parseJsonAsk("Prefill", JsonAsk::responseFormat), JsonAsk::responseFormat);
    EXPECT_EQ(parseThinking("OFF", Thinking::low), Thinking::low);
}

TEST(DialectTable, VendorModelAndParametersDecideTheRequestShape) {
    const LlmDialect reasoning{"max_completion_tokens", false, 2.0, JsonAsk::responseFormat, Thinking::asTheModelLikes};
    const LlmDialect openAi{"max_tokens", true, 2.0, JsonAsk::responseFormat, Thinking::asTheModelLikes};
    const LlmDialect anthropic{"max_tokens", true, 1.0, JsonAsk::words, Thinking::asTheModelLikes};
    const LlmDialect thinkingOff{"max_tokens", false, 1.0, JsonAsk::words, Thinking::off};
    const LlmDialect thinkingLow{"max_tokens", false, 1.0, JsonAsk::words, Thinking::low};
    const LlmDialect plain{"max_tokens", true, 2.0, JsonAsk::words, Thinking::asTheModelLikes};
    auto with = [](LlmDialect dialect, auto change) {
        change(dialect);
        return dialect;
    };
    struct Row {
        std::string vendor;
        std::string model;
        Pairs params;
        LlmDialect expected;
    };
    const std::vector<Row> rows{
        {"openai", "gpt-5-mini", {}, reasoning},
        {"openai", "GPT-5.1", {}, reasoning},
        {"openai", "o1-preview", {}, reasoning},
        {"openai", "o3", {}, reasoning},
        {"openai", "o4-mini", {}, reasoning},
        {"openai", "ft:gpt-5-mine", {}, openAi},  // a prefix row, so a fragment further in does not count
        {"openai", "gpt-4o", {}, openAi},
        {"openai", "", {}, openAi},
        {"OpenAI", "gpt-5", {}, plain},
        {"anthropic", "claude-opus-5-20260101", {}, thinkingOff},
        {"anthropic", "claude-SONNET-5", {}, thinkingOff},
        {"anthropic", "claude-fable-5-latest", {}, thinkingLow},
        {"anthropic", "claude-haiku-4-5", {}, anthropic},
        {"anthropic", "opus-4", {}, anthropic},
        {"xai", "grok-4", {}, plain},
        {"yandex", "gpt-5", {}, plain},
        {"", "", {}, plain},
        // The four overrides, each only by its first pair and exact values.
        {"openai", "gpt-4o", {{"dialect_answer_limit", ""}}, with(openAi, [](auto& d) { d.answerLimit = ""; })},
        {"openai", "gpt-4o", {{"dialect_answer_limit", "max_output_tokens"}, {"dialect_answer_limit", "x"}},
         with(openAi, [](auto& d) { d.answerLimit = "max_output_tokens"; })},
        {"openai", "gpt-4o", {{"dialect_temperature", "TRUE"}}, with(openAi, [](auto& d) { d.temperature = false; })},
        {"openai", "gpt-4o", {{"dialect_temperature", ""}}, openAi},
        {"openai", "gpt-5", {{"dialect_temperature", "yes"}}, with(reasoning, [](auto& d) { d.temperature = true; })},
        {"openai", "gpt-5", {{"dialect_temperature", "1"}}, with(reasoning, [](auto& d) { d.temperature = true; })},
        {"openai", "gpt-5", {{"dialect_temperature", "true"}, {"dialect_temperature", "false"}},
         with(reasoning, [](auto& d) { d.temperature = true; })},
        {"openai", "gpt-4o", {{"dialect_json", "Words"}}, openAi},
        {"openai", "gpt-4o", {{"dialect_json", "words"}}, with(openAi, [](auto& d) { d.json = JsonAsk::words; })},
        {"anthropic", "claude-haiku", {{"dialect_json", "prefill"}},
         with(anthropic, [](auto& d) { d.json = JsonAsk::prefill; })},
        {"anthropic", "opus-5", {{"dialect_thinking", "low"}}, with(thinkingOff, [](auto& d) { d.thinking = Thinking::low; })},
        {"anthropic", "opus-5", {{"dialect_thinking", "none"}}, thinkingOff},
        {"anthropic", "fable-5",
         {{"temperature", "0.2"}, {"dialect_thinking", "as-the-model-likes"}, {"dialect_temperature", "true"}},
         with(thinkingLow, [](auto& d) {
             d.thinking = Thinking::asTheModelLikes;
             d.temperature = true;
         })},
    };
    for (const Row& row : rows) {
        const LlmDialect found = row.params.empty() ? dialectFor(row.vendor, row.model)
                                                    : dialectFor(row.vendor, row.model, row.params);
        EXPECT_EQ(found, row.expected) << row.vendor << " " << row.model << ": " << describe(found);
        EXPECT_EQ(dialectFor(row.vendor, row.model, row.params), found);
    }
}

TEST(DialectTable, OnlyTheFourOverridesAreDialectNames) {
    for (const char* name : {"dialect_answer_limit", "dialect_temperature", "dialect_json", "dialect_thinking"}) {
        EXPECT_TRUE(isDialectName(name)) << name;
    }
    for (const char* name : {"dialect_Json", "dialect_", "temperature", "max_output", "", "dialect_json "}) {
        EXPECT_FALSE(isDialectName(name)) << name;
    }
    EXPECT_EQ(rules().size(), 9u);
    EXPECT_EQ(&rules(), &rules());
}

TEST(DialectCorrections, RefusalTextsTeachWhatTheServiceObjectsTo) {
    const LlmDialect openAi = dialectFor("openai", "gpt-4o");
    const LlmDialect reasoning = dialectFor("openai", "o3");
    const LlmDialect thinkingOff = dialectFor("anthropic", "opus-5");
    const LlmDialect thinkingLow = dialectFor("anthropic", "fable-5");
    LlmDialect prefill = dialectFor("anthropic", "haiku");
    prefill.json = JsonAsk::prefill;
    LlmDialect ownLimit = openAi;
    ownLimit.answerLimit = "MaxTokens";
    struct Row {
        std::string text;
        LlmDialect dialect;
        Pairs expected;
    };
    const std::vector<Row> rows{
        {"", openAi, {}},
        {"Unsupported parameter: 'max_tokens' is not supported with this model. Use 'max_completion_tokens' instead.",
         openAi,
         {{"dialect_answer_limit", "max_completion_tokens"}}},
        {"Unsupported parameter: 'max_completion_tokens'; use max_output_tokens or max_tokens", reasoning,
         {{"dialect_answer_limit", "max_output_tokens"}}},
        {"max_tokens: Extra inputs are NOT PERMITTED", openAi, {{"dialect_answer_limit", ""}}},
        {"max_tokens must be at most 4096", openAi, {}},
        {"Use max_completion_tokens, it is not supported otherwise", openAi, {}},
        {"maxtokens is not supported", ownLimit, {{"dialect_answer_limit", ""}}},
        {"Unsupported value: 'temperature' does not support 0.2 with this model. Only the default (1) value is supported.",
         openAi,
         {{"dialect_temperature", "false"}}},
        {"temperature is deprecated for this model", openAi, {{"dialect_temperature", "false"}}},
        {"temperature must be at most 2", openAi, {}},
        {"temperature: unsupported", reasoning, {}},
        {"'response_format' of type 'json_object' is not supported", openAi, {{"dialect_json", "words"}}},
        {"'response_format' of type 'json_object' is not supported", thinkingOff, {}},
        {"This model does not support assistant message prefill.", prefill, {{"dialect_json", "words"}}},
        {"The conversation must END WITH A USER MESSAGE", prefill, {{"dialect_json", "words"}}},
        {"thinking: type 'disabled' is not supported for this model", thinkingOff, {{"dialect_thinking", "low"}}},
        {"thinking: Input should be 'enabled'", thinkingOff, {{"dialect_thinking", "low"}}},
        {"thinking: type 'disabled' is not supported for this model", thinkingLow, {}},
        {"output_config.effort: Extra inputs are not permitted", thinkingLow, {{"dialect_thinking", "as-the-model-likes"}}},
        {"output_config: not allowed here", thinkingLow, {{"dialect_thinking", "as-the-model-likes"}}},
        {"effort must be one of low, medium, high", thinkingLow, {}},
        {"thinking is not supported", openAi, {}},
        // Several at once, always in the order answer limit, temperature, JSON, thinking.
        {"response_format unsupported; temperature unsupported; max_tokens unsupported, use max_completion_tokens",
         openAi,
         {{"dialect_answer_limit", "max_completion_tokens"}, {"dialect_temperature", "false"}, {"dialect_json", "words"}}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(correctionsFor(row.text, row.dialect), row.expected) << row.text << " " << describe(row.dialect);
    }
}

// An ask function that plays answers in turn and keeps every endpoint it was given.
class ScriptedAsk {
public:
    explicit ScriptedAsk(std::vector<LlmAnswer> answers) : answers_(answers.begin(), answers.end()) {}

    LlmAnswer operator()(const LlmEndpoint& endpoint) {
        asked.push_back(endpoint);
        LlmAnswer answer = answers_.front();
        if (answers_.size() > 1) {
            answers_.pop_front();
        }
        return answer;
    }

    std::vector<LlmEndpoint> asked;

private:
    std::deque<LlmAnswer> answers_;
};

LlmAnswer answerOf(LlmStatus status, std::string error = {}, Pairs learned = {}) {
    LlmAnswer answer;
    answer.status = status;
    answer.error = std::move(error);
    answer.learned = std::move(learned);
    if (status == LlmStatus::ok) {
        answer.text = "ready";
    }
    return answer;
}

LlmEndpoint endpointFor(std::string model, Pairs params = {}) {
    LlmEndpoint endpoint;
    endpoint.address = "https://api.example.test/v1";
    endpoint.model = std::move(model);
    endpoint.params = std::move(params);
    return endpoint;
}

LlmAnswer askWith(ScriptedAsk& script, std::string_view vendor, const LlmEndpoint& endpoint) {
    return askLearning([&](const LlmEndpoint& copy) { return script(copy); }, vendor, endpoint);
}

TEST(AskLearning, LearnsFromRefusalsOnACopyAndHandsTheCorrectionsBack) {
    ScriptedAsk script({answerOf(LlmStatus::refused, "'max_tokens' is not supported; use 'max_completion_tokens'"),
                        answerOf(LlmStatus::refused, "temperature: only the default value is supported"),
                        answerOf(LlmStatus::ok)});
    const LlmEndpoint endpoint = endpointFor("gpt-4o", {{"temperature", "0.2"}, {"dialect_answer_limit", "max_tokens"}});
    const LlmAnswer answer = askWith(script, "openai", endpoint);

    EXPECT_EQ(answer.status, LlmStatus::ok);
    EXPECT_EQ(answer.learned, (Pairs{{"dialect_answer_limit", "max_completion_tokens"}, {"dialect_temperature", "false"}}));
    ASSERT_EQ(script.asked.size(), 3u);
    EXPECT_EQ(script.asked[0], endpoint);
    // A correction replaces the pair of its name in place, else it is appended.
    EXPECT_EQ(script.asked[1].params,
              (Pairs{{"temperature", "0.2"}, {"dialect_answer_limit", "max_completion_tokens"}}));
    EXPECT_EQ(script.asked[2].params, (Pairs{{"temperature", "0.2"},
                                             {"dialect_answer_limit", "max_completion_tokens"},
                                             {"dialect_temperature", "false"}}));
    EXPECT_EQ(endpoint.params, (Pairs{{"temperature", "0.2"}, {"dialect_answer_limit", "max_tokens"}}));
}

TEST(AskLearning, StopsAfterThreeAsksAndKeepsARefusedAnswerAsItCame) {
    // Each refusal teaches something new, so only the bound stops it.
    ScriptedAsk script({answerOf(LlmStatus::refused, "max_tokens unsupported, use max_completion_tokens"),
                        answerOf(LlmStatus::refused, "max_completion_tokens unsupported, use max_output_tokens"),
                        answerOf(LlmStatus::refused, "max_output_tokens unsupported, use max_tokens", {{"kept", "as is"}}),
                        answerOf(LlmStatus::ok)});
    const LlmAnswer answer = askWith(script, "openai", endpointFor("gpt-4o"));
    EXPECT_EQ(script.asked.size(), 3u);
    EXPECT_EQ(answer.status, LlmStatus::refused);
    EXPECT_EQ(answer.error, "max_output_tokens unsupported, use max_tokens");
    EXPECT_EQ(answer.learned, (Pairs{{"kept", "as is"}}));
}

TEST(AskLearning, RefusalThatTeachesNothingEndsAtOnce) {
    for (const std::string& error : {std::string(), std::string("the model is overloaded")}) {
        ScriptedAsk script({answerOf(LlmStatus::refused, error, {{"untouched", "1"}}), answerOf(LlmStatus::ok)});
        const LlmAnswer answer = askWith(script, "anthropic", endpointFor("claude-haiku"));
        EXPECT_EQ(script.asked.size(), 1u) << error;
        EXPECT_EQ(answer.status, LlmStatus::refused);
        EXPECT_EQ(answer.learned, (Pairs{{"untouched", "1"}}));
    }
}

TEST(AskLearning, AnOtherFailureAfterLearningStillCarriesTheCorrections) {
    ScriptedAsk script({answerOf(LlmStatus::refused, "thinking: type 'disabled' is not supported"),
                        answerOf(LlmStatus::unreachable, "Failed to read connection")});
    const LlmAnswer answer = askWith(script, "anthropic", endpointFor("claude-opus-5"));
    EXPECT_EQ(script.asked.size(), 2u);
    EXPECT_EQ(answer.status, LlmStatus::unreachable);
    EXPECT_EQ(answer.learned, (Pairs{{"dialect_thinking", "low"}}));

    // An answer that was never refused comes back with an empty learned list, whatever it carried.
    ScriptedAsk once({answerOf(LlmStatus::ok, "", {{"stale", "x"}})});
    EXPECT_TRUE(askWith(once, "anthropic", endpointFor("claude-opus-5")).learned.empty());
}

TEST(AskLearning, TheSecondRefusalIsReadWithTheDialectTheFirstCorrectionMade) {
    // Thinking off is refused, so low is tried; low is refused in turn and the model is left alone.
    ScriptedAsk script({answerOf(LlmStatus::refused, "thinking.type: Input should be 'enabled'"),
                        answerOf(LlmStatus::refused, "output_config: Extra inputs are not permitted"),
                        answerOf(LlmStatus::ok)});
    const LlmAnswer answer = askWith(script, "anthropic", endpointFor("claude-opus-5"));
    EXPECT_EQ(answer.status, LlmStatus::ok);
    EXPECT_EQ(answer.learned, (Pairs{{"dialect_thinking", "as-the-model-likes"}}));
    ASSERT_EQ(script.asked.size(), 3u);
    EXPECT_EQ(dialectFor("anthropic", "claude-opus-5", script.asked[1].params).thinking, Thinking::low);
    EXPECT_EQ(dialectFor("anthropic", "claude-opus-5", script.asked[2].params).thinking, Thinking::asTheModelLikes);
}

}  // namespace
}  // namespace tovalin::core
