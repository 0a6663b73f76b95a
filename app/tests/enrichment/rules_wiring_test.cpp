// The dictionaries' and the automation rules' editors wired to the real taxonomy and processing
// plug-ins over a fresh profile: edits reach the stores, the lists come back, and a rule made in the
// editor acts on a finished recording.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdlib>

#include "enrichment/rules_wiring.h"
#include "enrichment_fixture.h"
#include "support/scripted_service.h"
#include "support/temporary_folder.h"
#include "support/test_authority.h"
#include "tovalin/secrets/credential_store.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/plugins/taxonomy/taxonomy_plugin.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#include "tovalin/storage/sqlite_store.h"
#include "viewmodels/accounts_view_model.h"
#include "viewmodels/automations_view_model.h"
#include "viewmodels/taxonomy_view_model.h"

namespace tovalin::shell {
namespace {

const QString picture = QStringLiteral("<img src=http://127.0.0.1:9/x.png>");
const QString bold = QStringLiteral("<b>x</b>");

QVariantMap rowWith(const QVariantList& rows, const QString& key, const QString& value) {
    for (const QVariant& row : rows) {
        if (row.toMap().value(key).toString() == value) {
            return row.toMap();
        }
    }
    return {};
}

// Runs a piece of SQL on a connection of its own to the profile's file.
bool runSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    bool done = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

class RulesOverThePlugins : public testing::EnrichmentOverThePlugins {
protected:
    using EnrichmentOverThePlugins::EnrichmentOverThePlugins;

    void SetUp() override {
        EnrichmentOverThePlugins::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        RulesParts parts = partsOver(taxonomy, automations);
        parts.host = &host;
        parts.instructions = [this](std::vector<core::TaxonomyEntry> entries) {
            instructions = std::move(entries);
            ++instructionFeeds;
        };
        parts.reloadFacets = [this] { ++facetReloads; };
        wireRules(std::move(parts));
        // The shipped dictionaries and rules arrive by themselves.
        ASSERT_TRUE(QTest::qWaitFor([this] { return taxonomy.count() > 0 && automations.count() > 0; }, kWaitMs));
    }

    // The editors over this profile, with nothing else to feed.
    RulesParts partsOver(ui::TaxonomyViewModel& dictionaries, ui::AutomationsViewModel& rules) {
        RulesParts parts;
        parts.application = QCoreApplication::instance();
        parts.storage = access;
        parts.dictionaries = &vocabulary;
        parts.taxonomy = &dictionaries;
        parts.automations = &rules;
        return parts;
    }

    // Waits until the store thread has run everything so far and its answers have arrived.
    bool settled() {
        if (!testing::drained(*access)) {
            return false;
        }
        // An announced change posts its reload behind the change; drain that one too.
        if (!testing::drained(*access)) {
            return false;
        }
        QCoreApplication::processEvents();
        return true;
    }

    // An entry made in the dictionaries' editor; true once the list shows it.
    bool madeInTheEditor(const QString& kind, const QString& code, const QString& title,
                         const QString& description = {}) {
        taxonomy.add(kind);
        taxonomy.setCode(code);
        taxonomy.setTitle(title);
        taxonomy.setDescription(description);
        taxonomy.save();
        return QTest::qWaitFor(
            [&] { return !rowWith(taxonomy.rowsNow(kind), QStringLiteral("code"), code).isEmpty(); }, kWaitMs);
    }

    std::vector<core::Automation> storedRules() {
        std::vector<core::Automation> rules;
        access->automations()->automations(rules);
        return rules;
    }

    // The first two stored rules are the same two, each at the place it had.
    void expectTheFirstTwoAsBefore(const std::vector<core::Automation>& before) {
        const std::vector<core::Automation> after = storedRules();
        ASSERT_GE(after.size(), 2u);
        for (std::size_t at : {0u, 1u}) {
            EXPECT_EQ(after[at].id, before[at].id);
            EXPECT_EQ(after[at].ordinal, before[at].ordinal);
        }
    }

