// tovalin-cli --watch with a switch that does not answer: its room is reached by a route that stays
// up, but the switch room drops everything it sends to the phone (a blackhole rule there), so no
// REGISTER is answered and the phone hears no news of its own links, as when a link upstream fails. The rooms
// are the test's own (iproute2, as root); nothing here touches the machine's network.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "phone_rooms.h"

namespace tovalin::cli::testing {
namespace {

using sip::testing::NetworkRoom;

// What the switch room drops: everything toward the phone's link. (A rule on what comes from there
// would come after the kernel's own rule that delivers to the room's addresses.)
const std::vector<std::string> kSilence{"to", "198.18.1.0/24", "blackhole", "priority", "100"};

std::size_t timesOn(const std::string& screen, const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = screen.find(text); at != std::string::npos; at = screen.find(text, at + text.size())) {
        ++count;
    }
    return count;
}

// A watching run outlives its time to give up (30 s) and every failure while the switch stays silent.
// Once three REGISTERs have timed out, its back-off stands about a minute off (51 to 77 s); when the
// switch answers again, the probe it has sent meanwhile hears it and the line registers within
// seconds, with nothing said by the phone's own links.
TEST(PhoneWithASilentSwitch, AWatchingRunKeepsTryingAndRegistersWithinSecondsOfTheSwitchsReturnWhateverItsBackOff) {
    if (const std::string why = NetworkRoom::whyNot(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const NetworkRoom phoneRoom("phone");
    const NetworkRoom switchRoom("switch");
    ASSERT_TRUE(phoneRoom.made() && switchRoom.made());
    ASSERT_TRUE(joinRooms(phoneRoom, "up0", "198.18.1.2/24", switchRoom, "down0", "198.18.1.1/24"));
    ASSERT_TRUE(phoneRoom.routeDefaultVia("198.18.1.1", "up0"));
    sip::testing::Registrar registrar;
    ASSERT_TRUE(sip::testing::startedInRoom(registrar, switchRoom, kSwitchAddress));
    std::vector<std::string> rule{"rule", "add"};
    rule.insert(rule.end(), kSilence.begin(), kSilence.end());
    ASSERT_TRUE(switchRoom.ip(rule));

    Profile profile;
    const std::unique_ptr<TerminalRun> run = aliceWatchingFrom(phoneRoom, profile, registrar);
    const std::string port = run->waitForMatch("SIP stack listening on port ([0-9]+)\n");
    ASSERT_FALSE(port.empty()) << run->screen();
    ASSERT_TRUE(run->waitFor("[cli] failed (registrar-unreachable", std::chrono::seconds(40))) << run->screen();
    // Each REGISTER's transaction ends unanswered after 32 s; the third ends near two minutes in.
    const std::string timedOut = "(registrar-unreachable: Connection timed out (110))";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    while (timesOn(run->screen(), timedOut) < 3 && std::chrono::steady_clock::now() < deadline) {
        run->waitFor("\x01never\x01", std::chrono::milliseconds(500));
    }
    ASSERT_GE(timesOn(run->screen(), timedOut), 3u) << run->screen();
    EXPECT_EQ(run->waitForEnd(std::chrono::milliseconds(0)), -1) << "a watching run keeps trying" << run->screen();
    EXPECT_EQ(run->screen().find("[cli] registered"), std::string::npos) << run->screen();
    EXPECT_EQ(registrar.log().find("saved alice contact"), std::string::npos) << registrar.log();

    rule[1] = "del";
    ASSERT_TRUE(switchRoom.ip(rule));
    const std::size_t back = run->mark();
    const auto answering = std::chrono::steady_clock::now();
    ASSERT_TRUE(run->waitFor("[cli] registered\n", std::chrono::seconds(30), back)) << run->screen();
    EXPECT_LT(std::chrono::steady_clock::now() - answering, std::chrono::seconds(10)) << run->screen();
    {
        const NetworkRoom::Inside inside(switchRoom);
        EXPECT_EQ(registrar.contactsOf("alice", "alice-secret"),
                  std::vector<std::string>{"sip:alice@198.18.1.2:" + port});
    }

    run->type("\x03");
    EXPECT_EQ(run->waitForEnd(), 0) << run->screen();
}

}  // namespace
}  // namespace tovalin::cli::testing
