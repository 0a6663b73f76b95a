#include "tovalin/core/outward/webhook_fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "tovalin/core/foundation/web_address.h"

namespace tovalin::core {

namespace {

constexpr std::array<std::string_view, 17> kPlaceholders{
    "event",   "id",         "direction", "state",  "number",      "name",      "uri",
    "dialed",  "account",    "account_id", "event_ts", "duration_s", "reason", "answered_by",
    "seance_id", "callstart_ts", "callstate_ts"};

bool isFieldName(std::string_view name) {
    return std::find(kPlaceholders.begin(), kPlaceholders.end(), name) != kPlaceholders.end();
}

std::string percentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

WallTime wallTimeOf(std::int64_t microseconds) {
    return WallTime(std::chrono::microseconds(microseconds));
}

bool isLoopbackHost(std::string_view host) {
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

}  // namespace

std::span<const std::string_view> webhookPlaceholders() {
    return kPlaceholders;
}

WebhookFields webhookFields(const CallInfo& call, std::string event, const WebhookContext& context) {
    WebhookFields fields;
    fields.reserve(kPlaceholders.size());
    fields.emplace_back("event", std::move(event));
    fields.emplace_back("id", call.id);
    fields.emplace_back("direction", call.direction == CallDirection::incoming ? "in" : "out");
    fields.emplace_back("state", std::string(standingOf(call)));
    fields.emplace_back("number", sipUserPart(call.remoteUri));
    fields.emplace_back("name", context.name.empty() ? call.remoteName : context.name);
    fields.emplace_back("uri", call.remoteUri);
    fields.emplace_back("dialed", call.dialed);
    fields.emplace_back("account", context.account);
    fields.emplace_back("account_id", context.accountId);
    fields.emplace_back("event_ts", unixMilliseconds(context.at));
    fields.emplace_back("duration_s", std::to_string(context.duration));
    fields.emplace_back("reason", std::string(toString(call.end.reason)));
    fields.emplace_back("answered_by", std::string(toString(call.autoAnswer)));
    fields.emplace_back("seance_id", call.seanceId);
    fields.emplace_back("callstart_ts", unixMilliseconds(wallTimeOf(call.startedAt)));
    fields.emplace_back("callstate_ts", unixMilliseconds(wallTimeOf(call.standingSince)));
    return fields;
}

std::string webhookJson(const WebhookFields& fields) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : fields) {
        object[name] = value;
    }
    // A display name from the wire may hold bytes that are not UTF-8; they are replaced, and the
    // webhook still goes out.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string webhookQuery(const WebhookFields& fields) {
    std::string query;
    for (const auto& [name, value] : fields) {
        if (!query.empty()) {
            query += "&";
        }
        query += percentEncoded(name) + "=" + percentEncoded(value);
    }
    return query;
}

std::string fillTemplate(std::string_view templateText, const WebhookFields& fields) {
    std::string out;
    out.reserve(templateText.size());
    std::size_t at = 0;
    while (at < templateText.size()) {
        const char c = templateText[at];
        if (c != '[') {
            out.push_back(c);
            ++at;
            continue;
        }
        const std::size_t close = templateText.find(']', at + 1);
        if (close == std::string_view::npos) {
            out.append(templateText.substr(at));
            break;
        }
        const std::string_view name = templateText.substr(at + 1, close - at - 1);
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& pair) { return pair.first == name; });
        if (field != fields.end()) {
            out += percentEncoded(field->second);
        } else {
            out.append(templateText.substr(at, close - at + 1));
        }
        at = close + 1;
    }
    return out;
}

std::vector<std::string> unknownPlaceholders(std::string_view templateText) {
    std::vector<std::string> unknown;
    std::size_t open = templateText.find('[');
    while (open != std::string_view::npos) {
        const std::size_t close = templateText.find(']', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view name = templateText.substr(open + 1, close - open - 1);
        if (!isFieldName(name)) {
            unknown.emplace_back(name);
        }
        open = templateText.find('[', close + 1);
    }
    return unknown;
}

bool placeholderBeforePath(std::string_view templateText) {
    // Read as the transport reads it, the template must already be an address whose scheme and
    // authority are fixed text: "[::1]" is a host, "[name]" is not, and without "//" the fields
    // would make the authority.
    return !readWebAddress(templateText).has_value();
}

std::optional<WebhookRequest> webhookFor(const WebhookSettings& settings, const WebhookFields& fields,
                                         std::string event, const std::string& secret) {
    if (!settings.enabled || settings.url.empty()) {
        return std::nullopt;
    }
    if (std::find(settings.silenced.begin(), settings.silenced.end(), event) != settings.silenced.end()) {
        return std::nullopt;
    }
    WebhookRequest request;
    request.method = settings.method;
    request.contentType = "application/json";
    if (!secret.empty() && !settings.headerName.empty()) {
        request.headers.emplace_back(settings.headerName, secret);
    }
    if (settings.method == HttpMethod::post) {
        request.url = settings.url;
        request.body = webhookJson(fields);
    } else if (!settings.urlTemplate.empty()) {
        // A caller's display name must never choose where the event goes: the filled address goes
        // to the template's own scheme, host and port, or nowhere.
        const std::optional<WebAddress> fixed = readWebAddress(settings.urlTemplate);
        if (!fixed) {
            return std::nullopt;
        }
        request.url = fillTemplate(settings.urlTemplate, fields);
        const std::optional<WebAddress> filled = readWebAddress(request.url);
        if (!filled || filled->scheme != fixed->scheme || filled->userinfo != fixed->userinfo ||
            filled->host != fixed->host || filled->port != fixed->port) {
            return std::nullopt;
        }
    } else {
        request.url = settings.url + (settings.url.find('?') != std::string::npos ? "&" : "?") + webhookQuery(fields);
    }
    return request;
}

std::string webhookAddressRefusal(std::string_view url, std::uint16_t apiPort) {
    const std::optional<WebAddress> address = readWebAddress(url);
    if (!address || (address->scheme != "http" && address->scheme != "https")) {
        return "not a URL this phone can send to";
    }
    const bool loopback = isLoopbackHost(address->host);
    if (address->scheme == "http" && !loopback) {
        return "a webhook goes over https; plain http only to this machine";
    }
    if (loopback && apiPort != 0 && address->port == apiPort) {
        return "a webhook is never sent to the local API";
    }
    return {};
}

std::string webhookOrigin(std::string_view url) {
    if (const std::optional<WebAddress> address = readWebAddress(url)) {
        return address->scheme + "://" + address->host;
    }
    return "an address that is not a URL";
}

}  // namespace tovalin::core
