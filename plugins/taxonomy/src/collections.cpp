#include "tovalin/plugins/taxonomy/collections.h"

namespace tovalin::plugins::taxonomy {

// The index lives here and nowhere else: an index left behind without its table would make every
// open of a fresh database fail.
const std::string_view collectionsDdl = R"sql(
CREATE TABLE IF NOT EXISTS taxonomy_entries (
    id          TEXT PRIMARY KEY,
    kind        TEXT NOT NULL DEFAULT 'category',
    code        TEXT NOT NULL DEFAULT '',
    title       TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT '',
    severity    TEXT NOT NULL DEFAULT '',
    colour      TEXT NOT NULL DEFAULT '',
    ordinal     INTEGER NOT NULL DEFAULT 0,
    built_in    INTEGER NOT NULL DEFAULT 0,
    retired_at  INTEGER NOT NULL DEFAULT 0,
    created_at  INTEGER NOT NULL DEFAULT 0,
    updated_at  INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS taxonomy_by_code ON taxonomy_entries(kind, code);
)sql";

}  // namespace tovalin::plugins::taxonomy
