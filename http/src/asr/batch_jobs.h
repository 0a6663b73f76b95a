// What the services that work in jobs share: the wait between polls, an id put into a path, and
// the loop that asks after a job until it has ended, the time allowed has run out or the caller has
// given up.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "asr/batch_frame.h"

namespace tovalin::http::batch {

// A wait between two polls, in whole milliseconds.
using Sleep = std::function<void(std::int64_t milliseconds)>;

// The sleep given, or one that blocks the calling thread (returning at once for 0 or less).
Sleep sleepOrBlock(Sleep sleep);

// An id the service gave, as one segment of a path: escaped byte by byte. None for an empty id and
// for "." and "..", which a server or proxy resolves to another path whatever the escaping.
std::optional<std::string> pathSegment(std::string_view id);

// The named string member of the body read as a JSON object; empty when there is none.
std::string textOf(const std::string& body, std::string_view name);

// Every parameter `ours` does not name, as a member of the body holding the JSON value its text
// spells (else the text); a later one replaces an earlier one or a member of the same name.
void addParams(nlohmann::json& body, const core::AsrEndpoint& endpoint,
               const std::function<bool(std::string_view name)>& ours);
// The same, `ours` being the names the provider sets or reads itself.
void addParams(nlohmann::json& body, const core::AsrEndpoint& endpoint, std::span<const std::string_view> ours);
// Compact, invalid UTF-8 replaced.
std::string compact(const nlohmann::json& value);

// A POST of the JSON body, written compact, to the path below the address.
core::HttpRequest jsonPostTo(const core::AsrEndpoint& endpoint, std::string_view path, core::HttpHeaders headers,
                             const nlohmann::json& body, std::int64_t timeoutSeconds);

// The job a request started: its id as one path segment, or the result that ends the call.
struct StartedJob {
    std::optional<core::AsrResult> ended;
    std::string id;
};

// Sends the request that starts a job (as `sendChecked` does) and reads the job's id from the
// answer's "id"; an answer without one that can stand in a path ends the call as malformed with
// `noIdText`.
StartedJob startJob(core::IHttpClient& client, const core::HttpRequest& request, std::string_view key,
                    const std::function<bool()>& cancelled, const Vendor& vendor, std::string_view noIdText);

// How a job is asked after: at once, then after waits that start at `firstWaitMs` and double up to
// `longestWaitMs`. Only the waits count towards the endpoint's time limit, not the requests.
struct PollPlan {
    std::int64_t firstWaitMs = 2000;
    std::int64_t longestWaitMs = 15000;
    bool lastWaitCut = false;          // the last wait lasts only what is left of the limit
    bool keepsRefusedAnswer = false;   // a poll that was not ok keeps its body as the kept answer
    std::string_view lateText;         // the error once the limit is used up
};

// What one poll's answer says of the job.
enum class JobState {
    running,
    done,
    ended,  // failed or refused at the service; the news carries the result
};

struct JobNews {
    JobState state = JobState::running;
    core::AsrResult ending;
};

JobNews jobEndedWith(core::AsrStatus status, std::string error);

// Polls until `judge` reads the job done or ended, the limit is used up, or the caller has given
// up, which is asked after every exchange and every wait, so nothing is sent after a cancellation.
// Gives the answer of the poll that found the job done, or the result that ends the call.
Answer pollJob(core::IHttpClient& client, const core::HttpRequest& poll, const core::AsrEndpoint& endpoint,
               const std::function<bool()>& cancelled, const Vendor& vendor, const Sleep& sleep, const PollPlan& plan,
               const std::function<JobNews(const core::HttpResponse& response)>& judge);

}  // namespace tovalin::http::batch
