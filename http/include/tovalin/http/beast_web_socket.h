// The process's WebSocket client over Boost.Beast: ws and wss with the system's trust, the socket's
// statuses, its limits and its reconnection with growing waits.
#pragma once

#include <memory>
#include <string>

#include "tovalin/core/speech/streaming_asr.h"

namespace tovalin::http {

class BeastWebSocketFactory final : public core::IWebSocketFactory {
public:
    BeastWebSocketFactory() = default;
    ~BeastWebSocketFactory() override = default;

    std::unique_ptr<core::IWebSocket> connect(const core::WebSocketEndpoint& endpoint,
                                              core::IWebSocketSink& sink) override;
};

// "Boost.Beast " and the version of Boost the client was built with, for the about page.
std::string webSocketLibraryVersion();

// The largest message a socket takes in; a larger one ends the socket.
inline constexpr std::size_t kLargestSocketMessage = 1024 * 1024;
// The most bytes a socket holds back while an earlier write is on its way; what comes on top of
// them is dropped and counted.
inline constexpr std::size_t kMostWaitingSocketBytes = 2 * 1024 * 1024;

}  // namespace tovalin::http
