// Peers on 127.0.0.1 for the HTTP tests, each on an ephemeral port: a cpp-httplib server (plain or
// TLS) run by the test, a listener that never answers, a one-connection raw server, and a raw
// client that writes bytes and reads whatever comes back.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace tovalin::http::testing {

class TestServer {
public:
    // Plain HTTP.
    TestServer();
    // TLS with the certificate and key.
    TestServer(const std::filesystem::path& certificate, const std::filesystem::path& key);
    ~TestServer();

    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Add routes before start.
    httplib::Server& routes() { return *server_; }
    // A route answering GET with a fixed text.
    TestServer& serving(const std::string& path, const std::string& body, const std::string& type = "text/plain");
    // Binds 127.0.0.1 (the socket listens from here on) and runs the accept loop.
    bool start();
    std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port><path>", or https, or with another host name.
    std::string url(const std::string& path = "/", const std::string& host = "127.0.0.1") const;
    // Requests the server has taken in, whatever their route.
    int requests() const { return requests_.load(); }

private:
    bool listen();
    // Once a program: one request answered by a server of its own, its threads joined.
    static void answerOneRequestFirst();

    std::unique_ptr<httplib::Server> server_;
    bool secure_ = false;
    std::thread listener_;
    std::uint16_t port_ = 0;
    std::atomic<int> requests_{0};
};

// A socket that listens on 127.0.0.1 and never accepts: connections complete in the backlog and
// nothing is ever answered.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    std::uint16_t port() const { return port_; }
    // Waits (bounded) until a connection is waiting; true when one is.
    bool connectionWaiting(std::chrono::milliseconds limit) const;
    // Accepts the waiting connection and reads until it ends (bounded); true when the far end
    // closed or reset it.
    bool acceptedConnectionEnds(std::chrono::milliseconds limit) const;

private:
    int socket_ = -1;
    std::uint16_t port_ = 0;
};

// Takes one connection and reads the request head byte by byte. Then either calls the hook and
// reads until the client goes, answering nothing; or (without a hook) reads the body the head
// announces and answers 200 with an empty body.
class RawServer {
public:
    explicit RawServer(std::function<void()> afterHead = {});
    ~RawServer();
    std::uint16_t port() const { return port_; }
    // The request's bytes as they arrived; waits (bounded) for the exchange to end.
    std::string received();

private:
    int socket_ = -1;
    std::uint16_t port_ = 0;
    std::thread worker_;
    std::string received_;
};

// Writes the bytes to 127.0.0.1:port and reads until one whole answer (by its Content-Length) has
// come, or, when told to wait for the close, until the server closes; never past the limit.
struct RawAnswer {
    std::string text;
    bool closedByServer = false;
};
RawAnswer rawExchange(std::uint16_t port, const std::string& bytes, bool waitForClose = false,
                      std::chrono::milliseconds limit = std::chrono::seconds(5));
// One connection written and read turn by turn.
class RawConnection {
public:
    explicit RawConnection(std::uint16_t port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void write(const std::string& bytes);
    // Ends this side's writing only, as a client does that has said all it will say.
    void endWriting();
    // Ends both directions, so a write blocked on a server that stopped reading returns.
    void hangUp();
    // Reads as rawExchange does, adding to what came before.
    RawAnswer read(bool waitForClose = false, std::chrono::milliseconds limit = std::chrono::seconds(5));

private:
    int socket_ = -1;
    RawAnswer answer_;
};

// The status of the first answer in the text, 0 when there is none.
int statusOf(const std::string& answer);

// A port nothing listens on right now.
std::uint16_t closedPort();

}  // namespace tovalin::http::testing
