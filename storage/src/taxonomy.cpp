#include <sqlite3.h>

#include <chrono>
#include <string>

#include "migration_steps.h"
#include "seeding.h"
#include "statement.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/settings/starter_content.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {

using core::StoreStatus;

namespace {

#define TOVALIN_TAXONOMY_COLUMNS \
    "id, kind, code, title, description, severity, colour, ordinal, built_in, retired_at, created_at, updated_at"

constexpr const char* kBadCode = "a taxonomy code must be lowercase letters, digits and hyphens";

core::WallTime nowMicros() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

core::TaxonomyEntry taxonomyFrom(const Statement& row) {
    core::TaxonomyEntry entry;
    entry.id = row.text(0);
    if (const auto kind = core::parseTaxonomyKind(row.text(1))) {
        entry.kind = *kind;
    }
    entry.code = row.text(2);
    entry.title = row.text(3);
    entry.description = row.text(4);
    entry.severity = core::parseSeverity(row.text(5));
    entry.colour = row.text(6);
    entry.ordinal = row.int32(7);
    entry.builtIn = row.int64(8) != 0;
    if (const std::int64_t retired = row.int64(9); retired != 0) {
        entry.retiredAt = fromSeconds(retired);
    }
    entry.createdAt = fromSeconds(row.int64(10));
    entry.updatedAt = fromSeconds(row.int64(11));
    return entry;
}

// Runs one statement of text parameters to its end; the SQLite result.
int runWithTexts(sqlite3* handle, const char* sql, std::initializer_list<std::string_view> texts) {
    Statement statement(handle, sql);
    if (!statement.ready()) {
        return statement.result();
    }
    int index = 1;
    for (const std::string_view text : texts) {
        statement.bindText(index++, text);
    }
    return statement.step();
}

// Whether anything files under the code; a table no plug-in declared files nothing.
int taxonomyIsUsed(sqlite3* handle, core::TaxonomyKind kind, const std::string& code, bool& used) {
    used = false;
    const char* table = nullptr;
    const char* sql = nullptr;
    switch (kind) {
        case core::TaxonomyKind::category:
            table = "recordings";
            sql = "SELECT 1 FROM recordings WHERE category_code = ? LIMIT 1;";
            break;
        case core::TaxonomyKind::tag:
            table = "recording_tags";
            sql = "SELECT 1 FROM recording_tags WHERE tag_code = ? LIMIT 1;";
            break;
        case core::TaxonomyKind::redFlag:
            table = "red_flags";
            sql = "SELECT 1 FROM red_flags WHERE flag_code = ? LIMIT 1;";
            break;
        case core::TaxonomyKind::instruction:
            return SQLITE_DONE;
    }
    if (sql == nullptr || !hasTable(handle, table)) {
        return SQLITE_DONE;
    }
    Statement statement(handle, sql);
    if (!statement.ready()) {
        return statement.result();
    }
    statement.bindText(1, code);
    const int stepped = statement.step();
    if (stepped == SQLITE_ROW) {
        used = true;
        return SQLITE_DONE;
    }
    return stepped;
}

int countRedFlagsOn(sqlite3* handle, const std::string& recordingId) {
    return runWithTexts(handle,
                        "UPDATE recordings SET red_flag_count = (SELECT COUNT(*) FROM red_flags WHERE "
                        "recording_id = ? AND dismissed = 0) WHERE id = ?;",
                        {recordingId, recordingId});
}

}  // namespace

