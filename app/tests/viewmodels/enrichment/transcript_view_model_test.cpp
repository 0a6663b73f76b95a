// The transcript reading view fed as the shell feeds it: choices told apart, the open transcript's
// lines with names and word spans, the playhead, the actions through their hooks, and the texts of
// a service shown exactly as they came.
#include <gtest/gtest.h>

#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <cstdlib>
#include <ctime>

#include "viewmodels/transcript_view_model.h"

namespace tovalin::ui {
namespace {

using Micros = core::WallTime;
using Refusal = TranscriptViewModel::Refusal;

const QString kConversation = QStringLiteral("rec-1");

Micros at(int year, int month, int day, int hour, int minute) {
    const QDateTime time(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
    return Micros(std::chrono::microseconds(time.toMSecsSinceEpoch() * 1000));
}

core::TranscriptWord word(std::int64_t start, std::int64_t end, std::string text) {
    return {start, end, std::move(text), 0.9};
}

core::TranscriptSegment segment(std::int32_t ordinal, std::int64_t start, std::int64_t end, std::string voice,
                                std::string text, std::vector<core::TranscriptWord> words = {}) {
    core::TranscriptSegment made;
    made.ordinal = ordinal;
    made.start_ms = start;
    made.end_ms = end;
    made.voice = std::move(voice);
    made.text = std::move(text);
    made.words = std::move(words);
    return made;
}

core::Transcript transcript(std::string id, std::string providerId, std::string type = "deepgram") {
    core::Transcript made;
    made.id = std::move(id);
    made.recording_id = kConversation.toStdString();
    made.provider_id = std::move(providerId);
    made.provider_type = std::move(type);
    made.model = "nova-3";
    made.detected_language = "en";
    made.status = core::TranscriptStatus::done;
    made.requested_at = at(2024, 5, 3, 14, 7);
    return made;
}

// Three lines: "Hello, world" (words at 0-400 and 500-900), a gap, then two more.
core::Transcript spoken(std::string id = "t1") {
    core::Transcript made = transcript(std::move(id), "p1");
    made.segments = {
        segment(0, 1000, 2000, "near", " Hello, world ", {word(1000, 1400, "Hello"), word(1500, 1900, "world")}),
        segment(1, 3000, 4000, "far", "Fine, fine thanks", {word(3000, 3300, "Fine"), word(3300, 3500, "fine"),
                                                            word(3500, 3600, "missing"), word(3600, 3900, " thanks ")}),
        segment(2, 5000, 6000, "stem:bob", "Bye"),
    };
    made.raw_path = "2024/05/03/rec-1.raw.json";
    return made;
}

// What each hook was handed.
struct Handed {
    std::vector<QString> transcribed;
    std::vector<QString> chosen;
    int madePrimary = 0;
    int forgotten = 0;
    std::vector<std::pair<QString, QString>> texts;
    std::vector<std::pair<QString, QString>> raws;
};

class TranscriptView : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("TZ", "UTC", 1);
        setenv("LANG", "en_GB.UTF-8", 1);
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    void SetUp() override {
        view.setSubject(kConversation, QStringLiteral("2024-05-03 14-07 Ada"), QStringLiteral("Ada"),
                        {{QStringLiteral("bob"), QStringLiteral("Bob")}});
    }

    void wire() {
        view.setActions([this](const QString& id) { handed.transcribed.push_back(id); },
                        [this](const QString& id) { handed.chosen.push_back(id); }, [this] { ++handed.madePrimary; },
                        [this] { ++handed.forgotten; },
                        [this](const QString& path, const QString& text) { handed.texts.emplace_back(path, text); },
                        [this](const QString& raw, const QString& path) { handed.raws.emplace_back(raw, path); });
    }

    void show(std::vector<core::Transcript> transcripts, const QString& open = QString()) {
        view.setTranscripts(kConversation, std::move(transcripts), open);
    }

    QStringList labels() const {
        QStringList found;
        for (const QVariant& row : view.choices())
            found.append(row.toMap().value(QStringLiteral("label")).toString());
        return found;
    }

    QVariantMap line(int index) const { return view.lines().at(index).toMap(); }

    TranscriptViewModel view;
    Handed handed;
};

TEST_F(TranscriptView, TheChoicesComeOldestFirstAndThePrimaryOrElseTheFirstOfTheListOpens) {
    core::Transcript newest = transcript("a", "p1");
    core::Transcript oldest = transcript("b", "p2");
    oldest.status = core::TranscriptStatus::failed;
    QSignalSpy choices(&view, &TranscriptViewModel::choicesChanged);
    show({newest, oldest});
    ASSERT_EQ(view.choices().size(), 2);
    EXPECT_EQ(view.choices()[0].toMap().value(QStringLiteral("id")).toString(), QStringLiteral("b"));
    EXPECT_TRUE(view.choices()[0].toMap().value(QStringLiteral("failed")).toBool());
    EXPECT_EQ(view.choices()[1].toMap().value(QStringLiteral("id")).toString(), QStringLiteral("a"));
    EXPECT_FALSE(view.choices()[1].toMap().value(QStringLiteral("primary")).toBool());
    EXPECT_EQ(view.openId(), QStringLiteral("a"));
    EXPECT_EQ(choices.count(), 1);

    oldest.is_primary = true;
    show({newest, oldest});
    EXPECT_EQ(view.openId(), QStringLiteral("b"));
    EXPECT_TRUE(view.primary());
    EXPECT_TRUE(view.choices()[0].toMap().value(QStringLiteral("primary")).toBool());
    // An id asked for wins over the primary one; an unknown id opens nothing.
    show({newest, oldest}, QStringLiteral("a"));
    EXPECT_EQ(view.openId(), QStringLiteral("a"));
    show({newest, oldest}, QStringLiteral("gone"));
    EXPECT_FALSE(view.available());
    EXPECT_EQ(view.count(), 0);
    EXPECT_EQ(view.currentLine(), -1);
    EXPECT_EQ(view.choices().size(), 2);
}

TEST_F(TranscriptView, LabelsTellTranscriptsOfOneProviderApartByLivenessModelLanguageAndThenTime) {
    view.setProviderNames({{QStringLiteral("p1"), QStringLiteral("Office")}});
    struct Case {
        const char* what;
        std::function<void(core::Transcript&, core::Transcript&)> differ;
        QStringList labels;  // oldest first
    };
    const Case cases[] = {
        {"live and batch", [](core::Transcript& a, core::Transcript&) { a.source = "realtime"; },
         {QStringLiteral("Office"), QStringLiteral("Office · live")}},
        {"models", [](core::Transcript& a, core::Transcript&) { a.model = "nova-2"; },
         {QStringLiteral("Office · nova-3"), QStringLiteral("Office · nova-2")}},
        {"languages, the requested one when none was heard",
         [](core::Transcript& a, core::Transcript& b) {
             a.detected_language.clear();
             a.requested_language = "de";
             b.detected_language = "fr";
         },
         {QStringLiteral("Office · fr"), QStringLiteral("Office · de")}},
        {"times", [](core::Transcript& a, core::Transcript&) { a.requested_at = at(2024, 5, 4, 9, 30); },
         {QStringLiteral("Office · 03/05/2024 14:07"), QStringLiteral("Office · 04/05/2024 09:30")}},
    };
    for (const Case& c : cases) {
        core::Transcript newer = transcript("a", "p1");
        core::Transcript older = transcript("b", "p1");
        c.differ(newer, older);
        show({newer, older});
        EXPECT_EQ(labels(), c.labels) << c.what;
    }
    // Alone of its provider it carries the name alone; a provider without a name its type.
    show({transcript("a", "p1"), transcript("b", "unnamed", "speechmatics")});
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("speechmatics"), QStringLiteral("Office")}));
    EXPECT_EQ(view.provenance(), QStringLiteral("Office · nova-3"));
    EXPECT_EQ(view.language(), QStringLiteral("en"));
}

