#include "grpc/grpc_wire.h"

#include <cstdint>

namespace tovalin::http::grpcwire {

namespace {

constexpr std::size_t kPrefix = 5;

}  // namespace

std::string framed(std::string_view payload) {
    const auto length = static_cast<std::uint32_t>(payload.size());
    std::string out;
    out.reserve(kPrefix + payload.size());
    out.push_back('\0');
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((length >> shift) & 0xFFu));
    }
    out.append(payload);
    return out;
}

Taken take(std::string& buffer) {
    Taken taken;
    std::size_t at = 0;
    while (buffer.size() - at >= kPrefix) {
        if (buffer[at] != '\0') {
            taken.compressed = true;
            break;
        }
        std::uint32_t length = 0;
        for (std::size_t i = 1; i < kPrefix; ++i) {
            length = (length << 8) | static_cast<unsigned char>(buffer[at + i]);
        }
        if (length > kLongestMessage) {
            taken.oversized = true;
            break;
        }
        if (buffer.size() - at - kPrefix < length) {
            break;
        }
        taken.messages.emplace_back(buffer, at + kPrefix, length);
        at += kPrefix + length;
    }
    buffer.erase(0, at);
    return taken;
}

}  // namespace tovalin::http::grpcwire
