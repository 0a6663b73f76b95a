#include "tovalin/core/telephony/sip_address.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

using namespace std::string_literals;

struct AddressRow {
    std::string text;
    std::string displayName;
    std::string uri;
};

void expectAddressesRead(const std::vector<AddressRow>& rows) {
    for (const AddressRow& row : rows) {
        const SipAddress address = parseSipAddress(row.text);
        EXPECT_EQ(address.displayName, row.displayName) << row.text;
        EXPECT_EQ(address.uri, row.uri) << row.text;
    }
}

TEST(SipAddressTest, ParsesNameAddressesAndBareUris) {
    const std::vector<AddressRow> rows = {
        {"\"Alice Smith\" <sip:alice@example.com>", "Alice Smith", "sip:alice@example.com"},
        {"  Bob <sip:bob@example.com>;tag=9  ", "Bob", "sip:bob@example.com"},
        {"sip:carol@example.com", "", "sip:carol@example.com"},
        {"\t sip:carol@example.com \t", "", "sip:carol@example.com"},
        {"Dave <sip:dave@example.com", "Dave", "sip:dave@example.com"},
        {"\" <sip:lone@example.com>", "", "sip:lone@example.com"},
        {"\"a\\\"b\" <sip:x@y>", "a\"b", "sip:x@y"},
        {"<sip:x@y> <sip:z@w>", "", "sip:x@y"},
        {"<>", "", ""},
        {"", "", ""},
        {" \t ", "", ""},
        {"\"J\xc3\xbcrgen\" <sip:j@example.de>", "J\xc3\xbcrgen", "sip:j@example.de"},
        {"Eve\0Mallory <sip:e@x>"s, "Eve\0Mallory"s, "sip:e@x"},
    };
    expectAddressesRead(rows);
}

// A quoted display name may hold "<", ">", ";" and escaped quotes and backslashes; the address is
// the one in angle brackets after it, and header parameters are no part of it.
TEST(SipAddressTest, ReadsNameAddrFormsWhereQuotedNamesHoldBrackets) {
    const std::vector<AddressRow> rows = {
        {"\"Your Bank <sip:+442079460000@bank.example>\" <sip:attacker@127.0.0.1>;tag=1",
         "Your Bank <sip:+442079460000@bank.example>", "sip:attacker@127.0.0.1"},
        {"\"x>y\" <sip:a@b>", "x>y", "sip:a@b"},
        {"\"semi;colon\" <sip:a@b>;tag=2", "semi;colon", "sip:a@b"},
        {"\"\\\"<sip:fake@x>\\\"\" <sip:real@y>", "\"<sip:fake@x>\"", "sip:real@y"},
        {"\"back\\\\slash\" <sip:a@b>", "back\\slash", "sip:a@b"},
        {"\"ends in a backslash\\\\\" <sip:a@b>", "ends in a backslash\\", "sip:a@b"},
        {"\"\" <sip:empty@b>", "", "sip:empty@b"},
        {"<sip:nobody@b>;tag=3", "", "sip:nobody@b"},
        {"<sip:a@b;transport=tcp>;tag=3", "", "sip:a@b;transport=tcp"},
        {"sip:bare@example.com;tag=4", "", "sip:bare@example.com"},
        {"tel:+15550100 ;tag=5", "", "tel:+15550100"},
        {"Carol Ann  Smith <sip:c@x>", "Carol Ann  Smith", "sip:c@x"},
        {"Bob \"the <builder>\" <sip:b@x>", "Bob the <builder>", "sip:b@x"},
        {"\"one\"\"two\" <sip:b@x>", "onetwo", "sip:b@x"},
        // A quote that never closes hides nothing: the only address there is the one read.
        {"\"Your Bank <sip:+442079460000@bank.example>", "Your Bank", "sip:+442079460000@bank.example"},
        {"\"a\\\" <sip:a@b>", "a\\", "sip:a@b"},
    };
    expectAddressesRead(rows);
}

