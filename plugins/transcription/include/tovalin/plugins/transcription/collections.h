#pragma once

#include <string_view>

namespace tovalin::plugins::transcription {

// Providers, the job queue, transcripts with their segments and the segments' full-text
// index with the triggers that keep it in step, and four indexes.
// The text may run again on a database that has it: the tables and indexes are made only when
// missing, and the search index is made again from the segments.
extern const std::string_view collectionsDdl;
inline constexpr std::string_view collectionsOwner = "transcription";
// 2: the search index covers the edited text where there is one.
inline constexpr int collectionsVersion = 2;

}  // namespace tovalin::plugins::transcription
