#include "signalling/transfer_rules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "signalling/libre.h"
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

std::optional<ReferTarget> readReferTarget(std::string_view referTo, const core::AccountConfig& line) {
    // A NUL would end the address where the stack reads it, a CR or LF would end the request
    // line: the target judged would not be the one dialled.
    std::string withoutTabs(referTo);
    std::replace(withoutTabs.begin(), withoutTabs.end(), '\t', ' ');
    if (!headerSafe(withoutTabs)) {
        return std::nullopt;
    }
    // The name-addr as the stack reads a header's address, then its URI as the stack reads a URI.
    const std::string value(trimmed(withoutTabs));
    struct pl text {};
    text.p = value.data();
    text.l = value.size();
    struct sip_addr named {};
    if (sip_addr_decode(&named, &text) != 0 || named.auri.p == nullptr) {
        return std::nullopt;
    }
    DialReading reading = readDialAddress(std::string_view(named.auri.p, named.auri.l), line);
    if (!reading.address) {
        return std::nullopt;
    }
    ReferTarget target;
    target.address = std::move(*reading.address);
    target.requestUri = requestUriOf(target.address);
    // Only the headers that carry a replacement or our seance reach the INVITE: anything else a
    // far end wrote there (a Route, credentials) is its business, not the new call's.
    for (const std::string_view pair : split(target.address.headers, '&')) {
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string name = lowered(unescaped(pair.substr(0, equals)));
        const std::string headerValue = unescaped(pair.substr(equals + 1));
        if (headerValue.empty() || !headerSafe(headerValue)) {
            continue;
        }
        if (name == "replaces") {
            target.headers += "Replaces: " + headerValue + "\r\n";
        } else if (name == "require") {
            target.headers += "Require: " + headerValue + "\r\n";
        } else if (name == "x-seance-id") {
            target.seanceId = headerValue;
        }
    }
    return target;
}

bool goesToOwnSwitch(std::string_view requestUri, const core::AccountConfig& line) {
    const DialReading reading = readDialAddress(requestUri, line);
    return reading.address && reachesOwnSwitch(*reading.address, line);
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
