#include "media/tone_player.h"

#include <speex/speex_resampler.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace tovalin::sip {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t read16(const std::vector<char>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t read32(const std::vector<char>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(read16(bytes, at)) | static_cast<std::uint32_t>(read16(bytes, at + 2)) << 16;
}

struct WavFormat {
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
};

// The samples of the data chunk, mixed down to one channel.
std::optional<std::string> decodeWav(const std::vector<char>& bytes, std::vector<int16_t>& samples,
                                     std::uint32_t& rate) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return "not a WAV file";
    }
    std::optional<WavFormat> format;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = read32(bytes, at + 4);
        const std::size_t body = at + 8;
        const std::size_t available = std::min<std::size_t>(size, bytes.size() - body);
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && available >= 16) {
            std::uint16_t tag = read16(bytes, body);
            if (tag == kFormatExtensible && available >= 26) {
                tag = read16(bytes, body + 24);  // the sub-format's first two bytes
            }
            if (tag != kFormatPcm) {
                return "only PCM WAV files are played";
            }
            format = WavFormat{read16(bytes, body + 2), read32(bytes, body + 4), read16(bytes, body + 14)};
            if (format->channels == 0 || format->rate == 0 || (format->bits != 8 && format->bits != 16)) {
                return "only 8- and 16-bit PCM WAV files are played";
            }
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            if (!format) {
                return "the WAV file has no format before its data";
            }
            const std::size_t frameBytes = static_cast<std::size_t>(format->channels) * (format->bits / 8);
            const std::size_t frames = available / frameBytes;
            samples.resize(frames);
            for (std::size_t frame = 0; frame < frames; ++frame) {
                long sum = 0;
                for (std::size_t channel = 0; channel < format->channels; ++channel) {
                    const std::size_t offset = body + frame * frameBytes + channel * (format->bits / 8);
                    sum += format->bits == 16 ? static_cast<int16_t>(read16(bytes, offset))
                                              : (static_cast<unsigned char>(bytes[offset]) - 128) * 256;
                }
                samples[frame] = static_cast<int16_t>(sum / static_cast<long>(format->channels));
            }
            rate = format->rate;
            return std::nullopt;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1U);
    }
    return "the WAV file has no data";
}

bool resampleAll(std::vector<int16_t>& samples, std::uint32_t from, unsigned to) {
    if (from == to || samples.empty()) {
        return true;
    }
    int status = 0;
    SpeexResamplerState* resampler = speex_resampler_init(1, from, to, SPEEX_RESAMPLER_QUALITY_DEFAULT, &status);
    if (resampler == nullptr) {
        return false;
    }
    // The filter holds back its delay: silence after the file pushes the end out, and as much is
    // skipped at the start so the sound begins at once.
    const auto inLatency = static_cast<std::size_t>(speex_resampler_get_input_latency(resampler));
    const auto outLatency = static_cast<std::size_t>(speex_resampler_get_output_latency(resampler));
    const auto wanted = static_cast<std::size_t>(1ULL * samples.size() * to / from);
    std::vector<int16_t> in = std::move(samples);
    in.resize(in.size() + inLatency, 0);
    std::vector<int16_t> out(wanted + outLatency + 16, 0);
    auto inLength = static_cast<spx_uint32_t>(in.size());
    auto outLength = static_cast<spx_uint32_t>(out.size());
    speex_resampler_process_int(resampler, 0, in.data(), &inLength, out.data(), &outLength);
    speex_resampler_destroy(resampler);
    const std::size_t begin = std::min<std::size_t>(outLatency, outLength);
    const std::size_t end = std::min<std::size_t>(begin + wanted, outLength);
    samples.assign(out.begin() + static_cast<std::ptrdiff_t>(begin), out.begin() + static_cast<std::ptrdiff_t>(end));
    return !samples.empty();
}

}  // namespace

TonePlayer::TonePlayer(std::function<void()> endOfFile) : endOfFile_(std::move(endOfFile)) {}

std::optional<std::string> TonePlayer::open(const std::filesystem::path& file, bool loop, unsigned clockRate) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return "cannot open " + file.string();
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    std::uint32_t rate = 0;
    if (auto failure = decodeWav(bytes, samples_, rate)) {
        return failure;
    }
    if (samples_.empty()) {
        return "the WAV file holds no sound";
    }
    if (!resampleAll(samples_, rate, clockRate)) {
        return "cannot convert the WAV file's rate";
    }
    rate_ = clockRate;
    loop_ = loop;
    position_ = 0;
    finished_ = false;
    return std::nullopt;
}

bool TonePlayer::get(std::span<int16_t> frame) {
    if (finished_.load(std::memory_order_relaxed) || samples_.empty()) {
        return false;
    }
    std::size_t filled = 0;
    while (filled < frame.size()) {
        const std::size_t n = std::min(frame.size() - filled, samples_.size() - position_);
        std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(position_), n,
                    frame.begin() + static_cast<std::ptrdiff_t>(filled));
        filled += n;
        position_ += n;
        if (position_ < samples_.size()) {
            continue;
        }
        position_ = 0;
        if (endOfFile_) {
            endOfFile_();
        }
        if (!loop_) {
            std::fill(frame.begin() + static_cast<std::ptrdiff_t>(filled), frame.end(), int16_t{0});
            finished_.store(true);
            break;
        }
    }
    return true;
}

void TonePlayer::put(std::span<const int16_t>, bool) {}

}  // namespace tovalin::sip
