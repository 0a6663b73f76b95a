#include <sqlite3.h>

#include <chrono>
#include <string>

#include "statement.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/speech/provider_params.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {

using core::StoreStatus;

namespace {

// The record carries no secret: only whether the credential store holds one (has_secret).
constexpr const char* kProviderColumns =
    "SELECT id, kind, type, name, endpoint, model, region, params, has_secret, enabled, is_default, created_at, "
    "updated_at, in_price_micros, out_price_micros, currency, read_timeout_seconds, realtime_endpoint, "
    "is_realtime_default, realtime_model, realtime_price_micros, language, models_seen FROM providers";

core::ProviderConfig providerFrom(const Statement& row) {
    core::ProviderConfig provider;
    provider.id = row.text(0);
    provider.kind = core::parseProviderKind(row.text(1)).value_or(core::ProviderKind::asr);
    provider.type = row.text(2);
    provider.name = row.text(3);
    provider.endpoint = row.text(4);
    provider.model = row.text(5);
    provider.region = row.text(6);
    provider.params = core::decodeParams(row.text(7));
    provider.has_secret = row.int64(8) != 0;
    provider.enabled = row.int64(9) != 0;
    provider.is_default = row.int64(10) != 0;
    provider.created_at = fromSeconds(row.int64(11));
    provider.updated_at = fromSeconds(row.int64(12));
    provider.in_price_micros = row.int64(13);
    provider.out_price_micros = row.int64(14);
    provider.currency = row.text(15);
    provider.read_timeout_seconds = row.int64(16);
    provider.realtime_endpoint = row.text(17);
    provider.is_realtime_default = row.int64(18) != 0;
    provider.realtime_model = row.text(19);
    provider.realtime_price_micros = row.int64(20);
    provider.language = row.text(21);
    provider.models_seen = core::decodeNames(row.text(22));
    return provider;
}

// Clears one mark on the other providers of the kind.
int clearOthers(sqlite3* handle, const char* sql, std::string_view kind, const std::string& id) {
    Statement statement(handle, sql);
    if (!statement.ready()) {
        return statement.result();
    }
    statement.bindText(1, kind);
    statement.bindText(2, id);
    return statement.step();
}

}  // namespace

