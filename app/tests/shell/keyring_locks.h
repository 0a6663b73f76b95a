// The test's own keyring (gnome-keyring on the test's session bus, with the password "pass") locked and
// unlocked again as a person's session does, over D-Bus, or stopped where it stands.
#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/types.h>

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QList>
#include <QString>
#include <QVariant>

namespace tovalin::shell::testing {

// The keyring's login collection locked, as a session does when the screen locks; no prompt can be
// shown here, so every unlock it would need is refused.
inline void lockTheKeyring() {
    QDBusMessage lock = QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets",
                                                       "org.freedesktop.Secret.Service", "Lock");
    lock << QVariant::fromValue(
        QList<QDBusObjectPath>{QDBusObjectPath("/org/freedesktop/secrets/collection/login")});
    const QDBusMessage answer = QDBusConnection::sessionBus().call(lock, QDBus::Block, 10000);
    ASSERT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
}

// The login collection unlocked again with its password, as the desktop's unlock prompt would, through
// a session that lives as long as this process's connection.
inline void unlockTheKeyring() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage open = QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets",
                                                       "org.freedesktop.Secret.Service", "OpenSession");
    open << QString("plain") << QVariant::fromValue(QDBusVariant(QString()));
    const QDBusMessage opened = bus.call(open, QDBus::Block, 10000);
    ASSERT_EQ(opened.type(), QDBusMessage::ReplyMessage) << opened.errorMessage().toStdString();
    const QDBusObjectPath session = opened.arguments().at(1).value<QDBusObjectPath>();
    QDBusArgument secret;
    secret.beginStructure();
    secret << session << QByteArray() << QByteArray("pass") << QString("text/plain");
    secret.endStructure();
    QDBusMessage unlock = QDBusMessage::createMethodCall(
        "org.freedesktop.secrets", "/org/freedesktop/secrets",
        "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface", "UnlockWithMasterPassword");
    unlock << QVariant::fromValue(QDBusObjectPath("/org/freedesktop/secrets/collection/login"))
           << QVariant::fromValue(secret);
    const QDBusMessage answer = bus.call(unlock, QDBus::Block, 10000);
    ASSERT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
}

// The test's keyring stopped where it stands, as one waiting on an unlock prompt that nobody answers:
// every call to it waits until it goes on again, when this object goes.
class StillKeyring {
public:
    StillKeyring() {
        QDBusMessage ask =
            QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                           "org.freedesktop.DBus", "GetConnectionUnixProcessID");
        ask << QStringLiteral("org.freedesktop.secrets");
        const QDBusMessage answer = QDBusConnection::sessionBus().call(ask, QDBus::Block, 10000);
        if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()) {
            pid_ = static_cast<pid_t>(answer.arguments().front().toUInt());
        }
        if (pid_ > 0 && ::kill(pid_, SIGSTOP) != 0) {
            pid_ = -1;
        }
    }
    ~StillKeyring() {
        if (pid_ > 0) {
            ::kill(pid_, SIGCONT);
        }
    }
    StillKeyring(const StillKeyring&) = delete;
    StillKeyring& operator=(const StillKeyring&) = delete;
    bool still() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

}  // namespace tovalin::shell::testing
