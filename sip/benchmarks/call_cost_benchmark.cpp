// What a call costs this phone beside baresip, side by side in one run on 127.0.0.1: kamailio as the
// registrar, our backend in a process of its own (call_cost_phone, registered as alice) and baresip
// (registered as bob), both on a null sound device. First both sit registered and idle, then they
// call each other, one way and the other, with PCMU and with Opus; our side records its calls (the
// taps drained as a recorder would) unless the case says plain. Each window reads the CPU time
// (user + system) of both whole processes from /proc/<pid>/stat at its start and end, and the
// table gives CPU seconds per minute and ours / baresip's. Idle memory is each process's RSS.
//
// TOVALIN_BENCH_SECONDS sets the window (60 s unless given).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sip_peers.h"
#include "support/process_costs.h"

namespace {

using namespace std::chrono_literals;
using tovalin::sip::testing::ChildProcess;
using tovalin::sip::testing::Registrar;
using tovalin::sip::testing::TemporaryFolder;
using tovalin::sip::testing::freePort;
using namespace tovalin::core::testing;

// Each living thread's CPU seconds by its name.
std::map<std::string, double> threadSecondsByName(pid_t pid) {
    std::map<std::string, double> seconds;
    for (const auto& [id, thread] : threadSeconds(pid)) {
        seconds[thread.first] += thread.second;
    }
    return seconds;
}

double residentMegabytes(pid_t pid) {
    return procMiB(pid, "status", "VmRSS");
}

// Our phone, driven through a pipe on its standard input and heard on its standard output.
class PhoneProcess {
public:
    bool launch(const std::filesystem::path& program, std::uint16_t registrarPort) {
        int input[2];
        int output[2];
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
            return false;
        }
        const std::string port = std::to_string(registrarPort);
        pid_ = ::fork();
        if (pid_ == 0) {
            // Gone with the benchmark, however it ends.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::dup2(input[0], 0);
            ::dup2(output[1], 1);
            ::execl(program.c_str(), program.c_str(), port.c_str(), "alice", "alice-secret", nullptr);
            ::_exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        in_ = input[1];
        out_ = output[0];
        return pid_ > 0;
    }

