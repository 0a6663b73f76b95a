#include "tovalin/core/telephony/sip_address.h"

#include <algorithm>
#include <cstddef>

#include "foundation/ascii_text.h"

namespace tovalin::core {

namespace {

using ascii::equalIgnoringCase;
using ascii::isBlank;
using ascii::startsWithIgnoringCase;

std::string_view trimmedOfBlanks(std::string_view text) {
    return ascii::trimmed(text, isBlank);
}

// Links come from command lines and the desktop, where line ends and other controls ride along.
std::string_view trimmedOfControls(std::string_view text) {
    return ascii::trimmed(text, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::uint16_t defaultPortOf(SipTransport transport) {
    return transport == SipTransport::tls ? 5061 : 5060;
}

// The value of a ";"-separated parameter of a tel: or callto: link; empty when it is missing.
std::string_view parameter(std::string_view parameters, std::string_view name) {
    while (true) {
        const std::size_t end = parameters.find(';');
        const std::string_view segment = parameters.substr(0, end);
        const std::size_t equals = segment.find('=');
        if (equals != std::string_view::npos && equalIgnoringCase(segment.substr(0, equals), name)) {
            return segment.substr(equals + 1);
        }
        if (end == std::string_view::npos) {
            return {};
        }
        parameters.remove_prefix(end + 1);
    }
}

// A header value taken apart where its parts begin and end. The display name keeps its quotes and
// escapes here; they come off when the name is copied out.
struct NameAddrParts {
    std::string_view displayName;
    std::string_view uri;
    std::string_view parameters;
};

// The end of the quoted string that opens at `open` (one past its closing quote), or npos when it
// never closes.
std::size_t quotedStringEnd(std::string_view text, std::size_t open) {
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// A name-addr or an addr-spec, then ";" header parameters. A quoted display name may hold "<",
// ">", ";" and escaped quotes, so the address begins at the first "<" outside quotes; a quote
// that never closes is read as an ordinary character.
NameAddrParts nameAddrParts(std::string_view text) {
    text = trimmedOfBlanks(text);
    // Once a quote fails to close, no later one can: each would scan to the end again.
    bool quotesClose = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"' && quotesClose) {
            const std::size_t end = quotedStringEnd(text, i);
            quotesClose = end != std::string_view::npos;
            if (quotesClose) {
                i = end - 1;
            }
        } else if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            const std::size_t uriEnd = close == std::string_view::npos ? text.size() : close;
            return {trimmedOfBlanks(text.substr(0, i)), text.substr(i + 1, uriEnd - i - 1),
                    close == std::string_view::npos ? std::string_view{} : text.substr(close + 1)};
        }
    }
    // An addr-spec: parameters after it belong to the header, not to the URI.
    const std::size_t semicolon = text.find(';');
    if (semicolon == std::string_view::npos) {
        return {{}, text, {}};
    }
    return {{}, trimmedOfBlanks(text.substr(0, semicolon)), text.substr(semicolon)};
}

// The display name as shown: quoted strings without their quotes and escapes, tokens as written.
std::string unquotedDisplayName(std::string_view name) {
    std::string result;
    result.reserve(name.size());
    bool quotesClose = true;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::size_t end =
            name[i] == '"' && quotesClose ? quotedStringEnd(name, i) : std::string_view::npos;
        quotesClose = quotesClose && (name[i] != '"' || end != std::string_view::npos);
        if (end == std::string_view::npos) {
            // A lone quote mark says nothing.
            if (name[i] != '"') {
                result += name[i];
            }
            continue;
        }
        for (std::size_t j = i + 1; j + 1 < end; ++j) {
            if (name[j] == '\\') {
                ++j;
            }
            result += name[j];
        }
        i = end - 1;
    }
    return std::string(trimmedOfBlanks(result));
}

}  // namespace

SipAddress parseSipAddress(std::string_view text) {
    const NameAddrParts parts = nameAddrParts(text);
    return {unquotedDisplayName(parts.displayName), std::string(parts.uri)};
}

std::string_view sipHeaderParameters(std::string_view text) {
    return nameAddrParts(text).parameters;
}

std::string sipUserPart(std::string_view address) {
    std::string_view rest = address;
    const std::size_t colon = rest.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view scheme = rest.substr(0, colon);
        if (scheme == "sip" || scheme == "sips" || scheme == "tel") {
            rest.remove_prefix(colon + 1);
            if (rest.empty()) {
                return {};
            }
        }
    }
    const std::size_t at = rest.find('@');
    if (at != std::string_view::npos) {
        rest = rest.substr(0, at);
        if (rest.empty()) {
            return {};
        }
    }
    return std::string(rest.substr(0, rest.find(';')));
}

