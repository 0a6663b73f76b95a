#pragma once

#include <string>

#include "tovalin/container/manifest.h"
#include "tovalin/container/plugin.h"

namespace tovalin::plugins::didazuro {

// Its id is "application", though it lives under this name.
container::Manifest didazuroManifest();

// Stands in the container for everything the desktop program does itself; it does no work of its own.
class DidazuroPlugin : public container::IPlugin {
public:
    bool initialize(container::PluginContext& context, std::string& why) override;
};

// The container's messages into the core's log, at the level of the same name; trace stays trace.
container::LogFunction logThroughTheCore();

}  // namespace tovalin::plugins::didazuro
