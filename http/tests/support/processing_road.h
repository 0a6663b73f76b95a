// The processing road as the program wires it, over one database store: the job runner, the
// generation service speaking to models through the real chat providers, and the automation
// pipeline, each job's end handed to the service and the pipeline, the busy test read from the job
// queue. Used by the road tests and by the child program they kill.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tovalin/core/processing/generation_service.h"
#include "tovalin/core/processing/job_runner.h"
#include "tovalin/core/processing/pipeline_engine.h"
#include "tovalin/http/httplib_http_client.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::http::testing {

struct ProcessingRoad {
    // Armed, automatic and attached; the runner is not started.
    ProcessingRoad(storage::SqliteStore& store, core::JobPolicy policy, core::WallClock clock);
    ~ProcessingRoad();

    ProcessingRoad(const ProcessingRoad&) = delete;
    ProcessingRoad& operator=(const ProcessingRoad&) = delete;

    // Whether the recording has a queued or a running job.
    bool busy(const std::string& recordingId);

    storage::SqliteStore& store;
    HttplibHttpClient client;
    core::JobRunner runner;
    core::GenerationService generation;
    core::PipelineEngine pipeline;
};

// "anthropic" and "openai" speak through the library's providers; other types are unknown.
std::shared_ptr<core::ILlmProvider> chatProviderFor(core::IHttpClient& client,
                                                    const core::ProviderConfig& configuration);

// The job policy of the road tests: retries come quickly and idle workers wait for a post.
core::JobPolicy roadPolicy(std::uint32_t workers, std::uint32_t attempts);

}  // namespace tovalin::http::testing