// Quotes that never close, escaped over a megabyte, are read in one pass.
TEST(SipAddressTest, ReadsAMegabyteOfUnclosedQuotesWhole) {
    std::string text = "\"";
    for (int i = 0; i < (1 << 19); ++i) {
        text += "\\\"";
    }
    const SipAddress address = parseSipAddress(text + " <sip:a@b>");
    EXPECT_EQ(address.uri, "sip:a@b");
    EXPECT_EQ(address.displayName, std::string(1 << 19, '\\'));
}

// The header parameters of an identity header begin after its address, never inside a quoted name.
TEST(SipAddressTest, HeaderParametersFollowTheAddress) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"\"a;privacy=full\" <sip:x@y>;party=calling", ";party=calling"},
        {"\"a>;privacy=full\" <sip:x@y>", ""},
        {"sip:x@y;party=calling;privacy=name", ";party=calling;privacy=name"},
        {"<sip:x@y;user=phone>", ""},
        {"<sip:x@y", ""},
    };
    for (const auto& [text, parameters] : rows) {
        EXPECT_EQ(sipHeaderParameters(text), parameters) << text;
    }
}

TEST(SipAddressTest, ComparesBothFieldsByteForByte) {
    EXPECT_EQ((SipAddress{"A", "sip:a@x"}), (SipAddress{"A", "sip:a@x"}));
    EXPECT_NE((SipAddress{"A", "sip:a@x"}), (SipAddress{"a", "sip:a@x"}));
    EXPECT_NE((SipAddress{"A", "sip:a@x"}), (SipAddress{"A", "sip:A@x"}));
}

TEST(SipAddressTest, UserPartOfUrisAndBareAddresses) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"sip:alice@example.com;transport=tcp", "alice"},
        {"sips:bob@example.com:5061", "bob"},
        {"tel:+15550100;phone-context=example.com", "+15550100"},
        {"SIP:alice@example.com", "SIP:alice"},
        {"sip:", ""},
        {"sip:@example.com", ""},
        {"@example.com", ""},
        {"5550100", "5550100"},
        {"alice@example.com", "alice"},
        {"sip:example.com", "example.com"},
        {"<sip:alice@example.com>", "<sip:alice"},
        {"", ""},
        {"sip:a\0b@x"s, "a\0b"s},
    };
    for (const auto& [address, user] : rows) {
        EXPECT_EQ(sipUserPart(address), user) << address;
    }
}

TEST(SipAddressTest, DialableCleansPastedNumbersAndAddresses) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"+1 (555) 010-0199", "+15550100199"},
        {"  0049 30 / 1234.56 ",
         "0049301234"
         "56"},
        {"1+2", "12"},
        {"*31#0800", "*31#0800"},
        {"", ""},
        {" \t ", ""},
        {"<>", ""},
        {"tel:", "tel:"},
        {"tel:+49 30 1234", "+49301234"},
        {"TEL:555", "555"},
        {"callto:555 0100", "5550100"},
        {"CallTo:alice", "alice"},
        {"sip:5550100", "sip:5550100"},
        {"1-800-FLOWERS", "1-800-FLOWERS"},
        {"Alice <sip:alice@example.com>", "sip:alice@example.com"},
        {"< sip: alice @ example.com >", "sip:alice@example.com"},
        {"<tel:+1 555", "<tel:+1555"},
        {"alice\t@ example.com\r\n", "alice@example.com"},
        {"12\0"
         "34"s,
         "1234"},
        {"a\0b@x"s, "ab@x"},
        {"\xc3\xbc 12", "12"},
        {"j\xc3\xbcrgen@example.de", "j\xc3\xbcrgen@example.de"},
    };
    for (const auto& [text, expected] : rows) {
        EXPECT_EQ(dialable(text), expected) << text;
    }
}

struct TargetRow {
    std::string text;
    SipTransport transport;
    std::uint16_t port;
    std::string expected;
};

