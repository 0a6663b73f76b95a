#pragma once

#include <string_view>

namespace tovalin::core {

// The program and release version, compared field by field with major first.
struct Version {
    int major = 0;
    int minor = 0;
    int patch = 0;

    friend auto operator<=>(const Version&, const Version&) = default;
};

Version version();
std::string_view versionString();
std::string_view productName();
// The system this build runs on ("linux") and how it is delivered ("deb").
std::string_view platformName();
std::string_view packageFormat();
// "tovalin/<version>-<platform>-<package>", composed once; the User-Agent of every request.
std::string_view userAgent();

}  // namespace tovalin::core
