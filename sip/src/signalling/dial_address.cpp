#include "signalling/dial_address.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "signalling/libre.h"

namespace tovalin::sip {

namespace {

// The address a text names, sips: too: readDialAddress without its refusal of sips, for the
// line's own settings.
DialReading readAddress(std::string_view text, const core::AccountConfig& line);

std::string plText(const struct pl& text) {
    return text.p != nullptr ? std::string(text.p, text.l) : std::string();
}

std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

bool isAlphanumeric(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// RFC 3261's unreserved characters and escapes, with the extra characters a part allows.
bool madeOf(std::string_view text, std::string_view extra) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size() || std::isxdigit(static_cast<unsigned char>(text[i + 1])) == 0 ||
                std::isxdigit(static_cast<unsigned char>(text[i + 2])) == 0) {
                return false;
            }
            i += 2;
        } else if (!isAlphanumeric(c) && std::string_view("-_.!~*'()").find(c) == std::string_view::npos &&
                   extra.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// A user part's user-unreserved characters; "#" stays, as dial strings like "*21#" carry it.
bool isUserPart(std::string_view user) {
    return madeOf(user, "&=+$,;?/#");
}

bool isHostName(std::string_view host) {
    return !host.empty() && std::all_of(host.begin(), host.end(),
                                        [](char c) { return isAlphanumeric(c) || c == '-' || c == '.'; });
}

bool isAddressLiteral(const std::string& host) {
    struct sa parsed;
    return sa_set_str(&parsed, host.c_str(), 0) == 0;
}

bool isIpv6Literal(const std::string& host) {
    struct sa parsed;
    return sa_set_str(&parsed, host.c_str(), 0) == 0 && sa_af(&parsed) == AF_INET6;
}

bool isTelNumber(std::string_view number) {
    return !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0 ||
               std::string_view("+-.()*#pw").find(c) != std::string_view::npos;
    });
}

bool uriCharacter(char c) {
    return isAlphanumeric(c) || std::string_view("-_.!~*'()%;:@&=+$,/?#[]").find(c) != std::string_view::npos;
}

std::optional<std::string> parameter(const struct pl& parameters, const char* name) {
    struct pl value {};
    if (msg_param_decode(&parameters, name, &value) != 0) {
        return std::nullopt;
    }
    return plText(value);
}

int noteMaddr(const struct pl* name, const struct pl* value, void* arg) {
    (void)value;
    if (name != nullptr && pl_strcasecmp(name, "maddr") == 0) {
        *static_cast<bool*>(arg) = true;
    }
    return 0;
}

// A maddr by either of the stack's readers: the request would go to the host it names.
bool namesMaddr(const struct pl& parameters) {
    bool found = parameter(parameters, "maddr").has_value();
    if (pl_isset(&parameters)) {
        (void)uri_params_apply(&parameters, &noteMaddr, &found);
    }
    return found;
}

std::uint16_t defaultPortOf(const DialAddress& address) {
    return address.scheme == "sips" || address.transport == "tls" ? 5061 : 5060;
}

DialReading refused(std::string refusal) {
    return {std::nullopt, std::move(refusal)};
}

