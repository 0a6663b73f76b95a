#include "tovalin/media/mp3_decoder.h"

#include <mpg123.h>

#include <stdio.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <mutex>
#include <system_error>
#include <vector>

namespace tovalin::media {

namespace {

// Bytes of garbage the parser may step over to find the next frame. A real file needs none (a
// damaged frame is followed by a good one at once); a text or random file must read as malformed
// rather than as noise found somewhere inside it.
constexpr long kResyncLimit = 1024;
// Frames decoded ahead of a seek target; a layer 3 frame may reach back this far.
constexpr long kPreframes = 8;

void initialiseOnce() {
    // A no-op in recent libraries, required by older ones; never concurrently with mpg123_new.
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

// mpg123's own reader makes a system call for every frame header and body; a buffered file halves
// the time the scan takes and keeps decoding level with the mpg123 program's.
mpg123_ssize_t readBuffered(void* file, void* into, size_t bytes) {
    auto* stream = static_cast<std::FILE*>(file);
    const std::size_t got = std::fread(into, 1, bytes, stream);
    return got == 0 && std::ferror(stream) != 0 ? -1 : static_cast<mpg123_ssize_t>(got);
}

off_t seekBuffered(void* file, off_t offset, int whence) {
    auto* stream = static_cast<std::FILE*>(file);
    return ::fseeko(stream, offset, whence) == 0 ? ::ftello(stream) : -1;
}

constexpr std::size_t kReadBuffer = 64 * 1024;

}  // namespace

struct Mp3Decoder::Stream {
    mpg123_handle* handle = nullptr;
    std::FILE* file = nullptr;
    bool opened = false;
    long rate = 0;
    int channels = 0;
    std::uint64_t frames = 0;  // PCM frames (samples per channel), as the scan counted them

    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() {
        if (opened) {
            mpg123_close(handle);
        }
        if (handle != nullptr) {
            mpg123_delete(handle);
        }
        if (file != nullptr) {
            std::fclose(file);
        }
    }

    // The scan leaves a little of the synthesis filter's state behind, so a decode after it rounds
    // a few samples a step apart from one that starts fresh: the stream is opened again, keeping the
    // scanned length and the frame index that makes seeks exact.
    bool reopenScanned() {
        const off_t length = mpg123_length(handle);
        off_t* offsets = nullptr;
        off_t step = 0;
        size_t fill = 0;
        if (length < 0 || mpg123_index(handle, &offsets, &step, &fill) != MPG123_OK) {
            return false;
        }
        std::vector<off_t> index(offsets, offsets + fill);
        mpg123_close(handle);
        opened = std::fseek(file, 0, SEEK_SET) == 0 && mpg123_open_handle(handle, file) == MPG123_OK;
        frames = static_cast<std::uint64_t>(length);
        return opened && mpg123_set_index(handle, index.data(), step, index.size()) == MPG123_OK;
    }

