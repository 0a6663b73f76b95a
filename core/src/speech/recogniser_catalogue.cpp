#include "tovalin/core/speech/recogniser_catalogue.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tovalin::core {

namespace {

// One recogniser type: its place in the live and the file lists, and what a new configuration of
// it starts from.
struct RecogniserType {
    std::string_view name;
    int livePlace;
    int filePlace;
    std::string_view liveAddress;
    std::string_view liveModel;
};

constexpr std::array<RecogniserType, 11> kTypes{{
    {"xai", 1, 5, "wss://api.x.ai", "grok-voice-transcribe-2.0"},
    {"elevenlabs", 2, 3, "wss://api.elevenlabs.io", "scribe_v2_realtime"},
    {"deepgram", 3, 2, "wss://api.deepgram.com", ""},
    {"openai", 4, 1, "wss://api.openai.com", "gpt-live-transcribe"},
    {"speechmatics", 5, 4, "", ""},
    {"soniox", 6, 11, "wss://stt-rt.soniox.com", "stt-rt-v5"},
    {"assemblyai", 7, 10, "wss://streaming.assemblyai.com", ""},
    {"yandex", 8, 6, "https://stt.api.cloud.yandex.net:443", ""},
    {"vosk", 9, 7, "", ""},
    {"whisper-live", 10, 8, "", "small"},
    {"riva", 11, 9, "", ""},
}};

struct ModelList {
    std::string_view type;
    std::vector<std::string_view> live;
    std::vector<std::string_view> file;
};

const std::vector<ModelList>& modelLists() {
    static const std::vector<ModelList> lists{
        {"xai", {"grok-voice-transcribe-2.0", "grok-voice-transcribe-1.0"}, {"grok-voice-transcribe-2.0", "grok-voice-transcribe-1.0"}},
        {"openai", {"gpt-live-transcribe"}, {}},
        {"yandex", {"general"}, {"general", "deferred-general"}},
        {"soniox", {"stt-rt-v5"}, {}},
        {"deepgram",
         {"nova-3", "nova-2", "nova-2-phonecall", "flux-general-multi", "flux-general-en"},
         {"nova-3", "nova-2", "nova-2-phonecall", "flux-general-multi", "flux-general-en"}},
        {"assemblyai", {}, {"universal-3-5-pro", "universal-2"}},
        {"elevenlabs", {"scribe_v2_realtime"}, {}},
        {"speechmatics", {"standard", "enhanced", "melia-1"}, {"standard", "enhanced", "melia-1"}},
    };
    return lists;
}

constexpr std::array<LiveRegion, 4> kSpeechmaticsRegions{{
    {"global", "wss://eu2.rt.speechmatics.com", ""},
    {"eu", "wss://eu2.rt.speechmatics.com",
     "AT BE BG HR CY CZ DK EE FI FR DE GR HU IE IT LV LT LU MT NL PL PT RO SK SI ES SE GB CH NO IS LI"},
    {"us", "wss://us2.rt.speechmatics.com", "US CA MX BR AR CL CO PE"},
    {"au", "wss://au1.rt.speechmatics.com", "AU NZ SG MY ID PH TH VN JP KR IN"},
}};

const RecogniserType* typeNamed(std::string_view name) {
    const auto found = std::find_if(kTypes.begin(), kTypes.end(), [name](const RecogniserType& type) { return type.name == name; });
    return found == kTypes.end() ? nullptr : &*found;
}

// The type names ordered by one of the two places.
std::vector<std::string> listedBy(int RecogniserType::*place) {
    std::vector<const RecogniserType*> ordered;
    for (const RecogniserType& type : kTypes) {
        ordered.push_back(&type);
    }
    std::sort(ordered.begin(), ordered.end(), [place](const auto* a, const auto* b) { return a->*place < b->*place; });
    std::vector<std::string> names;
    for (const RecogniserType* type : ordered) {
        names.emplace_back(type->name);
    }
    return names;
}

bool servesCountry(std::string_view countries, std::string_view country) {
    if (country.size() != 2) {
        return false;
    }
    for (std::size_t at = 0; at + 2 <= countries.size(); at += 3) {
        if (countries.substr(at, 2) == country) {
            return true;
        }
    }
    return false;
}

}  // namespace

