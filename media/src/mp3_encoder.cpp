#include "tovalin/media/mp3_encoder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <lame.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <system_error>

#include "tovalin/media/sound_tags.h"

namespace tovalin::media {

using core::EncoderStatus;

namespace {

// LAME's worst case for the flush at the end of a stream.
constexpr std::size_t kFlushBytes = 7200;
// The most samples per channel handed to LAME at once (its count is an int).
constexpr std::size_t kLargestCall = std::size_t{1} << 20;

// A full disk or a file-size limit is "no room"; anything else leaves the file unwritable.
EncoderStatus statusOfError(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG ? EncoderStatus::noRoom : EncoderStatus::unwritable;
}

// Makes the folder and its missing ancestors, each 0700; false when the folder is not there afterwards.
bool makeFolders(const std::filesystem::path& folder) {
    std::filesystem::path built;
    for (const std::filesystem::path& part : folder) {
        built /= part;
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
            break;
        }
    }
    std::error_code ignored;
    return std::filesystem::is_directory(folder, ignored);
}

}  // namespace

struct Mp3Encoder::Codec {
    lame_global_flags* lame = nullptr;
    std::FILE* file = nullptr;

    Codec() = default;
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;
    ~Codec() {
        if (lame != nullptr) {
            lame_close(lame);
        }
        if (file != nullptr) {
            std::fclose(file);
        }
    }
};

Mp3Encoder::Mp3Encoder() = default;

Mp3Encoder::~Mp3Encoder() = default;

std::filesystem::path Mp3Encoder::partialPathOf(const std::filesystem::path& path) {
    std::filesystem::path partial = path;
    partial += ".partial";
    return partial;
}

