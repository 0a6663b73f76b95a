#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>

#include "desktop/desktop.h"
#include "desktop/glyphs_and_clipboard.h"
#include "desktop/tray_and_dock.h"

namespace tovalin::ui {
namespace {

TEST(Desktop, WritesStandardShortcutsInThePlatformsWords) {
    Desktop desktop;
    EXPECT_EQ(desktop.shortcutText(QKeySequence::Copy).toStdString(), "Ctrl+C");
    EXPECT_EQ(desktop.shortcutText(QKeySequence::SelectAll).toStdString(), "Ctrl+A");
    EXPECT_TRUE(desktop.shortcutText(QKeySequence::UnknownKey).isEmpty());
    EXPECT_TRUE(desktop.shortcutText(-3).isEmpty());
}

// X11 is named as it is; a Wayland session is told plainly what the phone cannot do there.
TEST(Desktop, SaysWhatAWaylandSessionCannotDo) {
    EXPECT_EQ(windowSystemSaid(QStringLiteral("xcb")), "the window system: xcb");
    EXPECT_EQ(windowSystemSaid(QStringLiteral("offscreen")), "the window system: offscreen");
    for (const char* wayland : {"wayland", "wayland-egl"}) {
        EXPECT_EQ(windowSystemSaid(QString::fromLatin1(wayland)),
                  QStringLiteral("the window system: ") + QString::fromLatin1(wayland) +
                      "; here windows are not placed or kept on top, the task-bar entry stays, and there are no "
                      "global shortcuts");
    }
}

// Only mouse button events carry a click count; the hooks have no platform class to hook here.
TEST(TrayAndDock, ReadClicksOnlyFromMouseButtonsAndSayThatThereIsNothingToHook) {
    for (unsigned type = 0; type < 30; ++type) {
        EXPECT_EQ(clickCountIsRead(type), (type >= 1 && type <= 7) || (type >= 25 && type <= 27)) << type;
    }
    EXPECT_EQ(toString(keepTheTrayFromAborting()), "no cocoa plugin");
    int clicked = 0;
    EXPECT_EQ(toString(whenTheDockIconIsClicked([&clicked] { ++clicked; })), "no cocoa plugin");
    EXPECT_EQ(toString(DockHook::qtHasMoved), "qt has moved");
    EXPECT_EQ(toString(static_cast<TrayGuard>(7)), "unknown");
    EXPECT_EQ(clicked, 0);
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

// Stands in for the browser: what the desktop hands to it.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened << url.toString(); }
};

TEST(Desktop, OpensOnlyTheLocalApisOwnPagesInTheBrowser) {
    Desktop desktop;
    BrowserStandIn browser;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    for (const char* page : {"http://127.0.0.1:8765/ui", "http://localhost:8765/ui/recordings/7?lang=de"}) {
        EXPECT_TRUE(desktop.openApiPage(QString::fromUtf8(page), 8765)) << page;
    }
    for (const char* other :
         {"https://127.0.0.1:8765/ui", "http://127.0.0.1:8766/ui", "http://127.0.0.1/ui",
          "http://example.com:8765/ui", "http://127.0.0.1.example.com:8765/", "http://user@127.0.0.1:8765/",
          "file:///etc/passwd", "javascript:alert(1)", "ftp://127.0.0.1:8765/", "", "http://[::1]:8765/"}) {
        EXPECT_FALSE(desktop.openApiPage(QString::fromUtf8(other), 8765)) << other;
    }
    EXPECT_FALSE(desktop.openApiPage(QStringLiteral("http://127.0.0.1:0/"), 0));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    EXPECT_EQ(browser.opened,
              QStringList({"http://127.0.0.1:8765/ui", "http://localhost:8765/ui/recordings/7?lang=de"}));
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

#include "desktop_test.moc"
