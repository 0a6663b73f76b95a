#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/foundation/store_status.h"

struct sqlite3;

namespace tovalin::storage {

// The routines behind seeding. They take no lock and open no transaction: they run under the
// caller's. A failure's SQLite message goes into `errorText`.
namespace seeding {

inline constexpr const char* kTaxonomy = "taxonomy";
inline constexpr const char* kTemplate = "template";
inline constexpr const char* kAutomation = "automation";

core::StoreStatus rememberSeeded(sqlite3* handle, std::string& errorText, const char* kind,
                                 const std::vector<std::string>& codes);
// Each inserts the shipped items of its kind this database has not been offered, and appends the
// seeded code of every one it inserted.
core::StoreStatus installTaxonomy(sqlite3* handle, std::string& errorText, std::string_view language,
                                  std::vector<std::string>& offered);
core::StoreStatus installTemplates(sqlite3* handle, std::string& errorText, std::string_view language,
                                   std::vector<std::string>& offered);
core::StoreStatus installAutomations(sqlite3* handle, std::string& errorText, std::string_view language,
                                     std::vector<std::string>& offered);
using Installer = core::StoreStatus (*)(sqlite3*, std::string&, std::string_view, std::vector<std::string>&);
// Throws away every row of one kind and seeds it again, in one transaction.
core::StoreStatus restoreKind(sqlite3* handle, std::string& errorText, std::string_view language,
                              const char* deletion, Installer install, const char* kind);
// Gives shipped templates still marked built-in whose body is empty the shipped words again.
core::StoreStatus fillEmptyShippedPrompts(sqlite3* handle, std::string& errorText, std::string_view language);

}  // namespace seeding
}  // namespace tovalin::storage
