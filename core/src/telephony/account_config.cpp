#include "tovalin/core/telephony/account_config.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include "foundation/ascii_text.h"
#include "tovalin/core/telephony/sip_header_values.h"

namespace tovalin::core {

namespace {

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::uint16_t defaultPortOf(SipTransport transport) {
    return transport == SipTransport::tls ? 5061 : 5060;
}

// Where the port of a "host:port" text begins (its colon); npos when it names none. An IPv6
// literal's colons are inside its brackets.
std::size_t portColonOf(std::string_view hostPort) {
    const std::size_t close = hostPort.starts_with('[') ? hostPort.find(']') : 0;
    return close == std::string_view::npos ? std::string_view::npos : hostPort.find(':', close);
}

}  // namespace

std::string_view toString(SipTransport transport) {
    switch (transport) {
        case SipTransport::udp:
            return "udp";
        case SipTransport::tcp:
            return "tcp";
        case SipTransport::tls:
            return "tls";
    }
    return "unknown";
}

std::string_view toString(MediaEncryption encryption) {
    switch (encryption) {
        case MediaEncryption::off:
            return "off";
        case MediaEncryption::offered:
            return "offered";
        case MediaEncryption::required:
            return "required";
    }
    return "unknown";
}

std::string_view toString(DtmfTransport transport) {
    switch (transport) {
        case DtmfTransport::rfc2833:
            return "rfc2833";
        case DtmfTransport::sipInfo:
            return "sip-info";
    }
    return "unknown";
}

std::string_view toString(ConfigProblem problem) {
    switch (problem) {
        case ConfigProblem::none:
            return "none";
        case ConfigProblem::missingId:
            return "missing-id";
        case ConfigProblem::missingUsername:
            return "missing-username";
        case ConfigProblem::missingDomain:
            return "missing-domain";
        case ConfigProblem::invalidPort:
            return "invalid-port";
        case ConfigProblem::invalidExpiry:
            return "invalid-expiry";
        case ConfigProblem::controlCharacter:
            return "control-character";
        case ConfigProblem::invalidHost:
            return "invalid-host";
        case ConfigProblem::tooLong:
            return "too-long";
    }
    return "unknown";
}

std::string_view toString(AccountField field) {
    switch (field) {
        case AccountField::none:
            return "";
        case AccountField::displayName:
            return "display name";
        case AccountField::username:
            return "user name";
        case AccountField::authUser:
            return "authentication user";
        case AccountField::domain:
            return "domain";
        case AccountField::registrar:
            return "registrar";
        case AccountField::outboundProxy:
            return "outbound proxy";
    }
    return "";
}

std::optional<SipTransport> parseTransport(std::string_view text) {
    for (auto transport : {SipTransport::udp, SipTransport::tcp, SipTransport::tls}) {
        if (text == toString(transport)) {
            return transport;
        }
    }
    return std::nullopt;
}

std::optional<MediaEncryption> parseMediaEncryption(std::string_view text) {
    for (auto encryption : {MediaEncryption::off, MediaEncryption::offered, MediaEncryption::required}) {
        if (text == toString(encryption)) {
            return encryption;
        }
    }
    return std::nullopt;
}

std::optional<DtmfTransport> parseDtmfTransport(std::string_view text) {
    for (auto transport : {DtmfTransport::rfc2833, DtmfTransport::sipInfo}) {
        if (text == toString(transport)) {
            return transport;
        }
    }
    return std::nullopt;
}

std::optional<ConfigProblem> parseConfigProblem(std::string_view text) {
    for (std::int32_t value = 0; value <= static_cast<std::int32_t>(ConfigProblem::tooLong); ++value) {
        if (text == toString(static_cast<ConfigProblem>(value))) {
            return static_cast<ConfigProblem>(value);
        }
    }
    return std::nullopt;
}

std::string AccountConfig::effectiveAuthUser() const {
    return authUser.empty() ? username : authUser;
}

std::string AccountConfig::effectiveRegistrar() const {
    return registrar.empty() ? domain : registrar;
}

std::string AccountConfig::registrarHost() const {
    const std::string text = effectiveRegistrar();
    return text.substr(0, portColonOf(text));
}

std::uint16_t AccountConfig::registrarPort() const {
    const std::string text = effectiveRegistrar();
    const std::size_t colon = portColonOf(text);
    if (colon == std::string::npos) {
        return port;
    }
    unsigned named = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, named);
    return error == std::errc() && stop == end && named >= 1 && named <= 65535
               ? static_cast<std::uint16_t>(named)
               : port;
}

