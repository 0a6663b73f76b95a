#include "tovalin/core/outward/api_records.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "foundation/ascii_text.h"
#include "outward/sha256.h"

namespace tovalin::core {

namespace {

std::string firstHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (ascii::equalIgnoringCase(key, name)) {
            return value;
        }
    }
    return {};
}

bool isLoopbackAuthority(std::string_view authority) {
    if (authority.empty()) {
        return false;
    }
    if (authority.front() == '[') {
        const std::size_t close = authority.find(']');
        return close != std::string_view::npos && authority.substr(1, close - 1) == "::1";
    }
    const std::size_t colon = authority.rfind(':');
    const std::string_view host = colon == std::string_view::npos ? authority : authority.substr(0, colon);
    return host == "127.0.0.1" || host == "localhost" || host == "::1";
}

}  // namespace

std::string_view toString(ApiAccess access) {
    switch (access) {
        case ApiAccess::read:
            return "read";
        case ApiAccess::control:
            return "control";
        case ApiAccess::write:
            return "write";
    }
    return "unknown";
}

std::string ApiRequest::header(std::string_view name) const {
    return firstHeader(headers, name);
}

std::string ApiResponse::headerNamed(std::string_view name) const {
    return firstHeader(headers, name);
}

bool needsToken(const ApiRoute& route, const ApiPermissions& permissions) {
    if (route.access != ApiAccess::read || route.resource.empty()) {
        return true;
    }
    return route.resource != kOpenApiResource && !permissions.openReads;
}

ApiResponse apiError(std::int32_t status, std::string_view message) {
    ApiResponse response;
    response.status = status;
    response.body = nlohmann::json{{"error", std::string(message)}}.dump(-1, ' ', false,
                                                                          nlohmann::json::error_handler_t::replace);
    return response;
}

std::string queryValue(std::string_view query, std::string_view key) {
    std::string_view raw;
    bool found = false;
    while (!found && !query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        const std::size_t equals = piece.find('=');
        if (equals != std::string_view::npos && piece.substr(0, equals) == key) {
            raw = piece.substr(equals + 1);
            found = true;
        }
    }
    std::string value;
    value.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '+') {
            value.push_back(' ');
            continue;
        }
        if (c == '%' && raw.size() - i > 2) {
            const char digits[3] = {raw[i + 1], raw[i + 2], '\0'};
            char* end = nullptr;
            const long number = std::strtol(digits, &end, 16);
            if (end == digits + 2) {
                value.push_back(static_cast<char>(static_cast<unsigned long>(number) & 0xFFu));
                i += 2;
                continue;
            }
        }
        value.push_back(c);
    }
    return value;
}

bool sameSecret(std::string_view expected, std::string_view presented) {
    return SecretDigest(expected).matches(presented);
}

SecretDigest::SecretDigest(std::string_view secret) : digest_(sha256(secret)), held_(!secret.empty()) {}

bool SecretDigest::matches(std::string_view presented) const {
    const auto got = sha256(presented);
    std::uint8_t difference = 0;
    for (std::size_t i = 0; i < digest_.size(); ++i) {
        difference = static_cast<std::uint8_t>(difference | (digest_[i] ^ got[i]));
    }
    return held_ && difference == 0;
}

bool fromThisMachine(const ApiRequest& request) {
    if (!isLoopbackAuthority(request.header("Host"))) {
        return false;
    }
    const std::string origin = request.header("Origin");
    if (origin.empty()) {
        return true;
    }
    const std::string_view text(origin);
    if (text.starts_with("http://")) {
        return isLoopbackAuthority(text.substr(7));
    }
    if (text.size() >= 8 && text.starts_with("https://")) {
        return isLoopbackAuthority(text.substr(8));
    }
    return false;
}

}  // namespace tovalin::core