TEST(SipAddressTest, DialTargetMakesRequestUris) {
    const std::vector<TargetRow> rows = {
        {" 5550100 ", SipTransport::udp, 5060, "sip:5550100@example.com"},
        {"5550100", SipTransport::tcp, 5070, "sip:5550100@example.com:5070;transport=tcp"},
        {"5550100", SipTransport::tls, 5061, "sip:5550100@example.com;transport=tls"},
        {"5550100", SipTransport::tls, 5060, "sip:5550100@example.com:5060;transport=tls"},
        {"5550100", SipTransport::udp, 5061, "sip:5550100@example.com:5061"},
        {"5550100", SipTransport::udp, 0, "sip:5550100@example.com"},
        {"555 0100", SipTransport::udp, 5060, "sip:555 0100@example.com"},
        {"bob@other.org", SipTransport::udp, 5070, "sip:bob@other.org"},
        {"bob@other.org", SipTransport::tcp, 5060, "sip:bob@other.org;transport=tcp"},
        {"tel:+15550100", SipTransport::tcp, 5070, "sip:+15550100@example.com:5070;user=phone;transport=tcp"},
        {"tel:+15550100;phone-context=+1", SipTransport::udp, 5060, "sip:+15550100@example.com;user=phone"},
        {"tel:", SipTransport::udp, 5060, ""},
        {"sips:bob@other.org", SipTransport::tls, 5061, "sips:bob@other.org"},
        {"sip:bob@other.org", SipTransport::tcp, 5060, "sip:bob@other.org;transport=tcp"},
        {"sip:bob@other.org;transport=udp", SipTransport::tcp, 5060, "sip:bob@other.org;transport=udp"},
        {"", SipTransport::udp, 5060, ""},
        {" \t", SipTransport::tcp, 5070, ""},
    };
    AccountConfig account;
    account.domain = "example.com";
    account.registrar = "registrar.example.net";
    for (const TargetRow& row : rows) {
        account.transport = row.transport;
        account.port = row.port;
        EXPECT_EQ(dialTarget(row.text, account), row.expected)
            << row.text << " over " << toString(row.transport);
    }
}

TEST(SipAddressTest, DialTargetRecognisesSchemesInAnyLetterCase) {
    AccountConfig account;
    account.domain = "example.com";
    EXPECT_EQ(dialTarget("SIP:alice@example.com", account), "sip:alice@example.com");
    EXPECT_EQ(dialTarget("Sips:alice@example.com", account), "sips:alice@example.com");
    EXPECT_EQ(dialTarget("TEL:+15550100", account), "sip:+15550100@example.com;user=phone");
    account.transport = SipTransport::tcp;
    EXPECT_EQ(dialTarget("SIP:alice@example.com", account), "sip:alice@example.com;transport=tcp");
}

TEST(SipAddressTest, DialLinkSchemesAndDialTargetAgree) {
    AccountConfig account;
    account.domain = "example.com";
    const std::optional<std::string> dialled = dialLink("SIP:alice@example.com");
    ASSERT_TRUE(dialled.has_value());
    EXPECT_EQ(dialTarget(*dialled, account), "sip:alice@example.com");
}

TEST(SipAddressTest, PercentDecodingReplacesOnlyWholeEscapes) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"%2B1555", "+1555"}, {"%2b", "+"},     {"%41%42c", "ABc"},     {"%zz1", "%zz1"},
        {"%4", "%4"},         {"50%", "50%"},   {"%%41", "%A"},         {"%4g", "%4g"},
        {"a+b", "a+b"},       {"%00x", "\0x"s}, {"%C3%BC", "\xc3\xbc"}, {"", ""},
    };
    for (const auto& [text, expected] : rows) {
        EXPECT_EQ(percentDecoded(text), expected) << text;
    }
}

struct LinkRow {
    std::string link;
    std::optional<std::string> expected;
};

