#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tovalin/core/speech/provider_params.h"
#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {

// Whose sound a piece of audio or a line of text is.
enum class Voice : std::int32_t {
    near = 0,   // this side of the call
    far = 1,    // the other side, or all other parties together
    mixed = 2,  // both sides in one signal
    stem = 3,   // one leg of a conference, with a stem name of its own
};

// "near", "far", "mixed", "stem"; "mixed" outside the table.
std::string_view toString(Voice voice);
// The stored form: "near", "far", "stem:" and the name, else "mixed".
std::string voiceText(Voice voice, std::string_view stemName);
// Reads the stored form back; the name is empty but for a stem.
std::optional<std::pair<Voice, std::string>> parseVoice(std::string_view text);
// The label word for a side in an interface language; an unknown code uses English.
std::string_view speakerWord(Voice voice, std::string_view language);

// How one recognition ended.
enum class AsrStatus : std::int32_t {
    ok = 0,
    unauthorised = 1,
    unsupported = 2,
    tooLarge = 3,
    unavailable = 4,
    timeout = 5,
    malformed = 6,
    cancelled = 7,
    failed = 8,
};

// "too-large" and the other names; "failed" outside the table.
std::string_view toString(AsrStatus status);
// Only unavailable and timeout may go better on another attempt.
bool worthRetrying(AsrStatus status);

// Where a transcript stands.
enum class TranscriptStatus : std::int32_t {
    queued = 0,
    running = 1,
    done = 2,
    failed = 3,
    cancelled = 4,
};

// "queued" outside the table.
std::string_view toString(TranscriptStatus status);
std::optional<TranscriptStatus> parseTranscriptStatus(std::string_view text);

// One recognised word, in the recording's time.
struct TranscriptWord {
    std::int64_t start_ms = 0;
    std::int64_t end_ms = 0;
    std::string text;
    double confidence = 0.0;  // 0 when the recogniser gave none

    friend bool operator==(const TranscriptWord&, const TranscriptWord&) = default;
};

// One recognised word, in the time of the piece of audio that was sent.
struct AsrWord {
    std::int64_t start_ms = 0;
    std::int64_t end_ms = 0;
    std::string text;
    double confidence = 0.0;

    friend bool operator==(const AsrWord&, const AsrWord&) = default;
};

// One timed line of a transcript.
struct TranscriptSegment {
    std::int32_t ordinal = 0;  // 0-based, dense
    std::int64_t start_ms = 0;
    std::int64_t end_ms = 0;  // never before start_ms
    std::string voice;        // in its voiceText form
    std::string speaker;      // the recogniser's own label within the voice; often empty
    std::string text;
    std::string edited_text;  // shown instead of text when set
    double confidence = 0.0;
    std::vector<TranscriptWord> words;

    friend bool operator==(const TranscriptSegment&, const TranscriptSegment&) = default;
};

// One transcript of a recording.
struct Transcript {
    std::string id;  // empty until the store or the service names it
    std::string recording_id;
    std::string provider_id;
    std::string provider_type;
    std::string model;
    std::string requested_language;  // empty when the recogniser was left to decide
    std::string detected_language;
    TranscriptStatus status = TranscriptStatus::queued;
    bool is_primary = false;
    std::string source = "batch";  // or "realtime" for one heard live
    WallTime requested_at;
    WallTime completed_at;
    std::string error;
    std::int64_t word_count = 0;
    std::int64_t audio_ms = 0;
    std::int64_t cost_micros = 0;
    std::string raw_path;  // relative to the data folder; empty when none was kept
    std::vector<TranscriptSegment> segments;

    friend bool operator==(const Transcript&, const Transcript&) = default;
};

// One timed piece of a recogniser's answer, in the time of the audio sent.
struct AsrSegment {
    std::int64_t start_ms = 0;
    std::int64_t end_ms = 0;
    std::string speaker;
    std::optional<std::uint32_t> channel;  // none when the answer does not say
    std::string text;
    double confidence = 0.0;
    std::vector<AsrWord> words;

    friend bool operator==(const AsrSegment&, const AsrSegment&) = default;
};