TEST_F(TranscriptView, NewProviderNamesRelabelTheChoicesAndTheProvenanceAndTheSameNamesChangeNothing) {
    show({spoken()});
    EXPECT_EQ(view.provenance(), QStringLiteral("deepgram · nova-3"));
    QSignalSpy choices(&view, &TranscriptViewModel::choicesChanged);
    view.setProviderNames({{QStringLiteral("p1"), QStringLiteral("Office")}});
    EXPECT_EQ(view.provenance(), QStringLiteral("Office · nova-3"));
    EXPECT_EQ(labels(), QStringList{QStringLiteral("Office")});
    EXPECT_EQ(view.openId(), QStringLiteral("t1"));
    EXPECT_EQ(choices.count(), 1);
    view.setProviderNames({{QStringLiteral("p1"), QStringLiteral("Office")}});
    EXPECT_EQ(choices.count(), 1);
}

TEST_F(TranscriptView, LinesCarryTimesVoicesNamesTrimmedOrEditedTextAndTheWordsPlacedInTheText) {
    core::Transcript made = spoken();
    made.segments.push_back(segment(3, 7000, 8000, "mixed", "   "));
    made.segments.push_back(segment(4, 9000, 9500, "far", "raw words"));
    made.segments.back().edited_text = "what was meant";
    made.segments.push_back(segment(5, 9600, 9700, "stem:carol", "hi"));
    made.segments.push_back(segment(6, 9800, 9900, "odd-voice", "yes", {word(9800, 9900, "")}));
    show({made});
    ASSERT_EQ(view.count(), 7);
    EXPECT_TRUE(view.karaoke());
    EXPECT_TRUE(view.done());

    const QVariantMap first = line(0);
    EXPECT_EQ(first.value(QStringLiteral("ordinal")).toInt(), 0);
    EXPECT_EQ(first.value(QStringLiteral("atMs")).toLongLong(), 1000);
    EXPECT_EQ(first.value(QStringLiteral("endMs")).toLongLong(), 2000);
    EXPECT_EQ(first.value(QStringLiteral("voice")).toString(), QStringLiteral("near"));
    EXPECT_EQ(first.value(QStringLiteral("who")).toString(), QStringLiteral("You"));
    EXPECT_TRUE(first.value(QStringLiteral("near")).toBool());
    EXPECT_EQ(first.value(QStringLiteral("text")).toString(), QStringLiteral("Hello, world"));
    EXPECT_EQ(first.value(QStringLiteral("words")).toStringList(), (QStringList{QStringLiteral("Hello"), QStringLiteral("world")}));
    EXPECT_EQ(first.value(QStringLiteral("wordAt")).toList(), (QVariantList{0, 7}));
    EXPECT_EQ(first.value(QStringLiteral("wordTo")).toList(), (QVariantList{5, 12}));

    // A repeated word is found at its next place; one not in the text moves nothing on; the
    // recogniser's spelling of a word is kept as it came.
    const QVariantMap second = line(1);
    EXPECT_EQ(second.value(QStringLiteral("who")).toString(), QStringLiteral("Ada"));
    EXPECT_FALSE(second.value(QStringLiteral("near")).toBool());
    EXPECT_EQ(second.value(QStringLiteral("wordAt")).toList(), (QVariantList{0, 6, -1, 11}));
    EXPECT_EQ(second.value(QStringLiteral("wordTo")).toList(), (QVariantList{4, 10, -1, 17}));
    EXPECT_EQ(second.value(QStringLiteral("words")).toStringList().last(), QStringLiteral(" thanks "));

    struct Case {
        int line;
        QString who;
        QString text;
    };
    const Case cases[] = {
        {2, QStringLiteral("Bob"), QStringLiteral("Bye")},
        {3, QStringLiteral("Everybody"), QString()},
        {4, QStringLiteral("Ada"), QStringLiteral("what was meant")},
        {5, QStringLiteral("Ada"), QStringLiteral("hi")},  // a stem without a name of its own
        {6, QStringLiteral("odd-voice"), QStringLiteral("yes")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line(c.line).value(QStringLiteral("who")).toString(), c.who) << c.line;
        EXPECT_EQ(line(c.line).value(QStringLiteral("text")).toString(), c.text) << c.line;
    }
    EXPECT_EQ(line(6).value(QStringLiteral("wordAt")).toList(), QVariantList{-1});
    EXPECT_EQ(view.linesNow(), view.lines());
    EXPECT_EQ(view.startOf(1), 3000);
    for (int outside : {-1, 7})
        EXPECT_EQ(view.startOf(outside), 0) << outside;

    // Without a party the far side is "Them"; the subject's names follow into the open lines.
    QSignalSpy lines(&view, &TranscriptViewModel::linesChanged);
    view.setSubject(kConversation, QStringLiteral("stem"), QString(), {});
    EXPECT_EQ(lines.count(), 1);
    EXPECT_EQ(line(1).value(QStringLiteral("who")).toString(), QStringLiteral("Them"));
    EXPECT_EQ(line(2).value(QStringLiteral("who")).toString(), QStringLiteral("Them"));
    EXPECT_EQ(view.openId(), QStringLiteral("t1"));
}

