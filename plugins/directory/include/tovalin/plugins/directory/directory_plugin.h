#pragma once

#include <string>

#include "tovalin/container/manifest.h"
#include "tovalin/container/plugin.h"
#include "tovalin/core/telephony/contact_book.h"

namespace tovalin::plugins::directory {

inline constexpr const char* kContactStore = "directory.contacts";

container::Manifest directoryManifest();

// Declares the address book and offers the storage host's contact store.
class DirectoryPlugin : public container::IPlugin {
public:
    bool initialize(container::PluginContext& context, std::string& why) override;

private:
    core::IContactStore* contacts = nullptr;
};

}  // namespace tovalin::plugins::directory
