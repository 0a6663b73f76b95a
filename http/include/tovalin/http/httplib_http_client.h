#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tovalin/core/outward/http_client.h"

namespace tovalin::http {

// An address taken apart for the HTTP library.
struct SplitUrl {
    bool ok = false;      // http:// or https:// with a non-empty authority
    bool secure = false;  // https://
    std::string origin;   // the scheme, "://" and the authority as written, port included
    std::string path;     // from the first "/" after the authority, query included; "/" when none
    std::string host;     // the authority without its ":port"; an IPv6 literal keeps its brackets

    friend bool operator==(const SplitUrl&, const SplitUrl&) = default;
};

SplitUrl split(std::string_view url);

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
