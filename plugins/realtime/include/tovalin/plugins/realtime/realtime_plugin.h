#pragma once

#include <string>

#include "tovalin/container/manifest.h"
#include "tovalin/container/plugin.h"

namespace tovalin::plugins::realtime {

container::Manifest realtimeManifest();

// The live prompter's back end: it only declares the sessions table. The shell drives the prompter
// through `Session` (session.h) itself.
class RealtimePlugin : public container::IPlugin {
public:
    bool initialize(container::PluginContext& context, std::string& why) override;
};

}  // namespace tovalin::plugins::realtime
