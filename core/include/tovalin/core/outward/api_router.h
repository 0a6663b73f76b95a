#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/outward/api_records.h"

namespace tovalin::core {

// The captured "{id}" segment (empty when the pattern has none) when the path matches the pattern.
std::optional<std::string> matchPath(std::string_view pattern, std::string_view path);

// The table of the local web API: every handler registers its routes here, and every request is
// answered through `route`, on the server's worker threads.
class ApiRouter {
public:
    using Handler = std::function<ApiResponse(const ApiRequest&)>;

    struct Registered {
        ApiRoute route;
        Handler handler;
    };

    // Replaces the route of the same method and path in place, else appends.
    void add(ApiRoute route, Handler handler);
    // Set once before any request arrives.
    void handleRoot(Handler handler);
    void removeRoutesOf(const std::string& resource);

    std::vector<ApiRoute> routes() const;
    // The routes this caller may use, in order: the help page lists exactly these.
    std::vector<ApiRoute> visible(const ApiPermissions& permissions) const;
    // Never throws: a handler that does is logged and answered 500.
    ApiResponse route(const ApiRequest& request, const ApiPermissions& permissions) const;
    // What `route` answers a request without running any handler (this machine only, the route, its
    // area, its token), judged on the head alone, so that a refused request's body need not be read;
    // nothing when a handler would answer it.
    std::optional<ApiResponse> refusal(const ApiRequest& request, const ApiPermissions& permissions) const;

private:
    struct Found {
        std::optional<ApiResponse> refusal;
        Handler handler;
        std::string id;
    };
    Found find(const ApiRequest& request, const ApiPermissions& permissions) const;

    mutable std::mutex mutex_;
    std::vector<Registered> registered_;
    std::vector<ApiRoute> routes_;
    Handler root_;
};

}  // namespace tovalin::core
