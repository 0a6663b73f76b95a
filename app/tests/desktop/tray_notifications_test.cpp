#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <QVariantMap>

#include "served_bus.h"
#include "tray_notifications.h"

namespace tovalin::ui {
namespace {

struct NotifyCall {
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;
};

// The desktop's notification server: it records what it is asked and gives each message the next id,
// or, told to keep still, answers only when the test lets it (or never).
class FakeNotificationServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    std::vector<NotifyCall> notified;
    std::vector<uint> closed;
    bool answers = true;
    uint nextId = 41;
    std::vector<std::pair<QDBusMessage, QDBusConnection>> heldBack;

public Q_SLOTS:
    uint Notify(const QString& app_name, uint replaces_id, const QString& app_icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int expire_timeout) {
        notified.push_back({app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout});
        if (!answers) {
            setDelayedReply(true);
            heldBack.push_back({message(), connection()});
            return 0;
        }
        return nextId++;
    }

    // The answers held back, given now, each with the next id.
    void answerTheHeldBack() {
        for (auto& [asked, bus] : heldBack) {
            bus.send(asked.createReply(QVariant::fromValue(nextId++)));
        }
        heldBack.clear();
    }
    void CloseNotification(uint id) { closed.push_back(id); }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString& action_key);
    void NotificationClosed(uint id, uint reason);
};

using namespace std::chrono_literals;

bool heldWithin(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5s) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limit.count()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A post returns at once, whatever the server does.
constexpr int kAPostTakesAtMostMs = 300;

