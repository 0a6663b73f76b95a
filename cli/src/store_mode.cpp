#include "store_mode.h"

#include <iostream>

#include "plugin_collections.h"
#include "stored_settings.h"
#include "terminal_text.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::cli {

int runStoreMode(const StoreCommand& command) {
    // Help and usage errors need no database: one that will not open must not hide them.
    if (const auto answer = answerWithoutTheStore(command, std::cout, std::cerr)) {
        return *answer;
    }

    storage::SqliteStore store;
    const std::filesystem::path file = storage::defaultDatabaseFile();
    if (const core::StoreStatus status = store.open(file); status != core::StoreStatus::ok) {
        std::cerr << "tovalin-cli: cannot open " << inQuotes(core::asUtf8(file)) << ": " << core::toString(status)
                  << " (" << printable(store.lastError()) << ")\n";
        return 2;
    }
    declarePluginCollections(store);

    StoredSettings settings;
    core::StoredConfiguration configuration;
    const core::ConfigStoreStatus loaded = settings.store().load(configuration);
    // A configuration that did not load stays empty: the default rules and folder then apply.
    const core::RecordingSettings recording = core::recordingFrom(groupText(configuration, "recording"));
    StoreCommand withSettings = command;
    if (loaded == core::ConfigStoreStatus::ok) {
        withSettings.retention = {recording.maxAgeDays, recording.maxSizeMegabytes, recording.dropStemsAfterDays,
                                  recording.freeSpaceFloorMegabytes};
        withSettings.lines = configuration.accounts;
        withSettings.dialAccount = core::dialingAccount(configuration);
    }
    return runStoreCommand(withSettings, store, store, store, core::recordingsRoot(recording), std::cout, std::cerr);
}

}  // namespace tovalin::cli
