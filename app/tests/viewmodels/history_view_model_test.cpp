// The history view model: what a row says, how the list model is told what moved, the queries and
// pages, the unseen-missed mark and ringing back; then over a real SQLite call log of 100,000 calls
// read on the storage plug-in's thread.
#include <algorithm>
#include <set>

#include <QSignalSpy>

#include "call_view_model_support.h"
#include "store_feed.h"
#include "support/local_time.h"
#include "viewmodels/history_view_model.h"

namespace tovalin::ui::testing {
namespace {

using Stamp = HistoryViewModel::Stamp;
using Mark = HistoryViewModel::Mark;
using Outcome = HistoryViewModel::Outcome;
using Filter = HistoryViewModel::Filter;

core::WallTime localMoment(int year, int month, int day, int hour, int minute, int second, int micros = 0) {
    return core::testing::localWallTime(year, month, day, hour, minute, second) + std::chrono::microseconds(micros);
}

core::CallRecord logCall(const std::string& id, core::CallDirection direction, bool answered,
                      core::CallEndReason reason = core::CallEndReason::remoteHangup, const std::string& number = "200") {
    core::CallRecord record;
    record.id = id;
    record.direction = direction;
    record.answered = answered;
    record.endReason = reason;
    record.number = number;
    record.remoteUri = "sip:" + number + "@127.0.0.1";
    record.startedAt = core::WallTime(std::chrono::seconds(1'700'000'000));
    return record;
}

std::vector<core::CallRecord> numbered(int from, int count) {
    std::vector<core::CallRecord> rows;
    for (int i = from; i < from + count; ++i) {
        core::CallRecord row = logCall("c" + std::to_string(i), core::CallDirection::incoming, true);
        row.startedAt = core::WallTime(std::chrono::seconds(1'700'000'000 - i));
        row.rowid = 1'000'000 - i;
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> shownIds(HistoryViewModel& history) {
    std::vector<std::string> ids;
    QAbstractItemModel* model = history.rows();
    for (int row = 0; row < model->rowCount(); ++row) {
        ids.push_back(model->data(model->index(row, 0), Qt::UserRole).toMap().value("id").toString().toStdString());
    }
    return ids;
}

core::AccountConfig logLine(const std::string& id, bool enabled, const std::string& user) {
    core::AccountConfig account;
    account.id = id;
    account.uuid = "uuid-" + id;
    account.username = user;
    account.domain = "switch.test";
    account.displayName = "Line " + id;
    account.enabled = enabled;
    return account;
}

core::Contact bookEntry(const std::string& id, const std::string& name, const std::string& number) {
    core::Contact contact;
    contact.id = id;
    contact.name = name;
    contact.number = number;
    return contact;
}

TEST(HistoryStamps, CountCalendarDaysNotPeriodsOf24Hours) {
    struct Case {
        core::WallTime when;
        core::WallTime now;
        Stamp expected;
    };
    const std::vector<Case> cases{
        {localMoment(2026, 3, 10, 23, 59, 59, 999'999), localMoment(2026, 3, 11, 0, 0, 0, 1), Stamp::Yesterday},
        {localMoment(2026, 3, 11, 12, 0, 0), localMoment(2026, 3, 11, 8, 0, 0), Stamp::Time},
        {localMoment(2026, 3, 12, 8, 0, 0), localMoment(2026, 3, 11, 8, 0, 0), Stamp::Time},
        {localMoment(2026, 3, 5, 8, 0, 0), localMoment(2026, 3, 11, 8, 0, 0), Stamp::Weekday},
        {localMoment(2026, 3, 4, 8, 0, 0), localMoment(2026, 3, 11, 8, 0, 0), Stamp::DayMonth},
        {localMoment(2025, 12, 31, 8, 0, 0), localMoment(2026, 1, 2, 8, 0, 0), Stamp::Weekday},
        {localMoment(2025, 12, 20, 8, 0, 0), localMoment(2026, 1, 2, 8, 0, 0), Stamp::DayMonthYear},
        {localMoment(2024, 2, 28, 8, 0, 0), localMoment(2024, 3, 1, 8, 0, 0), Stamp::Weekday},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stampFor(c.when, c.now), c.expected) << core::isoUtc(c.when) << " seen at " << core::isoUtc(c.now);
    }
}

TEST(HistoryRowsSay, OutcomeMarkAndRefusalByDirection) {
    struct Case {
        core::CallDirection direction;
        bool answered;
        core::CallEndReason reason;
        Outcome outcome;
        Mark mark;
        bool refused;
    };
    using enum core::CallEndReason;
    const auto in = core::CallDirection::incoming;
    const auto out = core::CallDirection::outgoing;
    const std::vector<Case> cases{
        {in, true, remoteHangup, Outcome::Answered, Mark::AnsweredHere, false},
        {out, true, remoteHangup, Outcome::Answered, Mark::Placed, false},
        {in, false, cancelled, Outcome::Missed, Mark::GotAway, false},
        {out, false, noAnswer, Outcome::Missed, Mark::NoConversation, false},
        {in, false, declined, Outcome::Declined, Mark::GotAway, true},
        {out, false, busy, Outcome::Declined, Mark::NoConversation, false},
        {in, false, pickedUpElsewhere, Outcome::PickedUpElsewhere, Mark::NoConversation, false},
        {out, false, unreachable, Outcome::Failed, Mark::NoConversation, false},
        {in, false, busy, Outcome::Failed, Mark::NoConversation, false},
    };
    HistoryViewModel history;
    for (const Case& c : cases) {
        const QVariantMap row = history.rowFrom(logCall("x", c.direction, c.answered, c.reason));
        SCOPED_TRACE(std::string(core::toString(c.reason)) + (c.direction == in ? " in" : " out"));
        EXPECT_EQ(row.value("outcome").toInt(), static_cast<int>(c.outcome));
        EXPECT_EQ(row.value("mark").toInt(), static_cast<int>(c.mark));
        EXPECT_EQ(row.value("refused").toBool(), c.refused);
        EXPECT_EQ(row.value("incoming").toBool(), c.direction == in);
    }
}

TEST(HistoryRowsSay, NamesFromTheBookAndLinesWorthNaming) {
    HistoryViewModel history;
    history.setContacts({bookEntry("k1", "Reception", "21")});
    core::CallRecord dialledShort = logCall("a", core::CallDirection::outgoing, true, core::CallEndReason::localHangup,
                                         "+493012345621");
    dialledShort.dialedNumber = "21";
    dialledShort.name = "Switchboard";
    QVariantMap row = history.rowFrom(dialledShort);
    EXPECT_EQ(row.value("name").toString(), "Reception");
    EXPECT_TRUE(row.value("known").toBool());

    core::CallRecord stranger = logCall("b", core::CallDirection::incoming, true, core::CallEndReason::remoteHangup, "555");
    stranger.name = "Far name";
    stranger.accountId = "uuid-a1";
    row = history.rowFrom(stranger);
    EXPECT_EQ(row.value("name").toString(), "Far name");
    EXPECT_FALSE(row.value("known").toBool());

    history.applyAccounts({logLine("a1", true, "alice")}, "a1");
    EXPECT_EQ(history.rowFrom(stranger).value("lineLabel").toString(), "");
    history.applyAccounts({logLine("a1", true, "alice"), logLine("a2", true, "bob")}, "a2");
    EXPECT_EQ(history.rowFrom(stranger).value("lineLabel").toString(), "Line a1");
    EXPECT_FALSE(history.rowFrom(stranger).value("lineMissing").toBool());

    core::CallRecord gone = stranger;
    gone.accountId = "uuid-removed";
    gone.accountAddress = "carol@switch.test";
    row = history.rowFrom(gone);
    EXPECT_EQ(row.value("lineLabel").toString(), "carol@switch.test");
    EXPECT_TRUE(row.value("lineMissing").toBool());
    history.applyAccounts({}, "");
    EXPECT_FALSE(history.rowFrom(gone).value("lineMissing").toBool());
}

// A caller writes its own From: the bob of evil.example is not the Bob of the book, its host is
// shown, and an escape or an override in its name is written out rather than drawn or obeyed.
TEST(HistoryRowsSay, ACallerOfAnotherDomainIsShownWithItsHostAndNamedByNoContact) {
    HistoryViewModel history;
    history.setContacts({bookEntry("k1", "Bob Builder", "bob")});
    history.applyAccounts({logLine("a1", true, "alice")}, "a1");

    core::CallRecord own =
        logCall("a", core::CallDirection::incoming, true, core::CallEndReason::remoteHangup, "bob");
    own.remoteUri = "sip:bob@Switch.Test";
    own.accountId = "uuid-a1";
    QVariantMap row = history.rowFrom(own);
    EXPECT_EQ(row.value("name").toString(), "Bob Builder");
    EXPECT_EQ(row.value("number").toString(), "bob");
    EXPECT_TRUE(row.value("known").toBool());

    core::CallRecord stranger = own;
    stranger.remoteUri = "sip:bob@evil.example";
    stranger.name = "\x1b[31mBob\u202e Builder";
    row = history.rowFrom(stranger);
    EXPECT_EQ(row.value("name").toString(), "\\x1b[31mBob\\u202e Builder");
    EXPECT_EQ(row.value("number").toString(), "bob@evil.example");
    EXPECT_FALSE(row.value("known").toBool());

    // A row whose line is gone is judged by the address it was taken on.
    stranger.accountId = "uuid-gone";
    stranger.accountAddress = "carol@evil.example";
    EXPECT_EQ(history.rowFrom(stranger).value("number").toString(), "bob");
}

TEST(HistoryNewest, FoldsRunsOfOneNumberOutcomeAndDirection) {
    HistoryViewModel history;
    std::vector<core::CallRecord> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(logCall("m" + std::to_string(i), core::CallDirection::incoming, false, core::CallEndReason::cancelled, "7"));
    }
    rows.push_back(logCall("a", core::CallDirection::incoming, true, core::CallEndReason::remoteHangup, "7"));
    rows.push_back(logCall("m3", core::CallDirection::incoming, false, core::CallEndReason::cancelled, "7"));
    QSignalSpy changed(&history, &HistoryViewModel::newestChanged);
    history.applyNewest(rows);
    ASSERT_EQ(history.newestCount(), 3);
    EXPECT_EQ(history.newestAt(0).value("times").toInt(), 3);
    EXPECT_EQ(history.newestAt(0).value("id").toString(), "m0");
    EXPECT_EQ(history.newestAt(1).value("times").toInt(), 1);
    EXPECT_EQ(history.newestAt(2).value("id").toString(), "m3");
    EXPECT_TRUE(history.newestAt(-1).isEmpty());
    EXPECT_TRUE(history.newestAt(3).isEmpty());
    history.applyNewest(rows);
    EXPECT_EQ(changed.count(), 1);

    std::vector<core::CallRecord> sixteen;
    for (int i = 0; i < 16; ++i) {
        sixteen.push_back(logCall("n" + std::to_string(i), core::CallDirection::outgoing, true,
                               core::CallEndReason::localHangup, std::to_string(100 + i)));
    }
    history.applyNewest(sixteen);
    EXPECT_EQ(history.newestCount(), HistoryViewModel::kNewestShown);
    std::vector<core::CallRecord> one(120, logCall("same", core::CallDirection::outgoing, true,
                                                core::CallEndReason::localHangup, "9"));
    for (int i = 0; i < 120; ++i) {
        one[static_cast<std::size_t>(i)].id = "s" + std::to_string(i);
    }
    history.applyNewest(one);
    ASSERT_EQ(history.newestCount(), 1);
    EXPECT_EQ(history.newestAt(0).value("times").toInt(), 120);
}

// The list model is told what moved, so a view keeps its delegates and its place.
class HistoryModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        QAbstractItemModel* model = history.rows();
        QObject::connect(model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            moves.push_back("+" + std::to_string(first) + ".." + std::to_string(last));
        });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            moves.push_back("-" + std::to_string(first) + ".." + std::to_string(last));
        });
        QObject::connect(model, &QAbstractItemModel::modelReset, [this] { moves.push_back("reset"); });
        QObject::connect(model, &QAbstractItemModel::dataChanged, [this](const QModelIndex& a, const QModelIndex& b) {
            moves.push_back("changed " + std::to_string(a.row()) + ".." + std::to_string(b.row()));
        });
    }

    HistoryViewModel history;
    std::vector<std::string> moves;
};

TEST_F(HistoryModelTest, TellsTheViewWhatMoved) {
    history.applyCalls(numbered(0, 40));
    EXPECT_EQ(moves, std::vector<std::string>{"reset"});
    EXPECT_FALSE(history.more());
    EXPECT_EQ(history.rows()->rowCount(), 40);

    moves.clear();
    history.applyCalls(numbered(0, 51));
    EXPECT_EQ(history.shown(), 50);
    EXPECT_TRUE(history.more());
    EXPECT_EQ(moves, std::vector<std::string>{"reset"});

    moves.clear();
    history.applyCalls(numbered(-2, 51));
    EXPECT_EQ(moves, (std::vector<std::string>{"+0..1", "-50..51"}));
    EXPECT_EQ(shownIds(history).front(), "c-2");
    EXPECT_EQ(history.rows()->rowCount(), 50);

    moves.clear();
    history.applyCalls(numbered(-2, 51));
    EXPECT_EQ(moves, std::vector<std::string>{"changed 0..49"});

    std::vector<core::CallRecord> forgotten = numbered(-2, 52);
    forgotten.erase(forgotten.begin() + 20);
    moves.clear();
    history.applyCalls(forgotten);
    EXPECT_EQ(moves, (std::vector<std::string>{"-20..20", "+49..49"}));
    EXPECT_EQ(history.rows()->rowCount(), 50);

    moves.clear();
    history.applyCalls({});
    EXPECT_EQ(moves, std::vector<std::string>{"-0..49"});
    EXPECT_EQ(history.rows()->rowCount(), 0);
}

TEST_F(HistoryModelTest, PagesAppendOnlyNewRowsAndFilterChangesStartAgain) {
    history.applyCalls(numbered(0, 51));
    QSignalSpy pages(&history, &HistoryViewModel::pageRequested);
    const core::CallLogQuery next = history.nextPageQuery();
    EXPECT_EQ(next.limit, 51);
    ASSERT_TRUE(next.before.has_value());
    EXPECT_EQ(next.before->rowid, 1'000'000 - 49);
    history.showMore();
    history.showMore();
    EXPECT_EQ(pages.count(), 1);
    moves.clear();
    history.appendCalls(numbered(45, 51));
    EXPECT_EQ(history.shown(), 95);
    EXPECT_EQ(moves, std::vector<std::string>{"+50..94"});
    EXPECT_EQ(history.query().limit, 96);

    QSignalSpy filter(&history, &HistoryViewModel::filterChanged);
    QSignalSpy query(&history, &HistoryViewModel::queryChanged);
    history.setFilter(Filter::All);
    EXPECT_EQ(query.count(), 0);
    history.setFilter(Filter::Missed);
    EXPECT_EQ(filter.count(), 1);
    EXPECT_EQ(query.count(), 1);
    EXPECT_EQ(history.query().limit, 51);
    EXPECT_TRUE(history.query().missedOnly);
    EXPECT_TRUE(history.filtered());
    history.setSearch("  ann ");
    EXPECT_EQ(history.query().text, "ann");

    HistoryViewModel empty;
    EXPECT_EQ(empty.nextPageQuery().limit, 51);
    EXPECT_FALSE(empty.nextPageQuery().before.has_value());
    EXPECT_EQ(empty.newestQuery().limit, 120);
}

// A page asked for under the old filter arrives after the filter changed: it would land after rows
// it does not follow.
TEST_F(HistoryModelTest, DropsAPageThatArrivesAfterTheFilterChanged) {
    history.applyCalls(numbered(0, 51));
    QSignalSpy pages(&history, &HistoryViewModel::pageRequested);
    history.showMore();
    history.setFilter(Filter::Outgoing);
    history.showMore();
    EXPECT_EQ(pages.count(), 1);
    history.appendCalls(numbered(50, 51));
    EXPECT_EQ(history.shown(), 50);
    history.applyCalls(numbered(200, 51));
    EXPECT_EQ(shownIds(history).front(), "c200");
    history.showMore();
    EXPECT_EQ(pages.count(), 2);
    history.appendCalls(numbered(250, 51));
    EXPECT_EQ(history.shown(), 100);
}

TEST(HistoryUnseenMissed, OnlyWhenNobodyIsLooking) {
    HistoryViewModel history;
    QSignalSpy unseen(&history, &HistoryViewModel::unseenChanged);
    auto tab = std::make_unique<QObject>();
    QObject log;
    history.watching(tab.get(), true);
    history.missedOne();
    EXPECT_FALSE(history.unseenMissed());
    history.watching(tab.get(), false);
    history.missedOne();
    EXPECT_TRUE(history.unseenMissed());
    history.missedOne();
    EXPECT_EQ(unseen.count(), 1);
    history.watching(&log, true);
    EXPECT_FALSE(history.unseenMissed());
    history.watching(&log, false);
    history.watching(tab.get(), true);
    tab.reset();
    history.missedOne();
    EXPECT_TRUE(history.unseenMissed());
    history.watching(nullptr, true);
    EXPECT_TRUE(history.unseenMissed());
}

TEST(HistoryRedial, ChoosesTheLineAndCallsTheNumberBack) {
    HistoryViewModel history;
    QSignalSpy requested(&history, &HistoryViewModel::dialRequested);
    QSignalSpy refused(&history, &HistoryViewModel::dialRefused);

    core::CallRecord nothing = logCall("empty", core::CallDirection::incoming, false);
    nothing.number.clear();
    nothing.remoteUri.clear();
    core::CallRecord placed = logCall("out", core::CallDirection::outgoing, true, core::CallEndReason::localHangup, "4930555");
    placed.dialedNumber = "0 30 555";
    core::CallRecord hostile = logCall("in", core::CallDirection::incoming, true);
    hostile.remoteUri = "sip:0301234@192.0.2.7:5099;maddr=192.0.2.8;transport=tcp?Route=%3Csip:192.0.2.9%3E";
    hostile.accountId = "uuid-a2";
    core::CallRecord tel = logCall("tel", core::CallDirection::incoming, true);
    tel.remoteUri = "tel:+4930777;phone-context=x";
    history.applyCalls({nothing, placed, hostile, tel});

    history.redial("empty");
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).value<Dialling::Refusal>(), Dialling::Refusal::NothingToDial);
    history.redial("out");
    ASSERT_EQ(refused.count(), 2);
    EXPECT_EQ(refused.at(1).at(0).value<Dialling::Refusal>(), Dialling::Refusal::NoLine);
    history.redial("nobody");
    EXPECT_EQ(refused.count(), 2);

