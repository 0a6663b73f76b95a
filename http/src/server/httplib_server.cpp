#include "tovalin/http/httplib_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::http {

namespace {

using core::Logger;
using core::LogLevel;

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

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Only a Host that names this listener as 127.0.0.1 or localhost with its port: a page whose own
// name was rebound to 127.0.0.1 sends its own name here and is turned away.
bool namesThisListener(std::string_view host, std::uint16_t port) {
    const std::string suffix = ":" + std::to_string(port);
    if (!host.ends_with(suffix)) {
        return false;
    }
    const std::string_view name = host.substr(0, host.size() - suffix.size());
    return name == "127.0.0.1" || equalIgnoringAsciiCase(name, "localhost");
}

// A browser names the page's origin on every cross-site request it lets through; only a page of
// this very origin may talk to the API. Programs send no Origin at all.
bool fromThisOrigin(const httplib::Request& request) {
    const std::size_t origins = request.get_header_value_count("Origin");
    if (origins == 0) {
        return true;
    }
    if (origins != 1) {
        return false;
    }
    const std::string origin = request.get_header_value("Origin");
    const std::string host = request.get_header_value("Host");
    return origin.starts_with("http://") && equalIgnoringAsciiCase(std::string_view(origin).substr(7), host);
}

// Answers and ends the connection: the unread rest of a refused request must never be read as a
// request of its own. A content provider that answers false after its bytes ends the connection.
void refuseAndClose(httplib::Response& response, int status, const std::string& reason) {
    response.status = status;
    response.set_header("Connection", "close");
    std::string body = "{\"error\":\"" + reason + "\"}";
    const std::size_t length = body.size();
    response.set_content_provider(length, "application/json",
                                  [body = std::move(body)](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data() + offset, body.size() - offset);
                                      return false;
                                  });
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
    for (const auto& [name, value] : request.headers) {
        if (!isLibraryAddition(name)) {
            api.headers.emplace_back(name, value);
        }
    }
    return api;
}

void write(const core::ApiResponse& api, httplib::Response& response) {
    if (!api.stream || api.status != 200) {
        response.status = api.status;
    }
    for (const auto& [name, value] : api.headers) {
        if (!holdsLineBreak(name) && !holdsLineBreak(value)) {
            response.set_header(name, value);
        }
    }
    if (!api.stream) {
        response.set_content(api.body, api.contentType);
        return;
    }
    // The library asks for ranges too, and answers 206 for them by itself.
    response.set_content_provider(static_cast<std::size_t>(api.streamLength), api.contentType,
                                  [stream = api.stream](std::size_t offset, std::size_t length,
                                                        httplib::DataSink& sink) {
                                      std::string chunk;
                                      try {
                                          if (!stream(offset, length, chunk)) {
                                              return false;
                                          }
                                      } catch (...) {
                                          // Thrown on a worker outside any handler, it would end the program.
                                          return false;
                                      }
                                      return sink.write(chunk.data(), chunk.size());
                                  });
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

}  // namespace

struct HttplibServer::Impl {
    Handler handler;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    std::atomic<std::uint16_t> port{0};

    void answer(const httplib::Request& request, std::string body, httplib::Response& response) {
        try {
            write(handler(requestFor(request, std::move(body))), response);
        } catch (...) {
            // The exception's text is the program's own business, not the caller's.
            response = httplib::Response();
            response.status = 500;
        }
    }

    void route(const httplib::Request& request, httplib::Response& response) { answer(request, request.body, response); }

    void routeWithBody(const httplib::Request& request, httplib::Response& response,
                       const httplib::ContentReader& reader) {
        if (request.get_header_value<std::uint64_t>("Content-Length") > bodyCap) {
            refuseAndClose(response, 413, "payload too large");
            return;
        }
        std::string body;
        bool tooLarge = false;
        if (!readBody(request, reader, body, tooLarge)) {
            refuseAndClose(response, tooLarge ? 413 : 400, tooLarge ? "payload too large" : "bad request");
            return;
        }
        answer(request, std::move(body), response);
    }

    std::unique_ptr<httplib::Server> makeServer() {
        auto made = std::make_unique<httplib::Server>();
        made->set_keep_alive_max_count(100);
        made->set_keep_alive_timeout(5);
        made->set_read_timeout(5, 0);
        made->set_write_timeout(5, 0);
        // Only SO_REUSEADDR: the library's default also shares the port, so a port another program
        // holds would be bound a second time.
        made->set_socket_options([](socket_t socket) {
            int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        });
        made->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const bool oneHost = request.get_header_value_count("Host") == 1;
            if (oneHost && namesThisListener(request.get_header_value("Host"), port.load()) &&
                fromThisOrigin(request)) {
                return httplib::Server::HandlerResponse::Unhandled;
            }
            refuseAndClose(response, 403, "forbidden");
            return httplib::Server::HandlerResponse::Handled;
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

HttplibServer::HttplibServer(Handler handler) : impl_(std::make_unique<Impl>()) {
    impl_->handler = std::move(handler);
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
