#pragma once

#include <chrono>
#include <cstdint>

#include "tovalin/core/outward/webhook_transport.h"

namespace tovalin::http {

// Delivers one webhook per call, synchronously, with one time limit for connecting, reading and
// writing.
class HttplibTransport final : public core::IWebhookTransport {
public:
    explicit HttplibTransport(std::chrono::seconds timeLimit);
    ~HttplibTransport() override = default;

    core::WebhookDelivery send(const core::WebhookRequest& request) override;

    bool supportsTls() const { return true; }

private:
    std::int64_t timeLimitSeconds_;
};

}  // namespace tovalin::http
