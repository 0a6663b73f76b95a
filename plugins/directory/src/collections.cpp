#include "tovalin/plugins/directory/collections.h"

namespace tovalin::plugins::directory {

// Name, number, number key and both times have no default: an insert must give them.
const std::string_view collectionsDdl = R"sql(
CREATE TABLE IF NOT EXISTS contacts (
    id              TEXT PRIMARY KEY,
    name            TEXT NOT NULL,
    number          TEXT NOT NULL,
    number_key      TEXT NOT NULL,
    account_id      TEXT NOT NULL DEFAULT '',
    account_address TEXT NOT NULL DEFAULT '',
    created_at      INTEGER NOT NULL,
    updated_at      INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS contacts_by_number ON contacts(number_key);
CREATE INDEX IF NOT EXISTS contacts_by_name ON contacts(name);
)sql";

}  // namespace tovalin::plugins::directory
