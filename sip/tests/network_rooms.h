// Network namespaces a test makes for itself with iproute2 ("rooms"), so that a phone can start with
// only loopback up and be given a network later, as at a login before the Wi-Fi: rooms joined by
// veth pairs, addresses and default routes added and moved while the phone runs. Making them needs
// root; every room goes with its object. Nothing here touches the machine's own network.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tovalin::sip::testing {

class NetworkRoom {
public:
    // Empty when rooms can be made here; else the sentence a test skips with.
    static std::string whyNot();

    // A room with loopback up and nothing else; `role` becomes part of its name.
    explicit NetworkRoom(const std::string& role);
    ~NetworkRoom();
    NetworkRoom(const NetworkRoom&) = delete;
    NetworkRoom& operator=(const NetworkRoom&) = delete;

    bool made() const { return made_; }
    const std::string& name() const { return name_; }
    // Runs `ip` on this room ("addr add ..."); whether it ended with 0.
    bool ip(const std::vector<std::string>& arguments) const;
    // The route leaving by the interface toward the gateway becomes the room's default one.
    bool routeDefaultVia(const std::string& gateway, const std::string& interface) const;

    // While it lives, the calling thread, and what it starts (threads, child processes), is in the
    // room's network; the thread's own comes back when it goes.
    class Inside {
    public:
        explicit Inside(const NetworkRoom& room);
        ~Inside();
        Inside(const Inside&) = delete;
        Inside& operator=(const Inside&) = delete;
        bool entered() const { return entered_; }

    private:
        int own_ = -1;
        bool entered_ = false;
    };

private:
    std::string name_;
    bool made_ = false;
};

class Registrar;

// kamailio started in the room, answering on the address (given to the room's loopback) as well as
// on 127.0.0.1 there, with whatever else the registrar was set to.
::testing::AssertionResult startedInRoom(Registrar& registrar, const NetworkRoom& room, const std::string& address);

// A veth pair between two rooms, each end up with its address and prefix ("198.18.1.2/24"); the
// interfaces are named `nearName` in the near room and `farName` in the far one.
bool joinRooms(const NetworkRoom& near, const std::string& nearName, const std::string& nearAddress,
               const NetworkRoom& far, const std::string& farName, const std::string& farAddress);

}  // namespace tovalin::sip::testing
