#include "signalling/transfer_rules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "signalling/sip_texts.h"

namespace tovalin::sip {

namespace {

std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (true) {
        const auto end = text.find(separator, at);
        parts.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) {
            return parts;
        }
        at = end + 1;
    }
}

// RFC 3261's hvalue characters stay; everything else is escaped, so the Call-ID's '@' and the
// parameters' ';' and '=' ride inside the one URI header.
std::string escapedHeaderValue(std::string_view text) {
    static constexpr std::string_view kept = "-_.!~*'()[]/:+$";
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || kept.find(c) != std::string_view::npos) {
            result.push_back(c);
        } else {
            result.push_back('%');
            result.push_back(hex[byte >> 4]);
            result.push_back(hex[byte & 0x0F]);
        }
    }
    return result;
}

std::string unescaped(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned value = 0;
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr == text.data() + i + 3) {
            result.push_back(static_cast<char>(value));
            i += 2;
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

// The URI inside a name-addr, or the whole value when it has no angle brackets.
std::string_view uriOf(std::string_view value) {
    value = trimmed(value);
    const auto open = value.find('<');
    if (open == std::string_view::npos) {
        return value;
    }
    const auto close = value.find('>', open);
    return value.substr(open + 1,
                        close == std::string_view::npos ? std::string_view::npos : close - open - 1);
}

struct HostPort {
    std::string host;
    std::uint16_t port = 0;  // 0: none named
};

// The host and port of a URI, or of a bare "host[:port]" as account settings hold them.
HostPort hostPortOf(std::string_view text) {
    text = uriOf(text);
    if (const auto colon = text.find(':'); colon != std::string_view::npos) {
        const std::string scheme = lowered(text.substr(0, colon));
        if (scheme == "sip" || scheme == "sips") {
            text.remove_prefix(colon + 1);
        }
    }
    text = text.substr(0, text.find_first_of(";?"));
    if (const auto at = text.rfind('@'); at != std::string_view::npos) {
        text.remove_prefix(at + 1);
    }
    HostPort result;
    std::string_view rest;
    if (text.starts_with("[")) {
        const auto close = text.find(']');
        result.host =
            lowered(text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        rest = close == std::string_view::npos ? std::string_view() : text.substr(close + 1);
    } else {
        const auto colon = text.find(':');
        result.host = lowered(text.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view() : text.substr(colon);
    }
    if (rest.starts_with(":")) {
        unsigned port = 0;
        const auto digits = rest.substr(1);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), port).ec == std::errc() &&
            port <= 65535) {
            result.port = static_cast<std::uint16_t>(port);
        }
    }
    return result;
}

bool uriCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
           std::string_view("-_.!~*'()%;:@&=+$,/?#[]").find(c) != std::string_view::npos;
}

bool isTelNumber(std::string_view number) {
    return !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0 ||
               std::string_view("+-.()*#pw").find(c) != std::string_view::npos;
    });
}

}  // namespace

std::string seancedTarget(std::string_view target, std::string_view seanceId) {
    if (seanceId.empty()) {
        return std::string(target);
    }
    std::string uri(target);
    if (uri.size() >= 2 && uri.front() == '<' && uri.back() == '>') {
        uri = uri.substr(1, uri.size() - 2);
    }
    uri += uri.find('?') != std::string::npos ? "&" : "?";
    uri += "X-Seance-Id=";
    uri += seanceId;
    return "<" + uri + ">";
}

std::string replacingTarget(std::string_view remoteUri, std::string_view callId, std::string_view remoteTag,
                            std::string_view localTag) {
    std::string uri(uriOf(remoteUri));
    uri += uri.find('?') != std::string::npos ? "&" : "?";
    return "<" + uri + "Require=replaces&Replaces=" + escapedHeaderValue(callId) + "%3Bto-tag%3D" +
           escapedHeaderValue(remoteTag) + "%3Bfrom-tag%3D" + escapedHeaderValue(localTag) + ">";
}

bool dialsAsRead(std::string_view uri) {
    if (uri.empty() || !std::all_of(uri.begin(), uri.end(), uriCharacter)) {
        return false;
    }
    const std::string_view base = uri.substr(0, uri.find('?'));
    if (std::count(base.begin(), base.end(), '@') > 1) {
        return false;
    }
    const auto parameters = base.find(';');
    return parameters == std::string_view::npos ||
           lowered(base.substr(parameters)).find(";maddr=") == std::string::npos;
}

