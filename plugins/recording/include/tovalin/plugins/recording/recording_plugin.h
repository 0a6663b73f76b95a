#pragma once

#include <memory>
#include <string>

#include "tovalin/container/manifest.h"
#include "tovalin/container/plugin.h"
#include "tovalin/plugins/recording/consent_policy.h"
#include "tovalin/plugins/tovalin/engine_host.h"

namespace tovalin::plugins::recording {

container::Manifest recordingManifest();

// Arms recording in the telephone's engine host and offers its controller as
// "recording.controller" and the consent policy as "recording.consent". Without the telephone it
// starts and offers nothing.
class RecordingPlugin : public container::IPlugin {
public:
    bool initialize(container::PluginContext& context, std::string& why) override;
    void leaving() override;

private:
    core::RecordingController* controller_ = nullptr;
    tovalin::EngineHost* host_ = nullptr;
    std::unique_ptr<ConsentPolicy> policy_;
};

}  // namespace tovalin::plugins::recording
