// What a WebSocket told its opener, kept for the test, with bounded waits on it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tovalin/core/speech/streaming_asr.h"

namespace tovalin::http::testing {

class RecordingSocketSink final : public core::IWebSocketSink {
public:
    struct Closing {
        core::WebSocketStatus status = core::WebSocketStatus::ok;
        std::string text;
    };

    void opened() override { change([this] { ++opens; }); }
    void text(std::string_view message) override { change([&] { texts.emplace_back(message); }); }
    void binary(std::span<const std::uint8_t> message) override {
        change([&] { binaries.emplace_back(message.begin(), message.end()); });
    }
    void reconnecting(std::uint32_t attempt, std::int64_t waitMs) override {
        change([&] { waits.emplace_back(attempt, waitMs); });
    }
    void closed(core::WebSocketStatus status, std::string_view text) override {
        change([&] { closings.push_back(Closing{status, std::string(text)}); });
    }

    // Waits (bounded) until the test holds; true when it does.
    bool waitFor(const std::function<bool()>& test, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, test);
    }
    bool waitForClosing(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        return waitFor([this] { return !closings.empty(); }, limit);
    }
    Closing closing() {
        std::lock_guard lock(mutex);
        return closings.empty() ? Closing{core::WebSocketStatus::failed, "(none)"} : closings.front();
    }

    std::mutex mutex;
    std::condition_variable changed;
    int opens = 0;
    std::vector<std::string> texts;
    std::vector<std::vector<std::uint8_t>> binaries;
    std::vector<std::pair<std::uint32_t, std::int64_t>> waits;
    std::vector<Closing> closings;

private:
    void change(const std::function<void()>& what) {
        {
            std::lock_guard lock(mutex);
            what();
        }
        changed.notify_all();
    }
};

}  // namespace tovalin::http::testing
