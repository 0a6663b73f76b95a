#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/outward/telemetry_store.h"

namespace tovalin::core {

// What every usage report and feedback message tells of the machine; a fact that cannot be learned
// is empty.
struct MachineFacts {
    std::string family;   // the platform name, "linux"
    std::string version;  // the operating system's version, tidied
    std::string arch;     // the processor architecture, tidied
    std::string locale;   // from LC_ALL, LC_MESSAGES or LANG, tidied
    std::string country;  // two letters from the locale
    std::string timezone;

    friend bool operator==(const MachineFacts&, const MachineFacts&) = default;
};

// The files the facts come from; tests point them at fixtures.
struct MachineFactSources {
    std::filesystem::path osRelease = "/etc/os-release";
    std::filesystem::path localtime = "/etc/localtime";  // a link into a zoneinfo folder
    std::filesystem::path timezone = "/etc/timezone";
};

// One usage report; the fields after `extended` go out only in the extended mode.
struct UsageReport {
    std::string uniqueId;
    std::string product;
    std::string version;  // "1.1.7-linux"
    std::string language;
    std::string instanceId;
    MachineFacts os;
    bool extended = false;
    TelemetryCounters counters;
    std::vector<std::string> sipServers;
    std::int32_t summary = -1;  // -1: not told, not sent
    std::string layout;         // empty: not told, not sent
};

MachineFacts machineFacts();
MachineFacts machineFacts(const MachineFactSources& sources);

// The "os" object of reports and feedback messages.
nlohmann::json asJsonObject(const MachineFacts& facts);
// Letters, digits, blanks and "-./_" only, at most 64 of them, without blanks at the ends.
std::string tidied(std::string_view text);
// The report as a compact JSON object with its keys in byte order.
std::string asJson(const UsageReport& report);
// A short kind ("acme/18.10") for a SIP server's Server or User-Agent text; empty for host names,
// addresses and texts without a name.
std::string sipServerKind(std::string_view text);
// The endpoints to try in order: TOVALIN_TELEMETRY_HOSTS when it is set (even empty), split at
// blanks; otherwise the published ones.
std::vector<std::string> telemetryHosts(std::string_view country);
// The main endpoint, then the country's regional one.
std::vector<std::string> publishedTelemetryHosts(std::string_view country);
// The scheme and authority of the URL ("https://h:8443"); empty without "://".
std::string hostOf(std::string_view url);

}  // namespace tovalin::core
