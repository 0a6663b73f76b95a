#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTest>

#include "desktop_files_fixture.h"
#include "link_handler.h"

namespace tovalin::ui {
namespace {

// The program's entry in the user's applications folder; its Exec is a stand-in second copy
// that writes the link it was started with.
class LinkHandler : public TemporaryDesktop {
protected:
    void SetUp() override {
        TemporaryDesktop::SetUp();
        received = root / "received";
        const std::filesystem::path copy = root / "bin" / "second-copy";
        writeFile(copy, "#!/bin/sh\nprintf '%s' \"$1\" > '" + received.string() + ".part'\nmv '" + received.string() +
                            ".part' '" + received.string() + "'\n");
        std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
        // xdg-open's own reading of Exec takes the first word as the program: no quotes here.
        entryText = "[Desktop Entry]\nType=Application\nName=Tovalin\nExec=" + copy.string() +
                    " %u\nMimeType=x-scheme-handler/tel;x-scheme-handler/callto;x-scheme-handler/sip;"
                    "x-scheme-handler/sips;\n";
    }

    void installTheEntry() { writeFile(root / "data/applications/tovalin.desktop", entryText); }

    std::filesystem::path received;
    std::string entryText;
};

TEST_F(LinkHandler, WithoutItsEntryTheDesktopCannotBeAsked) {
    XdgLinkHandler handler(xdgFoldersFromTheEnvironment());
    EXPECT_EQ(handler.state(), LinkState{});
    EXPECT_FALSE(handler.claim());
    EXPECT_FALSE(std::filesystem::exists(root / "config/mimeapps.list"));

    // An entry that leaves a scheme out cannot take every link either.
    writeFile(root / "data/applications/tovalin.desktop",
              "[Desktop Entry]\nType=Application\nName=Tovalin\nExec=tovalin %u\nMimeType=x-scheme-handler/tel;\n");
    EXPECT_FALSE(handler.state().possible);
}

TEST_F(LinkHandler, ClaimsTheDialSchemesAndXdgOpenStartsItWithTheLink) {
    installTheEntry();
    ASSERT_EQ(validatorComplaints(root / "data/applications/tovalin.desktop"), "");
    writeFile(root / "config/mimeapps.list",
              "[Default Applications]\nx-scheme-handler/sip=linphone.desktop\nx-scheme-handler/tel=skype.desktop;other.desktop\n");
    XdgLinkHandler handler(xdgFoldersFromTheEnvironment());
    EXPECT_EQ(handler.state(), (LinkState{true, false, "skype.desktop"}));

    ASSERT_TRUE(handler.claim());
    EXPECT_EQ(handler.state(), (LinkState{true, true, ""}));
    for (const char* scheme : {"tel", "callto", "sip", "sips"}) {
        EXPECT_EQ(defaultApplicationFor(xdgFoldersFromTheEnvironment(), std::string("x-scheme-handler/") + scheme),
                  "tovalin.desktop");
    }

    QProcess open;
    open.setProcessChannelMode(QProcess::MergedChannels);
    open.start(QStringLiteral("xdg-open"), {QStringLiteral("tel:123")});
    ASSERT_TRUE(open.waitForFinished(30000));
    EXPECT_EQ(open.exitCode(), 0) << open.readAll().toStdString();
    const QString file = QString::fromStdString(received.string());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(file); }, 20000));
    EXPECT_EQ(readFile(received), "tel:123");
}

TEST_F(LinkHandler, ReadsHoldersAcrossTheLookupOrder) {
    installTheEntry();
    // The user's own list beats the system's; a desktop's own list beats the plain one; case does not matter for ours.
    writeFile(root / "system-data/applications/mimeapps.list",
              "[Default Applications]\nx-scheme-handler/tel=system.desktop\nx-scheme-handler/callto=Tovalin.desktop\n"
              "x-scheme-handler/sip=Tovalin.desktop\nx-scheme-handler/sips=tovalin.desktop\n");
    XdgLinkHandler handler(xdgFoldersFromTheEnvironment());
    EXPECT_EQ(handler.state(), (LinkState{true, false, "system.desktop"}));
    writeFile(root / "config/mimeapps.list", "[Added Associations]\nx-scheme-handler/tel=added.desktop\n"
                                             "[Default Applications]\nx-scheme-handler/tel=TOVALIN.desktop\n");
    EXPECT_EQ(handler.state(), (LinkState{true, true, ""}));
    qputenv("XDG_CURRENT_DESKTOP", "X-Test:Other");
    writeFile(root / "config/x-test-mimeapps.list", "[Default Applications]\nx-scheme-handler/sip=desk.desktop\n");
    XdgLinkHandler onTheDesktop(xdgFoldersFromTheEnvironment());
    EXPECT_EQ(onTheDesktop.state(), (LinkState{true, false, "desk.desktop"}));
}

TEST_F(LinkHandler, ARefusedSchemeIsNamedAndTheOthersStillTried) {
    installTheEntry();
    auto log = std::make_shared<KeptLog>();
    core::Logger::instance().setSink(log);
    XdgLinkHandler handler(xdgFoldersFromTheEnvironment(), "false");
    EXPECT_FALSE(handler.claim());
    for (const char* scheme : {"tel", "callto", "sip", "sips"}) {
        EXPECT_TRUE(log->has(std::string("warning ui xdg-mime refused this phone for ") + scheme + ": links"));
    }
    core::Logger::instance().setSink(nullptr);
}

}  // namespace
}  // namespace tovalin::ui
