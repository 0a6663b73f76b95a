// What a running process costs, read from /proc: CPU seconds (of the process or per thread) and
// resident memory, for the benchmarks that set our programs beside others.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace tovalin::core::testing {

inline std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// User and system CPU seconds the process (or one of its threads, by its stat file) has used so far.
inline double cpuSecondsIn(const std::filesystem::path& statFile) {
    const std::string stat = readAll(statFile);
    if (stat.empty()) {
        return 0;
    }
    // The fields after the command's name, which may hold spaces, in brackets.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; fields >> field && index <= 15; ++index) {
        if (index == 14 || index == 15) {
            ticks += std::stod(field);
        }
    }
    return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// This process's threads, as the kernel lists them. A sanitizer starts a thread of its own along with
// the first one a program makes: one made and ended here first means no count sees it arrive between
// two looks.
inline std::size_t threadsOfThisProcess() {
    static const bool firstThreadMade = [] {
        std::thread([] {}).join();
        return true;
    }();
    (void)firstThreadMade;
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        (void)entry;
        ++count;
    }
    return count;
}

inline double cpuSeconds(pid_t pid) {
    return cpuSecondsIn("/proc/" + std::to_string(pid) + "/stat");
}

// The CPU seconds of each thread of the process so far, by thread id, with the thread's name.
inline std::map<std::string, std::pair<std::string, double>> threadSeconds(pid_t pid) {
    std::map<std::string, std::pair<std::string, double>> threads;
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ignored)) {
        std::string name = readAll(task.path() / "comm");
        if (!name.empty() && name.back() == '\n') {
            name.pop_back();
        }
        threads[task.path().filename().string()] = {name, cpuSecondsIn(task.path() / "stat")};
    }
    return threads;
}

// Where the process spent its time between two readings, per thread name, busiest first: the numbered
// threads of one pool ("llvmpipe-3") added up under its name with their count, threads that spent
// nothing measurable left out.
inline std::string breakdown(const std::map<std::string, std::pair<std::string, double>>& before,
                      const std::map<std::string, std::pair<std::string, double>>& after, double minutes) {
    std::map<std::string, std::pair<double, int>> byName;
    for (const auto& [id, thread] : after) {
        std::string name = thread.first;
        if (const auto dash = name.find_last_of('-'); dash != std::string::npos && dash + 1 < name.size() &&
                                                      name.find_first_not_of("0123456789", dash + 1) == std::string::npos) {
            name.resize(dash);
        }
        const auto earlier = before.find(id);
        auto& [seconds, count] = byName[name];
        seconds += thread.second - (earlier == before.end() ? 0.0 : earlier->second.second);
        ++count;
    }
    std::vector<std::pair<double, std::string>> sorted;
    for (const auto& [name, spent] : byName) {
        if (spent.first / minutes >= 0.0005) {
            sorted.emplace_back(spent.first / minutes,
                                spent.second > 1 ? name + " (" + std::to_string(spent.second) + ")" : name);
        }
    }
    std::sort(sorted.rbegin(), sorted.rend());
    std::string text;
    for (const auto& [perMinute, name] : sorted) {
        char line[96];
        std::snprintf(line, sizeof line, "%s%s %.3f", text.empty() ? "" : ", ", name.c_str(), perMinute);
        text += line;
    }
    return text.empty() ? "none measurable" : text;
}

// A line of a kB-counting /proc file of the process in MiB: of "status", "VmRSS" (all resident
// memory, shared libraries included) or "RssAnon" (its own memory alone); of "smaps_rollup", "Pss"
// (resident memory with each shared page split among the processes that map it).
inline double procMiB(pid_t pid, const std::string& file, const std::string& key) {
    std::istringstream status(readAll("/proc/" + std::to_string(pid) + "/" + file));
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(key + ":")) {
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
        }
    }
    return 0;
}

inline bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

struct Cost {
    double cpu = 0;   // seconds per minute
    double rss = 0;   // MiB
    double anon = 0;  // MiB
    double pss = 0;   // MiB
};

inline Cost costOf(pid_t pid, double cpuBefore, double minutes) {
    return {(cpuSeconds(pid) - cpuBefore) / minutes, procMiB(pid, "status", "VmRSS"), procMiB(pid, "status", "RssAnon"),
            procMiB(pid, "smaps_rollup", "Pss")};
}

}  // namespace tovalin::core::testing
