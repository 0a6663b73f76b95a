#include "recordings_sweep.h"

namespace tovalin::cli {

RecordingSweep recordingSweep() {
    return {};
}

}  // namespace tovalin::cli
