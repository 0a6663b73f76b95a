// Shared with the HTTP library, whose loopback server carries these records of the local web API.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "tovalin/core/foundation/http_records.h"

namespace tovalin::core {

// What a route lets a caller do.
enum class ApiAccess : std::int32_t {
    read = 0,
    control = 1,
    write = 2,
};

// "read", "control", "write"; "unknown" for any other value.
std::string_view toString(ApiAccess access);

// One request to the local API, as the server hands it over.
struct ApiRequest {
    std::string method;
    std::string path;   // percent-decoded, without the query
    std::string query;  // the raw text after the first "?"
    std::string body;
    HttpHeaders headers;
    std::string id;  // the {id} segment the router captured; empty from the server
    std::string peer;  // the address the request came from; the pace of its tokens is kept by it

    // The first header of that name, ASCII letter case ignored; empty when there is none.
    std::string header(std::string_view name) const;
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

    std::string headerNamed(std::string_view name) const;
};

// One entry of the router's table. A path segment "{id}" matches any one non-empty segment.
struct ApiRoute {
    std::string method;
    std::string path;
    ApiAccess access = ApiAccess::read;
    // The area: the settings switch it off by this name, and its owner withdraws it by it. A route
    // without an area always needs the token.
    std::string resource;
    std::string summary;

    friend bool operator==(const ApiRoute&, const ApiRoute&) = default;
};

// The area whose reads need no token: the process's counters.
inline constexpr std::string_view kOpenApiResource = "metrics";

// What the caller of one request may do, as the owner of the router judges it.
struct ApiPermissions {
    bool tokenConfigured = false;
    bool authorised = false;  // the request carried the configured token
    // The token is still being read (a keyring may wait to be unlocked): what needs it is answered 503
    // with this Retry-After, as nobody can be told yet whether they carry it.
    bool tokenPending = false;
    std::int32_t retryAfterSeconds = 5;
    std::function<bool(std::string_view resource)> resourceOn;  // unset: every area is on
    // Reads of every area open without the token; off unless the user turns it on.
    bool openReads = false;
};

// Whether the route answers this caller only with the token: everything but the counters'
// reads, and, when open reads are turned on, the reads of a named area.
bool needsToken(const ApiRoute& route, const ApiPermissions& permissions);

// A refusal with the body {"error":"<message>"}.
ApiResponse apiError(std::int32_t status, std::string_view message);

// The decoded value of the key in a raw query; empty when absent.
std::string queryValue(std::string_view query, std::string_view key);

// Whether the presented token is the configured one; an empty configured token matches nothing.
// Both are digested first, so the time taken tells neither their bytes nor their lengths.
bool sameSecret(std::string_view expected, std::string_view presented);

// A secret kept only as its SHA-256 digest, so that it can be checked often without being asked
// for again; an empty secret is none and matches nothing.
class SecretDigest {
public:
    SecretDigest() = default;
    explicit SecretDigest(std::string_view secret);

    bool held() const { return held_; }
    // As sameSecret: the time taken tells nothing of either text.
    bool matches(std::string_view presented) const;

private:
    std::array<std::uint8_t, 32> digest_{};
    bool held_ = false;
};

// Whether Host names this machine's loopback interface and the Origin, when there is one, as well.
bool fromThisMachine(const ApiRequest& request);

}  // namespace tovalin::core
