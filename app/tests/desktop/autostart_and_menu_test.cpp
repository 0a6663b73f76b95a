#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTest>

#include "autostart.h"
#include "desktop_entry_text.h"
#include "desktop_files_fixture.h"
#include "menu_entry.h"
#include "running_image.h"

namespace tovalin::ui {
namespace {

// A program at an awkward path that writes the arguments it was started with, one a line.
std::filesystem::path writeRecorder(const std::filesystem::path& folder, const std::string& name,
                                    const std::filesystem::path& output) {
    const std::filesystem::path program = folder / name;
    std::filesystem::create_directories(folder);
    std::ofstream(program) << "#!/bin/sh\nfor a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                           << output.string() << ".part'\nmv '" << output.string() << ".part' '" << output.string()
                           << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return program;
}

// GLib's launcher reads the entry's Exec line as the desktop would, and starts it.
std::string launchedBy(const std::filesystem::path& entry, const std::filesystem::path& output) {
    QProcess gio;
    gio.setProcessChannelMode(QProcess::MergedChannels);
    gio.start(QStringLiteral("gio"), {QStringLiteral("launch"), QString::fromStdString(entry.string())});
    if (!gio.waitForFinished(20000) || gio.exitCode() != 0) {
        return "gio launch failed: " + gio.readAll().toStdString();
    }
    const QString file = QString::fromStdString(output.string());
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(file); }, 20000)) {
        return "the launched program never wrote " + output.string();
    }
    std::ifstream in(output);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// GLib's launcher checks the program exists before it expands field codes, so a path holding "%"
// (written "%%", as the Desktop Entry Specification asks) is left to the validator alone.
const std::string kAwkwardFolder = "Tovalin \"phone\" $HOME `id` back\\slash";

using Autostart = TemporaryDesktop;

TEST_F(Autostart, WritesAnEntryTheDesktopAcceptsAndStartsThisProgramFrom) {
    const std::filesystem::path output = root / "started";
    const std::filesystem::path program = writeRecorder(root / kAwkwardFolder, "tovalin", output);
    XdgAutostart autostart(root / "config" / "autostart", program);
    ASSERT_TRUE(autostart.enable(true));
    EXPECT_EQ(validatorComplaints(autostart.entryPath()), "");
    const AutostartState state = autostart.state();
    EXPECT_TRUE(state.present);
    EXPECT_TRUE(state.enabled);
    EXPECT_TRUE(state.minimised);
    EXPECT_EQ(state.command, execArgument(program.string()));
    EXPECT_EQ(launchedBy(autostart.entryPath(), output), program.string() + "\n--minimised\n");
}

TEST_F(Autostart, DoublesPercentSignsSoNoneReadsAsAFieldCode) {
    XdgAutostart autostart(root / "config" / "autostart", root / "100% burn" / "tovalin");
    ASSERT_TRUE(autostart.enable(false));
    EXPECT_EQ(validatorComplaints(autostart.entryPath()), "");
    EXPECT_NE(readFile(autostart.entryPath()).find("\nExec=\"" + root.string() + "/100%% burn/tovalin\"\n"),
              std::string::npos);
}

TEST_F(Autostart, SwitchesOnAndOffAndSaysSo) {
    auto log = std::make_shared<KeptLog>();
    core::Logger::instance().setSink(log);
    XdgAutostart autostart(root / "config" / "autostart", "/usr/bin/tovalin");
    EXPECT_EQ(autostart.state(), AutostartState{});
    EXPECT_TRUE(autostart.disable());
    ASSERT_TRUE(autostart.enable(false));
    EXPECT_EQ(autostart.state(), (AutostartState{true, true, false, "\"/usr/bin/tovalin\""}));
    EXPECT_TRUE(log->has("info ui the session will start /usr/bin/tovalin"));
    ASSERT_TRUE(autostart.enable(true));
    EXPECT_TRUE(log->has("info ui the session will start /usr/bin/tovalin minimised"));
    EXPECT_TRUE(autostart.disable());
    EXPECT_FALSE(std::filesystem::exists(autostart.entryPath()));

    writeFile(root / "blocked", "a file where the folder should be");
    XdgAutostart blocked(root / "blocked" / "autostart", "/usr/bin/tovalin");
    EXPECT_FALSE(blocked.enable(false));
    EXPECT_TRUE(std::any_of(log->lines.begin(), log->lines.end(), [&](const std::string& line) {
        return line.starts_with("warning ui cannot create " + (root / "blocked" / "autostart").string() + ": ");
    }));
    XdgAutostart nowhere(root / "config" / "autostart", "");
    EXPECT_FALSE(nowhere.enable(false));
    EXPECT_TRUE(log->has("warning ui cannot start with the session: this process cannot say where its own binary is"));
    core::Logger::instance().setSink(nullptr);
}

