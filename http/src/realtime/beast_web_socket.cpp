// Boost.Beast lives in this file alone: it is slow to compile.
#include "tovalin/http/beast_web_socket.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/version.hpp>
#include <openssl/ssl.h>

#include <arpa/inet.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

#include "llm/provider_answers.h"
#include "tovalin/core/foundation/http_records.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/web_address.h"
#include "tovalin/http/machine_trust.h"

namespace tovalin::http {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using core::LogLevel;
using core::WebSocketStatus;
using Clock = std::chrono::steady_clock;
using Strand = asio::strand<asio::io_context::executor_type>;

constexpr std::string_view kComponent = "websocket";
constexpr std::int64_t kDestructionWaitMs = 500;

void logLine(LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, kComponent, message);
}

// Where a ws:// or wss:// address leads.
struct Address {
    bool secure = false;
    std::string host;        // as dialled: an IPv6 literal without its brackets
    std::string hostHeader;  // the host (IPv6 in brackets), with ":port" when not the scheme's own
    std::string port;
    std::string target;  // path and query, "/" at least
    bool literal = false;
};

std::string schemeOf(const std::string& url) {
    const std::size_t colon = url.find(':');
    return colon == std::string::npos ? url : url.substr(0, colon);
}

bool isAddressLiteral(const std::string& host) {
    unsigned char bytes[16];
    return ::inet_pton(AF_INET, host.c_str(), bytes) == 1 || ::inet_pton(AF_INET6, host.c_str(), bytes) == 1;
}

std::optional<Address> addressOf(const std::string& url) {
    const std::optional<core::WebAddress> read = core::readWebAddress(url);
    // The handshake carries no credentials, so an address with some would lose them unseen.
    if (!read || (read->scheme != "ws" && read->scheme != "wss") || !read->userinfo.empty()) {
        return std::nullopt;
    }
    Address address;
    address.secure = read->secure();
    address.host = read->hostName();
    address.hostHeader = read->authority();
    address.port = std::to_string(read->port);
    address.target = read->target();
    address.literal = isAddressLiteral(address.host);
    return address;
}

// A socket that never connected: its refusal is told the moment it is made.
class RefusedWebSocket final : public core::IWebSocket {
public:
    RefusedWebSocket(core::IWebSocketSink& sink, const std::string& text) {
        logLine(LogLevel::warning, "a socket was refused before connecting: " + text);
        sink.closed(WebSocketStatus::refused, text);
    }
    bool send(std::span<const std::uint8_t>) override { return false; }
    bool sendText(std::string_view) override { return false; }
    bool open() const override { return false; }
    std::size_t waiting() const override { return 0; }
    void close(std::int64_t) override {}
};

// What a link reports to the socket that owns it, on the link's strand.
class LinkOwner {
public:
    virtual ~LinkOwner() = default;
    virtual void linkOpened(std::uint64_t generation) = 0;
    virtual void linkHeard(std::uint64_t generation, bool text, std::string_view bytes) = 0;
    virtual void linkEnded(std::uint64_t generation, WebSocketStatus status, std::string text) = 0;
};

class Link {
public:
    virtual ~Link() = default;
    virtual void start() = 0;
    // Any thread: queues one message; false when the link is not open or its queue is full.
    virtual bool take(bool binary, std::string_view bytes) = 0;
    // Any thread: the closing handshake, or the end of the attempt still connecting.
    virtual void closeFromHere() = 0;
    virtual bool isOpen() const = 0;
    virtual std::size_t waiting() const = 0;
};

struct Outgoing {
    bool binary = false;
    std::string bytes;
};

std::string httpRefusal(unsigned status, std::string_view reason) {
    std::string text = "the server answered " + std::to_string(status);
    if (!reason.empty()) {
        text += " ";
        text += reason;
    }
    return text;
}

