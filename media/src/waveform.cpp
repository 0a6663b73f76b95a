#include "tovalin/media/waveform.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

#include "tovalin/media/mp3_decoder.h"

namespace tovalin::media {

namespace {

constexpr std::uint32_t kMagic = 0x50454B32;  // "2KEP" as it lies on disk
constexpr std::uint32_t kFewestBuckets = 2000;
constexpr std::uint32_t kMostBuckets = 90000;
constexpr std::uint64_t kBucketMs = 40;

std::uint8_t loudness(double sumOfSquares, std::uint64_t count) {
    // Against the positive peak, so a full-scale square wave of 16-bit samples reaches 255.
    const double rms = std::sqrt(sumOfSquares / static_cast<double>(count)) / 32767.0;
    if (rms == 0.0) {
        return 0;
    }
    const double level = std::clamp((20.0 * std::log10(rms) + 60.0) / 60.0, 0.0, 1.0);
    return static_cast<std::uint8_t>(level * 255.0);
}

void putWord(std::array<char, 8>& head, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        head[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::uint32_t wordAt(const std::array<unsigned char, 8>& head, std::size_t at) {
    return static_cast<std::uint32_t>(head[at]) | static_cast<std::uint32_t>(head[at + 1]) << 8 |
           static_cast<std::uint32_t>(head[at + 2]) << 16 | static_cast<std::uint32_t>(head[at + 3]) << 24;
}

// Written under a name of its own and renamed over the cache, so a reader never meets half a file.
void writeCache(const std::filesystem::path& cache, const Waveform& waveform) {
    static std::atomic<std::uint64_t> counter{0};
    std::filesystem::path temporary = cache;
    temporary += "." + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)) + ".tmp";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        return;
    }
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (file == nullptr) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return;
    }
    std::array<char, 8> head{};
    putWord(head, 0, kMagic);
    putWord(head, 4, static_cast<std::uint32_t>(waveform.near.size()));
    bool good = std::fwrite(head.data(), 1, head.size(), file) == head.size();
    good = good && std::fwrite(waveform.near.data(), 1, waveform.near.size(), file) == waveform.near.size();
    good = good && std::fwrite(waveform.far.data(), 1, waveform.far.size(), file) == waveform.far.size();
    good = std::fclose(file) == 0 && good;
    if (!good || std::rename(temporary.c_str(), cache.c_str()) != 0) {
        ::unlink(temporary.c_str());
    }
}

// Buckets of a stream of known length, filled as the samples arrive, so a recording of any length is
// never held in memory whole. Bucket i covers the frames from m·i/e up to m·(i+1)/e, and at least one.
class PeakBuilder {
public:
    PeakBuilder(std::uint64_t frames, std::uint32_t channels, std::uint32_t sampleRate)
        : frames_(frames),
          channels_(channels),
          buckets_(sampleRate == 0 ? kFewestBuckets : waveformBucketsFor(frames * 1000 / sampleRate)) {
        waveform_.near.resize(frames_ == 0 ? 0 : buckets_);
        waveform_.far.resize(waveform_.near.size());
    }

    // Interleaved samples of whole frames, following on from the last.
    void add(std::span<const std::int16_t> samples) {
        pending_.insert(pending_.end(), samples.begin(), samples.end());
        closeBuckets(false);
    }

    // The waveform, with frames that never came counted as silence.
    Waveform finish() {
        closeBuckets(true);
        return std::move(waveform_);
    }

private:
    std::uint64_t firstOf(std::uint64_t bucket) const { return frames_ * bucket / buckets_; }

