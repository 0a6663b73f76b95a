// How a host taken from an address is dialled and named in TLS.
#pragma once

#include <arpa/inet.h>

#include <string>

namespace tovalin::http {

// "[::1]" is dialled as the address ::1.
inline std::string unbracketed(const std::string& host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        return host.substr(1, host.size() - 2);
    }
    return host;
}

// An IPv4 or IPv6 address rather than a name: checked as an address, and sent as no server name.
inline bool isAddressLiteral(const std::string& host) {
    unsigned char bytes[16];
    return inet_pton(AF_INET, host.c_str(), bytes) == 1 || inet_pton(AF_INET6, host.c_str(), bytes) == 1;
}

}  // namespace tovalin::http