std::string AccountConfig::effectiveOutboundProxy() const {
    std::string proxy = outboundProxy;
    if (const std::uint16_t switchPort = registrarPort();
        proxy.empty() && switchPort != 0 && switchPort != defaultPortOf(transport)) {
        // Without a proxy the stack would send to the default port, so the port rides on a made-up one.
        // A registrar is a host, never a URI: one named "sip" is no scheme.
        return sayingTheTransport("sip:" + registrarHost() + ":" + std::to_string(switchPort), transport);
    }
    if (proxy.empty()) {
        return {};
    }
    // The scheme in lower case: "SIP:host" is the proxy host, never a host "SIP" at port "host".
    if (ascii::startsWithIgnoringCase(proxy, "sips:")) {
        proxy.replace(0, 5, "sips:");
    } else if (ascii::startsWithIgnoringCase(proxy, "sip:")) {
        proxy.replace(0, 4, "sip:");
    } else {
        proxy.insert(0, "sip:");
    }
    return sayingTheTransport(proxy, transport);
}

std::string AccountConfig::sipUri() const {
    return addressOfRecord(*this);
}

std::string sayingTheTransport(std::string_view uri, SipTransport transport) {
    std::string result(uri);
    if (transport == SipTransport::udp || !uri.starts_with("sip:") ||
        uri.find("transport=") != std::string_view::npos) {
        return result;
    }
    const std::string parameter = ";transport=" + std::string(toString(transport));
    const auto headers = result.find('?');
    result.insert(headers == std::string::npos ? result.size() : headers, parameter);
    return result;
}

std::string accountLabel(const AccountConfig& account) {
    return account.displayName.empty() ? account.username + "@" + account.domain : account.displayName;
}

std::string shortAccountLabel(const AccountConfig& account) {
    return account.displayName.empty() ? account.username : account.displayName;
}

std::string accountAddress(const AccountConfig& account) {
    if (account.username.empty() || account.domain.empty()) {
        return {};
    }
    return account.username + "@" + account.domain;
}

std::string credentialName(const AccountConfig& account) {
    return accountAddress(account);
}

std::string switchHost(const AccountConfig& account) {
    // The proxy is a URI; a registrar is a host with an optional port, also one named "sip".
    std::string text = account.effectiveOutboundProxy();
    if (text.empty()) {
        text = "sip:" + account.effectiveRegistrar();
    }
    std::string_view host(text);
    if (host.size() > 4 && host.starts_with("sips:")) {
        host.remove_prefix(5);
    } else if (host.starts_with("sip:")) {
        host.remove_prefix(4);
    }
    host = host.substr(0, host.find_first_of(";?"));
    if (const auto at = host.rfind('@'); at != std::string_view::npos) {
        host.remove_prefix(at + 1);
    }
    if (host.starts_with("[")) {
        const auto close = host.find(']');
        return std::string(close == std::string_view::npos ? host : host.substr(1, close - 1));
    }
    return std::string(host.substr(0, host.rfind(':')));
}

AutoAnswerPolicy autoAnswerPolicy(const AccountConfig& account) {
    return {account.autoAnswer, account.autoAnswerAfterSeconds};
}

AccountChoice chooseAccount(std::span<const AccountConfig> accounts, std::string_view askedIdentity,
                            std::string_view askedAddress, std::string_view fallbackId) {
    AccountChoice choice{std::string(fallbackId), false, false};
    if (!askedIdentity.empty()) {
        choice.asked = true;
        for (const auto& account : accounts) {
            if (account.enabled && account.uuid == askedIdentity) {
                choice.accountId = account.id;
                choice.honoured = true;
                return choice;
            }
        }
    } else {
        choice.asked = !askedAddress.empty();
    }
    if (!askedAddress.empty()) {
        for (const auto& account : accounts) {
            const std::string address = accountAddress(account);
            if (account.enabled && !address.empty() && sameIgnoringAsciiCase(address, askedAddress)) {
                choice.accountId = account.id;
                choice.honoured = true;
                return choice;
            }
        }
    }
    return choice;
}