const std::vector<std::string>& streamingTypes() {
    static const std::vector<std::string> types = listedBy(&RecogniserType::livePlace);
    return types;
}

const std::vector<std::string>& transcribingTypes() {
    static const std::vector<std::string> types = listedBy(&RecogniserType::filePlace);
    return types;
}

bool canStreamType(std::string_view type) {
    const auto& types = streamingTypes();
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool canTranscribeType(std::string_view type) {
    const auto& types = transcribingTypes();
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool runsOnThisMachine(std::string_view type) {
    return type == "vosk" || type == "whisper-live" || type == "riva";
}

std::string_view liveAddressFor(std::string_view type) {
    const RecogniserType* found = typeNamed(type);
    return found == nullptr ? std::string_view() : found->liveAddress;
}

std::string_view liveModelFor(std::string_view type) {
    const RecogniserType* found = typeNamed(type);
    return found == nullptr ? std::string_view() : found->liveModel;
}

std::vector<std::string> knownModels(std::string_view type, bool live) {
    for (const ModelList& list : modelLists()) {
        if (list.type == type) {
            const auto& models = live ? list.live : list.file;
            return {models.begin(), models.end()};
        }
    }
    return {};
}

std::string preferredModelFor(std::string_view type, bool live) {
    // These start without a model whatever their lists say: the server decides, or the live model
    // is not one the file recogniser takes.
    if (type == "whisper-live" || type == "openai" || type == "vosk" || type == "riva") {
        return {};
    }
    const std::vector<std::string> models = knownModels(type, live);
    return models.empty() ? std::string() : models.front();
}

std::vector<LiveRegion> liveRegionsFor(std::string_view type) {
    if (type != "speechmatics") {
        return {};
    }
    return {kSpeechmaticsRegions.begin(), kSpeechmaticsRegions.end()};
}

std::string_view liveAddressHere(std::string_view type, std::string_view country) {
    if (type != "speechmatics") {
        return {};
    }
    for (std::size_t region = 1; region < kSpeechmaticsRegions.size(); ++region) {
        if (servesCountry(kSpeechmaticsRegions[region].countries, country)) {
            return kSpeechmaticsRegions[region].address;
        }
    }
    return kSpeechmaticsRegions.front().address;
}

bool listensLive(std::string_view model) {
    std::string lowered(model);
    for (char& byte : lowered) {
        byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
    }
    return lowered.find("realtime") != std::string::npos || lowered.find("live") != std::string::npos;
}

std::pair<const ProviderConfig*, int> recogniserForPrompter(const std::vector<ProviderConfig>& configurations,
                                                            std::string_view chosen,
                                                            const std::function<bool(const ProviderConfig&)>& usable) {
    const auto isUsable = [&usable](const ProviderConfig& configuration) { return usable && usable(configuration); };
    if (!chosen.empty()) {
        const auto found = std::find_if(configurations.begin(), configurations.end(),
                                        [chosen](const ProviderConfig& configuration) { return configuration.id == chosen; });
        if (found == configurations.end() || !found->enabled || !isUsable(*found)) {
            return {nullptr, kPromptRecogniserChosenUnusable};
        }
        return {&*found, kPromptRecogniserPicked};
    }
    const std::function<bool(const ProviderConfig&)> passes[] = {
        [](const ProviderConfig& configuration) { return configuration.is_realtime_default && configuration.enabled; },
        [](const ProviderConfig& configuration) { return configuration.is_default && configuration.enabled; },
        [](const ProviderConfig& configuration) { return configuration.enabled; },
    };
    for (const auto& pass : passes) {
        for (const ProviderConfig& configuration : configurations) {
            if (pass(configuration) && isUsable(configuration)) {
                return {&configuration, kPromptRecogniserPicked};
            }
        }
    }
    return {nullptr, kPromptRecogniserNoneUsable};
}

}  // namespace tovalin::core
