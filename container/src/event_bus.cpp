#include "tovalin/container/event_bus.h"

#include <algorithm>

namespace tovalin::container {

std::uint64_t EventBus::add(std::string_view topic, const std::type_info& type, Executor executor,
                            Handler handler, Copier copier) {
    if (!executor || !handler || !copier) {
        return 0;
    }
    // Braces straight into new: the atomic flag makes a subscription immovable.
    std::shared_ptr<Subscription> subscription(new Subscription{0, std::string(topic), std::type_index(type),
                                                                std::move(executor), std::move(handler),
                                                                std::move(copier)});
    std::lock_guard lock(mutex_);
    subscription->id = nextId_++;
    subscriptions_.push_back(subscription);
    return subscription->id;
}

void EventBus::unsubscribe(std::uint64_t id) {
    if (id == 0) {
        return;
    }
    std::lock_guard lock(mutex_);
    std::erase_if(subscriptions_, [id](const std::shared_ptr<Subscription>& subscription) {
        if (subscription->id != id) {
            return false;
        }
        subscription->active = false;
        return true;
    });
}

std::uint64_t EventBus::watch(Watcher watcher) {
    if (!watcher) {
        return 0;
    }
    std::lock_guard lock(mutex_);
    const std::uint64_t id = nextId_++;
    watchers_.emplace_back(id, std::move(watcher));
    return id;
}

void EventBus::unwatch(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(watchers_, [id](const auto& watcher) { return watcher.first == id; });
}

void EventBus::dispatch(Trace trace, const std::type_info& type, const void* event) {
    trace.sequence = dispatchCount_.fetch_add(1) + 1;
    const std::type_index identity(type);
    std::vector<std::shared_ptr<Subscription>> matching;
    std::vector<Watcher> watchers;
    {
        std::lock_guard lock(mutex_);
        for (const auto& subscription : subscriptions_) {
            if (subscription->type == identity && subscription->topic == trace.topic) {
                matching.push_back(subscription);
            }
        }
        for (const auto& watcher : watchers_) {
            watchers.push_back(watcher.second);
        }
    }
    trace.subscribers = matching.size();
    for (const Watcher& watcher : watchers) {
        watcher(trace);
    }
    for (const auto& subscription : matching) {
        if (!subscription->active) {
            continue;
        }
        std::shared_ptr<void> copy = subscription->copier(event);
        subscription->executor([subscription, copy = std::move(copy)] {
            if (subscription->active) {
                subscription->handler(copy.get());
            }
        });
    }
}

std::size_t EventBus::countFor(std::string_view topic, const std::type_info& type) const {
    const std::type_index identity(type);
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(subscriptions_.begin(), subscriptions_.end(), [&](const auto& subscription) {
            return subscription->type == identity && subscription->topic == topic;
        }));
}

EventBus::Executor inlineExecutor() {
    return [](EventBus::Task task) { task(); };
}

}  // namespace tovalin::container
