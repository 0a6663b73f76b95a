#include "tovalin/core/processing/conversation_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/processing_database.h"
#include "tovalin/core/processing/generation_service.h"

namespace tovalin::core {
namespace {

TranscriptSegment spoken(std::int64_t startMs, std::string voice, std::string text, std::string edited = {},
                         std::string speaker = {}) {
    TranscriptSegment segment;
    segment.start_ms = startMs;
    segment.voice = std::move(voice);
    segment.text = std::move(text);
    segment.edited_text = std::move(edited);
    segment.speaker = std::move(speaker);
    return segment;
}

TEST(ConversationTurns, WritesOneLinePerSegmentWithTheSpeakerInTheTranscriptsLanguage) {
    Transcript transcript;
    transcript.requested_language = "en";
    transcript.detected_language = "de";
    transcript.segments = {
        spoken(0, "near", "Guten Tag"),    spoken(61250, "far", "misheard", "Ich möchte kündigen"),
        spoken(62000, "far", "", ""),      spoken(63000, "stem:leg-2", "Hallo", "", "Bob"),
        spoken(64000, "stem:leg-3", "Ja"), spoken(65000, "somebody", "Wer?"),
    };
    EXPECT_EQ(asTurns(transcript),
              "[0 ms] Agent: Guten Tag\n"
              "[61250 ms] Gesprächspartner: Ich möchte kündigen\n"
              "[63000 ms] Bob: Hallo\n"
              "[64000 ms] Teilnehmer: Ja\n"
              "[65000 ms] Gesprächspartner: Wer?");
    EXPECT_EQ(asTurns(transcript, Voice::far), "[61250 ms] Gesprächspartner: Ich möchte kündigen");
    EXPECT_EQ(asTurns(transcript, Voice::stem), "[63000 ms] Bob: Hallo\n[64000 ms] Teilnehmer: Ja");
    EXPECT_EQ(asTurns(transcript, Voice::mixed), "");

    transcript.detected_language.clear();
    EXPECT_EQ(asTurns(transcript, Voice::near), "[0 ms] Operator: Guten Tag");
}

// The service's two ends that touch the recording, over a real database.
class ConversationContext : public ::testing::Test {
protected:
    Artifact keptArtifact(ArtifactKind kind, ArtifactStatus status, std::string content, std::int64_t second,
                          std::string templateCode = "t") {
        Artifact artifact;
        artifact.recordingId = recording_.id;
        artifact.kind = kind;
        artifact.status = status;
        artifact.content = std::move(content);
        artifact.templateCode = std::move(templateCode);
        artifact.requestedAt = WallTime{std::chrono::seconds(second)};
        EXPECT_EQ(db_.store.save(artifact), StoreStatus::ok) << db_.store.lastError();
        return artifact;
    }
    Recording stored() {
        Recording read;
        EXPECT_EQ(db_.store.recording(recording_.id, read), StoreStatus::ok);
        return read;
    }
    PromptContext dictionaries() {
        PromptContext context;
        EXPECT_EQ(service_.contextFor(recording_, transcript_, context), StoreStatus::ok);
        return context;
    }
    std::vector<std::string> suggested(TaxonomyKind kind) {
        std::vector<CodeSuggestion> suggestions;
        EXPECT_EQ(db_.store.suggestions(kind, suggestions), StoreStatus::ok);
        std::vector<std::string> codes;
        for (const CodeSuggestion& suggestion : suggestions) {
            codes.push_back(suggestion.code);
        }
        std::sort(codes.begin(), codes.end());
        return codes;
    }

