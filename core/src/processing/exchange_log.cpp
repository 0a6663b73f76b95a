#include "tovalin/core/processing/exchange_log.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core::exchange {
namespace {

using Json = nlohmann::ordered_json;
using SteadyTime = std::chrono::steady_clock::time_point;

constexpr std::chrono::nanoseconds kLongest = std::chrono::hours(1);
constexpr std::size_t kMostBytes = 16U * 1024U * 1024U;

struct Entry {
    Json document;
    SteadyTime touched;
    std::size_t bytes = 0;
};

struct Log {
    std::mutex mutex;
    std::map<std::string, Entry, std::less<>> entries;
    std::function<SteadyTime()> clock;

    SteadyTime now() const { return clock ? clock() : std::chrono::steady_clock::now(); }

    // Under the mutex.
    void sweepLocked() {
        const SteadyTime at = now();
        std::size_t total = 0;
        for (auto entry = entries.begin(); entry != entries.end();) {
            if (at - entry->second.touched > kLongest) {
                entry = entries.erase(entry);
            } else {
                total += entry->second.bytes;
                ++entry;
            }
        }
        while (total > kMostBytes && !entries.empty()) {
            // Of entries touched at the same moment the first id goes, as the map holds them in order.
            auto oldest = entries.begin();
            for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
                if (entry->second.touched < oldest->second.touched) {
                    oldest = entry;
                }
            }
            total -= oldest->second.bytes;
            entries.erase(oldest);
        }
    }
};

Log& theLog() {
    static Log log;
    return log;
}

// null for nothing, the value itself when the text is one JSON value (members in name order),
// otherwise the text as a string.
Json bodyOf(std::string_view text) {
    if (text.empty()) {
        return nullptr;
    }
    const nlohmann::json value = json_guard::parsed(text);
    if (value.is_discarded()) {
        return std::string{text};
    }
    return Json(value);
}

}  // namespace

void keep(std::string_view artifactId, std::int32_t part, std::int32_t of, std::string_view request,
          std::string_view response) {
    if (artifactId.empty()) {
        return;
    }
    Json step = Json::object();
    step["part"] = part;
    step["of"] = of;
    step["request"] = bodyOf(request);
    step["response"] = bodyOf(response);
    const std::string at =
        isoUtc(std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()));

    Log& log = theLog();
    std::lock_guard lock(log.mutex);
    log.sweepLocked();
    auto found = log.entries.find(artifactId);
    if (found == log.entries.end()) {
        Entry entry;
        entry.document = Json::object();
        entry.document["artifact"] = std::string{artifactId};
        entry.document["steps"] = Json::array();
        found = log.entries.emplace(std::string{artifactId}, std::move(entry)).first;
    }
    Entry& entry = found->second;
    entry.touched = log.now();
    entry.document["at"] = at;
    entry.bytes += request.size() + response.size();
    entry.document["steps"].push_back(std::move(step));
}

bool kept(std::string_view artifactId) {
    if (artifactId.empty()) {
        return false;
    }
    Log& log = theLog();
    std::lock_guard lock(log.mutex);
    log.sweepLocked();
    return log.entries.find(artifactId) != log.entries.end();
}

std::string readBack(std::string_view artifactId) {
    if (artifactId.empty()) {
        return {};
    }
    Log& log = theLog();
    std::lock_guard lock(log.mutex);
    log.sweepLocked();
    const auto found = log.entries.find(artifactId);
    if (found == log.entries.end()) {
        return {};
    }
    // A kept text that is not UTF-8 is shown with its bad bytes replaced rather than not at all.
    return found->second.document.dump(2, ' ', false, Json::error_handler_t::replace);
}

void sweep() {
    Log& log = theLog();
    std::lock_guard lock(log.mutex);
    log.sweepLocked();
}

void forgetAll() {
    Log& log = theLog();
    std::lock_guard lock(log.mutex);
    log.entries.clear();
}

void setClock(std::function<SteadyTime()> clock) {
    Log& log = theLog();
    std::lock_guard lock(log.mutex);
    log.clock = std::move(clock);
}

}  // namespace tovalin::core::exchange