// The outcome of one IAsrProvider::transcribe.
struct AsrResult {
    AsrStatus status = AsrStatus::ok;
    std::string error;
    std::string language;
    std::vector<AsrSegment> segments;
    std::string raw;  // the service's own answer, kept for the record
    std::int64_t audio_ms = 0;
    std::int64_t cost_micros = 0;
    std::string model;                                             // empty when the service does not say
    std::vector<std::pair<std::string, std::string>> asked_again;  // knobs changed to ask again
    bool timed = true;

    friend bool operator==(const AsrResult&, const AsrResult&) = default;
};

// One configured recogniser or language model.
struct ProviderConfig {
    std::string id;
    ProviderKind kind = ProviderKind::asr;
    std::string type;
    std::string name;
    std::string endpoint;
    std::string model;
    std::string region;
    std::vector<std::pair<std::string, std::string>> params;
    std::int64_t in_price_micros = 0;
    std::int64_t out_price_micros = 0;
    std::string currency;
    std::int64_t read_timeout_seconds = 0;  // 0 or less: derived from the length of the audio
    bool has_secret = false;
    bool enabled = true;
    bool is_default = false;
    std::string realtime_endpoint;
    std::string language;
    std::string realtime_model;
    std::int64_t realtime_price_micros = 0;
    bool is_realtime_default = false;
    std::vector<std::string> models_seen;
    WallTime created_at;
    WallTime updated_at;

    friend bool operator==(const ProviderConfig&, const ProviderConfig&) = default;
};

// One recogniser configuration as handed to a provider.
struct AsrEndpoint {
    std::string address;
    std::string key;  // empty when none is stored
    std::string model;
    std::string region;
    std::vector<std::pair<std::string, std::string>> params;
    std::int64_t timeout_seconds = 1200;

    friend bool operator==(const AsrEndpoint&, const AsrEndpoint&) = default;
};

// What one request asks for besides the audio.
struct AsrOptions {
    std::string language;  // empty lets the recogniser decide
    bool diarise = false;
    bool words = true;

    friend bool operator==(const AsrOptions&, const AsrOptions&) = default;
};

// The audio of one request.
struct AsrInput {
    std::filesystem::path file;
    std::string content_type;
    Voice voice = Voice::mixed;
    std::string stem;            // the stem's name when voice is stem
    std::int64_t offset_ms = 0;  // where the piece begins on the recording's timeline
    std::int64_t from_ms = 0;    // where the piece begins in the file
    std::int64_t length_ms = 0;
    std::optional<std::uint32_t> channel;  // none for all
    std::uint32_t channels = 1;
    std::vector<Voice> voices;  // per channel of a multi-channel request
    bool rewrite = false;       // the audio must be written anew before sending

    friend bool operator==(const AsrInput&, const AsrInput&) = default;
};

// What a recogniser takes.
struct AsrCapabilities {
    bool multichannel = false;
    bool diarisation = false;
    bool word_timestamps = false;
    bool takes_language = true;
    bool extra_flag = true;                          // carried so the streamed-file adapter can copy it
    std::vector<std::string> formats{"audio/mpeg"};  // in order of preference
    std::int64_t max_bytes = 0;                      // 0 for no limit
    std::int64_t max_duration = 0;                   // seconds; 0 for no limit
    std::uint32_t max_concurrent = 1;
    bool timed = true;

    friend bool operator==(const AsrCapabilities&, const AsrCapabilities&) = default;
};

// The result of checking a configured provider.
struct AsrProbe {
    bool ok = false;
    AsrStatus status = AsrStatus::ok;
    std::string message;
    std::vector<std::string> models;

    friend bool operator==(const AsrProbe&, const AsrProbe&) = default;
};

// The audio made ready for one request.
struct PreparedAudio {
    std::filesystem::path file;  // empty when none was made
    bool temporary = false;      // deleted after the request
    std::string error;

    friend bool operator==(const PreparedAudio&, const PreparedAudio&) = default;
};

// A span of speech found in a file, in the file's time.
struct SpeechSpan {
    std::optional<std::uint32_t> channel;  // none for the mixed signal
    std::int64_t start_ms = 0;
    std::int64_t end_ms = 0;

    friend bool operator==(const SpeechSpan&, const SpeechSpan&) = default;
};

}  // namespace tovalin::core
