#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "tovalin/core/outward/api_router.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/http/httplib_server.h"
#include "tovalin/plugins/integration/browser_passes.h"

namespace tovalin::plugins::integration {

// The local web API: the route table, the loopback server that answers through it, the token check
// and the areas' switches.
class ApiHost {
public:
    // The configured token, empty when none is set; nothing when it cannot be read now. Asked once
    // and again after tokenChanged, never per request: each asking may be a keyring round trip.
    using TokenFunction = std::function<std::optional<std::string>()>;
    // How long a token that could not be read counts as none before it is asked for again.
    static constexpr std::chrono::seconds unreadablePause{5};

    explicit ApiHost(TokenFunction token, std::chrono::milliseconds unreadableFor = unreadablePause);
    ~ApiHost();

    ApiHost(const ApiHost&) = delete;
    ApiHost& operator=(const ApiHost&) = delete;

    // Starts, moves or stops the server; a new list of areas counts from the next request on.
    void apply(core::ApiSettings settings);
    core::ApiPermissions permissionsFor(const core::ApiRequest& request) const;
    // A request whose "pass" is a live browser code, or whose cookie carries the session such a code
    // was traded for, reads as if open reads were on; a traded code's answer sets that cookie.
    core::ApiResponse answer(const core::ApiRequest& request) const;
    // A one-time code for the address the system's browser is sent to (see BrowserPasses).
    std::string issueBrowserCode();
    // Any thread: the token was stored or erased; the next request that comes asks for it again.
    void tokenChanged();

    core::ApiRouter& router() { return router_; }
    const http::HttplibServer& server() const { return *server_; }

private:
    // The caller's permissions, with open reads for a code just traded or a session's cookie.
    core::ApiPermissions admitted(const core::ApiRequest& request, bool traded) const;
    // A request with a body refused on its head: a caller without the token never has it read.
    std::optional<core::ApiResponse> refusalBeforeBody(const core::ApiRequest& head) const;
    static void counted(const core::ApiResponse& response);
    core::ApiResponse helpPage(const core::ApiRequest& request) const;
    core::SecretDigest tokenDigest() const;

    TokenFunction token_;
    std::chrono::milliseconds unreadableFor_;
    mutable std::mutex tokenLock_;  // the server's threads read the digest while a change drops it
    mutable std::optional<core::SecretDigest> digest_;
    mutable std::chrono::steady_clock::time_point digestUntil_ = std::chrono::steady_clock::time_point::max();
    mutable std::uint64_t tokenGeneration_ = 0;
    core::ApiRouter router_;
    mutable std::mutex settingsLock_;  // the server's threads read the settings while apply replaces them
    core::ApiSettings settings_;
    mutable BrowserPasses passes_;
    std::unique_ptr<http::HttplibServer> server_;
};

}  // namespace tovalin::plugins::integration