WebSocketStatus statusOfRefusal(unsigned status) {
    if (status == 401 || status == 403) {
        return WebSocketStatus::unauthorised;
    }
    return status >= 400 ? WebSocketStatus::refused : WebSocketStatus::failed;
}

bool isDrop(const beast::error_code& error) {
    return error == asio::error::eof || error == beast::http::error::end_of_stream ||
           error == ssl::error::stream_truncated || error == asio::error::connection_reset ||
           error == asio::error::broken_pipe || error == asio::error::connection_aborted ||
           // Beast aborts the read when a write has failed the stream.
           error == asio::error::operation_aborted;
}

// A close code that says the service will not take this stream again as it stands: a policy
// violation, or one of the registered and private codes services use for refusals.
bool closeRefuses(std::uint16_t code) {
    return code == 1008 || (code >= 3000 && code <= 4999);
}

template <bool Secure>
class BeastLink final : public Link, public std::enable_shared_from_this<BeastLink<Secure>> {
    using Lowest = beast::tcp_stream;
    using Stream = std::conditional_t<Secure, websocket::stream<beast::ssl_stream<Lowest>>, websocket::stream<Lowest>>;

public:
    BeastLink(asio::io_context& context, const Address& address, const core::WebSocketEndpoint& endpoint,
              LinkOwner& owner, std::uint64_t generation)
        : strand_(asio::make_strand(context)),
          address_(address),
          endpoint_(endpoint),
          owner_(owner),
          generation_(generation),
          resolver_(strand_),
          guard_(strand_),
          stream_(makeStream()) {}

    void start() override {
        asio::post(strand_, [self = this->shared_from_this()] { self->resolve(); });
    }

    bool take(bool binary, std::string_view bytes) override {
        if (!open_.load()) {
            return false;
        }
        std::lock_guard lock(queueMutex_);
        if (waiting_.load() + bytes.size() > kMostWaitingSocketBytes) {
            if (dropped_++ == 0) {
                logLine(LogLevel::warning, "the socket to " + endpoint_.redacted() +
                                               " has too much waiting to be written; messages are dropped until it "
                                               "catches up");
            }
            return false;
        }
        queue_.push_back(Outgoing{binary, std::string(bytes)});
        waiting_ += bytes.size();
        if (!writing_) {
            writing_ = true;
            asio::post(strand_, [self = this->shared_from_this()] { self->writeNext(); });
        }
        return true;
    }

    void closeFromHere() override {
        asio::post(strand_, [self = this->shared_from_this()] { self->closeNow(); });
    }

    bool isOpen() const override { return open_.load(); }
    std::size_t waiting() const override { return waiting_.load(); }

private:
    Stream makeStream() {
        if constexpr (Secure) {
            tls_.emplace(ssl::context::tls_client);
            trustTheMachine(tls_->native_handle(), address_.host);
            return Stream(strand_, *tls_);
        } else {
            return Stream(strand_);
        }
    }

    Lowest& lowest() { return beast::get_lowest_layer(stream_); }

    void resolve() {
        if (ended_) {
            return;
        }
        if (closing_) {
            return end(WebSocketStatus::ok, "closed from here");
        }
        deadline_ = Clock::now() + std::chrono::seconds(std::max<std::int64_t>(endpoint_.handshake_timeout_s, 1));
        // The resolver keeps no time of its own.
        guard_.expires_at(deadline_);
        guard_.async_wait([self = this->shared_from_this()](beast::error_code error) {
            if (!error && !self->resolved_) {
                self->resolveTimedOut_ = true;
                self->resolver_.cancel();
            }
        });
        resolver_.async_resolve(address_.host, address_.port,
                                [self = this->shared_from_this()](beast::error_code error,
                                                                  tcp::resolver::results_type results) {
                                    self->resolved_ = true;
                                    self->guard_.cancel();
                                    self->connect(error, results);
                                });
    }

