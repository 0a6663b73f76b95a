#include "tovalin/core/recording/recording_records.h"

#include <array>
#include <utility>

#include "foundation/enum_fallback.h"
#include "foundation/enum_texts.h"

namespace tovalin::core {
namespace {

constexpr std::array<std::string_view, 3> kSourceTexts{"native", "external", "imported"};
constexpr std::array<std::string_view, 5> kAccessTexts{"created", "played", "exported", "deleted", "expired"};

}  // namespace

std::string_view toString(RecordingSource source) {
    return enum_texts::textOr(source, kSourceTexts, 0);
}

std::string_view toString(RecordingAccess access) {
    return enum_texts::textOr(access, kAccessTexts, 1);
}

std::optional<RecordingSource> parseRecordingSource(std::string_view text) {
    return enum_texts::valueOf<RecordingSource>(text, kSourceTexts);
}

void keepWhatAPersonChanged(const Recording& stored, Recording& fresh) {
    // Copies first, so that passing one object as both arguments changes nothing.
    std::string title = stored.title;
    std::string remoteName = stored.remote_name;
    const bool pinned = stored.pinned;
    fresh.title = std::move(title);
    fresh.pinned = pinned;
    if (fresh.source != RecordingSource::native) {
        fresh.remote_name = std::move(remoteName);
    }
}

}  // namespace tovalin::core
