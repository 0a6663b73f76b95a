// A real SQLite store with every table the plug-ins declare, as the programs open it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tovalin/plugins/directory/collections.h"
#include "tovalin/plugins/mediastorage/collections.h"
#include "tovalin/plugins/processing/collections.h"
#include "tovalin/plugins/taxonomy/collections.h"
#include "tovalin/plugins/tovalin/collections.h"
#include "tovalin/plugins/transcription/collections.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::media::testing {

inline core::StoreStatus openPluginStore(storage::SqliteStore& store, const std::filesystem::path& file) {
    const auto declare = [&store](std::string_view owner, int version, std::string_view ddl) {
        return store.declareCollections(std::string(owner), version, std::string(ddl));
    };
    for (const auto status :
         {store.open(file),
          declare(plugins::tovalin::collectionsOwner, plugins::tovalin::collectionsVersion, plugins::tovalin::collectionsDdl),
          declare(plugins::directory::collectionsOwner, plugins::directory::collectionsVersion, plugins::directory::collectionsDdl),
          declare(plugins::mediastorage::collectionsOwner, plugins::mediastorage::collectionsVersion,
                  plugins::mediastorage::collectionsDdl),
          declare(plugins::taxonomy::collectionsOwner, plugins::taxonomy::collectionsVersion, plugins::taxonomy::collectionsDdl),
          declare(plugins::transcription::collectionsOwner, plugins::transcription::collectionsVersion,
                  plugins::transcription::collectionsDdl),
          declare(plugins::processing::collectionsOwner, plugins::processing::collectionsVersion,
                  plugins::processing::collectionsDdl)}) {
        if (status != core::StoreStatus::ok) {
            return status;
        }
    }
    return core::StoreStatus::ok;
}

}  // namespace tovalin::media::testing
