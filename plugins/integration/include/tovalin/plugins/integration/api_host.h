#pragma once

#include <functional>
#include <memory>
#include <mutex>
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
    // Asked afresh for every request, so a changed token counts at once; empty when none is set.
    using TokenFunction = std::function<std::string()>;

    explicit ApiHost(TokenFunction token);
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

    core::ApiRouter& router() { return router_; }
    const http::HttplibServer& server() const { return *server_; }

private:
    core::ApiResponse helpPage(const core::ApiRequest& request) const;

    TokenFunction token_;
    core::ApiRouter router_;
    mutable std::mutex settingsLock_;  // the server's threads read the settings while apply replaces them
    core::ApiSettings settings_;
    mutable BrowserPasses passes_;
    std::unique_ptr<http::HttplibServer> server_;
};

}  // namespace tovalin::plugins::integration