namespace {

// "host", "host:port" or "[v6]:port" as a bare host in lower case.
std::string bareHost(std::string_view hostPort) {
    std::string_view host = hostPort;
    if (host.starts_with("[")) {
        const std::size_t close = host.find(']');
        host = close == std::string_view::npos ? host.substr(1) : host.substr(1, close - 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    std::string lowered;
    lowered.reserve(host.size());
    for (const char c : host) {
        lowered += ascii::lower(c);
    }
    return lowered;
}

std::string_view withoutSipScheme(std::string_view text) {
    for (const std::string_view scheme : {std::string_view("sips:"), std::string_view("sip:")}) {
        if (startsWithIgnoringCase(text, scheme)) {
            return text.substr(scheme.size());
        }
    }
    return text;
}

}  // namespace

std::string sipHost(std::string_view address) {
    if (startsWithIgnoringCase(address, "tel:")) {
        return {};
    }
    // The user part may hold ";" and "?" (RFC 3261): the host is what follows its "@", as the SIP
    // stack reads it, and the parameters and headers begin after that host.
    std::string_view rest = withoutSipScheme(address);
    rest = rest.substr(0, rest.find('>'));
    const std::size_t at = rest.find('@');
    if (at == std::string_view::npos) {
        return {};
    }
    rest.remove_prefix(at + 1);
    return bareHost(rest.substr(0, rest.find_first_of(";?")));
}

std::vector<std::string> ownHosts(const AccountConfig& account) {
    std::vector<std::string> hosts;
    for (const std::string& server : {account.domain, account.effectiveRegistrar(), account.outboundProxy}) {
        std::string_view rest = withoutSipScheme(trimmedOfBlanks(server));
        rest = rest.substr(0, rest.find_first_of(";?>"));
        if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
            rest.remove_prefix(at + 1);
        }
        if (std::string host = bareHost(rest); !host.empty()) {
            hosts.push_back(std::move(host));
        }
    }
    return hosts;
}

std::string foreignHost(std::string_view address, std::span<const std::string> own) {
    std::string host = sipHost(address);
    if (host.empty() || std::find(own.begin(), own.end(), host) != own.end()) {
        return {};
    }
    return host;
}

std::string shownNumber(std::string_view address, std::string_view foreign) {
    return numberWithHost(sipUserPart(address), foreign);
}

std::string numberWithHost(std::string_view number, std::string_view foreign) {
    std::string shown(number);
    if (!foreign.empty()) {
        shown += "@";
        shown += foreign;
    }
    return shown;
}

std::string foreignHostOnLine(std::string_view address, std::span<const AccountConfig> lines,
                              std::string_view lineIdentity, std::string_view lineAddress,
                              std::string_view fallbackId) {
    const AccountChoice choice = chooseAccount(lines, lineIdentity, lineAddress, fallbackId);
    const auto chosen = std::find_if(lines.begin(), lines.end(),
                                     [&](const AccountConfig& line) { return line.id == choice.accountId; });
    if (chosen != lines.end() && (choice.honoured || !choice.asked)) {
        return foreignHost(address, ownHosts(*chosen));
    }
    AccountConfig gone;
    gone.domain = sipHost(lineAddress);
    return foreignHost(address, ownHosts(gone));
}

std::string dialable(std::string_view text) {
    std::string_view rest = text;
    const std::size_t open = rest.find('<');
    if (open != std::string_view::npos) {
        const std::size_t close = rest.find('>', open + 1);
        if (close != std::string_view::npos) {
            rest = rest.substr(open + 1, close - open - 1);
            if (rest.empty()) {
                return {};
            }
        }
    }
    rest = trimmedOfBlanks(rest);
    if (rest.empty()) {
        return {};
    }
    for (const std::string_view prefix : {std::string_view("tel:"), std::string_view("callto:")}) {
        if (rest.size() > prefix.size() && startsWithIgnoringCase(rest, prefix)) {
            rest.remove_prefix(prefix.size());
            break;
        }
    }

    bool isAddress = false;
    for (const char c : rest) {
        if (c == '@' || isAsciiLetter(c)) {
            isAddress = true;
            break;
        }
    }
    std::string result;
    result.reserve(rest.size());
    for (const char c : rest) {
        if (isAddress) {
            if (static_cast<unsigned char>(c) >= static_cast<unsigned char>('!')) {
                result += c;
            }
        } else if (isDigit(c) || c == '*' || c == '#' || (c == '+' && result.empty())) {
            result += c;
        }
    }
    return result;
}

std::string dialTarget(std::string_view text, const AccountConfig& account) {
    const std::string_view trimmed = trimmedOfBlanks(text);
    if (trimmed.empty()) {
        return {};
    }
    if (startsWithIgnoringCase(trimmed, "tel:")) {
        // The SIP stack places no tel: URI: the number goes to the line's domain, as a typed one
        // does, marked as a telephone number.
        const std::string_view number = trimmed.substr(4, trimmed.find(';') - 4);
        if (number.empty()) {
            return {};
        }
        std::string uri = "sip:" + std::string(number) + "@" + account.domain;
        if (account.port != 0 && account.port != defaultPortOf(account.transport)) {
            uri += ":" + std::to_string(account.port);
        }
        return sayingTheTransport(uri + ";user=phone", account.transport);
    }
    for (const std::string_view scheme : {std::string_view("sip:"), std::string_view("sips:")}) {
        if (startsWithIgnoringCase(trimmed, scheme)) {
            // Schemes are case-insensitive; the lower-case form is what the transport rule reads.
            std::string uri(scheme);
            uri.append(trimmed.substr(scheme.size()));
            return sayingTheTransport(uri, account.transport);
        }
    }
    std::string uri = "sip:";
    uri.append(trimmed);
    if (trimmed.find('@') == std::string_view::npos) {
        uri += '@';
        uri += account.domain;
        if (account.port != 0 && account.port != defaultPortOf(account.transport)) {
            uri += ':';
            uri += std::to_string(account.port);
        }
    }
    return sayingTheTransport(uri, account.transport);
}

std::string percentDecoded(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && ascii::hexValue(text[i + 1]) >= 0 &&
            ascii::hexValue(text[i + 2]) >= 0) {
            result += static_cast<char>(ascii::hexValue(text[i + 1]) * 16 + ascii::hexValue(text[i + 2]));
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

namespace {

// Whether the text opens with a URI scheme: a letter, then letters, digits, "+", "-" or ".", then ":".
bool namesAScheme(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !isAsciiLetter(text.front())) {
        return false;
    }
    return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return isAsciiLetter(c) || isDigit(c) || c == '+' || c == '-' || c == '.';
    });
}

