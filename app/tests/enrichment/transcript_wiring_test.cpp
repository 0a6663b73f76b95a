// The transcript reading view wired as the program wires it, over the real stores of a fresh
// profile, the shell's enrichment services and a speech service on 127.0.0.1 over TLS with a test
// authority: a conversation is transcribed on request and its transcript shown, another is made
// primary, one is forgotten with its kept answer, and the open one is saved as text, SRT, WebVTT
// and as the service's own answer; a refusal names its reason; nothing read for one conversation
// shows while another is open.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "enrichment/transcript_wiring.h"
#include "support/captured_log.h"
#include "transcribing_fixture.h"
#include "viewmodels/transcript_view_model.h"

namespace tovalin::shell {
namespace {

namespace fs = std::filesystem;
using Refusal = ui::TranscriptViewModel::Refusal;

constexpr int kWaitMs = 60'000;
std::string contentOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream read;
    read << file.rdbuf();
    return read.str();
}

class TranscriptWiring : public testing::TranscribingOverThePlugins {
protected:
    void SetUp() override {
        TranscribingOverThePlugins::SetUp();
        wiring = TranscriptWiringParts{QCoreApplication::instance(), access, &services->transcription, &view,
                                       folder.path() / "recordings"};
        installTranscriptWiring(wiring);
    }

    // A finished transcript of the conversation saying the text, stored directly.
    core::Transcript stored(const std::string& recordingId, const std::string& text, int minute,
                            core::TranscriptStatus status = core::TranscriptStatus::done) {
        core::Transcript transcript;
        transcript.recording_id = recordingId;
        transcript.provider_type = "deepgram";
        transcript.status = status;
        transcript.requested_at = kStarted + std::chrono::minutes(minute);
        core::TranscriptSegment segment;
        segment.end_ms = 1000;
        segment.voice = "far";
        segment.text = text;
        transcript.segments.push_back(segment);
        EXPECT_EQ(access->transcripts()->save(transcript), core::StoreStatus::ok);
        return transcript;
    }

    // The recording's done transcripts, newest first, once there are that many.
    std::vector<core::Transcript> doneTranscripts(const std::string& recordingId, std::size_t count) {
        std::vector<core::Transcript> done;
        const bool arrived = QTest::qWaitFor(
            [&] {
                std::vector<core::Transcript> listed;
                done.clear();
                (void)access->transcripts()->transcripts(recordingId, listed);
                for (const core::Transcript& transcript : listed) {
                    if (transcript.status == core::TranscriptStatus::done) {
                        done.push_back(transcript);
                    }
                }
                return done.size() >= count;
            },
            kWaitMs);
        EXPECT_TRUE(arrived) << "transcripts done: " << done.size();
        return done;
    }

    void open(const core::Recording& recording) {
        view.setSubject(QString::fromStdString(recording.id), QStringLiteral("2025-06-15 15-06 ") +
                        QString::fromStdString(recording.remote_name), QString::fromStdString(recording.remote_name), {});
    }

    // Waits until every store task handed over so far has run and its answers have been shown.
    void settle() {
        ASSERT_TRUE(testing::drained(*access));
        QCoreApplication::processEvents();
    }

    QString firstLine() const {
        return view.count() > 0 ? view.lines().at(0).toMap().value(QStringLiteral("text")).toString() : QString();
    }

