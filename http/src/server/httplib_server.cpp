#include "tovalin/http/httplib_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "server/byte_ranges.h"
#include "server/guarded_server.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::http {

namespace {

using core::Logger;
using core::LogLevel;

// More ranges than this in one header are not looked at; the whole answer goes out.
constexpr std::size_t kMostRanges = 100;

// Headers the library adds to every request it reads; a client may also send them to pose as
// someone else, so neither reaches the handler.
bool isLibraryAddition(const std::string& name) {
    for (const char* added : {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"}) {
        if (strcasecmp(name.c_str(), added) == 0) {
            return true;
        }
    }
    return false;
}

bool holdsLineBreak(const std::string& text) {
    // Read up to the first NUL, as the bytes after it never reach the wire intact either.
    const std::string_view shown(text.c_str());
    return shown.find_first_of("\r\n") != std::string_view::npos;
}

// Only a Host that names this listener as 127.0.0.1 or localhost with its port, and only from no
// origin or this very one. A page whose own name was rebound to 127.0.0.1 sends its own name here
// and is turned away; the router's rule for this machine holds too, so nothing passes here that
// the router refuses.
bool fromThisListener(const httplib::Request& request, std::uint16_t port) {
    const std::size_t origins = request.get_header_value_count("Origin");
    if (request.get_header_value_count("Host") != 1 || origins > 1) {
        return false;
    }
    const std::string host = request.get_header_value("Host");
    const std::string origin = request.get_header_value("Origin");
    core::ApiRequest named;
    named.headers.emplace_back("Host", host);
    if (origins == 1) {
        named.headers.emplace_back("Origin", origin);
    }
    const std::string suffix = ":" + std::to_string(port);
    const std::string_view name = std::string_view(host).substr(0, host.size() - suffix.size());
    return core::fromThisMachine(named) && host.ends_with(suffix) && (name == "127.0.0.1" || name == "localhost") &&
           (origins == 0 || origin == "http://" + host);
}

bool isDecimal(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The status refusing a request for how it frames its body, or for a method that is not served,
// before any of the body is read; 0 when the request may go on. A body is read only for POST, PUT
// and DELETE: on any other method it would be read as the next request.
int refusalOf(const httplib::Request& request) {
    const std::size_t lengths = request.get_header_value_count("Content-Length");
    const std::size_t codings = request.get_header_value_count("Transfer-Encoding");
    const std::string length = request.get_header_value("Content-Length");
    if (lengths > 1 || codings > 1 || (lengths == 1 && codings == 1) || (lengths == 1 && !isDecimal(length)) ||
        (codings == 1 && strcasecmp(request.get_header_value("Transfer-Encoding").c_str(), "chunked") != 0)) {
        return 400;
    }
    if (lengths == 1 && (length.size() > 19 || std::stoull(length) > HttplibServer::bodyCap)) {
        return 413;
    }
    const std::string& method = request.method;
    if (method == "PATCH" || method == "OPTIONS") {
        return 404;
    }
    if (method != "GET" && method != "HEAD" && method != "POST" && method != "PUT" && method != "DELETE") {
        return 400;
    }
    const bool carriesBody = codings == 1 || (lengths == 1 && std::stoull(length) > 0);
    return carriesBody && (method == "GET" || method == "HEAD") ? 400 : 0;
}

std::string reasonFor(int status) {
    switch (status) {
        case 403:
            return "forbidden";
        case 404:
            return "not found";
        case 413:
            return "payload too large";
        default:
            return "bad request";
    }
}

// Answers and ends the connection: the unread rest of a refused request must never be read as a
// request of its own.
void refuseAndClose(httplib::Response& response, int status) {
    response.status = status;
    response.set_header("Connection", "close");
    response.set_content("{\"error\":\"" + reasonFor(status) + "\"}", "application/json");
}

std::string rawQueryOf(const std::string& target) {
    const std::size_t mark = target.find('?');
    return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

core::ApiRequest requestFor(const httplib::Request& request, std::string body) {
    core::ApiRequest api;
    api.method = request.method;
    api.path = request.path;
    api.query = rawQueryOf(request.target);
    api.body = std::move(body);
    api.peer = request.remote_addr;
    for (const auto& [name, value] : request.headers) {
        if (!isLibraryAddition(name)) {
            api.headers.emplace_back(name, value);
        }
    }
    return api;
}

// The range a GET of a streamed answer asks for. An If-Range's validator can never match, as no
// answer carries one, so its range is not served.
RangeChoice rangeAsked(const httplib::Request& request, const core::ApiResponse& api) {
    if (api.status != 200 || request.method != "GET" || request.get_header_value_count("Range") != 1 ||
        request.has_header("If-Range")) {
        return RangeChoice{};
    }
    return chooseRange(request.get_header_value("Range"), api.streamLength, kMostRanges);
}

// Sends `length` bytes of the producer's from `first` on.
void provide(const core::ApiResponse& api, std::uint64_t first, std::uint64_t length, httplib::Response& response) {
    if (length == 0) {
        response.set_content("", api.contentType);
        return;
    }
    response.set_content_provider(
        static_cast<std::size_t>(length), api.contentType,
        [stream = api.stream, first](std::size_t offset, std::size_t asked, httplib::DataSink& sink) {
            std::string chunk;
            try {
                if (!stream(first + offset, asked, chunk)) {
                    return false;
                }
            } catch (...) {
                // Thrown on a worker outside any handler, it would end the program.
                return false;
            }
            // A producer that gives nothing would be asked again and again.
            if (chunk.empty()) {
                return false;
            }
            return sink.write(chunk.data(), std::min(chunk.size(), asked));
        });
}

void write(const httplib::Request& request, const core::ApiResponse& api, httplib::Response& response) {
    response.status = api.status;
    for (const auto& [name, value] : api.headers) {
        if (!holdsLineBreak(name) && !holdsLineBreak(value)) {
            response.set_header(name, value);
        }
    }
    if (!api.stream) {
        response.set_content(api.body, api.contentType);
        return;
    }
    const RangeChoice range = rangeAsked(request, api);
    switch (range.kind) {
        case RangeChoice::Kind::whole:
            provide(api, 0, api.streamLength, response);
            return;
        case RangeChoice::Kind::part:
            response.status = 206;
            response.set_header("Content-Range", "bytes " + std::to_string(range.first) + "-" +
                                                     std::to_string(range.first + range.length - 1) + "/" +
                                                     std::to_string(api.streamLength));
            provide(api, range.first, range.length, response);
            return;
        case RangeChoice::Kind::unsatisfiable:
            response.status = 416;
            response.set_header("Content-Range", "bytes */" + std::to_string(api.streamLength));
            return;
    }
}

// Reads the body under the cap; false when it passes the cap or cannot be read whole.
bool readBody(const httplib::Request& request, const httplib::ContentReader& reader, std::string& body,
              bool& tooLarge) {
    auto take = [&](const char* data, std::size_t length) {
        if (body.size() + length > HttplibServer::bodyCap) {
            tooLarge = true;
            return false;
        }
        body.append(data, length);
        return true;
    };
    if (!request.is_multipart_form_data()) {
        return reader(take);
    }
    // The library insists on parsing such a body into its parts; they count against the cap but
    // are not carried.
    const bool whole = reader([](const httplib::MultipartFormData&) { return true; }, take);
    body.clear();
    return whole;
}

ConnectionLimits connectionLimits() {
    ConnectionLimits limits;
    limits.headCap = HttplibServer::headCap;
    limits.headTime = HttplibServer::headTimeLimit;
    limits.bodyAhead = 64 * 1024;
    limits.bodyTime = std::chrono::seconds(10);
    limits.pieceTime = std::chrono::seconds(5);
    limits.connections = HttplibServer::connectionCap;
    limits.workers = 8;
    limits.requestsPerConnection = 100;
    return limits;
}

}  // namespace

struct HttplibServer::Impl {
    Handler handler;
    HeadCheck headCheck;
    std::unique_ptr<GuardedServer> server;
    std::thread listener;
    std::atomic<std::uint16_t> port{0};

    void answer(const httplib::Request& request, std::string body, httplib::Response& response) {
        try {
            write(request, handler(requestFor(request, std::move(body))), response);
        } catch (...) {
            // The exception's text is the program's own business, not the caller's.
            response = httplib::Response();
            response.status = 500;
        }
    }

    void route(const httplib::Request& request, httplib::Response& response) {
        answer(request, request.body, response);
    }

    int listenerRefusal(const httplib::Request& request) const {
        return fromThisListener(request, port.load()) ? refusalOf(request) : 403;
    }

    // True when the head alone refused the request, with the answer written.
    bool refusedByItsHead(const httplib::Request& request, httplib::Response& response) {
        if (!headCheck) {
            return false;
        }
        try {
            std::optional<core::ApiResponse> refused = headCheck(requestFor(request, std::string()));
            if (!refused) {
                return false;
            }
            write(request, *refused, response);
        } catch (...) {
            response = httplib::Response();
            response.status = 500;
        }
        response.set_header("Connection", "close");
        return true;
    }

    void routeWithBody(const httplib::Request& request, httplib::Response& response,
                       const httplib::ContentReader& reader) {
        // Neither a length nor chunks: a request without a body, not one that lasts until the
        // client closes.
        if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
            answer(request, std::string(), response);
            return;
        }
        if (refusedByItsHead(request, response)) {
            return;
        }
        std::string body;
        bool tooLarge = false;
        if (!readBody(request, reader, body, tooLarge)) {
            refuseAndClose(response, tooLarge ? 413 : 400);
            return;
        }
        answer(request, std::move(body), response);
    }

    std::unique_ptr<GuardedServer> makeServer() {
        auto made = std::make_unique<GuardedServer>(connectionLimits());
        made->set_keep_alive_max_count(100);
        made->set_keep_alive_timeout(5);
        made->set_read_timeout(5, 0);
        made->set_write_timeout(5, 0);
        made->set_payload_max_length(bodyCap);
        // Only SO_REUSEADDR: the library's default also shares the port, so a port another program
        // holds would be bound a second time.
        made->set_socket_options([](socket_t socket) {
            int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        });
        made->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const int refusal = listenerRefusal(request);
            if (refusal == 0) {
                return httplib::Server::HandlerResponse::Unhandled;
            }
            refuseAndClose(response, refusal);
            return httplib::Server::HandlerResponse::Handled;
        });
        // Asked before routing: the listener's own refusals come first, as they do there.
        made->set_expect_100_continue_handler(
            [this](const httplib::Request& request, httplib::Response& response) {
                if (const int refusal = listenerRefusal(request); refusal != 0) {
                    refuseAndClose(response, refusal);
                    return refusal;
                }
                const bool readsBody =
                    request.method == "POST" || request.method == "PUT" || request.method == "DELETE";
                return readsBody && refusedByItsHead(request, response) ? response.status : 100;
            });
        made->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
            response = httplib::Response();
            response.status = 500;
        });
        auto plain = [this](const httplib::Request& request, httplib::Response& response) { route(request, response); };
        auto withBody = [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) { routeWithBody(request, response, reader); };
        made->Get(".*", plain);
        made->Post(".*", withBody);
        made->Put(".*", withBody);
        made->Delete(".*", withBody);
        return made;
    }
};

