#include "tovalin/core/telephony/sip_header_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovalin::core {
namespace {

struct Written {
    std::string text;
    std::string expected;
};

TEST(UriUser, EscapesWhatNoUserPartMayHoldSoItEndsAtItsAt) {
    const std::vector<Written> rows = {
        {"alice", "alice"},
        {"+4930123*21#", "+4930123*21%23"},
        {"alice>;tag=evil", "alice%3E;tag=evil"},
        {"alice@evil.example", "alice%40evil.example"},
        {"al ice", "al%20ice"},
        {"al\"ice<", "al%22ice%3C"},
        {"100%", "100%25"},
        {"a:b", "a%3Ab"},
        {"j\xc3\xb6rg", "j%C3%B6rg"},
        {"-_.!~*'()&=+$,;?/", "-_.!~*'()&=+$,;?/"},
    };
    for (const Written& row : rows) {
        EXPECT_EQ(uriUser(row.text), row.expected) << row.text;
    }
}

TEST(QuotedPairs, QuoteAndBackslashBecomePairsInsideAQuotedString) {
    EXPECT_EQ(quotedPairs("alice\", realm=\"evil"), "alice\\\", realm=\\\"evil");
    EXPECT_EQ(quotedPairs("Front \"Desk\" \\ 2"), "Front \\\"Desk\\\" \\\\ 2");
    EXPECT_EQ(quotedPairs("<b>x</b>"), "<b>x</b>");
}

TEST(RouteHeader, CarriesLooseRoutingOnceAndNothingPastItsBracket) {
    const std::vector<Written> rows = {
        {"sip:127.0.0.1:5070", "Route: <sip:127.0.0.1:5070;lr>\r\n"},
        {"sip:127.0.0.1:5070;lr", "Route: <sip:127.0.0.1:5070;lr>\r\n"},
        {"sip:proxy.example.org;LR;transport=tcp", "Route: <sip:proxy.example.org;transport=tcp;lr>\r\n"},
        {"sip:proxy.example.org;lr=on;transport=tls", "Route: <sip:proxy.example.org;transport=tls;lr>\r\n"},
        {"sips:[::1]:5061", "Route: <sips:[::1]:5061;lr>\r\n"},
        {"sip:127.0.0.1:5070>;x=y", "Route: <sip:127.0.0.1:5070%3E;x=y;lr>\r\n"},
        {"sip:p\r\nVia: x", "Route: <sip:p%0D%0AVia:%20x;lr>\r\n"},
    };
    for (const Written& row : rows) {
        EXPECT_EQ(routeHeader(row.text), row.expected) << row.text;
    }
    EXPECT_EQ(routeUri("sip:127.0.0.1:5070;lr;transport=tcp"), "sip:127.0.0.1:5070;transport=tcp");
}

TEST(AddressOfRecord, WritesTheUserEscapedAndTheHostWithNothingThatClosesTheUri) {
    AccountConfig account;
    account.username = "alice>;tag=evil";
    account.domain = "127.0.0.1";
    EXPECT_EQ(addressOfRecord(account), "sip:alice%3E;tag=evil@127.0.0.1");
    EXPECT_EQ(account.sipUri(), addressOfRecord(account));
    EXPECT_EQ(contactUser(account), "alice%3E;tag=evil");
    account.domain = "127.0.0.1>;x=y";
    EXPECT_EQ(addressOfRecord(account), "sip:alice%3E;tag=evil@127.0.0.1%3E%3Bx%3Dy");
    account.domain = "[::1]";
    EXPECT_EQ(addressOfRecord(account), "sip:alice%3E;tag=evil@[::1]");
    account.authUser = "alice\", realm=\"evil";
    EXPECT_EQ(digestUser(account), "alice\\\", realm=\\\"evil");
    account.authUser.clear();
    EXPECT_EQ(digestUser(account), "alice>;tag=evil");
}

}  // namespace
}  // namespace tovalin::core