TEST_F(TranscriptView, ThePlayheadFindsTheLineAndWordAndSpeaksOnlyWhenEitherMoves) {
    show({spoken()});
    QSignalSpy playhead(&view, &TranscriptViewModel::playheadChanged);
    struct Case {
        qint64 position;
        int line;
        int word;
        bool announced;
    };
    const Case cases[] = {
        {999, -1, -1, false},  // before the first line (the same as at the start)
        {1000, 0, 0, true},
        {1399, 0, 0, false},   // within the same word
        {1400, 0, -1, true},   // a word's end is not in it
        {1500, 0, 1, true},
        {2500, 0, -1, true},   // between lines: the earlier line stays current
        {3300, 1, 1, true},
        {5500, 2, -1, true},   // a line without words
        {60000, 2, -1, false},  // long after the last line: still the last one
        {60001, 2, -1, false},
    };
    for (const Case& c : cases) {
        const int before = static_cast<int>(playhead.count());
        view.setPosition(c.position);
        EXPECT_EQ(view.currentLine(), c.line) << c.position;
        EXPECT_EQ(view.currentWord(), c.word) << c.position;
        EXPECT_EQ(playhead.count() - before, c.announced ? 1 : 0) << c.position;
    }
    const int before = static_cast<int>(playhead.count());
    view.setPosition(60001);
    EXPECT_EQ(playhead.count(), before);
    // A transcript opened later is placed at the kept position.
    view.setPosition(1600);
    show({spoken("t2")});
    EXPECT_EQ(view.currentLine(), 0);
    EXPECT_EQ(view.currentWord(), 1);
}

