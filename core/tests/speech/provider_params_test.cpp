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

}  // namespace
}  // namespace tovalin::core
