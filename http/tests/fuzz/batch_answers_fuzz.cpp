// The file recognisers through a whole request, each answer of the service (an upload, a job
// started, polls, the transcript, any refusal or error body) as the fuzzer writes it: every call
// ends, with confidences within 0 to 1, and the key in no kept answer, error or log line.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "answer_checks.h"
#include "fuzz_support.h"
#include "scripted_answers.h"
#include "tovalin/http/assemblyai_asr.h"
#include "tovalin/http/deepgram_asr.h"
#include "tovalin/http/elevenlabs_asr.h"
#include "tovalin/http/openai_asr.h"
#include "tovalin/http/soniox_asr.h"
#include "tovalin/http/speechmatics_asr.h"
#include "tovalin/http/xai_asr.h"
#include "tovalin/http/yandex_asr.h"

namespace {

using namespace tovalin;
using http::fuzzing::ScriptedService;

// A second of silence as 16-bit mono WAV at 8 kHz, written once.
std::filesystem::path soundFile() {
    static const std::filesystem::path file = [] {
        const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                           ("batch-answers-fuzz-" + std::to_string(::getpid()) + ".wav");
        const std::uint32_t samples = 8000;
        const auto le32 = [](std::uint32_t v) {
            return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        };
        const auto le16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
        std::ofstream out(path, std::ios::binary);
        out << "RIFF" << le32(36 + samples * 2) << "WAVEfmt " << le32(16) << le16(1) << le16(1) << le32(8000)
            << le32(16000) << le16(2) << le16(16) << "data" << le32(samples * 2)
            << std::string(samples * 2, '\0');
        return path;
    }();
    return file;
}

std::unique_ptr<core::IAsrProvider> providerFor(std::uint8_t choice, core::IHttpClient& client) {
    const auto noWait = [](std::int64_t) {};
    switch (choice % 8) {
        case 0:
            return std::make_unique<http::AssemblyAiAsrProvider>(client, noWait);
        case 1:
            return std::make_unique<http::DeepgramAsrProvider>(client);
        case 2:
            return std::make_unique<http::ElevenLabsAsrProvider>(client);
        case 3:
            return std::make_unique<http::OpenAiAsrProvider>(client);
        case 4:
            return std::make_unique<http::SonioxAsrProvider>(client, noWait);
        case 5:
            return std::make_unique<http::SpeechmaticsAsrProvider>(client, noWait);
        case 6:
            return std::make_unique<http::XaiAsrProvider>(client);
        default:
            return std::make_unique<http::YandexAsrProvider>(client, noWait);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto given = fuzzing::chosenInput(data, size);
    if (!given) {
        return 0;
    }
    ScriptedService service(given->text);
    const std::unique_ptr<core::IAsrProvider> provider = providerFor(given->choice, service);
    core::AsrEndpoint endpoint;
    endpoint.address = "https://speech.example.test/v1";
    endpoint.key = std::string(http::fuzzing::kServiceKey);
    endpoint.model = "model";
    endpoint.params = {{"operations_url", "https://operations.example.test/v1"}};
    endpoint.timeout_seconds = 60;
    core::AsrInput input;
    input.file = soundFile();
    input.content_type = "audio/wav";
    input.length_ms = 1000;
    core::AsrOptions options;
    options.diarise = (given->choice & 0x10) != 0;
    options.language = (given->choice & 0x20) != 0 ? "en" : "";
    const core::AsrResult result = provider->transcribe(endpoint, input, options, [] { return false; });
    http::fuzzing::checkResult(result);
    http::fuzzing::abortWhenTheKeyShows(result.raw);
    http::fuzzing::abortWhenTheKeyShows(result.error);
    return 0;
}
