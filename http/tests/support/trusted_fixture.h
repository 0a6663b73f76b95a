// A test with its own folder, a captured log and, when it asks for one, a certificate authority
// made for it and trusted as the system's anchors through SSL_CERT_FILE.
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
    void TearDown() override { ::unsetenv("SSL_CERT_FILE"); }

    // Made on first use; call it before any client or server of the test starts.
    const TestAuthority& authority() {
        if (!authority_) {
            authority_ = std::make_unique<TestAuthority>(folder_.path());
            EXPECT_TRUE(authority_->ok()) << authority_->output();
            // OpenSSL reads the variable each time it loads its default paths.
            ::setenv("SSL_CERT_FILE", authority_->authority.c_str(), 1);
        }
        return *authority_;
    }

    // The warnings logged under "http".
    std::vector<std::string> httpWarnings() const { return warningsOf("http"); }

    std::vector<std::string> warningsOf(const std::string& component) const {
        return messagesOf(component, core::LogLevel::warning);
    }

    std::vector<std::string> messagesOf(const std::string& component, core::LogLevel level) const {
        std::vector<std::string> found;
        for (const auto& line : log_.lines()) {
            if (line.component == component && line.level == level) {
                found.push_back(line.message);
            }
        }
        return found;
    }

    core::testing::TemporaryFolder folder_{"tovalin-http"};
    core::testing::CapturedLog log_;
    std::unique_ptr<TestAuthority> authority_;
};

}  // namespace tovalin::http::testing
