#include "viewmodels/recordings_view_model.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include <QDateTime>

#include "desktop/chip_rows.h"
#include "tovalin/core/telephony/sip_address.h"
#include "viewmodels/row_terms.h"

namespace tovalin::ui {

namespace {

constexpr int kRecordingRole = Qt::UserRole;

qint64 localMidnightOf(const QDate& day) {
    return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
}

QDate localDayOf(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms).date();
}

core::WallTime wallTimeOfMs(qint64 ms) {
    return core::WallTime(std::chrono::microseconds(ms * 1000));
}

qint64 msOf(core::WallTime time) {
    return static_cast<qint64>(time.time_since_epoch().count() / 1000);
}

bool isZero(core::WallTime time) {
    return time.time_since_epoch().count() == 0;
}

QStringList codesOf(const std::vector<std::string>& codes) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(codes.size()));
    for (const std::string& code : codes) {
        list.append(fromUtf8(code));
    }
    return list;
}

// Whether `tail` is `whole` from some position on (true) or `whole` up to its length (false).
bool endsWith(const std::vector<std::string>& whole, const std::vector<std::string>& tail) {
    return tail.size() <= whole.size() && std::equal(tail.begin(), tail.end(), whole.end() - static_cast<std::ptrdiff_t>(tail.size()));
}

bool startsWith(const std::vector<std::string>& whole, const std::vector<std::string>& head) {
    return head.size() <= whole.size() && std::equal(head.begin(), head.end(), whole.begin());
}

}  // namespace

RecordingRows::RecordingRows(const RecordingsViewModel& owner, QObject* parent)
    : CountedRows(parent), owner_(owner) {}

QVariant RecordingRows::data(const QModelIndex& index, int role) const {
    if (role != kRecordingRole || index.row() < 0 || static_cast<std::size_t>(index.row()) >= owner_.shownCount()) {
        return {};
    }
    return owner_.rowFor(static_cast<std::size_t>(index.row()));
}

QHash<int, QByteArray> RecordingRows::roleNames() const {
    return {{kRecordingRole, "recording"}};
}

std::size_t RecordingRows::held() const {
    return owner_.shownCount();
}

RecordingsViewModel::RecordingsViewModel(QObject* parent) : QObject(parent), rows_(*this) {}

QAbstractItemModel* RecordingsViewModel::rowsModel() {
    return &rows_;
}

void RecordingsViewModel::setActions(Requery requery, Open open, OfId stop, Plain pause, Plain resume, Seek seek,
                                     Speed speed, Sides sides, OfId remove, OfId pin, Export exportTo, Rename rename) {
    requery_ = std::move(requery);
    open_ = std::move(open);
    stop_ = std::move(stop);
    pause_ = std::move(pause);
    resume_ = std::move(resume);
    seek_ = std::move(seek);
    speedHook_ = std::move(speed);
    sides_ = std::move(sides);
    remove_ = std::move(remove);
    pin_ = std::move(pin);
    export_ = std::move(exportTo);
    rename_ = std::move(rename);
}

void RecordingsViewModel::setImporter(Import import) {
    import_ = std::move(import);
}

void RecordingsViewModel::setRecordings(std::vector<core::Recording> rows, bool available,
                                        std::optional<quint64> asked) {
    if (asked && *asked != queryNumber_) {
        return;
    }
    more_ = rows.size() >= static_cast<std::size_t>(kPageSize);
    fetching_ = false;
    listed_ = std::move(rows);
    // The rows are rebuilt before anyone hears of the change, so that a binding woken by it reads
    // the new list.
    reshow();
    if (available != available_) {
        available_ = available;
        Q_EMIT availableChanged();
    }
    openAgainIfItHasFinished();
    if (playFirstPending_ && !shown_.empty()) {
        playFirstPending_ = false;
        playFirstRow();
    }
}

void RecordingsViewModel::appendRecordings(std::vector<core::Recording> rows, bool available,
                                           std::optional<quint64> asked) {
    // A page asked under another narrowing, or one nobody waits for any more, would skip or repeat
    // rows of the list shown now.
    if (asked && (*asked != queryNumber_ || !fetching_ || pageAskedUnder_ != queryNumber_)) {
        return;
    }
    more_ = rows.size() >= static_cast<std::size_t>(kPageSize);
    fetching_ = false;
    listed_.reserve(listed_.size() + rows.size());
    std::move(rows.begin(), rows.end(), std::back_inserter(listed_));
    reshow();
    if (available != available_) {
        available_ = available;
        Q_EMIT availableChanged();
    }
    openAgainIfItHasFinished();
}

