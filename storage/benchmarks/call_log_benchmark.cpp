#include <benchmark/benchmark.h>

#include <memory>

#include "storage_test_support.h"
#include "tovalin/core/telephony/contact_book.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {
namespace {

constexpr int kCalls = 100'000;

// One file of 100,000 calls and 2,000 contacts, made once for every benchmark of this program.
class CallLogFile {
public:
    CallLogFile() {
        store.open(databaseFileIn(folder.path()));
        store.declareCollections("tovalin", 1, testing::kTelephoneTables);
        store.declareCollections("directory", 1, testing::kDirectoryTables);
        store.declareCollections("mediastorage", 1, testing::kMediaTables);
        testing::RawDatabase raw(databaseFileIn(folder.path()));
        raw.run("BEGIN;");
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(raw.handle(),
                           "INSERT INTO calls (id, started_at, duration_seconds, direction, answered, end_reason, "
                           "number, number_key, name, dialed_number) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                           -1, &insert, nullptr);
        for (int i = 0; i < kCalls; ++i) {
            const std::string id = "call-" + std::to_string(i);
            const std::string number = "+1555" + std::to_string(1'000'000 + i % 5'000);
            const std::string key = core::numberKey(number);
            const std::string name = i % 3 == 0 ? "Caller " + std::to_string(i % 5'000) : "";
            const bool incoming = i % 2 == 0;
            sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 2, 1'600'000'000 + i * 60);
            sqlite3_bind_int64(insert, 3, i % 7 == 0 ? 0 : 90);
            sqlite3_bind_text(insert, 4, incoming ? "incoming" : "outgoing", -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 5, i % 7 == 0 ? 0 : 1);
            sqlite3_bind_text(insert, 6, i % 7 == 0 ? "no-answer" : "remote-hangup", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 7, number.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 8, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 9, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 10, incoming ? "" : number.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        for (int i = 0; i < 2'000; ++i) {
            const std::string number = "+1555" + std::to_string(1'000'000 + i);
            raw.run("INSERT INTO contacts (id, name, number, number_key) VALUES ('k" + std::to_string(i) +
                    "', 'Контакт " + std::to_string(i) + "', '" + number + "', '" + core::numberKey(number) + "');");
        }
        raw.run("COMMIT;");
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

void FreeTextMatchingACallName(benchmark::State& state) {
    core::CallLogQuery query;
    query.limit = 50;
    query.text = "caller 42";
    run(state, query);
}
BENCHMARK(FreeTextMatchingACallName);

void FreeTextMatchingAContactName(benchmark::State& state) {
    core::CallLogQuery query;
    query.limit = 50;
    query.text = "КОНТАКТ 1999";
    run(state, query);
}
BENCHMARK(FreeTextMatchingAContactName);

void FreeTextMatchingNothing(benchmark::State& state) {
    core::CallLogQuery query;
    query.limit = 50;
    query.text = "nobody by this name";
    run(state, query);
}
BENCHMARK(FreeTextMatchingNothing);

}  // namespace
}  // namespace tovalin::storage
