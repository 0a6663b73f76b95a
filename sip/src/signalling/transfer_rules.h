// The texts of transfers and replacements: the Refer-To this side sends, what it follows of a far
// end's Refer-To, the Replaces header and the sipfrag status lines of a transfer's NOTIFYs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "signalling/dial_address.h"
#include "tovalin/core/telephony/account_config.h"

namespace tovalin::sip {

// The Refer-To of a blind transfer: the target unchanged without a seance id, else the target in
// angle brackets with "X-Seance-Id=<id>" added to its URI headers.
std::string seancedTarget(std::string_view target, std::string_view seanceId);

// The Refer-To of an attended transfer: the other call's far end, asked to replace that call's
// dialog (Call-ID, the far end's tag as to-tag, ours as from-tag).
std::string replacingTarget(std::string_view remoteUri, std::string_view callId, std::string_view remoteTag,
                            std::string_view localTag);

// What a far end's Refer-To asks this side to call.
struct ReferTarget {
    DialAddress address;     // as the stack reads it; a tel number becomes a sip URI of the line's domain
    std::string requestUri;  // dialled from that address, without URI headers
    std::string headers;     // the INVITE headers it may carry (Replaces, Require), each ending in CRLF
    std::string seanceId;    // its X-Seance-Id header, empty without one
};
// Nothing for a value holding a control character, or whose address readDialAddress refuses;
// header values that hold a control character are left out.
std::optional<ReferTarget> readReferTarget(std::string_view referTo, const core::AccountConfig& line);

// Whether a request to this URI, read as readDialAddress reads it, goes to the line's own switch.
bool goesToOwnSwitch(std::string_view requestUri, const core::AccountConfig& line);

struct ReplacesValue {
    std::string callId;
    std::string toTag;
    std::string fromTag;
    bool earlyOnly = false;
};
// A Replaces header value; nothing when the Call-ID or either tag is missing.
std::optional<ReplacesValue> parseReplaces(std::string_view value);

// Whether a Subscription-State value ends the subscription: its state is "terminated", in any case.
bool subscriptionTerminated(std::string_view value);

struct SipfragStatus {
    int code = 0;
    std::string reason;
};
// The status line of a message/sipfrag body ("SIP/2.0 200 OK"); nothing when it is not one.
std::optional<SipfragStatus> parseSipfrag(std::string_view body);

}  // namespace tovalin::sip
