#include "support/grpc_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <nghttp2/nghttp2.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <deque>

#include "support/ends_with_the_test.h"
#include "support/loopback.h"

namespace tovalin::http::testing {

namespace grpcscript {
GrpcStep awaitRequest() {
    return {GrpcStep::Kind::awaitRequest, {}, {}, 0};
}
GrpcStep awaitMessages(std::size_t count) {
    return {GrpcStep::Kind::awaitMessages, {}, {}, count};
}
GrpcStep awaitEnd() {
    return {GrpcStep::Kind::awaitEnd, {}, {}, 0};
}
GrpcStep headers(Fields fields) {
    return {GrpcStep::Kind::headers, std::move(fields), {}, 0};
}
GrpcStep trailersOnly(Fields fields) {
    return {GrpcStep::Kind::trailersOnly, std::move(fields), {}, 0};
}
GrpcStep data(std::string bytes) {
    return {GrpcStep::Kind::data, {}, std::move(bytes), 0};
}
GrpcStep trailers(Fields fields) {
    return {GrpcStep::Kind::trailers, std::move(fields), {}, 0};
}
GrpcStep status(int code, const std::string& message) {
    Fields fields{{"grpc-status", std::to_string(code)}};
    if (!message.empty()) {
        fields.emplace_back("grpc-message", message);
    }
    return trailers(std::move(fields));
}
GrpcStep end() {
    return {GrpcStep::Kind::end, {}, {}, 0};
}
GrpcStep reset() {
    return {GrpcStep::Kind::reset, {}, {}, 0};
}
GrpcStep hangUp() {
    return {GrpcStep::Kind::hangUp, {}, {}, 0};
}
GrpcStep stall() {
    return {GrpcStep::Kind::stall, {}, {}, 0};
}

std::string frame(const std::string& payload) {
    const auto size = static_cast<std::uint32_t>(payload.size());
    std::string out(1, '\0');
    out.push_back(static_cast<char>(size >> 24));
    out.push_back(static_cast<char>((size >> 16) & 0xFF));
    out.push_back(static_cast<char>((size >> 8) & 0xFF));
    out.push_back(static_cast<char>(size & 0xFF));
    return out + payload;
}
}  // namespace grpcscript

// The server's side of the one connection, on its thread alone.
struct GrpcServer::Session {
    explicit Session(GrpcServer& server) : owner(server) {}

    GrpcServer& owner;
    nghttp2_session* http2 = nullptr;
    int32_t stream = -1;
    bool requestArrived = false;
    std::string inbox;
    std::deque<std::string> chunks;
    bool ending = false;
    Fields trailers;
    bool deferred = false;
    bool stalled = false;

    void note(const std::function<void(GrpcSeen&)>& change) {
        {
            std::lock_guard lock(owner.mutex_);
            change(owner.seen_);
        }
        owner.changed_.notify_all();
    }

    static std::vector<nghttp2_nv> asHeaders(const Fields& fields) {
        std::vector<nghttp2_nv> out;
        for (const auto& [name, value] : fields) {
            out.push_back({reinterpret_cast<uint8_t*>(const_cast<char*>(name.data())),
                           reinterpret_cast<uint8_t*>(const_cast<char*>(value.data())), name.size(),
                           value.size(), NGHTTP2_NV_FLAG_NONE});
        }
        return out;
    }

    static int onHeader(nghttp2_session*, const nghttp2_frame* frame, const uint8_t* name, size_t nameLength,
                        const uint8_t* value, size_t valueLength, uint8_t, void* user) {
        auto& self = *static_cast<Session*>(user);
        if (frame->hd.type == NGHTTP2_HEADERS && frame->headers.cat == NGHTTP2_HCAT_REQUEST) {
            self.stream = frame->hd.stream_id;
            self.note([&](GrpcSeen& seen) {
                seen.headers.emplace_back(std::string(reinterpret_cast<const char*>(name), nameLength),
                                          std::string(reinterpret_cast<const char*>(value), valueLength));
            });
        }
        return 0;
    }