    ui::TaxonomyViewModel taxonomy;
    ui::AutomationsViewModel automations;
    std::vector<core::TaxonomyEntry> instructions;
    std::atomic<int> instructionFeeds{0};
    std::atomic<int> facetReloads{0};
};

TEST_F(RulesOverThePlugins, TheListsArriveWithEveryKindAndRetiredEntriesAndTheTemplatesBeforeTheRules) {
    EXPECT_FALSE(taxonomy.categories().isEmpty());
    EXPECT_FALSE(taxonomy.instructions().isEmpty());
    EXPECT_EQ(static_cast<int>(instructions.size()), taxonomy.instructions().size());
    for (const core::TaxonomyEntry& entry : instructions) {
        EXPECT_EQ(entry.kind, core::TaxonomyKind::instruction);
    }
    EXPECT_FALSE(automations.valuesFor(QStringLiteral("category")).isEmpty());
    // The shipped summary rule is named after its template, which arrived first.
    const QVariantMap summary = rowWith(automations.rows(), QStringLiteral("code"), QStringLiteral("summary"));
    ASSERT_FALSE(summary.isEmpty());
    EXPECT_TRUE(summary.value(QStringLiteral("sentence")).toString().startsWith(QStringLiteral("ask a model: ")));
    EXPECT_NE(summary.value(QStringLiteral("sentence")).toString(), QStringLiteral("ask a model: summary"));
    EXPECT_EQ(facetReloads.load(), 0);
}

TEST_F(RulesOverThePlugins, ARuleMadeInTheEditorTagsAFinishedRecording) {
    build(core::StoredConfiguration());
    // A tag made in the dictionaries' editor reaches the rules' choices, its words as typed.
    QSignalSpy vocabularyFed(&automations, &ui::AutomationsViewModel::conditionsChanged);
    taxonomy.add(QStringLiteral("tag"));
    taxonomy.setCode(QStringLiteral("night-call"));
    taxonomy.setTitle(picture);
    taxonomy.setDescription(bold);
    taxonomy.save();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !rowWith(taxonomy.tags(), QStringLiteral("code"), QStringLiteral("night-call")).isEmpty(); },
        kWaitMs));
    const QVariantMap tag = rowWith(taxonomy.tags(), QStringLiteral("code"), QStringLiteral("night-call"));
    EXPECT_EQ(tag.value(QStringLiteral("title")).toString(), picture);
    EXPECT_EQ(tag.value(QStringLiteral("description")).toString(), bold);
    EXPECT_FALSE(tag.value(QStringLiteral("used")).toBool());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return !rowWith(automations.valuesFor(QStringLiteral("tag")), QStringLiteral("id"),
                            QStringLiteral("night-call"))
                        .isEmpty();
        },
        kWaitMs));
    EXPECT_GE(vocabularyFed.count(), 1);

    // The shipped rules go, so that only the new one acts.
    for (const QVariant& row : automations.rows()) {
        automations.remove(row.toMap().value(QStringLiteral("id")).toString());
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return automations.count() == 0; }, kWaitMs));

    automations.add();
    automations.setName(bold);
    automations.setAction(QStringLiteral("tag"));
    automations.setTagCode(QStringLiteral("night-call"));
    automations.addCondition();
    automations.setConditionField(0, QStringLiteral("direction"));
    automations.setConditionValue(0, QStringLiteral("in"));
    automations.save();
    ASSERT_TRUE(QTest::qWaitFor([this] { return automations.count() == 1; }, kWaitMs));
    const QVariantMap rule = automations.rows().at(0).toMap();
    EXPECT_EQ(rule.value(QStringLiteral("name")).toString(), bold);
    EXPECT_EQ(rule.value(QStringLiteral("sentence")).toString(),
              QStringLiteral("If the direction is incoming, put a tag on it: night-call"));

    core::Recording incoming;
    incoming.file_path = "2024/05/01/incoming.mp3";
    incoming.direction = core::CallDirection::incoming;
    ASSERT_EQ(access->library()->save(incoming), core::StoreStatus::ok);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !services->stillInUse(incoming.id); }, kWaitMs));
    services->pipeline.setSettings(core::PipelineEngine::Settings{true, 0, 0});
    access->withRecordings([this, id = incoming.id](core::IRecordingStore&) { services->pipeline.advance(id); });
    ASSERT_TRUE(testing::drained(*access));
    std::vector<core::RecordingTag> tags;
    ASSERT_EQ(access->taxonomy()->tags(incoming.id, tags), core::StoreStatus::ok);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags.front().code, "night-call");

    // Now that a conversation uses it, its code is locked in the editor once anybody announces a change
    // of the dictionaries.
    auto* announcer = static_cast<plugins::taxonomy::IDictionaryAnnouncer*>(host.services.lookUp(
        plugins::taxonomy::kAnnouncer, typeid(plugins::taxonomy::IDictionaryAnnouncer), {}));
    ASSERT_NE(announcer, nullptr);
    announcer->announceChange();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return rowWith(taxonomy.tags(), QStringLiteral("code"), QStringLiteral("night-call"))
                .value(QStringLiteral("used"))
                .toBool();
        },
        kWaitMs));
    taxonomy.edit(tag.value(QStringLiteral("id")).toString());
    EXPECT_TRUE(taxonomy.codeLocked());
}

