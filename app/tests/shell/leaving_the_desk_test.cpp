// The session going away: the policy for each way it goes, and logind's word heard over D-Bus, with
// python-dbusmock playing logind on a D-Bus daemon of the test's own.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "../support/private_bus.h"
#include "leaving_the_desk.h"
#include "support/environment_variable.h"

namespace tovalin::ui {
namespace {

TEST(LeavingTheDesk, EachWayOfGoingHasItsPolicy) {
    struct Case {
        int away;
        bool closeNow;
        std::int64_t quietLimit;
    };
    for (const Case& each : std::vector<Case>{{0, false, 60'000}, {1, false, 600'000}, {2, true, 600'000},
                                              {7, false, 600'000}, {-1, false, 600'000}}) {
        const LeavingPolicy policy = answerTo(static_cast<platform::Away>(each.away));
        EXPECT_EQ(policy.closeNow, each.closeNow) << each.away;
        EXPECT_EQ(policy.endings.ceiling, 28'800'000) << each.away;
        EXPECT_EQ(policy.endings.quietLimit, each.quietLimit) << each.away;
        EXPECT_EQ(policy.endings.sideSilence, 5'000) << each.away;
    }
}

const QString kLogin = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");

// A D-Bus daemon with dbusmock's logind on it, a session "c7" added, and two connections: the
// program's and the test's own.
class Logind : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(daemon_.start(address_));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address_);
        mock_.setProcessEnvironment(environment);
        mock_.setProcessChannelMode(QProcess::MergedChannels);
        // Debian's own interpreter, where python3-dbusmock is installed.
        mock_.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                     QStringLiteral("logind")});
        ASSERT_TRUE(mock_.waitForStarted(10000));
        test = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, QStringLiteral("test")));
        program = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, QStringLiteral("program")));
        ASSERT_TRUE(test->isConnected());
        ASSERT_TRUE(QTest::qWaitFor([this] { return test->interface()->isServiceRegistered(kLogin).value(); }, 20000))
            << mock_.readAll().toStdString();
        QDBusMessage add = QDBusMessage::createMethodCall(kLogin, kManagerPath, kMock, QStringLiteral("AddSession"));
        add << QStringLiteral("c7") << QStringLiteral("seat0") << 1000u << QStringLiteral("someone") << true;
        const QDBusMessage added = test->call(add);
        ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();
        sessionPath = added.arguments().value(0).toString();
    }

    void TearDown() override {
        test.reset();
        program.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("test"));
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        mock_.kill();
        mock_.waitForFinished(10000);
        daemon_.stop();
    }

    // The inhibitors logind holds now, as "what/mode" texts.
    QStringList inhibitors() const {
        const QDBusMessage reply = test->call(
            QDBusMessage::createMethodCall(kLogin, kManagerPath, QStringLiteral("org.freedesktop.login1.Manager"),
                                           QStringLiteral("ListInhibitors")));
        QStringList found;
        if (reply.type() != QDBusMessage::ReplyMessage) {
            ADD_FAILURE() << reply.errorMessage().toStdString();
            return found;
        }
        const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString what, who, why, mode;
            uint user = 0, process = 0;
            list.beginStructure();
            list >> what >> who >> why >> mode >> user >> process;
            list.endStructure();
            found << what + QLatin1Char('/') + mode;
        }
        list.endArray();
        return found;
    }

    // Has the mock send a signal from one of its objects.
    void emitFrom(const QString& path, const QString& interface, const QString& name, const QString& signature,
                  const QVariantList& arguments) {
        QDBusMessage send = QDBusMessage::createMethodCall(kLogin, path, kMock, QStringLiteral("EmitSignal"));
        QDBusArgument values;
        values.beginArray(qMetaTypeId<QDBusVariant>());
        for (const QVariant& argument : arguments) {
            values << QDBusVariant(argument);
        }
        values.endArray();
        send << interface << name << signature << QVariant::fromValue(values);
        const QDBusMessage sent = test->call(send);
        ASSERT_EQ(sent.type(), QDBusMessage::ReplyMessage) << sent.errorMessage().toStdString();
    }

    std::unique_ptr<QDBusConnection> test;
    std::unique_ptr<QDBusConnection> program;
    QString sessionPath;

private:
    PrivateBus daemon_;
    QProcess mock_;
    QString address_;
};

