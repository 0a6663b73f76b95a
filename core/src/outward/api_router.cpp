#include "tovalin/core/outward/api_router.h"

#include <exception>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::core {

namespace {

std::vector<std::string_view> segmentsOf(std::string_view text) {
    std::vector<std::string_view> segments;
    for (;;) {
        const std::size_t slash = text.find('/');
        segments.push_back(text.substr(0, slash));
        if (slash == std::string_view::npos) {
            return segments;
        }
        text.remove_prefix(slash + 1);
    }
}

// The boundary where outside input meets the handlers: nothing a request makes a handler throw may
// reach the server's worker, and the caller learns nothing of it.
ApiResponse answered(const ApiRouter::Handler& handler, const ApiRequest& request) {
    try {
        return handler(request);
    } catch (const std::exception& error) {
        Logger::instance().log(LogLevel::error, "api", "a request could not be answered",
                               {{"method", request.method}, {"path", request.path}, {"error", error.what()}});
    } catch (...) {
        Logger::instance().log(LogLevel::error, "api", "a request could not be answered",
                               {{"method", request.method}, {"path", request.path}});
    }
    return apiError(500, "the request could not be answered");
}

// The token cannot be checked yet: the caller is asked to come back, not told it lacks one.
ApiResponse tokenPending(const ApiPermissions& permissions) {
    ApiResponse response = apiError(503, "the token is still being read from the keyring; ask again shortly");
    response.headers.emplace_back("Retry-After", std::to_string(permissions.retryAfterSeconds));
    return response;
}

}  // namespace

std::optional<std::string> matchPath(std::string_view pattern, std::string_view path) {
    const auto wanted = segmentsOf(pattern);
    const auto given = segmentsOf(path);
    if (wanted.size() != given.size()) {
        return std::nullopt;
    }
    std::string captured;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] == "{id}") {
            if (given[i].empty()) {
                return std::nullopt;
            }
            captured = std::string(given[i]);
        } else if (wanted[i] != given[i]) {
            return std::nullopt;
        }
    }
    return captured;
}

void ApiRouter::add(ApiRoute route, Handler handler) {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < registered_.size(); ++i) {
        if (registered_[i].route.method == route.method && registered_[i].route.path == route.path) {
            routes_[i] = route;
            registered_[i] = Registered{std::move(route), std::move(handler)};
            return;
        }
    }
    routes_.push_back(route);
    registered_.push_back(Registered{std::move(route), std::move(handler)});
}

void ApiRouter::handleRoot(Handler handler) {
    root_ = std::move(handler);
}

void ApiRouter::removeRoutesOf(const std::string& resource) {
    std::lock_guard lock(mutex_);
    std::erase_if(registered_, [&](const Registered& entry) { return entry.route.resource == resource; });
    std::erase_if(routes_, [&](const ApiRoute& route) { return route.resource == resource; });
}

std::vector<ApiRoute> ApiRouter::routes() const {
    std::lock_guard lock(mutex_);
    return routes_;
}

std::vector<ApiRoute> ApiRouter::visible(const ApiPermissions& permissions) const {
    std::lock_guard lock(mutex_);
    std::vector<ApiRoute> shown;
    for (const Registered& entry : registered_) {
        if (permissions.resourceOn && !permissions.resourceOn(entry.route.resource)) {
            continue;
        }
        if (needsToken(entry.route, permissions) && !permissions.authorised) {
            continue;
        }
        if (entry.handler) {
            shown.push_back(entry.route);
        }
    }
    return shown;
}

ApiRouter::Found ApiRouter::find(const ApiRequest& request, const ApiPermissions& permissions) const {
    const auto refused = [](std::int32_t status, std::string_view message) {
        return Found{apiError(status, message), {}, {}};
    };
    if (!fromThisMachine(request)) {
        return refused(403, "this API answers only to this machine");
    }
    if (request.path == "/" && request.method == "GET") {
        if (!root_) {
            return refused(501, "this build serves no help page");
        }
        return {std::nullopt, root_, {}};
    }
    bool pathMatched = false;
    std::lock_guard lock(mutex_);
    for (const Registered& entry : registered_) {
        const auto captured = matchPath(entry.route.path, request.path);
        if (!captured) {
            continue;
        }
        pathMatched = true;
        if (entry.route.method != request.method) {
            continue;
        }
        if (permissions.resourceOn && !permissions.resourceOn(entry.route.resource)) {
            return refused(404, "no such endpoint");
        }
        if (needsToken(entry.route, permissions) && !permissions.authorised) {
            if (permissions.tokenPending) {
                return Found{tokenPending(permissions), {}, {}};
            }
            if (permissions.tokenConfigured) {
                return refused(401, "this endpoint needs the authorization token");
            }
            return refused(401, entry.route.access == ApiAccess::write
                                    ? "writing needs a token, and none is configured"
                                    : "this endpoint needs a token, and none is configured");
        }
        if (!entry.handler) {
            return refused(501, "this build does not serve that yet");
        }
        return {std::nullopt, entry.handler, *captured};
    }
    if (pathMatched) {
        return refused(405, "that endpoint does not take this method");
    }
    return refused(404, "no such endpoint");
}

ApiResponse ApiRouter::route(const ApiRequest& request, const ApiPermissions& permissions) const {
    Found found = find(request, permissions);
    if (found.refusal) {
        return std::move(*found.refusal);
    }
    ApiRequest copy = request;
    copy.id = std::move(found.id);
    return answered(found.handler, copy);
}

std::optional<ApiResponse> ApiRouter::refusal(const ApiRequest& request,
                                              const ApiPermissions& permissions) const {
    return find(request, permissions).refusal;
}

}  // namespace tovalin::core