TEST_F(TranscriptView, ActionsGoToTheirHooksOnlyWhenThereIsSomethingToActOn) {
    // Without hooks nothing happens and nothing breaks.
    show({spoken()});
    view.transcribe();
    view.makePrimary();
    view.forget();
    view.choose(QStringLiteral("t2"));
    view.exportTo(QUrl::fromLocalFile(QStringLiteral("/tmp/x.txt")), 0);
    EXPECT_FALSE(view.available());

    wire();
    view.transcribe();
    view.transcribeWith(QStringLiteral("p9"));
    EXPECT_EQ(handed.transcribed, (std::vector<QString>{QString(), QStringLiteral("p9")}));
    // Nothing open: neither made primary nor forgotten.
    view.makePrimary();
    view.forget();
    EXPECT_EQ(handed.madePrimary + handed.forgotten, 0);

    core::Transcript other = spoken("t2");
    other.is_primary = true;
    show({spoken(), other}, QStringLiteral("t1"));
    QSignalSpy lines(&view, &TranscriptViewModel::linesChanged);
    view.choose(QStringLiteral("t1"));
    EXPECT_TRUE(handed.chosen.empty());
    EXPECT_EQ(lines.count(), 0);
    view.choose(QStringLiteral("t2"));
    EXPECT_EQ(view.openId(), QStringLiteral("t2"));
    EXPECT_EQ(handed.chosen, std::vector<QString>{QStringLiteral("t2")});
    // The primary one is not made primary again.
    view.makePrimary();
    EXPECT_EQ(handed.madePrimary, 0);
    view.choose(QStringLiteral("t1"));
    view.makePrimary();
    view.forget();
    EXPECT_EQ(handed.madePrimary, 1);
    EXPECT_EQ(handed.forgotten, 1);
}

