#include "tovalin/core/processing/answer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/core/processing/llm_provider.h"
#include "tovalin/core/settings/starter_content.h"

namespace tovalin::core {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr std::string_view kNothing = "the model answered with nothing";
constexpr std::string_view kNotInShape = kAnswerNotInShape;

// Letters and digits only, small: "atMs", "AT-MS" and "at ms" all read as "atms".
std::string reducedName(std::string_view name) {
    std::string reduced;
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z') {
            reduced += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            reduced += c;
        }
    }
    return reduced;
}

// The exact member when there is one, whatever its value; otherwise the first member, in name
// order, spelt the same but for case and punctuation.
const Json* fieldIn(const Json& value, std::string_view name) {
    if (!value.is_object()) {
        return nullptr;
    }
    if (const auto exact = value.find(name); exact != value.end()) {
        return &*exact;
    }
    const std::string wanted = reducedName(name);
    if (wanted.empty()) {
        return nullptr;
    }
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (reducedName(member.key()) == wanted) {
            return &*member;
        }
    }
    return nullptr;
}

std::string compact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string textOf(const Json* member) {
    if (member == nullptr || member->is_null()) {
        return {};
    }
    return member->is_string() ? member->get<std::string>() : compact(*member);
}

std::string textIn(const Json& value, std::string_view name) {
    return textOf(fieldIn(value, name));
}

// A number held to the range of the target before it is converted, so no value overflows.
template <typename Whole>
Whole heldTo(double number) {
    constexpr auto lowest = static_cast<double>(std::numeric_limits<Whole>::min());
    constexpr auto highest = static_cast<double>(std::numeric_limits<Whole>::max());
    if (number <= lowest) {
        return std::numeric_limits<Whole>::min();
    }
    if (number >= highest) {
        return std::numeric_limits<Whole>::max();
    }
    return static_cast<Whole>(number);
}

// An integer number; JSON's non-negative integers arrive unsigned and may pass the signed range.
std::int64_t wholeOf(const Json& number) {
    if (number.is_number_unsigned()) {
        return static_cast<std::int64_t>(
            std::min<std::uint64_t>(number.get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()));
    }
    return number.get<std::int64_t>();
}

