// What every file-transcription provider does alike: settings read over the vendor's knob list,
// query texts, how an exchange is classified and which text goes with a failure, the exchange that
// carries the audio (key guard, cancellation, the key kept out of what is kept), the probe, and the
// readers' times, confidences and speaker labels.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/foundation/http_records.h"
#include "tovalin/core/outward/http_client.h"
#include "tovalin/core/speech/provider_params.h"
#include "tovalin/core/speech/speech_records.h"
#include "tovalin/http/batch_asr.h"

namespace tovalin::http::batch {

using Knobs = std::vector<core::ProviderKnob>;

// A setting's text: the first parameter of that name, else the knob's default, else empty. A
// provider without a catalogue entry passes an empty list and reads its parameters alone.
std::string settingOf(const core::AsrEndpoint& endpoint, const Knobs& knobs, std::string_view name);
// "1", "yes" and "true" are true, any other text false, an empty one the fallback.
bool flagOf(const core::AsrEndpoint& endpoint, const Knobs& knobs, std::string_view name, bool fallback);
// The decimal number the text begins with (white space before it skipped); the fallback for an
// empty text, one that begins with anything else (a sign among it) or a number out of range.
std::uint64_t numberOf(const core::AsrEndpoint& endpoint, const Knobs& knobs, std::string_view name,
                       std::uint64_t fallback);

// The fallbacks of a provider's capabilities, used when neither a parameter nor a knob gives one.
struct CapabilityFallbacks {
    bool diarisation = true;
    std::uint64_t maxBytes = 0;
    std::uint64_t maxDuration = 0;
    std::uint64_t maxConcurrent = 1;
};

// The record every provider starts from: diarisation, the limits and the formats read; word times,
// the language hint and times taken; no channels told apart. At most 64 requests at once.
core::AsrCapabilities capabilitiesOf(const core::AsrEndpoint& endpoint, const Knobs& knobs,
                                     const std::vector<std::string>& formats, const CapabilityFallbacks& fallbacks);

// "turn_gap_ms": the longest silence within one turn, 1500 ms unless set.
std::int64_t gapOf(const core::AsrEndpoint& endpoint, const Knobs& knobs);

// Percent-encoding of a query name or value: all but ASCII letters, digits and "-._~".
std::string escaped(std::string_view text);
// Adds name=value, both escaped, after "?" for the first pair and "&" for the others.
void addPair(std::string& query, std::string_view name, std::string_view value);

// How a vendor reads an exchange that was not ok.
struct Vendor {
    std::string_view type;
    bool unprocessableIsUnsupported = true;  // 422; Deepgram counts it failed
    std::string (*complaintIn)(const std::string& body) = nullptr;
    // A probe answered 404 reached a service that took the key (one that has no route to list
    // anything without naming a thing that is not there).
    bool probeTakesNotFound = false;
};

// The first of the members, in the order given, that the body (read as a JSON object) holds as a
// non-empty string; empty when there is none.
std::string firstTextIn(const std::string& body, std::initializer_list<std::string_view> members);

core::AsrStatus statusOf(const core::HttpResponse& response, bool unprocessableIsUnsupported);
// The complaint, else the transport's text when no answer came or the address was refused, else
// "the provider answered " and the status.
std::string failureMessage(const core::HttpResponse& response, const std::string& complaint);
// The complaint of a failed exchange, written to the log without the key, control characters or
// more than 240 bytes.
void logComplaint(const Vendor& vendor, const core::HttpResponse& response, const std::string& complaint,
                  std::string_view key);

core::AsrResult failedWith(core::AsrStatus status, std::string error);
core::AsrResult noAddress();
core::AsrResult cancelledResult();
// The refusal to send the key over plain http to another computer; none when it may go.
std::optional<core::AsrResult> keyRefusal(const core::AsrEndpoint& endpoint);
std::optional<core::AsrResult> keyRefusalAt(std::string_view address, std::string_view key);
// Why nothing may be sent: no address, or the key would cross plain http; none when all may go.
std::optional<core::AsrResult> refusalOf(const core::AsrEndpoint& endpoint);
// Whether the result is the reader's (ok or malformed) rather than a failed exchange's.
bool answered(const core::AsrResult& result);
// The result with the key taken out of the kept answer and the error.
core::AsrResult keyless(core::AsrResult result, std::string_view key);

// What one exchange came to: the answer, or the result that ends the call.
struct Answer {
    std::optional<core::AsrResult> ended;
    core::HttpResponse response;
};

// Sends with the caller's cancel function; ends the call as cancelled when the caller has given up
// by the time it returns, and with its status and message (the body kept) when it was not ok. The
// key never stays in the ending's texts.
Answer sendChecked(core::IHttpClient& client, const core::HttpRequest& request, std::string_view key,
                   const std::function<bool()>& cancelled, const Vendor& vendor);

// One exchange that carries the audio: nothing is sent without an address or when the key would
// travel over plain http; cancelled when the caller has given up by the time it returns; a failure
// with its status and message; else the reader's result of the body. The key never stays in the
// result's texts.
core::AsrResult exchange(core::IHttpClient& client, const core::HttpRequest& request, const core::AsrEndpoint& endpoint,
                         const std::function<bool()>& cancelled, const Vendor& vendor,
                         const std::function<core::AsrResult(const std::string& body)>& read);

// A GET of the URL with the headers and the time limit.
core::HttpRequest getFrom(std::string url, core::HttpHeaders headers, std::int64_t timeoutSeconds);

// A POST of one transcription to the path below the address, with the key's header and the
// endpoint's time limit.
core::HttpRequest postTo(const core::AsrEndpoint& endpoint, std::string_view path, core::HttpHeaders keyHeaders);

// The answer as a JSON object, the result started as ok with the answer kept; none, and the result
// malformed, when the answer is no JSON object.
std::optional<nlohmann::json> objectIn(std::string_view text, core::AsrResult& result);

// The connection test: one GET of the path below the address with the headers, 15 seconds at
// most; on success `modelsIn` reads the body (parsed, possibly discarded) into the model names.
core::AsrProbe probeAt(core::IHttpClient& client, const core::AsrEndpoint& endpoint, std::string_view path,
                       core::HttpHeaders headers, const Vendor& vendor,
                       const std::function<std::vector<std::string>(const nlohmann::json& document)>& modelsIn = {});

// The header with the prefix and the key, none without a key.
core::HttpHeaders keyHeader(std::string_view name, std::string_view prefix, std::string_view key);
// A form field without file name or content type.
core::HttpPart field(std::string_view name, std::string_view value);
// The audio as a form part streamed from its file, named after the file.
core::HttpPart audioPart(const core::AsrInput& input);

// Seconds as whole milliseconds, halves away from zero; 0 for a negative or non-finite time, the
// largest count for one too long to hold.
std::int64_t millisecondsOf(double seconds);
// The member read as seconds (0 when it is no number) in milliseconds.
std::int64_t millisecondsAt(const nlohmann::json& value, std::string_view name);
// The member when it is a number, already in milliseconds, as a whole count: a fraction cut
// towards zero, a number too large for the count saturated; 0 for anything else.
std::int64_t msAt(const nlohmann::json& value, std::string_view name);
// Within 0..1; 0 for a value that is not finite.
double confidenceOf(double value);
// The member (0 when it is no number) as a confidence.
double confidenceAt(const nlohmann::json& value, std::string_view name);
// An integer n labels "speaker " and n + 1, a text labels itself, anything else nothing.
std::string speakerLabel(const nlohmann::json& speaker);

std::string asciiLowered(std::string_view text);
// Nothing but blanks, tabs and line ends.
bool isBlank(std::string_view text);
// Silence: segments with no text and no word carrying any.
void dropSilent(std::vector<core::AsrSegment>& segments);

}  // namespace tovalin::http::batch
