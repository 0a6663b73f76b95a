#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>

#include "desktop_colours.h"
#include "fake_portal.h"
#include "served_bus.h"

namespace tovalin::ui {
namespace {

// The portal served on the bus of the test's own.
class PortalBus : public ServedBus {
protected:
    void offerThePortal() {
        ASSERT_TRUE(
            servingBus->registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                       QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        ASSERT_TRUE(servingBus->registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }

    FakePortalSettings portal;
};

TEST_F(PortalBus, FollowsTheDesktopsDarkAndLightSetting) {
    portal.scheme = 1;
    offerThePortal();
    DesktopColours colours(nullptr, *programBus);
    QSignalSpy changed(&colours, &DesktopColours::changed);
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(colours.scheme(), ColorScheme::Dark);
    EXPECT_EQ(portal.reads, 1);

    portal.change(2);
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(colours.scheme(), ColorScheme::Light);

    // Another setting says nothing about colours; the next word about them still arrives.
    emit portal.SettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"),
                               QDBusVariant(QVariant::fromValue(1u)));
    portal.change(1);
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(colours.scheme(), ColorScheme::Dark);

    // No preference: the palette decides, and Qt's own palette is light.
    portal.change(0);
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(colours.scheme(), ColorScheme::Light);
}

TEST_F(PortalBus, WithoutAPortalThePaletteDecidesUntilOneSpeaks) {
    DesktopColours colours(nullptr, *programBus);
    QSignalSpy changed(&colours, &DesktopColours::changed);
    EXPECT_EQ(colours.scheme(), ColorScheme::Light);

    // A portal that starts later is heard from its first change on.
    offerThePortal();
    portal.change(1);
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(colours.scheme(), ColorScheme::Dark);
    EXPECT_EQ(portal.reads, 0);
}

}  // namespace
}  // namespace tovalin::ui
