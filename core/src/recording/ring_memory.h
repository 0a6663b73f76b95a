// Shared by the recording rings and the live audio ring of speech.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace tovalin::core {

// The next power of two at or above the request, at least 1; the rings' masks rely on it.
inline std::size_t ringSize(std::size_t requested) {
    if (requested > std::numeric_limits<std::size_t>::max() / 2 + 1) {
        throw std::length_error("ring size too large");
    }
    return std::bit_ceil(requested == 0 ? std::size_t{1} : requested);
}

// Copies into a power-of-two buffer at a free-running position, continuing at its start.
inline void copyIntoRing(std::vector<std::int16_t>& ring, std::uint64_t mask, std::uint64_t position,
                         const std::int16_t* from, std::size_t count) {
    const auto start = static_cast<std::size_t>(position & mask);
    const std::size_t head = std::min(count, ring.size() - start);
    std::copy_n(from, head, ring.data() + start);
    std::copy_n(from + head, count - head, ring.data());
}

inline void copyOutOfRing(const std::vector<std::int16_t>& ring, std::uint64_t mask, std::uint64_t position,
                          std::int16_t* to, std::size_t count) {
    const auto start = static_cast<std::size_t>(position & mask);
    const std::size_t head = std::min(count, ring.size() - start);
    std::copy_n(ring.data() + start, head, to);
    std::copy_n(ring.data(), count - head, to + head);
}

}  // namespace tovalin::core
