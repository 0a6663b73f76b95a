#include "media/telephone_events.h"

namespace tovalin::sip {

std::optional<std::uint8_t> eventCodeOf(char digit) {
    if (digit >= '0' && digit <= '9') {
        return static_cast<std::uint8_t>(digit - '0');
    }
    if (digit == '*') {
        return 10;
    }
    if (digit == '#') {
        return 11;
    }
    if (digit >= 'A' && digit <= 'D') {
        return static_cast<std::uint8_t>(12 + digit - 'A');
    }
    if (digit >= 'a' && digit <= 'd') {
        return static_cast<std::uint8_t>(12 + digit - 'a');
    }
    return std::nullopt;
}

std::optional<std::uint8_t> telephoneEventTypeFor(std::uint32_t clockRate) {
    switch (clockRate) {
    case 8000:
        return kPayloadTelephoneEvent;
    case 16000:
        return 102;
    case 48000:
        return 103;
    default:
        return std::nullopt;
    }
}

std::array<std::uint8_t, 4> eventPayload(std::uint8_t code, bool end, std::uint16_t duration) {
    return {code, static_cast<std::uint8_t>((end ? 0x80U : 0U) | (kEventVolume & 0x3FU)),
            static_cast<std::uint8_t>(duration >> 8U), static_cast<std::uint8_t>(duration & 0xFFU)};
}

}  // namespace tovalin::sip
