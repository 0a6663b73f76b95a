#pragma once

#include <string>

namespace tovalin::ui::events {

// A recording newly kept in the library, announced on the container's bus by the program.
struct RecordingFinished {
    static constexpr const char* kName = "recording.finished";
    std::string recordingId;
};

}  // namespace tovalin::ui::events
