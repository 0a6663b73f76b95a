// A From, To or identity header value as a caller may send it: the address read is always a part of
// the value, and so are its header parameters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tovalin/core/telephony/sip_address.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tovalin::core::SipAddress address = tovalin::core::parseSipAddress(text);
    if (text.find(address.uri) == std::string_view::npos || address.displayName.size() > text.size()) {
        std::abort();
    }
    const std::string_view parameters = tovalin::core::sipHeaderParameters(text);
    if (!parameters.empty() &&
        (parameters.data() < text.data() || parameters.data() + parameters.size() > text.data() + text.size())) {
        std::abort();
    }
    tovalin::core::sipUserPart(address.uri);
    return 0;
}
