#include "tovalin/core/speech/realtime_purse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tovalin::core {
namespace {

RealtimeSpendSettings ceilings(std::int64_t recogniser, std::int64_t model, std::int64_t pricePerMinute = 0) {
    RealtimeSpendSettings settings;
    settings.recogniser_ceiling = recogniser;
    settings.model_ceiling = model;
    settings.recogniser_price_per_minute = pricePerMinute;
    return settings;
}

TEST(RealtimePurse, NamesEachVerdict) {
    EXPECT_EQ(toString(RealtimeSpend::fine), "fine");
    EXPECT_EQ(toString(RealtimeSpend::modelOnly), "model-only");
    EXPECT_EQ(toString(RealtimeSpend::stop), "stop");
    EXPECT_EQ(toString(static_cast<RealtimeSpend>(3)), "fine");
    EXPECT_EQ(toString(static_cast<RealtimeSpend>(-1)), "fine");
    EXPECT_EQ(RealtimePurse::settle(ceilings(1, 2, 3)), ceilings(1, 2, 3));
}

TEST(RealtimePurse, TheVerdictComesFromTheSessionsSpendingOnTopOfTheMonthsEarlierSpending) {
    struct Row {
        std::string name;
        RealtimeSpendSettings settings;
        std::int64_t earlierRecogniser, earlierModel, listenedMs, model;
        RealtimeSpend verdict;
        std::string trouble;
    };
    // At 60,000 millionths a minute an hour of listening costs 3,600,000.
    const std::vector<Row> rows = {
        {"no ceilings", ceilings(0, -5, 60000), 900'000'000, 900'000'000, 3'600'000, 900'000'000,
         RealtimeSpend::fine, ""},
        {"below both", ceilings(5'000'000, 2'000'000, 60000), 1'000'000, 1'000'000, 3'600'000, 999'999,
         RealtimeSpend::fine, ""},
        {"recogniser just reached", ceilings(4'600'000, 0, 60000), 1'000'000, 0, 3'600'000, 0,
         RealtimeSpend::stop, "recogniser-ceiling"},
        {"model just reached", ceilings(0, 2'000'000, 60000), 0, 1'500'000, 60000, 500'000,
         RealtimeSpend::modelOnly, "model-ceiling"},
        {"both reached", ceilings(1'000, 1'000, 60000), 0, 5'000, 60000, 0, RealtimeSpend::stop,
         "recogniser-ceiling"},
        {"negative earlier spending counts as none", ceilings(100, 100, 0), -500, -500, 0, 99,
         RealtimeSpend::fine, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RealtimePurse purse(row.settings);
        purse.thisMonth(row.earlierRecogniser, row.earlierModel);
        purse.listenedFor(row.listenedMs);
        purse.modelSpent(row.model);
        EXPECT_EQ(purse.verdict(), row.verdict);
        EXPECT_EQ(purse.trouble(), row.trouble);
    }
}

TEST(RealtimePurse, ListeningIsChargedByTheStepAndNeverForTimeGoingBack) {
    RealtimePurse purse(ceilings(0, 0, 6000));
    for (std::int64_t ms = 50; ms <= 60000; ms += 50) {
        purse.listenedFor(ms);
        if (ms == 50) {
            EXPECT_EQ(purse.recogniserCost(), 5);
        }
    }
    EXPECT_EQ(purse.recogniserCost(), 6000);
    purse.listenedFor(30000);
    EXPECT_EQ(purse.recogniserCost(), 6000);
    EXPECT_EQ(purse.listenedUpTo(), 60000);
    purse.listenedFor(60050);
    EXPECT_EQ(purse.recogniserCost(), 6005);

    // Each step's fraction of a millionth is dropped, not carried.
    RealtimePurse cheap(ceilings(0, 0, 1199));
    for (std::int64_t ms = 50; ms <= 60000; ms += 50) {
        cheap.listenedFor(ms);
    }
    EXPECT_EQ(cheap.recogniserCost(), 0);
    // Without a price time passes uncharged, but the mark still moves on.
    RealtimePurse unpriced(ceilings(0, 0, 0));
    unpriced.listenedFor(1000);
    EXPECT_EQ(unpriced.listenedUpTo(), 1000);
    EXPECT_EQ(unpriced.recogniserCost(), 0);
    unpriced.modelSpent(-40);
    EXPECT_EQ(unpriced.modelCost(), 0);
}

// The purse knows no calendar: each session is told what its month spent before it began. A
// session that runs past midnight at a month's end keeps its own spending to the end.
TEST(RealtimePurse, CeilingsHoldPerMonthAcrossAMonthsEnd) {
    const RealtimeSpendSettings settings = ceilings(3'000'000, 0, 100'000);
    // January's earlier sessions cost 2,900,000; the last one starts at 23:50 on the 31st.
    RealtimePurse lastOfJanuary(settings);
    lastOfJanuary.thisMonth(2'900'000, 0);
    EXPECT_EQ(lastOfJanuary.verdict(), RealtimeSpend::fine);
    lastOfJanuary.listenedFor(60'000);  // one minute in, still January
    EXPECT_EQ(lastOfJanuary.verdict(), RealtimeSpend::stop);
    lastOfJanuary.listenedFor(11 * 60'000);  // past midnight: still this session's spending
    EXPECT_EQ(lastOfJanuary.verdict(), RealtimeSpend::stop);
    EXPECT_EQ(lastOfJanuary.recogniserMonthBefore(), 2'900'000);

    // February's first session is told what February spent before it: nothing yet.
    RealtimePurse firstOfFebruary(settings);
    firstOfFebruary.thisMonth(0, 0);
    firstOfFebruary.listenedFor(29 * 60'000);
    EXPECT_EQ(firstOfFebruary.verdict(), RealtimeSpend::fine);
    firstOfFebruary.listenedFor(30 * 60'000);
    EXPECT_EQ(firstOfFebruary.verdict(), RealtimeSpend::stop);
}

// The reading thread reports listening, the model thread its costs and a third asks for the
// verdict, all under the owner's lock as the prompter does.
TEST(RealtimePurse, SpendingFromSeveralThreadsUnderTheOwnersLockAddsUpExactly) {
    RealtimePurse purse(ceilings(0, 7000, 6000));
    std::mutex lock;
    std::vector<RealtimeSpend> seen;
    std::thread reading([&] {
        for (std::int64_t ms = 50; ms <= 60000; ms += 50) {
            std::lock_guard held(lock);
            purse.listenedFor(ms);
        }
    });
    std::thread asking([&] {
        for (int i = 0; i < 1000; ++i) {
            std::lock_guard held(lock);
            purse.modelSpent(7);
        }
    });
    std::thread watching([&] {
        for (int i = 0; i < 1000; ++i) {
            std::lock_guard held(lock);
            seen.push_back(purse.verdict());
        }
    });
    reading.join();
    asking.join();
    watching.join();
    EXPECT_EQ(purse.recogniserCost(), 6000);
    EXPECT_EQ(purse.modelCost(), 7000);
    EXPECT_EQ(purse.verdict(), RealtimeSpend::modelOnly);
    // Once reached, a ceiling stays reached.
    const auto reached = std::find(seen.begin(), seen.end(), RealtimeSpend::modelOnly);
    EXPECT_TRUE(std::all_of(reached, seen.end(), [](RealtimeSpend v) { return v == RealtimeSpend::modelOnly; }));
}

}  // namespace
}  // namespace tovalin::core