// A tag added in the dictionaries' editor is in the very next request a rule sends to the language
// model (on 127.0.0.1 behind TLS with the test's own authority, its key in the test's keyring): the
// shipped tagging prompt lists the dictionary as it stands when the rule runs.
TEST_F(RulesOverThePlugins, ATermAddedInTheEditorIsInTheNextRequestToTheModel) {
    core::testing::TemporaryFolder certificates{"tovalin-rules-model"};
    http::testing::TestAuthority authority{certificates.path()};
    ASSERT_TRUE(authority.ok()) << authority.output();
    ::setenv("SSL_CERT_FILE", authority.authority.c_str(), 1);
    http::testing::ScriptedService model{authority.good.certificate, authority.good.key};
    ASSERT_TRUE(model.start());
    model.reply(200, http::testing::completionsReply("call-back"));
    const auto keyring = secrets::makePlatformCredentialStore();
    ASSERT_TRUE(keyring->available());
    core::ProviderConfig provider = http::testing::modelAt(model);
    ASSERT_EQ(access->providers()->save(provider), core::StoreStatus::ok);
    ASSERT_EQ(keyring->store(providerSecretName(provider.id), "sk-loopback-rules"), secrets::SecretStatus::ok);
    EnrichmentParts made = parts({});
    made.keyring = keyring.get();
    build(std::move(made));

    ASSERT_TRUE(madeInTheEditor(QStringLiteral("tag"), QStringLiteral("call-back"), QStringLiteral("Wants a call back"),
                                QStringLiteral("The caller asked to be rung back.")));

    for (const QVariant& row : automations.rows()) {
        automations.remove(row.toMap().value(QStringLiteral("id")).toString());
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return automations.count() == 0; }, kWaitMs));
    ASSERT_FALSE(rowWith(automations.prompts(), QStringLiteral("id"), QStringLiteral("tags")).isEmpty());
    automations.add();
    automations.setName(QStringLiteral("File it"));
    automations.setAction(QStringLiteral("generate"));
    automations.setTemplateCode(QStringLiteral("tags"));
    automations.save();
    ASSERT_TRUE(QTest::qWaitFor([this] { return automations.count() == 1; }, kWaitMs));

    core::Recording incoming;
    incoming.file_path = "2024/05/01/asked.mp3";
    incoming.direction = core::CallDirection::incoming;
    incoming.remote_number = "+442079460000";
    incoming.duration_ms = 42'000;
    ASSERT_EQ(access->library()->save(incoming), core::StoreStatus::ok);
    core::Transcript transcript;
    transcript.recording_id = incoming.id;
    transcript.status = core::TranscriptStatus::done;
    transcript.detected_language = "en";
    core::TranscriptSegment line;
    line.end_ms = 900;
    line.voice = "far";
    line.text = "Please ring me back tomorrow.";
    transcript.segments.push_back(line);
    transcript.word_count = 5;
    ASSERT_EQ(access->transcripts()->save(transcript), core::StoreStatus::ok);
    ASSERT_EQ(access->transcripts()->makePrimary(transcript.id), core::StoreStatus::ok);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !services->stillInUse(incoming.id); }, kWaitMs));
    services->pipeline.setSettings(core::PipelineEngine::Settings{true, 0, 0});
    access->withRecordings([this, id = incoming.id](core::IRecordingStore&) { services->pipeline.advance(id); });

    ASSERT_TRUE(model.waitForArrivals(1, std::chrono::milliseconds(kWaitMs)));
    const std::vector<http::testing::ArrivedRequest> asked = model.arrived();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked.front().body.find("call-back"), std::string::npos) << asked.front().body;
    EXPECT_NE(asked.front().body.find("Wants a call back"), std::string::npos) << asked.front().body;
    EXPECT_NE(asked.front().body.find("Please ring me back tomorrow."), std::string::npos) << asked.front().body;
    EXPECT_EQ(asked.front().header("Authorization"), "Bearer sk-loopback-rules");
    ASSERT_TRUE(settled());
}

