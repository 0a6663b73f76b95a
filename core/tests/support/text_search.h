#pragma once

#include <cstddef>
#include <string_view>

namespace tovalin::core::testing {

// How often the part stands in the text, each time after the last one.
inline std::size_t timesIn(std::string_view text, std::string_view part) {
    std::size_t times = 0;
    for (std::size_t at = text.find(part); !part.empty() && at != std::string_view::npos;
         at = text.find(part, at + part.size())) {
        ++times;
    }
    return times;
}

}  // namespace tovalin::core::testing
