// Shared with the HTTP library, which implements the update traffic and the update checks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tovalin::core {

// A small document (a manifest or a signature file) read whole.
struct Fetched {
    bool ok = false;          // a 2xx answer came, within the size cap
    std::int32_t status = 0;  // 0 when no answer was read
    std::string body;
    std::string error;  // empty when ok

    friend bool operator==(const Fetched&, const Fetched&) = default;
};

class IUpdateTransport {
public:
    virtual ~IUpdateTransport() = default;

    virtual Fetched fetch(const std::string& url) = 0;
    // Streams the answer into the file. The progress function (bytes received, bytes expected, 0
    // when the server gave no length) must be set; false from it abandons the download. True when
    // the package is complete in the file; otherwise the error says why and no file is left.
    virtual bool download(const std::string& url, const std::filesystem::path& target,
                          const std::function<bool(std::uint64_t, std::uint64_t)>& progress, std::string& error) = 0;
};

class IUpdateSignatures {
public:
    virtual ~IUpdateSignatures() = default;

    // Whether the Base64 Ed25519 signature covers the message's bytes under the Base64 public key.
    virtual bool verify(std::string_view message, std::string_view signature, std::string_view publicKey) = 0;
    // The file's SHA-256 as 64 lower-case hexadecimal digits; empty when it cannot be read.
    virtual std::string digest(const std::filesystem::path& file) = 0;
};

}  // namespace tovalin::core
