#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tovalin/core/foundation/log_sinks.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/redaction.h"

namespace tovalin::core {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view typicalLine =
    "sent REGISTER to sip:pbx.example.com:5060;transport=udp expires=600 contact=<sip:alice@10.0.0.4:5062>";

void BM_LogLineToFile(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "tovalin-bench-XXXXXX").string();
    const fs::path folder = ::mkdtemp(pattern.data());
    Logger& logger = Logger::instance();
    logger.setLevel(LogLevel::info);
    logger.setSink(std::make_shared<FileLogSink>(logFileIn(folder)));
    for (auto _ : state) {
        logger.log(LogLevel::info, "registration", typicalLine, {{"line", "account-1"}, {"call", "call-12"}});
    }
    logger.setSink(nullptr);
    std::error_code error;
    fs::remove_all(folder, error);
}
BENCHMARK(BM_LogLineToFile);

void BM_LogLineBelowThreshold(benchmark::State& state) {
    Logger& logger = Logger::instance();
    logger.setLevel(LogLevel::info);
    for (auto _ : state) {
        logger.log(LogLevel::debug, "registration", typicalLine);
    }
}
BENCHMARK(BM_LogLineBelowThreshold);

void BM_RedactTypicalLogLine(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(redact(typicalLine));
    }
}
BENCHMARK(BM_RedactTypicalLogLine);

}  // namespace
}  // namespace tovalin::core
