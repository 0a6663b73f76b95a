// libFuzzer harness of the rule by which the line's digest answers a challenge: for any realm, next
// hop and target (three fields split at NUL bytes), the digest goes only in the realm the line's
// registrar challenged it with, and only to the line's switch, told apart here from the rule's own
// reading: on a line with a proxy, the proxy; on one without, the registrar at the stack's default
// port. The target is dialled as the stack would dial it (its dialog's next hop, through the proxy
// or straight) and judged there too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "../dial_property.h"
#include "signalling/credential_rule.h"
#include "signalling/dial_address.h"
#include "signalling/libre.h"
#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/sip_header_values.h"

namespace {

using namespace tovalin::sip;
using testing::lowerCopy;
using testing::plCopy;

const std::vector<std::string> kRealms{"pbx.example"};

const tovalin::core::AccountConfig& directLine() {
    static const tovalin::core::AccountConfig line = [] {
        tovalin::core::AccountConfig made;
        made.username = "alice";
        made.domain = "pbx.example";
        made.registrar = "127.0.0.2";
        return made;
    }();
    return line;
}

// Whether a hop the stack decoded is the line's switch, by the hosts and ports the two lines name.
bool isTheSwitch(const struct uri& hop, bool proxied) {
    struct pl value {};
    if (msg_param_decode(&hop.params, "maddr", &value) == 0) {
        return false;
    }
    const std::string host = lowerCopy(plCopy(hop.host));
    if (proxied) {
        return host == "proxy.example" && (hop.port == 5070 || hop.port == 0);
    }
    const std::string transport =
        msg_param_decode(&hop.params, "transport", &value) == 0 ? lowerCopy(plCopy(value)) : std::string();
    const bool secure = lowerCopy(plCopy(hop.scheme)) == "sips" || transport == "tls";
    return host == "127.0.0.2" && (hop.port == 5060 || (hop.port == 0 && !secure));
}

void judge(const std::string& realm, const struct uri& hop, bool proxied) {
    const tovalin::core::AccountConfig& line = proxied ? testing::propertyLine() : directLine();
    const std::string refusal = credentialRefusal(realm.c_str(), &hop, line, kRealms);
    if (refusal.empty() && (realm != "pbx.example" || !isTheSwitch(hop, proxied))) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t first = input.find('\0');
    const std::size_t second = first == std::string_view::npos ? first : input.find('\0', first + 1);
    if (second == std::string_view::npos) {
        return 0;
    }
    const std::string realm(input.substr(0, first));
    const std::string hopText(input.substr(first + 1, second - first - 1));
    const std::string_view target = input.substr(second + 1);

    struct pl text {};
    pl_set_str(&text, hopText.c_str());
    struct uri hop {};
    if (uri_decode(&hop, &text) == 0) {
        judge(realm, hop, true);
        judge(realm, hop, false);
    }
    for (const bool proxied : {true, false}) {
        const tovalin::core::AccountConfig& line = proxied ? testing::propertyLine() : directLine();
        const DialReading reading = readDialAddress(target, line);
        if (!reading.address) {
            continue;
        }
        const std::string uri = requestUriOf(*reading.address);
        const std::string route = tovalin::core::routeUri(line.effectiveOutboundProxy());
        const char* routes[] = {route.c_str()};
        struct sip_dialog* dialog = nullptr;
        if (sip_dialog_alloc(&dialog, uri.c_str(), uri.c_str(), nullptr, "sip:alice@pbx.example",
                             proxied ? routes : nullptr, proxied ? 1 : 0) == 0) {
            judge(realm, *sip_dialog_route(dialog), proxied);
            mem_deref(dialog);
        }
    }
    return 0;
}
