#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tovalin::container {

// What a publisher tells about one dispatch; the bus fills sequence and subscribers.
struct Trace {
    std::string_view topic;
    std::int32_t version = 0;
    std::string_view publisher;
    std::uint64_t sequence = 0;
    std::uint64_t subscribers = 0;
};

// Typed events between plug-ins and the program. Every subscriber gets its own copy of each
// event through its own executor, so the publisher's event need only live for the call.
// Events match by topic and by type identity; std::type_index compares the mangled names, so
// one event type has one identity in every library, however the libraries were opened.
class EventBus {
public:
    using Task = std::function<void()>;
    using Executor = std::function<void(Task)>;
    using Handler = std::function<void(void*)>;
    using Copier = std::function<std::shared_ptr<void>(const void*)>;
    using Watcher = std::function<void(const Trace&)>;

    struct Subscription {
        std::uint64_t id = 0;
        std::string topic;
        std::type_index type;
        Executor executor;
        Handler handler;
        Copier copier;
        std::atomic<bool> active{true};
    };

    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // 0, and no subscription, when any of the three functions is empty.
    std::uint64_t add(std::string_view topic, const std::type_info& type, Executor executor, Handler handler,
                      Copier copier);
    // Tasks already handed to executors stay, but none of them starts the handler once this
    // returns.
    void unsubscribe(std::uint64_t id);
    // 0 for an empty function, which is never a real id.
    std::uint64_t watch(Watcher watcher);
    void unwatch(std::uint64_t id);
    // Numbers the trace, shows it to every watcher and hands each matching subscriber a copy.
    // Watchers, copiers and executors run on the calling thread with no lock held.
    void dispatch(Trace trace, const std::type_info& type, const void* event);
    std::size_t countFor(std::string_view topic, const std::type_info& type) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Subscription>> subscriptions_;
    std::vector<std::pair<std::uint64_t, Watcher>> watchers_;
    std::uint64_t nextId_ = 1;
    std::atomic<std::uint64_t> dispatchCount_{0};
};

// Runs each task at once on the thread that dispatches.
EventBus::Executor inlineExecutor();

// E carries its topic as the static constant kName and is copyable. The handler gets the
// subscriber's own copy. 0 when the executor or the handler is empty.
template <typename E>
std::uint64_t subscribe(EventBus& bus, EventBus::Executor executor,
                        std::type_identity_t<std::function<void(E&)>> handler) {
    if (!executor || !handler) {
        return 0;
    }
    return bus.add(
        E::kName, typeid(E), std::move(executor),
        [handler = std::move(handler)](void* event) { handler(*static_cast<E*>(event)); },
        [](const void* event) -> std::shared_ptr<void> {
            return std::make_shared<E>(*static_cast<const E*>(event));
        });
}

}  // namespace tovalin::container
