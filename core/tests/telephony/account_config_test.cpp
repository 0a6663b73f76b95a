#include "tovalin/core/telephony/account_config.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

AccountConfig validAccount() {
    AccountConfig account;
    account.id = "account-1";
    account.username = "alice";
    account.domain = "pbx.example.org";
    return account;
}

TEST(AccountConfigDefaults, HoldTheDocumentedValues) {
    const AccountConfig account;
    EXPECT_TRUE(account.id.empty());
    EXPECT_TRUE(account.uuid.empty());
    EXPECT_EQ(account.port, 5060);
    EXPECT_EQ(account.transport, SipTransport::udp);
    EXPECT_EQ(account.expirySeconds, 300);
    EXPECT_TRUE(account.verifyCertificate);
    EXPECT_EQ(account.mediaEncryption, MediaEncryption::offered);
    EXPECT_TRUE(account.enabled);
    EXPECT_EQ(account.dtmfTransport, DtmfTransport::rfc2833);
    EXPECT_FALSE(account.autoAnswer);
    EXPECT_EQ(account.autoAnswerAfterSeconds, 0);
}

TEST(AccountConfigEquality, ComparesEveryField) {
    const AccountConfig base = validAccount();
    std::vector<AccountConfig> changed(9, base);
    changed[0].uuid = "x";
    changed[1].consent = "x";
    changed[2].port = 5070;
    changed[3].transport = SipTransport::tls;
    changed[4].verifyCertificate = false;
    changed[5].mediaEncryption = MediaEncryption::required;
    changed[6].dtmfTransport = DtmfTransport::sipInfo;
    changed[7].autoAnswerAfterSeconds = 3;
    changed[8].username = "Alice";
    EXPECT_EQ(base, validAccount());
    for (std::size_t i = 0; i < changed.size(); ++i) {
        EXPECT_NE(base, changed[i]) << i;
    }
}

struct ValidationRow {
    std::string name;
    AccountConfig account;
    ConfigProblem problem;
};

void PrintTo(const ValidationRow& row, std::ostream* out) {
    *out << row.name;
}

