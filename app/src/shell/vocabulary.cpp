#include "vocabulary.h"

#include <typeinfo>

namespace tovalin::ui {

using core::ITaxonomyStore;
using core::StoreStatus;

Vocabulary::Vocabulary(container::ServiceRegistry& services) : services_(&services) {}

ITaxonomyStore& Vocabulary::current() {
    auto* offered = static_cast<ITaxonomyStore*>(services_->lookUp(serviceId_, typeid(ITaxonomyStore), {}));
    return offered != nullptr ? *offered : none_;
}

StoreStatus Vocabulary::save(core::TaxonomyEntry& entry) {
    return forward(&ITaxonomyStore::save, entry);
}

StoreStatus Vocabulary::entries(core::TaxonomyKind kind, bool includeRetired, std::vector<core::TaxonomyEntry>& out) {
    return forward(&ITaxonomyStore::entries, kind, includeRetired, out);
}

StoreStatus Vocabulary::entry(core::TaxonomyKind kind, const std::string& code, core::TaxonomyEntry& out) {
    return forward(&ITaxonomyStore::entry, kind, code, out);
}

StoreStatus Vocabulary::retireEntry(const std::string& id, bool retire) {
    return forward(&ITaxonomyStore::retireEntry, id, retire);
}

StoreStatus Vocabulary::restoreShippedTaxonomy() {
    return forward(&ITaxonomyStore::restoreShippedTaxonomy);
}

StoreStatus Vocabulary::removeEntry(const std::string& id, bool& retiredInstead) {
    return forward(&ITaxonomyStore::removeEntry, id, retiredInstead);
}

StoreStatus Vocabulary::usedCodes(core::TaxonomyKind kind, std::vector<std::string>& out) {
    return forward(&ITaxonomyStore::usedCodes, kind, out);
}

StoreStatus Vocabulary::tags(const std::string& recordingId, std::vector<core::RecordingTag>& out) {
    return forward(&ITaxonomyStore::tags, recordingId, out);
}

StoreStatus Vocabulary::setTag(const std::string& recordingId, const core::RecordingTag& tag) {
    return forward(&ITaxonomyStore::setTag, recordingId, tag);
}

StoreStatus Vocabulary::clearTag(const std::string& recordingId, const std::string& code) {
    return forward(&ITaxonomyStore::clearTag, recordingId, code);
}

StoreStatus Vocabulary::clearTagsFrom(const std::string& recordingId, const std::string& templateCode) {
    return forward(&ITaxonomyStore::clearTagsFrom, recordingId, templateCode);
}

StoreStatus Vocabulary::redFlags(const std::string& recordingId, std::vector<core::RedFlagHit>& out) {
    return forward(&ITaxonomyStore::redFlags, recordingId, out);
}

StoreStatus Vocabulary::saveRedFlag(core::RedFlagHit& flag) {
    return forward(&ITaxonomyStore::saveRedFlag, flag);
}

StoreStatus Vocabulary::dismissRedFlag(const std::string& id, bool dismissed) {
    return forward(&ITaxonomyStore::dismissRedFlag, id, dismissed);
}

StoreStatus Vocabulary::clearRedFlagsFrom(const std::string& recordingId, const std::string& templateCode) {
    return forward(&ITaxonomyStore::clearRedFlagsFrom, recordingId, templateCode);
}

}  // namespace tovalin::ui
