// A real SQLite store with the recording tables, as the plug-ins that own them declare them.
#pragma once

#include <filesystem>

#include "recording_tables.h"
#include "storage_test_support.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::media::testing {

inline core::StoreStatus openRecordingStore(storage::SqliteStore& store, const std::filesystem::path& file) {
    for (const auto status : {store.open(file),
                              store.declareCollections("tovalin", 1, storage::testing::kTelephoneTables),
                              store.declareCollections("mediastorage", 1, storage::testing::kRecordingTables),
                              store.declareCollections("transcription", 1, storage::testing::kTranscriptTables),
                              store.declareCollections("processing", 1, storage::testing::kProcessingTables)}) {
        if (status != core::StoreStatus::ok) {
            return status;
        }
    }
    return core::StoreStatus::ok;
}

}  // namespace tovalin::media::testing
