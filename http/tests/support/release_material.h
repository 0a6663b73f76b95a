// What a publisher of releases makes, made at test time with the openssl and dpkg-deb commands: an
// Ed25519 signing key with its Base64 public half and signatures, and Debian packages.
#pragma once

#include <filesystem>
#include <string>

namespace tovalin::http::testing {

// Standard Base64 with padding, as OpenSSL writes it (not through the library under test).
std::string base64ByOpenSsl(const std::string& bytes);
// SHA-256 as 64 lower-case hexadecimal digits.
std::string sha256Of(const std::string& bytes);

class ReleaseKey {
public:
    // Makes a fresh key as the file "<name>.pem" in the folder; ok() tells whether it worked.
    explicit ReleaseKey(const std::filesystem::path& folder, const std::string& name = "release-key");

    bool ok() const { return ok_; }
    const std::string& output() const { return output_; }
    const std::filesystem::path& privateKeyFile() const { return privateKey_; }
    // Base64 of the key's 32 raw public bytes.
    const std::string& publicKey() const { return publicKey_; }
    // The Base64 signature of the text's bytes; empty when openssl would not sign.
    std::string sign(const std::string& text);

private:
    std::filesystem::path folder_;
    std::filesystem::path privateKey_;
    std::string publicKey_;
    std::string output_;
    bool ok_ = false;
};

// Builds "<package>_<version>_all.deb" in the folder with one documentation file and answers its
// path; empty when dpkg-deb failed (the output says why).
std::filesystem::path buildDebianPackage(const std::filesystem::path& folder, const std::string& package,
                                         const std::string& version, std::string& output);

}  // namespace tovalin::http::testing
