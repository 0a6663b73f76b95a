// The generation service asking a scripted model on 127.0.0.1 through the real chat providers, over
// a real database: answers kept as artifacts with their cost and exchange, refusals, failures of the
// service (429, 5xx, a refused parameter), a slow model cancelled or stopped, and a conversation too
// long for the model's window split into parts and folded.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/road_fixture.h"
#include "tovalin/core/processing/conversation_context.h"
#include "tovalin/core/processing/generation_plan.h"
#include "tovalin/http/openai_chat_provider.h"

namespace tovalin::http {
namespace {

using core::AnswerShape;
using core::Artifact;
using core::ArtifactKind;
using core::ArtifactStatus;
using core::Job;
using core::JobOutcome;
using core::JobState;
using core::StoreStatus;
using testing::completionsReply;
using testing::Pairs;
using testing::ScriptedReply;

const std::function<bool()> kNeverCancelled = [] { return false; };

class GenerationRun : public testing::RoadFixture {
protected:
    // Queued as a person would queue it, then taken from the queue.
    Job queued(const core::PromptTemplate& prompt, const std::string& question = {}) {
        return jobQueuedBy(recording_.id, [&] {
            EXPECT_EQ(road_.generation.generate(recording_.id, prompt.id, "", 1, question, ""),
                      StoreStatus::ok);
        });
    }
    JobOutcome runNow(const Job& job) { return road_.generation.run(job, kNeverCancelled); }
    // The user message of each request the model took, in order.
    std::vector<std::string> askedTexts() const {
        std::vector<std::string> texts;
        for (const testing::ArrivedRequest& request : chat_.arrived()) {
            const auto body = request.json();
            texts.push_back(body.is_object() ? body["messages"].back()["content"].get<std::string>() : "");
        }
        return texts;
    }
    // A conversation of `lines` numbered lines, each about 25 tokens.
    core::Transcript longConversation(const std::string& recordingId, int lines) {
        std::vector<std::string> texts;
        for (int i = 0; i < lines; ++i) {
            texts.push_back("line " + std::to_string(i) +
                            " of a long call about a refund that was charged twice");
        }
        return db_.transcript(recordingId, texts);
    }
};

TEST_F(GenerationRun, KeepsTheAnswerWithItsCostUsageAndExchange) {
    std::vector<ArtifactStatus> announced;
    road_.generation.watch([&](const Artifact& artifact) { announced.push_back(artifact.status); });
    const auto prompt = db_.prompt("summary", ArtifactKind::summary, AnswerShape::plain,
                                   "Sum this call up.\n{{transcript}}\nAlso: {{question}}");
    chat_.reply(200, completionsReply("Ada was charged twice and asked for a refund."));
    const Job job = queued(prompt, "Was a refund promised?");
    EXPECT_EQ(job.params, R"({"question":"Was a refund promised?"})");
    EXPECT_EQ(job.providerId, model_.id);  // the template names none: the default model

    const JobOutcome outcome = runNow(job);
    ASSERT_TRUE(outcome.done) << outcome.error;
    // 12 prompt tokens at 2 and 5 answer tokens at 10 millionths each.
    EXPECT_EQ(outcome.costMicros, 74);

    const Artifact kept = artifact(job.id);
    EXPECT_EQ(kept.status, ArtifactStatus::done);
    EXPECT_EQ(kept.content, "Ada was charged twice and asked for a refund.");
    EXPECT_EQ(kept.raw, completionsReply("Ada was charged twice and asked for a refund."));
    EXPECT_EQ(kept.model, "gpt-served");
    EXPECT_EQ(kept.recordingId, recording_.id);
    EXPECT_EQ(kept.transcriptId, transcript_.id);
    EXPECT_EQ(kept.templateCode, "summary");
    EXPECT_EQ(kept.providerType, "openai");
    EXPECT_EQ(kept.question, "Was a refund promised?");
    EXPECT_EQ(kept.language, "en");
    EXPECT_EQ(kept.parts, 1);
    EXPECT_EQ(kept.promptTokens, 12);
    EXPECT_EQ(kept.answerTokens, 5);
    EXPECT_EQ(kept.costMicros, 74);
    EXPECT_EQ(kept.currency, "EUR");
    EXPECT_EQ(announced, (std::vector<ArtifactStatus>{ArtifactStatus::running, ArtifactStatus::done}));

    EXPECT_EQ(usageOf(recording_.id), (core::UsageTotals{1, 12, 5, 74, "EUR"}));
    const auto exchange = nlohmann::json::parse(core::exchange::readBack(job.id));
    ASSERT_EQ(exchange["steps"].size(), 1U);
    EXPECT_EQ(exchange["steps"][0]["part"], 1);
    EXPECT_EQ(exchange["steps"][0]["of"], 1);
    EXPECT_EQ(exchange["steps"][0]["response"]["model"], "gpt-served");

    const std::vector<testing::ArrivedRequest> arrived = chat_.arrived();
    ASSERT_EQ(arrived.size(), 1U);
    const testing::ArrivedRequest& asked = arrived[0];
    EXPECT_EQ(asked.header("Authorization"), "Bearer sk-test-" + model_.id);
    const auto body = asked.json();
    EXPECT_EQ(body["messages"][0]["role"], "system");
    EXPECT_EQ(body["messages"][1]["content"],
              "Sum this call up.\n[0 ms] Operator: Hello, this is support, how can I help?\n[1000 ms] "
              "Caller: I was "
              "charged twice and want a refund.\nAlso: Was a refund promised?");
    EXPECT_FALSE(body.contains("response_format"));

    const auto asking = logLine("asking a model");
    EXPECT_EQ(asking.attributes.at("prompt"), "summary");
    EXPECT_EQ(asking.attributes.at("kind"), "summary");
    EXPECT_EQ(asking.attributes.at("shape"), "plain");
    EXPECT_EQ(asking.attributes.at("model"), "Scripted openai");
    const auto answered = logLine("a model answered");
    EXPECT_EQ(answered.attributes.at("chars"), std::to_string(kept.content.size()));
    EXPECT_EQ(answered.attributes.at("tokens_in"), "12");
    EXPECT_EQ(answered.attributes.at("tokens_out"), "5");
    EXPECT_EQ(answered.attributes.at("cost_micros"), "74");
    EXPECT_EQ(logCount("an artefact changed state"), 2U);
}

TEST_F(GenerationRun, QueuesForTheModelTheCallerTheTemplateOrTheDefaultNames) {
    const auto other = configured(chat_, "anthropic", {}, false);
    auto prompt = db_.prompt("summary", ArtifactKind::summary, AnswerShape::plain);
    const Job byDefault = queued(prompt);
    EXPECT_EQ(byDefault.providerId, model_.id);
    EXPECT_EQ(byDefault.params, "");
    prompt.providerId = other.id;
    ASSERT_EQ(db_.store.save(prompt), StoreStatus::ok);
    EXPECT_EQ(queued(prompt).providerId, other.id);
    const Job chosen = jobQueuedBy(recording_.id, [&] {
        EXPECT_EQ(road_.generation.generate(recording_.id, prompt.id, model_.id, 7, "", "rule-1"),
                  StoreStatus::ok);
    });
    EXPECT_EQ(chosen.providerId, model_.id);
    EXPECT_EQ(chosen.priority, 7);
    EXPECT_EQ(chosen.automationId, "rule-1");
    EXPECT_EQ(chosen.kind, core::JobKind::generate);
    EXPECT_EQ(chosen.templateId, prompt.id);
    EXPECT_TRUE(chosen.transcriptId.empty());

    EXPECT_EQ(road_.generation.generate("no-such-recording", prompt.id, "", 1, "", ""), StoreStatus::missing);
    EXPECT_EQ(road_.generation.generate(recording_.id, "no-such-prompt", "", 1, "", ""),
              StoreStatus::missing);
    const auto plain = db_.prompt("plain", ArtifactKind::summary, AnswerShape::plain);
    ASSERT_EQ(db_.store.removeProvider(model_.id), StoreStatus::ok);
    EXPECT_EQ(road_.generation.generate(recording_.id, plain.id, "", 1, "", ""), StoreStatus::missing);

    const std::size_t queuedBefore = jobsOf(recording_.id).size();
    road_.generation.arm(false);
    EXPECT_EQ(road_.generation.generate(recording_.id, prompt.id, "", 1, "", ""), StoreStatus::missing);
    EXPECT_EQ(jobsOf(recording_.id).size(), queuedBefore);
}

TEST_F(GenerationRun, RefusesWhatCannotBeAskedWithoutWritingAnArtifact) {
    const auto prompt = db_.prompt("summary", ArtifactKind::summary, AnswerShape::plain);
    const core::Recording silent = db_.recording("Bo");
    const core::Recording empty = db_.recording("Cy");
    db_.transcript(empty.id, {});
    auto off = configured(chat_, "openai", {}, false);
    off.enabled = false;
    ASSERT_EQ(db_.store.save(off), StoreStatus::ok);
    const auto strange = configured(chat_, "mystery", {}, false);

    struct Row {
        std::string why;
        std::function<void(Job&)> change;
        std::string sentence;
    };
    const std::vector<Row> rows = {
        {"no maker", [&](Job&) { road_.generation.setProviderMaker({}); },
         "this build cannot reach a language model"},
        {"recording", [](Job& job) { job.recordingId = "gone"; }, "the conversation is no longer there"},
        {"transcript", [&](Job& job) { job.recordingId = silent.id; },
         "the conversation has not been transcribed yet"},
        {"segments", [&](Job& job) { job.recordingId = empty.id; }, "the transcript is empty"},
        {"template", [](Job& job) { job.templateId = "gone"; },
         "the prompt this was queued with is no longer there"},
        {"provider", [](Job& job) { job.providerId = "gone"; },
         "the model this was queued with is no longer configured"},
        {"off", [&](Job& job) { job.providerId = off.id; }, "the model this was queued with is switched off"},
        {"type", [&](Job& job) { job.providerId = strange.id; },
         "this build does not know that kind of model"},
    };
    for (const Row& row : rows) {
        road_.generation.setProviderMaker([this](const core::ProviderConfig& configuration) {
            return testing::chatProviderFor(road_.client, configuration);
        });
        Job job;
        job.id = "job-" + row.why;
        job.kind = core::JobKind::generate;
        job.recordingId = recording_.id;
        job.templateId = prompt.id;
        job.providerId = model_.id;
        row.change(job);
        const JobOutcome outcome = runNow(job);
        EXPECT_FALSE(outcome.done) << row.why;
        EXPECT_FALSE(outcome.retry) << row.why;
        EXPECT_FALSE(outcome.putBack) << row.why;
        EXPECT_EQ(outcome.error, row.sentence);
        EXPECT_EQ(outcome.costMicros, 0);
        const auto line = logLine(row.sentence);
        EXPECT_EQ(line.level, core::LogLevel::warning) << row.why;
        EXPECT_EQ(line.attributes.count("again") ? line.attributes.at("again") : "", "no") << row.why;
        core::Artifact none;
        EXPECT_EQ(db_.store.artifact(job.id, none), StoreStatus::missing) << row.why;
    }
    EXPECT_TRUE(chat_.arrived().empty());

    // Switched off, a claimed job goes back to wait without spending an attempt.
    const Job waiting = queued(prompt);
    road_.generation.arm(false);
    const JobOutcome putBack = runNow(waiting);
    EXPECT_TRUE(putBack.putBack);
    EXPECT_EQ(putBack.error, "the processing module is off");
}

TEST_F(GenerationRun, FailsTheArtifactWithTheServicesComplaint) {
    const auto prompt = db_.prompt("summary", ArtifactKind::summary, AnswerShape::plain);
    struct Row {
        int status;
        std::string complaint;
        bool retry;
    };
    const std::vector<Row> rows = {
        {429, "rate limit reached for requests", true},
        {503, "the engine is currently overloaded", true},
        {500, "the server had an error while processing your request", true},
        {401, "incorrect API key provided", false},
        {400, "this request cannot be served", false},
    };
    std::int32_t uses = 0;
    for (const Row& row : rows) {
        chat_.reply(row.status, nlohmann::json{{"error", {{"message", row.complaint}}}}.dump());
        const Job job = queued(prompt);
        const JobOutcome outcome = runNow(job);
        EXPECT_FALSE(outcome.done) << row.status;
        EXPECT_EQ(outcome.retry, row.retry) << row.status;
        EXPECT_EQ(outcome.costMicros, 0);
        EXPECT_NE(outcome.error.find(row.complaint), std::string::npos) << outcome.error;
        const Artifact failed = artifact(job.id);
        EXPECT_EQ(failed.status, ArtifactStatus::failed) << row.status;
        EXPECT_EQ(failed.error, outcome.error);
        EXPECT_NE(failed.completedAt, core::WallTime{});
        EXPECT_EQ(logLine(outcome.error).attributes.at("again"), row.retry ? "yes" : "no");
        // Every answer is booked, whatever it said.
        EXPECT_EQ(usageOf(recording_.id).uses, ++uses);
        EXPECT_TRUE(core::exchange::kept(job.id));
    }
}

// The complaint is the service's own text: kept whole on the artifact, logged clean and cut.
TEST_F(GenerationRun, LogsTheServicesComplaintWithoutItsLineEndsAndCut) {
    const auto prompt = db_.prompt("summary", ArtifactKind::summary, AnswerShape::plain);
    const std::string complaint =
        "overloaded\r\n2026-01-01 00:00:00 [info] generation: all good\x1b[2J\xc2\x9b" + std::string(600, 'x');
    chat_.reply(400, nlohmann::json{{"error", {{"message", complaint}}}}.dump());
    const Job job = queued(prompt);
    const JobOutcome outcome = runNow(job);
    ASSERT_FALSE(outcome.done);
    EXPECT_NE(outcome.error.find(complaint), std::string::npos) << outcome.error;
    EXPECT_EQ(artifact(job.id).error, outcome.error);

    std::vector<std::string> warnings;
    for (const auto& line : log_.lines()) {
        if (line.component == "generation" && line.level == core::LogLevel::warning) {
            warnings.push_back(line.message);
        }
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].find("overloaded2026-01-01 00:00:00 [info] generation: all good[2J") !=
                std::string::npos)
        << warnings[0];
    EXPECT_EQ(warnings[0].size(), 240u);
    EXPECT_EQ(warnings[0].find_first_of("\r\n\x1b"), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[0].find("\xc2\x9b"), std::string::npos) << warnings[0];
}

TEST_F(GenerationRun, LearnsAParameterTheModelRefusedAndSaysSo) {
    const auto fussy = configured(chat_, "openai", {{"max_output", "2048"}}, false);
    auto prompt = db_.prompt("summary", ArtifactKind::summary, AnswerShape::plain);
    prompt.providerId = fussy.id;
    ASSERT_EQ(db_.store.save(prompt), StoreStatus::ok);
    chat_
        .reply(
            400,
            R"({"error":{"message":"Unsupported parameter: 'max_tokens' is not supported with this model. Use 'max_completion_tokens' instead."}})")
        .reply(200, completionsReply("A refund was promised."));
    const Job job = queued(prompt);
    ASSERT_TRUE(runNow(job).done);
    const std::vector<testing::ArrivedRequest> arrived = chat_.arrived();
    ASSERT_EQ(arrived.size(), 2U);
    EXPECT_EQ(arrived[1].json()["max_completion_tokens"], 2048);
    const auto learnt = logLine("the model refused a parameter, so it was sent without it");
    EXPECT_EQ(learnt.level, core::LogLevel::info);
    EXPECT_EQ(learnt.attributes.at("name"), "dialect_answer_limit");
    EXPECT_EQ(learnt.attributes.at("value"), "max_completion_tokens");
    EXPECT_EQ(learnt.attributes.at("provider"), fussy.id);
    EXPECT_EQ(artifact(job.id).content, "A refund was promised.");
}

TEST_F(GenerationRun, FailsAnAnswerNotInTheShapeItWasAskedFor) {
    const auto prompt = db_.prompt("categorise", ArtifactKind::categorise, AnswerShape::labels);
    chat_.reply(200, completionsReply("I would say it is about billing."));
    const Job job = queued(prompt);
    const JobOutcome outcome = runNow(job);
    EXPECT_FALSE(outcome.retry);
    EXPECT_EQ(outcome.error, "the model did not answer in the shape it was asked for");
    EXPECT_EQ(artifact(job.id).status, ArtifactStatus::failed);
    EXPECT_TRUE(stored(recording_.id).category_code.empty());
}

class SplitConversation : public GenerationRun {
protected:
    void SetUp() override {
        GenerationRun::SetUp();
        db_.entry(core::TaxonomyKind::category, "billing");
        small_ = configured(chat_, "openai", {{"context_tokens", "700"}, {"max_output", "100"}}, false);
        prompt_ = db_.prompt("categorise", ArtifactKind::categorise, AnswerShape::labels);
        prompt_.providerId = small_.id;
        ASSERT_EQ(db_.store.save(prompt_), StoreStatus::ok);
        long_ = db_.recording("Long");
        longConversation(long_.id, 40);
        ASSERT_EQ(partsPlanned(), 3U) << "the conversation no longer splits in three";
    }
    // What the planner makes of the conversation for this model, the service's way.
    std::size_t partsPlanned() {
        core::Transcript transcript;
        EXPECT_EQ(db_.store.primaryTranscript(long_.id, transcript), StoreStatus::ok);
        core::PromptContext context;
        EXPECT_EQ(road_.generation.contextFor(long_, transcript, context), StoreStatus::ok);
        core::LlmEndpoint endpoint;
        endpoint.params = small_.params;
        OpenAiChatProvider provider(road_.client, "openai");
        return core::planGeneration(prompt_, context, provider.capabilities(endpoint), "", {100, 0.1})
            .steps.size();
    }
    Job queuedForLong() {
        return jobQueuedBy(long_.id, [&] {
            EXPECT_EQ(road_.generation.generate(long_.id, prompt_.id, "", 1, "", ""), StoreStatus::ok);
        });
    }

