#include "tovalin/media/wav_files.h"

#include <speex/speex_resampler.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <new>
#include <span>
#include <system_error>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/media/mp3_encoder.h"
#include "tovalin/media/sound_tags.h"
#include "wav_header.h"

namespace tovalin::media {

namespace {

constexpr std::uint16_t kIntegerPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kAlaw = 6;
constexpr std::uint16_t kMulaw = 7;
constexpr std::uint16_t kExtensible = 0xFFFE;
// Twelve hours at 16 kHz: the most a whole-file decode hands back.
constexpr std::uint64_t kLongestDecode = 691'200'000;
// Frames converted at a time: memory stays small however long the file.
constexpr std::size_t kBlockFrames = 65'536;
constexpr std::uint32_t kImportKbitPerChannel = 32;
// The rates a recording or telephone file has; a header claiming billions of samples a second
// would make a short file take minutes to convert.
constexpr std::uint32_t kLowestRate = 8'000;
constexpr std::uint32_t kHighestRate = 384'000;

// The shape of the samples, from the "fmt " chunk.
struct WavShape {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;

    std::size_t bytesPerSample() const { return (bits + 7u) / 8u; }
    std::size_t bytesPerFrame() const { return bytesPerSample() * channels; }
};

std::uint32_t littleEndian(const unsigned char* bytes, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i > 0; --i) {
        value = (value << 8) | bytes[i - 1];
    }
    return value;
}

// A field that cannot be read whole reads as 0.
std::uint32_t readField(std::istream& in, std::size_t count) {
    std::array<unsigned char, 4> bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    if (static_cast<std::size_t>(in.gcount()) != count) {
        in.clear(in.rdstate() & ~std::ios::failbit & ~std::ios::eofbit);
        return 0;
    }
    return littleEndian(bytes.data(), count);
}

bool readExactly(std::istream& in, char* into, std::size_t count) {
    in.read(into, static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(in.gcount()) == count;
}

bool knownEncoding(const WavShape& shape) {
    switch (shape.tag) {
        case kIntegerPcm:
            return shape.bits == 8 || shape.bits == 16 || shape.bits == 24 || shape.bits == 32;
        case kFloat:
            return shape.bits == 32 || shape.bits == 64;
        case kAlaw:
        case kMulaw:
            return shape.bits == 8;
        default:
            return false;
    }
}

// An open WAV file standing at its first data byte.
struct WavSource {
    std::ifstream in;
    WavShape shape;
    std::uint64_t dataSize = 0;   // as the chunk announces it
    std::uint64_t available = 0;  // what the file really holds of it

    // Walks the RIFF chunks up to the data chunk.
    DecoderStatus open(const std::filesystem::path& path) {
        in.open(path, std::ios::binary);
        if (!in.is_open()) {
            return DecoderStatus::missing;
        }
        std::array<char, 12> riff{};
        if (!readExactly(in, riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
            std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
            return DecoderStatus::malformed;
        }
        bool haveFormat = false;
        for (;;) {
            std::array<unsigned char, 8> head{};
            if (!readExactly(in, reinterpret_cast<char*>(head.data()), head.size()) || !in) {
                return DecoderStatus::malformed;
            }
            const std::uint32_t size = littleEndian(head.data() + 4, 4);
            const std::string_view id(reinterpret_cast<const char*>(head.data()), 4);
            std::uint64_t skip = size;
            if (id == "fmt ") {
                if (size < 16) {
                    return DecoderStatus::malformed;
                }
                shape.tag = static_cast<std::uint16_t>(readField(in, 2));
                shape.channels = static_cast<std::uint16_t>(readField(in, 2));
                shape.rate = readField(in, 4);
                readField(in, 4);  // bytes per second
                readField(in, 2);  // block alignment
                shape.bits = static_cast<std::uint16_t>(readField(in, 2));
                skip = size - 16;
                if (shape.tag == kExtensible && size - 16 > 23) {
                    readField(in, 2);  // extension size
                    readField(in, 2);  // valid bits
                    readField(in, 4);  // channel mask
                    shape.tag = static_cast<std::uint16_t>(readField(in, 2));  // the sub-format's first two bytes
                    skip = size - 26;
                }
                haveFormat = true;
            } else if (id == "data") {
                if (!haveFormat || shape.channels == 0 || shape.rate < kLowestRate || shape.rate > kHighestRate ||
                    shape.bits == 0 || !knownEncoding(shape)) {
                    return DecoderStatus::malformed;
                }
                dataSize = size;
                measure();
                return DecoderStatus::ok;
            }
            in.seekg(static_cast<std::streamoff>(skip + (size & 1u)), std::ios::cur);
        }
    }

    void measure() {
        const std::streamoff start = in.tellg();
        in.seekg(0, std::ios::end);
        const std::streamoff end = in.tellg();
        in.seekg(start);
        available = start >= 0 && end > start ? std::min<std::uint64_t>(static_cast<std::uint64_t>(end - start), dataSize) : 0;
    }

    std::uint64_t frames() const { return available / shape.bytesPerFrame(); }

    // Reads up to `count` whole frames of raw bytes; the number of frames read.
    std::size_t readFrames(std::vector<char>& raw, std::size_t count, std::uint64_t& left) {
        const std::size_t frameBytes = shape.bytesPerFrame();
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(count, left));
        raw.resize(wanted * frameBytes);
        in.read(raw.data(), static_cast<std::streamsize>(raw.size()));
        const std::size_t frames = static_cast<std::size_t>(in.gcount()) / frameBytes;
        left -= std::min<std::uint64_t>(left, frames);
        return frames;
    }
};

std::int16_t fromMulaw(std::uint8_t value) {
    const int u = ~value & 0xFF;
    int t = ((u & 0x0F) << 3) + 0x84;
    t <<= (u & 0x70) >> 4;
    return static_cast<std::int16_t>((u & 0x80) != 0 ? 0x84 - t : t - 0x84);
}

std::int16_t fromAlaw(std::uint8_t value) {
    const int a = value ^ 0x55;
    int t = (a & 0x0F) << 4;
    const int segment = (a & 0x70) >> 4;
    if (segment == 0) {
        t += 8;
    } else {
        t += 0x108;
        t <<= segment - 1;
    }
    return static_cast<std::int16_t>((a & 0x80) != 0 ? t : -t);
}

std::int16_t fromFloat(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<std::int16_t>(std::lround(std::clamp(value * 32767.0, -32768.0, 32767.0)));
}

// One sample of the shape at those bytes as a signed 16-bit value.
std::int16_t sampleAt(const WavShape& shape, const unsigned char* bytes) {
    switch (shape.tag) {
        case kIntegerPcm:
            switch (shape.bits) {
                case 8:
                    return static_cast<std::int16_t>((bytes[0] << 8) ^ 0x8000);
                case 16:
                    return static_cast<std::int16_t>(littleEndian(bytes, 2));
                case 24:
                    return static_cast<std::int16_t>(littleEndian(bytes + 1, 2));
                default:
                    return static_cast<std::int16_t>(littleEndian(bytes + 2, 2));
            }
        case kFloat:
            if (shape.bits == 32) {
                float value = 0.0F;
                std::memcpy(&value, bytes, sizeof value);
                return fromFloat(value);
            } else {
                double value = 0.0;
                std::memcpy(&value, bytes, sizeof value);
                return fromFloat(value);
            }
        case kAlaw:
            return fromAlaw(bytes[0]);
        default:
            return fromMulaw(bytes[0]);
    }
}

// The rates an MPEG layer 3 stream may have, highest first.
constexpr std::array<std::uint32_t, 9> kMpegRates{48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000};

// Two channels taken to another rate block by block, with what the filter holds back flushed at
// the end, so the output is the input's length at the new rate.
class ChannelResampler {
public:
    ChannelResampler(std::uint32_t channels, std::uint32_t from, std::uint32_t to)
        : channels_(channels), from_(from), to_(to) {
        if (from != to) {
            int error = 0;
            state_ = speex_resampler_init(channels, from, to, SPEEX_RESAMPLER_QUALITY_DEFAULT, &error);
            if (state_ != nullptr) {
                speex_resampler_skip_zeros(state_);
            }
        }
    }
    ~ChannelResampler() {
        if (state_ != nullptr) {
            speex_resampler_destroy(state_);
        }
    }
    ChannelResampler(const ChannelResampler&) = delete;
    ChannelResampler& operator=(const ChannelResampler&) = delete;

    bool ready() const { return from_ == to_ || state_ != nullptr; }

    // The channel's samples at the new rate, appended to `out`.
    void process(std::uint32_t channel, std::span<const std::int16_t> in, std::vector<std::int16_t>& out) {
        if (state_ == nullptr) {
            out.insert(out.end(), in.begin(), in.end());
            return;
        }
        const std::size_t start = out.size();
        out.resize(start + in.size() * to_ / from_ + 64);
        auto inLength = static_cast<spx_uint32_t>(in.size());
        auto outLength = static_cast<spx_uint32_t>(out.size() - start);
        speex_resampler_process_int(state_, channel, in.data(), &inLength, out.data() + start, &outLength);
        out.resize(start + outLength);
    }

    // Zeros that push the filter's tail out.
    std::size_t tailLength() const {
        return state_ == nullptr ? 0 : speex_resampler_get_input_latency(state_);
    }

    std::uint32_t channels() const { return channels_; }

private:
    std::uint32_t channels_;
    std::uint32_t from_;
    std::uint32_t to_;
    SpeexResamplerState* state_ = nullptr;
};

bool encodeWav(WavSource& source, Mp3Encoder& encoder, std::uint32_t channelsUsed, std::uint32_t rate,
               const std::function<bool()>& stop) {
    ChannelResampler resampler(channelsUsed, source.shape.rate, rate);
    if (!resampler.ready()) {
        return false;
    }
    std::vector<char> raw;
    std::vector<std::int16_t> in[2];
    std::vector<std::int16_t> out[2];
    std::uint64_t left = source.available / source.shape.bytesPerFrame();
    const std::size_t sampleBytes = source.shape.bytesPerSample();
    const std::size_t frameBytes = source.shape.bytesPerFrame();
    std::uint64_t framesIn = 0;
    std::uint64_t framesOut = 0;
    const auto emit = [&]() {
        const std::span<const std::int16_t> near(out[0]);
        const std::span<const std::int16_t> far = channelsUsed == 2 ? std::span<const std::int16_t>(out[1]) : std::span<const std::int16_t>();
        const bool written = encoder.write(near, far) == core::EncoderStatus::ok;
        framesOut += out[0].size();
        out[0].clear();
        out[1].clear();
        return written;
    };
    for (;;) {
        if (stop && stop()) {
            return false;
        }
        const std::size_t frames = source.readFrames(raw, kBlockFrames, left);
        if (frames == 0) {
            break;
        }
        framesIn += frames;
        for (std::uint32_t channel = 0; channel < channelsUsed; ++channel) {
            in[channel].resize(frames);
            const auto* bytes = reinterpret_cast<const unsigned char*>(raw.data()) + channel * sampleBytes;
            for (std::size_t frame = 0; frame < frames; ++frame) {
                in[channel][frame] = sampleAt(source.shape, bytes + frame * frameBytes);
            }
            resampler.process(channel, in[channel], out[channel]);
        }
        if (!emit()) {
            return false;
        }
    }
    if (framesIn == 0) {
        return false;
    }
    // The filter's tail, cut so the whole is exactly the source's length at the new rate.
    if (const std::size_t tail = resampler.tailLength(); tail > 0) {
        const std::uint64_t expected = (framesIn * rate + source.shape.rate / 2) / source.shape.rate;
        const std::vector<std::int16_t> zeros(tail, 0);
        for (std::uint32_t channel = 0; channel < channelsUsed; ++channel) {
            resampler.process(channel, zeros, out[channel]);
            out[channel].resize(static_cast<std::size_t>(std::min<std::uint64_t>(out[channel].size(), expected > framesOut ? expected - framesOut : 0)));
        }
        if (!out[0].empty() && !emit()) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::array<char, 44> wavHeader(std::uint32_t sampleRate, std::uint32_t channels, std::uint64_t totalSamples) {
    std::array<char, 44> header{};
    const auto put = [&header](std::size_t at, std::uint32_t value, std::size_t bytes) {
        for (std::size_t i = 0; i < bytes; ++i) {
            header[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    const std::uint64_t longest = std::numeric_limits<std::uint32_t>::max() - 36u;
    const auto dataBytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(totalSamples * 2, longest - longest % 2));
    std::memcpy(header.data(), "RIFF", 4);
    put(4, 36 + dataBytes, 4);
    std::memcpy(header.data() + 8, "WAVEfmt ", 8);
    put(16, 16, 4);
    put(20, 1, 2);
    put(22, channels, 2);
    put(24, sampleRate, 4);
    put(28, sampleRate * channels * 2, 4);
    put(32, channels * 2, 2);
    put(34, 16, 2);
    std::memcpy(header.data() + 36, "data", 4);
    put(40, dataBytes, 4);
    return header;
}

DecoderStatus inspectWav(const std::filesystem::path& path, WavInfo& info) {
    info = WavInfo{};
    WavSource source;
    if (const DecoderStatus status = source.open(path); status != DecoderStatus::ok) {
        return status;
    }
    if (source.frames() == 0) {
        return DecoderStatus::malformed;
    }
    info = {source.shape.rate, source.shape.channels, source.frames()};
    return DecoderStatus::ok;
}

DecoderStatus decodeWav(const std::filesystem::path& path, std::vector<std::int16_t>& samples, WavInfo& info) {
    samples.clear();
    info = WavInfo{};
    WavSource source;
    if (const DecoderStatus status = source.open(path); status != DecoderStatus::ok) {
        return status;
    }
    const std::uint64_t frames = std::min(source.frames(), kLongestDecode);
    if (frames == 0) {
        return DecoderStatus::malformed;
    }
    const std::size_t channels = source.shape.channels;
    const std::size_t sampleBytes = source.shape.bytesPerSample();
    try {
        samples.resize(static_cast<std::size_t>(frames) * channels);
        // Read and converted a block at a time, so the raw bytes are never all held at once.
        std::vector<char> raw;
        std::uint64_t left = frames;
        std::size_t filled = 0;
        for (;;) {
            const std::size_t got = source.readFrames(raw, kBlockFrames, left);
            if (got == 0) {
                break;
            }
            const auto* bytes = reinterpret_cast<const unsigned char*>(raw.data());
            for (std::size_t i = 0; i < got * channels; ++i) {
                samples[filled + i] = sampleAt(source.shape, bytes + i * sampleBytes);
            }
            filled += got * channels;
        }
        samples.resize(filled);
    } catch (const std::bad_alloc&) {
        samples = {};
        return DecoderStatus::failed;
    }
    if (samples.empty()) {
        return DecoderStatus::malformed;
    }
    info = {source.shape.rate, source.shape.channels, samples.size() / channels};
    return DecoderStatus::ok;
}

core::RecordingLibrary::FileFacts inspectSoundFile(const std::filesystem::path& path) {
    const auto factsOf = [](std::uint32_t rate, std::uint32_t channels, std::uint64_t frames) {
        core::RecordingLibrary::FileFacts facts;
        facts.isSound = true;
        facts.lengthMs = rate == 0 ? 0 : static_cast<std::int64_t>(frames * 1000 / rate);
        facts.sampleRate = static_cast<std::int32_t>(rate);
        facts.channels = static_cast<std::int32_t>(channels);
        return facts;
    };
    if (WavInfo wav; inspectWav(path, wav) == DecoderStatus::ok && wav.frames > 0) {
        return factsOf(wav.sampleRate, wav.channels, wav.frames);
    }
    if (Mp3Decoder mp3; mp3.open(path) == DecoderStatus::ok && mp3.frames() > 0) {
        core::RecordingLibrary::FileFacts facts = factsOf(mp3.sampleRate(), mp3.channels(), mp3.frames());
        SoundTags tags = readSoundTags(path);
        facts.number = std::move(tags.number);
        facts.name = std::move(tags.name);
        return facts;
    }
    return {};
}

bool needsConvertingToMp3(const std::filesystem::path& path) {
    WavInfo info;
    return inspectWav(path, info) == DecoderStatus::ok && info.frames > 0;
}

std::uint32_t mp3RateFor(std::uint32_t sampleRate) {
    if (std::find(kMpegRates.begin(), kMpegRates.end(), sampleRate) != kMpegRates.end()) {
        return sampleRate;
    }
    if (sampleRate > kMpegRates.front()) {
        for (const std::uint32_t rate : kMpegRates) {
            if (sampleRate % rate == 0) {
                return rate;
            }
        }
        return kMpegRates.front();
    }
    for (auto rate = kMpegRates.rbegin(); rate != kMpegRates.rend(); ++rate) {
        if (*rate > sampleRate) {
            return *rate;
        }
    }
    return kMpegRates.front();
}

bool convertToMp3(const std::filesystem::path& source, const std::filesystem::path& target) {
    return convertToMp3Until(source, target, {});
}

bool convertToMp3Until(const std::filesystem::path& source, const std::filesystem::path& target,
                       const std::function<bool()>& stop) {
    WavSource wav;
    if (wav.open(source) != DecoderStatus::ok || wav.frames() == 0) {
        return false;
    }
    const std::uint32_t channelsUsed = std::min<std::uint32_t>(wav.shape.channels, 2);
    const std::uint32_t rate = mp3RateFor(wav.shape.rate);
    Mp3Encoder encoder;
    bool written = false;
    try {
        written =
            encoder.open(target, {rate, channelsUsed, kImportKbitPerChannel}) == core::EncoderStatus::ok &&
            encodeWav(wav, encoder, channelsUsed, rate, stop);
        written = encoder.finish() == core::EncoderStatus::ok && written;
    } catch (const std::bad_alloc&) {
        written = false;
    }
    if (!written) {
        if (!stop || !stop()) {
            core::Logger::instance().log(core::LogLevel::warning, "recordings",
                                         "the imported wav could not be encoded");
        }
        std::error_code ignored;
        std::filesystem::remove(target, ignored);
        std::filesystem::remove(Mp3Encoder::partialPathOf(target), ignored);
    }
    return written;
}

}  // namespace tovalin::media
