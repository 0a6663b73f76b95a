#include "transcribing_fixture.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>

#include "tovalin/core/recording/recording_controller.h"
#include "tovalin/media/mp3_encoder.h"

namespace tovalin::shell::testing {

namespace fs = std::filesystem;

namespace {
constexpr std::uint32_t kRate = 16000;
}

const core::WallTime TranscribingOverThePlugins::kStarted = core::WallTime(std::chrono::seconds(1'750'000'000));

std::string deepgramAnswer(const std::string& text) {
    nlohmann::json words = nlohmann::json::array();
    std::istringstream pieces(text);
    double at = 0.1;
    for (std::string piece; pieces >> piece; at += 0.5) {
        words.push_back({{"word", piece}, {"punctuated_word", piece}, {"start", at}, {"end", at + 0.4},
                         {"confidence", 0.9}});
    }
    return nlohmann::json{
        {"metadata", {{"duration", 3.0}}},
        {"results",
         {{"channels", {{{"alternatives", {{{"transcript", text}, {"confidence", 0.9}}}}}}},
          {"utterances",
           {{{"start", 0.1}, {"end", at}, {"transcript", text}, {"confidence", 0.9}, {"speaker", 0}, {"channel", 0},
             {"words", words}}}}}}}
        .dump();
}

void TranscribingOverThePlugins::SetUp() {
    EnrichmentOverThePlugins::SetUp();
    setenv("TZ", "UTC", 1);
    setenv("LANG", "en_GB.UTF-8", 1);
    fs::create_directories(folder.path() / "authority");
    authority = std::make_unique<http::testing::TestAuthority>(folder.path() / "authority");
    ASSERT_TRUE(authority->ok()) << authority->output();
    // OpenSSL reads it each time it loads its default paths.
    setenv("SSL_CERT_FILE", authority->authority.c_str(), 1);
    speech = std::make_unique<http::testing::ScriptedService>(authority->good.certificate, authority->good.key);
    ASSERT_TRUE(speech->start());
    build(core::StoredConfiguration());
}

void TranscribingOverThePlugins::TearDown() {
    EnrichmentOverThePlugins::TearDown();
    speech.reset();
    unsetenv("SSL_CERT_FILE");
}

core::ProviderConfig TranscribingOverThePlugins::recogniser(bool isDefault) {
    core::ProviderConfig provider;
    provider.kind = core::ProviderKind::asr;
    provider.type = "deepgram";
    provider.name = "Loopback";
    provider.endpoint = speech->address();
    provider.model = "nova-3";
    provider.is_default = isDefault;
    EXPECT_EQ(access->providers()->save(provider), core::StoreStatus::ok);
    return provider;
}

core::Recording TranscribingOverThePlugins::conversation(const std::string& party) {
    core::Recording row;
    row.started_at = kStarted;
    row.remote_name = party;
    row.file_path = core::RecordingController::relativePath("c-" + party, kStarted, "");
    const fs::path file = folder.path() / "recordings" / row.file_path;
    fs::create_directories(file.parent_path());
    std::vector<std::int16_t> samples(3 * kRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(
            std::lround(12000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / kRate)));
    }
    media::Mp3Encoder encoder;
    EXPECT_EQ(encoder.open(file, {kRate, 1U, 32}), core::EncoderStatus::ok);
    EXPECT_EQ(encoder.write(samples, {}), core::EncoderStatus::ok);
    EXPECT_EQ(encoder.finish(), core::EncoderStatus::ok);
    row.duration_ms = 3000;
    row.bytes = static_cast<std::int64_t>(fs::file_size(file));
    row.sample_rate = kRate;
    row.channels = 1;
    row.channel_layout = "mixed";
    row.party_count = 2;
    EXPECT_EQ(access->library()->save(row), core::StoreStatus::ok);
    return row;
}

}  // namespace tovalin::shell::testing
