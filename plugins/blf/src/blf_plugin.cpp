#include "tovalin/plugins/blf/blf_plugin.h"

#include "tovalin/plugins/roster.h"

namespace tovalin::plugins::blf {

container::Manifest blfManifest() {
    container::Manifest manifest;
    manifest.id = "blf";
    manifest.name = "Buttons";
    manifest.summary = "The buttons beside the dialler, and the lamps on them";
    manifest.version = programVersion();
    manifest.requires_ = {{"tovalin", {}}};
    manifest.ui = true;
    return manifest;
}

bool BlfPlugin::initialize(container::PluginContext&, std::string&) { return true; }

}  // namespace tovalin::plugins::blf

extern "C" const tovalin::container::PluginEntry* tovalin_plugin_entry() {
    using tovalin::plugins::blf::BlfPlugin;
    return &tovalin::plugins::LoadedPlugin<BlfPlugin, &tovalin::plugins::blf::blfManifest>::entry;
}
