// The real desktop program running its own processing: a language model on 127.0.0.1 behind TLS
// with a certificate authority of the test's own (trusted through SSL_CERT_FILE), its key in the
// keyring on a session bus of the test's own, two automation rules over a kept conversation. The
// first rule's answer is under way when the program is killed; the next start answers it once and
// the chain goes on to the second rule.
#include <gtest/gtest.h>

#include <signal.h>

#include <functional>
#include <string>

#include "desktop_runs.h"
#include "support/processing_database.h"
#include "support/processing_road.h"
#include "support/scripted_service.h"
#include "support/test_authority.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/secrets/credential_store.h"
#include "viewmodels/shell_settings_groups.h"

namespace tovalin::shell::testing {
namespace {

using http::testing::ScriptedReply;
using http::testing::completionsReply;

constexpr const char* kRunning = "start: the plugins at ";

std::size_t timesIn(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Automatic processing switched on, as the settings page stores it.
void switchTheRulesOn(const Desktop& desktop) {
    fs::create_directories(desktop.settingsFile().parent_path());
    container::Settings settings(desktop.settingsFile(), container::noProtection());
    (void)settings.load();
    core::ConfigStore store(plugins::didazuro::settingsDocument(settings), core::defaultConfigLayout());
    core::StoredConfiguration configuration;
    (void)store.load(configuration);
    ui::PipelineSettings pipeline;
    pipeline.automatic = true;
    core::putGroup(configuration, "pipeline", ui::asText(pipeline), ui::ownerOfGroup("pipeline"));
    ASSERT_EQ(store.save(configuration), core::ConfigStoreStatus::ok);
}

TEST(EnrichmentProgram, ARuleAnswersThroughTheModelAndAnAnswerKilledMidwayIsAnsweredOnceOnTheNextStart) {
    Desktop desktop;
    fs::create_directories(desktop.folder() / "authority");
    http::testing::TestAuthority authority(desktop.folder() / "authority");
    ASSERT_TRUE(authority.ok()) << authority.output();
    desktop.also["SSL_CERT_FILE"] = authority.authority.string();
    http::testing::ScriptedService model(authority.good.certificate, authority.good.key);
    ASSERT_TRUE(model.start());
    // The first answer is held until the program that asked is gone; the others come at once.
    ScriptedReply held;
    held.body = completionsReply("never heard");
    held.held = true;
    model.reply(held)
        .reply(200, completionsReply("Ada wants her money back."))
        .reply(200, completionsReply("Call Ada back tomorrow."));

    // The first start makes the database; the conversation, the model and the rules go in after it.
    {
        ProgramRun first(desktop, {});
        ASSERT_TRUE(desktop.logShows(kRunning)) << first << desktop.log();
        first.signal(SIGTERM);
        ASSERT_EQ(first.waitForEnd(), 0) << first << desktop.log();
    }
    switchTheRulesOn(desktop);
    const fs::path database = desktop.profile() / "Application Support" / "tovalin" / "tovalin.db";
    std::string recordingId;
    {
        core::testing::ProcessingDatabase seeded;
        storage::SqliteStore& store = seeded.store;
        store.close();
        core::testing::openProcessingDatabase(store, database);
        core::ProviderConfig provider = http::testing::modelAt(model);
        ASSERT_EQ(store.save(provider), core::StoreStatus::ok) << store.lastError();
        const auto keyring = secrets::makePlatformCredentialStore();
        ASSERT_EQ(keyring->store("provider:" + provider.id, "sk-loopback"), secrets::SecretStatus::ok);
        // Only the test's two rules run: the shipped ones are switched off.
        std::vector<core::Automation> shipped;
        ASSERT_EQ(store.automations(shipped), core::StoreStatus::ok);
        for (core::Automation& rule : shipped) {
            rule.enabled = false;
            ASSERT_EQ(store.save(rule), core::StoreStatus::ok) << store.lastError();
        }
        (void)seeded.prompt("first-answer", core::ArtifactKind::summary, core::AnswerShape::plain);
        (void)seeded.prompt("second-answer", core::ArtifactKind::custom, core::AnswerShape::plain);
        for (const auto& [code, ordinal] : {std::pair{"first-answer", 1}, std::pair{"second-answer", 2}}) {
            core::Automation rule;
            rule.code = std::string("after-") + code;
            rule.name = rule.code;
            rule.ordinal = ordinal;
            rule.action = core::Action::generate;
            rule.templateCode = code;
            ASSERT_EQ(store.save(rule), core::StoreStatus::ok) << store.lastError();
        }
        const core::Recording recording = seeded.recording();
        recordingId = recording.id;
        (void)seeded.transcript(recording.id, {"Hello, this is support.", "I was charged twice."});
        // The conversation was kept while the program was away: its first rule queued the answer as
        // the program's own pipeline does, and nothing has run it yet.
        http::testing::ProcessingRoad road(store, http::testing::roadPolicy(1, 3), core::defaultWallClock());
        road.pipeline.advance(recording.id);
        std::vector<core::Job> queued;
        core::JobQuery query;
        query.recordingId = recording.id;
        query.limit = -1;
        ASSERT_EQ(store.jobs(query, queued), core::StoreStatus::ok);
        ASSERT_EQ(queued.size(), 1u);
        ASSERT_EQ(queued.front().state, core::JobState::queued);
    }

    {
        ProgramRun killed(desktop, {});
        ASSERT_TRUE(model.waitForArrivals(1, 90s)) << killed << desktop.log();
        killed.signal(SIGKILL);
        ASSERT_EQ(killed.waitForEnd(), 128 + SIGKILL) << killed;
    }
    model.release();
    const std::string before = desktop.log();
    const auto answered = [&before](const std::string& log) {
        return timesIn(log.substr(std::min(before.size(), log.size())), "a model answered") >= 2;
    };
    ProgramRun again(desktop, {});
    ASSERT_TRUE(desktop.logHolds(answered, 90s)) << again << desktop.log();
    EXPECT_NE(desktop.log().find("jobs left running by a previous start are queued again", before.size()),
              std::string::npos)
        << desktop.log();
    again.signal(SIGTERM);
    ASSERT_EQ(again.waitForEnd(), 0) << again << desktop.log();

    // Three questions in all: the one killed, then each rule's once.
    ASSERT_EQ(model.arrived().size(), 3u);
    for (const auto& request : model.arrived()) {
        EXPECT_EQ(request.header("Authorization"), "Bearer sk-loopback");
    }
    storage::SqliteStore store;
    ASSERT_EQ(store.open(database), core::StoreStatus::ok);
    std::vector<core::Artifact> artifacts;
    core::ArtifactQuery byRecording;
    byRecording.recordingId = recordingId;
    ASSERT_EQ(store.artifacts(byRecording, artifacts), core::StoreStatus::ok);
    ASSERT_EQ(artifacts.size(), 2u);
    std::vector<std::string> texts;
    for (const core::Artifact& artifact : artifacts) {
        EXPECT_EQ(artifact.status, core::ArtifactStatus::done);
        texts.push_back(artifact.content);
    }
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"Ada wants her money back.", "Call Ada back tomorrow."}));
    std::vector<core::Job> jobs;
    core::JobQuery query;
    query.recordingId = recordingId;
    query.limit = -1;
    ASSERT_EQ(store.jobs(query, jobs), core::StoreStatus::ok);
    ASSERT_EQ(jobs.size(), 2u);
    for (const core::Job& job : jobs) {
        EXPECT_EQ(job.state, core::JobState::done) << job.id << " " << job.error;
    }
}

}  // namespace
}  // namespace tovalin::shell::testing