TEST_F(TranscriptView, SavedFilesAreNamedAfterTheStemAndCarryTheRenderedTranscriptOrTheRawAnswer) {
    wire();
    const QString stem = QStringLiteral("2024-05-03 14-07 Ada");
    EXPECT_EQ(view.exportName(0), stem + QStringLiteral(".txt"));
    EXPECT_EQ(view.exportName(1), stem + QStringLiteral(".srt"));
    EXPECT_EQ(view.exportName(2), stem + QStringLiteral(".vtt"));
    view.setSubject(kConversation, QString(), QStringLiteral("Ada"), {{QStringLiteral("bob"), QStringLiteral("Bob")}});
    EXPECT_EQ(view.exportName(3), QStringLiteral("transcript.json"));

    // Nothing open: nothing to save or copy.
    view.exportTo(QUrl::fromLocalFile(QStringLiteral("/tmp/t.txt")), 0);
    EXPECT_TRUE(handed.texts.empty());
    EXPECT_EQ(view.openAsText(), QString());

    show({spoken()});
    const QString text = QStringLiteral("[00:01] You: Hello, world\n[00:03] Ada: Fine, fine thanks\n[00:05] Bob: Bye\n");
    EXPECT_EQ(view.openAsText(), text);
    const QString srt = QStringLiteral(
        "1\n00:00:01,000 --> 00:00:02,000\nYou: Hello, world\n\n"
        "2\n00:00:03,000 --> 00:00:04,000\nAda: Fine, fine thanks\n\n"
        "3\n00:00:05,000 --> 00:00:06,000\nBob: Bye\n\n");
    const QString vtt = QStringLiteral(
        "WEBVTT\n\n00:00:01.000 --> 00:00:02.000\n<v You>Hello, world\n\n"
        "00:00:03.000 --> 00:00:04.000\n<v Ada>Fine, fine thanks\n\n"
        "00:00:05.000 --> 00:00:06.000\n<v Bob>Bye\n\n");
    view.exportTo(QUrl::fromLocalFile(QStringLiteral("/tmp/t.txt")), 0);
    view.exportTo(QUrl::fromLocalFile(QStringLiteral("/tmp/t.srt")), 1);
    view.exportTo(QUrl::fromLocalFile(QStringLiteral("/tmp/t.vtt")), 2);
    view.exportTo(QUrl::fromLocalFile(QStringLiteral("/tmp/t.json")), 3);
    // Only a file on this machine is written to: no other address, no invalid one.
    view.exportTo(QUrl(QStringLiteral("https://127.0.0.1/t.txt")), 0);
    view.exportTo(QUrl(), 0);
    ASSERT_EQ(handed.texts.size(), 3u);
    EXPECT_EQ(handed.texts[0], std::make_pair(QStringLiteral("/tmp/t.txt"), text));
    EXPECT_EQ(handed.texts[1], std::make_pair(QStringLiteral("/tmp/t.srt"), srt));
    EXPECT_EQ(handed.texts[2], std::make_pair(QStringLiteral("/tmp/t.vtt"), vtt));
    ASSERT_EQ(handed.raws.size(), 1u);
    EXPECT_EQ(handed.raws[0], std::make_pair(QStringLiteral("2024/05/03/rec-1.raw.json"), QStringLiteral("/tmp/t.json")));
    EXPECT_TRUE(view.rawKept());

    // No raw answer kept: nothing to copy.
    core::Transcript bare = spoken();
    bare.raw_path.clear();
    show({bare});
    EXPECT_FALSE(view.rawKept());
    view.exportTo(QUrl::fromLocalFile(QStringLiteral("/tmp/t.json")), 3);
    EXPECT_EQ(handed.raws.size(), 1u);

    QSignalSpy saved(&view, &TranscriptViewModel::saved);
    view.reportSaved(QStringLiteral("/tmp/t.txt"), false);
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved[0][0].toString(), QStringLiteral("/tmp/t.txt"));
    EXPECT_FALSE(saved[0][1].toBool());
}

