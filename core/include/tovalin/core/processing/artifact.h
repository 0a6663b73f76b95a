#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/processing/prompt_template.h"
#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {

// Where an artifact stands.
enum class ArtifactStatus : std::int32_t {
    queued = 0,
    running = 1,
    done = 2,
    failed = 3,
};

// "queued" outside the table.
std::string_view toString(ArtifactStatus status);
std::optional<ArtifactStatus> parseArtifactStatus(std::string_view text);

// One answer of a language model about one recording.
struct Artifact {
    std::string id;  // empty until the store gives it one
    std::string recordingId;
    std::string transcriptId;
    std::string templateId;
    std::string templateCode;  // the template's, at the time
    std::string templateName;
    std::int32_t templateVersion = 1;
    std::string providerId;
    std::string providerType;
    std::string model;
    ArtifactKind kind = ArtifactKind::custom;
    AnswerShape shape = AnswerShape::plain;
    ArtifactStatus status = ArtifactStatus::queued;
    std::string content;     // the readable text the full-text index holds
    std::string structured;  // the normalised JSON of the answer
    std::string raw;         // the answer as it arrived
    std::string language;
    std::string question;
    std::int32_t turnFrom = -1;  // -1 when not tied to a range of turns
    std::int32_t turnTo = -1;
    std::int32_t parts = 1;  // stored as at least 1
    WallTime requestedAt;
    WallTime completedAt;
    std::string error;
    std::int32_t promptTokens = 0;
    std::int32_t answerTokens = 0;
    std::int64_t costMicros = 0;
    std::string currency;
    std::string supersedes;  // an earlier artifact that saving this one marks superseded
    bool superseded = false;

    friend bool operator==(const Artifact&, const Artifact&) = default;
};

// One suggestion the live prompter gave during a call.
struct PromptedAnswer {
    std::string text;
    std::int32_t firstTurn = 0;
    std::int32_t lastTurn = 0;
    std::int64_t atMs = 0;  // from the start of the call

    friend bool operator==(const PromptedAnswer&, const PromptedAnswer&) = default;
};

// The realtime artifact of a call's suggestions; nothing when none of them has text.
std::optional<Artifact> asRealtimeSuggestions(const std::string& recordingId, const std::string& transcriptId,
                                              const std::vector<PromptedAnswer>& answers,
                                              const PromptTemplate& prompt);

}  // namespace tovalin::core
