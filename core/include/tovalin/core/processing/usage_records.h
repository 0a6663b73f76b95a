#pragma once

#include <cstdint>
#include <string>

#include "tovalin/core/processing/job_records.h"
#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {

// One priced use of a model or recogniser.
struct UsageEntry {
    std::string id;
    WallTime at;  // the store stamps it when zero
    std::string providerId;
    std::string providerType;
    std::string model;
    JobKind kind = JobKind::transcribe;
    std::string jobId;
    std::string recordingId;
    std::int32_t promptTokens = 0;
    std::int32_t answerTokens = 0;
    std::int64_t costMicros = 0;
    std::string currency;

    friend bool operator==(const UsageEntry&, const UsageEntry&) = default;
};

// A sum over ledger entries.
struct UsageTotals {
    std::int32_t uses = 0;
    std::int64_t promptTokens = 0;
    std::int64_t answerTokens = 0;
    std::int64_t costMicros = 0;
    // The one distinct non-empty currency of the entries; empty when there are several or none.
    std::string currency;

    friend bool operator==(const UsageTotals&, const UsageTotals&) = default;
};

}  // namespace tovalin::core
