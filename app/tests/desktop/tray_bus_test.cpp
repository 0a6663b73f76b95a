#include <gtest/gtest.h>

#include <atomic>

#include <QDBusConnection>
#include <QObject>
#include <QThread>

#include "served_bus.h"
#include "x11_windows.h"

namespace tovalin::ui {
namespace {

// The StatusNotifierWatcher a D-Bus desktop serves, with a host in its notification area or not.
class FakeWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)

public:
    std::atomic<bool> host = false;
    bool hostRegistered() const { return host; }
};

// The watcher served on the bus of the test's own. It answers from a thread of its own, as another
// process would, while the program waits for the answer.
class WatcherBus : public ServedBus {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ServedBus::SetUp());
        watcher.moveToThread(&answering_);
        answering_.start();
    }

    void TearDown() override {
        answering_.quit();
        answering_.wait();
        ServedBus::TearDown();
    }

    FakeWatcher watcher;

private:
    QThread answering_;
};

// Only a watcher that has a host makes the tray's messages notifications on the bus.
TEST_F(WatcherBus, AHostIsSeenOnlyWhereAWatcherHasOne) {
    EXPECT_FALSE(platform::statusNotifierHostRegistered(*programBus)) << "no watcher";

    ASSERT_TRUE(servingBus->registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                           QDBusConnection::ExportAllProperties));
    ASSERT_TRUE(servingBus->registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    EXPECT_FALSE(platform::statusNotifierHostRegistered(*programBus)) << "a watcher without a host";

    watcher.host = true;
    EXPECT_TRUE(platform::statusNotifierHostRegistered(*programBus)) << "a watcher with a host";

    EXPECT_FALSE(platform::statusNotifierHostRegistered(QDBusConnection(QStringLiteral("nowhere"))))
        << "no bus at all";
}

}  // namespace
}  // namespace tovalin::ui

#include "tray_bus_test.moc"
