#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tovalin::sip {

// What the device layer says of one device.
struct AudioDeviceFacts {
    std::string name;
    std::uint32_t inputs = 0;
    std::uint32_t outputs = 0;

    friend bool operator==(const AudioDeviceFacts&, const AudioDeviceFacts&) = default;
};

// The machine's devices in list order (the indexes the backend's choices use).
std::vector<AudioDeviceFacts> devicesInTheStack();
std::optional<AudioDeviceFacts> deviceInTheStack(std::size_t index);

// Opens the capture and playback devices of the indexes together for the time (none when 0) on a
// bridge of its own and counts the bytes each way (16-bit mono at the streams' rate): captured,
// played. Nothing when a device is not listed or will not open. One probe runs at a time.
std::optional<std::pair<std::uint64_t, std::uint64_t>> bytesThrough(std::size_t captureIndex,
                                                                    std::size_t playbackIndex,
                                                                    std::chrono::milliseconds time);

}  // namespace tovalin::sip
