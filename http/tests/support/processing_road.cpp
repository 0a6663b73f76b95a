#include "support/processing_road.h"

#include <utility>
#include <vector>

#include "tovalin/http/anthropic_chat_provider.h"
#include "tovalin/http/openai_chat_provider.h"

namespace tovalin::http::testing {

std::shared_ptr<core::ILlmProvider> chatProviderFor(core::IHttpClient& client,
                                                    const core::ProviderConfig& configuration) {
    if (configuration.type == "anthropic") {
        return std::make_shared<AnthropicChatProvider>(client);
    }
    if (configuration.type == "openai") {
        return std::make_shared<OpenAiChatProvider>(client, "openai");
    }
    return nullptr;
}

core::JobPolicy roadPolicy(std::uint32_t workers, std::uint32_t attempts) {
    core::JobPolicy policy;
    policy.workers = workers;
    policy.attempts = attempts;
    policy.backoff.initial = 10;
    policy.backoff.maximum = 20;
    policy.idleWaitMs = 5'000;
    return policy;
}

ProcessingRoad::ProcessingRoad(storage::SqliteStore& database, core::JobPolicy policy, core::WallClock clock)
    : store(database),
      runner(database, policy, clock),
      generation(database, database, database, database, database, database, database, runner, clock),
      pipeline(database, database, database, database, database, database, clock) {
    generation.setProviderMaker(
        [this](const core::ProviderConfig& configuration) { return chatProviderFor(client, configuration); });
    generation.setSecretLookup([](const std::string& providerId) { return "sk-test-" + providerId; });
    generation.attach();
    generation.arm(true);
    pipeline.setActions(
        {},
        [this](const std::string& recordingId, const std::string& templateId, const std::string& providerId,
               std::int32_t priority, const std::string& automationId) {
            return generation.generate(recordingId, templateId, providerId, priority, {}, automationId);
        },
        [this](const std::string& recordingId) { return busy(recordingId); });
    pipeline.setSwitches({}, [this] { return generation.armed(); });
    pipeline.setSettings({true, 0, 0});
    runner.watch([this](const core::Job& job) {
        generation.settle(job);
        pipeline.jobFinished(job);
    });
}

ProcessingRoad::~ProcessingRoad() {
    runner.stop();
}

bool ProcessingRoad::busy(const std::string& recordingId) {
    for (const core::JobState state : {core::JobState::queued, core::JobState::running}) {
        core::JobQuery query;
        query.state = state;
        query.recordingId = recordingId;
        query.limit = 1;
        std::vector<core::Job> jobs;
        if (store.jobs(query, jobs) == core::StoreStatus::ok && !jobs.empty()) {
            return true;
        }
    }
    return false;
}

}  // namespace tovalin::http::testing