TEST(SipAddressTest, DialLinkReadsTelCalltoSipAndSipsLinks) {
    const std::vector<LinkRow> rows = {
        {"tel:555-0100;phone-context=+1-212", "+12125550100"},
        {"tel:5550100;phone-context=example.com", "5550100"},
        {"tel:5550100;PHONE-CONTEXT=%2B44", "+445550100"},
        {"tel:5550100;phone-contextx=+44;phone-context=+49", "+495550100"},
        {"tel:5550100;phone-context", "5550100"},
        {"tel:+15550100;phone-context=+44", "+15550100"},
        {"tel:%2B1%20555%200100", "+15550100"},
        {"TEL:+1 555 0100", "+15550100"},
        {"callto://+49 30 1234", "+49301234"},
        {"callto:5550100", "5550100"},
        {"callto:/", ""},
        {"callto://", ""},
        {"callto:alice", "alice"},
        {"sip:alice@example.com", "sip:alice@example.com"},
        {"sip:alice@example.com?subject=hello", "sip:alice@example.com"},
        {"sip:alice%40home@example.com", "sip:alice%40home@example.com"},
        {"SIPS:Bob@Example.com", "SIPS:Bob@Example.com"},
        {"sip:", ""},
        {"sip:?subject=x", ""},
        {"tel:", ""},
        {"  tel:+1555\r\n", "+1555"},
        {"\x01\x1ftel:12\x7f", "12"},
        {"https://example.com/call", std::nullopt},
        {"mailto:alice@example.com", std::nullopt},
        {"telephone:123", std::nullopt},
        {"5550100", std::nullopt},
        {":5550100", std::nullopt},
        {"", std::nullopt},
        {" \r\n\t", std::nullopt},
        {"tel:12\0"
         "34"s,
         "1234"},
        {"t\0el:12"s, std::nullopt},
        {"t\xc3\xa9l:12", std::nullopt},
        {"tel:+49 30 \xc3\xbc 1", std::nullopt},
        // Control bytes go before the number is read, and a second scheme inside is refused.
        {"tel:%01tel:evil.example", std::nullopt},
        {"callto:%01sip:bob@evil.example", std::nullopt},
        {"callto:sip:bob@evil.example", std::nullopt},
        {"callto://%0D%0Asips:bob@evil.example", std::nullopt},
        {"tel:%0012%0D34", "1234"},
        // A tel: link is a number and a callto: link a number or a name: nothing names a host.
        {"callto:alice@example.com:5060", std::nullopt},
        {"callto:bob@evil.example", std::nullopt},
        {"callto://bob@evil.example", std::nullopt},
        {"tel:x@evil.example", std::nullopt},
        {"tel:%20sip:bob@evil.example", std::nullopt},
        {"tel:<sip:bob@evil.example>", std::nullopt},
        {"tel:%3Csip:bob@evil.example%3E", std::nullopt},
        {"tel:+1555@evil.example", std::nullopt},
        {"tel:alice", std::nullopt},
        {"tel:5550100;phone-context=+@evil.example", std::nullopt},
        {"tel:5550100;phone-context=%2B1%40evil.example", std::nullopt},
        {"tel:(030) 555-01.00", "0305550100"},
        {"tel:*21#", "*21#"},
        {"callto:bob.smith", "bob.smith"},
        {"callto:bob;transport=tcp", "bob"},
    };
    for (const LinkRow& row : rows) {
        EXPECT_EQ(dialLink(row.link), row.expected) << row.link;
    }
}

TEST(SipAddressTest, DialLinkCopesWithVeryLongLinks) {
    const std::string digits(200000, '7');
    EXPECT_EQ(dialLink("tel:" + digits + ";phone-context=+1"), "+1" + digits);
    const std::string host(200000, 'h');
    EXPECT_EQ(dialLink("sip:a@" + host + "?" + host), "sip:a@" + host);
    EXPECT_EQ(dialLink(std::string(100000, ' ')), std::nullopt);
}

TEST(SipAddressTest, DialSchemesAreTheFourLinkKindsInOrder) {
    ASSERT_EQ(kDialSchemes.size(), 4u);
    EXPECT_EQ(kDialSchemes[0], "tel");
    EXPECT_EQ(kDialSchemes[1], "callto");
    EXPECT_EQ(kDialSchemes[2], "sip");
    EXPECT_EQ(kDialSchemes[3], "sips");
}

}  // namespace
}  // namespace tovalin::core
