#include "session_leaving.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <unistd.h>

#include <memory>
#include <utility>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::ui::platform {
namespace {

const QString kLogin = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

void note(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "ui", message);
}

std::unique_ptr<SessionWatch>& theWatch() {
    static std::unique_ptr<SessionWatch> watch;
    return watch;
}

}  // namespace

SessionWatch::SessionWatch(QDBusConnection bus, std::function<void(Away)> onAway, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), onAway_(std::move(onAway)) {
    if (!bus_.isConnected()) {
        return;
    }
    bus_.connect(kLogin, kManagerPath, kManager, QStringLiteral("PrepareForSleep"), this,
                 SLOT(preparingForSleep(bool)));
    bus_.connect(kLogin, kManagerPath, kManager, QStringLiteral("PrepareForShutdown"), this,
                 SLOT(preparingForShutdown(bool)));
    takeTheInhibitor();
    findTheSession();
}

SessionWatch::~SessionWatch() {
    releaseTheInhibitor();
}

void SessionWatch::findTheSession() {
    // Started from a desktop session, the program is told its id; otherwise logind finds it by process.
    const QString id = qEnvironmentVariable("XDG_SESSION_ID");
    QDBusMessage ask = id.isEmpty()
                           ? QDBusMessage::createMethodCall(kLogin, kManagerPath, kManager, QStringLiteral("GetSessionByPID"))
                           : QDBusMessage::createMethodCall(kLogin, kManagerPath, kManager, QStringLiteral("GetSession"));
    if (id.isEmpty()) {
        ask << static_cast<uint>(::getpid());
    } else {
        ask << id;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *call;
        if (reply.isError()) {
            note(core::LogLevel::info, "no login session to follow: " + reply.error().message().toStdString());
            return;
        }
        followTheSession(reply.value().path());
    });
}

void SessionWatch::followTheSession(const QString& path) {
    sessionPath_ = path;
    bus_.connect(kLogin, path, kSession, QStringLiteral("Lock"), this, SLOT(locked()));
    bus_.connect(kLogin, path, kSession, QStringLiteral("Unlock"), this, SLOT(unlocked()));
    bus_.connect(kLogin, path, kProperties, QStringLiteral("PropertiesChanged"), this,
                 SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
    Q_EMIT sessionFound();
}

void SessionWatch::takeTheInhibitor() {
    if (inhibitor_.isValid()) {
        return;
    }
    QDBusMessage ask = QDBusMessage::createMethodCall(kLogin, kManagerPath, kManager, QStringLiteral("Inhibit"));
    ask << QStringLiteral("sleep:shutdown") << QStringLiteral("Tovalin")
        << QStringLiteral("Closing a capture while it can still be closed") << QStringLiteral("delay");
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *call;
        if (reply.isError()) {
            note(core::LogLevel::info, "sleep will not wait for the phone: " + reply.error().message().toStdString());
            return;
        }
        // Asleep again meanwhile, or already held: the answer is not kept, and its descriptor closes.
        if (asleep_ || inhibitor_.isValid()) {
            return;
        }
        inhibitor_ = reply.value();
        Q_EMIT inhibitorChanged();
    });
}

void SessionWatch::releaseTheInhibitor() {
    if (!inhibitor_.isValid()) {
        return;
    }
    inhibitor_ = QDBusUnixFileDescriptor();
    Q_EMIT inhibitorChanged();
}

void SessionWatch::tell(Away away) {
    if (onAway_) {
        onAway_(away);
    }
}

void SessionWatch::locked() {
    tell(Away::locked);
}

void SessionWatch::unlocked() {
    tell(Away::back);
}

void SessionWatch::preparingForSleep(bool going) {
    if (!going) {
        asleep_ = false;
        takeTheInhibitor();
        return;
    }
    asleep_ = true;
    tell(Away::sleeping);
    // What was to be done before sleeping is done: the machine need not wait any longer.
    releaseTheInhibitor();
}

void SessionWatch::preparingForShutdown(bool going) {
    if (!going) {
        return;
    }
    tell(Away::sleeping);
    releaseTheInhibitor();
}

void SessionWatch::sessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                            const QStringList& /*invalidated*/) {
    if (interface != kSession) {
        return;
    }
    const auto active = changed.find(QStringLiteral("Active"));
    if (active != changed.end()) {
        tell(active->toBool() ? Away::back : Away::locked);
    }
}

void watchForLeaving(std::function<void(Away)> onAway) {
    theWatch() = std::make_unique<SessionWatch>(QDBusConnection::systemBus(), std::move(onAway));
}

void stopWatchingForLeaving() {
    theWatch().reset();
}

}  // namespace tovalin::ui::platform
