#include "tovalin/media/asr_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <system_error>

#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/recording/audio_encoder.h"
#include "tovalin/core/speech/realtime_ring.h"
#include "tovalin/core/speech/transcription_plan.h"
#include "tovalin/media/mp3_decoder.h"
#include "tovalin/media/mp3_encoder.h"
#include "tovalin/media/waveform.h"
#include "wav_header.h"

namespace tovalin::media {

namespace {

using core::PreparedAudio;

constexpr std::uint64_t kPreparerBlockFrames = 16000;
constexpr std::uint32_t kWorkKbitPerChannel = 32;
constexpr std::string_view kWorkPrefix = "asr-";
constexpr auto kWorkFileLifetime = std::chrono::hours(24);
// Far beyond any recording (about 31 years); keeps the frame arithmetic inside 64 bits.
constexpr std::int64_t kLongestMs = 1'000'000'000'000;

PreparedAudio refusal(std::string error) {
    return PreparedAudio{{}, false, std::move(error)};
}

// The frame at that many milliseconds, floor(ms × rate / 1000) without overflowing.
std::uint64_t frameAt(std::int64_t ms, std::uint32_t rate) {
    const auto clamped = static_cast<std::uint64_t>(std::clamp<std::int64_t>(ms, 0, kLongestMs));
    return clamped / 1000 * rate + clamped % 1000 * rate / 1000;
}

// One work file being written, MP3 through the encoder or WAV with its header patched at the end.
// Whatever goes wrong, nothing of it stays on disk.
class WorkFile {
public:
    WorkFile(std::filesystem::path path, bool wav, std::uint32_t rate, std::uint32_t channels)
        : path_(std::move(path)), wav_(wav), rate_(rate), channels_(channels) {}
    ~WorkFile() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
        if (!kept_) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
            std::filesystem::remove(Mp3Encoder::partialPathOf(path_), ignored);
        }
    }
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;

    // Empty when open, else the refusal.
    std::string open() {
        if (!wav_) {
            const core::EncoderStatus status = encoder_.open(path_, {rate_, channels_, kWorkKbitPerChannel});
            return status == core::EncoderStatus::ok
                       ? std::string()
                       : "the audio could not be written: " + std::string(core::toString(status));
        }
        const int descriptor = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (descriptor >= 0) {
            file_ = ::fdopen(descriptor, "wb");
            if (file_ == nullptr) {
                ::close(descriptor);
            }
        }
        if (file_ == nullptr || !writeHeader()) {
            return "the audio could not be written";
        }
        return {};
    }

    // Interleaved samples of whole frames.
    bool write(std::span<const std::int16_t> samples) {
        if (wav_) {
            written_ += samples.size();
            if constexpr (std::endian::native == std::endian::little) {
                return std::fwrite(samples.data(), sizeof(std::int16_t), samples.size(), file_) == samples.size();
            } else {
                bool good = true;
                for (const std::int16_t sample : samples) {
                    const auto value = static_cast<std::uint16_t>(sample);
                    const unsigned char bytes[2]{static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>(value >> 8)};
                    good = std::fwrite(bytes, 1, 2, file_) == 2 && good;
                }
                return good;
            }
        }
        if (channels_ == 1) {
            return encoder_.write(samples, {}) == core::EncoderStatus::ok;
        }
        const std::size_t frames = samples.size() / channels_;
        near_.resize(frames);
        far_.resize(frames);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            near_[frame] = samples[frame * channels_];
            far_[frame] = samples[frame * channels_ + 1];
        }
        return encoder_.write(near_, far_) == core::EncoderStatus::ok;
    }

    // Empty when the file is complete, else the refusal.
    std::string close() {
        if (!wav_) {
            if (encoder_.finish() != core::EncoderStatus::ok) {
                return "the audio could not be closed";
            }
        } else {
            const bool good = std::fflush(file_) == 0 && std::fseek(file_, 0, SEEK_SET) == 0 && writeHeader() &&
                              std::fflush(file_) == 0 && std::ferror(file_) == 0;
            const bool closed = std::fclose(file_) == 0;
            file_ = nullptr;
            if (!good || !closed) {
                return "the audio could not be written";
            }
        }
        kept_ = true;
        return {};
    }

private:
    bool writeHeader() {
        const auto header = wavHeader(rate_, channels_, written_);
        return std::fwrite(header.data(), 1, header.size(), file_) == header.size();
    }

    std::filesystem::path path_;
    bool wav_;
    std::uint32_t rate_;
    std::uint32_t channels_;
    Mp3Encoder encoder_;
    std::FILE* file_ = nullptr;
    std::uint64_t written_ = 0;
    std::vector<std::int16_t> near_;
    std::vector<std::int16_t> far_;
    bool kept_ = false;
};

