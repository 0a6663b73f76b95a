#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractListModel>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/call_history.h"
#include "tovalin/core/telephony/contact_book.h"
#include "viewmodels/counted_rows.h"
#include "viewmodels/dialling.h"

namespace tovalin::ui {

class HistoryViewModel;

// The calls on show.
class HistoryRows : public CountedRows {
    Q_OBJECT

public:
    explicit HistoryRows(const HistoryViewModel& owner, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    std::size_t held() const override;

private:
    const HistoryViewModel& owner_;
};

// The interface's view of the call history, on the GUI thread: one page of rows matching a filter
// and a search, the newest calls for the short log, the unseen-missed mark and the actions on a row.
// It never touches the store: it describes what it wants as queries, and the shell hands the rows
// back.
class HistoryViewModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(HistoryViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `history`.")

    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(int shown READ shown NOTIFY callsChanged)
    Q_PROPERTY(Filter filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY filterChanged)
    Q_PROPERTY(bool more READ more NOTIFY callsChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool unseenMissed READ unseenMissed NOTIFY unseenChanged)
    Q_PROPERTY(bool filtered READ filtered NOTIFY filterChanged)
    Q_PROPERTY(QVariantList newest READ newest NOTIFY newestChanged)
    Q_PROPERTY(int newestCount READ newestCount NOTIFY newestChanged)
    Q_PROPERTY(bool anyNewest READ anyNewest NOTIFY newestChanged)

public:
    enum class Filter { All, Missed, Declined, Incoming, Outgoing };
    Q_ENUM(Filter)
    enum class Outcome { Answered, Missed, Declined, Failed, PickedUpElsewhere };
    Q_ENUM(Outcome)
    enum class Mark { AnsweredHere, Placed, GotAway, NoConversation };
    Q_ENUM(Mark)
    enum class Answered { Person, Invitation, AccountSetting, SwitchRequest };
    Q_ENUM(Answered)
    enum class Stamp { Time, Yesterday, Weekday, DayMonth, DayMonthYear };
    Q_ENUM(Stamp)

    using Clock = std::function<core::WallTime()>;

    static constexpr int kNewestShown = 15;
    static constexpr int kPage = 50;
    static constexpr int kNewestRead = 120;

    explicit HistoryViewModel(Clock now = {}, QObject* parent = nullptr);

    // For the shell, on the GUI thread.
    core::CallLogQuery query() const;
    core::CallLogQuery newestQuery() const;
    core::CallLogQuery nextPageQuery() const;
    void applyCalls(std::vector<core::CallRecord> rows);
    void appendCalls(std::vector<core::CallRecord> rows);
    void applyNewest(std::vector<core::CallRecord> rows);
    void setContacts(std::vector<core::Contact> contacts);
    void applyAccounts(std::vector<core::AccountConfig> accounts, std::string dialAccount);
    void setAvailable(bool available);
    void missedOne();
    void refuseDial(Dialling::Refusal reason);

    QAbstractItemModel* rows();
    int shown() const;
    Filter filter() const { return filter_; }
    void setFilter(Filter filter);
    QString search() const { return search_; }
    void setSearch(const QString& search);
    bool more() const { return more_; }
    bool available() const { return available_; }
    bool unseenMissed() const { return unseenMissed_; }
    bool filtered() const;
    bool anyNewest() const { return !newest_.empty(); }

    const core::CallRecord* find(const QString& id) const;
    std::size_t heldCount() const { return held_.size(); }
    QVariantMap rowFor(std::size_t position) const;
    bool anybodyWatching() const;

    // What one record says to the interface.
    QVariantMap rowFrom(const core::CallRecord& record) const;
    static Mark markFor(core::CallOutcome outcome, bool incoming);
    std::string nameFor(const core::CallRecord& record) const;
    bool inTheAddressBook(const core::CallRecord& record) const;
    // The far end's host when it is not of the row's line; empty when it is.
    std::string foreignHostOf(const core::CallRecord& record) const;
    const core::Contact* contactOf(const core::CallRecord& record) const;
    std::string shownNumber(const core::CallRecord& record) const;
    std::string lineLabel(const core::CallRecord& record) const;
    int linesWorthNaming() const;
    QVariantList newest() const;
    int newestCount() const;
    Q_INVOKABLE QVariantMap newestAt(int index) const;

    Q_INVOKABLE void watching(QObject* who, bool onScreen);
    Q_INVOKABLE void showMore();
    Q_INVOKABLE void redial(const QString& id);
    Q_INVOKABLE void forget(const QString& id);
    Q_INVOKABLE void clear();
    Q_INVOKABLE QVariantMap contactSeed(const QString& id) const;

Q_SIGNALS:
    void callsChanged();
    void newestChanged();
    void filterChanged();
    void availableChanged();
    void unseenChanged();
    void queryChanged();
    void pageRequested();
    void dialRequested(const QString& number, const QString& accountId);
    void dialRefused(tovalin::ui::Dialling::Refusal reason);
    void callDropped(const QString& id);
    void clearRequested();

private:
    void queryAgain();
    // What a call-back of the record dials: an incoming row's number alone, never the far end's
    // own address with its host and parameters.
    std::string callBackTarget(const core::CallRecord& record) const;

    Clock now_;
    std::vector<core::CallRecord> held_;
    std::vector<core::CallRecord> newest_;
    HistoryRows rows_;
    std::vector<core::AccountConfig> accounts_;
    core::ContactBook book_;
    std::string dialAccount_;
    Filter filter_ = Filter::All;
    QString search_;
    int wanted_ = kPage;
    bool more_ = false;
    bool awaitingPage_ = false;
    bool queryPending_ = false;
    bool available_ = true;
    bool unseenMissed_ = false;
    QHash<QObject*, bool> watchers_;
};

// How much date a call's start needs beside its clock, by local calendar days between the two.
HistoryViewModel::Stamp stampFor(core::WallTime when, core::WallTime now);

}  // namespace tovalin::ui
