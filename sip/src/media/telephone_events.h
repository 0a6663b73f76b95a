#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace tovalin::sip {

// RFC 4733 telephone events as a call's stream sends them for DTMF: the payload types offered for
// them, the event code of a digit, and the four payload bytes of one packet.
// Events share the sound's RTP clock, so they are offered once per clock rate of the codecs offered.
constexpr std::uint8_t kPayloadTelephoneEvent = 101;  // at 8 kHz
std::optional<std::uint8_t> telephoneEventTypeFor(std::uint32_t clockRate);
// Every digit lasts 160 ms, sent in 20 ms steps; both in samples of the events' clock.
constexpr std::uint32_t kDigitMilliseconds = 160;
constexpr std::uint32_t kEventStepMilliseconds = 20;
// The end of an event is sent three times, so a lost packet does not stretch the tone.
constexpr int kEventEndRepeats = 3;
// -10 dBm0, the level a handset's keypad uses.
constexpr std::uint8_t kEventVolume = 10;

// '0'-'9' are 0-9, '*' 10, '#' 11, 'A'-'D' 12-15 (lower case too); none for anything else.
std::optional<std::uint8_t> eventCodeOf(char digit);

std::array<std::uint8_t, 4> eventPayload(std::uint8_t code, bool end, std::uint16_t duration);

}  // namespace tovalin::sip
