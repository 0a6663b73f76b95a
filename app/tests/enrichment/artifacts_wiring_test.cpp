// The answers panel wired over the real plug-ins on a fresh file, the program's own processing and a
// language model on 127.0.0.1 behind TLS with a certificate authority of the test's own, its key in a
// keyring of the test's own: an answer asked for the open conversation opens by itself, an answer is
// forgotten and saved as text, an answer that arrives after another conversation was opened never
// shows there, and the key reaches the model but never the log.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "enrichment/artifacts_wiring.h"
#include "enrichment/transcript_wiring.h"
#include "enrichment_fixture.h"
#include "support/captured_log.h"
#include "support/scripted_service.h"
#include "support/test_authority.h"
#include "tovalin/core/processing/progress_store.h"
#include "tovalin/secrets/credential_store.h"
#include "viewmodels/artifacts_view_model.h"
#include "viewmodels/dashboard_view_model.h"
#include "viewmodels/recordings_view_model.h"
#include "viewmodels/transcript_view_model.h"

namespace tovalin::shell {
namespace {

using http::testing::ScriptedReply;
using http::testing::completionsReply;

constexpr const char* kKey = "sk-loopback-answers-7f3a";

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class AnswersPanelOverTheStores : public testing::EnrichmentOverThePlugins {
protected:
    void SetUp() override {
        ASSERT_TRUE(authority.ok()) << authority.output();
        ::setenv("SSL_CERT_FILE", authority.authority.c_str(), 1);
        ASSERT_TRUE(model.start());
        EnrichmentOverThePlugins::SetUp();
        ASSERT_NE(access, nullptr);
        ASSERT_TRUE(keyring->available());

        core::ProviderConfig provider = http::testing::modelAt(model);
        ASSERT_EQ(access->providers()->save(provider), core::StoreStatus::ok);
        ASSERT_EQ(keyring->store(providerSecretName(provider.id), kKey), secrets::SecretStatus::ok);
        summaryPrompt = prompt("call-summary", core::ArtifactKind::summary);
        ada = recording("Ada");
        bob = recording("Bob");
        library.setRecordings({ada, bob}, true);

        EnrichmentParts made = parts({});
        made.keyring = keyring.get();
        build(std::move(made));

        ArtifactsParts wired;
        wired.storage = access;
        wired.artifacts = &panel;
        wired.library = &library;
        wired.transcript = &transcriptView;
        wired.jobs = &jobs;
        wired.loadTranscripts = [this](const QString& id) {
            showTranscripts({QCoreApplication::instance(), access, &services->transcription, &transcriptView,
                             folder.path() / "recordings"},
                            id, QString());
        };
        wired.deeds = &deeds;
        wired.titleOf = [](const QString&, const QString& code) { return code.toUpper(); };
        wired.refreshRecording = [this](const std::string& id) {
            std::lock_guard lock(refreshedMutex);
            refreshed.push_back(id);
        };
        wiring = wireTheArtifacts(std::move(wired), *services);
    }

    void TearDown() override {
        model.release();
        if (services) {
            services->stop();
        }
        if (access != nullptr) {
            ASSERT_TRUE(testing::drained(*access));
        }
        QCoreApplication::processEvents();
        wiring.reset();
        EnrichmentOverThePlugins::TearDown();
    }

    core::PromptTemplate prompt(const std::string& code, core::ArtifactKind kind) {
        core::PromptTemplate made;
        made.code = code;
        made.name = code;
        made.kind = kind;
        made.system = "You read telephone calls.";
        made.body = "{{transcript}}";
        made.languagePolicy = core::LanguagePolicy::fixed;
        made.language = "en";
        EXPECT_EQ(access->templates()->save(made), core::StoreStatus::ok);
        return made;
    }

    // A kept conversation with a finished transcript.
    core::Recording recording(const std::string& name) {
        core::Recording made;
        made.direction = core::CallDirection::incoming;
        made.remote_number = "+442079460000";
        made.remote_name = name;
        made.duration_ms = 95'000;
        made.file_path = "2024/05/01/" + name + ".mp3";
        made.started_at = core::WallTime{std::chrono::seconds(1'714'557'600)};
        EXPECT_EQ(access->library()->save(made), core::StoreStatus::ok);
        core::Transcript transcript;
        transcript.recording_id = made.id;
        transcript.status = core::TranscriptStatus::done;
        transcript.detected_language = "en";
        for (int i = 0; i < 2; ++i) {
            core::TranscriptSegment segment;
            segment.ordinal = i;
            segment.start_ms = i * 1000;
            segment.end_ms = segment.start_ms + 900;
            segment.voice = i == 0 ? "near" : "far";
            segment.text = i == 0 ? "Hello, this is support." : name + " wants a refund.";
            transcript.segments.push_back(segment);
        }
        transcript.word_count = 8;
        EXPECT_EQ(access->transcripts()->save(transcript), core::StoreStatus::ok);
        return made;
    }

    // Opened in the library, which the panel follows.
    void open(const core::Recording& recording) { library.open(QString::fromStdString(recording.id)); }

    // Waits until everything handed to the store thread and queued back has been shown.
    bool settled() {
        if (!testing::drained(*access)) {
            return false;
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return true;
    }

    std::vector<core::Artifact> storedFor(const core::Recording& recording) {
        core::ArtifactQuery query;
        query.recordingId = recording.id;
        std::vector<core::Artifact> found;
        EXPECT_EQ(access->artifacts()->artifacts(query, found), core::StoreStatus::ok);
        return found;
    }

    bool answered(const QString& text) {
        return QTest::qWaitFor([&] { return !panel.openId().isEmpty() && !panel.working() && panel.content() == text; },
                               kWaitMs);
    }

    core::testing::TemporaryFolder certificates{"tovalin-answers"};
    http::testing::TestAuthority authority{certificates.path()};
    http::testing::ScriptedService model{authority.good.certificate, authority.good.key};
    std::unique_ptr<secrets::ICredentialStore> keyring = secrets::makePlatformCredentialStore();
    ui::RecordingsViewModel library;
    ui::ArtifactsViewModel panel;
    ui::TranscriptViewModel transcriptView;
    ui::DashboardViewModel deeds{std::make_unique<core::ProgressStore>(folder.path() / "progress.json")};
    std::unique_ptr<ArtifactsWiring> wiring;
    core::PromptTemplate summaryPrompt;
    core::Recording ada;
    core::Recording bob;
    std::mutex refreshedMutex;
    std::vector<std::string> refreshed;
};

TEST_F(AnswersPanelOverTheStores, ThePromptsOnOfferAndTheModelsNamesAreReadWhenThePanelIsWired) {
    ASSERT_TRUE(QTest::qWaitFor([this] { return !panel.choices().isEmpty(); }, kWaitMs));
    std::set<QString> labels;
    for (const QVariant& choice : panel.choices()) {
        labels.insert(choice.toMap().value("label").toString());
    }
    EXPECT_TRUE(labels.contains("call-summary"));
    EXPECT_EQ(panel.refusal(), "");
}

TEST_F(AnswersPanelOverTheStores, AnAnswerAskedForTheOpenConversationOpensByItselfAndTheKeyReachesOnlyTheModel) {
    core::testing::CapturedLog log;
    model.reply(200, completionsReply("Ada wants her money back. <img src=http://127.0.0.1:9/x.png> <b>x</b>"));
    open(ada);
    ASSERT_TRUE(settled());
    panel.run(QString::fromStdString(summaryPrompt.id));
    ASSERT_TRUE(answered("Ada wants her money back. <img src=http://127.0.0.1:9/x.png> <b>x</b>"))
        << panel.content().toStdString() << " / " << panel.failure().toStdString();
    EXPECT_EQ(panel.openKind(), "summary");
    EXPECT_EQ(panel.exportName(), stemOfFileName(library.exportName()) + QStringLiteral(" \u2014 Summary.txt"));
    EXPECT_TRUE(library.exportName().endsWith(".mp3")) << library.exportName().toStdString();
    // The model the service says answered.
    EXPECT_EQ(panel.madeBy(), "Loopback model · gpt-served");
    EXPECT_EQ(panel.failure(), "");

    ASSERT_EQ(model.arrived().size(), 1u);
    EXPECT_EQ(model.arrived().front().header("Authorization"), std::string("Bearer ") + kKey);
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.message.find(kKey), std::string::npos) << line.message;
        for (const auto& [name, value] : line.attributes) {
            EXPECT_EQ(value.find(kKey), std::string::npos) << name << "=" << value;
        }
    }
    // A finished answer has the library read its conversation's row again.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            std::lock_guard lock(refreshedMutex);
            return std::find(refreshed.begin(), refreshed.end(), ada.id) != refreshed.end();
        },
        kWaitMs));
}

