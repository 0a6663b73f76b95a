#include "tovalin/core/speech/streaming_asr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tovalin::core {
namespace {

using Formats = std::vector<AsrWireFormat>;

constexpr AsrWireFormat kOpus48k{AsrEncoding::opus, 48000, 1};
constexpr AsrWireFormat kMulaw8k{AsrEncoding::mulaw, 8000, 1};
constexpr AsrWireFormat kPcm16k{AsrEncoding::pcm16, 16000, 1};
constexpr AsrWireFormat kPcm24k{AsrEncoding::pcm16, 24000, 1};

TEST(WireFor, LetsTheFirstEncodableFormatChooseTheEncodingAndPrefersTheExactRate) {
    struct Row {
        Formats formats;
        std::uint32_t rate;
        std::optional<AsrWireFormat> wire;
    };
    const std::vector<Row> rows = {
        {{kOpus48k, kMulaw8k, kPcm16k}, 16000, kMulaw8k},
        {{kOpus48k, kMulaw8k, kPcm16k}, 8000, kMulaw8k},
        {{kPcm24k, kPcm16k}, 16000, kPcm16k},
        {{kPcm24k, kPcm16k}, 44100, kPcm24k},
        {{kOpus48k}, 48000, std::nullopt},
        {{}, 16000, std::nullopt},
        {{kPcm24k, kMulaw8k, kPcm16k}, 8000, kPcm24k},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        StreamingCapabilities capabilities;
        capabilities.formats = rows[i].formats;
        EXPECT_EQ(wireFor(capabilities, rows[i].rate), rows[i].wire) << "row " << i;
    }
    EXPECT_EQ(wireFor(StreamingCapabilities{}, 16000), kPcm16k);
}

TEST(WebSocketEndpointRedacted, HidesTheKeyInEveryFormItTakesInTheAddress) {
    const std::string key = "sk-abc+def/ghi=";
    struct Row {
        std::string name;
        std::string url;
        std::string secret;
        std::string shown;
    };
    const std::vector<Row> rows = {
        {"plain in the query", "wss://api.example/v1/listen?model=nova&key=" + key + "&x=1", key,
         "wss://api.example/v1/listen?model=nova&key=…&x=1"},
        {"percent-encoded", "wss://api.example/v1?token=sk-abc%2Bdef%2Fghi%3D&x=1", key, "wss://api.example/v1?token=…&x=1"},
        {"percent-encoded in small letters", "wss://api.example/v1?token=sk-abc%2bdef%2fghi%3d", key,
         "wss://api.example/v1?token=…"},
        {"partly encoded", "wss://api.example/v1?token=sk-abc%2Bdef/ghi%3D", key, "wss://api.example/v1?token=…"},
        {"every byte encoded", "wss://h/?k=%73%6B%2D%61%62%63%2B%64%65%66%2F%67%68%69%3D", key, "wss://h/?k=…"},
        {"in the path", "wss://api.example/keys/" + key + "/stream", key, "wss://api.example/keys/…/stream"},
        {"twice", "wss://h/" + key + "?k=" + key, key, "wss://h/…?k=…"},
        {"absent, with a query that may carry a token made from it", "wss://h/v1/stream?token=eyJhbGciOi&lang=de",
         key, "wss://h/v1/stream?…"},
        {"absent, without a query", "wss://h/v1/stream", key, "wss://h/v1/stream"},
        {"overlapping occurrences", "wss://h/?k=aaaaaaaaaaaa", "aaaaaaaa", "wss://h/?k=…aaaa"},
        {"a short key drops the query", "wss://h/path?k=abcdefg", "abcdefg", "wss://h/path?…"},
        {"a short key absent from the query still drops it", "wss://h/path?k=x", "abcdefg", "wss://h/path?…"},
        {"no key and no query", "wss://h/path", "", "wss://h/path"},
        {"no key, only the first question mark counts", "wss://h/p?a=1?b=2", "", "wss://h/p?…"},
        {"a key holding a percent sign, written or encoded", "wss://h/?a=ab%cdefgh&b=ab%25cdefgh", "ab%cdefgh",
         "wss://h/?a=…&b=…"},
    };
    for (const auto& row : rows) {
        WebSocketEndpoint endpoint;
        endpoint.url = row.url;
        endpoint.secret = row.secret;
        EXPECT_EQ(endpoint.redacted(), row.shown) << row.name;
    }
}

TEST(ReconnectWait, DoublesFromTheFirstWaitUpToTheLongest) {
    WebSocketEndpoint endpoint;
    std::vector<std::int64_t> waits;
    for (std::uint32_t attempt = 0; attempt <= 7; ++attempt) {
        waits.push_back(reconnectWait(endpoint, attempt));
    }
    EXPECT_EQ(waits, (std::vector<std::int64_t>{0, 250, 500, 1000, 2000, 4000, 4000, 4000}));

    struct Row {
        std::int64_t first;
        std::int64_t longest;
        std::uint32_t attempt;
        std::int64_t wait;
    };
    const std::vector<Row> rows = {
        {5000, 4000, 1, 4000},
        {300, 1000, 3, 1000},
        {0, 4000, 4000000000u, 0},
        {std::int64_t{1} << 62, std::numeric_limits<std::int64_t>::max(), 10, std::numeric_limits<std::int64_t>::max()},
        {250, 4000, 0, 0},
    };
    for (const auto& row : rows) {
        endpoint.first_reconnect_wait_ms = row.first;
        endpoint.longest_reconnect_wait_ms = row.longest;
        EXPECT_EQ(reconnectWait(endpoint, row.attempt), row.wait) << row.first << " " << row.attempt;
    }
}

TEST(WebSocketStatusText, NamesEachStatusAndReconnectsOnlyAfterPassingTroubles) {
    struct Row {
        WebSocketStatus status;
        std::string text;
        bool reconnect;
    };
    const std::vector<Row> rows = {
        {WebSocketStatus::ok, "ok", false},
        {WebSocketStatus::unauthorised, "unauthorised", false},
        {WebSocketStatus::unreachable, "unreachable", true},
        {WebSocketStatus::refused, "refused", false},
        {WebSocketStatus::untrusted, "untrusted", false},
        {WebSocketStatus::timeout, "timeout", true},
        {WebSocketStatus::cancelled, "cancelled", false},
        {WebSocketStatus::dropped, "dropped", true},
        {WebSocketStatus::failed, "failed", false},
        {static_cast<WebSocketStatus>(200), "failed", false},
        {static_cast<WebSocketStatus>(255), "failed", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(toString(row.status), row.text) << static_cast<int>(row.status);
        EXPECT_EQ(worthReconnecting(row.status), row.reconnect) << static_cast<int>(row.status);
    }
}

TEST(PromptingAllowed, RefusesOnlyWhileTheFarEndIsYetToBeTold) {
    struct Row {
        ConsentPosture posture;
        bool told;
        PromptingRefused refused;
    };
    const std::vector<Row> rows = {
        {ConsentPosture::announce, false, PromptingRefused::nobodyWasTold},
        {ConsentPosture::tone, false, PromptingRefused::nobodyWasTold},
        {ConsentPosture::announce, true, PromptingRefused{0}},
        {ConsentPosture::tone, true, PromptingRefused{0}},
        {ConsentPosture::confirm, false, PromptingRefused{0}},
        {ConsentPosture::silent, false, PromptingRefused{0}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(promptingAllowed(row.posture, row.told), row.refused)
            << toString(row.posture) << " told " << row.told;
    }
}

TEST(StreamingTexts, NameEncodingsBoundariesAndRefusals) {
    EXPECT_EQ(toString(AsrEncoding::pcm16), "pcm16");
    EXPECT_EQ(toString(AsrEncoding::mulaw), "mulaw");
    EXPECT_EQ(toString(AsrEncoding::opus), "opus");
    EXPECT_EQ(toString(static_cast<AsrEncoding>(7)), "pcm16");
    EXPECT_EQ(toString(TurnBoundary::provider), "provider");
    EXPECT_EQ(toString(TurnBoundary::silence), "silence");
    EXPECT_EQ(toString(TurnBoundary::ours), "ours");
    EXPECT_EQ(toString(TurnBoundary::overlong), "overlong");
    EXPECT_EQ(toString(static_cast<TurnBoundary>(4)), "unknown");
    EXPECT_EQ(toString(PromptingRefused::nobodyWasTold), "nobody-was-told");
    EXPECT_EQ(toString(PromptingRefused{0}), "");
    EXPECT_EQ(toString(PromptingRefused{2}), "");
}

}  // namespace
}  // namespace tovalin::core
