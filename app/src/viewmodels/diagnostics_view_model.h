#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/telephony/sip_trace.h"

namespace tovalin::ui {

// The visible SIP messages for a list view, changed in place (removals at the front, additions at
// the end) so that the view keeps its place while the trace scrolls through its bounds.
class SipMessageRows : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Keeps the rows in step with the list without a reset when the list continues them.
    void follow(QList<QVariant> list);
    void refill(QList<QVariant> list);

private:
    QList<QVariant> rows_;
};

// What the phone does on the wire: the SIP messages sent and received, filtered by a text, the whole
// text of any one, a card per call with its media figures, and the process's counters. The trace is
// attached and the calls are polled only while somebody watches. GUI thread only.
class DiagnosticsViewModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DiagnosticsViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `diagnostics`.")

    Q_PROPERTY(bool watching READ watching NOTIFY watchingChanged)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(int shown READ shown NOTIFY messagesChanged)
    Q_PROPERTY(int dropped READ dropped NOTIFY messagesChanged)
    Q_PROPERTY(int total READ total NOTIFY messagesChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QVariantList calls READ calls NOTIFY callsChanged)
    Q_PROPERTY(int droppedCalls READ droppedCalls NOTIFY callsChanged)
    Q_PROPERTY(QVariantList counters READ counters NOTIFY countersChanged)

public:
    using TraceHook = std::function<void(core::ISipTraceSink*)>;
    using PollHook = std::function<void(std::function<void(std::vector<core::CallMedia>)>)>;

    // The card of one call.
    struct CallCard {
        core::CallMedia media;
        std::uint64_t bankedSentPackets = 0;
        std::uint64_t bankedSentBytes = 0;
        std::uint64_t bankedReceivedPackets = 0;
        std::uint64_t bankedReceivedBytes = 0;
        bool everHadMedia = false;
        bool ended = false;
        std::int64_t firstSeenUs = 0;
        std::optional<std::int64_t> endedAtUs;
        std::uint64_t id = 0;
    };

    static constexpr std::uint64_t kMessageBound = 500;
    static constexpr std::uint64_t kByteBound = 4ULL * 1024 * 1024;
    static constexpr std::size_t kCardCeiling = 200;
    static constexpr int kRefreshMs = 500;

    DiagnosticsViewModel(TraceHook traceHook, PollHook pollHook, QObject* parent = nullptr);
    // Detaches the trace first, so that the stack stops writing into it before it goes.
    ~DiagnosticsViewModel() override;

    bool watching() const { return watching_; }
    QAbstractItemModel* rows() { return &rows_; }
    int shown() const { return rows_.rowCount(); }
    int dropped() const;
    int total() const;
    QString filter() const { return filter_; }
    QVariantList calls() const;
    int droppedCalls() const { return droppedCalls_; }
    QVariantList counters() const;

    Q_INVOKABLE QVariantList messages() const;
    Q_INVOKABLE QString textOf(qulonglong sequence) const;

    void publish(bool reset);
    void refresh();
    void applyMedia(std::vector<core::CallMedia> media);

    // The trace the hook attaches; for the shell's tests.
    core::SipTrace& trace() { return trace_; }

public Q_SLOTS:
    // Attaches the tap; told false, detaches it and throws away what was collected.
    void watch(bool wanted);
    // Detaches the tap and keeps what was collected, for a window still open behind another tab.
    void pause();
    void setFilter(const QString& wanted);
    void clear();
    void clearCalls();

Q_SIGNALS:
    void watchingChanged();
    void messagesChanged();
    void filterChanged();
    void callsChanged();
    void countersChanged();

private:
    TraceHook traceHook_;
    PollHook pollHook_;
    core::SipTrace trace_{kMessageBound, kByteBound};
    SipMessageRows rows_;
    QTimer timer_;
    bool watching_ = false;
    QString filter_;
    std::map<std::string, CallCard> calls_;
    std::uint64_t nextId_ = 1;
    int droppedCalls_ = 0;
    // Answers to polls asked before the last stop are not applied.
    std::uint64_t watchRound_ = 0;
};

}  // namespace tovalin::ui
