#pragma once

#include "tovalin/core/foundation/store_status.h"

namespace tovalin::storage {

// The one mapping of SQLite result codes (extended codes included) to store statuses.
core::StoreStatus statusForSqliteResult(int code);

}  // namespace tovalin::storage
