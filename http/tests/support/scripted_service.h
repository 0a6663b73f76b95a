// A scripted outside service on 127.0.0.1 (plain or TLS), for the language-model and the speech
// providers: it keeps every request it takes (a multipart form part by part, in the order sent)
// and plays the replies it was given, in order, the last one for every request after it until a
// new one is given; or, as a service that keeps state, has a router choose each reply from the
// request. A reply may be held back until the test releases it, for time limits and cancellation,
// an upload may be stalled after its first bytes, and a body may trickle out in small chunks.
#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "support/loopback.h"
#include "tovalin/core/speech/speech_records.h"

namespace tovalin::http::testing {

struct ScriptedReply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    bool held = false;  // answered only once the test releases it (or the service stops)
    bool endless = false;  // a body that never ends, sent in chunks of a mebibyte
    bool stallUpload = false;  // the request body stops being read after its first bytes until released
    std::size_t trickle = 0;   // the body sent in chunks of this many bytes, each written on its own
};

// An ordinary reply of the status and body.
inline ScriptedReply replyOf(int status, std::string body) {
    ScriptedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

// One part of a multipart form as it arrived.
struct ArrivedPart {
    std::string name;
    std::string filename;
    std::string contentType;
    std::string content;
};

struct ArrivedRequest {
    std::string method;
    std::string path;
    std::string target;  // the path with its query, as sent
    httplib::Headers headers;
    std::string body;  // empty for a multipart form, which is in `parts`
    std::vector<ArrivedPart> parts;
    std::size_t bodyBytes = 0;  // as read, also of a form or a stalled upload

    // The body read as JSON, members in the order they came; discarded when it is not JSON.
    nlohmann::ordered_json json() const;
    // The names of the body's members in the order they came.
    std::vector<std::string> members() const;
    bool hasHeader(const std::string& name) const { return headers.count(name) > 0; }
    std::string header(const std::string& name) const;
    // The names of the form's parts in the order they came.
    std::vector<std::string> partNames() const;
    // The content of the first part of that name; empty when there is none.
    std::string part(const std::string& name) const;
    bool hasPart(const std::string& name) const;
};

class ScriptedService {
public:
    // Chooses the reply to a request once its body has been read; called one request at a time.
    using Router = std::function<ScriptedReply(const ArrivedRequest& request)>;

    ScriptedService();
    ScriptedService(const std::filesystem::path& certificate, const std::filesystem::path& key);
    ~ScriptedService();

    ScriptedService(const ScriptedService&) = delete;
    ScriptedService& operator=(const ScriptedService&) = delete;

    // Answers POST and GET on every path below "/v1/".
    bool start();
    // The base address of the service: "http://127.0.0.1:<port>/v1" (https with a certificate).
    std::string address(const std::string& host = "127.0.0.1") const;

    ScriptedService& reply(ScriptedReply reply);
    ScriptedService& reply(int status, std::string body);
    // From now on every reply comes from the router instead of the script.
    ScriptedService& routeBy(Router router);

    std::vector<ArrivedRequest> arrived() const;
    // Waits (bounded) until that many requests have arrived; true when they have.
    bool waitForArrivals(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
    // Lets every held reply go, now and later.
    void release();

private:
    void answer(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader);
    // Reads the body into the arrival; false when the reply stalled the upload and it was dropped.
    bool readBody(const httplib::Request& request, const httplib::ContentReader& reader, const ScriptedReply& reply,
                  ArrivedRequest& arrival);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<ScriptedReply> replies_;
    Router router_;
    std::vector<ArrivedRequest> arrived_;
    bool released_ = false;
    bool frontPlayed_ = false;  // the one reply left has answered already
    // Last, so it stops (waiting for its handlers) before what the handlers use is gone.
    TestServer server_;
};

// An ok body of the messages protocol carrying the text in one text block.
std::string messagesReply(const std::string& text, const std::string& stopReason = "end_turn");
// An ok body of the chat-completions protocol carrying the text as the first choice.
std::string completionsReply(const std::string& text, const std::string& finishReason = "stop");

// A service at this address, the default one of its kind, with a key kept apart.
inline core::ProviderConfig configuredAt(const ScriptedService& service, core::ProviderKind kind) {
    core::ProviderConfig provider;
    provider.kind = kind;
    provider.endpoint = service.address();
    provider.has_secret = true;
    provider.is_default = true;
    return provider;
}

// The language model the service stands in for, as a person would configure it.
inline core::ProviderConfig modelAt(const ScriptedService& service) {
    core::ProviderConfig provider = configuredAt(service, core::ProviderKind::llm);
    provider.type = "openai";
    provider.name = "Loopback model";
    provider.model = "gpt-4o-mini";
    return provider;
}

// The speech recogniser the service stands in for, configured alike.
inline core::ProviderConfig recogniserAt(const ScriptedService& service) {
    core::ProviderConfig provider = configuredAt(service, core::ProviderKind::asr);
    provider.type = "deepgram";
    provider.name = "Loopback speech";
    provider.model = "nova-3";
    return provider;
}

}  // namespace tovalin::http::testing
