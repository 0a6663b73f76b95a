#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../src/match_query.h"
#include "recording_tables.h"
#include "storage_test_support.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {
namespace {

using core::StoreStatus;
using core::TranscriptStatus;
using testing::at;
using testing::kBase;
using testing::RawDatabase;

class TranscriptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(store_.open(file()), StoreStatus::ok) << store_.lastError();
        ASSERT_EQ(store_.declareCollections("mediastorage", 1, testing::kRecordingTables), StoreStatus::ok)
            << store_.lastError();
        ASSERT_EQ(store_.declareCollections("transcription", 1, testing::kTranscriptTables), StoreStatus::ok)
            << store_.lastError();
        for (const char* id : {"rec", "other"}) {
            core::Recording recording;
            recording.id = id;
            ASSERT_EQ(store_.save(recording), StoreStatus::ok) << store_.lastError();
        }
    }

    std::filesystem::path file() const { return databaseFileIn(folder_.path()); }

    static core::Transcript made(const std::string& recordingId, TranscriptStatus status, std::int64_t requestedAt,
                                 std::vector<std::string> texts = {}) {
        core::Transcript transcript;
        transcript.recording_id = recordingId;
        transcript.status = status;
        transcript.requested_at = at(requestedAt);
        std::int32_t ordinal = 0;
        for (auto& text : texts) {
            core::TranscriptSegment segment;
            segment.ordinal = ordinal;
            segment.start_ms = 1000 * ordinal;
            segment.end_ms = 1000 * ordinal + 900;
            segment.voice = "far";
            segment.text = std::move(text);
            transcript.segments.push_back(std::move(segment));
            ++ordinal;
        }
        return transcript;
    }

    core::Transcript saved(core::Transcript transcript) {
        EXPECT_EQ(store_.save(transcript), StoreStatus::ok) << store_.lastError();
        return transcript;
    }

    bool primary(const std::string& id) {
        core::Transcript found;
        EXPECT_EQ(store_.transcript(id, found), StoreStatus::ok);
        return found.is_primary;
    }

    core::Recording recording(const std::string& id) {
        core::Recording found;
        EXPECT_EQ(store_.recording(id, found), StoreStatus::ok);
        return found;
    }

    std::vector<core::TranscriptHit> hits(const std::string& text, const std::string& recordingId = "",
                                          std::int64_t limit = -1) {
        core::TranscriptSearch query;
        query.text = text;
        query.recording_id = recordingId;
        query.limit = limit;
        std::vector<core::TranscriptHit> found;
        EXPECT_EQ(store_.search(query, found), StoreStatus::ok) << store_.lastError();
        return found;
    }

    testing::TemporaryFolder folder_;
    SqliteStore store_;
};

TEST_F(TranscriptsTest, EveryFieldAndSegmentReadsBack) {
    core::Transcript transcript = made("rec", TranscriptStatus::done, 100, {"hello", "world"});
    transcript.provider_id = "p";
    transcript.provider_type = "whisper";
    transcript.model = "large";
    transcript.requested_language = "en";
    transcript.detected_language = "en-GB";
    transcript.completed_at = at(200);
    transcript.error = "none";
    transcript.word_count = 2;
    transcript.audio_ms = 5000;
    transcript.cost_micros = 1234;
    transcript.raw_path = "raw/x.json";
    transcript.segments[1].speaker = "S1";
    transcript.segments[1].edited_text = "World!";
    transcript.segments[1].confidence = 0.123456789012345;
    transcript.segments[1].words = {{1000, 1400, "world", 0.5}};
    transcript = saved(transcript);
    ASSERT_FALSE(transcript.id.empty());
    core::Transcript found;
    ASSERT_EQ(store_.transcript(transcript.id, found), StoreStatus::ok);
    EXPECT_EQ(found, transcript);

    std::vector<core::Transcript> list;
    ASSERT_EQ(store_.transcripts("rec", list), StoreStatus::ok);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].segments.empty());
}

TEST_F(TranscriptsTest, TheFirstFinishedTranscriptBecomesPrimaryAndSetsTheRecordingsLanguage) {
    core::Transcript first = made("rec", TranscriptStatus::done, 100);
    first.detected_language = "de";
    first = saved(first);
    EXPECT_TRUE(first.is_primary);
    EXPECT_EQ(recording("rec").transcript_count, 1);
    EXPECT_EQ(recording("rec").content_language, "de");

    core::Transcript second = saved(made("rec", TranscriptStatus::done, 200));
    EXPECT_FALSE(second.is_primary);
    EXPECT_TRUE(primary(first.id));
    EXPECT_EQ(recording("rec").transcript_count, 2);

    second.is_primary = true;
    second.requested_language = "fr";
    second = saved(second);
    EXPECT_TRUE(primary(second.id));
    EXPECT_FALSE(primary(first.id));
    // No detected language: the one asked for.
    EXPECT_EQ(recording("rec").content_language, "fr");

    // A save in another status drops the flag it held.
    second.status = TranscriptStatus::running;
    second.is_primary = false;
    saved(second);
    EXPECT_FALSE(primary(second.id));
}

