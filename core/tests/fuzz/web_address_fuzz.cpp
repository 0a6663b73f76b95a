// libFuzzer harness of the address reader: any bytes give an address or nothing, never a throw or
// a fault, and an address read holds to what every transport relies on.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tovalin/core/foundation/web_address.h"

namespace {

void require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<tovalin::core::WebAddress> address = tovalin::core::readWebAddress(text);
    if (!address) {
        return 0;
    }
    require(tovalin::core::usualPort(address->scheme) != 0);
    require(address->port >= 1);
    require(!address->host.empty() && !address->hostName().empty());
    require(address->path.starts_with('/'));
    for (const char c : address->origin() + address->target()) {
        const auto byte = static_cast<unsigned char>(c);
        require(byte >= 0x20 && byte != 0x7F && c != '#');
    }
    // What a transport sends is read back as the same address, less the credentials.
    const std::optional<tovalin::core::WebAddress> again =
        tovalin::core::readWebAddress(address->origin() + address->target());
    require(again.has_value());
    tovalin::core::WebAddress expected = *address;
    expected.userinfo.clear();
    require(*again == expected);
    return 0;
}
