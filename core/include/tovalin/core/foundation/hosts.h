#pragma once

#include <string>
#include <string_view>
#include <vector>

// The product's public addresses, chosen by the ISO 3166 country code of the region settings.
namespace tovalin::core::hosts {

std::string siteFor(std::string_view country);
std::string docsFor(std::string_view country);
std::string docsPageFor(std::string_view country, std::string_view language);
std::vector<std::string> telemetryHostsFor(std::string_view country);
// The main telemetry endpoint, for every country; empty when the build names no main host.
std::string mainTelemetryHost();
bool anythingFor(std::string_view country);

}  // namespace tovalin::core::hosts
