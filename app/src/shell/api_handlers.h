#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "api_dependencies.h"
#include "tovalin/core/outward/api_router.h"
#include "tovalin/core/telephony/dial_rules.h"

namespace tovalin::container {
class ServiceRegistry;
}

namespace tovalin::ui {

// The longest history page the API hands out, the most keys one request sends and the largest body
// any route reads.
inline constexpr std::int32_t kLongestHistoryPage = 10000;
inline constexpr std::size_t kMostDigits = 64;
inline constexpr std::size_t kLargestChangeBody = 64 * 1024;

// The shell's routes of the local API: the address book, the history, the calls and their control,
// the lines, the settings and the dictionaries. Every handler owns copies of the hooks it needs, so
// registering again replaces the handlers in place.
void registerApiHandlers(core::ApiRouter& router, ApiDependencies deps);

// Registers them with the router the integration plug-in offers as "integration.routes"; false, and
// nothing registered, while the plug-in is off.
bool registerShellApiRoutes(const container::ServiceRegistry& services, const ApiDependencies& deps);

// The history page a "limit" asks for: 100 when it is absent or empty, else its leading decimal
// number (as atoi reads one, without overflowing), held to 1 to the longest page.
std::int32_t historyLimit(std::string_view text);

// The dial rules every number from outside passes, shared with the links handed over.
using core::confinedDialTarget;
using core::dialRefusal;
using core::kLongestDialText;

}  // namespace tovalin::ui
