#include "tovalin/http/beast_web_socket.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "support/loopback.h"
#include "support/socket_peer.h"
#include "support/socket_sink.h"
#include "support/trusted_fixture.h"

namespace tovalin::http::testing {
namespace {

using core::WebSocketEndpoint;
using core::WebSocketStatus;
using namespace std::chrono_literals;

class BeastWebSocketTest : public TrustedFixture {
protected:
    // Quick reconnections so a test of several attempts stays short.
    static WebSocketEndpoint endpointFor(const std::string& url, std::uint32_t attempts = 0) {
        WebSocketEndpoint endpoint;
        endpoint.url = url;
        endpoint.reconnect_attempts = attempts;
        endpoint.first_reconnect_wait_ms = 5;
        endpoint.longest_reconnect_wait_ms = 20;
        return endpoint;
    }

    std::vector<std::string> socketWarnings() const {
        std::vector<std::string> found;
        for (const auto& line : log_.lines()) {
            if (line.component == "websocket" && line.level == core::LogLevel::warning) {
                found.push_back(line.message);
            }
        }
        return found;
    }

    BeastWebSocketFactory factory_;
    RecordingSocketSink sink_;
};

TEST_F(BeastWebSocketTest, OpensCarriesTheHandshakeAndMessagesBothWaysAndEndsOnceWhenClosedFromHere) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        link.sendText("hello");
        if (link.receiveBinary(1)) {
            link.sendText("got it");
        }
    }});
    ASSERT_TRUE(peer.start());
    WebSocketEndpoint endpoint = endpointFor(peer.url("/v1/listen?model=a&rate=16000"));
    endpoint.headers = {{"Authorization", "Token first"}, {"X-Extra", "yes"}, {"authorization", "Token second"}};
    endpoint.subprotocol = "realtime";
    auto socket = factory_.connect(endpoint, sink_);
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.opens == 1 && !sink_.texts.empty(); }));
    EXPECT_TRUE(socket->open());
    const std::vector<std::uint8_t> audio{1, 2, 3, 0, 255};
    EXPECT_TRUE(socket->send(audio));
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.texts.size() == 2; }));
    EXPECT_EQ(sink_.texts, (std::vector<std::string>{"hello", "got it"}));
    EXPECT_TRUE(socket->sendText("one text"));

    socket->close(2000);
    EXPECT_FALSE(socket->open());
    EXPECT_FALSE(socket->sendText("too late"));
    socket->close(0);
    socket.reset();
    ASSERT_EQ(sink_.closings.size(), 1u);
    EXPECT_EQ(sink_.closings.front().status, WebSocketStatus::cancelled);
    EXPECT_EQ(sink_.closings.front().text, "closed from here");

    ASSERT_TRUE(peer.waitForEnds(1));
    const auto visits = peer.visits();
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].target, "/v1/listen?model=a&rate=16000");
    EXPECT_EQ(visits[0].header("authorization"), "Token second");
    EXPECT_EQ(visits[0].header("x-extra"), "yes");
    EXPECT_EQ(visits[0].header("host"), "127.0.0.1:" + std::to_string(peer.port()));
    EXPECT_EQ(visits[0].header("sec-websocket-protocol"), "realtime");
    ASSERT_EQ(visits[0].frames.size(), 2u);
    EXPECT_FALSE(visits[0].frames[0].text);
    EXPECT_EQ(visits[0].frames[0].bytes, std::string("\x01\x02\x03\x00\xff", 5));
    EXPECT_TRUE(visits[0].frames[1].text);
    EXPECT_EQ(visits[0].frames[1].bytes, "one text");
}

TEST_F(BeastWebSocketTest, SecureSocketsTrustTheSystemsAnchorsAndRefuseAWrongName) {
    const TestAuthority& ca = authority();
    SocketPeer good(ca.good.certificate, ca.good.key);
    good.plan({.talk = [](PeerLink& link) { link.sendText("secure hello"); }});
    ASSERT_TRUE(good.start());
    for (const std::string host : {"localhost", "127.0.0.1"}) {
        RecordingSocketSink sink;
        auto socket = factory_.connect(endpointFor(good.url("/", host)), sink);
        ASSERT_TRUE(sink.waitFor([&] { return !sink.texts.empty(); })) << host;
        EXPECT_EQ(sink.texts.front(), "secure hello");
    }
    const auto visits = good.visits();
    ASSERT_EQ(visits.size(), 2u);
    // A name is asked for by name; an address is checked against the certificate's addresses.
    EXPECT_EQ(visits[0].serverName, "localhost");
    EXPECT_EQ(visits[1].serverName, "");

    SocketPeer wrong(ca.wrongName.certificate, ca.wrongName.key);
    ASSERT_TRUE(wrong.start());
    auto socket = factory_.connect(endpointFor(wrong.url("/", "localhost"), 3), sink_);
    ASSERT_TRUE(sink_.waitForClosing());
    EXPECT_EQ(sink_.closing().status, WebSocketStatus::untrusted) << sink_.closing().text;
    EXPECT_TRUE(sink_.waits.empty());
    EXPECT_EQ(sink_.opens, 0);
    EXPECT_TRUE(wrong.visits().empty());
}

