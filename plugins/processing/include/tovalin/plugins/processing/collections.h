#pragma once

#include <span>
#include <string_view>

#include "tovalin/storage/sqlite_store.h"

namespace tovalin::plugins::processing {

// Prompt templates, artifacts with their full-text index, code suggestions, automations and
// their runs, the usage ledger, and seven indexes.
// Every statement creates only what is missing, so the text may run again on a database that has it.
extern const std::string_view collectionsDdl;
inline constexpr std::string_view collectionsOwner = "processing";
inline constexpr int collectionsVersion = 2;
// The columns that version 2 brought: the live prompter's settings on the templates and the turns
// and questions on the artifacts. A version-1 file gains them when version 2 is declared.
extern const std::span<const ::tovalin::storage::AddedColumn> collectionsAdded;

}  // namespace tovalin::plugins::processing
