// Our MP3 encoder beside the lame command-line program, both encoding the same speech-like WAV file
// at the same settings (average bit rate of 32 kbit/s per channel, quality 3, mono or dual channel,
// the file's own rate), timed by the CPU each spends. Ours also reads the WAV file and writes its
// MP3 as lame does, handing the encoder a second at a time as the recorder does. The program's
// ReplayGain analysis, which our files do not carry, is turned off: the two files are then the
// same bytes. After the table: our throughput relative to lame's (lame's time / ours; the goal is
// at least 0.95), and whether the files are identical.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "comparing_reporter.h"
#include "speech_signal.h"
#include "tovalin/media/mp3_encoder.h"

namespace {

using namespace tovalin;
using namespace tovalin::media::benchmarks;

constexpr double kSeconds = 60.0;
constexpr std::uint32_t kKbitPerChannel = 32;
constexpr std::size_t kPiece = 16000;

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
    for (auto _ : state) {
        const double before = childrenCpu();
        if (!runProgram(arguments)) {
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
        writeWav(source.wav, conversation(source.rate, source.channels, kSeconds), source.rate, source.channels);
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
