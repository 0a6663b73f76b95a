// A test with its own folder, a captured log and a certificate authority made for it, trusted as
// the system's anchors through SSL_CERT_FILE.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "support/captured_log.h"
#include "support/temporary_folder.h"
#include "support/test_authority.h"

namespace tovalin::http::testing {

class TrustedFixture : public ::testing::Test {
protected:
    TrustedFixture() : authority_(folder_.path()) {}

    void SetUp() override {
        ASSERT_TRUE(authority_.ok()) << authority_.output();
        // OpenSSL reads the variable each time it loads its default paths.
        ::setenv("SSL_CERT_FILE", authority_.authority.c_str(), 1);
    }
    void TearDown() override { ::unsetenv("SSL_CERT_FILE"); }

    // The warnings logged under "http".
    std::vector<std::string> httpWarnings() const {
        std::vector<std::string> found;
        for (const auto& line : log_.lines()) {
            if (line.component == "http" && line.level == core::LogLevel::warning) {
                found.push_back(line.message);
            }
        }
        return found;
    }

    core::testing::TemporaryFolder folder_{"tovalin-http"};
    core::testing::CapturedLog log_;
    TestAuthority authority_;
};

}  // namespace tovalin::http::testing
