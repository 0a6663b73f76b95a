#include "tovalin/core/speech/provider_params.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tovalin::core {
namespace {

using Params = std::vector<std::pair<std::string, std::string>>;
using Names = std::vector<std::string>;

TEST(ProviderKindText, GivesLlmForLlmAndAsrForEverythingElse) {
    struct Row {
        ProviderKind kind;
        std::string text;
    };
    const std::vector<Row> rows = {
        {ProviderKind::asr, "asr"},
        {ProviderKind::llm, "llm"},
        {static_cast<ProviderKind>(7), "asr"},
        {static_cast<ProviderKind>(-1), "asr"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(toString(row.kind), row.text) << static_cast<int>(row.kind);
    }
}

TEST(ProviderKindText, ParsesOnlyTheExactTexts) {
    struct Row {
        std::string text;
        std::optional<ProviderKind> kind;
    };
    const std::vector<Row> rows = {
        {"asr", ProviderKind::asr}, {"llm", ProviderKind::llm}, {"ASR", std::nullopt},
        {"", std::nullopt},         {"llm ", std::nullopt},     {"1", std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(parseProviderKind(row.text), row.kind) << '"' << row.text << '"';
    }
}

TEST(EncodeParams, WritesACompactObjectInFirstAppearanceOrderWithTheLastValue) {
    struct Row {
        Params params;
        std::string text;
    };
    const std::vector<Row> rows = {
        {{}, ""},
        {{{"a", "1"}, {"b", "x"}, {"a", "2"}}, R"({"a":"2","b":"x"})"},
        {{{"zeta", ""}, {"alpha", "first"}}, R"({"zeta":"","alpha":"first"})"},
        {{{"model", "Größe \"q\""}}, "{\"model\":\"Größe \\\"q\\\"\"}"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(encodeParams(row.params), row.text) << row.text;
    }
}

TEST(EncodeParams, DoesNotThrowOnBytesThatAreNotUtf8) {
    const std::string text = encodeParams({{"name", std::string{"bad \xff byte"}}});
    EXPECT_EQ(decodeParams(text), (Params{{"name", "bad \xEF\xBF\xBD byte"}}));
}

TEST(DecodeParams, ReadsStringMembersInTheDocumentsOrderOrNothingAtAll) {
    struct Row {
        std::string text;
        Params params;
    };
    const std::vector<Row> rows = {
        {"", {}},
        {R"({"b":"x","a":"1"})", {{"b", "x"}, {"a", "1"}}},
        {R"({ "a" : "" })", {{"a", ""}}},
        {R"({"a":"1","b":2})", {}},
        {R"({"a":null})", {}},
        {R"(["a","b"])", {}},
        {R"("a")", {}},
        {"{not json", {}},
        {"{}", {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(decodeParams(row.text), row.params) << row.text;
    }
}

TEST(EncodeNames, WritesACompactArrayOrTheEmptyText) {
    struct Row {
        Names names;
        std::string text;
    };
    const std::vector<Row> rows = {
        {{}, ""},
        {{"nova-3"}, R"(["nova-3"])"},
        {{"b", "a", ""}, R"(["b","a",""])"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(encodeNames(row.names), row.text) << row.text;
        EXPECT_EQ(decodeNames(encodeNames(row.names)), row.names) << row.text;
    }
}

TEST(DecodeNames, ReadsAnArrayOfStringsOrNothingAtAll) {
    struct Row {
        std::string text;
        Names names;
    };
    const std::vector<Row> rows = {
        {"", {}},   {R"(["x","y"])", {"x", "y"}}, {R"(["x",1])", {}}, {R"({"x":"y"})", {}}, {"[", {}},
        {"[]", {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(decodeNames(row.text), row.names) << row.text;
    }
}

// Each knob as name:kind:fallback:sent:clearable, with s/- and c/- for the two flags.
std::vector<std::string> knobLines(const std::vector<ProviderKnob>& knobs) {
    std::vector<std::string> lines;
    for (const ProviderKnob& knob : knobs) {
        lines.push_back(knob.name + ":" + std::string{toString(knob.kind)} + ":" + knob.fallback + ":" +
                        (knob.sent ? "s" : "-") + (knob.clearable ? "c" : "-"));
    }
    return lines;
}

TEST(KnobsFor, ListsTheCatalogueOfEachKindAndType) {
    const std::vector<std::string> liveTail = {"turn_idle_ms:number:2500:--", "turn_join_ms:number:3000:--",
                                               "turn_longest_words:number:50:--"};
    const auto recogniser = [&](std::vector<std::string> before, std::string bytes, std::string duration,
                                std::string concurrent, std::vector<std::string> after) {
        before.push_back("max_bytes:number:" + bytes + ":--");
        before.push_back("max_duration:number:" + duration + ":--");
        before.push_back("max_concurrent:number:" + concurrent + ":--");
        before.insert(before.end(), liveTail.begin(), liveTail.end());
        before.insert(before.end(), after.begin(), after.end());
        return before;
    };
    const auto chat = [](std::string contextTokens) {
        return std::vector<std::string>{
            "temperature:decimal:0:sc",           "max_output:number:4096:sc",
            "json_mode:flag:true:s-",             "context_tokens:number:" + contextTokens + ":--",
            "max_concurrent:number:2:--",
        };
    };
    struct Row {
        ProviderKind kind;
        std::string type;
        std::vector<std::string> knobs;
    };
    std::vector<std::string> yandexChat = chat("32000");
    yandexChat.insert(yandexChat.begin(), "folder_id:text::sc");
    const std::vector<Row> rows = {
        {ProviderKind::llm, "openai", chat("8192")},
        {ProviderKind::llm, "xai", chat("256000")},
        {ProviderKind::llm, "yandex", yandexChat},
        {ProviderKind::llm, "anthropic",
         {"temperature:decimal:0:sc", "max_output:number:8192:s-", "context_tokens:number:200000:--",
          "max_concurrent:number:2:--"}},
        {ProviderKind::llm, "OpenAI", {}},
        {ProviderKind::llm, "deepgram", {}},
        {ProviderKind::asr, "deepgram",
         recogniser({"multichannel:flag:true:s-", "diarisation:flag:true:s-"}, "2147483648", "0", "2", {})},
        {ProviderKind::asr, "elevenlabs",
         recogniser({"diarisation:flag:true:s-"}, "1073741824", "0", "2", {"turn_gap_ms:number:1500:--"})},
        {ProviderKind::asr, "speechmatics",
         recogniser({"diarisation:flag:true:s-"}, "4294967296", "0", "2",
                    {"turn_gap_ms:number:1500:--", "operating_point:text::sc"})},
        {ProviderKind::asr, "xai",
         recogniser({"multichannel:flag:true:s-", "diarisation:flag:true:s-", "format:flag:true:s-"}, "500000000",
                    "0", "2", {"turn_gap_ms:number:1500:--"})},
        {ProviderKind::asr, "openai",
         recogniser({"word_timestamps:flag:true:s-", "multichannel:flag:false:s-", "diarisation:flag:false:s-"},
                    "26214400", "0", "1", {})},
        {ProviderKind::asr, "yandex",
         recogniser({"folder_id:text::sc", "text_normalization:flag:true:s-"}, "45000000", "1440", "2",
                    {"operations_url:text:https://operation.api.cloud.yandex.net/operations:--"})},
        {ProviderKind::asr, "assemblyai", liveTail},
        {ProviderKind::asr, "anthropic", liveTail},
        {static_cast<ProviderKind>(7), "deepgram",
         recogniser({"multichannel:flag:true:s-", "diarisation:flag:true:s-"}, "2147483648", "0", "2", {})},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(knobLines(knobsFor(row.kind, row.type)), row.knobs)
            << toString(row.kind) << " " << row.type;
    }
}

TEST(KnobsFor, GivesAListTheCallerMayChangeWithoutTouchingTheCatalogue) {
    std::vector<ProviderKnob> knobs = knobsFor(ProviderKind::llm, "openai");
    knobs.front().fallback = "1.5";
    EXPECT_EQ(knobsFor(ProviderKind::llm, "openai").front().fallback, "0");
}

TEST(KnobValue, PrefersTheFirstParameterThenTheKnobsFallback) {
    const std::vector<ProviderKnob> knobs = knobsFor(ProviderKind::llm, "openai");
    struct Row {
        Params params;
        std::string name;
        std::string value;
    };
    const std::vector<Row> rows = {
        {{{"temperature", ""}}, "temperature", ""},
        {{}, "temperature", "0"},
        {{{"other", "x"}}, "nothing", ""},
        {{{"max_output", "100"}, {"max_output", "200"}}, "max_output", "100"},
        {{{"stranger", "kept"}}, "stranger", "kept"},
        {{{"Temperature", "9"}}, "temperature", "0"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(knobValue(row.params, knobs, row.name), row.value) << row.name;
    }
}

TEST(KnobIn, FindsTheFirstKnobOfTheNameOrNone) {
    const std::vector<ProviderKnob> knobs = {
        {"a", ProviderKnobKind::number, "1", false, false},
        {"a", ProviderKnobKind::text, "2", true, true},
    };
    ASSERT_NE(knobIn(knobs, "a"), nullptr);
    EXPECT_EQ(knobIn(knobs, "a")->fallback, "1");
    EXPECT_EQ(knobIn(knobs, "b"), nullptr);
    EXPECT_TRUE(isKnob(knobs, "a"));
    EXPECT_FALSE(isKnob(knobs, "A"));
    EXPECT_FALSE(isKnob({}, "a"));
    EXPECT_EQ(knobValue({}, knobs, "a"), "1");
}

TEST(ProviderKnobKindText, NamesEachKindAndUnknownOutsideTheTable) {
    EXPECT_EQ(toString(ProviderKnobKind::number), "number");
    EXPECT_EQ(toString(ProviderKnobKind::decimal), "decimal");
    EXPECT_EQ(toString(ProviderKnobKind::flag), "flag");
    EXPECT_EQ(toString(ProviderKnobKind::text), "text");
    EXPECT_EQ(toString(static_cast<ProviderKnobKind>(4)), "unknown");
}

}  // namespace
}  // namespace tovalin::core
