#include "viewmodels/history_view_model.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "desktop/chip_rows.h"
#include "viewmodels/row_terms.h"

namespace tovalin::ui {

namespace {

void warn(const std::string& message) {
    logUi(core::LogLevel::warning, message);
}

// Days since 1 March of year 0 of the proleptic Gregorian calendar.
long dayNumber(int year, int month, int day) {
    const int y = year - (month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yearOfEra = y - era * 400;
    const long dayOfYear = (153L * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

long dayNumber(const std::tm& parts) {
    return dayNumber(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
}

std::vector<std::string> idsOf(const std::vector<core::CallRecord>& rows) {
    std::vector<std::string> ids;
    ids.reserve(rows.size());
    for (const core::CallRecord& row : rows) {
        ids.push_back(row.id);
    }
    return ids;
}

}  // namespace

HistoryViewModel::Stamp stampFor(core::WallTime when, core::WallTime now) {
    const std::tm then = core::localParts(when);
    const std::tm today = core::localParts(now);
    const long days = dayNumber(today) - dayNumber(then);
    if (days <= 0) {
        return HistoryViewModel::Stamp::Time;
    }
    if (days == 1) {
        return HistoryViewModel::Stamp::Yesterday;
    }
    if (days < 7) {
        return HistoryViewModel::Stamp::Weekday;
    }
    return then.tm_year == today.tm_year ? HistoryViewModel::Stamp::DayMonth : HistoryViewModel::Stamp::DayMonthYear;
}

HistoryRows::HistoryRows(const HistoryViewModel& owner, QObject* parent) : CountedRows(parent), owner_(owner) {}

QVariant HistoryRows::data(const QModelIndex& index, int role) const {
    if (role != Qt::UserRole || index.row() < 0 || static_cast<std::size_t>(index.row()) >= owner_.heldCount()) {
        return {};
    }
    return owner_.rowFor(static_cast<std::size_t>(index.row()));
}

QHash<int, QByteArray> HistoryRows::roleNames() const {
    return {{Qt::UserRole, "call"}};
}

std::size_t HistoryRows::held() const {
    return owner_.heldCount();
}

HistoryViewModel::HistoryViewModel(Clock now, QObject* parent)
    : QObject(parent), now_(now ? std::move(now) : Clock([] {
          return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
      })),
      rows_(*this) {}

core::CallLogQuery HistoryViewModel::query() const {
    core::CallLogQuery wanted;
    wanted.limit = wanted_ + 1;
    switch (filter_) {
    case Filter::Missed:
        wanted.missedOnly = true;
        break;
    case Filter::Declined:
        wanted.declinedOnly = true;
        break;
    case Filter::Incoming:
        wanted.direction = core::CallDirection::incoming;
        break;
    case Filter::Outgoing:
        wanted.direction = core::CallDirection::outgoing;
        break;
    case Filter::All:
        break;
    }
    wanted.text = search_.trimmed().toStdString();
    return wanted;
}

core::CallLogQuery HistoryViewModel::newestQuery() const {
    core::CallLogQuery wanted;
    wanted.limit = kNewestRead;
    return wanted;
}

core::CallLogQuery HistoryViewModel::nextPageQuery() const {
    core::CallLogQuery wanted = query();
    wanted.limit = kPage + 1;
    if (!held_.empty()) {
        wanted.before = core::CallLogQuery::Position{held_.back().startedAt, held_.back().rowid};
    }
    return wanted;
}

void HistoryViewModel::applyCalls(std::vector<core::CallRecord> rows) {
    awaitingPage_ = false;
    queryPending_ = false;
    more_ = rows.size() > static_cast<std::size_t>(wanted_);
    if (more_) {
        rows.resize(static_cast<std::size_t>(wanted_));
    }

    // New calls at the top: the held rows reappear from some position on, in the same order.
    std::optional<std::size_t> top;
    if (!held_.empty() && !rows.empty()) {
        const auto first = std::find_if(rows.begin(), rows.end(),
                                        [&](const core::CallRecord& row) { return row.id == held_.front().id; });
        if (first != rows.end()) {
            const auto s = static_cast<std::size_t>(first - rows.begin());
            const std::size_t overlap = std::min(rows.size() - s, held_.size());
            bool same = true;
            for (std::size_t i = 0; i < overlap && same; ++i) {
                same = rows[s + i].id == held_[i].id;
            }
            if (same && rows.size() <= s + held_.size()) {
                top = s;
            }
        }
    }

    const std::vector<std::string> before = idsOf(held_);
    const int old = static_cast<int>(held_.size());
    held_ = std::move(rows);
    const int now = static_cast<int>(held_.size());
    if (top) {
        const int s = static_cast<int>(*top);
        rows_.arrivedAtTheTop(s);
        rows_.fellOffTheEnd(old + s - now);
        if (s == 0 && old == now) {
            rows_.everyRowSaysSomethingNew();
        }
    } else if (const std::optional<Removal> removal = removalBetween(before, idsOf(held_))) {
        rows_.wentFromTheMiddle(removal->first, removal->count);
        rows_.addedAtTheEnd(removal->appended);
    } else {
        rows_.refilled();
    }
    Q_EMIT callsChanged();
}

void HistoryViewModel::appendCalls(std::vector<core::CallRecord> rows) {
    // A page nobody waits for any more was asked under a query that has changed since.
    if (!awaitingPage_) {
        return;
    }
    awaitingPage_ = false;
    more_ = rows.size() >= static_cast<std::size_t>(kPage + 1);
    if (more_) {
        rows.resize(kPage);
    }
    std::unordered_set<std::string> known;
    for (const core::CallRecord& row : held_) {
        known.insert(row.id);
    }
    int appended = 0;
    for (core::CallRecord& row : rows) {
        if (known.insert(row.id).second) {
            held_.push_back(std::move(row));
            ++appended;
        }
    }
    wanted_ = static_cast<int>(held_.size());
    rows_.addedAtTheEnd(appended);
    Q_EMIT callsChanged();
}

void HistoryViewModel::applyNewest(std::vector<core::CallRecord> rows) {
    if (rows == newest_) {
        return;
    }
    newest_ = std::move(rows);
    Q_EMIT newestChanged();
}

void HistoryViewModel::setContacts(std::vector<core::Contact> contacts) {
    book_.reset(std::move(contacts));
    rows_.everyRowSaysSomethingNew();
    Q_EMIT callsChanged();
}

void HistoryViewModel::applyAccounts(std::vector<core::AccountConfig> accounts, std::string dialAccount) {
    accounts_ = std::move(accounts);
    dialAccount_ = std::move(dialAccount);
    rows_.everyRowSaysSomethingNew();
    Q_EMIT callsChanged();
}

void HistoryViewModel::setAvailable(bool available) {
    if (available_ == available) {
        return;
    }
    available_ = available;
    Q_EMIT availableChanged();
}

void HistoryViewModel::missedOne() {
    if (unseenMissed_ || anybodyWatching()) {
        return;
    }
    unseenMissed_ = true;
    Q_EMIT unseenChanged();
}

void HistoryViewModel::refuseDial(Dialling::Refusal reason) {
    Q_EMIT dialRefused(reason);
}

QAbstractItemModel* HistoryViewModel::rows() {
    return &rows_;
}

int HistoryViewModel::shown() const {
    return static_cast<int>(held_.size());
}

void HistoryViewModel::setFilter(Filter filter) {
    if (replaced(filter_, filter)) {
        queryAgain();
    }
}

void HistoryViewModel::setSearch(const QString& search) {
    if (replaced(search_, search)) {
        queryAgain();
    }
}

void HistoryViewModel::queryAgain() {
    wanted_ = kPage;
    // A page asked for under the old query would land after rows it no longer follows; and until
    // the new rows arrive, a page would be asked after the old ones.
    awaitingPage_ = false;
    queryPending_ = true;
    Q_EMIT filterChanged();
    Q_EMIT queryChanged();
}

bool HistoryViewModel::filtered() const {
    return filter_ != Filter::All || !search_.isEmpty();
}

const core::CallRecord* HistoryViewModel::find(const QString& id) const {
    const std::string wanted = id.toStdString();
    for (const std::vector<core::CallRecord>* rows : {&held_, &newest_}) {
        for (const core::CallRecord& row : *rows) {
            if (row.id == wanted) {
                return &row;
            }
        }
    }
    return nullptr;
}

QVariantMap HistoryViewModel::rowFor(std::size_t position) const {
    return rowFrom(held_.at(position));
}

bool HistoryViewModel::anybodyWatching() const {
    for (auto answer = watchers_.cbegin(); answer != watchers_.cend(); ++answer) {
        if (answer.value()) {
            return true;
        }
    }
    return false;
}

QVariantMap HistoryViewModel::rowFrom(const core::CallRecord& record) const {
    const bool incoming = record.direction == core::CallDirection::incoming;
    core::CallOutcome result = core::outcome(record);
    if (result < core::CallOutcome::answered || result > core::CallOutcome::pickedUpElsewhere) {
        result = core::CallOutcome::failed;
    }
    const core::AccountChoice choice =
        core::chooseAccount(accounts_, record.accountId, record.accountAddress, dialAccount_);
    const auto answeredBy = static_cast<int>(record.autoAnswer);
    return {
        {"id", fromUtf8(record.id)},
        {"seanceId", fromUtf8(record.seanceId)},
        {"startedAtMs", static_cast<qint64>(record.startedAt.time_since_epoch().count() / 1000)},
        {"stamp", static_cast<int>(stampFor(record.startedAt, now_()))},
        {"incoming", incoming},
        {"outcome", static_cast<int>(result)},
        {"refused", incoming && result == core::CallOutcome::declined},
        {"mark", static_cast<int>(markFor(result, incoming))},
        {"answeredBy", answeredBy >= 0 && answeredBy <= 3 ? answeredBy : 0},
        {"durationSeconds", static_cast<qint64>(record.durationSeconds)},
        {"attempts", record.attempts},
        {"recordings", record.recordingCount},
        {"callId", fromUtf8(record.callId)},
        // A caller chose both: a control character is written out, and a host not the line's is shown.
        {"number", writtenOut(shownNumber(record))},
        {"name", writtenOut(nameFor(record))},
        {"known", inTheAddressBook(record)},
        {"lineLabel", fromUtf8(lineLabel(record))},
        {"lineMissing", choice.asked && !choice.honoured && !choice.accountId.empty()},
    };
}

HistoryViewModel::Mark HistoryViewModel::markFor(core::CallOutcome outcome, bool incoming) {
    switch (outcome) {
    case core::CallOutcome::answered:
        return incoming ? Mark::AnsweredHere : Mark::Placed;
    case core::CallOutcome::missed:
    case core::CallOutcome::declined:
        return incoming ? Mark::GotAway : Mark::NoConversation;
    default:
        return Mark::NoConversation;
    }
}

std::string HistoryViewModel::foreignHostOf(const core::CallRecord& record) const {
    return core::foreignHostOnLine(record.remoteUri, accounts_, record.accountId, record.accountAddress,
                                   dialAccount_);
}

std::string HistoryViewModel::shownNumber(const core::CallRecord& record) const {
    return core::numberWithHost(record.number, foreignHostOf(record));
}

const core::Contact* HistoryViewModel::contactOf(const core::CallRecord& record) const {
    const bool ofOwnDomain = foreignHostOf(record).empty();
    if (record.direction == core::CallDirection::outgoing && !record.dialedNumber.empty()) {
        if (const core::Contact* contact = book_.find(record.dialedNumber, ofOwnDomain)) {
            return contact;
        }
    }
    return book_.find(record.remoteUri.empty() ? record.number : record.remoteUri, ofOwnDomain);
}

std::string HistoryViewModel::nameFor(const core::CallRecord& record) const {
    if (const core::Contact* contact = contactOf(record); contact != nullptr && !contact->name.empty()) {
        return contact->name;
    }
    return record.name;
}

bool HistoryViewModel::inTheAddressBook(const core::CallRecord& record) const {
    return contactOf(record) != nullptr;
}

std::string HistoryViewModel::lineLabel(const core::CallRecord& record) const {
    if (record.accountId.empty() && record.accountAddress.empty()) {
        return {};
    }
    for (const core::AccountConfig& account : accounts_) {
        if (!account.enabled) {
            continue;
        }
        if ((!record.accountId.empty() && account.uuid == record.accountId) ||
            (!record.accountAddress.empty() && core::accountAddress(account) == record.accountAddress)) {
            return linesWorthNaming() > 1 ? core::accountLabel(account) : std::string();
        }
    }
    return record.accountAddress;
}

int HistoryViewModel::linesWorthNaming() const {
    return switchedOn(accounts_);
}

QVariantList HistoryViewModel::newest() const {
    QVariantList folded;
    std::size_t i = 0;
    while (i < newest_.size() && folded.size() < kNewestShown) {
        QVariantMap entry = rowFrom(newest_[i]);
        std::size_t j = i + 1;
        while (j < newest_.size()) {
            const QVariantMap next = rowFrom(newest_[j]);
            if (next.value("number").toString() != entry.value("number").toString() ||
                next.value("incoming") != entry.value("incoming") || next.value("outcome") != entry.value("outcome")) {
                break;
            }
            ++j;
        }
        entry.insert("times", static_cast<int>(j - i));
        folded.append(entry);
        i = j;
    }
    return folded;
}

int HistoryViewModel::newestCount() const {
    return static_cast<int>(newest().size());
}

QVariantMap HistoryViewModel::newestAt(int index) const {
    const QVariantList folded = newest();
    if (index < 0 || index >= folded.size()) {
        return {};
    }
    return folded.at(index).toMap();
}

void HistoryViewModel::watching(QObject* who, bool onScreen) {
    if (who == nullptr) {
        return;
    }
    if (!watchers_.contains(who)) {
        connect(who, &QObject::destroyed, this, [this, who] { watchers_.remove(who); });
    }
    watchers_.insert(who, onScreen);
    if (onScreen && unseenMissed_) {
        unseenMissed_ = false;
        Q_EMIT unseenChanged();
    }
}

void HistoryViewModel::showMore() {
    if (!more_ || awaitingPage_ || queryPending_) {
        return;
    }
    awaitingPage_ = true;
    Q_EMIT pageRequested();
}

std::string HistoryViewModel::callBackTarget(const core::CallRecord& record) const {
    std::string target = core::redialTarget(record);
    if (record.direction != core::CallDirection::incoming) {
        return target;
    }
    // The far end wrote its own address: its host, port, maddr, transport and headers would choose
    // where this phone sends the call. Only its number goes back, through the line, so the call
    // reaches the line's own switch.
    return core::callBackNumber(target);
}

void HistoryViewModel::redial(const QString& id) {
    const core::CallRecord* record = find(id);
    if (record == nullptr) {
        warn("redial: no row with id " + id.toStdString());
        return;
    }
    if (core::redialTarget(*record).empty()) {
        warn("redial: the row carries no number to dial");
        Q_EMIT dialRefused(Dialling::Refusal::NothingToDial);
        return;
    }
    const core::AccountChoice choice =
        core::chooseAccount(accounts_, record->accountId, record->accountAddress, dialAccount_);
    if (choice.accountId.empty()) {
        warn("redial: no account is switched on to call from");
        Q_EMIT dialRefused(Dialling::Refusal::NoLine);
        return;
    }
    const std::string target = callBackTarget(*record);
    if (target.empty()) {
        warn("redial: the row carries no number to dial");
        Q_EMIT dialRefused(Dialling::Refusal::NothingToDial);
        return;
    }
    Q_EMIT dialRequested(fromUtf8(target), fromUtf8(choice.accountId));
}

void HistoryViewModel::forget(const QString& id) {
    if (const core::CallRecord* record = find(id)) {
        Q_EMIT callDropped(fromUtf8(record->id));
    }
}

void HistoryViewModel::clear() {
    Q_EMIT clearRequested();
}

QVariantMap HistoryViewModel::contactSeed(const QString& id) const {
    const core::CallRecord* record = find(id);
    if (record == nullptr) {
        return {};
    }
    return {{"number", fromUtf8(record->number)}, {"name", fromUtf8(record->name)}};
}

}  // namespace tovalin::ui
