#include "tovalin/core/telephony/contact_book.h"

#include <algorithm>
#include <utility>

#include "tovalin/core/telephony/sip_address.h"

namespace tovalin::core {

namespace {

constexpr std::size_t significantDigits = 7;

// The digits of a key with every "+" dropped; empty when the key is not a number.
std::string digitsOf(std::string_view key) {
    std::string digits;
    digits.reserve(key.size());
    for (const char c : key) {
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (c != '+') {
            return {};
        }
    }
    return digits;
}

// A key of digits, with a "+" before them, rather than a name.
bool isNumberKey(std::string_view key) {
    if (key.starts_with('+')) {
        key.remove_prefix(1);
    }
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A name is indexed with the host its contact holds ("bob@" for a bare one), so that it is found
// only within that host.
std::string nameKey(std::string_view key, std::string_view host) {
    std::string named(key);
    named += '@';
    named += host;
    return named;
}

std::string lastSevenOf(std::string_view key) {
    std::string digits = digitsOf(key);
    if (digits.size() < significantDigits) {
        return {};
    }
    return digits.substr(digits.size() - significantDigits);
}

}  // namespace

std::string_view toString(ContactProblem problem) {
    switch (problem) {
        case ContactProblem::none:
            return "none";
        case ContactProblem::missingName:
            return "missing-name";
        case ContactProblem::missingNumber:
            return "missing-number";
    }
    return "unknown";
}

ContactProblem validate(const Contact& contact) {
    if (contact.name.empty()) {
        return ContactProblem::missingName;
    }
    if (contact.number.empty()) {
        return ContactProblem::missingNumber;
    }
    return ContactProblem::none;
}

std::string numberKey(std::string_view text) {
    std::string user = sipUserPart(text);
    if (user.empty()) {
        return {};
    }
    std::string collected;
    bool isNumber = true;
    for (const char c : user) {
        if (c >= '0' && c <= '9') {
            collected += c;
        } else if (c == '\t' || c == ' ' || c == '(' || c == ')' || c == '-' || c == '.') {
            continue;
        } else if (c == '+' && collected.empty()) {
            collected += c;
        } else {
            isNumber = false;
            break;
        }
    }
    if (isNumber) {
        return collected;
    }
    for (char& c : user) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return user;
}

bool numbersMatch(std::string_view a, std::string_view b) {
    const std::string keyA = numberKey(a);
    const std::string keyB = numberKey(b);
    if (keyA.empty() || keyB.empty()) {
        return false;
    }
    if (keyA == keyB) {
        return true;
    }
    const std::string lastA = lastSevenOf(keyA);
    return !lastA.empty() && lastA == lastSevenOf(keyB);
}

ContactBook::ContactBook(std::vector<Contact> contacts) : contacts_(std::move(contacts)) {
    index();
}

void ContactBook::reset(std::vector<Contact> contacts) {
    contacts_ = std::move(contacts);
    index();
}

void ContactBook::index() {
    byNumberKey_.clear();
    byLastSeven_.clear();
    byNumberKey_.max_load_factor(1.0F);
    byLastSeven_.max_load_factor(1.0F);
    byNumberKey_.reserve(contacts_.size());
    byLastSeven_.reserve(contacts_.size());
    for (std::size_t position = 0; position < contacts_.size(); ++position) {
        std::string key = numberKey(contacts_[position].number);
        if (key.empty()) {
            continue;
        }
        if (!isNumberKey(key)) {
            byNumberKey_.emplace(nameKey(key, sipHost(contacts_[position].number)), position);
            continue;
        }
        std::string lastSeven = lastSevenOf(key);
        // The first contact with a key wins; emplace leaves an existing entry alone.
        byNumberKey_.emplace(std::move(key), position);
        if (!lastSeven.empty()) {
            byLastSeven_.emplace(std::move(lastSeven), position);
        }
    }
}

const Contact* ContactBook::find(std::string_view text, bool ofOwnDomain) const {
    const std::string key = numberKey(text);
    if (key.empty()) {
        return nullptr;
    }
    if (!isNumberKey(key)) {
        const std::string host = sipHost(text);
        if (!host.empty()) {
            if (const auto same = byNumberKey_.find(nameKey(key, host)); same != byNumberKey_.end()) {
                return &contacts_[same->second];
            }
        }
        if (!host.empty() && !ofOwnDomain) {
            return nullptr;
        }
        const auto bare = byNumberKey_.find(nameKey(key, {}));
        return bare == byNumberKey_.end() ? nullptr : &contacts_[bare->second];
    }
    if (const auto exact = byNumberKey_.find(key); exact != byNumberKey_.end()) {
        return &contacts_[exact->second];
    }
    const std::string lastSeven = lastSevenOf(key);
    if (lastSeven.empty()) {
        return nullptr;
    }
    const auto near = byLastSeven_.find(lastSeven);
    return near == byLastSeven_.end() ? nullptr : &contacts_[near->second];
}

std::string ContactBook::nameFor(std::string_view text, bool ofOwnDomain) const {
    const Contact* contact = find(text, ofOwnDomain);
    return contact == nullptr ? std::string() : contact->name;
}

std::vector<std::string> knownCallerAddresses(std::span<const Contact> contacts, std::span<const CallRecord> calls) {
    std::vector<std::string> addresses;
    addresses.reserve(contacts.size() + calls.size());
    for (const Contact& contact : contacts) {
        if (!contact.number.empty()) {
            addresses.push_back(contact.number);
        }
    }
    for (const CallRecord& call : calls) {
        if ((call.answered || call.direction == CallDirection::outgoing) && !call.remoteUri.empty()) {
            addresses.push_back(call.remoteUri);
        }
    }
    return addresses;
}

CallInfo asKnown(CallInfo call, const ContactBook& book) {
    const bool ofOwnDomain = call.remoteHost.empty();
    if (call.direction == CallDirection::outgoing && !call.dialed.empty()) {
        if (const Contact* contact = book.find(call.dialed, ofOwnDomain);
            contact != nullptr && !contact->name.empty()) {
            call.remoteName = contact->name;
            return call;
        }
    }
    const std::string& address = call.remoteUri.empty() ? call.remoteName : call.remoteUri;
    if (const Contact* contact = book.find(address, ofOwnDomain);
        contact != nullptr && !contact->name.empty()) {
        call.remoteName = contact->name;
    }
    return call;
}

}  // namespace tovalin::core