void RecordingsViewModel::updateRecording(core::Recording row) {
    const auto found = std::find_if(listed_.begin(), listed_.end(),
                                    [&](const core::Recording& listed) { return listed.id == row.id; });
    if (found == listed_.end()) {
        return;
    }
    *found = std::move(row);
    reshow();
}

void RecordingsViewModel::reshow() {
    shown_.clear();
    std::vector<std::string> ids;
    for (std::size_t at = 0; at < listed_.size(); ++at) {
        if (isZero(listed_[at].deleted_at)) {
            shown_.push_back(at);
            ids.push_back(listed_[at].id);
        }
    }
    const std::vector<std::string>& old = shownIds_;
    const auto removalPath = [&] {
        if (const std::optional<Removal> removal = removalBetween(old, ids)) {
            rows_.wentFromTheMiddle(removal->first, removal->count);
            rows_.addedAtTheEnd(removal->appended);
        } else {
            rows_.refilled();
        }
    };
    if (old.empty()) {
        rows_.refilled();
    } else if (ids.size() < old.size()) {
        removalPath();
    } else if (ids == old) {
        rows_.everyRowSaysSomethingNew();
    } else if (endsWith(ids, old)) {
        rows_.arrivedAtTheTop(static_cast<int>(ids.size() - old.size()));
    } else if (startsWith(ids, old)) {
        rows_.addedAtTheEnd(static_cast<int>(ids.size() - old.size()));
    } else {
        removalPath();
    }
    shownIds_ = std::move(ids);
    Q_EMIT rowsChanged();
}

void RecordingsViewModel::loadMore() {
    if (!more_ || fetching_) {
        return;
    }
    fetching_ = true;
    pageAskedUnder_ = queryNumber_;
    Q_EMIT rowsChanged();
    Q_EMIT moreWanted(static_cast<int>(listed_.size()));
}

QString RecordingsViewModel::FarEnd::label() const {
    if (name.isEmpty()) {
        return number;
    }
    return foreign && !number.isEmpty() ? name + QStringLiteral(" (") + number + QStringLiteral(")") : name;
}

RecordingsViewModel::FarEnd RecordingsViewModel::farEnd(const core::Recording& recording,
                                                        const std::string& name, const std::string& number,
                                                        const std::string& uri) const {
    // A recording keeps the id of the line it was made on, the fallback a call back would take.
    const std::string foreign = core::foreignHostOnLine(uri, lines_, {}, {}, recording.account_id);
    std::string known;
    if (!number.empty()) {
        known = contacts_.nameFor(uri.empty() ? number : uri, foreign.empty());
    }
    return {writtenOut(known.empty() ? name : known), writtenOut(core::numberWithHost(number, foreign)),
            !foreign.empty()};
}

RecordingsViewModel::FarEnd RecordingsViewModel::farEndOf(const core::Recording& recording) const {
    return farEnd(recording, recording.remote_name, recording.remote_number, recording.remote_uri);
}

QString RecordingsViewModel::whoWasIn(const core::Recording& recording) const {
    if (recording.legs.size() < 2) {
        return {};
    }
    QStringList names;
    for (const core::RecordingLeg& leg : recording.legs) {
        if (const QString label =
                farEnd(recording, leg.remote_name, leg.remote_number, leg.remote_uri).label();
            !label.isEmpty()) {
            names.append(label);
        }
    }
    return names.join(QStringLiteral(", "));
}

