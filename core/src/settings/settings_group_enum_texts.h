#pragma once

// Lookup between an enumeration and its fixed texts, for the settings group enumerations.

#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace tovalin::core::settings_json {

template <typename Enum>
using EnumTexts = std::span<const std::pair<Enum, std::string_view>>;

template <typename Enum>
std::string_view textOf(EnumTexts<Enum> table, Enum value, std::string_view fallback) {
    for (const auto& [entry, text] : table) {
        if (entry == value) {
            return text;
        }
    }
    return fallback;
}

// Whole text, byte for byte.
template <typename Enum>
std::optional<Enum> valueOf(EnumTexts<Enum> table, std::string_view text) {
    for (const auto& [entry, entryText] : table) {
        if (entryText == text) {
            return entry;
        }
    }
    return std::nullopt;
}

}  // namespace tovalin::core::settings_json
