#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/sip_address.h"

namespace tovalin::core {

enum class CallDirection : std::int32_t;

// The header values of one incoming INVITE that bear on answering by itself, in message order.
struct InvitationHeaders {
    std::vector<std::string> callInfo;
    std::vector<std::string> alertInfo;
    std::vector<std::string> answerMode;

    friend bool operator==(const InvitationHeaders&, const InvitationHeaders&) = default;
};

// Which header asked for an automatic answer.
enum class AutoAnswerSpelling : std::int32_t {
    none = 0,
    callInfo = 1,
    alertInfo = 2,
    answerMode = 3,
};

struct AutoAnswerRequest {
    AutoAnswerSpelling askedBy = AutoAnswerSpelling::none;
    std::int64_t delaySeconds = 0;  // 0 to 120

    friend bool operator==(const AutoAnswerRequest&, const AutoAnswerRequest&) = default;
};

// Why a call answers itself.
enum class AutoAnswer : std::int32_t {
    no = 0,
    invitation = 1,
    accountSetting = 2,
    switchRequest = 3,
};

// The other calls, as the call controller sees them for one call; idle and ended calls do not count.
struct OtherCalls {
    bool anyOtherCall = false;
    bool onAnotherLine = false;

    friend bool operator==(const OtherCalls&, const OtherCalls&) = default;
};

struct AutoAnswerDecision {
    AutoAnswer why = AutoAnswer::no;
    std::int64_t delaySeconds = 0;

    friend bool operator==(const AutoAnswerDecision&, const AutoAnswerDecision&) = default;
};

// What the switch asks of a call by an out-of-dialog event.
enum class SwitchRequest : std::int32_t {
    talk = 0,
    hold = 1,
};

// One line as the SIP backend sees it on the wire.
struct LineOnTheWire {
    std::string accountId;
    std::vector<std::string> addresses;  // network addresses of the switch it is registered to
    std::string user;

    friend bool operator==(const LineOnTheWire&, const LineOnTheWire&) = default;
};

// The identity header values of one SIP message, in message order.
struct AssertedIdentity {
    std::vector<std::string> assertedIdentities;
    std::vector<std::string> remotePartyIds;
    std::vector<std::string> privacy;

    friend bool operator==(const AssertedIdentity&, const AssertedIdentity&) = default;
};

// "none" outside the table.
std::string_view toString(AutoAnswerSpelling spelling);
// "no" outside the table.
std::string_view toString(AutoAnswer why);
// "hold" for hold, "talk" for anything else.
std::string_view toString(SwitchRequest request);
std::optional<AutoAnswer> parseAutoAnswer(std::string_view text);

// Call-Info's answer-after, then Alert-Info's words, then Answer-Mode: the first that asks wins.
AutoAnswerRequest autoAnswerRequest(const InvitationHeaders& headers);
// An invitation may interrupt calls on its own line; the account setting answers only an idle phone.
AutoAnswerDecision decideAutoAnswer(const AutoAnswerRequest& request, const AutoAnswerPolicy& policy,
                                    const OtherCalls& others);
// Asked again when the delay has run out, just before answering.
bool mayInterrupt(AutoAnswer why, const OtherCalls& others);
std::optional<SwitchRequest> parseSwitchEvent(std::string_view event);
bool fromTheSwitch(std::string_view source, std::span<const std::string> switchAddresses);
// The one line that owns a request; none when no line or several lines qualify.
std::optional<std::size_t> lineThatOwns(std::string_view source, std::string_view requestUser,
                                        std::span<const LineOnTheWire> lines);
// The far end's identity to show; empty when privacy hides it or nothing usable is there.
std::optional<SipAddress> identityToShow(const AssertedIdentity& identity, CallDirection direction);

}  // namespace tovalin::core
