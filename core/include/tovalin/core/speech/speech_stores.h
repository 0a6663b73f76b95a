#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tovalin/core/speech/provider_params.h"
#include "tovalin/core/speech/speech_records.h"
#include "tovalin/core/foundation/store_status.h"

namespace tovalin::core {

// A full-text search over transcript lines.
struct TranscriptSearch {
    std::string text;
    std::string recording_id;  // empty searches every recording
    std::int64_t limit = 0;

    friend bool operator==(const TranscriptSearch&, const TranscriptSearch&) = default;
};

// One line that matched a search.
struct TranscriptHit {
    std::string recording_id;
    std::string transcript_id;
    std::int32_t ordinal = 0;
    std::int64_t start_ms = 0;
    std::string voice;
    // The line around the match, each matched word between U+0002 and U+0003, a cut marked by U+2026.
    std::string snippet;

    friend bool operator==(const TranscriptHit&, const TranscriptHit&) = default;
};

// The stored transcripts; the database store implements it.
class ITranscriptStore {
public:
    virtual ~ITranscriptStore() = default;

    // Writes the transcript and all its lines in one transaction; an empty id gets a new UUID, an
    // empty source is stored as "batch", and a done batch transcript becomes primary when its
    // recording has none. A realtime transcript is never made primary.
    virtual StoreStatus save(Transcript& transcript) = 0;
    virtual StoreStatus transcripts(const std::string& recordingId, std::vector<Transcript>& out) = 0;
    virtual StoreStatus transcript(const std::string& id, Transcript& out) = 0;
    virtual StoreStatus primaryTranscript(const std::string& recordingId, Transcript& out) = 0;
    virtual StoreStatus makePrimary(const std::string& id) = 0;
    // Hands back the raw answer files the caller must now delete.
    virtual StoreStatus removeTranscript(const std::string& id, std::vector<std::string>& files) = 0;
    virtual StoreStatus search(const TranscriptSearch& query, std::vector<TranscriptHit>& out) = 0;
    virtual StoreStatus transcriptLanguages(std::vector<std::string>& out) = 0;
};

// The configured providers; the database store implements it.
class IProviderStore {
public:
    virtual ~IProviderStore() = default;

    virtual StoreStatus save(ProviderConfig& provider) = 0;
    virtual StoreStatus providers(ProviderKind kind, std::vector<ProviderConfig>& out) = 0;
    // Missing when there is no row of that id.
    virtual StoreStatus provider(const std::string& id, ProviderConfig& out) = 0;
    // Not ok when the kind has no default.
    virtual StoreStatus defaultProvider(ProviderKind kind, ProviderConfig& out) = 0;
    virtual StoreStatus removeProvider(const std::string& id) = 0;
};

}  // namespace tovalin::core