TEST_F(AnswersPanelOverTheStores, ALateAnswerForOneConversationNeverShowsInTheNext) {
    ScriptedReply held;
    held.body = completionsReply("About Ada only.");
    held.held = true;
    model.reply(held);
    core::Artifact bobs;
    bobs.recordingId = bob.id;
    bobs.templateId = summaryPrompt.id;
    bobs.templateCode = summaryPrompt.code;
    bobs.kind = core::ArtifactKind::summary;
    bobs.status = core::ArtifactStatus::done;
    bobs.content = "About Bob.";
    ASSERT_EQ(access->artifacts()->save(bobs), core::StoreStatus::ok);

    open(ada);
    ASSERT_TRUE(settled());
    // Every id the panel ever shows once Bob's conversation is open.
    std::set<std::string> shownForBob;
    bool watching = false;
    // Gone with this body, so a reload the tear-down still delivers finds nothing of it.
    QObject watcher;
    QObject::connect(&panel, &ui::ArtifactsViewModel::rowsChanged, &watcher, [&] {
        if (watching) {
            for (const QVariant& tab : panel.tabs()) {
                shownForBob.insert(tab.toMap().value("id").toString().toStdString());
            }
        }
    });
    panel.run(QString::fromStdString(summaryPrompt.id));
    ASSERT_TRUE(model.waitForArrivals(1, std::chrono::milliseconds(kWaitMs)));
    watching = true;
    open(bob);
    model.release();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            const auto found = storedFor(ada);
            return found.size() == 1 && found.front().status == core::ArtifactStatus::done;
        },
        kWaitMs));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(settled());
    EXPECT_EQ(shownForBob, std::set<std::string>{bobs.id});
    EXPECT_EQ(panel.openId(), "");
    EXPECT_EQ(panel.content(), "");

    // Back on Ada's conversation, her answer is there.
    open(ada);
    ASSERT_TRUE(QTest::qWaitFor([this] { return panel.tabs().size() == 1; }, kWaitMs));
    EXPECT_EQ(panel.tabs().front().toMap().value("id").toString().toStdString(), storedFor(ada).front().id);
}