// A line break would end the Exec line early and start a line of the path's choosing.
TEST_F(Autostart, RefusesAProgramWhosePathHoldsAControlCharacter) {
    auto log = std::make_shared<KeptLog>();
    core::Logger::instance().setSink(log);
    for (const std::string& folder : {std::string("line\nExec=/bin/evil"), std::string("tab\there"), std::string("bell\x07"),
                                     std::string("carriage\rreturn"), std::string("delete\x7f")}) {
        XdgAutostart autostart(root / "config" / "autostart", root / folder / "tovalin");
        EXPECT_FALSE(autostart.enable(false)) << folder;
        EXPECT_FALSE(std::filesystem::exists(autostart.entryPath())) << folder;
    }
    EXPECT_TRUE(log->has("warning ui cannot start with the session: the path of this program holds a control character"));
    EXPECT_FALSE(hasControlCharacters("/opt/Tovalin \"phone\" 100% \u00e9t\u00e9/tovalin"));
    core::Logger::instance().setSink(nullptr);
}

TEST_F(Autostart, ReadsAnEntrySwitchedOffInTheDesktopsOwnSettings) {
    XdgAutostart autostart(root / "config" / "autostart", "/usr/bin/tovalin");
    ASSERT_TRUE(autostart.enable(false));
    std::string text = readFile(autostart.entryPath());
    text.replace(text.find("X-GNOME-Autostart-enabled=true"), 30, "X-GNOME-Autostart-enabled=false");
    writeFile(autostart.entryPath(), text);
    const AutostartState state = autostart.state();
    EXPECT_TRUE(state.present);
    EXPECT_FALSE(state.enabled);
}

struct ReaderCase {
    const char* name;
    AutostartState (*reader)(std::string_view);
    std::string text;
    AutostartState expected;
};

class AutostartReaders : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(AutostartReaders, ReadWhatTheEntrySays) {
    EXPECT_EQ(GetParam().reader(GetParam().text), GetParam().expected);
}

const std::string kPlistHead =
    "<plist version=\"1.0\">\n<dict>\n<key>Label</key>\n<string>x</string>\n<key>ProgramArguments</key>\n<array>\n"
    "<string>/Applications/Tovalin.app/tovalin</string>\n</array>\n";

INSTANTIATE_TEST_SUITE_P(
    Rules, AutostartReaders,
    ::testing::Values(
        ReaderCase{"EntryWithoutGroupIsEmpty", readAutostartEntry, "Exec=/usr/bin/tovalin\n", {}},
        ReaderCase{"HiddenTrue", readAutostartEntry, "[Desktop Entry]\nExec=tovalin\nHidden=true\n",
                   {true, false, false, "tovalin"}},
        ReaderCase{"HiddenOne", readAutostartEntry, "[Desktop Entry]\nExec=tovalin\nHidden=1\n",
                   {true, false, false, "tovalin"}},
        ReaderCase{"HiddenEmpty", readAutostartEntry, "[Desktop Entry]\nExec=tovalin\nHidden=\n",
                   {true, false, false, "tovalin"}},
        ReaderCase{"HiddenNo", readAutostartEntry, "[Desktop Entry]\nExec=tovalin\nHidden=no\n",
                   {true, true, false, "tovalin"}},
        ReaderCase{"CapitalFalseIsNotAFalseWord", readAutostartEntry,
                   "[Desktop Entry]\nExec=tovalin\nX-GNOME-Autostart-enabled=False\n", {true, true, false, "tovalin"}},
        ReaderCase{"QuotedAndMinimisedWithCrLf", readAutostartEntry,
                   "[Desktop Entry]\r\n  Exec = \"/opt/To valin/tovalin\" --minimised \r\n# Hidden=true\r\n",
                   {true, true, true, "\"/opt/To valin/tovalin\""}},
        ReaderCase{"LaterLineWins", readAutostartEntry, "[Desktop Entry]\nExec=one\nExec=two\n", {true, true, false, "two"}},
        ReaderCase{"PlistRunAtLoadFalse", readLaunchAgentPlist, kPlistHead + "<key>RunAtLoad</key>\n<false/>\n",
                   {true, false, false, "/Applications/Tovalin.app/tovalin"}},
        ReaderCase{"PlistWithoutRunAtLoad", readLaunchAgentPlist, kPlistHead,
                   {true, true, false, "/Applications/Tovalin.app/tovalin"}},
        ReaderCase{"PlistRunAtLoadWithoutValue", readLaunchAgentPlist, kPlistHead + "<key>RunAtLoad</key>\n",
                   {true, false, false, "/Applications/Tovalin.app/tovalin"}},
        ReaderCase{"PlistWithoutArguments", readLaunchAgentPlist, "<key>RunAtLoad</key><true/>", {}},
        ReaderCase{"PlistEmptyArgument", readLaunchAgentPlist,
                   "<key>ProgramArguments</key><array><string></string></array><key>RunAtLoad</key><true/>", {}},
        ReaderCase{"PlistEscapedTwice", readLaunchAgentPlist,
                   "<key>ProgramArguments</key><array><string>/a&amp;lt;b</string></array>", {true, true, false, "/a&lt;b"}},
        ReaderCase{"RunCommandBlanks", readRunCommand, " \t \r", {}},
        ReaderCase{"RunCommandQuoted", readRunCommand, "\"/opt/To valin/tovalin\" --minimised",
                   {true, true, true, "/opt/To valin/tovalin"}},
        ReaderCase{"RunCommandBare", readRunCommand, "/usr/bin/tovalin --minimised", {true, true, true, "/usr/bin/tovalin"}},
        ReaderCase{"RunCommandNeverClosed", readRunCommand, "\"/opt/To valin", {true, true, false, "\"/opt/To"}}),
    [](const ::testing::TestParamInfo<ReaderCase>& param) { return std::string(param.param.name); });

