#include "tovalin/core/recording/recordings_root.h"

#include <algorithm>
#include <system_error>

#include "tovalin/core/foundation/paths.h"

namespace tovalin::core {
namespace fs = std::filesystem;
namespace {

// Whether the path lies strictly below the folder, component by component; both are canonical.
bool below(const fs::path& folder, const fs::path& path) {
    auto folderEnd = folder.end();
    // A trailing separator leaves an empty last component that the path need not have.
    if (folder.has_relative_path() && folder.filename().empty()) {
        --folderEnd;
    }
    const auto [left, right] = std::mismatch(folder.begin(), folderEnd, path.begin(), path.end());
    return left == folderEnd && right != path.end() && !right->empty();
}

}  // namespace

fs::path recordingsRoot(const RecordingSettings& settings) {
    return recordingsRoot(settings, recordingsDirectory());
}

fs::path recordingsRoot(const RecordingSettings& settings, const fs::path& defaultFolder) {
    return settings.library.empty() ? defaultFolder : fromUtf8(settings.library);
}

std::optional<fs::path> fileInsideRoot(const fs::path& root, std::string_view name) {
    if (name.empty() || root.empty()) {
        return std::nullopt;
    }
    const fs::path named = fromUtf8(name);
    const fs::path joined = named.is_absolute() ? named : root / named;
    const fs::path last = joined.filename();
    if (last.empty() || last == "." || last == "..") {
        return std::nullopt;
    }
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(root, error);
    if (error) {
        return std::nullopt;
    }
    // The whole name, its own last link followed too, must stay inside; so must the folder that
    // holds it, which is where the removal happens.
    const fs::path resolved = fs::weakly_canonical(joined, error);
    if (error || !below(folder, resolved)) {
        return std::nullopt;
    }
    const fs::path parent = fs::weakly_canonical(joined.parent_path(), error);
    if (error || (parent != folder && !below(folder, parent))) {
        return std::nullopt;
    }
    return parent / last;
}

RecordingsFolder::RecordingsFolder(fs::path folder) : shared_(std::make_shared<Shared>()) {
    shared_->folder = std::move(folder);
}

fs::path RecordingsFolder::now() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->folder;
}

void RecordingsFolder::moveTo(fs::path folder) {
    const std::lock_guard lock(shared_->mutex);
    shared_->folder = std::move(folder);
}

}  // namespace tovalin::core
