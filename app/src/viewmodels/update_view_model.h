#pragma once

#include <memory>
#include <thread>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/outward/update_service.h"

namespace tovalin::ui {

// The interface's side of self-update: the service's status, the person's requests, a look once a
// day, and when a newer version is announced. Nothing is installed while a call or a capture runs:
// the install waits, and it runs on a thread of its own, since replacing the image takes a while.
class UpdateViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the shell, which gives it to QML as a context property")

    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(QString offered READ offered NOTIFY changed)
    Q_PROPERTY(bool selfReplacing READ selfReplacing NOTIFY changed)
    Q_PROPERTY(bool hasDownload READ hasDownload NOTIFY changed)
    Q_PROPERTY(bool hasNotes READ hasNotes NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString complaint READ complaint NOTIFY changed)
    Q_PROPERTY(QString lastChecked READ lastChecked NOTIFY changed)
    Q_PROPERTY(bool networkReachable READ networkReachable NOTIFY networkReachableChanged)
    Q_PROPERTY(bool announcing READ announcing NOTIFY changed)
    Q_PROPERTY(bool heldBack READ heldBack NOTIFY changed)
    // False while a call or a capture runs, or an install is under way: the install button waits.
    Q_PROPERTY(bool installAllowed READ installAllowed NOTIFY changed)

public:
    // The core's UpdateState, number for number.
    enum class State { Unconfigured, Idle, Checking, UpToDate, Available, Downloading, Ready, Failed };
    Q_ENUM(State)

    // service may be null (a build without an update channel); it outlives this object. image is
    // the running program image an in-place replacement restarts, empty for other deliveries.
    UpdateViewModel(core::UpdateService* service, QString image, QObject* parent = nullptr);
    ~UpdateViewModel() override;

    State state() const { return state_; }
    QString offered() const { return offered_; }
    bool selfReplacing() const { return selfReplacing_; }
    bool hasDownload() const { return !packageUrl_.isEmpty(); }
    bool hasNotes() const { return !notes_.isEmpty(); }
    double progress() const;
    QString complaint() const { return complaint_; }
    QString lastChecked() const { return lastChecked_; }
    bool networkReachable() const;
    bool announcing() const { return announcing_; }
    bool heldBack() const { return heldBack_; }
    bool installAllowed() const { return !inACall_ && !capturing_ && !installing_; }
    bool installing() const { return installing_; }
    bool announceWaiting() const { return announceTimer_.isActive(); }
    bool dailyLooking() const { return dailyTimer_.isActive(); }
    bool firstLookWaiting() const { return firstCheckTimer_.isActive(); }

    // The shell's calls.
    void adopt(const core::UpdateStatus& status);
    void automatic(bool on);
    void inACall(bool busy);
    void capturing(bool busy);
    void installUnlessBusy();
    void considerAnnouncing(int delayMs);
    // How long after the last call or capture an announcement waits.
    void setAnnounceDelay(int delayMs) { announceDelayMs_ = delayMs; }

    Q_INVOKABLE void check();
    Q_INVOKABLE void fetch();
    Q_INVOKABLE void install();
    Q_INVOKABLE void openDownload();
    Q_INVOKABLE void openNotes();
    Q_INVOKABLE void downloadAndInstall();
    Q_INVOKABLE void notNow();

signals:
    void changed();
    void networkReachableChanged();
    void restartWanted(const QString& image);

private:
    bool busy() const { return inACall_ || capturing_; }
    void installed(bool done, const QString& error);

    core::UpdateService* service_;
    QString image_;
    State state_ = State::Unconfigured;
    QString offered_;
    QString notes_;
    QString packageUrl_;
    QString complaint_;
    QString lastChecked_;
    bool selfReplacing_ = false;
    std::uint64_t received_ = 0;
    std::uint64_t expected_ = 0;
    QTimer dailyTimer_;
    QTimer firstCheckTimer_;
    QTimer announceTimer_;
    bool announcing_ = false;
    bool inACall_ = false;
    bool capturing_ = false;
    int announceDelayMs_ = 5000;
    bool installWhenReady_ = false;
    bool heldBack_ = false;
    bool installing_ = false;
    QDateTime lastAnnounced_;
    // The install under way; joined before the object goes.
    std::unique_ptr<std::thread> installer_;
};

}  // namespace tovalin::ui
