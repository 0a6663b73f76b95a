#pragma once

#include <QObject>

#include <atomic>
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
#include "answer_within.h"

namespace tovalin::container {
class Host;
}
namespace tovalin::plugins::storage {
class IStorageAccess;
}
namespace tovalin::plugins::tovalin {
class EngineHost;
}
namespace tovalin::shell {
class SettingsControl;
}

namespace tovalin::ui {

// How long the local API waits for work it handed to another thread.
inline constexpr std::chrono::nanoseconds kApiWaitLimit{2'000'000'000};

// What the local API's handlers reach the stores, the engine and the settings through. The runners
// carry the work to the thread that owns what it touches and wait for it at most the limit: an empty
// answer when it had not begun by then, and it then never runs, so an answer that says the phone did
// not answer is never followed by the change. What the work throws is caught on that thread and
// raised again to the runner's caller. The work is held by value: it must own copies of what it
// reads, since the task outlives its caller.
struct ApiDependencies {
    using StoreRunner =
        std::function<std::optional<std::string>(std::function<std::string(core::IContactStore&, core::ICallLog&)>)>;
    using EngineRunner = std::function<std::optional<std::string>(std::function<std::string()>)>;
    using TaxonomyRunner = std::function<std::optional<std::string>(std::function<std::string(core::ITaxonomyStore&)>)>;

    StoreRunner storeRunner;
    EngineRunner engineRunner;
    // May be empty: this build then has no dictionaries.
    TaxonomyRunner taxonomyRunner;
    // These read the engine's state: call them from work given to the engine runner.
    std::function<core::CallController&()> callController;
    std::function<const core::StoredConfiguration&()> configuration;
    std::function<std::string(const std::string&)> registrationState;
    // Null until the settings controller is made.
    std::function<shell::SettingsControl*()> settingsController;
    // Any thread; the reload runs later on the GUI thread.
    std::function<void()> contactsChanged;
    std::function<void()> historyChanged;
    // A secret must not follow an address to another host: a line whose server moved loses its
    // stored password, and the webhook header's secret goes when the webhook's origin moves. Called
    // from engine work in place of the change, which they make on the telephone's loop once the old
    // secret is erased; `made` is told, once and on any thread, whether that happened within the
    // keyring's time. May be empty: the change is then made at once.
    using Move = std::function<void()>;
    using Made = std::function<void(bool inTime)>;
    std::function<void(const core::AccountConfig& before, Move move, Made made)> movePassword;
    std::function<void(Move move, Made made)> moveWebhook;
};

// Hands a task to a thread with handOver and waits for its answer until the limit passes (see
// answerWithin).
template <typename... Args>
std::optional<std::string> runAndWait(const std::function<void(std::function<void(Args...)>)>& handOver,
                                      std::function<std::string(Args...)> work,
                                      std::chrono::nanoseconds limit = kApiWaitLimit) {
    return shell::answerWithin<std::string, Args...>(handOver, std::move(work), limit);
}

// The configuration the hooks show is the one in force once the settings controller exists, else
// the one the engine host loaded.
ApiDependencies apiDependencies(plugins::storage::IStorageAccess& storage, plugins::tovalin::EngineHost& engine,
                                std::function<shell::SettingsControl*()> settingsController, QObject& application,
                                std::function<void()> reloadContacts, std::function<void()> reloadHistory);

// Keeps what depends on other plug-ins in step with the plug-ins running now: the busy lamps are
// armed exactly while the "blf" plug-in is known, has its code and is ready. GUI thread; run at start
// and whenever a plug-in was switched on or off.
void rearmThePlugins(container::Host& host, plugins::tovalin::EngineHost& engine);

}  // namespace tovalin::ui
