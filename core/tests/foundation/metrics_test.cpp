#include "tovalin/core/foundation/metrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tovalin::core {
namespace {

struct CounterRow {
    std::atomic<std::uint64_t>& (*function)();
    const char* name;
    const char* help;
};

// The table of the system's counters, in registration order. The dashes are U+2014 in UTF-8.
const std::vector<CounterRow> kCounters = {
    {metrics::registrationsSucceeded, "registrations_succeeded_total",
     "SIP registrations that were accepted"},
    {metrics::registrationsFailed, "registrations_failed_total",
     "SIP registrations that were refused or timed out"},
    {metrics::callsIncoming, "calls_incoming_total", "Calls that arrived at this phone"},
    {metrics::callsOutgoing, "calls_outgoing_total", "Calls this phone placed"},
    {metrics::callsAnswered, "calls_answered_total", "Calls that became a conversation"},
    {metrics::callsMissed, "calls_missed_total", "Incoming calls that rang and were never answered"},
    {metrics::callsDeclined, "calls_declined_total", "Calls refused, by this phone or by the far end"},
    {metrics::callsPickedUpElsewhere, "calls_picked_up_elsewhere_total",
     "Incoming calls answered on another telephone of the same group"},
    {metrics::callsFailed, "calls_failed_total", "Calls that could not be completed at all"},
    {metrics::apiRequests, "api_requests_total", "Requests the local control API answered"},
    {metrics::apiRequestsRefused, "api_requests_refused_total",
     "Requests the local control API turned away \xE2\x80\x94 a wrong token, a switched-off endpoint, a path "
     "nobody serves"},
    {metrics::webhooksDelivered, "webhooks_delivered_total", "Webhook deliveries the far end accepted"},
    {metrics::webhooksFailed, "webhooks_failed_total",
     "Webhook deliveries that were refused or never arrived"},
    {metrics::webhooksDropped, "webhooks_dropped_total",
     "Webhooks thrown away because the queue was full \xE2\x80\x94 an endpoint that stopped answering"},
};

// The process-wide registry is emptied around every test that uses it.
class SystemCounters : public ::testing::Test {
protected:
    void SetUp() override { MetricRegistry::instance().reset(); }
    void TearDown() override { MetricRegistry::instance().reset(); }
};

TEST(MetricKindText, NamesEachKindAndUnknownOtherwise) {
    const std::vector<std::pair<MetricKind, std::string>> rows = {
        {MetricKind::counter, "counter"},
        {MetricKind::gauge, "gauge"},
        {static_cast<MetricKind>(2), "unknown"},
        {static_cast<MetricKind>(-1), "unknown"},
    };
    for (const auto& [kind, text] : rows) {
        EXPECT_EQ(toString(kind), text) << static_cast<int>(kind);
    }
}

TEST(MetricRegistryTest, InstanceIsOneRegistry) {
    EXPECT_EQ(&MetricRegistry::instance(), &MetricRegistry::instance());
}

TEST(MetricRegistryTest, ANewRegistryReadsEmpty) {
    MetricRegistry registry;
    EXPECT_TRUE(registry.readings().empty());
}

TEST(MetricRegistryTest, ACounterStartsAtZeroAndReadsItsCount) {
    MetricRegistry registry;
    auto& cell = registry.counter("things_total", "Things");
    EXPECT_EQ(cell.load(), 0u);
    cell.fetch_add(3);
    const auto readings = registry.readings();
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings[0].name, "things_total");
    EXPECT_EQ(readings[0].help, "Things");
    EXPECT_EQ(readings[0].kind, MetricKind::counter);
    EXPECT_EQ(readings[0].value, 3.0);
}

TEST(MetricRegistryTest, AskingTwiceGivesTheSameCellAndKeepsTheFirstHelpText) {
    MetricRegistry registry;
    auto& first = registry.counter("things_total", "First help");
    first.fetch_add(1);
    auto& second = registry.counter("things_total", "Second help");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.load(), 1u);
    const auto readings = registry.readings();
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings[0].help, "First help");
}

