#include "tovalin/core/outward/telemetry_store.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"

namespace tovalin::core {
namespace fs = std::filesystem;
namespace {

constexpr std::uint64_t counterCeiling = 1'000'000'000;
constexpr std::size_t serverLimit = 8;
constexpr std::int64_t microsPerSecond = 1'000'000;

std::optional<std::string> readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

std::uint64_t counterAt(const nlohmann::json& counters, const char* key) {
    const auto found = counters.find(key);
    if (found == counters.end()) {
        return 0;
    }
    std::uint64_t value = 0;
    if (found->is_number_unsigned()) {
        value = found->get<std::uint64_t>();
    } else if (found->is_number_integer() && found->get<std::int64_t>() >= 0) {
        value = static_cast<std::uint64_t>(found->get<std::int64_t>());
    }
    return std::min(value, counterCeiling);
}

// Seconds that do not fit the microsecond clock are ignored rather than wrapped.
WallTime acceptedAt(const nlohmann::json& value) {
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / microsPerSecond;
    std::int64_t seconds = 0;
    if (value.is_number_unsigned()) {
        const auto unsignedSeconds = value.get<std::uint64_t>();
        if (unsignedSeconds > static_cast<std::uint64_t>(limit)) {
            return WallTime{};
        }
        seconds = static_cast<std::int64_t>(unsignedSeconds);
    } else if (value.is_number_integer()) {
        seconds = value.get<std::int64_t>();
        if (seconds > limit || seconds < -limit) {
            return WallTime{};
        }
    } else {
        return WallTime{};
    }
    return WallTime{std::chrono::microseconds{seconds * microsPerSecond}};
}

TelemetryState stateFrom(const nlohmann::json& document) {
    TelemetryState state;
    state.instanceId = textAt(document, "instanceId");
    state.noticeSeen = textAt(document, "noticeSeen");
    if (const auto counters = document.find("counters");
        counters != document.end() && counters->is_object()) {
        state.counters.calls = counterAt(*counters, "calls");
        state.counters.captures = counterAt(*counters, "captures");
    }
    if (const auto servers = document.find("sipServers"); servers != document.end() && servers->is_array()) {
        for (const auto& server : *servers) {
            if (server.is_string() && state.sipServers.size() < serverLimit) {
                state.sipServers.push_back(server.get<std::string>());
            }
        }
    }
    if (const auto last = document.find("lastAccepted"); last != document.end()) {
        state.lastAccepted = acceptedAt(*last);
    }
    return state;
}

// The identifier read straight from the text of a file that no longer parses: the sealed
// credential file is bound to it, so losing it would lose every secret kept there.
std::string recoveredInstanceId(std::string_view text) {
    constexpr std::string_view key = "\"instanceId\"";
    constexpr std::size_t uuidLength = 36;
    auto skipBlanks = [&](std::size_t at) {
        while (at < text.size() &&
               (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) {
            ++at;
        }
        return at;
    };
    for (auto found = text.find(key); found != std::string_view::npos; found = text.find(key, found + 1)) {
        auto at = skipBlanks(found + key.size());
        if (at >= text.size() || text[at] != ':') {
            continue;
        }
        at = skipBlanks(at + 1);
        if (at >= text.size() || text[at] != '"' || text.size() - at < uuidLength + 2 ||
            text[at + 1 + uuidLength] != '"') {
            continue;
        }
        const auto candidate = text.substr(at + 1, uuidLength);
        if (isUuid(candidate)) {
            return std::string(candidate);
        }
    }
    return {};
}

}  // namespace

std::string textAt(const nlohmann::json& value, std::string_view key) {
    if (!value.is_object()) {
        return {};
    }
    const auto found = value.find(key);
    if (found == value.end() || !found->is_string()) {
        return {};
    }
    return found->get<std::string>();
}

TelemetryStore::TelemetryStore(fs::path path) : path_(std::move(path)) {
    std::lock_guard lock(mutex_);
    const auto text = readWhole(path_);
    bool readable = false;
    if (text) {
        const auto document = nlohmann::json::parse(*text, nullptr, false);
        if (document.is_object()) {
            state_ = stateFrom(document);
            readable = isUuid(state_.instanceId);
        }
    }
    if (!readable) {
        const std::string kept = text ? recoveredInstanceId(*text) : std::string{};
        state_ = TelemetryState{};
        state_.instanceId = kept.empty() ? makeUuid() : kept;
        // A path whose status cannot be read counts as a broken file.
        std::error_code error;
        if (fs::exists(path_, error) || error) {
            Logger::instance().log(LogLevel::debug, "telemetry",
                                   "the telemetry file could not be read; starting again");
        }
    }
    write();
}

std::string TelemetryStore::instanceId() const {
    std::lock_guard lock(mutex_);
    return state_.instanceId;
}

TelemetryState TelemetryStore::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void TelemetryStore::countCall() {
    std::lock_guard lock(mutex_);
    if (state_.counters.calls < counterCeiling) {
        ++state_.counters.calls;
    }
    write();
}

void TelemetryStore::countCapture() {
    std::lock_guard lock(mutex_);
    if (state_.counters.captures < counterCeiling) {
        ++state_.counters.captures;
    }
    write();
}

void TelemetryStore::sawServer(std::string_view kind) {
    if (kind.empty()) {
        return;
    }
    std::lock_guard lock(mutex_);
    if (state_.sipServers.size() >= serverLimit) {
        return;
    }
    for (const auto& known : state_.sipServers) {
        if (known == kind) {
            return;
        }
    }
    state_.sipServers.emplace_back(kind);
    write();
}

void TelemetryStore::accepted(TelemetryCounters counters, WallTime at) {
    std::lock_guard lock(mutex_);
    auto takeOff = [](std::uint64_t held, std::uint64_t reported) {
        return held > reported ? held - reported : 0;
    };
    state_.counters.calls = takeOff(state_.counters.calls, counters.calls);
    state_.counters.captures = takeOff(state_.counters.captures, counters.captures);
    state_.lastAccepted = at;
    write();
}

void TelemetryStore::noteNoticeSeen(std::string_view notice) {
    std::lock_guard lock(mutex_);
    state_.noticeSeen = std::string(notice);
    write();
}

void TelemetryStore::forgetCounters() {
    std::lock_guard lock(mutex_);
    state_.counters = TelemetryCounters{};
    state_.sipServers.clear();
    write();
}

void TelemetryStore::write() {
    nlohmann::json counters = nlohmann::json::object();
    counters["calls"] = state_.counters.calls;
    counters["captures"] = state_.counters.captures;
    nlohmann::json document = nlohmann::json::object();
    document["counters"] = std::move(counters);
    document["instanceId"] = state_.instanceId;
    document["lastAccepted"] = state_.lastAccepted.time_since_epoch().count() / microsPerSecond;
    document["noticeSeen"] = state_.noticeSeen;
    document["sipServers"] = state_.sipServers;

    if (const auto parent = path_.parent_path(); !parent.empty()) {
        makePrivateDirectories(parent);
    }
    fs::path neighbour = path_;
    neighbour += ".new";
    // Texts handed in by callers may hold bytes that are not UTF-8; they must not stop the write.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    std::error_code error;
    // The identifier binds the sealed credential file: the file is private from its first byte and on
    // the disk before it replaces the old one.
    if (!writePrivateFile(neighbour, text)) {
        Logger::instance().log(LogLevel::debug, "telemetry", "the telemetry file cannot be written");
        fs::remove(neighbour, error);
        return;
    }
    fs::rename(neighbour, path_, error);
    if (error) {
        fs::remove(neighbour, error);
        return;
    }
    syncDirectory(path_.parent_path());
}

std::string installationId() {
    return TelemetryStore(stateDirectory() / "telemetry.json").instanceId();
}

}  // namespace tovalin::core
