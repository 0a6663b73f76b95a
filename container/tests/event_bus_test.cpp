#include "tovalin/container/event_bus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace tovalin::container {
namespace {

struct DictionariesChanged {
    static constexpr const char* kName = "taxonomy.changed";
    std::string language;
};

// Same topic, another type.
struct Impostor {
    static constexpr const char* kName = "taxonomy.changed";
    std::string language;
};

struct RecordingFinished {
    static constexpr const char* kName = "recording.finished";
    int seconds = 0;
};

// Holds tasks until the test runs them, as an executor of another thread would.
struct Queue {
    EventBus::Executor executor() {
        return [this](EventBus::Task task) { tasks.push_back(std::move(task)); };
    }
    void runAll() {
        auto taken = std::move(tasks);
        tasks.clear();
        for (auto& task : taken) {
            task();
        }
    }
    std::vector<EventBus::Task> tasks;
};

template <typename E>
void publish(EventBus& bus, const E& event, std::string_view publisher = "taxonomy") {
    bus.dispatch(Trace{E::kName, 1, publisher, 77, 99}, typeid(E), &event);
}

TEST(EventBus, SubscriptionsAndWatchersShareOneCounterFromOne) {
    EventBus bus;
    EXPECT_EQ(bus.watch([](const Trace&) {}), 1u);
    EXPECT_EQ(subscribe<DictionariesChanged>(bus, inlineExecutor(), [](DictionariesChanged&) {}), 2u);
    EXPECT_EQ(bus.watch([](const Trace&) {}), 3u);
    EXPECT_EQ(bus.watch(nullptr), 0u);
    EXPECT_EQ(bus.add("x", typeid(int), inlineExecutor(), nullptr, nullptr), 0u);
    EXPECT_EQ(subscribe<DictionariesChanged>(bus, inlineExecutor(), [](DictionariesChanged&) {}), 4u);
}

TEST(EventBus, NumbersEveryDispatchWhateverThePublisherPutThere) {
    EventBus bus;
    std::vector<Trace> seen;
    bus.watch([&](const Trace& trace) { seen.push_back(trace); });
    for (int i = 0; i < 3; ++i) {
        publish(bus, DictionariesChanged{"fr"});
    }
    ASSERT_EQ(seen.size(), 3u);
    for (std::uint64_t i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].sequence, i + 1);
        EXPECT_EQ(seen[i].subscribers, 0u);
        EXPECT_EQ(seen[i].topic, "taxonomy.changed");
        EXPECT_EQ(seen[i].publisher, "taxonomy");
        EXPECT_EQ(seen[i].version, 1);
    }
}

TEST(EventBus, MatchesTopicAndTypeTogether) {
    EventBus bus;
    int heard = 0;
    subscribe<DictionariesChanged>(bus, inlineExecutor(), [&](DictionariesChanged&) { ++heard; });
    std::vector<std::uint64_t> counts;
    bus.watch([&](const Trace& trace) { counts.push_back(trace.subscribers); });

    publish(bus, Impostor{"fr"});
    publish(bus, RecordingFinished{3});
    DictionariesChanged wrongTopic{"fr"};
    bus.dispatch(Trace{"taxonomy.changes", 1, "taxonomy"}, typeid(DictionariesChanged), &wrongTopic);
    EXPECT_EQ(heard, 0);
    publish(bus, DictionariesChanged{"fr"});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(counts, (std::vector<std::uint64_t>{0, 0, 0, 1}));
    EXPECT_EQ(bus.countFor("taxonomy.changed", typeid(Impostor)), 0u);
}

TEST(EventBus, EverySubscriberGetsItsOwnCopy) {
    EventBus bus;
    std::vector<std::string> seen;
    const auto changeIt = [&](DictionariesChanged& event) {
        seen.push_back(event.language);
        event.language = "changed";
    };
    subscribe<DictionariesChanged>(bus, inlineExecutor(), changeIt);
    subscribe<DictionariesChanged>(bus, inlineExecutor(), changeIt);
    EXPECT_EQ(bus.countFor("taxonomy.changed", typeid(DictionariesChanged)), 2u);

    const DictionariesChanged event{"de"};
    publish(bus, event);
    EXPECT_EQ(seen, (std::vector<std::string>{"de", "de"}));
    EXPECT_EQ(event.language, "de");
}

TEST(EventBus, TheCopyOutlivesThePublishersEvent) {
    EventBus bus;
    Queue queue;
    std::string heard;
    subscribe<DictionariesChanged>(bus, queue.executor(),
                                   [&](DictionariesChanged& event) { heard = event.language; });
    {
        const DictionariesChanged shortLived{"pt-BR"};
        publish(bus, shortLived);
    }
    EXPECT_EQ(heard, "");
    queue.runAll();
    EXPECT_EQ(heard, "pt-BR");
}