QVariantMap RecordingsViewModel::rowFor(std::size_t row) const {
    const core::Recording& r = listed_.at(shown_.at(row));
    const QString who = whoWasIn(r);
    const FarEnd far = farEndOf(r);
    const auto stems = std::count_if(r.stems.begin(), r.stems.end(),
                                     [](const core::RecordingStem& stem) { return isZero(stem.dropped_at); });
    return {
        {QStringLiteral("id"), fromUtf8(r.id)},
        {QStringLiteral("seanceId"), fromUtf8(r.seance_id)},
        {QStringLiteral("startedAtMs"), msOf(r.started_at)},
        {QStringLiteral("incoming"), r.direction == core::CallDirection::incoming},
        {QStringLiteral("durationMs"), static_cast<qint64>(r.duration_ms)},
        {QStringLiteral("number"), who.isEmpty() ? far.number : QString()},
        {QStringLiteral("name"), who.isEmpty() ? (far.name.isEmpty() ? QString() : far.label()) : who},
        {QStringLiteral("bytes"), static_cast<qint64>(r.bytes)},
        {QStringLiteral("pinned"), r.pinned},
        {QStringLiteral("external"), r.source == core::RecordingSource::external},
        {QStringLiteral("imported"), r.source == core::RecordingSource::imported},
        {QStringLiteral("title"), fromUtf8(r.title)},
        {QStringLiteral("remoteName"), fromUtf8(r.remote_name)},
        {QStringLiteral("hasGaps"), r.has_gaps},
        {QStringLiteral("hasAudio"), isZero(r.deleted_at) && !r.file_path.empty()},
        {QStringLiteral("unfinished"), r.unfinished},
        {QStringLiteral("parties"), static_cast<int>(r.party_count)},
        {QStringLiteral("consent"), fromUtf8(std::string(core::toString(r.consent)))},
        {QStringLiteral("stems"), static_cast<int>(stems)},
        {QStringLiteral("category"), fromUtf8(r.category_code)},
        {QStringLiteral("summary"), fromUtf8(r.super_summary)},
        {QStringLiteral("redFlags"), codesOf(r.red_flags)},
        {QStringLiteral("redFlagCount"), static_cast<uint>(r.red_flag_count)},
        {QStringLiteral("score"), static_cast<int>(r.score)},
        {QStringLiteral("tags"), codesOf(r.tags)},
    };
}

const core::Recording* RecordingsViewModel::find(const QString& id) const {
    const std::string wanted = id.toStdString();
    const auto found = std::find_if(listed_.begin(), listed_.end(),
                                    [&](const core::Recording& listed) { return listed.id == wanted; });
    return found == listed_.end() ? nullptr : &*found;
}

int RecordingsViewModel::indexOf(const QString& id) const {
    const std::string wanted = id.toStdString();
    const auto found = std::find(shownIds_.begin(), shownIds_.end(), wanted);
    return found == shownIds_.end() ? -1 : static_cast<int>(found - shownIds_.begin());
}

void RecordingsViewModel::setContacts(std::vector<core::Contact> contacts) {
    contacts_.reset(std::move(contacts));
    rows_.everyRowSaysSomethingNew();
    Q_EMIT rowsChanged();
    Q_EMIT openChanged();
}

void RecordingsViewModel::applyAccounts(std::vector<core::AccountConfig> accounts) {
    lines_ = std::move(accounts);
    rows_.everyRowSaysSomethingNew();
    Q_EMIT rowsChanged();
    Q_EMIT openChanged();
}

void RecordingsViewModel::setFacets(QStringList categories, QStringList tags, QStringList redFlags) {
    if (categories == categories_ && tags == tags_ && redFlags == redFlags_) {
        return;
    }
    categories_ = std::move(categories);
    tags_ = std::move(tags);
    redFlags_ = std::move(redFlags);
    const auto dropUnoffered = [this](QString& chosen, const QStringList& offered) {
        if (!chosen.isEmpty() && !offered.contains(chosen, Qt::CaseSensitive)) {
            chosen.clear();
            narrowingChanged();
        }
    };
    dropUnoffered(category_, categories_);
    dropUnoffered(tag_, tags_);
    dropUnoffered(redFlag_, redFlags_);
    Q_EMIT facetsChanged();
}

void RecordingsViewModel::narrowingChanged() {
    ++queryNumber_;
    Q_EMIT filterChanged();
    if (requery_) {
        requery_();
    }
}

void RecordingsViewModel::setSearch(const QString& search) {
    if (replaced(search_, search)) {
        narrowingChanged();
    }
}

void RecordingsViewModel::setFilter(Filter filter) {
    if (replaced(filter_, filter)) {
        narrowingChanged();
    }
}

