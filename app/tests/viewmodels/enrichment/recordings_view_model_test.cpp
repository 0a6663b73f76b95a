// The conversation library's view model fed as the shell feeds it, with the hooks recording what
// leaves: the pages and how the list model hears of them, the narrowing and its query, the rows, the
// open conversation with its panels and playback, and the saved list read back from the disk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "viewmodels/recordings_view_model.h"

namespace tovalin::ui {
namespace {

using Filter = RecordingsViewModel::Filter;
using Period = RecordingsViewModel::Period;

core::WallTime atSeconds(std::int64_t seconds) {
    return core::WallTime(std::chrono::seconds(seconds));
}

core::Recording conversation(const std::string& id, const std::string& number = "200", const std::string& name = "") {
    core::Recording row;
    row.id = id;
    row.remote_number = number;
    row.remote_name = name;
    row.file_path = "2024/05/" + id + ".mp3";
    row.started_at = atSeconds(1'714'745'262);
    row.duration_ms = 61'500;
    return row;
}

std::vector<core::Recording> numbered(int from, int count) {
    std::vector<core::Recording> rows;
    for (int i = from; i < from + count; ++i) {
        rows.push_back(conversation("r" + std::to_string(i)));
    }
    return rows;
}

// What left through the hooks, in order, as one line each.
struct Hooks {
    std::vector<std::string> calls;
    int requeries = 0;

    void installIn(RecordingsViewModel& library) {
        const auto say = [this](std::string line) { calls.push_back(std::move(line)); };
        library.setActions([this] { ++requeries; },
                           [say](const QString& id, bool play) {
                               say("open " + id.toStdString() + (play ? " playing" : " standing"));
                           },
                           [say](const QString& id) { say("stop " + id.toStdString()); },
                           [say] { say("pause"); }, [say] { say("resume"); },
                           [say](qint64 ms) { say("seek " + std::to_string(ms)); },
                           [say](double speed) { say("speed " + QString::number(speed).toStdString()); },
                           [say](bool near, bool far) {
                               say(std::string("sides ") + (near ? "near" : "-") + (far ? "far" : "-"));
                           },
                           [say](const QString& id) { say("remove " + id.toStdString()); },
                           [say](const QString& id) { say("pin " + id.toStdString()); },
                           [say](const QString& id, const QString& path) {
                               say("export " + id.toStdString() + " to " + path.toStdString());
                           },
                           [say](const QString& id, const QString& name) {
                               say("rename " + id.toStdString() + " as '" + name.toStdString() + "'");
                           });
        library.setImporter([say](const QList<QUrl>& files) { say("import " + std::to_string(files.size())); });
    }

    std::vector<std::string> take() { return std::exchange(calls, {}); }
};

class RecordingsLibrary : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("TZ", "Europe/Berlin", 1);
        setenv("LANG", "en_GB.UTF-8", 1);
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    void SetUp() override { hooks.installIn(library); }

    std::vector<std::string> shownIds() {
        std::vector<std::string> ids;
        QAbstractItemModel* model = library.rowsModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            ids.push_back(model->data(model->index(row, 0), Qt::UserRole).toMap().value("id").toString().toStdString());
        }
        return ids;
    }

    QVariantMap shownRow(int row) {
        QAbstractItemModel* model = library.rowsModel();
        return model->data(model->index(row, 0), Qt::UserRole).toMap();
    }

