#include "tovalin/container/service_registry.h"

#include <algorithm>

namespace tovalin::container {

bool ServiceRegistry::record(ServiceOffer offer, const std::type_info& type, void* object) {
    std::lock_guard lock(mutex_);
    const bool taken = std::any_of(entries_.begin(), entries_.end(),
                                   [&](const Entry& entry) { return entry.offer.name == offer.name; });
    if (taken) {
        return false;
    }
    entries_.push_back(Entry{std::move(offer), std::type_index(type), object});
    return true;
}

void* ServiceRegistry::lookUp(std::string_view name, const std::type_info& type,
                              const VersionRange& range) const {
    std::lock_guard lock(mutex_);
    const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& candidate) { return candidate.offer.name == name; });
    if (entry == entries_.end() || entry->type != std::type_index(type) ||
        !range.allows(entry->offer.version)) {
        return nullptr;
    }
    return entry->object;
}

void ServiceRegistry::withdraw(std::string_view owner) {
    {
        std::lock_guard lock(mutex_);
        std::erase_if(entries_, [&](const Entry& entry) { return entry.offer.owner == owner; });
    }
    // A use that found one of them before it went ends first: the owner takes its objects down next.
    const std::unique_lock waited(uses_);
}

std::vector<ServiceOffer> ServiceRegistry::offered() const {
    std::lock_guard lock(mutex_);
    std::vector<ServiceOffer> offers;
    offers.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        offers.push_back(entry.offer);
    }
    return offers;
}

}  // namespace tovalin::container
