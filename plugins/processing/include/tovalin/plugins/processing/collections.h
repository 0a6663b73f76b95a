#pragma once

#include <string_view>

namespace tovalin::plugins::processing {

// Prompt templates, artifacts with their full-text index, code suggestions, automations and
// their runs, the usage ledger, and seven indexes.
// Every statement creates only what is missing, so the text may run again on a database that has it.
extern const std::string_view collectionsDdl;
inline constexpr std::string_view collectionsOwner = "processing";
inline constexpr int collectionsVersion = 2;

}  // namespace tovalin::plugins::processing
