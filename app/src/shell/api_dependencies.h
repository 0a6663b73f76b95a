#pragma once

#include <QObject>

#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "tovalin/core/processing/processing_stores.h"
#include "tovalin/core/settings/setting_changes.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/core/telephony/call_controller.h"
#include "tovalin/core/telephony/call_history.h"
#include "tovalin/core/telephony/contact_book.h"
#include "tovalin/core/telephony/registration.h"

namespace tovalin::container {
class Host;
}
namespace tovalin::plugins::storage {
class IStorageAccess;
}
namespace tovalin::plugins::tovalin {
class EngineHost;
}

namespace tovalin::ui {

// How long the local API waits for work it handed to another thread.
inline constexpr std::chrono::nanoseconds kApiWaitLimit{2'000'000'000};

// What the local API's handlers reach the stores, the engine and the settings through. The runners
// carry the work to the thread that owns what it touches and wait for it at most the limit: an empty
// answer when it did not finish in time (it still runs, and its late result is thrown away). What the
// work throws is caught on that thread and raised again to the runner's caller. The work is held by
// value: it must own copies of what it reads, since it may run after its caller has moved on.
struct ApiDependencies {
    std::function<std::optional<std::string>(std::function<std::string(core::IContactStore&, core::ICallLog&)>)>
        storeRunner;
    std::function<std::optional<std::string>(std::function<std::string()>)> engineRunner;
    std::function<std::optional<std::string>(std::function<std::string(core::ITaxonomyStore&)>)> taxonomyRunner;
    // These read the engine's state: call them from work given to the engine runner.
    std::function<core::CallController&()> callController;
    std::function<const core::StoredConfiguration&()> configuration;
    std::function<std::string(const std::string&)> registrationState;
    std::function<core::SettingsController*()> settingsController;
    // Any thread; the reload runs later on the GUI thread.
    std::function<void()> contactsChanged;
    std::function<void()> historyChanged;
};

// Hands a task to a thread with handOver and waits for its answer until the limit passes.
template <typename... Args>
std::optional<std::string> runAndWait(const std::function<void(std::function<void(Args...)>)>& handOver,
                                      std::function<std::string(Args...)> work,
                                      std::chrono::nanoseconds limit = kApiWaitLimit) {
    auto promise = std::make_shared<std::promise<std::string>>();
    std::future<std::string> answer = promise->get_future();
    handOver([promise, work = std::move(work)](Args... args) {
        // Nothing may leave a task: the thread that runs it has no one to catch it.
        try {
            promise->set_value(work(args...));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    if (answer.wait_until(std::chrono::steady_clock::now() + limit) != std::future_status::ready) {
        return std::nullopt;
    }
    return answer.get();
}

ApiDependencies apiDependencies(plugins::storage::IStorageAccess& storage, plugins::tovalin::EngineHost& engine,
                                std::function<core::SettingsController*()> settingsController, QObject& application,
                                std::function<void()> reloadContacts, std::function<void()> reloadHistory);

// Keeps what depends on other plug-ins in step with the plug-ins running now: the busy lamps are
// armed exactly while the "blf" plug-in is known, has its code and is ready. GUI thread; run at start
// and whenever a plug-in was switched on or off.
void rearmThePlugins(container::Host& host, plugins::tovalin::EngineHost& engine);

}  // namespace tovalin::ui
