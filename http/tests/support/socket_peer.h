// A WebSocket service on 127.0.0.1 (ws, or wss with a certificate) for the live recognition tests:
// every connection takes the next plan given (the last one for every connection after it), is
// refused with an HTTP status, stalled in its handshake, or accepted and talked to by the test's
// script, and leaves a visit: the target, the handshake headers and every frame that came in.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tovalin::http::testing {

struct PeerFrame {
    bool text = true;
    std::string bytes;
};

struct PeerVisit {
    std::string target;
    std::map<std::string, std::string> headers;  // names in lower case; a repeated name keeps each value, joined
    std::vector<PeerFrame> frames;
    std::string serverName;  // the name the TLS client asked for; empty when it sent none
    int pings = 0;

    std::string header(const std::string& lowerName) const {
        const auto found = headers.find(lowerName);
        return found == headers.end() ? std::string() : found->second;
    }
    // The text frames in order.
    std::vector<std::string> texts() const;
};

// One accepted connection as the script sees it.
class PeerLink {
public:
    virtual ~PeerLink() = default;
    // The next frame; none when the client closed, the connection broke or the peer is stopping.
    virtual std::optional<PeerFrame> receive() = 0;
    virtual void sendText(const std::string& text) = 0;
    // The closing handshake with that code.
    virtual void close(std::uint16_t code, const std::string& reason) = 0;
    // The TCP connection ends without a closing handshake.
    virtual void drop() = 0;

    // Frames until one is a text containing the needle; false when none came.
    bool receiveTextWith(const std::string& needle);
    // Frames until that many binary frames have come since the call; false when they did not.
    bool receiveBinary(std::size_t count);
};

struct PeerPlan {
    int refuseWith = 0;           // an HTTP status answered to the upgrade
    bool stallHandshake = false;  // the upgrade is read and never answered
    // Run after accepting; afterwards the peer reads until the client leaves.
    std::function<void(PeerLink&)> talk;

    static PeerPlan refusing(int status) {
        PeerPlan plan;
        plan.refuseWith = status;
        return plan;
    }
    static PeerPlan stalling() {
        PeerPlan plan;
        plan.stallHandshake = true;
        return plan;
    }
};

class SocketPeer {
public:
    SocketPeer();
    SocketPeer(const std::filesystem::path& certificate, const std::filesystem::path& key);
    ~SocketPeer();

    SocketPeer(const SocketPeer&) = delete;
    SocketPeer& operator=(const SocketPeer&) = delete;

    bool start();
    void stop();
    // "ws://127.0.0.1:<port><path>", or wss, or with another host name.
    std::string url(const std::string& path = "/", const std::string& host = "127.0.0.1") const;
    std::uint16_t port() const { return port_; }

    SocketPeer& plan(PeerPlan plan);

    std::vector<PeerVisit> visits() const;
    // Waits (bounded) until that many connections have come in; true when they have.
    bool waitForVisits(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
    // Waits (bounded) until the visits so far pass the test; true when they do.
    bool waitFor(const std::function<bool(const std::vector<PeerVisit>&)>& test,
                 std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
    // Waits (bounded) until that many connections have ended; true when they have.
    bool waitForEnds(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

    struct Shared;  // what the connections' threads share with the peer

private:
    void acceptLoop();

    std::shared_ptr<Shared> shared_;
    std::filesystem::path certificate_;
    std::filesystem::path key_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::thread acceptor_;
};

}  // namespace tovalin::http::testing