    static int onFrame(nghttp2_session*, const nghttp2_frame* frame, void* user) {
        auto& self = *static_cast<Session*>(user);
        if (frame->hd.type == NGHTTP2_HEADERS && frame->headers.cat == NGHTTP2_HCAT_REQUEST) {
            self.requestArrived = true;
        }
        if ((frame->hd.type == NGHTTP2_HEADERS || frame->hd.type == NGHTTP2_DATA) &&
            (frame->hd.flags & NGHTTP2_FLAG_END_STREAM) != 0) {
            self.note([](GrpcSeen& seen) { seen.requestEnded = true; });
        }
        return 0;
    }

    static int onData(nghttp2_session*, uint8_t, int32_t, const uint8_t* data, size_t length, void* user) {
        auto& self = *static_cast<Session*>(user);
        self.inbox.append(reinterpret_cast<const char*>(data), length);
        while (self.inbox.size() >= 5) {
            std::uint32_t size = 0;
            for (int i = 1; i < 5; ++i) {
                size = (size << 8) | static_cast<unsigned char>(self.inbox[static_cast<std::size_t>(i)]);
            }
            if (self.inbox.size() < 5 + size) {
                break;
            }
            std::string message = self.inbox.substr(5, size);
            self.inbox.erase(0, 5 + size);
            self.note([&](GrpcSeen& seen) { seen.messages.push_back(std::move(message)); });
        }
        return 0;
    }

    // One queued chunk per call, so that every `data` step is a DATA frame of its own.
    static ssize_t readBody(nghttp2_session* http2, int32_t stream, uint8_t* buffer, size_t length,
                            uint32_t* flags, nghttp2_data_source*, void* user) {
        auto& self = *static_cast<Session*>(user);
        if (!self.chunks.empty()) {
            std::string& head = self.chunks.front();
            const std::size_t taken = std::min(head.size(), length);
            std::memcpy(buffer, head.data(), taken);
            head.erase(0, taken);
            if (head.empty()) {
                self.chunks.pop_front();
            }
            return static_cast<ssize_t>(taken);
        }
        if (self.ending) {
            *flags |= NGHTTP2_DATA_FLAG_EOF;
            if (!self.trailers.empty()) {
                *flags |= NGHTTP2_DATA_FLAG_NO_END_STREAM;
                const auto fields = asHeaders(self.trailers);
                nghttp2_submit_trailer(http2, stream, fields.data(), fields.size());
            }
            return 0;
        }
        self.deferred = true;
        return NGHTTP2_ERR_DEFERRED;
    }

    void resume() {
        if (deferred) {
            deferred = false;
            nghttp2_session_resume_data(http2, stream);
        }
    }

    // Plays one step; false when it must wait.
    bool play(const GrpcStep& step) {
        const GrpcSeen now = owner.seen();
        switch (step.kind) {
            case GrpcStep::Kind::awaitRequest:
                return requestArrived;
            case GrpcStep::Kind::awaitMessages:
                return now.messages.size() >= step.count;
            case GrpcStep::Kind::awaitEnd:
                return now.requestEnded;
            case GrpcStep::Kind::headers: {
                const auto fields = asHeaders(step.fields);
                nghttp2_data_provider body{};
                body.read_callback = &Session::readBody;
                nghttp2_submit_response(http2, stream, fields.data(), fields.size(), &body);
                return true;
            }
            case GrpcStep::Kind::trailersOnly: {
                const auto fields = asHeaders(step.fields);
                nghttp2_submit_response(http2, stream, fields.data(), fields.size(), nullptr);
                return true;
            }
            case GrpcStep::Kind::data:
                chunks.push_back(step.bytes);
                resume();
                return true;
            case GrpcStep::Kind::trailers:
            case GrpcStep::Kind::end:
                ending = true;
                trailers = step.fields;
                resume();
                return true;
            case GrpcStep::Kind::reset:
                nghttp2_submit_rst_stream(http2, NGHTTP2_FLAG_NONE, stream, NGHTTP2_CANCEL);
                return true;
            case GrpcStep::Kind::hangUp:
                return true;
            case GrpcStep::Kind::stall:
                stalled = true;
                return true;
        }
        return true;
    }
};

GrpcServer::GrpcServer(const Leaf& leaf, std::vector<GrpcStep> script) : script_(std::move(script)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listener_ >= 0 && ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::listen(listener_, 4) == 0 &&
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port_ = ntohs(address.sin_port);
    }
    worker_ = std::thread([this, leaf] { serve(leaf); });
}

