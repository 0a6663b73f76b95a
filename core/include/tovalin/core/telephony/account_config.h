#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tovalin::core {

enum class SipTransport : std::int32_t {
    udp = 0,
    tcp = 1,
    tls = 2,
};

enum class MediaEncryption : std::int32_t {
    off = 0,
    offered = 1,
    required = 2,
};

enum class DtmfTransport : std::int32_t {
    rfc2833 = 0,
    sipInfo = 1,
};

// The result of validate; none means the account can be registered.
enum class ConfigProblem : std::int32_t {
    none = 0,
    missingId = 1,
    missingUsername = 2,
    missingDomain = 3,
    invalidPort = 4,
    invalidExpiry = 5,
    // A field that reaches a SIP header holds a C0 control or DEL: a line break would add headers.
    controlCharacter = 6,
    // The domain, registrar or outbound proxy names no host the way a SIP URI must.
    invalidHost = 7,
    // A field is longer than kLongestAccountField bytes.
    tooLong = 8,
};

// The texts of an account that reach SIP headers.
enum class AccountField : std::int32_t {
    none = 0,
    displayName = 1,
    username = 2,
    authUser = 3,
    domain = 4,
    registrar = 5,
    outboundProxy = 6,
};

inline constexpr std::size_t kLongestAccountField = 256;

// What validate found, and in which field; none for a problem no field has.
struct AccountFault {
    ConfigProblem problem = ConfigProblem::none;
    AccountField field = AccountField::none;

    friend bool operator==(const AccountFault&, const AccountFault&) = default;
};

std::string_view toString(SipTransport transport);
std::string_view toString(MediaEncryption encryption);
std::string_view toString(DtmfTransport transport);
std::string_view toString(ConfigProblem problem);
// The field as a person names it: "display name", "user name", "authentication user", "domain",
// "registrar", "outbound proxy"; empty for none.
std::string_view toString(AccountField field);
// Exactly the lower-case texts of toString; anything else gives nothing.
std::optional<SipTransport> parseTransport(std::string_view text);
std::optional<MediaEncryption> parseMediaEncryption(std::string_view text);
std::optional<DtmfTransport> parseDtmfTransport(std::string_view text);
std::optional<ConfigProblem> parseConfigProblem(std::string_view text);

// One SIP identity of the user, copied by value everywhere.
struct AccountConfig {
    std::string id;
    std::string uuid;
    std::string displayName;
    std::string username;
    std::string authUser;
    std::string domain;
    std::string registrar;
    std::string outboundProxy;
    std::uint16_t port = 5060;
    SipTransport transport = SipTransport::udp;
    std::int64_t expirySeconds = 300;
    bool verifyCertificate = true;
    MediaEncryption mediaEncryption = MediaEncryption::offered;
    bool enabled = true;
    DtmfTransport dtmfTransport = DtmfTransport::rfc2833;
    std::string consent;
    bool autoAnswer = false;
    std::int64_t autoAnswerAfterSeconds = 0;

    // authUser, or username when it is empty.
    std::string effectiveAuthUser() const;
    // registrar, or domain when it is empty.
    std::string effectiveRegistrar() const;
    // The effective registrar's host, without the port its field may name ("reg.example.org:5080"),
    // and that port, else `port`: the port typed beside the registrar wins over the line's.
    std::string registrarHost() const;
    std::uint16_t registrarPort() const;
    // The proxy URI to send through; empty when no proxy is to be used. A proxy is made up from
    // the registrar when only a non-default port (registrarPort) needs carrying.
    std::string effectiveOutboundProxy() const;
    // "sip:" username "@" domain, even when a part is empty.
    std::string sipUri() const;

    friend bool operator==(const AccountConfig&, const AccountConfig&) = default;
};

// Whether calls to an account answer themselves, and after how long.
struct AutoAnswerPolicy {
    bool on = false;
    std::int64_t delaySeconds = 0;

    friend bool operator==(const AutoAnswerPolicy&, const AutoAnswerPolicy&) = default;
};

// Which account places a call for a remembered contact or history row.
struct AccountChoice {
    std::string accountId;
    bool asked = false;     // a particular account was asked for, by identity or by address
    bool honoured = false;  // an enabled account matched what was asked

    friend bool operator==(const AccountChoice&, const AccountChoice&) = default;
};

// The URI with ";transport=tcp" or ";transport=tls" added to a "sip:" URI that says none.
std::string sayingTheTransport(std::string_view uri, SipTransport transport);
// displayName, else username "@" domain (the "@" stands even when a part is empty).
std::string accountLabel(const AccountConfig& account);
// displayName, else username.
std::string shortAccountLabel(const AccountConfig& account);
// username "@" domain when both are given, else empty.
std::string accountAddress(const AccountConfig& account);
// The name the account's password is stored under: its address as typed, no case folding.
std::string credentialName(const AccountConfig& account);
// The bare host that requests from the switch come from (an IPv6 literal without brackets).
std::string switchHost(const AccountConfig& account);
AutoAnswerPolicy autoAnswerPolicy(const AccountConfig& account);
// Disabled accounts are never chosen; when nothing matches, the fallback id comes back unchanged.
AccountChoice chooseAccount(std::span<const AccountConfig> accounts, std::string_view askedIdentity,
                            std::string_view askedAddress, std::string_view fallbackId);
// The first problem found, in the order id, username, domain, port, expiry (30 to 86400 seconds),
// then a control character in the display name, username, authentication user, domain, registrar
// or outbound proxy, then one of them longer than kLongestAccountField bytes, then a domain that is
// not a host, a registrar that is not a host with an optional port, or an outbound proxy that is
// neither that nor a sip or sips URI of one.
AccountFault findFault(const AccountConfig& account);
ConfigProblem validate(const AccountConfig& account);
// What is wrong with the field, said after its name: "is not a host name or an address".
std::string_view faultWords(const AccountFault& fault);
// The refusal as a person reads it: the problem's text where no field is at fault
// ("missing-username"), else a sentence that names the field ("the domain is not a host name or an
// address").
std::string describe(const AccountFault& fault);

// Read access to named secrets; the SIP backend asks it for an account's password.
class ICredentialProvider {
public:
    virtual ~ICredentialProvider() = default;
    virtual std::optional<std::string> password(std::string_view name) const = 0;
    // The password one account registers with: by its credential name, else by its id. A provider
    // that holds a password for one account alone answers here, where the account is known.
    virtual std::optional<std::string> passwordFor(const AccountConfig& account) const;
    // Whether passwordFor answers for the account now: a provider whose passwords are read from a
    // keyring elsewhere says no until that read is done, and the line waits rather than registering
    // without one. Any thread; it never waits.
    virtual bool passwordReady(const AccountConfig& account) const;
};

// The passwords the command-line phone was given, held for the run.
class InMemoryCredentialProvider : public ICredentialProvider {
public:
    ~InMemoryCredentialProvider() override = default;

    void set(std::string name, std::string password);
    void erase(std::string_view name);
    std::optional<std::string> password(std::string_view name) const override;

private:
    std::map<std::string, std::string, std::less<>> passwords_;
};

}  // namespace tovalin::core
