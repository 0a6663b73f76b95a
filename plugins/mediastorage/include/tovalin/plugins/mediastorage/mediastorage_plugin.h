#pragma once

#include <string>

#include "tovalin/container/manifest.h"
#include "tovalin/container/plugin.h"
#include "tovalin/core/recording/recording_records.h"

namespace tovalin::plugins::mediastorage {

inline constexpr const char* kRecordingStore = "mediastorage.recordings";

container::Manifest mediaStorageManifest();

// Declares the library of conversations and offers the storage host's recording store.
class MediaStoragePlugin : public container::IPlugin {
public:
    bool initialize(container::PluginContext& context, std::string& why) override;

private:
    core::IRecordingStore* recordings = nullptr;
};

}  // namespace tovalin::plugins::mediastorage
