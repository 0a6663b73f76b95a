// A test program killed outright (CTest at its time limit, a crash, qFatal) runs none of the
// destructors that stop its peers by pid: the peers end with it all the same.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pulse_server.h"
#include "sip_peers.h"

namespace tovalin::sip::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct ProcessFacts {
    pid_t parent = 0;
    char state = '?';
    std::string name;
};

// What /proc says of a process; nothing once it is gone.
std::optional<ProcessFacts> factsOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) {
        return std::nullopt;
    }
    // "pid (name) state ppid ...": the name may hold spaces and parentheses, so the last ')' ends it.
    const std::size_t open = text.find('(');
    const std::size_t close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 4 >= text.size()) {
        return std::nullopt;
    }
    ProcessFacts facts;
    facts.name = text.substr(open + 1, close - open - 1);
    facts.state = text[close + 2];
    facts.parent = static_cast<pid_t>(std::stol(text.substr(close + 4)));
    return facts;
}

// A zombie has ended; only its parent (now whoever adopted it) has not read its status yet.
bool ended(pid_t pid) {
    const std::optional<ProcessFacts> facts = factsOf(pid);
    return !facts || facts->state == 'Z' || facts->state == 'X';
}

// Every process under `root` (at any depth) of that name, nearest first.
std::vector<pid_t> descendantsNamed(pid_t root, const std::string& name) {
    std::vector<pid_t> found;
    std::vector<pid_t> parents{root};
    for (std::size_t next = 0; next < parents.size(); ++next) {
        for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
            const std::string file = entry.path().filename().string();
            if (file.find_first_not_of("0123456789") != std::string::npos) {
                continue;
            }
            const pid_t pid = static_cast<pid_t>(std::stol(file));
            const std::optional<ProcessFacts> facts = factsOf(pid);
            if (!facts || facts->parent != parents[next]) {
                continue;
            }
            if (facts->name == name) {
                found.push_back(pid);
            }
            parents.push_back(pid);
        }
    }
    return found;
}

pid_t descendantNamed(pid_t root, const std::string& name) {
    const std::vector<pid_t> found = descendantsNamed(root, name);
    return found.empty() ? 0 : found.front();
}

// A test program in miniature: starts a peer the way the tests do, says its pid and waits to be killed.
pid_t doomedProgramStarting(const std::function<pid_t()>& start, pid_t& peer) {
    int ends[2];
    if (::pipe(ends) != 0) {
        return -1;
    }
    const pid_t doomed = ::fork();
    if (doomed == 0) {
        ::close(ends[0]);
        const pid_t started = start();
        (void)!::write(ends[1], &started, sizeof started);
        ::pause();
        ::_exit(0);
    }
    ::close(ends[1]);
    peer = 0;
    if (::read(ends[0], &peer, sizeof peer) != static_cast<ssize_t>(sizeof peer)) {
        peer = 0;
    }
    ::close(ends[0]);
    return doomed;
}

struct Started {
    pid_t child = 0;   // ours to reap
    pid_t doomed = 0;  // killed outright
    pid_t peer = 0;    // must end with it
};

struct Starter {
    const char* name;
    std::function<Started(const fs::path& folder)> start;
};

const fs::path kSource = TOVALIN_SOURCE_DIR;

const Starter kStarters[] = {
    {"a peer of sip_peers",
     [](const fs::path& folder) {
         pid_t peer = 0;
         const pid_t doomed = doomedProgramStarting(
             [&folder] {
                 auto* child = new ChildProcess;  // never stopped: the program is killed first
                 return child->launch({"sleep", "120"}, folder / "sleep.out") ? child->pid() : -1;
             },
             peer);
         return Started{doomed, doomed, peer};
     }},
    {"a program the sound server's helpers spawn",
     [](const fs::path& folder) {
         pid_t peer = 0;
         const pid_t doomed = doomedProgramStarting(
             [&folder] {
                 return spawn({"sleep", "120"}, (folder / "sleep.out").string());
             },
             peer);
         return Started{doomed, doomed, peer};
     }},
    {"the virtual screen",
     [](const fs::path& folder) {
         const pid_t screen = ::fork();
         if (screen == 0) {
             const std::string script = (kSource / "scripts" / "with-screen").string();
             const std::string log = (folder / "screen.out").string();
             ::execlp("bash", "bash", "-c", "exec \"$0\" sleep 120 >\"$1\" 2>&1", script.c_str(), log.c_str(),
                      nullptr);
             ::_exit(127);
         }
         pid_t xvfb = 0;
         eventually([&] { return (xvfb = descendantNamed(screen, "Xvfb")) != 0; }, 20s);
         return Started{screen, screen, xvfb};
     }},
    {"the keyring beside the test program",
     [](const fs::path& folder) {
         const pid_t wrapper = ::fork();
         if (wrapper == 0) {
             const std::string script = (kSource / "secrets" / "tests" / "with_secret_service.sh").string();
             const std::string log = (folder / "keyring.out").string();
             ::execlp("bash", "bash", "-c", "exec sh \"$0\" sleep 120 >\"$1\" 2>&1", script.c_str(),
                      log.c_str(), nullptr);
             ::_exit(127);
         }
         // The keyring's parent is the shell that runs the program on the private bus.
         pid_t keyring = 0;
         eventually([&] { return (keyring = descendantNamed(wrapper, "gnome-keyring-d")) != 0; }, 30s);
         const std::optional<ProcessFacts> facts = keyring != 0 ? factsOf(keyring) : std::nullopt;
         const pid_t shell = facts ? facts->parent : 0;
         return Started{wrapper, shell, keyring};
     }},
};

// CTest lists a case by its name rather than by its bytes.
void PrintTo(const Starter& starter, std::ostream* out) {
    *out << starter.name;
}

class PeerLifetime : public ::testing::TestWithParam<Starter> {};

TEST_P(PeerLifetime, APeerEndsWithTheTestProgramKilledOutright) {
    TemporaryFolder folder;
    const Started started = GetParam().start(folder.path());
    ASSERT_GT(started.child, 0);
    // The program the wrappers run stands for the test program: CTest would kill it too.
    eventually([&] { return descendantNamed(started.child, "sleep") != 0; }, 30s);
    const std::vector<pid_t> programs = descendantsNamed(started.child, "sleep");
    const auto cleanUp = [&] {
        for (const pid_t program : programs) {
            ::kill(program, SIGKILL);
        }
        ::kill(started.child, SIGKILL);
        ::waitpid(started.child, nullptr, 0);
    };
    if (started.doomed <= 0 || started.peer <= 0 || ended(started.peer)) {
        cleanUp();
        FAIL() << GetParam().name << ": no peer was started beside a program of its own";
    }

    ::kill(started.doomed, SIGKILL);
    const bool peerEnded = eventually([&] { return ended(started.peer); }, 10s);
    if (!peerEnded) {
        ::kill(started.peer, SIGKILL);
    }
    cleanUp();
    EXPECT_TRUE(peerEnded) << GetParam().name << " (" << started.peer << ") still runs";
}

INSTANTIATE_TEST_SUITE_P(Starters, PeerLifetime, ::testing::ValuesIn(kStarters),
                         [](const ::testing::TestParamInfo<Starter>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace tovalin::sip::testing
