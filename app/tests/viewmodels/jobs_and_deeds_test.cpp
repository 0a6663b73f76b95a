// The jobs view model over lists handed to it and actions that record what they were asked; the
// deeds view model over a real progress file in a folder of the test's own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include "support/captured_log.h"
#include "support/temporary_folder.h"
#include "viewmodels/dashboard_view_model.h"
#include "viewmodels/jobs_view_model.h"

namespace tovalin::ui {
namespace {

JobsViewModel::Entry job(const char* id, core::JobState state, core::JobKind kind = core::JobKind::transcribe,
                         qint64 createdAtMs = 0, const char* recordingId = "rec-1") {
    JobsViewModel::Entry entry;
    entry.id = QString::fromLatin1(id);
    entry.recordingId = QString::fromLatin1(recordingId);
    entry.party = QStringLiteral("<img src=http://127.0.0.1:9/x.png>");
    entry.state = state;
    entry.kind = kind;
    entry.createdAtMs = createdAtMs;
    entry.attempts = 2;
    entry.error = QStringLiteral("<b>x</b>");
    return entry;
}

using State = core::JobState;
using Kind = core::JobKind;

TEST(JobsViewModel, WithNothingThereIsNothingToSay) {
    JobsViewModel jobs;
    EXPECT_EQ(jobs.count(), 0);
    EXPECT_EQ(jobs.working(), 0);
    EXPECT_EQ(jobs.failed(), 0);
    EXPECT_EQ(jobs.workingSinceMs(), 0);
    EXPECT_EQ(jobs.summary(), QString());
}

TEST(JobsViewModel, TheSummaryNamesTranscriptionsAnswersAndFailuresInThatOrder) {
    // The shell's English catalogue, which carries the plural forms.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/tovalin_en.qm")));
    QCoreApplication::installTranslator(&english);
    struct Case {
        std::vector<JobsViewModel::Entry> entries;
        int working;
        int failed;
        QString summary;
    };
    const std::vector<Case> cases = {
        {{job("a", State::running), job("b", State::running), job("c", State::queued, Kind::generate)},
         3, 0, QStringLiteral("2 transcriptions under way · 1 answer under way")},
        {{job("a", State::failed)}, 0, 1, QStringLiteral("1 failed")},
        {{job("a", State::queued, Kind::remove), job("b", State::failed), job("c", State::done)},
         1, 1, QStringLiteral("1 answer under way · 1 failed")},
        {{job("a", State::done), job("b", State::cancelled)}, 0, 0, QString()},
    };
    for (const Case& each : cases) {
        JobsViewModel jobs;
        jobs.setJobs(each.entries);
        EXPECT_EQ(jobs.working(), each.working);
        EXPECT_EQ(jobs.failed(), each.failed);
        EXPECT_EQ(jobs.summary(), each.summary);
        EXPECT_EQ(jobs.count(), static_cast<int>(each.entries.size()));
    }
    QCoreApplication::removeTranslator(&english);
}

TEST(JobsViewModel, RowsCarryTheJobAsTyped) {
    JobsViewModel jobs;
    jobs.setJobs({job("a", State::queued, Kind::remove), job("b", State::running)});
    const QVariantList rows = jobs.rowsNow();
    ASSERT_EQ(rows.size(), 2);
    const QVariantMap deleting = rows.at(0).toMap();
    EXPECT_EQ(deleting.value(QStringLiteral("kind")).toString(), QStringLiteral("delete"));
    EXPECT_EQ(deleting.value(QStringLiteral("kindLabel")).toString(), QStringLiteral("asking a model"));
    EXPECT_EQ(deleting.value(QStringLiteral("state")).toString(), QStringLiteral("queued"));
    EXPECT_FALSE(deleting.value(QStringLiteral("running")).toBool());
    EXPECT_EQ(deleting.value(QStringLiteral("party")).toString(), QStringLiteral("<img src=http://127.0.0.1:9/x.png>"));
    EXPECT_EQ(deleting.value(QStringLiteral("error")).toString(), QStringLiteral("<b>x</b>"));
    const QVariantMap transcribing = rows.at(1).toMap();
    EXPECT_EQ(transcribing.value(QStringLiteral("kindLabel")).toString(), QStringLiteral("transcribing"));
    EXPECT_TRUE(transcribing.value(QStringLiteral("running")).toBool());
    EXPECT_EQ(transcribing.value(QStringLiteral("attempts")).toInt(), 2);
}

TEST(JobsViewModel, WorkingSinceIsTheOldestCreationAmongTheWorking) {
    JobsViewModel jobs;
    jobs.setJobs({job("a", State::running, Kind::transcribe, 0), job("b", State::queued, Kind::transcribe, 1500),
                  job("c", State::queued, Kind::generate, 1200), job("d", State::failed, Kind::transcribe, 100)});
    EXPECT_EQ(jobs.workingSinceMs(), 1200);
}

TEST(JobsViewModel, ARecordingIsBeingTranscribedOnlyWhileItsJobWorks) {
    JobsViewModel jobs;
    EXPECT_FALSE(jobs.transcribing(QString()));
    jobs.setJobs({job("a", State::failed, Kind::transcribe, 0, "r1"), job("b", State::queued, Kind::generate, 0, "r2")});
    EXPECT_FALSE(jobs.transcribing(QStringLiteral("r1")));
    EXPECT_FALSE(jobs.transcribing(QStringLiteral("r2")));
    jobs.setJobs({job("a", State::queued, Kind::transcribe, 0, "r1")});
    EXPECT_TRUE(jobs.transcribing(QStringLiteral("r1")));
    EXPECT_FALSE(jobs.transcribing(QString()));
}

TEST(JobsViewModel, DismissingAllDismissesEachFailedJobInOrderEvenWhenTheListChangesMeanwhile) {
    JobsViewModel jobs;
    jobs.dismissAll();
    jobs.cancel(QStringLiteral("x"));
    QStringList dismissed;
    QStringList cancelled;
    jobs.setActions([&cancelled](const QString& id) { cancelled << id; },
                    [&](const QString& id) {
                        dismissed << id;
                        // The wiring hands over the list without the dismissed job.
                        jobs.setJobs({});
                    },
                    {});
    jobs.setJobs({job("f1", State::failed), job("r1", State::running), job("f2", State::failed),
                  job("r2", State::running), job("f3", State::failed)});
    jobs.dismissAll();
    EXPECT_EQ(dismissed, (QStringList{QStringLiteral("f1"), QStringLiteral("f2"), QStringLiteral("f3")}));
    jobs.cancel(QStringLiteral("r1"));
    EXPECT_EQ(cancelled, QStringList{QStringLiteral("r1")});
}

TEST(JobsViewModel, EveryListHandedOverIsAnnounced) {
    JobsViewModel jobs;
    QSignalSpy changed(&jobs, &JobsViewModel::rowsChanged);
    const std::vector<JobsViewModel::Entry> list = {job("a", State::running)};
    jobs.setJobs(list);
    jobs.setJobs(list);
    EXPECT_EQ(changed.count(), 2);
}

class Deeds : public ::testing::Test {
protected:
    std::unique_ptr<core::ProgressStore> store() { return std::make_unique<core::ProgressStore>(file()); }
    std::filesystem::path file() const { return folder.path() / "progress.json"; }

