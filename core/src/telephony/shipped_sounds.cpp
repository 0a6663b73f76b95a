#include "tovalin/core/telephony/shipped_sounds.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <system_error>
#include <unistd.h>

#include "tovalin/core/foundation/paths.h"

namespace tovalin::core {
namespace {

constexpr int kRate = 16000;
// Peak of all partials together: loud enough to hear, far from clipping.
constexpr double kPeak = 0.5;
// Edges softened so a burst starts and stops without a click.
constexpr double kEdgeSeconds = 0.005;

enum class Shape { flat, swell };

struct Burst {
    double start;
    double length;
    std::vector<double> frequencies;
    Shape shape = Shape::flat;
};

struct Sound {
    std::string name;
    double length;
    std::vector<Burst> bursts;
};

std::vector<Burst> repeated(int count, double length, double gap, const std::vector<double>& frequencies,
                            Shape shape = Shape::flat) {
    std::vector<Burst> bursts;
    for (int i = 0; i < count; ++i) {
        bursts.push_back({i * (length + gap), length, frequencies, shape});
    }
    return bursts;
}

const std::vector<Sound>& sounds() {
    static const std::vector<Sound> table = [] {
        std::vector<Sound> all{
            {"ring-classic.wav", 3.80, repeated(2, 0.40, 0.20, {440, 554})},
            {"ring-bell.wav", 4.35, repeated(2, 0.85, 0.25, {1050, 1275})},
            {"ring-soft.wav", 5.00,
             {{0.0, 1.1, {330, 659, 988}, Shape::swell}, {1.3, 1.4, {330, 659, 988}, Shape::swell}}},
            {"ring-digital.wav", 3.48, repeated(2, 0.48, 0.22, {523, 659, 1047})},
            {"ring-insistent.wav", 2.34, repeated(4, 0.09, 0.07, {880, 1760})},
            {"ringback.wav", 5.00, {{0.0, 1.0, {425}}}},
            {"busy.wav", 1.05, repeated(2, 0.35, 0.35, {425})},
            {"disconnect.wav", 0.48, repeated(2, 0.18, 0.12, {425})},
            {"auto-answer.wav", 0.18, {{0.0, 0.18, {440, 660}}}},
            {"test.wav", 0.44, {{0.0, 0.44, {440}}}},
            {std::string(kShippedNotice), 0.66, {{0.0, 0.16, {784}}, {0.16, 0.26, {1047}}}},
            {std::string(kShippedBeep), 0.12, {{0.0, 0.12, {1047}}}},
        };
        // The standard DTMF pairs: a row tone and a column tone.
        const struct {
            const char* key;
            double low;
            double high;
        } keys[] = {{"0", 941, 1336}, {"1", 697, 1209}, {"2", 697, 1336}, {"3", 697, 1477},
                    {"4", 770, 1209}, {"5", 770, 1336}, {"6", 770, 1477}, {"7", 852, 1209},
                    {"8", 852, 1336}, {"9", 852, 1477}, {"star", 941, 1209}, {"hash", 941, 1477}};
        for (const auto& key : keys) {
            all.push_back({std::string("dtmf-") + key.key + ".wav", 0.08, {{0.0, 0.08, {key.low, key.high}}}});
        }
        return all;
    }();
    return table;
}

std::int64_t samplesIn(double seconds) {
    return std::llround(seconds * kRate);
}

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

std::string waveOf(const Sound& sound) {
    std::vector<double> samples(static_cast<std::size_t>(samplesIn(sound.length)), 0.0);
    for (const Burst& burst : sound.bursts) {
        const std::int64_t first = samplesIn(burst.start);
        const std::int64_t count = samplesIn(burst.length);
        const double edge = kEdgeSeconds * kRate;
        for (std::int64_t i = 0; i < count && first + i < static_cast<std::int64_t>(samples.size()); ++i) {
            const double t = static_cast<double>(i) / kRate;
            double envelope = 1.0;
            if (burst.shape == Shape::swell) {
                envelope = std::sin(std::numbers::pi * static_cast<double>(i) / static_cast<double>(count));
            } else {
                envelope = std::min({1.0, static_cast<double>(i) / edge, static_cast<double>(count - 1 - i) / edge});
            }
            double value = 0;
            for (const double frequency : burst.frequencies) {
                value += std::sin(2 * std::numbers::pi * frequency * t);
            }
            samples[static_cast<std::size_t>(first + i)] +=
                kPeak * envelope * value / static_cast<double>(burst.frequencies.size());
        }
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // one channel
    putLittleEndian(out, kRate, 4);
    putLittleEndian(out, kRate * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    for (const double sample : samples) {
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
        putLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

bool holds(const std::filesystem::path& file, std::string_view bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    const std::string present((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return present == bytes;
}

}  // namespace

std::vector<std::string> shippedSoundNames() {
    std::vector<std::string> names;
    for (const Sound& sound : sounds()) {
        names.push_back(sound.name);
    }
    return names;
}

std::string shippedSoundBytes(std::string_view name) {
    for (const Sound& sound : sounds()) {
        if (sound.name == name) {
            return waveOf(sound);
        }
    }
    return {};
}

std::filesystem::path keptCopy(const std::filesystem::path& folder, std::string_view name, std::string_view bytes) {
    if (folder.empty() || name.empty() || name.find('/') != std::string_view::npos) {
        return {};
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path copy = folder / fromUtf8(name);
    if (holds(copy, bytes)) {
        return copy;
    }
    // One neighbour per copy under way, not per process: two threads that find the copy missing at once
    // would otherwise write, measure and rename one file between them.
    static std::atomic<std::uint64_t> copies{0};
    const std::filesystem::path temporary =
        folder / fromUtf8("." + std::string(name) + ".part-" + std::to_string(::getpid()) + "-" +
                          std::to_string(copies.fetch_add(1) + 1));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return {};
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return {};
        }
    }
    if (std::filesystem::file_size(temporary, error) != bytes.size() || error) {
        std::filesystem::remove(temporary, error);
        return {};
    }
    std::filesystem::rename(temporary, copy, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return {};
    }
    return copy;
}

std::filesystem::path shippedSoundCopy(std::string_view name) {
    const std::string bytes = shippedSoundBytes(name);
    if (bytes.empty()) {
        return {};
    }
    return keptCopy(cacheDirectory(), name, bytes);
}

}  // namespace tovalin::core
