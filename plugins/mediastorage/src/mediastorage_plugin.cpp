#include "tovalin/plugins/mediastorage/mediastorage_plugin.h"

#include <string>

#include "tovalin/plugins/mediastorage/collections.h"
#include "tovalin/plugins/roster.h"
#include "tovalin/plugins/storage/storage_plugin.h"

namespace tovalin::plugins::mediastorage {

container::Manifest mediaStorageManifest() {
    return rosterManifest("mediastorage", "Mediastorage",
                          "The library of conversations, whatever recorded them, and how long they stay",
                          {"storage"}, {"taxonomy"}, false, true);
}

bool MediaStoragePlugin::initialize(container::PluginContext& context, std::string& why) {
    storage::IStorageAccess* access = storage::lookUpStorage(context, why);
    if (access == nullptr) {
        return false;
    }
    access->declareCollections(std::string(collectionsOwner), collectionsVersion,
                               std::string(collectionsDdl));
    recordings = access->library();
    return offerStoreOrSay(context, kRecordingStore, recordings, "the store offers no recording repository", why);
}

}  // namespace tovalin::plugins::mediastorage

extern "C" const tovalin::container::PluginEntry* tovalin_plugin_entry() {
    using tovalin::plugins::mediastorage::MediaStoragePlugin;
    return &tovalin::plugins::LoadedPlugin<MediaStoragePlugin,
                                           &tovalin::plugins::mediastorage::mediaStorageManifest>::entry;
}
