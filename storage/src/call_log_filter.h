#pragma once

#include <string>
#include <unordered_set>

struct sqlite3;

namespace tovalin::storage {

// The call log's free-text filter over its indexes (call_log_filter.cpp).

// The numbers (keys) of the contacts whose names match a text, read once for one search of the call log.
struct ContactKeys {
    std::unordered_set<std::string> numbers;
};
inline constexpr const char* kContactKeysType = "tovalin_contact_keys";

// Registers "tovalin_contact_number(number_key, dialed_number, keys)" with the connection.
bool addCallLogFunctions(sqlite3* handle);

}  // namespace tovalin::storage