TEST_F(TranscriptsTest, ALiveTranscriptIsNeverMadePrimaryBySaving) {
    core::Transcript live = made("rec", TranscriptStatus::done, 100);
    live.source = "realtime";
    live.is_primary = true;
    live.detected_language = "it";
    live = saved(live);
    EXPECT_FALSE(live.is_primary);
    EXPECT_FALSE(primary(live.id));
    EXPECT_EQ(recording("rec").content_language, "");
}

TEST_F(TranscriptsTest, AnEmptySourceIsStoredAsBatch) {
    core::Transcript transcript = made("rec", TranscriptStatus::queued, 1);
    transcript.source = "";
    transcript = saved(transcript);
    EXPECT_EQ(transcript.source, "");
    RawDatabase raw(file());
    EXPECT_EQ(raw.text("SELECT source FROM transcripts;"), "batch");
    core::Transcript found;
    ASSERT_EQ(store_.transcript(transcript.id, found), StoreStatus::ok);
    EXPECT_EQ(found.source, "batch");
}

TEST_F(TranscriptsTest, SavingAgainReplacesTheSegmentsAndTheirIndex) {
    core::Transcript transcript = saved(made("rec", TranscriptStatus::done, 1, {"old words", "more old"}));
    EXPECT_EQ(hits("old").size(), 2u);
    transcript.segments = made("rec", TranscriptStatus::done, 1, {"fresh text"}).segments;
    saved(transcript);
    EXPECT_TRUE(hits("old").empty());
    EXPECT_EQ(hits("fresh").size(), 1u);
    core::Transcript found;
    ASSERT_EQ(store_.transcript(transcript.id, found), StoreStatus::ok);
    EXPECT_EQ(found.segments.size(), 1u);
}

TEST_F(TranscriptsTest, TwoSegmentsWithOneOrdinalFailAndStoreNothing) {
    core::Transcript transcript = made("rec", TranscriptStatus::done, 1, {"one", "two"});
    transcript.segments[1].ordinal = 0;
    EXPECT_EQ(store_.save(transcript), StoreStatus::failed);
    RawDatabase raw(file());
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM transcripts;"), 0);
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM transcript_segments;"), 0);
    EXPECT_EQ(recording("rec").transcript_count, 0);
    EXPECT_TRUE(hits("one").empty());
}

TEST_F(TranscriptsTest, RemovingThePrimaryPromotesTheOldestFinishedBatchTranscript) {
    const auto first = saved(made("rec", TranscriptStatus::done, 100));
    core::Transcript live = made("rec", TranscriptStatus::done, 50);
    live.source = "realtime";
    live = saved(live);
    const auto failed = saved(made("rec", TranscriptStatus::failed, 60));
    const auto later = saved(made("rec", TranscriptStatus::done, 300));
    const auto middle = saved(made("rec", TranscriptStatus::done, 200));
    ASSERT_TRUE(primary(first.id));

    std::vector<std::string> files{"stale"};
    ASSERT_EQ(store_.removeTranscript(middle.id, files), StoreStatus::ok);
    EXPECT_TRUE(files.empty());
    EXPECT_TRUE(primary(first.id));
    EXPECT_FALSE(primary(later.id));

    ASSERT_EQ(store_.removeTranscript(first.id, files), StoreStatus::ok) << store_.lastError();
    EXPECT_TRUE(primary(later.id));
    EXPECT_FALSE(primary(live.id));
    EXPECT_FALSE(primary(failed.id));
    EXPECT_EQ(recording("rec").transcript_count, 3);

    for (const auto& id : {later.id, live.id, failed.id}) {
        ASSERT_EQ(store_.removeTranscript(id, files), StoreStatus::ok);
    }
    EXPECT_EQ(recording("rec").transcript_count, 0);
    EXPECT_EQ(store_.removeTranscript(first.id, files), StoreStatus::missing);
}

TEST_F(TranscriptsTest, RemovingHandsBackTheRawAnswer) {
    core::Transcript transcript = made("rec", TranscriptStatus::done, 1, {"gone soon"});
    transcript.raw_path = "raw/answer.json";
    transcript = saved(transcript);
    std::vector<std::string> files;
    ASSERT_EQ(store_.removeTranscript(transcript.id, files), StoreStatus::ok);
    EXPECT_EQ(files, std::vector<std::string>{"raw/answer.json"});
    EXPECT_TRUE(hits("gone").empty());
    RawDatabase raw(file());
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM transcript_segments;"), 0);
}

