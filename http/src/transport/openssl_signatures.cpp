#include "tovalin/http/openssl_signatures.h"

#include <openssl/evp.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

namespace tovalin::http {

namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

constexpr std::size_t publicKeyBytes = 32;
constexpr std::size_t signatureBytes = 64;
constexpr std::size_t digestBufferBytes = 1024 * 1024;

// Standard Base64 (RFC 4648): line breaks and "=" are skipped wherever they stand, padding is not
// required, and any other character outside the alphabet refuses the whole text.
std::optional<std::vector<unsigned char>> fromBase64(std::string_view text) {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<unsigned char> bytes;
    std::uint32_t bits = 0;
    int waiting = 0;
    for (const char c : text) {
        if (c == '\n' || c == '\r' || c == '=') {
            continue;
        }
        const std::size_t index = alphabet.find(c);
        if (index == std::string_view::npos) {
            return std::nullopt;
        }
        bits = (bits << 6) | static_cast<std::uint32_t>(index);
        waiting += 6;
        if (waiting >= 8) {
            waiting -= 8;
            bytes.push_back(static_cast<unsigned char>((bits >> waiting) & 0xFF));
        }
    }
    return bytes;
}

}  // namespace

bool OpenSslSignatures::verify(std::string_view message, std::string_view signature, std::string_view publicKey) {
    const auto key = fromBase64(publicKey);
    const auto seal = fromBase64(signature);
    if (!key || !seal || key->size() != publicKeyBytes || seal->size() != signatureBytes) {
        return false;
    }
    std::unique_ptr<EVP_PKEY, KeyDeleter> ed25519(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key->data(), key->size()));
    std::unique_ptr<EVP_MD_CTX, ContextDeleter> context(EVP_MD_CTX_new());
    if (!ed25519 || !context) {
        return false;
    }
    // Ed25519 hashes the message itself, so no digest is named.
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, ed25519.get()) != 1) {
        return false;
    }
    return EVP_DigestVerify(context.get(), seal->data(), seal->size(),
                            reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

std::string OpenSslSignatures::digest(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        return {};
    }
    std::unique_ptr<EVP_MD_CTX, ContextDeleter> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
        return {};
    }
    std::vector<char> buffer(digestBufferBytes);
    while (in.good()) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize got = in.gcount();
        if (got <= 0) {
            break;
        }
        if (EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(got)) != 1) {
            return {};
        }
    }
    if (in.bad()) {
        return {};
    }
    unsigned char value[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), value, &length) != 1) {
        return {};
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex += digits[value[i] >> 4];
        hex += digits[value[i] & 0x0F];
    }
    return hex;
}

}  // namespace tovalin::http
