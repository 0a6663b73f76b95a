#pragma once

// The settings, and the recordings folder they name, as a plug-in finds them.

#include <filesystem>
#include <string_view>

#include "tovalin/container/settings.h"
#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/core/settings/stored_configuration.h"

namespace tovalin::plugins {

// The settings as they stand at this moment: those of the host's shared settings document when it
// keeps one, else those of the settings file every program shares. Read at each use, so that a
// change in the settings is followed at once.
inline core::StoredConfiguration currentConfiguration(const container::Settings* settings) {
    if (settings == nullptr) {
        container::Settings file(core::defaultSettingsFile(), container::noProtection());
        file.adoptOlderDocumentsAs("didazuro");
        (void)file.load();
        return currentConfiguration(&file);
    }
    core::StoredConfiguration stored;
    const auto reader = [settings](std::string_view owner) { return settings->section(owner); };
    if (core::ConfigStore::readSections(reader, core::defaultConfigLayout(), stored, settings->owners()) ==
        core::ConfigStoreStatus::notFound) {
        // A document of the form written before owners had sections, kept whole under the older owner.
        (void)core::ConfigStore::read(settings->section("didazuro"), core::defaultConfigLayout(), stored);
    }
    return stored;
}

// The recordings root the recording settings name at this moment; rows name their files relative to it.
inline std::filesystem::path currentRecordingsRoot(const container::Settings* settings) {
    return core::recordingsRoot(
        core::recordingFrom(core::groupText(currentConfiguration(settings), "recording")));
}

}  // namespace tovalin::plugins
