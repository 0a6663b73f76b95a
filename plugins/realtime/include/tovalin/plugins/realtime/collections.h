#pragma once

#include <string_view>

namespace tovalin::plugins::realtime {

// The prompter's sessions, one row each, with an index by conversation and one by month. Made only
// when missing; nothing in the plug-in writes rows, the shell does.
extern const std::string_view collectionsDdl;
inline constexpr std::string_view collectionsOwner = "realtime";
inline constexpr int collectionsVersion = 1;

}  // namespace tovalin::plugins::realtime
