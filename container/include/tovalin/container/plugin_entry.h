#pragma once

#include <cstddef>
#include <cstdint>

namespace tovalin::container {

class IPlugin;

// The record that a back-end plug-in library hands out through tovalin_plugin_entry. Separately
// built libraries share it, so its layout is fixed.
struct PluginEntry {
    std::int32_t interfaceVersion;
    // The library's build key text; null reads as the empty text.
    const char* buildKey;
    // The library's manifest in its JSON form, valid while the library is open.
    const char* (*manifestText)();
    // A new instance, or null when it cannot make one.
    IPlugin* (*create)();
    // Deletes an instance that create made; ignores null.
    void (*destroy)(IPlugin*);
};

static_assert(offsetof(PluginEntry, interfaceVersion) == 0);
static_assert(offsetof(PluginEntry, buildKey) == 8);
static_assert(offsetof(PluginEntry, manifestText) == 16);
static_assert(offsetof(PluginEntry, create) == 24);
static_assert(offsetof(PluginEntry, destroy) == 32);

// The version of the record this container reads.
inline constexpr std::int32_t kPluginInterfaceVersion = 1;
// The C function every back-end plug-in library exports.
inline constexpr const char* kPluginEntryName = "tovalin_plugin_entry";
using PluginEntryFunction = const PluginEntry* (*)();

}  // namespace tovalin::container

// Declared here so that a plug-in's definition is checked against the contract.
extern "C" const tovalin::container::PluginEntry* tovalin_plugin_entry();
