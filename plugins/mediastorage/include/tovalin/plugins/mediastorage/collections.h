#pragma once

#include <string_view>

namespace tovalin::plugins::mediastorage {

// The library of conversations: recordings, the calls they span, their stems, their
// access log, their tags and red flags, and nine indexes.
// Every statement creates only what is missing, so the text may run again on a database that has it.
extern const std::string_view collectionsDdl;
inline constexpr std::string_view collectionsOwner = "mediastorage";
inline constexpr int collectionsVersion = 1;

}  // namespace tovalin::plugins::mediastorage
