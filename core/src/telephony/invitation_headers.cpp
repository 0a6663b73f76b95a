#include "tovalin/core/telephony/invitation_headers.h"

#include <array>

#include "foundation/ascii_text.h"
#include "tovalin/core/telephony/call_info.h"

namespace tovalin::core {

namespace {

using ascii::equalIgnoringCase;
using ascii::isWhite;

std::string_view trimmedOfWhite(std::string_view text) {
    return ascii::trimmed(text, isWhite);
}

constexpr std::int64_t kLongestDelaySeconds = 120;

std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = ascii::lower(c);
    }
    return result;
}

// A header parameter by name in any letter case, with white space allowed around the "=". The
// value keeps its letter case; a present but empty value is an empty text.
std::optional<std::string> parameter(std::string_view value, std::string_view name) {
    const std::string lower = lowered(value);
    const std::string lowerName = lowered(name);
    for (std::size_t semicolon = lower.find(';'); semicolon != std::string::npos;
         semicolon = lower.find(';', semicolon + 1)) {
        std::size_t at = semicolon + 1;
        while (at < lower.size() && isWhite(lower[at])) {
            ++at;
        }
        if (lower.compare(at, lowerName.size(), lowerName) != 0) {
            continue;
        }
        at += lowerName.size();
        while (at < lower.size() && isWhite(lower[at])) {
            ++at;
        }
        if (at >= lower.size() || lower[at] != '=') {
            continue;
        }
        const std::size_t start = at + 1;
        const std::size_t end = value.find(';', start);
        std::string_view found = trimmedOfWhite(
            value.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (found.size() >= 2 && found.front() == '"' && found.back() == '"') {
            found = found.substr(1, found.size() - 2);
        }
        return std::string(found);
    }
    return std::nullopt;
}

// Digits only, at most 120; long digit runs are read without overflowing.
std::optional<std::int64_t> validDelay(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return std::nullopt;
    }
    std::int64_t delay = 0;
    for (const char c : *text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        delay = delay * 10 + (c - '0');
        if (delay > kLongestDelaySeconds) {
            return std::nullopt;
        }
    }
    return delay;
}

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

bool isAutoAnswerWord(std::string_view word) {
    static constexpr std::array<std::string_view, 5> kWords{"intercom", "alert-autoanswer", "auto-answer",
                                                            "autoanswer", "ring-answer"};
    for (const std::string_view known : kWords) {
        if (word == known) {
            return true;
        }
    }
    return false;
}

// Switches spell the request in many ways: "intercom", "Auto Answer", info=alert-autoanswer.
bool alertInfoAsks(std::string_view value) {
    std::string outside;
    outside.reserve(value.size());
    bool inBrackets = false;
    for (const char c : value) {
        if (inBrackets) {
            inBrackets = c != '>';
        } else if (c == '<') {
            inBrackets = true;
        } else {
            outside += ascii::lower(c);
        }
    }
    std::vector<std::string_view> words;
    const std::string_view text = outside;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && !isWordCharacter(text[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < text.size() && isWordCharacter(text[at])) {
            ++at;
        }
        if (at > start) {
            words.push_back(text.substr(start, at - start));
        }
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (isAutoAnswerWord(words[i])) {
            return true;
        }
        if (i + 1 < words.size()) {
            std::string joined(words[i]);
            joined += '-';
            joined.append(words[i + 1]);
            if (isAutoAnswerWord(joined)) {
                return true;
            }
        }
    }
    return false;
}

bool isTokenSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == ';';
}

bool privacyHides(std::string_view value) {
    const std::string lower = lowered(value);
    const std::string_view text = lower;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = at;
        while (end < text.size() && !isTokenSeparator(text[end])) {
            ++end;
        }
        const std::string_view token = text.substr(at, end - at);
        if (token == "id" || token == "header" || token == "full") {
            return true;
        }
        at = end + 1;
    }
    return false;
}

// A SIP URI is preferred to any other scheme, wherever it stands in the list.
std::optional<SipAddress> bestOf(std::span<const std::string> values) {
    std::optional<SipAddress> other;
    for (const std::string& value : values) {
        SipAddress address = parseSipAddress(value);
        if (address.uri.empty() || address.uri.find(':') == std::string::npos) {
            continue;
        }
        if (address.uri.starts_with("sip:") || address.uri.starts_with("sips:")) {
            return address;
        }
        if (!other) {
            other = std::move(address);
        }
    }
    return other;
}

bool hasParameter(std::string_view parameters, std::string_view name, std::string_view value) {
    std::string wanted = ";";
    wanted.append(name);
    wanted += '=';
    wanted.append(value);
    return parameters.find(wanted) != std::string_view::npos;
}

}  // namespace

std::string_view toString(AutoAnswerSpelling spelling) {
    switch (spelling) {
        case AutoAnswerSpelling::callInfo:
            return "call-info";
        case AutoAnswerSpelling::alertInfo:
            return "alert-info";
        case AutoAnswerSpelling::answerMode:
            return "answer-mode";
        case AutoAnswerSpelling::none:
            break;
    }
    return "none";
}

