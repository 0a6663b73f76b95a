#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/telephony/busy_lamps.h"
#include "tovalin/core/settings/outward_settings.h"

namespace tovalin::core {

// The "buttons" group, in the order the buttons are shown.
struct ButtonSettings {
    std::vector<PhoneButton> buttons;

    friend bool operator==(const ButtonSettings&, const ButtonSettings&) = default;
};

// The "webhooks" group. The secret sent in headerName is kept in the credential store, not here.
struct WebhookSettings {
    bool enabled = false;
    std::string url;
    HttpMethod method = HttpMethod::post;
    std::vector<std::string> silenced;  // "call-started", "call-ended", "call-state-changed"
    std::string urlTemplate;            // placeholders in square brackets, filled for GET requests
    std::string headerName = "Authorization";

    friend bool operator==(const WebhookSettings&, const WebhookSettings&) = default;
};

// The "api" group: the local web API.
struct ApiSettings {
    bool enabled = false;
    std::uint16_t port = 8377;
    // Among "contacts", "history", "calls", "accounts", "settings" and "metrics".
    std::vector<std::string> disabled;
    // Reads of the named areas answer without the token. Off unless the user turns it on: history,
    // contacts and recordings are personal data.
    bool openReads = false;

    friend bool operator==(const ApiSettings&, const ApiSettings&) = default;
};

std::string asText(const ButtonSettings& settings);
std::string asText(const WebhookSettings& settings);
std::string asText(const ApiSettings& settings);

// The readers never fail: whatever is missing or unusable keeps its default.
// A button without an id or a number is dropped.
ButtonSettings buttonsFrom(std::string_view text);
// Reads the older per-event flags and placeholder names as well.
WebhookSettings webhooksFrom(std::string_view text);
// Reads the older per-resource flags as well; a port outside 1024 to 65535 keeps 8377.
ApiSettings apiFrom(std::string_view text);

}  // namespace tovalin::core
