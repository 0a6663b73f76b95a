#include "tovalin/plugins/storage/held_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tovalin/core/foundation/paths.h"

namespace tovalin::plugins::storage {
namespace {

using nlohmann::json;

json asJson(const core::CallRecord& call) {
    return {{"id", call.id},
            {"startedAt", call.startedAt.time_since_epoch().count()},
            {"durationSeconds", call.durationSeconds},
            {"attempts", call.attempts},
            {"callId", call.callId},
            {"seanceId", call.seanceId},
            {"direction", core::toString(call.direction)},
            {"answered", call.answered},
            {"autoAnswer", core::toString(call.autoAnswer)},
            {"endReason", core::toString(call.endReason)},
            {"number", call.number},
            {"remoteUri", call.remoteUri},
            {"name", call.name},
            {"accountId", call.accountId},
            {"accountAddress", call.accountAddress},
            {"dialedNumber", call.dialedNumber}};
}

std::string textOf(const json& row, const char* key) {
    const auto found = row.find(key);
    return found != row.end() && found->is_string() ? found->get<std::string>() : std::string();
}

template <typename Number>
Number numberOf(const json& row, const char* key, Number otherwise) {
    const auto found = row.find(key);
    return found != row.end() && found->is_number_integer() ? found->get<Number>() : otherwise;
}

std::optional<core::CallRecord> callFrom(const json& row) {
    if (!row.is_object() || textOf(row, "id").empty()) {
        return std::nullopt;
    }
    core::CallRecord call;
    call.id = textOf(row, "id");
    call.startedAt = core::WallTime(std::chrono::microseconds(numberOf<std::int64_t>(row, "startedAt", 0)));
    call.durationSeconds = numberOf<std::int64_t>(row, "durationSeconds", 0);
    call.attempts = numberOf<std::int32_t>(row, "attempts", 1);
    call.callId = textOf(row, "callId");
    call.seanceId = textOf(row, "seanceId");
    call.direction =
        core::parseCallDirection(textOf(row, "direction")).value_or(core::CallDirection::outgoing);
    const auto answered = row.find("answered");
    call.answered = answered != row.end() && answered->is_boolean() && answered->get<bool>();
    call.autoAnswer = core::parseAutoAnswer(textOf(row, "autoAnswer")).value_or(core::AutoAnswer::no);
    call.endReason = core::parseCallEndReason(textOf(row, "endReason")).value_or(core::CallEndReason::none);
    call.number = textOf(row, "number");
    call.remoteUri = textOf(row, "remoteUri");
    call.name = textOf(row, "name");
    call.accountId = textOf(row, "accountId");
    call.accountAddress = textOf(row, "accountAddress");
    call.dialedNumber = textOf(row, "dialedNumber");
    return call;
}

// Appends one change under the file's lock; made only when asked. The line opens with a line break
// of its own, so one a kill cut short never swallows the next.
bool append(const std::filesystem::path& file, const json& change, bool make) {
    if (file.empty()) {
        return false;
    }
    const std::string line = "\n" + change.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int descriptor =
            ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW | (make ? O_CREAT : 0), 0600);
        if (descriptor < 0) {
            return !make && errno == ENOENT;
        }
        struct stat status {};
        if (::flock(descriptor, LOCK_EX) != 0 || ::fstat(descriptor, &status) != 0) {
            ::close(descriptor);
            return false;
        }
        // Taken and removed while this waited for the lock: the change goes to a file of its own.
        if (status.st_nlink == 0) {
            ::close(descriptor);
            if (!make) {
                return true;
            }
            continue;
        }
        const bool kept = core::writeAll(descriptor, line) && ::fdatasync(descriptor) == 0;
        ::close(descriptor);
        return kept;
    }
    return false;
}

}  // namespace

bool HeldCalls::hold(const core::CallRecord& call) const {
    return append(file_, {{"call", asJson(call)}}, true);
}

void HeldCalls::forget(const std::string& id) const {
    (void)append(file_, {{"removed", id}}, false);
}

void HeldCalls::forgetAll() const {
    (void)append(file_, {{"cleared", true}}, false);
}

std::size_t HeldCalls::writeInto(core::ICallLog& log) const {
    if (file_.empty()) {
        return 0;
    }
    const int descriptor = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) {
        return 0;
    }
    if (::flock(descriptor, LOCK_EX) != 0) {
        ::close(descriptor);
        return 0;
    }
    std::string text;
    char buffer[8192];
    for (ssize_t read = 0; (read = ::read(descriptor, buffer, sizeof buffer)) != 0;) {
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            ::close(descriptor);
            return 0;
        }
        text.append(buffer, static_cast<std::size_t>(read));
    }

    // The changes in the order they were made: the last of each row stands, a removal or a clearing
    // takes what came before it.
    std::vector<core::CallRecord> rows;
    std::map<std::string, std::size_t> placeOf;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const json change = json::parse(text.begin() + static_cast<std::ptrdiff_t>(start),
                                        text.begin() + static_cast<std::ptrdiff_t>(end), nullptr, false);
        start = end + 1;
        if (!change.is_object()) {
            continue;
        }
        if (const auto call = change.find("call"); call != change.end()) {
            if (std::optional<core::CallRecord> row = callFrom(*call)) {
                const auto [place, made] = placeOf.emplace(row->id, rows.size());
                if (made) {
                    rows.push_back(std::move(*row));
                } else {
                    rows[place->second] = std::move(*row);
                }
            }
        } else if (const std::string removed = textOf(change, "removed"); !removed.empty()) {
            if (const auto place = placeOf.find(removed); place != placeOf.end()) {
                rows[place->second].id.clear();
                placeOf.erase(place);
            }
        } else if (change.contains("cleared")) {
            rows.clear();
            placeOf.clear();
        }
    }

    std::size_t written = 0;
    bool all = true;
    for (core::CallRecord& row : rows) {
        if (row.id.empty()) {
            continue;
        }
        // A row an earlier try wrote before it failed is written over, not made twice.
        if (log.record(row) == core::StoreStatus::ok) {
            ++written;
        } else {
            all = false;
        }
    }
    if (all) {
        ::unlink(file_.c_str());
    }
    ::close(descriptor);
    return written;
}

}  // namespace tovalin::plugins::storage
