// The settings view model's sound over the real telephone and a headless sound server: the sink's
// reports reach the pickers, the meter follows the server's sine source, and a device unloaded from
// the server shows as missing. Wired as the program wires it, settings.json in a profile of its own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>

#include "../support/sounding_engine.h"
#include "../support/on_telephone.h"
#include "settings_wiring.h"
#include "support/temporary_folder.h"
#include "tovalin/container/settings.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/plugins/didazuro/settings_document.h"
#include "tovalin/shell/interface_registry.h"

namespace tovalin::shell {
namespace {

using namespace std::chrono_literals;

const auto* const soundServer = ::testing::AddGlobalTestEnvironment(new sip::testing::SoundServerEnvironment);

bool within(const std::function<bool()>& holds, std::chrono::milliseconds limit = 15s) {
    return QTest::qWaitFor(holds, static_cast<int>(limit.count()));
}

int indexOf(const QVariantList& entries, const QString& name) {
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i).toMap().value("name").toString() == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

class SettingsSound : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TOVALIN_PROFILE", profile.path().c_str(), 1);
        document = std::make_unique<container::Settings>(configFolder.path() / "settings.json", container::noProtection());
        ASSERT_EQ(core::ConfigStore(plugins::didazuro::settingsDocument(*document), core::defaultConfigLayout())
                      .save(core::StoredConfiguration{}),
                  core::ConfigStoreStatus::ok);
        // With sound: the backend opens the server's devices.
        host = std::make_unique<plugins::tovalin::EngineHost>(false, std::nullopt, std::filesystem::path(),
                                                              dataFolder.path(), "en",
                                                              plugins::didazuro::settingsDocument(*document));
        ASSERT_EQ(host->start(), std::nullopt);
        registry = std::make_unique<UiRegistry>();
        SettingsParts parts;
        parts.application = QCoreApplication::instance();
        parts.engine = host.get();
        parts.registry = registry.get();
        wiring = std::make_unique<SettingsWiring>(std::move(parts));
        wiring->makeTheViewModel();
        wiring->wireTheSink(std::nullopt);
        wiring->makeTheController();
        // The start's audio report names the server's devices.
        ASSERT_TRUE(within([this] { return indexOf(wiring->viewModel->microphones(), "mic") > 0; }));
    }

    void TearDown() override {
        host->stop();
        core::Logger::instance().setSink(nullptr);
        wiring.reset();
        host.reset();
        document.reset();
        ::unsetenv("TOVALIN_PROFILE");
    }

    core::testing::TemporaryFolder profile{"tovalin-sound-profile"};
    core::testing::TemporaryFolder configFolder{"tovalin-sound-config"};
    core::testing::TemporaryFolder dataFolder{"tovalin-sound-data"};
    std::unique_ptr<container::Settings> document;
    std::unique_ptr<plugins::tovalin::EngineHost> host;
    std::unique_ptr<UiRegistry> registry;
    std::unique_ptr<SettingsWiring> wiring;
};

TEST_F(SettingsSound, TheMeterRisesOnTheSineSourceAndFallsToNothingWhenNoLongerWatched) {
    ui::SettingsViewModel& settings = *wiring->viewModel;
    QSignalSpy level(&settings, &ui::SettingsViewModel::levelChanged);
    settings.watchMicrophone(true);
    EXPECT_TRUE(within([&] { return settings.microphoneLevel() > 0.3; }))
        << "level " << settings.microphoneLevel() << " after " << level.count() << " samples";
    EXPECT_TRUE(onTelephone(*host, [this] { return host->backend->metering(); }));
    settings.watchMicrophone(false);
    EXPECT_EQ(settings.microphoneLevel(), 0.0);
    EXPECT_FALSE(onTelephone(*host, [this] { return host->backend->metering(); }));
}

TEST_F(SettingsSound, ChosenSpeakersUnloadedFromTheServerShowAsMissingAndStayInTheirPicker) {
    ui::SettingsViewModel& settings = *wiring->viewModel;
    sip::testing::ExtraSink usb("usb");
    ASSERT_TRUE(usb.plugged());
    settings.refreshDevices();
    ASSERT_TRUE(within([&] { return indexOf(settings.speakers(), "usb") > 0; }));
    EXPECT_LT(indexOf(settings.microphones(), "usb.monitor"), 0);

    settings.chooseSpeakers(indexOf(settings.speakers(), "usb"));
    // Shown only once the sink has applied it, and kept in settings.json.
    ASSERT_TRUE(within([&] { return settings.speakerIndex() == indexOf(settings.speakers(), "usb"); }));
    EXPECT_FALSE(settings.speakersMissing());
    // The report may reach the window before the controller has published what it holds.
    EXPECT_TRUE(within([this] { return wiring->control.inForce().settings.audio.speakers.name == "usb"; }));

    ASSERT_TRUE(usb.unplug());
    ASSERT_TRUE(within([&] { return settings.speakersMissing(); }));
    const QVariantList speakers = settings.speakers();
    const int at = indexOf(speakers, "usb");
    ASSERT_EQ(at, speakers.size() - 1);
    EXPECT_FALSE(speakers.at(at).toMap().value("present").toBool());
    EXPECT_EQ(settings.speakerIndex(), at);
    // The choice itself is kept for when the device comes back.
    EXPECT_EQ(wiring->control.inForce().settings.audio.speakers.name, "usb");
}

TEST_F(SettingsSound, AVolumeReachesTheStoreOnceAfterTheSliderStops) {
    ui::SettingsViewModel& settings = *wiring->viewModel;
    for (const int volume : {20, 30, 40}) {
        settings.setSpeakerVolume(volume);
    }
    ASSERT_TRUE(within([&] { return wiring->control.inForce().settings.audio.volumes.speakers == 40; }));
    EXPECT_TRUE(within([&] { return settings.audio().volumes.speakers == 40; }));
    EXPECT_EQ(settings.speakerVolume(), 40);
}

}  // namespace
}  // namespace tovalin::shell
