#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace tovalin::media {

// The loudness of a recording over time, one byte per bucket on a decibel scale (0 at or below
// -60 dBFS, 255 at full scale), near (channel 0) and far (channel 1) of equal length. A mono
// recording's far is a copy of near; both empty when nothing could be computed.
struct Waveform {
    std::vector<std::uint8_t> near;
    std::vector<std::uint8_t> far;

    friend bool operator==(const Waveform&, const Waveform&) = default;
};

// One bucket per 40 ms, at least 2000 and at most 90000.
std::uint32_t waveformBucketsFor(std::uint64_t lengthMs);
// The recording's path with ".peaks" appended.
std::filesystem::path waveformCacheFor(const std::filesystem::path& recording);
Waveform waveformOf(std::span<const std::int16_t> samples, std::uint32_t channels, std::uint32_t sampleRate);
// The cache beside the recording, when it is whole and not older than the recording.
bool cachedWaveform(const std::filesystem::path& recording, Waveform& waveform);
// From the cache, else computed from the MP3 file and cached for next time.
bool waveformFor(const std::filesystem::path& recording, Waveform& waveform);
// Removes the cache of a recording whose audio is gone; true when there is none left.
bool removeWaveformCache(const std::filesystem::path& recording);

}  // namespace tovalin::media