    void connect(beast::error_code error, const tcp::resolver::results_type& results) {
        if (error) {
            if (resolveTimedOut_) {
                return end(WebSocketStatus::timeout, "no address for " + address_.host + " came inside the time limit");
            }
            return endFor(error, WebSocketStatus::unreachable, "could not resolve " + address_.host);
        }
        lowest().expires_at(deadline_);
        lowest().async_connect(results, [self = this->shared_from_this()](beast::error_code failure,
                                                                          const tcp::endpoint&) {
            self->connected(failure);
        });
    }

    void connected(beast::error_code error) {
        if (error) {
            return endFor(error, WebSocketStatus::unreachable, "could not connect to " + address_.hostHeader);
        }
        if constexpr (Secure) {
            // Beast names no server by itself; an address literal is checked against the
            // certificate's IP entries and is sent as no name.
            if (!address_.literal) {
                SSL_set_tlsext_host_name(stream_.next_layer().native_handle(), address_.host.c_str());
            }
            stream_.next_layer().async_handshake(ssl::stream_base::client,
                                                 [self = this->shared_from_this()](beast::error_code failure) {
                                                     self->secured(failure);
                                                 });
        } else {
            upgrade();
        }
    }

    void secured(beast::error_code error) {
        if (error) {
            return endFor(error, WebSocketStatus::untrusted, "the TLS handshake with " + address_.hostHeader + " failed");
        }
        upgrade();
    }

    void upgrade() {
        websocket::stream_base::timeout limits = websocket::stream_base::timeout::suggested(beast::role_type::client);
        // The transport's expiry covers the upgrade too.
        limits.handshake_timeout = websocket::stream_base::none();
        limits.idle_timeout = websocket::stream_base::none();
        limits.keep_alive_pings = false;
        stream_.set_option(limits);
        stream_.set_option(websocket::stream_base::decorator([this](websocket::request_type& request) {
            for (const auto& [name, value] : endpoint_.headers) {
                request.set(core::headerSafeName(name), core::headerSafeValue(value));
            }
            if (!endpoint_.subprotocol.empty()) {
                request.set(beast::http::field::sec_websocket_protocol, core::headerSafeValue(endpoint_.subprotocol));
            }
        }));
        stream_.read_message_max(kLargestSocketMessage);
        stream_.async_handshake(response_, address_.hostHeader, address_.target,
                                [self = this->shared_from_this()](beast::error_code error) { self->upgraded(error); });
    }

    void upgraded(beast::error_code error) {
        if (error) {
            const unsigned status = response_.result_int();
            if (error == websocket::error::upgrade_declined && status != 101) {
                const auto reason = response_.reason();
                return end(statusOfRefusal(status), httpRefusal(status, std::string_view(reason.data(), reason.size())));
            }
            return endFor(error, WebSocketStatus::failed, "the WebSocket handshake with " + address_.hostHeader +
                                                               " failed");
        }
        lowest().expires_never();
        websocket::stream_base::timeout limits = websocket::stream_base::timeout::suggested(beast::role_type::client);
        limits.handshake_timeout = std::chrono::seconds(std::max<std::int64_t>(endpoint_.handshake_timeout_s, 1));
        if (endpoint_.ping_interval_s > 0) {
            // Beast pings after half the idle time without traffic and gives up after all of it.
            limits.idle_timeout = std::chrono::seconds(2 * endpoint_.ping_interval_s);
            limits.keep_alive_pings = true;
        } else {
            limits.idle_timeout = websocket::stream_base::none();
            limits.keep_alive_pings = false;
        }
        stream_.set_option(limits);
        open_ = true;
        owner_.linkOpened(generation_);
        if (closing_) {
            return closeNow();
        }
        read();
    }

