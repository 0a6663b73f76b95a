#pragma once

#include "tovalin/core/outward/update_transport.h"

namespace tovalin::http {

// Ed25519 signatures of update manifests and SHA-256 digests of packages, over OpenSSL.
class OpenSslSignatures final : public core::IUpdateSignatures {
public:
    OpenSslSignatures() = default;
    ~OpenSslSignatures() override = default;

    bool verify(std::string_view message, std::string_view signature, std::string_view publicKey) override;
    std::string digest(const std::filesystem::path& file) override;
};

}  // namespace tovalin::http
