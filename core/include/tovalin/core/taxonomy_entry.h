#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
    TaxonomyKind kind = TaxonomyKind::category;
    std::string code;
    std::string title;
    std::string description;
    std::optional<Severity> severity;
    std::int32_t ordinal = 0;
    bool builtIn = false;
};

}  // namespace tovalin::core
