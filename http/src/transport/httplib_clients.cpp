#include "transport/httplib_clients.h"

#include <algorithm>
#include <ctime>

#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/foundation/version.h"
#include "tovalin/http/machine_trust.h"

namespace tovalin::http {

namespace {

std::time_t seconds(std::int64_t value) {
    return static_cast<std::time_t>(std::max<std::int64_t>(value, 0));
}

}  // namespace

std::optional<core::WebAddress> httpAddressOf(std::string_view url) {
    std::optional<core::WebAddress> address = core::readWebAddress(url);
    if (address && address->scheme != "http" && address->scheme != "https") {
        return std::nullopt;
    }
    return address;
}

std::unique_ptr<httplib::ClientImpl> clientFor(const core::WebAddress& address, const ClientLimits& limits,
                                               const std::filesystem::path& caFile) {
    std::unique_ptr<httplib::ClientImpl> client;
    if (address.secure()) {
        auto secure = std::make_unique<httplib::SSLClient>(address.hostName(), address.port);
        if (!caFile.empty()) {
            secure->set_ca_cert_path(core::asUtf8(caFile));
        }
        trustTheMachine(*secure, address.host);
        client = std::move(secure);
    } else {
        client = std::make_unique<httplib::ClientImpl>(address.hostName(), address.port);
    }
    client->set_connection_timeout(seconds(limits.connectSeconds), 0);
    client->set_read_timeout(seconds(limits.readSeconds), 0);
    client->set_write_timeout(seconds(limits.writeSeconds), 0);
    // A followed redirect would carry the request's Authorization to whatever host it names.
    client->set_follow_location(false);
    client->set_keep_alive(false);
    client->set_default_headers({{"User-Agent", std::string(core::userAgent())}});
    return client;
}

httplib::Headers headerSetOf(const core::HttpHeaders& headers) {
    httplib::Headers set;
    for (const auto& [name, value] : headers) {
        set.emplace(core::headerSafeName(name), core::headerSafeValue(value));
    }
    return set;
}

core::HttpHeaders headersOf(const httplib::Headers& headers) {
    return core::HttpHeaders(headers.begin(), headers.end());
}

void setContentType(httplib::Request& request, const std::string& contentType) {
    if (!contentType.empty() && !request.has_header("Content-Type")) {
        request.headers.emplace("Content-Type", core::headerSafeValue(contentType));
    }
}

std::string describe(httplib::Error error) {
    switch (error) {
        case httplib::Error::Success:
            return "Success (no error)";
        case httplib::Error::Unknown:
            return "Unknown";
        case httplib::Error::Connection:
            return "Could not establish connection";
        case httplib::Error::BindIPAddress:
            return "Failed to bind IP address";
        case httplib::Error::Read:
            return "Failed to read connection";
        case httplib::Error::Write:
            return "Failed to write connection";
        case httplib::Error::ExceedRedirectCount:
            return "Maximum redirect count exceeded";
        case httplib::Error::Canceled:
            return "Connection handling canceled";
        case httplib::Error::SSLConnection:
            return "SSL connection failed";
        case httplib::Error::SSLLoadingCerts:
            return "SSL certificate loading failed";
        case httplib::Error::SSLServerVerification:
            return "SSL server verification failed";
        case httplib::Error::UnsupportedMultipartBoundaryChars:
            return "Unsupported HTTP multipart boundary characters";
        case httplib::Error::Compression:
            return "Compression failed";
        case httplib::Error::ConnectionTimeout:
            return "Connection timed out";
    }
    return "Invalid";
}

}  // namespace tovalin::http
