#include "diagnostics_view_model.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>
#include <utility>

#include <QPointer>

#include "tovalin/core/foundation/metrics.h"

namespace tovalin::ui {
namespace {

constexpr int kMessageRole = Qt::UserRole;

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::int64_t systemNowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

qulonglong sequenceOf(const QVariant& row) {
    return row.toMap().value(QStringLiteral("sequence")).toULongLong();
}

QVariantMap messageMap(const core::SipMessage& message) {
    QVariantMap map;
    map.insert(QStringLiteral("sequence"), QVariant::fromValue<qulonglong>(message.sequence));
    map.insert(QStringLiteral("atMs"), QVariant::fromValue<qlonglong>(message.at.time_since_epoch().count() / 1000));
    map.insert(QStringLiteral("incoming"), message.direction == core::SipDirection::in);
    map.insert(QStringLiteral("summary"), fromUtf8(message.summary));
    map.insert(QStringLiteral("transport"), fromUtf8(message.transport));
    map.insert(QStringLiteral("localAddress"), fromUtf8(message.local));
    map.insert(QStringLiteral("remoteAddress"), fromUtf8(message.peer));
    map.insert(QStringLiteral("callId"), fromUtf8(message.callId));
    return map;
}

bool passes(const core::SipMessage& message, const QString& filter) {
    if (filter.isEmpty()) {
        return true;
    }
    const QString haystack = fromUtf8(message.summary) + QLatin1Char(' ') + fromUtf8(message.callId) +
                             QLatin1Char(' ') + fromUtf8(message.peer) + QLatin1Char(' ') + fromUtf8(message.local);
    return haystack.contains(filter, Qt::CaseInsensitive);
}

constexpr std::array<std::string_view, 14> kCounterOrder = {
    "registrations_succeeded_total",
    "registrations_failed_total",
    "calls_incoming_total",
    "calls_outgoing_total",
    "calls_answered_total",
    "calls_missed_total",
    "calls_declined_total",
    "calls_picked_up_elsewhere_total",
    "calls_failed_total",
    "api_requests_total",
    "api_requests_refused_total",
    "webhooks_delivered_total",
    "webhooks_failed_total",
    "webhooks_dropped_total",
};

std::size_t counterRank(const std::string& name) {
    const auto found = std::find(kCounterOrder.begin(), kCounterOrder.end(), name);
    return static_cast<std::size_t>(found - kCounterOrder.begin());
}

QVariant unsigned64(std::uint64_t value) {
    return QVariant::fromValue<qulonglong>(value);
}

}  // namespace

int SipMessageRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant SipMessageRows::data(const QModelIndex& index, int role) const {
    if (role != kMessageRole || index.row() < 0 || index.row() >= rows_.size()) {
        return {};
    }
    return rows_.at(index.row());
}

QHash<int, QByteArray> SipMessageRows::roleNames() const {
    return {{kMessageRole, QByteArrayLiteral("message")}};
}

void SipMessageRows::follow(QList<QVariant> list) {
    const qsizetype count = rows_.size();
    qsizetype first = count;
    if (!list.isEmpty()) {
        const qulonglong start = sequenceOf(list.front());
        first = 0;
        while (first < count && sequenceOf(rows_.at(first)) < start) {
            ++first;
        }
    }
    const qsizetype kept = count - first;
    bool incremental = kept <= list.size();
    for (qsizetype j = 0; incremental && j < kept; ++j) {
        incremental = sequenceOf(rows_.at(first + j)) == sequenceOf(list.at(j));
    }
    if (!incremental) {
        refill(std::move(list));
        return;
    }
    if (first > 0) {
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(first - 1));
        rows_.remove(0, first);
        endRemoveRows();
    }
    if (list.size() > kept) {
        beginInsertRows(QModelIndex(), static_cast<int>(kept), static_cast<int>(list.size() - 1));
        for (qsizetype j = kept; j < list.size(); ++j) {
            rows_.append(list.at(j));
        }
        endInsertRows();
    }
}

void SipMessageRows::refill(QList<QVariant> list) {
    beginResetModel();
    rows_ = std::move(list);
    endResetModel();
}

DiagnosticsViewModel::DiagnosticsViewModel(TraceHook traceHook, PollHook pollHook, QObject* parent)
    : QObject(parent), traceHook_(std::move(traceHook)), pollHook_(std::move(pollHook)) {
    timer_.setInterval(kRefreshMs);
    connect(&timer_, &QTimer::timeout, this, &DiagnosticsViewModel::refresh);
}

DiagnosticsViewModel::~DiagnosticsViewModel() {
    if (traceHook_) {
        traceHook_(nullptr);
    }
}

