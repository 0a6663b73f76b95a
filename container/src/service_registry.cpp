#include "tovalin/container/service_registry.h"

#include <algorithm>
#include <cassert>

namespace tovalin::container {

#ifndef NDEBUG
namespace {

// The registries whose use the calling thread is inside, innermost last.
thread_local std::vector<const ServiceRegistry*> usesUnderWay;

bool insideAUseOf(const ServiceRegistry& registry) {
    return std::find(usesUnderWay.begin(), usesUnderWay.end(), &registry) != usesUnderWay.end();
}

}  // namespace

ServiceRegistry::WorkUnderWay::WorkUnderWay(const ServiceRegistry& registry) {
    usesUnderWay.push_back(&registry);
}

ServiceRegistry::WorkUnderWay::~WorkUnderWay() {
    usesUnderWay.pop_back();
}
#endif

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
    // The use holds what the withdrawal waits for: it would never return.
    assert(!insideAUseOf(*this) && "a use of the service registry withdrew from inside its own work");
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