TEST_F(RulesOverThePlugins, RetiringAndRestoringShowInTheListsAndOnlyRestoringReadsTheFacetsAgain) {
    // A conversation uses the first shipped tag, so removing it retires it instead.
    const QVariantMap first = taxonomy.tags().at(0).toMap();
    const std::string code = first.value(QStringLiteral("code")).toString().toStdString();
    core::Recording tagged;
    tagged.file_path = "2024/05/01/tagged.mp3";
    ASSERT_EQ(access->library()->save(tagged), core::StoreStatus::ok);
    ASSERT_EQ(access->taxonomy()->setTag(tagged.id, core::RecordingTag{code, core::TagSource::manual, {}}),
              core::StoreStatus::ok);
    const int feedsBefore = instructionFeeds.load();
    taxonomy.remove(first.value(QStringLiteral("id")).toString());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return taxonomy.rowFor(first.value(QStringLiteral("id")).toString()).value("retired").toBool(); },
        kWaitMs));
    EXPECT_TRUE(rowWith(taxonomy.tags(), QStringLiteral("id"), first.value(QStringLiteral("id")).toString()).isEmpty());
    taxonomy.setShowRetired(true);
    EXPECT_FALSE(rowWith(taxonomy.tags(), QStringLiteral("id"), first.value(QStringLiteral("id")).toString()).isEmpty());
    EXPECT_TRUE(taxonomy.rowFor(first.value(QStringLiteral("id")).toString()).value("used").toBool());
    // The rules are offered no retired tag.
    EXPECT_TRUE(rowWith(automations.valuesFor(QStringLiteral("tag")), QStringLiteral("id"),
                        QString::fromStdString(code))
                    .isEmpty());
    EXPECT_GT(instructionFeeds.load(), feedsBefore);

    // An entry of the user's own goes for good.
    ASSERT_TRUE(madeInTheEditor(QStringLiteral("category"), QStringLiteral("mine"), QStringLiteral("Mine")));
    taxonomy.remove(rowWith(taxonomy.categories(), QStringLiteral("code"), QStringLiteral("mine")).value("id").toString());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return rowWith(taxonomy.categories(), QStringLiteral("code"), QStringLiteral("mine")).isEmpty(); },
        kWaitMs));
    ASSERT_TRUE(settled());
    EXPECT_EQ(facetReloads.load(), 0);

    // Putting the shipped dictionaries back brings the retired tag back into use and the facets along.
    taxonomy.edit(first.value(QStringLiteral("id")).toString());
    taxonomy.restoreEverything();
    EXPECT_FALSE(taxonomy.editing());
    ASSERT_TRUE(QTest::qWaitFor([this] { return facetReloads.load() == 1; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !rowWith(automations.valuesFor(QStringLiteral("tag")), QStringLiteral("id"),
                            QString::fromStdString(code))
                        .isEmpty();
        },
        kWaitMs));
    EXPECT_FALSE(rowWith(taxonomy.tags(), QStringLiteral("code"), QString::fromStdString(code))
                     .value(QStringLiteral("retired"))
                     .toBool());
}

TEST_F(RulesOverThePlugins, WithoutInstructionsTheTemplateEditorIsHandedAnEmptyList) {
    ASSERT_FALSE(instructions.empty());
    for (const QVariant& row : taxonomy.instructions()) {
        taxonomy.remove(row.toMap().value(QStringLiteral("id")).toString());
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return taxonomy.instructions().isEmpty(); }, kWaitMs));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(instructions.empty());
    EXPECT_FALSE(taxonomy.categories().isEmpty());
}

TEST_F(RulesOverThePlugins, SwitchingAndMovingRulesShowAfterTheRulesAreReadAgain) {
    const QVariantList before = automations.rows();
    ASSERT_GE(before.size(), 2);
    const QString first = before.at(0).toMap().value(QStringLiteral("id")).toString();
    const QString second = before.at(1).toMap().value(QStringLiteral("id")).toString();
    automations.toggle(first, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !automations.rows().at(0).toMap().value("enabled").toBool(); }, kWaitMs));

    automations.moveBy(first, 1);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return automations.rows().at(0).toMap().value(QStringLiteral("id")).toString() == second; }, kWaitMs));
    EXPECT_EQ(automations.rows().at(1).toMap().value(QStringLiteral("id")).toString(), first);
    const std::vector<core::Automation> stored = storedRules();
    ASSERT_GE(stored.size(), 2u);
    EXPECT_LT(stored[0].ordinal, stored[1].ordinal);
}

