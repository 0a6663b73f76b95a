#pragma once

#include <functional>
#include <string>

#include "tovalin/core/outward/http_client.h"

namespace tovalin::http {

// Every outward request of the providers and the usage reports. Each send runs its exchange on a
// detached worker of its own, so the caller can give it up at any moment.
class HttplibHttpClient final : public core::IHttpClient {
public:
    HttplibHttpClient() = default;
    ~HttplibHttpClient() override = default;

    core::HttpResponse send(const core::HttpRequest& request, const std::function<bool()>& cancelled) override;

    bool supportsTls() const { return true; }
};

}  // namespace tovalin::http
