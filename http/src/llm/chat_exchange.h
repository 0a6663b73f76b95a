// What the two chat providers do alike around their exchanges: keeping the key off plain http and
// out of every kept or logged text, turning an exchange that was not answered into a failure, and
// the connection test.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tovalin/core/foundation/http_records.h"
#include "tovalin/core/outward/http_client.h"
#include "tovalin/core/processing/llm_provider.h"

namespace tovalin::http {

// How one vendor reads an answer that was not ok.
struct VendorReading {
    core::LlmStatus (*statusOf)(const core::HttpResponse& response) = nullptr;
    std::string (*complaintIn)(const std::string& body) = nullptr;
};

// How both protocols read an HTTP status, but for the statuses a vendor reads its own way (400
// and, for some, 422 and 529): no status is unreachable, 2xx ok, 401 and 403 unauthorised, 404
// refused, 413 too large, 429 rate-limited, any other below 500 failed, from 500 on unreachable.
core::LlmStatus statusOfAnswer(std::int32_t status);
// Whether a body says any of the words, letter case as written.
bool bodyMentions(const std::string& body, std::initializer_list<std::string_view> words);

// The sentence for an endpoint whose key would cross the network unencrypted (keyExposureIn of
// its address and key).
std::string keyExposureIn(const core::LlmEndpoint& endpoint);

// An ask refused before anything was sent.
core::LlmAnswer unsupportedAsk(std::string error);
// A reply that held no text where one was due.
core::LlmAnswer answeredWithNothing();

// Posts the body as JSON to the URL with the endpoint's time limit and reads an answer that came
// back ok as a JSON object with `read`; nothing is sent when the key would travel over plain http.
// Every answer of an exchange carries its raw texts, the key taken out of them and out of the error.
core::LlmAnswer postChat(core::IHttpClient& client, const std::string& url, const nlohmann::ordered_json& body,
                         core::HttpHeaders headers, const core::LlmEndpoint& endpoint,
                         const std::function<bool()>& cancelled, const VendorReading& vendor,
                         const std::function<core::LlmAnswer(const nlohmann::json& document)>& read);

// The connection test: lists the models at "<address>/models" with the headers, then, when the
// endpoint names a model, asks it the question (through `ask`, given a copy with a 30-second limit).
core::LlmProbe probeWith(core::IHttpClient& client, const core::LlmEndpoint& endpoint, const core::HttpHeaders& headers,
                         const VendorReading& vendor, const std::function<core::LlmAnswer(const core::LlmEndpoint&)>& ask);

}  // namespace tovalin::http
