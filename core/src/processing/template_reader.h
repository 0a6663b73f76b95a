#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "tovalin/core/processing/prompt_template.h"

namespace tovalin::core {

// The templates of a "prompts" array, numbered in order; elements that do not read are skipped.
std::vector<PromptTemplate> promptTemplatesFrom(const nlohmann::json& list);

}  // namespace tovalin::core
