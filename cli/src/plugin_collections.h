#pragma once

#include "tovalin/storage/sqlite_store.h"

namespace tovalin::cli {

// The command-line phone builds its database without the container, so it declares the tables of
// the telephone, directory, media storage, taxonomy, transcription and processing plug-ins itself,
// from the plug-ins' own texts, under their owners and versions. A database it made first then has
// every table those plug-ins and the stores expect. The outcomes are not examined: a store that
// failed to declare answers its own errors when it is used.
void declarePluginCollections(storage::SqliteStore& store);

}  // namespace tovalin::cli
