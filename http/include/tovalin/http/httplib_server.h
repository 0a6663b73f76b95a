#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "tovalin/core/outward/api_records.h"

namespace tovalin::http {

// Carries the local API on 127.0.0.1 only. Requests that do not name this listener in Host, that
// come from another origin, or whose body passes the cap are refused before the handler sees them.
class HttplibServer {
public:
    using Handler = std::function<core::ApiResponse(const core::ApiRequest&)>;
    // A request judged on its head alone, its body empty, before any of the body is read: an answer
    // refuses the request there and ends the connection, as its body stays unread; nothing lets the
    // body be read and the handler answer. A client that waits to be told to go on gets the refusal
    // instead.
    using HeadCheck = std::function<std::optional<core::ApiResponse>(const core::ApiRequest&)>;

    static constexpr std::uint64_t bodyCap = 16ull * 1024 * 1024;
    // A request's line and headers together; a longer head is answered 431.
    static constexpr std::size_t headCap = 64 * 1024;
    // From connecting, or from the last answer, until a whole request head has come.
    static constexpr std::chrono::seconds headTimeLimit{5};
    // Connections held at once; past it the one that has waited longest for its head is answered 503
    // with Retry-After and closed once it has read that.
    static constexpr std::size_t connectionCap = 64;

    explicit HttplibServer(Handler handler, HeadCheck headCheck = {});
    ~HttplibServer();

    HttplibServer(const HttplibServer&) = delete;
    HttplibServer& operator=(const HttplibServer&) = delete;

    // Listens on 127.0.0.1 at the port, or at a free one when it is 0; restarts when listening.
    bool start(std::uint16_t port);
    void stop();
    bool running() const;
    std::uint16_t port() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tovalin::http
