// The settings that reach the desktop, through the program's settings backbone (settings_backbone.h):
// the colours of a desktop portal served by python-dbusmock on the test's session bus, the login's
// autostart entry checked by desktop-file-validate, the telephone links claimed with xdg-mime in XDG
// folders of the test's own, the shortcuts on a platform that cannot take them, and the plug-ins'
// groups the settings edit.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>

#include "../desktop/desktop_files_fixture.h"
#include "desktop/desktop_entry_text.h"
#include "settings_backbone.h"
#include "tovalin/core/foundation/paths.h"

namespace tovalin::shell::testing {
namespace {

using Action = ui::SettingsViewModel::Action;
using Grab = ui::SettingsViewModel::Grab;

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// gdbus, as any other client of the session bus would speak to the mock.
std::string gdbusCall(const QStringList& arguments) {
    QProcess gdbus;
    gdbus.setProcessChannelMode(QProcess::MergedChannels);
    gdbus.start(QStringLiteral("gdbus"), QStringList{QStringLiteral("call"), QStringLiteral("--session"),
                                                      QStringLiteral("--dest"), kPortal, QStringLiteral("--object-path"),
                                                      kPortalPath} +
                                             arguments);
    if (!gdbus.waitForFinished(20000) || gdbus.exitCode() != 0) {
        return "gdbus failed: " + gdbus.readAll().toStdString();
    }
    return {};
}

// What the xdg-utils tool says the desktop opens a MIME type with.
std::string xdgMimeDefault(const std::string& type) {
    QProcess xdgMime;
    xdgMime.start(QStringLiteral("xdg-mime"),
                  {QStringLiteral("query"), QStringLiteral("default"), QString::fromStdString(type)});
    if (!xdgMime.waitForFinished(20000)) {
        return "xdg-mime did not finish";
    }
    return xdgMime.readAllStandardOutput().trimmed().toStdString();
}

// A desktop around the program: a colour-scheme portal that answers dark, the phone's entry in the
// applications folder of XDG folders of the test's own, another phone holding "tel:" links. xdg-mime
// takes an entry only when its program exists, so both entries start programs that do.
class SettingsOnADesktop : public SettingsBackbone {
protected:
    void SetUp() override {
        ASSERT_TRUE(xdg.isValid());
        const std::filesystem::path root = xdg.path().toStdString();
        for (const auto& [name, folder] : std::vector<std::pair<const char*, std::filesystem::path>>{
                 {"XDG_CONFIG_HOME", root / "config"}, {"XDG_DATA_HOME", root / "data"},
                 {"XDG_DATA_DIRS", root / "system-data"}, {"XDG_CONFIG_DIRS", root / "system-config"}}) {
            std::filesystem::create_directories(folder);
            ::setenv(name, folder.c_str(), 1);
        }
        std::filesystem::create_directories(root / "data" / "applications");
        std::ofstream(root / "data" / "applications" / "tovalin.desktop")
            << "[Desktop Entry]\nType=Application\nName=Tovalin\nExec=/bin/true %u\n"
               "MimeType=x-scheme-handler/tel;x-scheme-handler/callto;x-scheme-handler/sip;x-scheme-handler/sips;\n";
        std::ofstream(root / "data" / "applications" / "other-phone.desktop")
            << "[Desktop Entry]\nType=Application\nName=Other\nExec=/bin/false %u\n"
               "MimeType=x-scheme-handler/tel;\n";
        std::ofstream(root / "config" / "mimeapps.list")
            << "[Default Applications]\nx-scheme-handler/tel=other-phone.desktop\n";

        portal.setProcessChannelMode(QProcess::MergedChannels);
        // Debian's own interpreter, which has the mock library.
        portal.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-m"), QStringLiteral("dbusmock"), kPortal, kPortalPath,
                      QStringLiteral("org.freedesktop.portal.Settings")});
        ASSERT_TRUE(portal.waitForStarted(20000));
        ASSERT_TRUE(within([] {
            return QDBusConnection::sessionBus().interface()->isServiceRegistered(kPortal).value();
        }, 30s)) << portal.readAll().toStdString();
        // The portal's Read wraps the value in a variant of its own.
        ASSERT_EQ(gdbusCall({QStringLiteral("--method"), QStringLiteral("org.freedesktop.DBus.Mock.AddMethod"),
                             QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"),
                             QStringLiteral("ss"), QStringLiteral("v"),
                             QStringLiteral("ret = dbus.UInt32(1, variant_level=1)")}),
                  "");
        SettingsBackbone::SetUp();
    }

    void TearDown() override {
        SettingsBackbone::TearDown();
        portal.terminate();
        if (!portal.waitForFinished(10000)) {
            portal.kill();
            portal.waitForFinished(10000);
        }
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
            ::unsetenv(name);
        }
    }

    // The portal tells its listeners the desktop's scheme moved: 1 dark, 2 light.
    std::string portalSays(unsigned scheme) {
        return gdbusCall({QStringLiteral("--method"), QStringLiteral("org.freedesktop.DBus.Mock.EmitSignal"),
                          QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"),
                          QStringLiteral("ssv"),
                          QStringLiteral("[<'org.freedesktop.appearance'>, <'color-scheme'>, <uint32 %1>]").arg(scheme)});
    }

    QTemporaryDir xdg;
    QProcess portal;
};