    void closeBuckets(bool last) {
        const std::uint64_t held = pending_.size() / channels_;
        for (; next_ < waveform_.near.size(); ++next_) {
            const std::uint64_t first = firstOf(next_);
            const std::uint64_t span = std::max(firstOf(next_ + 1), first + 1);
            const std::uint64_t end = std::min(span, frames_);
            if (!last && end > base_ + held) {
                break;
            }
            double near = 0.0;
            double far = 0.0;
            for (std::uint64_t frame = std::max(first, base_); frame < std::min(end, base_ + held); ++frame) {
                const std::size_t at = static_cast<std::size_t>(frame - base_) * channels_;
                near += static_cast<double>(pending_[at]) * pending_[at];
                if (channels_ >= 2) {
                    far += static_cast<double>(pending_[at + 1]) * pending_[at + 1];
                }
            }
            waveform_.near[next_] = loudness(near, span - first);
            waveform_.far[next_] = channels_ >= 2 ? loudness(far, span - first) : waveform_.near[next_];
        }
        // Frames before the next bucket's first are done with.
        const std::uint64_t keepFrom = next_ < waveform_.near.size() ? std::min(firstOf(next_), base_ + held) : base_ + held;
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>((keepFrom - base_) * channels_));
        base_ = keepFrom;
    }

    std::uint64_t frames_;
    std::uint32_t channels_;
    std::uint64_t buckets_;
    std::size_t next_ = 0;
    std::uint64_t base_ = 0;  // the frame pending_ begins with
    std::vector<std::int16_t> pending_;
    Waveform waveform_;
};

}  // namespace

std::uint32_t waveformBucketsFor(std::uint64_t lengthMs) {
    const std::uint64_t buckets = lengthMs / kBucketMs + (lengthMs % kBucketMs != 0 ? 1 : 0);
    return static_cast<std::uint32_t>(std::clamp<std::uint64_t>(buckets, kFewestBuckets, kMostBuckets));
}

std::filesystem::path waveformCacheFor(const std::filesystem::path& recording) {
    std::filesystem::path cache = recording;
    cache += ".peaks";
    return cache;
}

Waveform waveformOf(std::span<const std::int16_t> samples, std::uint32_t channels, std::uint32_t sampleRate) {
    if (channels == 0 || samples.empty() || samples.size() < channels) {
        return {};
    }
    PeakBuilder builder(samples.size() / channels, channels, sampleRate);
    builder.add(samples);
    return builder.finish();
}

bool cachedWaveform(const std::filesystem::path& recording, Waveform& waveform) {
    waveform = Waveform{};
    const std::filesystem::path cache = waveformCacheFor(recording);
    std::error_code error;
    const auto recordingTime = std::filesystem::last_write_time(recording, error);
    if (error) {
        return false;
    }
    const auto cacheTime = std::filesystem::last_write_time(cache, error);
    if (error || cacheTime < recordingTime) {
        return false;
    }
    std::ifstream in(cache, std::ios::binary);
    if (!in.is_open()) {
        return false;
    }
    std::array<unsigned char, 8> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    const std::uint32_t count = wordAt(head, 4);
    if (in.gcount() != static_cast<std::streamsize>(head.size()) || wordAt(head, 0) != kMagic ||
        count < kFewestBuckets || count > kMostBuckets) {
        return false;
    }
    std::vector<std::uint8_t> both(std::size_t{count} * 2);
    in.read(reinterpret_cast<char*>(both.data()), static_cast<std::streamsize>(both.size()));
    if (in.gcount() != static_cast<std::streamsize>(both.size())) {
        return false;
    }
    waveform.near.assign(both.begin(), both.begin() + count);
    waveform.far.assign(both.begin() + count, both.end());
    return true;
}

bool waveformFor(const std::filesystem::path& recording, Waveform& waveform) {
    if (cachedWaveform(recording, waveform)) {
        return true;
    }
    Mp3Decoder decoder;
    if (decoder.open(recording) != DecoderStatus::ok || decoder.frames() == 0) {
        return false;
    }
    PeakBuilder builder(decoder.frames(), decoder.channels(), decoder.sampleRate());
    std::vector<std::int16_t> block(std::size_t{decoder.sampleRate()} * decoder.channels());
    for (std::size_t got = decoder.read(block); got > 0; got = decoder.read(block)) {
        builder.add(std::span<const std::int16_t>(block).first(got - got % decoder.channels()));
    }
    waveform = builder.finish();
    if (waveform.near.empty()) {
        return false;
    }
    writeCache(waveformCacheFor(recording), waveform);
    return true;
}

bool removeWaveformCache(const std::filesystem::path& recording) {
    std::error_code error;
    std::filesystem::remove(waveformCacheFor(recording), error);
    return !error;
}

}  // namespace tovalin::media
