// Our MP3 decoding beside the mpg123 command-line program, both decoding the same ten-minute 16 kHz
// mono recording (a speech-like conversation written by our encoder, as the recorder writes a stem)
// to raw 16-bit PCM in a file, timed by the CPU each spends. Ours opens the file (with the full scan
// that makes its length exact), reads it block by block and writes the samples as mpg123 does. After
// the table: our throughput relative to mpg123's (mpg123's CPU time / ours; the goal is at least
// 0.95), and how far the two outputs' samples differ.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "comparing_reporter.h"
#include "speech_signal.h"
#include "tovalin/media/mp3_decoder.h"
#include "tovalin/media/mp3_encoder.h"

namespace {

using namespace tovalin;
using namespace tovalin::media::benchmarks;

constexpr double kSeconds = 600.0;
constexpr std::uint32_t kRate = 16000;

void decodeOurs(benchmark::State& state, const std::filesystem::path& mp3, const std::filesystem::path& raw) {
    std::vector<std::int16_t> block(64 * 1024);
    std::uint64_t frames = 0;
    for (auto _ : state) {
        const double before = ourCpu();
        media::Mp3Decoder decoder;
        bool ok = decoder.open(mp3) == media::DecoderStatus::ok;
        std::FILE* out = std::fopen(raw.c_str(), "wb");
        frames = 0;
        for (std::size_t got = ok ? decoder.read(block) : 0; got > 0 && out != nullptr; got = decoder.read(block)) {
            ok = std::fwrite(block.data(), sizeof(std::int16_t), got, out) == got && ok;
            frames += got;
        }
        ok = out != nullptr && std::fclose(out) == 0 && ok;
        state.SetIterationTime(ourCpu() - before);
        if (!ok) {
            state.SkipWithError("our decoder failed");
            return;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["audio_seconds_per_cpu_second"] =
        benchmark::Counter(kSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void decodeWithMpg123(benchmark::State& state, const std::filesystem::path& mp3, const std::filesystem::path& raw) {
    const std::vector<std::string> arguments{"mpg123", "--quiet", "--encoding", "s16", "--outfile", raw.string(),
                                             mp3.string()};
    for (auto _ : state) {
        const double before = childrenCpu();
        if (!runProgram(arguments)) {
            state.SkipWithError("the mpg123 program did not run (Debian package mpg123)");
            return;
        }
        state.SetIterationTime(childrenCpu() - before);
    }
    state.counters["frames"] = static_cast<double>(std::filesystem::file_size(raw) / 2);
    state.counters["audio_seconds_per_cpu_second"] =
        benchmark::Counter(kSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

std::vector<std::int16_t> samplesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// How the two outputs compare: samples that differ, and by how much at most.
void compareOutputs(const std::filesystem::path& ours, const std::filesystem::path& theirs) {
    const std::vector<std::int16_t> a = samplesOf(ours);
    const std::vector<std::int16_t> b = samplesOf(theirs);
    std::size_t differing = 0;
    int largest = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) {
            ++differing;
            largest = std::max(largest, std::abs(a[i] - b[i]));
        }
    }
    std::printf("samples: ours %zu, mpg123's %zu; %zu differ, by at most %d\n", a.size(), b.size(), differing, largest);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tovalin-mp3-decode-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path mp3 = folder / "conversation-16k-mono.mp3";
    {
        const std::vector<std::int16_t> speech = conversation(kRate, 1, kSeconds);
        media::Mp3Encoder encoder;
        if (encoder.open(mp3, {kRate, 1, 32}) != core::EncoderStatus::ok ||
            encoder.write(speech, {}) != core::EncoderStatus::ok || encoder.finish() != core::EncoderStatus::ok) {
            std::fprintf(stderr, "the recording to decode could not be written\n");
            return 1;
        }
    }
    benchmark::RegisterBenchmark("decode/16kHz-mono-10min/ours", decodeOurs, mp3, folder / "ours.raw")
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("decode/16kHz-mono-10min/mpg123", decodeWithMpg123, mp3, folder / "mpg123.raw")
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    media::benchmarks::ComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.compare("our decoding throughput relative to mpg123's, 16kHz-mono-10min (mpg123's CPU time / ours)",
                     "decode/16kHz-mono-10min/mpg123", "decode/16kHz-mono-10min/ours");
    compareOutputs(folder / "ours.raw", folder / "mpg123.raw");
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
