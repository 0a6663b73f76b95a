// libFuzzer harness of the one reader of addresses to dial: for any bytes, what it approves is
// what the SIP stack's own dialog dials (host, port, transport), and only a request that reaches
// the line's switch may hand over the password's digest.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../dial_property.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!tovalin::sip::testing::dialPropertyBroken(text).empty()) {
        __builtin_trap();
    }
    return 0;
}
