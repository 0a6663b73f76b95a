#include "tray_notifications.h"

#include <algorithm>
#include <limits>

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QStringList>
#include <QVariantMap>

namespace tovalin::ui {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kDefaultAction = QStringLiteral("default");
// What Qt's tray sends for showMessage's defaults: an information message of low urgency for ten seconds;
// the urgency a byte, as the notification protocol has it.
const QString kInformationIcon = QStringLiteral("dialog-information");
constexpr uchar kLowUrgency = 0;
constexpr int kShownForMs = 10000;
// The program posts a few messages a run; a server that never closes them, or never answers, cannot grow
// the lists.
constexpr qsizetype kKeptIds = 32;
// libdbus reads its largest timeout as none: the answer is waited for until it comes or the server leaves
// the bus, which ends the wait with an error.
constexpr int kNoAnswerLimit = std::numeric_limits<int>::max();

}  // namespace

TrayNotifications::TrayNotifications(const QDBusConnection& bus, QObject* parent) : QObject(parent), bus_(bus) {
    // Connected by the service's name, so that only its owner's signals arrive.
    bus_.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                 SLOT(actionInvoked(uint, QString)));
    bus_.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), this,
                 SLOT(notificationClosed(uint, uint)));
}

void TrayNotifications::post(const QString& summary, const QString& body) {
    if (!bus_.isConnected()) {
        return;
    }
    const quint64 post = ++posts_;
    // The default action is a press on the message itself; servers need not show its label.
    const QString name = QGuiApplication::applicationDisplayName();
    QDBusMessage notify = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    notify << name << uint{0} << kInformationIcon << summary << body << QStringList{kDefaultAction, name}
           << QVariantMap{{QStringLiteral("urgency"), QVariant::fromValue(kLowUrgency)}} << kShownForMs;
    if (awaited_.size() == kKeptIds) {
        awaited_.removeFirst();
    }
    awaited_.append({post, summary, false});
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(notify, kNoAnswerLimit), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, post](QDBusPendingCallWatcher* answer) { answered(answer, post); });
}

// Also an error settles the post.
void TrayNotifications::answered(QDBusPendingCallWatcher* call, quint64 post) {
    call->deleteLater();
    const QDBusPendingReply<uint> reply = *call;
    const auto awaited = std::find_if(awaited_.begin(), awaited_.end(),
                                      [post](const Awaited& each) { return each.post == post; });
    if (awaited == awaited_.end()) {
        return;
    }
    const Awaited settled = *awaited;
    awaited_.erase(awaited);
    if (reply.isError() || reply.value() == 0) {
        return;
    }
    const uint id = reply.value();
    if (settled.withdrawn) {
        close(id);
        return;
    }
    if (standing_.size() == kKeptIds) {
        standing_.removeFirst();
    }
    standing_.append({id, settled.summary});
}

void TrayNotifications::withdraw(const QString& summary) {
    for (Awaited& each : awaited_) {
        each.withdrawn = each.withdrawn || each.summary == summary;
    }
    QList<uint> closing;
    for (const Standing& each : std::as_const(standing_)) {
        if (each.summary == summary) {
            closing.append(each.id);
        }
    }
    for (const uint id : closing) {
        close(id);
    }
}

void TrayNotifications::close(uint id) {
    forget(id);
    QDBusMessage close =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("CloseNotification"));
    close << id;
    // Its answer tells nothing the program needs.
    bus_.send(close);
}

void TrayNotifications::forget(uint id) {
    standing_.removeIf([id](const Standing& each) { return each.id == id; });
}

void TrayNotifications::actionInvoked(uint id, const QString& action) {
    const bool ours = std::any_of(standing_.cbegin(), standing_.cend(),
                                  [id](const Standing& each) { return each.id == id; });
    if (action == kDefaultAction && ours) {
        Q_EMIT clicked();
    }
}

void TrayNotifications::notificationClosed(uint id, uint /*reason*/) {
    forget(id);
}

}  // namespace tovalin::ui
