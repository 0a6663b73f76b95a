// A plug-in "misfit" 1.0.0 whose entry record is wrong in the way MISFIT_KIND says.

#include "tovalin/container/build_key.h"
#include "tovalin/container/plugin.h"
#include "tovalin/container/plugin_entry.h"

#define MISFIT_OTHER_COMPILER 1
#define MISFIT_WITH_QT 2
#define MISFIT_OTHER_INTERFACE 3
#define MISFIT_NO_RECORD 4
#define MISFIT_NO_CREATE 5
#define MISFIT_MAKES_NOTHING 6

namespace {

using namespace tovalin::container;

class Misfit : public IPlugin {
public:
    bool initialize(PluginContext&, std::string&) override { return true; }
};

const char* manifestText() {
    static const std::string text =
        toJson(Manifest{"misfit", Version{1, 0, 0}, {}, {}, {}, {}, false, false});
    return text.c_str();
}

[[maybe_unused]] IPlugin* create() {
#if MISFIT_KIND == MISFIT_MAKES_NOTHING
    return nullptr;
#else
    return new Misfit;
#endif
}

void destroy(IPlugin* plugin) {
    delete plugin;
}

#if MISFIT_KIND == MISFIT_OTHER_COMPILER
constexpr const char* kKey =
    "container=" TOVALIN_CONTAINER_VERSION_TEXT ";compiler=elsewhere-1.0;stdlib=" TOVALIN_STDLIB_TEXT
    ";system=" TOVALIN_SYSTEM_TEXT ";machine=" TOVALIN_MACHINE_TEXT;
#elif MISFIT_KIND == MISFIT_WITH_QT
constexpr const char* kKey = TOVALIN_BUILD_KEY_TEXT ";qt=6.4.2";
#else
constexpr const char* kKey = TOVALIN_BUILD_KEY_TEXT;
#endif

#if MISFIT_KIND == MISFIT_OTHER_INTERFACE
constexpr std::int32_t kInterface = 2;
#else
constexpr std::int32_t kInterface = kPluginInterfaceVersion;
#endif

// A plug-in without a record leaves it unused.
#if MISFIT_KIND == MISFIT_NO_CREATE
[[maybe_unused]] const PluginEntry kEntry{kInterface, kKey, &manifestText, nullptr, &destroy};
#else
[[maybe_unused]] const PluginEntry kEntry{kInterface, kKey, &manifestText, &create, &destroy};
#endif

}  // namespace

extern "C" const tovalin::container::PluginEntry* tovalin_plugin_entry() {
#if MISFIT_KIND == MISFIT_NO_RECORD
    return nullptr;
#else
    return &kEntry;
#endif
}
