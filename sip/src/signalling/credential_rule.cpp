#include "signalling/credential_rule.h"

#include <algorithm>
#include <string_view>

#include "signalling/dial_address.h"
#include "signalling/libre.h"

namespace tovalin::sip {

namespace {

std::string hopText(const struct ::uri& hop) {
    const std::string host = hop.host.p != nullptr ? std::string(hop.host.p, hop.host.l) : std::string();
    const std::string text = hop.af == AF_INET6 ? "[" + host + "]" : host;
    return hop.port != 0 ? text + ":" + std::to_string(hop.port) : text;
}

}  // namespace

std::string credentialRefusal(const char* realm, const struct ::uri* hop, const core::AccountConfig& line,
                              std::span<const std::string> switchRealms) {
    if (hop == nullptr || hop->host.p == nullptr || hop->host.l == 0) {
        return "the request goes to no host this side knows";
    }
    if (!reachesLineSwitch(*hop, line)) {
        return hopText(*hop) + " is not this line's switch";
    }
    if (realm == nullptr ||
        std::find(switchRealms.begin(), switchRealms.end(), std::string_view(realm)) == switchRealms.end()) {
        return "the realm is not one the line's registrar challenged it with";
    }
    return {};
}

}  // namespace tovalin::sip