    RecordingsViewModel library;
    // Fatal: a broken promise of the list model ends the program with the tester's sentence.
    QAbstractItemModelTester tester{library.rowsModel(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    Hooks hooks;
};

TEST_F(RecordingsLibrary, AFullPageLetsOneMorePageBeAskedForAtTheNumberListedDeletedOnesIncluded) {
    QSignalSpy wanted(&library, &RecordingsViewModel::moreWanted);
    std::vector<core::Recording> first = numbered(0, 50);
    first[3].deleted_at = atSeconds(1);
    library.setRecordings(first, true);
    EXPECT_TRUE(library.more());
    EXPECT_TRUE(library.pageFull());
    EXPECT_EQ(library.count(), 49);
    EXPECT_EQ(library.rowsModel()->rowCount(), 49);
    EXPECT_EQ(library.indexOf("r3"), -1);
    ASSERT_NE(library.find("r3"), nullptr) << "a deleted recording is listed, only not shown";

    library.loadMore();
    library.loadMore();
    ASSERT_EQ(wanted.count(), 1) << "a second ask waits for the first page";
    EXPECT_EQ(wanted.at(0).at(0).toInt(), 50);
    EXPECT_TRUE(library.fetching());

    library.appendRecordings(numbered(50, 49), true);
    EXPECT_FALSE(library.fetching());
    EXPECT_FALSE(library.more());
    EXPECT_TRUE(library.pageFull());
    EXPECT_EQ(library.count(), 98);
    EXPECT_EQ(library.indexOf("r98"), 97);
    library.loadMore();
    EXPECT_EQ(wanted.count(), 1) << "nothing more to ask for";

    library.setRecordings(numbered(0, 49), true);
    EXPECT_FALSE(library.more());
    EXPECT_FALSE(library.pageFull());
}

TEST_F(RecordingsLibrary, TheListModelHearsTheNarrowestChange) {
    QAbstractItemModel* model = library.rowsModel();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy rowsChanged(&library, &RecordingsViewModel::rowsChanged);
    QSignalSpy opened(&library, &RecordingsViewModel::openChanged);

    library.setRecordings(numbered(1, 3), true);  // r1 r2 r3
    EXPECT_EQ(resets.count(), 1);

    library.setRecordings(numbered(1, 3), true);
    EXPECT_EQ(resets.count(), 1) << "the same page again says something new of every row";
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>().row(), 2);

    library.setRecordings(numbered(0, 4), true);  // r0 at the top
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 0);

    library.setRecordings(numbered(0, 6), true);  // r4 r5 at the end
    ASSERT_EQ(inserted.count(), 2);
    EXPECT_EQ(inserted.at(1).at(1).toInt(), 4);
    EXPECT_EQ(inserted.at(1).at(2).toInt(), 5);

    std::vector<core::Recording> without = numbered(0, 6);
    without.erase(without.begin() + 2);  // r2 went
    library.setRecordings(without, true);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 2);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 2);

    core::Recording gone = conversation("r4");
    gone.deleted_at = atSeconds(5);
    library.updateRecording(gone);  // deleted elsewhere: no longer shown
    ASSERT_EQ(removed.count(), 2);
    EXPECT_EQ(removed.at(1).at(1).toInt(), 3);
    library.updateRecording(conversation("nobody"));
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"r0", "r1", "r3", "r5"}));

    library.setRecordings(numbered(7, 2), true);  // nothing in common
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"r7", "r8"}));
    EXPECT_EQ(rowsChanged.count(), 7);
    EXPECT_EQ(opened.count(), 0) << "taking pages opens nothing";
}

TEST_F(RecordingsLibrary, AWindowWokenByTheAvailableFlagReadsTheNewRows) {
    library.setRecordings(numbered(0, 3), true);
    std::vector<std::string> seen;
    // Gone with this body, so what the tear-down still delivers finds nothing of it.
    QObject watcher;
    QObject::connect(&library, &RecordingsViewModel::availableChanged, &watcher, [&] { seen = shownIds(); });
    library.setRecordings(numbered(10, 5), false);
    EXPECT_FALSE(library.available());
    EXPECT_EQ(seen, (std::vector<std::string>{"r10", "r11", "r12", "r13", "r14"}));
}

TEST_F(RecordingsLibrary, APageForANarrowingThatChangedSinceIsDropped) {
    library.setRecordings(numbered(0, 50), true);
    const quint64 before = library.queryNumber();
    library.loadMore();
    library.setSearch("ann");  // the old narrowing's page is still on its way
    EXPECT_EQ(hooks.requeries, 1);
    library.appendRecordings(numbered(50, 50), true, before);
    EXPECT_EQ(library.count(), 50) << "rows of the old narrowing would sit among the new ones";
    library.setRecordings(numbered(0, 20), true, before);
    EXPECT_EQ(library.count(), 50) << "an old first page does not replace the list";
    library.setRecordings(numbered(100, 50), true, library.queryNumber());
    EXPECT_EQ(shownIds().front(), "r100");
    EXPECT_FALSE(library.fetching());

    // A page asked before a refresh, answered after the refresh's first page: nobody waits for it.
    library.loadMore();
    const quint64 asked = library.queryNumber();
    library.refresh();
    library.setRecordings(numbered(100, 50), true, library.queryNumber());
    library.appendRecordings(numbered(150, 50), true, asked);
    EXPECT_EQ(library.count(), 50);
}

