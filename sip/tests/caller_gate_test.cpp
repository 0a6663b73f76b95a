#include "signalling/caller_gate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;

Caller direct(const std::string& who, const std::string& host) {
    return {"sip:" + who + "@" + host, host, false};
}
Caller viaSwitch(const std::string& who, bool known = false) {
    return {"sip:" + who + "@example.com", "192.0.2.1", true, known};
}

std::vector<Caller> ringing(const Caller& caller, std::size_t count) {
    return std::vector<Caller>(count, caller);
}

// Callers through the switch that write a new name each time.
std::vector<Caller> madeUpNames(std::size_t count) {
    std::vector<Caller> callers;
    for (std::size_t i = 0; i < count; ++i) {
        callers.push_back(viaSwitch("flood" + std::to_string(i)));
    }
    return callers;
}

GateCounts ringingIn(std::vector<Caller> callers, std::size_t unanswered = 0) {
    GateCounts counts;
    counts.invitations = callers.size();
    counts.calls = callers.size();
    counts.ringing = std::move(callers);
    counts.unansweredFromSource = unanswered;
    return counts;
}

GateCounts with(GateCounts counts, std::size_t invitations, std::size_t calls) {
    counts.invitations = invitations;
    counts.calls = calls;
    return counts;
}

TEST(CallerGate, BudgetsUnknownCallersBySourceAndKeepsTheLastSlotsForCallsOutAndKnownCallers) {
    struct Case {
        std::string what;
        Caller caller;
        GateCounts counts;
        GateVerdict verdict;
    };
    const Caller flood = viaSwitch("flood");
    const Caller carol = viaSwitch("carol", true);
    // Two hosts calling directly, each under a new name every time.
    std::vector<Caller> twoHosts;
    for (int i = 0; i < 6; ++i) {
        twoHosts.push_back(direct("a" + std::to_string(i), "198.51.100.1"));
        twoHosts.push_back(direct("b" + std::to_string(i), "198.51.100.2"));
    }
    const std::vector<Case> cases{
        {"a first call", flood, {}, GateVerdict::ring},
        {"a redial while the first rings", flood, ringingIn(ringing(flood, 1)), GateVerdict::ring},
        {"a third ringing from one caller", flood, ringingIn(ringing(flood, 2)), GateVerdict::caller},
        {"another caller through the same switch", viaSwitch("dave"), ringingIn(ringing(flood, 2)),
         GateVerdict::ring},
        {"a new name while six made-up ones ring through the switch", viaSwitch("flood9"),
         ringingIn(madeUpNames(6)), GateVerdict::source},
        {"a known caller while they ring", carol, ringingIn(madeUpNames(6)), GateVerdict::ring},
        {"a new name after ten went unanswered this minute", viaSwitch("flood9"), ringingIn({}, 10),
         GateVerdict::source},
        {"a new name after nine", viaSwitch("flood9"), ringingIn({}, 9), GateVerdict::ring},
        {"a known caller after ten", carol, ringingIn({}, 10), GateVerdict::ring},
        {"a new name from a host with six ringing", direct("a9", "198.51.100.1"), ringingIn(twoHosts),
         GateVerdict::source},
        {"an unknown caller from elsewhere in a slot kept for known callers", viaSwitch("dave"),
         ringingIn(twoHosts), GateVerdict::kept},
        {"a known caller in a slot kept for known callers", carol, ringingIn(twoHosts), GateVerdict::ring},
        {"a known caller in a slot kept for calls out", carol, with(ringingIn(twoHosts), 14, 14),
         GateVerdict::kept},
        {"an unknown caller while calls out leave only the known callers' slots", viaSwitch("dave"),
         with({}, 0, 14), GateVerdict::kept},
        {"a known caller then", carol, with({}, 0, 14), GateVerdict::ring},
        {"a known caller with two ringing", carol, ringingIn(ringing(carol, 2)), GateVerdict::caller},
        {"every slot taken", carol, with({}, 0, 16), GateVerdict::full},
        // The same name from two hosts is two callers.
        {"one name from another host", direct("x", "198.51.100.3"),
         ringingIn(ringing(Caller{"sip:x@198.51.100.3", "198.51.100.4", false}, 2)), GateVerdict::ring},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(judgeCaller(each.caller, each.counts), each.verdict) << each.what;
    }
}

