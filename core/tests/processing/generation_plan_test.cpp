#include "tovalin/core/processing/generation_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovalin::core {
namespace {

PromptTemplate planned(std::string body = "Read this call:\n{{transcript}}{{transcript.near}}") {
    PromptTemplate prompt;
    prompt.code = "summary";
    prompt.kind = ArtifactKind::summary;
    prompt.shape = AnswerShape::plain;
    prompt.system = "You read telephone calls.";
    prompt.body = std::move(body);
    prompt.languagePolicy = LanguagePolicy::fixed;
    prompt.language = "en";
    return prompt;
}

LlmCapabilities windowOf(std::int32_t contextTokens, std::int32_t answerTokens = 0) {
    LlmCapabilities capabilities;
    capabilities.contextTokens = contextTokens;
    capabilities.answerTokens = answerTokens;
    return capabilities;
}

FoldBudget budgetOf(std::int32_t answerTokens, double margin) {
    FoldBudget budget;
    budget.answerTokens = answerTokens;
    budget.margin = margin;
    return budget;
}

PromptContext conversation(std::string transcript, std::string near = {}) {
    PromptContext context;
    context.transcript = std::move(transcript);
    context.transcriptNear = std::move(near);
    context.language = "en";
    return context;
}

std::int32_t costOf(const PromptTemplate& prompt, const PromptContext& context) {
    return estimateTokens(renderPrompt(prompt, context, "en").messages);
}

// The estimate of the prompt with the conversation left out: what every part pays before its turns.
std::int32_t bareCostOf(const PromptTemplate& prompt, const PromptContext& context) {
    PromptContext bare = context;
    bare.transcript.clear();
    bare.transcriptNear.clear();
    bare.transcriptFar.clear();
    return costOf(prompt, bare);
}

// A conversation of lines of 39 letters whose whole prompt is estimated at exactly `target` tokens.
PromptContext conversationCosting(const PromptTemplate& prompt, std::int32_t target) {
    const PromptContext empty = conversation({});
    const RenderedPrompt bare = renderPrompt(prompt, empty, "en");
    const std::size_t userLength = bare.messages.back().text.size();
    const auto fixed = static_cast<std::int64_t>(estimateTokens(bare.messages)) -
                       static_cast<std::int64_t>(estimateTokens(bare.messages.back().text));
    // (length + 2) / 3 tokens for the user message: a length of 3k - 2 costs exactly k.
    const std::int64_t wanted = 3 * (target - fixed) - 2 - static_cast<std::int64_t>(userLength);
    std::string transcript;
    for (std::int64_t i = 0; i < wanted; ++i) {
        transcript += (i + 1) % 40 == 0 ? '\n' : 'a';
    }
    PromptContext context = conversation(transcript);
    EXPECT_EQ(costOf(prompt, context), target);
    return context;
}

TEST(GenerationPlan, LeavesTheWindowLessTheAnswerAndTheMarginForThePrompt) {
    const PromptTemplate prompt = planned();
    // 8000 - 1024 - 800 = 6176.
    const GenerationPlan fits =
        planGeneration(prompt, conversationCosting(prompt, 6176), windowOf(8000), "en", budgetOf(1024, 0.1));
    ASSERT_EQ(fits.steps.size(), 1U) << fits.refusal;
    EXPECT_FALSE(fits.folded);

    const GenerationPlan split =
        planGeneration(prompt, conversationCosting(prompt, 6177), windowOf(8000), "en", budgetOf(1024, 0.1));
    EXPECT_TRUE(split.refusal.empty()) << split.refusal;
    EXPECT_EQ(split.steps.size(), 2U);
    EXPECT_TRUE(split.folded);
}

TEST(GenerationPlan, HoldsTheMarginToHalfTheWindowAndTheAnswerToAtLeastOneToken) {
    const std::string noRoom =
        "the model's window has no room left for a prompt once the answer is allowed for";
    struct Row {
        std::int32_t window;
        std::int32_t answerTokens;
        double margin;
        bool roomLeft;
    };
    const std::vector<Row> rows = {
        {2, 0, 0.5, false},                                  // 1 + 1
        {3, 0, 0.7, false},                                  // 1 + 2 (1.5 rounded away from zero)
        {4, 0, 0.7, true},                                   // 1 + 2, one token left
        {4, -5, 0.5, true},                                  // 1 + 2
        {1024, 1024, 0.0, false}, {1025, 1024, -0.3, true},  // a negative margin counts as none
    };
    for (const Row& row : rows) {
        const GenerationPlan plan = planGeneration(planned(), conversation("hello"), windowOf(row.window),
                                                   "en", budgetOf(row.answerTokens, row.margin));
        EXPECT_TRUE(plan.steps.empty());
        EXPECT_EQ(plan.refusal == noRoom, !row.roomLeft)
            << row.window << " " << row.answerTokens << " " << row.margin;
    }
}

TEST(GenerationPlan, SendsAPromptThatFitsAsTheFirstRenderingWithBothSidesFilled) {
    const PromptTemplate prompt = planned("{{transcript}}\n{{transcript.near}}\n{{transcript.far}}");
    PromptContext context =
        conversation("[0 ms] Operator: hello\n[900 ms] Caller: hi", "[0 ms] Operator: hello");
    context.transcriptFar = "[900 ms] Caller: hi";
    const GenerationPlan plan = planGeneration(prompt, context, windowOf(8000), "en", budgetOf(1024, 0.1));
    ASSERT_EQ(plan.steps.size(), 1U) << plan.refusal;
    EXPECT_EQ(plan.steps[0], (GenerationStep{renderPrompt(prompt, context, "en"), 1, 1}));
    EXPECT_FALSE(plan.folded);
}

TEST(GenerationPlan, SendsTheTurnsAloneWhenTheSidesMakeThePromptTooLong) {
    const PromptTemplate prompt = planned("{{transcript}}\n{{transcript.near}}\n{{transcript.far}}");
    PromptContext context =
        conversation("[0 ms] Operator: hello\n[900 ms] Caller: hi", std::string(3000, 'n'));
    context.transcriptFar = std::string(3000, 'f');
    const GenerationPlan plan = planGeneration(prompt, context, windowOf(1500), "en", budgetOf(100, 0.1));
    ASSERT_EQ(plan.steps.size(), 1U) << plan.refusal;
    EXPECT_FALSE(plan.folded);
    PromptContext turnsOnly = context;
    turnsOnly.transcriptNear.clear();
    turnsOnly.transcriptFar.clear();
    EXPECT_EQ(plan.steps[0].prompt, renderPrompt(prompt, turnsOnly, "en"));
}

// The sides are made long, so the whole prompt never fits and the plan splits the turns.
class PlanSplit : public ::testing::Test {
protected:
    // A window whose space for turns, once the bare prompt is paid for, is exactly `space` tokens.
    GenerationPlan planWithSpace(const std::string& transcript, std::int32_t space) {
        const PromptContext context = conversation(transcript, std::string(30000, 'n'));
        const std::int32_t bare = bareCostOf(prompt_, context);
        return planGeneration(prompt_, context, windowOf(bare + space + 1), "en", budgetOf(1, 0.0));
    }
    std::vector<std::string> transcriptsOf(const GenerationPlan& plan) {
        std::vector<std::string> parts;
        for (const GenerationStep& step : plan.steps) {
            PromptContext piece = conversation({});
            const RenderedPrompt empty = renderPrompt(prompt_, piece, "en");
            // The body is the rendered prompt's user message less what an empty conversation gives.
            const std::string& user = step.prompt.messages.back().text;
            parts.push_back(user.substr(empty.messages.back().text.size()));
        }
        return parts;
    }

