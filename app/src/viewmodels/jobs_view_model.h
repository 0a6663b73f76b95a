#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/processing/job_records.h"

namespace tovalin::ui {

// The background work of transcription and the language models as a short queue: one row per job,
// the counts, a one-line summary and when the oldest unfinished job was made. The shell reads the
// jobs and hands them over; what the actions do is the shell's. GUI thread only.
class JobsViewModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(JobsViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `jobs`.")

    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(int working READ working NOTIFY rowsChanged)
    Q_PROPERTY(int failed READ failed NOTIFY rowsChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY rowsChanged)
    Q_PROPERTY(qint64 workingSinceMs READ workingSinceMs NOTIFY rowsChanged)

public:
    struct Entry {
        QString id;
        QString recordingId;
        QString party;
        qint64 startedAtMs = 0;
        qint64 sinceMs = 0;
        qint64 createdAtMs = 0;
        core::JobState state = core::JobState::queued;
        core::JobKind kind = core::JobKind::transcribe;
        int attempts = 0;
        QString error;
    };

    using Action = std::function<void(const QString& jobId)>;

    explicit JobsViewModel(QObject* parent = nullptr);

    QVariantList rows() const;
    int count() const { return static_cast<int>(entries_.size()); }
    int working() const { return working_; }
    int failed() const { return failed_; }
    QString summary() const;
    qint64 workingSinceMs() const { return workingSince_; }

    Q_INVOKABLE QVariantList rowsNow() const { return rows(); }
    Q_INVOKABLE void cancel(const QString& jobId);
    Q_INVOKABLE void dismiss(const QString& jobId);
    Q_INVOKABLE void dismissAll();
    // The interface language changed: the rows and the summary are worded again.
    Q_INVOKABLE void retranslated() { Q_EMIT rowsChanged(); }

    void setJobs(std::vector<Entry> jobs);
    void setActions(Action cancel, Action dismiss, std::function<void()> reload);
    bool transcribing(const QString& recordingId) const;

Q_SIGNALS:
    void rowsChanged();

private:
    std::vector<Entry> entries_;
    int working_ = 0;
    int transcribing_ = 0;
    int answering_ = 0;
    int failed_ = 0;
    qint64 workingSince_ = 0;
    Action cancel_;
    Action dismiss_;
    std::function<void()> reload_;
};

}  // namespace tovalin::ui
