// The telephone's engine host and the headless sound server it plays to and records from.
#pragma once

// The SIP library's conference bridge names a member "slots", which Qt's keyword would swallow.
#pragma push_macro("slots")
#undef slots
#include "pulse_server.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#pragma pop_macro("slots")
