#include "tovalin/core/settings/settings_group_json.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovalin::core::settings_json {
namespace {

const Json* memberAt(const Json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// The whole part of a JSON number, saturated to 64 bits; nothing for any other value.
std::optional<std::int64_t> wholeNumberOf(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return static_cast<std::int64_t>(std::min(number, most));
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isnan(number)) {
            return std::nullopt;
        }
        // 2^63 is exactly representable; anything at or beyond it saturates.
        constexpr double bound = 9223372036854775808.0;
        if (number >= bound) {
            return std::numeric_limits<std::int64_t>::max();
        }
        if (number <= -bound) {
            return std::numeric_limits<std::int64_t>::min();
        }
        return static_cast<std::int64_t>(std::trunc(number));
    }
    return std::nullopt;
}

}  // namespace

Json objectIn(std::string_view text) {
    if (text.empty()) {
        return Json::object();
    }
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false, false);
    if (parsed.is_object() || parsed.is_array()) {
        return parsed;
    }
    return Json::object();
}

std::string textAt(const Json& object, std::string_view key, std::string_view fallback) {
    const Json* member = memberAt(object, key);
    if (member == nullptr || !member->is_string()) {
        return std::string(fallback);
    }
    return member->get<std::string>();
}

bool flagAt(const Json& object, std::string_view key, bool fallback) {
    const Json* member = memberAt(object, key);
    if (member == nullptr || !member->is_boolean()) {
        return fallback;
    }
    return member->get<bool>();
}

std::int32_t numberAt(const Json& object, std::string_view key, std::int32_t fallback) {
    const Json* member = memberAt(object, key);
    if (member == nullptr) {
        return fallback;
    }
    const auto number = wholeNumberOf(*member);
    if (!number) {
        return fallback;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        *number, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::optional<std::int64_t> wholeNumberAt(const Json& object, std::string_view key) {
    const Json* member = memberAt(object, key);
    return member == nullptr ? std::nullopt : wholeNumberOf(*member);
}

std::optional<std::int64_t> numberWithin(const Json& object, std::string_view key, std::int64_t low,
                                         std::int64_t high) {
    const Json* member = memberAt(object, key);
    if (member == nullptr) {
        return std::nullopt;
    }
    const auto number = wholeNumberOf(*member);
    if (!number || *number < low || *number > high) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::vector<std::string>> textsAt(const Json& object, std::string_view key) {
    const Json* member = memberAt(object, key);
    if (member == nullptr || !member->is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const Json& element : *member) {
        if (element.is_string()) {
            texts.push_back(element.get<std::string>());
        }
    }
    return texts;
}

std::string compactText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tovalin::core::settings_json
