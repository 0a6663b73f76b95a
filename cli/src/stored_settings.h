#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tovalin/container/settings.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/stored_configuration.h"

namespace tovalin::cli {

// The settings as the desktop program keeps them: the container's one settings document, read at
// once, and the telephone's configuration store over the owners' sections of it.
class StoredSettings {
public:
    StoredSettings();
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    core::ConfigStore& store() { return store_; }
    // The settings document, for messages.
    std::filesystem::path file() const { return store_.filePath(); }

private:
    container::Settings document_;
    core::ConfigStore store_;
};

using core::groupText;

}  // namespace tovalin::cli
