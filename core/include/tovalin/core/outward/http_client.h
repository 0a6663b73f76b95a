// Shared with the HTTP library, which implements it for every outward service.
#pragma once

#include <functional>

#include "tovalin/core/foundation/http_records.h"

namespace tovalin::core {

// Executes the request records; the transport library implements it.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // The cancellation test is polled while the request runs. A request cancelled before it is
    // sent answers status 0 and the error "cancelled before it was sent".
    virtual HttpResponse send(const HttpRequest& request, std::function<bool()> cancelled) = 0;
};

}  // namespace tovalin::core
