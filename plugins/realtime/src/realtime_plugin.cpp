#include "tovalin/plugins/realtime/realtime_plugin.h"

#include "tovalin/plugins/realtime/collections.h"
#include "tovalin/plugins/roster.h"
#include "tovalin/plugins/storage/storage_plugin.h"

namespace tovalin::plugins::realtime {

container::Manifest realtimeManifest() {
    return rosterManifest("realtime", "Live prompter", "Listening to a conversation in progress, and suggesting",
                          {"transcription"}, {"processing"}, false, true);
}

bool RealtimePlugin::initialize(container::PluginContext& context, std::string& why) {
    storage::IStorageAccess* access = storage::lookUpStorage(context, why);
    if (access == nullptr) {
        return false;
    }
    access->declareCollections(std::string(collectionsOwner), collectionsVersion, std::string(collectionsDdl));
    return true;
}

}  // namespace tovalin::plugins::realtime

extern "C" const tovalin::container::PluginEntry* tovalin_plugin_entry() {
    using tovalin::plugins::realtime::RealtimePlugin;
    return &tovalin::plugins::LoadedPlugin<RealtimePlugin, &tovalin::plugins::realtime::realtimeManifest>::entry;
}
