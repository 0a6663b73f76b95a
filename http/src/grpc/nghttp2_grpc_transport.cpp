#include "tovalin/http/nghttp2_grpc_transport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <nghttp2/nghttp2.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "grpc/grpc_wire.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/web_address.h"
#include "tovalin/core/telephony/sip_address.h"
#include "tovalin/http/machine_trust.h"
#include "transport/host_names.h"

namespace tovalin::http {

namespace {

using core::Logger;
using core::LogLevel;
using Clock = std::chrono::steady_clock;

// gRPC status codes this transport gives itself.
constexpr int kUnknown = 2;
constexpr int kResourceExhausted = 8;
constexpr int kUnimplemented = 12;
constexpr int kUnavailable = 14;

constexpr std::array<unsigned char, 3> kAlpnH2{0x02, 'h', '2'};
constexpr std::size_t kReadChunk = 16384;
constexpr int kPassMs = 50;
constexpr std::string_view kNoHttp2 = "this address does not speak HTTP/2, which gRPC requires";

// The leading decimal digits of a header value; 0 when there are none.
int leadingNumber(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || value > 100000000) {
            break;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

nghttp2_nv headerOf(const std::string& name, const std::string& value) {
    return nghttp2_nv{reinterpret_cast<uint8_t*>(const_cast<char*>(name.data())),
                      reinterpret_cast<uint8_t*>(const_cast<char*>(value.data())), name.size(), value.size(),
                      NGHTTP2_NV_FLAG_NONE};
}

int millisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, kPassMs));
}

class Stream final : public core::IGrpcStream {
public:
    Stream(core::IGrpcTransport::Call call, core::IGrpcStreamSink& sink, std::chrono::milliseconds limit)
        : call_(std::move(call)), sink_(sink), limit_(limit) {}

    ~Stream() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            if (socket_ >= 0) {
                ::shutdown(socket_, SHUT_RDWR);
            }
        }
        if (thread_.joinable()) {
            thread_.join();
        }
        if (session_ != nullptr) {
            nghttp2_session_del(session_);
        }
        if (tls_ != nullptr) {
            SSL_free(tls_);
        }
        if (context_ != nullptr) {
            SSL_CTX_free(context_);
        }
        if (socket_ >= 0) {
            ::close(socket_);
        }
        std::size_t dropped = 0;
        {
            std::lock_guard lock(mutex_);
            dropped = dropped_;
        }
        if (dropped > 0) {
            Logger::instance().log(LogLevel::warning, "realtime",
                                   "grpc: " + std::to_string(dropped) +
                                       " messages were dropped because too much was waiting to be written");
        }
    }

    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void start() {
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error& error) {
            say(kUnavailable,
                std::string("this build could not start a thread for the call: ") + error.what());
        }
    }

    bool send(std::string_view message) override {
        std::string framed = grpcwire::framed(message);
        {
            std::lock_guard lock(mutex_);
            if (stopping_ || told_ || finishing_) {
                return false;
            }
            // A server that stops granting window would otherwise let the outbox take every
            // message the caller has.
            if (waiting_ + framed.size() <= kMostWaitingGrpcBytes) {
                waiting_ += framed.size();
                outbox_.push_back(std::move(framed));
                return true;
            }
            if (dropped_++ > 0) {
                return false;
            }
        }
        Logger::instance().log(LogLevel::warning, "realtime",
                               "grpc: the recogniser has too much waiting to be written; messages are dropped "
                               "until it catches up");
        return false;
    }

    void finishSending() override {
        std::lock_guard lock(mutex_);
        finishing_ = true;
    }

    bool open() const override {
        std::lock_guard lock(mutex_);
        return established_ && !told_ && !stopping_;
    }

