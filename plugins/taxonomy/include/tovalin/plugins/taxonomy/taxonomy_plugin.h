#pragma once

#include <string>

#include "tovalin/container/manifest.h"
#include "tovalin/container/plugin.h"
#include "tovalin/core/processing/processing_stores.h"

namespace tovalin::plugins::taxonomy {

inline constexpr const char* kTaxonomyStore = "taxonomy.store";
inline constexpr const char* kAnnouncer = "taxonomy.announcer";

namespace events {

// Some dictionary changed; whoever shows or caches one reads it again.
struct DictionariesChanged {
    static constexpr const char* kName = "taxonomy.changed";
};

}  // namespace events

// Whoever changes a dictionary tells the rest of the system through this.
// Its type is known by name in every library that uses it, so it needs no home library.
class IDictionaryAnnouncer {
public:
    virtual ~IDictionaryAnnouncer() = default;
    virtual void announceChange() = 0;
};

container::Manifest taxonomyManifest();

// Declares the dictionaries, asks for the shipped ones, offers the storage host's taxonomy store
// and announces changes on the event bus.
class TaxonomyPlugin : public container::IPlugin, public IDictionaryAnnouncer {
public:
    bool initialize(container::PluginContext& context, std::string& why) override;
    // Does nothing before initialize; safe from any thread.
    void announceChange() override;

private:
    core::ITaxonomyStore* store = nullptr;
    container::PluginContext* context = nullptr;
};

}  // namespace tovalin::plugins::taxonomy
