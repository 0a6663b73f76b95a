#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovalin::core {

// Whether a configured provider recognises speech or is a language model.
enum class ProviderKind : std::int32_t {
    asr = 0,
    llm = 1,
};

// "llm" for llm, "asr" for every other value.
std::string_view toString(ProviderKind kind);
std::optional<ProviderKind> parseProviderKind(std::string_view text);

// The stored JSON object of name to value, in first-appearance order, a later value replacing an
// earlier one; the empty text for no pairs.
std::string encodeParams(const std::vector<std::pair<std::string, std::string>>& params);
// All or nothing: any member that is not a string, or a text that is not an object, gives none.
std::vector<std::pair<std::string, std::string>> decodeParams(std::string_view text);
// The stored JSON array of names; the empty text for none.
std::string encodeNames(const std::vector<std::string>& names);
std::vector<std::string> decodeNames(std::string_view text);

}  // namespace tovalin::core
