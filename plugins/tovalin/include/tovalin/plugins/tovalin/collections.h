#pragma once

#include <string_view>

namespace tovalin::plugins::tovalin {

// The call history: the calls table and its four indexes, and how long the calls under way have lasted.
// Every statement creates only what is missing, so the text may run again on a database that has it.
extern const std::string_view collectionsDdl;
inline constexpr std::string_view collectionsOwner = "tovalin";
inline constexpr int collectionsVersion = 2;

}  // namespace tovalin::plugins::tovalin
