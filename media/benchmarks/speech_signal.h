// What the media benchmarks share: a speech-like conversation to encode or decode, WAV files of it,
// the CPU time spent here and by child programs, and running a program to its end.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace tovalin::media::benchmarks {

// A two-pole resonator: one formant of a voice.
class Resonator {
public:
    void tune(double hz, double bandwidth, double rate) {
        const double r = std::exp(-std::numbers::pi * bandwidth / rate);
        a1_ = 2.0 * r * std::cos(2.0 * std::numbers::pi * hz / rate);
        a2_ = -r * r;
        gain_ = 1.0 - r;
    }
    double step(double x) {
        const double y = gain_ * x + a1_ * y1_ + a2_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double a1_ = 0.0;
    double a2_ = 0.0;
    double gain_ = 0.0;
    double y1_ = 0.0;
    double y2_ = 0.0;
};

// One talker: syllables of 120 to 300 ms, voiced (a pulse train at a gliding pitch through three
// formants), hissed (noise through a high formant) or silent, each rising and falling; the talker
// speaks only while `speaking` says so, as two people take turns.
inline std::vector<double> talker(std::uint32_t rate, std::size_t count, unsigned seed, double turnSeconds, bool first) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::vector<double> out(count, 0.0);
    Resonator formants[3];
    std::size_t at = 0;
    double phase = 0.0;
    while (at < count) {
        const auto length = static_cast<std::size_t>(rate * (0.12 + 0.18 * unit(random)));
        const double kind = unit(random);
        const double pitch = 100.0 + 120.0 * unit(random);
        const double glide = (unit(random) - 0.5) * 40.0;
        formants[0].tune(300.0 + 500.0 * unit(random), 80.0, rate);
        formants[1].tune(900.0 + 1300.0 * unit(random), 120.0, rate);
        formants[2].tune(2400.0 + 600.0 * unit(random), 200.0, rate);
        for (std::size_t i = 0; i < length && at < count; ++i, ++at) {
            const bool speaking = (static_cast<std::uint64_t>(static_cast<double>(at) / rate / turnSeconds) % 2 == 0) == first;
            const double envelope = std::sin(std::numbers::pi * static_cast<double>(i) / static_cast<double>(length));
            double excitation = 0.0;
            double sample = 0.0;
            if (kind < 0.7) {
                phase += (pitch + glide * static_cast<double>(i) / static_cast<double>(length)) / rate;
                if (phase >= 1.0) {
                    phase -= 1.0;
                    excitation = 40.0;
                }
                sample = formants[0].step(excitation) + 0.6 * formants[1].step(excitation) + 0.3 * formants[2].step(excitation);
            } else if (kind < 0.85) {
                sample = 0.4 * formants[2].step(noise(random));
            }
            out[at] = speaking ? sample * envelope : 0.0;
        }
    }
    return out;
}

// Interleaved 16-bit samples of the talkers, one per channel, at a peak of about a third of full scale.
inline std::vector<std::int16_t> conversation(std::uint32_t rate, std::uint32_t channels, double seconds) {
    const auto count = static_cast<std::size_t>(rate * seconds);
    std::vector<std::vector<double>> voices;
    double peak = 1e-9;
    for (std::uint32_t c = 0; c < channels; ++c) {
        voices.push_back(talker(rate, count, 7 + c, 3.0, c == 0 || channels == 1));
        for (const double value : voices.back()) {
            peak = std::max(peak, std::abs(value));
        }
    }
    std::vector<std::int16_t> samples(count * channels);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::uint32_t c = 0; c < channels; ++c) {
            samples[i * channels + c] = static_cast<std::int16_t>(std::lround(voices[c][i] / peak * 12000.0));
        }
    }
    return samples;
}

inline void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

inline void writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, std::uint32_t rate,
              std::uint32_t channels) {
    std::ofstream out(path, std::ios::binary);
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, channels, 2);
    put(out, rate, 4);
    put(out, rate * channels * 2, 4);
    put(out, channels * 2, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, data, 4);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(data));
}

// The samples of a WAV file this program wrote: a 44-byte header, then 16-bit samples.
inline std::vector<std::int16_t> readWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(44);
    std::vector<std::int16_t> samples((std::filesystem::file_size(path) - 44) / 2);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    return samples;
}

inline double secondsOf(const timespec& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

inline double ourCpu() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return secondsOf(now);
}

inline double childrenCpu() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto of = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return of(usage.ru_utime) + of(usage.ru_stime);
}

// Runs the program with the arguments (the first names it, found on the PATH), its standard output
// going to the file when one is named; true when it ran and ended with 0.
inline bool runProgram(const std::vector<std::string>& arguments, const std::filesystem::path& output = {}) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    pid_t pid = 0;
    int status = -1;
    const bool ran = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                     waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return ran;
}

}  // namespace tovalin::media::benchmarks