std::string_view toString(AutoAnswer why) {
    switch (why) {
        case AutoAnswer::invitation:
            return "invitation";
        case AutoAnswer::accountSetting:
            return "account-setting";
        case AutoAnswer::switchRequest:
            return "switch-request";
        case AutoAnswer::no:
            break;
    }
    return "no";
}

std::string_view toString(SwitchRequest request) {
    return request == SwitchRequest::hold ? "hold" : "talk";
}

std::optional<AutoAnswer> parseAutoAnswer(std::string_view text) {
    for (const AutoAnswer why :
         {AutoAnswer::no, AutoAnswer::invitation, AutoAnswer::accountSetting, AutoAnswer::switchRequest}) {
        if (text == toString(why)) {
            return why;
        }
    }
    return std::nullopt;
}

AutoAnswerRequest autoAnswerRequest(const InvitationHeaders& headers) {
    for (const std::string& value : headers.callInfo) {
        if (const auto delay = validDelay(parameter(value, "answer-after"))) {
            return {AutoAnswerSpelling::callInfo, *delay};
        }
    }
    for (const std::string& value : headers.alertInfo) {
        if (alertInfoAsks(value)) {
            return {AutoAnswerSpelling::alertInfo, validDelay(parameter(value, "delay")).value_or(0)};
        }
    }
    for (const std::string& value : headers.answerMode) {
        const std::string_view mode = value;
        if (equalIgnoringCase(trimmedOfWhite(mode.substr(0, mode.find(';'))), "auto")) {
            return {AutoAnswerSpelling::answerMode, 0};
        }
    }
    return {};
}

AutoAnswerDecision decideAutoAnswer(const AutoAnswerRequest& request, const AutoAnswerPolicy& policy,
                                    const OtherCalls& others) {
    if (request.askedBy != AutoAnswerSpelling::none) {
        if (others.anyOtherCall && others.onAnotherLine) {
            return {};
        }
        return {AutoAnswer::invitation, request.delaySeconds};
    }
    if (policy.on && !others.anyOtherCall) {
        return {AutoAnswer::accountSetting, policy.delaySeconds};
    }
    return {};
}

bool mayInterrupt(AutoAnswer why, const OtherCalls& others) {
    if (!others.anyOtherCall) {
        return true;
    }
    return why == AutoAnswer::invitation && !others.onAnotherLine;
}

std::optional<SwitchRequest> parseSwitchEvent(std::string_view event) {
    const std::string word = lowered(trimmedOfWhite(event.substr(0, event.find(';'))));
    if (word == "talk") {
        return SwitchRequest::talk;
    }
    if (word == "hold") {
        return SwitchRequest::hold;
    }
    return std::nullopt;
}

bool fromTheSwitch(std::string_view source, std::span<const std::string> switchAddresses) {
    if (source.empty()) {
        return false;
    }
    for (const std::string& address : switchAddresses) {
        if (!address.empty() && equalIgnoringCase(address, source)) {
            return true;
        }
    }
    return false;
}

std::optional<std::size_t> lineThatOwns(std::string_view source, std::string_view requestUser,
                                        std::span<const LineOnTheWire> lines) {
    std::optional<std::size_t> owner;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineOnTheWire& line = lines[i];
        if (!fromTheSwitch(source, line.addresses)) {
            continue;
        }
        if (!requestUser.empty() && line.user != requestUser) {
            continue;
        }
        if (owner) {
            // A request two lines could own is owned by none.
            return std::nullopt;
        }
        owner = i;
    }
    return owner;
}

std::optional<SipAddress> identityToShow(const AssertedIdentity& identity, CallDirection direction) {
    for (const std::string& value : identity.privacy) {
        if (privacyHides(value)) {
            return std::nullopt;
        }
    }
    if (auto asserted = bestOf(identity.assertedIdentities)) {
        return asserted;
    }

    const std::string_view wantedParty =
        direction == CallDirection::incoming ? ";party=calling" : ";party=called";
    std::vector<std::string> surviving;
    std::vector<std::string> nameHidden;
    for (const std::string& value : identity.remotePartyIds) {
        const std::string parameters = lowered(sipHeaderParameters(value));
        if (hasParameter(parameters, "privacy", "full") || hasParameter(parameters, "privacy", "uri")) {
            continue;
        }
        if (parameters.find(";party=") != std::string::npos &&
            parameters.find(wantedParty) == std::string::npos) {
            continue;
        }
        surviving.push_back(value);
        if (hasParameter(parameters, "privacy", "name")) {
            nameHidden.push_back(value);
        }
    }
    auto result = bestOf(surviving);
    if (!result) {
        return std::nullopt;
    }
    for (const std::string& value : nameHidden) {
        if (parseSipAddress(value).uri == result->uri) {
            result->displayName.clear();
            break;
        }
    }
    return result;
}

}  // namespace tovalin::core