TEST(LaunchAgent, EscapedPathComesBackUnchanged) {
    const std::string path = "/Users/a&b/<x>/it's \"here\"/tovalin";
    const std::string text = launchAgentPlist(path, true);
    EXPECT_NE(text.find("&amp;b/&lt;x&gt;/it&apos;s &quot;here&quot;"), std::string::npos);
    EXPECT_EQ(readLaunchAgentPlist(text), (AutostartState{true, true, true, path}));
    EXPECT_EQ(readRunCommand(runCommand("/opt/To valin/tovalin", false)),
              (AutostartState{true, true, false, "/opt/To valin/tovalin"}));
}

// A mounted image as an AppImage would carry it: its entry (CR LF, TryExec, no Icon) and icons.
class MenuEntry : public TemporaryDesktop {
protected:
    void SetUp() override {
        TemporaryDesktop::SetUp();
        mounted = root / "mount" / "tovalin-image";
        writeFile(mounted / "usr/share/applications/tovalin.desktop",
                  "[Desktop Entry]\r\nType=Application\r\nName=Tovalin\r\nTryExec=tovalin\r\nExec=tovalin %u\r\n"
                  "Categories=Network;Telephony;\r\n"
                  "MimeType=x-scheme-handler/tel;x-scheme-handler/callto;x-scheme-handler/sip;x-scheme-handler/sips;\r\n");
        for (const char* icon : {"48x48/apps/tovalin.png", "256x256/apps/tovalin.png", "scalable/apps/tovalin.svg",
                                 "256x256/apps/other.png"}) {
            writeFile(mounted / "usr/share/icons/hicolor" / icon, icon);
        }
        output = root / "started";
        image = writeRecorder(root / kAwkwardFolder, "Tovalin.AppImage", output);
    }

    std::filesystem::path mounted;
    std::filesystem::path image;
    std::filesystem::path output;
};