    core::testing::TemporaryFolder folder{"tovalin-deeds"};
    core::testing::CapturedLog log;
};

TEST_F(Deeds, ADeedIsNotedOnceAndKeptInTheFile) {
    DashboardViewModel deeds(store());
    QSignalSpy revised(&deeds, &DashboardViewModel::revisionChanged);
    EXPECT_FALSE(deeds.wasDone(QStringLiteral("calls.recorded")));
    deeds.note(QStringLiteral("calls.recorded"));
    EXPECT_EQ(deeds.revision(), 1);
    EXPECT_EQ(revised.count(), 1);
    deeds.note(QStringLiteral("calls.recorded"));
    EXPECT_EQ(deeds.revision(), 1);
    EXPECT_EQ(revised.count(), 1);
    EXPECT_EQ(log.sink().messages("ui"),
              std::vector<std::string>{"the summary noted something done for the first time"});
    // Another run reads it back.
    DashboardViewModel later(store());
    EXPECT_TRUE(later.wasDone(QStringLiteral("calls.recorded")));
    EXPECT_EQ(later.revision(), 0);
}

TEST_F(Deeds, SeveralDeedsAtOnceMakeOneRevisionAndOneLine) {
    DashboardViewModel deeds(store());
    deeds.noteAll({QStringLiteral("capture.first"), QString(), QStringLiteral("capture.first")});
    EXPECT_EQ(deeds.revision(), 1);
    deeds.noteAll({QStringLiteral("library.search"), QStringLiteral("feedback.sent")});
    EXPECT_EQ(deeds.revision(), 2);
    std::vector<std::map<std::string, std::string>> attributes;
    for (const auto& line : log.sink().lines()) {
        if (line.component == "ui") {
            attributes.push_back(line.attributes);
        }
    }
    ASSERT_EQ(attributes.size(), 2U);
    EXPECT_EQ(attributes[0].at("deeds"), "capture.first");
    EXPECT_EQ(attributes[0].at("revision"), "1");
    EXPECT_EQ(attributes[1].at("deeds"), "library.search, feedback.sent");
    EXPECT_EQ(attributes[1].at("revision"), "2");
}

TEST_F(Deeds, WithoutAStoreNothingIsDoneOrNoted) {
    DashboardViewModel deeds(nullptr);
    deeds.note(QStringLiteral("calls.outgoing"));
    EXPECT_FALSE(deeds.wasDone(QStringLiteral("calls.outgoing")));
    EXPECT_EQ(deeds.revision(), 0);
    EXPECT_TRUE(log.sink().messages("ui").empty());
}

}  // namespace
}  // namespace tovalin::ui
