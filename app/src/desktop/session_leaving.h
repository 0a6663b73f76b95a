#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace tovalin::ui::platform {

// How the desktop session went away: locked or no longer the active one; back again; about to sleep
// or shut down.
enum class Away : int {
    locked = 0,
    back = 1,
    sleeping = 2,
};

// Hears logind on the bus: the session's Lock and Unlock, its Active property, and the manager's
// PrepareForSleep and PrepareForShutdown. While it watches it holds a delay inhibitor on sleep and
// shutdown, so that the machine waits until onAway has returned for a sleep; the inhibitor is taken
// again once the machine has woken. A bus without logind reports nothing.
class SessionWatch : public QObject {
    Q_OBJECT

public:
    SessionWatch(QDBusConnection bus, std::function<void(Away)> onAway, QObject* parent = nullptr);
    ~SessionWatch() override;
    SessionWatch(const SessionWatch&) = delete;
    SessionWatch& operator=(const SessionWatch&) = delete;

    bool holdsTheInhibitor() const { return inhibitor_.isValid(); }
    // The session's object path once logind named it; empty before.
    QString sessionPath() const { return sessionPath_; }

Q_SIGNALS:
    // The session's signals are heard from now on.
    void sessionFound();
    void inhibitorChanged();

private Q_SLOTS:
    void locked();
    void unlocked();
    void preparingForSleep(bool going);
    void preparingForShutdown(bool going);
    void sessionPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void findTheSession();
    void followTheSession(const QString& path);
    void takeTheInhibitor();
    void releaseTheInhibitor();
    void tell(Away away);

    QDBusConnection bus_;
    std::function<void(Away)> onAway_;
    QDBusUnixFileDescriptor inhibitor_;
    QString sessionPath_;
    bool asleep_ = false;
};

// The desktop program's watch, on the system bus; stopWatchingForLeaving ends it. Neither returns
// anything worth reading.
void watchForLeaving(std::function<void(Away)> onAway);
void stopWatchingForLeaving();

}  // namespace tovalin::ui::platform
