#include "tovalin/core/recording/recordings_root.h"

#include <algorithm>
#include <system_error>

#include "tovalin/core/foundation/paths.h"

namespace tovalin::core {
namespace fs = std::filesystem;
namespace {

// Whether the path lies at or below the folder, component by component; both are canonical.
bool within(const fs::path& folder, const fs::path& path) {
    auto folderEnd = folder.end();
    // A trailing separator leaves an empty last component that the path need not have.
    if (folder.has_relative_path() && folder.filename().empty()) {
        --folderEnd;
    }
    const auto [left, right] = std::mismatch(folder.begin(), folderEnd, path.begin(), path.end());
    return left == folderEnd;
}

}  // namespace

fs::path recordingsRoot(const RecordingSettings& settings) {
    return settings.library.empty() ? recordingsDirectory() : fromUtf8(settings.library);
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
    const fs::path parent = fs::weakly_canonical(joined.parent_path(), error);
    if (error || !within(folder, parent)) {
        return std::nullopt;
    }
    const fs::path file = parent / last;
    // A link of the folder's own is only taken when it leads back into the folder.
    if (fs::is_symlink(fs::symlink_status(file, error))) {
        const fs::path target = fs::weakly_canonical(file, error);
        if (error || !within(folder, target) || target == folder) {
            return std::nullopt;
        }
    }
    return file;
}

}  // namespace tovalin::core