private:
    void run() {
        // OpenSSL writes to the socket with write(): a peer that went away must give EPIPE here,
        // not a signal that ends the program. A synchronous SIGPIPE goes to this thread alone.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

        const std::optional<core::WebAddress> url = core::readWebAddress(call_.address);
        if (!url || (url->scheme != "http" && url->scheme != "https")) {
            say(kUnavailable, "this recogniser has no address");
            return;
        }
        if (!url->secure()) {
            say(kUnimplemented, "a gRPC recogniser needs an https:// address");
            return;
        }
        authority_ = url->host;
        if (!connectTo(url->hostName(), std::to_string(url->port)) || !shakeHands(url->hostName()) ||
            !startSession()) {
            return;
        }
        {
            std::lock_guard lock(mutex_);
            established_ = true;
        }
        loop();
        tellTheOutcome();
    }

    bool connectTo(const std::string& host, const std::string& port) {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || found == nullptr) {
            if (found != nullptr) {
                ::freeaddrinfo(found);
            }
            say(kUnavailable, "this address could not be resolved");
            return false;
        }
        int connected = -1;
        for (addrinfo* each = found; each != nullptr && connected < 0 && !stopRequested();
             each = each->ai_next) {
            connected = connectOne(*each);
        }
        ::freeaddrinfo(found);
        if (connected < 0) {
            say(kUnavailable, "nothing answered at that address");
            return false;
        }
        std::lock_guard lock(mutex_);
        socket_ = connected;
        return true;
    }

    // A non-blocking connect waited on in short passes, so that destruction is noticed and the
    // whole wait stays within the limit.
    int connectOne(const addrinfo& address) {
        const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK,
                                address.ai_protocol);
        if (fd < 0) {
            return -1;
        }
        if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) {
            return fd;
        }
        if (errno == EINPROGRESS) {
            const auto deadline = Clock::now() + limit_;
            while (!stopRequested() && Clock::now() < deadline) {
                pollfd watch{fd, POLLOUT, 0};
                const int ready = ::poll(&watch, 1, millisecondsLeft(deadline));
                if (ready < 0 && errno != EINTR) {
                    break;
                }
                if (ready > 0) {
                    int error = 0;
                    socklen_t length = sizeof(error);
                    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) {
                        return fd;
                    }
                    break;
                }
            }
        }
        ::close(fd);
        return -1;
    }

    bool shakeHands(const std::string& host) {
        context_ = SSL_CTX_new(TLS_client_method());
        if (context_ == nullptr || SSL_CTX_set_min_proto_version(context_, TLS1_2_VERSION) != 1 ||
            SSL_CTX_set_alpn_protos(context_, kAlpnH2.data(), kAlpnH2.size()) != 0) {
            say(kUnavailable, "this build could not start TLS");
            return false;
        }
        Logger::instance().log(LogLevel::debug, "grpc", "certificates: " + trustTheMachine(context_, host));
        tls_ = SSL_new(context_);
        if (tls_ == nullptr || SSL_set_fd(tls_, socket_) != 1 ||
            (!isAddressLiteral(host) && SSL_set_tlsext_host_name(tls_, host.c_str()) != 1)) {
            say(kUnavailable, "this build could not start TLS");
            return false;
        }
        ERR_clear_error();
        const auto deadline = Clock::now() + limit_;
        for (;;) {
            const int result = SSL_connect(tls_);
            if (result == 1) {
                break;
            }
            const int why = SSL_get_error(tls_, result);
            if ((why != SSL_ERROR_WANT_READ && why != SSL_ERROR_WANT_WRITE) || stopRequested()) {
                // A server that offers no HTTP/2 often refuses the handshake over ALPN outright
                // rather than choosing another protocol.
                const unsigned long error = ERR_peek_error();
                say(kUnavailable, ERR_GET_REASON(error) == SSL_R_TLSV1_ALERT_NO_APPLICATION_PROTOCOL
                                      ? std::string(kNoHttp2)
                                      : handshakeFailure());
                return false;
            }
            if (Clock::now() >= deadline) {
                say(kUnavailable, "the TLS handshake with this recogniser failed: it took longer than " +
                                      std::to_string(limit_.count()) + " ms");
                return false;
            }
            pollfd watch{socket_, static_cast<short>(why == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), 0};
            ::poll(&watch, 1, millisecondsLeft(deadline));
        }
        const unsigned char* chosen = nullptr;
        unsigned int chosenLength = 0;
        SSL_get0_alpn_selected(tls_, &chosen, &chosenLength);
        if (chosenLength != 2 || std::memcmp(chosen, "h2", 2) != 0) {
            say(kUnavailable, std::string(kNoHttp2));
            return false;
        }
        return true;
    }

    static std::string handshakeFailure() {
        const unsigned long error = ERR_get_error();
        if (error == 0) {
            return "the TLS handshake with this recogniser failed";
        }
        std::array<char, 256> text{};
        ERR_error_string_n(error, text.data(), text.size());
        return std::string("the TLS handshake with this recogniser failed: ") + text.data();
    }

    bool startSession() {
        nghttp2_session_callbacks* callbacks = nullptr;
        if (nghttp2_session_callbacks_new(&callbacks) != 0) {
            say(kUnknown, "this build could not start an HTTP/2 session");
            return false;
        }
        nghttp2_session_callbacks_set_on_header_callback(callbacks, &Stream::onHeader);
        nghttp2_session_callbacks_set_on_frame_recv_callback(callbacks, &Stream::onFrame);
        nghttp2_session_callbacks_set_on_data_chunk_recv_callback(callbacks, &Stream::onData);
        nghttp2_session_callbacks_set_on_stream_close_callback(callbacks, &Stream::onClose);
        const int made = nghttp2_session_client_new(&session_, callbacks, this);
        nghttp2_session_callbacks_del(callbacks);
        if (made != 0) {
            session_ = nullptr;
            say(kUnknown, "this build could not start an HTTP/2 session");
            return false;
        }
        const std::array<nghttp2_settings_entry, 2> settings{{
            {NGHTTP2_SETTINGS_MAX_CONCURRENT_STREAMS, 1},
            {NGHTTP2_SETTINGS_INITIAL_WINDOW_SIZE, 1u << 20},
        }};
        if (nghttp2_submit_settings(session_, NGHTTP2_FLAG_NONE, settings.data(), settings.size()) != 0) {
            say(kUnknown, "this build could not configure an HTTP/2 session");
            return false;
        }
        const std::array<std::pair<std::string, std::string>, 8> fixed{{
            {":method", "POST"},
            {":scheme", "https"},
            {":authority", authority_},
            {":path", call_.path},
            {"content-type", "application/grpc"},
            {"te", "trailers"},
            {"grpc-accept-encoding", "identity"},
            {"user-agent", "tovalin/grpc"},
        }};
        // HTTP/2 carries header names in lower case only; a server resets a stream with any other.
        std::vector<std::pair<std::string, std::string>> metadata;
        for (const auto& [name, value] : call_.metadata) {
            metadata.emplace_back(lowerCase(name), value);
        }
        std::vector<nghttp2_nv> headers;
        for (const auto& [name, value] : fixed) {
            headers.push_back(headerOf(name, value));
        }
        for (const auto& [name, value] : metadata) {
            headers.push_back(headerOf(name, value));
        }
        nghttp2_data_provider body{};
        body.source.ptr = this;
        body.read_callback = &Stream::readBody;
        streamId_ = nghttp2_submit_request(session_, nullptr, headers.data(), headers.size(), &body, this);
        if (streamId_ < 0) {
            say(kUnknown, "this build could not open an HTTP/2 stream");
            return false;
        }
        return true;
    }

    void loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (stopping_ || streamEnded_ || failed_) {
                return;
            }
            if (deferred_ && (!outbox_.empty() || finishing_)) {
                deferred_ = false;
                nghttp2_session_resume_data(session_, streamId_);
            }
            lock.unlock();
            if (!writeWhatIsPending() || !readWhatArrives()) {
                return;
            }
            if (nghttp2_session_want_read(session_) == 0 && nghttp2_session_want_write(session_) == 0) {
                return;
            }
            lock.lock();
        }
    }

    bool writeWhatIsPending() {
        while (nghttp2_session_want_write(session_) != 0) {
            const uint8_t* data = nullptr;
            const ssize_t length = nghttp2_session_mem_send(session_, &data);
            if (length < 0) {
                record(kUnknown, "this HTTP/2 session could not be written");
                return false;
            }
            if (length == 0) {
                break;
            }
            if (!writeAll(data, static_cast<std::size_t>(length))) {
                record(kUnavailable, "the connection to the recogniser was lost");
                return false;
            }
        }
        return true;
    }

    // The socket does not block: a full send buffer is waited out in short passes, so that
    // destruction still gets through.
    bool writeAll(const uint8_t* data, std::size_t length) {
        while (length > 0) {
            const int written =
                SSL_write(tls_, data, static_cast<int>(std::min<std::size_t>(length, 1u << 30)));
            if (written > 0) {
                data += written;
                length -= static_cast<std::size_t>(written);
                continue;
            }
            const int why = SSL_get_error(tls_, written);
            if ((why != SSL_ERROR_WANT_READ && why != SSL_ERROR_WANT_WRITE) || stopRequested()) {
                return false;
            }
            pollfd watch{socket_, static_cast<short>(why == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), 0};
            ::poll(&watch, 1, kPassMs);
        }
        return true;
    }

    bool readWhatArrives() {
        // Bytes OpenSSL has already decrypted would not wake the poll.
        if (SSL_pending(tls_) == 0) {
            pollfd watch{socket_, POLLIN, 0};
            const int ready = ::poll(&watch, 1, kPassMs);
            if (ready < 0 && errno != EINTR) {
                record(kUnavailable, "the connection to the recogniser was lost");
                return false;
            }
            if (ready <= 0) {
                return true;
            }
        }
        std::array<uint8_t, kReadChunk> buffer{};
        const int got = SSL_read(tls_, buffer.data(), static_cast<int>(buffer.size()));
        if (got > 0) {
            if (nghttp2_session_mem_recv(session_, buffer.data(), static_cast<std::size_t>(got)) < 0) {
                record(kUnknown, "this recogniser sent something HTTP/2 could not read");
                return false;
            }
            std::lock_guard lock(mutex_);
            return !failed_;
        }
        const int why = SSL_get_error(tls_, got);
        if (why == SSL_ERROR_WANT_READ || why == SSL_ERROR_WANT_WRITE) {
            return true;
        }
        std::lock_guard lock(mutex_);
        streamEnded_ = true;
        return false;
    }

    void record(int code, std::string text) {
        std::lock_guard lock(mutex_);
        if (told_) {
            return;
        }
        failureCode_ = code;
        failureText_ = std::move(text);
        failed_ = true;
    }

    void tellTheOutcome() {
        int code = 0;
        std::string text;
        {
            std::lock_guard lock(mutex_);
            if (stopping_ || told_) {
                return;
            }
            if (failed_) {
                code = failureCode_;
                text = failureText_;
            } else if (!wrongContentType_.empty()) {
                code = kUnknown;
                text = "this address answered " + wrongContentType_ + " rather than gRPC";
            } else if (httpStatus_ != 0 && httpStatus_ != 200) {
                code = kUnknown;
                text = "this recogniser answered HTTP " + std::to_string(httpStatus_);
            } else if (hasGrpcStatus_) {
                code = grpcStatus_;
                text = grpcMessage_;
            } else if (answered_) {
                code = kUnknown;
                text = "this recogniser closed the stream without saying why";
            } else {
                code = kUnavailable;
                text = "this recogniser did not accept the stream";
            }
            told_ = true;
        }
        if (code != 0 && !text.empty()) {
            Logger::instance().log(LogLevel::warning, "realtime",
                                   "grpc: " + text + " (status " + std::to_string(code) + ")");
        }
        sink_.closed(code, text);
    }

    // Ends the call before it runs, with an outcome of this side's choosing.
    void say(int code, const std::string& text) {
        {
            std::lock_guard lock(mutex_);
            if (told_ || stopping_) {
                return;
            }
            told_ = true;
        }
        Logger::instance().log(LogLevel::warning, "realtime", "grpc: " + text);
        sink_.closed(code, text);
    }

    bool stopRequested() const {
        std::lock_guard lock(mutex_);
        return stopping_;
    }

    static int onHeader(nghttp2_session*, const nghttp2_frame* frame, const uint8_t* name, size_t nameLength,
                        const uint8_t* value, size_t valueLength, uint8_t, void* user) {
        if (frame->hd.type != NGHTTP2_HEADERS) {
            return 0;
        }
        auto& self = *static_cast<Stream*>(user);
        const std::string_view field(reinterpret_cast<const char*>(name), nameLength);
        const std::string_view text(reinterpret_cast<const char*>(value), valueLength);
        std::lock_guard lock(self.mutex_);
        if (field == "grpc-message") {
            // Percent-encoded; a '%' without two hex digits after it stands for itself.
            self.grpcMessage_ = core::percentDecoded(text);
        } else if (field == "content-type") {
            if (text.find("application/grpc") == std::string_view::npos) {
                self.wrongContentType_ = std::string(text);
            }
        } else if (field == "grpc-status") {
            self.grpcStatus_ = leadingNumber(text);
            self.hasGrpcStatus_ = true;
        } else if (field == ":status") {
            self.httpStatus_ = leadingNumber(text);
        }
        return 0;
    }

    static int onFrame(nghttp2_session*, const nghttp2_frame* frame, void* user) {
        auto& self = *static_cast<Stream*>(user);
        // The server's END_STREAM ends the call even while this side still has a body open: a
        // server need not reset the stream after its trailers, and waiting for that would hang.
        if ((frame->hd.type == NGHTTP2_HEADERS || frame->hd.type == NGHTTP2_DATA) &&
            (frame->hd.flags & NGHTTP2_FLAG_END_STREAM) != 0) {
            std::lock_guard lock(self.mutex_);
            self.streamEnded_ = true;
        }
        if (frame->hd.type != NGHTTP2_HEADERS || frame->headers.cat != NGHTTP2_HCAT_RESPONSE) {
            return 0;
        }
        {
            std::lock_guard lock(self.mutex_);
            if (self.answered_ || self.stopping_) {
                return 0;
            }
            self.answered_ = true;
        }
        self.sink_.opened();
        return 0;
    }

    static int onData(nghttp2_session*, uint8_t, int32_t, const uint8_t* data, size_t length, void* user) {
        auto& self = *static_cast<Stream*>(user);
        {
            std::lock_guard lock(self.mutex_);
            // The body of an answer that is not gRPC (an error page) is no gRPC framing: the
            // outcome names the content type or the status instead.
            const bool notGrpc =
                !self.wrongContentType_.empty() || (self.httpStatus_ != 0 && self.httpStatus_ != 200);
            if (self.failed_ || self.stopping_ || notGrpc) {
                return 0;
            }
        }
        self.inbox_.append(reinterpret_cast<const char*>(data), length);
        const grpcwire::Taken taken = grpcwire::take(self.inbox_);
        if (taken.compressed) {
            self.record(kUnknown, "the recogniser sent a compressed message and this build asked for none");
            return 0;
        }
        for (const auto& message : taken.messages) {
            if (self.stopRequested()) {
                return 0;
            }
            self.sink_.message(message);
        }
        if (taken.oversized) {
            self.record(kResourceExhausted,
                        "the recogniser sent a message longer than this build takes (4 MiB)");
        }
        return 0;
    }

    static int onClose(nghttp2_session*, int32_t, uint32_t, void* user) {
        auto& self = *static_cast<Stream*>(user);
        std::lock_guard lock(self.mutex_);
        self.streamEnded_ = true;
        return 0;
    }

    static ssize_t readBody(nghttp2_session*, int32_t, uint8_t* buffer, size_t length, uint32_t* flags,
                            nghttp2_data_source*, void* user) {
        auto& self = *static_cast<Stream*>(user);
        std::lock_guard lock(self.mutex_);
        if (self.stopping_) {
            *flags |= NGHTTP2_DATA_FLAG_EOF;
            return 0;
        }
        if (!self.outbox_.empty()) {
            const std::string& head = self.outbox_.front();
            const std::size_t taken = std::min(head.size() - self.headOffset_, length);
            std::memcpy(buffer, head.data() + self.headOffset_, taken);
            self.headOffset_ += taken;
            self.waiting_ -= taken;
            if (self.headOffset_ == head.size()) {
                self.outbox_.pop_front();
                self.headOffset_ = 0;
            }
            return static_cast<ssize_t>(taken);
        }
        if (self.finishing_) {
            *flags |= NGHTTP2_DATA_FLAG_EOF;
            return 0;
        }
        self.deferred_ = true;
        return NGHTTP2_ERR_DEFERRED;
    }

    const core::IGrpcTransport::Call call_;
    core::IGrpcStreamSink& sink_;
    const std::chrono::milliseconds limit_;
    std::string authority_;

    // Used by the stream thread alone, and freed only after it is joined.
    SSL_CTX* context_ = nullptr;
    SSL* tls_ = nullptr;
    nghttp2_session* session_ = nullptr;
    int32_t streamId_ = -1;
    std::string inbox_;

    mutable std::mutex mutex_;
    int socket_ = -1;  // set under the lock, so that destruction can shut it down
    std::deque<std::string> outbox_;
    std::size_t headOffset_ = 0;
    std::size_t waiting_ = 0;  // bytes of the outbox not yet handed to HTTP/2
    std::size_t dropped_ = 0;  // messages refused because the outbox was full
    int failureCode_ = 0;
    bool failed_ = false;
    std::string failureText_;
    int grpcStatus_ = 0;
    bool hasGrpcStatus_ = false;
    std::string grpcMessage_;
    std::string wrongContentType_;
    int httpStatus_ = 0;
    bool deferred_ = false;
    bool finishing_ = false;
    bool established_ = false;
    bool streamEnded_ = false;
    bool answered_ = false;
    bool told_ = false;
    bool stopping_ = false;

    std::thread thread_;
};

}  // namespace

Nghttp2GrpcTransport::Nghttp2GrpcTransport(std::chrono::milliseconds handshakeLimit)
    : handshakeLimit_(handshakeLimit) {}

std::unique_ptr<core::IGrpcStream> Nghttp2GrpcTransport::open(const Call& call, core::IGrpcStreamSink& sink) {
    auto stream = std::make_unique<Stream>(call, sink, handshakeLimit_);
    stream->start();
    return stream;
}

std::string Nghttp2GrpcTransport::libraryVersion() const {
    const nghttp2_info* info = nghttp2_version(0);
    return info != nullptr && info->version_str != nullptr ? std::string(info->version_str) : std::string();
}

}  // namespace tovalin::http