GrpcServer::~GrpcServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        if (connection_ >= 0) {
            ::shutdown(connection_, SHUT_RDWR);
        }
    }
    worker_.join();
    if (listener_ >= 0) {
        ::close(listener_);
    }
}

std::string GrpcServer::address() const {
    return "https://127.0.0.1:" + std::to_string(port_);
}

GrpcSeen GrpcServer::seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

bool GrpcServer::waitUntil(const std::function<bool(const GrpcSeen&)>& test,
                           std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return test(seen_); });
}

namespace {

int chooseH2(SSL*, const unsigned char** out, unsigned char* outLength, const unsigned char* in,
             unsigned int inLength, void*) {
    return nghttp2_select_next_protocol(const_cast<unsigned char**>(out), outLength, in, inLength) == 1
               ? SSL_TLSEXT_ERR_OK
               : SSL_TLSEXT_ERR_NOACK;
}

bool writeAllTo(SSL* tls, const uint8_t* data, std::size_t length) {
    while (length > 0) {
        const int written = SSL_write(tls, data, static_cast<int>(length));
        if (written <= 0) {
            return false;
        }
        data += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

void GrpcServer::serve(const Leaf& leaf) {
    // The client may be gone by the time the server writes.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    const auto stopping = [this] {
        std::lock_guard lock(mutex_);
        return stopping_;
    };
    int connection = -1;
    while (connection < 0 && !stopping()) {
        pollfd watch{listener_, POLLIN, 0};
        if (::poll(&watch, 1, 20) > 0) {
            connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        }
    }
    if (connection < 0) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        connection_ = connection;
        if (stopping_) {
            ::shutdown(connection, SHUT_RDWR);
        }
    }
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate_chain_file(context, leaf.certificate.c_str());
    SSL_CTX_use_PrivateKey_file(context, leaf.key.c_str(), SSL_FILETYPE_PEM);
    SSL_CTX_set_alpn_select_cb(context, &chooseH2, nullptr);
    SSL* tls = SSL_new(context);
    SSL_set_fd(tls, connection);

    Session session(*this);
    nghttp2_session_callbacks* callbacks = nullptr;
    nghttp2_session_callbacks_new(&callbacks);
    nghttp2_session_callbacks_set_on_header_callback(callbacks, &Session::onHeader);
    nghttp2_session_callbacks_set_on_frame_recv_callback(callbacks, &Session::onFrame);
    nghttp2_session_callbacks_set_on_data_chunk_recv_callback(callbacks, &Session::onData);
    nghttp2_session_server_new(&session.http2, callbacks, &session);
    nghttp2_session_callbacks_del(callbacks);
    nghttp2_submit_settings(session.http2, NGHTTP2_FLAG_NONE, nullptr, 0);

    std::size_t next = 0;
    bool hungUp = false;
    if (SSL_accept(tls) == 1) {
        // Each step's frames go out before the next step, so that a reset cannot overtake them.
        const auto flush = [&] {
            const uint8_t* out = nullptr;
            ssize_t length = 0;
            bool lost = false;
            while ((length = nghttp2_session_mem_send(session.http2, &out)) > 0) {
                lost = lost || !writeAllTo(tls, out, static_cast<std::size_t>(length));
            }
            return !lost;
        };
        bool lost = false;
        while (!stopping() && !hungUp && !lost) {
            while (next < script_.size() && !hungUp && !lost && session.play(script_[next])) {
                hungUp = script_[next].kind == GrpcStep::Kind::hangUp;
                ++next;
                lost = !flush();
            }
            if (hungUp || lost || !flush()) {
                break;
            }
            if (session.stalled) {
                // What the client sends stays unread in the socket until the server is stopped.
                std::unique_lock lock(mutex_);
                changed_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopping_; });
                continue;
            }
            if (SSL_pending(tls) == 0) {
                pollfd watch{connection, POLLIN, 0};
                if (::poll(&watch, 1, 20) <= 0) {
                    continue;
                }
            }
            std::array<uint8_t, 16384> buffer{};
            const int got = SSL_read(tls, buffer.data(), static_cast<int>(buffer.size()));
            if (got <= 0 ||
                nghttp2_session_mem_recv(session.http2, buffer.data(), static_cast<std::size_t>(got)) < 0) {
                break;
            }
        }
    }
    session.note([](GrpcSeen& seen) { seen.connectionEnded = true; });
    nghttp2_session_del(session.http2);
    SSL_free(tls);
    SSL_CTX_free(context);
    {
        std::lock_guard lock(mutex_);
        connection_ = -1;
    }
    ::close(connection);
}

