#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tovalin/core/telephony/registration.h"
#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {

// The work a job does.
enum class JobKind : std::int32_t {
    transcribe = 0,
    generate = 1,
    remove = 2,  // "delete": no handler takes it, so it fails when claimed
};

// Where a job stands.
enum class JobState : std::int32_t {
    queued = 0,
    running = 1,
    done = 2,
    failed = 3,
    cancelled = 4,
};

// "transcribe" outside the table.
std::string_view toString(JobKind kind);
// "queued" outside the table.
std::string_view toString(JobState state);
std::optional<JobKind> parseJobKind(std::string_view text);
std::optional<JobState> parseJobState(std::string_view text);

// One row of the job queue.
struct Job {
    std::string id;  // empty until the store gives it one
    JobKind kind = JobKind::transcribe;
    std::string recordingId;
    std::string transcriptId;
    std::string providerId;
    std::string templateId;
    std::string automationId;  // empty when a person queued it
    JobState state = JobState::queued;
    std::uint32_t attempts = 0;  // claims, less those given back at shutdown
    WallTime nextAttemptAt;      // zero: at once
    std::string error;
    std::int64_t priority = 0;  // higher is claimed first
    std::string params;         // compact JSON or empty
    std::int64_t costMicros = 0;
    WallTime createdAt;
    WallTime updatedAt;

    friend bool operator==(const Job&, const Job&) = default;
};

// What a job handler returns.
struct JobOutcome {
    bool done = false;
    bool retry = false;  // when not done: a later attempt may succeed
    std::string error;
    std::int64_t costMicros = 0;  // added to the job's cost
    // When not done: the handler's service is not armed (yet), so the job goes back to the queue
    // without spending an attempt instead of failing for good, and its kind waits until the service
    // is armed (JobRunner::resume).
    bool putBack = false;

    friend bool operator==(const JobOutcome&, const JobOutcome&) = default;
};

// How a job runner works.
struct JobPolicy {
    std::uint32_t workers = 1;   // 0 is taken as 1
    std::uint32_t attempts = 1;  // 0 is taken as 1
    BackoffPolicy backoff;
    std::int64_t idleWaitMs = 0;  // 0 or less: an idle worker does not sleep
};

// The filter of IJobStore::jobs.
struct JobQuery {
    std::optional<JobKind> kind;
    std::optional<JobState> state;
    std::string recordingId;   // empty for all
    bool newestFirst = false;  // by creation, then id
    std::int64_t limit = 0;

    friend bool operator==(const JobQuery&, const JobQuery&) = default;
};

}  // namespace tovalin::core
