#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tovalin::core {

enum class MetricKind : std::int32_t {
    counter = 0,
    gauge = 1,
};

// "counter", "gauge", and "unknown" for any other value.
std::string_view toString(MetricKind kind);

// One line of a snapshot. A counter's value is its count converted to floating point.
struct MetricReading {
    std::string name;
    std::string help;
    MetricKind kind = MetricKind::counter;
    double value = 0.0;
};

// The process-wide registry of named counters and gauges. Cells are updated with single atomic
// operations and no lock; the registry's mutex guards only the set of metrics.
class MetricRegistry {
public:
    MetricRegistry();
    ~MetricRegistry();

    MetricRegistry(const MetricRegistry&) = delete;
    MetricRegistry& operator=(const MetricRegistry&) = delete;

    // Made on first use, destroyed at process exit.
    static MetricRegistry& instance();

    // The metric's counter cell, made at 0 on first request; a later request with another help text
    // gets the same cell and keeps the first help text. The cell keeps its address until reset.
    std::atomic<std::uint64_t>& counter(std::string name, std::string help);
    // The same for the metric's gauge cell.
    std::atomic<double>& gauge(std::string name, std::string help);
    // One reading per metric, in byte order of the names.
    std::vector<MetricReading> readings() const;
    // Removes every metric; references handed out before become invalid.
    void reset();

private:
    struct Entry {
        std::string help;
        MetricKind kind = MetricKind::counter;
        std::unique_ptr<std::atomic<std::uint64_t>> counterCell;
        std::unique_ptr<std::atomic<double>> gaugeCell;
    };

    mutable std::mutex mutex_;
    std::map<std::string, Entry> entries_;
};

// The fourteen counters of the system, each asked of the process-wide registry by its fixed name
// and help text on every call. The caller adds one with an atomic increment.
namespace metrics {

std::atomic<std::uint64_t>& registrationsSucceeded();
std::atomic<std::uint64_t>& registrationsFailed();
std::atomic<std::uint64_t>& callsIncoming();
std::atomic<std::uint64_t>& callsOutgoing();
std::atomic<std::uint64_t>& callsAnswered();
std::atomic<std::uint64_t>& callsMissed();
std::atomic<std::uint64_t>& callsDeclined();
std::atomic<std::uint64_t>& callsPickedUpElsewhere();
std::atomic<std::uint64_t>& callsFailed();
std::atomic<std::uint64_t>& apiRequests();
std::atomic<std::uint64_t>& apiRequestsRefused();
std::atomic<std::uint64_t>& webhooksDelivered();
std::atomic<std::uint64_t>& webhooksFailed();
std::atomic<std::uint64_t>& webhooksDropped();

// Asks for all fourteen counters, so that a snapshot shows each of them at 0 before its first event.
void registerEverything();

}  // namespace metrics

}  // namespace tovalin::core