std::optional<ReferTarget> readReferTarget(std::string_view referTo, const core::AccountConfig& line) {
    // A NUL would end the address where the stack reads it, a CR or LF would end the request
    // line: the target judged would not be the one dialled.
    std::string withoutTabs(referTo);
    std::replace(withoutTabs.begin(), withoutTabs.end(), '\t', ' ');
    if (!headerSafe(withoutTabs)) {
        return std::nullopt;
    }
    const std::string_view uri = uriOf(referTo);
    if (!dialsAsRead(uri)) {
        return std::nullopt;
    }
    const auto question = uri.find('?');
    const std::string_view base = uri.substr(0, question);
    const auto colon = base.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string scheme = lowered(base.substr(0, colon));
    ReferTarget target;
    if (scheme == "tel") {
        const std::string_view number = base.substr(colon + 1, base.find(';') - colon - 1);
        if (!isTelNumber(number)) {
            return std::nullopt;
        }
        target.requestUri = "sip:" + std::string(number) + "@" + line.domain + ";user=phone";
    } else if (scheme == "sip" || scheme == "sips") {
        if (hostPortOf(base).host.empty()) {
            return std::nullopt;
        }
        target.requestUri = std::string(base);
    } else {
        return std::nullopt;
    }
    if (question == std::string_view::npos) {
        return target;
    }
    // Only the headers that carry a replacement or our seance reach the INVITE: anything else a
    // far end wrote there (a Route, credentials) is its business, not the new call's.
    for (const std::string_view pair : split(uri.substr(question + 1), '&')) {
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string name = lowered(unescaped(pair.substr(0, equals)));
        const std::string value = unescaped(pair.substr(equals + 1));
        if (value.empty() || !headerSafe(value)) {
            continue;
        }
        if (name == "replaces") {
            target.headers += "Replaces: " + value + "\r\n";
        } else if (name == "require") {
            target.headers += "Require: " + value + "\r\n";
        } else if (name == "x-seance-id") {
            target.seanceId = value;
        }
    }
    return target;
}

bool goesToOwnSwitch(std::string_view requestUri, const core::AccountConfig& line) {
    if (!dialsAsRead(uriOf(requestUri))) {
        return false;
    }
    const HostPort destination = hostPortOf(requestUri);
    if (destination.host.empty()) {
        return false;
    }
    std::vector<HostPort> own;
    for (const std::string& text : {line.domain, line.effectiveRegistrar()}) {
        HostPort candidate = hostPortOf(text);
        if (candidate.port == 0) {
            candidate.port = line.port;
        }
        own.push_back(candidate);
    }
    if (!line.outboundProxy.empty()) {
        HostPort proxy = hostPortOf(line.outboundProxy);
        if (proxy.port == 0) {
            proxy.port = line.port;
        }
        own.push_back(proxy);
    }
    return std::any_of(own.begin(), own.end(), [&](const HostPort& candidate) {
        return !candidate.host.empty() && candidate.host == destination.host &&
               (destination.port == 0 || destination.port == candidate.port);
    });
}

std::optional<ReplacesValue> parseReplaces(std::string_view value) {
    const std::vector<std::string_view> parts = split(trimmed(value), ';');
    ReplacesValue result;
    result.callId = std::string(trimmed(parts.front()));
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view part = trimmed(parts[i]);
        const auto equals = part.find('=');
        const std::string name = lowered(trimmed(part.substr(0, equals)));
        const std::string_view text =
            equals == std::string_view::npos ? std::string_view() : trimmed(part.substr(equals + 1));
        if (name == "to-tag") {
            result.toTag = std::string(text);
        } else if (name == "from-tag") {
            result.fromTag = std::string(text);
        } else if (name == "early-only") {
            result.earlyOnly = true;
        }
    }
    if (result.callId.empty() || result.toTag.empty() || result.fromTag.empty()) {
        return std::nullopt;
    }
    return result;
}

bool subscriptionTerminated(std::string_view value) {
    const std::string_view state = trimmed(value.substr(0, value.find(';')));
    return lowered(state) == "terminated";
}

std::optional<SipfragStatus> parseSipfrag(std::string_view body) {
    constexpr std::string_view version = "SIP/2.0 ";
    if (!body.starts_with(version) || body.size() < version.size() + 3) {
        return std::nullopt;
    }
    const std::string_view rest = body.substr(version.size());
    int code = 0;
    const auto parsed = std::from_chars(rest.data(), rest.data() + 3, code);
    if (parsed.ec != std::errc() || parsed.ptr != rest.data() + 3 || code < 100 || code > 699) {
        return std::nullopt;
    }
    std::string_view reason = rest.substr(3);
    reason = reason.substr(0, reason.find_first_of("\r\n"));
    return SipfragStatus{code, std::string(trimmed(reason))};
}

}  // namespace tovalin::sip