AccountFault findFault(const AccountConfig& account) {
    if (account.id.empty()) {
        return {ConfigProblem::missingId};
    }
    if (account.username.empty()) {
        return {ConfigProblem::missingUsername};
    }
    if (account.domain.empty()) {
        return {ConfigProblem::missingDomain};
    }
    if (account.port == 0) {
        return {ConfigProblem::invalidPort};
    }
    if (account.expirySeconds < 30 || account.expirySeconds > 86400) {
        return {ConfigProblem::invalidExpiry};
    }
    const std::array<std::pair<AccountField, const std::string*>, 6> fields{{
        {AccountField::displayName, &account.displayName},
        {AccountField::username, &account.username},
        {AccountField::authUser, &account.authUser},
        {AccountField::domain, &account.domain},
        {AccountField::registrar, &account.registrar},
        {AccountField::outboundProxy, &account.outboundProxy},
    }};
    for (const auto& [field, text] : fields) {
        if (std::any_of(text->begin(), text->end(), [](char c) {
                const auto byte = static_cast<unsigned char>(c);
                return byte < 0x20 || byte == 0x7F;
            })) {
            return {ConfigProblem::controlCharacter, field};
        }
    }
    for (const auto& [field, text] : fields) {
        // The stack writes a request into buffers of its own: a field of thousands of bytes would
        // fail there as a lack of memory, long after the line was taken.
        if (text->size() > kLongestAccountField) {
            return {ConfigProblem::tooLong, field};
        }
    }
    if (!isSipHost(account.domain)) {
        return {ConfigProblem::invalidHost, AccountField::domain};
    }
    if (!account.registrar.empty() && !isSipHostPort(account.registrar)) {
        return {ConfigProblem::invalidHost, AccountField::registrar};
    }
    if (!account.outboundProxy.empty() && !isProxyAddress(account.outboundProxy)) {
        return {ConfigProblem::invalidHost, AccountField::outboundProxy};
    }
    return {};
}

ConfigProblem validate(const AccountConfig& account) {
    return findFault(account).problem;
}

std::string_view faultWords(const AccountFault& fault) {
    switch (fault.problem) {
        case ConfigProblem::controlCharacter:
            return "holds a line break, tab or other control character";
        case ConfigProblem::tooLong:
            static_assert(kLongestAccountField == 256, "the words name the limit");
            return "is longer than 256 bytes";
        case ConfigProblem::invalidHost:
            if (fault.field == AccountField::registrar) {
                return "is not a host name or an address, with a port after a colon if one is named";
            }
            if (fault.field == AccountField::outboundProxy) {
                return "is not a host name or an address with an optional port, nor a sip or sips address of "
                       "one";
            }
            return "is not a host name or an address";
        default:
            return "";
    }
}

std::string describe(const AccountFault& fault) {
    if (fault.field == AccountField::none) {
        return std::string(toString(fault.problem));
    }
    return "the " + std::string(toString(fault.field)) + " " + std::string(faultWords(fault));
}

std::optional<std::string> ICredentialProvider::passwordFor(const AccountConfig& account) const {
    if (const std::string name = credentialName(account); !name.empty()) {
        if (auto found = password(name)) {
            return found;
        }
    }
    return password(account.id);
}

bool ICredentialProvider::passwordReady(const AccountConfig&) const {
    return true;
}

void InMemoryCredentialProvider::set(std::string name, std::string password) {
    passwords_.insert_or_assign(std::move(name), std::move(password));
}

void InMemoryCredentialProvider::erase(std::string_view name) {
    if (const auto found = passwords_.find(name); found != passwords_.end()) {
        passwords_.erase(found);
    }
}

std::optional<std::string> InMemoryCredentialProvider::password(std::string_view name) const {
    if (const auto found = passwords_.find(name); found != passwords_.end()) {
        return found->second;
    }
    return std::nullopt;
}

}  // namespace tovalin::core
