// The reporting mode over the settings backbone: the stored "telemetry" group reaches the telemetry
// view model at the start and at every re-application, and a chosen mode is stored in settings.json
// through the real controller on the telephone's loop.
#include "telemetry_wiring.h"
#include "settings_backbone.h"
#include "tovalin/core/settings/settings_groups_application.h"
#include "viewmodels/shell_settings_groups.h"

namespace tovalin::shell::testing {
namespace {

class TelemetryOverTheSettings : public SettingsBackbone {
protected:
    void prepare(core::StoredConfiguration& stored) override {
        core::putGroup(stored, "telemetry",
                       core::asText(core::TelemetrySettings{core::TelemetryMode::extended}),
                       ui::ownerOfGroup("telemetry"));
    }

    core::TelemetryMode savedMode() const {
        return core::telemetryFrom(core::groupText(saved(), "telemetry")).mode;
    }
};

TEST_F(TelemetryOverTheSettings, TheStoredModeIsHandedOverAtTheStartAndAtEveryReapplication) {
    std::vector<core::TelemetryMode> handed;
    wiring->telemetryApplied = [&handed](core::TelemetryMode mode) { handed.push_back(mode); };
    ASSERT_TRUE(within([&] { return handed.size() == 1; }));
    EXPECT_EQ(handed.front(), core::TelemetryMode::extended);
    wiring->reapplyStoredSettings();
    ASSERT_TRUE(within([&] { return handed.size() == 2; }));
    EXPECT_EQ(handed.back(), core::TelemetryMode::extended);
}

TEST_F(TelemetryOverTheSettings, AChosenModeIsStoredAndEveryModeShortOfExtendedForgetsTheCounters) {
    TelemetryWiring telemetry(profile.path() / "telemetry.json");
    ui::TelemetryViewModel model;
    telemetry.bind(model, storingTheMode(*host, *wiring), profile.path() / "tovalin.log", profile.path());
    model.applyMode(core::TelemetryMode::extended);
    onTelephone(*host, [] { return 0; });
    EXPECT_EQ(savedMode(), core::TelemetryMode::extended) << "an applied mode is not stored again";

    const struct {
        const char* chosen;
        core::TelemetryMode mode;
    } rows[] = {{"basic", core::TelemetryMode::basic},
                {"extended", core::TelemetryMode::extended},
                {"off", core::TelemetryMode::off}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.chosen);
        telemetry.store.countCall();
        model.chooseMode(QString::fromLatin1(row.chosen));
        EXPECT_EQ(telemetry.service.reportNow().extended, row.mode == core::TelemetryMode::extended);
        EXPECT_EQ(telemetry.store.state().counters.calls,
                  row.mode == core::TelemetryMode::extended ? 1u : 0u);
        ASSERT_TRUE(within([&] {
            return core::telemetryFrom(core::groupText(wiring->control.inForce(), "telemetry")).mode ==
                   row.mode;
        }));
        onTelephone(*host, [] { return 0; });
        EXPECT_EQ(savedMode(), row.mode);
    }
    telemetry.stop();
}

}  // namespace
}  // namespace tovalin::shell::testing
