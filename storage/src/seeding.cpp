#include "seeding.h"

#include <sqlite3.h>

#include <chrono>
#include <deque>
#include <set>
#include <string>

#include "sqlite_results.h"
#include "statement.h"
#include "tovalin/core/processing/automation_rules.h"
#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/processing/prompt_template.h"
#include "tovalin/core/speech/provider_params.h"
#include "tovalin/core/settings/starter_content.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::storage {

using core::StoreStatus;

namespace seeding {
namespace {

StoreStatus noted(sqlite3* handle, std::string& errorText, int code) {
    const StoreStatus status = statusForSqliteResult(code);
    if (status != StoreStatus::ok) {
        errorText = handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
    }
    return status;
}

std::int64_t nowSeconds() {
    return wholeSeconds(std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()));
}

StoreStatus alreadySeeded(sqlite3* handle, std::string& errorText, const char* kind, std::set<std::string>& seen) {
    Statement statement(handle, "SELECT code FROM seeded WHERE kind = ?;");
    if (!statement.ready()) {
        return noted(handle, errorText, statement.result());
    }
    statement.bindText(1, kind);
    int stepped = SQLITE_ROW;
    while ((stepped = statement.step()) == SQLITE_ROW) {
        seen.insert(statement.text(0));
    }
    return stepped == SQLITE_DONE ? StoreStatus::ok : noted(handle, errorText, stepped);
}

std::string seededCode(const core::TaxonomyEntry& entry) {
    std::string code(core::toString(entry.kind));
    code += '/';
    code += entry.code;
    return code;
}

// An item of the same identity that a person made already (no `seeded` row) keeps its place: the
// shipped one is passed over, but still counted as offered, instead of failing every later seeding.
constexpr const char* kInsertTaxonomy =
    "INSERT INTO taxonomy_entries (id, kind, code, title, description, severity, colour, ordinal, built_in, "
    "retired_at, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, '', ?, 1, 0, ?, ?) ON CONFLICT DO NOTHING;";

constexpr const char* kInsertTemplate =
    "INSERT INTO prompt_templates (id, code, name, kind, shape, system, body, language_policy, language, params, "
    "provider_id, built_in, enabled, version, created_at, updated_at, instructions, realtime_mode, realtime_near, "
    "asr_provider_id, turn_policy, position) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', 1, ?, 1, ?, ?, ?, ?, ?, '', "
    "?, ?) ON CONFLICT DO NOTHING;";

constexpr const char* kInsertAutomation =
    "INSERT INTO automations (id, code, name, enabled, ordinal, conditions, action, template_code, tag_code, "
    "built_in, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '', 1, ?, ?) ON CONFLICT DO NOTHING;";

}  // namespace

StoreStatus rememberSeeded(sqlite3* handle, std::string& errorText, const char* kind,
                           const std::vector<std::string>& codes) {
    if (codes.empty()) {
        return StoreStatus::ok;
    }
    Statement statement(handle, "INSERT OR IGNORE INTO seeded (kind, code, seeded_at) VALUES (?, ?, ?);");
    if (!statement.ready()) {
        return noted(handle, errorText, statement.result());
    }
    const std::int64_t now = nowSeconds();
    for (const std::string& code : codes) {
        statement.reset();
        statement.bindText(1, kind);
        statement.bindText(2, code);
        statement.bindInt64(3, now);
        const int stepped = statement.step();
        if (stepped != SQLITE_DONE) {
            return noted(handle, errorText, stepped);
        }
    }
    return StoreStatus::ok;
}

namespace {

// Inserts each shipped item not seeded before, in order, and adds its seeded code to `offered`.
// `codeOf` gives the code an item is remembered under; `bind` fills the insert for one item. Texts are
// bound without a copy, so `bind` parks the texts it makes in `kept`, which lives until the step.
template <typename Item, typename CodeOf, typename Bind>
StoreStatus installEach(sqlite3* handle, std::string& errorText, const char* kind, const char* insert,
                        const std::vector<Item>& items, CodeOf codeOf, Bind bind, std::vector<std::string>& offered) {
    std::set<std::string> seen;
    const StoreStatus status = alreadySeeded(handle, errorText, kind, seen);
    if (status != StoreStatus::ok) {
        return status;
    }
    Statement statement(handle, insert);
    if (!statement.ready()) {
        return noted(handle, errorText, statement.result());
    }
    const std::int64_t now = nowSeconds();
    for (const Item& item : items) {
        std::string code = codeOf(item);
        if (seen.contains(code)) {
            continue;
        }
        const std::string id = core::makeUuid();
        std::deque<std::string> kept;
        statement.reset();
        bind(statement, item, id, now, kept);
        const int stepped = statement.step();
        if (stepped != SQLITE_DONE) {
            return noted(handle, errorText, stepped);
        }
        seen.insert(code);
        offered.push_back(std::move(code));
    }
    return StoreStatus::ok;
}

}  // namespace

