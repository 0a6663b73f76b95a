#include "tovalin/core/processing/automation_rules.h"

#include "processing/automation_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

using Json = nlohmann::json;

TEST(AutomationTexts, ConditionFieldsReadAndWriteTheirTexts) {
    const std::vector<std::string> texts = {"direction", "account",  "duration", "number", "category",
                                            "tag",       "language", "red_flag", "hour",   "source"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(toString(static_cast<ConditionField>(i)), texts[i]);
        EXPECT_EQ(parseConditionField(texts[i]), static_cast<ConditionField>(i)) << texts[i];
    }
    EXPECT_EQ(toString(static_cast<ConditionField>(10)), "category");
    EXPECT_EQ(toString(static_cast<ConditionField>(-1)), "category");
    for (const std::string text : {"", "Direction", "red-flag", "redFlag", " hour"}) {
        EXPECT_EQ(parseConditionField(text), std::nullopt) << text;
    }
}

TEST(AutomationTexts, ConditionOperatorsReadAndWriteTheirTexts) {
    const std::vector<std::string> texts = {"is",      "is_not",  "contains", "at_least",
                                            "at_most", "present", "absent"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(toString(static_cast<ConditionOp>(i)), texts[i]);
        EXPECT_EQ(parseConditionOp(texts[i]), static_cast<ConditionOp>(i)) << texts[i];
    }
    EXPECT_EQ(toString(static_cast<ConditionOp>(7)), "is");
    for (const std::string text : {"", "IS", "is-not", "isNot"}) {
        EXPECT_EQ(parseConditionOp(text), std::nullopt) << text;
    }
}

TEST(AutomationTexts, ActionsReadAndWriteTheirTexts) {
    const std::vector<std::string> texts = {"transcribe", "generate", "tag", "stop"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(toString(static_cast<Action>(i)), texts[i]);
        EXPECT_EQ(parseAction(texts[i]), static_cast<Action>(i)) << texts[i];
    }
    EXPECT_EQ(toString(static_cast<Action>(4)), "generate");
    EXPECT_EQ(toString(static_cast<Action>(-2)), "generate");
    for (const std::string text : {"", "prompt", "Stop"}) {
        EXPECT_EQ(parseAction(text), std::nullopt) << text;
    }
}

PipelineFacts salesCall() {
    PipelineFacts facts;
    facts.recordingId = "r-1";
    facts.direction = CallDirection::incoming;
    facts.account = "acc-1";
    facts.durationSeconds = 60;
    facts.number = "+4912345";
    facts.category = "sales";
    facts.tags = {"vip", "renewal"};
    facts.redFlags = {"threat"};
    facts.language = "de";
    facts.hour = 9;
    facts.source = RecordingSource::imported;
    return facts;
}

TEST(ConditionHolds, FollowsEachOperatorOverTextAndListFacts) {
    struct Row {
        Condition condition;
        bool holds;
    };
    using F = ConditionField;
    using O = ConditionOp;
    const std::vector<Row> rows = {
        {{F::category, O::is, "sales"}, true},
        {{F::category, O::is, "Sales"}, false},
        {{F::category, O::isNot, "Sales"}, true},
        {{F::category, O::contains, "sal"}, true},
        {{F::category, O::contains, ""}, false},
        {{F::direction, O::is, "in"}, true},
        {{F::direction, O::is, "incoming"}, false},
        {{F::source, O::is, "imported"}, true},
        {{F::hour, O::is, "9"}, true},
        {{F::account, O::present, "ignored"}, true},
        {{F::account, O::absent, ""}, false},
        {{F::duration, O::atLeast, "60"}, true},
        {{F::duration, O::atLeast, "61"}, false},
        {{F::duration, O::atMost, "60"}, true},
        {{F::duration, O::atMost, "59"}, false},
        {{F::duration, O::atLeast, " +60"}, true},
        {{F::duration, O::atLeast, "-5"}, true},
        {{F::duration, O::atLeast, "60s"}, false},
        {{F::duration, O::atLeast, "60 "}, false},
        {{F::duration, O::atLeast, ""}, false},
        {{F::duration, O::atLeast, "+-1"}, false},
        {{F::duration, O::atLeast, "99999999999999999999"}, false},
        {{F::number, O::atLeast, "0"}, true},
        {{F::category, O::atMost, "100"}, false},
        {{F::tag, O::is, "vip"}, true},
        {{F::tag, O::is, "vi"}, false},
        {{F::tag, O::contains, "vi"}, false},
        {{F::tag, O::contains, "renewal"}, true},
        {{F::tag, O::isNot, "vip"}, false},
        {{F::tag, O::present, ""}, true},
        {{F::tag, O::present, "churn"}, false},
        {{F::tag, O::absent, "churn"}, true},
        {{F::tag, O::atLeast, "0"}, false},
        {{F::redFlag, O::is, "threat"}, true},
        {{F::redFlag, O::absent, ""}, false},
        {{F::category, static_cast<O>(9), "sales"}, false},
    };
    const PipelineFacts facts = salesCall();
    for (const auto& row : rows) {
        EXPECT_EQ(holds(row.condition, facts), row.holds)
            << toString(row.condition.field) << ' ' << toString(row.condition.op) << " '"
            << row.condition.value << "'";
    }
}