TEST_F(SettingsOnADesktop, DarknessFollowsThePortalWhileTheThemeIsTheDesktops) {
    ui::SettingsViewModel& settings = *wiring->viewModel;
    // The start asked the portal, and it answered dark.
    ASSERT_TRUE(within([&] { return settings.darkWanted(); })) << portal.readAll().toStdString();
    QSignalSpy dark(&settings, &ui::SettingsViewModel::darkWantedChanged);
    ASSERT_EQ(portalSays(2), "");
    ASSERT_TRUE(within([&] { return !settings.darkWanted(); }));
    EXPECT_GE(dark.count(), 1);
    ASSERT_EQ(portalSays(1), "");
    ASSERT_TRUE(within([&] { return settings.darkWanted(); }));
    EXPECT_GE(dark.count(), 2);

    // A theme of one's own outranks the desktop until the desktop's is chosen again.
    dark.clear();
    settings.chooseTheme(ui::SettingsViewModel::Theme::Light);
    EXPECT_FALSE(settings.darkWanted());
    EXPECT_EQ(dark.count(), 1);
    ASSERT_EQ(portalSays(1), "");
    ASSERT_TRUE(within([&] {
        return core::appearanceFrom(core::groupText(wiring->control.inForce(), "appearance")).theme ==
               core::Theme::light;
    }));
    EXPECT_FALSE(settings.darkWanted());
    settings.chooseTheme(ui::SettingsViewModel::Theme::Default);
    EXPECT_TRUE(settings.darkWanted());
}

TEST_F(SettingsOnADesktop, StartingAtLoginWritesAnEntryTheDesktopAcceptsAndRemovesIt) {
    onTelephone(*host, [] { return 0; });
    ui::SettingsViewModel& settings = *wiring->viewModel;
    const std::filesystem::path entry = profile.path() / "autostart" / "tovalin.desktop";
    ASSERT_FALSE(std::filesystem::exists(entry));
    settings.setStartMinimised(true);
    settings.setAutostart(true);
    ASSERT_TRUE(within([&] {
        return ui::readAutostartEntry(core::testing::readFile(entry)) ==
               ui::AutostartState{true, true, true, ui::execArgument(core::asUtf8(ui::runningBinary()))};
    })) << core::testing::readFile(entry);
    EXPECT_EQ(ui::desktopEntryComplaints(entry), "");
    onTelephone(*host, [] { return 0; });
    const core::StartupSettings stored = core::startupFrom(core::groupText(saved(), "startup"));
    EXPECT_TRUE(stored.autostart);
    EXPECT_TRUE(stored.startMinimised);

    // The sink's report of the applied group changes nothing shown: it is what was chosen.
    QCoreApplication::processEvents();
    QSignalSpy shown(&settings, &ui::SettingsViewModel::startupChanged);
    settings.setAutostart(false);
    ASSERT_TRUE(within([&] { return !std::filesystem::exists(entry); }));
    onTelephone(*host, [] { return 0; });
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(settings.autostart());
}

TEST_F(SettingsOnADesktop, ClaimingTheLinksMakesThisPhoneTheDesktopsTelOpener) {
    ui::SettingsViewModel& settings = *wiring->viewModel;
    EXPECT_TRUE(settings.linksPossible());
    EXPECT_FALSE(settings.linksOurs());
    EXPECT_EQ(settings.linksHeldBy(), QStringLiteral("other-phone.desktop"));
    ASSERT_EQ(xdgMimeDefault("x-scheme-handler/tel"), "other-phone.desktop");

    QSignalSpy links(&settings, &ui::SettingsViewModel::linksChanged);
    settings.claimLinks();
    // The claim runs the desktop's tool on a thread of its own; the window goes on meanwhile.
    EXPECT_EQ(links.count(), 0);
    ASSERT_TRUE(within([&] { return settings.linksOurs(); }, 60s));
    EXPECT_EQ(settings.linksHeldBy(), QString());
    for (const char* scheme : {"tel", "callto", "sip", "sips"}) {
        EXPECT_EQ(xdgMimeDefault(std::string("x-scheme-handler/") + scheme), "tovalin.desktop") << scheme;
    }
}

