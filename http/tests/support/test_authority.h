// A certificate authority made with the openssl command for one test, and leaf certificates for
// localhost and 127.0.0.1 signed by it (good, for another name, expired) or by themselves.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tovalin::http::testing {

struct Leaf {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

class TestAuthority {
public:
    // Makes everything in the folder; ok() tells whether it worked, output() what openssl said.
    explicit TestAuthority(const std::filesystem::path& folder);

    bool ok() const { return ok_; }
    const std::string& output() const { return output_; }

    std::filesystem::path authority;  // the CA certificate, to be trusted through SSL_CERT_FILE
    Leaf good;        // names localhost and 127.0.0.1
    Leaf wrongName;   // names elsewhere.test only
    Leaf selfSigned;  // names localhost and 127.0.0.1, signed by its own key
    Leaf expired;     // names localhost and 127.0.0.1, valid only in January 2020

private:
    bool run(const std::vector<std::string>& arguments);

    bool ok_ = true;
    std::string output_;
};

}  // namespace tovalin::http::testing
