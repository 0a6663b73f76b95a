#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "desktop.h"
#include "phone_shape.h"

namespace tovalin::ui {
namespace {

QString propertyOf(const QWindow& window, const QString& name) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()), name});
    return xprop.waitForFinished(10000) ? QString::fromUtf8(xprop.readAll()) : QString();
}

QString stripOf(const QWindow& window) {
    return propertyOf(window, QStringLiteral("_NET_WM_STRUT_PARTIAL"));
}

QString typeOf(const QWindow& window) {
    return propertyOf(window, QStringLiteral("_NET_WM_WINDOW_TYPE"));
}

// A bare X screen has no window manager to keep the band free: after three looks the phone gives up
// asking for it and stops standing above other windows.
TEST(StripRoom, ASessionThatKeepsNoRoomIsLookedAtThreeTimesAndAskedNoMore) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    Desktop desktop;
    ASSERT_TRUE(desktop.edgesReservable());
    QWindow strip;
    strip.setFlags(Qt::FramelessWindowHint);
    strip.setGeometry(0, 0, 1280, 54);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    QSignalSpy given(&desktop, &Desktop::edgesReservableChanged);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(desktop.reserveEdge(&strip, QStringLiteral("top"), 54));
    EXPECT_TRUE(QTest::qWaitFor([&] { return stripOf(strip).contains(QStringLiteral("0, 0, 54, 0")); }, 5000))
        << stripOf(strip).toStdString();
    EXPECT_TRUE(typeOf(strip).contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DOCK"))) << typeOf(strip).toStdString();
    // Asked again while looking, still one series of looks.
    ASSERT_TRUE(desktop.reserveEdge(&strip, QStringLiteral("top"), 54));

    ASSERT_TRUE(given.wait(10000));
    EXPECT_GE(clock.elapsed(), 4000);
    EXPECT_EQ(given.count(), 1);
    EXPECT_FALSE(desktop.edgesReservable());
    EXPECT_FALSE(stripOf(strip).contains(QStringLiteral("54"))) << stripOf(strip).toStdString();
    // A dock would still stand above every other window.
    EXPECT_TRUE(typeOf(strip).contains(QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL"))) << typeOf(strip).toStdString();
    EXPECT_FALSE(desktop.reserveEdge(&strip, QStringLiteral("bottom"), 54));
    EXPECT_FALSE(stripOf(strip).contains(QStringLiteral("54"))) << stripOf(strip).toStdString();
    EXPECT_TRUE(typeOf(strip).contains(QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL"))) << typeOf(strip).toStdString();
}

// Without a notification area the phone cannot run without a window: nothing would stand in for it.
TEST(PhoneShape, RunsWithoutAWindowOnlyWhereANotificationAreaStands) {
    ASSERT_FALSE(hasANotificationArea());
    EXPECT_EQ(shapeToRunIn(core::Layout::noWindow), core::Layout::compact);
    EXPECT_EQ(shapeToRunIn(core::Layout::bar), core::Layout::bar);

    QProcess tray;
    tray.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("bottom")});
    ASSERT_TRUE(tray.waitForStarted(5000));
    EXPECT_TRUE(QTest::qWaitFor([] { return hasANotificationArea(); }, 10000));
    EXPECT_EQ(shapeToRunIn(core::Layout::noWindow), core::Layout::noWindow);
    tray.terminate();
    tray.waitForFinished(5000);
}

}  // namespace
}  // namespace tovalin::ui