TEST_F(RulesOverThePlugins, AMoveThatFailsHalfWayLeavesBothRulesWhereTheyWere) {
    const std::vector<core::Automation> before = storedRules();
    ASSERT_GE(before.size(), 2u);
    ASSERT_NE(before[0].ordinal, before[1].ordinal);
    // The second of the two writes is refused by the database.
    ASSERT_TRUE(runSql(access->file(), "CREATE TRIGGER refuse_second BEFORE UPDATE ON automations WHEN NEW.id = '" +
                                           before[1].id + "' BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    automations.moveBy(QString::fromStdString(before[0].id), 1);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(runSql(access->file(), "DROP TRIGGER refuse_second;"));
    expectTheFirstTwoAsBefore(before);
    EXPECT_EQ(automations.rows().at(0).toMap().value(QStringLiteral("id")).toString(),
              QString::fromStdString(before[0].id));
}

// Kills the process the moment the statement that calls it runs.
void crashHere(sqlite3_context*, int, sqlite3_value**) { ::raise(SIGKILL); }

int registerCrash(sqlite3* db, const char**, const sqlite3_api_routines*) {
    return sqlite3_create_function(db, "crash_here", 0, SQLITE_UTF8, nullptr, crashHere, nullptr, nullptr);
}

TEST_F(RulesOverThePlugins, AMoveCutShortByACrashLeavesBothRulesWhereTheyWere) {
    std::vector<core::Automation> before = storedRules();
    ASSERT_GE(before.size(), 2u);
    ASSERT_NE(before[0].ordinal, before[1].ordinal);
    ASSERT_TRUE(runSql(access->file(), "CREATE TRIGGER crash_between AFTER UPDATE ON automations WHEN NEW.id = '" +
                                           before[1].id + "' BEGIN SELECT crash_here(); END;"));
    ASSERT_TRUE(testing::drained(*access));
    std::vector<core::Automation> swapped = {before[0], before[1]};
    std::swap(swapped[0].ordinal, swapped[1].ordinal);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // A process of its own on the same file: the first rule is written, the second write kills it.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(registerCrash));
        storage::SqliteStore database;
        if (database.open(access->file()) == core::StoreStatus::ok) {
            saveRulesTogether(database, swapped);
        }
        _exit(3);
    }
    int status = 0;
    const bool ended = QTest::qWaitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, kWaitMs);
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    ASSERT_TRUE(ended);
    ASSERT_TRUE(WIFSIGNALED(status)) << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    ASSERT_TRUE(runSql(access->file(), "DROP TRIGGER crash_between;"));
    expectTheFirstTwoAsBefore(before);
}

TEST_F(RulesOverThePlugins, SavingARuleReadsTheTemplatesAgainBeforeTheRules) {
    std::vector<std::string> heard;
    int lastCount = automations.count();
    // Gone with this body, so what the tear-down still delivers finds nothing of it.
    QObject watcher;
    QObject::connect(&automations, &ui::AutomationsViewModel::promptsChanged, &watcher,
                     [&] { heard.push_back("prompts"); });
    QObject::connect(&automations, &ui::AutomationsViewModel::rowsChanged, &watcher, [&] {
        if (automations.count() != lastCount) {
            lastCount = automations.count();
            heard.push_back("rules");
        }
    });
    automations.add();
    automations.setName(QStringLiteral("Every call"));
    automations.setAction(QStringLiteral("transcribe"));
    const int count = automations.count();
    automations.save();
    ASSERT_TRUE(QTest::qWaitFor([&] { return automations.count() == count + 1; }, kWaitMs));
    EXPECT_EQ(heard, (std::vector<std::string>{"prompts", "rules"}));
}