    // The full scan counts every frame, so the length is exact and seeks are sample-exact.
    DecoderStatus open(const std::filesystem::path& path) {
        handle = mpg123_new(nullptr, nullptr);
        if (handle == nullptr) {
            return DecoderStatus::failed;
        }
        mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
        mpg123_param(handle, MPG123_RESYNC_LIMIT, kResyncLimit, 0.0);
        // After a seek, enough earlier frames are decoded to refill the bit reservoir and the
        // overlap, so the samples are those a decode from the start gives (to the last bit's rounding).
        mpg123_param(handle, MPG123_PREFRAMES, kPreframes, 0.0);
        // Any rate and channel count, always as signed 16-bit samples.
        mpg123_format_none(handle);
        mpg123_format2(handle, 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        file = std::fopen(path.c_str(), "rbe");
        if (file != nullptr) {
            std::setvbuf(file, nullptr, _IOFBF, kReadBuffer);
            opened = mpg123_replace_reader_handle(handle, readBuffered, seekBuffered, nullptr) == MPG123_OK &&
                     mpg123_open_handle(handle, file) == MPG123_OK;
        }
        int encoding = 0;
        if (!opened || mpg123_scan(handle) != MPG123_OK || !reopenScanned() ||
            mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK) {
            std::error_code error;
            const auto status = std::filesystem::status(path, error);
            return error || !std::filesystem::exists(status) ? DecoderStatus::missing : DecoderStatus::malformed;
        }
        if (rate <= 0 || channels <= 0 || encoding != MPG123_ENC_SIGNED_16) {
            return DecoderStatus::malformed;
        }
        // Output stays in the first frame's format: a stream that changes rate or channels part way
        // is converted by mpg123 rather than handed over in another shape.
        mpg123_format_none(handle);
        mpg123_format(handle, rate, channels == 1 ? MPG123_MONO : MPG123_STEREO, MPG123_ENC_SIGNED_16);
        return DecoderStatus::ok;
    }
};

std::string_view toString(DecoderStatus status) {
    switch (status) {
        case DecoderStatus::ok:
            return "ok";
        case DecoderStatus::missing:
            return "missing";
        case DecoderStatus::malformed:
            return "malformed";
        case DecoderStatus::failed:
            break;
    }
    return "failed";
}

Mp3Decoder::Mp3Decoder() = default;

Mp3Decoder::~Mp3Decoder() = default;

DecoderStatus Mp3Decoder::open(const std::filesystem::path& path) {
    close();
    initialiseOnce();
    auto stream = std::make_unique<Stream>();
    const DecoderStatus status = stream->open(path);
    if (status != DecoderStatus::ok) {
        return status;
    }
    sampleRate_ = static_cast<std::uint32_t>(stream->rate);
    channels_ = static_cast<std::uint32_t>(stream->channels);
    frames_ = stream->frames;
    stream_ = std::move(stream);
    return DecoderStatus::ok;
}

std::size_t Mp3Decoder::read(std::span<std::int16_t> samples) {
    if (!stream_ || samples.empty()) {
        return 0;
    }
    // Whole frames only, unless the span holds less than one.
    const std::size_t frameSamples = channels_;
    std::size_t wanted = samples.size();
    if (wanted >= frameSamples) {
        wanted -= wanted % frameSamples;
    }
    auto* bytes = reinterpret_cast<unsigned char*>(samples.data());
    const std::size_t room = wanted * sizeof(std::int16_t);
    std::size_t filled = 0;
    while (filled < room) {
        std::size_t done = 0;
        const int result = mpg123_read(stream_->handle, bytes + filled, room - filled, &done);
        filled += done;
        if (result == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(stream_->handle, &rate, &channels, &encoding);
            if (rate == static_cast<long>(sampleRate_) && channels == static_cast<int>(channels_) &&
                encoding == MPG123_ENC_SIGNED_16) {
                continue;
            }
            break;  // a shape mpg123 could not convert to: the stream ends here
        }
        if (result != MPG123_OK || done == 0) {
            break;
        }
    }
    return filled / sizeof(std::int16_t);
}

DecoderStatus Mp3Decoder::seek(std::uint64_t frame) {
    if (!stream_) {
        return DecoderStatus::failed;
    }
    // mpg123 seeks in PCM frames, not in interleaved samples.
    const auto target = static_cast<off_t>(std::min<std::uint64_t>(frame, std::numeric_limits<off_t>::max()));
    return mpg123_seek(stream_->handle, target, SEEK_SET) >= 0 ? DecoderStatus::ok : DecoderStatus::failed;
}

bool Mp3Decoder::isOpen() const {
    return stream_ != nullptr;
}

void Mp3Decoder::close() {
    stream_.reset();
    sampleRate_ = 0;
    channels_ = 0;
    frames_ = 0;
}

DecoderStatus decodeMp3(const std::filesystem::path& path, std::vector<std::int16_t>& samples, Mp3Info& info) {
    samples.clear();
    info = Mp3Info{};
    Mp3Decoder decoder;
    if (const DecoderStatus status = decoder.open(path); status != DecoderStatus::ok) {
        return status;
    }
    info = {decoder.sampleRate(), decoder.channels(), decoder.frames()};
    samples.resize(static_cast<std::size_t>(info.channels * info.frames));
    std::size_t filled = 0;
    while (filled < samples.size()) {
        const std::size_t got = decoder.read(std::span<std::int16_t>(samples).subspan(filled));
        if (got == 0) {
            break;
        }
        filled += got;
    }
    samples.resize(filled);
    info.frames = filled / info.channels;
    return DecoderStatus::ok;
}

DecoderStatus decodeMp3Channel(const std::filesystem::path& path, std::uint32_t channel,
                               std::vector<std::int16_t>& samples, Mp3Info& info) {
    samples.clear();
    std::vector<std::int16_t> all;
    if (const DecoderStatus status = decodeMp3(path, all, info); status != DecoderStatus::ok) {
        return status;
    }
    if (channel >= info.channels) {
        return DecoderStatus::failed;
    }
    samples.reserve(static_cast<std::size_t>(info.frames));
    for (std::size_t at = channel; at < all.size(); at += info.channels) {
        samples.push_back(all[at]);
    }
    return DecoderStatus::ok;
}

}  // namespace tovalin::media
