#include "tovalin/core/outward/webhook_fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>

#include "foundation/ascii_text.h"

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

// The parts of an address the rules look at; `ok` false when it has no scheme and host.
struct AddressParts {
    bool ok = false;
    std::string scheme;  // lower case
    std::string host;    // lower case, brackets of an IPv6 literal kept
    std::uint32_t port = 0;
};

AddressParts partsOf(std::string_view url) {
    AddressParts parts;
    const std::size_t mark = url.find("://");
    if (mark == std::string_view::npos || mark == 0) {
        return parts;
    }
    for (const char c : url.substr(0, mark)) {
        parts.scheme.push_back(ascii::lower(c));
    }
    std::string_view authority = url.substr(mark + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // Credentials before an "@" are not the host.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            return parts;
        }
        host = authority.substr(0, close + 1);
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') {
                return parts;
            }
            port = rest.substr(1);
        }
    } else if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty()) {
        return parts;
    }
    for (const char c : host) {
        parts.host.push_back(ascii::lower(c));
    }
    if (port.empty()) {
        parts.port = parts.scheme == "https" ? 443 : 80;
    } else {
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), parts.port);
        if (error != std::errc() || end != port.data() + port.size() || parts.port > 65535) {
            return parts;
        }
    }
    parts.ok = true;
    return parts;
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
    const std::size_t mark = templateText.find("://");
    const std::size_t pathStart = mark == std::string_view::npos
                                      ? templateText.find_first_of("/?#")
                                      : templateText.find_first_of("/?#", mark + 3);
    const std::string_view head = templateText.substr(0, pathStart);
    // Only a name some field carries is filled; "[::1]" is an address, not a placeholder.
    std::size_t open = head.find('[');
    while (open != std::string_view::npos) {
        const std::size_t close = templateText.find(']', open + 1);
        if (close == std::string_view::npos) {
            return false;
        }
        if (isFieldName(templateText.substr(open + 1, close - open - 1))) {
            return true;
        }
        open = head.find('[', open + 1);
    }
    return false;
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
        // A caller's display name must never choose where the event goes.
        if (placeholderBeforePath(settings.urlTemplate)) {
            return std::nullopt;
        }
        request.url = fillTemplate(settings.urlTemplate, fields);
    } else {
        request.url = settings.url + (settings.url.find('?') != std::string::npos ? "&" : "?") + webhookQuery(fields);
    }
    return request;
}

std::string webhookAddressRefusal(std::string_view url, std::uint16_t apiPort) {
    const AddressParts parts = partsOf(url);
    if (!parts.ok || (parts.scheme != "http" && parts.scheme != "https")) {
        return "not a URL this phone can send to";
    }
    const bool loopback = isLoopbackHost(parts.host);
    if (parts.scheme == "http" && !loopback) {
        return "a webhook goes over https; plain http only to this machine";
    }
    if (loopback && apiPort != 0 && parts.port == apiPort) {
        return "a webhook is never sent to the local API";
    }
    return {};
}

std::string webhookOrigin(std::string_view url) {
    const AddressParts parts = partsOf(url);
    if (!parts.scheme.empty() && !parts.host.empty()) {
        return parts.scheme + "://" + parts.host;
    }
    return "an address that is not a URL";
}

}  // namespace tovalin::core
