// Our MP3 encoder beside the lame command-line program, both encoding the same speech-like WAV file
// at the same settings (average bit rate of 32 kbit/s per channel, quality 3, mono or dual channel,
// the file's own rate), timed by the CPU each spends. Ours also reads the WAV file and writes its
// MP3 as lame does, handing the encoder a second at a time as the recorder does. The program's
// ReplayGain analysis, which our files do not carry, is turned off: the two files are then the
// same bytes. After the table: our throughput relative to lame's (lame's time / ours; the goal is
// at least 0.95), and whether the files are identical.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "comparing_reporter.h"
#include "tovalin/media/mp3_encoder.h"

extern char** environ;

namespace {

using namespace tovalin;

constexpr double kSeconds = 60.0;
constexpr std::uint32_t kKbitPerChannel = 32;
constexpr std::size_t kPiece = 16000;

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
std::vector<double> talker(std::uint32_t rate, std::size_t count, unsigned seed, double turnSeconds, bool first) {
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
std::vector<std::int16_t> conversation(std::uint32_t rate, std::uint32_t channels) {
    const auto count = static_cast<std::size_t>(rate * kSeconds);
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

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, std::uint32_t rate,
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
std::vector<std::int16_t> readWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(44);
    std::vector<std::int16_t> samples((std::filesystem::file_size(path) - 44) / 2);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    return samples;
}

double seconds(const timespec& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double ourCpu() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return seconds(now);
}

double childrenCpu() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto of = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return of(usage.ru_utime) + of(usage.ru_stime);
}

bool sameBytes(const std::filesystem::path& one, const std::filesystem::path& other) {
    const auto contents = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string first = contents(one);
    return !first.empty() && first == contents(other);
}

struct Source {
    std::string name;
    std::uint32_t rate;
    std::uint32_t channels;
    std::filesystem::path wav;
};

void encodeOurs(benchmark::State& state, const Source& source, const std::filesystem::path& mp3) {
    std::vector<std::int16_t> near;
    std::vector<std::int16_t> far;
    for (auto _ : state) {
        const double before = ourCpu();
        const std::vector<std::int16_t> samples = readWav(source.wav);
        const std::size_t count = samples.size() / source.channels;
        near.resize(count);
        far.resize(source.channels == 2 ? count : 0);
        for (std::size_t i = 0; i < count; ++i) {
            near[i] = samples[i * source.channels];
            if (source.channels == 2) {
                far[i] = samples[i * 2 + 1];
            }
        }
        media::Mp3Encoder encoder;
        bool ok = encoder.open(mp3, {source.rate, source.channels, kKbitPerChannel}) == core::EncoderStatus::ok;
        for (std::size_t at = 0; ok && at < count; at += kPiece) {
            const std::size_t n = std::min(kPiece, count - at);
            const std::span<const std::int16_t> farPiece =
                far.empty() ? std::span<const std::int16_t>() : std::span<const std::int16_t>(far).subspan(at, n);
            ok = encoder.write(std::span<const std::int16_t>(near).subspan(at, n), farPiece) == core::EncoderStatus::ok;
        }
        ok = ok && encoder.finish() == core::EncoderStatus::ok;
        state.SetIterationTime(ourCpu() - before);
        if (!ok) {
            state.SkipWithError("the encoder failed");
            return;
        }
    }
    state.counters["mp3_bytes"] = static_cast<double>(std::filesystem::file_size(mp3));
    state.counters["audio_seconds_per_cpu_second"] =
        benchmark::Counter(kSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void encodeWithLame(benchmark::State& state, const Source& source, const std::filesystem::path& mp3) {
    const std::string abr = std::to_string(kKbitPerChannel * source.channels);
    std::ostringstream kilohertz;
    kilohertz << source.rate / 1000.0;
    const std::string rate = kilohertz.str();
    const std::vector<std::string> arguments{"lame", "--silent", "--noreplaygain", "-q", "3", "--abr", abr, "-m",
                                             source.channels == 1 ? "m" : "d", "--resample", rate,
                                             source.wav.string(), mp3.string()};
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    for (auto _ : state) {
        const double before = childrenCpu();
        pid_t pid = 0;
        int status = -1;
        if (posix_spawnp(&pid, "lame", nullptr, nullptr, argv.data(), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the lame program did not run (Debian package lame)");
            return;
        }
        state.SetIterationTime(childrenCpu() - before);
    }
    state.counters["mp3_bytes"] = static_cast<double>(std::filesystem::file_size(mp3));
    state.counters["audio_seconds_per_cpu_second"] =
        benchmark::Counter(kSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tovalin-mp3-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::vector<Source> sources{{"16kHz-mono", 16000, 1, folder / "speech-16k-mono.wav"},
                                {"48kHz-stereo", 48000, 2, folder / "speech-48k-stereo.wav"}};
    for (const Source& source : sources) {
        writeWav(source.wav, conversation(source.rate, source.channels), source.rate, source.channels);
        benchmark::RegisterBenchmark(("encode/" + source.name + "/ours").c_str(), encodeOurs, source,
                                     folder / (source.name + "-ours.mp3"))
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("encode/" + source.name + "/lame").c_str(), encodeWithLame, source,
                                     folder / (source.name + "-lame.mp3"))
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    tovalin::media::benchmarks::ComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Source& source : sources) {
        reporter.compare("our throughput relative to lame's, " + source.name + " (lame's CPU time / ours)",
                         "encode/" + source.name + "/lame", "encode/" + source.name + "/ours");
        std::printf("the same bytes as lame's, %s: %s\n", source.name.c_str(),
                    sameBytes(folder / (source.name + "-ours.mp3"), folder / (source.name + "-lame.mp3")) ? "yes" : "no");
    }
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
