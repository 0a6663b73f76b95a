#include "tovalin/http/httplib_transport.h"

#include "tovalin/core/outward/webhook_fields.h"
#include "transport/httplib_clients.h"

namespace tovalin::http {

HttplibTransport::HttplibTransport(std::chrono::seconds timeLimit) : timeLimitSeconds_(timeLimit.count()) {}

core::WebhookDelivery HttplibTransport::send(const core::WebhookRequest& request) {
    core::WebhookDelivery delivery;
    // The address is not repeated in the error: its path and query carry numbers, names and tokens.
    const std::optional<core::WebAddress> address = httpAddressOf(request.url);
    std::string refusal = core::webhookAddressRefusal(request.url, refusedPort_.load());
    if (refusal.empty() && !address) {
        refusal = "not a URL this phone can send to";
    }
    if (!refusal.empty()) {
        delivery.status = 400;
        delivery.error = std::move(refusal);
        return delivery;
    }
    auto client = clientFor(*address, {timeLimitSeconds_, timeLimitSeconds_, timeLimitSeconds_});
    httplib::Request out;
    out.path = address->target();
    out.headers = headerSetOf(request.headers);
    if (request.method == core::HttpMethod::get) {
        out.method = "GET";
    } else {
        out.method = "POST";
        out.body = request.body;
        setContentType(out, request.contentType);
    }
    // The status is all that is wanted: the answer's body is never read, so no answer can be too long.
    std::int32_t status = 0;
    out.response_handler = [&status](const httplib::Response& response) {
        status = response.status;
        return false;
    };
    const httplib::Result result = client->send(out);
    if (result) {
        status = result->status;
    }
    if (status <= 0) {
        delivery.error = describe(result.error());
        return delivery;
    }
    delivery.status = status;
    delivery.delivered = status >= 200 && status < 300;
    if (!delivery.delivered) {
        delivery.error = "the endpoint answered " + std::to_string(status);
    }
    return delivery;
}

}  // namespace tovalin::http