StoreStatus SqliteStore::save(core::ProviderConfig& provider) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    if (provider.id.empty()) {
        provider.id = core::makeUuid();
    }
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    if (provider.created_at.time_since_epoch().count() == 0) {
        provider.created_at = now;
    }
    provider.updated_at = now;
    const std::string_view kind = core::toString(provider.kind);
    const std::string params = core::encodeParams(provider.params);
    const std::string modelsSeen = core::encodeNames(provider.models_seen);

    const StoreStatus begun = execute("BEGIN IMMEDIATE;");
    if (begun != StoreStatus::ok) {
        return begun;
    }
    const auto fail = [this](int code) {
        const StoreStatus status = remember(code);
        rollBack();
        return status;
    };
    {
        Statement statement(
            handle_,
            "INSERT INTO providers (id, kind, type, name, endpoint, model, region, params, has_secret, enabled, "
            "is_default, created_at, updated_at, in_price_micros, out_price_micros, currency, read_timeout_seconds, "
            "realtime_endpoint, is_realtime_default, realtime_model, realtime_price_micros, language, models_seen) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
            "ON CONFLICT(id) DO UPDATE SET kind = excluded.kind, type = excluded.type, name = excluded.name, "
            "endpoint = excluded.endpoint, model = excluded.model, region = excluded.region, "
            "params = excluded.params, has_secret = excluded.has_secret, enabled = excluded.enabled, "
            "is_default = excluded.is_default, updated_at = excluded.updated_at, "
            "in_price_micros = excluded.in_price_micros, out_price_micros = excluded.out_price_micros, "
            "currency = excluded.currency, read_timeout_seconds = excluded.read_timeout_seconds, "
            "realtime_endpoint = excluded.realtime_endpoint, is_realtime_default = excluded.is_realtime_default, "
            "realtime_model = excluded.realtime_model, realtime_price_micros = excluded.realtime_price_micros, "
            "language = excluded.language, models_seen = excluded.models_seen;");
        if (!statement.ready()) {
            return fail(statement.result());
        }
        statement.bindText(1, provider.id);
        statement.bindText(2, kind);
        statement.bindText(3, provider.type);
        statement.bindText(4, provider.name);
        statement.bindText(5, provider.endpoint);
        statement.bindText(6, provider.model);
        statement.bindText(7, provider.region);
        statement.bindText(8, params);
        statement.bindInt(9, provider.has_secret ? 1 : 0);
        statement.bindInt(10, provider.enabled ? 1 : 0);
        statement.bindInt(11, provider.is_default ? 1 : 0);
        statement.bindInt64(12, wholeSeconds(provider.created_at));
        statement.bindInt64(13, wholeSeconds(provider.updated_at));
        statement.bindInt64(14, provider.in_price_micros);
        statement.bindInt64(15, provider.out_price_micros);
        statement.bindText(16, provider.currency);
        statement.bindInt64(17, provider.read_timeout_seconds);
        statement.bindText(18, provider.realtime_endpoint);
        statement.bindInt(19, provider.is_realtime_default ? 1 : 0);
        statement.bindText(20, provider.realtime_model);
        statement.bindInt64(21, provider.realtime_price_micros);
        statement.bindText(22, provider.language);
        statement.bindText(23, modelsSeen);
        const int stepped = statement.step();
        if (stepped != SQLITE_DONE) {
            return fail(stepped);
        }
    }
    if (provider.is_default) {
        const int stepped =
            clearOthers(handle_, "UPDATE providers SET is_default = 0 WHERE kind = ? AND id <> ?;", kind, provider.id);
        if (stepped != SQLITE_DONE) {
            return fail(stepped);
        }
    }
    if (provider.is_realtime_default) {
        const int stepped = clearOthers(
            handle_, "UPDATE providers SET is_realtime_default = 0 WHERE kind = ? AND id <> ?;", kind, provider.id);
        if (stepped != SQLITE_DONE) {
            return fail(stepped);
        }
    }
    const StoreStatus committed = execute("COMMIT;");
    if (committed != StoreStatus::ok) {
        rollBack();
    }
    return committed;
}

StoreStatus SqliteStore::providers(core::ProviderKind kind, std::vector<core::ProviderConfig>& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    const int stepped = forEachRow(handle_, std::string(kProviderColumns) + " WHERE kind = ? ORDER BY created_at, id;",
                                   core::toString(kind),
                                   [&out](const Statement& row) { out.push_back(providerFrom(row)); });
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::provider(const std::string& id, core::ProviderConfig& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_, std::string(kProviderColumns) + " WHERE id = ?;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, id);
    const int stepped = statement.step();
    if (stepped == SQLITE_ROW) {
        out = providerFrom(statement);
        return StoreStatus::ok;
    }
    return stepped == SQLITE_DONE ? StoreStatus::missing : remember(stepped);
}

StoreStatus SqliteStore::defaultProvider(core::ProviderKind kind, core::ProviderConfig& out) {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    Statement statement(handle_, std::string(kProviderColumns) +
                                     " WHERE kind = ? AND is_default <> 0 AND enabled <> 0 "
                                     "ORDER BY created_at, id LIMIT 1;");
    if (!statement.ready()) {
        return remember(statement.result());
    }
    statement.bindText(1, core::toString(kind));
    const int stepped = statement.step();
    if (stepped == SQLITE_ROW) {
        out = providerFrom(statement);
        return StoreStatus::ok;
    }
    return stepped == SQLITE_DONE ? StoreStatus::missing : remember(stepped);
}

StoreStatus SqliteStore::removeProvider(const std::string& id) {
    return deleteOneById("DELETE FROM providers WHERE id = ?;", id);
}

}  // namespace tovalin::storage