    void read() {
        stream_.async_read(incoming_, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
            self->heard(error);
        });
    }

    void heard(beast::error_code error) {
        if (error) {
            return endFor(error, WebSocketStatus::failed, "the socket to " + address_.hostHeader + " failed");
        }
        const auto data = incoming_.cdata();
        owner_.linkHeard(generation_, stream_.got_text(),
                         std::string_view(static_cast<const char*>(data.data()), data.size()));
        incoming_.consume(incoming_.size());
        read();
    }

    void writeNext() {
        {
            std::lock_guard lock(queueMutex_);
            if (queue_.empty() || ended_ || closing_) {
                writing_ = false;
                return;
            }
            current_ = std::move(queue_.front());
            queue_.pop_front();
        }
        stream_.binary(current_.binary);
        stream_.async_write(asio::buffer(current_.bytes),
                            [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                                self->waiting_ -= self->current_.bytes.size();
                                if (error) {
                                    {
                                        std::lock_guard lock(self->queueMutex_);
                                        self->writing_ = false;
                                    }
                                    return self->endFor(error, WebSocketStatus::failed,
                                                        "the socket to " + self->address_.hostHeader + " failed");
                                }
                                self->writeNext();
                            });
    }

    void closeNow() {
        if (ended_) {
            return;
        }
        const bool first = !closing_;
        closing_ = true;
        if (!open_) {
            // Still connecting: the step under way ends with an abort.
            resolver_.cancel();
            beast::error_code ignored;
            lowest().socket().close(ignored);
            return;
        }
        if (first && !closeSent_) {
            closeSent_ = true;
            stream_.async_close(websocket::close_reason(websocket::close_code::normal, "going"),
                                [self = this->shared_from_this()](beast::error_code) {
                                    self->end(WebSocketStatus::ok, "closed from here");
                                });
        }
    }

    // The status a failure of the step gives: time limits, drops and a closing far end are the
    // same at every step; anything else is the step's own.
    void endFor(const beast::error_code& error, WebSocketStatus ofStep, const std::string& what) {
        if (closing_) {
            return end(WebSocketStatus::ok, "closed from here");
        }
        if (error == beast::error::timeout) {
            return end(WebSocketStatus::timeout, what + ": no answer inside the time limit");
        }
        if (error == websocket::error::closed) {
            const websocket::close_reason& reason = stream_.reason();
            std::string text = "the far end closed the socket with code " + std::to_string(reason.code);
            if (!reason.reason.empty()) {
                text += ": " + std::string(reason.reason.data(), reason.reason.size());
            }
            return end(closeRefuses(reason.code) ? WebSocketStatus::refused : WebSocketStatus::dropped, text);
        }
        if (error == websocket::error::message_too_big) {
            return end(WebSocketStatus::failed, "the far end sent a message larger than " +
                                                    std::to_string(kLargestSocketMessage) + " bytes");
        }
        if (ofStep != WebSocketStatus::untrusted && isDrop(error)) {
            return end(WebSocketStatus::dropped, "the far end dropped the connection to " + address_.hostHeader);
        }
        return end(ofStep, what + ": " + error.message());
    }

    void end(WebSocketStatus status, std::string text) {
        if (ended_) {
            return;
        }
        ended_ = true;
        open_ = false;
        resolver_.cancel();
        guard_.cancel();
        beast::error_code ignored;
        lowest().socket().shutdown(tcp::socket::shutdown_both, ignored);
        lowest().socket().close(ignored);
        if (dropped_ > 0) {
            logLine(LogLevel::warning, std::to_string(dropped_) + " messages for " + endpoint_.redacted() +
                                           " were dropped because too much was waiting to be written");
        }
        owner_.linkEnded(generation_, status, std::move(text));
    }

    Strand strand_;
    Address address_;
    const core::WebSocketEndpoint& endpoint_;
    LinkOwner& owner_;
    std::uint64_t generation_;
    tcp::resolver resolver_;
    asio::steady_timer guard_;
    std::optional<ssl::context> tls_;  // before the stream, which holds it
    Stream stream_;
    websocket::response_type response_;
    beast::flat_buffer incoming_;
    Clock::time_point deadline_;
    bool resolved_ = false;
    bool resolveTimedOut_ = false;
    bool closing_ = false;
    bool closeSent_ = false;
    bool ended_ = false;
    std::atomic<bool> open_{false};
    std::atomic<std::size_t> waiting_{0};

    std::mutex queueMutex_;  // the queue and the writing flag, taken by senders on any thread
    std::deque<Outgoing> queue_;
    bool writing_ = false;
    Outgoing current_;
    std::size_t dropped_ = 0;
};

