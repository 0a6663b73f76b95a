#include "tovalin/core/processing/job_records.h"

#include <array>

#include "foundation/enum_fallback.h"
#include "foundation/enum_texts.h"

namespace tovalin::core {
namespace {

constexpr std::array<std::string_view, 3> kKindTexts{"transcribe", "generate", "delete"};
constexpr std::array<std::string_view, 5> kStateTexts{"queued", "running", "done", "failed", "cancelled"};

}  // namespace

std::string_view toString(JobKind kind) {
    return enum_texts::textOr(kind, kKindTexts, 0);
}

std::string_view toString(JobState state) {
    return enum_texts::textOr(state, kStateTexts, 0);
}

std::optional<JobKind> parseJobKind(std::string_view text) {
    return enum_texts::valueOf<JobKind>(text, kKindTexts);
}

std::optional<JobState> parseJobState(std::string_view text) {
    return enum_texts::valueOf<JobState>(text, kStateTexts);
}

}  // namespace tovalin::core
