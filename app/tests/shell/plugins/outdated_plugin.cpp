// A back-end plug-in "outdated" as an older release of this container built it: its build key names
// container 1.0.0.
#include "tovalin/container/build_key.h"
#include "tovalin/container/manifest.h"
#include "tovalin/container/plugin.h"
#include "tovalin/container/plugin_entry.h"

namespace {

using namespace tovalin::container;

class Outdated : public IPlugin {
public:
    bool initialize(PluginContext&, std::string&) override { return true; }
};

const char* manifestText() {
    static const std::string text = toJson(Manifest{"outdated", Version{1, 0, 0}, {}, {}, {}, {}, false, false});
    return text.c_str();
}

IPlugin* create() {
    return new Outdated;
}

void destroy(IPlugin* plugin) {
    delete plugin;
}

const PluginEntry kEntry{kPluginInterfaceVersion,
                         "container=1.0.0;compiler=" TOVALIN_COMPILER_TEXT ";stdlib=" TOVALIN_STDLIB_TEXT
                         ";system=" TOVALIN_SYSTEM_TEXT ";machine=" TOVALIN_MACHINE_TEXT,
                         &manifestText, &create, &destroy};

}  // namespace

extern "C" const PluginEntry* tovalin_plugin_entry() {
    return &kEntry;
}