TEST_F(BeastWebSocketTest, RefusedHandshakesEndAtOnceWithTheirStatus) {
    struct Row {
        int http;
        WebSocketStatus status;
    };
    for (const Row row : {Row{401, WebSocketStatus::unauthorised}, Row{403, WebSocketStatus::unauthorised},
                          Row{404, WebSocketStatus::refused}}) {
        SocketPeer peer;
        peer.plan(PeerPlan::refusing(row.http));
        ASSERT_TRUE(peer.start());
        RecordingSocketSink sink;
        auto socket = factory_.connect(endpointFor(peer.url(), 3), sink);
        ASSERT_TRUE(sink.waitForClosing()) << row.http;
        EXPECT_EQ(sink.closing().status, row.status) << row.http;
        EXPECT_NE(sink.closing().text.find(std::to_string(row.http)), std::string::npos) << sink.closing().text;
        EXPECT_TRUE(sink.waits.empty()) << row.http;
        EXPECT_EQ(peer.visits().size(), 1u) << row.http;
    }
}

TEST_F(BeastWebSocketTest, CloseCodesOfARefusingServiceAreNotRetriedAndANormalCloseIs) {
    struct Row {
        std::uint16_t code;
        WebSocketStatus status;
        std::size_t visits;
    };
    for (const Row row : {Row{1008, WebSocketStatus::refused, 1}, Row{3000, WebSocketStatus::refused, 1},
                          Row{4001, WebSocketStatus::refused, 1}, Row{1000, WebSocketStatus::dropped, 3},
                          Row{1011, WebSocketStatus::dropped, 3}}) {
        SocketPeer peer;
        peer.plan({.talk = [code = row.code](PeerLink& link) { link.close(code, "not this way"); }});
        ASSERT_TRUE(peer.start());
        RecordingSocketSink sink;
        auto socket = factory_.connect(endpointFor(peer.url(), 2), sink);
        ASSERT_TRUE(sink.waitForClosing()) << row.code;
        EXPECT_EQ(sink.closing().status, row.status) << row.code;
        EXPECT_NE(sink.closing().text.find(std::to_string(row.code)), std::string::npos) << sink.closing().text;
        EXPECT_EQ(peer.visits().size(), row.visits) << row.code;
        socket.reset();
    }
}

TEST_F(BeastWebSocketTest, AServiceThatAcceptsAndClosesAtOnceIsTriedOnlyTheAttemptsGiven) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) { link.close(1000, "bye"); }});
    ASSERT_TRUE(peer.start());
    auto socket = factory_.connect(endpointFor(peer.url(), 3), sink_);
    ASSERT_TRUE(sink_.waitForClosing());
    EXPECT_EQ(sink_.closing().status, WebSocketStatus::dropped);
    EXPECT_EQ(sink_.opens, 4);
    EXPECT_EQ(peer.visits().size(), 4u);
    const std::vector<std::pair<std::uint32_t, std::int64_t>> waits{{1, 5}, {2, 10}, {3, 20}};
    EXPECT_EQ(sink_.waits, waits);
}

TEST_F(BeastWebSocketTest, ADroppedConnectionIsReconnectedAndOpensAgain) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        link.sendText("first");
        link.drop();
    }});
    peer.plan({.talk = [](PeerLink& link) { link.sendText("second"); }});
    ASSERT_TRUE(peer.start());
    auto socket = factory_.connect(endpointFor(peer.url(), 1), sink_);
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.texts.size() == 2; }));
    EXPECT_EQ(sink_.opens, 2);
    ASSERT_EQ(sink_.waits.size(), 1u);
    EXPECT_TRUE(socket->sendText("after the drop"));
    socket.reset();
    EXPECT_EQ(sink_.closing().status, WebSocketStatus::cancelled);
}

TEST_F(BeastWebSocketTest, AStalledHandshakeTimesOutAndAnUnreachableHostIsTriedThenReported) {
    SocketPeer peer;
    peer.plan(PeerPlan::stalling());
    ASSERT_TRUE(peer.start());
    WebSocketEndpoint stalled = endpointFor(peer.url());
    stalled.handshake_timeout_s = 1;
    const auto began = std::chrono::steady_clock::now();
    auto socket = factory_.connect(stalled, sink_);
    ASSERT_TRUE(sink_.waitForClosing());
    EXPECT_EQ(sink_.closing().status, WebSocketStatus::timeout) << sink_.closing().text;
    EXPECT_LT(std::chrono::steady_clock::now() - began, 5s);

    RecordingSocketSink sink;
    auto unreachable = factory_.connect(endpointFor("ws://127.0.0.1:" + std::to_string(closedPort()) + "/", 2), sink);
    ASSERT_TRUE(sink.waitForClosing());
    EXPECT_EQ(sink.closing().status, WebSocketStatus::unreachable) << sink.closing().text;
    EXPECT_EQ(sink.waits.size(), 2u);
}

