#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "server/head_reader.h"

namespace tovalin::http {

struct ConnectionLimits {
    std::size_t headCap = 0;                 // a request's line and headers together
    std::chrono::milliseconds headTime{0};   // from connecting or the last answer to a whole head
    std::size_t bodyAhead = 0;               // a body announced up to this size comes with its head
    std::chrono::milliseconds bodyTime{0};   // for any larger body, once its head is in
    std::chrono::milliseconds pieceTime{0};  // between two pieces read or written
    std::size_t connections = 0;             // held at once
    std::size_t workers = 0;
    std::size_t requestsPerConnection = 0;
};

// cpp-httplib's server behind a reader of its own: one thread reads every request's head (and a
// small body) under a size cap and a deadline, and only a request that has wholly arrived takes a
// worker, so slow and idle clients hold no worker. Bytes read past one request stay for the next.
// It keeps the post-routing handler for itself.
class GuardedServer : public httplib::Server {
public:
    explicit GuardedServer(ConnectionLimits limits);
    ~GuardedServer() override;

    GuardedServer(const GuardedServer&) = delete;
    GuardedServer& operator=(const GuardedServer&) = delete;

    // The library listens with a backlog of 5, too few for a burst of clients; call after binding.
    void widenBacklog();

private:
    class Gate;

    bool process_and_close_socket(socket_t socket) override;
    // One request read from the stream, routed and answered by the library; false ends the
    // connection, as do an answer saying "Connection: close" and one to a head the library could not
    // read. What was set aside from the head goes back into the request before it is routed.
    bool serveOne(httplib::Stream& stream, bool last, bool& clientCloses, SetAside aside);

    ConnectionLimits limits_;
    Gate* gate_ = nullptr;  // made and owned by the library's listening loop
};

}  // namespace tovalin::http
