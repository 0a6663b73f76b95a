#pragma once

#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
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
    // Runs the work with the object offered under the name as T, and holds a withdrawal back until
    // the work is over: a thread other than the one switching plug-ins may call into a plug-in's
    // object while its plug-in is turned off, and the object stays until the call returns. False,
    // and nothing runs, when nothing fit is offered. The work neither withdraws nor uses again; a
    // debug build stops at a withdrawal from inside it, which would wait for itself for ever.
    template <typename T, typename Work>
    bool use(std::string_view name, Work&& work, const VersionRange& range = {}) const {
        const std::shared_lock inUse(uses_);
        T* object = static_cast<T*>(lookUp(name, typeid(T), range));
        if (object == nullptr) {
            return false;
        }
        const WorkUnderWay underWay(*this);
        std::forward<Work>(work)(*object);
        return true;
    }
    // Returns once no use begun before it is still under way.
    void withdraw(std::string_view owner);
    std::vector<ServiceOffer> offered() const;

private:
    // Marks the calling thread as inside a use of this registry for as long as it lives; a
    // withdrawal asks it. Nothing in an optimised build.
    class WorkUnderWay {
    public:
#ifdef NDEBUG
        explicit WorkUnderWay(const ServiceRegistry&) {}
#else
        explicit WorkUnderWay(const ServiceRegistry& registry);
        ~WorkUnderWay();
#endif
        WorkUnderWay(const WorkUnderWay&) = delete;
        WorkUnderWay& operator=(const WorkUnderWay&) = delete;
    };

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    // Shared by the uses under way; a withdrawal takes it alone, once its offers are gone.
    mutable std::shared_mutex uses_;
};

}  // namespace tovalin::container