TEST_F(RecordingsLibrary, EveryNarrowingMakesItsQueryAndAsksForRowsOnce) {
    struct Case {
        const char* what;
        std::function<void(RecordingsViewModel&)> narrow;
        std::function<void(const core::RecordingQuery&)> check;
    };
    const std::vector<Case> cases{
        {"incoming", [](auto& l) { l.setFilter(Filter::Incoming); },
         [](const auto& q) { EXPECT_EQ(q.direction, core::CallDirection::incoming); }},
        {"outgoing", [](auto& l) { l.setFilter(Filter::Outgoing); },
         [](const auto& q) { EXPECT_EQ(q.direction, core::CallDirection::outgoing); }},
        {"captured", [](auto& l) { l.setFilter(Filter::Captured); },
         [](const auto& q) { EXPECT_EQ(q.source, core::RecordingSource::external); }},
        {"imported", [](auto& l) { l.setFilter(Filter::Imported); },
         [](const auto& q) { EXPECT_EQ(q.source, core::RecordingSource::imported); }},
        {"pinned", [](auto& l) { l.setFilter(Filter::Pinned); }, [](const auto& q) { EXPECT_EQ(q.pinned, true); }},
        {"conference", [](auto& l) { l.setFilter(Filter::Conference); },
         [](const auto& q) { EXPECT_EQ(q.conference, true); }},
        {"search", [](auto& l) { l.setSearch("  Ann Lee "); }, [](const auto& q) { EXPECT_EQ(q.text, "Ann Lee"); }},
        {"blank search", [](auto& l) { l.setSearch("   "); }, [](const auto& q) { EXPECT_EQ(q.text, ""); }},
        {"category", [](auto& l) { l.showCategory("sales"); },
         [](const auto& q) { EXPECT_EQ(q.category_code, "sales"); }},
        {"tag", [](auto& l) { l.showTag("vip"); }, [](const auto& q) { EXPECT_EQ(q.tag_code, "vip"); }},
        {"red flag", [](auto& l) { l.showRedFlag("threat"); }, [](const auto& q) { EXPECT_EQ(q.flag_code, "threat"); }},
        {"call", [](auto& l) { l.showCallsOf("call-7"); }, [](const auto& q) { EXPECT_EQ(q.call_id, "call-7"); }},
    };
    for (const Case& c : cases) {
        RecordingsViewModel fresh;
        Hooks seen;
        seen.installIn(fresh);
        QSignalSpy narrowed(&fresh, &RecordingsViewModel::filterChanged);
        c.narrow(fresh);
        c.narrow(fresh);  // the same again changes nothing
        EXPECT_EQ(narrowed.count(), 1) << c.what;
        EXPECT_EQ(seen.requeries, 1) << c.what;
        EXPECT_TRUE(fresh.filtered()) << c.what;
        const core::RecordingQuery query = fresh.query();
        EXPECT_EQ(query.limit, 0) << c.what;
        EXPECT_EQ(query.offset, 0) << c.what;
        c.check(query);
    }
    EXPECT_FALSE(library.filtered());
    EXPECT_EQ(library.query(), core::RecordingQuery{});
}

qint64 localMs(const QDate& day, const QTime& time = QTime(0, 0)) {
    return QDateTime(day, time).toMSecsSinceEpoch();
}

std::optional<core::WallTime> bound(const QDate& day) {
    return core::WallTime(std::chrono::milliseconds(localMs(day)));
}

TEST_F(RecordingsLibrary, PeriodsAreLocalCalendarDays) {
    const QDate today = QDate::currentDate();
    struct Case {
        Period period;
        QDate from;
        QDate before;
    };
    for (const Case& c : {Case{Period::Today, today, today.addDays(1)},
                          Case{Period::Yesterday, today.addDays(-1), today},
                          Case{Period::Week, today.addDays(-6), today.addDays(1)}}) {
        library.showPeriod(c.period);
        EXPECT_EQ(library.query().started_from, bound(c.from)) << static_cast<int>(c.period);
        EXPECT_EQ(library.query().started_before, bound(c.before)) << static_cast<int>(c.period);
    }
    EXPECT_EQ(hooks.requeries, 3);
    library.showPeriod(Period::Range);
    EXPECT_EQ(library.period(), Period::Week) << "a range comes only with its dates";

    // Across the change to summer time (Berlin, 31 March 2024): the later day is taken whole.
    const QDate first(2024, 3, 30);
    const QDate last(2024, 3, 31);
    library.showDates(localMs(last, QTime(18, 30)), localMs(first, QTime(9, 15)));
    EXPECT_EQ(library.period(), Period::Range);
    EXPECT_EQ(library.fromMs(), localMs(first));
    EXPECT_EQ(library.toMs(), localMs(last));
    EXPECT_EQ(library.query().started_from, bound(first));
    EXPECT_EQ(library.query().started_before, bound(QDate(2024, 4, 1)));
    EXPECT_EQ(hooks.requeries, 4);
    library.showDates(localMs(first, QTime(23, 0)), localMs(last, QTime(1, 0)));
    EXPECT_EQ(hooks.requeries, 4) << "the same two days again";
    library.showDates(0, localMs(last));
    EXPECT_EQ(hooks.requeries, 4);

    library.showDates(localMs(first, QTime(10, 0)), localMs(first, QTime(11, 0)));
    EXPECT_EQ(library.query().started_before, bound(last)) << "one day is that whole day";
    library.showPeriod(Period::Any);
    EXPECT_EQ(library.fromMs(), 0);
    EXPECT_FALSE(library.query().started_from.has_value());
}

