#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/telephony/registration.h"

namespace tovalin::sip {

// The digits after the last ':' as a port; 0 when there are none or they overflow 32 bits.
std::uint16_t portFrom(std::string_view text);
// host ":" port; a missing host gives ":" and the port.
std::string address(std::string_view host, std::uint16_t port);
// "180 Ringing (INVITE)" for a response, "OPTIONS sip:a@b" for a request; empty for no message.
std::string summarise(std::string_view message);
// The value of the first Call-ID header (or its compact form "i"); empty without one.
std::string callIdIn(std::string_view message);
// The value of the CSeq header, as "1 INVITE"; empty without one.
std::string cseqIn(std::string_view message);
// The status code of a response; 0 for a request or a malformed status line.
int statusOf(std::string_view message);
// The key material after "inline:" in every a=crypto line replaced by "<masked>".
std::string maskSrtpKeys(std::string_view text);
// What the trace and the log may show of a message: redacted and with its SRTP keys masked.
std::string traceText(std::string_view message);
// Why a registration failed without a usable SIP answer: the transport's error number (0 when an
// answer came), the SIP code, and whether the switch's certificate was just refused.
core::TransportFailure transportFailureFor(std::int32_t code, int err, bool certificateRefused);
// Why a call ended whose signalling connection closed under it.
constexpr std::string_view kConnectionWentAway = "the signalling connection went away";

// Our own error number, beyond errno's range: a call's media cannot start because the sound device
// does not work.
constexpr int kSoundDeviceFailed = 10'000;
// A one-line description of a libre error number, or of ours.
std::string describeError(int err);
// What a failure to make or answer a call means to the core: only our sound-device error is local.
core::LocalFailure localFailureOf(int err);
// Whether a text may be copied into a header or a request line: no C0 control (NUL, CR and LF
// among them) and no DEL, which would end the line, or the C string the stack copies it as.
bool headerSafe(std::string_view text);
// True for a host under the ".invalid" top-level name, which never resolves.
bool neverResolves(std::string_view host);

}  // namespace tovalin::sip
