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
Caller viaSwitch(const std::string& who) {
    return {"sip:" + who + "@example.com", "192.0.2.1", true};
}

std::vector<Caller> ringing(const Caller& caller, std::size_t count) {
    return std::vector<Caller>(count, caller);
}

std::vector<Caller> joined(std::vector<Caller> one, const std::vector<Caller>& two) {
    one.insert(one.end(), two.begin(), two.end());
    return one;
}

TEST(CallerGate, CountsCallersByWhoTheyAreAndKeepsTheLastSlotsForQuietOnes) {
    struct Case {
        std::string what;
        Caller caller;
        std::vector<Caller> ringing;
        std::size_t kept;
        GateVerdict verdict;
    };
    const Caller flood = viaSwitch("flood");
    // Two hosts calling directly, each under a new name every time.
    std::vector<Caller> twoHosts;
    for (int i = 0; i < 7; ++i) {
        twoHosts.push_back(direct("a" + std::to_string(i), "198.51.100.1"));
        twoHosts.push_back(direct("b" + std::to_string(i), "198.51.100.2"));
    }
    const std::vector<Case> cases{
        {"a first call", flood, {}, 0, GateVerdict::ring},
        {"a redial while the first rings", flood, ringing(flood, 1), 1, GateVerdict::ring},
        {"a third ringing from one caller", flood, ringing(flood, 2), 2, GateVerdict::flood},
        {"another caller through the same switch", viaSwitch("carol"), ringing(flood, 2), 2,
         GateVerdict::ring},
        {"a new name from a host with seven ringing", direct("a9", "198.51.100.1"), twoHosts, 14,
         GateVerdict::flood},
        {"a caller with nothing ringing in a kept slot", viaSwitch("carol"), twoHosts, 14, GateVerdict::ring},
        {"a caller with one ringing in a kept slot", flood, joined(twoHosts, ringing(flood, 1)), 15,
         GateVerdict::flood},
        {"every slot taken", viaSwitch("carol"), {}, 16, GateVerdict::full},
        // The same name from two hosts is two callers.
        {"one name from another host", direct("x", "198.51.100.3"),
         ringing(Caller{"sip:x@198.51.100.3", "198.51.100.4", false}, 2), 2, GateVerdict::ring},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(judgeCaller(each.caller, each.ringing, each.kept), each.verdict) << each.what;
    }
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
