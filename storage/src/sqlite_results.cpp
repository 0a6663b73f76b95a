#include "sqlite_results.h"

#include <sqlite3.h>

namespace tovalin::storage {

core::StoreStatus statusForSqliteResult(int code) {
    switch (code & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return core::StoreStatus::ok;
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
            return core::StoreStatus::unwritable;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return core::StoreStatus::busy;
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_NOTADB:
            return core::StoreStatus::malformed;
        default:
            return core::StoreStatus::failed;
    }
}

}  // namespace tovalin::storage