void RecordingsViewModel::choose(QString& chosen, const QString& code) {
    if (replaced(chosen, code)) {
        narrowingChanged();
    }
}

void RecordingsViewModel::showCategory(const QString& code) {
    choose(category_, code);
}

void RecordingsViewModel::showTag(const QString& code) {
    choose(tag_, code);
}

void RecordingsViewModel::showRedFlag(const QString& code) {
    choose(redFlag_, code);
}

void RecordingsViewModel::showPeriod(Period period) {
    if (period == Period::Range || period == period_) {
        return;
    }
    period_ = period;
    fromMs_ = 0;
    toMs_ = 0;
    narrowingChanged();
}

void RecordingsViewModel::showDates(qint64 fromMs, qint64 toMs) {
    if (fromMs <= 0 || toMs <= 0) {
        return;
    }
    const qint64 first = localMidnightOf(localDayOf(std::min(fromMs, toMs)));
    const qint64 last = localMidnightOf(localDayOf(std::max(fromMs, toMs)));
    if (period_ == Period::Range && fromMs_ == first && toMs_ == last) {
        return;
    }
    period_ = Period::Range;
    fromMs_ = first;
    toMs_ = last;
    narrowingChanged();
}

void RecordingsViewModel::showEverything() {
    if (callFilter_.isEmpty()) {
        return;
    }
    playFirstPending_ = false;
    callFilter_.clear();
    narrowingChanged();
}

void RecordingsViewModel::showCallsOf(const QString& callId, bool playFirst) {
    playFirstPending_ = playFirst;
    if (callId == callFilter_) {
        if (playFirst && !shown_.empty()) {
            playFirstPending_ = false;
            playFirstRow();
        }
        return;
    }
    callFilter_ = callId;
    search_.clear();
    filter_ = Filter::All;
    period_ = Period::Any;
    fromMs_ = 0;
    toMs_ = 0;
    narrowingChanged();
}

void RecordingsViewModel::refresh() {
    ++queryNumber_;
    if (requery_) {
        requery_();
    }
}

bool RecordingsViewModel::filtered() const {
    return !search_.isEmpty() || filter_ != Filter::All || !callFilter_.isEmpty() || period_ != Period::Any ||
           !category_.isEmpty() || !tag_.isEmpty() || !redFlag_.isEmpty();
}

core::RecordingQuery RecordingsViewModel::query() const {
    core::RecordingQuery wanted;
    wanted.call_id = callFilter_.toStdString();
    wanted.text = search_.trimmed().toStdString();
    switch (filter_) {
    case Filter::Incoming:
        wanted.direction = core::CallDirection::incoming;
        break;
    case Filter::Outgoing:
        wanted.direction = core::CallDirection::outgoing;
        break;
    case Filter::Captured:
        wanted.source = core::RecordingSource::external;
        break;
    case Filter::Imported:
        wanted.source = core::RecordingSource::imported;
        break;
    case Filter::Pinned:
        wanted.pinned = true;
        break;
    case Filter::Conference:
        wanted.conference = true;
        break;
    case Filter::All:
        break;
    }
    wanted.category_code = category_.toStdString();
    wanted.tag_code = tag_.toStdString();
    wanted.flag_code = redFlag_.toStdString();

    const QDate today = QDate::currentDate();
    const auto bound = [](const QDate& day) { return wallTimeOfMs(localMidnightOf(day)); };
    switch (period_) {
    case Period::Today:
        wanted.started_from = bound(today);
        wanted.started_before = bound(today.addDays(1));
        break;
    case Period::Yesterday:
        wanted.started_from = bound(today.addDays(-1));
        wanted.started_before = bound(today);
        break;
    case Period::Week:
        wanted.started_from = bound(today.addDays(-6));
        wanted.started_before = bound(today.addDays(1));
        break;
    case Period::Range:
        if (fromMs_ != 0) {
            wanted.started_from = wallTimeOfMs(fromMs_);
        }
        if (toMs_ != 0) {
            wanted.started_before = bound(localDayOf(toMs_).addDays(1));
        }
        break;
    case Period::Any:
        break;
    }
    return wanted;
}

}  // namespace tovalin::ui
