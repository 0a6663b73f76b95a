#include "server/guarded_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_set>

#include "server/head_reader.h"

namespace tovalin::http {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// After a refusal or a last answer the client may still be sending; what it sends is read and
// dropped for a while, as closing on unread bytes resets the connection and can lose the answer.
constexpr milliseconds kLingerTime{1000};
constexpr std::size_t kLingerBytes = 1024 * 1024;

constexpr std::string_view kTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
constexpr std::string_view kTooSlow = "HTTP/1.1 408 Request Timeout\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
constexpr std::string_view kBusy =
    "HTTP/1.1 503 Service Unavailable\r\nRetry-After: 1\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

// Set on a worker while the library writes an answer that says the connection ends.
thread_local bool answerEndsConnection = false;

enum class Stage { head, lingering };

struct Connection {
    int socket = -1;
    Pending pending;
    Stage stage = Stage::head;
    Clock::time_point since;  // when the current stage began
    std::size_t answered = 0;
    std::size_t dropped = 0;  // bytes read and dropped while lingering
    bool ended = false;       // the client sends nothing more
};

bool waitFor(int socket, short events, milliseconds limit) {
    if (limit.count() <= 0) {
        return false;
    }
    pollfd watched{socket, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&watched, 1, static_cast<int>(limit.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

void addressOf(int socket, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? ::getpeername(socket, raw, &length) : ::getsockname(socket, raw, &length)) != 0 ||
        address.ss_family != AF_INET) {
        return;
    }
    const auto* inet = reinterpret_cast<const sockaddr_in*>(&address);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &inet->sin_addr, text, sizeof(text));
    ip = text;
    port = ntohs(inet->sin_port);
}

// The library's view of one connection: what was read ahead comes first, then the socket, each wait
// bounded by the time between pieces and by the request's deadline. Writing is allowed while the
// socket takes bytes, whether or not the client still writes.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(Connection& connection, const ConnectionLimits& limits)
        : connection_(connection), limits_(limits) {}

    void beginRequest() { deadline_ = Clock::now() + limits_.bodyTime; }

    bool is_readable() const override {
        return !connection_.pending.empty() || waitFor(connection_.socket, POLLIN, readWait());
    }

    bool is_writable() const override { return waitFor(connection_.socket, POLLOUT, limits_.pieceTime); }

    ssize_t read(char* into, size_t size) override {
        if (connection_.pending.empty() && !fill()) {
            return connection_.ended ? 0 : -1;
        }
        return static_cast<ssize_t>(connection_.pending.takeInto(into, size));
    }

    ssize_t write(const char* data, size_t size) override {
        for (;;) {
            const ssize_t sent = ::send(connection_.socket, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent >= 0) {
                return sent;
            }
            if (errno != EINTR && ((errno != EAGAIN && errno != EWOULDBLOCK) || !is_writable())) {
                return -1;
            }
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        addressOf(connection_.socket, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        addressOf(connection_.socket, false, ip, port);
    }
    socket_t socket() const override { return connection_.socket; }

private:
    milliseconds readWait() const {
        return std::min(limits_.pieceTime, std::chrono::ceil<milliseconds>(deadline_ - Clock::now()));
    }

    bool fill() {
        while (!connection_.ended && waitFor(connection_.socket, POLLIN, readWait())) {
            char buffer[16384];
            const ssize_t got = ::recv(connection_.socket, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (got > 0) {
                connection_.pending.append(buffer, static_cast<std::size_t>(got));
                return true;
            }
            if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
                connection_.ended = true;
            }
        }
        return false;
    }

    Connection& connection_;
    const ConnectionLimits& limits_;
    Clock::time_point deadline_;
};

}  // namespace

// The server's task queue: the library's accept loop hands each connection over at once, one thread
// reads heads, and the workers answer requests that have arrived whole.
class GuardedServer::Gate final : public httplib::TaskQueue {
public:
    explicit Gate(GuardedServer& server) : server_(server), limits_(server.limits_) {
        wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        reader_ = std::thread([this] { readHeads(); });
        for (std::size_t i = 0; i < limits_.workers; ++i) {
            workers_.emplace_back([this] { work(); });
        }
    }

    ~Gate() override {
        shutdown();
        ::close(wake_);
    }

    // The task is the library's call of process_and_close_socket, which only hands the socket over.
    void enqueue(std::function<void()> task) override { task(); }

    void shutdown() override {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                return;
            }
            stopping_ = true;
            // A worker waiting on its client returns at once.
            for (const int socket : inWork_) {
                ::shutdown(socket, SHUT_RDWR);
            }
        }
        wakeReader();
        workReady_.notify_all();
        reader_.join();
        for (std::thread& worker : workers_) {
            worker.join();
        }
        for (Connection& connection : incoming_) {
            ::close(connection.socket);
        }
        for (Connection& connection : ready_) {
            ::close(connection.socket);
        }
        incoming_.clear();
        ready_.clear();
    }

    void adopt(int socket) {
        Connection connection;
        connection.socket = socket;
        connection.since = Clock::now();
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                ::close(socket);
                return;
            }
            ++held_;
            incoming_.push_back(std::move(connection));
        }
        wakeReader();
    }