int DiagnosticsViewModel::dropped() const {
    return static_cast<int>(trace_.dropped());
}

int DiagnosticsViewModel::total() const {
    return static_cast<int>(trace_.size());
}

void DiagnosticsViewModel::watch(bool wanted) {
    if (!wanted) {
        const bool held = trace_.size() > 0 || trace_.dropped() > 0 || !calls_.empty() || droppedCalls_ > 0;
        pause();
        if (held) {
            trace_.clear();
            calls_.clear();
            droppedCalls_ = 0;
            publish(false);
            Q_EMIT callsChanged();
        }
        return;
    }
    if (watching_) {
        return;
    }
    watching_ = true;
    if (traceHook_) {
        traceHook_(&trace_);
    }
    timer_.start();
    Q_EMIT watchingChanged();
    refresh();
}

void DiagnosticsViewModel::pause() {
    if (!watching_) {
        return;
    }
    watching_ = false;
    if (traceHook_) {
        traceHook_(nullptr);
    }
    timer_.stop();
    // A poll still out answers a round that is over.
    ++watchRound_;
    Q_EMIT watchingChanged();
}

void DiagnosticsViewModel::refresh() {
    publish(false);
    Q_EMIT countersChanged();
    if (pollHook_) {
        // The answer comes back later on this thread, perhaps after this view model has gone.
        pollHook_([self = QPointer<DiagnosticsViewModel>(this), round = watchRound_](std::vector<core::CallMedia> media) {
            if (self && round == self->watchRound_ && self->watching_) {
                self->applyMedia(std::move(media));
            }
        });
    }
}

void DiagnosticsViewModel::publish(bool reset) {
    QList<QVariant> list = messages();
    if (reset) {
        rows_.refill(std::move(list));
    } else {
        rows_.follow(std::move(list));
    }
    Q_EMIT messagesChanged();
}

QVariantList DiagnosticsViewModel::messages() const {
    QVariantList list;
    for (const core::SipMessage& message : trace_.summaries()) {
        if (passes(message, filter_)) {
            list.append(messageMap(message));
        }
    }
    return list;
}

QString DiagnosticsViewModel::textOf(qulonglong sequence) const {
    return fromUtf8(trace_.textOf(sequence));
}

void DiagnosticsViewModel::setFilter(const QString& wanted) {
    if (wanted == filter_) {
        return;
    }
    filter_ = wanted;
    Q_EMIT filterChanged();
    publish(true);
}

void DiagnosticsViewModel::clear() {
    trace_.clear();
    publish(false);
}

void DiagnosticsViewModel::clearCalls() {
    std::erase_if(calls_, [](const auto& entry) { return entry.second.ended; });
    droppedCalls_ = 0;
    Q_EMIT callsChanged();
}

void DiagnosticsViewModel::applyMedia(std::vector<core::CallMedia> media) {
    const std::int64_t now = systemNowUs();
    std::set<std::string> polled;
    for (core::CallMedia& element : media) {
        polled.insert(element.callId);
        CallCard& card = calls_[element.callId];
        if (card.id == 0) {
            card.id = nextId_++;
            card.firstSeenUs = now;
        }
        card.ended = false;
        card.endedAtUs.reset();
        if (element.hasStats) {
            const core::CallMediaStats& before = card.media.stats;
            if (card.everHadMedia && core::streamRestarted(before, element.stats)) {
                card.bankedSentPackets += before.sentPackets;
                card.bankedSentBytes += before.sentBytes;
                card.bankedReceivedPackets += before.receivedPackets;
                card.bankedReceivedBytes += before.receivedBytes;
            }
            card.media = std::move(element);
            card.everHadMedia = true;
        } else {
            core::CallMediaStats kept = std::move(card.media.stats);
            card.media = std::move(element);
            card.media.stats = std::move(kept);
        }
    }
    for (auto& [id, card] : calls_) {
        if (card.ended || polled.contains(id)) {
            continue;
        }
        card.ended = true;
        card.endedAtUs = now;
        card.media.hasStats = false;
        card.media.state = core::CallState::ended;
    }
    while (calls_.size() > kCardCeiling) {
        auto oldest = calls_.end();
        for (auto entry = calls_.begin(); entry != calls_.end(); ++entry) {
            if (entry->second.ended && (oldest == calls_.end() || entry->second.id < oldest->second.id)) {
                oldest = entry;
            }
        }
        if (oldest == calls_.end()) {
            break;
        }
        calls_.erase(oldest);
        ++droppedCalls_;
    }
    Q_EMIT callsChanged();
}

