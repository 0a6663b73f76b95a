#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {

// What a dictionary entry is used for.
enum class TaxonomyKind : std::int32_t {
    category = 0,
    tag = 1,
    redFlag = 2,
    instruction = 3,
};

// How serious a red flag is.
enum class Severity : std::int32_t {
    low = 0,
    medium = 1,
    high = 2,
};

// One dictionary entry of the language-model processing.
struct TaxonomyEntry {
    std::string id;  // empty until the store gives it one
    TaxonomyKind kind = TaxonomyKind::category;
    std::string code;
    std::string title;
    std::string description;  // for an instruction entry, the instruction itself
    std::optional<Severity> severity;
    std::string colour;
    std::int32_t ordinal = 0;
    bool builtIn = false;
    std::optional<WallTime> retiredAt;  // absent while the entry is in use
    WallTime createdAt;
    WallTime updatedAt;
};

}  // namespace tovalin::core
