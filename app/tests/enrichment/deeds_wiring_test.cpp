// The first-time deeds over the real plug-ins on a fresh file and a progress file of the test's own:
// what the recordings and the call log show is noted in one go per store, deleted recordings and
// answered calls older than the newest two hundred incoming ones count for nothing, a change of the
// shown calls looks again, and a search is noted only when it has text.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include "enrichment/deeds_wiring.h"
#include "enrichment_fixture.h"
#include "tovalin/core/processing/progress_store.h"
#include "tovalin/plugins/tovalin/collections.h"
#include "viewmodels/dashboard_view_model.h"
#include "viewmodels/history_view_model.h"
#include "viewmodels/prompter_view_model.h"
#include "viewmodels/recordings_view_model.h"

namespace tovalin::shell {
namespace {

const core::WallTime kMay{std::chrono::seconds(1'714'557'600)};

class DeedsOverTheStores : public testing::OverThePlugins {
protected:
    void SetUp() override {
        startWith({"mediastorage", "taxonomy", "transcription", "processing"});
        ASSERT_NE(access, nullptr);
        // The call log's table is the telephone plug-in's, which is not loaded here.
        access->declareCollections(std::string(::tovalin::plugins::tovalin::collectionsOwner),
                                   ::tovalin::plugins::tovalin::collectionsVersion,
                                   std::string(::tovalin::plugins::tovalin::collectionsDdl));
        ASSERT_TRUE(testing::drained(*access));
    }

    void TearDown() override {
        if (access != nullptr) {
            ASSERT_TRUE(testing::drained(*access));
        }
        QCoreApplication::processEvents();
        host.leave();
    }

    core::Recording recording(core::RecordingSource source, bool deleted = false) {
        core::Recording made;
        made.source = source;
        made.remote_number = "+442079460000";
        made.duration_ms = 5'000;
        made.file_path = "2024/05/01/call-" + std::to_string(++made_) + ".mp3";
        made.started_at = kMay;
        if (deleted) {
            made.deleted_at = kMay + std::chrono::hours(1);
        }
        EXPECT_EQ(access->library()->save(made), core::StoreStatus::ok);
        return made;
    }

    void transcribe(const core::Recording& recording) {
        core::Transcript transcript;
        transcript.recording_id = recording.id;
        transcript.status = core::TranscriptStatus::done;
        core::TranscriptSegment segment;
        segment.text = "Hello.";
        transcript.segments.push_back(segment);
        EXPECT_EQ(access->transcripts()->save(transcript), core::StoreStatus::ok);
    }

    void answer(const core::Recording& recording, core::ArtifactStatus status) {
        core::Artifact artifact;
        artifact.recordingId = recording.id;
        artifact.kind = core::ArtifactKind::summary;
        artifact.status = status;
        artifact.content = "Hello.";
        EXPECT_EQ(access->artifacts()->save(artifact), core::StoreStatus::ok);
    }

    void call(core::CallDirection direction, bool answered, int minutesAfter,
              core::CallEndReason ended = core::CallEndReason::remoteHangup) {
        core::CallRecord record;
        record.direction = direction;
        record.answered = answered;
        record.endReason = ended;
        record.number = "200";
        record.startedAt = kMay + std::chrono::minutes(minutesAfter);
        EXPECT_EQ(access->history()->record(record), core::StoreStatus::ok);
    }

    bool settled() {
        if (!testing::drained(*access)) {
            return false;
        }
        QCoreApplication::processEvents();
        return true;
    }

    QList<QString> done() const {
        QList<QString> found;
        for (const QString& code : recordingDeeds() + callDeeds()) {
            if (deeds.wasDone(code)) {
                found.append(code);
            }
        }
        return found;
    }

    ui::DashboardViewModel deeds{std::make_unique<core::ProgressStore>(folder.path() / "progress.json")};
    int made_ = 0;
};

TEST_F(DeedsOverTheStores, DeletedRecordingsAndUnfinishedAnswersCountForNothing) {
    const core::Recording gone = recording(core::RecordingSource::native, true);
    transcribe(gone);
    answer(gone, core::ArtifactStatus::done);
    (void)recording(core::RecordingSource::external, true);
    answer(recording(core::RecordingSource::imported), core::ArtifactStatus::failed);
    QSignalSpy noted(&deeds, &ui::DashboardViewModel::revisionChanged);
    backfillProgressDeeds(*access, deeds);
    ASSERT_TRUE(settled());
    EXPECT_EQ(noted.count(), 0);
    EXPECT_TRUE(done().isEmpty()) << done().join(", ").toStdString();
}

TEST_F(DeedsOverTheStores, WhatTheRecordingsShowIsNotedInOneGo) {
    const core::Recording recorded = recording(core::RecordingSource::native);
    transcribe(recorded);
    answer(recording(core::RecordingSource::external), core::ArtifactStatus::done);
    QSignalSpy noted(&deeds, &ui::DashboardViewModel::revisionChanged);
    backfillProgressDeeds(*access, deeds);
    ASSERT_TRUE(settled());
    EXPECT_EQ(noted.count(), 1);
    EXPECT_EQ(done(), recordingDeeds());
}

TEST_F(DeedsOverTheStores, AnAnsweredCallOlderThanTheNewestTwoHundredIncomingOnesIsNotFound) {
    call(core::CallDirection::incoming, true, 0);
    for (int minute = 1; minute <= 200; ++minute) {
        call(core::CallDirection::incoming, false, minute);
    }
    call(core::CallDirection::outgoing, false, 300);
    backfillProgressDeeds(*access, deeds);
    ASSERT_TRUE(settled());
    EXPECT_EQ(done(), QList<QString>{"calls.outgoing"});

    call(core::CallDirection::incoming, true, 400);
    backfillProgressDeeds(*access, deeds);
    ASSERT_TRUE(settled());
    EXPECT_EQ(done(), (QList<QString>{"calls.outgoing", "calls.incoming"}));
}

// A call placed while no route led anywhere never left this machine; one the far end could not be
// reached for did.
TEST_F(DeedsOverTheStores, AnOutgoingCallThatHadNoNetworkIsNoCallMade) {
    call(core::CallDirection::outgoing, false, 0, core::CallEndReason::noNetwork);
    call(core::CallDirection::outgoing, false, 1, core::CallEndReason::noNetwork);
    backfillProgressDeeds(*access, deeds);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(done().isEmpty()) << done().join(", ").toStdString();

    // Behind a newer one without a network, still a call made.
    call(core::CallDirection::outgoing, false, 2, core::CallEndReason::unreachable);
    call(core::CallDirection::outgoing, false, 3, core::CallEndReason::noNetwork);
    backfillProgressDeeds(*access, deeds);
    ASSERT_TRUE(settled());
    EXPECT_EQ(done(), QList<QString>{"calls.outgoing"});
}

TEST_F(DeedsOverTheStores, TheStoresAreLookedAtAtOnceAndAgainWheneverTheShownCallsOrTheLibrarysRowsChange) {
    ui::HistoryViewModel history;
    ui::RecordingsViewModel library;
    noteTheFirstDeeds(*access, deeds, history, library);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(done().isEmpty());
    call(core::CallDirection::outgoing, true, 0);
    (void)recording(core::RecordingSource::native);
    Q_EMIT history.callsChanged();
    ASSERT_TRUE(settled());
    EXPECT_EQ(done(), (QList<QString>{"calls.recorded", "calls.outgoing"}));

    const core::Recording captured = recording(core::RecordingSource::external);
    library.setRecordings({captured}, true);
    ASSERT_TRUE(settled());
    EXPECT_EQ(done(), (QList<QString>{"calls.recorded", "capture.first", "calls.outgoing"}));
}

TEST_F(DeedsOverTheStores, ASearchTypedIntoTheLibraryIsNotedAndClearingItNotesNothingMore) {
    ui::HistoryViewModel history;
    ui::RecordingsViewModel library;
    noteTheFirstDeeds(*access, deeds, history, library);
    ASSERT_TRUE(settled());
    library.setFilter(ui::RecordingsViewModel::Filter::Pinned);
    EXPECT_FALSE(deeds.wasDone("library.search"));
    QSignalSpy noted(&deeds, &ui::DashboardViewModel::revisionChanged);
    library.setSearch(QStringLiteral("ada"));
    library.setSearch(QString());
    EXPECT_TRUE(deeds.wasDone("library.search"));
    EXPECT_EQ(noted.count(), 1);
}

TEST_F(DeedsOverTheStores, ASearchIsNotedOnceAndOnlyWithText) {
    QSignalSpy noted(&deeds, &ui::DashboardViewModel::revisionChanged);
    noteLibrarySearch(deeds, QString());
    EXPECT_FALSE(deeds.wasDone("library.search"));
    noteLibrarySearch(deeds, QStringLiteral("ada"));
    noteLibrarySearch(deeds, QString());
    noteLibrarySearch(deeds, QStringLiteral("bob"));
    EXPECT_TRUE(deeds.wasDone("library.search"));
    EXPECT_EQ(noted.count(), 1);
}

TEST_F(DeedsOverTheStores, ThePrompterRunningIsNotedOnceAndAStopNotesNothing) {
    ui::PrompterViewModel prompter;
    notePrompterFirst(deeds, prompter);
    prompter.setDispatch([](std::function<void()> work) { work(); });
    prompter.setActions([](const QString&, std::uint64_t) {}, [] {}, [] {}, [] {}, [](const QString&, const QString&) {});
    core::PromptTemplate prompt;
    prompt.id = "helper";
    prompt.kind = core::ArtifactKind::realtime;
    prompter.setTemplates({prompt});
    prompter.choose(QStringLiteral("helper"));
    prompter.setReady(true, true, true);
    QSignalSpy noted(&deeds, &ui::DashboardViewModel::revisionChanged);

    prompter.start();
    EXPECT_FALSE(deeds.wasDone("prompter.first")) << "asked to start is not running";
    prompter.setRunning(true, prompter.session());
    EXPECT_TRUE(deeds.wasDone("prompter.first"));
    prompter.stop();
    prompter.start();
    prompter.setRunning(true, prompter.session());
    EXPECT_EQ(noted.count(), 1);
}

}  // namespace
}  // namespace tovalin::shell