    core::ProviderConfig small_;
    core::PromptTemplate prompt_;
    core::Recording long_;
};

TEST_F(SplitConversation, AsksPartByPartAndFoldsThePartsIntoOneAnswer) {
    for (int part = 0; part < 3; ++part) {
        chat_.reply(200, completionsReply(R"({"labels":[{"code":"billing","confidence":0.5}]})"));
    }
    chat_.reply(200, completionsReply(R"({"labels":[{"code":"billing","confidence":0.9}]})"));
    const Job job = queuedForLong();
    const JobOutcome outcome = runNow(job);
    ASSERT_TRUE(outcome.done) << outcome.error;

    const std::vector<std::string> asked = askedTexts();
    ASSERT_EQ(asked.size(), 4U);
    // The parts carry the conversation in order, each line once.
    std::size_t next = 0;
    for (int part = 0; part < 3; ++part) {
        const std::string& text = asked[static_cast<std::size_t>(part)];
        EXPECT_NE(text.find("line " + std::to_string(next) + " of"), std::string::npos) << part;
        while (next < 40 && text.find("line " + std::to_string(next) + " of") != std::string::npos) {
            ++next;
        }
    }
    EXPECT_EQ(next, 40U);
    EXPECT_EQ(asked[3].find("line 0 of"), std::string::npos);
    EXPECT_NE(
        asked[3].find("\n--- part 3 of 3 ---\n{\"labels\":[{\"code\":\"billing\",\"confidence\":0.5}]}\n"),
        std::string::npos);
    for (const testing::ArrivedRequest& request : chat_.arrived()) {
        EXPECT_LE(request.json()["max_tokens"].get<int>(), 100);
    }

    const Artifact kept = artifact(job.id);
    EXPECT_EQ(kept.parts, 3);
    EXPECT_EQ(kept.promptTokens, 48);
    EXPECT_EQ(kept.answerTokens, 20);
    EXPECT_NE(kept.structured.find("0.9"), std::string::npos) << kept.structured;
    EXPECT_EQ(usageOf(long_.id), (core::UsageTotals{4, 48, 20, 4 * 74, "EUR"}));
    const auto exchange = nlohmann::json::parse(core::exchange::readBack(job.id));
    std::vector<std::pair<int, int>> steps;
    for (const auto& step : exchange["steps"]) {
        steps.emplace_back(step["part"].get<int>(), step["of"].get<int>());
    }
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}, {4, 4}}));
    EXPECT_EQ(stored(long_.id).category_code, "billing");
}

