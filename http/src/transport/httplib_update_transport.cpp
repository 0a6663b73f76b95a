#include "tovalin/http/httplib_update_transport.h"

#include <fstream>
#include <system_error>

#include "tovalin/core/foundation/paths.h"
#include "transport/httplib_clients.h"

namespace tovalin::http {

namespace {

// The most of an error answer's body that is read before the connection is dropped.
constexpr std::size_t errorPageCap = 65536;

bool isSuccess(int status) {
    return status >= 200 && status < 300;
}

void removeQuietly(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace

HttplibUpdateTransport::HttplibUpdateTransport(std::chrono::seconds timeLimit, std::filesystem::path certificateFile)
    : timeLimitSeconds_(timeLimit.count()), certificateFile_(std::move(certificateFile)) {}

core::Fetched HttplibUpdateTransport::fetch(const std::string& address) {
    core::Fetched fetched;
    const std::optional<core::WebAddress> url = httpAddressOf(address);
    if (!url) {
        fetched.error = "the update address is not a URL this can open: " + address;
        return fetched;
    }
    auto client = clientFor(*url, {timeLimitSeconds_, timeLimitSeconds_, timeLimitSeconds_}, certificateFile_);
    std::string body;
    bool tooBig = false;
    const httplib::Result result = client->Get(url->target(), [&](const char* data, std::size_t length) {
        if (body.size() + length > fetchCap) {
            tooBig = true;
            return false;
        }
        body.append(data, length);
        return true;
    });
    if (tooBig) {
        fetched.error = "the update server answered with more than a manifest can be";
        return fetched;
    }
    if (!result) {
        fetched.error = "no answer from the update server: " + describe(result.error());
        return fetched;
    }
    fetched.status = result->status;
    fetched.body = std::move(body);
    fetched.ok = isSuccess(result->status);
    if (!fetched.ok) {
        fetched.error = "the update server answered " + std::to_string(result->status);
    }
    return fetched;
}

bool HttplibUpdateTransport::download(const std::string& address, const std::filesystem::path& target,
                                      const std::function<bool(std::uint64_t, std::uint64_t)>& progress,
                                      std::string& error) {
    error.clear();
    const std::optional<core::WebAddress> url = httpAddressOf(address);
    if (!url) {
        error = "the download address is not a URL this can open";
        return false;
    }
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    if (!file.is_open()) {
        error = "could not open " + core::asUtf8(target) + " to write";
        return false;
    }
    auto client = clientFor(*url, {timeLimitSeconds_, timeLimitSeconds_, timeLimitSeconds_}, certificateFile_);
    bool abandoned = false;
    bool unwritten = false;
    int status = 0;
    std::uint64_t expected = 0;
    std::uint64_t received = 0;
    std::size_t errorPageRead = 0;
    // Progress is told from the receiver: the library reports its own only for answers with a
    // length, and a chunked package must be watched (and stoppable) as well.
    const httplib::Result result = client->Get(
        url->target(), httplib::Headers{},
        [&](const httplib::Response& response) {
            status = response.status;
            expected = isSuccess(status) ? response.get_header_value<std::uint64_t>("Content-Length") : 0;
            return true;
        },
        [&](const char* data, std::size_t length) {
            if (!isSuccess(status)) {
                // An error page is not the package: it never reaches the target, and a long one
                // is cut off unread.
                errorPageRead += length;
                return errorPageRead <= errorPageCap;
            }
            file.write(data, static_cast<std::streamsize>(length));
            unwritten = !file.good();
            if (unwritten) {
                return false;
            }
            received += length;
            if (progress && !progress(received, expected)) {
                abandoned = true;
                return false;
            }
            return true;
        });
    // What the stream still held reaches the disk only here, so a full disk may show now.
    file.close();
    unwritten = unwritten || file.fail();
    if (abandoned) {
        error = "the download was abandoned";
    } else if (unwritten) {
        error = "the download could not be written to disk";
    } else if (status != 0 && !isSuccess(status)) {
        error = "the server answered " + std::to_string(status) + " for the package";
    } else if (result && isSuccess(result->status)) {
        return true;
    } else {
        error = "the download did not complete: " + describe(result.error());
    }
    removeQuietly(target);
    return false;
}

}  // namespace tovalin::http