TEST(MetricRegistryTest, ACellKeepsItsAddressWhileOtherMetricsAreAdded) {
    MetricRegistry registry;
    auto& cell = registry.counter("m_total", "kept");
    for (int i = 0; i < 200; ++i) {
        registry.counter("counter_" + std::to_string(i), "more");
        registry.gauge("gauge_" + std::to_string(i), "more");
    }
    EXPECT_EQ(&registry.counter("m_total", "kept"), &cell);
    EXPECT_EQ(registry.readings().size(), 401u);
}

TEST(MetricRegistryTest, AGaugeReadsItsValue) {
    MetricRegistry registry;
    auto& cell = registry.gauge("temperature", "How warm");
    EXPECT_EQ(cell.load(), 0.0);
    cell.store(-2.5);
    EXPECT_EQ(&registry.gauge("temperature", "Other"), &cell);
    const auto readings = registry.readings();
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings[0].help, "How warm");
    EXPECT_EQ(readings[0].kind, MetricKind::gauge);
    EXPECT_EQ(readings[0].value, -2.5);
}

TEST(MetricRegistryTest, TheOtherKindUnderTheSameNameTakesOverKindAndHelpButReadsTheCounter) {
    MetricRegistry registry;
    registry.counter("mixed", "As counter").store(7);
    auto& gauge = registry.gauge("mixed", "As gauge");
    gauge.store(99.5);
    auto readings = registry.readings();
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings[0].kind, MetricKind::gauge);
    EXPECT_EQ(readings[0].help, "As gauge");
    EXPECT_EQ(readings[0].value, 7.0);

    // Both cells exist now: asking for either again changes nothing.
    EXPECT_EQ(&registry.gauge("mixed", "again"), &gauge);
    registry.counter("mixed", "again");
    readings = registry.readings();
    EXPECT_EQ(readings[0].kind, MetricKind::gauge);
    EXPECT_EQ(readings[0].help, "As gauge");
}

TEST(MetricRegistryTest, ReadingsAreInByteOrderOfTheNames) {
    MetricRegistry registry;
    for (const char* name : {"b", "\xC3\xA9", "a_total", "B", "a", "_"}) {
        registry.counter(name, "");
    }
    std::vector<std::string> names;
    for (const auto& reading : registry.readings()) {
        names.push_back(reading.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"B", "_", "a", "a_total", "b", "\xC3\xA9"}));
}

TEST(MetricRegistryTest, ACountAbove2To53ReadsBackRounded) {
    MetricRegistry registry;
    constexpr std::uint64_t big = (std::uint64_t{1} << 53) + 1;
    registry.counter("big_total", "").store(big);
    const auto readings = registry.readings();
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings[0].value, 9007199254740992.0);
}

TEST(MetricRegistryTest, ResetEmptiesAndACounterAskedForAgainStartsAtZero) {
    MetricRegistry registry;
    registry.counter("things_total", "Old help").store(41);
    registry.gauge("level", "").store(1.0);
    registry.reset();
    EXPECT_TRUE(registry.readings().empty());
    EXPECT_EQ(registry.counter("things_total", "New help").load(), 0u);
    const auto readings = registry.readings();
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings[0].help, "New help");
}