    ui::TranscriptViewModel view;
    TranscriptWiringParts wiring;
};

TEST_F(TranscriptWiring, AConversationIsTranscribedOnRequestChosenMadePrimarySavedAndForgotten) {
    QTcpServer watcher;
    ASSERT_TRUE(watcher.listen(QHostAddress::LocalHost));
    const std::string outside =
        "<b>x</b> <img src=http://127.0.0.1:" + std::to_string(watcher.serverPort()) + "/x.png>";
    speech->reply(200, testing::deepgramAnswer("Hello, world")).reply(200, testing::deepgramAnswer(outside));
    const core::ProviderConfig provider = recogniser(true);
    const core::Recording ada = conversation("Ada");
    open(ada);
    showTranscripts(wiring, QString::fromStdString(ada.id), QString());
    settle();
    EXPECT_FALSE(view.available());

    // Asked for by hand: queued at once, the working state shown, and the service heard.
    QSignalSpy working(&view, &ui::TranscriptViewModel::workingChanged);
    view.transcribe();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.working(); }, kWaitMs));
    EXPECT_TRUE(view.notice().isEmpty());
    const core::Transcript first = doneTranscripts(ada.id, 1).front();
    ASSERT_TRUE(speech->waitForArrivals(1));
    EXPECT_EQ(speech->arrived().front().path, "/v1/listen");
    showTranscripts(wiring, QString::fromStdString(ada.id), QString::fromStdString(first.id));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.available(); }, kWaitMs));
    EXPECT_EQ(view.openId(), QString::fromStdString(first.id));
    EXPECT_EQ(firstLine(), QStringLiteral("Hello, world"));
    EXPECT_EQ(view.provenance(), QStringLiteral("deepgram · nova-3"));
    view.setProviderNames({{QString::fromStdString(provider.id), QStringLiteral("Loopback")}});
    EXPECT_EQ(view.provenance(), QStringLiteral("Loopback · nova-3"));
    EXPECT_TRUE(view.primary());
    EXPECT_TRUE(view.karaoke());
    EXPECT_TRUE(view.rawKept());

    // A second transcript with the recogniser named; the service's words come back unchanged.
    view.transcribeWith(QString::fromStdString(provider.id));
    const std::vector<core::Transcript> both = doneTranscripts(ada.id, 2);
    ASSERT_EQ(both.size(), 2u);
    const core::Transcript second = both.front().id == first.id ? both.back() : both.front();
    showTranscripts(wiring, QString::fromStdString(ada.id), QString());
    settle();
    ASSERT_EQ(view.choices().size(), 2);
    // The first is still primary, so it opens; choosing the second reads it whole.
    EXPECT_EQ(view.openId(), QString::fromStdString(first.id));
    view.choose(QString::fromStdString(second.id));
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstLine() == QString::fromStdString(outside); }, kWaitMs));
    EXPECT_FALSE(view.primary());
    view.makePrimary();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.primary(); }, kWaitMs));
    core::Transcript primary;
    ASSERT_EQ(access->transcripts()->primaryTranscript(ada.id, primary), core::StoreStatus::ok);
    EXPECT_EQ(primary.id, second.id);
    EXPECT_EQ(view.openId(), QString::fromStdString(second.id));

    // Saved as each format, off the GUI thread, each reported: the file holds the open transcript as
    // rendered with the conversation's names, the service's words as they came.
    core::Transcript whole;
    ASSERT_EQ(access->transcripts()->transcript(second.id, whole), core::StoreStatus::ok);
    QSignalSpy saved(&view, &ui::TranscriptViewModel::saved);
    const fs::path out = folder.path() / "out";
    fs::create_directories(out);
    const std::pair<core::TranscriptFormat, std::string> exports[] = {
        {core::TranscriptFormat::text, "t.txt"}, {core::TranscriptFormat::srt, "t.srt"}, {core::TranscriptFormat::vtt, "t.vtt"}};
    for (const auto& [format, name] : exports) {
        view.exportTo(QUrl::fromLocalFile(QString::fromStdString((out / name).string())), static_cast<int>(format));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !saved.isEmpty(); }, kWaitMs)) << name;
        const QList<QVariant> report = saved.takeFirst();
        EXPECT_EQ(report.at(0).toString().toStdString(), (out / name).string());
        EXPECT_TRUE(report.at(1).toBool()) << name;
        const std::string content = contentOf(out / name);
        EXPECT_EQ(content, core::renderTranscript(whole, format, view.names())) << name;
        EXPECT_NE(content.find("00:00"), std::string::npos) << name;
    }
    EXPECT_NE(contentOf(out / "t.txt").find(": " + outside + "\n"), std::string::npos);
    EXPECT_NE(contentOf(out / "t.srt").find("00:00:00,100 --> 00:00:01,600\n"), std::string::npos);
    EXPECT_TRUE(contentOf(out / "t.vtt").starts_with("WEBVTT\n\n00:00:00.100 --> 00:00:01.600\n<v "));
    const fs::path raw = folder.path() / "recordings" / whole.raw_path;
    ASSERT_TRUE(fs::exists(raw)) << raw;
    view.exportTo(QUrl::fromLocalFile(QString::fromStdString((out / "t.json").string())), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !saved.isEmpty(); }, kWaitMs));
    EXPECT_TRUE(saved.takeFirst().at(1).toBool());
    EXPECT_EQ(contentOf(out / "t.json"), contentOf(raw));

    // Into a folder that is not there: logged with the path, reported, nothing written.
    {
        core::testing::CapturedLog log;
        const fs::path nowhere = folder.path() / "missing" / "t.txt";
        view.exportTo(QUrl::fromLocalFile(QString::fromStdString(nowhere.string())), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !saved.isEmpty(); }, kWaitMs));
        EXPECT_FALSE(saved.takeFirst().at(1).toBool());
        EXPECT_FALSE(fs::exists(nowhere));
        const auto lines = log.lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
            return line.level == core::LogLevel::warning && line.component == "ui" &&
                   line.message == "the transcript was not saved to " + nowhere.string();
        }));
    }

    // Forgetting the primary one deletes its kept answer; the other becomes primary and opens.
    view.forget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.openId() == QString::fromStdString(first.id); }, kWaitMs));
    EXPECT_TRUE(view.primary());
    EXPECT_EQ(view.choices().size(), 1);
    EXPECT_EQ(firstLine(), QStringLiteral("Hello, world"));
    EXPECT_FALSE(fs::exists(raw));
    settle();
    EXPECT_FALSE(watcher.hasPendingConnections());
}