TEST(CallerGate, CountsARefusalByTheSourceUnlessTheCallerIsKnownOrRefusedForItsOwnCalls) {
    EXPECT_EQ(refusalKey(viaSwitch("flood"), false), "192.0.2.1");
    EXPECT_EQ(refusalKey(viaSwitch("flood"), true), "sip:flood@example.com");
    EXPECT_EQ(refusalKey(viaSwitch("carol", true), false), "sip:carol@example.com");
    EXPECT_EQ(refusalKey(direct("x", "198.51.100.3"), true), "sip:x@198.51.100.3 from 198.51.100.3");
}

TEST(UnansweredRings, CountsTheRingsOfASourceWithinTheWindowLessThoseAnswered) {
    UnansweredRings rings(60s);
    const auto start = UnansweredRings::Clock::time_point{} + 100s;
    rings.rang("192.0.2.1", "in-1", start);
    rings.rang("192.0.2.1", "in-2", start + 10s);
    rings.rang("198.51.100.1", "in-3", start + 20s);
    EXPECT_EQ(rings.from("192.0.2.1", start + 30s), 2U);
    rings.answered("in-2");
    EXPECT_EQ(rings.from("192.0.2.1", start + 30s), 1U);
    EXPECT_EQ(rings.from("192.0.2.1", start + 60s), 0U);
    EXPECT_EQ(rings.from("198.51.100.1", start + 79s), 1U);
    EXPECT_EQ(rings.from("198.51.100.1", start + 80s), 0U);
    EXPECT_EQ(rings.from("203.0.113.9", start), 0U);
}

TEST(KnownCallers, KnowsTheBooksNumbersAndNamesAndTheRecentCallsFarEnds) {
    KnownCallers known;
    known.setBook({"+1 555 0100", "carol", "sip:erin@partner.example"});
    EXPECT_TRUE(known.knows("sip:+15550100@192.0.2.1", true));
    EXPECT_TRUE(known.knows("sip:+15550100@evil.example", false));
    EXPECT_TRUE(known.knows("sip:carol@192.0.2.1", true));
    EXPECT_FALSE(known.knows("sip:carol@evil.example", false));
    EXPECT_TRUE(known.knows("sip:erin@partner.example", false));
    EXPECT_FALSE(known.knows("sip:flood1@192.0.2.1", true));
    EXPECT_FALSE(known.knows("", true));

    known.remember("sip:dave@192.0.2.1");
    EXPECT_TRUE(known.knows("sip:dave@192.0.2.1", true));
    // A new book leaves the recent calls known; the old book goes.
    known.setBook({});
    EXPECT_TRUE(known.knows("sip:dave@192.0.2.1", true));
    EXPECT_FALSE(known.knows("sip:carol@192.0.2.1", true));
}

TEST(RefusalTally, TellsEachCallersFirstRefusalAndSumsUpTheRestWhenTheWindowEnds) {
    std::vector<std::string> said;
    RefusalTally tally(1s, [&](const std::string& line) { said.push_back(line); });
    const auto start = RefusalTally::Clock::time_point{} + 100s;
    EXPECT_TRUE(tally.refused("sip:flood@example.com", start));
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(tally.refused("sip:flood@example.com", start + std::chrono::milliseconds(100 * i)));
    }
    EXPECT_TRUE(tally.refused("sip:carol@example.com", start + 500ms));
    EXPECT_EQ(tally.close(start + 999ms), start + 1s);
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(tally.close(start + 1s), start + 1500ms);
    EXPECT_EQ(said, std::vector<std::string>{
                        "5 more invitation(s) from sip:flood@example.com refused within 1 s of the first"});
    // Carol's one refusal needs no summing up; a refusal after the window is told again.
    EXPECT_EQ(tally.close(start + 2s), std::nullopt);
    EXPECT_EQ(said.size(), 1U);
    EXPECT_TRUE(tally.refused("sip:flood@example.com", start + 3s));
}

}  // namespace
}  // namespace tovalin::sip
