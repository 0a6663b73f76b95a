#include "signalling/transfer_rules.h"

#include <gtest/gtest.h>

namespace tovalin::sip {
namespace {

using namespace std::string_literals;

TEST(TransferRulesTest, SeanceRidesOnTheBlindTransfersTarget) {
    const struct {
        std::string target;
        std::string seance;
        std::string expected;
    } cases[] = {
        {"sip:pbx", "S", "<sip:pbx?X-Seance-Id=S>"},
        {"<sip:pbx;user=phone>", "S", "<sip:pbx;user=phone?X-Seance-Id=S>"},
        {"sip:pbx?x=1", "S", "<sip:pbx?x=1&X-Seance-Id=S>"},
        {"sip:pbx", "", "sip:pbx"},
        {"<sip:pbx>", "", "<sip:pbx>"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(seancedTarget(row.target, row.seance), row.expected) << row.target;
    }
}

TEST(TransferRulesTest, ReplacingTargetEscapesTheDialogIntoOneUriHeader) {
    EXPECT_EQ(replacingTarget("sip:bob@pbx.example", "a84b@10.0.0.1", "far-1", "near-2"),
              "<sip:bob@pbx.example?Require=replaces&Replaces=a84b%4010.0.0.1%3Bto-tag%3Dfar-1%3Bfrom-tag%"
              "3Dnear-2>");
}

TEST(TransferRulesTest, FollowsOnlySipAndTelephoneTargets) {
    core::AccountConfig line;
    line.domain = "pbx.example";
    const struct {
        std::string referTo;
        bool followed;
        std::string requestUri;
        std::string headers;
        std::string seance;
    } cases[] = {
        {"<sip:carol@pbx.example>", true, "sip:carol@pbx.example", "", ""},
        {"\"Carol\" <sip:carol@pbx.example;transport=tls>;x=1", true, "sip:carol@pbx.example;transport=tls",
         "", ""},
        // The stack routes no sips: URI.
        {"\"Carol\" <sips:carol@pbx.example;transport=tls>;x=1", false, "", "", ""},
        {"sip:carol@10.1.2.3:5070", true, "sip:carol@10.1.2.3:5070", "", ""},
        {"<tel:+15551234;phone-context=x>", true, "sip:+15551234@pbx.example;user=phone", "", ""},
        {"<sip:carol@pbx.example?Replaces=abc%40h%3Bto-tag%3D1%3Bfrom-tag%3D2&Require=replaces&X-Seance-Id="
         "S7>",
         true, "sip:carol@pbx.example", "Replaces: abc@h;to-tag=1;from-tag=2\r\nRequire: replaces\r\n", "S7"},
        // Headers that are not a replacement's are not carried, nor is a value that would split one.
        {"<sip:carol@pbx.example?Route=%3Csip:evil%3E&Replaces=a%0D%0AEvil:%201>", true,
         "sip:carol@pbx.example", "", ""},
        {"<http://pbx.example/pay>", false, "", "", ""},
        {"<mailto:carol@pbx.example>", false, "", "", ""},
        {"<tel:>", false, "", "", ""},
        {"<sip:>", false, "", "", ""},
        {"carol", false, "", "", ""},
        // What the stack would dial differs from what is read here: a NUL ends its C string, a CR or
        // LF ends the request line, a second "@" or a maddr names another host.
        {"<sip:evil@10.9.9.9:5070\0@pbx.example>"s, false, "", "", ""},
        {"<sip:evil@10.9.9.9\r X-Injected: yes>", false, "", "", ""},
        {"<sip:evil@10.9.9.9\r\n X-Injected: yes>", false, "", "", ""},
        {"<sip:evil@10.9.9.9:5070@pbx.example>", false, "", "", ""},
        {"<sip:carol@pbx.example;MAddr=10.9.9.9>", false, "", "", ""},
        {"<sip:carol@pbx.example\x1b[31m>", false, "", "", ""},
        {"<sip:carol @pbx.example>", false, "", "", ""},
        {"\"Carol\"\t<sip:carol@pbx.example>", true, "sip:carol@pbx.example", "", ""},
        // Dialled as the stack reads it: the host after the user's ";" or "?"; a port past 65535,
        // a password or a second address literal is refused.
        {"<sip:pbx.example;x=@10.9.9.9:5070>", true, "sip:pbx.example;x=@10.9.9.9:5070", "", ""},
        {"<sip:pbx.example?x=@10.9.9.9:5070>", true, "sip:pbx.example?x=@10.9.9.9:5070", "", ""},
        {"<sip:pbx.example:5060;a=@10.9.9.9>", false, "", "", ""},
        {"<sip:pbx.example:70596>", false, "", "", ""},
        {"<sips:[pbx.example]x@[::1]>", false, "", "", ""},
        // A header value that unescapes to a control character is left out.
        {"<sip:carol@pbx.example?Replaces=a%00b%3Bto-tag%3D1%3Bfrom-tag%3D2&X-Seance-Id=S%00x>", true,
         "sip:carol@pbx.example", "", ""},
    };
    for (const auto& row : cases) {
        const std::optional<ReferTarget> target = readReferTarget(row.referTo, line);
        ASSERT_EQ(target.has_value(), row.followed) << row.referTo;
        if (target) {
            EXPECT_EQ(target->requestUri, row.requestUri) << row.referTo;
            EXPECT_EQ(target->headers, row.headers) << row.referTo;
            EXPECT_EQ(target->seanceId, row.seance) << row.referTo;
        }
    }
}

TEST(TransferRulesTest, OwnSwitchIsTheLinesDomainRegistrarOrProxy) {
    core::AccountConfig line;
    line.domain = "pbx.example";
    line.registrar = "reg.example:5080";
    line.outboundProxy = "sip:proxy.example;lr";
    line.port = 5060;
    const struct {
        std::string uri;
        bool own;
    } cases[] = {
        {"sip:201@pbx.example", true},
        {"sip:201@PBX.example:5060", true},
        {"sip:201@pbx.example:5099", false},
        {"sip:201@reg.example:5080", true},
        {"sip:201@reg.example:5060", false},
        {"sip:201@proxy.example", true},
        {"sip:201@proxy.example:5060;transport=tls", true},
        {"sips:201@proxy.example:5060;transport=tls", false},  // never dialled
        {"sip:201@harvest.example", false},
        {"sip:pbx.example@harvest.example", false},
        {"sip:evil@10.9.9.9:5070\0@pbx.example"s, false},
        {"sip:evil@10.9.9.9:5070@pbx.example", false},
        {"sip:201@pbx.example;maddr=10.9.9.9", false},
        // The stack reads a ";" or "?" before the "@" as part of the user, and no port past 65535.
        {"sip:pbx.example;x=@harvest.example:5099", false},
        {"sip:pbx.example?x=@harvest.example:5099", false},
        {"sip:reg.example:5080;a=@harvest.example", false},
        {"sip:pbx.example:70596", false},
        {"sips:[pbx.example]x@[::1]", false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(goesToOwnSwitch(row.uri, line), row.own) << row.uri;
    }
}

TEST(TransferRulesTest, ReadsReplacesAndSipfrag) {
    const auto replaces = parseReplaces(" 98732@sip.example ; from-tag=r33th4x0r;to-tag=ff87ff ;early-only");
    ASSERT_TRUE(replaces);
    EXPECT_EQ(replaces->callId, "98732@sip.example");
    EXPECT_EQ(replaces->toTag, "ff87ff");
    EXPECT_EQ(replaces->fromTag, "r33th4x0r");
    EXPECT_TRUE(replaces->earlyOnly);
    EXPECT_FALSE(parseReplaces("98732@sip.example;to-tag=1"));
    EXPECT_FALSE(parseReplaces(";to-tag=1;from-tag=2"));

    EXPECT_TRUE(subscriptionTerminated("terminated;reason=noresource"));
    EXPECT_TRUE(subscriptionTerminated(" Terminated "));
    EXPECT_FALSE(subscriptionTerminated("active;expires=60"));
    EXPECT_FALSE(subscriptionTerminated("SIP/2.0 180 Ringing"));
    EXPECT_FALSE(subscriptionTerminated(""));

    const auto ringing = parseSipfrag("SIP/2.0 180 Ringing\r\n");
    ASSERT_TRUE(ringing);
    EXPECT_EQ(ringing->code, 180);
    EXPECT_EQ(ringing->reason, "Ringing");
    EXPECT_EQ(parseSipfrag("SIP/2.0 603 Decline")->code, 603);
    EXPECT_FALSE(parseSipfrag("SIP/2.0 20 OK"));
    EXPECT_FALSE(parseSipfrag("INVITE sip:a@b SIP/2.0\r\n"));
    EXPECT_FALSE(parseSipfrag(""));
}

}  // namespace
}  // namespace tovalin::sip