    PromptTemplate prompt_ = planned("Read this call:\n{{transcript.near}}{{transcript}}");
};

TEST_F(PlanSplit, GroupsConsecutiveTurnsWhileTheirCostFitsTheSpace) {
    // Costs (estimate + 1): 2, 3, 4 | 2, 1, 5 within a space of 10.
    const GenerationPlan plan = planWithSpace("aaa\naaaaaa\naaaaaaaaa\na\n\naaaaaaaaaaaa\n", 10);
    ASSERT_TRUE(plan.refusal.empty()) << plan.refusal;
    EXPECT_TRUE(plan.folded);
    ASSERT_EQ(plan.steps.size(), 2U);
    EXPECT_EQ(transcriptsOf(plan), (std::vector<std::string>{"aaa\naaaaaa\naaaaaaaaa", "a\n\naaaaaaaaaaaa"}));
    EXPECT_EQ(plan.steps[0].part, 1);
    EXPECT_EQ(plan.steps[1].part, 2);
    EXPECT_EQ(plan.steps[0].parts, 2);
    EXPECT_EQ(plan.steps[1].parts, 2);
}

TEST_F(PlanSplit, CountsEachEmptyTurnAsOneToken) {
    const GenerationPlan plan = planWithSpace("\n\n\n\n\n", 2);
    ASSERT_TRUE(plan.refusal.empty()) << plan.refusal;
    EXPECT_EQ(transcriptsOf(plan), (std::vector<std::string>{"\n", "\n", ""}));
}

TEST_F(PlanSplit, RefusesATurnTheModelCannotReadAtOnceWhereverItComes) {
    const std::string tooLong = "one turn of the conversation is longer than the model will read at once";
    const std::string turnOfTen(30, 'a');
    EXPECT_EQ(planWithSpace(turnOfTen + "\naaa", 10).refusal, tooLong);
    EXPECT_EQ(planWithSpace("aaa\naaa\n" + turnOfTen, 10).refusal, tooLong);
    EXPECT_TRUE(planWithSpace("aaa\naaa\n" + std::string(27, 'a'), 10).refusal.empty());
}

TEST(GenerationPlan, RefusesWithASentenceWhenNoPlanCanWork) {
    const LlmCapabilities window = windowOf(2000);
    const FoldBudget budget = budgetOf(100, 0.1);
    EXPECT_EQ(
        planGeneration(planned("{{transcript}} {{callers_mood}}"), conversation("hi"), window, "en", budget)
            .refusal,
        "the prompt uses something that is not a placeholder: callers_mood");
    EXPECT_EQ(
        planGeneration(planned(), conversation("", std::string(9000, 'n')), window, "en", budget).refusal,
        "there is nothing to read");
    PromptTemplate wordy = planned();
    wordy.system = std::string(6000, 's');
    const GenerationPlan tooLong = planGeneration(wordy, conversation("hi"), window, "en", budget);
    EXPECT_EQ(tooLong.refusal,
              "the prompt is longer than the model's window before any of the conversation is added to it");
    EXPECT_TRUE(tooLong.steps.empty());
}

TEST(GenerationPlan, GivesAnAnswerRoomBetweenTheCallersShareAndTheModelsLargest) {
    // 8 + (30 bytes: 10) + 4 = 22 tokens of prompt.
    RenderedPrompt prompt;
    prompt.messages.push_back({LlmRole::user, std::string(30, 'q')});
    struct Row {
        std::int32_t window;
        std::int32_t largest;
        std::int32_t answerTokens;
        std::int32_t expected;
    };
    const std::vector<Row> rows = {
        {22 + 300, 4096, 1024, 1024},    // too little left: the caller's share
        {22 + 10000, 4096, 1024, 4096},  // plenty left: the model's largest
        {22 + 2000, 4096, 1024, 2000},   // what is left
        {22 + 300, 512, 1024, 512},      // the share is never above the largest
        {22 + 300, 0, 1024, 0},          // no stated largest answer
        {22 + 300, 4096, 0, 300},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(answerRoomFor(prompt, windowOf(row.window, row.largest), budgetOf(row.answerTokens, 0.0)),
                  row.expected)
            << row.window << " " << row.largest << " " << row.answerTokens;
    }
    // The margin is taken off what is left: 1000 - 22 - 100.
    EXPECT_EQ(answerRoomFor(prompt, windowOf(1000, 4096), budgetOf(10, 0.1)), 878);
}

TEST(GenerationPlan, FoldsPartialAnswersInOrderWithoutReadingThemForPlaceholders) {
    PromptTemplate prompt = planned();
    prompt.shape = AnswerShape::labels;
    const std::vector<std::string> answers = {"first", "second {{transcript}}", "third"};
    const RenderedPrompt fold = foldAnswers(prompt, answers, conversation("the whole call"), "en");
    ASSERT_TRUE(fold.notPlaceholders.empty());
    ASSERT_EQ(fold.messages.size(), 2U);
    // The system message, with the shape's instruction, is the template's own.
    EXPECT_EQ(fold.messages[0], renderPrompt(prompt, conversation("x"), "en").messages[0]);
    const std::string& user = fold.messages[1].text;
    EXPECT_TRUE(user.starts_with(
        "Below are answers about consecutive parts of one telephone call, in order. They are "
        "not separate calls."))
        << user;
    EXPECT_NE(user.find("where they disagree, follow the later part.\n\n--- part 1 of 3 ---\nfirst\n"),
              std::string::npos)
        << user;
    EXPECT_NE(user.find("\n--- part 2 of 3 ---\nsecond {{transcript}}\n"), std::string::npos) << user;
    EXPECT_TRUE(user.ends_with("\n--- part 3 of 3 ---\nthird\n")) << user;
    EXPECT_EQ(user.find("the whole call"), std::string::npos);
}

TEST(GenerationPlan, TellsTheTurnsOfATranscriptText) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> rows = {
        {"", {}},           {"a", {"a"}},       {"a\n", {"a"}}, {"a\n\nb", {"a", "", "b"}},
        {"\n\n", {"", ""}}, {"\nb", {"", "b"}},
    };
    for (const auto& [text, turns] : rows) {
        EXPECT_EQ(turnsOf(text), turns) << text;
    }
}

}  // namespace
}  // namespace tovalin::core
