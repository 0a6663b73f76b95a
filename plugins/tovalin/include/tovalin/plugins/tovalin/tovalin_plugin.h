#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "tovalin/container/plugin.h"
#include "tovalin/core/telephony/call_history.h"
#include "tovalin/plugins/storage/storage_access.h"
#include "tovalin/plugins/tovalin/engine_host.h"

namespace tovalin::plugins::tovalin {

inline constexpr const char* kCallHistory = "tovalin.calls";
inline constexpr const char* kEngine = "tovalin.engine";

// Starts the telephone at most once, whoever asks: the shell's start-up thread and the plug-in's
// presence may ask together. Looking at the telephone thread is not enough, since it appears only at
// the end of a start; a start under way is remembered, and a stop waits for it to finish, so a late
// start never brings the stack back after it was told to stop.
class TelephoneStarter {
public:
    using Start = std::function<std::optional<std::string>()>;

    // The engine host's own start and stop. failed hears the failure text of a start begun by
    // ensureStarted, on that start's thread, and must not ask this starter for anything. The host
    // must outlive the starter.
    explicit TelephoneStarter(EngineHost& host, std::function<void(const std::string&)> failed = {});
    TelephoneStarter(Start start, std::function<void()> stop, std::function<void(const std::string&)> failed = {});
    // Stops the telephone.
    ~TelephoneStarter();

    TelephoneStarter(const TelephoneStarter&) = delete;
    TelephoneStarter& operator=(const TelephoneStarter&) = delete;

    // Starts on the caller's thread, after a start under way when there is one; nothing when running.
    std::optional<std::string> start();
    // Starts on a thread of its own unless the telephone runs or is starting; returns at once.
    void ensureStarted();
    // Waits for a start or stop under way, then stops the telephone; a start asked for meanwhile waits.
    void stop();
    // True once a start succeeded, until the next stop.
    bool running();
    // The telephone plug-in's presence: true starts the telephone, false stops it.
    std::function<void(bool)> presence();

private:
    std::optional<std::string> startClaimed();

    Start start_;
    std::function<void()> stop_;
    std::function<void(const std::string&)> failed_;
    std::mutex mutex_;
    std::condition_variable settled_;
    bool starting_ = false;
    bool stopping_ = false;
    bool running_ = false;
    std::thread starter_;
};

// Joins the telephone to the container: declares the calls table, offers the store's call history and
// the engine host, and tells the shell through presence when the telephone may run and when it must stop.
class TovalinPlugin : public container::IPlugin {
public:
    // Both are the shell's: engine may be null, then only the call history is offered.
    TovalinPlugin(EngineHost* engine, std::function<void(bool)> presence);
    ~TovalinPlugin() override;

    bool initialize(container::PluginContext& context, std::string& why) override;
    void leaving() override;

private:
    EngineHost* engine;
    std::function<void(bool)> presence;
    core::ICallLog* callHistory = nullptr;
    // Holds the engine host's own connection, so a re-creation of the database closes and reopens it.
    storage::IStorageAccess* attachedTo = nullptr;
};

}  // namespace tovalin::plugins::tovalin
