#include "tray_notifications.h"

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
// The program posts a few messages a run; a server that never closes them cannot grow the list.
constexpr qsizetype kKeptIds = 32;

}  // namespace

TrayNotifications::TrayNotifications(const QDBusConnection& bus, int answerWithinMs, QObject* parent)
    : QObject(parent), bus_(bus), answerWithinMs_(answerWithinMs) {
    // Connected by the service's name, so that only its owner's signals arrive.
    bus_.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                 SLOT(actionInvoked(uint, QString)));
    bus_.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), this,
                 SLOT(notificationClosed(uint, uint)));
}

void TrayNotifications::post(const QString& summary, const QString& body) {
    const quint64 post = ++posts_;
    lastId_ = 0;
    lastAnswered_ = !bus_.isConnected();
    if (lastAnswered_) {
        return;
    }
    // The default action is a press on the message itself; servers need not show its label.
    const QString name = QGuiApplication::applicationDisplayName();
    QDBusMessage notify = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    notify << name << uint{0} << kInformationIcon << summary << body << QStringList{kDefaultAction, name}
           << QVariantMap{{QStringLiteral("urgency"), QVariant::fromValue(kLowUrgency)}} << kShownForMs;
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(notify, answerWithinMs_), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, post](QDBusPendingCallWatcher* answer) { answered(answer, post); });
}

// Also an error, or no answer within the limit, settles the post.
void TrayNotifications::answered(QDBusPendingCallWatcher* call, quint64 post) {
    call->deleteLater();
    const QDBusPendingReply<uint> reply = *call;
    const bool withdrawn = closeOnAnswer_.removeAll(post) > 0;
    if (post == posts_) {
        lastAnswered_ = true;
    }
    if (reply.isError() || reply.value() == 0) {
        return;
    }
    const uint id = reply.value();
    if (withdrawn) {
        close(id);
        return;
    }
    if (ours_.size() == kKeptIds) {
        ours_.removeFirst();
    }
    ours_.append(id);
    if (post == posts_) {
        lastId_ = id;
    }
}

void TrayNotifications::withdrawLast() {
    if (lastId_ != 0) {
        close(lastId_);
    } else if (!lastAnswered_ && !closeOnAnswer_.contains(posts_)) {
        closeOnAnswer_.append(posts_);
    }
}

void TrayNotifications::close(uint id) {
    if (id == lastId_) {
        lastId_ = 0;
    }
    ours_.removeAll(id);
    QDBusMessage close =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("CloseNotification"));
    close << id;
    // Its answer tells nothing the program needs.
    bus_.send(close);
}

void TrayNotifications::actionInvoked(uint id, const QString& action) {
    if (action == kDefaultAction && ours_.contains(id)) {
        Q_EMIT clicked();
    }
}

void TrayNotifications::notificationClosed(uint id, uint /*reason*/) {
    ours_.removeAll(id);
    if (id == lastId_) {
        lastId_ = 0;
    }
}

}  // namespace tovalin::ui
