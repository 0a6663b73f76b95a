#pragma once

// What every back-end plug-in shares: the version its manifest carries and, for the libraries the
// loader opens, the entry record they hand out.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "tovalin/container/build_key.h"
#include "tovalin/container/manifest.h"
#include "tovalin/container/plugin.h"
#include "tovalin/container/plugin_entry.h"
#include "tovalin/container/version.h"
#include "tovalin/core/foundation/version.h"

namespace tovalin::plugins {

// The program's version; 0.0.0 when its text cannot be read.
inline container::Version programVersion() {
    return container::parseVersion(core::versionString()).value_or(container::Version{});
}

// A manifest of the roster at the program's version; no requirement or suggestion names a version.
inline container::Manifest rosterManifest(std::string id, std::string name, std::string summary,
                                          std::initializer_list<const char*> requires_,
                                          std::initializer_list<const char*> suggests, bool required,
                                          bool ui) {
    container::Manifest manifest;
    manifest.id = std::move(id);
    manifest.name = std::move(name);
    manifest.summary = std::move(summary);
    manifest.version = programVersion();
    for (const char* needed : requires_) {
        manifest.requires_.push_back({needed, {}});
    }
    for (const char* wanted : suggests) {
        manifest.suggests.push_back({wanted, {}});
    }
    manifest.required = required;
    manifest.ui = ui;
    return manifest;
}

// Offers the object at version 1.0.0; when the id is taken, why names it and the answer is false.
template <typename T>
bool offerOrSay(container::PluginContext& context, std::string_view id, T* object, std::string& why) {
    if (context.offer<T>(id, container::Version{1, 0, 0}, object)) {
        return true;
    }
    why = "something else already offers " + std::string(id);
    return false;
}

// Offers a store the storage host handed out; when it handed out none, why says so.
template <typename T>
bool offerStoreOrSay(container::PluginContext& context, std::string_view id, T* store, std::string_view missing,
                     std::string& why) {
    if (store == nullptr) {
        why = missing;
        return false;
    }
    return offerOrSay(context, id, store, why);
}

// The entry record of a library that holds one plug-in class. Its build key is taken where the
// library is compiled, so a library built elsewhere carries its own.
template <typename Plugin, container::Manifest (*manifestOf)()>
struct LoadedPlugin {
    // Made once, on the first call, also when several threads ask at once; kept while the library is.
    static const char* manifestText() {
        static const std::string text = container::toJson(manifestOf());
        return text.c_str();
    }
    static container::IPlugin* create() { return new Plugin; }
    static void destroy(container::IPlugin* plugin) { delete plugin; }

    static constexpr container::PluginEntry entry{container::kPluginInterfaceVersion, TOVALIN_BUILD_KEY_TEXT,
                                                  &manifestText, &create, &destroy};
};

}  // namespace tovalin::plugins
