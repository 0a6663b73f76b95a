#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/foundation/metrics.h"
#include "tovalin/core/outward/api_records.h"

namespace tovalin::core {

// The HTML page that answers GET /: the given routes grouped by area, in order of first appearance.
std::string apiHelpPage(const std::vector<ApiRoute>& routes, bool authorised);
// The readings as a compact JSON array of {"help","name","type","value"} objects.
std::string metricsJson(const std::vector<MetricReading>& readings);
// The readings in the Prometheus text exposition.
std::string prometheusText(const std::vector<MetricReading>& readings);
// Whether an Accept header asks for "text/plain" (exact letter case).
bool wantsPlainText(std::string_view accept);

}  // namespace tovalin::core
