#include "tovalin/plugins/directory/directory_plugin.h"

#include <string>

#include "tovalin/plugins/directory/collections.h"
#include "tovalin/plugins/roster.h"
#include "tovalin/plugins/storage/storage_plugin.h"

namespace tovalin::plugins::directory {

container::Manifest directoryManifest() {
    container::Manifest manifest;
    manifest.id = "directory";
    manifest.name = "Directory";
    manifest.summary = "The address book, and the window it is read in";
    manifest.version = programVersion();
    manifest.requires_ = {{"storage", {}}};
    manifest.ui = true;
    return manifest;
}

bool DirectoryPlugin::initialize(container::PluginContext& context, std::string& why) {
    storage::IStorageAccess* access = storage::lookUpStorage(context, why);
    if (access == nullptr) {
        return false;
    }
    access->declareCollections(std::string(collectionsOwner), collectionsVersion, std::string(collectionsDdl));
    contacts = access->contacts();
    if (contacts == nullptr) {
        why = "the store offers no address book";
        return false;
    }
    return offerOrSay(context, kContactStore, contacts, why);
}

}  // namespace tovalin::plugins::directory

extern "C" const tovalin::container::PluginEntry* tovalin_plugin_entry() {
    using tovalin::plugins::directory::DirectoryPlugin;
    return &tovalin::plugins::LoadedPlugin<DirectoryPlugin, &tovalin::plugins::directory::directoryManifest>::entry;
}
