#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "tovalin/core/outward/webhook_transport.h"

namespace tovalin::http {

// Delivers one webhook per call, synchronously, with one time limit for connecting, reading and
// writing. Only https goes off this machine; plain http reaches 127.0.0.1, [::1] and localhost only,
// and never the local API's own port. No redirect is followed.
class HttplibTransport final : public core::IWebhookTransport {
public:
    explicit HttplibTransport(std::chrono::seconds timeLimit);
    ~HttplibTransport() override = default;

    core::WebhookDelivery send(const core::WebhookRequest& request) override;

    bool supportsTls() const { return true; }
    // The local API's port, which no webhook may reach; 0 refuses none.
    void refusePort(std::uint16_t port) { refusedPort_.store(port); }

private:
    std::int64_t timeLimitSeconds_;
    std::atomic<std::uint16_t> refusedPort_{0};
};

}  // namespace tovalin::http