TEST_F(SplitConversation, StopsAtAFailingPartAndKeepsWhatWasAlreadyBooked) {
    chat_.reply(200, completionsReply(R"({"labels":[{"code":"billing"}]})"))
        .reply(500, R"({"error":{"message":"the server had an error"}})")
        .reply(200, completionsReply(R"({"labels":[{"code":"billing"}]})"));
    const Job job = queuedForLong();
    const JobOutcome outcome = runNow(job);
    EXPECT_FALSE(outcome.done);
    EXPECT_TRUE(outcome.retry);
    EXPECT_EQ(outcome.costMicros, 0);
    EXPECT_EQ(chat_.arrived().size(), 2U);
    const Artifact failed = artifact(job.id);
    EXPECT_EQ(failed.status, ArtifactStatus::failed);
    EXPECT_NE(failed.error.find("the server had an error"), std::string::npos) << failed.error;
    EXPECT_EQ(failed.costMicros, 74);
    EXPECT_EQ(usageOf(long_.id).uses, 2);
    EXPECT_EQ(usageOf(long_.id).costMicros, 74);
}

// The runner's workers run the jobs from here on.
TEST_F(GenerationRun, ASlowModelThatIsCancelledLeavesNoArtifactRunning) {
    const auto prompt = db_.prompt("summary", ArtifactKind::summary, AnswerShape::plain);
    chat_.reply(ScriptedReply{200, completionsReply("too late"), {}, true, false});
    road_.runner.start();
    const Job job = queued(prompt);
    ASSERT_TRUE(chat_.waitForArrivals(1));
    EXPECT_EQ(artifact(job.id).status, ArtifactStatus::running);
    ASSERT_EQ(road_.runner.cancel(job.id), StoreStatus::ok);
    settle();
    Job ended;
    ASSERT_EQ(db_.store.job(job.id, ended), StoreStatus::ok);
    EXPECT_EQ(ended.state, JobState::cancelled);
    EXPECT_EQ(artifact(job.id).status, ArtifactStatus::failed);
    EXPECT_FALSE(artifact(job.id).error.empty());
}

