#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Enumerations numbered from 0 whose texts stand in a table at their numbers.
namespace tovalin::core::enum_texts {

// "unknown" for a value outside the table.
template <typename Enum, std::size_t N>
std::string_view textOf(Enum value, const std::array<std::string_view, N>& texts) {
    const auto index = static_cast<std::int64_t>(value);
    if (index < 0 || index >= static_cast<std::int64_t>(N)) {
        return "unknown";
    }
    return texts[static_cast<std::size_t>(index)];
}

// The value whose text is exactly this one.
template <typename Enum, std::size_t N>
std::optional<Enum> valueOf(std::string_view text, const std::array<std::string_view, N>& texts) {
    for (std::size_t i = 0; i < N; ++i) {
        if (texts[i] == text) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}

}  // namespace tovalin::core::enum_texts
