#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/settings/settings_groups_appearance.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "capture_control_unkeyworded.h"

namespace tovalin::ui {

using core::groupText;
using core::putGroup;

// The "pipeline" group: automatic processing of recordings and its monthly ceilings.
struct PipelineSettings {
    bool automatic = false;
    std::int64_t monthlyCeilingMicros = 0;  // millionths of the currency unit; 0: no ceiling
    std::int64_t monthlyCeilingTokens = 0;
    std::string currency;

    friend bool operator==(const PipelineSettings&, const PipelineSettings&) = default;
};

// The "realtime" group: the live prompter.
struct RealtimeSettings {
    std::int64_t monthlyRecogniserMicros = 0;
    std::int64_t monthlyModelMicros = 0;
    std::string currency;
    std::string recogniserId;
    std::string modelId;
    bool offered = false;
    std::int32_t columnTextPixels = 13;  // 13 to 40
    bool repeatTheLast = true;
    std::int32_t repeatTextPixels = 20;  // 15 to 50

    friend bool operator==(const RealtimeSettings&, const RealtimeSettings&) = default;
};

// The "transcription" group.
struct TranscriptionSettings {
    bool automatic = false;
    std::string language;

    friend bool operator==(const TranscriptionSettings&, const TranscriptionSettings&) = default;
};

// The "capture" group: conversations held in other applications.
struct CaptureSettings {
    bool enabled = false;
    plugins::capture::OnFinding onFinding = plugins::capture::OnFinding::ask;
    std::vector<plugins::capture::ApplicationPolicy> perApplication;
    std::uint32_t preRollSeconds = 15;  // at most 300
    bool remind = true;
    std::string outputDevice;
    std::string inputDevice;
    core::Visualisation pageDrawing = core::Visualisation::wave;
    core::Visualisation stripDrawing = core::Visualisation::levels;  // only drawings that fit in a row

    friend bool operator==(const CaptureSettings&, const CaptureSettings&) = default;
};

// Compact JSON, keys in byte order; nothing is clamped.
std::string asText(const PipelineSettings& settings);
std::string asText(const RealtimeSettings& settings);
std::string asText(const TranscriptionSettings& settings);
std::string asText(const CaptureSettings& settings);

// Never refuse a text: what is missing, malformed or of another type keeps its default, and
// numbers are held to their ranges.
PipelineSettings pipelineFrom(std::string_view text);
RealtimeSettings realtimeFrom(std::string_view text);
TranscriptionSettings transcriptionFrom(std::string_view text);
CaptureSettings captureFrom(std::string_view text);

// The owner whose section of "settings.json" keeps the group the shell writes; the layout's general
// owner for a name the shell does not write.
std::string ownerOfGroup(std::string_view group);

plugins::capture::ICaptureControl::Settings asControllerSettings(const CaptureSettings& settings,
                                                                 std::uint32_t ownProcess);

}  // namespace tovalin::ui