StoreStatus installTaxonomy(sqlite3* handle, std::string& errorText, std::string_view language,
                            std::vector<std::string>& offered) {
    return installEach(
        handle, errorText, kTaxonomy, kInsertTaxonomy, core::starterTaxonomy(language), seededCode,
        [](Statement& statement, const core::TaxonomyEntry& entry, const std::string& id, std::int64_t now,
           std::deque<std::string>& /*kept*/) {
            statement.bindText(1, id);
            statement.bindText(2, core::toString(entry.kind));
            statement.bindText(3, entry.code);
            statement.bindText(4, entry.title);
            statement.bindText(5, entry.description);
            statement.bindText(6, entry.severity ? core::toString(*entry.severity) : std::string_view());
            statement.bindInt64(7, entry.ordinal);
            statement.bindInt64(8, now);
            statement.bindInt64(9, now);
        },
        offered);
}

StoreStatus installTemplates(sqlite3* handle, std::string& errorText, std::string_view language,
                             std::vector<std::string>& offered) {
    return installEach(
        handle, errorText, kTemplate, kInsertTemplate, core::shippedTemplates(language),
        [](const core::PromptTemplate& prompt) { return prompt.code; },
        [](Statement& statement, const core::PromptTemplate& prompt, const std::string& id, std::int64_t now,
           std::deque<std::string>& kept) {
            statement.bindText(1, id);
            statement.bindText(2, prompt.code);
            statement.bindText(3, prompt.name);
            statement.bindText(4, core::toString(prompt.kind));
            statement.bindText(5, core::toString(prompt.shape));
            statement.bindText(6, prompt.system);
            statement.bindText(7, prompt.body);
            statement.bindText(8, core::toString(prompt.languagePolicy));
            statement.bindText(9, prompt.language);
            statement.bindText(10, kept.emplace_back(core::encodeParams(prompt.params)));
            statement.bindInt(11, prompt.enabled ? 1 : 0);
            statement.bindInt64(12, now);
            statement.bindInt64(13, now);
            statement.bindText(14, kept.emplace_back(core::joinCodes(prompt.instructions)));
            statement.bindText(15, core::toString(prompt.realtimeMode));
            statement.bindInt(16, prompt.realtimeNear ? 1 : 0);
            statement.bindText(17, core::toString(prompt.turnPolicy));
            statement.bindInt64(18, prompt.position);
        },
        offered);
}

StoreStatus installAutomations(sqlite3* handle, std::string& errorText, std::string_view language,
                               std::vector<std::string>& offered) {
    return installEach(
        handle, errorText, kAutomation, kInsertAutomation, core::shippedAutomations(language),
        [](const core::Automation& rule) { return rule.code; },
        [](Statement& statement, const core::Automation& rule, const std::string& id, std::int64_t now,
           std::deque<std::string>& kept) {
            statement.bindText(1, id);
            statement.bindText(2, rule.code);
            statement.bindText(3, rule.name);
            statement.bindInt(4, rule.enabled ? 1 : 0);
            statement.bindInt64(5, rule.ordinal);
            statement.bindText(6, kept.emplace_back(core::encodeConditions(rule.conditions)));
            statement.bindText(7, core::toString(rule.action));
            statement.bindText(8, rule.templateCode);
            statement.bindInt64(9, now);
            statement.bindInt64(10, now);
        },
        offered);
}

