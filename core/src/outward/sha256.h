// SHA-256 of a text, for comparing secrets without telling anything through the time it takes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tovalin::core {

std::array<std::uint8_t, 32> sha256(std::string_view text);

}  // namespace tovalin::core
