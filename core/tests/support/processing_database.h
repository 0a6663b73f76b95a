// A real database file with the tables the processing road reads and writes, declared exactly as the
// media storage, transcription, taxonomy and processing plug-ins declare them, and a few makers of
// the rows the tests start from.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/temporary_folder.h"
#include "tovalin/core/processing/automation_rules.h"
#include "tovalin/core/processing/prompt_template.h"
#include "tovalin/core/processing/taxonomy_entry.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/speech/speech_records.h"
#include "tovalin/plugins/mediastorage/collections.h"
#include "tovalin/plugins/processing/collections.h"
#include "tovalin/plugins/taxonomy/collections.h"
#include "tovalin/plugins/transcription/collections.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::core::testing {

// Opens (and declares) the file; a second one over the same file stands for another program.
inline void openProcessingDatabase(storage::SqliteStore& store, const std::filesystem::path& file) {
    ASSERT_EQ(store.open(file), StoreStatus::ok) << store.lastError();
    const std::pair<std::string_view, std::pair<int, std::string_view>> declarations[] = {
        {plugins::mediastorage::collectionsOwner,
         {plugins::mediastorage::collectionsVersion, plugins::mediastorage::collectionsDdl}},
        {plugins::taxonomy::collectionsOwner,
         {plugins::taxonomy::collectionsVersion, plugins::taxonomy::collectionsDdl}},
        {plugins::transcription::collectionsOwner,
         {plugins::transcription::collectionsVersion, plugins::transcription::collectionsDdl}},
        {plugins::processing::collectionsOwner,
         {plugins::processing::collectionsVersion, plugins::processing::collectionsDdl}},
    };
    for (const auto& [owner, declaration] : declarations) {
        ASSERT_EQ(
            store.declareCollections(std::string(owner), declaration.first, std::string(declaration.second)),
            StoreStatus::ok)
            << owner << ": " << store.lastError();
    }
}

class ProcessingDatabase {
public:
    ProcessingDatabase() { openProcessingDatabase(store, file); }

    // A finished recording of a call with a far party.
    Recording recording(std::string remoteName = "Ada", std::int64_t durationMs = 95'000) {
        Recording made;
        made.direction = CallDirection::incoming;
        made.account_id = "work";
        made.remote_number = "+442079460000";
        made.remote_name = std::move(remoteName);
        made.duration_ms = durationMs;
        made.file_path = "2024/05/01/call.mp3";
        made.started_at = WallTime{std::chrono::seconds(1'714'557'600)};
        EXPECT_EQ(store.save(made), StoreStatus::ok) << store.lastError();
        return made;
    }

    // A done primary transcript of the recording, one near or far line per text, alternating.
    Transcript transcript(const std::string& recordingId, const std::vector<std::string>& lines,
                          std::string language = "en") {
        Transcript made;
        made.recording_id = recordingId;
        made.status = TranscriptStatus::done;
        made.detected_language = std::move(language);
        std::int64_t words = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            TranscriptSegment segment;
            segment.ordinal = static_cast<std::int32_t>(i);
            segment.start_ms = static_cast<std::int64_t>(i) * 1000;
            segment.end_ms = segment.start_ms + 900;
            segment.voice = i % 2 == 0 ? "near" : "far";
            segment.text = lines[i];
            made.segments.push_back(std::move(segment));
            words += lines[i].empty()
                         ? 0
                         : 1 + static_cast<std::int64_t>(std::count(lines[i].begin(), lines[i].end(), ' '));
        }
        made.word_count = words;
        EXPECT_EQ(store.save(made), StoreStatus::ok) << store.lastError();
        return made;
    }

    PromptTemplate prompt(std::string code, ArtifactKind kind, AnswerShape shape,
                          std::string body = "{{transcript}}") {
        PromptTemplate made;
        made.code = std::move(code);
        made.name = made.code;
        made.kind = kind;
        made.shape = shape;
        made.system = "You read telephone calls.";
        made.body = std::move(body);
        made.languagePolicy = LanguagePolicy::fixed;
        made.language = "en";
        EXPECT_EQ(store.save(made), StoreStatus::ok) << store.lastError();
        return made;
    }

    TaxonomyEntry entry(TaxonomyKind kind, std::string code,
                        std::optional<Severity> severity = std::nullopt) {
        TaxonomyEntry made;
        made.kind = kind;
        made.code = std::move(code);
        made.title = made.code;
        made.severity = severity;
        EXPECT_EQ(store.save(made), StoreStatus::ok) << store.lastError();
        return made;
    }

    Automation rule(std::string code, Action action, std::int32_t ordinal, std::string templateCode = {},
                    std::vector<Condition> conditions = {}) {
        Automation made;
        made.code = std::move(code);
        made.name = made.code;
        made.action = action;
        made.ordinal = ordinal;
        made.templateCode = std::move(templateCode);
        made.conditions = std::move(conditions);
        EXPECT_EQ(store.save(made), StoreStatus::ok) << store.lastError();
        return made;
    }

    TemporaryFolder folder{"tovalin-processing"};
    std::filesystem::path file = folder.path() / "tovalin.db";
    storage::SqliteStore store;
};

}  // namespace tovalin::core::testing