    history.applyAccounts({logLine("a1", true, "alice"), logLine("a2", true, "bob")}, "a1");
    history.redial("out");
    history.redial("in");
    history.redial("tel");
    ASSERT_EQ(requested.count(), 3);
    EXPECT_EQ(requested.at(0).at(0).toString(), "0 30 555");
    EXPECT_EQ(requested.at(0).at(1).toString(), "a1");
    EXPECT_EQ(requested.at(1).at(0).toString(), "0301234");
    EXPECT_EQ(requested.at(1).at(1).toString(), "a2");
    EXPECT_EQ(requested.at(2).at(0).toString(), "+4930777");

    QSignalSpy dropped(&history, &HistoryViewModel::callDropped);
    history.forget("in");
    history.forget("nobody");
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(history.contactSeed("in").value("number").toString(), "200");
    EXPECT_TRUE(history.contactSeed("nobody").isEmpty());
}

// A caller's own address steers no call back: a From that names a host where a user would be, or a
// second scheme, leaves nothing to dial rather than a host to dial.
TEST(HistoryRedial, ACallerWhoseAddressNamesAHostOrASecondSchemeIsCalledBackAtItsUserPartOrNotAtAll) {
    HistoryViewModel history;
    QSignalSpy requested(&history, &HistoryViewModel::dialRequested);
    QSignalSpy refused(&history, &HistoryViewModel::dialRefused);
    history.applyAccounts({logLine("a1", true, "alice")}, "a1");
    struct Row {
        std::string remoteUri;
        QString dialled;  // empty: refused, with nothing to dial
    };
    const std::vector<Row> rows{
        {"<sip:sip:127.0.0.1:5099>", ""},
        {"sips:sip:bob@127.0.0.1:5099", ""},
        {"sip:sip:evil.example;transport=tcp", ""},
        {"sip:+15550100;x=@evil.example", ""},
        {"sip:bob@evil.example;transport=tcp", "bob"},
        {"tel:+4930777", "+4930777"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        core::CallRecord row = logCall("in-" + std::to_string(i), core::CallDirection::incoming, true);
        row.remoteUri = rows[i].remoteUri;
        history.applyCalls({row});
        const qsizetype before = requested.count();
        const qsizetype refusedBefore = refused.count();
        history.redial(QString::fromStdString(row.id));
        if (rows[i].dialled.isEmpty()) {
            EXPECT_EQ(requested.count(), before) << rows[i].remoteUri;
            ASSERT_EQ(refused.count(), refusedBefore + 1) << rows[i].remoteUri;
            EXPECT_EQ(refused.last().at(0).value<Dialling::Refusal>(), Dialling::Refusal::NothingToDial);
        } else {
            ASSERT_EQ(requested.count(), before + 1) << rows[i].remoteUri;
            EXPECT_EQ(requested.last().at(0).toString(), rows[i].dialled) << rows[i].remoteUri;
        }
    }
}

// One call of the big log, made up from its position: 0 is the newest.
core::CallRecord madeUp(int i) {
    static const std::vector<core::CallEndReason> reasons{
        core::CallEndReason::remoteHangup, core::CallEndReason::cancelled, core::CallEndReason::declined,
        core::CallEndReason::noAnswer,     core::CallEndReason::busy,      core::CallEndReason::doNotDisturb,
        core::CallEndReason::localHangup};
    core::CallRecord record;
    record.id = "call-" + std::to_string(i);
    record.startedAt = core::WallTime(std::chrono::seconds(1'800'000'000 - 30LL * i));
    record.direction = i % 3 == 0 ? core::CallDirection::outgoing : core::CallDirection::incoming;
    record.answered = i % 4 == 0;
    record.endReason = reasons[static_cast<std::size_t>(i) % reasons.size()];
    record.number = "+4930" + std::to_string(100000 + i % 997);
    record.remoteUri = "sip:" + record.number + "@127.0.0.1";
    record.name = i % 5 == 0 ? "Anna " + std::to_string(i % 997) : "";
    record.callId = "sip-" + std::to_string(i);
    return record;
}

constexpr int kBigLog = 100'000;

class HistoryOverTheStoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new sip::testing::TemporaryFolder;
        store = new TestStore(folder->path() / "tovalin.db");
        store->run([](storage::SqliteStore& db) {
            db.inOneTransaction([&] {
                for (int i = kBigLog - 1; i >= 0; --i) {
                    core::CallRecord record = madeUp(i);
                    ASSERT_EQ(db.record(record), core::StoreStatus::ok) << db.lastError();
                }
            });
        });
    }
    static void TearDownTestSuite() {
        delete store;
        delete folder;
    }

    void SetUp() override { feed = std::make_unique<StoreFeed>(store->host, &history, nullptr); }

    // Reads the list as the shell does at start and waits for it.
    bool read() {
        feed->reloadHistory();
        return waitFor([&] { return feed->settled(); });
    }
    bool nextPage() {
        const int before = feed->pagesAsked;
        history.showMore();
        return feed->pagesAsked > before && waitFor([&] { return feed->settled(); });
    }
    // The ids of the first `count` made-up calls that pass.
    static std::vector<std::string> expected(const std::function<bool(const core::CallRecord&)>& passes, std::size_t count) {
        std::vector<std::string> ids;
        for (int i = 0; i < kBigLog && ids.size() < count; ++i) {
            const core::CallRecord record = madeUp(i);
            if (passes(record)) {
                ids.push_back(record.id);
            }
        }
        return ids;
    }

    static sip::testing::TemporaryFolder* folder;
    static TestStore* store;
    HistoryViewModel history;
    std::unique_ptr<StoreFeed> feed;
};

sip::testing::TemporaryFolder* HistoryOverTheStoreTest::folder = nullptr;
TestStore* HistoryOverTheStoreTest::store = nullptr;

TEST_F(HistoryOverTheStoreTest, PagesBackwardsThroughTheWholeLogWithoutGapsOrRepeats) {
    ASSERT_TRUE(read());
    EXPECT_EQ(shownIds(history), expected([](const core::CallRecord&) { return true; }, 50));
    EXPECT_TRUE(history.more());
    EXPECT_EQ(history.newestCount(), HistoryViewModel::kNewestShown);
    QSignalSpy reset(history.rows(), &QAbstractItemModel::modelReset);
    for (int page = 0; page < 4; ++page) {
        ASSERT_TRUE(nextPage());
    }
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(shownIds(history), expected([](const core::CallRecord&) { return true; }, 250));
    EXPECT_EQ(history.query().limit, 251);
}

TEST_F(HistoryOverTheStoreTest, FiltersByKindAndByNumber) {
    struct Case {
        Filter filter;
        QString search;
        std::function<bool(const core::CallRecord&)> passes;
    };
    const auto incoming = [](const core::CallRecord& r) { return r.direction == core::CallDirection::incoming; };
    const std::vector<Case> cases{
        {Filter::Missed, {}, [&](const core::CallRecord& r) { return incoming(r) && core::outcome(r) == core::CallOutcome::missed; }},
        {Filter::Declined, {}, [&](const core::CallRecord& r) { return incoming(r) && core::outcome(r) == core::CallOutcome::declined; }},
        {Filter::Incoming, {}, incoming},
        {Filter::Outgoing, {}, [&](const core::CallRecord& r) { return !incoming(r); }},
        {Filter::All, "+4930100042", [](const core::CallRecord& r) { return r.number == "+4930100042"; }},
        {Filter::Missed, "4930100042",
         [&](const core::CallRecord& r) {
             return r.number == "+4930100042" && incoming(r) && core::outcome(r) == core::CallOutcome::missed;
         }},
    };
    ASSERT_TRUE(read());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.filter));
        SCOPED_TRACE(c.search.toStdString());
        // Each change reads the log again; read() waits for every answer.
        history.setFilter(c.filter);
        history.setSearch(c.search);
        ASSERT_TRUE(read());
        EXPECT_EQ(shownIds(history), expected(c.passes, 50));
        if (history.more()) {
            ASSERT_TRUE(nextPage());
        }
        EXPECT_EQ(shownIds(history), expected(c.passes, 100));
        for (int row = 0; row < history.rows()->rowCount(); ++row) {
            const QVariantMap shown = history.rows()->data(history.rows()->index(row, 0), Qt::UserRole).toMap();
            if (c.filter == Filter::Declined) {
                EXPECT_TRUE(shown.value("refused").toBool());
            }
        }
    }
}

// A page asked for just before the filter changed comes back from the store after it: dropped, so
// the missed calls are not followed by other calls.
TEST_F(HistoryOverTheStoreTest, APageOfTheOldFilterDoesNotLandUnderTheNewOne) {
    ASSERT_TRUE(read());
    history.showMore();
    history.setFilter(Filter::Missed);
    ASSERT_EQ(feed->pagesAsked, 1);
    ASSERT_TRUE(waitFor([&] { return feed->settled(); }));
    const auto missed = [](const core::CallRecord& r) {
        return r.direction == core::CallDirection::incoming && core::outcome(r) == core::CallOutcome::missed;
    };
    EXPECT_EQ(shownIds(history), expected(missed, 50));
}

}  // namespace
}  // namespace tovalin::ui::testing
