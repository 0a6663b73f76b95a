#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tovalin/core/foundation/time_texts.h"
#include "tovalin/core/outward/webhook_transport.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/core/telephony/call_info.h"

namespace tovalin::core {

// What the caller knows of a call beyond its snapshot.
struct WebhookContext {
    std::string accountId;
    std::string account;
    std::string name;  // the contact found for the far end; empty when none
    WallTime at;
    std::int64_t duration = 0;  // whole seconds
};

// The webhook's content: always the same 17 names in the same order, every value text.
using WebhookFields = std::vector<std::pair<std::string, std::string>>;

// The 17 field names, which templates use in square brackets.
std::span<const std::string_view> webhookPlaceholders();

WebhookFields webhookFields(const CallInfo& call, std::string event, const WebhookContext& context);
// One flat object of string members in byte order of their names.
std::string webhookJson(const WebhookFields& fields);
// name=value pairs joined by "&", both percent-encoded.
std::string webhookQuery(const WebhookFields& fields);
// The template with every "[name]" of a field replaced by its percent-encoded value.
std::string fillTemplate(std::string_view templateText, const WebhookFields& fields);
// The bracketed names that no field carries, in order, repeats included.
std::vector<std::string> unknownPlaceholders(std::string_view templateText);
// Whether a placeholder could stand before the path of the filled address, where it would choose
// the scheme, the host or the port: true unless the template itself reads as an address (its
// authority fixed text). Such a template is never filled.
bool placeholderBeforePath(std::string_view templateText);
// The request for the event, or nothing when the webhook is off, has no URL, the event is silenced
// or the filled template would not go to the template's own scheme, host and port.
std::optional<WebhookRequest> webhookFor(const WebhookSettings& settings, const WebhookFields& fields,
                                         std::string event, const std::string& secret);

// Why the address must not be sent to, or empty when it may: https anywhere, plain http only to
// 127.0.0.1, [::1] or localhost, and never to the local API's own port (0: no port refused).
std::string webhookAddressRefusal(std::string_view url, std::uint16_t apiPort);
// "scheme://host" of an address, for logs: the path and query carry numbers, names and tokens.
std::string webhookOrigin(std::string_view url);

}  // namespace tovalin::core
