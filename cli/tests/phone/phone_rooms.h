// The network rooms of tovalin-cli's network tests: the address kamailio answers on in the switch's
// room, and a watching run of alice's line started in the phone's room. The
// rooms are the tests' own (iproute2, as root); nothing here touches the machine's network.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "network_rooms.h"
#include "phone_peers.h"

namespace tovalin::cli::testing {

// The switch's own address in its room, reached by the phone's default route whichever link it takes.
inline constexpr const char* kSwitchAddress = "198.19.0.1";

// `tovalin-cli --watch` as alice at the switch in its room, started in the phone's room.
inline std::unique_ptr<TerminalRun> aliceWatchingFrom(const sip::testing::NetworkRoom& phoneRoom,
                                                      const Profile& profile,
                                                      const sip::testing::Registrar& registrar) {
    const sip::testing::NetworkRoom::Inside inside(phoneRoom);
    return std::make_unique<TerminalRun>(
        profile,
        std::vector<std::string>{"--user", "alice", "--domain", kSwitchAddress, "--port",
                                 std::to_string(registrar.port), "--no-audio", "--watch"},
        kAlicePassword);
}

}  // namespace tovalin::cli::testing
