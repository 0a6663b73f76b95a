// A link another program hands over, as the link reader reads it: a tel: or callto: link dials a
// number or a plain name, never an address with a scheme or a host of the link's choosing; a sip: or
// sips: link dials its own address, as written before any "?".
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "tovalin/core/telephony/sip_address.h"

namespace {

bool numberOrNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~' || c == '*' || c == '#' || c == '+';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The scheme the link opens with, in lower case, past the controls and blanks before it.
std::string schemeOf(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') {
        text.remove_prefix(1);
    }
    std::string scheme(text.substr(0, text.find(':')));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), lower);
    return scheme;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> dialled = tovalin::core::dialLink(text);
    if (!dialled || dialled->empty()) {
        return 0;
    }
    const std::string scheme = schemeOf(text);
    if (scheme == "tel" || scheme == "callto") {
        tovalin::fuzzing::check(std::all_of(dialled->begin(), dialled->end(), numberOrNameCharacter));
        return 0;
    }
    tovalin::fuzzing::check(scheme == "sip" || scheme == "sips");
    tovalin::fuzzing::check(text.find(*dialled) != std::string_view::npos);
    tovalin::fuzzing::check(dialled->find('?') == std::string::npos);
    return 0;
}
