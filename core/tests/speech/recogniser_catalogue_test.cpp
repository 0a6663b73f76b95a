#include "tovalin/core/speech/recogniser_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovalin::core {
namespace {

TEST(RecogniserCatalogue, ListsElevenTypesForLiveAndForFileUseInTheirOwnOrders) {
    EXPECT_EQ(streamingTypes(), (std::vector<std::string>{"xai", "elevenlabs", "deepgram", "openai", "speechmatics",
                                                          "soniox", "assemblyai", "yandex", "vosk", "whisper-live", "riva"}));
    EXPECT_EQ(transcribingTypes(), (std::vector<std::string>{"openai", "deepgram", "elevenlabs", "speechmatics", "xai",
                                                             "yandex", "vosk", "whisper-live", "riva", "assemblyai", "soniox"}));
    EXPECT_EQ(&streamingTypes(), &streamingTypes());
    for (const std::string& type : streamingTypes()) {
        EXPECT_TRUE(canStreamType(type)) << type;
        EXPECT_TRUE(canTranscribeType(type)) << type;
    }
    for (const std::string_view stranger : {"Deepgram", "deepgram ", "", "whisper"}) {
        EXPECT_FALSE(canStreamType(stranger)) << stranger;
        EXPECT_FALSE(canTranscribeType(stranger)) << stranger;
    }
    for (const std::string& type : streamingTypes()) {
        EXPECT_EQ(runsOnThisMachine(type), type == "vosk" || type == "riva" || type == "whisper-live") << type;
    }
    EXPECT_FALSE(runsOnThisMachine("whisper"));
}

TEST(RecogniserCatalogue, GivesEachTypeItsLiveAddressAndModel) {
    for (const std::string& type : streamingTypes()) {
        const std::string_view address = liveAddressFor(type);
        if (type == "speechmatics" || runsOnThisMachine(type)) {
            EXPECT_TRUE(address.empty()) << type;
        } else if (type == "yandex") {
            EXPECT_TRUE(address.starts_with("https://")) << address;
            EXPECT_TRUE(address.ends_with(":443")) << address;
        } else {
            EXPECT_TRUE(address.starts_with("wss://")) << type;
            EXPECT_EQ(address.find('/', 6), std::string_view::npos) << "no path: " << address;
        }
    }
    EXPECT_EQ(liveAddressFor("nobody"), "");
    EXPECT_EQ(liveModelFor("whisper-live"), "small");
    EXPECT_EQ(liveModelFor("deepgram"), "");
    EXPECT_EQ(liveModelFor("soniox"), "stt-rt-v5");
    EXPECT_EQ(liveModelFor("nobody"), "");
}

TEST(RecogniserCatalogue, OffersModelsAndPicksTheOneANewConfigurationStartsWith) {
    EXPECT_TRUE(knownModels("openai", false).empty());
    EXPECT_EQ(knownModels("openai", true), std::vector<std::string>{"gpt-live-transcribe"});
    EXPECT_EQ(knownModels("yandex", false), (std::vector<std::string>{"general", "deferred-general"}));
    EXPECT_EQ(knownModels("yandex", true), std::vector<std::string>{"general"});
    EXPECT_EQ(knownModels("speechmatics", true), knownModels("speechmatics", false));
    EXPECT_TRUE(knownModels("vosk", true).empty());
    const struct {
        std::string_view type;
        bool live;
        std::string model;
    } rows[] = {
        {"deepgram", true, "nova-3"},     {"deepgram", false, "nova-3"},
        {"assemblyai", true, ""},         {"assemblyai", false, "universal-3-5-pro"},
        {"openai", true, ""},             {"openai", false, ""},
        {"whisper-live", true, ""},       {"elevenlabs", true, "scribe_v2_realtime"},
        {"xai", false, "grok-voice-transcribe-2.0"}, {"nobody", true, ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(preferredModelFor(row.type, row.live), row.model) << row.type << " " << row.live;
    }
}

TEST(RecogniserCatalogue, SendsEachCountryToItsRegion) {
    const std::vector<LiveRegion> regions = liveRegionsFor("speechmatics");
    ASSERT_EQ(regions.size(), 4U);
    EXPECT_EQ(regions[0].code, "global");
    EXPECT_EQ(regions[0].countries, "");
    EXPECT_EQ(regions[3].code, "au");
    EXPECT_TRUE(liveRegionsFor("deepgram").empty());
    const auto addressOf = [&regions](std::string_view code) {
        for (const LiveRegion& region : regions) {
            if (region.code == code) {
                return region.address;
            }
        }
        return std::string_view();
    };
    const std::vector<std::pair<std::string_view, std::string_view>> rows{
        {"DE", "eu"}, {"LI", "eu"}, {"AT", "eu"}, {"PE", "us"}, {"US", "us"}, {"IN", "au"},
        {"ZA", "global"}, {"de", "global"}, {"", "global"}, {"DEU", "global"}, {"E ", "global"}};
    for (const auto& [country, region] : rows) {
        EXPECT_EQ(liveAddressHere("speechmatics", country), addressOf(region)) << country;
    }
    EXPECT_EQ(liveAddressHere("deepgram", "DE"), "");
}

TEST(RecogniserCatalogue, TellsLiveModelsByTheirNames) {
    for (const std::string_view live : {"scribe_v2_realtime", "gpt-live-transcribe", "GPT-LIVE-TRANSCRIBE",
                                        "SCRIBE_V2_REALTIME", "fast realtime model", "alive-2"}) {
        EXPECT_TRUE(listensLive(live)) << live;
    }
    for (const std::string_view file : {"nova-3", "stt-rt-v5", "", "real-time"}) {
        EXPECT_FALSE(listensLive(file)) << file;
    }
}

ProviderConfig recogniserConfig(std::string id, bool enabled, bool isDefault, bool realtimeDefault) {
    ProviderConfig config;
    config.id = std::move(id);
    config.enabled = enabled;
    config.is_default = isDefault;
    config.is_realtime_default = realtimeDefault;
    return config;
}

TEST(RecogniserCatalogue, PicksThePrompterRecogniserByChoiceThenByDefaults) {
    const std::vector<ProviderConfig> both{recogniserConfig("a", true, true, false), recogniserConfig("b", true, false, true)};
    const auto anything = [](const ProviderConfig&) { return true; };
    auto [picked, reason] = recogniserForPrompter(both, "", anything);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked, &both[1]);
    EXPECT_EQ(reason, 0);

    // Passes go by flags first, so a usable default beats an earlier plain one; then any enabled one.
    const std::vector<ProviderConfig> three{recogniserConfig("plain", true, false, false), recogniserConfig("def", true, true, false),
                                            recogniserConfig("live-off", false, false, true)};
    EXPECT_EQ(recogniserForPrompter(three, "", anything).first, &three[1]);
    std::vector<std::string> offered;
    const auto onlyPlain = [&offered](const ProviderConfig& config) {
        offered.push_back(config.id);
        return config.id == "plain";
    };
    EXPECT_EQ(recogniserForPrompter(three, "", onlyPlain).first, &three[0]);
    EXPECT_EQ(offered, (std::vector<std::string>{"def", "plain"})) << "switched-off ones are never offered";

    // A chosen id stands alone.
    std::vector<ProviderConfig> chosen{recogniserConfig("x", false, true, true), recogniserConfig("y", true, true, true),
                                       recogniserConfig("y", true, false, false)};
    offered.clear();
    const auto counting = [&offered](const ProviderConfig& config) {
        offered.push_back(config.id);
        return true;
    };
    EXPECT_EQ(recogniserForPrompter(chosen, "x", counting), std::make_pair(static_cast<const ProviderConfig*>(nullptr), 1));
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(recogniserForPrompter(chosen, "missing", counting).second, 1);
    EXPECT_EQ(recogniserForPrompter(chosen, "y", counting).first, &chosen[1]);
    EXPECT_EQ(recogniserForPrompter(chosen, "y", [](const ProviderConfig&) { return false; }).second, 1);
    EXPECT_EQ(recogniserForPrompter({}, "", anything), std::make_pair(static_cast<const ProviderConfig*>(nullptr), 2));
    EXPECT_EQ(recogniserForPrompter(three, "", [](const ProviderConfig&) { return false; }).second, 2);
}

}  // namespace
}  // namespace tovalin::core