std::optional<std::int32_t> scoreIn(const Json& value, std::string_view name) {
    const Json* member = fieldIn(value, name);
    if (member == nullptr || !member->is_number()) {
        return std::nullopt;
    }
    if (member->is_number_float()) {
        // std::round takes halves away from zero.
        return heldTo<std::int32_t>(std::round(member->get<double>()));
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(wholeOf(*member),
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::optional<std::int64_t> timeOf(const Json& value) {
    const Json* member = fieldIn(value, "at_ms");
    if (member == nullptr || !member->is_number()) {
        return std::nullopt;
    }
    const std::int64_t moment = member->is_number_float()
                                    ? heldTo<std::int64_t>(std::trunc(member->get<double>()))
                                    : wholeOf(*member);
    if (moment < 0) {
        return std::nullopt;
    }
    return moment;
}

std::vector<AnswerEvidence> evidenceIn(const Json& value, std::string_view name) {
    std::vector<AnswerEvidence> quotes;
    const Json* member = fieldIn(value, name);
    if (member == nullptr || !member->is_array()) {
        return quotes;
    }
    for (const Json& element : *member) {
        if (!element.is_object()) {
            continue;
        }
        AnswerEvidence quote{timeOf(element), textIn(element, "quote")};
        if (!quote.quote.empty()) {
            quotes.push_back(std::move(quote));
        }
    }
    return quotes;
}

const Json* arrayIn(const Json& value, std::string_view name) {
    const Json* member = fieldIn(value, name);
    return member != nullptr && member->is_array() ? member : nullptr;
}

// Reading fails with the first sentence that applies; an empty text means the fields were read.
std::string readList(const Json& value, Answer& answer) {
    const Json* items = arrayIn(value, "items");
    if (items == nullptr) {
        return "the answer carried no list of items";
    }
    for (const Json& element : *items) {
        AnswerItem item;
        if (element.is_object()) {
            item = {textIn(element, "text"), textIn(element, "owner"), textIn(element, "due")};
        } else if (element.is_string()) {
            item.text = element.get<std::string>();
        }
        if (!item.text.empty()) {
            answer.items.push_back(std::move(item));
        }
    }
    return {};
}

std::string readLabels(const Json& value, Answer& answer) {
    const Json* labels = arrayIn(value, "labels");
    if (labels == nullptr) {
        return "the answer carried no codes";
    }
    for (const Json& element : *labels) {
        AnswerLabel label;
        if (element.is_object()) {
            label.code = textIn(element, "code");
            if (const Json* confidence = fieldIn(element, "confidence");
                confidence != nullptr && confidence->is_number()) {
                label.confidence = std::clamp(confidence->get<double>(), 0.0, 1.0);
            }
        } else if (element.is_string()) {
            label.code = element.get<std::string>();
        }
        if (!label.code.empty()) {
            answer.labels.push_back(std::move(label));
        }
    }
    return {};
}

std::string readScore(const Json& value, Answer& answer) {
    answer.score = scoreIn(value, "score");
    if (!answer.score) {
        return "the answer carried no score";
    }
    answer.rationale = textIn(value, "rationale");
    answer.evidence = evidenceIn(value, "evidence");
    return {};
}

std::string readRubric(const Json& value, Answer& answer) {
    answer.score = scoreIn(value, "overall");
    if (!answer.score) {
        return "the answer carried no overall score";
    }
    answer.rationale = textIn(value, "rationale");
    if (const Json* criteria = arrayIn(value, "criteria")) {
        for (const Json& element : *criteria) {
            if (!element.is_object()) {
                continue;
            }
            AnswerCriterion criterion{textIn(element, "name"), textIn(element, "verdict"),
                                      textIn(element, "note")};
            if (!criterion.name.empty()) {
                answer.criteria.push_back(std::move(criterion));
            }
        }
    }
    if (answer.criteria.empty()) {
        return "the answer judged no criteria";
    }
    return {};
}

std::string readFlags(const Json& value, Answer& answer) {
    const Json* flags = arrayIn(value, "flags");
    if (flags == nullptr) {
        return "the answer carried no flags";
    }
    for (const Json& element : *flags) {
        if (!element.is_object()) {
            continue;
        }
        AnswerFlag flag;
        flag.code = textIn(element, "code");
        flag.severity = parseSeverity(textIn(element, "severity")).value_or(Severity::medium);
        flag.evidence = textIn(element, "evidence");
        flag.atMs = timeOf(element);
        if (!flag.code.empty()) {
            answer.flags.push_back(std::move(flag));
        }
    }
    return {};
}

std::string readQa(const Json& value, Answer& answer) {
    answer.text = textIn(value, "answer");
    if (answer.text.empty()) {
        return "the answer said nothing";
    }
    answer.evidence = evidenceIn(value, "citations");
    return {};
}

void addMoment(OrderedJson& object, const std::optional<std::int64_t>& atMs) {
    if (atMs) {
        object["at_ms"] = *atMs;
    }
}

OrderedJson quotesJson(const std::vector<AnswerEvidence>& quotes) {
    OrderedJson list = OrderedJson::array();
    for (const AnswerEvidence& quote : quotes) {
        OrderedJson object = OrderedJson::object();
        object["quote"] = quote.quote;
        addMoment(object, quote.atMs);
        list.push_back(std::move(object));
    }
    return list;
}

// Built from the fields read, not from the model's text, so every later reader sees one form.
OrderedJson normalised(const Answer& answer) {
    OrderedJson object = OrderedJson::object();
    switch (answer.shape) {
        case AnswerShape::list: {
            OrderedJson items = OrderedJson::array();
            for (const AnswerItem& item : answer.items) {
                items.push_back(OrderedJson{{"text", item.text}, {"owner", item.owner}, {"due", item.due}});
            }
            object["items"] = std::move(items);
            break;
        }
        case AnswerShape::labels: {
            OrderedJson labels = OrderedJson::array();
            for (const AnswerLabel& label : answer.labels) {
                OrderedJson entry = OrderedJson::object();
                entry["code"] = label.code;
                if (label.confidence) {
                    entry["confidence"] = *label.confidence;
                }
                labels.push_back(std::move(entry));
            }
            object["labels"] = std::move(labels);
            break;
        }
        case AnswerShape::score:
            object["score"] = answer.score.value_or(0);
            object["rationale"] = answer.rationale;
            object["evidence"] = quotesJson(answer.evidence);
            break;
        case AnswerShape::rubric: {
            object["overall"] = answer.score.value_or(0);
            object["rationale"] = answer.rationale;
            OrderedJson criteria = OrderedJson::array();
            for (const AnswerCriterion& criterion : answer.criteria) {
                criteria.push_back(OrderedJson{
                    {"name", criterion.name}, {"verdict", criterion.verdict}, {"note", criterion.note}});
            }
            object["criteria"] = std::move(criteria);
            break;
        }
        case AnswerShape::flags: {
            OrderedJson flags = OrderedJson::array();
            for (const AnswerFlag& flag : answer.flags) {
                OrderedJson entry = OrderedJson::object();
                entry["code"] = flag.code;
                entry["severity"] = toString(flag.severity);
                entry["evidence"] = flag.evidence;
                addMoment(entry, flag.atMs);
                flags.push_back(std::move(entry));
            }
            object["flags"] = std::move(flags);
            break;
        }
        case AnswerShape::qa:
            object["answer"] = answer.text;
            object["citations"] = quotesJson(answer.evidence);
            break;
        case AnswerShape::plain:
        case AnswerShape::json:
        case AnswerShape::moments:
            break;
    }
    return object;
}

Answer failed(AnswerShape shape, std::string_view error) {
    Answer answer;
    answer.shape = shape;
    answer.error = std::string{error};
    return answer;
}

template <typename Coded>
std::vector<std::string> codesNotIn(const std::vector<Coded>& coded,
                                    const std::vector<TaxonomyEntry>& entries, std::int32_t* dropped) {
    std::vector<std::string> codes;
    std::vector<std::string_view> refused;
    for (const Coded& one : coded) {
        const std::string& code = one.code;
        const bool defined = std::any_of(entries.begin(), entries.end(),
                                         [&code](const TaxonomyEntry& entry) { return entry.code == code; });
        if (defined) {
            continue;
        }
        // A model's text becomes a dictionary suggestion only when it could be a code at all.
        if (!validTaxonomyCode(code)) {
            if (std::find(refused.begin(), refused.end(), code) == refused.end()) {
                refused.push_back(code);
            }
            continue;
        }
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) {
            codes.push_back(code);
        }
    }
    if (dropped != nullptr) {
        *dropped = static_cast<std::int32_t>(refused.size());
    }
    return codes;
}

}  // namespace

Answer readAnswer(AnswerShape shape, std::string_view text) {
    if (shape == AnswerShape::plain) {
        constexpr std::string_view kWhite = " \t\n\v\f\r";
        const auto first = text.find_first_not_of(kWhite);
        if (first == std::string_view::npos) {
            return failed(shape, kNothing);
        }
        Answer answer;
        answer.text = std::string{text.substr(first, text.find_last_not_of(kWhite) - first + 1)};
        return answer;
    }
    const std::string candidate = firstJsonValue(text);
    if (candidate.empty()) {
        return failed(shape, kNotInShape);
    }
    const Json value = json_guard::parsed(candidate);
    if (value.is_discarded()) {
        return failed(shape, kNotInShape);
    }
    Answer answer;
    answer.shape = shape;
    std::string error;
    switch (shape) {
        case AnswerShape::list:
            error = readList(value, answer);
            break;
        case AnswerShape::labels:
            error = readLabels(value, answer);
            break;
        case AnswerShape::score:
            error = readScore(value, answer);
            break;
        case AnswerShape::rubric:
            error = readRubric(value, answer);
            break;
        case AnswerShape::flags:
            error = readFlags(value, answer);
            break;
        case AnswerShape::qa:
            error = readQa(value, answer);
            break;
        case AnswerShape::json:
            answer.json = value.dump(2, ' ', false, Json::error_handler_t::replace);
            return answer;
        case AnswerShape::plain:
        case AnswerShape::moments:
        default:
            answer.json = "null";
            return answer;
    }
    if (!error.empty()) {
        return failed(shape, error);
    }
    answer.json = normalised(answer).dump(2, ' ', false, OrderedJson::error_handler_t::replace);
    return answer;
}

std::vector<std::string> unknownCodes(const std::vector<AnswerLabel>& labels,
                                      const std::vector<TaxonomyEntry>& entries, std::int32_t* dropped) {
    return codesNotIn(labels, entries, dropped);
}

std::vector<std::string> unknownCodes(const std::vector<AnswerFlag>& flags,
                                      const std::vector<TaxonomyEntry>& entries, std::int32_t* dropped) {
    return codesNotIn(flags, entries, dropped);
}

}  // namespace tovalin::core
