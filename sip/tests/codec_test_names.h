#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace tovalin::sip::testing {

// A codec identifier as a test name: "opus/48000/2" becomes "opus_48000_2".
inline std::string testNameOf(std::string_view codecId) {
    std::string name;
    for (const char c : codecId) {
        name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
}

}  // namespace tovalin::sip::testing
