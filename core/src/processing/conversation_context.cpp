#include "tovalin/core/processing/conversation_context.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/processing/generation_service.h"

namespace tovalin::core {
namespace {

constexpr std::string_view kComponent = "generation";

std::string spokenLanguage(const Transcript& transcript) {
    return transcript.detected_language.empty() ? transcript.requested_language
                                                : transcript.detected_language;
}

std::string linesOf(const Transcript& transcript, const std::optional<Voice>& only) {
    const std::string language = spokenLanguage(transcript);
    std::string lines;
    bool first = true;
    for (const TranscriptSegment& segment : transcript.segments) {
        const auto voice = parseVoice(segment.voice);
        if (only && (!voice || voice->first != *only)) {
            continue;
        }
        const std::string& text = segment.edited_text.empty() ? segment.text : segment.edited_text;
        if (text.empty()) {
            continue;
        }
        std::string speaker;
        if (voice && voice->first == Voice::stem && !segment.speaker.empty()) {
            speaker = segment.speaker;
        } else {
            speaker = std::string(speakerWord(voice ? voice->first : Voice::mixed, language));
        }
        if (!first) {
            lines += '\n';
        }
        first = false;
        lines += "[" + std::to_string(segment.start_ms) + " ms] " + speaker + ": " + text;
    }
    return lines;
}

const TaxonomyEntry* entryWithCode(const std::vector<TaxonomyEntry>& entries, const std::string& code) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&code](const TaxonomyEntry& entry) { return entry.code == code; });
    return found == entries.end() ? nullptr : &*found;
}

// Of the labels the dictionary defines, the most confident; a label without confidence counts as 0 and
// of equal ones the earlier wins.
const AnswerLabel* likeliestDefined(const std::vector<AnswerLabel>& labels,
                                    const std::vector<TaxonomyEntry>& entries) {
    const AnswerLabel* best = nullptr;
    for (const AnswerLabel& label : labels) {
        if (entryWithCode(entries, label.code) == nullptr) {
            continue;
        }
        if (best == nullptr || label.confidence.value_or(0.0) > best->confidence.value_or(0.0)) {
            best = &label;
        }
    }
    return best;
}

}  // namespace

std::string asTurns(const Transcript& transcript) {
    return linesOf(transcript, std::nullopt);
}

std::string asTurns(const Transcript& transcript, Voice voice) {
    return linesOf(transcript, voice);
}

StoreStatus GenerationService::contextFor(const Recording& recording, const Transcript& transcript,
                                          PromptContext& context) {
    context.transcript = asTurns(transcript);
    context.transcriptNear = asTurns(transcript, Voice::near);
    context.transcriptFar = asTurns(transcript, Voice::far);
    context.durationMs = recording.duration_ms;
    context.direction = recording.direction == CallDirection::incoming ? "incoming" : "outgoing";
    context.party = recording.remote_name.empty() ? recording.remote_number : recording.remote_name;
    context.account = recording.account_id;
    context.language = spokenLanguage(transcript);

    // A dictionary that cannot be read leaves its list empty: the prompt is still worth sending.
    const auto entriesOf = [this](TaxonomyKind kind, bool includeRetired) {
        std::vector<TaxonomyEntry> entries;
        taxonomy_.entries(kind, includeRetired, entries);
        return entries;
    };
    context.categories = entriesOf(TaxonomyKind::category, false);
    context.tags = entriesOf(TaxonomyKind::tag, false);
    context.redFlags = entriesOf(TaxonomyKind::redFlag, false);
    context.instructions = entriesOf(TaxonomyKind::instruction, true);

    ArtifactQuery query;
    query.recordingId = recording.id;
    query.currentOnly = true;
    std::vector<Artifact> earlier;
    const StoreStatus listed = artifacts_.artifacts(query, earlier);
    // Newest first, so the newest done answer of each kind is the one kept.
    for (const Artifact& artifact : earlier) {
        if (artifact.status == ArtifactStatus::done && !artifact.content.empty()) {
            context.artifacts.emplace(std::string(toString(artifact.kind)), artifact.content);
        }
    }
    return listed;
}

void GenerationService::suggestCodes(const std::vector<std::string>& codes, TaxonomyKind kind,
                                     const Artifact& artifact) {
    for (const std::string& code : codes) {
        CodeSuggestion suggestion;
        suggestion.kind = kind;
        suggestion.code = code;
        suggestion.recordingId = artifact.recordingId;
        suggestion.artifactId = artifact.id;
        suggestion.seen = 1;
        suggestion.lastAt = clock_();
        artifacts_.suggestCode(suggestion);
    }
}

void GenerationService::applyDigest(const Artifact& artifact, const Answer& answer, Recording& recording,
                                    const PromptContext& context) {
    std::int32_t dropped = 0;
    const auto writeToRecording = [&](const std::function<void(Recording&)>& change) {
        change(recording);
        recordings_.amend(artifact.recordingId, change);
    };
    switch (artifact.kind) {
        case ArtifactKind::superSummary:
            writeToRecording([&artifact](Recording& row) { row.super_summary = artifact.content; });
            break;
        case ArtifactKind::categorise: {
            suggestCodes(unknownCodes(answer.labels, context.categories, &dropped), TaxonomyKind::category,
                         artifact);
            if (const AnswerLabel* chosen = likeliestDefined(answer.labels, context.categories)) {
                writeToRecording([code = chosen->code](Recording& row) { row.category_code = code; });
            }
            break;
        }
        case ArtifactKind::tags:
            suggestCodes(unknownCodes(answer.labels, context.tags, &dropped), TaxonomyKind::tag, artifact);
            // What earlier runs of this template set goes first; tags a person set stay.
            taxonomy_.clearTagsFrom(artifact.recordingId, artifact.templateCode);
            for (const AnswerLabel& label : answer.labels) {
                if (entryWithCode(context.tags, label.code) != nullptr) {
                    taxonomy_.setTag(artifact.recordingId,
                                     RecordingTag{label.code, TagSource::llm, artifact.id});
                }
            }
            break;
        case ArtifactKind::redFlags:
            suggestCodes(unknownCodes(answer.flags, context.redFlags, &dropped), TaxonomyKind::redFlag,
                         artifact);
            taxonomy_.clearRedFlagsFrom(artifact.recordingId, artifact.templateCode);
            for (const AnswerFlag& flag : answer.flags) {
                const TaxonomyEntry* entry = entryWithCode(context.redFlags, flag.code);
                if (entry == nullptr) {
                    continue;
                }
                RedFlagHit hit;
                hit.recordingId = artifact.recordingId;
                hit.artifactId = artifact.id;
                hit.flagCode = flag.code;
                // Medium is what a model says when it has no view; the dictionary's own severity then holds.
                hit.severity =
                    flag.severity == Severity::medium && entry->severity ? *entry->severity : flag.severity;
                hit.evidence = flag.evidence;
                hit.atMs = flag.atMs;
                hit.createdAt = clock_();
                taxonomy_.saveRedFlag(hit);
            }
            break;
        case ArtifactKind::score:
            if (answer.score) {
                writeToRecording([score = *answer.score](Recording& row) { row.score = score; });
            }
            break;
        default:
            break;
    }
    if (dropped > 0) {
        const std::string count = std::to_string(dropped);
        Logger::instance().log(LogLevel::debug, kComponent,
                               "codes the model wrote that cannot be dictionary codes were left out",
                               {{"recording", artifact.recordingId}, {"count", count}});
    }
}

}  // namespace tovalin::core