TEST_F(SettingsBackbone, ShortcutsAreStoredAppliedAndReportedUnsupportedWhereNoneCanBeTaken) {
    onTelephone(*host, [] { return 0; });
    ui::SettingsViewModel& settings = *wiring->viewModel;
    // This platform (Qt's offscreen one) takes no chord from a desktop.
    EXPECT_FALSE(settings.globalSupported());
    const auto grabOf = [&](Action action) {
        for (const QVariant& row : settings.hotkeys()) {
            if (row.toMap().value(QStringLiteral("action")).value<Action>() == action) {
                return row.toMap().value(QStringLiteral("grab")).value<Grab>();
            }
        }
        return Grab::Working;
    };
    EXPECT_EQ(grabOf(Action::ShowWindow), Grab::Unsupported);
    EXPECT_EQ(grabOf(Action::Mute), Grab::Working);

    settings.bindHotkey(Action::Mute, QStringLiteral("Ctrl+Alt+J"));
    settings.setHotkeyGlobal(Action::Mute, true);
    EXPECT_EQ(grabOf(Action::Mute), Grab::Unsupported);
    ASSERT_TRUE(within([&] {
        const core::HotkeySettings stored = core::hotkeysFrom(core::groupText(wiring->control.inForce(), "hotkeys"));
        return stored.hotkeys.size() == 5 && stored.hotkeys[3] == core::Hotkey{core::HotkeyAction::mute, "Ctrl+Alt+J", true};
    }));
    onTelephone(*host, [] { return 0; });
    EXPECT_EQ(core::hotkeysFrom(core::groupText(saved(), "hotkeys")).hotkeys, settings.hotkeyList());

    // While the page waits for a key, nothing is reported; afterwards the chords are taken again.
    settings.setCapturingKeys(true);
    settings.bindHotkey(Action::Mute, QString());
    EXPECT_EQ(grabOf(Action::Mute), Grab::Unsupported);
    settings.setCapturingKeys(false);
    EXPECT_EQ(grabOf(Action::Mute), Grab::Working);
}

TEST_F(SettingsBackbone, ThePlugInGroupsTheSettingsEditAreStoredForTheirOwnersAndComeBack) {
    onTelephone(*host, [] { return 0; });
    ui::SettingsViewModel& settings = *wiring->viewModel;
    settings.setTranscriptionLanguage(QStringLiteral(" de "));
    settings.setPrompterColumnText(99);
    settings.setMonthlyCeiling(QStringLiteral("12.5"));
    settings.setCapturePolicyFor(QStringLiteral("zoom"), ui::SettingsViewModel::OnFinding::Record);
    settings.setCapturePreRoll(301);
    ASSERT_TRUE(within([&] {
        const core::StoredConfiguration inForce = wiring->control.inForce();
        return ui::transcriptionFrom(core::groupText(inForce, "transcription")).language == "de" &&
               ui::realtimeFrom(core::groupText(inForce, "realtime")).columnTextPixels == 40 &&
               ui::pipelineFrom(core::groupText(inForce, "pipeline")).monthlyCeilingMicros == 12'500'000 &&
               ui::captureFrom(core::groupText(inForce, "capture")).preRollSeconds == 300;
    }));
    onTelephone(*host, [] { return 0; });
    const core::StoredConfiguration stored = saved();
    for (const char* group : {"transcription", "realtime", "pipeline", "capture"}) {
        EXPECT_EQ(stored.owned.at(group).owner, ui::ownerOfGroup(group)) << group;
    }
    EXPECT_EQ(ui::captureFrom(core::groupText(stored, "capture")).perApplication,
              (std::vector<plugins::capture::ApplicationPolicy>{{"zoom", plugins::capture::OnFinding::record}}));
    // What the sink applied came back: the language trimmed as it was stored.
    ASSERT_TRUE(within([&] { return settings.transcriptionLanguage() == QStringLiteral("de"); }));
    EXPECT_EQ(settings.monthlyCeiling(), QStringLiteral("12.5"));
    EXPECT_EQ(settings.captureExceptions(), QStringList{QStringLiteral("zoom")});
}

TEST_F(SettingsBackbone, TheFirstStartShowsTheMachinesCountryAndAChosenOneIsStoredAsTheRegion) {
    ASSERT_NE(wiring->about, nullptr);
    ui::About& about = *wiring->about;
    // Nothing was stored: the start shows the machine's country, or none, and leaves it undecided, so
    // that the next start looks again; whatever the start asked of the settings has run by now.
    onTelephone(*host, [] { return 0; });
    EXPECT_FALSE(core::regionFrom(core::groupText(wiring->control.inForce(), "region")).decided);
    EXPECT_EQ(about.country(), ui::About::countryOfThisMachine());

    QSignalSpy country(&about, &ui::About::countryChanged);
    about.chooseCountry(QStringLiteral("DE"));
    EXPECT_EQ(country.count(), 1);
    ASSERT_TRUE(within([&] {
        return core::regionFrom(core::groupText(wiring->control.inForce(), "region")) == core::RegionSettings{"DE", true};
    }));
    onTelephone(*host, [] { return 0; });
    EXPECT_EQ(core::regionFrom(core::groupText(saved(), "region")), (core::RegionSettings{"DE", true}));
    // The applied group came back as what was chosen: nothing more to tell.
    QCoreApplication::processEvents();
    EXPECT_EQ(country.count(), 1);
    EXPECT_FALSE(about.website().isEmpty());
}

}  // namespace
}  // namespace tovalin::shell::testing
