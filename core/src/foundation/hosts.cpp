#include "tovalin/core/foundation/hosts.h"

#include "build_config.h"

namespace tovalin::core::hosts {
namespace {

// The one country with a regional row of addresses.
constexpr std::string_view regionalCountry = "RU";

bool hasRegionalRow(std::string_view country) {
    return country == regionalCountry;
}

}  // namespace

std::string siteFor(std::string_view country) {
    return hasRegionalRow(country) ? build::regionalSite : build::mainSite;
}

std::string docsFor(std::string_view country) {
    return hasRegionalRow(country) ? build::regionalDocs : build::mainDocs;
}

std::string docsPageFor(std::string_view country, std::string_view language) {
    std::string page = docsFor(country);
    if (language.empty() || language == "en" || hasRegionalRow(country)) {
        return page;
    }
    page += '/';
    for (const char c : language) {
        page += c == '_' ? '-' : c;
    }
    page += '/';
    return page;
}

std::vector<std::string> telemetryHostsFor(std::string_view country) {
    if (!hasRegionalRow(country)) {
        return {};
    }
    return {std::string(build::regionalTelemetryOrigin) + "/api/token/v1/" + build::uploadToken};
}

std::string mainTelemetryHost() {
    const std::string origin = build::mainTelemetryOrigin;
    return origin.empty() ? std::string() : origin + "/api/token/v1/" + build::uploadToken;
}

bool anythingFor(std::string_view country) {
    return hasRegionalRow(country);
}

}  // namespace tovalin::core::hosts
