#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "tovalin/core/processing/taxonomy_entry.h"

namespace tovalin::core {

// The dictionary entries of a "taxonomy" array; elements with an unknown kind or a bad code are skipped.
std::vector<TaxonomyEntry> taxonomyEntriesFrom(const nlohmann::json& list);

}  // namespace tovalin::core
