#include "tovalin/core/processing/pipeline_engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/captured_log.h"
#include "support/processing_database.h"

namespace tovalin::core {
namespace {

WallTime utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0) {
    using namespace std::chrono;
    const sys_days date = std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
    return time_point_cast<microseconds>(date + hours(hour) + minutes(minute));
}

// The engine over a real database, with action functions that note what they were asked to queue.
class Pipeline : public ::testing::Test {
protected:
    void SetUp() override {
        engine_.setActions(
            [this](const std::string& recordingId, const std::string& providerId, std::int32_t priority,
                   const std::string& automationId) {
                EXPECT_TRUE(providerId.empty());
                EXPECT_EQ(priority, 0);
                return acted("transcribe", recordingId, automationId);
            },
            [this](const std::string& recordingId, const std::string& templateId,
                   const std::string& providerId, std::int32_t priority, const std::string& automationId) {
                EXPECT_TRUE(providerId.empty());
                EXPECT_EQ(priority, 0);
                PromptTemplate prompt;
                EXPECT_EQ(db_.store.prompt(templateId, prompt), StoreStatus::ok);
                return acted("generate " + prompt.code, recordingId, automationId);
            },
            [this](const std::string&) { return busy_.load(); });
        engine_.setSettings({true, 0, 0});
    }

    StoreStatus acted(const std::string& what, const std::string& recordingId,
                      const std::string& automationId) {
        EXPECT_EQ(recordingId, recording_.id);
        Automation rule;
        EXPECT_EQ(db_.store.automation(automationId, rule), StoreStatus::ok)
            << "queued for no rule: " << automationId;
        const std::lock_guard lock(mutex_);
        actions_.push_back(what);
        return answer_;
    }
    std::vector<std::string> takeActions() {
        const std::lock_guard lock(mutex_);
        return std::exchange(actions_, {});
    }
    void shippedRulesAndTemplates() {
        ASSERT_EQ(db_.store.restoreShippedTemplates(), StoreStatus::ok) << db_.store.lastError();
        ASSERT_EQ(db_.store.restoreShippedAutomations(), StoreStatus::ok) << db_.store.lastError();
    }
    std::vector<std::string> rulesThatRan() {
        std::vector<AutomationRun> runs;
        EXPECT_EQ(db_.store.runsFor(recording_.id, runs), StoreStatus::ok);
        std::vector<std::string> codes;
        for (const AutomationRun& run : runs) {
            Automation rule;
            EXPECT_EQ(db_.store.automation(run.automationId, rule), StoreStatus::ok);
            codes.push_back(rule.code);
        }
        std::sort(codes.begin(), codes.end());
        return codes;
    }
    std::vector<std::string> pipelineLines() const { return log_.messages("pipeline"); }
    void fileUnder(const std::string& category) {
        ASSERT_EQ(db_.store.amend(recording_.id, [&](Recording& row) { row.category_code = category; }),
                  StoreStatus::ok);
    }