TEST_F(TranscriptsTest, MakePrimaryMovesTheFlagToAnyTranscript) {
    const auto first = saved(made("rec", TranscriptStatus::done, 1));
    const auto queued = saved(made("rec", TranscriptStatus::queued, 2));
    const auto elsewhere = saved(made("other", TranscriptStatus::done, 3));
    ASSERT_EQ(store_.makePrimary(queued.id), StoreStatus::ok);
    EXPECT_TRUE(primary(queued.id));
    EXPECT_FALSE(primary(first.id));
    EXPECT_TRUE(primary(elsewhere.id));
    core::Transcript found;
    ASSERT_EQ(store_.primaryTranscript("rec", found), StoreStatus::ok);
    EXPECT_EQ(found.id, queued.id);
    EXPECT_EQ(store_.makePrimary("nobody"), StoreStatus::missing);
    found.id = "kept";
    EXPECT_EQ(store_.primaryTranscript("no-recording", found), StoreStatus::missing);
    EXPECT_EQ(found.id, "kept");
}

TEST_F(TranscriptsTest, TheListAppendsNewestAskedFirst) {
    const auto older = saved(made("rec", TranscriptStatus::done, 1));
    const auto newer = saved(made("rec", TranscriptStatus::done, 2));
    std::vector<core::Transcript> list;
    ASSERT_EQ(store_.transcripts("rec", list), StoreStatus::ok);
    ASSERT_EQ(store_.transcripts("rec", list), StoreStatus::ok);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].id, newer.id);
    EXPECT_EQ(list[1].id, older.id);
    EXPECT_EQ(list[2].id, newer.id);
}

TEST_F(TranscriptsTest, SearchLooksOnlyIntoPrimaryTranscriptsOfLiveRecordings) {
    const auto shown = saved(made("rec", TranscriptStatus::done, 1, {"intro", "the invoice is late"}));
    saved(made("rec", TranscriptStatus::done, 2, {"invoice in a second transcript"}));
    saved(made("other", TranscriptStatus::done, 3, {"another invoice"}));

    auto found = hits("invoice");
    ASSERT_EQ(found.size(), 2u);
    found = hits("invoice", "rec");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].recording_id, "rec");
    EXPECT_EQ(found[0].transcript_id, shown.id);
    EXPECT_EQ(found[0].ordinal, 1);
    EXPECT_EQ(found[0].start_ms, 1000);
    EXPECT_EQ(found[0].voice, "far");
    EXPECT_EQ(found[0].snippet, "the \x02invoice\x03 is late");

    EXPECT_TRUE(hits("invoice", "", 0).empty());
    EXPECT_EQ(hits("invoice", "", 1).size(), 1u);
    EXPECT_TRUE(hits("   ").empty());

    std::vector<std::string> files;
    ASSERT_EQ(store_.removeRecording("other", files), StoreStatus::ok);
    EXPECT_EQ(hits("invoice").size(), 1u);
}

TEST_F(TranscriptsTest, ALongSegmentIsCutAroundTheMatch) {
    std::string text;
    for (int i = 0; i < 60; ++i) {
        text += "word" + std::to_string(i) + " ";
    }
    text += "needle";
    saved(made("rec", TranscriptStatus::done, 1, {text}));
    const auto found = hits("needle");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].snippet.rfind("\xE2\x80\xA6", 0), 0u);
    EXPECT_NE(found[0].snippet.find("\x02needle\x03"), std::string::npos);
}

TEST_F(TranscriptsTest, LanguagesComeOnceSortedAndNeverEmpty) {
    auto english = made("rec", TranscriptStatus::done, 1);
    english.detected_language = "en";
    saved(english);
    auto asked = made("other", TranscriptStatus::done, 1);
    asked.requested_language = "de";
    saved(asked);
    core::Recording third;
    third.id = "third";
    ASSERT_EQ(store_.save(third), StoreStatus::ok);
    auto again = made("third", TranscriptStatus::done, 1);
    again.detected_language = "en";
    saved(again);
    core::Recording fourth;
    fourth.id = "fourth";
    ASSERT_EQ(store_.save(fourth), StoreStatus::ok);
    saved(made("fourth", TranscriptStatus::done, 1));
    std::vector<std::string> languages{"stale"};
    ASSERT_EQ(store_.transcriptLanguages(languages), StoreStatus::ok);
    EXPECT_EQ(languages, (std::vector<std::string>{"de", "en"}));
}

