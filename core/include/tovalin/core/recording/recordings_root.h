#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "tovalin/core/settings/settings_groups_recording.h"

namespace tovalin::core {

// The recordings folder: the "library" folder the recording settings name, else the default
// recordings folder. Every writer and reader of recording files works under it, and every file a
// recording row names is relative to it.
std::filesystem::path recordingsRoot(const RecordingSettings& settings);
// The same, for a program that keeps its data somewhere of its own: its own default folder when the
// settings name none.
std::filesystem::path recordingsRoot(const RecordingSettings& settings, const std::filesystem::path& defaultFolder);

// The file a recording row names, joined to the root (an absolute name stands for itself), when it
// lies inside the root once every symbolic link on the way is followed (weakly_canonical); nothing
// otherwise. Rows are outside input: "../x", "/etc/x" or a name leading through a link out of the
// folder must never let a deletion reach beyond it. The answer keeps the file's own last name, so
// that removing it removes a link itself and not what the link points at.
std::optional<std::filesystem::path> fileInsideRoot(const std::filesystem::path& root, std::string_view name);

// The recordings folder as its readers see it: a folder given once, or the one a program's recording
// settings name now, moved by whoever applies them; every copy sees the same folder. Any thread.
class RecordingsFolder {
public:
    RecordingsFolder() : RecordingsFolder(std::filesystem::path()) {}
    // A reader handed a folder reads that one until it is moved.
    RecordingsFolder(std::filesystem::path folder);

    std::filesystem::path now() const;
    void moveTo(std::filesystem::path folder);

private:
    struct Shared {
        mutable std::mutex mutex;
        std::filesystem::path folder;
    };
    std::shared_ptr<Shared> shared_;
};

}  // namespace tovalin::core