TEST_F(RecordingsLibrary, TheConversationsOfOneCallAreListedAndTheFirstPlays) {
    library.setSearch("ann");
    library.setFilter(Filter::Pinned);
    library.showTag("vip");
    library.showPeriod(Period::Today);
    hooks.requeries = 0;

    library.showCallsOf("call-3", true);
    EXPECT_EQ(hooks.requeries, 1);
    EXPECT_EQ(library.search(), "");
    EXPECT_EQ(library.filter(), Filter::All);
    EXPECT_EQ(library.period(), Period::Any);
    EXPECT_EQ(library.tag(), "vip") << "the facets stay";
    library.setRecordings({conversation("a"), conversation("b")}, true);
    EXPECT_EQ(library.openId(), "a");
    EXPECT_TRUE(library.playerShown());
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"open a playing"}));

    // The same call again: its rows are here, so the first plays at once (toggles) without asking.
    library.setPlayback(true, 10, 1000, false, true);
    library.showCallsOf("call-3", true);
    EXPECT_EQ(hooks.requeries, 1);
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"pause"}));

    library.setSearch("x");
    hooks.requeries = 0;
    library.showEverything();
    EXPECT_EQ(library.callFilter(), "");
    EXPECT_EQ(library.search(), "x") << "the rest of the narrowing stays";
    EXPECT_EQ(hooks.requeries, 1);
    library.showEverything();
    EXPECT_EQ(hooks.requeries, 1);

    library.showCallsOf("call-4");
    library.setSearch("y");
    library.showCallsOf("", false);
    EXPECT_EQ(library.callFilter(), "");
    EXPECT_EQ(library.search(), "");
}

TEST_F(RecordingsLibrary, FacetsNoLongerOfferedAreLetGo) {
    QSignalSpy facets(&library, &RecordingsViewModel::facetsChanged);
    QSignalSpy narrowed(&library, &RecordingsViewModel::filterChanged);
    library.setFacets({"sales"}, {"vip", "late"}, {"threat"});
    library.showTag("late");
    library.showCategory("sales");
    hooks.requeries = 0;
    narrowed.clear();
    std::vector<std::string> order;
    // Gone with this body, so what the tear-down still delivers finds nothing of it.
    QObject watcher;
    QObject::connect(&library, &RecordingsViewModel::filterChanged, &watcher, [&] { order.push_back("filter"); });
    QObject::connect(&library, &RecordingsViewModel::facetsChanged, &watcher, [&] { order.push_back("facets"); });

    library.setFacets({"sales"}, {"vip"}, {"threat"});
    EXPECT_EQ(library.tag(), "");
    EXPECT_EQ(library.category(), "sales");
    EXPECT_EQ(hooks.requeries, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"filter", "facets"}));
    EXPECT_EQ(library.tags(), QStringList{"vip"});

    library.setFacets({"sales"}, {"vip"}, {"threat"});
    EXPECT_EQ(facets.count(), 2) << "the same facets again say nothing";
    library.setFacets({"Sales"}, {"vip"}, {"threat"});
    EXPECT_EQ(library.category(), "") << "codes compare case-sensitively";
}