TEST(ConditionHolds, ReadsAnUnfilledHourAndOutgoingDirectionAsTheirTexts) {
    PipelineFacts facts = salesCall();
    facts.hour = -1;
    facts.direction = CallDirection::outgoing;
    facts.tags.clear();
    facts.durationSeconds = 59;
    struct Row {
        Condition condition;
        bool holds;
    };
    const std::vector<Row> rows = {
        {{ConditionField::hour, ConditionOp::present, ""}, false},
        {{ConditionField::hour, ConditionOp::absent, ""}, true},
        {{ConditionField::hour, ConditionOp::is, ""}, true},
        {{ConditionField::direction, ConditionOp::is, "out"}, true},
        {{ConditionField::tag, ConditionOp::present, ""}, false},
        {{ConditionField::tag, ConditionOp::absent, ""}, true},
        {{ConditionField::duration, ConditionOp::atLeast, "60"}, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(holds(row.condition, facts), row.holds)
            << toString(row.condition.field) << ' ' << toString(row.condition.op) << " '"
            << row.condition.value << "'";
    }
}

TEST(ConditionsMatch, NeedEveryConditionAndMatchWhenThereAreNone) {
    const PipelineFacts facts = salesCall();
    const Condition sales{ConditionField::category, ConditionOp::is, "sales"};
    const Condition support{ConditionField::category, ConditionOp::is, "support"};
    const Condition vip{ConditionField::tag, ConditionOp::is, "vip"};
    EXPECT_TRUE(matches({}, facts));
    EXPECT_TRUE(matches({sales, vip}, facts));
    EXPECT_FALSE(matches({sales, support}, facts));
    EXPECT_FALSE(matches({support, vip}, facts));
}

TEST(ConditionsText, WritesACompactArrayWithMembersInOrder) {
    struct Row {
        std::vector<Condition> conditions;
        std::string text;
    };
    const std::vector<Row> rows = {
        {{}, ""},
        {{{ConditionField::category, ConditionOp::is, "sales"}},
         R"([{"field":"category","op":"is","value":"sales"}])"},
        {{{ConditionField::redFlag, ConditionOp::isNot, ""},
          {static_cast<ConditionField>(40), static_cast<ConditionOp>(40), "x"}},
         R"([{"field":"red_flag","op":"is_not","value":""},{"field":"category","op":"is","value":"x"}])"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(encodeConditions(row.conditions), row.text) << row.text;
    }
}

TEST(ConditionsText, ReadsEveryConditionOrNoneAtAll) {
    struct Row {
        std::string text;
        std::vector<Condition> conditions;
    };
    const std::vector<Row> rows = {
        {"", {}},
        {"not json", {}},
        {R"({"field":"category","op":"is","value":"x"})", {}},
        {R"([{"field":"category","op":"is","value":"x"},{"field":"weather","op":"is","value":"x"}])", {}},
        {R"([{"field":"category","op":"equals","value":"x"}])", {}},
        {R"([{"op":"is","value":"x"}])", {}},
        {R"([{"field":"category","op":"is","value":"x"},"y"])", {}},
        {R"([{"value":"v","op":"at_least","field":"duration"}])",
         {{ConditionField::duration, ConditionOp::atLeast, "v"}}},
        {R"([{"field":"tag","op":"present"}])", {{ConditionField::tag, ConditionOp::present, ""}}},
        {"[]", {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(decodeConditions(row.text), row.conditions) << row.text;
    }
    const std::vector<Condition> both = {{ConditionField::hour, ConditionOp::atMost, "17"},
                                         {ConditionField::source, ConditionOp::is, "native"}};
    EXPECT_EQ(decodeConditions(encodeConditions(both)), both);
}

TEST(ShippedAutomations, SkipsElementsWithoutACodeOrAKnownActionAndReadsTheRest) {
    const Json list = Json::parse(R"([
        {"code": "transcribe", "action": "transcribe", "ordinal": 0, "name": "Transcribe every conversation"},
        {"code": "summary", "action": "prompt", "ordinal": 10},
        {"action": "generate", "ordinal": 15},
        7,
        {"code": "sales-quality", "action": "generate", "ordinal": 60, "prompt": "sales-quality",
         "conditions": [{"field": "category", "op": "is", "value": "sales"}]},
        {"code": "quiet", "action": "tag", "tag": "short", "enabled": false, "conditions": "not a list"}
    ])");
    const std::vector<Automation> rules = automationsFrom(list);
    ASSERT_EQ(rules.size(), 3U);
    EXPECT_EQ(rules[0].code, "transcribe");
    EXPECT_EQ(rules[0].action, Action::transcribe);
    EXPECT_EQ(rules[0].name, "Transcribe every conversation");
    EXPECT_TRUE(rules[0].enabled);
    EXPECT_TRUE(rules[0].builtIn);
    EXPECT_TRUE(rules[0].id.empty());

    EXPECT_EQ(rules[1].code, "sales-quality");
    EXPECT_EQ(rules[1].ordinal, 60);
    EXPECT_EQ(rules[1].templateCode, "sales-quality");
    EXPECT_EQ(rules[1].conditions,
              (std::vector<Condition>{{ConditionField::category, ConditionOp::is, "sales"}}));

    EXPECT_EQ(rules[2].action, Action::tag);
    EXPECT_EQ(rules[2].tagCode, "short");
    EXPECT_EQ(rules[2].ordinal, 0);
    EXPECT_FALSE(rules[2].enabled);
    EXPECT_TRUE(rules[2].conditions.empty());
}

TEST(ShippedAutomations, ReadNothingFromWhatIsNotAList) {
    EXPECT_TRUE(automationsFrom(Json::object()).empty());
    EXPECT_TRUE(automationsFrom(Json()).empty());
}

}  // namespace
}  // namespace tovalin::core

namespace tovalin::core {
namespace {

// Every language ships the same eight rules; only their names are translated.
TEST(ShippedAutomations, EveryLanguageShipsTheWholeSet) {
    struct Row {
        const char* code;
        Action action;
        std::int32_t ordinal;
        const char* templateCode;
        std::vector<Condition> conditions;
    };
    const std::vector<Row> expected = {
        {"transcribe", Action::transcribe, 0, "", {}},
        {"summary", Action::generate, 10, "summary", {}},
        {"super-summary", Action::generate, 20, "super-summary", {}},
        {"categorise", Action::generate, 30, "categorise", {}},
        {"tags", Action::generate, 40, "tags", {}},
        {"red-flags", Action::generate, 50, "red-flags", {}},
        {"sales-quality", Action::generate, 60, "sales-quality", {{ConditionField::category, ConditionOp::is, "sales"}}},
        {"support-quality", Action::generate, 70, "support-quality",
         {{ConditionField::category, ConditionOp::is, "support"}}},
    };
    for (const char* language : {"bg", "cs", "da", "de", "el", "en", "es", "et", "fi", "fr",
                                 "hr", "hu", "id", "it", "lt", "lv", "nb", "nl", "pl", "pt",
                                 "ro", "ru", "sk", "sl", "sr", "sr_Latn", "sv", "tr", "uk", "vi"}) {
        const std::vector<Automation> rules = shippedAutomations(language);
        ASSERT_EQ(rules.size(), expected.size()) << language;
        for (std::size_t i = 0; i < rules.size(); ++i) {
            EXPECT_EQ(rules[i].code, expected[i].code) << language;
            EXPECT_EQ(rules[i].action, expected[i].action) << language << " " << expected[i].code;
            EXPECT_EQ(rules[i].ordinal, expected[i].ordinal) << language;
            EXPECT_EQ(rules[i].templateCode, expected[i].templateCode) << language;
            EXPECT_EQ(rules[i].conditions, expected[i].conditions) << language << " " << expected[i].code;
            EXPECT_TRUE(rules[i].enabled && rules[i].builtIn) << language;
            EXPECT_FALSE(rules[i].name.empty()) << language;
        }
    }
    EXPECT_EQ(shippedAutomations("en")[6].name, "Assess it, if it was a sale");
}

}  // namespace
}  // namespace tovalin::core