TEST_F(TranscriptView, ARefusalIsSaidOnceClearedByNoneOrByTranscriptsAndWorkingFollowsItsFlag) {
    QSignalSpy notice(&view, &TranscriptViewModel::noticeChanged);
    QSignalSpy working(&view, &TranscriptViewModel::workingChanged);
    struct Case {
        Refusal reason;
        QString text;
    };
    const Case cases[] = {
        {Refusal::NoProvider,
         QStringLiteral("No recogniser is set up, or the one chosen is switched off. Settings → Transcription.")},
        {Refusal::NoAudio, QStringLiteral("The sound of this conversation is no longer here, so there is nothing to send.")},
        {Refusal::Failed, QStringLiteral("This could not be queued. The recordings database may be unwritable.")},
        {Refusal::None, QString()},
    };
    for (const Case& c : cases) {
        view.refuse(c.reason);
        EXPECT_EQ(view.notice(), c.text);
    }
    EXPECT_EQ(notice.count(), 4);
    view.refuse(Refusal::NoAudio);
    view.refuse(Refusal::NoAudio);
    EXPECT_EQ(notice.count(), 5);
    // An empty list leaves the notice; transcripts arriving clear it.
    show({});
    EXPECT_FALSE(view.notice().isEmpty());
    show({spoken()});
    EXPECT_TRUE(view.notice().isEmpty());
    EXPECT_EQ(notice.count(), 6);

    view.setWorking(true);
    view.setWorking(true);
    EXPECT_TRUE(view.working());
    EXPECT_EQ(working.count(), 1);
}

TEST_F(TranscriptView, ClearingDropsWhatWasShownAndKeepsTheSubjectTheWorkingFlagAndTheHooks) {
    wire();
    show({spoken()});
    view.setPosition(1000);
    view.setWorking(true);
    view.refuse(Refusal::Failed);
    QSignalSpy lines(&view, &TranscriptViewModel::linesChanged);
    QSignalSpy choices(&view, &TranscriptViewModel::choicesChanged);
    QSignalSpy playhead(&view, &TranscriptViewModel::playheadChanged);
    QSignalSpy notice(&view, &TranscriptViewModel::noticeChanged);
    view.clear();
    EXPECT_EQ(lines.count() + choices.count() + playhead.count() + notice.count(), 4);
    EXPECT_FALSE(view.available());
    EXPECT_EQ(view.count(), 0);
    EXPECT_TRUE(view.choices().isEmpty());
    EXPECT_EQ(view.currentLine(), -1);
    EXPECT_TRUE(view.notice().isEmpty());
    EXPECT_TRUE(view.provenance().isEmpty());
    EXPECT_TRUE(view.working());
    EXPECT_EQ(view.exportName(0), QStringLiteral("2024-05-03 14-07 Ada.txt"));
    view.transcribe();
    EXPECT_EQ(handed.transcribed.size(), 1u);
    // The position went back to the start.
    show({spoken()});
    EXPECT_EQ(view.currentLine(), -1);
}

TEST_F(TranscriptView, AListReadForAnotherConversationThanTheOneShownIsDropped) {
    show({spoken()});
    // Another conversation opens: nothing of the first stays on show.
    view.setSubject(QStringLiteral("rec-2"), QStringLiteral("other"), QStringLiteral("Bea"), {});
    EXPECT_FALSE(view.available());
    EXPECT_TRUE(view.choices().isEmpty());
    QSignalSpy choices(&view, &TranscriptViewModel::choicesChanged);
    // The first conversation's list, read before the switch, comes late.
    view.setTranscripts(kConversation, {spoken()}, QString());
    EXPECT_EQ(choices.count(), 0);
    EXPECT_FALSE(view.available());
    core::Transcript second = spoken("t9");
    second.recording_id = "rec-2";
    view.setTranscripts(QStringLiteral("rec-2"), {second}, QString());
    EXPECT_EQ(view.openId(), QStringLiteral("t9"));
    EXPECT_EQ(line(1).value(QStringLiteral("who")).toString(), QStringLiteral("Bea"));
    // Nothing open at all: no list is taken.
    view.setSubject(QString(), QString(), QString(), {});
    view.setTranscripts(QStringLiteral("rec-2"), {second}, QString());
    EXPECT_FALSE(view.available());
}

