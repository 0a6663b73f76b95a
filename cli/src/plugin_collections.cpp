#include "plugin_collections.h"

#include <span>
#include <string>
#include <string_view>

#include "tovalin/plugins/directory/collections.h"
#include "tovalin/plugins/mediastorage/collections.h"
#include "tovalin/plugins/processing/collections.h"
#include "tovalin/plugins/taxonomy/collections.h"
#include "tovalin/plugins/tovalin/collections.h"
#include "tovalin/plugins/transcription/collections.h"

namespace tovalin::cli {

void declarePluginCollections(storage::SqliteStore& store) {
    const auto declare = [&store](std::string_view owner, int version, std::string_view ddl,
                                  std::span<const storage::AddedColumn> added = {}) {
        store.declareCollections(std::string(owner), version, std::string(ddl), added);
    };
    declare(plugins::tovalin::collectionsOwner, plugins::tovalin::collectionsVersion, plugins::tovalin::collectionsDdl);
    declare(plugins::directory::collectionsOwner, plugins::directory::collectionsVersion,
            plugins::directory::collectionsDdl);
    declare(plugins::mediastorage::collectionsOwner, plugins::mediastorage::collectionsVersion,
            plugins::mediastorage::collectionsDdl);
    declare(plugins::taxonomy::collectionsOwner, plugins::taxonomy::collectionsVersion,
            plugins::taxonomy::collectionsDdl);
    declare(plugins::transcription::collectionsOwner, plugins::transcription::collectionsVersion,
            plugins::transcription::collectionsDdl);
    declare(plugins::processing::collectionsOwner, plugins::processing::collectionsVersion,
            plugins::processing::collectionsDdl, plugins::processing::collectionsAdded);
}

}  // namespace tovalin::cli
