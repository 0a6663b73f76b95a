#include "llm/provider_answers.h"

#include <cmath>
#include <limits>

namespace tovalin::http {
namespace {

bool isWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Converting a number outside an int's range is undefined; such a member reads as its fallback.
bool fitsAnInt(const nlohmann::json& member) {
    constexpr auto least = std::numeric_limits<int>::min();
    constexpr auto most = std::numeric_limits<int>::max();
    if (member.is_number_unsigned()) {
        return member.get<std::uint64_t>() <= static_cast<std::uint64_t>(most);
    }
    if (member.is_number_integer()) {
        const auto value = member.get<std::int64_t>();
        return value >= least && value <= most;
    }
    if (member.is_number_float()) {
        // Truncation toward zero must land inside the range.
        const double value = member.get<double>();
        return std::isfinite(value) && value > static_cast<double>(least) - 1.0 &&
               value < static_cast<double>(most) + 1.0;
    }
    return true;
}

}  // namespace

nlohmann::json jsonValueOf(std::string_view text) {
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false, false);
    if (value.is_discarded()) {
        return nlohmann::json(std::string{text});
    }
    return value;
}

std::string join(std::string_view base, std::string_view path) {
    while (!base.empty() && base.back() == '/') {
        base.remove_suffix(1);
    }
    std::string url{base};
    url += '/';
    url += path;
    return url;
}

std::int32_t numberIn(std::string_view text, std::int32_t fallback) {
    std::size_t at = 0;
    while (at < text.size() && isWhite(text[at])) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at >= text.size() || text[at] < '0' || text[at] > '9') {
        return fallback;
    }
    std::int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) {
            return fallback;
        }
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return fallback;
    }
    return static_cast<std::int32_t>(value);
}

namespace streaming {

template <typename T>
T readOr(const nlohmann::json& value, std::string_view name, T fallback) {
    if (!value.is_object()) {
        return fallback;
    }
    const auto found = value.find(name);
    if (found == value.end() || found->is_null()) {
        return fallback;
    }
    if constexpr (std::is_same_v<T, int>) {
        if (!fitsAnInt(*found)) {
            return fallback;
        }
    }
    try {
        return found->template get<T>();
    } catch (const nlohmann::json::type_error&) {
        return fallback;
    }
}

template std::string readOr<std::string>(const nlohmann::json&, std::string_view, std::string);
template int readOr<int>(const nlohmann::json&, std::string_view, int);
template double readOr<double>(const nlohmann::json&, std::string_view, double);
template bool readOr<bool>(const nlohmann::json&, std::string_view, bool);

}  // namespace streaming

}  // namespace tovalin::http
