#pragma once

namespace tovalin::shell {
class UiRegistry;
}

namespace tovalin::plugins::transcription {

// What transcription adds to the desktop interface, owned by "transcription": the "Transcription"
// settings section of the processing group, the reading panel among the recordings window's readables
// and its catalogue. It keeps no state.
void contributeInterface(shell::UiRegistry& registry);

}  // namespace tovalin::plugins::transcription
