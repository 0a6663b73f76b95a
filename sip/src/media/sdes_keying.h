#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/telephony/account_config.h"

struct sdp_media;

namespace tovalin::sip {

// SRTP keyed in the SDP (RFC 4568, SDES): one suite, AES_CM_128_HMAC_SHA1_80, with an inline key of
// 16 bytes of master key and 14 of master salt.
constexpr std::string_view kSrtpSuite = "AES_CM_128_HMAC_SHA1_80";
constexpr std::size_t kSrtpKeyBytes = 30;
using SrtpKey = std::array<std::uint8_t, kSrtpKeyBytes>;

// The keys of one call's SRTP: this side sends with its own, the far end with the one it announced.
struct SrtpKeys {
    SrtpKey send{};
    SrtpKey receive{};
    bool operator==(const SrtpKeys&) const = default;
};

// One a=crypto line this side can use: its tag and the far end's key.
struct CryptoLine {
    std::uint32_t tag = 0;
    SrtpKey key{};
};

// The SRTP mode of a line's calls: the account's media encryption on TLS, off on other transports
// (the keys travel in the SDP, which only TLS keeps from the wire); off for a value out of range.
core::MediaEncryption srtpModeOf(const core::AccountConfig& account);

// A fresh key from OpenSSL's generator; none when it has no entropy to give.
std::optional<SrtpKey> freshSrtpKey();
// The value of an a=crypto attribute (after "crypto:"): tag, suite and inline key.
std::string cryptoValue(std::uint32_t tag, const SrtpKey& key);
// The line the value describes when this side speaks it: the suite above, one inline key of the
// right length, an optional lifetime; none for a malformed line, another suite, an MKI or session
// parameters.
std::optional<CryptoLine> readCryptoLine(std::string_view value);

// What an offer or an answer settles for SRTP.
enum class SrtpVerdict {
    plain,      // RTP as it is
    encrypted,  // SRTP with the line chosen
    refused,    // the line's rule cannot be met: 488 to an offer, the end of a call for an answer
};
struct SrtpChoice {
    SrtpVerdict verdict = SrtpVerdict::plain;
    CryptoLine line;
};

// An offer in the given profile ("RTP/AVP", "RTP/SAVP") with these a=crypto values, to a line in
// the given mode: off takes RTP/AVP only and ignores its keys; offered takes the first usable line,
// else plain RTP/AVP; required takes the first usable line in either profile. RTP/SAVP without a
// usable line is refused.
SrtpChoice judgeOffer(core::MediaEncryption mode, std::string_view profile, const std::vector<std::string>& crypto);
// The answer to an offer this side made with the given tag: a usable line with that tag encrypts;
// no a=crypto at all is plain unless the mode requires SRTP; a=crypto lines none of which fit refuse
// (the far end would send SRTP this side cannot read).
SrtpChoice judgeAnswer(core::MediaEncryption mode, std::uint32_t offeredTag, const std::vector<std::string>& crypto);

// The profile and a=crypto lines of the first audio stream of an SDP text.
struct OfferedMedia {
    std::string profile;
    std::vector<std::string> crypto;
};
std::optional<OfferedMedia> audioMediaIn(std::string_view sdp);

// The SRTP side of one call's SDP: the profile offered, this side's a=crypto line, and the keys the
// last exchange settled. Works on the audio stream of the call's libre SDP session; stack thread only.
class SdesKeying {
public:
    // None when no key can be drawn.
    static std::optional<SdesKeying> make(core::MediaEncryption mode);
    core::MediaEncryption mode() const { return mode_; }
    // "RTP/SAVP" when SRTP is required, else "RTP/AVP".
    const char* profile() const;
    // Once, before the first offer or answer: the profiles an offer may come in.
    int prepare(struct sdp_media* media);
    // Before each offer of this side: its a=crypto line.
    int beforeOffer(struct sdp_media* media);
    // After an offer was decoded, before the answer is encoded: chooses and writes the answer's line.
    SrtpVerdict takeOffer(struct sdp_media* media);
    // After an answer to this side's offer was decoded.
    SrtpVerdict takeAnswer(struct sdp_media* media);
    SrtpVerdict verdict() const { return verdict_; }
    // The keys while the verdict is encrypted.
    std::optional<SrtpKeys> keys() const;

private:
    core::MediaEncryption mode_ = core::MediaEncryption::off;
    SrtpKey key_{};
    std::uint32_t tag_ = 1;
    SrtpVerdict verdict_ = SrtpVerdict::plain;
    SrtpKey remoteKey_{};
};

}  // namespace tovalin::sip
