#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <latch>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "support/temporary_folder.h"
#include "tovalin/core/telephony/shipped_sounds.h"

namespace tovalin::core {
namespace {

std::uint32_t readLittleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

std::vector<double> samplesOf(const std::string& wave) {
    std::vector<double> samples;
    for (std::size_t at = 44; at + 1 < wave.size(); at += 2) {
        samples.push_back(static_cast<std::int16_t>(readLittleEndian(wave, at, 2)) / 32768.0);
    }
    return samples;
}

// The share of the window's energy at one frequency (Goertzel), 0 for silence.
double shareAt(const std::vector<double>& samples, double from, double to, double frequency) {
    const auto first = static_cast<std::size_t>(from * 16000);
    const auto last = static_cast<std::size_t>(to * 16000);
    double energy = 0;
    double re = 0;
    double im = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double phase = 2 * std::numbers::pi * frequency * static_cast<double>(i) / 16000;
        re += samples[i] * std::cos(phase);
        im += samples[i] * std::sin(phase);
        energy += samples[i] * samples[i];
    }
    const double n = static_cast<double>(last - first);
    return energy == 0 ? 0 : 2 * (re * re + im * im) / n / energy;
}

struct SoundCase {
    std::string name;
    double seconds;
    // A window and a frequency that must carry most of its sound; a window of silence.
    double from;
    double to;
    std::vector<double> frequencies;
};

TEST(ShippedSounds, EachFileIsExactlyTheWaveTheTableGives) {
    const std::vector<SoundCase> rows{
        {"ring-classic.wav", 3.80, 0.05, 0.35, {440, 554}},
        {"ring-bell.wav", 4.35, 0.05, 0.80, {1050, 1275}},
        {"ring-soft.wav", 5.00, 0.30, 0.80, {330, 659, 988}},
        {"ring-digital.wav", 3.48, 0.05, 0.43, {523, 659, 1047}},
        {"ring-insistent.wav", 2.34, 0.50, 0.56, {880, 1760}},
        {"ringback.wav", 5.00, 0.05, 0.95, {425}},
        {"busy.wav", 1.05, 0.75, 1.00, {425}},
        {"disconnect.wav", 0.48, 0.32, 0.46, {425}},
        {"auto-answer.wav", 0.18, 0.02, 0.16, {440, 660}},
        {"test.wav", 0.44, 0.02, 0.42, {440}},
        {"recording-notice.wav", 0.66, 0.01, 0.15, {784}},
        {"recording-notice.wav", 0.66, 0.18, 0.41, {1047}},
        {"recording-tone.wav", 0.12, 0.01, 0.11, {1047}},
        {"dtmf-1.wav", 0.08, 0.005, 0.075, {697, 1209}},
        {"dtmf-0.wav", 0.08, 0.005, 0.075, {941, 1336}},
        {"dtmf-star.wav", 0.08, 0.005, 0.075, {941, 1209}},
        {"dtmf-hash.wav", 0.08, 0.005, 0.075, {941, 1477}},
        {"dtmf-9.wav", 0.08, 0.005, 0.075, {852, 1477}},
    };
    for (const SoundCase& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string wave = shippedSoundBytes(row.name);
        ASSERT_GE(wave.size(), 44u);
        EXPECT_EQ(wave.substr(0, 4), "RIFF");
        EXPECT_EQ(readLittleEndian(wave, 4, 4), wave.size() - 8);
        EXPECT_EQ(wave.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(readLittleEndian(wave, 16, 4), 16u);
        EXPECT_EQ(readLittleEndian(wave, 20, 2), 1u);
        EXPECT_EQ(readLittleEndian(wave, 22, 2), 1u);
        EXPECT_EQ(readLittleEndian(wave, 24, 4), 16000u);
        EXPECT_EQ(readLittleEndian(wave, 34, 2), 16u);
        EXPECT_EQ(wave.substr(36, 4), "data");
        EXPECT_EQ(readLittleEndian(wave, 40, 4), static_cast<std::uint32_t>(std::lround(row.seconds * 16000)) * 2);
        EXPECT_EQ(wave.size(), 44 + readLittleEndian(wave, 40, 4));
        const std::vector<double> samples = samplesOf(wave);
        double share = 0;
        for (const double frequency : row.frequencies) {
            share += shareAt(samples, row.from, row.to, frequency);
        }
        EXPECT_GT(share, 0.9);
    }
    // After the notice's two notes, silence.
    const std::vector<double> notice = samplesOf(shippedSoundBytes("recording-notice.wav"));
    EXPECT_TRUE(std::all_of(notice.begin() + 16000 * 42 / 100, notice.end(), [](double s) { return s == 0; }));
    EXPECT_EQ(shippedSoundNames().size(), 24u);
    EXPECT_EQ(shippedSoundBytes("no-such.wav"), "");
}

// Two threads that find the same copy missing at the same moment (a ring and a test sound starting
// together) each write their own neighbour and both are handed the copy.
TEST(KeptCopies, TwoThreadsMakingOneCopyAtOnceAreBothHandedIt) {
    testing::TemporaryFolder folder{"tovalin-kept-copies"};
    const std::string bytes(64 << 10, 'r');
    const std::filesystem::path copy = folder.path() / "ring.wav";
    for (int round = 0; round < 50; ++round) {
        std::filesystem::remove(copy);
        std::latch together(2);
        std::array<std::filesystem::path, 2> handed;
        std::array<std::thread, 2> threads;
        for (std::size_t side = 0; side < threads.size(); ++side) {
            threads[side] = std::thread([&, side] {
                together.arrive_and_wait();
                handed[side] = keptCopy(folder.path(), "ring.wav", bytes);
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        ASSERT_EQ(handed[0], copy) << "round " << round;
        ASSERT_EQ(handed[1], copy) << "round " << round;
        std::ifstream in(copy, std::ios::binary);
        std::string held(bytes.size() + 1, '\0');
        in.read(held.data(), static_cast<std::streamsize>(held.size()));
        held.resize(static_cast<std::size_t>(in.gcount()));
        ASSERT_EQ(held, bytes) << "round " << round;
    }
    // No neighbour is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace tovalin::core