TEST_F(RulesOverThePlugins, TheRulesChooseAmongTheAccountsAsTheAccountsListShowsThem) {
    core::testing::TemporaryFolder config{"tovalin-config"};
    core::testing::TemporaryFolder data{"tovalin-data"};
    ASSERT_EQ(core::ConfigStore(config.path()).save(core::StoredConfiguration{}), core::ConfigStoreStatus::ok);
    plugins::tovalin::EngineHost engine(true, core::LogLevel::debug, config.path(), data.path(), "en",
                                        core::ConfigDocument{});
    ui::AccountsViewModel accounts(*engine.engine, [&engine](std::function<void()> task) { engine.post(std::move(task)); });
    core::AccountConfig office;
    office.id = "acc-office";
    office.displayName = bold.toStdString();
    office.username = "alice";
    office.domain = "127.0.0.1";
    accounts.applyAccounts({office}, office.id);

    ui::TaxonomyViewModel otherDictionaries;
    ui::AutomationsViewModel otherRules;
    RulesParts parts = partsOver(otherDictionaries, otherRules);
    parts.accounts = &accounts;
    wireRules(std::move(parts));
    const QVariantList offered = otherRules.valuesFor(QStringLiteral("account"));
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered.at(0).toMap().value(QStringLiteral("id")).toString(), QStringLiteral("acc-office"));
    EXPECT_EQ(offered.at(0).toMap().value(QStringLiteral("label")).toString(),
              accounts.accounts().at(0).toMap().value(QStringLiteral("label")).toString());

    core::AccountConfig home = office;
    home.id = "acc-home";
    home.displayName = picture.toStdString();
    accounts.applyAccounts({office, home}, office.id);
    EXPECT_EQ(otherRules.valuesFor(QStringLiteral("account")).size(), 2);
    EXPECT_EQ(otherRules.valuesFor(QStringLiteral("account")).at(1).toMap().value("label").toString(), picture);
    ASSERT_TRUE(settled());
}

class AGermanProfilesDictionaries : public RulesOverThePlugins {
protected:
    AGermanProfilesDictionaries() : RulesOverThePlugins("de") {}

    QString titleOf(const QString& code) const {
        return rowWith(taxonomy.categories(), QStringLiteral("code"), code).value("title").toString();
    }

    static std::string shippedTitle(const std::string& code, std::string_view language) {
        for (const core::TaxonomyEntry& entry : core::starterTaxonomy(language)) {
            if (entry.kind == core::TaxonomyKind::category && entry.code == code) {
                return entry.title;
            }
        }
        return {};
    }
};

TEST_F(AGermanProfilesDictionaries, SwitchedToRussianTheUntouchedEntriesAreOfferedInRussianAndAnEditedOneStays) {
    taxonomy.setContentLanguage(QStringLiteral("de"));
    ASSERT_EQ(titleOf("sales").toStdString(), shippedTitle("sales", "de"));
    ASSERT_NE(shippedTitle("sales", "de"), shippedTitle("sales", "ru"));
    EXPECT_FALSE(taxonomy.inAnotherLanguage());
    const QString personal = rowWith(taxonomy.categories(), QStringLiteral("code"), "personal").value("id").toString();
    taxonomy.edit(personal);
    taxonomy.setTitle(QStringLiteral("Familie"));
    taxonomy.save();
    ASSERT_TRUE(QTest::qWaitFor([&] { return titleOf("personal") == "Familie"; }, kWaitMs));

    access->setContentLanguage("ru");
    taxonomy.setContentLanguage(QStringLiteral("ru"));
    EXPECT_TRUE(taxonomy.inAnotherLanguage());
    const int facetsBefore = facetReloads;
    taxonomy.followLanguage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return titleOf("sales").toStdString() == shippedTitle("sales", "ru"); },
                                kWaitMs));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(taxonomy.inAnotherLanguage());
    EXPECT_EQ(titleOf("personal"), "Familie");
    EXPECT_GT(facetReloads, facetsBefore);
    // Every shipped entry nobody edited now has the Russian words and is still the shipped one.
    const std::vector<core::TaxonomyEntry> russian = core::starterTaxonomy("ru");
    for (core::TaxonomyKind kind : {core::TaxonomyKind::category, core::TaxonomyKind::tag,
                                    core::TaxonomyKind::redFlag, core::TaxonomyKind::instruction}) {
        std::vector<core::TaxonomyEntry> stored;
        ASSERT_EQ(access->taxonomy()->entries(kind, true, stored), core::StoreStatus::ok);
        for (const core::TaxonomyEntry& entry : stored) {
            if (entry.code == "personal" && kind == core::TaxonomyKind::category) {
                EXPECT_FALSE(entry.builtIn);
                EXPECT_EQ(entry.title, "Familie");
                continue;
            }
            const auto shipped = std::find_if(russian.begin(), russian.end(), [&](const core::TaxonomyEntry& each) {
                return each.kind == kind && each.code == entry.code;
            });
            ASSERT_NE(shipped, russian.end()) << entry.code;
            EXPECT_TRUE(entry.builtIn) << entry.code;
            EXPECT_EQ(entry.title, shipped->title) << entry.code;
            EXPECT_EQ(entry.description, shipped->description) << entry.code;
        }
    }
}

}  // namespace
}  // namespace tovalin::shell
