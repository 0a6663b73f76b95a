// What a D-Bus desktop serves for the program's tray on the session bus: a StatusNotifierWatcher with
// a host, and a notification server recording what it is asked; answered from a thread of their own,
// as another process would answer, while the test waits in between.
#pragma once

#include <mutex>
#include <vector>

#include <QDBusConnection>
#include <QDBusMessage>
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

    // The service of the icon registered last; empty before one is.
    QString item() const {
        const std::lock_guard<std::mutex> held(lock_);
        return item_;
    }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service) {
        const std::lock_guard<std::mutex> held(lock_);
        item_ = service;
    }
    void RegisterStatusNotifierHost(const QString& /*service*/) {}

private:
    mutable std::mutex lock_;
    QString item_;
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

Q_SIGNALS:
    void ActionInvoked(uint id, const QString& action_key);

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

    // Whether both are served on the session bus of the test. Registered before they move to their
    // thread, where what relays their signals moves with them.
    bool serve() {
        const bool registered =
            bus_.isConnected() &&
            bus_.registerObject(QStringLiteral("/StatusNotifierWatcher"), watcher_,
                                QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties) &&
            bus_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), notifications,
                                QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
        watcher_->moveToThread(&answering_);
        notifications->moveToThread(&answering_);
        // Deleted in their own thread once it ends.
        QObject::connect(&answering_, &QThread::finished, watcher_, &QObject::deleteLater);
        QObject::connect(&answering_, &QThread::finished, notifications, &QObject::deleteLater);
        answering_.start();
        return registered && bus_.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")) &&
               bus_.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }

    // A press on the program's icon, as the notification area's host passes it on; false before the
    // icon is registered.
    bool pressTheIcon() {
        const QString item = watcher_->item();
        if (item.isEmpty()) {
            return false;
        }
        QDBusMessage activate = QDBusMessage::createMethodCall(item, QStringLiteral("/StatusNotifierItem"),
                                                               QStringLiteral("org.kde.StatusNotifierItem"),
                                                               QStringLiteral("Activate"));
        activate << 0 << 0;
        return bus_.send(activate);
    }

    // A press on the message of that id, told from the server's own thread.
    void pressTheMessage(uint id) {
        QMetaObject::invokeMethod(notifications, [served = notifications, id] {
            Q_EMIT served->ActionInvoked(id, QStringLiteral("default"));
        });
    }

    // Gone from the bus, for the tests after this one.
    ~TrayDesktopBus() {
        bus_.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        bus_.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
        bus_.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        bus_.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        if (!answering_.isRunning()) {
            delete watcher_;
            delete notifications;
        }
        answering_.quit();
        answering_.wait();
        QDBusConnection::disconnectFromBus(kName);
    }

    ServedNotifications* notifications = new ServedNotifications;

private:
    static inline const QString kName = QStringLiteral("tray-desktop");
    QDBusConnection bus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kName);
    ServedWatcher* watcher_ = new ServedWatcher;
    QThread answering_;
};

}  // namespace tovalin::testing
