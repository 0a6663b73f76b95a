// Which accepted connections go when a peer, or all of them, hold more than the caps.
#include <gtest/gtest.h>

#include "signalling/connection_caps.h"

namespace tovalin::sip {
namespace {

struct CapCase {
    std::string name;
    std::vector<AcceptedConnection> connections;
    std::vector<std::pair<std::size_t, ConnectionCap>> closed;  // index and cap, in the order closed
};

void PrintTo(const CapCase& row, std::ostream* out) {
    *out << row.name;
}

AcceptedConnection from(const std::string& peer, std::uint32_t idleMs, bool carried = false) {
    return AcceptedConnection{-1, peer, carried, idleMs};
}

class ConnectionCapsChoice : public ::testing::TestWithParam<CapCase> {};

TEST_P(ConnectionCapsChoice, ClosesTheIdlestPastEachCap) {
    const CapCase& row = GetParam();
    std::vector<std::pair<std::size_t, ConnectionCap>> closed;
    for (const ConnectionToClose& closing : connectionsToClose(row.connections, ConnectionLimits{2, 3})) {
        closed.emplace_back(closing.index, closing.cap);
    }
    EXPECT_EQ(closed, row.closed);
}

const auto perPeer = ConnectionCap::perPeer;
const auto inAll = ConnectionCap::inAll;

INSTANTIATE_TEST_SUITE_P(
    Caps, ConnectionCapsChoice,
    ::testing::Values(CapCase{"WithinBoth", {from("a", 5), from("a", 9), from("b", 1)}, {}},
                      CapCase{"APeerPastItsCapLosesItsIdlest",
                              {from("a", 5), from("a", 50), from("b", 900), from("a", 7), from("a", 6)},
                              {{1, perPeer}, {3, perPeer}}},
                      CapCase{"ASilentOneGoesBeforeOneThatCarriedData",
                              {from("a", 9000, true), from("a", 10), from("a", 20, true)},
                              {{1, perPeer}}},
                      CapCase{"PastTheCapInAllTheIdlestOfAnyPeerGo",
                              {from("a", 5), from("b", 40), from("c", 30), from("d", 1), from("c", 2)},
                              {{1, inAll}, {2, inAll}}},
                      CapCase{"ThoseLeftByThePeersCapsCountTowardTheCapInAll",
                              {from("a", 1), from("a", 2), from("a", 3), from("b", 4), from("b", 5),
                               from("c", 100, true)},
                              {{2, perPeer}, {4, inAll}, {3, inAll}}}),
    [](const ::testing::TestParamInfo<CapCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tovalin::sip
