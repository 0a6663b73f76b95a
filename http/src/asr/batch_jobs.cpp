#include "asr/batch_jobs.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "llm/provider_answers.h"
#include "tovalin/core/foundation/json_guard.h"

namespace tovalin::http::batch {
namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

std::int64_t limitOf(const core::AsrEndpoint& endpoint) {
    if (endpoint.timeout_seconds <= 0) {
        return 0;
    }
    return endpoint.timeout_seconds > kMost / 1000 ? kMost : endpoint.timeout_seconds * 1000;
}

}  // namespace

Sleep sleepOrBlock(Sleep sleep) {
    if (sleep) {
        return sleep;
    }
    return [](std::int64_t milliseconds) {
        if (milliseconds > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        }
    };
}

std::optional<std::string> pathSegment(std::string_view id) {
    if (id.empty() || id == "." || id == "..") {
        return std::nullopt;
    }
    return escaped(id);
}

std::string textOf(const std::string& body, std::string_view name) {
    return streaming::readOr<std::string>(core::json_guard::parsed(body), name, "");
}

void addParams(nlohmann::json& body, const core::AsrEndpoint& endpoint,
               const std::function<bool(std::string_view name)>& ours) {
    for (const auto& [name, value] : endpoint.params) {
        if (!ours(name)) {
            body[name] = jsonValueOf(value);
        }
    }
}

void addParams(nlohmann::json& body, const core::AsrEndpoint& endpoint, std::span<const std::string_view> ours) {
    addParams(body, endpoint,
              [ours](std::string_view name) { return std::find(ours.begin(), ours.end(), name) != ours.end(); });
}

std::string compact(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

core::HttpRequest jsonPostTo(const core::AsrEndpoint& endpoint, std::string_view path, core::HttpHeaders headers,
                             const nlohmann::json& body, std::int64_t timeoutSeconds) {
    core::HttpRequest request = postTo(endpoint, path, std::move(headers));
    request.body = compact(body);
    request.timeoutSeconds = timeoutSeconds;
    return request;
}

StartedJob startJob(core::IHttpClient& client, const core::HttpRequest& request, std::string_view key,
                    const std::function<bool()>& cancelled, const Vendor& vendor, std::string_view noIdText) {
    Answer answer = sendChecked(client, request, key, cancelled, vendor);
    if (answer.ended) {
        return {std::move(answer.ended), {}};
    }
    std::optional<std::string> id = pathSegment(textOf(answer.response.body, "id"));
    if (!id) {
        return {failedWith(core::AsrStatus::malformed, std::string{noIdText}), {}};
    }
    return {std::nullopt, std::move(*id)};
}

JobNews jobEndedWith(core::AsrStatus status, std::string error) {
    return {JobState::ended, failedWith(status, std::move(error))};
}

Answer pollJob(core::IHttpClient& client, const core::HttpRequest& poll, const core::AsrEndpoint& endpoint,
               const std::function<bool()>& cancelled, const Vendor& vendor, const Sleep& sleep, const PollPlan& plan,
               const std::function<JobNews(const core::HttpResponse& response)>& judge) {
    const std::int64_t limit = limitOf(endpoint);
    std::int64_t waited = 0;
    std::int64_t step = plan.firstWaitMs;
    for (;;) {
        if (cancelled && cancelled()) {
            return {cancelledResult(), {}};
        }
        Answer answer = sendChecked(client, poll, endpoint.key, cancelled, vendor);
        if (answer.ended) {
            if (!plan.keepsRefusedAnswer) {
                answer.ended->raw.clear();
            }
            return answer;
        }
        JobNews news = judge(answer.response);
        if (news.state == JobState::done) {
            return answer;
        }
        if (news.state == JobState::ended) {
            answer.ended = keyless(std::move(news.ending), endpoint.key);
            return answer;
        }
        const std::int64_t left = limit - waited;
        if (left <= 0) {
            answer.ended = failedWith(core::AsrStatus::timeout, std::string{plan.lateText});
            return answer;
        }
        sleep(plan.lastWaitCut ? std::min(step, left) : step);
        waited = step > kMost - waited ? kMost : waited + step;
        step = std::min(step * 2, plan.longestWaitMs);
    }
}

}  // namespace tovalin::http::batch
