#include "window_services.h"

#include "plugin_hosting.h"
#include "settings_wiring.h"
#include "start_milestones.h"
#include "startup_state.h"
#include "tovalin/container/host.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/foundation/version.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#include "update_wiring.h"
#include "viewmodels/call_view_model.h"

namespace tovalin::shell {

void listThePlugins(WindowServices& services, container::Host& host, const PluginHooks& hooks,
                    ui::SettingsViewModel& settings, const ui::StartupState& startup) {
    services.plugins = std::make_unique<ui::PluginsViewModel>();
    services.plugins->observe(&host, host.settings.get());
    ui::PluginsViewModel::Hooks wired;
    wired.openLibrary = hooks.open;
    wired.addInterface = hooks.contribute;
    wired.withdrawInterface = hooks.withdraw;
    wired.applyStored = hooks.turnedOn;
    services.plugins->wire(std::move(wired));
    // Names and summaries follow the interface language.
    QObject::connect(&settings, &ui::SettingsViewModel::appearanceChanged, services.plugins.get(),
                     &ui::PluginsViewModel::retranslated);
    ui::PluginsViewModel* plugins = services.plugins.get();
    const auto followTheStack = [plugins, &startup] {
        plugins->setStartFailure("tovalin", startup.problem());
    };
    QObject::connect(&startup, &ui::StartupState::changed, plugins, followTheStack);
    followTheStack();
}

void offerUpdates(WindowServices& services, StartMilestones& milestones, SettingsWiring& settingsWiring,
                  ui::CallViewModel& calls, RelaunchRequest& relaunch) {
    const core::UpdateChannel channel = thisBuildsChannel();
    if (!channel.manifests.empty() && !channel.publicKey.empty()) {
        services.updateTransport =
            std::make_unique<http::HttplibUpdateTransport>(kUpdateTimeLimit, std::filesystem::path());
        services.updateSignatures = std::make_unique<http::OpenSslSignatures>();
        services.updateService = std::make_unique<core::UpdateService>(
            channel, core::version(), *services.updateTransport, *services.updateSignatures,
            core::cacheDirectory() / "updates");
    }
    milestones.noteMilestone(updatesMilestone(channel));
    services.updates = std::make_unique<ui::UpdateViewModel>(services.updateService.get(),
                                                             QString::fromStdString(channel.appImage));
    ui::UpdateViewModel* updates = services.updates.get();
    ui::SettingsViewModel* settings = settingsWiring.viewModel.get();
    updates->automatic(settings->automaticUpdates());
    QObject::connect(settings, &ui::SettingsViewModel::updatesChanged, updates,
                     [updates, settings] { updates->automatic(settings->automaticUpdates()); });
    QObject::connect(&calls, &ui::CallViewModel::callChanged, updates,
                     [updates, &calls] { updates->inACall(calls.busy()); });
    QObject::connect(settings, &ui::SettingsViewModel::captureStateChanged, updates,
                     [updates, settings] { updates->capturing(settings->captureRunning()); });
    QObject::connect(updates, &ui::UpdateViewModel::restartWanted, updates,
                     [&relaunch](const QString& image) {
                         relaunch = image.isEmpty() ? RelaunchRequest{} : RelaunchRequest{image, {}};
                     });
    if (core::UpdateService* service = services.updateService.get()) {
        ui::About* about = settingsWiring.about.get();
        QObject::connect(about, &ui::About::countryChanged, updates,
                         [service, about] { service->setCountry(about->country().toStdString()); });
        service->setCountry(about->country().toStdString());
    }
}

void drawTheSound(WindowServices& services, plugins::tovalin::EngineHost& engine, ui::CallViewModel& calls,
                  ui::SettingsViewModel& settings) {
    services.sound = std::make_unique<ui::SoundViewModel>(
        engine.backend.get(), [&engine](std::function<void()> work) { engine.post(std::move(work)); });
    ui::SoundViewModel* sound = services.sound.get();
    const auto follow = [sound, &calls] {
        sound->follow(calls.talking() ? calls.currentCallId() : QString());
    };
    QObject::connect(&calls, &ui::CallViewModel::callChanged, sound, follow);
    const auto draw = [sound, &settings] { sound->chooseDrawing(settings.appearance().visualisation); };
    QObject::connect(&settings, &ui::SettingsViewModel::appearanceChanged, sound, draw);
    draw();
    follow();
}

}  // namespace tovalin::shell
