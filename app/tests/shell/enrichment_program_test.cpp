// The real desktop program running its own processing: a speech service and a language model on
// 127.0.0.1 behind TLS with a certificate authority of the test's own (trusted through
// SSL_CERT_FILE), their keys in the keyring on a session bus of the test's own, automation rules
// over kept conversations: one recorded from a call to baresip, and one whose answer is under way
// when the program is killed (the next start answers it once and the chain goes on).
#include <gtest/gtest.h>

#include <signal.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "desktop_api.h"
#include "desktop_runs.h"
#include "support/processing_database.h"
#include "support/processing_road.h"
#include "support/scripted_service.h"
#include "support/test_authority.h"
#include "support/text_search.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/secrets/credential_store.h"
#include "viewmodels/shell_settings_groups.h"
// The SIP library's conference bridge names a member "slots", which Qt's keyword would swallow.
#pragma push_macro("slots")
#undef slots
#include "sip_peers.h"
#pragma pop_macro("slots")

namespace tovalin::shell::testing {
namespace {

using core::testing::timesIn;
using http::testing::completionsReply;
using http::testing::ScriptedReply;

const auto* const registrarPeer = ::testing::AddGlobalTestEnvironment(new sip::testing::RegistrarEnvironment);

constexpr const char* kRunning = "start: the plugins at ";

// Changes what the settings window stores, as it stores it.
void changeTheSettings(const Desktop& desktop, const std::function<void(core::StoredConfiguration&)>& change) {
    fs::create_directories(desktop.settingsFile().parent_path());
    container::Settings settings(desktop.settingsFile(), container::noProtection());
    (void)settings.load();
    core::ConfigStore store(plugins::didazuro::settingsDocument(settings), core::defaultConfigLayout());
    core::StoredConfiguration configuration;
    (void)store.load(configuration);
    change(configuration);
    ASSERT_EQ(store.save(configuration), core::ConfigStoreStatus::ok);
}

// Automatic processing switched on, as the settings page stores it.
void switchTheRulesOn(const Desktop& desktop) {
    changeTheSettings(desktop, [](core::StoredConfiguration& configuration) {
        ui::PipelineSettings pipeline;
        pipeline.automatic = true;
        core::putGroup(configuration, "pipeline", ui::asText(pipeline), ui::ownerOfGroup("pipeline"));
    });
}

// Only the given rules run: the shipped ones are switched off.
void onlyTheseRules(storage::SqliteStore& store, const std::vector<core::Automation>& rules) {
    std::vector<core::Automation> shipped;
    ASSERT_EQ(store.automations(shipped), core::StoreStatus::ok);
    for (core::Automation& rule : shipped) {
        rule.enabled = false;
        ASSERT_EQ(store.save(rule), core::StoreStatus::ok) << store.lastError();
    }
    for (core::Automation rule : rules) {
        ASSERT_EQ(store.save(rule), core::StoreStatus::ok) << store.lastError();
    }
}

core::Automation rule(const std::string& code, int ordinal, core::Action action, const std::string& templateCode = {}) {
    core::Automation made;
    made.code = code;
    made.name = code;
    made.ordinal = ordinal;
    made.action = action;
    made.templateCode = templateCode;
    return made;
}

// A Deepgram answer of one utterance.
std::string deepgramAnswer(const std::string& text) {
    return nlohmann::json{
        {"metadata", {{"duration", 1.0}}},
        {"results",
         {{"channels", {{{"alternatives", {{{"transcript", text}, {"confidence", 0.9}}}}}}},
          {"utterances",
           {{{"start", 0.1}, {"end", 0.9}, {"transcript", text}, {"confidence", 0.9}, {"speaker", 0}, {"channel", 0},
             {"words", nlohmann::json::array({{{"word", "hello"}, {"punctuated_word", text}, {"start", 0.1},
                                               {"end", 0.9}, {"confidence", 0.9}}})}}}}}}}
        .dump();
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
        (void)seeded.prompt("first-answer", core::ArtifactKind::summary, core::AnswerShape::plain);
        (void)seeded.prompt("second-answer", core::ArtifactKind::custom, core::AnswerShape::plain);
        onlyTheseRules(store, {rule("after-first-answer", 1, core::Action::generate, "first-answer"),
                               rule("after-second-answer", 2, core::Action::generate, "second-answer")});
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


// A call the person places to baresip is recorded without a notice (the far end plays its tone), and
// when it ends the rules transcribe it at the speech service and answer it through the model; each
// service gets its own key, and no key reaches the log.
TEST(EnrichmentProgram, ARecordedCallIsTranscribedAndAnsweredByTheRules) {
    const auto* registrar = &sip::testing::RegistrarEnvironment::peer();
    sip::testing::Baresip far;
    ASSERT_TRUE(far.start()) << far.log();
    Desktop desktop;
    fs::create_directories(desktop.folder() / "authority");
    http::testing::TestAuthority authority(desktop.folder() / "authority");
    ASSERT_TRUE(authority.ok()) << authority.output();
    desktop.also["SSL_CERT_FILE"] = authority.authority.string();
    http::testing::ScriptedService speech(authority.good.certificate, authority.good.key);
    ASSERT_TRUE(speech.start());
    speech.reply(200, deepgramAnswer("I was charged twice."));
    http::testing::ScriptedService model(authority.good.certificate, authority.good.key);
    ASSERT_TRUE(model.start());
    model.reply(200, completionsReply("Ada wants her money back."));

    const std::uint16_t apiPort = sip::testing::freePort();
    changeTheSettings(desktop, [&](core::StoredConfiguration& configuration) {
        core::AccountConfig alice;
        alice.id = "work";
        alice.username = "alice";
        alice.domain = "127.0.0.1";
        alice.port = registrar->port;
        configuration.accounts.push_back(alice);
        core::ApiSettings api;
        api.enabled = true;
        api.port = apiPort;
        core::putGroup(configuration, "api", core::asText(api), core::defaultConfigLayout().integration);
        core::RecordingSettings recording;
        recording.policy = core::RecordingPolicy::always;
        recording.consent = core::ConsentPosture::silent;
        core::putGroup(configuration, "recording", core::asText(recording), ui::ownerOfGroup("recording"));
    });
    switchTheRulesOn(desktop);
    const auto keyring = secrets::makePlatformCredentialStore();
    ASSERT_EQ(keyring->store("alice@127.0.0.1", "alice-secret"), secrets::SecretStatus::ok);
    ASSERT_EQ(keyring->store("integration:api", "desk-token"), secrets::SecretStatus::ok);

    // The first start makes the database; the services and the rules go in after it.
    {
        ProgramRun first(desktop, {});
        ASSERT_TRUE(desktop.logShows(kRunning)) << first << desktop.log();
        first.signal(SIGTERM);
        ASSERT_EQ(first.waitForEnd(), 0) << first << desktop.log();
    }
    const fs::path database = desktop.profile() / "Application Support" / "tovalin" / "tovalin.db";
    {
        core::testing::ProcessingDatabase seeded;
        storage::SqliteStore& store = seeded.store;
        store.close();
        core::testing::openProcessingDatabase(store, database);
        core::ProviderConfig recogniser = http::testing::recogniserAt(speech);
        ASSERT_EQ(store.save(recogniser), core::StoreStatus::ok) << store.lastError();
        ASSERT_EQ(keyring->store("provider:" + recogniser.id, "dg-loopback"), secrets::SecretStatus::ok);
        core::ProviderConfig answerer = http::testing::modelAt(model);
        ASSERT_EQ(store.save(answerer), core::StoreStatus::ok) << store.lastError();
        ASSERT_EQ(keyring->store("provider:" + answerer.id, "sk-loopback"), secrets::SecretStatus::ok);
        (void)seeded.prompt("what-they-want", core::ArtifactKind::summary, core::AnswerShape::plain);
        onlyTheseRules(store, {rule("hear-every-call", 1, core::Action::transcribe),
                               rule("then-answer", 2, core::Action::generate, "what-they-want")});
    }

    const std::size_t firstRun = desktop.log().size();
    const auto logged = [&](const std::string& text, std::chrono::milliseconds limit = 60s) {
        return desktop.logHolds(
            [&](const std::string& log) { return log.find(text, std::min(firstRun, log.size())) != std::string::npos; },
            limit);
    };
    ProgramRun phone(desktop, {});
    ASSERT_TRUE(logged("registration: registered line=work")) << phone << desktop.log();
    ASSERT_TRUE(logged("api: listening on 127.0.0.1:" + std::to_string(apiPort))) << desktop.log();
    const auto since = fs::file_time_type::clock::now();
    const ApiAnswer placed = askTheApi(apiPort, "POST", "/calls", "desk-token",
                                       nlohmann::json{{"number", "sip:far@127.0.0.1:" + std::to_string(far.port)}}.dump());
    ASSERT_EQ(placed.status / 100, 2) << placed.body << desktop.log();
    ASSERT_TRUE(logged("call: connected ")) << far.log() << desktop.log();
    // Both ways carry sound before the call ends, so the recording holds the far end's tone.
    unsigned rate = 0;
    ASSERT_TRUE(desktop.logHolds([&](const std::string&) { return far.newest("enc", since, rate).size() > 0; }, 20s))
        << far.log();
    const nlohmann::json calls = nlohmann::json::parse(askTheApi(apiPort, "GET", "/calls", "desk-token").body, nullptr, false);
    ASSERT_TRUE(calls.is_array() && calls.size() == 1) << calls.dump();
    const std::string callId = calls[0]["id"].get<std::string>();
    ASSERT_TRUE(desktop.logHolds([&](const std::string&) { return far.heard(since, rate).size() > rate; }, 20s));
    EXPECT_EQ(askTheApi(apiPort, "POST", "/calls/" + callId + "/hangup", "desk-token").status / 100, 2);

    ASSERT_TRUE(logged("a model answered", 90s)) << phone << desktop.log();
    phone.signal(SIGTERM);
    ASSERT_EQ(phone.waitForEnd(), 0) << phone << desktop.log();

    ASSERT_EQ(speech.arrived().size(), 1u);
    EXPECT_EQ(speech.arrived().front().header("Authorization"), "Token dg-loopback");
    ASSERT_EQ(model.arrived().size(), 1u);
    EXPECT_EQ(model.arrived().front().header("Authorization"), "Bearer sk-loopback");
    // What was heard went to the model with the question.
    EXPECT_NE(model.arrived().front().body.find("I was charged twice."), std::string::npos);
    const std::string log = desktop.log();
    for (const char* secret : {"dg-loopback", "sk-loopback", "desk-token", "alice-secret"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }

    storage::SqliteStore store;
    ASSERT_EQ(store.open(database), core::StoreStatus::ok);
    std::vector<core::Recording> recordings;
    ASSERT_EQ(store.recordings(core::RecordingQuery{}, recordings), core::StoreStatus::ok);
    ASSERT_EQ(recordings.size(), 1u);
    const core::Recording& kept = recordings.front();
    EXPECT_FALSE(kept.unfinished);
    EXPECT_GT(kept.duration_ms, 0);
    EXPECT_TRUE(fs::exists(desktop.profile() / "Application Support" / "tovalin" / "recordings" / kept.file_path))
        << kept.file_path;
    std::vector<core::Transcript> transcripts;
    ASSERT_EQ(store.transcripts(kept.id, transcripts), core::StoreStatus::ok);
    ASSERT_EQ(transcripts.size(), 1u);
    EXPECT_EQ(transcripts.front().status, core::TranscriptStatus::done);
    core::Transcript heard;
    ASSERT_EQ(store.transcript(transcripts.front().id, heard), core::StoreStatus::ok);
    ASSERT_FALSE(heard.segments.empty());
    EXPECT_EQ(heard.segments.front().text, "I was charged twice.");
    std::vector<core::Artifact> artifacts;
    core::ArtifactQuery byRecording;
    byRecording.recordingId = kept.id;
    ASSERT_EQ(store.artifacts(byRecording, artifacts), core::StoreStatus::ok);
    ASSERT_EQ(artifacts.size(), 1u);
    EXPECT_EQ(artifacts.front().status, core::ArtifactStatus::done);
    EXPECT_EQ(artifacts.front().content, "Ada wants her money back.");
    (void)keyring->erase("integration:api");
}

}  // namespace
}  // namespace tovalin::shell::testing
