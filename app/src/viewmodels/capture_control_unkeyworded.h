#pragma once

// The capture controller's interface for code that also sees Qt: the capture library names members
// after words Qt takes as keywords ("signals", "slots").
#pragma push_macro("signals")
#pragma push_macro("slots")
#undef signals
#undef slots
#include "tovalin/plugins/capture/capture_control.h"
#pragma pop_macro("slots")
#pragma pop_macro("signals")