EncoderStatus Mp3Encoder::open(const std::filesystem::path& path, const core::EncoderSettings& settings) {
    if ((settings.channels != 1 && settings.channels != 2) || settings.sampleRate == 0) {
        return EncoderStatus::failed;
    }
    if (const std::filesystem::path folder = path.parent_path(); !folder.empty() && !makeFolders(folder)) {
        return EncoderStatus::unwritable;
    }
    // The file being written stays open until the new one is: an open that fails changes nothing.
    auto codec = std::make_unique<Codec>();
    codec->lame = lame_init();
    if (codec->lame == nullptr) {
        return EncoderStatus::failed;
    }
    lame_global_flags* lame = codec->lame;
    const auto rate = static_cast<int>(std::min<std::uint32_t>(settings.sampleRate, std::numeric_limits<int>::max()));
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_num_channels(lame, static_cast<int>(settings.channels));
    // Dual channel codes the two sides independently; joint stereo would mix them.
    lame_set_mode(lame, settings.channels == 1 ? MONO : DUAL_CHANNEL);
    lame_set_VBR(lame, vbr_abr);
    const std::uint64_t mean = std::uint64_t{settings.channels} * settings.kbitPerChannel;
    lame_set_VBR_mean_bitrate_kbps(lame, static_cast<int>(std::min<std::uint64_t>(mean, 10000)));
    lame_set_quality(lame, 3);
    if (lame_init_params(lame) < 0) {
        return EncoderStatus::failed;
    }
    // Never through a link planted at the partial name; the mode holds also when the file was there.
    const int descriptor = ::open(partialPathOf(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        return EncoderStatus::unwritable;
    }
    // The lock says the partial file is being written, so that a library closing a crashed run's files
    // (perhaps in another program on the same recordings) leaves it alone; the system drops it when the
    // file closes or the writer dies. A file another writer holds is never truncated under it.
    bool locked = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    if (!locked && holds(descriptor)) {
        // Reopening the name being written: that file is started afresh, so its own lock gives way.
        codec_.reset();
        locked = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    }
    if (!locked || ::ftruncate(descriptor, 0) != 0) {
        ::close(descriptor);
        return EncoderStatus::unwritable;
    }
    ::fchmod(descriptor, 0600);
    codec->file = ::fdopen(descriptor, "w+b");
    if (codec->file == nullptr) {
        ::close(descriptor);
        return EncoderStatus::unwritable;
    }
    // Every frame LAME gives back goes to the file at once: a kill then costs what LAME still holds,
    // not a buffer's worth of seconds, and a full disk is heard at the frame that did not fit.
    std::setvbuf(codec->file, nullptr, _IONBF, 0);
    // Ahead of the frames; LAME's header frame, rewritten at the end, is found past it.
    const std::string tag = id3TagOf({settings.number, settings.name});
    if (!tag.empty() && std::fwrite(tag.data(), 1, tag.size(), codec->file) != tag.size()) {
        return statusOfError(errno);
    }
    codec_ = std::move(codec);
    path_ = path;
    bytes_ = tag.size();
    finished_ = false;
    firstFailure_ = EncoderStatus::ok;
    return EncoderStatus::ok;
}

bool Mp3Encoder::holds(int descriptor) const {
    struct stat opened {};
    struct stat held {};
    return codec_ && codec_->file != nullptr && ::fstat(descriptor, &opened) == 0 &&
           ::fstat(::fileno(codec_->file), &held) == 0 && opened.st_dev == held.st_dev && opened.st_ino == held.st_ino;
}

EncoderStatus Mp3Encoder::write(std::span<const std::int16_t> near, std::span<const std::int16_t> far) {
    if (!codec_ || finished_) {
        return EncoderStatus::failed;
    }
    if (near.empty()) {
        return EncoderStatus::ok;
    }
    if (far.size() < near.size()) {
        if (silence_.size() < near.size()) {
            silence_.resize(near.size(), 0);
        }
        far = std::span<const std::int16_t>(silence_.data(), near.size());
    }
    for (std::size_t done = 0; done < near.size();) {
        const std::size_t count = std::min(near.size() - done, kLargestCall);
        output_.resize(count * 5 / 4 + kFlushBytes);
        const int encoded =
            lame_encode_buffer(codec_->lame, near.data() + done, far.data() + done, static_cast<int>(count),
                               output_.data(), static_cast<int>(output_.size()));
        if (encoded < 0) {
            return failWith(EncoderStatus::failed);
        }
        if (const EncoderStatus written = append(static_cast<std::size_t>(encoded)); written != EncoderStatus::ok) {
            return written;
        }
        done += count;
    }
    return EncoderStatus::ok;
}

EncoderStatus Mp3Encoder::finish() {
    if (finished_) {
        return EncoderStatus::ok;
    }
    if (!codec_) {
        return EncoderStatus::failed;
    }
    finished_ = true;
    std::FILE* file = codec_->file;
    if (firstFailure_ != EncoderStatus::noRoom) {
        output_.resize(kFlushBytes);
        const int flushed = lame_encode_flush(codec_->lame, output_.data(), static_cast<int>(output_.size()));
        if (flushed < 0) {
            failWith(EncoderStatus::failed);
        } else {
            append(static_cast<std::size_t>(flushed));
        }
    }
    if (firstFailure_ == EncoderStatus::noRoom) {
        // The frames that reached the disk stand as they are; the first frame keeps no count, which
        // would name frames that never did, so players count them.
        if (::fsync(::fileno(file)) != 0 && errno != ENOSPC) {
            failWith(EncoderStatus::unwritable);
        }
    } else if (std::fflush(file) != 0) {
        failWith(statusOfError(errno));
    } else {
        // Rewrites the first frame with the frame count and seek table, now that they are known.
        lame_mp3_tags_fid(codec_->lame, file);
        // The file reaches the disk before it takes its final name, so that name never holds less.
        if (std::fflush(file) != 0 || std::ferror(file) != 0 || ::fsync(::fileno(file)) != 0) {
            failWith(statusOfError(errno));
        }
    }
    codec_->file = nullptr;
    if (std::fclose(file) != 0 && firstFailure_ != EncoderStatus::noRoom) {
        failWith(statusOfError(errno));
    }
    // A file cut short by a full disk is whole up to its last frame, and is kept under its name as a
    // recording of what fitted; any other failure keeps the partial name.
    const std::filesystem::path partial = partialPathOf(path_);
    std::filesystem::path kept = partial;
    if (firstFailure_ == EncoderStatus::ok || firstFailure_ == EncoderStatus::noRoom) {
        if (std::rename(partial.c_str(), path_.c_str()) == 0) {
            kept = path_;
        } else {
            failWith(EncoderStatus::unwritable);
        }
    }
    std::error_code unreadable;
    if (const auto size = std::filesystem::file_size(kept, unreadable); !unreadable) {
        bytes_ = size;
    }
    return firstFailure_;
}

std::uint64_t Mp3Encoder::bytes() const {
    return bytes_;
}

EncoderStatus Mp3Encoder::append(std::size_t count) {
    if (count == 0) {
        return EncoderStatus::ok;
    }
    const std::size_t written = std::fwrite(output_.data(), 1, count, codec_->file);
    if (written != count) {
        const EncoderStatus status = statusOfError(errno);
        // What fitted of these frames is cut off again, so the file ends on a whole frame.
        if (status == EncoderStatus::noRoom) {
            std::clearerr(codec_->file);
            (void)::ftruncate(::fileno(codec_->file), static_cast<off_t>(bytes_));
            (void)std::fseek(codec_->file, static_cast<long>(bytes_), SEEK_SET);
        } else {
            bytes_ += written;
        }
        return failWith(status);
    }
    bytes_ += written;
    return EncoderStatus::ok;
}

EncoderStatus Mp3Encoder::failWith(EncoderStatus status) {
    if (firstFailure_ == EncoderStatus::ok) {
        firstFailure_ = status;
    }
    return status;
}

}  // namespace tovalin::media
