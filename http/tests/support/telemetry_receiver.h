// A telemetry endpoint over TLS on 127.0.0.1 that keeps what it was sent: usage reports and feedback
// messages posted to "/api/token/v1/<token>" and files put under "/upload/...".
#pragma once

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "support/loopback.h"
#include "support/test_authority.h"

namespace tovalin::http::testing {

class TelemetryReceiver {
public:
    struct Received {
        std::string method;
        std::string path;
        std::string body;
        std::string contentType;
        std::string authorization;
    };

    explicit TelemetryReceiver(const TestAuthority& authority) : server_(authority.good.certificate, authority.good.key) {
        server_.routes().Post(R"(/api/token/v1/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            keep(request);
            response.status = status.load();
            std::lock_guard lock(mutex_);
            response.set_content(answer_, "application/json");
        });
        server_.routes().Put(R"(/upload/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            keep(request);
            std::lock_guard lock(mutex_);
            response.status = !refusedFile_.empty() && request.path.ends_with(refusedFile_) ? 500 : 201;
        });
        started_ = server_.start();
    }

    bool started() const { return started_; }
    // The endpoint with its upload token, named "localhost" as the certificate names it.
    std::string endpoint() const { return server_.url("/api/token/v1/0123456789abcdef0123456789abcdef", "localhost"); }
    std::string origin() const { return server_.url("", "localhost"); }

    void answerWith(std::string body) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(body);
    }
    // A put whose path ends in the name is answered 500.
    void refuseFile(std::string name) {
        std::lock_guard lock(mutex_);
        refusedFile_ = std::move(name);
    }
    std::vector<Received> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }
    std::size_t count() const {
        std::lock_guard lock(mutex_);
        return received_.size();
    }

    std::atomic<int> status{204};

private:
    void keep(const httplib::Request& request) {
        std::lock_guard lock(mutex_);
        received_.push_back({request.method, request.path, request.body, request.get_header_value("Content-Type"),
                             request.get_header_value("Authorization")});
    }

    TestServer server_;
    bool started_ = false;
    mutable std::mutex mutex_;
    std::string answer_;
    std::string refusedFile_;
    std::vector<Received> received_;
};

}  // namespace tovalin::http::testing