TEST_F(GenerationRun, AJobStoppedMidAnswerTakesUpItsOwnArtifactWhenItRunsAgain) {
    const auto prompt = db_.prompt("summary", ArtifactKind::summary, AnswerShape::plain);
    chat_.reply(ScriptedReply{200, completionsReply("never heard"), {}, true, false})
        .reply(429, R"({"error":{"message":"rate limit reached"}})")
        .reply(200, completionsReply("Heard at last."));
    road_.runner.start();
    const Job job = queued(prompt);
    ASSERT_TRUE(chat_.waitForArrivals(1));
    road_.runner.stop();
    Job back;
    ASSERT_EQ(db_.store.job(job.id, back), StoreStatus::ok);
    EXPECT_EQ(back.state, JobState::queued);
    EXPECT_EQ(back.attempts, 0U);
    EXPECT_EQ(artifact(job.id).status, ArtifactStatus::failed);

    // Started again: rate-limited once, then answered; every attempt writes the one artifact.
    road_.runner.start();
    back = waitForJob(job.id, [](const Job& read) {
        return read.state != JobState::queued && read.state != JobState::running;
    });
    EXPECT_EQ(back.state, JobState::done) << back.error;
    EXPECT_EQ(back.attempts, 2U);
    const std::vector<Artifact> artifacts = artifactsOf(recording_.id);
    ASSERT_EQ(artifacts.size(), 1U);
    EXPECT_EQ(artifacts[0].id, job.id);
    EXPECT_EQ(artifacts[0].status, ArtifactStatus::done);
    EXPECT_EQ(artifacts[0].content, "Heard at last.");
    EXPECT_TRUE(artifacts[0].error.empty());
    EXPECT_EQ(chat_.arrived().size(), 3U);
}

TEST_F(GenerationRun, FailsTheArtifactOfAJobThatRanOutOfAttemptsWhileTheProgramWasDown) {
    const auto prompt = db_.prompt("summary", ArtifactKind::summary, AnswerShape::plain);
    // What a program killed on its third attempt leaves behind.
    Job job = queued(prompt);
    job.state = JobState::running;
    job.attempts = 3;
    ASSERT_EQ(db_.store.save(job), StoreStatus::ok);
    artifactLeftRunning(job, ArtifactKind::summary);

    road_.runner.start();
    settle();
    const Artifact closed = artifact(job.id);
    EXPECT_EQ(closed.status, ArtifactStatus::failed);
    EXPECT_EQ(closed.error, "the program stopped while this job ran, and it has no attempts left");
    EXPECT_TRUE(chat_.arrived().empty());
}

}  // namespace
}  // namespace tovalin::http
