// Shared with the HTTP library, whose loopback server carries these records of the local web API.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "tovalin/core/foundation/http_records.h"

namespace tovalin::core {

// One request to the local API, as the server hands it over.
struct ApiRequest {
    std::string method;
    std::string path;   // percent-decoded, without the query
    std::string query;  // the raw text after the first "?"
    std::string body;
    HttpHeaders headers;
    std::string id;  // the {id} segment the router captured; empty from the server
};

// One answer of the local API.
struct ApiResponse {
    std::int32_t status = 200;
    std::string contentType = "application/json";
    std::string body;
    HttpHeaders headers;  // a pair holding a line break is not sent
    // A streamed body in place of `body`: fills the chunk with at most `length` bytes from `offset`
    // on; false ends the answer.
    std::function<bool(std::uint64_t offset, std::uint64_t length, std::string& chunk)> stream;
    std::uint64_t streamLength = 0;
};

}  // namespace tovalin::core
