#include "network_rooms.h"

#include "sip_peers.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

namespace tovalin::sip::testing {

namespace {

std::atomic<int> roomsMade{0};

// Runs the command with its output thrown away; whether it ended with 0 within ten seconds.
bool runQuietly(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int nothing = ::open("/dev/null", O_WRONLY);
        ::dup2(nothing, 1);
        ::dup2(nothing, 2);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    if (pid < 0) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            return false;
        }
        ::usleep(2000);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string NetworkRoom::whyNot() {
    if (::geteuid() != 0) {
        return "network namespaces are made by root only, and this test runs as another user";
    }
    NetworkRoom probe("probe");
    if (!probe.made()) {
        return "iproute2 could not make a network namespace here";
    }
    return {};
}

NetworkRoom::NetworkRoom(const std::string& role)
    : name_("tovalin-" + std::to_string(::getpid()) + "-" + std::to_string(++roomsMade) + "-" + role) {
    made_ = runQuietly({"ip", "netns", "add", name_}) && ip({"link", "set", "lo", "up"});
}

NetworkRoom::~NetworkRoom() {
    if (made_) {
        runQuietly({"ip", "netns", "delete", name_});
    }
}

bool NetworkRoom::ip(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{"ip", "-n", name_};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return runQuietly(command);
}

bool NetworkRoom::routeDefaultVia(const std::string& gateway, const std::string& interface) const {
    return ip({"route", "replace", "default", "via", gateway, "dev", interface});
}

NetworkRoom::Inside::Inside(const NetworkRoom& room) {
    own_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    const int target = ::open(("/run/netns/" + room.name()).c_str(), O_RDONLY | O_CLOEXEC);
    entered_ = own_ >= 0 && target >= 0 && ::setns(target, CLONE_NEWNET) == 0;
    if (target >= 0) {
        ::close(target);
    }
}

NetworkRoom::Inside::~Inside() {
    if (own_ >= 0) {
        if (entered_) {
            (void)::setns(own_, CLONE_NEWNET);
        }
        ::close(own_);
    }
}

::testing::AssertionResult startedInRoom(Registrar& registrar, const NetworkRoom& room, const std::string& address) {
    if (!room.ip({"addr", "add", address + "/32", "dev", "lo"})) {
        return ::testing::AssertionFailure() << "the room " << room.name() << " took no address";
    }
    registrar.outerAddress = address;
    const NetworkRoom::Inside inside(room);
    if (!inside.entered() || !registrar.start()) {
        return ::testing::AssertionFailure() << "kamailio did not start in " << room.name() << " " << registrar.log();
    }
    return ::testing::AssertionSuccess();
}

bool joinRooms(const NetworkRoom& near, const std::string& nearName, const std::string& nearAddress,
               const NetworkRoom& far, const std::string& farName, const std::string& farAddress) {
    return near.ip({"link", "add", nearName, "type", "veth", "peer", "name", farName, "netns", far.name()}) &&
           near.ip({"addr", "add", nearAddress, "dev", nearName}) &&
           far.ip({"addr", "add", farAddress, "dev", farName}) && near.ip({"link", "set", nearName, "up"}) &&
           far.ip({"link", "set", farName, "up"});
}

}  // namespace tovalin::sip::testing
