// A transcript saved by a job refreshes what shows it, over the real stores of a fresh profile, the
// shell's enrichment services and a speech service on 127.0.0.1: the library row of its conversation
// and, while that conversation is open, the transcript view with the new transcript chosen; the
// transcript view shows the work under way only for the open conversation; the queue's Stop and
// Dismiss reach the job runner and the job store.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "enrichment/jobs_wiring.h"
#include "enrichment/library_wiring.h"
#include "enrichment/transcript_wiring.h"
#include "transcribing_fixture.h"
#include "viewmodels/jobs_view_model.h"
#include "viewmodels/recordings_view_model.h"
#include "viewmodels/transcript_view_model.h"

namespace tovalin::shell {
namespace {

class JobsWiring : public testing::TranscribingOverThePlugins {
protected:
    void SetUp() override {
        TranscribingOverThePlugins::SetUp();
        LibraryParts parts;
        parts.application = QCoreApplication::instance();
        parts.storage = access;
        parts.library = &recordings;
        parts.recordingsRoot = folder.path() / "recordings";
        library = std::make_unique<LibraryWiring>(std::move(parts));
        transcripts = TranscriptWiringParts{QCoreApplication::instance(), access, &services->transcription, &transcript,
                                            folder.path() / "recordings"};
        installTranscriptWiring(transcripts);
        followTheJobs({.application = QCoreApplication::instance(),
                       .transcription = &services->transcription,
                       .jobs = &jobs,
                       .recordings = &recordings,
                       .transcript = &transcript,
                       .refreshRecording = [this](const std::string& id) { library->refreshRecording(id); },
                       .reloadFacets = [this] { library->reloadFacets(); },
                       .showTranscripts = [this](const QString& recording, const QString& chosen) {
                           showTranscripts(transcripts, recording, chosen);
                       }});
    }

    void TearDown() override {
        TranscribingOverThePlugins::TearDown();
        QCoreApplication::processEvents();
    }

    // The library lists what is stored now, the conversation opened there and in the transcript view.
    void listAndOpen(const core::Recording& recording) {
        library->install();
        ASSERT_TRUE(QTest::qWaitFor([&] { return recordings.find(QString::fromStdString(recording.id)); }, kWaitMs));
        recordings.open(QString::fromStdString(recording.id));
        ASSERT_EQ(recordings.openId(), QString::fromStdString(recording.id));
        transcript.setSubject(QString::fromStdString(recording.id), QStringLiteral("stem"),
                              QString::fromStdString(recording.remote_name), {});
    }

    int listedTranscripts(const core::Recording& recording) {
        const core::Recording* row = recordings.find(QString::fromStdString(recording.id));
        return row == nullptr ? -1 : row->transcript_count;
    }

    QString firstLine() const {
        return transcript.count() > 0 ? transcript.lines().at(0).toMap().value(QStringLiteral("text")).toString()
                                      : QString();
    }

    ui::RecordingsViewModel recordings;
    ui::TranscriptViewModel transcript;
    std::unique_ptr<LibraryWiring> library;
    TranscriptWiringParts transcripts;
};

TEST_F(JobsWiring, ATranscriptOfTheOpenConversationShowsChosenAndItsRowCountsIt) {
    speech->reply(200, testing::deepgramAnswer("First words")).reply(200, testing::deepgramAnswer("Second words"));
    const core::ProviderConfig provider = recogniser(true);
    const core::Recording ada = conversation("Ada");
    listAndOpen(ada);
    EXPECT_EQ(listedTranscripts(ada), 0);

    // Asked for by hand: nothing but the job's own end shows the transcript.
    QSignalSpy working(&transcript, &ui::TranscriptViewModel::workingChanged);
    transcript.transcribe();
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstLine() == QStringLiteral("First words"); }, kWaitMs));
    const QString first = transcript.openId();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return listedTranscripts(ada) == 1; }, kWaitMs)) << listedTranscripts(ada);
    // Shown under way while the job ran, and no longer once the list has none.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !transcript.working() && jobs.count() == 0; }, kWaitMs));
    EXPECT_GE(working.count(), 2);

    // A second one is shown chosen though the first is primary.
    transcript.transcribeWith(QString::fromStdString(provider.id));
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstLine() == QStringLiteral("Second words"); }, kWaitMs));
    EXPECT_NE(transcript.openId(), first);
    EXPECT_EQ(transcript.choices().size(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return listedTranscripts(ada) == 2; }, kWaitMs)) << listedTranscripts(ada);
}

