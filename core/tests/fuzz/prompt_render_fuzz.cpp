// A prompt template as a person may write it: every unknown name is listed once, and rendering takes
// time in proportion to the template.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "tovalin/core/processing/prompt_render.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tovalin::core::PromptTemplate prompt;
    prompt.body.assign(reinterpret_cast<const char*>(data), size);
    tovalin::core::PromptContext context;
    context.transcript = "{{transcript}} {{question}}";
    context.language = "de";
    const tovalin::core::RenderedPrompt rendered = tovalin::core::renderPrompt(prompt, context, "en");
    const std::set<std::string> unknown(rendered.notPlaceholders.begin(), rendered.notPlaceholders.end());
    const std::set<std::string> empty(rendered.emptyNames.begin(), rendered.emptyNames.end());
    if (unknown.size() != rendered.notPlaceholders.size() || empty.size() != rendered.emptyNames.size() ||
        (!unknown.empty() && !rendered.messages.empty())) {
        std::abort();
    }
    return 0;
}
