// A model's answer read in each shape: the JSON value found is a part of the text, and reading it
// ends in an answer or a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tovalin/core/processing/answer.h"
#include "tovalin/core/processing/llm_provider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    using tovalin::core::AnswerShape;
    constexpr AnswerShape kShapes[] = {AnswerShape::plain,  AnswerShape::list,  AnswerShape::labels,
                                       AnswerShape::score,  AnswerShape::rubric, AnswerShape::flags,
                                       AnswerShape::qa,     AnswerShape::json,  AnswerShape::moments};
    const AnswerShape shape = kShapes[data[0] % (sizeof kShapes / sizeof kShapes[0])];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string found = tovalin::core::firstJsonValue(text);
    if (!found.empty() && text.find(found) == std::string_view::npos) {
        std::abort();
    }
    tovalin::core::readAnswer(shape, text);
    return 0;
}