class BeastWebSocket final : public core::IWebSocket, public LinkOwner {
public:
    BeastWebSocket(const core::WebSocketEndpoint& endpoint, const Address& address, core::IWebSocketSink& sink)
        : endpoint_(endpoint), address_(address), sink_(sink), work_(asio::make_work_guard(context_)) {
        network_ = std::thread([this] { context_.run(); });
        supervisor_ = std::thread([this] { supervise(); });
    }

    ~BeastWebSocket() override {
        close(kDestructionWaitMs);
        if (supervisor_.joinable()) {
            supervisor_.join();
        }
        {
            // The closing handshake runs on; give it what is left of the wait.
            std::unique_lock lock(mutex_);
            const bool done = changed_.wait_for(lock, std::chrono::milliseconds(kDestructionWaitMs),
                                                [this] { return endedGeneration_ == generation_; });
            if (!done) {
                logLine(LogLevel::warning,
                        "the socket to " + endpoint_.redacted() + " did not close inside its deadline");
            }
        }
        work_.reset();
        context_.stop();
        if (network_.joinable()) {
            network_.join();
        }
    }

    bool send(std::span<const std::uint8_t> message) override {
        return take(true, std::string_view(reinterpret_cast<const char*>(message.data()), message.size()));
    }

    bool sendText(std::string_view message) override { return take(false, message); }

    bool open() const override {
        std::lock_guard lock(mutex_);
        return !stop_ && link_ && link_->isOpen();
    }

    std::size_t waiting() const override {
        std::lock_guard lock(mutex_);
        return link_ ? link_->waiting() : 0;
    }

    void close(std::int64_t waitMs) override {
        std::shared_ptr<Link> link;
        {
            std::lock_guard lock(mutex_);
            if (stop_) {
                return;
            }
            stop_ = true;
            link = link_;
        }
        changed_.notify_all();
        if (link) {
            // Posted: close may be called from a sink's call on the network thread.
            link->closeFromHere();
        }
        if (waitMs <= 0) {
            return;
        }
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return told_; })) {
            logLine(LogLevel::warning, "the socket to " + endpoint_.redacted() + " did not close inside its deadline");
        }
    }