TEST_F(MenuEntry, PutsAnEntryThatStartsTheImageWithTheLargestIcon) {
    auto log = std::make_shared<KeptLog>();
    core::Logger::instance().setSink(log);
    XdgMenuEntry entry({image, mounted}, root / "data");
    EXPECT_FALSE(entry.present());
    ASSERT_TRUE(entry.add());
    EXPECT_TRUE(entry.present());
    const std::filesystem::path icon = root / "data/icons/hicolor/256x256/apps/tovalin.png";
    EXPECT_TRUE(std::filesystem::exists(root / "data/icons/hicolor/48x48/apps/tovalin.png"));
    EXPECT_FALSE(std::filesystem::exists(root / "data/icons/hicolor/256x256/apps/other.png"));
    const std::string text = readFile(entry.entryPath());
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_NE(text.find("\nTryExec=" + escapedForTheFile(image.string()) + "\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\nIcon=" + icon.string() + "\n")) << text;
    EXPECT_EQ(validatorComplaints(entry.entryPath()), "");
    EXPECT_EQ(launchedBy(entry.entryPath(), output), image.string() + "\n");
    EXPECT_TRUE(log->has("info ui the applications menu now starts " + image.string()));

    // Unchanged: nothing is written again.
    log->lines.clear();
    EXPECT_TRUE(entry.add());
    EXPECT_TRUE(log->lines.empty());

    // The image moved: the entry follows it.
    const std::filesystem::path moved = root / "moved" / "Tovalin.AppImage";
    std::filesystem::create_directories(moved.parent_path());
    std::filesystem::copy_file(image, moved);
    XdgMenuEntry after({moved, mounted}, root / "data");
    EXPECT_TRUE(after.add());
    EXPECT_NE(readFile(after.entryPath()).find("Exec=\"" + moved.string() + "\" %u"), std::string::npos);

    EXPECT_TRUE(after.remove());
    EXPECT_FALSE(after.present());
    EXPECT_FALSE(std::filesystem::exists(icon));
    EXPECT_FALSE(std::filesystem::exists(root / "data/icons/hicolor/scalable/apps/tovalin.svg"));
    EXPECT_TRUE(after.remove());
    core::Logger::instance().setSink(nullptr);
}

TEST_F(MenuEntry, OnlyAScalableIconIsChosen) {
    std::filesystem::remove_all(mounted / "usr/share/icons/hicolor/48x48");
    std::filesystem::remove_all(mounted / "usr/share/icons/hicolor/256x256");
    XdgMenuEntry entry({image, mounted}, root / "data");
    EXPECT_EQ(entry.copyTheIcons(), root / "data/icons/hicolor/scalable/apps/tovalin.svg");
}

TEST_F(MenuEntry, RefusesAnImageWithoutAnEntryOrIcons) {
    auto log = std::make_shared<KeptLog>();
    core::Logger::instance().setSink(log);
    writeFile(mounted / "usr/share/applications/tovalin.desktop", "[Desktop Entry]\nName=Tovalin\n");
    XdgMenuEntry entry({image, mounted}, root / "data");
    EXPECT_FALSE(entry.add());
    EXPECT_TRUE(log->has("warning ui the image carries no desktop entry to put in the menu"));
    XdgMenuEntry bare({image, root / "empty-mount"}, root / "data");
    EXPECT_FALSE(bare.add());
    EXPECT_TRUE(log->has("warning ui the image carries no icons at " +
                         (root / "empty-mount/usr/share/icons/hicolor").string()));
    EXPECT_EQ(menuEntryText("[Desktop Entry]\nIcon=x\n", image, "/i.png"), "");
    core::Logger::instance().setSink(nullptr);
}

TEST_F(MenuEntry, RefusesAnImageWhosePathHoldsALineBreak) {
    auto log = std::make_shared<KeptLog>();
    core::Logger::instance().setSink(log);
    XdgMenuEntry entry({root / "odd\nExec=/bin/evil" / "Tovalin.AppImage", mounted}, root / "data");
    EXPECT_FALSE(entry.add());
    EXPECT_FALSE(std::filesystem::exists(entry.entryPath()));
    EXPECT_TRUE(log->has("warning ui the image's path holds a control character, so no menu entry can name it"));
    core::Logger::instance().setSink(nullptr);
}

TEST_F(MenuEntry, TrustsTheImageOnlyWhenThisProgramRunsFromIt) {
    EXPECT_EQ(makeMenuEntry(), nullptr);
    // Inherited from some other image: this program does not lie under its folder.
    qputenv("APPIMAGE", QByteArray::fromStdString(image.string()));
    qputenv("APPDIR", QByteArray::fromStdString(mounted.string()));
    EXPECT_EQ(makeMenuEntry(), nullptr);
    EXPECT_EQ(runningImage(), RunningImage{});

    std::filesystem::create_directories(mounted / "usr/bin");
    EXPECT_EQ(imageOf(image.c_str(), mounted.c_str(), mounted / "usr/bin/tovalin"), (RunningImage{image, mounted}));
    EXPECT_EQ(imageOf(image.c_str(), mounted.c_str(), mounted / "../elsewhere/tovalin"), RunningImage{});
    EXPECT_EQ(imageOf(image.c_str(), "", mounted / "usr/bin/tovalin"), RunningImage{});
    EXPECT_EQ(imageOf("", mounted.c_str(), mounted / "usr/bin/tovalin"), RunningImage{});
}

}  // namespace
}  // namespace tovalin::ui
