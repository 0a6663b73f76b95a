#include "tovalin/core/settings/outward_settings.h"

#include <array>
#include <utility>

namespace tovalin::core {

std::string_view toString(TelemetryMode mode) {
    switch (mode) {
        case TelemetryMode::extended:
            return "extended";
        case TelemetryMode::off:
            return "off";
        case TelemetryMode::basic:
            break;
    }
    // A value nobody chose never widens what is shared.
    return "basic";
}

TelemetryMode parseTelemetryMode(std::string_view text) {
    if (text == "off") {
        return TelemetryMode::off;
    }
    if (text == "extended") {
        return TelemetryMode::extended;
    }
    // Only the user's explicit choice widens reporting; an unknown or missing text shares the least.
    return TelemetryMode::basic;
}

std::string_view toString(HttpMethod method) {
    return method == HttpMethod::get ? "GET" : "POST";
}

std::optional<HttpMethod> parseHttpMethod(std::string_view text) {
    if (text == "GET" || text == "get") {
        return HttpMethod::get;
    }
    if (text == "POST" || text == "post") {
        return HttpMethod::post;
    }
    return std::nullopt;
}

std::string renamedPlaceholders(std::string_view templateText) {
    // Applied one after the other, in this order.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> renames{{
        {"[accountId]", "[account_id]"},
        {"[at]", "[event_ts]"},
        {"[duration]", "[duration_s]"},
        {"[answeredBy]", "[answered_by]"},
        {"[seanceId]", "[seance_id]"},
    }};
    std::string text(templateText);
    for (const auto& [before, after] : renames) {
        for (std::size_t at = text.find(before); at != std::string::npos; at = text.find(before, at)) {
            text.replace(at, before.size(), after);
            at += after.size();
        }
    }
    return text;
}

}  // namespace tovalin::core