TEST_F(RecordingsLibrary, ARowNamesItsPartiesByTheAddressBookAndShowsOutsideTextAsTyped) {
    core::Recording conference = conversation("conf", "300", "Desk");
    conference.legs = {{"c1", 0, 0, "201", "", "Bob"}, {"c2", 0, 0, "202", "", ""}, {"c3", 0, 0, "", "", ""},
                       {"c4", 0, 0, "", "", "<b>x</b>"}};
    conference.party_count = 3;
    core::Recording single = conversation("single", "201", "Robert from the switch");
    single.legs = {{"c1", 0, 0, "201", "", "Robert"}};
    single.tags = {"late", "vip"};
    single.red_flags = {"threat"};
    single.red_flag_count = 1;
    single.stems.resize(2);
    single.stems[1].dropped_at = atSeconds(3);
    single.consent = core::ConsentPosture::silent;
    single.source = core::RecordingSource::external;
    single.direction = core::CallDirection::incoming;
    core::Recording unknown = conversation("unknown", "999", "");
    core::Recording hostile = conversation("hostile", "", "<img src=http://127.0.0.1:9/x.png>");
    library.setRecordings({conference, single, unknown, hostile}, true);

    QSignalSpy changed(library.rowsModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy opened(&library, &RecordingsViewModel::openChanged);
    core::Contact bob;
    bob.name = "Bob Stone";
    bob.number = "201";
    library.setContacts({bob});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(opened.count(), 1);

    const QVariantMap c = shownRow(0);
    EXPECT_EQ(c.value("name").toString(), "Bob Stone, 202, <b>x</b>");
    EXPECT_EQ(c.value("number").toString(), "");
    EXPECT_EQ(c.value("parties").toInt(), 3);
    const QVariantMap s = shownRow(1);
    EXPECT_EQ(s.value("name").toString(), "Bob Stone");
    EXPECT_EQ(s.value("number").toString(), "201");
    EXPECT_EQ(s.value("remoteName").toString(), "Robert from the switch");
    EXPECT_EQ(s.value("stems").toInt(), 1);
    EXPECT_EQ(s.value("consent").toString(), "silent");
    EXPECT_EQ(s.value("tags").toStringList(), (QStringList{"late", "vip"}));
    EXPECT_EQ(s.value("redFlags").toStringList(), QStringList{"threat"});
    EXPECT_EQ(s.value("redFlagCount").toUInt(), 1U);
    EXPECT_TRUE(s.value("external").toBool());
    EXPECT_TRUE(s.value("incoming").toBool());
    EXPECT_TRUE(s.value("hasAudio").toBool());
    EXPECT_EQ(s.value("startedAtMs").toLongLong(), 1'714'745'262'000LL);
    EXPECT_EQ(s.value("durationMs").toLongLong(), 61'500);
    EXPECT_EQ(shownRow(2).value("name").toString(), "") << "no contact and no far name";
    EXPECT_EQ(shownRow(3).value("name").toString(), "<img src=http://127.0.0.1:9/x.png>");
    EXPECT_FALSE(library.rowsModel()->data(library.rowsModel()->index(0, 0), Qt::DisplayRole).isValid());
    EXPECT_EQ(library.rowsModel()->roleNames().value(Qt::UserRole), "recording");
}

TEST_F(RecordingsLibrary, PlayingARowOpensItInThePlayerAndPlayingItAgainToggles) {
    library.setRecordings(numbered(0, 3), true);
    QSignalSpy panels(&library, &RecordingsViewModel::panelsChanged);
    library.play("r1");
    EXPECT_TRUE(library.playerShown());
    EXPECT_FALSE(library.readingShown());
    EXPECT_TRUE(library.starting());
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"open r1 playing"}));

    library.setPlayback(false, 0, 2000, false, true);  // opened, not yet playing: asked once more
    EXPECT_FALSE(library.starting());
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"resume"}));
    library.setPlayback(true, 120, 2000, false, true);
    EXPECT_TRUE(library.playing());
    EXPECT_EQ(library.positionMs(), 120);
    EXPECT_EQ(library.durationMs(), 2000);

    library.play("r1");
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"pause"}));
    library.setPlayback(false, 400, 2000, false, true);
    library.play("r1");
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"resume"}));

    library.play("r2");
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"open r2 playing"}));
    EXPECT_EQ(panels.count(), 1);

    // A report of another playback (the prompter's rehearsal): not playing here, the place kept.
    library.setPlayback(true, 300, 2000, false, true);
    library.setPlayback(false, 0, 0, false, false);
    EXPECT_FALSE(library.playing());
    EXPECT_EQ(library.positionMs(), 300);
    EXPECT_EQ(library.durationMs(), 2000);

    QSignalSpy playback(&library, &RecordingsViewModel::playbackChanged);
    library.setPlayback(false, 2000, 2000, true, true);
    library.setPlayback(false, 2000, 2000, true, true);
    EXPECT_EQ(library.positionMs(), 0) << "an ended playback stands at the beginning";
    EXPECT_EQ(playback.count(), 2) << "an end is always told";
}

