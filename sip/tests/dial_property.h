// What must hold for any text read as an address to dial, end to end: what the reader approves is
// what the SIP stack dials (the stack's own dialog, made of the dialled request URI, goes to the
// host, port and transport judged), and only a request that reaches the line's switch may answer
// a challenge. The fuzz harness and a table of shapes both ask it.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "signalling/dial_address.h"
#include "signalling/libre.h"
#include "tovalin/core/telephony/account_config.h"

namespace tovalin::sip::testing {

// The line every text is read for: its switch is pbx.example (at the line's port), 127.0.0.2:5080
// (the registrar) and proxy.example:5070.
inline const core::AccountConfig& propertyLine() {
    static const core::AccountConfig line = [] {
        core::AccountConfig made;
        made.username = "alice";
        made.domain = "pbx.example";
        made.registrar = "127.0.0.2:5080";
        made.outboundProxy = "sip:proxy.example:5070;lr";
        made.port = 5060;
        return made;
    }();
    return line;
}

inline std::string plCopy(const struct pl& text) {
    return text.p != nullptr ? std::string(text.p, text.l) : std::string();
}

inline std::string lowerCopy(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return text;
}

// Empty when the property holds for the text, else what broke.
inline std::string dialPropertyBroken(std::string_view text) {
    const core::AccountConfig& line = propertyLine();
    const DialReading reading = readDialAddress(text, line);
    if (!reading.address) {
        return reading.refusal.empty() ? "refused without a reason" : std::string();
    }
    const DialAddress& judged = *reading.address;
    const std::string uri = requestUriOf(judged);
    if (const DialReading again = readDialAddress(uri, line);
        !again.address || requestUriOf(*again.address) != uri) {
        return "the dialled URI " + uri + " does not read back as itself";
    }
    struct sip_dialog* dialog = nullptr;
    if (sip_dialog_alloc(&dialog, uri.c_str(), uri.c_str(), nullptr, "sip:alice@pbx.example", nullptr, 0) !=
        0) {
        return "the SIP stack makes no dialog of " + uri;
    }
    const struct uri& hop = *sip_dialog_route(dialog);
    std::string broken;
    struct pl value {};
    const std::string transport =
        msg_param_decode(&hop.params, "transport", &value) == 0 ? lowerCopy(plCopy(value)) : std::string();
    if (lowerCopy(plCopy(hop.host)) != judged.host || hop.port != judged.port ||
        transport != judged.transport || lowerCopy(plCopy(hop.scheme)) != judged.scheme) {
        broken = "the stack dials " + plCopy(hop.host) + ":" + std::to_string(hop.port) + " for " + uri;
    } else if (msg_param_decode(&hop.params, "maddr", &value) == 0) {
        broken = "the stack sends " + uri + " to its maddr";
    } else if (reachesOwnSwitch(judged, line) != reachesOwnSwitch(hop, line)) {
        broken = "the judge of " + uri + " and of the stack's next hop disagree";
    } else if (reachesOwnSwitch(hop, line)) {
        // Told apart from the reader: the hosts of the line, with the port each is reached at.
        const std::string host = lowerCopy(plCopy(hop.host));
        const bool named = host == "pbx.example" || host == "127.0.0.2" || host == "proxy.example";
        const std::uint16_t port = hop.port != 0         ? hop.port
                                   : host == "127.0.0.2" ? std::uint16_t{5060}
                                                         : std::uint16_t{0};
        static const std::set<std::pair<std::string, std::uint16_t>> own{{"pbx.example", 5060},
                                                                         {"pbx.example", 0},
                                                                         {"127.0.0.2", 5080},
                                                                         {"proxy.example", 5070},
                                                                         {"proxy.example", 0}};
        if (!named || own.count({host, port}) == 0) {
            broken = "the digest would go to " + host + ":" + std::to_string(port);
        }
    }
    mem_deref(dialog);
    return broken;
}

}  // namespace tovalin::sip::testing