TEST_F(TranscriptsTest, AClosedStoreLeavesTheCallersValues) {
    store_.close();
    core::Transcript transcript;
    EXPECT_EQ(store_.save(transcript), StoreStatus::unavailable);
    std::vector<core::Transcript> list(1);
    EXPECT_EQ(store_.transcripts("rec", list), StoreStatus::unavailable);
    EXPECT_EQ(list.size(), 1u);
    std::vector<core::TranscriptHit> found(1);
    EXPECT_EQ(store_.search({"x", "", 5}, found), StoreStatus::unavailable);
    EXPECT_EQ(found.size(), 1u);
    std::vector<std::string> languages{"x"};
    EXPECT_EQ(store_.transcriptLanguages(languages), StoreStatus::unavailable);
    EXPECT_TRUE(languages.empty());
    EXPECT_EQ(store_.makePrimary("x"), StoreStatus::unavailable);
}

struct ExpressionCase {
    const char* label;
    std::string text;
    std::string expression;
};

class MatchExpressionTest : public ::testing::TestWithParam<ExpressionCase> {};

TEST_P(MatchExpressionTest, QuotesEveryTerm) { EXPECT_EQ(asMatchQuery(GetParam().text), GetParam().expression); }

INSTANTIATE_TEST_SUITE_P(
    Texts, MatchExpressionTest,
    ::testing::Values(ExpressionCase{"words", "alpha beta", "\"alpha\"* AND \"beta\"*"},
                      ExpressionCase{"phraseThenWord", "\"red car\" go", "\"red car\" AND \"go\"*"},
                      ExpressionCase{"openPhrase", "\"red car", "\"red car\"*"},
                      ExpressionCase{"quoteInsideWord", "ab\"cd\"", "\"abcd\""},
                      ExpressionCase{"spacesOnly", " \t\n ", ""}, ExpressionCase{"emptyQuotes", "\"\"", ""},
                      ExpressionCase{"punctuationOnly", "- * ^ ( ) :", ""},
                      ExpressionCase{"operatorsAreTerms", "a OR b", "\"a\"* AND \"OR\"* AND \"b\"*"},
                      ExpressionCase{"quoteDoubled", "say\"\"", "\"say\""},
                      ExpressionCase{"nulSeparates", std::string("a\0b", 3), "\"a\"* AND \"b\"*"},
                      ExpressionCase{"nulInPhrase", std::string("\"a\0b\"", 5), "\"a b\""},
                      ExpressionCase{"nonAscii", "Ж—", "\"Ж—\"*"}),
    [](const ::testing::TestParamInfo<ExpressionCase>& row) { return std::string(row.param.label); });

struct HostileCase {
    const char* label;
    std::string text;
    std::size_t hits;
};

class HostileTranscriptSearchTest : public TranscriptsTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileTranscriptSearchTest, NeverBreaksTheQuery) {
    saved(made("rec", TranscriptStatus::done, 1,
               {"the quick brown fox", "NEAR the end AND OR NOT", "text:column ^caret", "said \"quoted\" words"}));
    EXPECT_EQ(hits(GetParam().text).size(), GetParam().hits) << store_.lastError();
    RawDatabase raw(file());
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM transcript_segments;"), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HostileTranscriptSearchTest,
    ::testing::Values(HostileCase{"doubleQuote", "\"", 0}, HostileCase{"quotedWord", "\"quoted\"", 1},
                      HostileCase{"unbalancedQuote", "\"quick brown", 1}, HostileCase{"star", "*", 0},
                      HostileCase{"starPrefix", "qu*", 2}, HostileCase{"caret", "^quick", 1},
                      HostileCase{"colonFilter", "text:column", 1}, HostileCase{"columnFilterOther", "nope:fox", 0},
                      HostileCase{"parentheses", "(quick) (", 1}, HostileCase{"near", "NEAR(quick fox)", 0},
                      HostileCase{"nearWord", "NEAR", 1}, HostileCase{"operators", "AND", 1},
                      HostileCase{"notOperator", "NOT fox", 0}, HostileCase{"orOperator", "fox OR end", 0},
                      HostileCase{"minus", "quick - fox", 1}, HostileCase{"plus", "+quick", 1},
                      HostileCase{"sqlInjection", "'; DROP TABLE transcripts; --", 0},
                      HostileCase{"nul", std::string("quick\0fox", 9), 1}, HostileCase{"badUtf8", "\xff\xfe", 0},
                      HostileCase{"long", std::string(100'000, 'q'), 0},
                      // A word the tokenizer finds nothing in does not empty the search.
                      HostileCase{"dash", "quick \xE2\x80\x94", 1}, HostileCase{"ellipsis", "quick \xE2\x80\xA6", 1},
                      HostileCase{"invertedQuestion", "\xC2\xBF quick", 1},
                      HostileCase{"emojiOnly", "\xF0\x9F\x98\x80", 0}, HostileCase{"badUtf8Word", "quick \xff", 1}),
    [](const ::testing::TestParamInfo<HostileCase>& row) { return std::string(row.param.label); });

}  // namespace
}  // namespace tovalin::storage
