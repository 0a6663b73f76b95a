#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "tovalin/container/event_bus.h"
#include "tovalin/container/manifest.h"
#include "tovalin/container/service_registry.h"
#include "tovalin/container/settings.h"

namespace tovalin::container {

// The container's message level; the program writes each at the core log level of that name.
enum class Severity : std::int32_t {
    error = 0,
    warning = 1,
    info = 2,
    trace = 3,
};

std::string_view toString(Severity severity);

// Where the container writes its messages: a level, a component and the text.
using LogFunction = std::function<void(Severity, std::string_view, std::string_view)>;

// What a started plug-in gets from the host. Its address stays put until the plug-in leaves,
// so a plug-in may keep it.
struct PluginContext {
    // Its id owns the plug-in's offers and publishes its events.
    Manifest manifest;
    EventBus& bus;
    ServiceRegistry& services;
    // Null when the host has no settings document.
    Settings* settings = nullptr;

    // Records the object under this plug-in's id; false, and nothing recorded, for null.
    template <typename T>
    bool offer(std::string_view id, Version version, T* object) {
        if (object == nullptr) {
            return false;
        }
        return services.record(ServiceOffer{std::string(id), version, manifest.id}, typeid(T),
                               const_cast<void*>(static_cast<const void*>(object)));
    }
};

// What every plug-in implements. All three operations run on the thread that drives the host.
class IPlugin {
public:
    virtual ~IPlugin();
    // Set up, offer services, look up what it requires. On false it may say why in reason.
    virtual bool initialize(PluginContext& context, std::string& reason) = 0;
    // Once everything of the start order is initialised, right after initialize when turned
    // on at run time, and again whenever a plug-in it suggests is turned on.
    virtual bool ready(PluginContext& context, std::string& reason);
    // It is being stopped and must let go of what it took; its offers go right after.
    virtual void leaving();
};

}  // namespace tovalin::container