QVariantList DiagnosticsViewModel::calls() const {
    std::vector<const CallCard*> cards;
    cards.reserve(calls_.size());
    for (const auto& entry : calls_) {
        cards.push_back(&entry.second);
    }
    std::sort(cards.begin(), cards.end(), [](const CallCard* a, const CallCard* b) { return a->id < b->id; });
    QVariantList list;
    for (const CallCard* card : cards) {
        const core::CallMedia& media = card->media;
        const core::CallMediaStats& stats = media.stats;
        QVariantMap row;
        row.insert(QStringLiteral("callId"), fromUtf8(media.callId));
        row.insert(QStringLiteral("number"), fromUtf8(media.number));
        row.insert(QStringLiteral("name"), fromUtf8(media.name));
        row.insert(QStringLiteral("state"), static_cast<int>(media.state));
        row.insert(QStringLiteral("incoming"), media.direction == core::CallDirection::incoming);
        row.insert(QStringLiteral("durationSeconds"), QVariant::fromValue<qlonglong>(media.connectedSeconds));
        row.insert(QStringLiteral("atMs"), QVariant::fromValue<qlonglong>(card->firstSeenUs / 1000));
        row.insert(QStringLiteral("endedAtMs"), QVariant::fromValue<qlonglong>(card->endedAtUs ? *card->endedAtUs / 1000 : 0));
        row.insert(QStringLiteral("live"), media.hasStats);
        row.insert(QStringLiteral("everHadMedia"), card->everHadMedia);
        row.insert(QStringLiteral("codec"), fromUtf8(stats.codec));
        row.insert(QStringLiteral("clockRate"), static_cast<int>(stats.clockRate));
        row.insert(QStringLiteral("encrypted"), stats.encrypted);
        row.insert(QStringLiteral("sentPayload"), static_cast<int>(stats.sentPayload));
        row.insert(QStringLiteral("receivedPayload"), static_cast<int>(stats.receivedPayload));
        row.insert(QStringLiteral("payloadsDiffer"), card->everHadMedia && stats.sentPayload != stats.receivedPayload);
        row.insert(QStringLiteral("localAddress"), fromUtf8(stats.localAddress));
        row.insert(QStringLiteral("remoteAddress"), fromUtf8(stats.remoteAddress));
        row.insert(QStringLiteral("sentPackets"), unsigned64(stats.sentPackets));
        row.insert(QStringLiteral("sentBytes"), unsigned64(stats.sentBytes));
        row.insert(QStringLiteral("sentLost"), unsigned64(stats.sentLost));
        row.insert(QStringLiteral("sentJitterMs"), stats.sentJitterUs / 1000.0);
        row.insert(QStringLiteral("receivedPackets"), unsigned64(stats.receivedPackets));
        row.insert(QStringLiteral("receivedBytes"), unsigned64(stats.receivedBytes));
        row.insert(QStringLiteral("receivedLost"), unsigned64(stats.receivedLost));
        row.insert(QStringLiteral("receivedDiscarded"), unsigned64(stats.receivedDiscarded));
        row.insert(QStringLiteral("receivedJitterMs"), stats.receivedJitterUs / 1000.0);
        row.insert(QStringLiteral("roundTripMs"), stats.roundTripUs / 1000.0);
        row.insert(QStringLiteral("sentPacketsTotal"), unsigned64(stats.sentPackets + card->bankedSentPackets));
        row.insert(QStringLiteral("sentBytesTotal"), unsigned64(stats.sentBytes + card->bankedSentBytes));
        row.insert(QStringLiteral("receivedPacketsTotal"),
                   unsigned64(stats.receivedPackets + card->bankedReceivedPackets));
        row.insert(QStringLiteral("receivedBytesTotal"), unsigned64(stats.receivedBytes + card->bankedReceivedBytes));
        list.append(row);
    }
    return list;
}

QVariantList DiagnosticsViewModel::counters() const {
    std::vector<core::MetricReading> readings = core::MetricRegistry::instance().readings();
    std::stable_sort(readings.begin(), readings.end(), [](const core::MetricReading& a, const core::MetricReading& b) {
        return counterRank(a.name) < counterRank(b.name);
    });
    QVariantList list;
    for (const core::MetricReading& reading : readings) {
        QVariantMap row;
        row.insert(QStringLiteral("name"), fromUtf8(reading.name));
        row.insert(QStringLiteral("help"), fromUtf8(reading.help));
        row.insert(QStringLiteral("value"), reading.value);
        row.insert(QStringLiteral("counter"), reading.kind == core::MetricKind::counter);
        list.append(row);
    }
    return list;
}

}  // namespace tovalin::ui
