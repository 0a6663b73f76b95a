// A caller's stored address as a call back reads it: whatever the caller wrote, the number called back
// is a plain number or name, naming no scheme, host, parameter or password, and it reads back as
// itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "tovalin/core/telephony/call_history.h"

namespace {

bool plainCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~' || c == '*' || c == '#' || c == '+';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string number = tovalin::core::callBackNumber(text);
    if (number.empty()) {
        return 0;
    }
    tovalin::fuzzing::check(std::all_of(number.begin(), number.end(), plainCharacter));
    tovalin::fuzzing::check(tovalin::core::callBackNumber(number) == number);
    return 0;
}