// The parts the stack decoded must make up the whole text, each where it reads it; anything the
// stack's parser skipped over (a second bracketed address, digits past a port) refuses the text.
std::optional<std::string> tilingRefusal(std::string_view text, const struct uri& decoded, bool& ipv6,
                                         std::uint16_t& port) {
    const char* begin = text.data();
    if (decoded.scheme.p != begin || decoded.host.p == nullptr || decoded.host.l == 0) {
        return "the SIP stack reads no host in it";
    }
    const auto hostAt = static_cast<std::size_t>(decoded.host.p - begin);
    ipv6 = hostAt > 0 && text[hostAt - 1] == '[';
    std::string before = plText(decoded.scheme) + ":";
    if (decoded.user.l > 0 || decoded.password.l > 0) {
        before += plText(decoded.user);
        if (decoded.password.l > 0) {
            before += ":" + plText(decoded.password);
        }
        before += "@";
    }
    if (ipv6) {
        before += "[";
    }
    if (text.substr(0, hostAt) != before) {
        return "the SIP stack would read it otherwise than it is written";
    }
    std::size_t at = hostAt + decoded.host.l;
    if (ipv6) {
        if (at >= text.size() || text[at] != ']') {
            return "its address literal does not close";
        }
        ++at;
    }
    const std::size_t rest = decoded.params.l > 0    ? static_cast<std::size_t>(decoded.params.p - begin)
                             : decoded.headers.l > 0 ? static_cast<std::size_t>(decoded.headers.p - begin)
                                                     : text.size();
    if (rest < at || text.substr(rest) != plText(decoded.params) + plText(decoded.headers)) {
        return "the SIP stack would read it otherwise than it is written";
    }
    const std::string_view portText = text.substr(at, rest - at);
    port = 0;
    if (portText.empty()) {
        return std::nullopt;
    }
    const std::string_view digits = portText.substr(1);
    if (portText.front() != ':' || digits.empty() || digits.size() > 5 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return "its port is not a number";
    }
    const unsigned value = static_cast<unsigned>(std::stoul(std::string(digits)));
    if (value == 0 || value > 65535 || value != decoded.port) {
        return "its port is not between 1 and 65535";
    }
    port = static_cast<std::uint16_t>(value);
    return std::nullopt;
}

DialReading readSipAddress(std::string_view text, const struct uri& decoded, const std::string& scheme) {
    DialAddress address;
    address.scheme = scheme;
    if (const std::optional<std::string> refusal = tilingRefusal(text, decoded, address.ipv6, address.port)) {
        return refused(*refusal);
    }
    if (decoded.password.l > 0) {
        return refused("it holds a password");
    }
    address.user = plText(decoded.user);
    if (!isUserPart(address.user)) {
        return refused("its user part holds characters no user part may");
    }
    address.host = lowered(plText(decoded.host));
    if (address.ipv6 ? !isIpv6Literal(address.host) : !isHostName(address.host)) {
        return refused("its host is not a host name or address");
    }
    address.parameters = plText(decoded.params);
    if (!madeOf(address.parameters, "[]/:&+$;=")) {
        return refused("its parameters hold characters no parameter may");
    }
    if (namesMaddr(decoded.params)) {
        return refused("it names another host to send the call to (maddr)");
    }
    if (const std::optional<std::string> transport = parameter(decoded.params, "transport")) {
        address.transport = lowered(*transport);
        if (address.transport != "udp" && address.transport != "tcp" && address.transport != "tls") {
            return refused("it asks for a transport this phone does not speak");
        }
    }
    if (decoded.headers.l > 0) {
        address.headers = plText(decoded.headers).substr(1);
        if (!madeOf(address.headers, "[]/?:+$=&@")) {
            return refused("its headers hold characters no header may");
        }
    }
    return {std::move(address), {}};
}

// A tel: number is dialled at the line's own domain, as a typed number is.
DialReading readTelNumber(std::string_view text, const struct uri& decoded, const core::AccountConfig& line) {
    const std::string number = plText(decoded.host);
    if (decoded.user.l > 0 || decoded.password.l > 0 || decoded.headers.l > 0 || decoded.port != 0 ||
        text.substr(0, 4 + number.size()) != plText(decoded.scheme) + ":" + number || !isTelNumber(number) ||
        text.substr(4 + number.size()) != plText(decoded.params)) {
        return refused("it is not a telephone number");
    }
    std::string uri = "sip:" + number + "@" + line.domain;
    const std::uint16_t usual = line.transport == core::SipTransport::tls ? 5061 : 5060;
    if (line.port != 0 && line.port != usual) {
        uri += ":" + std::to_string(line.port);
    }
    uri += ";user=phone";
    DialReading made = readDialAddress(core::sayingTheTransport(uri, line.transport), line);
    if (!made.address) {
        made.refusal = "the line's domain makes no address of it: " + made.refusal;
    }
    return made;
}

struct Server {
    std::string host;
    std::uint16_t port = 0;
};