TEST_F(JobsWiring, ATranscriptOfAnotherConversationRefreshesItsRowAndLeavesTheViewAlone) {
    speech->reply(200, testing::deepgramAnswer("Words of Bob"));
    (void)recogniser(true);
    const core::Recording ada = conversation("Ada");
    const core::Recording bob = conversation("Bob");
    listAndOpen(ada);
    ASSERT_TRUE(recordings.find(QString::fromStdString(bob.id)));

    QSignalSpy working(&transcript, &ui::TranscriptViewModel::workingChanged);
    QSignalSpy lines(&transcript, &ui::TranscriptViewModel::linesChanged);
    ASSERT_EQ(services->transcription.transcribe(bob.id, "", "", 0, ""), core::StoreStatus::ok);
    services->reloadJobs();
    ASSERT_TRUE(QTest::qWaitFor([&] { return listedTranscripts(bob) == 1; }, kWaitMs)) << listedTranscripts(bob);
    ASSERT_TRUE(QTest::qWaitFor([&] { return jobs.count() == 0; }, kWaitMs));
    ASSERT_TRUE(testing::drained(*access));
    QCoreApplication::processEvents();
    EXPECT_EQ(listedTranscripts(ada), 0);
    EXPECT_EQ(transcript.count(), 0);
    EXPECT_EQ(lines.count(), 0);
    // Bob's work was never Ada's.
    EXPECT_EQ(working.count(), 0);
    EXPECT_FALSE(transcript.working());
}

// Stop on a running job cancels it in the runner: the row goes at once and the job stays cancelled
// once the held request is let go. Dismiss on a failed job forgets it in the store, and the queue is
// empty again.
TEST_F(JobsWiring, StopAndDismissFromTheQueueReachTheRunnerAndTheStore) {
    http::testing::ScriptedReply held = http::testing::replyOf(200, testing::deepgramAnswer("Never kept"));
    held.held = true;
    speech->reply(held);
    (void)recogniser(true);
    const core::Recording ada = conversation("Ada");
    listAndOpen(ada);

    ASSERT_EQ(services->transcription.transcribe(ada.id, "", "", 0, ""), core::StoreStatus::ok);
    services->reloadJobs();
    ASSERT_TRUE(speech->waitForArrivals(1));
    const auto runningRow = [this] {
        const QVariantList rows = jobs.rows();
        return rows.size() == 1 && rows.at(0).toMap().value(QStringLiteral("running")).toBool();
    };
    ASSERT_TRUE(QTest::qWaitFor(runningRow, kWaitMs));
    EXPECT_EQ(jobs.working(), 1);
    const QString running = jobs.rows().at(0).toMap().value(QStringLiteral("id")).toString();
    jobs.cancel(running);
    ASSERT_TRUE(QTest::qWaitFor([this] { return jobs.count() == 0; }, kWaitMs)) << jobs.summary().toStdString();
    speech->release();
    ASSERT_TRUE(testing::drained(*access));
    core::Job stopped;
    ASSERT_EQ(access->jobs()->job(running.toStdString(), stopped), core::StoreStatus::ok);
    EXPECT_EQ(stopped.state, core::JobState::cancelled);

    // A recogniser that refuses the key fails the job for good.
    speech->reply(401, R"({"err_msg":"Invalid credentials."})");
    ASSERT_EQ(services->transcription.transcribe(ada.id, "", "", 0, ""), core::StoreStatus::ok);
    services->reloadJobs();
    ASSERT_TRUE(QTest::qWaitFor([this] { return jobs.failed() == 1; }, kWaitMs)) << jobs.summary().toStdString();
    const QString failed = jobs.rows().at(0).toMap().value(QStringLiteral("id")).toString();
    EXPECT_NE(failed, running);
    EXPECT_FALSE(jobs.rows().at(0).toMap().value(QStringLiteral("error")).toString().isEmpty());
    jobs.dismiss(failed);
    ASSERT_TRUE(QTest::qWaitFor([this] { return jobs.count() == 0; }, kWaitMs)) << jobs.summary().toStdString();
    ASSERT_TRUE(testing::drained(*access));
    core::Job gone;
    EXPECT_EQ(access->jobs()->job(failed.toStdString(), gone), core::StoreStatus::missing);
}

}  // namespace
}  // namespace tovalin::shell