StoreStatus fillEmptyShippedPrompts(sqlite3* handle, std::string& errorText, std::string_view language) {
    Statement statement(handle,
                        "UPDATE prompt_templates SET system = ?, body = ?, updated_at = ? WHERE code = ? AND "
                        "built_in = 1 AND body = '';");
    if (!statement.ready()) {
        return noted(handle, errorText, statement.result());
    }
    const std::int64_t now = nowSeconds();
    std::int64_t filled = 0;
    for (const core::PromptTemplate& prompt : core::shippedTemplates(language)) {
        if (prompt.body.empty()) {
            continue;
        }
        statement.reset();
        statement.bindText(1, prompt.system);
        statement.bindText(2, prompt.body);
        statement.bindInt64(3, now);
        statement.bindText(4, prompt.code);
        const int stepped = statement.step();
        if (stepped != SQLITE_DONE) {
            return noted(handle, errorText, stepped);
        }
        filled += sqlite3_changes(handle);
    }
    if (filled > 0) {
        core::Logger::instance().log(core::LogLevel::info, "storage",
                                     "filled in " + std::to_string(filled) +
                                         " shipped prompt(s) that had been seeded with no words");
    }
    return StoreStatus::ok;
}

StoreStatus restoreKind(sqlite3* handle, std::string& errorText, std::string_view language, const char* deletion,
                        Installer install, const char* kind) {
    if (handle == nullptr) {
        return StoreStatus::unavailable;
    }
    StoreStatus status = noted(handle, errorText, sqlite3_exec(handle, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr));
    if (status != StoreStatus::ok) {
        return status;
    }
    std::vector<std::string> offered;
    status = noted(handle, errorText, sqlite3_exec(handle, deletion, nullptr, nullptr, nullptr));
    if (status == StoreStatus::ok) {
        status = install(handle, errorText, language, offered);
    }
    if (status == StoreStatus::ok) {
        status = rememberSeeded(handle, errorText, kind, offered);
    }
    if (status != StoreStatus::ok) {
        sqlite3_exec(handle, "ROLLBACK;", nullptr, nullptr, nullptr);
        return status;
    }
    return noted(handle, errorText, sqlite3_exec(handle, "COMMIT;", nullptr, nullptr, nullptr));
}

}  // namespace seeding

StoreStatus SqliteStore::installShippedTaxonomy() {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    StoreStatus status = execute("BEGIN IMMEDIATE;");
    if (status != StoreStatus::ok) {
        return status;
    }
    std::vector<std::string> offered;
    status = seeding::installTaxonomy(handle_, errorText_, contentLanguage_, offered);
    if (status == StoreStatus::ok) {
        status = seeding::rememberSeeded(handle_, errorText_, seeding::kTaxonomy, offered);
    }
    if (status != StoreStatus::ok) {
        rollBack();
        return status;
    }
    if (!offered.empty()) {
        core::Logger::instance().log(core::LogLevel::info, "storage",
                                     "offered " + std::to_string(offered.size()) +
                                         " shipped dictionary entries this database had not seen");
    }
    return commit();
}

StoreStatus SqliteStore::installShippedPrompts() {
    std::lock_guard lock(mutex_);
    if (handle_ == nullptr) {
        return StoreStatus::unavailable;
    }
    StoreStatus status = execute("BEGIN IMMEDIATE;");
    if (status != StoreStatus::ok) {
        return status;
    }
    std::vector<std::string> templates;
    std::vector<std::string> rules;
    status = seeding::installTemplates(handle_, errorText_, contentLanguage_, templates);
    if (status == StoreStatus::ok) {
        status = seeding::rememberSeeded(handle_, errorText_, seeding::kTemplate, templates);
    }
    if (status == StoreStatus::ok) {
        status = seeding::installAutomations(handle_, errorText_, contentLanguage_, rules);
    }
    if (status == StoreStatus::ok) {
        status = seeding::rememberSeeded(handle_, errorText_, seeding::kAutomation, rules);
    }
    if (status == StoreStatus::ok) {
        const std::size_t total = templates.size() + rules.size();
        if (total > 0) {
            core::Logger::instance().log(core::LogLevel::info, "storage",
                                         "offered " + std::to_string(total) +
                                             " shipped prompts and rules this database had not seen");
        }
        status = seeding::fillEmptyShippedPrompts(handle_, errorText_, contentLanguage_);
    }
    if (status != StoreStatus::ok) {
        rollBack();
        return status;
    }
    return commit();
}

}  // namespace tovalin::storage
