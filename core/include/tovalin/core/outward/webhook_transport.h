// Shared with the HTTP library, which implements the transport that delivers webhooks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tovalin/core/foundation/http_records.h"
#include "tovalin/core/settings/outward_settings.h"

namespace tovalin::core {

// What one attempt came to.
struct WebhookDelivery {
    bool delivered = false;   // a 2xx answer came
    std::int32_t status = 0;  // 0 when no answer came, 400 when the address was refused
    std::string error;        // empty when delivered

    friend bool operator==(const WebhookDelivery&, const WebhookDelivery&) = default;
};

// Whoever asked for a request, told once what its last try came to. Copies share the telling; a
// request dropped untried (a full queue, a sender switched off, the phone closing) tells "not sent"
// when its last copy goes, so nobody waits for an answer that never comes.
class WebhookAnswer {
public:
    using Told = std::function<void(const WebhookDelivery&)>;
    static constexpr std::string_view kNotSent = "not sent";

    WebhookAnswer() = default;
    explicit WebhookAnswer(Told told);

    void tell(const WebhookDelivery& delivery) const;
    explicit operator bool() const { return once_ != nullptr; }

private:
    struct Once;
    std::shared_ptr<Once> once_;
};

// One prepared webhook call.
struct WebhookRequest {
    HttpMethod method = HttpMethod::post;
    std::string url;
    HttpHeaders headers;
    std::string body;         // sent only by a POST
    std::string contentType;  // of the body
    WebhookAnswer answered;   // empty for the calls' own events

    // The call itself; who waits for its answer is no part of it.
    friend bool operator==(const WebhookRequest& a, const WebhookRequest& b) {
        return a.method == b.method && a.url == b.url && a.headers == b.headers && a.body == b.body &&
               a.contentType == b.contentType;
    }
};

// Delivers one webhook per call; failures are told in the record, never thrown.
class IWebhookTransport {
public:
    virtual ~IWebhookTransport() = default;
    virtual WebhookDelivery send(const WebhookRequest& request) = 0;
};

}  // namespace tovalin::core
