#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include "desktop_files_fixture.h"
#include "global_hotkeys.h"
#include "support/rival_x_client.h"

namespace tovalin::ui {
namespace {

using core::Hotkey;
using core::HotkeyAction;

// xdotool presses keys through the X server as a keyboard would.
void xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(tool.waitForFinished(20000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAll().toStdString();
}

class GlobalHotkeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        hotkeys = makeGlobalHotkeys([this](HotkeyAction action) { pressed.push_back(action); });
        ASSERT_TRUE(hotkeys->supported());
    }

    bool pressedBecomes(std::size_t count) {
        return QTest::qWaitFor([&] { return pressed.size() >= count; }, 20000) && pressed.size() == count;
    }

    std::unique_ptr<IGlobalHotkeys> hotkeys;
    std::vector<HotkeyAction> pressed;
};

TEST_F(GlobalHotkeys, TheDefaultChordReachesThePhoneOncePerPressWhateverTheLocks) {
    EXPECT_EQ(hotkeys->grab(planHotkeys({})), (std::vector<GrabOutcome>{{HotkeyAction::showWindow, Grab::working}}));
    xdotool({QStringLiteral("key"), QStringLiteral("super+alt+s")});
    ASSERT_TRUE(pressedBecomes(1));
    EXPECT_EQ(pressed.front(), HotkeyAction::showWindow);

    // A held chord repeats its press: it acts once until released.
    xdotool({QStringLiteral("keydown"), QStringLiteral("super+alt+s")});
    xdotool({QStringLiteral("keydown"), QStringLiteral("s")});
    xdotool({QStringLiteral("keydown"), QStringLiteral("s")});
    xdotool({QStringLiteral("keyup"), QStringLiteral("super+alt+s")});
    xdotool({QStringLiteral("key"), QStringLiteral("super+alt+s")});
    ASSERT_TRUE(pressedBecomes(3));

    // With Num Lock and Caps Lock on the chord still works.
    xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock"), QStringLiteral("Caps_Lock")});
    xdotool({QStringLiteral("key"), QStringLiteral("super+alt+s")});
    ASSERT_TRUE(pressedBecomes(4));
    xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock"), QStringLiteral("Caps_Lock")});
}

TEST_F(GlobalHotkeys, AChordAnotherClientHoldsIsTakenAndTheOthersStillWork) {
    auto log = std::make_shared<KeptLog>();
    core::Logger::instance().setSink(log);
    RivalXClient desktop;
    ASSERT_TRUE(desktop.grab(64 | 8, 's'));
    // Not Ctrl+Alt+F1..F12: the server's own keymap switches consoles with them, and no client hears them.
    const std::vector<Hotkey> wanted{{HotkeyAction::showWindow, "Meta+Alt+S", true},
                                     {HotkeyAction::answer, "Ctrl+Alt+P", true},
                                     {HotkeyAction::mute, "F5", true},
                                     {HotkeyAction::hangUp, "Ctrl+Alt+E", false},
                                     {HotkeyAction::holdResume, "", true}};
    EXPECT_EQ(hotkeys->grab(wanted), (std::vector<GrabOutcome>{{HotkeyAction::showWindow, Grab::taken},
                                                               {HotkeyAction::answer, Grab::working},
                                                               {HotkeyAction::mute, Grab::noSuchKey}}));
    EXPECT_TRUE(log->has("info ui the desktop would not give up Meta+Alt+S"));
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+p")});
    ASSERT_TRUE(pressedBecomes(1));
    EXPECT_EQ(pressed.front(), HotkeyAction::answer);
    core::Logger::instance().setSink(nullptr);
}

TEST_F(GlobalHotkeys, AnEmptyGrabGivesEveryChordBack) {
    ASSERT_EQ(hotkeys->grab({{HotkeyAction::answer, "Ctrl+Alt+J", true}}).size(), 1u);
    RivalXClient other;
    EXPECT_FALSE(other.grab(4 | 8, 'j'));
    EXPECT_TRUE(hotkeys->grab({}).empty());
    EXPECT_TRUE(other.grab(4 | 8, 'j'));
    // Destroyed, the service holds nothing either.
    ASSERT_EQ(hotkeys->grab({{HotkeyAction::answer, "Ctrl+Alt+K", true}}).size(), 1u);
    hotkeys.reset();
    EXPECT_TRUE(other.grab(4 | 8, 'k'));
}

}  // namespace
}  // namespace tovalin::ui
