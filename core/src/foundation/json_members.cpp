#include "tovalin/core/foundation/json_members.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tovalin::core {

JsonMembers::JsonMembers(const nlohmann::json& object, std::string prefix, std::string& why)
    : object_(object), prefix_(std::move(prefix)), why_(why) {}

const nlohmann::json* JsonMembers::present(std::string_view key) const {
    if (refused_ || !object_.is_object()) {
        return nullptr;
    }
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
}

void JsonMembers::refuse(std::string_view key, std::string_view what) {
    refuseWith("the member " + prefix_ + std::string(key) + " " + std::string(what));
}

void JsonMembers::refuseWith(std::string why) {
    refused_ = true;
    why_ = std::move(why);
}

std::optional<std::int64_t> JsonMembers::wholeOf(const nlohmann::json& member) {
    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    if (member.is_number_unsigned()) {
        return static_cast<std::int64_t>(std::min<std::uint64_t>(member.get<std::uint64_t>(), kMost));
    }
    if (member.is_number_integer()) {
        return member.get<std::int64_t>();
    }
    if (member.is_number_float()) {
        const double number = member.get<double>();
        if (std::isfinite(number) && std::trunc(number) == number) {
            // Beyond 2^63 a double converts to no 64-bit number at all.
            return std::abs(number) < 9.0e18 ? static_cast<std::int64_t>(number)
                                             : (number < 0 ? -kMost : kMost);
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> JsonMembers::wholeNumber(std::string_view key) {
    const nlohmann::json* member = present(key);
    if (member == nullptr) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> value = wholeOf(*member);
    if (!value) {
        refuse(key, "must be a whole number");
    }
    return value;
}

void JsonMembers::texts(std::string_view key, std::vector<std::string>& field) {
    const nlohmann::json* member = present(key);
    if (member == nullptr) {
        return;
    }
    if (!member->is_array() ||
        !std::all_of(member->begin(), member->end(),
                     [](const nlohmann::json& element) { return element.is_string(); })) {
        refuse(key, "must be a list of strings");
        return;
    }
    field.clear();
    for (const nlohmann::json& element : *member) {
        field.push_back(element.get<std::string>());
    }
}

}  // namespace tovalin::core
