#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>

#include "desktop/desktop.h"
#include "desktop/glyphs_and_clipboard.h"

namespace tovalin::ui {
namespace {

TEST(Desktop, WritesStandardShortcutsInThePlatformsWords) {
    Desktop desktop;
    EXPECT_EQ(desktop.shortcutText(QKeySequence::Copy).toStdString(), "Ctrl+C");
    EXPECT_EQ(desktop.shortcutText(QKeySequence::SelectAll).toStdString(), "Ctrl+A");
    EXPECT_TRUE(desktop.shortcutText(QKeySequence::UnknownKey).isEmpty());
    EXPECT_TRUE(desktop.shortcutText(-3).isEmpty());
}

TEST(Desktop, PutsANoticeInTheBottomCornerOfThePrimaryScreenOnTheSideOfTheLayout) {
    Desktop desktop;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GT(area.width(), 340);
    EXPECT_EQ(desktop.noticePlace(340, 120), QRect(area.right() + 1 - 340, area.bottom() + 1 - 120, 340, 120));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(desktop.noticePlace(340, 120), QRect(area.left(), area.bottom() + 1 - 120, 340, 120));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(desktop.noticePlace(area.width() + 50, 120).width(), area.width());
}

TEST(Desktop, FollowsTheWindowThatHasTheKeyboard) {
    Desktop desktop;
    QSignalSpy changed(&desktop, &Desktop::focusWindowChanged);
    QWindow window;
    window.resize(100, 100);
    window.show();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(desktop.focusWindow(), &window);
    EXPECT_GE(changed.count(), 1);
}

TEST(GlyphsAndClipboard, NamesTheFolderOfTheChosenWeight) {
    GlyphsAndClipboard glyphs;
    QSignalSpy changed(&glyphs, &GlyphsAndClipboard::appearanceChanged);
    EXPECT_EQ(glyphs.glyphSet().toStdString(), "qrc:/glyphs/filled");
    glyphs.chooseGlyphs(GlyphsAndClipboard::Glyphs::Outline);
    EXPECT_EQ(glyphs.glyphSet().toStdString(), "qrc:/glyphs/regular");
    glyphs.chooseGlyphs(GlyphsAndClipboard::Glyphs::Outline);
    EXPECT_EQ(changed.count(), 1);
    glyphs.chooseGlyphs(static_cast<GlyphsAndClipboard::Glyphs>(7));
    EXPECT_EQ(glyphs.glyphSet().toStdString(), "qrc:/glyphs/filled");
    EXPECT_EQ(changed.count(), 2);
}

TEST(GlyphsAndClipboard, WritesTheHomeFolderAsATilde) {
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", "/home/ada/");
    GlyphsAndClipboard glyphs;
    struct Case {
        const char* path;
        const char* shown;
    };
    for (const Case& row : {Case{"", ""}, Case{"/home/ada", "~"}, Case{"/home/ada/x/tovalin.db", "~/x/tovalin.db"},
                            Case{"/home/adam/x", "/home/adam/x"}, Case{"/tmp/ä b", "/tmp/ä b"}}) {
        EXPECT_EQ(glyphs.readablePath(QString::fromUtf8(row.path)).toStdString(), row.shown) << row.path;
    }
    qputenv("HOME", home);
}

TEST(GlyphsAndClipboard, PutsTheTextOnTheClipboard) {
    GlyphsAndClipboard glyphs;
    glyphs.copyToClipboard(QStringLiteral("+44 20 7946 0000"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString(), "+44 20 7946 0000");
}

}  // namespace
}  // namespace tovalin::ui
