#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {

// Counted since the last accepted usage report; each never above 1,000,000,000.
struct TelemetryCounters {
    std::uint64_t calls = 0;
    std::uint64_t captures = 0;
};

struct TelemetryState {
    std::string instanceId;  // lower-case version-4 UUID, valid once the store is open
    TelemetryCounters counters;
    std::vector<std::string> sipServers;  // server kinds, each once, at most 8, in the order first met
    WallTime lastAccepted{};              // zero when no report was accepted yet
    std::string noticeSeen;               // the reporting notice last seen; empty when none
};

// What the usage reporter remembers across runs, kept in one JSON file written on every change.
// Every operation is safe from any thread.
class TelemetryStore {
public:
    // Reads the file, repairing it when it is missing or damaged, and writes it back at once.
    explicit TelemetryStore(std::filesystem::path path);

    TelemetryStore(const TelemetryStore&) = delete;
    TelemetryStore& operator=(const TelemetryStore&) = delete;
    TelemetryStore(TelemetryStore&&) = delete;
    TelemetryStore& operator=(TelemetryStore&&) = delete;

    std::string instanceId() const;
    TelemetryState state() const;

    void countCall();
    void countCapture();
    // An empty kind, a known kind, or any kind once eight are known changes nothing.
    void sawServer(std::string_view kind);
    // The reported counts are taken off (never below zero); counts made meanwhile remain.
    void accepted(TelemetryCounters counters, WallTime at);
    void noteNoticeSeen(std::string_view notice);
    // Clears the counters and the server kinds; the identifier, notice and last acceptance stay.
    void forgetCounters();

private:
    void write();

    mutable std::mutex mutex_;
    std::filesystem::path path_;
    TelemetryState state_;
};

// The installation identifier from "telemetry.json" in the state directory, made and written
// there when the file is missing or unreadable.
std::string installationId();

// The string under the key when the value is an object holding one; otherwise "".
std::string textAt(const nlohmann::json& value, std::string_view key);

}  // namespace tovalin::core
