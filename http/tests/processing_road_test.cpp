// The whole processing road over a real database and scripted models on 127.0.0.1: the automation
// rules queue generate jobs, the runner's workers run them through the real chat providers, and each
// job's end moves the chain on; whatever a job came to, every rule fires once and no artifact is
// left running, also when two workers answer about one recording at once, when the month's ceiling
// is reached in the middle of the chain, and when the program is killed in the middle of an answer.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/road_fixture.h"

extern char** environ;

namespace tovalin::http {
namespace {

using core::Action;
using core::AnswerShape;
using core::Artifact;
using core::ArtifactKind;
using core::ArtifactStatus;
using core::Job;
using core::JobState;
using core::StoreStatus;
using testing::completionsReply;
using testing::ScriptedReply;

ScriptedReply heldReply(const std::string& text) {
    return ScriptedReply{200, completionsReply(text), {}, true, false};
}

class ProcessingRoadTest : public testing::RoadFixture {
protected:
    // A rule of the chain with its own template.
    void ruleWithPrompt(const std::string& code, std::int32_t ordinal, ArtifactKind kind,
                        AnswerShape shape = AnswerShape::plain, const std::string& providerId = {}) {
        core::PromptTemplate prompt = db_.prompt(code, kind, shape);
        if (!providerId.empty()) {
            prompt.providerId = providerId;
            ASSERT_EQ(db_.store.save(prompt), StoreStatus::ok);
        }
        db_.rule(code, Action::generate, ordinal, code);
    }
    std::map<std::string, Artifact> artifactsByTemplate(const std::string& recordingId) {
        std::map<std::string, Artifact> byCode;
        for (const Artifact& artifact : artifactsOf(recordingId)) {
            EXPECT_FALSE(byCode.contains(artifact.templateCode))
                << "two artifacts of " << artifact.templateCode;
            byCode[artifact.templateCode] = artifact;
        }
        return byCode;
    }
    std::map<std::string, JobState> jobStatesByTemplate(const std::string& recordingId) {
        std::map<std::string, JobState> states;
        for (const Job& job : jobsOf(recordingId)) {
            core::PromptTemplate prompt;
            EXPECT_EQ(db_.store.prompt(job.templateId, prompt), StoreStatus::ok);
            EXPECT_FALSE(states.contains(prompt.code)) << "two jobs of " << prompt.code;
            states[prompt.code] = job.state;
        }
        return states;
    }
    void expectNothingRunning(const std::string& recordingId) {
        for (const Artifact& artifact : artifactsOf(recordingId)) {
            EXPECT_NE(artifact.status, ArtifactStatus::running) << artifact.templateCode;
            EXPECT_NE(artifact.status, ArtifactStatus::queued) << artifact.templateCode;
        }
        for (const Job& job : jobsOf(recordingId)) {
            EXPECT_NE(job.state, JobState::running) << job.id;
            EXPECT_NE(job.state, JobState::queued) << job.id;
        }
    }
    // The job of the recording the runner is running right now.
    Job runningJob(const std::string& recordingId) {
        for (const Job& job : jobsOf(recordingId)) {
            if (job.state == JobState::running) {
                return job;
            }
        }
        ADD_FAILURE() << "no job is running";
        return {};
    }
};

TEST_F(ProcessingRoadTest, FiresEveryRuleOnceWhateverEachActionCameTo) {
    ruleWithPrompt("summary", 0, ArtifactKind::summary);
    ruleWithPrompt("categorise", 1, ArtifactKind::categorise, AnswerShape::labels);
    ruleWithPrompt("tags", 2, ArtifactKind::tags, AnswerShape::labels);
    db_.rule("unknown-prompt", Action::generate, 3, "no-such-prompt");
    ruleWithPrompt("red-flags", 4, ArtifactKind::custom);
    chat_.reply(200, completionsReply("Ada wants her money back."))
        .reply(400, R"({"error":{"message":"this request cannot be served"}})")
        .reply(heldReply(R"({"labels":[{"code":"refund"}]})"))
        .reply(200, completionsReply("Nothing to raise."));
    road_.runner.start();
    road_.pipeline.advance(recording_.id);

    // The tags job hangs on a slow model and is cancelled; the chain goes on past it.
    ASSERT_TRUE(chat_.waitForArrivals(3));
    ASSERT_EQ(road_.runner.cancel(runningJob(recording_.id).id), StoreStatus::ok);
    ASSERT_TRUE(chat_.waitForArrivals(4));
    settle();

    EXPECT_EQ(rulesThatRan(recording_.id),
              (std::vector<std::string>{"categorise", "red-flags", "summary", "tags", "unknown-prompt"}));
    EXPECT_EQ(jobStatesByTemplate(recording_.id),
              (std::map<std::string, JobState>{{"summary", JobState::done},
                                               {"categorise", JobState::failed},
                                               {"tags", JobState::cancelled},
                                               {"red-flags", JobState::done}}));
    const auto artifacts = artifactsByTemplate(recording_.id);
    EXPECT_EQ(artifacts.at("summary").status, ArtifactStatus::done);
    EXPECT_EQ(artifacts.at("categorise").status, ArtifactStatus::failed);
    EXPECT_EQ(artifacts.at("tags").status, ArtifactStatus::failed);
    EXPECT_EQ(artifacts.at("red-flags").content, "Nothing to raise.");
    expectNothingRunning(recording_.id);
    EXPECT_EQ(logLine("a rule fired and nothing happened").attributes.at("rule"), "unknown-prompt");
    EXPECT_EQ(chat_.arrived().size(), 4U);
}

TEST_F(ProcessingRoadTest, TwoWorkersAnsweringAboutOneRecordingKeepBothAnswers) {
    testing::ScriptedService labeller;
    ASSERT_TRUE(labeller.start());
    const core::ProviderConfig second = configured(labeller, "anthropic", {}, false);
    db_.entry(core::TaxonomyKind::category, "billing");
    ruleWithPrompt("super-summary", 0, ArtifactKind::superSummary);
    ruleWithPrompt("follow-up", 1, ArtifactKind::custom);
    core::PromptTemplate categorise = db_.prompt("categorise", ArtifactKind::categorise, AnswerShape::labels);
    categorise.providerId = second.id;
    ASSERT_EQ(db_.store.save(categorise), StoreStatus::ok);

    chat_.reply(heldReply("Ada was charged twice.")).reply(200, completionsReply("Call her back."));
    labeller.reply(ScriptedReply{
        200, testing::messagesReply(R"({"labels":[{"code":"billing","confidence":0.8}]})"), {}, true, false});
    road_.runner.start();
    // The chain's job and a person's, both about this recording, both inside a model at once.
    road_.pipeline.advance(recording_.id);
    ASSERT_EQ(road_.generation.generate(recording_.id, categorise.id, "", 1, "", ""), StoreStatus::ok);
    ASSERT_TRUE(chat_.waitForArrivals(1));
    ASSERT_TRUE(labeller.waitForArrivals(1));
    chat_.release();
    labeller.release();
    ASSERT_TRUE(chat_.waitForArrivals(2));
    settle();

    const core::Recording both = stored(recording_.id);
    EXPECT_EQ(both.super_summary, "Ada was charged twice.");
    EXPECT_EQ(both.category_code, "billing");
    EXPECT_EQ(rulesThatRan(recording_.id), (std::vector<std::string>{"follow-up", "super-summary"}));
    const auto artifacts = artifactsByTemplate(recording_.id);
    EXPECT_EQ(artifacts.size(), 3U);
    for (const auto& [code, artifact] : artifacts) {
        EXPECT_EQ(artifact.status, ArtifactStatus::done) << code << ": " << artifact.error;
    }
    expectNothingRunning(recording_.id);
}

TEST_F(ProcessingRoadTest, StopsQueuingWhenTheMonthsCeilingIsReachedMidChain) {
    // 12 prompt tokens at 100 millionths each: 1200 a request, over a ceiling of 1000.
    const core::ProviderConfig dear = configured(chat_, "openai", {}, false, 100'000'000, 0);
    ruleWithPrompt("summary", 0, ArtifactKind::summary, AnswerShape::plain, dear.id);
    ruleWithPrompt("super-summary", 1, ArtifactKind::superSummary, AnswerShape::plain, dear.id);
    road_.pipeline.setSettings({true, 1000, 0});
    chat_.reply(200, completionsReply("Ada wants a refund."));
    road_.runner.start();
    const Job summary = jobQueuedBy(recording_.id, [&] { road_.pipeline.advance(recording_.id); });
    waitForJob(summary.id, [](const Job& job) { return job.state == JobState::done; });
    settle();

    EXPECT_EQ(rulesThatRan(recording_.id), std::vector<std::string>{"summary"});
    EXPECT_EQ(road_.pipeline.spend().costMicros, 1200);
    const auto ceiling = logLine("the month's ceiling has been reached; nothing was queued");
    EXPECT_EQ(ceiling.attributes.at("cost_micros"), "1200");
    EXPECT_EQ(ceiling.attributes.at("recording"), recording_.id);
    EXPECT_EQ(chat_.arrived().size(), 1U);

    // A new month, a new allowance: the chain goes on where it stopped.
    later_ = std::chrono::hours(24 * 31);
    road_.pipeline.advance(recording_.id);
    ASSERT_TRUE(chat_.waitForArrivals(2));
    settle();
    EXPECT_EQ(rulesThatRan(recording_.id), (std::vector<std::string>{"summary", "super-summary"}));
    EXPECT_EQ(stored(recording_.id).super_summary, "Ada wants a refund.");
}

// The program beside this one, killed while it waits for a model's answer.
class KilledChild {
public:
    KilledChild(const std::filesystem::path& database, const std::string& recordingId,
                const std::filesystem::path& output)
        : output_(output) {
        const std::string program =
            (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "generation_child").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        std::string file = database.string();
        std::string recording = recordingId;
        std::vector<char*> arguments{const_cast<char*>(program.c_str()), file.data(), recording.data(),
                                     nullptr};
        if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~KilledChild() { kill(); }

    bool started() const { return pid_ > 0; }
    // Kills it and waits for its end; true when SIGKILL ended it.
    bool kill() {
        if (pid_ <= 0) {
            return false;
        }
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    std::string output() const { return core::testing::readFile(output_); }

private:
    pid_t pid_ = -1;
    std::filesystem::path output_;
};

TEST_F(ProcessingRoadTest, AProgramKilledMidAnswerLeavesNothingRunningAndFiresNothingTwice) {
    ruleWithPrompt("summary", 0, ArtifactKind::summary);
    ruleWithPrompt("super-summary", 1, ArtifactKind::superSummary);
    chat_.reply(heldReply("never delivered")).reply(200, completionsReply("Ada wants a refund."));
    {
        KilledChild child(db_.file, recording_.id, db_.folder.path() / "child.txt");
        ASSERT_TRUE(child.started());
        ASSERT_TRUE(chat_.waitForArrivals(1)) << child.output();
        ASSERT_TRUE(child.kill()) << child.output();
    }
    const std::vector<Job> left = jobsOf(recording_.id);
    ASSERT_EQ(left.size(), 1U);
    const Job interrupted = left.front();
    ASSERT_EQ(interrupted.state, JobState::running);
    ASSERT_EQ(artifact(interrupted.id).status, ArtifactStatus::running);

    // The next start of the program: the interrupted job runs again and the chain goes on from it.
    road_.runner.start();
    ASSERT_TRUE(chat_.waitForArrivals(3));
    settle();

    EXPECT_EQ(rulesThatRan(recording_.id), (std::vector<std::string>{"summary", "super-summary"}));
    EXPECT_EQ(
        jobStatesByTemplate(recording_.id),
        (std::map<std::string, JobState>{{"summary", JobState::done}, {"super-summary", JobState::done}}));
    const auto artifacts = artifactsByTemplate(recording_.id);
    ASSERT_EQ(artifacts.size(), 2U);
    EXPECT_EQ(artifacts.at("summary").id, interrupted.id);
    EXPECT_EQ(artifacts.at("summary").content, "Ada wants a refund.");
    expectNothingRunning(recording_.id);
    Job revived;
    ASSERT_EQ(db_.store.job(interrupted.id, revived), StoreStatus::ok);
    EXPECT_EQ(revived.attempts, 2U);
    EXPECT_EQ(stored(recording_.id).super_summary, "Ada wants a refund.");
}

// With processing off, jobs queued before wait in the queue untouched, however long and however often
// the workers look, and the recordings they are for wait with them; on again, every job runs once.
TEST_F(ProcessingRoadTest, WhileProcessingIsOffNoJobIsClaimedAndEachRunsOnceItIsOn) {
    std::vector<std::string> queuedIds;
    for (const char* code : {"summary", "tags", "red-flags"}) {
        const core::PromptTemplate prompt = db_.prompt(code, ArtifactKind::custom, AnswerShape::plain);
        ASSERT_EQ(road_.generation.generate(recording_.id, prompt.id, "", 1, {}, ""), StoreStatus::ok);
        chat_.reply(200, completionsReply(std::string("About ") + code + "."));
    }
    road_.generation.arm(false);
    road_.runner.start();
    for (int minute = 0; minute < 5; ++minute) {
        later_ = later_.load() + std::chrono::minutes(1);
        road_.runner.wake();
        settle();
    }
    EXPECT_EQ(road_.runner.tally().claimed, 0U);
    for (const Job& job : jobsOf(recording_.id)) {
        EXPECT_EQ(job.state, JobState::queued);
        EXPECT_EQ(job.attempts, 0U);
    }
    EXPECT_TRUE(chat_.arrived().empty());

    road_.generation.arm(true);
    ASSERT_TRUE(chat_.waitForArrivals(3));
    settle();
    EXPECT_EQ(road_.runner.tally().claimed, 3U);
    EXPECT_EQ(road_.runner.tally().done, 3U);
    EXPECT_FALSE(road_.busy(recording_.id));
    expectNothingRunning(recording_.id);
}

// A rule whose generation could not be queued because processing was off has not fired: once
// processing is on, the next step fires it.
TEST_F(ProcessingRoadTest, ARuleMetWhileProcessingIsOffFiresOnceItIsOn) {
    ruleWithPrompt("summary", 0, ArtifactKind::summary);
    ruleWithPrompt("super-summary", 1, ArtifactKind::superSummary);
    chat_.reply(200, completionsReply("Ada wants her money back.")).reply(200, completionsReply("A refund."));
    road_.runner.start();
    road_.generation.arm(false);
    road_.pipeline.advance(recording_.id);
    EXPECT_TRUE(rulesThatRan(recording_.id).empty());
    EXPECT_TRUE(jobsOf(recording_.id).empty());
    EXPECT_EQ(logLine("processing is off; the rule fires once it is on").attributes.at("rule"), "summary");

    road_.generation.arm(true);
    road_.pipeline.advance(recording_.id);
    ASSERT_TRUE(chat_.waitForArrivals(2));
    settle();
    EXPECT_EQ(rulesThatRan(recording_.id), (std::vector<std::string>{"summary", "super-summary"}));
    EXPECT_EQ(
        jobStatesByTemplate(recording_.id),
        (std::map<std::string, JobState>{{"summary", JobState::done}, {"super-summary", JobState::done}}));
    expectNothingRunning(recording_.id);
}

// A job the previous run left running is queued again with its artifact still saying running;
// cancelled before a worker takes it (here no worker runs, as in a program that does not own the
// queue), its artifact is closed and the chain it belongs to moves on.
TEST_F(ProcessingRoadTest, CancellingARevivedJobBeforeItRunsSettlesItsArtifactAndMovesTheChainOn) {
    ruleWithPrompt("summary", 0, ArtifactKind::summary);
    ruleWithPrompt("super-summary", 1, ArtifactKind::superSummary);
    road_.pipeline.advance(recording_.id);
    std::vector<Job> jobs = jobsOf(recording_.id);
    ASSERT_EQ(jobs.size(), 1U);
    const Job summary = jobs.front();
    artifactLeftRunning(summary, ArtifactKind::summary);

    ASSERT_EQ(road_.runner.cancel(summary.id), StoreStatus::ok);
    EXPECT_EQ(artifact(summary.id).status, ArtifactStatus::failed);
    EXPECT_EQ(artifact(summary.id).error, "cancelled");
    EXPECT_EQ(rulesThatRan(recording_.id), (std::vector<std::string>{"summary", "super-summary"}));
    EXPECT_EQ(jobStatesByTemplate(recording_.id),
              (std::map<std::string, JobState>{{"summary", JobState::cancelled}, {"super-summary", JobState::queued}}));
    EXPECT_TRUE(chat_.arrived().empty());
}

}  // namespace
}  // namespace tovalin::http