    ~PhoneProcess() {
        if (pid_ > 0) {
            send("quit");
            const auto deadline = std::chrono::steady_clock::now() + 5s;
            while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() > deadline) {
                    ::kill(pid_, SIGKILL);
                    ::waitpid(pid_, nullptr, 0);
                    break;
                }
                std::this_thread::sleep_for(20ms);
            }
        }
        if (in_ >= 0) {
            ::close(in_);
        }
        if (out_ >= 0) {
            ::close(out_);
        }
    }

    void send(const std::string& command) {
        const std::string line = command + "\n";
        (void)!::write(in_, line.data(), line.size());
    }

    // The next event line that starts with the word, skipping others; nothing after the limit.
    std::optional<std::string> await(const std::string& word, std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (true) {
            for (std::size_t end; (end = buffer_.find('\n')) != std::string::npos;) {
                const std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                if (line.rfind(word, 0) == 0) {
                    return line;
                }
                if (line.rfind("failed", 0) == 0) {
                    std::cerr << "phone: " << line << "\n";
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                   std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                return std::nullopt;
            }
            pollfd readable{out_, POLLIN, 0};
            if (::poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
                continue;
            }
            char chunk[512];
            const ssize_t n = ::read(out_, chunk, sizeof chunk);
            if (n <= 0) {
                return std::nullopt;
            }
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffer_;
};

// baresip registered as bob, answering at once, taking commands on its TCP control port. Its sound
// device is its audio bridge: one thread paced at the packet time takes what baresip decoded from
// its player and hands it back as its source, so every frame is decoded and encoded as with a sound
// card. (ALSA's null device would not do: it takes frames as fast as they come, and the player
// thread spins.)
class BaresipPeer {
public:
    bool start(std::uint16_t registrarPort) {
        const auto& folder = folder_.path();
        for (int attempt = 0; attempt < 5; ++attempt) {
            port = freePort();
            control_ = freePort();
            std::ofstream(folder / "config") << "poll_method epoll\n"
                                             << "sip_listen 127.0.0.1:" << port << "\n"
                                             << "net_interface 127.0.0.1\n"
                                             << "audio_player aubridge,bench\n"
                                             << "audio_alert aubridge,alert\n"
                                             << "audio_source aubridge,bench\n"
                                             // A ringback on the bridge's player would take the
                                             // call's place there.
                                             << "ringback_disabled yes\n"
                                             << "ctrl_tcp_listen 127.0.0.1:" << control_ << "\n"
                                             << "module_path /usr/lib/baresip/modules\n"
                                             << "module opus.so\nmodule g711.so\n"
                                             << "module aubridge.so\nmodule menu.so\nmodule ctrl_tcp.so\n"
                                             << "module_tmp account.so\n";
            std::ofstream(folder / "accounts") << "<sip:bob@127.0.0.1:" << registrarPort
                                               << ">;auth_pass=bob-secret;answermode=auto;regint=600\n";
            if (!process_.launch({"baresip", "-f", folder.string()}, folder / "baresip.log")) {
                return false;
            }
            const auto deadline = std::chrono::steady_clock::now() + 10s;
            while (!process_.finished() && std::chrono::steady_clock::now() < deadline) {
                const std::string log = readAll(folder / "baresip.log");
                if (log.find("baresip is ready.") != std::string::npos && log.find("200 OK") != std::string::npos) {
                    return true;
                }
                std::this_thread::sleep_for(50ms);
            }
            process_.stop();
        }
        return false;
    }

    // One command through the control port as a netstring of JSON; true when it was taken.
    bool command(const std::string& name, const std::string& parameters) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(control_);
        where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bool sent = false;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0) {
            const std::string json = R"({"command":")" + name + R"(","params":")" + parameters + R"(","token":"1"})";
            const std::string netstring = std::to_string(json.size()) + ":" + json + ",";
            sent = ::write(fd, netstring.data(), netstring.size()) == static_cast<ssize_t>(netstring.size());
            // Its answer says it was done.
            pollfd readable{fd, POLLIN, 0};
            if (sent && ::poll(&readable, 1, 2000) > 0) {
                char answer[512];
                (void)!::read(fd, answer, sizeof answer);
            }
        }
        ::close(fd);
        return sent;
    }

    std::string log() const { return readAll(folder_.path() / "baresip.log"); }
    pid_t pid() const { return process_.pid(); }
    std::uint16_t port = 0;

private:
    TemporaryFolder folder_;
    ChildProcess process_;
    std::uint16_t control_ = 0;
};

struct Row {
    std::string name;
    double ours = 0.0;
    double theirs = 0.0;
    bool ratio = true;
};

struct Window {
    double oursPerMinute = 0.0;
    double theirsPerMinute = 0.0;
    std::map<std::string, double> threads;  // ours, per minute
};

Window measure(pid_t ours, pid_t theirs, std::chrono::seconds length) {
    const double oursFrom = cpuSeconds(ours);
    const double theirsFrom = cpuSeconds(theirs);
    const auto threadsFrom = threadSecondsByName(ours);
    const auto from = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(length);
    const double minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count() / 60.0;
    Window window;
    window.oursPerMinute = (cpuSeconds(ours) - oursFrom) / minutes;
    window.theirsPerMinute = (cpuSeconds(theirs) - theirsFrom) / minutes;
    for (const auto& [name, seconds] : threadSecondsByName(ours)) {
        const auto before = threadsFrom.find(name);
        const double spent = seconds - (before != threadsFrom.end() ? before->second : 0.0);
        if (spent > 0.0) {
            window.threads[name] = spent / minutes;
        }
    }
    return window;
}

std::string threadLine(const Window& window) {
    std::vector<std::pair<double, std::string>> busiest;
    for (const auto& [name, perMinute] : window.threads) {
        busiest.emplace_back(perMinute, name);
    }
    std::sort(busiest.rbegin(), busiest.rend());
    std::ostringstream line;
    line.setf(std::ios::fixed);
    line.precision(2);
    for (const auto& [perMinute, name] : busiest) {
        line << "  " << name << " " << perMinute;
    }
    return line.str();
}

}  // namespace