PeerProcess::PeerProcess(const std::vector<std::string>& arguments) {
    int output[2];
    int input[2];
    if (::pipe2(output, O_CLOEXEC) != 0) {
        return;
    }
    if (::pipe2(input, O_CLOEXEC) != 0) {
        ::close(output[0]);
        ::close(output[1]);
        return;
    }
    std::vector<char*> argv;
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t test = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) {
        tovalin::testing::endWithTheTest(test);
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(output[1], STDERR_FILENO);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(output[1]);
    ::close(input[0]);
    input_ = input[1];
    output_ = output[0];
}

PeerProcess::~PeerProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    for (const int end : {input_, output_}) {
        if (end >= 0) {
            ::close(end);
        }
    }
}

std::string PeerProcess::readUntil(std::string_view mark, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (pid_ > 0 && output_ >= 0 && said_.find(mark) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        pollfd watch{output_, POLLIN, 0};
        if (::poll(&watch, 1, 100) > 0) {
            char chunk[256];
            const ssize_t got = ::read(output_, chunk, sizeof(chunk));
            if (got <= 0) {
                break;
            }
            said_.append(chunk, static_cast<std::size_t>(got));
        }
    }
    return said_;
}

Http1OnlyServer::Http1OnlyServer(const Leaf& leaf)
    : port_(closedPort()),
      process_({"openssl", "s_server", "-accept", "127.0.0.1:" + std::to_string(port_), "-cert",
                leaf.certificate.string(), "-key", leaf.key.string(), "-alpn", "http/1.1"}) {
    // It says ACCEPT once it listens.
    ready_ = process_.readUntil("ACCEPT").find("ACCEPT") != std::string::npos;
}

namespace {

std::vector<std::string> pythonPeerArguments(const Leaf& leaf, const std::vector<std::string>& responses) {
    // Debian's interpreter, which has Debian's grpcio, whatever python3 comes first on the path.
    std::vector<std::string> arguments{"/usr/bin/python3", TOVALIN_GRPC_PEER, leaf.certificate.string(),
                                       leaf.key.string()};
    static constexpr char kDigits[] = "0123456789abcdef";
    for (const auto& response : responses) {
        std::string hex;
        for (const unsigned char byte : response) {
            hex.push_back(kDigits[byte >> 4]);
            hex.push_back(kDigits[byte & 0x0F]);
        }
        arguments.push_back(hex);
    }
    return arguments;
}

}  // namespace

PythonGrpcPeer::PythonGrpcPeer(const Leaf& leaf, const std::vector<std::string>& responses)
    : process_(pythonPeerArguments(leaf, responses)) {
    // The first line it prints is its port.
    const std::string said = process_.readUntil("\n");
    const std::size_t end = said.find('\n');
    if (end != std::string::npos && end > 0 && said.find_first_not_of("0123456789") == end) {
        port_ = static_cast<std::uint16_t>(std::stoul(said.substr(0, end)));
    }
}

}  // namespace tovalin::http::testing
