#pragma once

#include <string_view>

namespace tovalin::plugins::directory {

// The address book: the contacts table and its two indexes.
// Every statement creates only what is missing, so the text may run again on a database that has it.
extern const std::string_view collectionsDdl;
inline constexpr std::string_view collectionsOwner = "directory";
inline constexpr int collectionsVersion = 1;

}  // namespace tovalin::plugins::directory
