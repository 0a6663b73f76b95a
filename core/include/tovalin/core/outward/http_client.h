// Shared with the HTTP library, which implements it for every outward service.
#pragma once

#include <functional>

#include "tovalin/core/foundation/http_records.h"

namespace tovalin::core {

// Executes the request records; the transport library implements it.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // Blocks until the answer, a failure or the cancellation; network and HTTP failures come back
    // as the status and error, never as exceptions. `cancelled` may be empty (never cancelled);
    // otherwise it is asked, on the caller's thread, while the exchange waits.
    virtual HttpResponse send(const HttpRequest& request, const std::function<bool()>& cancelled) = 0;
};

}  // namespace tovalin::core
