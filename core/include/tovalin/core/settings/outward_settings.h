#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tovalin::core {

// The usage-reporting mode; every mode can be chosen.
enum class TelemetryMode : std::int32_t {
    basic = 0,
    extended = 1,
    off = 2,
};

// "basic", "extended", "off"; "basic" for any other value.
std::string_view toString(TelemetryMode mode);
// "off" and "extended" give their modes; every other text, the empty one included, gives basic.
TelemetryMode parseTelemetryMode(std::string_view text);

// The method of a webhook request.
enum class HttpMethod : std::int32_t {
    get = 0,
    post = 1,
};

// "GET" for get, "POST" for every other value.
std::string_view toString(HttpMethod method);
// "GET"/"get" and "POST"/"post"; anything else, mixed letter case included, gives nothing.
std::optional<HttpMethod> parseHttpMethod(std::string_view text);

// A copy of the webhook template with the placeholder names of older templates ("[accountId]",
// "[at]", "[duration]", "[answeredBy]", "[seanceId]") replaced by the current ones.
std::string renamedPlaceholders(std::string_view templateText);

}  // namespace tovalin::core
