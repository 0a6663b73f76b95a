#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "tovalin/core/processing/answer.h"

namespace tovalin::core {

// The words an answer is shown with that the answer itself does not hold; with none set the codes
// and stable texts appear.
struct AnswerWords {
    // The name of a dictionary code of a taxonomy kind text ("category", "tag", "red_flag").
    std::function<std::string(std::string_view kind, std::string_view code)> codeTitle;
    std::function<std::string(Severity severity)> severityWord;
    std::function<std::string(std::string_view verdict)> verdictWord;
    std::string labelKind;  // the kind the labels' codes are of; empty shows them as codes
};

// An answer as readable text.
std::string renderAnswer(const Answer& answer, const AnswerWords& words);
// One entry of the list the shape shows entry by entry; empty outside that list.
std::string renderAnswerEntry(const Answer& answer, std::int32_t index, const AnswerWords& words);
// Minutes, a colon and two-digit seconds; a negative moment counts as 0.
std::string atText(std::int64_t milliseconds);

}  // namespace tovalin::core