TEST(EventBus, UnsubscribingBeforeTheQueueRunsMeansTheEventIsNeverSeen) {
    EventBus bus;
    Queue queue;
    int heard = 0;
    const auto id =
        subscribe<DictionariesChanged>(bus, queue.executor(), [&](DictionariesChanged&) { ++heard; });
    publish(bus, DictionariesChanged{"fr"});
    ASSERT_EQ(queue.tasks.size(), 1u);
    bus.unsubscribe(id);
    queue.runAll();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(bus.countFor("taxonomy.changed", typeid(DictionariesChanged)), 0u);

    publish(bus, DictionariesChanged{"fr"});
    EXPECT_TRUE(queue.tasks.empty());
}

TEST(EventBus, AnUnsubscribedSubscriberGetsNoCopyLaterInTheSameDispatch) {
    EventBus bus;
    int copies = 0;
    std::uint64_t second = 0;
    const auto first = subscribe<DictionariesChanged>(bus, inlineExecutor(),
                                                      [&](DictionariesChanged&) { bus.unsubscribe(second); });
    second = bus.add(
        DictionariesChanged::kName, typeid(DictionariesChanged), inlineExecutor(), [](void*) {},
        [&](const void* event) -> std::shared_ptr<void> {
            ++copies;
            return std::make_shared<DictionariesChanged>(*static_cast<const DictionariesChanged*>(event));
        });
    ASSERT_NE(first, 0u);
    publish(bus, DictionariesChanged{"fr"});
    EXPECT_EQ(copies, 0);
}

TEST(EventBus, HandlersMayUseTheBusDuringTheirCall) {
    EventBus bus;
    std::vector<std::string> heard;
    std::uint64_t self = 0;
    self = subscribe<DictionariesChanged>(bus, inlineExecutor(), [&](DictionariesChanged& event) {
        heard.push_back("dictionaries " + event.language);
        bus.unsubscribe(self);
        subscribe<RecordingFinished>(bus, inlineExecutor(), [&](RecordingFinished& finished) {
            heard.push_back("recording " + std::to_string(finished.seconds));
        });
        publish(bus, RecordingFinished{12}, "application");
    });
    bus.watch([&](const Trace& trace) {
        if (trace.sequence == 1) {
            bus.unwatch(99);
        }
    });
    publish(bus, DictionariesChanged{"fr"});
    publish(bus, DictionariesChanged{"es"});
    EXPECT_EQ(heard, (std::vector<std::string>{"dictionaries fr", "recording 12"}));
}

TEST(EventBus, UnknownIdsChangeNothing) {
    EventBus bus;
    int heard = 0;
    int watched = 0;
    subscribe<DictionariesChanged>(bus, inlineExecutor(), [&](DictionariesChanged&) { ++heard; });
    const auto watcher = bus.watch([&](const Trace&) { ++watched; });
    bus.unsubscribe(0);
    bus.unsubscribe(42);
    bus.unwatch(42);
    publish(bus, DictionariesChanged{"fr"});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(watched, 1);
    bus.unwatch(watcher);
    publish(bus, DictionariesChanged{"fr"});
    EXPECT_EQ(watched, 1);
}

TEST(EventBus, TypedSubscribeWithEmptyFunctionsSubscribesNothing) {
    EventBus bus;
    EXPECT_EQ(subscribe<DictionariesChanged>(bus, inlineExecutor(), nullptr), 0u);
    EXPECT_EQ(subscribe<DictionariesChanged>(bus, nullptr, [](DictionariesChanged&) {}), 0u);
    EXPECT_EQ(bus.countFor("taxonomy.changed", typeid(DictionariesChanged)), 0u);
}

TEST(EventBus, QueuedTasksOutliveTheBus) {
    Queue queue;
    int heard = 0;
    {
        EventBus bus;
        subscribe<DictionariesChanged>(bus, queue.executor(), [&](DictionariesChanged&) { ++heard; });
        publish(bus, DictionariesChanged{"fr"});
    }
    queue.runAll();
    EXPECT_EQ(heard, 1);
}

TEST(EventBus, DispatchesFromManyThreadsGetDistinctNumbers) {
    EventBus bus;
    std::mutex seenMutex;
    std::vector<std::uint64_t> sequences;
    std::atomic<int> heard{0};
    bus.watch([&](const Trace& trace) {
        std::lock_guard lock(seenMutex);
        sequences.push_back(trace.sequence);
    });
    subscribe<RecordingFinished>(bus, inlineExecutor(), [&](RecordingFinished&) { ++heard; });

    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                publish(bus, RecordingFinished{i}, "application");
                if (i % 50 == 0) {
                    const auto id =
                        subscribe<RecordingFinished>(bus, inlineExecutor(), [](RecordingFinished&) {});
                    bus.unsubscribe(id);
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::sort(sequences.begin(), sequences.end());
    ASSERT_EQ(sequences.size(), static_cast<std::size_t>(kThreads * kEach));
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        EXPECT_EQ(sequences[i], i + 1);
    }
    EXPECT_EQ(heard.load(), kThreads * kEach);
}

}  // namespace
}  // namespace tovalin::container
