#include "tovalin/core/foundation/event_loop.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace {

using tovalin::core::EventLoop;

// What the loop thread counts; the task that runs the last item stops the loop.
struct Tally {
    EventLoop* loop = nullptr;
    std::int64_t expected = 0;
    std::int64_t ran = 0;

    void tick() {
        if (++ran == expected) {
            loop->stop();
        }
    }
};

// Producers post tasks while one consumer thread runs the loop; an iteration ends when the
// consumer has run every task. Items are tasks posted and run.
void postAndRunAcrossThreads(benchmark::State& state) {
    const auto producers = static_cast<int>(state.range(0));
    const std::int64_t tasksEach = state.range(1);
    for (auto _ : state) {
        EventLoop loop;
        Tally tally{&loop, tasksEach * producers, 0};
        std::thread consumer([&loop] { loop.run(); });
        std::vector<std::thread> posting;
        posting.reserve(producers);
        for (int p = 0; p < producers; ++p) {
            posting.emplace_back([&loop, &tally, tasksEach] {
                for (std::int64_t i = 0; i < tasksEach; ++i) {
                    loop.post([counted = &tally] { counted->tick(); });
                }
            });
        }
        for (auto& producer : posting) {
            producer.join();
        }
        consumer.join();
        benchmark::DoNotOptimize(tally.ran);
    }
    state.SetItemsProcessed(state.iterations() * tasksEach * producers);
}
BENCHMARK(postAndRunAcrossThreads)
    ->ArgNames({"producers", "tasks_each"})
    ->Args({1, 100'000})
    ->Args({4, 25'000})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same work on one thread without contention: post a batch, then run it.
void postThenRunPendingOnOneThread(benchmark::State& state) {
    const std::int64_t tasks = state.range(0);
    EventLoop loop;
    Tally tally{&loop, -1, 0};
    for (auto _ : state) {
        for (std::int64_t i = 0; i < tasks; ++i) {
            loop.post([counted = &tally] { counted->tick(); });
        }
        loop.runPending();
    }
    benchmark::DoNotOptimize(tally.ran);
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(postThenRunPendingOnOneThread)->ArgNames({"tasks"})->Arg(1'000)->Unit(benchmark::kMicrosecond);

}  // namespace