TEST_F(BeastWebSocketTest, AMessageLargerThanAMebibyteEndsTheSocket) {
    SocketPeer peer;
    peer.plan({.talk = [](PeerLink& link) {
        link.sendText("small");
        link.sendText(std::string(kLargestSocketMessage + 1, 'x'));
    }});
    ASSERT_TRUE(peer.start());
    auto socket = factory_.connect(endpointFor(peer.url(), 2), sink_);
    ASSERT_TRUE(sink_.waitForClosing());
    EXPECT_EQ(sink_.closing().status, WebSocketStatus::failed) << sink_.closing().text;
    EXPECT_EQ(sink_.texts, std::vector<std::string>{"small"});
    EXPECT_TRUE(sink_.waits.empty());
}

TEST_F(BeastWebSocketTest, WhatWaitsToBeWrittenIsBoundedAndTheRestIsDropped) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    SocketPeer peer;
    peer.plan({.talk = [released](PeerLink&) { released.wait_for(10s); }});
    ASSERT_TRUE(peer.start());
    auto socket = factory_.connect(endpointFor(peer.url()), sink_);
    ASSERT_TRUE(sink_.waitFor([&] { return sink_.opens == 1; }));
    const std::vector<std::uint8_t> chunk(64 * 1024, 7);
    bool refused = false;
    std::size_t taken = 0;
    // The peer reads nothing, so the kernel's buffers fill and the rest waits in the socket.
    for (int i = 0; i < 2000 && !refused; ++i) {
        refused = !socket->send(chunk);
        taken += refused ? 0 : chunk.size();
    }
    EXPECT_TRUE(refused);
    EXPECT_LE(socket->waiting(), kMostWaitingSocketBytes);
    // The writer may still hand some to the kernel meanwhile, so what waits now can be less; but
    // nothing was refused before the queue had been filled to its bound.
    EXPECT_GE(taken, kMostWaitingSocketBytes - chunk.size());
    release.set_value();
    socket.reset();
    bool warned = false;
    for (const auto& line : socketWarnings()) {
        warned = warned || line.find("dropped") != std::string::npos;
    }
    EXPECT_TRUE(warned);
}

TEST_F(BeastWebSocketTest, AddressesThatCannotBeUsedAreRefusedTheMomentTheyAreGiven) {
    struct Row {
        std::string url;
        std::string proxy;
        std::string secret;
        std::string text;
    };
    const std::vector<Row> rows{
        {"", "http://proxy:3128", "", "realtime recognition cannot go through an HTTP proxy yet"},
        {"", "", "", "this recogniser has no address"},
        {"https://example.org/v1/listen", "", "", "the address is not a WebSocket address"},
        {"WSS://example.org/", "", "", "the address is not a WebSocket address"},
        // A port beyond 65535 would wrap round to another one.
        {"ws://127.0.0.1:70000/", "", "", "the address is not a WebSocket address"},
        {"ws://127.0.0.1:0/", "", "", "the address is not a WebSocket address"},
        {"wss://127.0.0.1:2147493648/", "", "", "the address is not a WebSocket address"},
        {"ws://example.org/v1/listen", "", "sk-key-12345678",
         "the key is sent only over wss or to this computer; the address ws://example.org uses plain ws"},
    };
    for (const auto& row : rows) {
        RecordingSocketSink sink;
        WebSocketEndpoint endpoint = endpointFor(row.url);
        endpoint.proxy = row.proxy;
        endpoint.secret = row.secret;
        auto socket = factory_.connect(endpoint, sink);
        ASSERT_EQ(sink.closings.size(), 1u) << row.url;
        EXPECT_EQ(sink.closings[0].status, WebSocketStatus::refused);
        EXPECT_EQ(sink.closings[0].text, row.text);
        EXPECT_FALSE(socket->open());
        EXPECT_FALSE(socket->sendText("x"));
        socket->close(500);
        socket.reset();
        EXPECT_EQ(sink.closings.size(), 1u);
    }
    // A key may go over plain ws to this computer.
    SocketPeer peer;
    ASSERT_TRUE(peer.start());
    WebSocketEndpoint local = endpointFor(peer.url("/", "localhost"));
    local.secret = "sk-key-12345678";
    auto socket = factory_.connect(local, sink_);
    EXPECT_TRUE(sink_.waitFor([&] { return sink_.opens == 1; }));
}

TEST_F(BeastWebSocketTest, AQuietConnectionIsKeptAliveWithPings) {
    SocketPeer peer;
    ASSERT_TRUE(peer.start());
    WebSocketEndpoint endpoint = endpointFor(peer.url());
    endpoint.ping_interval_s = 1;
    auto socket = factory_.connect(endpoint, sink_);
    EXPECT_TRUE(peer.waitFor([](const std::vector<PeerVisit>& visits) { return !visits.empty() && visits[0].pings > 0; },
                             5s));
    EXPECT_TRUE(socket->open());
}

TEST(WebSocketLibraryVersion, NamesBeastAndBoostsVersion) {
    EXPECT_EQ(webSocketLibraryVersion(), "Boost.Beast 1.74.0");
}

}  // namespace
}  // namespace tovalin::http::testing