TEST_F(TranscriptView, OutsideTextIsHandedOnAsItCameAndNothingIsFetched) {
    QTcpServer watcher;
    ASSERT_TRUE(watcher.listen(QHostAddress::LocalHost));
    const QString image = QStringLiteral("<img src=http://127.0.0.1:%1/x.png>").arg(watcher.serverPort());
    const QString bold = QStringLiteral("<b>x</b>");
    view.setSubject(kConversation, QStringLiteral("stem"), bold, {{QStringLiteral("s"), image}});
    view.setProviderNames({{QStringLiteral("p1"), image}});
    core::Transcript made = transcript("t1", "p1");
    made.model = bold.toStdString();
    made.detected_language = image.toStdString();
    made.error = image.toStdString();
    made.segments = {
        segment(0, 0, 1000, "far", image.toStdString(), {word(0, 500, image.toStdString())}),
        segment(1, 1000, 2000, "stem:s", bold.toStdString(), {word(1000, 1500, "<b>")}),
    };
    show({made});
    EXPECT_EQ(line(0).value(QStringLiteral("text")).toString(), image);
    EXPECT_EQ(line(0).value(QStringLiteral("who")).toString(), bold);
    EXPECT_EQ(line(0).value(QStringLiteral("wordAt")).toList(), QVariantList{0});
    EXPECT_EQ(line(0).value(QStringLiteral("wordTo")).toList(), QVariantList{static_cast<int>(image.size())});
    EXPECT_EQ(line(1).value(QStringLiteral("text")).toString(), bold);
    EXPECT_EQ(line(1).value(QStringLiteral("who")).toString(), image);
    EXPECT_EQ(line(1).value(QStringLiteral("wordTo")).toList(), QVariantList{3});
    EXPECT_EQ(view.provenance(), image + QStringLiteral(" · ") + bold);
    EXPECT_EQ(labels(), QStringList{image});
    EXPECT_EQ(view.failure(), image);
    EXPECT_EQ(view.language(), image);
    EXPECT_EQ(view.openAsText(), QStringLiteral("[00:00] <b>x</b>: ") + image + QStringLiteral("\n[00:01] ") + image +
                                     QStringLiteral(": <b>x</b>\n"));
    // A party named like a placeholder stays as typed too.
    view.setSubject(kConversation, QStringLiteral("stem"), QStringLiteral("%1 %2"), {});
    EXPECT_EQ(line(0).value(QStringLiteral("who")).toString(), QStringLiteral("%1 %2"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(watcher.hasPendingConnections());
}

TEST_F(TranscriptView, QmlReadsTheRefusalsByNameAndTheViewAsTheProgramExposesIt) {
    show({spoken()});
    view.refuse(Refusal::NoAudio);
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("transcript"), &view);
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Tovalin.ViewModels\nQtObject {\n"
                      "  property int noAudio: TranscriptViewModel.Refusal.NoAudio\n"
                      "  property int failed: TranscriptViewModel.Refusal.Failed\n"
                      "  property string first: transcript.lines[0].text\n"
                      "  property int wordTo: transcript.lines[0].wordTo[1]\n"
                      "  property string notice: transcript.notice\n}\n",
                      QUrl(QStringLiteral("qrc:/refusals.qml")));
    std::unique_ptr<QObject> made(component.create());
    ASSERT_NE(made, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(made->property("noAudio").toInt(), 2);
    EXPECT_EQ(made->property("failed").toInt(), 3);
    EXPECT_EQ(made->property("first").toString(), QStringLiteral("Hello, world"));
    EXPECT_EQ(made->property("wordTo").toInt(), 12);
    EXPECT_EQ(made->property("notice").toString(), view.notice());
    // Bound: a transcript arriving clears the notice in QML too.
    show({spoken("t2")});
    EXPECT_EQ(made->property("notice").toString(), QString());
}

}  // namespace
}  // namespace tovalin::ui
