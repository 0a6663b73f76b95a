// Shared by the outward services and the HTTP library that carries their requests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovalin::core {

enum class HttpVerb : std::int32_t {
    get = 0,
    post = 1,
    put = 2,
    del = 3,  // "delete" is taken by the language
};

// "GET", "POST", "PUT", "DELETE"; "POST" for any other value.
std::string_view toString(HttpVerb verb);

// Names may repeat; the order is kept.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One part of a multipart form.
struct HttpPart {
    std::string name;
    std::string filename;  // empty for a plain field
    std::string contentType;
    std::string content;         // used when file is empty
    std::filesystem::path file;  // streamed instead of content when set

    friend bool operator==(const HttpPart&, const HttpPart&) = default;
};

// An outgoing request, executed by an IHttpClient.
struct HttpRequest {
    HttpVerb verb = HttpVerb::get;
    std::string url;
    HttpHeaders headers;  // a User-Agent among them replaces the client's own
    std::string body;
    std::filesystem::path bodyFile;  // streamed instead of body when set; the request is a POST then
    std::string contentType = "application/json";
    std::vector<HttpPart> parts;  // when set, the request is a multipart/form-data POST
    std::int64_t timeoutSeconds = 1200;  // the limit of each read and each write of the exchange

    friend bool operator==(const HttpRequest&, const HttpRequest&) = default;
};

struct HttpResponse {
    std::int32_t status = 0;  // 0 when no answer arrived, 400 when the client refused the address
    HttpHeaders headers;
    std::string body;
    std::string error;  // empty when an answer arrived

    // The value of the first header of that name, ignoring ASCII case; empty when there is none.
    std::string header(std::string_view name) const;

    friend bool operator==(const HttpResponse&, const HttpResponse&) = default;
};

// Control characters other than tab become blanks, so a value cannot split a header.
std::string headerSafeValue(std::string_view text);
// Bytes outside the token characters of a header name are written as "%" and two hex digits.
std::string headerSafeName(std::string_view text);
// Line breaks removed (ASCII and Unicode ones), then blanks and tabs trimmed from both ends.
std::string asOneLine(std::string_view text);

}  // namespace tovalin::core
