#include "support/loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace tovalin::http::testing {

namespace {

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    return address;
}

// A TCP socket bound to 127.0.0.1 at a free port; -1 when it cannot be made.
int boundSocket(std::uint16_t& port) {
    const int made = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof(address);
    if (made < 0 || ::bind(made, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(made, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (made >= 0) {
            ::close(made);
        }
        return -1;
    }
    port = ntohs(address.sin_port);
    return made;
}

bool readable(int socket, std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
        return false;
    }
    pollfd watched{socket, POLLIN, 0};
    return ::poll(&watched, 1, static_cast<int>(left.count())) > 0;
}

}  // namespace

TestServer::TestServer() : server_(std::make_unique<httplib::Server>()) {}

TestServer::TestServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : server_(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str())), secure_(true) {}

TestServer::~TestServer() {
    if (!listener_.joinable()) {
        return;
    }
    // stop() acts only once the accept loop runs, which it tells through is_running alone.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    server_->stop();
    listener_.join();
}

// cpp-httplib is the packaged library, built without ThreadSanitizer: the first request line any of
// its servers reads builds its table of methods behind a guard that later threads pass with a check
// the sanitizer cannot see, so two servers reading their first requests at once read as a race.
// Built here, by threads joined before any server of the test starts, the table comes before them.
void TestServer::answerOneRequestFirst() {
    static std::once_flag once;
    std::call_once(once, [] {
        TestServer first;
        first.serving("/", "");
        if (first.listen()) {
            httplib::Client("127.0.0.1", first.port()).Get("/");
        }
    });
}

bool TestServer::start() {
    answerOneRequestFirst();
    return listen();
}

bool TestServer::listen() {
    server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        ++requests_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    const int bound = server_->bind_to_any_port("127.0.0.1");
    if (bound <= 0) {
        return false;
    }
    port_ = static_cast<std::uint16_t>(bound);
    listener_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
    return true;
}

TestServer& TestServer::serving(const std::string& path, const std::string& body, const std::string& type) {
    server_->Get(path, [body, type](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, type);
    });
    return *this;
}

std::string TestServer::url(const std::string& path, const std::string& host) const {
    return std::string(secure_ ? "https://" : "http://") + host + ":" + std::to_string(port_) + path;
}

SilentListener::SilentListener() {
    socket_ = boundSocket(port_);
    if (socket_ >= 0) {
        ::listen(socket_, 16);
    }
}

SilentListener::~SilentListener() {
    if (socket_ >= 0) {
        ::close(socket_);
    }
}

bool SilentListener::connectionWaiting(std::chrono::milliseconds limit) const {
    return readable(socket_, std::chrono::steady_clock::now() + limit);
}

bool SilentListener::acceptedConnectionEnds(std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    if (!readable(socket_, deadline)) {
        return false;
    }
    const int connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) {
        return false;
    }
    bool ended = false;
    while (!ended && readable(connection, deadline)) {
        char buffer[4096];
        ended = ::recv(connection, buffer, sizeof(buffer), 0) <= 0;
    }
    ::close(connection);
    return ended;
}

RawServer::RawServer(std::function<void()> afterHead) {
    socket_ = boundSocket(port_);
    if (socket_ < 0) {
        return;
    }
    ::listen(socket_, 4);
    worker_ = std::thread([this, afterHead = std::move(afterHead)] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        if (!readable(socket_, deadline)) {
            return;
        }
        const int connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            return;
        }
        char byte = 0;
        // One byte at a time, so nothing of the body is read before the head is complete.
        while (received_.find("\r\n\r\n") == std::string::npos && readable(connection, deadline) &&
               ::recv(connection, &byte, 1, 0) == 1) {
            received_ += byte;
        }
        if (afterHead) {
            afterHead();
            char ignored[65536];
            while (readable(connection, deadline) && ::recv(connection, ignored, sizeof(ignored), 0) > 0) {
            }
        } else {
            const std::size_t lengthAt = received_.find("Content-Length: ");
            const std::size_t length =
                lengthAt == std::string::npos ? 0 : std::strtoull(received_.c_str() + lengthAt + 16, nullptr, 10);
            const std::size_t wanted = received_.size() + length;
            char buffer[65536];
            while (received_.size() < wanted && readable(connection, deadline)) {
                const ssize_t got = ::recv(connection, buffer, std::min(sizeof(buffer), wanted - received_.size()), 0);
                if (got <= 0) {
                    break;
                }
                received_.append(buffer, static_cast<std::size_t>(got));
            }
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        ::close(connection);
    });
}

RawServer::~RawServer() {
    if (worker_.joinable()) {
        worker_.join();
    }
    if (socket_ >= 0) {
        ::close(socket_);
    }
}

std::string RawServer::received() {
    if (worker_.joinable()) {
        worker_.join();
    }
    return received_;
}

namespace {

bool holdsWholeAnswer(const std::string& text) {
    const std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
        return false;
    }
    const std::size_t lengthAt = text.find("Content-Length: ");
    const std::size_t length =
        lengthAt == std::string::npos || lengthAt > headEnd ? 0 : std::strtoull(text.c_str() + lengthAt + 16, nullptr, 10);
    return text.size() >= headEnd + 4 + length;
}

}  // namespace

RawAnswer rawExchange(std::uint16_t port, const std::string& bytes, bool waitForClose, std::chrono::milliseconds limit) {
    RawConnection connection(port);
    // Written while the answer is read: a server that refuses early answers before taking it all.
    std::thread writer([&connection, &bytes] { connection.write(bytes); });
    const RawAnswer answer = connection.read(waitForClose, limit);
    connection.hangUp();
    writer.join();
    return answer;
}

RawConnection::RawConnection(std::uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in address = loopback(port);
    if (socket_ >= 0 && ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(socket_);
        socket_ = -1;
    }
}

RawConnection::~RawConnection() {
    if (socket_ >= 0) {
        ::close(socket_);
    }
}

void RawConnection::write(const std::string& bytes) {
    std::size_t sent = 0;
    while (socket_ >= 0 && sent < bytes.size()) {
        const ssize_t wrote = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) {
            break;
        }
        sent += static_cast<std::size_t>(wrote);
    }
}

void RawConnection::endWriting() {
    if (socket_ >= 0) {
        ::shutdown(socket_, SHUT_WR);
    }
}

void RawConnection::hangUp() {
    if (socket_ >= 0) {
        ::shutdown(socket_, SHUT_RDWR);
    }
}

RawAnswer RawConnection::read(bool waitForClose, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const std::size_t before = answer_.text.size();
    while (socket_ >= 0 && !answer_.closedByServer &&
           (waitForClose || !holdsWholeAnswer(answer_.text.substr(before))) && readable(socket_, deadline)) {
        char buffer[65536];
        const ssize_t got = ::recv(socket_, buffer, sizeof(buffer), 0);
        if (got <= 0) {
            answer_.closedByServer = true;
            break;
        }
        answer_.text.append(buffer, static_cast<std::size_t>(got));
    }
    return answer_;
}

int statusOf(const std::string& answer) {
    if (!answer.starts_with("HTTP/1.") || answer.size() < 12) {
        return 0;
    }
    return std::atoi(answer.substr(9, 3).c_str());
}

std::uint16_t closedPort() {
    std::uint16_t port = 0;
    const int made = boundSocket(port);
    if (made >= 0) {
        ::close(made);
    }
    return port;
}

}  // namespace tovalin::http::testing
