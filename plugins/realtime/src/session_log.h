#pragma once

#include <string_view>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::plugins::realtime {

inline constexpr std::string_view kRealtime = "realtime";

inline void logRealtime(core::LogLevel level, std::string_view message) {
    core::Logger::instance().log(level, kRealtime, message);
}

}  // namespace tovalin::plugins::realtime
