#include "tovalin/plugins/tovalin/tovalin_plugin.h"

#include <utility>

#include "tovalin/plugins/roster.h"
#include "tovalin/plugins/storage/storage_plugin.h"
#include "tovalin/plugins/tovalin/collections.h"

namespace tovalin::plugins::tovalin {

TelephoneStarter::TelephoneStarter(EngineHost& host, std::function<void(const std::string&)> failed)
    : TelephoneStarter([&host] { return host.start(); }, [&host] { host.stop(); }, std::move(failed)) {}

TelephoneStarter::TelephoneStarter(Start start, std::function<void()> stop,
                                   std::function<void(const std::string&)> failed)
    : start_(std::move(start)), stop_(std::move(stop)), failed_(std::move(failed)) {}

TelephoneStarter::~TelephoneStarter() { stop(); }

std::optional<std::string> TelephoneStarter::start() {
    {
        std::unique_lock lock(mutex_);
        settled_.wait(lock, [this] { return !starting_ && !stopping_; });
        if (running_) {
            return std::nullopt;
        }
        starting_ = true;
    }
    return startClaimed();
}

// Runs the start claimed by setting starting_, outside the lock so that others may ask meanwhile.
std::optional<std::string> TelephoneStarter::startClaimed() {
    std::optional<std::string> failure = start_();
    {
        const std::lock_guard lock(mutex_);
        starting_ = false;
        running_ = !failure.has_value();
    }
    settled_.notify_all();
    return failure;
}

void TelephoneStarter::ensureStarted() {
    std::unique_lock lock(mutex_);
    // A start asked for during a stop comes after it.
    settled_.wait(lock, [this] { return !stopping_; });
    if (starting_ || running_) {
        return;
    }
    starting_ = true;
    // The previous starting thread has settled: all that is left of it is to end.
    if (starter_.joinable()) {
        starter_.join();
    }
    starter_ = std::thread([this] {
        if (std::optional<std::string> failure = startClaimed(); failure && failed_) {
            failed_(*failure);
        }
    });
}

void TelephoneStarter::stop() {
    std::thread finished;
    {
        std::unique_lock lock(mutex_);
        settled_.wait(lock, [this] { return !starting_ && !stopping_; });
        stopping_ = true;
        finished = std::move(starter_);
        running_ = false;
    }
    if (finished.joinable()) {
        finished.join();
    }
    stop_();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = false;
    }
    settled_.notify_all();
}

bool TelephoneStarter::running() {
    const std::lock_guard lock(mutex_);
    return running_;
}

std::function<void(bool)> TelephoneStarter::presence() {
    return [this](bool present) {
        if (present) {
            ensureStarted();
        } else {
            stop();
        }
    };
}

TovalinPlugin::TovalinPlugin(EngineHost* host, std::function<void(bool)> told)
    : engine(host), presence(std::move(told)) {}

TovalinPlugin::~TovalinPlugin() = default;

bool TovalinPlugin::initialize(container::PluginContext& context, std::string& why) {
    storage::IStorageAccess* access = storage::lookUpStorage(context, why);
    if (access == nullptr) {
        return false;
    }
    access->declareCollections(std::string(collectionsOwner), collectionsVersion, std::string(collectionsDdl));
    callHistory = access->history();
    if (!offerStoreOrSay(context, kCallHistory, callHistory, "the store offers no call log", why)) {
        return false;
    }
    if (engine != nullptr && !offerOrSay(context, kEngine, engine, why)) {
        return false;
    }
    if (presence) {
        presence(true);
    }
    if (engine != nullptr && engine->store != nullptr) {
        access->attachConnection(*engine->store);
        attachedTo = access;
    }
    return true;
}

void TovalinPlugin::leaving() {
    if (attachedTo != nullptr) {
        attachedTo->detachConnection(*engine->store);
        attachedTo = nullptr;
    }
    if (presence) {
        presence(false);
    }
}

}  // namespace tovalin::plugins::tovalin