TEST_F(RecordingsLibrary, WhatCannotPlayOpensForReadingOnly) {
    core::Recording deleted = conversation("deleted");
    deleted.deleted_at = atSeconds(9);
    core::Recording silent = conversation("silent");
    silent.file_path.clear();
    core::Recording under = conversation("under");
    under.unfinished = true;
    library.setRecordings({deleted, silent, under, conversation("fine")}, true);
    library.play("fine");
    library.setWaveform("fine", {0.1}, {0.2});
    library.setPlayback(true, 500, 2000, false, true);
    hooks.take();
    for (const char* id : {"deleted", "silent", "under"}) {
        library.play(id);
        EXPECT_EQ(library.openId(), id);
        EXPECT_FALSE(library.starting()) << id;
        EXPECT_EQ(library.positionMs(), 0) << id;
        EXPECT_TRUE(library.bothWavesNow().isEmpty()) << id;
        library.togglePlay();
        EXPECT_EQ(hooks.take(), std::vector<std::string>{}) << id;
    }
    EXPECT_TRUE(library.openUnfinished());

    // When the recording is done, a later page opens it again, standing.
    under.unfinished = false;
    library.setRecordings({deleted, silent, under, conversation("fine")}, true);
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"open under standing"}));
    library.setRecordings({deleted, silent, under, conversation("fine")}, true);
    EXPECT_EQ(hooks.take(), std::vector<std::string>{});

    // With the reading panel alone nothing plays.
    library.closePlayer();
    library.open("fine");
    library.closePlayer();
    hooks.take();
    library.openRow("fine", true);
    EXPECT_EQ(hooks.take(), std::vector<std::string>{});
    EXPECT_FALSE(library.starting());

    // Unreadable once: nothing starts until it is opened again.
    library.play("fine");
    hooks.take();
    QSignalSpy playback(&library, &RecordingsViewModel::playbackChanged);
    library.reportUnreadable("other");
    library.reportUnreadable("fine");
    library.reportUnreadable("fine");
    EXPECT_EQ(playback.count(), 1);
    EXPECT_TRUE(library.openUnreadable());
    library.togglePlay();
    EXPECT_EQ(hooks.take(), std::vector<std::string>{});
}

TEST_F(RecordingsLibrary, SeekSpeedAndSidesAreHeldWithinTheirBounds) {
    library.setRecordings(numbered(0, 1), true);
    library.seek(100);
    EXPECT_EQ(hooks.take(), std::vector<std::string>{}) << "nothing is open";
    library.play("r0");
    library.seek(700);
    EXPECT_EQ(library.positionMs(), 0) << "no length known yet";
    library.setPlayback(true, 0, 2000, false, true);
    hooks.take();
    QSignalSpy sought(&library, &RecordingsViewModel::sought);
    library.seek(-5);
    library.seek(5000);
    library.seek(800);
    EXPECT_EQ(sought.count(), 3);
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"seek 0", "seek 2000", "seek 800"}));

    library.setSpeed(0.1);
    library.setSpeed(10);
    library.setSpeed(10);
    library.setSpeed(1.0);
    library.setSpeed(1.0005);
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"speed 0.25", "speed 4", "speed 1"}));

    library.listenTo(false, false);
    EXPECT_EQ(hooks.take(), std::vector<std::string>{}) << "neither is both, as it was";
    library.toggleNear();
    library.toggleNear();
    library.toggleFar();
    library.toggleFar();
    library.toggleNear();
    library.listenTo(true, false);
    library.toggleFar();
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"sides -far", "sides nearfar", "sides near-", "sides nearfar",
                                                      "sides -far", "sides near-", "sides nearfar"}));
    EXPECT_TRUE(library.nearSide());
    EXPECT_TRUE(library.farSide());
}

TEST_F(RecordingsLibrary, TheCombinedWaveIsTheLouderSideOfTheOpenRecording) {
    library.setRecordings(numbered(0, 2), true);
    library.open("r0");
    QSignalSpy waves(&library, &RecordingsViewModel::waveChanged);
    library.setWaveform("r1", {1.0}, {1.0});
    EXPECT_EQ(waves.count(), 0);
    library.setWaveform("r0", {0.1, 0.9, 0.3}, {0.5, 0.2, 0.4, 0.7, 0.6});
    EXPECT_EQ(waves.count(), 1);
    EXPECT_EQ(library.bothWavesNow(), (QVariantList{0.5, 0.9, 0.4, 0.7, 0.6}));
    EXPECT_EQ(library.nearWaveNow().size(), 3);
    EXPECT_EQ(library.farWaveNow().size(), 5);
}

