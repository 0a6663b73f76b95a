#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "tovalin/core/processing/automation_rules.h"

namespace tovalin::core {

// The rules of an "automations" array; elements without a code or a known action are skipped.
std::vector<Automation> automationsFrom(const nlohmann::json& list);

}  // namespace tovalin::core