    testing::ProcessingDatabase db_;
    JobRunner runner_{db_.store, JobPolicy{}};
    WallTime now_{std::chrono::seconds(1'714'560'000)};
    GenerationService service_{db_.store, db_.store, db_.store,
                               db_.store, db_.store, db_.store,
                               db_.store, runner_,   [this] { return now_; }};
    Recording recording_ = db_.recording("");
    Transcript transcript_ = db_.transcript(recording_.id, {"Hello, this is support.", "I want a refund."});
};

TEST_F(ConversationContext, GathersTheCallsFactsTheDictionariesAndTheNewestDoneAnswerOfEachKind) {
    db_.entry(TaxonomyKind::category, "billing");
    const TaxonomyEntry retired = db_.entry(TaxonomyKind::category, "old");
    ASSERT_EQ(db_.store.retireEntry(retired.id, true), StoreStatus::ok);
    db_.entry(TaxonomyKind::tag, "refund");
    db_.entry(TaxonomyKind::redFlag, "churn", Severity::high);
    const TaxonomyEntry oldRule = db_.entry(TaxonomyKind::instruction, "be-brief");
    ASSERT_EQ(db_.store.retireEntry(oldRule.id, true), StoreStatus::ok);

    keptArtifact(ArtifactKind::summary, ArtifactStatus::done, "older summary", 100);
    keptArtifact(ArtifactKind::summary, ArtifactStatus::done, "newer summary", 200);
    keptArtifact(ArtifactKind::summary, ArtifactStatus::failed, "newest, failed", 300);
    keptArtifact(ArtifactKind::tags, ArtifactStatus::done, "", 400);
    keptArtifact(ArtifactKind::score, ArtifactStatus::done, "7 of 10", 50);

    PromptContext context;
    context.question = "kept";
    ASSERT_EQ(service_.contextFor(recording_, transcript_, context), StoreStatus::ok);
    EXPECT_EQ(context.transcript,
              "[0 ms] Operator: Hello, this is support.\n[1000 ms] Caller: I want a refund.");
    EXPECT_EQ(context.transcriptNear, "[0 ms] Operator: Hello, this is support.");
    EXPECT_EQ(context.transcriptFar, "[1000 ms] Caller: I want a refund.");
    EXPECT_EQ(context.durationMs, 95'000);
    EXPECT_EQ(context.direction, "incoming");
    EXPECT_EQ(context.party, "+442079460000");  // no name, so the number
    EXPECT_EQ(context.account, "work");
    EXPECT_EQ(context.language, "en");
    EXPECT_EQ(context.question, "kept");

    ASSERT_EQ(context.categories.size(), 1U);
    EXPECT_EQ(context.categories[0].code, "billing");
    ASSERT_EQ(context.tags.size(), 1U);
    ASSERT_EQ(context.redFlags.size(), 1U);
    ASSERT_EQ(context.instructions.size(), 1U);  // retired instructions are still looked up by code
    EXPECT_EQ(context.instructions[0].code, "be-brief");
    EXPECT_EQ(context.artifacts,
              (std::map<std::string, std::string>{{"summary", "newer summary"}, {"score", "7 of 10"}}));
}

TEST_F(ConversationContext, FilesTheCallUnderTheMostConfidentDefinedCategory) {
    for (const char* code : {"billing", "support", "refunds"}) {
        db_.entry(TaxonomyKind::category, code);
    }
    const PromptContext context = dictionaries();
    const Artifact artifact = keptArtifact(ArtifactKind::categorise, ArtifactStatus::done, "support", 10);
    Answer answer;
    answer.shape = AnswerShape::labels;
    answer.labels = {{"billing", 0.4}, {"support", 0.9}, {"refunds", 0.9}, {"legal", 1.0}};
    Recording recording = recording_;
    service_.applyDigest(artifact, answer, recording, context);
    EXPECT_EQ(recording.category_code, "support");
    EXPECT_EQ(stored().category_code, "support");
    EXPECT_EQ(suggested(TaxonomyKind::category), std::vector<std::string>{"legal"});

    Answer undefined;
    undefined.shape = AnswerShape::labels;
    undefined.labels = {{"sales", 0.9}, {"Not A Code!", 0.8}, {"spam", std::nullopt}};
    service_.applyDigest(artifact, undefined, recording, context);
    EXPECT_EQ(stored().category_code, "support");
    EXPECT_EQ(suggested(TaxonomyKind::category), (std::vector<std::string>{"legal", "sales", "spam"}));
}

TEST_F(ConversationContext, ReplacesTheTagsThisTemplateSetAndKeepsAPersonsTags) {
    for (const char* code : {"refund", "angry", "vip", "old"}) {
        db_.entry(TaxonomyKind::tag, code);
    }
    const PromptContext context = dictionaries();
    ASSERT_EQ(db_.store.setTag(recording_.id, RecordingTag{"vip", TagSource::manual, ""}), StoreStatus::ok);
    Artifact earlier = keptArtifact(ArtifactKind::tags, ArtifactStatus::done, "old", 5, "tags");
    ASSERT_EQ(db_.store.setTag(recording_.id, RecordingTag{"old", TagSource::llm, earlier.id}),
              StoreStatus::ok);

    const Artifact artifact =
        keptArtifact(ArtifactKind::tags, ArtifactStatus::done, "refund, angry", 10, "tags");
    Answer answer;
    answer.shape = AnswerShape::labels;
    answer.labels = {{"refund", std::nullopt}, {"angry", 0.5}, {"unheard-of", std::nullopt}};
    Recording recording = recording_;
    service_.applyDigest(artifact, answer, recording, context);

    std::vector<RecordingTag> tags;
    ASSERT_EQ(db_.store.tags(recording_.id, tags), StoreStatus::ok);
    std::vector<std::string> codes;
    for (const RecordingTag& tag : tags) {
        codes.push_back(tag.code +
                        (tag.source == TagSource::manual
                             ? " (manual)"
                             : " from " + std::string(tag.artifactId == artifact.id ? "this" : "elsewhere")));
    }
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<std::string>{"angry from this", "refund from this", "vip (manual)"}));
    EXPECT_EQ(suggested(TaxonomyKind::tag), std::vector<std::string>{"unheard-of"});
}

TEST_F(ConversationContext, RaisesDefinedRedFlagsWithTheDictionarysSeverityForAnUndecidedOne) {
    db_.entry(TaxonomyKind::redFlag, "churn", Severity::high);
    db_.entry(TaxonomyKind::redFlag, "rude", Severity::high);
    db_.entry(TaxonomyKind::redFlag, "late");
    const PromptContext context = dictionaries();
    const Artifact artifact =
        keptArtifact(ArtifactKind::redFlags, ArtifactStatus::done, "flags", 10, "red-flags");
    Answer answer;
    answer.shape = AnswerShape::flags;
    answer.flags = {{"churn", Severity::medium, "wants to cancel", 61250},
                    {"rude", Severity::low, "sighs", std::nullopt},
                    {"late", Severity::medium, "waited", 1000},
                    {"fraud", Severity::high, "odd", std::nullopt}};
    Recording recording = recording_;
    service_.applyDigest(artifact, answer, recording, context);
    // Running the template again replaces what it raised before.
    service_.applyDigest(artifact, answer, recording, context);

    std::vector<RedFlagHit> flags;
    ASSERT_EQ(db_.store.redFlags(recording_.id, flags), StoreStatus::ok);
    ASSERT_EQ(flags.size(), 3U);
    std::map<std::string, RedFlagHit> byCode;
    for (const RedFlagHit& flag : flags) {
        byCode[flag.flagCode] = flag;
    }
    EXPECT_EQ(byCode["churn"].severity, Severity::high);
    EXPECT_EQ(byCode["churn"].atMs, 61250);
    EXPECT_EQ(byCode["churn"].evidence, "wants to cancel");
    EXPECT_EQ(byCode["churn"].artifactId, artifact.id);
    EXPECT_EQ(byCode["rude"].severity, Severity::low);
    EXPECT_EQ(byCode["late"].severity, Severity::medium);  // the entry names none
    EXPECT_EQ(suggested(TaxonomyKind::redFlag), std::vector<std::string>{"fraud"});
}

TEST_F(ConversationContext, WritesItsOwnFieldOverWhatAPersonChangedSinceTheRunRead) {
    db_.entry(TaxonomyKind::category, "support");
    const PromptContext context = dictionaries();
    Recording readAtStart = stored();

    // Meanwhile a person renames and pins the conversation, and another answer scores it.
    Recording edited = stored();
    edited.title = "Refund for Ada";
    edited.pinned = true;
    edited.score = 3;
    ASSERT_EQ(db_.store.save(edited), StoreStatus::ok);

    const Artifact line =
        keptArtifact(ArtifactKind::superSummary, ArtifactStatus::done, "Ada wants a refund.", 10);
    service_.applyDigest(line, Answer{}, readAtStart, context);
    Answer labels;
    labels.shape = AnswerShape::labels;
    labels.labels = {{"support", 0.7}};
    service_.applyDigest(keptArtifact(ArtifactKind::categorise, ArtifactStatus::done, "support", 11), labels,
                         readAtStart, context);
    Answer unscored;
    unscored.shape = AnswerShape::score;
    service_.applyDigest(keptArtifact(ArtifactKind::score, ArtifactStatus::done, "", 12), unscored,
                         readAtStart, context);

    const Recording now = stored();
    EXPECT_EQ(now.super_summary, "Ada wants a refund.");
    EXPECT_EQ(now.category_code, "support");
    EXPECT_EQ(now.title, "Refund for Ada");
    EXPECT_TRUE(now.pinned);
    EXPECT_EQ(now.score, 3);  // an answer without a score leaves it
    EXPECT_EQ(readAtStart.super_summary, "Ada wants a refund.");

    Answer scored;
    scored.shape = AnswerShape::score;
    scored.score = 8;
    service_.applyDigest(keptArtifact(ArtifactKind::score, ArtifactStatus::done, "8", 13), scored,
                         readAtStart, context);
    EXPECT_EQ(stored().score, 8);
    EXPECT_EQ(stored().title, "Refund for Ada");
}

}  // namespace
}  // namespace tovalin::core
