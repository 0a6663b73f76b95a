#include "tovalin/core/processing/artifact.h"

#include <array>
#include <chrono>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/enum_fallback.h"
#include "foundation/enum_texts.h"

namespace tovalin::core {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<std::string_view, 4> kStatusTexts{"queued", "running", "done", "failed"};

}  // namespace

std::string_view toString(ArtifactStatus status) {
    return enum_texts::textOr(status, kStatusTexts, 0);
}

std::optional<ArtifactStatus> parseArtifactStatus(std::string_view text) {
    return enum_texts::valueOf<ArtifactStatus>(text, kStatusTexts);
}

std::optional<Artifact> asRealtimeSuggestions(const std::string& recordingId, const std::string& transcriptId,
                                              const std::vector<PromptedAnswer>& answers,
                                              const PromptTemplate& prompt) {
    if (answers.empty()) {
        return std::nullopt;
    }
    Artifact artifact;
    artifact.recordingId = recordingId;
    artifact.transcriptId = transcriptId;
    artifact.templateId = prompt.id;
    artifact.templateCode = prompt.code;
    artifact.templateName = prompt.name;
    artifact.templateVersion = prompt.version;
    artifact.language = prompt.language;
    artifact.kind = ArtifactKind::realtime;
    artifact.shape = AnswerShape::moments;
    artifact.status = ArtifactStatus::done;

    Json moments = Json::array();
    for (const PromptedAnswer& answer : answers) {
        if (answer.text.empty()) {
            continue;
        }
        if (!artifact.content.empty()) {
            artifact.content += "\n\n";
        }
        artifact.content += "[" + std::to_string(answer.atMs) + " ms] " + answer.text;
        Json moment = Json::object();
        moment["at_ms"] = answer.atMs;
        moment["text"] = answer.text;
        moments.push_back(std::move(moment));
    }
    if (moments.empty()) {
        return std::nullopt;
    }
    Json structured = Json::object();
    structured["moments"] = std::move(moments);
    artifact.structured = structured.dump(2, ' ', false, Json::error_handler_t::replace);
    // The covered turns span the whole list, silent answers at either end included.
    artifact.turnFrom = answers.front().firstTurn;
    artifact.turnTo = answers.back().lastTurn;
    const WallTime now =
        std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    artifact.requestedAt = now;
    artifact.completedAt = now;
    return artifact;
}

}  // namespace tovalin::core
