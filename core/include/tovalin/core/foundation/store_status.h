// Shared by every store face of the core and every library that implements one.
#pragma once

#include <cstdint>
#include <string_view>

namespace tovalin::core {

// The result of every operation of every store interface.
enum class StoreStatus : std::int32_t {
    ok = 0,
    missing = 1,
    unavailable = 2,
    unwritable = 3,
    malformed = 4,
    unsupportedSchema = 5,
    busy = 6,
    failed = 7,
};

// Logged by callers and reported by the local API: the texts are fixed.
std::string_view toString(StoreStatus status);

}  // namespace tovalin::core
