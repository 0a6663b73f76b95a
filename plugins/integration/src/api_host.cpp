#include "tovalin/plugins/integration/api_host.h"

#include <algorithm>
#include <cctype>

#include "tovalin/core/foundation/metrics.h"
#include "tovalin/core/outward/api_help.h"

namespace tovalin::plugins::integration {

namespace {

// The token of a Bearer credential; the scheme's letter case is not significant (RFC 7235 2.1).
std::optional<std::string_view> bearerToken(std::string_view header) {
    constexpr std::string_view scheme = "bearer";
    if (header.size() <= scheme.size() || header[scheme.size()] != ' ') {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(header[i])) != scheme[i]) {
            return std::nullopt;
        }
    }
    header.remove_prefix(scheme.size());
    while (!header.empty() && header.front() == ' ') {
        header.remove_prefix(1);
    }
    return header;
}

}  // namespace

ApiHost::ApiHost(TokenFunction token, std::chrono::milliseconds unreadableFor, TokenGuesses::Pace guessing)
    : token_(std::move(token)), unreadableFor_(unreadableFor), guesses_(guessing) {
    telling_ = std::thread([this] { tellingLoop_.run(); });
    server_ = std::make_unique<http::HttplibServer>(
        [this](const core::ApiRequest& request) { return answer(request); },
        [this](const core::ApiRequest& head) { return refusalBeforeBody(head); });
    router_.handleRoot([this](const core::ApiRequest& request) { return helpPage(request); });
}

ApiHost::~ApiHost() {
    server_->stop();
    server_.reset();
    tellingLoop_.stop();
    telling_.join();
    // What was counted in the windows still open is told now rather than lost.
    (void)guesses_.close(std::chrono::steady_clock::time_point::max());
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
    // Asked for now, so that it is most likely read by the first request that needs it.
    readTheToken();
}

void ApiHost::tokenChanged() {
    {
        std::lock_guard lock(tokenState_->lock);
        ++tokenState_->generation;
        tokenState_->digest.reset();
        tokenState_->asking = false;
        tokenState_->askAgainAt = {};
    }
    // Read again at once, not by the next request: that one would be asked to come back.
    readTheToken();
}

std::optional<core::SecretDigest> ApiHost::tokenDigest() const {
    if (!token_) {
        return core::SecretDigest();
    }
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(tokenState_->lock);
        if (tokenState_->digest || tokenState_->asking ||
            std::chrono::steady_clock::now() < tokenState_->askAgainAt) {
            return tokenState_->digest;
        }
        tokenState_->asking = true;
        generation = tokenState_->generation;
    }
    // Asked without the lock: it may answer at once, on this thread.
    token_([state = tokenState_, generation, pause = unreadableFor_](std::optional<std::string> token) {
        std::optional<core::SecretDigest> digest;
        if (token) {
            digest = core::SecretDigest(*token);
            std::fill(token->begin(), token->end(), '\0');
        }
        std::lock_guard lock(state->lock);
        // A change told while the token was being read makes this answer stale.
        if (generation != state->generation) {
            return;
        }
        state->asking = false;
        state->digest = digest;
        if (!digest) {
            state->askAgainAt = std::chrono::steady_clock::now() + pause;
        }
    });
    std::lock_guard lock(tokenState_->lock);
    return tokenState_->digest;
}

core::ApiPermissions ApiHost::permissionsFor(const core::ApiRequest& request) const {
    const std::optional<core::SecretDigest> token = tokenDigest();
    const std::string header = request.header("Authorization");
    core::ApiPermissions permissions;
    permissions.tokenPending = !token;
    permissions.retryAfterSeconds =
        static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::seconds>(unreadablePause).count());
    permissions.tokenConfigured = token && token->held();
    // Only the Bearer scheme carries the token: a bare value is no credential.
    const std::optional<std::string_view> presented = bearerToken(header);
    permissions.authorised = token && presented && token->matches(*presented);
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

std::optional<core::ApiResponse> ApiHost::paced(const core::ApiRequest& request) const {
    const std::string header = request.header("Authorization");
    if (header.empty()) {
        return std::nullopt;
    }
    const std::optional<core::SecretDigest> token = tokenDigest();
    // With no token set, or none read yet, there is nothing a credential could be found to match.
    if (!token || !token->held()) {
        return std::nullopt;
    }
    const auto now = std::chrono::steady_clock::now();
    if (const auto wait = guesses_.spend(request.peer, now)) {
        tellGuessesLater();
        core::ApiResponse response = core::apiError(429, "too many wrong tokens; ask again later");
        const auto seconds = std::max<std::int64_t>(1, (wait->count() + 999) / 1000);
        response.headers.emplace_back("Retry-After", std::to_string(seconds));
        return response;
    }
    const std::optional<std::string_view> presented = bearerToken(header);
    if (presented && token->matches(*presented)) {
        guesses_.right(request.peer);
        return std::nullopt;
    }
    guesses_.wrong(request.peer, now);
    tellGuessesLater();
    return std::nullopt;
}

void ApiHost::tellGuessesLater() const {
    std::lock_guard lock(tellingLock_);
    if (tellingScheduled_) {
        return;
    }
    tellingScheduled_ = true;
    const std::optional<std::chrono::steady_clock::time_point> next =
        guesses_.close(std::chrono::steady_clock::now());
    const auto delay = next ? std::chrono::ceil<std::chrono::milliseconds>(*next - std::chrono::steady_clock::now())
                            : std::chrono::milliseconds(0);
    tellingLoop_.scheduleAfter(std::max<std::int64_t>(1, delay.count()), [this] {
        {
            std::lock_guard lock(tellingLock_);
            tellingScheduled_ = false;
        }
        if (guesses_.close(std::chrono::steady_clock::now())) {
            tellGuessesLater();
        }
    });
}

core::ApiResponse ApiHost::answer(const core::ApiRequest& request) const {
    if (std::optional<core::ApiResponse> waits = paced(request)) {
        counted(*waits);
        return std::move(*waits);
    }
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
    if (std::optional<core::ApiResponse> waits = paced(head)) {
        counted(*waits);
        return waits;
    }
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
