// Bidirectional-streaming gRPC calls over HTTP/2 (nghttp2) on TLS (OpenSSL), one thread per call.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "tovalin/core/speech/grpc_transport.h"

namespace tovalin::http {

// The most framed bytes a call holds back while the server grants no window for them; messages
// that come on top are dropped and counted.
inline constexpr std::size_t kMostWaitingGrpcBytes = 2 * 1024 * 1024;

class Nghttp2GrpcTransport final : public core::IGrpcTransport {
public:
    // Connecting and the TLS handshake each get at most `handshakeLimit`, so that an address that
    // swallows packets or a server that never finishes its handshake cannot hold a call forever.
    explicit Nghttp2GrpcTransport(std::chrono::milliseconds handshakeLimit = std::chrono::seconds(10));
    ~Nghttp2GrpcTransport() override = default;

    std::unique_ptr<core::IGrpcStream> open(const Call& call, core::IGrpcStreamSink& sink) override;
    std::string libraryVersion() const override;

private:
    std::chrono::milliseconds handshakeLimit_;
};

}  // namespace tovalin::http
