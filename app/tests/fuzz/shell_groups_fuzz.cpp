// The shell's own settings groups as settings.json may hold them: each reader ends in settings,
// never in a crash, and what it reads is written and read back as itself.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "viewmodels/shell_settings_groups.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovalin::ui;
    using tovalin::fuzzing::readsBack;
    const auto input = tovalin::fuzzing::chosenInput(data, size);
    if (!input) {
        return 0;
    }
    switch (input->choice % 4) {
        case 0:
            readsBack(input->text, pipelineFrom);
            break;
        case 1:
            readsBack(input->text, realtimeFrom);
            break;
        case 2:
            readsBack(input->text, transcriptionFrom);
            break;
        default:
            readsBack(input->text, captureFrom);
            break;
    }
    return 0;
}
