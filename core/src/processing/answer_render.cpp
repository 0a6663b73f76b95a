#include "tovalin/core/processing/answer_render.h"

#include <cstdio>

#include "tovalin/core/settings/starter_content.h"

namespace tovalin::core {
namespace {

constexpr std::string_view kDash = " — ";

template <typename Entry>
const Entry* entryAt(const std::vector<Entry>& list, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(index)];
}

std::string codeName(const AnswerWords& words, std::string_view kind, const std::string& code) {
    return words.codeTitle ? words.codeTitle(kind, code) : code;
}

std::string listEntry(const AnswerItem& item) {
    std::string text = "• " + item.text;
    if (!item.owner.empty()) {
        text += kDash;
        text += item.owner;
    }
    if (!item.due.empty()) {
        text += " (" + item.due + ")";
    }
    return text;
}

std::string labelEntry(const AnswerLabel& label, const AnswerWords& words) {
    return words.labelKind.empty() ? label.code : codeName(words, words.labelKind, label.code);
}

std::string criterionEntry(const AnswerCriterion& criterion, const AnswerWords& words) {
    std::string text = criterion.name + ": ";
    text += words.verdictWord ? words.verdictWord(criterion.verdict) : criterion.verdict;
    if (!criterion.note.empty()) {
        text += kDash;
        text += criterion.note;
    }
    return text;
}

std::string flagEntry(const AnswerFlag& flag, const AnswerWords& words) {
    std::string text = codeName(words, "red_flag", flag.code) + " (";
    text += words.severityWord ? words.severityWord(flag.severity) : std::string{toString(flag.severity)};
    text += ")";
    if (!flag.evidence.empty()) {
        text += ": " + flag.evidence;
    }
    if (flag.atMs) {
        text += kDash;
        text += atText(*flag.atMs);
    }
    return text;
}

std::string quoteEntry(const AnswerEvidence& quote) {
    std::string text = "“" + quote.quote + "”";
    if (quote.atMs) {
        text += kDash;
        text += atText(*quote.atMs);
    }
    return text;
}

}  // namespace

std::string atText(std::int64_t milliseconds) {
    const long long seconds = milliseconds < 0 ? 0 : static_cast<long long>(milliseconds / 1000);
    char text[48];
    std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    return text;
}

std::string renderAnswerEntry(const Answer& answer, std::int32_t index, const AnswerWords& words) {
    switch (answer.shape) {
        case AnswerShape::list:
            if (const auto* item = entryAt(answer.items, index)) {
                return listEntry(*item);
            }
            break;
        case AnswerShape::labels:
            if (const auto* label = entryAt(answer.labels, index)) {
                return labelEntry(*label, words);
            }
            break;
        case AnswerShape::rubric:
            if (const auto* criterion = entryAt(answer.criteria, index)) {
                return criterionEntry(*criterion, words);
            }
            break;
        case AnswerShape::flags:
            if (const auto* flag = entryAt(answer.flags, index)) {
                return flagEntry(*flag, words);
            }
            break;
        case AnswerShape::score:
        case AnswerShape::qa:
            if (const auto* quote = entryAt(answer.evidence, index)) {
                return quoteEntry(*quote);
            }
            break;
        case AnswerShape::plain:
        case AnswerShape::json:
        case AnswerShape::moments:
            break;
    }
    return {};
}

std::string renderAnswer(const Answer& answer, const AnswerWords& words) {
    std::string text;
    switch (answer.shape) {
        case AnswerShape::plain:
        case AnswerShape::moments:
            return answer.text;
        case AnswerShape::json:
            return answer.json;
        case AnswerShape::list:
            for (const AnswerItem& item : answer.items) {
                text += listEntry(item) + "\n";
            }
            return text;
        case AnswerShape::labels:
            for (std::size_t i = 0; i < answer.labels.size(); ++i) {
                text += (i == 0 ? "" : ", ") + labelEntry(answer.labels[i], words);
            }
            return text;
        case AnswerShape::flags:
            for (const AnswerFlag& flag : answer.flags) {
                text += flagEntry(flag, words) + "\n";
            }
            return text;
        case AnswerShape::score:
        case AnswerShape::rubric:
            text = std::to_string(answer.score.value_or(0));
            if (!answer.rationale.empty()) {
                text += "\n\n" + answer.rationale;
            }
            if (answer.shape == AnswerShape::score) {
                for (const AnswerEvidence& quote : answer.evidence) {
                    text += "\n\n" + quoteEntry(quote);
                }
                return text;
            }
            // A blank line before the criteria, then one to a line.
            text += "\n";
            for (const AnswerCriterion& criterion : answer.criteria) {
                text += "\n" + criterionEntry(criterion, words);
            }
            return text;
        case AnswerShape::qa:
            text = answer.text;
            for (const AnswerEvidence& quote : answer.evidence) {
                text += "\n\n" + quoteEntry(quote);
            }
            return text;
    }
    return text;
}

}  // namespace tovalin::core
