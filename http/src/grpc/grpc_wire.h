// gRPC's message framing, the same in both directions: a compressed flag byte, a 32-bit big-endian
// length, then the message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tovalin::http::grpcwire {

// The longest message this side takes in; a longer announced length ends the call rather than
// making it wait for (and hold) whatever the length field claims.
inline constexpr std::size_t kLongestMessage = 4u * 1024u * 1024u;

struct Taken {
    std::vector<std::string> messages;  // whole messages, in order
    bool compressed = false;            // a frame with a non-zero compressed flag was met
    bool oversized = false;             // a frame announced more than kLongestMessage bytes
};

// The payload framed: flag 0 (this side never compresses), its length, the payload.
std::string framed(std::string_view payload);

// Cuts every whole message from the front of the buffer. A partial message waits for more; a
// compressed or oversized frame stops the cutting and stays in the buffer.
Taken take(std::string& buffer);

}  // namespace tovalin::http::grpcwire
