#include "settings/telephone_groups.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tovalin/core/foundation/paths.h"

namespace tovalin::core {

namespace config_json {

const Json* memberOf(const Json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::optional<std::string> textOf(const Json& object, std::string_view key) {
    const Json* member = memberOf(object, key);
    if (member == nullptr || !member->is_string()) {
        return std::nullopt;
    }
    return member->get<std::string>();
}

std::optional<bool> flagOf(const Json& object, std::string_view key) {
    const Json* member = memberOf(object, key);
    if (member == nullptr || !member->is_boolean()) {
        return std::nullopt;
    }
    return member->get<bool>();
}

std::optional<std::int64_t> wholeNumberOf(const Json& object, std::string_view key) {
    constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    const Json* member = memberOf(object, key);
    if (member == nullptr) {
        return std::nullopt;
    }
    if (member->is_boolean()) {
        return member->get<bool>() ? 1 : 0;
    }
    if (member->is_number_unsigned()) {
        return static_cast<std::int64_t>(
            std::min<std::uint64_t>(member->get<std::uint64_t>(), static_cast<std::uint64_t>(highest)));
    }
    if (member->is_number_integer()) {
        return member->get<std::int64_t>();
    }
    if (member->is_number_float()) {
        const double number = std::trunc(member->get<double>());
        if (std::isnan(number)) {
            return std::nullopt;
        }
        // 2^63 itself no longer fits, so the comparison is made on the double side.
        if (number >= static_cast<double>(highest)) {
            return highest;
        }
        if (number <= static_cast<double>(lowest)) {
            return lowest;
        }
        return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

std::optional<std::int32_t> int32Of(const Json& object, std::string_view key) {
    const auto number = wholeNumberOf(object, key);
    if (!number) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        *number, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::string compact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string indented(const Json& value) {
    return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace config_json

namespace {

using config_json::Json;

Json emptyObject() {
    return Json::object();
}

const Json& memberOrEmpty(const Json& object, std::string_view key, const Json& empty) {
    const Json* member = config_json::memberOf(object, key);
    return member == nullptr ? empty : *member;
}

RingtoneChoice ringtoneFrom(const Json& value) {
    const RingtoneChoice classic{std::string(defaultRingtone()), {}};
    if (!value.is_object()) {
        return classic;
    }
    const std::string file = config_json::textOf(value, "file").value_or("");
    std::string bundled = config_json::textOf(value, "bundled").value_or("");
    if (!bundled.empty()) {
        if (bundledRingtoneFile(bundled).empty()) {
            bundled = std::string(defaultRingtone());
        }
        return {std::move(bundled), {}};
    }
    if (!file.empty()) {
        return {{}, fromUtf8(file)};
    }
    return classic;
}

std::int32_t heldTo(std::int32_t value, std::int32_t low, std::int32_t high) {
    return std::clamp(value, low, high);
}

}  // namespace

Json toJson(const AudioDevice& device) {
    return Json{{"driver", device.driver}, {"name", device.name}};
}

Json toJson(const Settings& settings) {
    return Json{{"audio", writeAudio(settings)}, {"calls", writeCalls(settings)}};
}

Json writeAudio(const Settings& settings) {
    const AudioSettings& audio = settings.audio;
    Json volumes = Json::object();
    volumes["microphone"] = audio.volumes.microphone;
    volumes["notifications"] = audio.volumes.notifications;
    volumes["ring"] = audio.volumes.ring;
    volumes["speakers"] = audio.volumes.speakers;

    Json written = Json::object();
    written["microphone"] = toJson(audio.microphone);
    written["ringer"] = toJson(audio.ringer);
    written["ringtone"] = Json{{"bundled", audio.ringtone.bundled}, {"file", asUtf8(audio.ringtone.file)}};
    written["speakers"] = toJson(audio.speakers);
    written["volumes"] = std::move(volumes);
    return written;
}

Json writeCalls(const Settings& settings) {
    const CallSettings& calls = settings.calls;
    Json codecs = Json::array();
    for (const CodecChoice& codec : calls.codecs) {
        codecs.push_back(Json{{"enabled", codec.enabled}, {"id", codec.id}});
    }
    Json written = Json::object();
    written["callWaiting"] = std::string(toString(calls.callWaiting));
    written["codecs"] = std::move(codecs);
    written["dialAccount"] = calls.dialAccount;
    written["historyDays"] = calls.historyDays;
    written["redialGiveUpMinutes"] = calls.redialGiveUpMinutes;
    written["redialIntervalSeconds"] = calls.redialIntervalSeconds;
    return written;
}

AudioDevice deviceFrom(const Json& value) {
    if (!value.is_object()) {
        return {};
    }
    return {config_json::textOf(value, "driver").value_or(""), config_json::textOf(value, "name").value_or("")};
}

Volumes volumesFrom(const Json& value) {
    Volumes volumes;
    const auto volumeAt = [&](std::string_view key, std::int32_t fallback) {
        const Json* member = config_json::memberOf(value, key);
        // Only whole numbers count: a fraction says the value was not written by us.
        if (member == nullptr || !member->is_number_integer()) {
            return fallback;
        }
        return heldTo(config_json::int32Of(value, key).value_or(fallback), 0, 100);
    };
    volumes.microphone = volumeAt("microphone", 80);
    volumes.speakers = volumeAt("speakers", 80);
    volumes.ring = volumeAt("ring", 50);
    volumes.notifications = volumeAt("notifications", 50);
    return volumes;
}

void readAudio(const Json& value, Settings& settings) {
    if (!value.is_object()) {
        return;
    }
    const Json empty = emptyObject();
    AudioSettings& audio = settings.audio;
    audio.microphone = deviceFrom(memberOrEmpty(value, "microphone", empty));
    audio.speakers = deviceFrom(memberOrEmpty(value, "speakers", empty));
    audio.ringer = deviceFrom(memberOrEmpty(value, "ringer", empty));
    audio.ringtone = ringtoneFrom(memberOrEmpty(value, "ringtone", empty));
    audio.volumes = volumesFrom(memberOrEmpty(value, "volumes", empty));
}

void readCalls(const Json& value, Settings& settings) {
    if (!value.is_object()) {
        return;
    }
    CallSettings& calls = settings.calls;
    if (const Json* codecs = config_json::memberOf(value, "codecs"); codecs != nullptr && codecs->is_array()) {
        for (const Json& element : *codecs) {
            const std::string id = config_json::textOf(element, "id").value_or("");
            if (id.empty()) {
                continue;
            }
            calls.codecs.push_back({id, config_json::flagOf(element, "enabled").value_or(true)});
        }
    }
    calls.dialAccount = config_json::textOf(value, "dialAccount").value_or("");
    if (const auto waiting = parseCallWaiting(config_json::textOf(value, "callWaiting").value_or("allowed"))) {
        calls.callWaiting = *waiting;
    }
    calls.historyDays = heldTo(config_json::int32Of(value, "historyDays").value_or(0), 0, 3650);
    calls.redialIntervalSeconds = heldTo(config_json::int32Of(value, "redialIntervalSeconds").value_or(15), 5, 120);
    calls.redialGiveUpMinutes = heldTo(config_json::int32Of(value, "redialGiveUpMinutes").value_or(30), 1, 120);
}

}  // namespace tovalin::core
