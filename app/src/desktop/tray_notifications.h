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
    // The server's answer to a post is waited for that long, never blocking; a later one is dropped.
    static constexpr int kAnswerWithinMs = 2000;

    explicit TrayNotifications(const QDBusConnection& bus, int answerWithinMs = kAnswerWithinMs,
                               QObject* parent = nullptr);

    // Posts a message as Qt's tray would, summary and body as given (markup already escaped).
    void post(const QString& summary, const QString& body);
    // Closes the message posted last, also one whose id the server has not given yet.
    void withdrawLast();

Q_SIGNALS:
    // A press on one of the program's own messages.
    void clicked();

private Q_SLOTS:
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);

private:
    void answered(QDBusPendingCallWatcher* call, quint64 post);
    void close(uint id);

    QDBusConnection bus_;
    int answerWithinMs_;
    // Posts are numbered: only the latest one's id is kept to be withdrawn.
    quint64 posts_ = 0;
    bool lastAnswered_ = true;
    uint lastId_ = 0;
    // The posts withdrawn before the server gave their ids, closed once it does.
    QList<quint64> closeOnAnswer_;
    // The ids of the program's messages that may stand now, the only ones whose press it follows.
    QList<uint> ours_;
};

}  // namespace tovalin::ui