private:
    enum class Verdict { wait, ready, tooLarge, tooSlow, close };

    void wakeReader() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t wrote = ::write(wake_, &one, sizeof(one));
    }

    void hand(Connection connection) {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(connection));
        }
        wakeReader();
    }

    // A lingering connection no longer counts against the cap.
    void closeNow(Connection& connection) {
        ::close(connection.socket);
        if (connection.stage != Stage::lingering) {
            std::lock_guard lock(mutex_);
            --held_;
        }
    }

    // Sends a last word, if any, and reads on for a while so that it is not lost.
    void linger(Connection& connection, std::string_view lastWord) {
        if (!lastWord.empty()) {
            [[maybe_unused]] const ssize_t sent =
                ::send(connection.socket, lastWord.data(), lastWord.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        ::shutdown(connection.socket, SHUT_WR);
        connection.stage = Stage::lingering;
        connection.since = Clock::now();
        std::lock_guard lock(mutex_);
        --held_;
    }

    // Past the cap, the connections that have waited longest for their heads are told to come back
    // later: closed at once, one whose request was already sent would be reset and learn nothing.
    // Past as many lingering ones again, the oldest of those ends at once.
    void giveWay(std::list<Connection>& waiting, std::size_t excess) {
        const auto oldestIn = [&waiting](Stage stage) {
            auto oldest = waiting.end();
            for (auto it = waiting.begin(); it != waiting.end(); ++it) {
                if (it->stage == stage && (oldest == waiting.end() || it->since < oldest->since)) {
                    oldest = it;
                }
            }
            return oldest;
        };
        for (; excess > 0; --excess) {
            const auto oldest = oldestIn(Stage::head);
            if (oldest == waiting.end()) {
                break;
            }
            linger(*oldest, kBusy);
        }
        auto lingering = static_cast<std::size_t>(std::count_if(
            waiting.begin(), waiting.end(), [](const Connection& c) { return c.stage == Stage::lingering; }));
        for (; lingering > limits_.connections; --lingering) {
            const auto oldest = oldestIn(Stage::lingering);
            closeNow(*oldest);
            waiting.erase(oldest);
        }
    }

    Verdict judge(const Connection& connection, Clock::time_point now) const {
        if (connection.stage == Stage::lingering) {
            const bool done =
                connection.ended || connection.dropped > kLingerBytes || now >= connection.since + kLingerTime;
            return done ? Verdict::close : Verdict::wait;
        }
        const std::string_view bytes = connection.pending.unread();
        const bool late = now >= connection.since + limits_.headTime;
        const std::size_t end = headEnd(bytes);
        if (end != std::string_view::npos && end <= limits_.headCap) {
            const std::size_t wanted = end + bodyToAwait(bytes.substr(0, end), limits_.bodyAhead);
            if (bytes.size() >= wanted || connection.ended) {
                return Verdict::ready;
            }
            return late ? Verdict::tooSlow : Verdict::wait;
        }
        if (end != std::string_view::npos || bytes.size() > limits_.headCap) {
            return Verdict::tooLarge;
        }
        if (connection.ended) {
            return Verdict::close;
        }
        if (late) {
            // An idle connection simply ends; one whose head was on its way is told why.
            return bytes.empty() ? Verdict::close : Verdict::tooSlow;
        }
        return Verdict::wait;
    }

    void readSome(Connection& connection) {
        char buffer[16384];
        std::size_t room = sizeof(buffer);
        if (connection.stage == Stage::head) {
            const std::size_t most = limits_.headCap + limits_.bodyAhead + 1;
            room = std::min(room, most - std::min(most - 1, connection.pending.unread().size()));
        }
        const ssize_t got = ::recv(connection.socket, buffer, room, MSG_DONTWAIT);
        if (got > 0 && connection.stage == Stage::head) {
            connection.pending.append(buffer, static_cast<std::size_t>(got));
        } else if (got > 0) {
            connection.dropped += static_cast<std::size_t>(got);
        } else if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
            connection.ended = true;
        }
    }

    void readHeads() {
        std::list<Connection> waiting;
        std::vector<pollfd> watched;
        std::vector<Connection*> watchedConnections;
        for (;;) {
            std::size_t excess = 0;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) {
                    break;
                }
                for (Connection& connection : incoming_) {
                    waiting.push_back(std::move(connection));
                }
                incoming_.clear();
                excess = held_ > limits_.connections ? held_ - limits_.connections : 0;
            }
            giveWay(waiting, excess);
            const Clock::time_point now = Clock::now();
            Clock::time_point wakeAt = now + std::chrono::hours(1);
            watched.assign(1, pollfd{wake_, POLLIN, 0});
            watchedConnections.clear();
            for (auto it = waiting.begin(); it != waiting.end();) {
                switch (judge(*it, now)) {
                    case Verdict::wait:
                        watched.push_back(pollfd{it->socket, POLLIN, 0});
                        watchedConnections.push_back(&*it);
                        wakeAt = std::min(wakeAt,
                                          it->since + (it->stage == Stage::lingering ? kLingerTime : limits_.headTime));
                        ++it;
                        continue;
                    case Verdict::ready: {
                        std::lock_guard lock(mutex_);
                        ready_.push_back(std::move(*it));
                        workReady_.notify_one();
                        break;
                    }
                    case Verdict::tooLarge:
                        linger(*it, kTooLarge);
                        continue;
                    case Verdict::tooSlow:
                        linger(*it, kTooSlow);
                        continue;
                    case Verdict::close:
                        closeNow(*it);
                        break;
                }
                it = waiting.erase(it);
            }
            // Without its wake-up descriptor the reader looks for new connections often instead.
            const auto wait = std::min(std::chrono::ceil<milliseconds>(wakeAt - now),
                                       wake_ < 0 ? milliseconds(10) : milliseconds::max());
            if (::poll(watched.data(), watched.size(), static_cast<int>(wait.count())) <= 0) {
                continue;
            }
            if (watched[0].revents != 0) {
                std::uint64_t count = 0;
                [[maybe_unused]] const ssize_t got = ::read(wake_, &count, sizeof(count));
            }
            for (std::size_t i = 1; i < watched.size(); ++i) {
                if (watched[i].revents != 0) {
                    readSome(*watchedConnections[i - 1]);
                }
            }
        }
        for (Connection& connection : waiting) {
            closeNow(connection);
        }
    }

    void work() {
        for (;;) {
            Connection connection;
            {
                std::unique_lock lock(mutex_);
                workReady_.wait(lock, [this] { return stopping_ || !ready_.empty(); });
                if (stopping_) {
                    return;
                }
                connection = std::move(ready_.front());
                ready_.pop_front();
                inWork_.insert(connection.socket);
            }
            const bool keep = serve(connection);
            {
                std::lock_guard lock(mutex_);
                inWork_.erase(connection.socket);
            }
            if (keep) {
                connection.since = Clock::now();
            } else {
                linger(connection, {});
            }
            hand(std::move(connection));
        }
    }

    // Answers the requests at the front of the connection; true when it stays open for the next.
    bool serve(Connection& connection) {
        ConnectionStream stream(connection, limits_);
        try {
            for (;;) {
                const bool last = ++connection.answered >= limits_.requestsPerConnection;
                bool clientCloses = false;
                stream.beginRequest();
                if (!server_.serveOne(stream, last, clientCloses, takeAside(connection.pending)) ||
                    clientCloses || last) {
                    return false;
                }
                std::lock_guard lock(mutex_);
                if (stopping_) {
                    return false;
                }
                if (headEnd(connection.pending.unread()) == std::string_view::npos) {
                    return true;
                }
            }
        } catch (...) {
            // Nothing a request brings may end the worker.
            return false;
        }
    }

    GuardedServer& server_;
    const ConnectionLimits& limits_;
    int wake_ = -1;
    std::mutex mutex_;
    std::condition_variable workReady_;
    bool stopping_ = false;
    std::size_t held_ = 0;
    std::vector<Connection> incoming_;
    std::deque<Connection> ready_;
    std::unordered_set<int> inWork_;
    std::thread reader_;
    std::vector<std::thread> workers_;
};