// A telephone number as a link writes it: digits, "*", "#" and "+", and the blanks, dashes, dots and
// parentheses that only make it readable.
bool isWrittenNumber(std::string_view text) {
    bool digit = false;
    for (const char c : text) {
        digit = digit || isDigit(c) || c == '*' || c == '#';
        if (!isDigit(c) && c != '*' && c != '#' && c != '+' && c != ' ' && c != '-' && c != '.' && c != '(' &&
            c != ')') {
            return false;
        }
    }
    return digit;
}

// A name a callto: link may call at the line's own domain: no host, scheme or parameter in it.
bool isPlainName(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return isAsciiLetter(c) || isDigit(c) || c == '-' || c == '_' || c == '.' || c == '~';
    });
}

}  // namespace

std::optional<std::string> dialLink(std::string_view text) {
    const std::string_view trimmed = trimmedOfControls(text);
    const std::size_t colon = trimmed.find(':');
    if (trimmed.empty() || colon == std::string_view::npos || colon == 0) {
        return std::nullopt;
    }
    const std::string_view scheme = trimmed.substr(0, colon);
    std::string_view rest = trimmed.substr(colon + 1);
    std::string_view known;
    for (const std::string_view candidate : kDialSchemes) {
        if (equalIgnoringCase(scheme, candidate)) {
            known = candidate;
        }
    }
    if (known.empty()) {
        return std::nullopt;
    }

    if (known == "sip" || known == "sips") {
        const std::string_view uri = rest.substr(0, rest.find('?'));
        if (uri.empty()) {
            return std::string();
        }
        std::string result(scheme);
        result += ':';
        result.append(uri);
        return result;
    }
    if (known == "callto" && rest.size() > 1 && rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
    }
    const std::size_t semicolon = rest.find(';');
    // Escaped control bytes go before anything reads the number, and a link names one scheme only:
    // "tel:%01tel:host" or "callto:sip:bob@host" would dial an address the link did not show.
    std::string number = percentDecoded(rest.substr(0, semicolon));
    std::erase_if(number, [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; });
    if (namesAScheme(number)) {
        return std::nullopt;
    }
    // A link with nothing in it ("tel:", "callto:/") dials nothing.
    if (std::all_of(number.begin(), number.end(), [](char c) { return c == ' ' || c == '/'; })) {
        return std::string();
    }
    // A tel: link is a number, and so is a callto: link unless it names someone at the line's own
    // domain: anything else ("tel:x@host", "tel:<sip:bob@host>", "callto:bob@host") would reach a
    // host the link chose.
    if (!isWrittenNumber(number)) {
        if (known == "callto" && isPlainName(number)) {
            return number;
        }
        return std::nullopt;
    }
    if (number.front() != '+' && semicolon != std::string_view::npos) {
        const std::string context = percentDecoded(parameter(rest.substr(semicolon + 1), "phone-context"));
        if (!context.empty() && context.front() == '+') {
            if (!isWrittenNumber(context)) {
                return std::nullopt;
            }
            // A local number with a global context dials as the full international number.
            return dialable(context + number);
        }
    }
    return dialable(number);
}

}  // namespace tovalin::core
