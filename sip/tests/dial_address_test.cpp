#include "signalling/dial_address.h"

#include <gtest/gtest.h>

#include "dial_property.h"
#include "signalling/credential_rule.h"

namespace tovalin::sip {
namespace {

using namespace std::string_literals;

TEST(DialAddressTest, DialsWhatTheStacksParserReads) {
    core::AccountConfig line;
    line.domain = "pbx.example";
    const struct {
        std::string text;
        std::string dialled;  // empty: refused
        std::string transport;
    } cases[] = {
        {"sip:carol@pbx.example", "sip:carol@pbx.example", ""},
        {"sip:Carol@PBX.example:5061;transport=TLS", "sip:Carol@pbx.example:5061;transport=TLS", "tls"},
        // The stack routes no sips: URI.
        {"SIPS:Carol@PBX.example:5061;transport=TLS", "", ""},
        {"sips:carol@pbx.example", "", ""},
        {"sip:*21#@pbx.example", "sip:*21#@pbx.example", ""},
        {"sip:[::1]:5070", "sip:[::1]:5070", ""},
        {"sip:carol@pbx.example?Subject=hi", "sip:carol@pbx.example", ""},
        {"tel:+4930123", "sip:+4930123@pbx.example;user=phone", ""},
        {"tel:+49-30-123;phone-context=+49", "sip:+49-30-123@pbx.example;user=phone", ""},
        // RFC 3261 lets a user part hold ";" and "?": the host is the one after the "@".
        {"sip:127.0.0.2;x=@127.0.0.1:5099", "sip:127.0.0.2;x=@127.0.0.1:5099", ""},
        {"sip:pbx;lr=@evil.example", "sip:pbx;lr=@evil.example", ""},
        {"sip:pbx?x=@evil.example", "sip:pbx?x=@evil.example", ""},
        // What the stack would read otherwise than it is written, or send elsewhere.
        {"sip:pbx:5060;a=@evil.example", "", ""},
        {"sip:reg.example:99999", "", ""},
        {"sip:reg.example:0", "", ""},
        {"sip:reg.example:5060x", "", ""},
        {"sips:[reg.example]x@[::1]", "", ""},
        {"sips:[::2]x[::1]", "", ""},
        {"sip:a@b@c", "", ""},
        {"sip:@pbx.example", "", ""},
        {"sip:bob@10.0.0.1;maddr=10.9.9.9;transport=tcp", "", ""},
        {"sip:bob@10.0.0.1;MAddr=10.9.9.9", "", ""},
        {"sip:bob@10.0.0.1;transport=sctp", "", ""},
        {"sip:carol @pbx.example", "", ""},
        {"sip:carol@pbx.example\r\nX-Injected: yes", "", ""},
        {"sip:carol@pbx.example\0@evil.example"s, "", ""},
        {"<sip:carol@pbx.example>", "", ""},
        {"http://pbx.example/pay", "", ""},
        {"tel:", "", ""},
        {"tel:+49@evil.example", "", ""},
        {"tel:tel:evil.example", "", ""},
        {"sip:", "", ""},
        {"", "", ""},
    };
    for (const auto& row : cases) {
        const DialReading reading = readDialAddress(row.text, line);
        ASSERT_EQ(reading.address.has_value(), !row.dialled.empty()) << row.text << ": " << reading.refusal;
        if (reading.address) {
            EXPECT_EQ(requestUriOf(*reading.address), row.dialled) << row.text;
            EXPECT_EQ(reading.address->transport, row.transport) << row.text;
        } else {
            EXPECT_FALSE(reading.refusal.empty()) << row.text;
        }
    }
}

TEST(DialAddressTest, ATelNumberTakesTheLinesPortAndTransport) {
    core::AccountConfig line;
    line.domain = "pbx.example";
    line.port = 5070;
    line.transport = core::SipTransport::tcp;
    const DialReading reading = readDialAddress("tel:+4930123", line);
    ASSERT_TRUE(reading.address) << reading.refusal;
    EXPECT_EQ(requestUriOf(*reading.address), "sip:+4930123@pbx.example:5070;user=phone;transport=tcp");
    EXPECT_EQ(reading.address->transport, "tcp");
}

TEST(DialAddressTest, OnlyTheLinesOwnServersAtTheirPortsAreItsSwitch) {
    core::AccountConfig line;
    line.domain = "127.0.0.2";
    line.registrar = "reg.example:5080";
    line.outboundProxy = "sip:proxy.example;lr";
    line.port = 5070;
    const struct {
        std::string uri;
        bool own;
    } cases[] = {
        {"sip:201@127.0.0.2:5070", true},
        {"sip:201@127.0.0.2", false},  // the stack dials 5060, not the switch's port
        {"sip:201@127.0.0.2:5071", false},
        {"sip:127.0.0.2;x=@127.0.0.1:5070", false},
        {"sip:127.0.0.2?x=@127.0.0.1:5070", false},
        {"sip:201@reg.example", true},
        {"sip:201@REG.example:5080", true},
        {"sip:201@reg.example:5070", false},
        {"sip:201@proxy.example:5070", true},
        {"sip:reg.example@harvest.example", false},
    };
    for (const auto& row : cases) {
        const DialReading reading = readDialAddress(row.uri, line);
        ASSERT_TRUE(reading.address) << row.uri << ": " << reading.refusal;
        EXPECT_EQ(reachesOwnSwitch(*reading.address, line), row.own) << row.uri;
    }
}

// One rule for every request but the REGISTER: the realm the registrar challenged the line with, on
// a request whose next hop is the proxy when the line has one, else the registrar.
TEST(DialAddressTest, OnlyTheSwitchsRealmAtTheSwitchItselfIsAnswered) {
    core::AccountConfig proxied;
    proxied.domain = "pbx.example";
    proxied.registrar = "reg.example";
    proxied.outboundProxy = "sip:10.0.0.9;lr";
    proxied.port = 5080;
    core::AccountConfig direct;
    direct.domain = "pbx.example";
    direct.registrar = "10.0.0.1";
    core::AccountConfig madeUp;  // the registrar's own port makes it the proxy
    madeUp.domain = "10.0.0.1";
    madeUp.port = 5070;
    core::AccountConfig named = madeUp;  // a registrar named "sip", a proxy whose scheme is upper case
    named.registrar = "sip:5070";
    core::AccountConfig shouted = proxied;
    shouted.outboundProxy = "SIP:10.0.0.9:5090";
    const std::vector<std::string> realms{"pbx.example"};
    const struct {
        const core::AccountConfig* line;
        std::string hop;
        const char* realm;
        bool answered;
    } cases[] = {
        // A proxy named without a port is reached at the stack's default one, whatever the line's.
        {&proxied, "sip:10.0.0.9", "pbx.example", true},
        {&proxied, "sip:10.0.0.9:5060", "pbx.example", true},
        {&proxied, "sip:10.0.0.9:5080", "pbx.example", false},
        {&proxied, "sip:10.0.0.9", "chosen.example", false},
        {&proxied, "sip:10.0.0.9", nullptr, false},
        {&proxied, "sip:10.0.0.9;maddr=10.6.6.6", "pbx.example", false},
        // The registrar and the domain are not the next hop while a proxy is.
        {&proxied, "sip:reg.example", "pbx.example", false},
        {&proxied, "sip:bob@pbx.example", "pbx.example", false},
        {&direct, "sip:bob@10.0.0.1", "pbx.example", true},
        {&direct, "sip:bob@10.0.0.1;transport=tcp", "pbx.example", true},
        {&direct, "sip:bob@10.0.0.1:5062", "pbx.example", false},
        {&direct, "sip:bob@10.0.0.1", "PBX.example", false},
        {&direct, "sip:evil@10.0.0.2", "pbx.example", false},
        {&direct, "sip:bob@pbx.example", "pbx.example", false},
        {&madeUp, "sip:10.0.0.1:5070", "pbx.example", true},
        {&madeUp, "sip:10.0.0.1", "pbx.example", false},
        {&madeUp, "sip:evil@10.0.0.2:5070", "pbx.example", false},
        {&named, "sip:sip:5070", "pbx.example", true},
        {&named, "sip:5070", "pbx.example", false},
        {&shouted, "sip:10.0.0.9:5090", "pbx.example", true},
        {&shouted, "sip:10.0.0.9", "pbx.example", false},
    };
    for (const auto& row : cases) {
        struct pl text {};
        pl_set_str(&text, row.hop.c_str());
        struct uri hop {};
        ASSERT_EQ(uri_decode(&hop, &text), 0) << row.hop;
        const std::string refusal = credentialRefusal(row.realm, &hop, *row.line, realms);
        EXPECT_EQ(refusal.empty(), row.answered)
            << row.hop << " " << (row.realm ? row.realm : "") << ": " << refusal;
    }
    EXPECT_FALSE(credentialRefusal("pbx.example", nullptr, direct, realms).empty());
}

// The property the fuzz harness asks, over the shapes that once set the judge and the stack apart.
TEST(DialAddressTest, WhatIsApprovedIsWhatTheStackDialsAndOnlyTheSwitchGetsTheDigest) {
    const std::string seeds[] = {
        "sip:pbx.example;x=@127.0.0.1:5099",
        "sip:127.0.0.2;x=@127.0.0.1:5099",
        "sip:127.0.0.2:5080;a=@127.0.0.1:5099",
        "sip:127.0.0.2?x=@127.0.0.1:5099",
        "sip:pbx;lr=@evil.example",
        "sip:pbx:5060;a=@evil.example",
        "sip:127.0.0.2:71616",
        "sip:127.0.0.2:5080x",
        "sips:[pbx.example]x@[::1]",
        "sips:[::2]x[::1]",
        "sip:bob@127.0.0.2:5080;maddr=10.9.9.9;transport=tcp",
        "sip:bob@127.0.0.2:5080;transport=TCP",
        "sip:bob@127.0.0.2",
        "sips:bob@127.0.0.2",
        "sip:bob@pbx.example",
        "sip:bob@PBX.EXAMPLE:5060",
        "sip:bob@proxy.example:5070;lr",
        "sip:bob@proxy.example:5060",
        "sip:bob@pbx.example.evil.example",
        "sip:a@b@c",
        "tel:+4930123",
        "tel:%01tel:evil.example",
        "sip:bob@pbx.example\0@evil.example"s,
        "sip:[::1]:5080",
        "sip:bob@[::ffff:127.0.0.2]:5080",
    };
    for (const std::string& seed : seeds) {
        EXPECT_EQ(testing::dialPropertyBroken(seed), "") << seed;
    }
}

}  // namespace
}  // namespace tovalin::sip
