#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Enumerations whose texts stand in a table at their numbers and whose values outside the table read
// as one of the table's own texts rather than "unknown".
namespace tovalin::core::enum_texts {

template <typename Enum, std::size_t N>
std::string_view textOr(Enum value, const std::array<std::string_view, N>& texts, std::size_t fallback) {
    const auto index = static_cast<std::int64_t>(value);
    if (index < 0 || index >= static_cast<std::int64_t>(N)) {
        return texts[fallback];
    }
    return texts[static_cast<std::size_t>(index)];
}

}  // namespace tovalin::core::enum_texts
