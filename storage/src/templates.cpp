#include <sqlite3.h>

#include <chrono>
#include <string>

#include "seeding.h"
#include "statement.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/speech/provider_params.h"
#include "tovalin/core/settings/starter_content.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {

using core::StoreStatus;

namespace {

#define TOVALIN_TEMPLATE_COLUMNS                                                                                \
    "id, code, name, kind, shape, system, body, language_policy, language, params, provider_id, built_in, "   \
    "enabled, version, created_at, updated_at, instructions, realtime_mode, realtime_near, asr_provider_id, " \
    "turn_policy, position"

core::PromptTemplate templateFrom(const Statement& row) {
    core::PromptTemplate prompt;
    prompt.id = row.text(0);
    prompt.code = row.text(1);
    prompt.name = row.text(2);
    if (const auto kind = core::parseArtifactKind(row.text(3))) {
        prompt.kind = *kind;
    }
    if (const auto shape = core::parseAnswerShape(row.text(4))) {
        prompt.shape = *shape;
    }
    prompt.system = row.text(5);
    prompt.body = row.text(6);
    if (const auto policy = core::parseLanguagePolicy(row.text(7))) {
        prompt.languagePolicy = *policy;
    }
    prompt.language = row.text(8);
    prompt.params = core::decodeParams(row.text(9));
    prompt.providerId = row.text(10);
    prompt.builtIn = row.int64(11) != 0;
    prompt.enabled = row.int64(12) != 0;
    prompt.version = row.int32(13);
    prompt.createdAt = fromSeconds(row.int64(14));
    prompt.updatedAt = fromSeconds(row.int64(15));
    prompt.instructions = core::splitCodes(row.text(16));
    if (const auto mode = core::parseRealtimeMode(row.text(17))) {
        prompt.realtimeMode = *mode;
    }
    prompt.realtimeNear = row.int64(18) != 0;
    prompt.asrProviderId = row.text(19);
    if (const auto policy = core::parseTurnPolicy(row.text(20))) {
        prompt.turnPolicy = *policy;
    }
    prompt.position = row.int32(21);
    return prompt;
}

}  // namespace

StoreStatus SqliteStore::save(core::PromptTemplate& prompt) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    if (prompt.id.empty()) {
        prompt.id = core::makeUuid();
    }
    const core::WallTime now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    if (prompt.createdAt == core::WallTime()) {
        prompt.createdAt = now;
    }
    prompt.updatedAt = now;
    // A version below 1 counts as 1; the saturation keeps the largest one from wrapping.
    const std::int32_t base = prompt.version < 1 ? 1 : prompt.version;
    prompt.version = base == INT32_MAX ? base : base + 1;

    const std::string params = core::encodeParams(prompt.params);
    const std::string instructions = core::joinCodes(prompt.instructions);
    Statement statement(handle_,
                        "INSERT INTO prompt_templates (" TOVALIN_TEMPLATE_COLUMNS
                        ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                        "ON CONFLICT(id) DO UPDATE SET code = excluded.code, name = excluded.name, "
                        "kind = excluded.kind, shape = excluded.shape, system = excluded.system, body = excluded.body, "
                        "language_policy = excluded.language_policy, language = excluded.language, "
                        "params = excluded.params, provider_id = excluded.provider_id, built_in = excluded.built_in, "
                        "enabled = excluded.enabled, version = excluded.version, updated_at = excluded.updated_at, "
                        "instructions = excluded.instructions, realtime_mode = excluded.realtime_mode, "
                        "realtime_near = excluded.realtime_near, asr_provider_id = excluded.asr_provider_id, "
                        "turn_policy = excluded.turn_policy, position = excluded.position;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, prompt.id);
    statement.bindText(2, prompt.code);
    statement.bindText(3, prompt.name);
    statement.bindText(4, core::toString(prompt.kind));
    statement.bindText(5, core::toString(prompt.shape));
    statement.bindText(6, prompt.system);
    statement.bindText(7, prompt.body);
    statement.bindText(8, core::toString(prompt.languagePolicy));
    statement.bindText(9, prompt.language);
    statement.bindText(10, params);
    statement.bindText(11, prompt.providerId);
    statement.bindInt(12, prompt.builtIn ? 1 : 0);
    statement.bindInt(13, prompt.enabled ? 1 : 0);
    statement.bindInt64(14, prompt.version);
    statement.bindInt64(15, wholeSeconds(prompt.createdAt));
    statement.bindInt64(16, wholeSeconds(prompt.updatedAt));
    statement.bindText(17, instructions);
    statement.bindText(18, core::toString(prompt.realtimeMode));
    statement.bindInt(19, prompt.realtimeNear ? 1 : 0);
    statement.bindText(20, prompt.asrProviderId);
    statement.bindText(21, core::toString(prompt.turnPolicy));
    statement.bindInt64(22, prompt.position);
    const int stepped = statement.step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::templates(std::vector<core::PromptTemplate>& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_,
                        "SELECT " TOVALIN_TEMPLATE_COLUMNS " FROM prompt_templates ORDER BY position, name, id;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    int stepped = SQLITE_ROW;
    while ((stepped = statement.step()) == SQLITE_ROW) {
        out.push_back(templateFrom(statement));
    }
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::orderTemplates(const std::vector<std::pair<std::string, std::int32_t>>& positions) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    if (positions.empty()) {
        return StoreStatus::ok;
    }
    Statement statement(handle_, "UPDATE prompt_templates SET position = ? WHERE id = ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    for (const auto& [id, position] : positions) {
        statement.reset();
        statement.bindInt64(1, position);
        statement.bindText(2, id);
        const int stepped = statement.step();
        if (stepped != SQLITE_DONE) {
            return remember(stepped);
        }
    }
    return StoreStatus::ok;
}

StoreStatus SqliteStore::prompt(const std::string& id, core::PromptTemplate& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_, "SELECT " TOVALIN_TEMPLATE_COLUMNS " FROM prompt_templates WHERE id = ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, id);
    const int stepped = statement.step();
    if (stepped == SQLITE_ROW) {
        out = templateFrom(statement);
        return StoreStatus::ok;
    }
    return stepped == SQLITE_DONE ? StoreStatus::missing : remember(stepped);
}

StoreStatus SqliteStore::removeTemplate(const std::string& id) {
    return deleteOneById("DELETE FROM prompt_templates WHERE id = ?;", id);
}

StoreStatus SqliteStore::restoreShippedTemplates() {
    std::lock_guard lock(mutex_);
    return seeding::restoreKind(handle_, errorText_, contentLanguage_,
                                "DELETE FROM prompt_templates;DELETE FROM seeded WHERE kind = 'template';",
                                seeding::installTemplates, seeding::kTemplate);
}

#undef TOVALIN_TEMPLATE_COLUMNS

}  // namespace tovalin::storage
