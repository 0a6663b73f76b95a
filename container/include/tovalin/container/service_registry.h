#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "tovalin/container/version.h"

namespace tovalin::container {

struct ServiceOffer {
    std::string name;
    Version version;
    std::string owner;

    friend bool operator==(const ServiceOffer&, const ServiceOffer&) = default;
};

// Objects that plug-ins hand to each other, by service id, interface type and version. It owns
// none of them. Types match by std::type_index, which compares mangled names, so an interface
// has one identity in every library of the program.
class ServiceRegistry {
public:
    struct Entry {
        ServiceOffer offer;
        std::type_index type;
        void* object = nullptr;
    };

    ServiceRegistry() = default;
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    // False, and nothing changes, when the name is taken, whoever took it.
    bool record(ServiceOffer offer, const std::type_info& type, void* object);
    // Null unless the entry of that name has this type and a version in the range.
    void* lookUp(std::string_view name, const std::type_info& type, const VersionRange& range) const;
    void withdraw(std::string_view owner);
    std::vector<ServiceOffer> offered() const;

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace tovalin::container