TEST_F(TranscriptWiring, ATranscriptionThatCannotBeQueuedSaysWhyAndIsNeverShownAsWorking) {
    core::Recording gone = conversation("Gone");
    gone.deleted_at = kStarted + std::chrono::hours(1);
    ASSERT_EQ(access->library()->save(gone), core::StoreStatus::ok);
    core::Recording silent = conversation("Silent");
    silent.file_path.clear();
    ASSERT_EQ(access->library()->save(silent), core::StoreStatus::ok);
    const core::Recording fine = conversation("Fine");

    // With no conversation open nothing is asked and nothing said.
    view.setSubject(QString(), QString(), QString(), {});
    view.transcribe();
    settle();
    EXPECT_TRUE(view.notice().isEmpty());

    struct Case {
        const core::Recording* recording;
        bool recogniserSet;  // a recogniser is set up, though none is the default
        Refusal reason;
    };
    const Case cases[] = {
        {&gone, false, Refusal::NoAudio},
        {&silent, false, Refusal::NoAudio},
        {&fine, false, Refusal::NoProvider},
        {&gone, true, Refusal::NoAudio},
        {&fine, true, Refusal::NoProvider},
    };
    ui::TranscriptViewModel probe;
    for (const Case& c : cases) {
        if (c.recogniserSet) {
            (void)recogniser(false);
        }
        open(*c.recording);
        view.setWorking(true);
        view.transcribe();
        settle();
        EXPECT_FALSE(view.working()) << c.recording->remote_name;
        probe.refuse(c.reason);
        EXPECT_EQ(view.notice(), probe.notice()) << c.recording->remote_name;
        EXPECT_FALSE(view.notice().isEmpty());
    }
    EXPECT_EQ(speech->arrived().size(), 0u);
}

TEST_F(TranscriptWiring, NothingReadForOneConversationShowsWhileAnotherIsOpen) {
    const core::Recording ada = conversation("Ada");
    const core::Recording bea = conversation("Bea");
    const core::Transcript older = stored(ada.id, "Ada's older words", 1);
    const core::Transcript newer = stored(ada.id, "Ada's newer words", 2);
    const core::Transcript bea1 = stored(bea.id, "Bea's words", 1);
    std::vector<QString> shown;
    // Gone with this body, so what the tear-down still delivers finds nothing of it.
    QObject watcher;
    QObject::connect(&view, &ui::TranscriptViewModel::choicesChanged, &watcher, [&] { shown.push_back(view.openId()); });

    // Of two transcripts the primary one (the first done one saved) opens, not the newest.
    open(ada);
    showTranscripts(wiring, QString::fromStdString(ada.id), QString());
    settle();
    EXPECT_EQ(view.openId(), QString::fromStdString(older.id));
    EXPECT_EQ(firstLine(), QStringLiteral("Ada's older words"));
    // An id the list does not hold: the list shows, nothing is read whole or opened.
    view.choose(QStringLiteral("not-there"));
    settle();
    EXPECT_EQ(view.choices().size(), 2);
    EXPECT_FALSE(view.available());

    // Ada's list is being read when Bea's conversation opens.
    shown.clear();
    showTranscripts(wiring, QString::fromStdString(ada.id), QString::fromStdString(newer.id));
    open(bea);
    showTranscripts(wiring, QString::fromStdString(bea.id), QString());
    // And a transcription asked for Ada, refused, answers late too.
    open(ada);
    view.transcribe();
    open(bea);
    showTranscripts(wiring, QString::fromStdString(bea.id), QString());
    settle();
    EXPECT_EQ(view.openId(), QString::fromStdString(bea1.id));
    EXPECT_EQ(firstLine(), QStringLiteral("Bea's words"));
    EXPECT_TRUE(view.notice().isEmpty());
    for (const QString& id : shown) {
        EXPECT_TRUE(id != QString::fromStdString(older.id) && id != QString::fromStdString(newer.id))
            << id.toStdString();
    }

    // Closing the conversation empties the view; a clear queued before another opens leaves it.
    view.setSubject(QString(), QString(), QString(), {});
    showTranscripts(wiring, QString(), QString());
    open(ada);
    showTranscripts(wiring, QString::fromStdString(ada.id), QString());
    settle();
    EXPECT_EQ(view.openId(), QString::fromStdString(older.id));
    view.setSubject(QString(), QString(), QString(), {});
    showTranscripts(wiring, QString(), QString());
    settle();
    EXPECT_FALSE(view.available());
    EXPECT_TRUE(view.choices().isEmpty());
}

