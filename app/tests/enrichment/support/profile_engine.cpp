#include "profile_engine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "tovalin/core/settings/config_store.h"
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
