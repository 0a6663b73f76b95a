#include "tovalin/core/speech/provider_params.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/enum_texts.h"

namespace tovalin::core {
namespace {

using Json = nlohmann::ordered_json;
using Kind = ProviderKnobKind;

constexpr std::array<std::string_view, 4> kKnobKindTexts{"number", "decimal", "flag", "text"};

// Where the "yandex" recogniser asks after its long-running recognitions.
constexpr std::string_view kYandexOperations = "https://operation.api.cloud.yandex.net/operations";

// The limits and timings this system reads itself: never sent, never left empty.
ProviderKnob ownSetting(std::string_view name, std::string_view fallback) {
    return {std::string{name}, Kind::number, std::string{fallback}, false, false};
}

ProviderKnob serviceFlag(std::string_view name, bool fallback) {
    return {std::string{name}, Kind::flag, fallback ? "true" : "false", true, false};
}

ProviderKnob optionalText(std::string_view name) {
    return {std::string{name}, Kind::text, {}, true, true};
}

std::vector<ProviderKnob> chatKnobs(std::string_view contextTokens) {
    return {
        {"temperature", Kind::decimal, "0", true, true},
        {"max_output", Kind::number, "4096", true, true},
        {"json_mode", Kind::flag, "true", true, false},
        ownSetting("context_tokens", contextTokens),
        ownSetting("max_concurrent", "2"),
    };
}

std::vector<ProviderKnob> languageModelKnobs(std::string_view type) {
    if (type == "openai") {
        return chatKnobs("8192");
    }
    if (type == "xai") {
        return chatKnobs("256000");
    }
    if (type == "yandex") {
        std::vector<ProviderKnob> knobs{optionalText("folder_id")};
        for (ProviderKnob& knob : chatKnobs("32000")) {
            knobs.push_back(std::move(knob));
        }
        return knobs;
    }
    if (type == "anthropic") {
        return {
            {"temperature", Kind::decimal, "0", true, true},
            // The messages service refuses a request without it.
            {"max_output", Kind::number, "8192", true, false},
            ownSetting("context_tokens", "200000"),
            ownSetting("max_concurrent", "2"),
        };
    }
    return {};
}

// A recogniser that also transcribes files: its own knobs, its three file limits, the live tail and
// what follows it.
struct FileRecogniser {
    std::string_view type;
    std::vector<ProviderKnob> before;
    std::string_view maxBytes;
    std::string_view maxDuration;
    std::string_view maxConcurrent;
    std::vector<ProviderKnob> after;
};

std::vector<FileRecogniser> fileRecognisers() {
    const ProviderKnob turnGap = ownSetting("turn_gap_ms", "1500");
    return {
        {"deepgram",
         {serviceFlag("multichannel", true), serviceFlag("diarisation", true)},
         "2147483648", "0", "2", {}},
        {"elevenlabs", {serviceFlag("diarisation", true)}, "1073741824", "0", "2", {turnGap}},
        {"speechmatics",
         {serviceFlag("diarisation", true)},
         "4294967296", "0", "2", {turnGap, optionalText("operating_point")}},
        {"xai",
         {serviceFlag("multichannel", true), serviceFlag("diarisation", true), serviceFlag("format", true)},
         "500000000", "0", "2", {turnGap}},
        {"openai",
         {serviceFlag("word_timestamps", true), serviceFlag("multichannel", false),
          serviceFlag("diarisation", false)},
         "26214400", "0", "1", {}},
        {"yandex",
         {optionalText("folder_id"), serviceFlag("text_normalization", true)},
         "45000000", "1440", "2",
         {{"operations_url", Kind::text, std::string{kYandexOperations}, false, false}}},
    };
}

std::vector<ProviderKnob> recogniserKnobs(std::string_view type) {
    std::vector<ProviderKnob> knobs;
    std::vector<ProviderKnob> after;
    for (FileRecogniser& recogniser : fileRecognisers()) {
        if (recogniser.type != type) {
            continue;
        }
        knobs = std::move(recogniser.before);
        knobs.push_back(ownSetting("max_bytes", recogniser.maxBytes));
        knobs.push_back(ownSetting("max_duration", recogniser.maxDuration));
        knobs.push_back(ownSetting("max_concurrent", recogniser.maxConcurrent));
        after = std::move(recogniser.after);
        break;
    }
    // Every recogniser can feed the live prompter, whose turn engine reads these.
    knobs.push_back(ownSetting("turn_idle_ms", "2500"));
    knobs.push_back(ownSetting("turn_join_ms", "3000"));
    knobs.push_back(ownSetting("turn_longest_words", "50"));
    for (ProviderKnob& knob : after) {
        knobs.push_back(std::move(knob));
    }
    return knobs;
}

// Never throws: a text that does not parse reads as discarded.
Json parsed(std::string_view text) {
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace

std::string_view toString(ProviderKind kind) {
    return kind == ProviderKind::llm ? "llm" : "asr";
}

std::optional<ProviderKind> parseProviderKind(std::string_view text) {
    if (text == "asr") {
        return ProviderKind::asr;
    }
    if (text == "llm") {
        return ProviderKind::llm;
    }
    return std::nullopt;
}

std::string_view toString(ProviderKnobKind kind) {
    return enum_texts::textOf(kind, kKnobKindTexts);
}

std::vector<ProviderKnob> knobsFor(ProviderKind kind, std::string_view type) {
    return kind == ProviderKind::llm ? languageModelKnobs(type) : recogniserKnobs(type);
}

const ProviderKnob* knobIn(const std::vector<ProviderKnob>& knobs, std::string_view name) {
    for (const ProviderKnob& knob : knobs) {
        if (knob.name == name) {
            return &knob;
        }
    }
    return nullptr;
}

bool isKnob(const std::vector<ProviderKnob>& knobs, std::string_view name) {
    return knobIn(knobs, name) != nullptr;
}

std::string knobValue(const std::vector<std::pair<std::string, std::string>>& params,
                      const std::vector<ProviderKnob>& knobs, std::string_view name) {
    for (const auto& [parameter, value] : params) {
        if (parameter == name) {
            return value;
        }
    }
    const ProviderKnob* knob = knobIn(knobs, name);
    return knob != nullptr ? knob->fallback : std::string{};
}

std::string encodeParams(const std::vector<std::pair<std::string, std::string>>& params) {
    if (params.empty()) {
        return {};
    }
    Json object = Json::object();
    for (const auto& [name, value] : params) {
        // An ordered object keeps a name at its first place when a later pair replaces its value.
        object[name] = value;
    }
    // Bytes that are not UTF-8 are replaced rather than thrown on; the rest of the text is kept.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<std::pair<std::string, std::string>> decodeParams(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> params;
    if (text.empty()) {
        return params;
    }
    const Json document = parsed(text);
    if (!document.is_object()) {
        return params;
    }
    for (const auto& [name, value] : document.items()) {
        if (!value.is_string()) {
            return {};
        }
        params.emplace_back(name, value.get<std::string>());
    }
    return params;
}

std::string encodeNames(const std::vector<std::string>& names) {
    if (names.empty()) {
        return {};
    }
    Json array = Json::array();
    for (const std::string& name : names) {
        array.push_back(name);
    }
    return array.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<std::string> decodeNames(std::string_view text) {
    std::vector<std::string> names;
    if (text.empty()) {
        return names;
    }
    const Json document = parsed(text);
    if (!document.is_array()) {
        return names;
    }
    for (const Json& element : document) {
        if (!element.is_string()) {
            return {};
        }
        names.push_back(element.get<std::string>());
    }
    return names;
}

}  // namespace tovalin::core