TEST(MetricRegistryTest, ConcurrentIncrementsLoseNothing) {
    constexpr int kThreads = 8;
    constexpr int kIncrementsEach = 100'000;
    MetricRegistry registry;
    std::atomic<bool> done{false};
    // A reader takes snapshots all along; it must not stall or disturb the writers.
    std::thread reader([&] {
        while (!done) {
            for (const auto& reading : registry.readings()) {
                EXPECT_LE(reading.value, static_cast<double>(kThreads * kIncrementsEach));
            }
        }
    });
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([&registry] {
            // Each writer registers the counter itself, racing the others for its creation.
            auto& cell = registry.counter("shared_total", "Shared");
            for (int i = 0; i < kIncrementsEach; ++i) {
                cell.fetch_add(1, std::memory_order_relaxed);
            }
            for (int i = 0; i < 1'000; ++i) {
                registry.counter("looked_up_total", "Looked up").fetch_add(1);
            }
        });
    }
    for (auto& writer : writers) {
        writer.join();
    }
    done = true;
    reader.join();
    EXPECT_EQ(registry.counter("shared_total", "").load(),
              static_cast<std::uint64_t>(kThreads * kIncrementsEach));
    EXPECT_EQ(registry.counter("looked_up_total", "").load(), static_cast<std::uint64_t>(kThreads * 1'000));
}

TEST_F(SystemCounters, RegisterEverythingShowsFourteenCountersAtZeroInNameOrder) {
    metrics::registerEverything();
    const auto readings = MetricRegistry::instance().readings();
    const std::vector<std::string> expectedNames = {
        "api_requests_refused_total",
        "api_requests_total",
        "calls_answered_total",
        "calls_declined_total",
        "calls_failed_total",
        "calls_incoming_total",
        "calls_missed_total",
        "calls_outgoing_total",
        "calls_picked_up_elsewhere_total",
        "registrations_failed_total",
        "registrations_succeeded_total",
        "webhooks_delivered_total",
        "webhooks_dropped_total",
        "webhooks_failed_total",
    };
    std::vector<std::string> names;
    for (const auto& reading : readings) {
        names.push_back(reading.name);
        EXPECT_EQ(reading.kind, MetricKind::counter) << reading.name;
        EXPECT_EQ(reading.value, 0.0) << reading.name;
    }
    EXPECT_EQ(names, expectedNames);
}

TEST_F(SystemCounters, RegisterEverythingAgainAddsNothingAndKeepsTheCounts) {
    metrics::registerEverything();
    metrics::webhooksDropped().fetch_add(2);
    metrics::registerEverything();
    const auto readings = MetricRegistry::instance().readings();
    ASSERT_EQ(readings.size(), kCounters.size());
    EXPECT_EQ(readings.back().name, "webhooks_failed_total");
    EXPECT_EQ(readings[readings.size() - 2].name, "webhooks_dropped_total");
    EXPECT_EQ(readings[readings.size() - 2].value, 2.0);
}

TEST_F(SystemCounters, EachFunctionGivesItsNamedCounterWithItsHelpText) {
    for (const auto& row : kCounters) {
        SCOPED_TRACE(row.name);
        auto& cell = row.function();
        EXPECT_EQ(&cell, &row.function());
        EXPECT_EQ(&cell, &MetricRegistry::instance().counter(row.name, "ignored"));
        cell.fetch_add(1);
    }
    const auto readings = MetricRegistry::instance().readings();
    ASSERT_EQ(readings.size(), kCounters.size());
    for (const auto& row : kCounters) {
        SCOPED_TRACE(row.name);
        auto found = std::find_if(readings.begin(), readings.end(),
                                  [&row](const MetricReading& reading) { return reading.name == row.name; });
        ASSERT_NE(found, readings.end());
        EXPECT_EQ(found->help, row.help);
        EXPECT_EQ(found->kind, MetricKind::counter);
        EXPECT_EQ(found->value, 1.0);
    }
}

TEST_F(SystemCounters, ACountersFirstHelpTextStaysWhenRegisteredEarlierElsewhere) {
    MetricRegistry::instance().counter("calls_failed_total", "Earlier text");
    metrics::registerEverything();
    for (const auto& reading : MetricRegistry::instance().readings()) {
        if (reading.name == "calls_failed_total") {
            EXPECT_EQ(reading.help, "Earlier text");
        }
    }
}

TEST_F(SystemCounters, AfterResetTheCountersStartAgainAtZero) {
    metrics::callsMissed().fetch_add(5);
    MetricRegistry::instance().reset();
    EXPECT_TRUE(MetricRegistry::instance().readings().empty());
    EXPECT_EQ(metrics::callsMissed().load(), 0u);
}

}  // namespace
}  // namespace tovalin::core
