#include "tovalin/core/processing/no_dictionaries.h"

namespace tovalin::core {

StoreStatus NoDictionaries::save(TaxonomyEntry&) {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::entries(TaxonomyKind, bool, std::vector<TaxonomyEntry>& out) {
    out.clear();
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::entry(TaxonomyKind, const std::string&, TaxonomyEntry&) {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::retireEntry(const std::string&, bool) {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::restoreShippedTaxonomy() {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::removeEntry(const std::string&, bool& retiredInstead) {
    retiredInstead = false;
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::usedCodes(TaxonomyKind, std::vector<std::string>& out) {
    out.clear();
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::tags(const std::string&, std::vector<RecordingTag>& out) {
    out.clear();
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::setTag(const std::string&, const RecordingTag&) {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::clearTag(const std::string&, const std::string&) {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::clearTagsFrom(const std::string&, const std::string&) {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::redFlags(const std::string&, std::vector<RedFlagHit>& out) {
    out.clear();
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::saveRedFlag(RedFlagHit&) {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::dismissRedFlag(const std::string&, bool) {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::clearRedFlagsFrom(const std::string&, const std::string&) {
    return StoreStatus::unavailable;
}

}  // namespace tovalin::core