TEST_F(Logind, LockAndUnlockOfTheSessionAreReportedAsGoingAndComingBack) {
    const core::testing::ScopedVariable session("XDG_SESSION_ID", "c7");
    std::vector<platform::Away> told;
    platform::SessionWatch watch(*program, [&told](platform::Away away) { told.push_back(away); });
    QSignalSpy found(&watch, &platform::SessionWatch::sessionFound);
    ASSERT_TRUE(found.wait(10000));
    EXPECT_EQ(watch.sessionPath(), sessionPath);

    emitFrom(sessionPath, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Lock"), QString(), {});
    ASSERT_TRUE(QTest::qWaitFor([&told] { return told.size() == 1; }, 10000));
    EXPECT_EQ(told.back(), platform::Away::locked);

    emitFrom(sessionPath, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Unlock"), QString(), {});
    ASSERT_TRUE(QTest::qWaitFor([&told] { return told.size() == 2; }, 10000));
    // Back again: the usual limits return, rather than the short quiet limit staying for good.
    EXPECT_EQ(told.back(), platform::Away::back);
    EXPECT_EQ(answerTo(told.back()).endings.quietLimit, 600'000);
}

TEST_F(Logind, SleepIsReportedWhileTheMachineWaitsAndTheWaitEndsOnceItWasHandled) {
    const core::testing::ScopedVariable session("XDG_SESSION_ID", "c7");
    QStringList heldWhileHandling;
    std::vector<platform::Away> told;
    platform::SessionWatch watch(*program, [&](platform::Away away) {
        told.push_back(away);
        heldWhileHandling = inhibitors();
    });
    QSignalSpy inhibitor(&watch, &platform::SessionWatch::inhibitorChanged);
    ASSERT_TRUE(QTest::qWaitFor([&watch] { return watch.holdsTheInhibitor(); }, 10000));
    EXPECT_EQ(inhibitors(), QStringList{QStringLiteral("sleep:shutdown/delay")});

    emitFrom(kManagerPath, QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
             QStringLiteral("b"), {true});
    ASSERT_TRUE(QTest::qWaitFor([&told] { return !told.empty(); }, 10000));
    EXPECT_EQ(told, std::vector<platform::Away>{platform::Away::sleeping});
    // The machine still waited while the report was handled, and waits no longer afterwards.
    EXPECT_EQ(heldWhileHandling, QStringList{QStringLiteral("sleep:shutdown/delay")});
    EXPECT_FALSE(watch.holdsTheInhibitor());
    EXPECT_TRUE(QTest::qWaitFor([this] { return inhibitors().isEmpty(); }, 10000));

    // Awake again: the wait is taken once more for the next sleep.
    emitFrom(kManagerPath, QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
             QStringLiteral("b"), {false});
    ASSERT_TRUE(QTest::qWaitFor([&watch] { return watch.holdsTheInhibitor(); }, 10000));
    EXPECT_EQ(inhibitors(), QStringList{QStringLiteral("sleep:shutdown/delay")});
    EXPECT_EQ(told.size(), 1U);
}

TEST_F(Logind, ASessionNoLongerActiveIsGoneUntilItIsActiveAgainAndShutdownIsReportedLikeSleep) {
    const core::testing::ScopedVariable session("XDG_SESSION_ID", "c7");
    std::vector<platform::Away> told;
    platform::SessionWatch watch(*program, [&told](platform::Away away) { told.push_back(away); });
    QSignalSpy found(&watch, &platform::SessionWatch::sessionFound);
    ASSERT_TRUE(found.wait(10000));
    ASSERT_TRUE(QTest::qWaitFor([&watch] { return watch.holdsTheInhibitor(); }, 10000));

    const auto setActive = [this](bool active) {
        QDBusMessage update =
            QDBusMessage::createMethodCall(kLogin, sessionPath, kMock, QStringLiteral("UpdateProperties"));
        update << QStringLiteral("org.freedesktop.login1.Session")
               << QVariantMap{{QStringLiteral("Active"), active}};
        const QDBusMessage updated = test->call(update);
        ASSERT_EQ(updated.type(), QDBusMessage::ReplyMessage) << updated.errorMessage().toStdString();
    };
    setActive(false);
    ASSERT_TRUE(QTest::qWaitFor([&told] { return told.size() == 1; }, 10000));
    EXPECT_EQ(told.back(), platform::Away::locked);
    setActive(true);
    ASSERT_TRUE(QTest::qWaitFor([&told] { return told.size() == 2; }, 10000));
    EXPECT_EQ(told.back(), platform::Away::back);

    emitFrom(kManagerPath, QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForShutdown"),
             QStringLiteral("b"), {true});
    ASSERT_TRUE(QTest::qWaitFor([&told] { return told.size() == 3; }, 10000));
    EXPECT_EQ(told.back(), platform::Away::sleeping);
    EXPECT_FALSE(watch.holdsTheInhibitor());
    EXPECT_TRUE(QTest::qWaitFor([this] { return inhibitors().isEmpty(); }, 10000));
}

TEST(LeavingTheDeskBus, ABusThatCannotBeReachedReportsNothingAndHoldsNothing) {
    QDBusConnection empty = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                          QStringLiteral("nowhere"));
    std::vector<platform::Away> told;
    {
        platform::SessionWatch watch(empty, [&told](platform::Away away) { told.push_back(away); });
        EXPECT_FALSE(watch.holdsTheInhibitor());
        EXPECT_TRUE(watch.sessionPath().isEmpty());
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("nowhere"));
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace tovalin::ui
