#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/processing/llm_provider.h"
#include "tovalin/core/processing/prompt_render.h"
#include "tovalin/core/processing/prompt_template.h"

namespace tovalin::core {

// What a caller keeps free of a model's window.
struct FoldBudget {
    std::int32_t answerTokens = 1024;  // below 1 counts as 1
    double margin = 0.1;               // share of the window; held to [0, 0.5]
};

// One request of a plan.
struct GenerationStep {
    RenderedPrompt prompt;
    std::int32_t part = 1;  // from 1
    std::int32_t parts = 1;

    friend bool operator==(const GenerationStep&, const GenerationStep&) = default;
};

// How one template is sent about one conversation: in one request, or in consecutive parts of the
// conversation whose answers are folded into one by a last request.
struct GenerationPlan {
    std::vector<GenerationStep> steps;  // empty when refused
    bool folded = false;
    std::string refusal;  // why no plan is possible

    friend bool operator==(const GenerationPlan&, const GenerationPlan&) = default;
};

// Measures with estimateTokens and renders with renderPrompt; reads no store, safe on any thread.
GenerationPlan planGeneration(const PromptTemplate& prompt, const PromptContext& context,
                              const LlmCapabilities& capabilities, std::string_view interfaceLanguage,
                              const FoldBudget& budget);
// The answer limit to send with the prompt; 0 when the model states no largest answer.
std::int32_t answerRoomFor(const RenderedPrompt& prompt, const LlmCapabilities& capabilities,
                           const FoldBudget& budget);
// The prompt that folds partial answers, in order, into one answer of the template's shape.
RenderedPrompt foldAnswers(const PromptTemplate& prompt, const std::vector<std::string>& answers,
                           const PromptContext& context, std::string_view interfaceLanguage);
// Every piece between line feeds, empty ones included; a trailing line feed adds no turn.
std::vector<std::string> turnsOf(std::string_view transcript);

}  // namespace tovalin::core