std::vector<ValidationRow> validationRows() {
    auto with = [](auto change) {
        AccountConfig account = validAccount();
        change(account);
        return account;
    };
    return {
        {"DefaultsWithIdUserAndDomain", validAccount(), ConfigProblem::none},
        {"EmptyId", with([](AccountConfig& a) { a.id.clear(); }), ConfigProblem::missingId},
        {"EverythingEmpty", AccountConfig{}, ConfigProblem::missingId},
        {"EmptyUsername", with([](AccountConfig& a) { a.username.clear(); }), ConfigProblem::missingUsername},
        {"AddressWithoutHost", with([](AccountConfig& a) { a.domain.clear(); }),
         ConfigProblem::missingDomain},
        {"UsernameBeforeDomain", with([](AccountConfig& a) { a.username.clear(), a.domain.clear(); }),
         ConfigProblem::missingUsername},
        {"PortZero", with([](AccountConfig& a) { a.port = 0; }), ConfigProblem::invalidPort},
        {"PortBeforeExpiry", with([](AccountConfig& a) { a.port = 0, a.expirySeconds = 29; }),
         ConfigProblem::invalidPort},
        {"HighestPort", with([](AccountConfig& a) { a.port = 65535; }), ConfigProblem::none},
        {"Expiry29", with([](AccountConfig& a) { a.expirySeconds = 29; }), ConfigProblem::invalidExpiry},
        {"Expiry30", with([](AccountConfig& a) { a.expirySeconds = 30; }), ConfigProblem::none},
        {"Expiry86400", with([](AccountConfig& a) { a.expirySeconds = 86400; }), ConfigProblem::none},
        {"Expiry86401", with([](AccountConfig& a) { a.expirySeconds = 86401; }),
         ConfigProblem::invalidExpiry},
        {"ExpiryNegative", with([](AccountConfig& a) { a.expirySeconds = -300; }),
         ConfigProblem::invalidExpiry},
        {"ExpiryLowest",
         with([](AccountConfig& a) { a.expirySeconds = std::numeric_limits<std::int64_t>::min(); }),
         ConfigProblem::invalidExpiry},
        {"ExpiryHighest",
         with([](AccountConfig& a) { a.expirySeconds = std::numeric_limits<std::int64_t>::max(); }),
         ConfigProblem::invalidExpiry},
        // A display name is written as a quoted-string, which holds quotes and brackets as its own.
        {"QuotesAndBracketsInTheDisplayNameAreItsOwn",
         with([](AccountConfig& a) { a.displayName = "\"Front\" <desk> \\"; }), ConfigProblem::none},
        {"AHostOfAtSignsIsNoHost", with([](AccountConfig& a) { a.domain = std::string(200, '@'); }),
         ConfigProblem::invalidHost},
        {"AnUnclosedLiteralIsNoRegistrar", with([](AccountConfig& a) { a.registrar = "[::1"; }),
         ConfigProblem::invalidHost},
        {"ASchemeAloneIsNoProxy", with([](AccountConfig& a) { a.outboundProxy = "sips:"; }),
         ConfigProblem::invalidHost},
        {"ExpiryBeforeTheFormOfTheTexts",
         with([](AccountConfig& a) { a.expirySeconds = 1, a.domain = "a b"; }), ConfigProblem::invalidExpiry},
        // Each of these reaches a header, where a line break would add headers of its own.
        {"NulAndLineBreakInTheUsername",
         with([](AccountConfig& a) { a.username = std::string("a\0b\r\nVia: x", 11); }),
         ConfigProblem::controlCharacter},
        {"LineBreakInTheDisplayName", with([](AccountConfig& a) { a.displayName = "Desk\nX-Injected: yes"; }),
         ConfigProblem::controlCharacter},
        {"CarriageReturnInTheAuthUser", with([](AccountConfig& a) { a.authUser = "a\r"; }),
         ConfigProblem::controlCharacter},
        {"EscapeInTheDomain", with([](AccountConfig& a) { a.domain = "pbx\x1b.example"; }),
         ConfigProblem::controlCharacter},
        {"TabInTheRegistrar", with([](AccountConfig& a) { a.registrar = "reg\t.example"; }),
         ConfigProblem::controlCharacter},
        {"DeleteInTheProxy", with([](AccountConfig& a) { a.outboundProxy = "sip:p\x7f"; }),
         ConfigProblem::controlCharacter},
        {"ExpiryBeforeControlCharacters",
         with([](AccountConfig& a) { a.expirySeconds = 1, a.displayName = "\n"; }),
         ConfigProblem::invalidExpiry},
        {"BlankIdIsStillAnId", with([](AccountConfig& a) { a.id = " "; }), ConfigProblem::none},
    };
}

class AccountValidation : public ::testing::TestWithParam<ValidationRow> {};

