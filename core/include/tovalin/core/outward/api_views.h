#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/processing/taxonomy_entry.h"
#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/call_history.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/telephony/contact_book.h"

namespace tovalin::core {

// A call as the local API shows it.
struct ApiCallView {
    CallInfo call;
    std::string accountId;  // the account's uuid; empty when no configured account has the call's
};

// An account as the local API shows it.
struct ApiAccountView {
    AccountConfig account;
    std::string state;  // the registration state as the program words it
};

// Compact JSON, members in byte order of their names; invalid UTF-8 from outside is written with
// replacement characters. A zero time is written as null.
std::string toJson(const Contact& contact);
std::string toJson(const std::vector<Contact>& contacts);
std::string toJson(const std::vector<TaxonomyEntry>& entries);
std::string toJson(const std::vector<CallRecord>& records);
std::string toJson(const std::vector<ApiCallView>& views, WallTime now);
std::string toJson(const std::vector<ApiAccountView>& views);

// The string member of a JSON object body; empty for anything else.
std::string stringFromJson(std::string_view body, std::string_view key);
// A contact from a body; on failure `why` says what was wrong and nothing is returned. A member
// of the wrong JSON type is such a failure, never an exception.
std::optional<Contact> contactFromJson(std::string_view body, std::string& why);
// The members of an account body, read and checked where the request arrives, to be laid over the
// account where the accounts live.
struct AccountChange {
    std::optional<std::string> displayName, username, authUser, domain, registrar, outboundProxy;
    std::optional<std::uint16_t> port;
    std::optional<bool> enabled, verifyCertificate, autoAnswer;
    std::optional<SipTransport> transport;
    std::optional<MediaEncryption> mediaEncryption;
    std::optional<std::int64_t> expirySeconds, autoAnswerAfterSeconds;
    std::optional<DtmfTransport> dtmf;
};

// The change a body asks for. A member of the wrong type or out of its range is refused (`why`
// names it), never narrowed, clamped or passed over; members it does not know are passed over.
std::optional<AccountChange> accountChangeFromJson(std::string_view body, std::string& why);
// The account with the change laid over it; nothing, with the problem in `why`, when the result is
// no valid account.
std::optional<AccountConfig> withChange(const AccountConfig& current, const AccountChange& change,
                                        std::string& why);
// Both in one.
std::optional<AccountConfig> accountFromJson(std::string_view body, const AccountConfig& current, std::string& why);

}  // namespace tovalin::core
