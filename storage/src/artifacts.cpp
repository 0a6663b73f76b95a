#include <sqlite3.h>

#include <chrono>
#include <string>

#include "statement.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/settings/starter_content.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {

using core::StoreStatus;

namespace {

#define TOVALIN_ARTIFACT_COLUMNS                                                                               \
    "id, recording_id, transcript_id, template_id, template_code, template_name, template_version, "         \
    "provider_id, provider_type, model, kind, shape, status, content, structured, raw, language, parts, "     \
    "requested_at, completed_at, error, prompt_tokens, answer_tokens, cost_micros, currency, supersedes, "    \
    "superseded, question, turn_from, turn_to"

core::WallTime nowMicros() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

core::Artifact artifactFrom(const Statement& row) {
    core::Artifact artifact;
    artifact.id = row.text(0);
    artifact.recordingId = row.text(1);
    artifact.transcriptId = row.text(2);
    artifact.templateId = row.text(3);
    artifact.templateCode = row.text(4);
    artifact.templateName = row.text(5);
    artifact.templateVersion = row.int32(6);
    artifact.providerId = row.text(7);
    artifact.providerType = row.text(8);
    artifact.model = row.text(9);
    if (const auto kind = core::parseArtifactKind(row.text(10))) {
        artifact.kind = *kind;
    }
    if (const auto shape = core::parseAnswerShape(row.text(11))) {
        artifact.shape = *shape;
    }
    if (const auto status = core::parseArtifactStatus(row.text(12))) {
        artifact.status = *status;
    }
    artifact.content = row.text(13);
    artifact.structured = row.text(14);
    artifact.raw = row.text(15);
    artifact.language = row.text(16);
    artifact.parts = row.int32(17);
    artifact.requestedAt = fromSeconds(row.int64(18));
    artifact.completedAt = fromSeconds(row.int64(19));
    artifact.error = row.text(20);
    artifact.promptTokens = row.int32(21);
    artifact.answerTokens = row.int32(22);
    artifact.costMicros = row.int64(23);
    artifact.currency = row.text(24);
    artifact.supersedes = row.text(25);
    artifact.superseded = row.int64(26) != 0;
    artifact.question = row.text(27);
    artifact.turnFrom = row.int32(28);
    artifact.turnTo = row.int32(29);
    return artifact;
}

}  // namespace

StoreStatus SqliteStore::save(core::Artifact& artifact) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    if (artifact.id.empty()) {
        artifact.id = core::makeUuid();
    }
    if (artifact.requestedAt == core::WallTime()) {
        artifact.requestedAt = nowMicros();
    }
    StoreStatus status = execute("BEGIN IMMEDIATE;");
    if (status != StoreStatus::ok) {
        return status;
    }
    {
        Statement statement(
            handle_,
            "INSERT INTO artifacts (" TOVALIN_ARTIFACT_COLUMNS
            ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
            "ON CONFLICT(id) DO UPDATE SET transcript_id = excluded.transcript_id, "
            "template_id = excluded.template_id, template_code = excluded.template_code, "
            "template_name = excluded.template_name, template_version = excluded.template_version, "
            "provider_id = excluded.provider_id, provider_type = excluded.provider_type, model = excluded.model, "
            "kind = excluded.kind, shape = excluded.shape, status = excluded.status, content = excluded.content, "
            "structured = excluded.structured, raw = excluded.raw, language = excluded.language, "
            "parts = excluded.parts, completed_at = excluded.completed_at, error = excluded.error, "
            "prompt_tokens = excluded.prompt_tokens, answer_tokens = excluded.answer_tokens, "
            "cost_micros = excluded.cost_micros, currency = excluded.currency, supersedes = excluded.supersedes, "
            "superseded = excluded.superseded, question = excluded.question, turn_from = excluded.turn_from, "
            "turn_to = excluded.turn_to;");
        int result = statement.result();
        if (statement.ready()) {
            statement.bindText(1, artifact.id);
            statement.bindText(2, artifact.recordingId);
            statement.bindText(3, artifact.transcriptId);
            statement.bindText(4, artifact.templateId);
            statement.bindText(5, artifact.templateCode);
            statement.bindText(6, artifact.templateName);
            statement.bindInt64(7, artifact.templateVersion);
            statement.bindText(8, artifact.providerId);
            statement.bindText(9, artifact.providerType);
            statement.bindText(10, artifact.model);
            statement.bindText(11, core::toString(artifact.kind));
            statement.bindText(12, core::toString(artifact.shape));
            statement.bindText(13, core::toString(artifact.status));
            statement.bindText(14, artifact.content);
            statement.bindText(15, artifact.structured);
            statement.bindText(16, artifact.raw);
            statement.bindText(17, artifact.language);
            statement.bindInt64(18, artifact.parts < 2 ? 1 : artifact.parts);
            statement.bindInt64(19, wholeSeconds(artifact.requestedAt));
            statement.bindInt64(20, wholeSeconds(artifact.completedAt));
            statement.bindText(21, artifact.error);
            statement.bindInt64(22, artifact.promptTokens);
            statement.bindInt64(23, artifact.answerTokens);
            statement.bindInt64(24, artifact.costMicros);
            statement.bindText(25, artifact.currency);
            statement.bindText(26, artifact.supersedes);
            statement.bindInt(27, artifact.superseded ? 1 : 0);
            statement.bindText(28, artifact.question);
            statement.bindInt64(29, artifact.turnFrom);
            statement.bindInt64(30, artifact.turnTo);
            result = statement.step();
        }
        if (result != SQLITE_DONE) {
            status = remember(result);
            rollBack();
            return status;
        }
    }
    if (!artifact.supersedes.empty()) {
        Statement statement(handle_, "UPDATE artifacts SET superseded = 1 WHERE id = ?;");
        int result = statement.result();
        if (statement.ready()) {
            statement.bindText(1, artifact.supersedes);
            result = statement.step();
        }
        if (result != SQLITE_DONE) {
            status = remember(result);
            rollBack();
            return status;
        }
    }
    return commit();
}

