#pragma once

#include <string>

#include "tovalin/container/manifest.h"
#include "tovalin/container/plugin.h"

namespace tovalin::plugins::blf {

container::Manifest blfManifest();

// The buttons beside the dialler: the engine host drives the lamps, so the back end only stands in
// the container for its interface half.
class BlfPlugin : public container::IPlugin {
public:
    bool initialize(container::PluginContext& context, std::string& why) override;
};

}  // namespace tovalin::plugins::blf
