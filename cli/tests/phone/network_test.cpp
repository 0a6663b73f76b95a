// tovalin-cli at a login before the network: started in a network room of its own with only loopback
// up, its line at kamailio in a second room; the rooms are joined later and the route then moves to a
// second link, as from Wi-Fi to cable. The rooms are the test's own (iproute2, as root); nothing here
// touches the machine's network.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "phone_rooms.h"

namespace tovalin::cli::testing {
namespace {

using sip::testing::NetworkRoom;

// How long the phone stays without a network: its line has failed and its retry timer stands
// seconds off when the network comes.
constexpr auto kOffline = std::chrono::seconds(8);

// Waits, reading the phone meanwhile, until kamailio holds exactly the one Contact wanted for alice.
bool holdsOnly(sip::testing::Registrar& registrar, const NetworkRoom& switchRoom, TerminalRun& run,
               const std::string& wanted, std::vector<std::string>& held, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        {
            const NetworkRoom::Inside inside(switchRoom);
            held = registrar.contactsOf("alice", "alice-secret");
        }
        if (held == std::vector<std::string>{wanted}) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        run.waitFor("\x01never\x01", std::chrono::milliseconds(300));
    }
}

// A call from bob through the switch to alice rings the phone and is cancelled.
void bobCallsThrough(sip::testing::Registrar& registrar, const NetworkRoom& switchRoom, TerminalRun& run) {
    const std::size_t before = run.mark();
    sip::testing::Sipp caller;
    {
        const NetworkRoom::Inside inside(switchRoom);
        ASSERT_TRUE(caller.launch("uac_cancelled.xml",
                                  {{"HEADERS", ""}, {"REQUEST_USER", "alice"}, {"TO_USER", "alice"}},
                                  registrar.port));
    }
    EXPECT_TRUE(run.waitFor("ringing-in incoming bob@127.0.0.1\n", std::chrono::seconds(5), before))
        << run.screen();
    EXPECT_TRUE(run.waitFor("ended incoming bob@127.0.0.1 (cancelled", std::chrono::seconds(10), before))
        << run.screen();
    EXPECT_EQ(caller.wait(std::chrono::seconds(10)), 0) << caller.output();
}

TEST(PhoneWithoutNetwork, AWatchingRunStartedOfflineRegistersAsTheRouteComesAndFollowsItToAnotherLink) {
    if (const std::string why = NetworkRoom::whyNot(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const NetworkRoom phoneRoom("phone");
    const NetworkRoom switchRoom("switch");
    ASSERT_TRUE(phoneRoom.made() && switchRoom.made());
    sip::testing::Registrar registrar;
    ASSERT_TRUE(sip::testing::startedInRoom(registrar, switchRoom, kSwitchAddress));

    Profile profile;
    const std::unique_ptr<TerminalRun> run = aliceWatchingFrom(phoneRoom, profile, registrar);
    const std::string port = run->waitForMatch("SIP stack listening on port ([0-9]+)\n");
    ASSERT_FALSE(port.empty()) << run->screen();
    EXPECT_TRUE(run->waitFor("there is no network yet: the line registers once there is one\n"))
        << run->screen();
    ASSERT_TRUE(run->waitFor("[cli] failed (no-network")) << run->screen();
    // Its retries fail the same way, and are not said again.
    EXPECT_FALSE(run->waitFor("\x01never\x01", kOffline));
    const std::size_t offline = run->mark();
    const std::string screen = run->screen();
    EXPECT_EQ(screen.find("[cli] failed (no-network"), screen.rfind("[cli] failed (no-network")) << screen;
    EXPECT_EQ(screen.find("registrar-unreachable"), std::string::npos) << screen;
    EXPECT_EQ(run->waitForEnd(std::chrono::milliseconds(0)), -1) << "a watching run waits for the network";

    ASSERT_TRUE(joinRooms(phoneRoom, "up0", "198.18.1.2/24", switchRoom, "down0", "198.18.1.1/24"));
    ASSERT_TRUE(phoneRoom.routeDefaultVia("198.18.1.1", "up0"));
    const auto joined = std::chrono::steady_clock::now();
    ASSERT_TRUE(run->waitFor("[cli] registered\n", std::chrono::seconds(10), offline))
        << run->screen() << registrar.log();
    // Well before the retry the timer held: the kernel's news brought it forward.
    EXPECT_LT(std::chrono::steady_clock::now() - joined, std::chrono::seconds(4));
    std::vector<std::string> held;
    EXPECT_TRUE(
        holdsOnly(registrar, switchRoom, *run, "sip:alice@198.18.1.2:" + port, held, std::chrono::seconds(5)))
        << ::testing::PrintToString(held);
    bobCallsThrough(registrar, switchRoom, *run);

    // Cable instead of Wi-Fi: a second link, and the route moves to it.
    ASSERT_TRUE(joinRooms(phoneRoom, "up1", "198.18.2.2/24", switchRoom, "down1", "198.18.2.1/24"));
    ASSERT_TRUE(phoneRoom.routeDefaultVia("198.18.2.1", "up1"));
    EXPECT_TRUE(holdsOnly(registrar, switchRoom, *run, "sip:alice@198.18.2.2:" + port, held,
                          std::chrono::seconds(10)))
        << ::testing::PrintToString(held) << run->screen() << registrar.log();
    // The binding at the old address is taken back by its own Contact, for a registrar that does not
    // match bindings by instance.
    EXPECT_NE(registrar.log().find("saved alice contact <sip:alice@198.18.1.2:" + port + ">;expires=0"),
              std::string::npos)
        << registrar.log();
    bobCallsThrough(registrar, switchRoom, *run);
    EXPECT_EQ(run->screen().find("failed", offline), std::string::npos) << run->screen();

    run->type("\x03");
    EXPECT_EQ(run->waitForEnd(), 28) << run->screen();
}

// The switch takes each REGISTER two seconds after its challenge was met, and the route moves to a
// second link while the first of them waits: libre sends it again from the listeners on the new
// address with the bytes it first sent, so the switch binds the address left. The line registers
// again from the new one at once and takes that binding back: one binding stays, at the new address.
TEST(PhoneWithoutNetwork, ARegisterAnsweredAfterTheRouteMovedEndsWithOneBindingAtTheNewAddress) {
    if (const std::string why = NetworkRoom::whyNot(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const NetworkRoom phoneRoom("phone");
    const NetworkRoom switchRoom("switch");
    ASSERT_TRUE(phoneRoom.made() && switchRoom.made());
    ASSERT_TRUE(joinRooms(phoneRoom, "up0", "198.18.1.2/24", switchRoom, "down0", "198.18.1.1/24"));
    ASSERT_TRUE(joinRooms(phoneRoom, "up1", "198.18.2.2/24", switchRoom, "down1", "198.18.2.1/24"));
    ASSERT_TRUE(phoneRoom.routeDefaultVia("198.18.1.1", "up0"));
    sip::testing::Registrar registrar;
    registrar.takeDelay = std::chrono::milliseconds(2000);
    ASSERT_TRUE(sip::testing::startedInRoom(registrar, switchRoom, kSwitchAddress));

    Profile profile;
    const std::unique_ptr<TerminalRun> run = aliceWatchingFrom(phoneRoom, profile, registrar);
    const std::string port = run->waitForMatch("SIP stack listening on port ([0-9]+)\n");
    ASSERT_FALSE(port.empty()) << run->screen();
    // The switch has the REGISTER that met its challenge, from the first link, and waits.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (registrar.log().find("taking alice in 2000 ms") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        run->waitFor("\x01never\x01", std::chrono::milliseconds(20));
    }
    ASSERT_NE(registrar.log().find("taking alice in 2000 ms"), std::string::npos) << registrar.log() << run->screen();
    ASSERT_TRUE(phoneRoom.routeDefaultVia("198.18.2.1", "up1"));

    ASSERT_TRUE(run->waitFor("[cli] registered\n", std::chrono::seconds(30))) << run->screen() << registrar.log();
    std::vector<std::string> held;
    EXPECT_TRUE(holdsOnly(registrar, switchRoom, *run, "sip:alice@198.18.2.2:" + port, held,
                          std::chrono::seconds(20)))
        << ::testing::PrintToString(held) << run->screen() << registrar.log();
    // The switch took the first REGISTER with the Contact of the first link's address.
    EXPECT_NE(registrar.log().find("saved alice contact <sip:alice@198.18.1.2:" + port + ">"), std::string::npos)
        << registrar.log();
    bobCallsThrough(registrar, switchRoom, *run);

    run->type("\x03");
    EXPECT_EQ(run->waitForEnd(), 28) << run->screen();
}

}  // namespace
}  // namespace tovalin::cli::testing
