#include "tovalin/core/foundation/metrics.h"

#include <utility>

namespace tovalin::core {

std::string_view toString(MetricKind kind) {
    switch (kind) {
        case MetricKind::counter:
            return "counter";
        case MetricKind::gauge:
            return "gauge";
    }
    return "unknown";
}

MetricRegistry::MetricRegistry() = default;
MetricRegistry::~MetricRegistry() = default;

MetricRegistry& MetricRegistry::instance() {
    static MetricRegistry registry;
    return registry;
}

std::atomic<std::uint64_t>& MetricRegistry::counter(std::string name, std::string help) {
    std::lock_guard lock(mutex_);
    Entry& entry = entries_[std::move(name)];
    if (!entry.counterCell) {
        auto cell = std::make_unique<std::atomic<std::uint64_t>>(0);
        entry.help = std::move(help);
        entry.kind = MetricKind::counter;
        entry.counterCell = std::move(cell);
    }
    return *entry.counterCell;
}

std::atomic<double>& MetricRegistry::gauge(std::string name, std::string help) {
    std::lock_guard lock(mutex_);
    Entry& entry = entries_[std::move(name)];
    if (!entry.gaugeCell) {
        auto cell = std::make_unique<std::atomic<double>>(0.0);
        entry.help = std::move(help);
        entry.kind = MetricKind::gauge;
        entry.gaugeCell = std::move(cell);
    }
    return *entry.gaugeCell;
}

std::vector<MetricReading> MetricRegistry::readings() const {
    std::lock_guard lock(mutex_);
    std::vector<MetricReading> result;
    result.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) {
        double value = 0.0;
        if (entry.counterCell) {
            value = static_cast<double>(entry.counterCell->load(std::memory_order_relaxed));
        } else if (entry.gaugeCell) {
            value = entry.gaugeCell->load(std::memory_order_relaxed);
        }
        result.push_back(MetricReading{name, entry.help, entry.kind, value});
    }
    return result;
}

void MetricRegistry::reset() {
    std::map<std::string, Entry> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(entries_);
}

namespace metrics {

namespace {

struct CounterName {
    const char* name;
    const char* help;
};

// In the order registerEverything asks for them.
constexpr CounterName registrationsSucceededName{"registrations_succeeded_total",
                                                 "SIP registrations that were accepted"};
constexpr CounterName registrationsFailedName{"registrations_failed_total",
                                              "SIP registrations that were refused or timed out"};
constexpr CounterName callsIncomingName{"calls_incoming_total", "Calls that arrived at this phone"};
constexpr CounterName callsOutgoingName{"calls_outgoing_total", "Calls this phone placed"};
constexpr CounterName callsAnsweredName{"calls_answered_total", "Calls that became a conversation"};
constexpr CounterName callsMissedName{"calls_missed_total",
                                      "Incoming calls that rang and were never answered"};
constexpr CounterName callsDeclinedName{"calls_declined_total",
                                        "Calls refused, by this phone or by the far end"};
constexpr CounterName callsPickedUpElsewhereName{
    "calls_picked_up_elsewhere_total", "Incoming calls answered on another telephone of the same group"};
constexpr CounterName callsFailedName{"calls_failed_total", "Calls that could not be completed at all"};
constexpr CounterName apiRequestsName{"api_requests_total", "Requests the local control API answered"};
constexpr CounterName apiRequestsRefusedName{"api_requests_refused_total",
                                             "Requests the local control API turned away \u2014 a wrong "
                                             "token, a switched-off endpoint, a path nobody serves"};
constexpr CounterName webhooksDeliveredName{"webhooks_delivered_total",
                                            "Webhook deliveries the far end accepted"};
constexpr CounterName webhooksFailedName{"webhooks_failed_total",
                                         "Webhook deliveries that were refused or never arrived"};
constexpr CounterName webhooksDroppedName{
    "webhooks_dropped_total",
    "Webhooks thrown away because the queue was full \u2014 an endpoint that stopped answering"};

std::atomic<std::uint64_t>& counterOf(const CounterName& counter) {
    return MetricRegistry::instance().counter(counter.name, counter.help);
}

}  // namespace

std::atomic<std::uint64_t>& registrationsSucceeded() {
    return counterOf(registrationsSucceededName);
}
std::atomic<std::uint64_t>& registrationsFailed() {
    return counterOf(registrationsFailedName);
}
std::atomic<std::uint64_t>& callsIncoming() {
    return counterOf(callsIncomingName);
}
std::atomic<std::uint64_t>& callsOutgoing() {
    return counterOf(callsOutgoingName);
}
std::atomic<std::uint64_t>& callsAnswered() {
    return counterOf(callsAnsweredName);
}
std::atomic<std::uint64_t>& callsMissed() {
    return counterOf(callsMissedName);
}
std::atomic<std::uint64_t>& callsDeclined() {
    return counterOf(callsDeclinedName);
}
std::atomic<std::uint64_t>& callsPickedUpElsewhere() {
    return counterOf(callsPickedUpElsewhereName);
}
std::atomic<std::uint64_t>& callsFailed() {
    return counterOf(callsFailedName);
}
std::atomic<std::uint64_t>& apiRequests() {
    return counterOf(apiRequestsName);
}
std::atomic<std::uint64_t>& apiRequestsRefused() {
    return counterOf(apiRequestsRefusedName);
}
std::atomic<std::uint64_t>& webhooksDelivered() {
    return counterOf(webhooksDeliveredName);
}
std::atomic<std::uint64_t>& webhooksFailed() {
    return counterOf(webhooksFailedName);
}
std::atomic<std::uint64_t>& webhooksDropped() {
    return counterOf(webhooksDroppedName);
}

void registerEverything() {
    registrationsSucceeded();
    registrationsFailed();
    callsIncoming();
    callsOutgoing();
    callsAnswered();
    callsMissed();
    callsDeclined();
    callsPickedUpElsewhere();
    callsFailed();
    apiRequests();
    apiRequestsRefused();
    webhooksDelivered();
    webhooksFailed();
    webhooksDropped();
}

}  // namespace metrics

}  // namespace tovalin::core
