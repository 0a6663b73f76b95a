// What a D-Bus desktop serves for the program's tray on the session bus: a StatusNotifierWatcher with
// a host, and a notification server recording what it is asked; answered from a thread of their own,
// as another process would answer, while the test waits in between.
#pragma once

#include <mutex>
#include <vector>

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

namespace tovalin::testing {

class ServedWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& /*service*/) {}
    void RegisterStatusNotifierHost(const QString& /*service*/) {}
};

class ServedNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Posted {
        uint id;
        QString summary;
        QString body;
    };

    std::vector<Posted> posted() const {
        const std::lock_guard<std::mutex> held(lock_);
        return posted_;
    }
    std::vector<uint> closed() const {
        const std::lock_guard<std::mutex> held(lock_);
        return closed_;
    }

public Q_SLOTS:
    uint Notify(const QString& /*app_name*/, uint /*replaces_id*/, const QString& /*app_icon*/,
                const QString& summary, const QString& body, const QStringList& /*actions*/,
                const QVariantMap& /*hints*/, int /*expire_timeout*/) {
        const std::lock_guard<std::mutex> held(lock_);
        posted_.push_back({nextId_, summary, body});
        return nextId_++;
    }
    void CloseNotification(uint id) {
        const std::lock_guard<std::mutex> held(lock_);
        closed_.push_back(id);
    }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }

private:
    mutable std::mutex lock_;
    std::vector<Posted> posted_;
    std::vector<uint> closed_;
    uint nextId_ = 17;
};

class TrayDesktopBus {
public:
    TrayDesktopBus() = default;
    TrayDesktopBus(const TrayDesktopBus&) = delete;
    TrayDesktopBus& operator=(const TrayDesktopBus&) = delete;

    // Whether both are served on the session bus of the test.
    bool serve() {
        watcher_.moveToThread(&answering_);
        notifications.moveToThread(&answering_);
        answering_.start();
        return bus_.isConnected() &&
               bus_.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher_,
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties) &&
               bus_.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")) &&
               bus_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                                   QDBusConnection::ExportAllSlots) &&
               bus_.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }

    // Gone from the bus, for the tests after this one.
    ~TrayDesktopBus() {
        bus_.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        bus_.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
        bus_.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        bus_.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        answering_.quit();
        answering_.wait();
        QDBusConnection::disconnectFromBus(kName);
    }

    ServedNotifications notifications;

private:
    static inline const QString kName = QStringLiteral("tray-desktop");
    QDBusConnection bus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kName);
    ServedWatcher watcher_;
    QThread answering_;
};

}  // namespace tovalin::testing
