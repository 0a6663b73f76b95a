#pragma once

#include <string>
#include <utility>

#include "tovalin/container/service_registry.h"
#include "tovalin/core/processing/no_dictionaries.h"
#include "tovalin/core/processing/processing_stores.h"

namespace tovalin::ui {

// The dictionary store handed to the generator and the pipeline, which are built once although the
// taxonomy plug-in may come and go while the program runs: every call looks "taxonomy.store" up
// again and goes to whatever is offered then, or to a store without dictionaries.
class Vocabulary final : public core::ITaxonomyStore {
public:
    // The registry outlives the vocabulary.
    explicit Vocabulary(container::ServiceRegistry& services);

    core::StoreStatus save(core::TaxonomyEntry& entry) override;
    core::StoreStatus entries(core::TaxonomyKind kind, bool includeRetired,
                              std::vector<core::TaxonomyEntry>& out) override;
    core::StoreStatus entry(core::TaxonomyKind kind, const std::string& code, core::TaxonomyEntry& out) override;
    core::StoreStatus retireEntry(const std::string& id, bool retire) override;
    core::StoreStatus restoreShippedTaxonomy() override;
    core::StoreStatus removeEntry(const std::string& id, bool& retiredInstead) override;
    core::StoreStatus usedCodes(core::TaxonomyKind kind, std::vector<std::string>& out) override;
    core::StoreStatus tags(const std::string& recordingId, std::vector<core::RecordingTag>& out) override;
    core::StoreStatus setTag(const std::string& recordingId, const core::RecordingTag& tag) override;
    core::StoreStatus clearTag(const std::string& recordingId, const std::string& code) override;
    core::StoreStatus clearTagsFrom(const std::string& recordingId, const std::string& templateCode) override;
    core::StoreStatus redFlags(const std::string& recordingId, std::vector<core::RedFlagHit>& out) override;
    core::StoreStatus saveRedFlag(core::RedFlagHit& flag) override;
    core::StoreStatus dismissRedFlag(const std::string& id, bool dismissed) override;
    core::StoreStatus clearRedFlagsFrom(const std::string& recordingId, const std::string& templateCode) override;

private:
    // The store offered now, else the one without dictionaries; never remembered.
    core::ITaxonomyStore& current();

    template <typename Operation, typename... Arguments>
    core::StoreStatus forward(Operation operation, Arguments&&... arguments) {
        return (current().*operation)(std::forward<Arguments>(arguments)...);
    }

    container::ServiceRegistry* services_;
    std::string serviceId_ = "taxonomy.store";
    core::NoDictionaries none_;
};

}  // namespace tovalin::ui
