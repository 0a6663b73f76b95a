#pragma once

#include <string_view>

namespace tovalin::plugins::taxonomy {

// The dictionaries: the taxonomy entries and their unique codes.
// Every statement creates only what is missing, so the text may run again on a database that has it.
extern const std::string_view collectionsDdl;
inline constexpr std::string_view collectionsOwner = "taxonomy";
inline constexpr int collectionsVersion = 1;

}  // namespace tovalin::plugins::taxonomy
