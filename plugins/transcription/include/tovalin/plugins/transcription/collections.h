#pragma once

#include <string_view>

namespace tovalin::plugins::transcription {

// Providers, the job queue, transcripts with their segments and the segments' full-text
// index with the triggers that keep it in step, and four indexes.
// Every statement creates only what is missing, so the text may run again on a database that has it.
extern const std::string_view collectionsDdl;
inline constexpr std::string_view collectionsOwner = "transcription";
inline constexpr int collectionsVersion = 1;

}  // namespace tovalin::plugins::transcription
