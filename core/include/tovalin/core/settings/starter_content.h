#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tovalin/core/processing/taxonomy_entry.h"

namespace tovalin::core {

// Who put a tag on a conversation.
enum class TagSource : std::int32_t {
    llm = 0,
    manual = 1,
};

std::optional<TaxonomyKind> parseTaxonomyKind(std::string_view text);
std::optional<Severity> parseSeverity(std::string_view text);
std::optional<TagSource> parseTagSource(std::string_view text);
std::string_view toString(TaxonomyKind kind);
std::string_view toString(Severity severity);
std::string_view toString(TagSource source);

// 1 to 64 bytes of "a"-"z", "0"-"9" and "-", not starting or ending with "-".
bool validTaxonomyCode(std::string_view text);
// A code made from a title, or the empty text when the title has no ASCII letter or digit.
std::string suggestTaxonomyCode(std::string_view text);
// The valid codes joined with ","; invalid ones are skipped.
std::string joinCodes(const std::vector<std::string>& codes);
// The pieces between "," that are valid codes, in order, untrimmed.
std::vector<std::string> splitCodes(std::string_view text);

// The shipped dictionary of the language (English when the language has no content).
std::vector<TaxonomyEntry> starterTaxonomy(std::string_view language);
// The language whose shipped entry of the same kind and code has this title and description, `first`
// tried before the others; none when no language's has them (a person changed them, or it is not shipped).
std::optional<std::string> shippedLanguageOf(const TaxonomyEntry& entry, std::string_view first);

namespace content {

// The bytes of the document with exactly this key, or an empty view; valid for the process.
std::string_view shippedBytes(std::string_view key);
// The parsed content document of the language, or the English one when the language has none.
const nlohmann::json& shipped(std::string_view language);
// The array `listName` of the language's content document, or a shared empty array.
const nlohmann::json& listOf(std::string_view language, std::string_view listName);
// `first`, then the other languages that have a content document of their own.
std::vector<std::string> languages(std::string_view first);

}  // namespace content
}  // namespace tovalin::core
