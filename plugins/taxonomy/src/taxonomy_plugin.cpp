#include "tovalin/plugins/taxonomy/taxonomy_plugin.h"

#include <string>
#include <typeinfo>

#include "tovalin/plugins/roster.h"
#include "tovalin/plugins/storage/storage_plugin.h"
#include "tovalin/plugins/taxonomy/collections.h"

namespace tovalin::plugins::taxonomy {

container::Manifest taxonomyManifest() {
    return rosterManifest("taxonomy", "Dictionaries",
                          "Categories, tags and red flags \u2014 the codes everything else points at",
                          {"storage"}, {}, false, true);
}

bool TaxonomyPlugin::initialize(container::PluginContext& given, std::string& why) {
    storage::IStorageAccess* access = storage::lookUpStorage(given, why);
    if (access == nullptr) {
        return false;
    }
    access->declareCollections(std::string(collectionsOwner), collectionsVersion,
                               std::string(collectionsDdl));
    access->seedShippedDictionaries();
    context = &given;
    store = access->taxonomy();
    return offerStoreOrSay(given, kTaxonomyStore, store, "the store offers no dictionary repository", why) &&
           offerOrSay<IDictionaryAnnouncer>(given, kAnnouncer, this, why);
}

void TaxonomyPlugin::announceChange() {
    if (context == nullptr) {
        return;
    }
    const events::DictionariesChanged changed;
    context->bus.dispatch(container::Trace{events::DictionariesChanged::kName, 1, context->manifest.id, 0, 0},
                          typeid(events::DictionariesChanged), &changed);
}

}  // namespace tovalin::plugins::taxonomy

extern "C" const tovalin::container::PluginEntry* tovalin_plugin_entry() {
    using tovalin::plugins::taxonomy::TaxonomyPlugin;
    return &tovalin::plugins::LoadedPlugin<TaxonomyPlugin,
                                           &tovalin::plugins::taxonomy::taxonomyManifest>::entry;
}