class NotificationsBus : public ServedBus {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ServedBus::SetUp());
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Tovalin Phone"));
        notifier = std::make_unique<TrayNotifications>(*programBus);
    }

    void TearDown() override {
        notifier.reset();
        QGuiApplication::setApplicationDisplayName({});
        ServedBus::TearDown();
    }

    void serve() {
        ASSERT_TRUE(
            servingBus->registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                       QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        ASSERT_TRUE(servingBus->registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    // Whatever the server answered the program before now has reached it: the answer to a question
    // asked after it comes after it, the program's events running meanwhile.
    void answersArrived() {
        const QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("GetCapabilities"));
        ASSERT_EQ(programBus->call(ask, QDBus::BlockWithGui, 5000).type(), QDBusMessage::ReplyMessage);
        QCoreApplication::processEvents();
    }

    FakeNotificationServer server;
    std::unique_ptr<TrayNotifications> notifier;
};

// A message carries what Qt's own tray sends for it, the text as it was handed over, and an action
// a press on the message gives.
TEST_F(NotificationsBus, AMessageCarriesWhatQtsTrayWouldSend) {
    ASSERT_NO_FATAL_FAILURE(serve());
    notifier->post(QStringLiteral("Recording &lt;b&gt;zoom&lt;/b&gt;"),
                   QStringLiteral("Tell the others &amp; go on."));
    ASSERT_TRUE(heldWithin([&] { return server.notified.size() == 1; }));
    const NotifyCall& sent = server.notified.front();
    EXPECT_EQ(sent.appName, QStringLiteral("Tovalin Phone"));
    EXPECT_EQ(sent.replacesId, 0u);
    EXPECT_EQ(sent.appIcon, QStringLiteral("dialog-information"));
    EXPECT_EQ(sent.summary, QStringLiteral("Recording &lt;b&gt;zoom&lt;/b&gt;"));
    EXPECT_EQ(sent.body, QStringLiteral("Tell the others &amp; go on."));
    EXPECT_EQ(sent.actions, (QStringList{QStringLiteral("default"), QStringLiteral("Tovalin Phone")}));
    EXPECT_EQ(sent.hints.value(QStringLiteral("urgency")).toInt(), 0);
    EXPECT_TRUE(sent.hints.contains(QStringLiteral("urgency")));
    EXPECT_EQ(sent.expireTimeout, 10000);
    EXPECT_TRUE(server.closed.empty());
}

// A message is closed by the id the server gave it, whether it is withdrawn before or after that id
// has come; the desktop shows its notifications side by side, so a message posted after it under
// another heading (the phone put away during a capture) neither keeps it standing nor goes with it.
TEST_F(NotificationsBus, AMessageIsClosedByItsIdAndNoOther) {
    ASSERT_NO_FATAL_FAILURE(serve());
    const QString reminder = QStringLiteral("Recording zoom");
    const QString stillRunning = QStringLiteral("The phone is still running");
    struct Case {
        const char* what;
        bool waitForTheAnswers;
    };
    for (const Case& each :
         {Case{"withdrawn after the answers", true}, Case{"withdrawn before them", false}}) {
        SCOPED_TRACE(each.what);
        server.closed.clear();
        const uint first = server.nextId;
        notifier->post(reminder, QString());
        notifier->post(stillRunning, QString());
        if (each.waitForTheAnswers) {
            ASSERT_TRUE(heldWithin([&] { return server.nextId == first + 2; }));
            ASSERT_NO_FATAL_FAILURE(answersArrived());
        }
        notifier->withdraw(reminder);
        ASSERT_TRUE(heldWithin([&] { return !server.closed.empty(); }));
        ASSERT_NO_FATAL_FAILURE(answersArrived());
        EXPECT_EQ(server.closed, std::vector<uint>{first});
        notifier->withdraw(stillRunning);
        ASSERT_TRUE(heldWithin([&] { return server.closed.size() == 2; }));
        EXPECT_EQ(server.closed.back(), first + 1);
    }
    // Nothing is left to withdraw.
    notifier->withdraw(reminder);
    ASSERT_NO_FATAL_FAILURE(answersArrived());
    EXPECT_EQ(server.closed.size(), 2u);
}

// Only a press on one of the program's own messages, on its default action, is followed: the server
// may tell every program of every press.
TEST_F(NotificationsBus, OnlyAPressOnItsOwnMessageIsFollowed) {
    ASSERT_NO_FATAL_FAILURE(serve());
    QSignalSpy pressed(notifier.get(), &TrayNotifications::clicked);
    notifier->post(QStringLiteral("Recording zoom"), QString());
    ASSERT_TRUE(heldWithin([&] { return server.notified.size() == 1; }));
    ASSERT_NO_FATAL_FAILURE(answersArrived());
    const uint ours = server.nextId - 1;
    struct Press {
        const char* what;
        uint id;
        const char* action;
    };
    for (const Press& other : {Press{"another program's message", ours + 7, "default"},
                               Press{"another action of its own", ours, "reply"}}) {
        Q_EMIT server.ActionInvoked(other.id, QString::fromLatin1(other.action));
    }
    Q_EMIT server.ActionInvoked(ours, QStringLiteral("default"));
    ASSERT_TRUE(heldWithin([&] { return pressed.count() > 0; }));
    ASSERT_NO_FATAL_FAILURE(answersArrived());
    EXPECT_EQ(pressed.count(), 1);

    // Once the server has closed it, the id is another message's to come.
    Q_EMIT server.NotificationClosed(ours, 2);
    Q_EMIT server.ActionInvoked(ours, QStringLiteral("default"));
    notifier->post(QStringLiteral("Recording meet"), QString());
    ASSERT_TRUE(heldWithin([&] { return server.notified.size() == 2; }));
    ASSERT_NO_FATAL_FAILURE(answersArrived());
    EXPECT_EQ(pressed.count(), 1);
}

// A server busy for longer than a program would think of waiting: its answer, however late, makes the
// message the program's own, so a press on it once shown is followed.
TEST_F(NotificationsBus, APressOnAMessageWhoseIdCameLateIsFollowed) {
    ASSERT_NO_FATAL_FAILURE(serve());
    QSignalSpy pressed(notifier.get(), &TrayNotifications::clicked);
    server.answers = false;
    notifier->post(QStringLiteral("The phone is still running"), QString());
    ASSERT_TRUE(heldWithin([&] { return server.heldBack.size() == 1; }));
    // Held back for seconds, as by a desktop busy at its login.
    QElapsedTimer held;
    held.start();
    ASSERT_TRUE(heldWithin([&] { return held.elapsed() >= 3000; }, 10s));
    const uint id = server.nextId;
    server.answerTheHeldBack();
    ASSERT_NO_FATAL_FAILURE(answersArrived());
    Q_EMIT server.ActionInvoked(id, QStringLiteral("default"));
    EXPECT_TRUE(heldWithin([&] { return pressed.count() == 1; }));
}

// Without a server, or with one that never answers, a post costs the program nothing and the next
// message is withdrawn as ever.
TEST_F(NotificationsBus, NoServerOrASilentOneHoldsNothingUp) {
    QElapsedTimer clock;
    clock.start();
    notifier->post(QStringLiteral("Recording zoom"), QString());
    notifier->withdraw(QStringLiteral("Recording zoom"));
    ASSERT_NO_FATAL_FAILURE(serve());
    server.answers = false;
    notifier->post(QStringLiteral("Recording zoom"), QString());
    notifier->withdraw(QStringLiteral("Recording zoom"));
    EXPECT_LT(clock.elapsed(), kAPostTakesAtMostMs) << "a post waits for no answer";
    ASSERT_TRUE(heldWithin([&] { return server.notified.size() == 1; }));

    server.answers = true;
    const uint next = server.nextId;
    notifier->post(QStringLiteral("Recording meet"), QString());
    ASSERT_TRUE(heldWithin([&] { return server.notified.size() == 2; }));
    ASSERT_NO_FATAL_FAILURE(answersArrived());
    notifier->withdraw(QStringLiteral("Recording meet"));
    ASSERT_TRUE(heldWithin([&] { return !server.closed.empty(); }, 2s));
    EXPECT_EQ(server.closed, std::vector<uint>{next});
}

}  // namespace
}  // namespace tovalin::ui

#include "tray_notifications_test.moc"