GuardedServer::GuardedServer(ConnectionLimits limits) : limits_(limits) {
    new_task_queue = [this] {
        gate_ = new Gate(*this);
        return gate_;
    };
    // Seen just before the answer is written, whichever way it was made.
    set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
        answerEndsConnection = answerEndsConnection || response.get_header_value("Connection") == "close";
    });
}

GuardedServer::~GuardedServer() = default;

void GuardedServer::widenBacklog() {
    ::listen(svr_sock_, SOMAXCONN);
}

bool GuardedServer::process_and_close_socket(socket_t socket) {
    gate_->adopt(socket);
    return true;
}

bool GuardedServer::serveOne(httplib::Stream& stream, bool last, bool& clientCloses, SetAside aside) {
    answerEndsConnection = false;
    // The library answers a head it cannot read without reading the rest of it, which would then
    // be taken for the next request.
    bool headRead = false;
    const bool answered = process_request(stream, last, clientCloses, [&](httplib::Request& request) {
        headRead = true;
        for (std::string& value : aside.ranges) {
            request.headers.emplace("Range", std::move(value));
        }
        for (auto& [name, value] : aside.headers) {
            request.headers.emplace(std::move(name), std::move(value));
        }
        if (aside.target) {
            // As the library reads a target of its own size.
            request.target = std::move(*aside.target);
            const std::size_t mark = request.target.find('?');
            request.path = httplib::detail::decode_url(request.target.substr(0, mark), false);
            request.params.clear();
            if (mark != std::string::npos && mark + 1 < request.target.size()) {
                httplib::detail::parse_query_text(request.target.substr(mark + 1), request.params);
            }
        }
    });
    return answered && headRead && !answerEndsConnection;
}

}  // namespace tovalin::http
