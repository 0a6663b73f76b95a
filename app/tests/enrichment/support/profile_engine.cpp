#include "profile_engine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "support/tones.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/media/mp3_encoder.h"
#include "tovalin/plugins/didazuro/settings_document.h"

namespace tovalin::shell::testing {

std::unique_ptr<plugins::tovalin::EngineHost> startTheEngine(const std::filesystem::path& profile,
                                                             const std::filesystem::path& dataDir, bool withSound,
                                                             std::unique_ptr<container::Settings>& document) {
    document = std::make_unique<container::Settings>(profile / "config" / "settings.json", container::noProtection());
    if (core::ConfigStore(plugins::didazuro::settingsDocument(*document), core::defaultConfigLayout())
            .save(core::StoredConfiguration{}) != core::ConfigStoreStatus::ok) {
        ADD_FAILURE() << "the settings were not saved";
        return nullptr;
    }
    auto engine = std::make_unique<plugins::tovalin::EngineHost>(!withSound, std::nullopt, std::filesystem::path(),
                                                                 dataDir, "en",
                                                                 plugins::didazuro::settingsDocument(*document));
    if (const std::optional<std::string> failure = engine->start()) {
        ADD_FAILURE() << "the telephone did not start: " << *failure;
        return nullptr;
    }
    return engine;
}

void writeDuet(const std::filesystem::path& file, int seconds, std::uint32_t rate) {
    std::filesystem::create_directories(file.parent_path());
    media::Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(file, {rate, 2, 32}), core::EncoderStatus::ok);
    const std::size_t second = rate;
    for (int at = 0; at < seconds; ++at) {
        std::vector<std::int16_t> near = core::testing::sine(second, 440.0, rate, at * second);
        std::vector<std::int16_t> far = core::testing::sine(second, 1000.0, rate, at * second);
        if (at == 0) {
            std::fill(far.begin(), far.end(), std::int16_t{0});
        }
        ASSERT_EQ(encoder.write(near, far), core::EncoderStatus::ok);
    }
    ASSERT_EQ(encoder.finish(), core::EncoderStatus::ok);
}

void writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, std::uint32_t rate) {
    const auto le = [](std::ofstream& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    std::filesystem::create_directories(path.parent_path());
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    le(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    le(out, 16, 4);
    le(out, 1, 2);
    le(out, 1, 2);
    le(out, rate, 4);
    le(out, rate * 2, 4);
    le(out, 2, 2);
    le(out, 16, 2);
    out.write("data", 4);
    le(out, data, 4);
    for (const std::int16_t sample : samples) {
        le(out, static_cast<std::uint16_t>(sample), 2);
    }
}

}  // namespace tovalin::shell::testing