HttplibServer::HttplibServer(Handler handler, HeadCheck headCheck) : impl_(std::make_unique<Impl>()) {
    impl_->handler = std::move(handler);
    impl_->headCheck = std::move(headCheck);
}

HttplibServer::~HttplibServer() {
    stop();
}

bool HttplibServer::start(std::uint16_t port) {
    if (impl_->listener.joinable()) {
        stop();
    }
    auto server = impl_->makeServer();
    int bound = -1;
    if (port != 0) {
        bound = server->bind_to_port("127.0.0.1", port) ? port : -1;
    } else {
        bound = server->bind_to_any_port("127.0.0.1");
    }
    if (bound <= 0) {
        Logger::instance().log(LogLevel::warning, "api",
                               "port " + std::to_string(port) + " is taken; the local API is not running");
        return false;
    }
    server->widenBacklog();
    impl_->server = std::move(server);
    impl_->port = static_cast<std::uint16_t>(bound);
    auto gaveUp = std::make_shared<std::atomic<bool>>(false);
    impl_->listener = std::thread([server = impl_->server.get(), gaveUp] {
        server->listen_after_bind();
        *gaveUp = true;
    });
    // The library tells of its accept loop only through is_running.
    while (!impl_->server->is_running() && !gaveUp->load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!impl_->server->is_running()) {
        impl_->listener.join();
        impl_->server.reset();
        impl_->port = 0;
        Logger::instance().log(LogLevel::warning, "api",
                               "port " + std::to_string(port) + " is taken; the local API is not running");
        return false;
    }
    Logger::instance().log(LogLevel::info, "api", "listening on 127.0.0.1:" + std::to_string(bound));
    return true;
}

void HttplibServer::stop() {
    if (!impl_->listener.joinable()) {
        return;
    }
    impl_->server->stop();
    impl_->listener.join();
    impl_->server.reset();
    impl_->port = 0;
}

bool HttplibServer::running() const {
    return impl_->port.load() != 0;
}

std::uint16_t HttplibServer::port() const {
    return impl_->port.load();
}

}  // namespace tovalin::http
