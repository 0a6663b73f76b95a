// One live recognition over one WebSocket, for any dialect: it opens the socket, sends the opening
// messages and the audio, marks turns, drains, has every message read by the dialect, completes what
// it read (voice, times, revisions, language) and ends with exactly one result.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/http/streaming_protocol.h"

namespace tovalin::http {

class StreamingSession final : public core::IStreamingAsrSession, public core::IWebSocketSink {
public:
    StreamingSession(core::IWebSocketFactory& factory, std::unique_ptr<IStreamingProtocol> protocol,
                     const core::AsrEndpoint& endpoint, core::StreamingOptions options, core::IStreamingAsrSink& sink,
                     std::function<bool()> cancelled);
    ~StreamingSession() override;

    StreamingSession(const StreamingSession&) = delete;
    StreamingSession& operator=(const StreamingSession&) = delete;

    bool send(std::int64_t at, std::span<const std::int16_t> samples) override;
    // Sends the closing messages, waits up to 3 s for the service's end (for a service that never
    // ends by itself, its next turn), hands on what the dialect gathered, finishes, and then closes
    // the socket.
    void drain() override;
    void turnEnded() override;
    bool listening() const override;

    void opened() override;
    void text(std::string_view message) override;
    void binary(std::span<const std::uint8_t> message) override;
    void reconnecting(std::uint32_t attempt, std::int64_t waitMs) override;
    void closed(core::WebSocketStatus status, std::string_view text) override;

private:
    void finish(core::AsrStatus status, std::string text);
    // Once another thread has finished the session, waits (bounded) until its sink has the result.
    void awaitResult();
    void deliver(StreamingHeard& heard);
    // The socket, once the constructor has it; null before, and once the destructor took it.
    core::IWebSocket* socketNow();
    void sendTexts(core::IWebSocket& socket, const std::vector<std::string>& texts, bool binary, bool stopAtFailure);
    void log(core::LogLevel level, const std::string& text) const;
    void trace(std::string_view arrow, std::string_view message) const;

    std::unique_ptr<IStreamingProtocol> protocol_;
    const core::AsrEndpoint endpoint_;
    const core::StreamingOptions options_;
    core::IStreamingAsrSink& sink_;
    std::function<bool()> cancelled_;

    mutable std::mutex mutex_;
    std::condition_variable socketMade_;
    std::unique_ptr<core::IWebSocket> socket_;
    bool socketAssigned_ = false;
    bool socketOpen_ = false;
    bool toldReady_ = false;
    bool heldBackLogged_ = false;
    bool finished_ = false;
    bool resultGiven_ = false;  // the sink's finished has returned
    std::condition_variable resultGone_;
    std::vector<core::AsrTurn> turns_;
    std::string heardLanguage_;
    std::int64_t spent_ = 0;
    std::int64_t lastAudioMs_ = 0;
    std::int64_t turnStartMs_ = 0;
    // Services count their times from the first audio of a connection: where that was on the session's
    // timeline, and whether it has been sent yet.
    std::int64_t connectionStartMs_ = 0;
    bool connectionHasAudio_ = false;
    std::uint64_t sentMessages_ = 0;  // on this connection
    std::vector<std::string> unreadShapes_;
    std::vector<std::string> remarks_;
    std::vector<std::pair<std::string, std::uint64_t>> shapeCounts_;
    std::string wrappedFrame_;
};

}  // namespace tovalin::http
