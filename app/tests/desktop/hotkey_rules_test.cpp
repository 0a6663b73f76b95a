#include <gtest/gtest.h>

#include "global_hotkeys.h"
#include "wheel_accelerator.h"

namespace tovalin::ui {
namespace {

using core::Hotkey;
using core::HotkeyAction;

TEST(PlanHotkeys, NothingConfiguredGivesTheDefaultsWithShowWindowAloneGlobal) {
    const std::vector<Hotkey> planned = planHotkeys({});
    ASSERT_EQ(planned.size(), 5u);
    EXPECT_EQ(planned, defaultHotkeys());
    for (const Hotkey& hotkey : planned) {
        EXPECT_EQ(hotkey.global, hotkey.action == HotkeyAction::showWindow);
    }
}

TEST(PlanHotkeys, KeepsTheFirstOfEachActionAndEmptiesChordsWithoutAModifier) {
    const std::vector<Hotkey> planned = planHotkeys({
        {HotkeyAction::mute, "ctrl+alt+m", true},
        {HotkeyAction::answer, "Shift+F5", true},
        {HotkeyAction::hangUp, "Meta+F5", true},
        {HotkeyAction::hangUp, "Ctrl+E", false},
        {HotkeyAction::holdResume, "F5", true},
    });
    const std::vector<Hotkey> expected{
        {HotkeyAction::answer, "", false},
        {HotkeyAction::hangUp, "Meta+F5", true},
        {HotkeyAction::holdResume, "", false},
        {HotkeyAction::mute, "Ctrl+Alt+M", true},
        {HotkeyAction::showWindow, "Meta+Alt+S", true},
    };
    EXPECT_EQ(planned, expected);
}

TEST(PlanHotkeys, OneConfiguredShortcutIsJoinedByTheOtherDefaults) {
    const std::vector<Hotkey> planned = planHotkeys({{HotkeyAction::mute, "Ctrl+Alt+X", false}});
    std::vector<Hotkey> expected = defaultHotkeys();
    expected[3] = {HotkeyAction::mute, "Ctrl+Alt+X", false};
    EXPECT_EQ(planned, expected);
}

TEST(CheckHotkey, TellsUnreadableAndModifierlessChordsApart) {
    const std::vector<std::pair<std::string, std::int32_t>> rows{
        {"", 0}, {"Meta+F5", 0}, {"Ctrl+A", 0}, {"Alt+Shift+X", 0}, {"Ctrl+A, Ctrl+B", 1},
        {"Ctrl+NoSuchKey", 1}, {"F5", 2}, {"Shift+F5", 2}};
    for (const auto& [chord, answer] : rows) {
        EXPECT_EQ(checkHotkey(chord), answer) << chord;
    }
    EXPECT_EQ(normaliseHotkey("alt+ctrl+x"), "Ctrl+Alt+X");
    EXPECT_EQ(normaliseHotkey("F5"), "F5");
    EXPECT_EQ(normaliseHotkey("Ctrl+A, Ctrl+B"), "");
}

TEST(ClashingHotkeys, NamesEveryActionSharingAChord) {
    EXPECT_EQ(clashingHotkeys({{HotkeyAction::answer, "Meta+Alt+A", false},
                               {HotkeyAction::hangUp, "", false},
                               {HotkeyAction::mute, "Meta+Alt+A", true},
                               {HotkeyAction::holdResume, "", false}}),
              (std::vector<HotkeyAction>{HotkeyAction::answer, HotkeyAction::mute}));
}

TEST(KeyReaders, ReadTheChordForEachWindowSystem) {
    EXPECT_EQ(xKeyName("Ctrl++"), "plus");
    EXPECT_EQ(hotkeyKeyName("Ctrl++"), "");
    EXPECT_EQ(hotkeyKeyName("Meta+Alt+S"), "S");
    EXPECT_EQ(hotkeyKeyName("Ctrl+Shift"), "");
    EXPECT_EQ(xModifiers("Meta+Alt+S"), 64 | 8);
    EXPECT_EQ(xModifiers("ctrl+SHIFT+x"), 4 | 1);
    EXPECT_EQ(withIgnoredModifiers(72),
              (std::vector<std::uint16_t>{72, 72 | 128, 72 | 16, 72 | 144, 72 | 2, 72 | 130, 72 | 18, 72 | 146}));
    EXPECT_EQ(winVirtualKey("Ctrl+f12"), 123u);
    EXPECT_EQ(winVirtualKey("Ctrl+Shift"), 0u);
    EXPECT_EQ(winVirtualKey("Ctrl++"), 187u);
    EXPECT_EQ(winVirtualKey("Alt+PgUp"), 33u);
    EXPECT_EQ(winModifiers("Meta+Alt"), 8u | 1u);
    EXPECT_EQ(carbonKeyCode("Ctrl++"), 24u);
    EXPECT_EQ(carbonKeyCode("Ctrl+="), 24u);
    EXPECT_EQ(carbonKeyCode("Ctrl+F21"), std::nullopt);
    EXPECT_EQ(carbonKeyCode("Ctrl+'"), std::nullopt);
    EXPECT_EQ(carbonKeyCode("Ctrl+F5"), 96u);
    EXPECT_EQ(carbonModifiers("Ctrl+Meta"), 256u | 4096u);
}

TEST(KeyReaders, MapQtKeysToX11Keysyms) {
    const std::vector<std::pair<std::string, std::uint32_t>> rows{
        {"Meta+Alt+S", 's'},   {"Ctrl+PgUp", 0xff55}, {"Ctrl+Esc", 0xff1b},   {"Ctrl+Del", 0xffff},
        {"Ctrl+Backspace", 0xff08}, {"Ctrl+,", ','}, {"Ctrl+=", '='}, {"Ctrl+-", '-'},
        {"Ctrl+F12", 0xffc9},  {"Ctrl+5", '5'},       {"Ctrl+Space", ' '},    {"Ctrl++", '+'}};
    for (const auto& [chord, keysym] : rows) {
        EXPECT_EQ(xKeysym(chord), keysym) << chord;
    }
}

TEST(WheelAcceleration, QuickNotchesInOneDirectionScrollFurther) {
    struct Step {
        std::int64_t at;
        int step;
        double factor;
    };
    const std::vector<std::vector<Step>> runs{
        {{0, 120, 1.0}, {150, 120, 3.0}, {450, 120, 1.0}},
        {{0, 120, 1.0}, {20, -120, 1.0}},
        {{0, 120, 1.0}, {10, 0, 1.0}, {20, 120, 3.0}},
        {{0, 30, 1.0}, {10, 30, 1.0}, {20, 30, 1.0}, {30, 30, 1.0}, {40, 30, 1.5}},
        {{0, 120, 1.0}, {10, 120, 3.0}, {20, 120, 5.0}, {30, 120, 5.0}},
    };
    for (std::size_t run = 0; run < runs.size(); ++run) {
        WheelAcceleration acceleration;
        for (const Step& step : runs[run]) {
            EXPECT_DOUBLE_EQ(acceleration.factorFor(step.at, step.step), step.factor) << "run " << run << " at " << step.at;
        }
    }
}

}  // namespace
}  // namespace tovalin::ui
