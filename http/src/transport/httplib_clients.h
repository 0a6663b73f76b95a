// What the three outward transports share: which addresses they dial, how a client for one
// exchange is made, how headers go out and come back, and the sentence for each of the library's
// errors.
#pragma once

#include <httplib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tovalin/core/foundation/http_records.h"
#include "tovalin/core/foundation/web_address.h"

namespace tovalin::http {

struct ClientLimits {
    std::int64_t connectSeconds = 30;
    std::int64_t readSeconds = 30;
    std::int64_t writeSeconds = 30;
};

// The address when it is an http or https one; nothing otherwise.
std::optional<core::WebAddress> httpAddressOf(std::string_view url);

// A client for the address's host and port that judges TLS peers for its host (against the CA
// file when one is given, else the system's anchors), never follows a redirect, opens a fresh
// connection and sends this program's User-Agent unless the request names its own. The library
// is given the parts already read, never the address to read again.
std::unique_ptr<httplib::ClientImpl> clientFor(const core::WebAddress& address, const ClientLimits& limits,
                                               const std::filesystem::path& caFile = {});

// Names and values made header-safe; repeated names all go out.
httplib::Headers headerSetOf(const core::HttpHeaders& headers);
core::HttpHeaders headersOf(const httplib::Headers& headers);
// A Content-Type for the body unless the caller's headers already carry one.
void setContentType(httplib::Request& request, const std::string& contentType);

// The library's sentence for its error code.
std::string describe(httplib::Error error);

}  // namespace tovalin::http
