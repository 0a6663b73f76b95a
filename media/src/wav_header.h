// The canonical WAV header this library writes in front of 16-bit samples.
#pragma once

#include <array>
#include <cstdint>

namespace tovalin::media {

// The 44 header bytes for that many samples over all channels. The size fields are 32-bit: a
// longer file is announced as the longest a header can say.
std::array<char, 44> wavHeader(std::uint32_t sampleRate, std::uint32_t channels, std::uint64_t totalSamples);

}  // namespace tovalin::media
