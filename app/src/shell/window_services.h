#pragma once

#include <memory>

#include "relaunch.h"
#include "tovalin/http/httplib_update_transport.h"
#include "tovalin/http/openssl_signatures.h"
#include "viewmodels/plugins_view_model.h"
#include "viewmodels/sound_view_model.h"
#include "viewmodels/update_view_model.h"

namespace tovalin::container {
class Host;
}
namespace tovalin::plugins::tovalin {
class EngineHost;
}
namespace tovalin::ui {
class CallViewModel;
class SettingsViewModel;
class StartupState;
}  // namespace tovalin::ui

namespace tovalin::shell {

class StartMilestones;
struct PluginHooks;
struct SettingsWiring;

// What the windows offer beside the telephone's lists: the modules' list, self-update and the
// talking call's sound.
struct WindowServices {
    // The modules' list; it switches plug-ins on the GUI thread.
    std::unique_ptr<ui::PluginsViewModel> plugins;
    // Self-update: the service only when this build has an update channel; the view model always.
    std::unique_ptr<http::HttplibUpdateTransport> updateTransport;
    std::unique_ptr<http::OpenSslSignatures> updateSignatures;
    std::unique_ptr<core::UpdateService> updateService;
    std::unique_ptr<ui::UpdateViewModel> updates;
    // The call's sound as the call card draws it.
    std::unique_ptr<ui::SoundViewModel> sound;
};

// The modules' list over the started host, which it switches on the GUI thread; the telephone's row
// follows the start of its SIP stack.
void listThePlugins(WindowServices& services, container::Host& host, const PluginHooks& hooks,
                    ui::SettingsViewModel& settings, const ui::StartupState& startup);
// Updates from this build's channel; nothing is looked for without manifests and a key. A restart
// the update asks for is kept in the relaunch request.
void offerUpdates(WindowServices& services, StartMilestones& milestones, SettingsWiring& settingsWiring,
                  ui::CallViewModel& calls, RelaunchRequest& relaunch);
// The talking call's sound, drawn as the appearance says; the stack's taps are told on its loop.
void drawTheSound(WindowServices& services, plugins::tovalin::EngineHost& engine, ui::CallViewModel& calls,
                  ui::SettingsViewModel& settings);

}  // namespace tovalin::shell
