#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/container/event_bus.h"
#include "tovalin/container/plugin.h"
#include "tovalin/container/plugin_registry.h"
#include "tovalin/container/service_registry.h"
#include "tovalin/container/settings.h"

namespace tovalin::container {

// The container's top object: it owns the plug-in registry, the event bus, the service registry
// and the settings document, and drives the plug-ins. It takes no lock: one thread drives it,
// and the plug-ins' operations run on that thread.
class Host {
public:
    struct LiveChange {
        // Ids turned on or off, in the order of the change.
        std::vector<std::string> changed;
        // Why nothing was turned on or off, in English; empty when the call did what was asked.
        std::string problem;
        // The same for an interface to word (`ProblemCode`).
        ProblemCode problemCode = ProblemCode::none;
        std::vector<std::string> problemArguments;
    };

    // Registered plug-ins by state after start; waiting ones are not counted.
    struct Tally {
        std::uint64_t ready = 0;
        std::uint64_t disabled = 0;
        std::uint64_t blocked = 0;
        std::uint64_t failed = 0;
        std::uint64_t cycle = 0;
    };

    // A host without a settings document.
    explicit Host(LogFunction log);
    // Loads the settings document at once; an older whole-file document becomes olderOwner's
    // section when olderOwner is not empty.
    Host(LogFunction log, std::filesystem::path settingsFile, Protection protect, std::string olderOwner);
    // Leaves first when that has not been done; never deletes a plug-in.
    ~Host();

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    void write(Severity severity, std::string_view component, std::string_view message) const;

    // Also after start: the new plug-in then waits until it is turned on.
    AddProblem add(Manifest manifest, IPlugin* plugin);
    bool attach(std::string_view id, IPlugin* plugin);
    // Only before start.
    bool disable(std::string_view id);

    // Applies the disabled list, resolves, initialises in start order, then makes each ready.
    // Called once.
    Tally start();
    // One line per plug-in of the start order, then one per plug-in that is not ready.
    std::vector<std::string> describe() const;
    // The plug-ins running now, in the order they started.
    const std::vector<std::string>& started() const { return started_; }
    // Turns one plug-in on; what it requires must be running already.
    LiveChange activate(std::string_view id);
    // Turns the plug-in and everything that requires it off, last started first.
    LiveChange deactivate(std::string_view id);
    // Stops every started plug-in, last started first. Later calls do nothing.
    void leave();

    // Members are declared in this order so that the contexts go before the settings, the
    // registries and the bus they point to.
private:
    LogFunction log_;

public:
    EventBus bus;
    ServiceRegistry services;
    PluginRegistry registry;
    // Null when the host was made without a settings file.
    std::unique_ptr<Settings> settings;
    // How loading the settings document went; not found when there is none.
    SettingsStatus settingsStatus = SettingsStatus::notFound;

private:
    std::unique_ptr<PluginContext> makeContext(const Entry& entry);
    void initializeInStartOrder();
    void makeStartedReady();
    Tally count() const;
    std::size_t positionOf(std::string_view id) const;
    void dropStarted(std::size_t position);

    std::vector<std::unique_ptr<PluginContext>> contexts_;
    std::vector<std::string> started_;
    std::uint64_t busWatch_ = 0;
    bool hasStarted_ = false;
    bool hasLeft_ = false;
};

}  // namespace tovalin::container