    testing::CapturedLog log_;
    testing::ProcessingDatabase db_;
    WallTime now_ = utc(2024, 5, 15, 12);
    PipelineEngine engine_{
        db_.store, db_.store, db_.store, db_.store, db_.store, db_.store, [this] { return now_; }};
    Recording recording_ = db_.recording();
    std::atomic<bool> busy_{false};
    std::mutex mutex_;
    std::vector<std::string> actions_;
    StoreStatus answer_ = StoreStatus::ok;
};

TEST_F(Pipeline, DoesNothingButSayWhyWhileTheSwitchIsOff) {
    shippedRulesAndTemplates();
    bool told = false;
    engine_.watch([&] { told = true; });
    engine_.setSettings({false, 0, 0});
    EXPECT_TRUE(told);
    engine_.advance(recording_.id);
    engine_.advance("");
    EXPECT_TRUE(takeActions().empty());
    EXPECT_EQ(pipelineLines(), std::vector<std::string>{"nothing runs by itself; the switch is off"});
    EXPECT_TRUE(rulesThatRan().empty());
}

TEST_F(Pipeline, RunsTheShippedChainOneQueuedJobPerStep) {
    shippedRulesAndTemplates();
    engine_.advance(recording_.id);
    EXPECT_EQ(takeActions(), std::vector<std::string>{"transcribe"});

    // While the transcription is queued or running the chain waits for it.
    busy_ = true;
    engine_.advance(recording_.id);
    EXPECT_TRUE(takeActions().empty());
    EXPECT_EQ(pipelineLines().back(), "this conversation already has work of its own; the chain waits");

    // Done, but it left no transcript: nothing to read yet, and the rule stays unfired.
    busy_ = false;
    engine_.advance(recording_.id);
    EXPECT_TRUE(takeActions().empty());
    EXPECT_EQ(pipelineLines().back(), "there is nothing to read yet; the chain waits");
    EXPECT_EQ(log_.lines().back().attributes.at("transcript"), "missing");
    EXPECT_EQ(rulesThatRan(), std::vector<std::string>{"transcribe"});

    db_.transcript(recording_.id, {"Hello, this is sales.", "I would like to buy ten licences."});
    std::vector<std::string> fired;
    for (int step = 0; step < 6; ++step) {
        engine_.advance(recording_.id);
        for (const std::string& action : takeActions()) {
            fired.push_back(action);
        }
    }
    EXPECT_EQ(fired,
              (std::vector<std::string>{"generate summary", "generate super-summary", "generate categorise",
                                        "generate tags", "generate red-flags"}));
    EXPECT_EQ(pipelineLines().back(), "every rule has run or been passed over; the chain is done");

    // Filed under sales by the categorise answer, the sales rule's conditions now hold.
    fileUnder("sales");
    engine_.advance(recording_.id);
    engine_.advance(recording_.id);
    EXPECT_EQ(takeActions(), std::vector<std::string>{"generate sales-quality"});
    EXPECT_EQ(rulesThatRan().size(), 7U);
}

TEST_F(Pipeline, GoesOnToTheNextRuleWhenAnActionQueuedNothing) {
    db_.transcript(recording_.id, {"Hello.", "Hi."});
    db_.prompt("summary", ArtifactKind::summary, AnswerShape::plain);
    db_.rule("unknown-prompt", Action::generate, 0, "no-such-prompt");
    db_.rule("summary", Action::generate, 1, "summary");
    db_.rule("also-summary", Action::generate, 2, "summary");
    engine_.advance(recording_.id);
    EXPECT_EQ(takeActions(), std::vector<std::string>{"generate summary"});
    const auto lines = log_.lines();
    const auto nothing = std::find_if(lines.begin(), lines.end(), [](const auto& line) {
        return line.message == "a rule fired and nothing happened";
    });
    ASSERT_NE(nothing, lines.end());
    EXPECT_EQ(nothing->attributes.at("status"), "missing");
    EXPECT_EQ(nothing->attributes.at("rule"), "unknown-prompt");
    EXPECT_EQ(nothing->level, LogLevel::warning);

    // A generation that could not be queued counts as fired, and the chain moves past it.
    answer_ = StoreStatus::unavailable;
    engine_.advance(recording_.id);
    EXPECT_EQ(takeActions(), std::vector<std::string>{"generate summary"});
    EXPECT_EQ(rulesThatRan(), (std::vector<std::string>{"also-summary", "summary", "unknown-prompt"}));
    EXPECT_EQ(pipelineLines().back(), "every rule has run or been passed over; the chain is done");
}

// A service that is off answers missing and queues nothing: that rule has not fired, the rules after
// it wait, and it fires once the service is on. With the service on, a failure still counts as fired.
TEST_F(Pipeline, ARuleWhoseServiceIsOffFiresOnceItIsOn) {
    db_.prompt("summary", ArtifactKind::summary, AnswerShape::plain);
    db_.rule("transcribe", Action::transcribe, 0);
    db_.rule("summary", Action::generate, 1, "summary");
    db_.rule("also-summary", Action::generate, 2, "summary");
    std::atomic<bool> transcribing{false};
    std::atomic<bool> generating{false};
    engine_.setSwitches([&] { return transcribing.load(); }, [&] { return generating.load(); });
    struct Row {
        std::atomic<bool>* turnedOn;
        std::string action;
        std::vector<std::string> ranAfter;
    };
    const std::vector<Row> rows = {
        {&transcribing, "transcribe", {"transcribe"}},
        {&generating, "generate summary", {"summary", "transcribe"}},
    };
    for (const Row& row : rows) {
        answer_ = StoreStatus::missing;
        engine_.advance(recording_.id);
        EXPECT_EQ(takeActions(), std::vector<std::string>{row.action});
        EXPECT_EQ(pipelineLines().back(), "processing is off; the rule fires once it is on") << row.action;
        EXPECT_EQ(log_.lines().back().level, LogLevel::info);
        *row.turnedOn = true;
        answer_ = StoreStatus::ok;
        engine_.advance(recording_.id);
        EXPECT_EQ(takeActions(), std::vector<std::string>{row.action});
        EXPECT_EQ(rulesThatRan(), row.ranAfter);
        if (row.action == "transcribe") {
            db_.transcript(recording_.id, {"Hello.", "Hi."});
        }
    }
    answer_ = StoreStatus::unavailable;
    engine_.advance(recording_.id);
    EXPECT_EQ(takeActions(), std::vector<std::string>{"generate summary"});
    EXPECT_EQ(rulesThatRan(), (std::vector<std::string>{"also-summary", "summary", "transcribe"}));
    EXPECT_EQ(pipelineLines().back(), "every rule has run or been passed over; the chain is done");
}

TEST_F(Pipeline, ConsidersTheNextRuleInTheSameStepAfterATagWithTheTagInItsFacts) {
    db_.transcript(recording_.id, {"Hello.", "Hi."});
    db_.prompt("vip-care", ArtifactKind::custom, AnswerShape::plain);
    db_.entry(TaxonomyKind::tag, "vip");
    Automation tag = db_.rule("mark-vip", Action::tag, 0);
    tag.tagCode = "vip";
    ASSERT_EQ(db_.store.save(tag), StoreStatus::ok);
    db_.rule("care", Action::generate, 1, "vip-care", {{ConditionField::tag, ConditionOp::is, "vip"}});
    engine_.advance(recording_.id);
    EXPECT_EQ(takeActions(), std::vector<std::string>{"generate vip-care"});
    std::vector<RecordingTag> tags;
    ASSERT_EQ(db_.store.tags(recording_.id, tags), StoreStatus::ok);
    ASSERT_EQ(tags.size(), 1U);
    EXPECT_EQ(tags[0], (RecordingTag{"vip", TagSource::manual, ""}));
}

TEST_F(Pipeline, AStopRuleKeepsTheChainStoppedUntilItIsRunAgain) {
    db_.transcript(recording_.id, {"Hello.", "Hi."});
    db_.prompt("summary", ArtifactKind::summary, AnswerShape::plain);
    db_.rule("halt", Action::stop, 10);
    db_.rule("summary-after", Action::generate, 20, "summary");
    engine_.advance(recording_.id);
    EXPECT_TRUE(takeActions().empty());
    EXPECT_EQ(pipelineLines().back(), "a rule stopped the chain here");

    db_.rule("summary-before", Action::generate, 5, "summary");
    db_.rule("summary-last", Action::generate, 30, "summary");
    engine_.advance(recording_.id);
    EXPECT_EQ(takeActions(), std::vector<std::string>{"generate summary"});
    engine_.advance(recording_.id);
    EXPECT_TRUE(takeActions().empty());
    EXPECT_EQ(pipelineLines().back(), "a rule stopped this chain earlier and it stays stopped");
    EXPECT_EQ(rulesThatRan(), (std::vector<std::string>{"halt", "summary-before"}));

    ASSERT_EQ(engine_.rerun(recording_.id), StoreStatus::ok);
    EXPECT_TRUE(rulesThatRan().empty());
    engine_.advance(recording_.id);
    EXPECT_EQ(takeActions(), std::vector<std::string>{"generate summary"});
    EXPECT_EQ(rulesThatRan(), std::vector<std::string>{"summary-before"});
}

TEST_F(Pipeline, StopsAtTheFirstGenerateRuleEachTimeTheTranscriptIsEmpty) {
    db_.transcript(recording_.id, {});
    db_.prompt("summary", ArtifactKind::summary, AnswerShape::plain);
    db_.rule("summary", Action::generate, 0, "summary");
    for (int step = 0; step < 2; ++step) {
        engine_.advance(recording_.id);
        EXPECT_EQ(pipelineLines().back(), "the transcript is empty; the chain stops here");
    }
    EXPECT_TRUE(takeActions().empty());
    EXPECT_TRUE(rulesThatRan().empty());
}

TEST_F(Pipeline, StopsQueuingOnceTheMonthsCeilingIsReached) {
    db_.transcript(recording_.id, {"Hello.", "Hi."});
    db_.prompt("summary", ArtifactKind::summary, AnswerShape::plain);
    db_.rule("summary", Action::generate, 0, "summary");
    const auto spent = [&](WallTime at, std::int32_t in, std::int32_t out, std::int64_t cost) {
        UsageEntry entry;
        entry.at = at;
        entry.kind = JobKind::generate;
        entry.promptTokens = in;
        entry.answerTokens = out;
        entry.costMicros = cost;
        entry.currency = "EUR";
        ASSERT_EQ(db_.store.recordUsage(entry), StoreStatus::ok);
    };
    spent(utc(2024, 4, 30, 23, 59), 100000, 100000, 999999);  // last month
    spent(utc(2024, 5, 1), 100, 20, 300);
    spent(utc(2024, 5, 14), 20, 10, 200);

    struct Row {
        std::int64_t ceilingMicros;
        std::int64_t ceilingTokens;
        bool overCost;
        bool overTokens;
    };
    const std::vector<Row> rows = {
        {0, 0, false, false},  {500, 0, true, false},  {501, 0, false, false},
        {0, 150, false, true}, {0, 151, false, false}, {-1, -1, false, false},
    };
    for (const Row& row : rows) {
        engine_.setSettings({true, row.ceilingMicros, row.ceilingTokens});
        const MonthlySpend month = engine_.spend();
        EXPECT_EQ(month.uses, 2);
        EXPECT_EQ(month.costMicros, 500);
        EXPECT_EQ(month.promptTokens + month.answerTokens, 150);
        EXPECT_EQ(month.currency, "EUR");
        EXPECT_EQ(month.overCostCeiling, row.overCost) << row.ceilingMicros;
        EXPECT_EQ(month.overTokenCeiling, row.overTokens) << row.ceilingTokens;
        EXPECT_EQ(month.overCeiling, row.overCost || row.overTokens);
    }

    engine_.setSettings({true, 500, 0});
    engine_.advance(recording_.id);
    EXPECT_TRUE(takeActions().empty());
    EXPECT_EQ(pipelineLines().back(), "the month's ceiling has been reached; nothing was queued");
    EXPECT_EQ(log_.lines().back().attributes.at("cost_micros"), "500");

    now_ = utc(2024, 6, 1);  // a new month
    engine_.advance(recording_.id);
    EXPECT_EQ(takeActions(), std::vector<std::string>{"generate summary"});
}

TEST_F(Pipeline, StartsTheMonthAtMidnightUtcOfItsFirstDay) {
    const std::vector<std::pair<WallTime, WallTime>> rows = {
        {utc(2024, 5, 31, 23, 30), utc(2024, 5, 1)}, {utc(2024, 5, 1), utc(2024, 5, 1)},
        {utc(2024, 2, 29, 12), utc(2024, 2, 1)},     {utc(2023, 12, 31, 23, 59), utc(2023, 12, 1)},
        {utc(1969, 12, 15, 6), utc(1969, 12, 1)},
    };
    for (const auto& [time, start] : rows) {
        EXPECT_EQ(PipelineEngine::startOfMonth(time), start) << isoUtc(time);
    }
    EXPECT_EQ(PipelineEngine::startOfMonth(utc(2024, 5, 31, 23, 30) + std::chrono::microseconds(999'999)),
              utc(2024, 5, 1));
}

TEST_F(Pipeline, ReadsTheFactsOfARecording) {
    db_.entry(TaxonomyKind::tag, "refund");
    db_.entry(TaxonomyKind::redFlag, "churn");
    db_.entry(TaxonomyKind::redFlag, "rude");
    ASSERT_EQ(db_.store.setTag(recording_.id, RecordingTag{"refund", TagSource::manual, ""}),
              StoreStatus::ok);
    RedFlagHit churn;
    churn.recordingId = recording_.id;
    churn.flagCode = "churn";
    ASSERT_EQ(db_.store.saveRedFlag(churn), StoreStatus::ok);
    RedFlagHit rude = churn;
    rude.id.clear();
    rude.flagCode = "rude";
    ASSERT_EQ(db_.store.saveRedFlag(rude), StoreStatus::ok);
    ASSERT_EQ(db_.store.dismissRedFlag(rude.id, true), StoreStatus::ok);
    db_.transcript(recording_.id, {"Hallo."}, "de");
    fileUnder("support");

    PipelineFacts facts;
    ASSERT_EQ(engine_.factsFor(recording_.id, facts), StoreStatus::ok);
    EXPECT_EQ(facts.recordingId, recording_.id);
    EXPECT_EQ(facts.direction, CallDirection::incoming);
    EXPECT_EQ(facts.account, "work");
    EXPECT_EQ(facts.durationSeconds, 95);
    EXPECT_EQ(facts.number, "+442079460000");
    EXPECT_EQ(facts.category, "support");
    EXPECT_EQ(facts.tags, std::vector<std::string>{"refund"});
    EXPECT_EQ(facts.redFlags, std::vector<std::string>{"churn"});
    EXPECT_EQ(facts.language, "de");
    EXPECT_EQ(facts.hour, localParts(recording_.started_at).tm_hour);
    EXPECT_EQ(facts.source, RecordingSource::native);

    PipelineFacts untouched;
    untouched.hour = -1;
    EXPECT_EQ(engine_.factsFor("no-such-recording", untouched), StoreStatus::missing);
    EXPECT_EQ(untouched, PipelineFacts{});
}

TEST_F(Pipeline, FindsTheEnabledTemplateOfACode) {
    PromptTemplate summary = db_.prompt("summary", ArtifactKind::summary, AnswerShape::plain);
    EXPECT_EQ(engine_.templateIdFor("summary"), summary.id);
    EXPECT_EQ(engine_.templateIdFor("Summary"), "");
    EXPECT_EQ(engine_.templateIdFor(""), "");
    summary.enabled = false;
    ASSERT_EQ(db_.store.save(summary), StoreStatus::ok);
    EXPECT_EQ(engine_.templateIdFor("summary"), "");
}

TEST_F(Pipeline, MovesTheChainOnWhenARulesJobEndsWhateverItsEnd) {
    db_.transcript(recording_.id, {"Hello.", "Hi."});
    db_.prompt("summary", ArtifactKind::summary, AnswerShape::plain);
    const Automation rule = db_.rule("summary", Action::generate, 0, "summary");
    struct Row {
        JobState state;
        std::string automationId;
        bool advances;
    };
    const std::vector<Row> rows = {
        {JobState::queued, rule.id, false}, {JobState::running, rule.id, false},
        {JobState::done, "", false},        {JobState::done, rule.id, true},
        {JobState::failed, rule.id, true},  {JobState::cancelled, rule.id, true},
    };
    for (const Row& row : rows) {
        ASSERT_EQ(engine_.rerun(recording_.id), StoreStatus::ok);
        Job job;
        job.kind = JobKind::generate;
        job.recordingId = recording_.id;
        job.automationId = row.automationId;
        job.state = row.state;
        engine_.jobFinished(job);
        EXPECT_EQ(takeActions().size(), row.advances ? 1U : 0U)
            << toString(row.state) << " " << row.automationId;
    }

    // A person's job that the chain under way waited for moves it on too.
    ASSERT_EQ(engine_.rerun(recording_.id), StoreStatus::ok);
    ASSERT_EQ(
        db_.store.noteRun(AutomationRun{db_.rule("first", Action::tag, -1).id, recording_.id, now_, {}}),
        StoreStatus::ok);
    Job persons;
    persons.kind = JobKind::generate;
    persons.recordingId = recording_.id;
    persons.state = JobState::done;
    engine_.jobFinished(persons);
    EXPECT_EQ(takeActions(), std::vector<std::string>{"generate summary"});
}

// Steps of one recording at once, from threads of two programs over the same file: each rule still
// acts once.
TEST_F(Pipeline, FiresEachRuleOnceWhenStepsOverlap) {
    db_.transcript(recording_.id, {"Hello.", "Hi."});
    std::vector<std::string> expected;
    for (const char* code : {"summary", "super-summary", "categorise", "tags", "red-flags", "score"}) {
        db_.prompt(code, ArtifactKind::custom, AnswerShape::plain);
        db_.rule(code, Action::generate, static_cast<std::int32_t>(expected.size()), code);
        expected.push_back(std::string("generate ") + code);
    }
    storage::SqliteStore second;
    testing::openProcessingDatabase(second, db_.file);
    PipelineEngine other(second, second, second, second, second, second, [this] { return now_; });
    other.setActions({},
                     [this](const std::string& recordingId, const std::string& templateId, const std::string&,
                            std::int32_t, const std::string& automationId) {
                         PromptTemplate prompt;
                         EXPECT_EQ(db_.store.prompt(templateId, prompt), StoreStatus::ok);
                         return acted("generate " + prompt.code, recordingId, automationId);
                     },
                     {});
    other.setSettings({true, 0, 0});

    std::vector<std::thread> workers;
    for (int i = 0; i < 6; ++i) {
        PipelineEngine& engine = i % 2 == 0 ? engine_ : other;
        workers.emplace_back([&engine, this] {
            for (int step = 0; step < 8; ++step) {
                engine.advance(recording_.id);
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    // However the overlapping steps fell out, a few more finish the chain.
    for (std::size_t step = 0; step < expected.size(); ++step) {
        engine_.advance(recording_.id);
    }
    std::vector<std::string> fired = takeActions();
    std::sort(fired.begin(), fired.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(fired, expected);
}

}  // namespace
}  // namespace tovalin::core
