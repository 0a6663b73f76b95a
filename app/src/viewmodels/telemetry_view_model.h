#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/foundation/version.h"
#include "tovalin/core/outward/feedback.h"
#include "tovalin/core/settings/outward_settings.h"

namespace tovalin::core {
class TelemetryStore;
}

namespace tovalin::ui {

// The reporting notice in its current words: it counts as answered when the store noted exactly this.
inline constexpr std::string_view kTelemetryNotice = "0.6.0";

// The interface's side of usage reporting and of feedback: the mode, whether the notice is still to be
// read, the fixed sentences of what is and is not reported, a report sent at once from a build made
// from source, and the feedback form with the end of the log. It sends nothing itself: the mode, the
// reports and the messages go through the shell's hooks, and the senders' outcomes come back on the
// GUI thread. GUI thread.
class TelemetryViewModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TelemetryViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `telemetry`.")

    Q_PROPERTY(bool noticeWanted READ noticeWanted NOTIFY changed)
    Q_PROPERTY(QString mode READ mode NOTIFY changed)
    Q_PROPERTY(QStringList always READ always NOTIFY languageChanged)
    Q_PROPERTY(QStringList extended READ extended NOTIFY languageChanged)
    Q_PROPERTY(QStringList never READ never NOTIFY languageChanged)
    Q_PROPERTY(QString identity READ identity NOTIFY languageChanged)
    Q_PROPERTY(QString lawful READ lawful NOTIFY languageChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY feedbackChanged)
    Q_PROPERTY(QString outcome READ outcome NOTIFY feedbackChanged)
    Q_PROPERTY(bool delivered READ delivered NOTIFY feedbackChanged)
    Q_PROPERTY(bool fromSource READ fromSource CONSTANT)
    Q_PROPERTY(bool reporting READ reporting NOTIFY reportChanged)
    Q_PROPERTY(QString reportOutcome READ reportOutcome NOTIFY reportChanged)
    Q_PROPERTY(QString attachments READ attachments NOTIFY feedbackChanged)

public:
    using ModeHook = std::function<void(core::TelemetryMode)>;
    using ReportSender = std::function<void()>;
    using OverviewListener = std::function<void(int)>;
    // The message, and whether the end of the log and the last crash report go with it.
    using FeedbackSender = std::function<void(core::FeedbackReport, bool)>;

    // The package format is this build's; a test names another.
    explicit TelemetryViewModel(QObject* parent = nullptr, std::string_view packageFormat = core::packageFormat());

    bool noticeWanted() const { return noticeWanted_; }
    QString mode() const;
    QStringList always() const;
    QStringList extended() const;
    QStringList never() const;
    QString identity() const;
    QString lawful() const;
    bool sending() const { return sending_; }
    QString outcome() const { return outcome_; }
    bool delivered() const { return delivered_; }
    bool fromSource() const { return fromSource_; }
    bool reporting() const { return reporting_; }
    QString reportOutcome() const { return reportOutcome_; }
    // Read afresh each time: the log grows and crash reports come and go.
    QString attachments() const;

    // Keeps the store and both hooks (either may be empty), then reads whether the notice was answered.
    void bind(core::TelemetryStore* store, ModeHook applyMode, ModeHook storeMode);
    // The stored mode, applied without being stored again.
    void applyMode(core::TelemetryMode mode);
    void retranslate();
    void setReportSender(ReportSender sender);
    void setOverviewListener(OverviewListener listener);
    void setFeedbackSender(FeedbackSender sender);
    // The program's log and the folder its crash reports are written to.
    void setPaths(std::filesystem::path logFile, std::filesystem::path crashFolder);
    // The senders' outcomes, on the GUI thread.
    void reportFinished(bool taken, const QString& host);
    void feedbackFinished(bool arrived);

    // "off" is off, "basic" is basic; whatever else arrives counts as basic, the least that is sent,
    // so that the notice's "because you chose it" stays true of the extended report.
    Q_INVOKABLE void chooseMode(const QString& wanted);
    Q_INVOKABLE void acceptNotice();
    // A developer's button: only a build made from source sends a report at once.
    Q_INVOKABLE void sendNow();
    Q_INVOKABLE void setOverviewDone(int done);
    Q_INVOKABLE void sendFeedback(const QString& subject, const QString& message, const QString& name,
                                  const QString& email, bool attach);

signals:
    void changed();
    void feedbackChanged();
    void reportChanged();
    void languageChanged();
    void noticeAccepted();

private:
    core::TelemetryStore* store_ = nullptr;
    core::TelemetryMode mode_ = core::TelemetryMode::basic;
    bool noticeWanted_ = false;
    ModeHook applyMode_;
    ModeHook storeMode_;
    ReportSender reportSender_;
    OverviewListener overviewListener_;
    FeedbackSender feedbackSender_;
    int overviewDone_ = -1;
    bool fromSource_ = false;
    bool reporting_ = false;
    QString reportOutcome_;
    std::filesystem::path logFile_;
    std::filesystem::path crashFolder_;
    bool sending_ = false;
    bool delivered_ = false;
    QString outcome_;
};

}  // namespace tovalin::ui
