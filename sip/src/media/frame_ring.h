#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tovalin::sip {

// Fixed-size audio frames handed from exactly one producer thread to exactly one consumer thread
// without a lock: the bridge clock and the stack thread must never wait for each other. All memory
// is taken at construction, so neither side allocates.
class FrameRing {
public:
    FrameRing(std::size_t frameSamples, std::size_t capacityFrames)
        : frameSamples_(frameSamples), slots_(capacityFrames + 1), store_(frameSamples * (capacityFrames + 1)) {}

    std::size_t frameSamples() const { return frameSamples_; }

    // Producer only. A frame of another length is cut or padded with silence; false when full.
    bool push(std::span<const int16_t> frame) {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        const std::size_t next = (tail + 1) % slots_;
        if (next == head_.load(std::memory_order_acquire)) {
            return false;
        }
        int16_t* slot = store_.data() + tail * frameSamples_;
        const std::size_t n = std::min(frame.size(), frameSamples_);
        std::copy_n(frame.data(), n, slot);
        std::fill(slot + n, slot + frameSamples_, int16_t{0});
        tail_.store(next, std::memory_order_release);
        return true;
    }

    // Consumer only; false when empty.
    bool pop(std::span<int16_t> frame) {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) {
            return false;
        }
        const int16_t* slot = store_.data() + head * frameSamples_;
        const std::size_t n = std::min(frame.size(), frameSamples_);
        std::copy_n(slot, n, frame.data());
        std::fill(frame.begin() + static_cast<std::ptrdiff_t>(n), frame.end(), int16_t{0});
        head_.store((head + 1) % slots_, std::memory_order_release);
        return true;
    }

    // Either side; a snapshot that may be stale by the time it is read.
    std::size_t size() const {
        const std::size_t head = head_.load(std::memory_order_acquire);
        const std::size_t tail = tail_.load(std::memory_order_acquire);
        return (tail + slots_ - head) % slots_;
    }

private:
    const std::size_t frameSamples_;
    const std::size_t slots_;
    std::vector<int16_t> store_;
    std::atomic<std::size_t> head_{0};
    std::atomic<std::size_t> tail_{0};
};

}  // namespace tovalin::sip