// The whole frames of a block: one channel's samples, or all of them.
std::span<const std::int16_t> keptSamples(std::span<const std::int16_t> block, std::uint32_t channels,
                                          std::optional<std::uint32_t> channel, std::vector<std::int16_t>& scratch) {
    const std::size_t frames = block.size() / channels;
    if (!channel) {
        return block.first(frames * channels);
    }
    scratch.resize(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        scratch[frame] = block[frame * channels + *channel];
    }
    return scratch;
}

// Opens the recording for the readers: false when it cannot be read as audio.
bool openForReading(Mp3Decoder& decoder, const std::filesystem::path& path) {
    return decoder.open(path) == DecoderStatus::ok && decoder.sampleRate() != 0 && decoder.channels() != 0;
}

}  // namespace

PreparedAudio prepareAsrAudio(const core::AsrInput& input, const std::filesystem::path& workFolder) {
    if (input.file.empty()) {
        return refusal("there is no file to send");
    }
    if (!input.rewrite) {
        return PreparedAudio{input.file, false, {}};
    }
    Mp3Decoder decoder;
    if (const DecoderStatus status = decoder.open(input.file); status != DecoderStatus::ok) {
        return refusal("the recording would not open: " + std::string(toString(status)));
    }
    const std::uint32_t rate = decoder.sampleRate();
    const std::uint32_t channels = std::max<std::uint32_t>(decoder.channels(), 1);
    if (rate == 0 || decoder.frames() == 0) {
        return refusal("the recording holds no audio");
    }
    if (input.channel && *input.channel >= channels) {
        return refusal("the recording does not have the channel this request wants");
    }
    const std::uint32_t outputChannels = input.channel ? 1 : channels;
    const std::uint64_t start = input.from_ms >= 1 ? frameAt(input.from_ms, rate) : 0;
    const std::uint64_t wanted = input.length_ms > 0 ? frameAt(input.length_ms, rate) : decoder.frames();
    const bool beyondEnd = start >= decoder.frames();
    if (start != 0 && !beyondEnd && decoder.seek(start) != DecoderStatus::ok) {
        return refusal("the recording does not have the channel this request wants");
    }

    // Decoded and written a block at a time: a long piece is never held in memory whole.
    std::vector<std::int16_t> block;
    std::vector<std::int16_t> scratch;
    std::uint64_t read = 0;
    const auto nextBlock = [&]() -> std::span<const std::int16_t> {
        if (beyondEnd || read >= wanted) {
            return {};
        }
        block.resize(static_cast<std::size_t>(channels * std::min(wanted - read, kPreparerBlockFrames)));
        const std::size_t got = decoder.read(block);
        read += got / channels;
        return keptSamples(std::span<const std::int16_t>(block.data(), got), channels, input.channel, scratch);
    };
    std::span<const std::int16_t> samples = nextBlock();
    if (samples.empty()) {
        return refusal("there is no audio in the part of the recording this request wants");
    }
    std::error_code error;
    std::filesystem::create_directories(workFolder, error);
    if (error) {
        return refusal("nowhere to write the audio: " + error.message());
    }
    const bool wav = input.content_type == "audio/wav";
    const std::filesystem::path file = workFolder / (std::string(kWorkPrefix) + core::makeUuid() + (wav ? ".wav" : ".mp3"));
    WorkFile work(file, wav, rate, outputChannels);
    if (std::string refused = work.open(); !refused.empty()) {
        return refusal(std::move(refused));
    }
    for (; !samples.empty(); samples = nextBlock()) {
        if (!work.write(samples)) {
            return refusal("the audio could not be written");
        }
    }
    if (std::string refused = work.close(); !refused.empty()) {
        return refusal(std::move(refused));
    }
    return PreparedAudio{file, true, {}};
}

bool readPcmForAsr(const std::filesystem::path& path, std::uint32_t sampleRate, std::vector<std::int16_t>& samples) {
    samples.clear();
    Mp3Decoder decoder;
    if (sampleRate == 0 || !openForReading(decoder, path)) {
        return false;
    }
    const std::uint32_t fileRate = decoder.sampleRate();
    const std::uint32_t channels = decoder.channels();
    samples.reserve(static_cast<std::size_t>(core::resampledLength(decoder.frames(), fileRate, sampleRate) + sampleRate));
    std::vector<std::int16_t> block(static_cast<std::size_t>(fileRate) * channels);
    std::vector<std::int16_t> mono;
    core::ResampleState state;
    for (;;) {
        const std::size_t frames = decoder.read(block) / channels;
        if (frames == 0) {
            break;
        }
        mono.resize(frames);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            std::int32_t sum = 0;
            for (std::uint32_t channel = 0; channel < channels; ++channel) {
                sum += block[frame * channels + channel];
            }
            mono[frame] = static_cast<std::int16_t>(sum / static_cast<std::int32_t>(channels));
        }
        if (sampleRate == fileRate) {
            samples.insert(samples.end(), mono.begin(), mono.end());
        } else {
            core::resample(state, mono, fileRate, sampleRate, samples);
        }
    }
    decoder.close();
    return !samples.empty();
}

