// Shared with the HTTP library, which implements the transport that delivers webhooks.
#pragma once

#include <cstdint>
#include <string>

#include "tovalin/core/foundation/http_records.h"
#include "tovalin/core/settings/outward_settings.h"

namespace tovalin::core {

// One prepared webhook call.
struct WebhookRequest {
    HttpMethod method = HttpMethod::post;
    std::string url;
    HttpHeaders headers;
    std::string body;         // sent only by a POST
    std::string contentType;  // of the body

    friend bool operator==(const WebhookRequest&, const WebhookRequest&) = default;
};

// What one attempt came to.
struct WebhookDelivery {
    bool delivered = false;   // a 2xx answer came
    std::int32_t status = 0;  // 0 when no answer came, 400 when the address was refused
    std::string error;        // empty when delivered

    friend bool operator==(const WebhookDelivery&, const WebhookDelivery&) = default;
};

// Delivers one webhook per call; failures are told in the record, never thrown.
class IWebhookTransport {
public:
    virtual ~IWebhookTransport() = default;
    virtual WebhookDelivery send(const WebhookRequest& request) = 0;
};

}  // namespace tovalin::core
