#include "jobs_view_model.h"

#include <utility>

namespace tovalin::ui {
namespace {

bool isWorking(core::JobState state) {
    return state == core::JobState::queued || state == core::JobState::running;
}

QString textOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

JobsViewModel::JobsViewModel(QObject* parent) : QObject(parent) {}

void JobsViewModel::setJobs(std::vector<Entry> jobs) {
    entries_ = std::move(jobs);
    working_ = 0;
    transcribing_ = 0;
    answering_ = 0;
    failed_ = 0;
    workingSince_ = 0;
    for (const Entry& entry : entries_) {
        if (entry.state == core::JobState::failed) {
            ++failed_;
            continue;
        }
        if (!isWorking(entry.state)) {
            continue;
        }
        ++working_;
        if (entry.kind == core::JobKind::transcribe) {
            ++transcribing_;
        } else {
            ++answering_;
        }
        if (entry.createdAtMs > 0 && (workingSince_ == 0 || entry.createdAtMs < workingSince_)) {
            workingSince_ = entry.createdAtMs;
        }
    }
    Q_EMIT rowsChanged();
}

void JobsViewModel::setActions(Action cancel, Action dismiss, std::function<void()> reload) {
    cancel_ = std::move(cancel);
    dismiss_ = std::move(dismiss);
    reload_ = std::move(reload);
}

bool JobsViewModel::transcribing(const QString& recordingId) const {
    if (recordingId.isEmpty()) {
        return false;
    }
    for (const Entry& entry : entries_) {
        if (entry.recordingId == recordingId && entry.kind == core::JobKind::transcribe && isWorking(entry.state)) {
            return true;
        }
    }
    return false;
}

QVariantList JobsViewModel::rows() const {
    QVariantList list;
    for (const Entry& entry : entries_) {
        QVariantMap row;
        row.insert(QStringLiteral("id"), entry.id);
        row.insert(QStringLiteral("recordingId"), entry.recordingId);
        row.insert(QStringLiteral("party"), entry.party);
        row.insert(QStringLiteral("startedAtMs"), QVariant::fromValue<qlonglong>(entry.startedAtMs));
        row.insert(QStringLiteral("state"), textOf(core::toString(entry.state)));
        row.insert(QStringLiteral("kind"), textOf(core::toString(entry.kind)));
        row.insert(QStringLiteral("kindLabel"),
                   entry.kind == core::JobKind::transcribe ? tr("transcribing") : tr("asking a model"));
        row.insert(QStringLiteral("running"), entry.state == core::JobState::running);
        row.insert(QStringLiteral("failed"), entry.state == core::JobState::failed);
        row.insert(QStringLiteral("attempts"), entry.attempts);
        row.insert(QStringLiteral("error"), entry.error);
        row.insert(QStringLiteral("sinceMs"), QVariant::fromValue<qlonglong>(entry.sinceMs));
        list.append(row);
    }
    return list;
}

QString JobsViewModel::summary() const {
    QString text;
    const auto add = [&text](const QString& part) {
        text = text.isEmpty() ? part : QStringLiteral("%1 · %2").arg(text, part);
    };
    if (transcribing_ > 0) {
        add(tr("%n transcription(s) under way", nullptr, transcribing_));
    }
    if (answering_ > 0) {
        add(tr("%n answer(s) under way", nullptr, answering_));
    }
    if (failed_ > 0) {
        add(tr("%n failed", nullptr, failed_));
    }
    return text;
}

void JobsViewModel::cancel(const QString& jobId) {
    if (cancel_) {
        cancel_(jobId);
    }
}

void JobsViewModel::dismiss(const QString& jobId) {
    if (dismiss_) {
        dismiss_(jobId);
    }
}

void JobsViewModel::dismissAll() {
    if (!dismiss_) {
        return;
    }
    // Collected first: an action that hands over a new list meanwhile changes nothing here.
    std::vector<QString> ids;
    for (const Entry& entry : entries_) {
        if (entry.state == core::JobState::failed) {
            ids.push_back(entry.id);
        }
    }
    const Action dismiss = dismiss_;
    for (const QString& id : ids) {
        dismiss(id);
    }
}

}  // namespace tovalin::ui
