// A D-Bus daemon of the test's own, configured as a session bus that starts nothing on request but the
// accessibility bus, and ended with the object (by its own process handle).
#pragma once

#include <unistd.h>

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include "support/ends_with_the_test.h"

class PrivateBus {
public:
    PrivateBus() = default;
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    ~PrivateBus() { stop(); }

    // The daemon's address; a fatal failure of the test when it does not start within ten seconds.
    void start(QString& address) {
        daemon_.setChildProcessModifier([test = ::getpid()] { tovalin::testing::endWithTheTest(test); });
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=" TOVALIN_TEST_SESSION_BUS_CONFIG), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
        ASSERT_TRUE(daemon_.waitForStarted(10000));
        while (!daemon_.canReadLine()) {
            ASSERT_TRUE(daemon_.waitForReadyRead(10000)) << "dbus-daemon gave no address";
        }
        address = QString::fromUtf8(daemon_.readLine()).trimmed();
    }

    void stop() {
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.kill();
            daemon_.waitForFinished(10000);
        }
    }

private:
    QProcess daemon_;
};
