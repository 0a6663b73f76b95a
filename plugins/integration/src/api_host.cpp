#include "tovalin/plugins/integration/api_host.h"

#include <algorithm>

#include "tovalin/core/foundation/metrics.h"
#include "tovalin/core/outward/api_help.h"

namespace tovalin::plugins::integration {

ApiHost::ApiHost(TokenFunction token, std::chrono::milliseconds unreadableFor)
    : token_(std::move(token)), unreadableFor_(unreadableFor) {
    server_ = std::make_unique<http::HttplibServer>(
        [this](const core::ApiRequest& request) { return answer(request); },
        [this](const core::ApiRequest& head) { return refusalBeforeBody(head); });
    router_.handleRoot([this](const core::ApiRequest& request) { return helpPage(request); });
}

ApiHost::~ApiHost() {
    server_->stop();
    server_.reset();
}

void ApiHost::apply(core::ApiSettings settings) {
    const bool wasRunning = server_->running();
    std::uint16_t before = 0;
    {
        std::lock_guard lock(settingsLock_);
        before = settings_.port;
        settings_ = settings;
    }
    if (!settings.enabled) {
        server_->stop();
        return;
    }
    if (wasRunning && before == settings.port) {
        return;
    }
    server_->start(settings.port);
}

void ApiHost::tokenChanged() {
    std::lock_guard lock(tokenLock_);
    ++tokenGeneration_;
    digest_.reset();
}

core::SecretDigest ApiHost::tokenDigest() const {
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(tokenLock_);
        if (digest_ && std::chrono::steady_clock::now() < digestUntil_) {
            return *digest_;
        }
        generation = tokenGeneration_;
    }
    // Asked without the lock: the keyring may take its time, and a change meanwhile must not wait.
    std::optional<std::string> token = token_ ? token_() : std::optional<std::string>(std::string());
    const core::SecretDigest digest(token.value_or(std::string()));
    if (token) {
        std::fill(token->begin(), token->end(), '\0');
    }
    std::lock_guard lock(tokenLock_);
    // A change told while the token was being read makes this answer stale.
    if (generation == tokenGeneration_) {
        digest_ = digest;
        digestUntil_ = token ? std::chrono::steady_clock::time_point::max()
                             : std::chrono::steady_clock::now() + unreadableFor_;
    }
    return digest;
}

core::ApiPermissions ApiHost::permissionsFor(const core::ApiRequest& request) const {
    const core::SecretDigest token = tokenDigest();
    const std::string header = request.header("Authorization");
    core::ApiPermissions permissions;
    permissions.tokenConfigured = token.held();
    // Only the Bearer scheme carries the token: a bare value is no credential.
    permissions.authorised =
        header.starts_with("Bearer ") && token.matches(std::string_view(header).substr(7));
    std::vector<std::string> off;
    {
        std::lock_guard lock(settingsLock_);
        off = settings_.disabled;
        permissions.openReads = settings_.openReads;
    }
    permissions.resourceOn = [off = std::move(off)](std::string_view resource) {
        return std::find(off.begin(), off.end(), resource) == off.end();
    };
    return permissions;
}

std::string ApiHost::issueBrowserCode() {
    return passes_.issue(BrowserPasses::Clock::now());
}

core::ApiPermissions ApiHost::admitted(const core::ApiRequest& request, bool traded) const {
    core::ApiPermissions permissions = permissionsFor(request);
    if (traded || passes_.admits(cookieValue(request.header("Cookie"), kPassCookie))) {
        permissions.openReads = true;
    }
    return permissions;
}

core::ApiResponse ApiHost::answer(const core::ApiRequest& request) const {
    const std::string traded = request.method == "GET"
                                   ? passes_.trade(core::queryValue(request.query, "pass"), BrowserPasses::Clock::now())
                                   : std::string();
    core::ApiResponse response = router_.route(request, admitted(request, !traded.empty()));
    if (!traded.empty()) {
        // Only this site's own pages send it back: a page elsewhere cannot make the browser read here.
        response.headers.emplace_back("Set-Cookie", std::string(kPassCookie) + "=" + traded +
                                                        "; Path=/; HttpOnly; SameSite=Strict");
    }
    counted(response);
    return response;
}

std::optional<core::ApiResponse> ApiHost::refusalBeforeBody(const core::ApiRequest& head) const {
    std::optional<core::ApiResponse> refused = router_.refusal(head, admitted(head, false));
    if (refused) {
        counted(*refused);
    }
    return refused;
}

void ApiHost::counted(const core::ApiResponse& response) {
    core::metrics::apiRequests().fetch_add(1);
    if (response.status >= 400) {
        core::metrics::apiRequestsRefused().fetch_add(1);
    }
}

core::ApiResponse ApiHost::helpPage(const core::ApiRequest& request) const {
    core::ApiResponse response;
    response.contentType = "text/html; charset=utf-8";
    const core::ApiPermissions permissions = permissionsFor(request);
    response.body = core::apiHelpPage(router_.visible(permissions), permissions.authorised);
    return response;
}

}  // namespace tovalin::plugins::integration
