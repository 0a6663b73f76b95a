#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tovalin/core/telephony/call_history.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/foundation/store_status.h"
#include "tovalin/core/foundation/time_texts.h"

namespace tovalin::core {

struct Contact {
    std::string id;  // empty until the store gives it one
    std::string name;
    std::string number;     // as the user typed it
    std::string accountId;  // empty for the default account
    std::string accountAddress;
    WallTime createdAt;  // the store keeps whole seconds
    WallTime updatedAt;

    friend bool operator==(const Contact&, const Contact&) = default;
};

enum class ContactProblem : std::int32_t {
    none = 0,
    missingName = 1,
    missingNumber = 2,
};

// "none", "missing-name", "missing-number"; "unknown" for any other value.
std::string_view toString(ContactProblem problem);

// Blank texts count as present.
ContactProblem validate(const Contact& contact);

// The comparison key of a number or of any SIP or tel address: "+" and the digits of a number with
// its separators dropped, else the user part in ASCII lower case.
std::string numberKey(std::string_view text);
// Equal keys, or at least seven digits on both sides with the same last seven, so that a national
// and an international form of one line match.
bool numbersMatch(std::string_view a, std::string_view b);

// Answers whose number a text is. Built whole and replaced whole; what find answers points into the
// book and must not be kept past the next reset.
class ContactBook {
public:
    explicit ContactBook(std::vector<Contact> contacts = {});

    void reset(std::vector<Contact> contacts);

    // The contact under the text's number key, else under its last seven digits; null when none.
    // A number of digits matches whatever host it came from. A name matches a contact that holds
    // the same host, or one that holds none when the text names no host or ofOwnDomain says its
    // host is the line's own: bob of another domain is not the bob of the book.
    const Contact* find(std::string_view text, bool ofOwnDomain) const;
    // The found contact's name, or empty.
    std::string nameFor(std::string_view text, bool ofOwnDomain) const;

private:
    void index();

    std::vector<Contact> contacts_;
    std::unordered_map<std::string, std::size_t> byNumberKey_;
    std::unordered_map<std::string, std::size_t> byLastSeven_;
};

// The call with its remote name taken from the book when the book knows the far end; a far end
// of another host than the line's (remoteHost) is known only by a contact of that host.
CallInfo asKnown(CallInfo call, const ContactBook& book);

// The addresses the phone knows callers by, for the caller gate: every contact's number, and the
// far end of each stored call answered or placed from here (a flood's missed and refused calls make
// nobody known). The stored calls read for it are the newest kRecentCallsKnown.
constexpr std::int32_t kRecentCallsKnown = 200;
std::vector<std::string> knownCallerAddresses(std::span<const Contact> contacts, std::span<const CallRecord> calls);

// The contact store; the database store implements it.
class IContactStore {
public:
    virtual ~IContactStore() = default;

    // Every contact, sorted by name without regard to case, then by id.
    virtual StoreStatus contacts(std::vector<Contact>& out) = 0;
    // Adds a contact with an empty id (giving it a new UUID), else updates the row with its id.
    virtual StoreStatus save(Contact& contact) = 0;
    virtual StoreStatus removeContact(const std::string& id) = 0;
};

}  // namespace tovalin::core
