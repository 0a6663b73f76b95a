#include "tovalin/core/processing/automation_rules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

#include "processing/automation_reader.h"
#include "foundation/enum_fallback.h"
#include "foundation/enum_texts.h"
#include "tovalin/core/settings/starter_content.h"

namespace tovalin::core {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr std::array<std::string_view, 10> kFieldTexts{"direction", "account", "duration", "number",
                                                       "category",  "tag",     "language", "red_flag",
                                                       "hour",      "source"};
constexpr std::array<std::string_view, 7> kOpTexts{"is",      "is_not",  "contains", "at_least",
                                                   "at_most", "present", "absent"};
constexpr std::array<std::string_view, 4> kActionTexts{"transcribe", "generate", "tag", "stop"};

const std::vector<std::string>* listFact(ConditionField field, const PipelineFacts& facts) {
    if (field == ConditionField::tag) {
        return &facts.tags;
    }
    if (field == ConditionField::redFlag) {
        return &facts.redFlags;
    }
    return nullptr;
}

// The text of a text fact; list facts and unknown fields read as the empty text.
std::string textFact(ConditionField field, const PipelineFacts& facts) {
    switch (field) {
        case ConditionField::direction:
            return facts.direction == CallDirection::incoming ? "in" : "out";
        case ConditionField::account:
            return facts.account;
        case ConditionField::duration:
            return std::to_string(facts.durationSeconds);
        case ConditionField::number:
            return facts.number;
        case ConditionField::category:
            return facts.category;
        case ConditionField::language:
            return facts.language;
        case ConditionField::hour:
            return facts.hour < 0 ? std::string{} : std::to_string(facts.hour);
        case ConditionField::source:
            return std::string{toString(facts.source)};
        case ConditionField::tag:
        case ConditionField::redFlag:
            break;
    }
    return {};
}

bool listHolds(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Base-10 signed 64-bit, consumed whole; leading blanks and a sign are allowed.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(first);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

bool present(const Condition& condition, const PipelineFacts& facts) {
    if (const auto* list = listFact(condition.field, facts)) {
        return condition.value.empty() ? !list->empty() : listHolds(*list, condition.value);
    }
    return !textFact(condition.field, facts).empty();
}

bool is(const Condition& condition, const PipelineFacts& facts) {
    if (const auto* list = listFact(condition.field, facts)) {
        return listHolds(*list, condition.value);
    }
    return textFact(condition.field, facts) == condition.value;
}

std::string textMember(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string{};
}

}  // namespace

std::string_view toString(ConditionField field) {
    return enum_texts::textOr(field, kFieldTexts, 4);
}

std::string_view toString(ConditionOp op) {
    return enum_texts::textOr(op, kOpTexts, 0);
}

std::string_view toString(Action action) {
    return enum_texts::textOr(action, kActionTexts, 1);
}

std::optional<ConditionField> parseConditionField(std::string_view text) {
    return enum_texts::valueOf<ConditionField>(text, kFieldTexts);
}

std::optional<ConditionOp> parseConditionOp(std::string_view text) {
    return enum_texts::valueOf<ConditionOp>(text, kOpTexts);
}

std::optional<Action> parseAction(std::string_view text) {
    return enum_texts::valueOf<Action>(text, kActionTexts);
}

bool holds(const Condition& condition, const PipelineFacts& facts) {
    switch (condition.op) {
        case ConditionOp::is:
            return is(condition, facts);
        case ConditionOp::isNot:
            return !is(condition, facts);
        case ConditionOp::contains:
            if (const auto* list = listFact(condition.field, facts)) {
                return listHolds(*list, condition.value);
            }
            return !condition.value.empty() &&
                   textFact(condition.field, facts).find(condition.value) != std::string::npos;
        case ConditionOp::present:
            return present(condition, facts);
        case ConditionOp::absent:
            return !present(condition, facts);
        case ConditionOp::atLeast:
        case ConditionOp::atMost: {
            const auto wanted = wholeNumber(condition.value);
            const auto fact = wholeNumber(textFact(condition.field, facts));
            if (!wanted || !fact) {
                return false;
            }
            return condition.op == ConditionOp::atLeast ? *fact >= *wanted : *fact <= *wanted;
        }
    }
    return false;
}

bool matches(const std::vector<Condition>& conditions, const PipelineFacts& facts) {
    return std::all_of(conditions.begin(), conditions.end(),
                       [&facts](const Condition& condition) { return holds(condition, facts); });
}

std::string encodeConditions(const std::vector<Condition>& conditions) {
    if (conditions.empty()) {
        return {};
    }
    OrderedJson array = OrderedJson::array();
    for (const Condition& condition : conditions) {
        OrderedJson object = OrderedJson::object();
        object["field"] = toString(condition.field);
        object["op"] = toString(condition.op);
        object["value"] = condition.value;
        array.push_back(std::move(object));
    }
    return array.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::vector<Condition> decodeConditions(std::string_view text) {
    std::vector<Condition> conditions;
    if (text.empty()) {
        return conditions;
    }
    const Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!document.is_array()) {
        return conditions;
    }
    conditions.reserve(document.size());
    for (const Json& element : document) {
        if (!element.is_object()) {
            return {};
        }
        const auto field = parseConditionField(textMember(element, "field"));
        const auto op = parseConditionOp(textMember(element, "op"));
        if (!field || !op) {
            return {};
        }
        conditions.push_back(Condition{*field, *op, textMember(element, "value")});
    }
    return conditions;
}

std::vector<Automation> automationsFrom(const Json& list) {
    std::vector<Automation> rules;
    if (!list.is_array()) {
        return rules;
    }
    for (const Json& element : list) {
        if (!element.is_object()) {
            continue;
        }
        const auto action = parseAction(textMember(element, "action"));
        std::string code = textMember(element, "code");
        if (!action || code.empty()) {
            continue;
        }
        Automation rule;
        rule.code = std::move(code);
        rule.name = textMember(element, "name");
        rule.action = *action;
        if (const auto ordinal = element.find("ordinal");
            ordinal != element.end() && ordinal->is_number_integer()) {
            rule.ordinal = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                ordinal->get<std::int64_t>(), std::numeric_limits<std::int32_t>::min(),
                std::numeric_limits<std::int32_t>::max()));
        }
        rule.templateCode = textMember(element, "prompt");
        rule.tagCode = textMember(element, "tag");
        if (const auto enabled = element.find("enabled"); enabled != element.end() && enabled->is_boolean()) {
            rule.enabled = enabled->get<bool>();
        }
        rule.builtIn = true;
        if (const auto conditions = element.find("conditions");
            conditions != element.end() && conditions->is_array()) {
            rule.conditions =
                decodeConditions(conditions->dump(-1, ' ', false, Json::error_handler_t::replace));
        }
        rules.push_back(std::move(rule));
    }
    return rules;
}

std::vector<Automation> shippedAutomations(std::string_view language) {
    return automationsFrom(content::listOf(language, "automations"));
}

}  // namespace tovalin::core