TEST_F(AnswersPanelOverTheStores, AnAnswerIsForgottenAndSavedAsTextOverAnOlderFileAndTheFirstSaveIsNoted) {
    model.reply(200, completionsReply("Call Ada back tomorrow."));
    open(ada);
    panel.run(QString::fromStdString(summaryPrompt.id));
    ASSERT_TRUE(answered("Call Ada back tomorrow.")) << panel.failure().toStdString();

    QSignalSpy saved(&panel, &ui::ArtifactsViewModel::saved);
    {
        core::testing::CapturedLog log;
        const std::filesystem::path nowhere = folder.path() / "no such folder" / "answer.txt";
        panel.saveTo(QUrl::fromLocalFile(QString::fromStdString(nowhere.string())));
        ASSERT_TRUE(saved.wait(kWaitMs));
        EXPECT_FALSE(saved.at(0).at(1).toBool());
        EXPECT_FALSE(deeds.wasDone("library.export.summary"));
        EXPECT_EQ(log.messages("ui"), std::vector<std::string>{"the answer was not saved to " + nowhere.string()});
    }
    const std::filesystem::path target = folder.path() / "answer.txt";
    {
        std::ofstream older(target);
        older << "an older and much longer text that must not survive";
    }
    panel.saveTo(QUrl::fromLocalFile(QString::fromStdString(target.string())));
    ASSERT_TRUE(saved.wait(kWaitMs));
    EXPECT_TRUE(saved.at(1).at(1).toBool());
    EXPECT_EQ(readFile(target), "Call Ada back tomorrow.\n");
    EXPECT_TRUE(deeds.wasDone("library.export.summary"));

    const std::string id = panel.openId().toStdString();
    panel.forget();
    ASSERT_TRUE(QTest::qWaitFor([this] { return panel.tabs().isEmpty(); }, kWaitMs));
    EXPECT_EQ(panel.openId(), "");
    EXPECT_TRUE(storedFor(ada).empty()) << id;
}

TEST_F(AnswersPanelOverTheStores, NothingIsAskedWithNoConversationOpenAndNothingQueuedWhileProcessingIsOff) {
    ASSERT_TRUE(settled());
    panel.run(QString::fromStdString(summaryPrompt.id));
    ASSERT_TRUE(settled());
    core::JobQuery query;
    query.limit = -1;
    std::vector<core::Job> queued;
    ASSERT_EQ(access->jobs()->jobs(query, queued), core::StoreStatus::ok);
    EXPECT_TRUE(queued.empty());

    open(ada);
    ASSERT_TRUE(settled());
    services->generation.arm(false);
    QSignalSpy rows(&panel, &ui::ArtifactsViewModel::rowsChanged);
    panel.run(QString::fromStdString(summaryPrompt.id));
    ASSERT_TRUE(QTest::qWaitFor([&rows] { return rows.count() > 0; }, kWaitMs));
    ASSERT_EQ(access->jobs()->jobs(query, queued), core::StoreStatus::ok);
    EXPECT_TRUE(queued.empty());
    EXPECT_TRUE(model.arrived().empty());
}

TEST_F(AnswersPanelOverTheStores, TheTranscriptViewFollowsTheLibrarysOpenConversationToo) {
    open(ada);
    ASSERT_TRUE(QTest::qWaitFor([this] { return transcriptView.count() == 2; }, kWaitMs));
    EXPECT_EQ(transcriptView.conversation().toStdString(), ada.id);
    EXPECT_FALSE(transcriptView.working());
    open(bob);
    EXPECT_EQ(transcriptView.conversation().toStdString(), bob.id);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return transcriptView.lines().size() == 2 && transcriptView.lines().back().toMap().value("text") ==
                                                                 QStringLiteral("Bob wants a refund."); },
        kWaitMs))
        << transcriptView.lines().size();
}

TEST(ConversationStems, TheStemIsTheFileNameWithoutItsLastExtension) {
    EXPECT_EQ(stemOfFileName("2024-05-01 10-00 Ada.mp3"), "2024-05-01 10-00 Ada");
    EXPECT_EQ(stemOfFileName("a.b.wav"), "a.b");
    EXPECT_EQ(stemOfFileName("no extension"), "no extension");
    EXPECT_EQ(stemOfFileName(".hidden"), ".hidden");
    EXPECT_EQ(stemOfFileName(""), "");
}

}  // namespace
}  // namespace tovalin::shell
