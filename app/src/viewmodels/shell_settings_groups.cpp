#include "shell_settings_groups.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/settings_group_json.h"

namespace tovalin::ui {
namespace {

using nlohmann::json;
using plugins::capture::ApplicationPolicy;
using plugins::capture::OnFinding;

constexpr std::uint32_t kMostPreRollSeconds = 300;

using core::settings_json::compactText;
using core::settings_json::flagAt;
using core::settings_json::objectIn;
using core::settings_json::textAt;
using core::settings_json::wholeNumberAt;

// The core's readers take arrays for some older groups; these groups are objects only.
json objectFrom(std::string_view text) {
    json parsed = objectIn(text);
    return parsed.is_object() ? parsed : json::object();
}

// A whole number held to the field's own range: nothing wraps.
template <typename Integer>
void readWhole(const json& object, const char* key, Integer& field) {
    if (const std::optional<std::int64_t> number = wholeNumberAt(object, key)) {
        field = static_cast<Integer>(std::clamp<std::int64_t>(*number, std::numeric_limits<Integer>::lowest(),
                                                              std::numeric_limits<Integer>::max()));
    }
}

void readFlag(const json& object, const char* key, bool& field) {
    field = flagAt(object, key, field);
}

void readText(const json& object, const char* key, std::string& field) {
    field = textAt(object, key, field);
}

std::string_view answerText(OnFinding answer) {
    switch (answer) {
        case OnFinding::never:
            return "never";
        case OnFinding::record:
            return "record";
        case OnFinding::ask:
            break;
    }
    return "ask";
}

std::optional<OnFinding> parseAnswer(const json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    const auto& text = value.get_ref<const std::string&>();
    if (text == "never") {
        return OnFinding::never;
    }
    if (text == "ask") {
        return OnFinding::ask;
    }
    if (text == "record") {
        return OnFinding::record;
    }
    return std::nullopt;
}

std::optional<core::Visualisation> drawingFrom(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    return core::parseVisualisation(found->get_ref<const std::string&>());
}


}  // namespace

std::string asText(const PipelineSettings& settings) {
    json object = json::object();
    object["automatic"] = settings.automatic;
    object["monthlyCeilingMicros"] = settings.monthlyCeilingMicros;
    object["monthlyCeilingTokens"] = settings.monthlyCeilingTokens;
    object["currency"] = settings.currency;
    return compactText(object);
}

std::string asText(const RealtimeSettings& settings) {
    json object = json::object();
    object["monthlyRecogniserMicros"] = settings.monthlyRecogniserMicros;
    object["monthlyModelMicros"] = settings.monthlyModelMicros;
    object["currency"] = settings.currency;
    object["recogniserId"] = settings.recogniserId;
    object["modelId"] = settings.modelId;
    object["offered"] = settings.offered;
    object["columnTextPixels"] = settings.columnTextPixels;
    object["repeatTheLast"] = settings.repeatTheLast;
    object["repeatTextPixels"] = settings.repeatTextPixels;
    return compactText(object);
}

std::string asText(const TranscriptionSettings& settings) {
    json object = json::object();
    object["automatic"] = settings.automatic;
    object["language"] = settings.language;
    return compactText(object);
}

std::string asText(const CaptureSettings& settings) {
    json object = json::object();
    object["enabled"] = settings.enabled;
    object["onFinding"] = answerText(settings.onFinding);
    json entries = json::array();
    for (const ApplicationPolicy& policy : settings.perApplication) {
        entries.push_back({{"process", policy.process}, {"answer", answerText(policy.answer)}});
    }
    object["perApplication"] = std::move(entries);
    object["preRollSeconds"] = settings.preRollSeconds;
    object["remind"] = settings.remind;
    object["outputDevice"] = settings.outputDevice;
    object["inputDevice"] = settings.inputDevice;
    object["pageDrawing"] = core::toString(settings.pageDrawing);
    object["stripDrawing"] = core::toString(settings.stripDrawing);
    return compactText(object);
}

PipelineSettings pipelineFrom(std::string_view text) {
    const json object = objectFrom(text);
    PipelineSettings settings;
    readFlag(object, "automatic", settings.automatic);
    readWhole(object, "monthlyCeilingMicros", settings.monthlyCeilingMicros);
    readWhole(object, "monthlyCeilingTokens", settings.monthlyCeilingTokens);
    readText(object, "currency", settings.currency);
    return settings;
}

RealtimeSettings realtimeFrom(std::string_view text) {
    const json object = objectFrom(text);
    RealtimeSettings settings;
    readWhole(object, "monthlyRecogniserMicros", settings.monthlyRecogniserMicros);
    readWhole(object, "monthlyModelMicros", settings.monthlyModelMicros);
    readText(object, "currency", settings.currency);
    readText(object, "recogniserId", settings.recogniserId);
    readText(object, "modelId", settings.modelId);
    readFlag(object, "offered", settings.offered);
    readWhole(object, "columnTextPixels", settings.columnTextPixels);
    readFlag(object, "repeatTheLast", settings.repeatTheLast);
    readWhole(object, "repeatTextPixels", settings.repeatTextPixels);
    settings.columnTextPixels = std::clamp(settings.columnTextPixels, 13, 40);
    settings.repeatTextPixels = std::clamp(settings.repeatTextPixels, 15, 50);
    return settings;
}

TranscriptionSettings transcriptionFrom(std::string_view text) {
    const json object = objectFrom(text);
    TranscriptionSettings settings;
    readFlag(object, "automatic", settings.automatic);
    readText(object, "language", settings.language);
    return settings;
}

CaptureSettings captureFrom(std::string_view text) {
    const json object = objectFrom(text);
    CaptureSettings settings;
    readFlag(object, "enabled", settings.enabled);

    std::optional<OnFinding> answer;
    if (const auto found = object.find("onFinding"); found != object.end()) {
        answer = parseAnswer(*found);
    }
    if (!answer) {
        // Older settings knew only whether to record automatically.
        if (const auto older = object.find("automatic"); older != object.end()) {
            answer = older->is_boolean() && older->get<bool>() ? OnFinding::record : OnFinding::never;
        }
    }
    settings.onFinding = answer.value_or(OnFinding::ask);

    if (const auto found = object.find("perApplication"); found != object.end()) {
        if (found->is_array()) {
            for (const json& element : *found) {
                if (!element.is_object()) {
                    continue;
                }
                const auto process = element.find("process");
                const auto entryAnswer = element.find("answer");
                if (process == element.end() || !process->is_string() || process->get_ref<const std::string&>().empty() ||
                    entryAnswer == element.end()) {
                    continue;
                }
                if (const std::optional<OnFinding> parsed = parseAnswer(*entryAnswer)) {
                    settings.perApplication.push_back({process->get<std::string>(), *parsed});
                }
            }
        }
    } else if (const auto excluded = object.find("excluded"); excluded != object.end() && excluded->is_array()) {
        for (const json& name : *excluded) {
            if (name.is_string()) {
                settings.perApplication.push_back({name.get<std::string>(), OnFinding::never});
            }
        }
    }

    readFlag(object, "remind", settings.remind);
    readText(object, "outputDevice", settings.outputDevice);
    readText(object, "inputDevice", settings.inputDevice);
    if (const std::optional<core::Visualisation> page = drawingFrom(object, "pageDrawing")) {
        settings.pageDrawing = *page;
    }
    if (const std::optional<core::Visualisation> strip = drawingFrom(object, "stripDrawing")) {
        settings.stripDrawing = *strip;
    }
    if (!core::fitsInARow(settings.stripDrawing)) {
        settings.stripDrawing = core::Visualisation::levels;
    }
    // A negative number is as far out of range as a large one: both end at the limit.
    if (const std::optional<std::int64_t> seconds = wholeNumberAt(object, "preRollSeconds")) {
        settings.preRollSeconds = *seconds < 0 || *seconds > kMostPreRollSeconds ? kMostPreRollSeconds
                                                                                 : static_cast<std::uint32_t>(*seconds);
    }
    return settings;
}

std::string ownerOfGroup(std::string_view group) {
    const core::ConfigLayout& layout = core::defaultConfigLayout();
    struct Owner {
        std::string_view group;
        const std::string core::ConfigLayout::*owner;
    };
    static constexpr Owner kOwners[] = {
        {"buttons", &core::ConfigLayout::buttons},         {"recording", &core::ConfigLayout::recording},
        {"diagnostics", &core::ConfigLayout::diagnostics}, {"webhooks", &core::ConfigLayout::integration},
        {"api", &core::ConfigLayout::integration},         {"transcription", &core::ConfigLayout::transcription},
        {"pipeline", &core::ConfigLayout::processing},
    };
    // The two plug-ins that own these are named by their ids, not by the layout.
    if (group == "realtime" || group == "capture") {
        return std::string(group);
    }
    for (const Owner& owner : kOwners) {
        if (owner.group == group) {
            return layout.*owner.owner;
        }
    }
    return layout.general;
}

plugins::capture::ICaptureControl::Settings asControllerSettings(const CaptureSettings& settings,
                                                                 std::uint32_t ownProcess) {
    plugins::capture::ICaptureControl::Settings controller;
    controller.enabled = settings.enabled;
    controller.onFinding = settings.onFinding;
    controller.perApplication = settings.perApplication;
    controller.preRollSeconds = settings.preRollSeconds;
    controller.remind = settings.remind;
    controller.outputDevice = settings.outputDevice;
    controller.inputDevice = settings.inputDevice;
    controller.ownProcess = ownProcess;
    return controller;
}

}  // namespace tovalin::ui
