#include "tovalin/core/processing/generation_plan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tovalin::core {
namespace {

constexpr std::string_view kPlaceholderRefusal = "the prompt uses something that is not a placeholder: ";
constexpr std::string_view kNoRoom =
    "the model's window has no room left for a prompt once the answer is allowed for";
constexpr std::string_view kPromptTooLong =
    "the prompt is longer than the model's window before any of the conversation is added to it";
constexpr std::string_view kNothingToRead = "there is nothing to read";
constexpr std::string_view kTurnTooLong =
    "one turn of the conversation is longer than the model will read at once";
constexpr std::string_view kFoldText =
    "Below are answers about consecutive parts of one telephone call, in order. They are not separate calls. "
    "Produce a single answer of the same kind about the call as a whole, under the same rules the parts were "
    "answered under, including how often a thing may appear in it. Where several parts say the same thing, "
    "that "
    "is one entry and not several; where they disagree, follow the later part.";

// The share of the window kept free, to the nearest whole token, halves away from zero.
std::int64_t marginTokens(const FoldBudget& budget, std::int64_t window) {
    return std::llround(std::clamp(budget.margin, 0.0, 0.5) * static_cast<double>(window));
}

GenerationPlan refused(std::string_view sentence) {
    GenerationPlan plan;
    plan.refusal = std::string(sentence);
    return plan;
}

PromptContext withoutConversation(const PromptContext& context) {
    PromptContext bare = context;
    bare.transcript.clear();
    bare.transcriptNear.clear();
    bare.transcriptFar.clear();
    return bare;
}

}  // namespace

std::vector<std::string> turnsOf(std::string_view transcript) {
    std::vector<std::string> turns;
    std::size_t from = 0;
    for (std::size_t end = transcript.find('\n'); end != std::string_view::npos;
         end = transcript.find('\n', from)) {
        turns.emplace_back(transcript.substr(from, end - from));
        from = end + 1;
    }
    if (from < transcript.size()) {
        turns.emplace_back(transcript.substr(from));
    }
    return turns;
}

GenerationPlan planGeneration(const PromptTemplate& prompt, const PromptContext& context,
                              const LlmCapabilities& capabilities, std::string_view interfaceLanguage,
                              const FoldBudget& budget) {
    RenderedPrompt whole = renderPrompt(prompt, context, interfaceLanguage);
    if (!whole.notPlaceholders.empty()) {
        return refused(std::string(kPlaceholderRefusal) + whole.notPlaceholders.front());
    }
    const std::int64_t window = capabilities.contextTokens;
    const std::int64_t reserve =
        std::max<std::int64_t>(1, budget.answerTokens) + marginTokens(budget, window);
    const std::int64_t room = window - reserve;
    if (room <= 0) {
        return refused(kNoRoom);
    }
    if (estimateTokens(whole.messages) <= room) {
        GenerationPlan plan;
        plan.steps.push_back({std::move(whole), 1, 1});
        return plan;
    }

    const PromptContext bare = withoutConversation(context);
    const std::int64_t bareCost = estimateTokens(renderPrompt(prompt, bare, interfaceLanguage).messages);
    if (bareCost >= room) {
        return refused(kPromptTooLong);
    }
    const std::vector<std::string> turns = turnsOf(context.transcript);
    if (turns.empty()) {
        return refused(kNothingToRead);
    }

    // Each turn is measured once; a group costs its turns plus the line feed that joins each.
    const std::int64_t space = room - bareCost;
    std::vector<std::string> groups;
    std::string group;
    bool groupOpen = false;
    std::int64_t groupCost = 0;
    for (const std::string& turn : turns) {
        const auto estimate = static_cast<std::int64_t>(estimateTokens(turn));
        if (estimate >= space) {
            return refused(kTurnTooLong);
        }
        const std::int64_t cost = estimate + 1;
        if (groupOpen && groupCost + cost > space) {
            groups.push_back(std::move(group));
            group.clear();
            groupCost = 0;
            groupOpen = false;
        }
        if (groupOpen) {
            group += '\n';
        }
        group += turn;
        groupCost += cost;
        groupOpen = true;
    }
    groups.push_back(std::move(group));

    GenerationPlan plan;
    const auto parts = static_cast<std::int32_t>(groups.size());
    PromptContext piece = bare;
    for (std::int32_t part = 1; part <= parts; ++part) {
        piece.transcript = std::move(groups[static_cast<std::size_t>(part - 1)]);
        plan.steps.push_back({renderPrompt(prompt, piece, interfaceLanguage), part, parts});
    }
    plan.folded = parts > 1;
    return plan;
}

std::int32_t answerRoomFor(const RenderedPrompt& prompt, const LlmCapabilities& capabilities,
                           const FoldBudget& budget) {
    const std::int64_t largest = capabilities.answerTokens;
    if (largest <= 0) {
        return 0;
    }
    const std::int64_t floor =
        std::max<std::int64_t>(1, std::min<std::int64_t>(budget.answerTokens, largest));
    const std::int64_t window = capabilities.contextTokens;
    const std::int64_t left = window - estimateTokens(prompt.messages) - marginTokens(budget, window);
    return static_cast<std::int32_t>(left < floor ? floor : std::min(left, largest));
}

RenderedPrompt foldAnswers(const PromptTemplate& prompt, const std::vector<std::string>& answers,
                           const PromptContext& context, std::string_view interfaceLanguage) {
    PromptTemplate folding = prompt;
    folding.body = std::string(kFoldText) + "\n";
    // The answers are a model's text: they ride after the body and are never read for placeholders.
    PromptContext bare = withoutConversation(context);
    bare.foldedAnswers.clear();
    const std::string count = std::to_string(answers.size());
    for (std::size_t k = 0; k < answers.size(); ++k) {
        bare.foldedAnswers += "\n--- part " + std::to_string(k + 1) + " of " + count + " ---\n";
        bare.foldedAnswers += answers[k];
        bare.foldedAnswers += '\n';
    }
    return renderPrompt(folding, bare, interfaceLanguage);
}

}  // namespace tovalin::core