TEST_F(TranscriptWiring, AKeptAnswerNamedOutsideTheRecordingsFolderIsNeitherCopiedNorDeleted) {
    const core::Recording ada = conversation("Ada");
    const fs::path outsider = folder.path() / "outside.json";
    {
        std::ofstream(outsider) << "{\"secret\":1}";
    }
    core::Transcript transcript = stored(ada.id, "Words", 1);
    transcript.raw_path = "../outside.json";
    ASSERT_EQ(access->transcripts()->save(transcript), core::StoreStatus::ok);
    open(ada);
    showTranscripts(wiring, QString::fromStdString(ada.id), QString());
    settle();
    ASSERT_TRUE(view.rawKept());

    core::testing::CapturedLog log;
    QSignalSpy saved(&view, &ui::TranscriptViewModel::saved);
    const fs::path copy = folder.path() / "copy.json";
    view.exportTo(QUrl::fromLocalFile(QString::fromStdString(copy.string())), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !saved.isEmpty(); }, kWaitMs));
    EXPECT_FALSE(saved.takeFirst().at(1).toBool());
    EXPECT_FALSE(fs::exists(copy));
    const auto messages = log.messages("ui");
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const std::string& message) {
        return message.starts_with("the provider's answer was not saved to " + copy.string() + ": ");
    }));

    view.forget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.choices().isEmpty(); }, kWaitMs));
    settle();
    EXPECT_TRUE(fs::exists(outsider));
}

TEST_F(TranscriptWiring, TheTranscriptToOpenIsTheOneAskedForElseThePrimaryElseTheNewestAndOnlyItIsReadWhole) {
    const core::Recording ada = conversation("Ada");
    // None of them done, so none is primary.
    const core::Transcript oldest = stored(ada.id, "oldest", 1, core::TranscriptStatus::failed);
    const core::Transcript middle = stored(ada.id, "middle", 2, core::TranscriptStatus::failed);
    const core::Transcript newest = stored(ada.id, "newest", 3, core::TranscriptStatus::cancelled);
    core::ITranscriptStore& store = *access->transcripts();
    struct Case {
        std::string asked;
        std::string chosen;
        std::string whole;  // the text of the one read with its lines; empty: none
    };
    const std::vector<Case> cases = {
        {"", newest.id, "newest"},
        {oldest.id, oldest.id, "oldest"},
        {"not-there", "not-there", ""},
    };
    for (const Case& c : cases) {
        const TranscriptsToShow shown = readTranscripts(store, ada.id, c.asked);
        ASSERT_EQ(shown.transcripts.size(), 3u) << c.asked;
        EXPECT_EQ(shown.transcripts.front().id, newest.id);
        EXPECT_EQ(shown.chosen, c.chosen) << c.asked;
        std::string whole;
        for (const core::Transcript& transcript : shown.transcripts) {
            if (!transcript.segments.empty()) {
                EXPECT_TRUE(whole.empty()) << "more than one read whole";
                whole = transcript.segments.front().text;
                EXPECT_EQ(transcript.id, c.chosen);
            }
        }
        EXPECT_EQ(whole, c.whole) << c.asked;
    }
    ASSERT_EQ(store.makePrimary(middle.id), core::StoreStatus::ok);
    EXPECT_EQ(readTranscripts(store, ada.id, "").chosen, middle.id);
    // A conversation without transcripts: nothing to open.
    const TranscriptsToShow none = readTranscripts(store, conversation("Bea").id, "");
    EXPECT_TRUE(none.transcripts.empty());
    EXPECT_TRUE(none.chosen.empty());
}

}  // namespace
}  // namespace tovalin::shell
