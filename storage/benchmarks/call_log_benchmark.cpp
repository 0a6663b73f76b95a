#include <benchmark/benchmark.h>

#include <memory>

#include "benchmark_files.h"
#include "storage_test_support.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {
namespace {

constexpr int kCalls = 100'000;

// One file of 100,000 calls and 2,000 contacts, made once for every benchmark of this program.
class CallLogFile {
public:
    CallLogFile() {
        benchmarks::openWithTables(store, databaseFileIn(folder.path()),
                                   {{"tovalin", testing::kTelephoneTables},
                                    {"directory", testing::kDirectoryTables},
                                    {"mediastorage", testing::kMediaTables}});
        testing::RawDatabase raw(databaseFileIn(folder.path()));
        benchmarks::fillCallLog(raw.handle(), kCalls, 2'000);
    }

    testing::TemporaryFolder folder;
    SqliteStore store;
};

CallLogFile& callLog() {
    static CallLogFile file;
    return file;
}

void run(benchmark::State& state, const core::CallLogQuery& query) {
    auto& file = callLog();
    std::vector<core::CallRecord> page;
    for (auto _ : state) {
        if (file.store.calls(query, page) != core::StoreStatus::ok) {
            state.SkipWithError(file.store.lastError().c_str());
            break;
        }
        benchmark::DoNotOptimize(page.data());
    }
    state.counters["rows"] = static_cast<double>(page.size());
}

void FirstPage(benchmark::State& state) {
    core::CallLogQuery query;
    query.limit = 50;
    run(state, query);
}
BENCHMARK(FirstPage);

void KeysetPageDeepInTheLog(benchmark::State& state) {
    core::CallLogQuery query;
    query.limit = 50;
    query.before = core::CallLogQuery::Position{
        core::WallTime(std::chrono::seconds(1'600'000'000 + 50'000 * 60)), 50'001};
    run(state, query);
}
BENCHMARK(KeysetPageDeepInTheLog);

void OffsetPageDeepInTheLog(benchmark::State& state) {
    core::CallLogQuery query;
    query.limit = 50;
    query.offset = 50'000;
    run(state, query);
}
BENCHMARK(OffsetPageDeepInTheLog);

void MissedCallsPage(benchmark::State& state) {
    core::CallLogQuery query;
    query.limit = 50;
    query.missedOnly = true;
    run(state, query);
}
BENCHMARK(MissedCallsPage);

void NumberKeyFilter(benchmark::State& state) {
    core::CallLogQuery query;
    query.limit = 50;
    query.numberKey = core::numberKey("+15551000042");
    run(state, query);
}
BENCHMARK(NumberKeyFilter);

// The free-text filter is measured beside raw SQLite by storage_search_benchmark.

}  // namespace
}  // namespace tovalin::storage
