// A small well-behaved plug-in, built once per id: it needs its requirement's marker, offers its
// own, hears what other kit plug-ins say and says something when it becomes ready.
// KIT_ID names it, KIT_REQUIRES names its one requirement (or is empty), KIT_REFUSES makes its
// initialize refuse.

#include <typeinfo>

#include "kit.h"
#include "tovalin/container/build_key.h"
#include "tovalin/container/plugin.h"
#include "tovalin/container/plugin_entry.h"

namespace {

using namespace tovalin::container;
using testing::IJournal;
using testing::IMarker;
using testing::KitSaid;

Manifest manifest() {
    Manifest made;
    made.id = KIT_ID;
    made.version = Version{1, 0, 0};
    made.name = "Kit " KIT_ID;
    if (std::string_view(KIT_REQUIRES).size() > 0) {
        made.requires_.push_back(Dependency{KIT_REQUIRES, {}});
    }
    return made;
}

class Marker : public IMarker {
public:
    std::string id() const override { return KIT_ID; }
};

class KitPlugin : public IPlugin {
public:
    ~KitPlugin() override { note("destroyed"); }

    bool initialize(PluginContext& context, std::string& reason) override {
        journal_ = static_cast<IJournal*>(context.services.lookUp("test.journal", typeid(IJournal), {}));
        note("initialize");
        if (KIT_REFUSES) {
            reason = "it refuses on purpose";
            return false;
        }
        for (const Dependency& needed : context.manifest.requires_) {
            if (context.services.lookUp(needed.id + ".marker", typeid(IMarker), {}) == nullptr) {
                reason = "there is no marker of " + needed.id;
                return false;
            }
        }
        context.offer<IMarker>(KIT_ID ".marker", Version{1, 0, 0}, &marker_);
        bus_ = &context.bus;
        subscription_ = subscribe<KitSaid>(context.bus, inlineExecutor(),
                                           [this](KitSaid& said) { note("heard " + said.from); });
        return true;
    }

    bool ready(PluginContext& context, std::string&) override {
        note("ready");
        const KitSaid said{KIT_ID};
        context.bus.dispatch(Trace{KitSaid::kName, 1, context.manifest.id, 0, 0}, typeid(KitSaid), &said);
        return true;
    }

    // The bus must not keep a handler whose code goes away with this library.
    void leaving() override {
        note("leaving");
        if (bus_ != nullptr) {
            bus_->unsubscribe(subscription_);
        }
    }

private:
    void note(const std::string& what) {
        if (journal_ != nullptr) {
            journal_->note(KIT_ID, what);
        }
    }

    IJournal* journal_ = nullptr;
    EventBus* bus_ = nullptr;
    std::uint64_t subscription_ = 0;
    Marker marker_;
};

const char* manifestText() {
    static const std::string text = toJson(manifest());
    return text.c_str();
}

IPlugin* create() {
    return new KitPlugin;
}

void destroy(IPlugin* plugin) {
    delete plugin;
}

const PluginEntry kEntry{kPluginInterfaceVersion, TOVALIN_BUILD_KEY_TEXT, &manifestText, &create, &destroy};

}  // namespace

extern "C" const tovalin::container::PluginEntry* tovalin_plugin_entry() {
    return &kEntry;
}
