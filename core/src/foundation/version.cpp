#include "tovalin/core/foundation/version.h"

#include <string>

#include "build_config.h"

namespace tovalin::core {

Version version() {
    return {build::versionMajor, build::versionMinor, build::versionPatch};
}

std::string_view versionString() {
    return build::versionText;
}

std::string_view productName() {
    return "tovalin";
}

std::string_view platformName() {
    return "linux";
}

std::string_view packageFormat() {
    return "deb";
}

std::string_view userAgent() {
    static const std::string text = std::string(productName()) + "/" + std::string(versionString()) + "-" +
                                    std::string(platformName()) + "-" + std::string(packageFormat());
    return text;
}

}  // namespace tovalin::core