// The servers the line names, each at the port its setting names or else the line's port.
std::vector<Server> ownServers(const core::AccountConfig& line) {
    std::vector<Server> servers;
    // The domain and the registrar are hosts with an optional port (one may be named "sip"); the
    // proxy is read as the stack is given it.
    const std::string proxy = line.outboundProxy.empty() ? std::string() : line.effectiveOutboundProxy();
    for (const std::string& text : {"sip:" + line.domain, "sip:" + line.effectiveRegistrar(), proxy}) {
        if (text.empty() || text == "sip:") {
            continue;
        }
        const DialReading reading = readAddress(text, line);
        if (reading.address) {
            servers.push_back(
                {reading.address->host, reading.address->port != 0 ? reading.address->port : line.port});
        }
    }
    return servers;
}

}  // namespace

DialReading readDialAddress(std::string_view text, const core::AccountConfig& line) {
    DialReading reading = readAddress(text, line);
    if (reading.address && reading.address->scheme == "sips") {
        // libre routes only sip: URIs and fails a sips: one with ENOSYS.
        return refused(
            "the SIP stack places no sips: address (a sip: one with ;transport=tls goes over TLS)");
    }
    return reading;
}

namespace {

DialReading readAddress(std::string_view text, const core::AccountConfig& line) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), uriCharacter)) {
        return refused("it holds a character no address may");
    }
    struct pl whole {};
    whole.p = text.data();
    whole.l = text.size();
    struct uri decoded {};
    if (uri_decode(&decoded, &whole) != 0) {
        return refused("the SIP stack reads no address in it");
    }
    const std::string scheme = lowered(plText(decoded.scheme));
    if (scheme == "tel") {
        return readTelNumber(text, decoded, line);
    }
    if (scheme != "sip" && scheme != "sips") {
        return refused("only sip, sips and tel addresses are dialled");
    }
    return readSipAddress(text, decoded, scheme);
}

}  // namespace

std::string hostPortOf(const DialAddress& address) {
    std::string text = address.ipv6 ? "[" + address.host + "]" : address.host;
    return address.port != 0 ? text + ":" + std::to_string(address.port) : text;
}

std::string requestUriOf(const DialAddress& address) {
    std::string uri = address.scheme + ":";
    if (!address.user.empty()) {
        uri += address.user + "@";
    }
    return uri + hostPortOf(address) + address.parameters;
}

bool reachesOwnSwitch(const DialAddress& address, const core::AccountConfig& line) {
    const bool literal = address.ipv6 || isAddressLiteral(address.host);
    const std::vector<Server> servers = ownServers(line);
    return std::any_of(servers.begin(), servers.end(), [&](const Server& server) {
        if (server.host != address.host) {
            return false;
        }
        if (address.port != 0) {
            return address.port == server.port;
        }
        return !literal || defaultPortOf(address) == server.port;
    });
}

namespace {

// A route the stack decoded, as the parts the judges compare.
DialAddress routeAddress(const struct ::uri& route) {
    DialAddress address;
    address.scheme = lowered(plText(route.scheme));
    address.host = lowered(plText(route.host));
    address.ipv6 = route.af == AF_INET6;
    address.port = route.port;
    address.transport = lowered(parameter(route.params, "transport").value_or(""));
    return address;
}

}  // namespace

bool reachesOwnSwitch(const struct ::uri& route, const core::AccountConfig& line) {
    if (namesMaddr(route.params)) {
        return false;
    }
    const DialAddress address = routeAddress(route);
    return !address.host.empty() && reachesOwnSwitch(address, line);
}

bool reachesLineSwitch(const struct ::uri& hop, const core::AccountConfig& line) {
    if (namesMaddr(hop.params)) {
        return false;
    }
    const std::string proxy = line.effectiveOutboundProxy();
    const std::string server = proxy.empty() ? "sip:" + line.effectiveRegistrar() : proxy;
    const DialReading reading = readAddress(core::sayingTheTransport(server, line.transport), line);
    if (!reading.address) {
        return false;
    }
    const DialAddress& named = *reading.address;
    const std::uint16_t serverPort = named.port != 0 ? named.port : defaultPortOf(named);
    const DialAddress address = routeAddress(hop);
    if (address.host.empty() || address.host != named.host) {
        return false;
    }
    if (address.port != 0) {
        return address.port == serverPort;
    }
    return !(address.ipv6 || isAddressLiteral(address.host)) || defaultPortOf(address) == serverPort;
}

}  // namespace tovalin::sip
