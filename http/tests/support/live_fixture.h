// The live recognition tests' side: what a session told its opener, a WebSocket service on
// 127.0.0.1 and the real socket factory, and audio chunks to send.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/socket_peer.h"
#include "support/trusted_fixture.h"
#include "tovalin/http/beast_web_socket.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http::testing {

class RecordingAsrSink final : public core::IStreamingAsrSink {
public:
    void listening() override { change([this] { ++listens; }); }
    void partial(const core::AsrPartial& heard) override { change([&] { partials.push_back(heard); }); }
    void turn(const core::AsrTurn& heard) override { change([&] { turns.push_back(heard); }); }
    void gap(std::int64_t, std::int64_t) override {}
    void spent(std::int64_t amount) override { change([&] { spends.push_back(amount); }); }
    void finished(const core::AsrResult& result) override { change([&] { results.push_back(result); }); }

    bool waitFor(const std::function<bool()>& test, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, test);
    }
    std::vector<std::string> turnTexts() {
        std::lock_guard lock(mutex);
        std::vector<std::string> texts;
        for (const auto& turn : turns) {
            texts.push_back(turn.text);
        }
        return texts;
    }
    std::vector<std::string> partialTexts() {
        std::lock_guard lock(mutex);
        std::vector<std::string> texts;
        for (const auto& partial : partials) {
            texts.push_back(partial.text);
        }
        return texts;
    }

    std::mutex mutex;
    std::condition_variable changed;
    int listens = 0;
    std::vector<core::AsrPartial> partials;
    std::vector<core::AsrTurn> turns;
    std::vector<std::int64_t> spends;
    std::vector<core::AsrResult> results;

private:
    void change(const std::function<void()>& what) {
        {
            std::lock_guard lock(mutex);
            what();
        }
        changed.notify_all();
    }
};

inline const std::string kLiveKey = "sk-live-0123456789abcdef";

// A realtime transcription event of that type, with one text member when it is named.
inline std::string realtimeEvent(const std::string& type, const std::string& member = "",
                                 const std::string& value = "") {
    nlohmann::json event{{"type", type}};
    if (!member.empty()) {
        event[member] = value;
    }
    return event.dump();
}

// What a dialect should make of one message, for the table tests of its reader.
// Rows leave their last fields out, so the defaults are a constructor's.
struct HeardRow {
    HeardRow(std::string text, std::string form, bool read = false, std::size_t partialCount = 0,
             std::size_t turnCount = 0, bool closed = false, core::AsrStatus outcome = core::AsrStatus::ok,
             std::string why = {})
        : message(std::move(text)),
          shape(std::move(form)),
          understood(read),
          partials(partialCount),
          turns(turnCount),
          ended(closed),
          status(outcome),
          complaint(std::move(why)) {}

    std::string message;
    std::string shape;
    bool understood;
    std::size_t partials;
    std::size_t turns;
    bool ended;
    core::AsrStatus status;  // the message failed the session unless ok
    std::string complaint;
};

// Reads the row's message with a fresh dialect and checks what it heard.
inline void expectHeard(StreamingProtocolMaker make, const HeardRow& row) {
    auto dialect = make();
    StreamingHeard heard;
    dialect->read(row.message, heard);
    const std::string at = row.message.substr(0, 80);
    EXPECT_EQ(heard.shape, row.shape) << at;
    EXPECT_EQ(heard.understood, row.understood) << at;
    EXPECT_EQ(heard.partials.size(), row.partials) << at;
    EXPECT_EQ(heard.turns.size(), row.turns) << at;
    EXPECT_EQ(heard.ended, row.ended) << at;
    EXPECT_EQ(heard.failed, row.status != core::AsrStatus::ok) << at;
    EXPECT_EQ(heard.status, row.status) << at;
    EXPECT_EQ(heard.message, row.complaint) << at;
}

class LiveFixture : public TrustedFixture {
protected:
    core::AsrEndpoint endpointAt(const std::string& address, const std::string& model = "") const {
        core::AsrEndpoint endpoint;
        endpoint.address = address;
        endpoint.key = kLiveKey;
        endpoint.model = model;
        return endpoint;
    }

    static core::StreamingOptions optionsAt(std::uint32_t rate, core::Voice voice = core::Voice::near) {
        core::StreamingOptions options;
        options.wire = core::AsrWireFormat{core::AsrEncoding::pcm16, rate, 1};
        options.voice = voice;
        return options;
    }

    // A chunk of samples whose bytes tell it apart.
    static std::vector<std::int16_t> chunk(std::int16_t value, std::size_t samples = 160) {
        return std::vector<std::int16_t>(samples, value);
    }

    // Asks again every few milliseconds, for a bounded time, until the test holds.
    static bool eventually(const std::function<bool()>& test, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!test()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // The messages logged under "realtime" at that level.
    std::vector<std::string> realtimeLines(core::LogLevel level) const { return messagesOf("realtime", level); }

    BeastWebSocketFactory factory_;
    RecordingAsrSink sink_;
};

}  // namespace tovalin::http::testing
