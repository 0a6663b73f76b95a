#include "tovalin/core/outward/usage_report.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "foundation/ascii_text.h"
#include "tovalin/core/foundation/hosts.h"
#include "tovalin/core/foundation/version.h"
#include "tovalin/core/settings/countries.h"

namespace tovalin::core {
namespace fs = std::filesystem;
namespace {

using ascii::isDigit;
using ascii::isLetter;

constexpr std::size_t tidiedLimit = 64;
constexpr std::size_t kindLimit = 40;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// The value of a KEY=value line of an os-release file, unquoted; empty when the key is absent.
std::string osReleaseValue(const fs::path& file, std::string_view key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() <= key.size() || !line.starts_with(key) || line[key.size()] != '=') {
            continue;
        }
        std::string_view value = std::string_view(line).substr(key.size() + 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            const bool escapes = value.front() == '"';
            value = value.substr(1, value.size() - 2);
            std::string unquoted;
            for (std::size_t at = 0; at < value.size(); ++at) {
                if (escapes && value[at] == '\\' && at + 1 < value.size()) {
                    ++at;
                }
                unquoted += value[at];
            }
            return unquoted;
        }
        return std::string(value);
    }
    return {};
}

std::string systemVersion(const MachineFactSources& sources, const utsname* names) {
    for (const std::string_view key : {"VERSION_ID", "PRETTY_NAME"}) {
        std::string version = tidied(osReleaseValue(sources.osRelease, key));
        if (!version.empty()) {
            return version;
        }
    }
    return names != nullptr ? tidied(names->release) : std::string();
}

std::string localeFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = environment(name);
        std::string cut;
        for (const char c : value) {
            if (c == '.' || c == '@') {
                break;
            }
            cut += c == '-' ? '_' : c;
        }
        std::string locale = tidied(cut);
        if (!locale.empty() && locale != "C" && locale != "POSIX") {
            return locale;
        }
    }
    return {};
}

// The zone named by a path into a zoneinfo folder ("/usr/share/zoneinfo/Europe/Berlin"); empty otherwise.
std::string zoneInPath(std::string_view path) {
    constexpr std::string_view folder = "/zoneinfo/";
    const auto found = path.find(folder);
    return found == std::string_view::npos ? std::string() : tidied(path.substr(found + folder.size()));
}

std::string timezoneOf(const MachineFactSources& sources) {
    std::error_code error;
    const fs::path target = fs::read_symlink(sources.localtime, error);
    if (!error) {
        if (std::string zone = zoneInPath(target.string()); !zone.empty()) {
            return zone;
        }
    }
    std::ifstream named(sources.timezone);
    std::string line;
    if (std::getline(named, line)) {
        if (std::string zone = tidied(line); !zone.empty()) {
            return zone;
        }
    }
    std::string zone = environment("TZ");
    // A TZ of ":Europe/Berlin" or ":/usr/share/zoneinfo/Europe/Berlin" names a zone file.
    if (!zone.empty() && zone.front() == ':') {
        zone.erase(0, 1);
    }
    if (std::string inPath = zoneInPath(zone); !inPath.empty()) {
        return inPath;
    }
    return tidied(zone);
}

}  // namespace

MachineFacts machineFacts() {
    return machineFacts(MachineFactSources{});
}

MachineFacts machineFacts(const MachineFactSources& sources) {
    utsname names{};
    const bool named = ::uname(&names) == 0;
    MachineFacts facts;
    facts.family = std::string(platformName());
    facts.version = systemVersion(sources, named ? &names : nullptr);
    facts.arch = named ? tidied(names.machine) : std::string();
    facts.locale = localeFromEnvironment();
    facts.country = machineCountry();
    facts.timezone = timezoneOf(sources);
    return facts;
}

std::string tidied(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (kept.size() == tidiedLimit) {
            break;
        }
        if (isLetter(c) || isDigit(c) || c == ' ' || c == '-' || c == '.' || c == '/' || c == '_') {
            kept += c;
        }
    }
    return std::string(ascii::trimmed(kept, [](char c) { return c == ' '; }));
}

nlohmann::json asJsonObject(const MachineFacts& facts) {
    return {{"arch", facts.arch},         {"country", facts.country},   {"family", facts.family},
            {"locale", facts.locale},     {"timezone", facts.timezone}, {"version", facts.version}};
}

std::string asJson(const UsageReport& report) {
    nlohmann::json body = nlohmann::json::object();
    body["ext"] = nlohmann::json::object();
    body["instance_id"] = report.instanceId;
    body["language"] = report.language;
    body["method"] = "usage";
    body["os"] = asJsonObject(report.os);
    body["product"] = report.product;
    body["unique_id"] = report.uniqueId;
    body["version"] = report.version;
    if (report.extended) {
        body["counters"] = {{"calls", report.counters.calls}, {"captures", report.counters.captures}};
        body["sipServers"] = report.sipServers;
        nlohmann::json settings = nlohmann::json::object();
        if (!report.layout.empty()) {
            settings["layout"] = report.layout;
        }
        if (report.summary >= 0) {
            settings["summary"] = report.summary;
        }
        if (!settings.empty()) {
            body["settings"] = std::move(settings);
        }
    }
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string sipServerKind(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return {};
    }
    text.remove_prefix(start);
    const std::string_view token = text.substr(0, text.find_first_of(" (/"));
    std::string kind;
    bool letter = false;
    for (const char c : token) {
        if (c == '.') {
            return {};  // host names and addresses are not kinds
        }
        if (isLetter(c) || isDigit(c) || c == '_' || c == '-') {
            letter = letter || isLetter(c);
            kind += ascii::lower(c);
        }
    }
    if (!letter || kind.empty()) {
        return {};
    }
    std::string version;
    const auto digit = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(token.size()), text.end(), isDigit);
    bool dotSeen = false;
    for (auto at = digit; at != text.end(); ++at) {
        if (*at == '.' && !dotSeen) {
            dotSeen = true;
        } else if (!isDigit(*at)) {
            break;
        }
        version += *at;
    }
    while (!version.empty() && version.back() == '.') {
        version.pop_back();
    }
    if (!version.empty()) {
        kind += '/' + version;
    }
    if (kind.size() > kindLimit) {
        kind.resize(kindLimit);
    }
    return kind;
}

std::vector<std::string> telemetryHosts(std::string_view country) {
    const char* chosen = std::getenv("TOVALIN_TELEMETRY_HOSTS");
    if (chosen == nullptr) {
        return publishedTelemetryHosts(country);
    }
    std::vector<std::string> hosts;
    const std::string_view list = chosen;
    std::size_t start = 0;
    while (start <= list.size()) {
        const auto end = std::min(list.find(' ', start), list.size());
        if (end > start) {
            hosts.emplace_back(list.substr(start, end - start));
        }
        start = end + 1;
    }
    return hosts;
}

std::vector<std::string> publishedTelemetryHosts(std::string_view country) {
    std::vector<std::string> endpoints;
    if (std::string main = hosts::mainTelemetryHost(); !main.empty()) {
        endpoints.push_back(std::move(main));
    }
    for (auto& regional : hosts::telemetryHostsFor(country)) {
        endpoints.push_back(std::move(regional));
    }
    return endpoints;
}

std::string hostOf(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) {
        return {};
    }
    return std::string(url.substr(0, url.find('/', scheme + 3)));
}

}  // namespace tovalin::core
