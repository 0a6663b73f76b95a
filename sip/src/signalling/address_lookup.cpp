#include "signalling/address_lookup.h"

#include <algorithm>

namespace tovalin::sip {

int AddressLookup::start(std::unique_ptr<AddressLookup>& lookup, struct dnsc* dns, const std::string& host,
                         Handler handler) {
    std::unique_ptr<AddressLookup> made(new AddressLookup());
    made->handler_ = std::move(handler);
    int err = dnsc_query(&made->ipv4_, dns, host.c_str(), DNS_TYPE_A, DNS_CLASS_IN, true, &AddressLookup::onAnswer,
                         made.get());
    if (err == 0) {
        ++made->waiting_;
        err = dnsc_query(&made->ipv6_, dns, host.c_str(), DNS_TYPE_AAAA, DNS_CLASS_IN, true, &AddressLookup::onAnswer,
                         made.get());
    }
    if (err != 0) {
        return err;
    }
    ++made->waiting_;
    lookup = std::move(made);
    return 0;
}

AddressLookup::~AddressLookup() {
    tmr_cancel(&done_);
    ipv4_ = static_cast<struct dns_query*>(mem_deref(ipv4_));
    ipv6_ = static_cast<struct dns_query*>(mem_deref(ipv6_));
}

void AddressLookup::onAnswer(int err, const struct dnshdr* header, struct list* answers, struct list* authorities,
                             struct list* additional, void* arg) {
    (void)authorities;
    (void)additional;
    auto* self = static_cast<AddressLookup*>(arg);
    if (err == 0 && header != nullptr && header->rcode == DNS_RCODE_NAME_ERR) {
        self->answer_.nameMissing = true;
    }
    struct le* element = nullptr;
    LIST_FOREACH(answers, element) {
        const auto* record = static_cast<const struct dnsrr*>(element->data);
        struct sa where;
        if (record->type == DNS_TYPE_A) {
            sa_set_in(&where, record->rdata.a.addr, 0);
        } else if (record->type == DNS_TYPE_AAAA) {
            sa_set_in6(&where, record->rdata.aaaa.addr, 0);
        } else {
            continue;  // a CNAME on the way
        }
        char text[64] = {};
        if (self->answer_.addresses.size() < kMostAddresses && sa_ntop(&where, text, sizeof text) == 0) {
            self->answer_.addresses.emplace_back(text);
        }
    }
    // libre lets go of the query after this returns: the handler runs on a later turn.
    if (--self->waiting_ == 0) {
        tmr_start(&self->done_, 0, &AddressLookup::onDone, self);
    }
}

void AddressLookup::onDone(void* arg) {
    auto* self = static_cast<AddressLookup*>(arg);
    const Handler handler = std::move(self->handler_);
    Answer answer = std::move(self->answer_);
    // Servers disagree between the families: addresses from one mean the name exists.
    answer.nameMissing = answer.nameMissing && answer.addresses.empty();
    // The handler may destroy this lookup.
    handler(answer);
}

std::vector<std::string> switchHostsOf(const std::string& host, const std::vector<std::string>& addresses) {
    if (host.empty()) {
        return {};
    }
    std::vector<std::string> hosts{host};
    hosts.insert(hosts.end(), addresses.begin(), addresses.end());
    std::sort(hosts.begin(), hosts.end());
    hosts.erase(std::unique(hosts.begin(), hosts.end()), hosts.end());
    return hosts;
}

}  // namespace tovalin::sip