TEST_P(AccountValidation, GivesTheFirstProblemInOrder) {
    EXPECT_EQ(validate(GetParam().account), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Rows, AccountValidation, ::testing::ValuesIn(validationRows()),
                         [](const auto& row) { return row.param.name; });

struct FaultRow {
    std::string_view what;
    std::string AccountConfig::*field;
    std::string value;
    AccountFault fault;
    std::string sentence;
};

// RFC 3261 lets a user part and a quoted-string carry any byte escaped, so the user, the display name
// and the authentication user are refused only for control characters and length; a domain,
// registrar or proxy is a host, which has no escapes, so anything else is refused there.
TEST(AccountFaults, NameTheFieldThatNoHeaderMayCarryAndSaySoInASentence) {
    const std::string hostFault = "is not a host name or an address";
    const std::string proxyFault =
        "the outbound proxy is not a host name or an address with an optional port, nor a sip or sips "
        "address of one";
    const std::vector<FaultRow> rows = {
        {"a closing bracket in the user", &AccountConfig::username, "alice>;tag=evil", {}, ""},
        {"a second address in the user", &AccountConfig::username, "alice@evil.example", {}, ""},
        {"blanks and quotes in the user", &AccountConfig::username, "al \"ice\"", {}, ""},
        {"a parameter in the authentication user", &AccountConfig::authUser, "alice\", realm=\"evil", {}, ""},
        {"a user of 256 bytes", &AccountConfig::username, std::string(256, 'u'), {}, ""},
        {"a user of 8000 bytes",
         &AccountConfig::username,
         std::string(8000, 'u'),
         {ConfigProblem::tooLong, AccountField::username},
         "the user name is longer than 256 bytes"},
        {"a display name of 257 bytes",
         &AccountConfig::displayName,
         std::string(257, 'd'),
         {ConfigProblem::tooLong, AccountField::displayName},
         "the display name is longer than 256 bytes"},
        {"a long authentication user",
         &AccountConfig::authUser,
         std::string(300, 'a'),
         {ConfigProblem::tooLong, AccountField::authUser},
         "the authentication user is longer than 256 bytes"},
        {"a parameter after the domain",
         &AccountConfig::domain,
         "127.0.0.1>;x=y",
         {ConfigProblem::invalidHost, AccountField::domain},
         "the domain " + hostFault},
        {"a user in the domain",
         &AccountConfig::domain,
         "alice@pbx.example.org",
         {ConfigProblem::invalidHost, AccountField::domain},
         "the domain " + hostFault},
        {"a port in the domain",
         &AccountConfig::domain,
         "pbx.example.org:5060",
         {ConfigProblem::invalidHost, AccountField::domain},
         "the domain " + hostFault},
        {"a blank in the domain",
         &AccountConfig::domain,
         "pbx example.org",
         {ConfigProblem::invalidHost, AccountField::domain},
         "the domain " + hostFault},
        {"numbers that are no address",
         &AccountConfig::domain,
         "300.1.1.1",
         {ConfigProblem::invalidHost, AccountField::domain},
         "the domain " + hostFault},
        {"an IPv6 literal without brackets",
         &AccountConfig::domain,
         "::1",
         {ConfigProblem::invalidHost, AccountField::domain},
         "the domain " + hostFault},
        {"a label ending in a dash",
         &AccountConfig::domain,
         "pbx-.example.org",
         {ConfigProblem::invalidHost, AccountField::domain},
         "the domain " + hostFault},
        {"a host name", &AccountConfig::domain, "PBX-1.example.org.", {}, ""},
        {"an IPv4 address", &AccountConfig::domain, "127.0.0.1", {}, ""},
        {"an IPv6 literal", &AccountConfig::domain, "[2001:db8::1]", {}, ""},
        // The SIP stack reads a mapped literal as the IPv4 address inside it.
        {"an IPv4-mapped literal",
         &AccountConfig::domain,
         "[::ffff:1.2.3.4]",
         {ConfigProblem::invalidHost, AccountField::domain},
         "the domain " + hostFault},
        {"an IPv4-mapped registrar with its port",
         &AccountConfig::registrar,
         "[::FFFF:7f00:1]:5080",
         {ConfigProblem::invalidHost, AccountField::registrar},
         "the registrar is not a host name or an address, with a port after a colon if one is named"},
        {"a registrar with its port", &AccountConfig::registrar, "reg.example.org:5080", {}, ""},
        {"a registrar literal with its port", &AccountConfig::registrar, "[::1]:5080", {}, ""},
        {"a registrar port past 65535",
         &AccountConfig::registrar,
         "reg.example.org:99999",
         {ConfigProblem::invalidHost, AccountField::registrar},
         "the registrar is not a host name or an address, with a port after a colon if one is named"},
        {"a registrar with a parameter",
         &AccountConfig::registrar,
         "reg.example.org;x=y",
         {ConfigProblem::invalidHost, AccountField::registrar},
         "the registrar is not a host name or an address, with a port after a colon if one is named"},
        {"a proxy host", &AccountConfig::outboundProxy, "proxy.example.org:5090", {}, ""},
        {"a proxy URI with parameters",
         &AccountConfig::outboundProxy,
         "SIP:127.0.0.1:5070;transport=tcp;lr",
         {},
         ""},
        {"a secure proxy literal", &AccountConfig::outboundProxy, "sips:[::1]:5061", {}, ""},
        // The stack would send to the maddr's host, which is not the proxy named.
        {"a proxy with a maddr",
         &AccountConfig::outboundProxy,
         "sip:proxy.example.org;MADDR=10.6.6.6;lr",
         {ConfigProblem::invalidHost, AccountField::outboundProxy},
         "the outbound proxy is not a host name or an address with an optional port, nor a sip or sips "
         "address of one"},
        {"a proxy that closes its URI",
         &AccountConfig::outboundProxy,
         "sip:127.0.0.1:5070>;x=y",
         {ConfigProblem::invalidHost, AccountField::outboundProxy},
         proxyFault},
        {"a proxy with a user",
         &AccountConfig::outboundProxy,
         "sip:bob@proxy.example.org",
         {ConfigProblem::invalidHost, AccountField::outboundProxy},
         proxyFault},
        {"a proxy with headers",
         &AccountConfig::outboundProxy,
         "sip:proxy.example.org?Route=x",
         {ConfigProblem::invalidHost, AccountField::outboundProxy},
         proxyFault},
        {"a proxy of another scheme",
         &AccountConfig::outboundProxy,
         "http://proxy.example.org",
         {ConfigProblem::invalidHost, AccountField::outboundProxy},
         proxyFault},
        {"a line break in the registrar",
         &AccountConfig::registrar,
         "reg\r\nVia: x",
         {ConfigProblem::controlCharacter, AccountField::registrar},
         "the registrar holds a line break, tab or other control character"},
    };
    for (const FaultRow& row : rows) {
        SCOPED_TRACE(row.what);
        AccountConfig account = validAccount();
        account.*row.field = row.value;
        const AccountFault fault = findFault(account);
        EXPECT_EQ(fault.problem, row.fault.problem) << toString(fault.problem);
        EXPECT_EQ(fault.field, row.fault.field) << toString(fault.field);
        EXPECT_EQ(validate(account), row.fault.problem);
        if (row.fault.problem != ConfigProblem::none) {
            EXPECT_EQ(describe(fault), row.sentence);
        }
    }
    // A problem that no field has keeps its name.
    AccountConfig noUser = validAccount();
    noUser.username.clear();
    EXPECT_EQ(describe(findFault(noUser)), "missing-username");
}

TEST(ConfigProblemText, GivesEachReasonAndUnknownBeyondAndParsesThem) {
    EXPECT_EQ(toString(ConfigProblem::none), "none");
    EXPECT_EQ(toString(ConfigProblem::missingId), "missing-id");
    EXPECT_EQ(toString(ConfigProblem::missingUsername), "missing-username");
    EXPECT_EQ(toString(ConfigProblem::missingDomain), "missing-domain");
    EXPECT_EQ(toString(ConfigProblem::invalidPort), "invalid-port");
    EXPECT_EQ(toString(ConfigProblem::invalidExpiry), "invalid-expiry");
    EXPECT_EQ(toString(ConfigProblem::controlCharacter), "control-character");
    EXPECT_EQ(toString(ConfigProblem::invalidHost), "invalid-host");
    EXPECT_EQ(toString(ConfigProblem::tooLong), "too-long");
    EXPECT_EQ(toString(static_cast<ConfigProblem>(9)), "unknown");
    for (std::int32_t value = 0; value <= 8; ++value) {
        const auto problem = static_cast<ConfigProblem>(value);
        EXPECT_EQ(parseConfigProblem(toString(problem)), problem);
    }
    EXPECT_EQ(parseConfigProblem("unknown"), std::nullopt);
    EXPECT_EQ(parseConfigProblem("Invalid-Port"), std::nullopt);
    EXPECT_EQ(toString(static_cast<ConfigProblem>(-1)), "unknown");
}

TEST(AccountEnumerationTexts, RoundTripAndGiveUnknownOutsideTheTable) {
    for (auto transport : {SipTransport::udp, SipTransport::tcp, SipTransport::tls}) {
        EXPECT_EQ(parseTransport(toString(transport)), transport);
    }
    for (auto encryption : {MediaEncryption::off, MediaEncryption::offered, MediaEncryption::required}) {
        EXPECT_EQ(parseMediaEncryption(toString(encryption)), encryption);
    }
    for (auto dtmf : {DtmfTransport::rfc2833, DtmfTransport::sipInfo}) {
        EXPECT_EQ(parseDtmfTransport(toString(dtmf)), dtmf);
    }
    EXPECT_EQ(toString(SipTransport::tls), "tls");
    EXPECT_EQ(toString(MediaEncryption::required), "required");
    EXPECT_EQ(toString(DtmfTransport::sipInfo), "sip-info");
    EXPECT_EQ(toString(static_cast<SipTransport>(3)), "unknown");
    EXPECT_EQ(toString(static_cast<MediaEncryption>(-1)), "unknown");
    EXPECT_EQ(toString(static_cast<DtmfTransport>(2)), "unknown");
}

TEST(AccountEnumerationTexts, RefuseAnythingButTheExactLowerCaseText) {
    const std::vector<std::string> hostile = {
        "", "UDP", "Udp", "udp ", " udp", "udp\n", std::string("udp\0", 4), "sctp", "ws", "unknown", "0",
    };
    for (const auto& text : hostile) {
        EXPECT_EQ(parseTransport(text), std::nullopt) << text;
    }
    EXPECT_EQ(parseMediaEncryption("Offered"), std::nullopt);
    EXPECT_EQ(parseMediaEncryption("srtp"), std::nullopt);
    EXPECT_EQ(parseDtmfTransport("sip_info"), std::nullopt);
    EXPECT_EQ(parseDtmfTransport("RFC2833"), std::nullopt);
}

TEST(AccountEffectiveValues, FillInWhatTheUserLeftEmpty) {
    AccountConfig account = validAccount();
    EXPECT_EQ(account.effectiveAuthUser(), "alice");
    EXPECT_EQ(account.effectiveRegistrar(), "pbx.example.org");
    account.authUser = "1001";
    account.registrar = "reg.example.org:5080";
    EXPECT_EQ(account.effectiveAuthUser(), "1001");
    EXPECT_EQ(account.effectiveRegistrar(), "reg.example.org:5080");
    EXPECT_EQ(account.sipUri(), "sip:alice@pbx.example.org");
    EXPECT_EQ(AccountConfig{}.sipUri(), "sip:@");
}

TEST(AccountEffectiveValues, TheRegistrarsOwnPortWinsOverTheLines) {
    struct Row {
        std::string registrar;
        std::uint16_t port;
        std::string host;
        std::uint16_t registrarPort;
    };
    const std::vector<Row> rows = {
        {"", 5070, "pbx.example.org", 5070},
        {"reg.example.org", 5070, "reg.example.org", 5070},
        {"reg.example.org:5080", 5060, "reg.example.org", 5080},
        {"127.0.0.1:5080", 5070, "127.0.0.1", 5080},
        {"[2001:db8::1]:5080", 5060, "[2001:db8::1]", 5080},
        {"[2001:db8::1]", 5070, "[2001:db8::1]", 5070},
    };
    for (const Row& row : rows) {
        AccountConfig account = validAccount();
        account.registrar = row.registrar;
        account.port = row.port;
        EXPECT_EQ(account.registrarHost(), row.host) << row.registrar;
        EXPECT_EQ(account.registrarPort(), row.registrarPort) << row.registrar;
    }
}

struct ProxyRow {
    std::string outboundProxy;
    std::string registrar;
    std::uint16_t port;
    SipTransport transport;
    std::string expected;
};

TEST(EffectiveOutboundProxy, IsMadeUpOnlyToCarryAPortAndSaysTheTransport) {
    const std::vector<ProxyRow> rows = {
        {"", "", 5060, SipTransport::udp, ""},
        {"", "", 5061, SipTransport::tls, ""},
        {"", "", 0, SipTransport::udp, ""},
        {"", "", 0, SipTransport::tcp, ""},
        {"", "", 5061, SipTransport::udp, "sip:pbx.example.org:5061"},
        {"", "", 5060, SipTransport::tls, "sip:pbx.example.org:5060;transport=tls"},
        {"", "reg.example.org", 5070, SipTransport::tcp, "sip:reg.example.org:5070;transport=tcp"},
        // A registrar typed with its own port is reached there, with no second port after it.
        {"", "reg.example.org:5080", 5060, SipTransport::udp, "sip:reg.example.org:5080"},
        {"", "reg.example.org:5080", 5070, SipTransport::tcp, "sip:reg.example.org:5080;transport=tcp"},
        {"", "reg.example.org:5060", 5070, SipTransport::udp, ""},
        {"", "[2001:db8::1]:5080", 5060, SipTransport::udp, "sip:[2001:db8::1]:5080"},
        {"", "[2001:db8::1]", 5070, SipTransport::udp, "sip:[2001:db8::1]:5070"},
        {"proxy.example.org", "", 5060, SipTransport::udp, "sip:proxy.example.org"},
        {"proxy.example.org:5090", "", 5060, SipTransport::tcp, "sip:proxy.example.org:5090;transport=tcp"},
        {"sips:proxy.example.org", "", 5061, SipTransport::tls, "sips:proxy.example.org"},
        {"sip:proxy.example.org;transport=udp", "", 5060, SipTransport::tcp,
         "sip:proxy.example.org;transport=udp"},
        {"proxy.example.org?X-Tag=1", "", 5061, SipTransport::tls,
         "sip:proxy.example.org;transport=tls?X-Tag=1"},
        {"SIP:proxy.example.org", "", 5060, SipTransport::udp, "sip:proxy.example.org"},
        {"SIPS:proxy.example.org:5061", "", 5061, SipTransport::tls, "sips:proxy.example.org:5061"},
        {"Sip:proxy.example.org", "", 5060, SipTransport::tcp, "sip:proxy.example.org;transport=tcp"},
    };
    for (const auto& row : rows) {
        AccountConfig account = validAccount();
        account.outboundProxy = row.outboundProxy;
        account.registrar = row.registrar;
        account.port = row.port;
        account.transport = row.transport;
        EXPECT_EQ(account.effectiveOutboundProxy(), row.expected)
            << row.outboundProxy << " " << row.port << " " << toString(row.transport);
    }
}

TEST(SayingTheTransport, AddsTheParameterOnlyToPlainSipUris) {
    EXPECT_EQ(sayingTheTransport("sip:h:5070", SipTransport::udp), "sip:h:5070");
    EXPECT_EQ(sayingTheTransport("sip:h:5070", SipTransport::tcp), "sip:h:5070;transport=tcp");
    EXPECT_EQ(sayingTheTransport("sips:h", SipTransport::tls), "sips:h");
    EXPECT_EQ(sayingTheTransport("h", SipTransport::tcp), "h");
    EXPECT_EQ(sayingTheTransport("sip:h?a=b?c=d", SipTransport::tls), "sip:h;transport=tls?a=b?c=d");
    EXPECT_EQ(sayingTheTransport("sip:h?transport=x", SipTransport::tcp), "sip:h?transport=x");
    EXPECT_EQ(sayingTheTransport("", SipTransport::tcp), "");
}

TEST(AccountLabels, FallBackFromDisplayNameToAddress) {
    AccountConfig account;
    EXPECT_EQ(accountLabel(account), "@");
    EXPECT_EQ(shortAccountLabel(account), "");
    EXPECT_EQ(accountAddress(account), "");
    account.username = "alice";
    EXPECT_EQ(accountLabel(account), "alice@");
    EXPECT_EQ(shortAccountLabel(account), "alice");
    EXPECT_EQ(accountAddress(account), "");
    account.domain = "pbx";
    EXPECT_EQ(accountAddress(account), "alice@pbx");
    account.displayName = "Office";
    EXPECT_EQ(accountLabel(account), "Office");
    EXPECT_EQ(shortAccountLabel(account), "Office");
}

TEST(CredentialName, IsTheAddressAsTypedAndEmptyWithoutDomain) {
    AccountConfig account = validAccount();
    account.username = "Alice";
    account.domain = "PBX.Example.org";
    EXPECT_EQ(credentialName(account), "Alice@PBX.Example.org");
    account.domain.clear();
    EXPECT_EQ(credentialName(account), "");
    account.domain = "pbx";
    account.username.clear();
    EXPECT_EQ(credentialName(account), "");
}

struct SwitchHostRow {
    std::string outboundProxy;
    std::string registrar;
    std::uint16_t port;
    std::string expected;
};

TEST(SwitchHost, GivesTheBareHostTheSwitchSpeaksFrom) {
    const std::vector<SwitchHostRow> rows = {
        {"", "", 5060, "pbx.example.org"},
        {"", "reg.example.org:5080", 5060, "reg.example.org"},
        {"sip:gw@[2001:db8::1]:5070;lr", "", 5060, "2001:db8::1"},
        {"sips:proxy.example.org:5061;lr?X=1", "", 5060, "proxy.example.org"},
        {"", "", 5070, "pbx.example.org"},
        {"[2001:db8::1", "", 5060, "[2001:db8::1"},
        {"a@b@c:1", "", 5060, "c"},
        {"sips:", "", 5060, ""},
        {"sip:;?@", "", 5060, ""},
        {"::::", "", 5060, ":::"},
        // A registrar named "sip" is a host, not a scheme; a proxy's scheme is one in any case.
        {"", "sip:5080", 5060, "sip"},
        {"", "sip", 5070, "sip"},
        {"SIP:proxy.example.org", "", 5060, "proxy.example.org"},
    };
    for (const auto& row : rows) {
        AccountConfig account = validAccount();
        account.outboundProxy = row.outboundProxy;
        account.registrar = row.registrar;
        account.port = row.port;
        EXPECT_EQ(switchHost(account), row.expected) << row.outboundProxy << " / " << row.registrar;
    }
}

TEST(AutoAnswerPolicyOfAccount, CopiesTheAccountsSetting) {
    AccountConfig account = validAccount();
    EXPECT_EQ(autoAnswerPolicy(account), (AutoAnswerPolicy{false, 0}));
    account.autoAnswer = true;
    account.autoAnswerAfterSeconds = 7;
    EXPECT_EQ(autoAnswerPolicy(account), (AutoAnswerPolicy{true, 7}));
}

class ChooseAccount : public ::testing::Test {
protected:
    ChooseAccount() {
        AccountConfig first = validAccount();
        first.uuid = "uuid-1";
        first.enabled = false;
        AccountConfig second = validAccount();
        second.id = "account-2";
        second.uuid = "uuid-2";
        second.username = "bob";
        AccountConfig third = validAccount();
        third.id = "account-3";
        third.uuid = "uuid-3";
        third.username = "";
        accounts = {first, second, third};
    }
    std::vector<AccountConfig> accounts;
};

TEST_F(ChooseAccount, PrefersTheEnabledAccountOfTheIdentity) {
    EXPECT_EQ(chooseAccount(accounts, "uuid-2", "alice@pbx.example.org", "fallback"),
              (AccountChoice{"account-2", true, true}));
}

TEST_F(ChooseAccount, FallsBackToTheAddressWhenTheIdentityIsSwitchedOff) {
    accounts[0].username = "bob";
    accounts[0].id = "account-1";
    EXPECT_EQ(chooseAccount(accounts, "uuid-1", "bob@pbx.example.org", "fallback"),
              (AccountChoice{"account-2", true, true}));
}

TEST_F(ChooseAccount, MatchesTheAddressIgnoringCase) {
    EXPECT_EQ(chooseAccount(accounts, "", "BOB@PBX.Example.ORG", ""),
              (AccountChoice{"account-2", true, true}));
}

TEST_F(ChooseAccount, ReturnsTheFallbackUnlookedWhenNothingMatches) {
    EXPECT_EQ(chooseAccount(accounts, "", "", "whatever"), (AccountChoice{"whatever", false, false}));
    EXPECT_EQ(chooseAccount(accounts, "uuid-9", "", ""), (AccountChoice{"", true, false}));
    EXPECT_EQ(chooseAccount(accounts, "", "alice@pbx.example.org", "x"), (AccountChoice{"x", true, false}));
    // An account without a username has no address and never matches one.
    EXPECT_EQ(chooseAccount(accounts, "", "@pbx.example.org", "x"), (AccountChoice{"x", true, false}));
    EXPECT_EQ(chooseAccount({}, "uuid-2", "bob@pbx.example.org", "x"), (AccountChoice{"x", true, false}));
}

TEST_F(ChooseAccount, MatchesTheIdentityCaseSensitively) {
    EXPECT_EQ(chooseAccount(accounts, "UUID-2", "", "x"), (AccountChoice{"x", true, false}));
}

TEST(InMemoryCredentials, KeepTheLastPasswordPerName) {
    InMemoryCredentialProvider provider;
    const ICredentialProvider& reader = provider;
    EXPECT_EQ(reader.password("alice@pbx"), std::nullopt);
    provider.set("alice@pbx", "one");
    provider.set("alice@pbx", "two");
    EXPECT_EQ(reader.password("alice@pbx"), "two");
    EXPECT_EQ(reader.password("Alice@pbx"), std::nullopt);
    provider.set("", "empty-name");
    EXPECT_EQ(reader.password(""), "empty-name");
    provider.erase("alice@pbx");
    EXPECT_EQ(reader.password("alice@pbx"), std::nullopt);
    EXPECT_EQ(reader.password(""), "empty-name");
    provider.erase("never-there");
    EXPECT_EQ(reader.password(""), "empty-name");
}

}  // namespace
}  // namespace tovalin::core