TEST_F(RecordingsLibrary, PanelsCloseTheOpenRecordingWhenTheLastOneGoes) {
    library.setRecordings(numbered(0, 2), true);
    QSignalSpy panels(&library, &RecordingsViewModel::panelsChanged);
    library.showReading();
    EXPECT_EQ(panels.count(), 0) << "nothing open to read";
    library.open("r0");
    EXPECT_TRUE(library.playerShown());
    EXPECT_TRUE(library.readingShown());
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"open r0 standing"}));
    library.open("r0");
    EXPECT_EQ(hooks.take(), std::vector<std::string>{});

    library.closePlayer();
    EXPECT_EQ(library.openId(), "r0") << "still open for reading";
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"stop r0"}));
    library.closeReading();
    EXPECT_EQ(library.openId(), "");
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"stop r0"}));
    EXPECT_EQ(panels.count(), 3);

    library.play("r1");
    std::vector<std::string> order;
    // Gone with this body, so what the tear-down still delivers finds nothing of it.
    QObject watcher;
    QObject::connect(&library, &RecordingsViewModel::openChanged, &watcher, [&] { order.push_back("closed"); });
    hooks.take();
    library.remove("r1");
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"stop r1", "remove r1"}));
    EXPECT_EQ(order, std::vector<std::string>{"closed"});
    library.remove("r0");
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"remove r0"}));

    library.togglePin("r0");
    library.rename("r0", "  Quarterly  ");
    library.rename("r0", "   ");
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"pin r0", "rename r0 as 'Quarterly'", "rename r0 as ''"}));
    library.importFiles({});
    library.importFiles({QUrl::fromLocalFile("/tmp/a.wav")});
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"import 1"}));
    QSignalSpy imported(&library, &RecordingsViewModel::imported);
    library.sayWhatWasImported(1, 2);
    ASSERT_EQ(imported.count(), 1);
    EXPECT_EQ(imported.at(0).at(1).toInt(), 2);
}

TEST_F(RecordingsLibrary, ACopyIsOfferedUnderTheConversationsNameAndGoesOnlyToALocalFile) {
    core::Recording conference = conversation("conf", "300", "Desk");
    conference.legs = {{"c1", 0, 0, "201", "", "Bob"}, {"c2", 0, 0, "202", "", "Eve"}};
    core::Recording known = conversation("known", "201", "Robert");
    core::Recording nameless = conversation("nameless", "", "Robert/Bob");
    core::Contact bob;
    bob.name = "Bob Stone";
    bob.number = "201";
    library.setContacts({bob});
    library.setRecordings({conference, known, nameless}, true);
    const QString when = QStringLiteral("2024-05-03 16-07 ");  // 14:07:42 UTC in Berlin
    library.open("conf");
    EXPECT_EQ(library.exportName(), when + "Bob Stone, Eve.mp3");
    library.open("known");
    EXPECT_EQ(library.exportName(), when + "201.mp3") << "the number, not the contact's name";
    EXPECT_EQ(library.openLabel(), "Bob Stone");
    EXPECT_EQ(library.openDetail(), "201");
    library.open("nameless");
    EXPECT_EQ(library.exportName(), when + "Robert-Bob.mp3");
    EXPECT_EQ(library.openDetail(), "");
    hooks.take();

    library.saveAs(QUrl("http://127.0.0.1:9/x.mp3"));
    library.saveAs(QUrl());
    library.saveAs(QUrl::fromLocalFile("/tmp/copy.mp3"));
    EXPECT_EQ(hooks.take(), (std::vector<std::string>{"export nameless to /tmp/copy.mp3"}));
    QSignalSpy exported(&library, &RecordingsViewModel::exported);
    library.sayWhatWasExported("/tmp/copy.mp3", false);
    ASSERT_EQ(exported.count(), 1);
    EXPECT_FALSE(exported.at(0).at(1).toBool());
}

// A CSV text read back as its rows of fields (quotes undone).
std::vector<std::vector<std::string>> parsedCsv(const QByteArray& bytes) {
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (quoted) {
            if (c == '"' && at + 1 < bytes.size() && bytes[at + 1] == '"') {
                field += '"';
                ++at;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(std::exchange(field, {}));
        } else if (c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') {
            rows.back().push_back(std::exchange(field, {}));
            rows.emplace_back();
            ++at;
        } else {
            field += c;
        }
    }
    rows.pop_back();
    return rows;
}

