// The diagnostics view model over its own trace, fed as the SIP stack feeds it, and over polls
// handed back as the engine hands them; the hooks record what the view model asks of the engine.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "tovalin/core/foundation/metrics.h"
#include "viewmodels/diagnostics_view_model.h"

namespace tovalin::ui {
namespace {

core::SipMessage sipMessage(const std::string& summary, const std::string& callId = "call-1@127.0.0.1",
                            const std::string& text = "") {
    core::SipMessage message;
    message.at = core::WallTime(std::chrono::microseconds(1'700'000'000'123'456));
    message.direction = core::SipDirection::in;
    message.transport = "UDP";
    message.local = "127.0.0.1:5060";
    message.peer = "127.0.0.1:5080";
    message.summary = summary;
    message.callId = callId;
    message.text = text.empty() ? summary + "\r\n\r\n" : text;
    return message;
}

core::CallMedia media(const std::string& id, bool live, std::uint32_t sent = 0, std::uint32_t received = 0) {
    core::CallMedia call;
    call.callId = id;
    call.number = "200";
    call.name = "<b>x</b>";
    call.state = core::CallState::active;
    call.direction = core::CallDirection::incoming;
    call.connectedSeconds = 4;
    call.hasStats = live;
    call.stats.sentPackets = sent;
    call.stats.sentBytes = sent * 160ULL;
    call.stats.receivedPackets = received;
    call.stats.receivedBytes = received * 160ULL;
    call.stats.codec = "PCMU";
    call.stats.clockRate = 8000;
    call.stats.sentPayload = 0;
    call.stats.receivedPayload = 8;
    call.stats.sentJitterUs = 1500;
    call.stats.roundTripUs = 20000;
    call.stats.remoteAddress = "127.0.0.1:4000";
    return call;
}

class Diagnostics : public ::testing::Test {
protected:
    Diagnostics()
        : model([this](core::ISipTraceSink* sink) { attached.push_back(sink); },
                [this](std::function<void(std::vector<core::CallMedia>)> deliver) { polls.push_back(std::move(deliver)); }) {}

    QVariantMap card(const std::string& id) const {
        for (const QVariant& row : model.calls()) {
            if (row.toMap().value(QStringLiteral("callId")).toString().toStdString() == id) {
                return row.toMap();
            }
        }
        return {};
    }

    std::vector<qulonglong> shownSequences() {
        std::vector<qulonglong> sequences;
        QAbstractItemModel* rows = model.rows();
        for (int row = 0; row < rows->rowCount(); ++row) {
            sequences.push_back(rows->data(rows->index(row, 0), Qt::UserRole).toMap().value(QStringLiteral("sequence")).toULongLong());
        }
        return sequences;
    }

    std::vector<core::ISipTraceSink*> attached;
    std::vector<std::function<void(std::vector<core::CallMedia>)>> polls;
    DiagnosticsViewModel model;
};

TEST_F(Diagnostics, WatchingAttachesTheTraceAndRefreshesAtOnce) {
    QSignalSpy messages(&model, &DiagnosticsViewModel::messagesChanged);
    QSignalSpy counters(&model, &DiagnosticsViewModel::countersChanged);
    QSignalSpy watching(&model, &DiagnosticsViewModel::watchingChanged);
    model.watch(true);
    EXPECT_TRUE(model.watching());
    EXPECT_EQ(attached, std::vector<core::ISipTraceSink*>{&model.trace()});
    EXPECT_EQ(model.total(), 0);
    EXPECT_EQ(model.shown(), 0);
    EXPECT_EQ(model.dropped(), 0);
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(counters.count(), 1);
    EXPECT_EQ(watching.count(), 1);
    EXPECT_EQ(polls.size(), 1U);
    // A second wish to watch changes nothing.
    model.watch(true);
    EXPECT_EQ(watching.count(), 1);
    // Twice a second while watching.
    EXPECT_TRUE(QTest::qWaitFor([this] { return polls.size() >= 2; }, 5000));

    model.watch(false);
    EXPECT_FALSE(model.watching());
    EXPECT_EQ(attached.back(), nullptr);
}

TEST_F(Diagnostics, TheRowsFollowTheTraceByRemovingAtTheFrontAndAddingAtTheEnd) {
    model.watch(true);
    for (int i = 0; i < 500; ++i) {
        model.trace().onSipMessage(sipMessage("OPTIONS sip:" + std::to_string(i) + "@127.0.0.1 SIP/2.0"));
    }
    model.refresh();
    ASSERT_EQ(model.shown(), 500);
    QSignalSpy reset(model.rows(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(model.rows(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model.rows(), &QAbstractItemModel::rowsInserted);
    model.trace().onSipMessage(sipMessage("SIP/2.0 200 OK"));
    model.trace().onSipMessage(sipMessage("SIP/2.0 200 OK"));
    model.refresh();
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 0);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 1);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 498);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 499);
    EXPECT_EQ(model.dropped(), 2);
    EXPECT_EQ(model.total(), 500);
    EXPECT_EQ(shownSequences().front(), 3U);
    EXPECT_EQ(shownSequences().back(), 502U);
}

TEST_F(Diagnostics, TheFilterLooksAtTheSummaryCallIdAndAddressesAlikeButNeverTheText) {
    model.watch(true);
    core::SipMessage byAddress = sipMessage("INVITE sip:200@127.0.0.1 SIP/2.0", "first@x");
    byAddress.peer = "127.0.0.9:5099";
    model.trace().onSipMessage(byAddress);
    model.trace().onSipMessage(sipMessage("SIP/2.0 401 Unauthorized", "Second-Call@x"));
    model.trace().onSipMessage(sipMessage("BYE sip:200@127.0.0.1 SIP/2.0", "third@x", "BYE ... X-Secret-Word: needle\r\n"));
    model.refresh();
    struct Case {
        QString filter;
        std::vector<qulonglong> shown;
    };
    for (const Case& each : std::vector<Case>{{QStringLiteral("unauthorized"), {2}},
                                              {QStringLiteral("second-call"), {2}},
                                              {QStringLiteral("127.0.0.9"), {1}},
                                              {QStringLiteral("127.0.0.1:5060"), {1, 2, 3}},
                                              {QStringLiteral("needle"), {}},
                                              {QString(), {1, 2, 3}}}) {
        model.setFilter(each.filter);
        EXPECT_EQ(shownSequences(), each.shown) << each.filter.toStdString();
        EXPECT_EQ(model.total(), 3);
    }
}

TEST_F(Diagnostics, ClearingEmptiesTheTraceAndTheNumbersGoOn) {
    model.watch(true);
    model.trace().onSipMessage(sipMessage("OPTIONS sip:a SIP/2.0", "a", "OPTIONS sip:a SIP/2.0\r\nVia: <b>x</b>\r\n\r\n"));
    model.refresh();
    // The text as it travelled, markup and all.
    EXPECT_EQ(model.textOf(1), QStringLiteral("OPTIONS sip:a SIP/2.0\r\nVia: <b>x</b>\r\n\r\n"));
    model.clear();
    EXPECT_EQ(model.total(), 0);
    EXPECT_EQ(model.dropped(), 0);
    EXPECT_EQ(model.shown(), 0);
    EXPECT_EQ(model.textOf(1), QString());
    model.trace().onSipMessage(sipMessage("OPTIONS sip:b SIP/2.0"));
    model.refresh();
    EXPECT_EQ(shownSequences(), std::vector<qulonglong>{2});
}

TEST_F(Diagnostics, CardsKeepTheirFiguresAcrossRestartsAndOutliveTheirCalls) {
    model.watch(true);
    ASSERT_FALSE(polls.empty());
    // Seen before it has media: zero figures, payloads not said to differ.
    model.applyMedia({media("c1", false)});
    QVariantMap first = card("c1");
    EXPECT_EQ(first.value(QStringLiteral("sentPackets")).toULongLong(), 0U);
    EXPECT_FALSE(first.value(QStringLiteral("payloadsDiffer")).toBool());
    EXPECT_EQ(first.value(QStringLiteral("name")).toString(), QStringLiteral("<b>x</b>"));

    model.applyMedia({media("c1", true, 100, 90)});
    model.applyMedia({media("c1", true, 150, 140)});
    // The stream restarts (held and taken back): the totals keep growing.
    model.applyMedia({media("c1", true, 10, 5)});
    QVariantMap restarted = card("c1");
    EXPECT_EQ(restarted.value(QStringLiteral("sentPackets")).toULongLong(), 10U);
    EXPECT_EQ(restarted.value(QStringLiteral("sentPacketsTotal")).toULongLong(), 160U);
    EXPECT_EQ(restarted.value(QStringLiteral("receivedPacketsTotal")).toULongLong(), 145U);
    EXPECT_EQ(restarted.value(QStringLiteral("sentBytesTotal")).toULongLong(), 160U * 160U);
    EXPECT_TRUE(restarted.value(QStringLiteral("payloadsDiffer")).toBool());
    EXPECT_DOUBLE_EQ(restarted.value(QStringLiteral("sentJitterMs")).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(restarted.value(QStringLiteral("roundTripMs")).toDouble(), 20.0);

    // Media lost again: the last figures stay.
    model.applyMedia({media("c1", false)});
    EXPECT_EQ(card("c1").value(QStringLiteral("sentPackets")).toULongLong(), 10U);
    EXPECT_FALSE(card("c1").value(QStringLiteral("live")).toBool());

    // Gone from the poll: ended, kept until cleared; a call in progress stays.
    model.applyMedia({media("c2", true, 1, 1)});
    QVariantMap ended = card("c1");
    EXPECT_EQ(ended.value(QStringLiteral("state")).toInt(), 5);
    EXPECT_GT(ended.value(QStringLiteral("endedAtMs")).toLongLong(), 0);
    EXPECT_EQ(card("c2").value(QStringLiteral("endedAtMs")).toLongLong(), 0);
    model.clearCalls();
    EXPECT_TRUE(card("c1").isEmpty());
    EXPECT_FALSE(card("c2").isEmpty());

    // Stopping removes every card; the next one gets a later place.
    model.watch(false);
    EXPECT_TRUE(model.calls().isEmpty());
    EXPECT_EQ(model.droppedCalls(), 0);
    // A poll asked before the stop is not applied after it.
    polls.front()({media("late", true, 1, 1)});
    EXPECT_TRUE(model.calls().isEmpty());
    model.watch(true);
    model.applyMedia({media("c3", true, 1, 1), media("c2", true, 1, 1)});
    const QVariantList order = model.calls();
    ASSERT_EQ(order.size(), 2);
    EXPECT_EQ(order.at(0).toMap().value(QStringLiteral("callId")).toString(), QStringLiteral("c3"));
}

TEST_F(Diagnostics, TheCeilingDropsTheOldestEndedCardsOnly) {
    model.watch(true);
    std::vector<core::CallMedia> all;
    for (int i = 0; i < 201; ++i) {
        all.push_back(media("call-" + std::to_string(1000 + i), true, 1, 1));
    }
    model.applyMedia(all);
    EXPECT_EQ(model.calls().size(), 201);
    EXPECT_EQ(model.droppedCalls(), 0);
    all.erase(all.begin() + 7);
    all.push_back(media("call-new", true, 1, 1));
    model.applyMedia(all);
    EXPECT_EQ(model.calls().size(), 201);
    EXPECT_EQ(model.droppedCalls(), 1);
    EXPECT_TRUE(card("call-1007").isEmpty());
}

TEST_F(Diagnostics, TheCountersComeInTheirOrderAndOthersAfter) {
    core::MetricRegistry& metrics = core::MetricRegistry::instance();
    metrics.counter("aaa_unlisted_total", "not among the fourteen").fetch_add(1);
    metrics.counter("webhooks_dropped_total", "dropped").fetch_add(1);
    metrics.counter("calls_incoming_total", "incoming").fetch_add(2);
    QStringList names;
    for (const QVariant& row : model.counters()) {
        names << row.toMap().value(QStringLiteral("name")).toString();
    }
    const auto at = [&names](const char* name) { return names.indexOf(QString::fromLatin1(name)); };
    ASSERT_GE(at("calls_incoming_total"), 0);
    EXPECT_LT(at("calls_incoming_total"), at("webhooks_dropped_total"));
    EXPECT_LT(at("webhooks_dropped_total"), at("aaa_unlisted_total"));
}

}  // namespace
}  // namespace tovalin::ui
