#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tovalin/core/settings/starter_content.h"
#include "tovalin/core/processing/taxonomy_entry.h"
#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {

// A tag set on a recording; the store keys it by recording and code.
struct RecordingTag {
    std::string code;
    TagSource source = TagSource::llm;
    std::string artifactId;  // empty for a manual tag

    friend bool operator==(const RecordingTag&, const RecordingTag&) = default;
};

// One red flag raised on a recording.
struct RedFlagHit {
    std::string id;
    std::string recordingId;
    std::string artifactId;
    std::string flagCode;
    Severity severity = Severity::medium;
    std::string evidence;              // the model's quote or reason
    std::optional<std::int64_t> atMs;  // from the start of the conversation; stored as -1 when absent
    bool dismissed = false;
    WallTime createdAt;

    friend bool operator==(const RedFlagHit&, const RedFlagHit&) = default;
};

// A code a model used that the dictionary does not hold; unique by kind and code.
struct CodeSuggestion {
    std::string id;
    TaxonomyKind kind = TaxonomyKind::category;
    std::string code;
    std::string recordingId;  // of the latest suggestion
    std::string artifactId;   // of the latest suggestion
    std::int32_t seen = 1;
    WallTime lastAt;

    friend bool operator==(const CodeSuggestion&, const CodeSuggestion&) = default;
};

}  // namespace tovalin::core