TEST_F(RecordingsLibrary, TheSavedListHoldsEveryListedConversationWithFormulasDisarmed) {
    core::Recording a = conversation("a", "+4930123", "=HYPERLINK(\"http://127.0.0.1:9\")");
    a.direction = core::CallDirection::incoming;
    a.tags = {"vip", "late"};
    a.super_summary = "said \"no\", twice\r\nthen left";
    core::Recording b = conversation("b", "-1", "@SUM(A1)");
    b.deleted_at = atSeconds(4);
    b.category_code = "\tsales";
    library.setRecordings({a, b}, true);
    library.appendRecordings({conversation("c", "300", "Carol")}, true);
    EXPECT_TRUE(library.listName().startsWith("Conversations "));
    EXPECT_TRUE(library.listName().endsWith(".csv"));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(library.listName());
    QSignalSpy saved(&library, &RecordingsViewModel::listSaved);
    ASSERT_TRUE(library.saveListTo(QUrl::fromLocalFile(path)));
    ASSERT_TRUE(saved.wait(10'000));
    EXPECT_TRUE(saved.at(0).at(1).toBool());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    const auto rows = parsedCsv(bytes);
    ASSERT_EQ(rows.size(), 4U) << "the header and every listed conversation, the deleted one too";
    EXPECT_EQ(rows[0], (std::vector<std::string>{"When", "Direction", "Party", "Number", "Account", "Seconds",
                                                 "Category", "Tags", "Flags", "Language", "Summary"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"2024-05-03 16:07:42", "in", "'=HYPERLINK(\"http://127.0.0.1:9\")",
                                                 "+4930123", "", "61", "", "vip;late", "0", "",
                                                 "said \"no\", twice\r\nthen left"}));
    EXPECT_EQ(rows[2][1], "out");
    EXPECT_EQ(rows[2][2], "'@SUM(A1)");
    EXPECT_EQ(rows[2][3], "'-1");
    EXPECT_EQ(rows[2][6], "'\tsales");
    EXPECT_EQ(rows[3][2], "Carol");

    EXPECT_FALSE(library.saveListTo(QUrl()));
    EXPECT_FALSE(library.saveListTo(QUrl("http://127.0.0.1:9/list.csv")));
    saved.clear();
    ASSERT_TRUE(library.saveListTo(QUrl::fromLocalFile(folder.filePath("no-such-folder/list.csv"))));
    ASSERT_TRUE(saved.wait(10'000));
    EXPECT_FALSE(saved.at(0).at(1).toBool());
}

TEST_F(RecordingsLibrary, TheSavedListFromARussianWindowHasRussianHeadingsAndDirections) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString catalogue = folder.filePath(QStringLiteral("tovalin_ru.qm"));
    QProcess lrelease;
    lrelease.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
                   {QStringLiteral(TOVALIN_TEST_SOURCE_DIR) + QStringLiteral("/app/i18n/tovalin_ru.ts"), QStringLiteral("-qm"),
                    catalogue});
    ASSERT_TRUE(lrelease.waitForFinished(60'000));
    ASSERT_EQ(lrelease.exitCode(), 0) << lrelease.readAllStandardError().toStdString();
    QTranslator russian;
    ASSERT_TRUE(russian.load(catalogue));
    QCoreApplication::installTranslator(&russian);

    core::Recording in = conversation("a", "+4930123", "Анна");
    in.direction = core::CallDirection::incoming;
    core::Recording out = conversation("b", "300", "Борис");
    out.direction = core::CallDirection::outgoing;
    library.setRecordings({in, out}, true);
    const QString path = folder.filePath(library.listName());
    QSignalSpy saved(&library, &RecordingsViewModel::listSaved);
    const bool asked = library.saveListTo(QUrl::fromLocalFile(path));
    QCoreApplication::removeTranslator(&russian);
    ASSERT_TRUE(asked);
    ASSERT_TRUE(saved.wait(10'000));
    ASSERT_TRUE(saved.at(0).at(1).toBool());
    EXPECT_TRUE(path.endsWith(QStringLiteral(".csv")));
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("Разговоры ")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto rows = parsedCsv(file.readAll());
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Когда", "Направление", "Собеседник", "Номер", "Учётная запись",
                                                 "Секунды", "Категория", "Теги", "Тревожные признаки", "Язык",
                                                 "Сводка"}));
    EXPECT_EQ(rows[1][1], "входящий");
    EXPECT_EQ(rows[1][2], "Анна");
    EXPECT_EQ(rows[2][1], "исходящий");
}

TEST(RecordingsEnumerations, QmlReadsThemByName) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Tovalin.ViewModels\nQtObject {\n"
                      "  property int range: RecordingsViewModel.Period.Range\n"
                      "  property int conference: RecordingsViewModel.Filter.Conference\n}\n",
                      QUrl("qrc:/enumerations.qml"));
    std::unique_ptr<QObject> made(component.create());
    ASSERT_NE(made, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(made->property("range").toInt(), 4);
    EXPECT_EQ(made->property("conference").toInt(), 6);
}

}  // namespace
}  // namespace tovalin::ui
