#include "support/socket_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/ssl.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace tovalin::http::testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

struct SocketPeer::Shared {
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::deque<PeerPlan> plans;
    std::vector<PeerVisit> visits;
    std::size_t ends = 0;
    bool stopping = false;
    std::set<int> live;
    std::vector<std::thread> threads;

    void addFrame(std::size_t visit, PeerFrame frame) {
        std::lock_guard lock(mutex);
        visits[visit].frames.push_back(std::move(frame));
        changed.notify_all();
    }
};

std::vector<std::string> PeerVisit::texts() const {
    std::vector<std::string> found;
    for (const auto& frame : frames) {
        if (frame.text) {
            found.push_back(frame.bytes);
        }
    }
    return found;
}

bool PeerLink::receiveTextWith(const std::string& needle) {
    while (auto frame = receive()) {
        if (frame->text && frame->bytes.find(needle) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool PeerLink::receiveBinary(std::size_t count) {
    std::size_t seen = 0;
    while (seen < count) {
        auto frame = receive();
        if (!frame) {
            return false;
        }
        seen += frame->text ? 0 : 1;
    }
    return true;
}

namespace {

template <typename Ws>
class WsLink final : public PeerLink {
public:
    WsLink(Ws& ws, SocketPeer::Shared& shared, std::size_t visit) : ws_(ws), shared_(shared), visit_(visit) {}

    std::optional<PeerFrame> receive() override {
        beast::flat_buffer buffer;
        beast::error_code error;
        ws_.read(buffer, error);
        if (error) {
            return std::nullopt;
        }
        PeerFrame frame{ws_.got_text(), beast::buffers_to_string(buffer.data())};
        shared_.addFrame(visit_, frame);
        return frame;
    }

    void sendText(const std::string& text) override {
        beast::error_code error;
        ws_.text(true);
        ws_.write(asio::buffer(text), error);
    }

    void close(std::uint16_t code, const std::string& reason) override {
        beast::error_code error;
        websocket::close_reason why;
        why.code = code;
        why.reason = reason;
        ws_.close(why, error);
    }

    // Ends the connection without a closing handshake, but lets what was sent arrive: closing a
    // socket with unread audio in it answers with a reset, which can cut off the last messages
    // before the client reads them. So the peer says it is done sending, reads whatever the client
    // still sends until it goes too (two seconds at most), then closes.
    void drop() override {
        auto& socket = beast::get_lowest_layer(ws_);
        beast::error_code error;
        socket.shutdown(tcp::socket::shutdown_send, error);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        char unread[4096];
        for (auto now = std::chrono::steady_clock::now(); now < deadline; now = std::chrono::steady_clock::now()) {
            pollfd waiting{socket.native_handle(), POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
            if (::poll(&waiting, 1, static_cast<int>(left) + 1) <= 0 ||
                ::recv(socket.native_handle(), unread, sizeof unread, 0) <= 0) {
                break;
            }
        }
        socket.close(error);
    }

private:
    Ws& ws_;
    SocketPeer::Shared& shared_;
    std::size_t visit_;
};

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The upgrade read, the plan followed, the visit kept.
template <typename Ws>
void serve(Ws& ws, SocketPeer::Shared& shared, const std::string& serverName) {
    beast::flat_buffer buffer;
    beast::http::request<beast::http::string_body> request;
    beast::error_code error;
    beast::http::read(ws.next_layer(), buffer, request, error);
    if (error) {
        return;
    }
    PeerPlan plan;
    std::size_t visit = 0;
    {
        std::lock_guard lock(shared.mutex);
        if (!shared.plans.empty()) {
            plan = shared.plans.front();
            if (shared.plans.size() > 1) {
                shared.plans.pop_front();
            }
        }
        PeerVisit arrived;
        arrived.target = std::string(request.target());
        arrived.serverName = serverName;
        for (const auto& field : request) {
            std::string& value = arrived.headers[lowered(std::string(field.name_string()))];
            value += value.empty() ? "" : ", ";
            value += std::string(field.value());
        }
        shared.visits.push_back(std::move(arrived));
        visit = shared.visits.size() - 1;
        shared.changed.notify_all();
    }
    if (plan.stallHandshake) {
        std::unique_lock lock(shared.mutex);
        shared.changed.wait(lock, [&] { return shared.stopping; });
        return;
    }
    if (plan.refuseWith != 0) {
        beast::http::response<beast::http::string_body> answer{static_cast<beast::http::status>(plan.refuseWith),
                                                               request.version()};
        answer.set(beast::http::field::content_type, "text/plain");
        answer.body() = "refused";
        answer.prepare_payload();
        beast::http::write(ws.next_layer(), answer, error);
        return;
    }
    ws.accept(request, error);
    if (error) {
        return;
    }
    ws.control_callback([&shared, visit](websocket::frame_type kind, beast::string_view) {
        if (kind == websocket::frame_type::ping) {
            std::lock_guard lock(shared.mutex);
            ++shared.visits[visit].pings;
            shared.changed.notify_all();
        }
    });
    WsLink<Ws> link(ws, shared, visit);
    if (plan.talk) {
        plan.talk(link);
    }
    while (link.receive()) {
    }
}

}  // namespace

SocketPeer::SocketPeer() : shared_(std::make_shared<Shared>()) {}

SocketPeer::SocketPeer(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : shared_(std::make_shared<Shared>()), certificate_(certificate), key_(key) {}

SocketPeer::~SocketPeer() {
    stop();
}

bool SocketPeer::start() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) {
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return false;
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
    return true;
}

void SocketPeer::stop() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->stopping) {
            return;
        }
        shared_->stopping = true;
        for (const int fd : shared_->live) {
            ::shutdown(fd, SHUT_RDWR);
        }
        shared_->changed.notify_all();
    }
    if (acceptor_.joinable()) {
        acceptor_.join();
    }
    {
        std::lock_guard lock(shared_->mutex);
        threads.swap(shared_->threads);
    }
    for (auto& thread : threads) {
        thread.join();
    }
    if (listener_ >= 0) {
        ::close(listener_);
        listener_ = -1;
    }
}

std::string SocketPeer::url(const std::string& path, const std::string& host) const {
    return std::string(certificate_.empty() ? "ws" : "wss") + "://" + host + ":" + std::to_string(port_) + path;
}

SocketPeer& SocketPeer::plan(PeerPlan plan) {
    std::lock_guard lock(shared_->mutex);
    shared_->plans.push_back(std::move(plan));
    return *this;
}

std::vector<PeerVisit> SocketPeer::visits() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->visits;
}

