// Live recognition by Yandex SpeechKit v3: one bidirectional-streaming gRPC call per session.
#pragma once

#include <memory>

#include "tovalin/core/speech/grpc_transport.h"
#include "tovalin/core/speech/streaming_asr.h"

namespace tovalin::http {

// The recogniser of type "yandex" over the transport, which must outlive it and its sessions.
std::unique_ptr<core::IStreamingAsr> makeYandexStreaming(core::IGrpcTransport& transport);

}  // namespace tovalin::http
