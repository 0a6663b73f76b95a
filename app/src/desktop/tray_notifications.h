#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

namespace tovalin::ui {

// The tray's messages as the desktop's notifications on the bus, sent by the program itself: Qt's own
// D-Bus tray sends them too but keeps no id, so none of its messages can be taken back.
class TrayNotifications : public QObject {
    Q_OBJECT

public:
    // The server's answer to a post is waited for without blocking and for as long as it takes: only the
    // id it gives makes a press on that message the program's own, and a busy desktop answers late.
    explicit TrayNotifications(const QDBusConnection& bus, QObject* parent = nullptr);

    // Posts a message as Qt's tray would, summary and body as given (markup already escaped).
    void post(const QString& summary, const QString& body);
    // Closes the messages posted under that summary, also one whose id the server has not given yet.
    // The desktop shows its notifications side by side, so a later message leaves them standing.
    void withdraw(const QString& summary);

Q_SIGNALS:
    // A press on one of the program's own messages.
    void clicked();

private Q_SLOTS:
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);

private:
    struct Standing {
        uint id;
        QString summary;
    };
    struct Awaited {
        quint64 post;
        QString summary;
        bool withdrawn;
    };

    void answered(QDBusPendingCallWatcher* call, quint64 post);
    void close(uint id);
    void forget(uint id);

    QDBusConnection bus_;
    quint64 posts_ = 0;
    // The posts whose ids the server has still to give; one withdrawn meanwhile is closed once it does.
    QList<Awaited> awaited_;
    // The program's messages that may stand now, the only ones whose press it follows.
    QList<Standing> standing_;
};

}  // namespace tovalin::ui
