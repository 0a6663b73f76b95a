#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "signalling/libre.h"

namespace tovalin::sip {

// A switch's host name resolved as the stack sends to it: its IPv4 (A) and IPv6 (AAAA) addresses
// asked for at once, answered once both came back. Stack thread only.
class AddressLookup {
public:
    struct Answer {
        bool nameMissing = false;             // the name does not exist (NXDOMAIN) and no family gave addresses
        std::vector<std::string> addresses;   // printed without port, at most kMostAddresses
    };
    static constexpr std::size_t kMostAddresses = 8;
    using Handler = std::function<void(const Answer&)>;

    // The handler is called once, on a later turn of the stack than the last answer, unless the
    // lookup is destroyed first. 0, or the errno of a query that could not be sent (no lookup then).
    static int start(std::unique_ptr<AddressLookup>& lookup, struct dnsc* dns, const std::string& host,
                     Handler handler);
    ~AddressLookup();
    AddressLookup(const AddressLookup&) = delete;
    AddressLookup& operator=(const AddressLookup&) = delete;

private:
    AddressLookup() = default;
    static void onAnswer(int err, const struct dnshdr* header, struct list* answers, struct list* authorities,
                         struct list* additional, void* arg);
    static void onDone(void* arg);

    struct dns_query* ipv4_ = nullptr;
    struct dns_query* ipv6_ = nullptr;
    int waiting_ = 0;
    Answer answer_;
    Handler handler_;
    struct tmr done_ {};
};

// The switch hosts of a host: the host text itself and its addresses, sorted byte-wise, without
// repeats; nothing for an empty host.
std::vector<std::string> switchHostsOf(const std::string& host, const std::vector<std::string>& addresses);

}  // namespace tovalin::sip
