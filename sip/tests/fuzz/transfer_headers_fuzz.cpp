// libFuzzer harness of the transfer headers a far end writes: any bytes as a Refer-To give a target
// this side may dial or nothing, as a Replaces value the dialog it names or nothing, as a
// Subscription-State whether it ends the subscription, and as a NOTIFY's body a status line or nothing; never
// a fault. What is followed of a Refer-To holds no byte that could end a line or the stack's C string, is
// dialled as it was read, and carries only the headers of a replacement.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "signalling/sip_texts.h"
#include "signalling/transfer_rules.h"
#include "tovalin/core/telephony/account_config.h"

namespace {

using namespace tovalin::sip;

void require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

const tovalin::core::AccountConfig& line() {
    static const tovalin::core::AccountConfig config = [] {
        tovalin::core::AccountConfig made;
        made.username = "alice";
        made.domain = "pbx.example";
        made.registrar = "reg.example:5080";
        made.outboundProxy = "sip:proxy.example;lr";
        return made;
    }();
    return config;
}

void judgeReferTo(std::string_view text) {
    const std::optional<ReferTarget> target = readReferTarget(text, line());
    if (!target) {
        return;
    }
    std::string scheme = target->requestUri.substr(0, target->requestUri.find(':') + 1);
    for (char& c : scheme) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    require(scheme == "sip:" || scheme == "sips:");
    require(headerSafe(target->requestUri));
    const DialReading again = readDialAddress(target->requestUri, line());
    require(again.address.has_value() && requestUriOf(*again.address) == target->requestUri);
    require(headerSafe(target->seanceId));
    std::string_view headers = target->headers;
    while (!headers.empty()) {
        const std::size_t end = headers.find("\r\n");
        require(end != std::string_view::npos);
        const std::string_view header = headers.substr(0, end);
        require(headerSafe(header));
        require(header.starts_with("Replaces: ") || header.starts_with("Require: "));
        headers.remove_prefix(end + 2);
    }
    (void)goesToOwnSwitch(target->requestUri, line());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    judgeReferTo(text);
    (void)goesToOwnSwitch(text, line());

    if (const std::optional<ReplacesValue> replaces = parseReplaces(text)) {
        require(!replaces->callId.empty() && !replaces->toTag.empty() && !replaces->fromTag.empty());
    }
    if (const std::optional<SipfragStatus> status = parseSipfrag(text)) {
        require(status->code >= 100 && status->code <= 699);
    }

    if (subscriptionTerminated(text)) {
        require(text.find_first_not_of(" \t") != std::string_view::npos);
    }
    return 0;
}
