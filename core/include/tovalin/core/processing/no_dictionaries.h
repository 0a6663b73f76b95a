#pragma once

#include "tovalin/core/processing/processing_stores.h"

namespace tovalin::core {

// A dictionary store that holds no dictionaries: every operation answers unavailable, and the lists
// it is asked to fill come back empty, so a caller sees "no dictionaries" rather than stale ones.
class NoDictionaries final : public ITaxonomyStore {
public:
    StoreStatus save(TaxonomyEntry& entry) override;
    StoreStatus entries(TaxonomyKind kind, bool includeRetired, std::vector<TaxonomyEntry>& out) override;
    StoreStatus entry(TaxonomyKind kind, const std::string& code, TaxonomyEntry& out) override;
    StoreStatus retireEntry(const std::string& id, bool retire) override;
    StoreStatus restoreShippedTaxonomy() override;
    StoreStatus removeEntry(const std::string& id, bool& retiredInstead) override;
    StoreStatus usedCodes(TaxonomyKind kind, std::vector<std::string>& out) override;
    StoreStatus tags(const std::string& recordingId, std::vector<RecordingTag>& out) override;
    StoreStatus setTag(const std::string& recordingId, const RecordingTag& tag) override;
    StoreStatus clearTag(const std::string& recordingId, const std::string& code) override;
    StoreStatus clearTagsFrom(const std::string& recordingId, const std::string& templateCode) override;
    StoreStatus redFlags(const std::string& recordingId, std::vector<RedFlagHit>& out) override;
    StoreStatus saveRedFlag(RedFlagHit& flag) override;
    StoreStatus dismissRedFlag(const std::string& id, bool dismissed) override;
    StoreStatus clearRedFlagsFrom(const std::string& recordingId, const std::string& templateCode) override;
};

}  // namespace tovalin::core