bool readSidesForRehearsal(const std::filesystem::path& path, std::uint32_t sampleRate, const RehearsalCallback& callback) {
    Mp3Decoder decoder;
    if (sampleRate == 0 || !callback || !openForReading(decoder, path)) {
        return false;
    }
    const std::uint32_t fileRate = decoder.sampleRate();
    const std::uint32_t channels = decoder.channels();
    const std::uint32_t sides = channels == 1 ? 1 : 2;
    std::vector<std::int16_t> block(static_cast<std::size_t>(fileRate) * channels);
    std::vector<std::int16_t> side[2];
    std::vector<std::int16_t> resampled[2];
    core::ResampleState states[2];
    bool handedOver = false;
    for (;;) {
        const std::size_t frames = decoder.read(block) / channels;
        if (frames == 0) {
            break;
        }
        for (std::uint32_t which = 0; which < sides; ++which) {
            side[which].resize(frames);
            for (std::size_t frame = 0; frame < frames; ++frame) {
                side[which][frame] = block[frame * channels + which];
            }
            if (sampleRate != fileRate) {
                resampled[which].clear();
                core::resample(states[which], side[which], fileRate, sampleRate, resampled[which]);
                side[which].swap(resampled[which]);
            }
        }
        if (side[0].empty()) {
            continue;
        }
        handedOver = true;
        if (!callback(side[0], sides == 2 ? std::span<const std::int16_t>(side[1]) : std::span<const std::int16_t>())) {
            decoder.close();
            return false;
        }
    }
    return handedOver;
}

std::vector<core::SpeechSpan> speechSpansIn(const std::filesystem::path& path, std::int64_t lengthMs) {
    if (path.empty() || lengthMs <= 0) {
        return {};
    }
    Waveform waveform;
    if (!waveformFor(path, waveform) || waveform.near.empty()) {
        return {};
    }
    std::vector<core::SpeechSpan> spans = core::speechIn(waveform.near, lengthMs, 0u);
    if (!waveform.far.empty()) {
        const std::vector<core::SpeechSpan> far = core::speechIn(waveform.far, lengthMs, 1u);
        spans.insert(spans.end(), far.begin(), far.end());
    }
    std::vector<std::uint8_t> mixed = waveform.near;
    for (std::size_t at = 0; at < mixed.size() && at < waveform.far.size(); ++at) {
        mixed[at] = std::max(mixed[at], waveform.far[at]);
    }
    const std::vector<core::SpeechSpan> both = core::speechIn(mixed, lengthMs, std::nullopt);
    spans.insert(spans.end(), both.begin(), both.end());
    return spans;
}

std::size_t sweepWorkFolder(const std::filesystem::path& workFolder, std::filesystem::file_time_type olderThan) {
    std::size_t removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(workFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code unreadable;
        const bool regular = entry->symlink_status(unreadable).type() == std::filesystem::file_type::regular;
        if (unreadable || !regular || entry->path().filename().string().rfind(kWorkPrefix, 0) != 0) {
            continue;
        }
        const auto changed = entry->last_write_time(unreadable);
        if (!unreadable && changed < olderThan && std::filesystem::remove(entry->path(), unreadable)) {
            ++removed;
        }
    }
    return removed;
}

core::AsrPreparer makeAsrPreparer(const std::filesystem::path& workFolder) {
    return makeAsrPreparer([workFolder] { return workFolder; });
}

core::AsrPreparer makeAsrPreparer(std::function<std::filesystem::path()> workFolder) {
    sweepWorkFolder(workFolder(), std::filesystem::file_time_type::clock::now() - kWorkFileLifetime);
    return [workFolder = std::move(workFolder)](const core::AsrInput& input) {
        return prepareAsrAudio(input, workFolder());
    };
}

core::PcmReader makePcmReader() {
    return [](const std::filesystem::path& path, std::uint32_t sampleRate, std::vector<std::int16_t>& samples) {
        return readPcmForAsr(path, sampleRate, samples);
    };
}

core::SpeechFinder makeSpeechFinder() {
    return [](const std::filesystem::path& path, std::int64_t lengthMs) { return speechSpansIn(path, lengthMs); };
}

}  // namespace tovalin::media
