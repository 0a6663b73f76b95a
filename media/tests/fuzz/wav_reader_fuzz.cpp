// Any bytes in a file named .wav, inspected, decoded and converted to MP3 as an imported file is: a
// file that reads carries a rate a recording can have, and a short one converts at once.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tovalin/media/wav_files.h"

namespace {

// Memory-backed, so the million files written cost no disk.
const std::filesystem::path& folder() {
    static const std::filesystem::path made = [] {
        auto path = std::filesystem::path("/dev/shm") / ("tovalin-wav-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path source = folder() / "input.wav";
    std::ofstream(source, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                    static_cast<std::streamsize>(size));
    tovalin::media::WavInfo info;
    if (tovalin::media::inspectWav(source, info) == tovalin::media::DecoderStatus::ok &&
        (info.sampleRate < 8000 || info.sampleRate > 384000)) {
        std::abort();
    }
    std::vector<std::int16_t> samples;
    tovalin::media::decodeWav(source, samples, info);
    if (tovalin::media::needsConvertingToMp3(source)) {
        const std::filesystem::path target = folder() / "output.mp3";
        tovalin::media::convertToMp3(source, target);
        std::error_code ignored;
        std::filesystem::remove(target, ignored);
    }
    return 0;
}