StoreStatus SqliteStore::save(core::TaxonomyEntry& entry) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    if (!core::validTaxonomyCode(entry.code)) {
        errorText_ = kBadCode;
        return StoreStatus::failed;
    }
    if (entry.id.empty()) {
        entry.id = core::makeUuid();
    }
    const core::WallTime now = nowMicros();
    if (entry.createdAt == core::WallTime()) {
        entry.createdAt = now;
    }
    entry.updatedAt = now;
    Statement statement(handle_,
                        "INSERT INTO taxonomy_entries (" TOVALIN_TAXONOMY_COLUMNS
                        ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
                        "kind = excluded.kind, code = excluded.code, title = excluded.title, "
                        "description = excluded.description, severity = excluded.severity, "
                        "colour = excluded.colour, ordinal = excluded.ordinal, built_in = excluded.built_in, "
                        "retired_at = excluded.retired_at, updated_at = excluded.updated_at;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, entry.id);
    statement.bindText(2, core::toString(entry.kind));
    statement.bindText(3, entry.code);
    statement.bindText(4, entry.title);
    statement.bindText(5, entry.description);
    statement.bindText(6, entry.severity ? core::toString(*entry.severity) : std::string_view());
    statement.bindText(7, entry.colour);
    statement.bindInt64(8, entry.ordinal);
    statement.bindInt(9, entry.builtIn ? 1 : 0);
    statement.bindInt64(10, entry.retiredAt ? wholeSeconds(*entry.retiredAt) : 0);
    statement.bindInt64(11, wholeSeconds(entry.createdAt));
    statement.bindInt64(12, wholeSeconds(entry.updatedAt));
    const int stepped = statement.step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::entries(core::TaxonomyKind kind, bool includeRetired, std::vector<core::TaxonomyEntry>& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_, includeRetired ? "SELECT " TOVALIN_TAXONOMY_COLUMNS
                                                  " FROM taxonomy_entries WHERE kind = ? ORDER BY ordinal, code;"
                                                : "SELECT " TOVALIN_TAXONOMY_COLUMNS
                                                  " FROM taxonomy_entries WHERE kind = ? AND retired_at = 0 "
                                                  "ORDER BY ordinal, code;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, core::toString(kind));
    int stepped = SQLITE_ROW;
    while ((stepped = statement.step()) == SQLITE_ROW) {
        out.push_back(taxonomyFrom(statement));
    }
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::entry(core::TaxonomyKind kind, const std::string& code, core::TaxonomyEntry& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_,
                        "SELECT " TOVALIN_TAXONOMY_COLUMNS " FROM taxonomy_entries WHERE kind = ? AND code = ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, core::toString(kind));
    statement.bindText(2, code);
    const int stepped = statement.step();
    if (stepped == SQLITE_ROW) {
        out = taxonomyFrom(statement);
        return StoreStatus::ok;
    }
    return stepped == SQLITE_DONE ? StoreStatus::missing : remember(stepped);
}

StoreStatus SqliteStore::retireEntry(const std::string& id, bool retire) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    const std::int64_t now = wholeSeconds(nowMicros());
    Statement statement(handle_, "UPDATE taxonomy_entries SET retired_at = ?, updated_at = ? WHERE id = ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindInt64(1, retire ? now : 0);
    statement.bindInt64(2, now);
    statement.bindText(3, id);
    const int stepped = statement.step();
    if (stepped != SQLITE_DONE) {
        return remember(stepped);
    }
    return sqlite3_changes(handle_) > 0 ? StoreStatus::ok : StoreStatus::missing;
}

StoreStatus SqliteStore::restoreShippedTaxonomy() {
    std::lock_guard lock(mutex_);
    return seeding::restoreKind(handle_, errorText_, contentLanguage_,
                                "DELETE FROM taxonomy_entries;DELETE FROM seeded WHERE kind = 'taxonomy';",
                                seeding::installTaxonomy, seeding::kTaxonomy);
}

StoreStatus SqliteStore::removeEntry(const std::string& id, bool& retiredInstead) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    retiredInstead = false;
    core::TaxonomyEntry found;
    {
        Statement statement(handle_, "SELECT " TOVALIN_TAXONOMY_COLUMNS " FROM taxonomy_entries WHERE id = ?;");
        if (!statement.ready()) {
            return remember(statement.result());
        }
        statement.bindText(1, id);
        const int stepped = statement.step();
        if (stepped == SQLITE_DONE) {
            return StoreStatus::missing;
        }
        if (stepped != SQLITE_ROW) {
            return remember(stepped);
        }
        found = taxonomyFrom(statement);
    }
    bool used = false;
    const int asked = taxonomyIsUsed(handle_, found.kind, found.code, used);
    if (asked != SQLITE_DONE) {
        return remember(asked);
    }
    if (used) {
        retiredInstead = true;
        return retireEntry(id, true);
    }
    const int deleted = runWithTexts(handle_, "DELETE FROM taxonomy_entries WHERE id = ?;", {id});
    return deleted == SQLITE_DONE ? StoreStatus::ok : remember(deleted);
}

StoreStatus SqliteStore::usedCodes(core::TaxonomyKind kind, std::vector<std::string>& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    const char* table = nullptr;
    const char* sql = nullptr;
    switch (kind) {
        case core::TaxonomyKind::category:
            table = "recordings";
            sql = "SELECT DISTINCT category_code FROM recordings WHERE category_code <> '' AND deleted_at = 0 "
                  "ORDER BY category_code;";
            break;
        case core::TaxonomyKind::tag:
            table = "recording_tags";
            sql = "SELECT DISTINCT tag_code FROM recording_tags ORDER BY tag_code;";
            break;
        case core::TaxonomyKind::redFlag:
            table = "red_flags";
            sql = "SELECT DISTINCT flag_code FROM red_flags WHERE dismissed = 0 ORDER BY flag_code;";
            break;
        case core::TaxonomyKind::instruction:
            out.clear();
            return StoreStatus::ok;
    }
    if (sql == nullptr || !hasTable(handle_, table)) {
        return StoreStatus::ok;
    }
    Statement statement(handle_, sql);
    if (!statement.ready()) {
        return remember(statement.result());
    }
    int stepped = SQLITE_ROW;
    while ((stepped = statement.step()) == SQLITE_ROW) {
        out.push_back(statement.text(0));
    }
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::tags(const std::string& recordingId, std::vector<core::RecordingTag>& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_,
                        "SELECT tag_code, source, artifact_id FROM recording_tags WHERE recording_id = ? "
                        "ORDER BY tag_code;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, recordingId);
    int stepped = SQLITE_ROW;
    while ((stepped = statement.step()) == SQLITE_ROW) {
        core::RecordingTag tag;
        tag.code = statement.text(0);
        if (const auto source = core::parseTagSource(statement.text(1))) {
            tag.source = *source;
        }
        tag.artifactId = statement.text(2);
        out.push_back(std::move(tag));
    }
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::setTag(const std::string& recordingId, const core::RecordingTag& tag) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    // A tag a person set keeps its source and artifact: a model's later answer cannot take it over.
    Statement statement(handle_,
                        "INSERT INTO recording_tags (recording_id, tag_code, source, artifact_id, created_at) "
                        "VALUES (?, ?, ?, ?, ?) ON CONFLICT(recording_id, tag_code) DO UPDATE SET "
                        "source = CASE WHEN recording_tags.source = 'manual' THEN 'manual' ELSE excluded.source END, "
                        "artifact_id = CASE WHEN recording_tags.source = 'manual' THEN recording_tags.artifact_id "
                        "ELSE excluded.artifact_id END;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, recordingId);
    statement.bindText(2, tag.code);
    statement.bindText(3, core::toString(tag.source));
    statement.bindText(4, tag.artifactId);
    statement.bindInt64(5, wholeSeconds(nowMicros()));
    const int stepped = statement.step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::clearTag(const std::string& recordingId, const std::string& code) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    const int stepped =
        runWithTexts(handle_, "DELETE FROM recording_tags WHERE recording_id = ? AND tag_code = ?;", {recordingId, code});
    if (stepped != SQLITE_DONE) {
        return remember(stepped);
    }
    return sqlite3_changes(handle_) > 0 ? StoreStatus::ok : StoreStatus::missing;
}

StoreStatus SqliteStore::clearTagsFrom(const std::string& recordingId, const std::string& templateCode) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    if (!hasTable(handle_, "artifacts")) {
        return StoreStatus::ok;
    }
    const int stepped = runWithTexts(handle_,
                                     "DELETE FROM recording_tags WHERE recording_id = ? AND source = 'llm' AND "
                                     "artifact_id <> '' AND artifact_id IN (SELECT id FROM artifacts WHERE "
                                     "recording_id = ? AND template_code = ?);",
                                     {recordingId, recordingId, templateCode});
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::redFlags(const std::string& recordingId, std::vector<core::RedFlagHit>& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_,
                        "SELECT id, recording_id, artifact_id, flag_code, severity, evidence, at_ms, dismissed, "
                        "created_at FROM red_flags WHERE recording_id = ? ORDER BY at_ms, flag_code;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, recordingId);
    int stepped = SQLITE_ROW;
    while ((stepped = statement.step()) == SQLITE_ROW) {
        core::RedFlagHit flag;
        flag.id = statement.text(0);
        flag.recordingId = statement.text(1);
        flag.artifactId = statement.text(2);
        flag.flagCode = statement.text(3);
        if (const auto severity = core::parseSeverity(statement.text(4))) {
            flag.severity = *severity;
        }
        flag.evidence = statement.text(5);
        if (const std::int64_t at = statement.int64(6); at >= 0) {
            flag.atMs = at;
        }
        flag.dismissed = statement.int64(7) != 0;
        flag.createdAt = fromSeconds(statement.int64(8));
        out.push_back(std::move(flag));
    }
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::saveRedFlag(core::RedFlagHit& flag) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    if (flag.id.empty()) {
        flag.id = core::makeUuid();
    }
    if (flag.createdAt == core::WallTime()) {
        flag.createdAt = nowMicros();
    }
    {
        Statement statement(handle_,
                            "INSERT INTO red_flags (id, recording_id, artifact_id, flag_code, severity, evidence, "
                            "at_ms, dismissed, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO "
                            "UPDATE SET artifact_id = excluded.artifact_id, flag_code = excluded.flag_code, "
                            "severity = excluded.severity, evidence = excluded.evidence, at_ms = excluded.at_ms, "
                            "dismissed = excluded.dismissed;");
        if (!statement.ready()) {
            return remember(statement.result());
        }
        statement.bindText(1, flag.id);
        statement.bindText(2, flag.recordingId);
        statement.bindText(3, flag.artifactId);
        statement.bindText(4, flag.flagCode);
        statement.bindText(5, core::toString(flag.severity));
        statement.bindText(6, flag.evidence);
        // A negative moment would read back as none; it is stored as none.
        statement.bindInt64(7, flag.atMs && *flag.atMs >= 0 ? *flag.atMs : -1);
        statement.bindInt(8, flag.dismissed ? 1 : 0);
        statement.bindInt64(9, wholeSeconds(flag.createdAt));
        const int stepped = statement.step();
        if (stepped != SQLITE_DONE) {
            return remember(stepped);
        }
    }
    // The stored recording: a re-save under another recording id does not move the hit.
    std::string recordingId = flag.recordingId;
    {
        Statement statement(handle_, "SELECT recording_id FROM red_flags WHERE id = ?;");
        if (statement.ready()) {
            statement.bindText(1, flag.id);
            if (statement.step() == SQLITE_ROW) {
                recordingId = statement.text(0);
            }
        }
    }
    const int counted = countRedFlagsOn(handle_, recordingId);
    return counted == SQLITE_DONE ? StoreStatus::ok : remember(counted);
}

StoreStatus SqliteStore::dismissRedFlag(const std::string& id, bool dismissed) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    std::string recordingId;
    {
        Statement statement(handle_, "SELECT recording_id FROM red_flags WHERE id = ?;");
        if (!statement.ready()) {
            return remember(statement.result());
        }
        statement.bindText(1, id);
        const int stepped = statement.step();
        if (stepped == SQLITE_DONE) {
            return StoreStatus::missing;
        }
        if (stepped != SQLITE_ROW) {
            return remember(stepped);
        }
        recordingId = statement.text(0);
    }
    {
        Statement statement(handle_, "UPDATE red_flags SET dismissed = ? WHERE id = ?;");
        if (!statement.ready()) {
            return remember(statement.result());
        }
        statement.bindInt(1, dismissed ? 1 : 0);
        statement.bindText(2, id);
        const int stepped = statement.step();
        if (stepped != SQLITE_DONE) {
            return remember(stepped);
        }
    }
    const int counted = countRedFlagsOn(handle_, recordingId);
    return counted == SQLITE_DONE ? StoreStatus::ok : remember(counted);
}

StoreStatus SqliteStore::clearRedFlagsFrom(const std::string& recordingId, const std::string& templateCode) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    if (!hasTable(handle_, "artifacts")) {
        return StoreStatus::ok;
    }
    const int stepped = runWithTexts(handle_,
                                     "DELETE FROM red_flags WHERE recording_id = ? AND dismissed = 0 AND "
                                     "artifact_id <> '' AND artifact_id IN (SELECT id FROM artifacts WHERE "
                                     "recording_id = ? AND template_code = ?);",
                                     {recordingId, recordingId, templateCode});
    if (stepped != SQLITE_DONE) {
        return remember(stepped);
    }
    const int counted = countRedFlagsOn(handle_, recordingId);
    return counted == SQLITE_DONE ? StoreStatus::ok : remember(counted);
}

#undef TOVALIN_TAXONOMY_COLUMNS

}  // namespace tovalin::storage