StoreStatus SqliteStore::artifacts(const core::ArtifactQuery& query, std::vector<core::Artifact>& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    std::string sql = "SELECT " TOVALIN_ARTIFACT_COLUMNS " FROM artifacts WHERE 1 = 1";
    if (!query.recordingId.empty()) {
        sql += " AND recording_id = ?";
    }
    if (query.kind) {
        sql += " AND kind = ?";
    }
    if (query.currentOnly) {
        sql += " AND superseded = 0";
    }
    sql += " ORDER BY requested_at DESC, id;";
    Statement statement(handle_, sql);
    if (!statement.ready()) {
        return remember(statement.result());
    }
    int index = 1;
    if (!query.recordingId.empty()) {
        statement.bindText(index++, query.recordingId);
    }
    if (query.kind) {
        statement.bindText(index++, core::toString(*query.kind));
    }
    int stepped = SQLITE_ROW;
    while ((stepped = statement.step()) == SQLITE_ROW) {
        out.push_back(artifactFrom(statement));
    }
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::artifact(const std::string& id, core::Artifact& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_, "SELECT " TOVALIN_ARTIFACT_COLUMNS " FROM artifacts WHERE id = ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, id);
    const int stepped = statement.step();
    if (stepped == SQLITE_ROW) {
        out = artifactFrom(statement);
        return StoreStatus::ok;
    }
    return stepped == SQLITE_DONE ? StoreStatus::missing : remember(stepped);
}

StoreStatus SqliteStore::removeArtifact(const std::string& id) {
    return deleteOneById("DELETE FROM artifacts WHERE id = ?;", id);
}

StoreStatus SqliteStore::suggestCode(core::CodeSuggestion& suggestion) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    if (suggestion.id.empty()) {
        suggestion.id = core::makeUuid();
    }
    if (suggestion.lastAt == core::WallTime()) {
        suggestion.lastAt = nowMicros();
    }
    Statement statement(handle_,
                        "INSERT INTO code_suggestions (id, kind, code, recording_id, artifact_id, seen, last_at) "
                        "VALUES (?, ?, ?, ?, ?, 1, ?) ON CONFLICT(kind, code) DO UPDATE SET seen = seen + 1, "
                        "recording_id = excluded.recording_id, artifact_id = excluded.artifact_id, "
                        "last_at = excluded.last_at;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, suggestion.id);
    statement.bindText(2, core::toString(suggestion.kind));
    statement.bindText(3, suggestion.code);
    statement.bindText(4, suggestion.recordingId);
    statement.bindText(5, suggestion.artifactId);
    statement.bindInt64(6, wholeSeconds(suggestion.lastAt));
    const int stepped = statement.step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::suggestions(core::TaxonomyKind kind, std::vector<core::CodeSuggestion>& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    const int stepped = forEachRow(handle_,
                                   "SELECT id, kind, code, recording_id, artifact_id, seen, last_at FROM "
                                   "code_suggestions WHERE kind = ? ORDER BY seen DESC, code;",
                                   core::toString(kind), [&out](const Statement& row) {
                                       core::CodeSuggestion suggestion;
                                       suggestion.id = row.text(0);
                                       if (const auto parsed = core::parseTaxonomyKind(row.text(1))) {
                                           suggestion.kind = *parsed;
                                       }
                                       suggestion.code = row.text(2);
                                       suggestion.recordingId = row.text(3);
                                       suggestion.artifactId = row.text(4);
                                       suggestion.seen = row.int32(5);
                                       suggestion.lastAt = fromSeconds(row.int64(6));
                                       out.push_back(std::move(suggestion));
                                   });
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::forgetSuggestion(const std::string& code, core::TaxonomyKind kind) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_, "DELETE FROM code_suggestions WHERE kind = ? AND code = ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, core::toString(kind));
    statement.bindText(2, code);
    const int stepped = statement.step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

#undef TOVALIN_ARTIFACT_COLUMNS

}  // namespace tovalin::storage
