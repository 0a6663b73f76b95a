#include "tovalin/plugins/directory/directory_plugin.h"

#include <string>

#include "tovalin/plugins/directory/collections.h"
#include "tovalin/plugins/roster.h"
#include "tovalin/plugins/storage/storage_plugin.h"

namespace tovalin::plugins::directory {

container::Manifest directoryManifest() {
    return rosterManifest("directory", "Directory", "The address book, and the window it is read in",
                          {"storage"}, {}, false, true);
}

bool DirectoryPlugin::initialize(container::PluginContext& context, std::string& why) {
    storage::IStorageAccess* access = storage::lookUpStorage(context, why);
    if (access == nullptr) {
        return false;
    }
    access->declareCollections(std::string(collectionsOwner), collectionsVersion,
                               std::string(collectionsDdl));
    contacts = access->contacts();
    return offerStoreOrSay(context, kContactStore, contacts, "the store offers no address book", why);
}

}  // namespace tovalin::plugins::directory

extern "C" const tovalin::container::PluginEntry* tovalin_plugin_entry() {
    using tovalin::plugins::directory::DirectoryPlugin;
    return &tovalin::plugins::LoadedPlugin<DirectoryPlugin,
                                           &tovalin::plugins::directory::directoryManifest>::entry;
}
