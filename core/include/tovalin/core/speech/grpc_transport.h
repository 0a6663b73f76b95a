// The face of a bidirectional-streaming gRPC call, for a live recogniser that speaks gRPC rather
// than WebSocket. The core carries no transport of its own; the HTTP library implements it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovalin::core {

// What the opener of a call hears, always on the call's own thread and never under the call's
// lock: a sink may send or finish sending from inside, but must not destroy the stream there.
class IGrpcStreamSink {
public:
    virtual ~IGrpcStreamSink() = default;

    // The server's first response headers arrived.
    virtual void opened() = 0;
    // One whole received message, in order.
    virtual void message(std::string_view bytes) = 0;
    // Once at the end, unless the stream was destroyed first: a gRPC status code (0 is the
    // server's success) and its text.
    virtual void closed(int code, std::string_view text) = 0;
};

// One open call, owned by whoever opened it. Destroying it stops the call and waits for its
// thread: no sink call begins afterwards, and one already running finishes first.
class IGrpcStream {
public:
    virtual ~IGrpcStream() = default;

    // Queues one message; false once the call is ending or ended, or finishSending was called, and
    // false (the message dropped) while the server leaves too much of what came before unsent.
    virtual bool send(std::string_view message) = 0;
    // Ends the request side once everything queued has gone out; again does nothing.
    virtual void finishSending() = 0;
    // Established, and neither ended nor closing.
    virtual bool open() const = 0;
};

class IGrpcTransport {
public:
    // One call: the server's https:// address, the method path and the request metadata.
    struct Call {
        std::string address;
        std::string path;
        std::vector<std::pair<std::string, std::string>> metadata;  // sent in this order
    };

    virtual ~IGrpcTransport() = default;

    // Starts the call in the background; every later event, failures included, reaches the sink,
    // which must outlive the stream. Never null.
    virtual std::unique_ptr<IGrpcStream> open(const Call& call, IGrpcStreamSink& sink) = 0;
    // The version of the HTTP/2 library underneath; empty when unknown.
    virtual std::string libraryVersion() const = 0;
};

}  // namespace tovalin::core
