#include "tovalin/plugins/blf/blf_plugin.h"

#include "tovalin/plugins/roster.h"

namespace tovalin::plugins::blf {

container::Manifest blfManifest() {
    return rosterManifest("blf", "Buttons", "The buttons beside the dialler, and the lamps on them",
                          {"tovalin"}, {}, false, true);
}

bool BlfPlugin::initialize(container::PluginContext&, std::string&) {
    return true;
}

}  // namespace tovalin::plugins::blf

extern "C" const tovalin::container::PluginEntry* tovalin_plugin_entry() {
    using tovalin::plugins::blf::BlfPlugin;
    return &tovalin::plugins::LoadedPlugin<BlfPlugin, &tovalin::plugins::blf::blfManifest>::entry;
}
