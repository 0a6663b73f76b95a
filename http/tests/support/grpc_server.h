// gRPC peers on 127.0.0.1 for the transport's tests: an HTTP/2 server over nghttp2 and OpenSSL that
// offers "h2" by ALPN and plays a script on the one stream a client opens, and `openssl s_server`
// offering only http/1.1, run as a process of its own and stopped by its pid.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "support/test_authority.h"

namespace tovalin::http::testing {

using Fields = std::vector<std::pair<std::string, std::string>>;

// One step of the server's script, played in order; a waiting step holds the rest back.
struct GrpcStep {
    enum class Kind {
        awaitRequest,   // the request's headers arrived
        awaitMessages,  // `count` request messages arrived
        awaitEnd,       // the request body ended
        headers,        // response headers, the body to follow
        trailersOnly,   // one header block that ends the stream
        data,           // one DATA frame carrying `bytes` as they are
        trailers,       // the body ends with these trailers
        end,            // the body ends without trailers
        reset,          // RST_STREAM
        hangUp,         // the connection is closed without a word
        stall,          // nothing more is read, so no more window is granted
    };
    Kind kind = Kind::awaitRequest;
    Fields fields;
    std::string bytes;
    std::size_t count = 0;
};

namespace grpcscript {
GrpcStep awaitRequest();
GrpcStep awaitMessages(std::size_t count);
GrpcStep awaitEnd();
GrpcStep headers(Fields fields = {{":status", "200"}, {"content-type", "application/grpc"}});
GrpcStep trailersOnly(Fields fields);
GrpcStep data(std::string bytes);
GrpcStep trailers(Fields fields);
GrpcStep status(int code, const std::string& message = {});  // trailers with grpc-status
GrpcStep end();
GrpcStep reset();
GrpcStep hangUp();
GrpcStep stall();
// A message as gRPC frames it, written independently of the code under test.
std::string frame(const std::string& payload);
}  // namespace grpcscript

// What the server saw of the client's stream.
struct GrpcSeen {
    Fields headers;
    std::vector<std::string> messages;
    bool requestEnded = false;
    bool connectionEnded = false;
};

class GrpcServer {
public:
    // Listens at once; serves one connection with the leaf's certificate.
    GrpcServer(const Leaf& leaf, std::vector<GrpcStep> script);
    ~GrpcServer();
    GrpcServer(const GrpcServer&) = delete;
    GrpcServer& operator=(const GrpcServer&) = delete;

    std::uint16_t port() const { return port_; }
    std::string address() const;  // https://127.0.0.1:<port>
    GrpcSeen seen() const;
    // Waits (bounded) until the test holds for what was seen.
    bool waitUntil(const std::function<bool(const GrpcSeen&)>& test,
                   std::chrono::milliseconds limit = std::chrono::seconds(5)) const;

    // Used by the HTTP/2 callbacks.
    struct Session;

private:
    void serve(const Leaf& leaf);

    std::vector<GrpcStep> script_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    GrpcSeen seen_;
    bool stopping_ = false;
    int connection_ = -1;
    std::thread worker_;
};

// A peer program run for one test: its standard input is a pipe held open (some peers end when
// it ends), its output is read through a pipe, and it is stopped by its pid.
class PeerProcess {
public:
    explicit PeerProcess(const std::vector<std::string>& arguments);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // What the program said until it said `mark`, or until it stopped or the limit passed.
    std::string readUntil(std::string_view mark, std::chrono::milliseconds limit = std::chrono::seconds(20));

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;  // kept open: a peer writing to a closed pipe would end
    std::string said_;
};

// `openssl s_server` on 127.0.0.1 with ALPN offering only http/1.1: TLS without HTTP/2.
class Http1OnlyServer {
public:
    explicit Http1OnlyServer(const Leaf& leaf);

    bool ready() const { return ready_; }
    std::string address() const { return "https://127.0.0.1:" + std::to_string(port_); }

private:
    std::uint16_t port_;
    PeerProcess process_;
    bool ready_ = false;
};

// A real gRPC server (Python's grpcio) with a generic handler at the Yandex recogniser's method:
// after the opening request it answers each request with the next of the responses, and ends the
// call with OK when the client ends its side. It sends its headers only with its first response.
class PythonGrpcPeer {
public:
    PythonGrpcPeer(const Leaf& leaf, const std::vector<std::string>& responses);

    bool ready() const { return port_ != 0; }
    std::string address() const { return "https://127.0.0.1:" + std::to_string(port_); }

private:
    PeerProcess process_;
    std::uint16_t port_ = 0;
};

}  // namespace tovalin::http::testing
