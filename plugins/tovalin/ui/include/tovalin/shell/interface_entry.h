#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

#include "tovalin/container/build_key.h"

namespace tovalin::shell {

class UiRegistry;

// The record that an interface library opened at run time hands out through
// tovalin_plugin_ui_entry. The program reading it was built apart from the library, so its layout
// is fixed: the contract is a 32-bit number in an 8-byte slot.
struct UiPluginEntry {
    std::int32_t contract;
    // The library's build facts as "key=value" pairs joined by ';'; null reads as the empty text.
    const char* buildSignature;
    // The plug-in id the library belongs to.
    const char* name;
    void (*contribute)(UiRegistry& registry);
};

static_assert(offsetof(UiPluginEntry, contract) == 0);
static_assert(offsetof(UiPluginEntry, buildSignature) == 8);
static_assert(offsetof(UiPluginEntry, name) == 16);
static_assert(offsetof(UiPluginEntry, contribute) == 24);

// The version of the record this program reads.
inline constexpr std::int32_t kUiContractVersion = 1;
inline constexpr const char* kUiEntryName = "tovalin_plugin_ui_entry";
using UiEntryFunction = const UiPluginEntry* (*)();

}  // namespace tovalin::shell

// The back-end build key with the Qt the library was compiled against, taken where the library is
// compiled, so a library built elsewhere carries its own.
#define TOVALIN_UI_BUILD_SIGNATURE_TEXT TOVALIN_BUILD_KEY_TEXT ";qt=" QT_VERSION_STR

// Declared here so that an interface library's definition is checked against the contract.
extern "C" const tovalin::shell::UiPluginEntry* tovalin_plugin_ui_entry();
