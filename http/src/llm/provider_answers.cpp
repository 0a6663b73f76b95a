#include "llm/provider_answers.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cmath>
#include <limits>

#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/core/foundation/web_address.h"

namespace tovalin::http {
namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

bool isLocalhost(std::string_view host) {
    constexpr std::string_view name = "localhost";
    if (host.size() != name.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = host[i] >= 'A' && host[i] <= 'Z' ? static_cast<char>(host[i] - 'A' + 'a') : host[i];
        if (c != name[i]) {
            return false;
        }
    }
    return true;
}

// localhost, 127.0.0.0/8 or [::1]: a server on this computer.
bool isLoopback(std::string_view host) {
    if (isLocalhost(host)) {
        return true;
    }
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr address{};
        const std::string literal{host.substr(1, host.size() - 2)};
        return ::inet_pton(AF_INET6, literal.c_str(), &address) == 1 && IN6_IS_ADDR_LOOPBACK(&address);
    }
    in_addr address{};
    const std::string literal{host};
    return ::inet_pton(AF_INET, literal.c_str(), &address) == 1 &&
           (ntohl(address.s_addr) >> 24) == 127;
}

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

bool isLoopbackHost(std::string_view host) {
    return isLoopback(host);
}

nlohmann::json jsonValueOf(std::string_view text) {
    nlohmann::json value = core::json_guard::parsed(text);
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

std::string keyExposureIn(std::string_view address, std::string_view key) {
    if (key.empty()) {
        return {};
    }
    const std::optional<core::WebAddress> url = core::readWebAddress(address);
    // An address the client cannot take apart is refused by it before anything is sent.
    if (!url || url->scheme != "http" || isLoopback(url->host)) {
        return {};
    }
    return "the key is sent only over https or to this computer; the address " + url->origin() + " uses plain http";
}

std::string withoutKey(std::string text, std::string_view key) {
    if (key.empty()) {
        return text;
    }
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + kEllipsis.size())) {
        text.replace(at, key.size(), kEllipsis);
    }
    return text;
}

std::string loggableWithoutKey(std::string_view complaint, std::string_view key) {
    return withoutKey(loggableComplaint(withoutKey(std::string(complaint), key)), key);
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

const nlohmann::json* memberOf(const nlohmann::json& value, std::string_view name) {
    if (!value.is_object()) {
        return nullptr;
    }
    const auto found = value.find(name);
    return found == value.end() || found->is_null() ? nullptr : &*found;
}

}  // namespace streaming

}  // namespace tovalin::http