int main(int argc, char** argv) {
    (void)argc;
    const char* seconds = std::getenv("TOVALIN_BENCH_SECONDS");
    const std::chrono::seconds window(seconds != nullptr ? std::max(1, std::atoi(seconds)) : 60);
    const std::filesystem::path phoneProgram = std::filesystem::path(argv[0]).parent_path() / "call_cost_phone";

    Registrar registrar;
    if (!registrar.start()) {
        std::cerr << "call cost: kamailio would not start\n" << registrar.log();
        return 1;
    }
    BaresipPeer baresip;
    if (!baresip.start(registrar.port)) {
        std::cerr << "call cost: baresip would not start or register\n" << baresip.log();
        return 1;
    }
    PhoneProcess phone;
    if (!phone.launch(phoneProgram, registrar.port)) {
        std::cerr << "call cost: " << phoneProgram << " would not start\n";
        return 1;
    }
    const auto registered = phone.await("registered", 15s);
    if (!registered) {
        std::cerr << "call cost: the phone did not register\n";
        return 1;
    }
    const std::string phonePort = registered->substr(registered->find(' ') + 1);

    std::cout << "Call cost beside baresip, " << window.count() << " s windows, CPU seconds per minute "
              << "(user + system of each whole process)\n";
    std::vector<Row> rows;
    // Settled first: start-up work is not idling.
    std::this_thread::sleep_for(2s);
    const Window idle = measure(phone.pid(), baresip.pid(), window);
    const double oursResident = residentMegabytes(phone.pid());
    const double theirsResident = residentMegabytes(baresip.pid());
    rows.push_back({"idle, registered", idle.oursPerMinute, idle.theirsPerMinute, false});
    std::cout << "idle threads (ours):" << threadLine(idle) << "\n";

    struct Case {
        std::string name;
        std::string codec;
        bool outgoing;
        bool recorded;
    };
    const std::vector<Case> cases{
        {"PCMU, we call, plain", "PCMU/8000", true, false},
        {"PCMU, we call, recorded", "PCMU/8000", true, true},
        {"PCMU, baresip calls, recorded", "PCMU/8000", false, true},
        {"Opus, we call, plain", "opus/48000/2", true, false},
        {"Opus, we call, recorded", "opus/48000/2", true, true},
        {"Opus, baresip calls, recorded", "opus/48000/2", false, true},
    };
    for (const Case& call : cases) {
        phone.send("codec " + call.codec);
        phone.send(std::string("record ") + (call.recorded ? "on" : "off"));
        if (call.outgoing) {
            phone.send("call sip:bob@127.0.0.1:" + std::to_string(baresip.port));
        } else {
            baresip.command("dial", "sip:alice@127.0.0.1:" + phonePort);
        }
        if (!phone.await("confirmed", 15s)) {
            std::cerr << "call cost: " << call.name << ": the call did not connect\n" << baresip.log();
            return 1;
        }
        std::this_thread::sleep_for(2s);
        const Window talking = measure(phone.pid(), baresip.pid(), window);
        rows.push_back({call.name, talking.oursPerMinute, talking.theirsPerMinute, true});
        std::cout << call.name << " threads (ours):" << threadLine(talking) << "\n";
        phone.send("hangup");
        if (!phone.await("ended", 10s)) {
            std::cerr << "call cost: " << call.name << ": the call did not end\n";
            return 1;
        }
        std::this_thread::sleep_for(2s);
    }

    std::printf("\n%-32s %12s %12s %14s\n", "case", "ours", "baresip", "ours/baresip");
    for (const Row& row : rows) {
        if (row.ratio && row.theirs > 0.0) {
            std::printf("%-32s %12.3f %12.3f %14.2f\n", row.name.c_str(), row.ours, row.theirs, row.ours / row.theirs);
        } else {
            std::printf("%-32s %12.3f %12.3f %14s\n", row.name.c_str(), row.ours, row.theirs, "-");
        }
    }
    std::printf("%-32s %9.1f MB %9.1f MB %14.2f\n", "idle RSS", oursResident, theirsResident,
                theirsResident > 0.0 ? oursResident / theirsResident : 0.0);
    return 0;
}