bool SocketPeer::waitForVisits(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(shared_->mutex);
    return shared_->changed.wait_for(lock, limit, [&] { return shared_->visits.size() >= count; });
}

bool SocketPeer::waitFor(const std::function<bool(const std::vector<PeerVisit>&)>& test,
                         std::chrono::milliseconds limit) const {
    std::unique_lock lock(shared_->mutex);
    return shared_->changed.wait_for(lock, limit, [&] { return test(shared_->visits); });
}

bool SocketPeer::waitForEnds(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(shared_->mutex);
    return shared_->changed.wait_for(lock, limit, [&] { return shared_->ends >= count; });
}

void SocketPeer::acceptLoop() {
    while (true) {
        {
            std::lock_guard lock(shared_->mutex);
            if (shared_->stopping) {
                return;
            }
        }
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 50) <= 0) {
            continue;
        }
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        std::lock_guard lock(shared_->mutex);
        if (shared_->stopping) {
            ::close(fd);
            return;
        }
        shared_->live.insert(fd);
        shared_->threads.emplace_back([shared = shared_, fd, certificate = certificate_, key = key_] {
            {
                asio::io_context context;
                tcp::socket socket(context);
                beast::error_code error;
                socket.assign(tcp::v4(), fd, error);
                // The connection leaves the live ones while its socket is still open: once closed, its
                // number may already be a newer connection's, which stop() must still shut down.
                const auto forget = [&] {
                    std::lock_guard lock(shared->mutex);
                    shared->live.erase(fd);
                };
                if (certificate.empty()) {
                    websocket::stream<tcp::socket> ws(std::move(socket));
                    serve(ws, *shared, {});
                    forget();
                } else {
                    ssl::context tls(ssl::context::tls_server);
                    tls.use_certificate_chain_file(certificate.string(), error);
                    tls.use_private_key_file(key.string(), ssl::context::pem, error);
                    websocket::stream<ssl::stream<tcp::socket>> ws(std::move(socket), tls);
                    ws.next_layer().handshake(ssl::stream_base::server, error);
                    if (!error) {
                        const char* name =
                            SSL_get_servername(ws.next_layer().native_handle(), TLSEXT_NAMETYPE_host_name);
                        serve(ws, *shared, name != nullptr ? name : "");
                    }
                    forget();
                }
            }
            std::lock_guard count(shared->mutex);
            ++shared->ends;
            shared->changed.notify_all();
        });
    }
}

}  // namespace tovalin::http::testing