private:
    bool take(bool binary, std::string_view bytes) {
        std::shared_ptr<Link> link;
        {
            std::lock_guard lock(mutex_);
            if (stop_) {
                return false;
            }
            link = link_;
        }
        return link && link->take(binary, bytes);
    }

    void startLink() {
        std::shared_ptr<Link> link;
        {
            std::lock_guard lock(mutex_);
            if (stop_) {
                return;
            }
            ++generation_;
            if (address_.secure) {
                link = std::make_shared<BeastLink<true>>(context_, address_, endpoint_, *this, generation_);
            } else {
                link = std::make_shared<BeastLink<false>>(context_, address_, endpoint_, *this, generation_);
            }
            link_ = link;
        }
        link->start();
    }

    void linkOpened(std::uint64_t generation) override {
        {
            std::lock_guard lock(mutex_);
            if (generation != generation_ || stop_) {
                return;
            }
        }
        sink_.opened();
    }

    void linkHeard(std::uint64_t generation, bool text, std::string_view bytes) override {
        {
            std::lock_guard lock(mutex_);
            if (generation != generation_) {
                return;
            }
        }
        // Only a message proves the service took the connection: one that accepts and closes at
        // once would otherwise be retried for ever.
        attempts_ = 0;
        if (text) {
            sink_.text(bytes);
        } else {
            sink_.binary(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                       bytes.size()));
        }
    }

    void linkEnded(std::uint64_t generation, WebSocketStatus status, std::string text) override {
        {
            std::lock_guard lock(mutex_);
            endedGeneration_ = std::max(endedGeneration_, generation);
            if (generation == generation_ && !stop_) {
                pending_ = true;
                pendingStatus_ = status;
                pendingText_ = std::move(text);
            }
        }
        changed_.notify_all();
    }

    void supervise() {
        startLink();
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return pending_ || stop_; });
            if (stop_) {
                break;
            }
            pending_ = false;
            const WebSocketStatus status = pendingStatus_;
            std::string text = std::move(pendingText_);
            if (core::worthReconnecting(status) && attempts_ < endpoint_.reconnect_attempts) {
                const std::uint32_t attempt = ++attempts_;
                const std::int64_t wait = core::reconnectWait(endpoint_, attempt);
                lock.unlock();
                sink_.reconnecting(attempt, wait);
                lock.lock();
                if (changed_.wait_for(lock, std::chrono::milliseconds(wait), [this] { return stop_; })) {
                    break;
                }
                lock.unlock();
                startLink();
                lock.lock();
                continue;
            }
            const bool tell = !told_;
            lock.unlock();
            if (tell) {
                sink_.closed(status, text);
            }
            lock.lock();
            told_ = true;
            changed_.notify_all();
            return;
        }
        const bool tell = !told_;
        told_ = true;
        lock.unlock();
        if (tell) {
            sink_.closed(WebSocketStatus::cancelled, "closed from here");
        }
        changed_.notify_all();
    }

    const core::WebSocketEndpoint endpoint_;
    const Address address_;
    core::IWebSocketSink& sink_;
    asio::io_context context_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    std::thread network_;
    std::thread supervisor_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::shared_ptr<Link> link_;
    std::uint64_t generation_ = 0;
    std::uint64_t endedGeneration_ = 0;
    bool pending_ = false;
    bool stop_ = false;
    bool told_ = false;
    WebSocketStatus pendingStatus_ = WebSocketStatus::failed;
    std::string pendingText_;
    std::atomic<std::uint32_t> attempts_{0};
};

}  // namespace

std::unique_ptr<core::IWebSocket> BeastWebSocketFactory::connect(const core::WebSocketEndpoint& endpoint,
                                                                 core::IWebSocketSink& sink) {
    if (!endpoint.proxy.empty()) {
        return std::make_unique<RefusedWebSocket>(sink, "realtime recognition cannot go through an HTTP proxy yet");
    }
    if (endpoint.url.empty()) {
        return std::make_unique<RefusedWebSocket>(sink, "this recogniser has no address");
    }
    const std::string scheme = schemeOf(endpoint.url);
    const std::optional<Address> address =
        scheme == "ws" || scheme == "wss" ? addressOf(endpoint.url) : std::optional<Address>{};
    if (!address) {
        return std::make_unique<RefusedWebSocket>(sink, "the address is not a WebSocket address");
    }
    if (!address->secure && !endpoint.secret.empty() && !isLoopbackHost(address->host) &&
        !isLoopbackHost("[" + address->host + "]")) {
        return std::make_unique<RefusedWebSocket>(
            sink, "the key is sent only over wss or to this computer; the address " + scheme + "://" +
                      address->hostHeader + " uses plain ws");
    }
    return std::make_unique<BeastWebSocket>(endpoint, *address, sink);
}

std::string webSocketLibraryVersion() {
    return "Boost.Beast " + std::to_string(BOOST_VERSION / 100000) + "." + std::to_string(BOOST_VERSION / 100 % 1000) +
           "." + std::to_string(BOOST_VERSION % 100);
}

}  // namespace tovalin::http
