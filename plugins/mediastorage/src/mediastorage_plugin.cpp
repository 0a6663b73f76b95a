#include "tovalin/plugins/mediastorage/mediastorage_plugin.h"

#include <string>

#include "tovalin/plugins/mediastorage/collections.h"
#include "tovalin/plugins/roster.h"
#include "tovalin/plugins/storage/storage_plugin.h"

namespace tovalin::plugins::mediastorage {

container::Manifest mediaStorageManifest() {
    container::Manifest manifest;
    manifest.id = "mediastorage";
    manifest.name = "Mediastorage";
    manifest.summary = "The library of conversations, whatever recorded them, and how long they stay";
    manifest.version = programVersion();
    manifest.requires_ = {{"storage", {}}};
    manifest.suggests = {{"taxonomy", {}}};
    manifest.ui = true;
    return manifest;
}

bool MediaStoragePlugin::initialize(container::PluginContext& context, std::string& why) {
    storage::IStorageAccess* access = storage::lookUpStorage(context, why);
    if (access == nullptr) {
        return false;
    }
    access->declareCollections(std::string(collectionsOwner), collectionsVersion, std::string(collectionsDdl));
    recordings = access->library();
    if (recordings == nullptr) {
        why = "the store offers no recording repository";
        return false;
    }
    return offerOrSay(context, kRecordingStore, recordings, why);
}

}  // namespace tovalin::plugins::mediastorage

extern "C" const tovalin::container::PluginEntry* tovalin_plugin_entry() {
    using tovalin::plugins::mediastorage::MediaStoragePlugin;
    return &tovalin::plugins::LoadedPlugin<MediaStoragePlugin,
                                           &tovalin::plugins::mediastorage::mediaStorageManifest>::entry;
}
