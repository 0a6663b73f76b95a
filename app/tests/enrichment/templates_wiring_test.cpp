// The prompt templates' editor wired to the real processing, taxonomy and storage plug-ins over a
// fresh profile: edits reach the store, the lists come back, and a template is tried against the most
// recent transcribed conversation.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <atomic>

#include "enrichment/rules_wiring.h"
#include "enrichment/templates_wiring.h"
#include "enrichment_fixture.h"
#include "tovalin/http/streaming_protocol.h"
#include "viewmodels/automations_view_model.h"
#include "viewmodels/taxonomy_view_model.h"
#include "viewmodels/templates_view_model.h"

namespace tovalin::shell {
namespace {

const QString picture = QStringLiteral("<img src=http://127.0.0.1:9/x.png>");
const QString bold = QStringLiteral("<b>x</b>");
const core::WallTime kStarted{std::chrono::microseconds(1'765'000'000'000'000)};

QVariantMap rowWith(const QVariantList& rows, const QString& key, const QString& value) {
    for (const QVariant& row : rows) {
        if (row.toMap().value(key).toString() == value) {
            return row.toMap();
        }
    }
    return {};
}

class TemplatesOverThePlugins : public testing::EnrichmentOverThePlugins {
protected:
    using EnrichmentOverThePlugins::EnrichmentOverThePlugins;

    void SetUp() override {
        EnrichmentOverThePlugins::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        templates.setContentLanguage(QString::fromStdString(contentLanguage));
        TemplatesParts parts;
        parts.contentLanguage = contentLanguage;
        parts.application = QCoreApplication::instance();
        parts.storage = access;
        parts.templates = &templates;
        parts.livePrompter = [this](const std::vector<core::PromptTemplate>& prompts, bool live) {
            prompterTemplates = prompts.size();
            liveRecogniserHere = live;
        };
        parts.reloadArtifactTemplates = [this] { ++artifactReloads; };
        parts.reloadAutomations = [this] { ++automationReloads; };
        reloadTemplates = wireTemplates(std::move(parts));
        ASSERT_TRUE(QTest::qWaitFor([this] { return templates.count() > 0; }, kWaitMs));
    }

    // Runs an edit and waits for the list it brings back.
    void andTheListComesBack(const std::function<void()>& edit) {
        QSignalSpy rows(&templates, &ui::TemplatesViewModel::rowsChanged);
        edit();
        ASSERT_TRUE(rows.wait(kWaitMs));
    }

    std::vector<core::PromptTemplate> stored() {
        std::vector<core::PromptTemplate> all;
        EXPECT_TRUE(testing::drained(*access));
        EXPECT_EQ(access->templates()->templates(all), core::StoreStatus::ok);
        return all;
    }

    core::Recording conversation(const std::string& name, const std::string& number, core::WallTime started) {
        core::Recording row;
        row.started_at = started;
        row.remote_name = name;
        row.remote_number = number;
        row.file_path = "c-" + name + ".mp3";
        row.duration_ms = 42'000;
        EXPECT_EQ(access->library()->save(row), core::StoreStatus::ok);
        return row;
    }

    void transcribed(const std::string& recordingId, std::vector<std::pair<std::string, std::string>> lines) {
        core::Transcript transcript;
        transcript.recording_id = recordingId;
        transcript.provider_type = "deepgram";
        transcript.status = core::TranscriptStatus::done;
        transcript.detected_language = "en";
        transcript.requested_at = kStarted;
        std::int32_t ordinal = 0;
        for (auto& [voice, text] : lines) {
            core::TranscriptSegment segment;
            segment.ordinal = ordinal;
            segment.start_ms = ordinal * 1000;
            segment.end_ms = segment.start_ms + 900;
            segment.voice = voice;
            segment.text = text;
            transcript.segments.push_back(segment);
            ++ordinal;
        }
        ASSERT_EQ(access->transcripts()->save(transcript), core::StoreStatus::ok);
        ASSERT_EQ(access->transcripts()->makePrimary(transcript.id), core::StoreStatus::ok);
    }

    ui::TemplatesViewModel templates;
    std::function<void()> reloadTemplates;
    std::size_t prompterTemplates = 0;
    std::atomic<bool> liveRecogniserHere{true};
    std::atomic<int> artifactReloads{0};
    std::atomic<int> automationReloads{0};
};

TEST_F(TemplatesOverThePlugins, AFreshProfileListsTheShippedTemplatesAndHasNothingToTryAgainst) {
    EXPECT_EQ(prompterTemplates, static_cast<std::size_t>(templates.count()));
    EXPECT_FALSE(liveRecogniserHere);
    const QVariantList rows = templates.rows();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(rows.front().toMap().value("builtIn").toBool());
    EXPECT_FALSE(rows.front().toMap().value("edited").toBool());

    templates.edit(rows.front().toMap().value("id").toString());
    QSignalSpy answers(&templates, &ui::TemplatesViewModel::previewChanged);
    templates.askForPreview();
    ASSERT_TRUE(answers.wait(kWaitMs));
    EXPECT_EQ(templates.previewProblem(),
              "Nothing has been transcribed yet, so there is nothing to try this against.");
    EXPECT_TRUE(templates.preview().isEmpty());
    EXPECT_TRUE(templates.previewSource().isEmpty());
}

TEST_F(TemplatesOverThePlugins, ANewTemplateIsStoredWithItsNameAsTyped) {
    const int before = templates.count();
    andTheListComesBack([&] {
        templates.add();
        templates.setName(picture);
        templates.setBody(QStringLiteral("{{transcript}} ") + bold);
        templates.save();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return templates.count() == before + 1; }, kWaitMs));
    const QVariantMap row = rowWith(templates.rows(), "name", picture);
    ASSERT_FALSE(row.isEmpty());
    EXPECT_FALSE(row.value("id").toString().isEmpty());
    EXPECT_FALSE(row.value("builtIn").toBool());
    templates.edit(row.value("id").toString());
    EXPECT_EQ(templates.body(), QStringLiteral("{{transcript}} ") + bold);
    // The answers panel and the rules' editor are asked on the store thread just after the list it was sent.
    EXPECT_TRUE(QTest::qWaitFor([&] { return artifactReloads >= 1; }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return automationReloads >= 1; }, kWaitMs));
}

TEST_F(TemplatesOverThePlugins, ABuiltInTemplateBecomesTheUsersOwnOnlyWhenItsWordsChange) {
    const QString id = templates.rows().front().toMap().value("id").toString();
    andTheListComesBack([&] {
        templates.edit(id);
        templates.setName(QStringLiteral("Renamed"));
        templates.save();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return templates.rowFor(id).value("name") == "Renamed"; }, kWaitMs));
    EXPECT_TRUE(templates.rowFor(id).value("builtIn").toBool());

    andTheListComesBack([&] {
        templates.edit(id);
        templates.setBody(templates.body() + QStringLiteral(" Be brief."));
        templates.save();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !templates.rowFor(id).value("builtIn").toBool(); }, kWaitMs));
    EXPECT_TRUE(rowWith(templates.rows(), "id", id).value("edited").toBool());
    for (const core::PromptTemplate& prompt : stored()) {
        if (prompt.id == id.toStdString()) {
            EXPECT_FALSE(prompt.builtIn);
            EXPECT_TRUE(prompt.body.ends_with("Be brief."));
        }
    }
}

TEST_F(TemplatesOverThePlugins, RemovingAndReorderingReachTheStore) {
    const QVariantList rows = templates.rows();
    ASSERT_GE(rows.size(), 3);
    const QString first = rows[0].toMap().value("id").toString();
    const QString second = rows[1].toMap().value("id").toString();
    const QString third = rows[2].toMap().value("id").toString();
    andTheListComesBack([&] { templates.move(first, 1); });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return templates.rows().value(0).toMap().value("id").toString() == second; }, kWaitMs));
    EXPECT_EQ(templates.rows().value(1).toMap().value("id").toString(), first);

    const int before = templates.count();
    const int reloadsBefore = artifactReloads;
    andTheListComesBack([&] { templates.remove(third); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return templates.count() == before - 1; }, kWaitMs));
    EXPECT_TRUE(templates.rowFor(third).isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return artifactReloads > reloadsBefore; }, kWaitMs));
    for (const core::PromptTemplate& prompt : stored()) {
        EXPECT_NE(prompt.id, third.toStdString());
    }
}

TEST_F(TemplatesOverThePlugins, RestoringBringsBackTheShippedTemplatesAndRules) {
    const int shipped = templates.count();
    const QString first = templates.rows().front().toMap().value("id").toString();
    andTheListComesBack([&] { templates.remove(first); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return templates.count() == shipped - 1; }, kWaitMs));
    std::vector<core::Automation> rules;
    ASSERT_TRUE(testing::drained(*access));
    ASSERT_EQ(access->automations()->automations(rules), core::StoreStatus::ok);
    ASSERT_FALSE(rules.empty());
    for (const core::Automation& rule : rules) {
        ASSERT_EQ(access->automations()->removeAutomation(rule.id), core::StoreStatus::ok);
    }

    const int rulesReadBefore = automationReloads;
    andTheListComesBack([&] { templates.restoreEverything(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return templates.count() == shipped; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return automationReloads == rulesReadBefore + 1; }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return artifactReloads >= 2; }, kWaitMs));
    std::vector<core::Automation> back;
    ASSERT_TRUE(testing::drained(*access));
    ASSERT_EQ(access->automations()->automations(back), core::StoreStatus::ok);
    EXPECT_EQ(back.size(), rules.size());
}

TEST_F(TemplatesOverThePlugins, APreviewIsRenderedAgainstTheMostRecentTranscribedConversation) {
    const core::Recording older = conversation("Older", "+100", kStarted);
    transcribed(older.id, {{"far", "the older words"}});
    const core::Recording newer = conversation("", "", kStarted + std::chrono::hours(1));
    transcribed(newer.id, {{"near", picture.toStdString()}, {"far", bold.toStdString()}});
    conversation("Untranscribed", "+300", kStarted + std::chrono::hours(2));
    ASSERT_TRUE(testing::drained(*access));

    templates.add();
    templates.setName(QStringLiteral("Try"));
    templates.setSystem(QStringLiteral("Be kind."));
    templates.setBody(QStringLiteral("Party {{party}}: {{transcript}}"));
    QSignalSpy answers(&templates, &ui::TemplatesViewModel::previewChanged);
    templates.askForPreview();
    ASSERT_TRUE(answers.wait(kWaitMs));
    EXPECT_TRUE(templates.previewProblem().isEmpty());
    const QString preview = templates.preview();
    EXPECT_TRUE(preview.startsWith("SYSTEM\n")) << preview.toStdString();
    EXPECT_TRUE(preview.contains("\n\nUSER\nParty : ")) << preview.toStdString();
    EXPECT_TRUE(preview.contains(picture)) << preview.toStdString();
    EXPECT_TRUE(preview.contains(bold)) << preview.toStdString();
    EXPECT_FALSE(preview.contains("older words"));
    EXPECT_TRUE(preview.endsWith("\n\n"));
    EXPECT_TRUE(templates.previewSource().startsWith("Built from the most recent transcribed conversation: no number, "))
        << templates.previewSource().toStdString();
}

TEST_F(TemplatesOverThePlugins, ALiveTemplateIsTriedWithTheLastFarLineToAnswer) {
    const core::Recording call = conversation("Ada", "+100", kStarted);
    std::vector<std::pair<std::string, std::string>> lines;
    for (int at = 1; at <= 8; ++at) {
        lines.emplace_back("near", "near " + std::to_string(at));
    }
    lines.emplace_back("far", "answer me");
    transcribed(call.id, lines);
    ASSERT_TRUE(testing::drained(*access));

    templates.addRealtime();
    templates.setName(QStringLiteral("Live"));
    templates.setBody(QStringLiteral("[{{reply}}]({{conversation}})"));
    QSignalSpy answers(&templates, &ui::TemplatesViewModel::previewChanged);
    templates.askForPreview();
    ASSERT_TRUE(answers.wait(kWaitMs));
    const QString preview = templates.preview();
    const std::string near(core::speakerWord(core::Voice::near, "en"));
    QStringList kept;
    for (int at = 3; at <= 8; ++at) {
        kept << QString::fromStdString(near + ": near " + std::to_string(at));
    }
    EXPECT_TRUE(preview.contains("[answer me](" + kept.join("\n\n") + ")")) << preview.toStdString();
    EXPECT_TRUE(templates.previewSource().startsWith("Built from the most recent transcribed conversation: Ada, "));
}

TEST_F(TemplatesOverThePlugins, AStreamingRecogniserMakesTheLivePrompterPossibleEvenSwitchedOff) {
    struct Case {
        const char* type;
        bool enabled;
        bool live;
    };
    ASSERT_TRUE(http::canStream("deepgram"));
    ASSERT_FALSE(http::canStream("no-such-type"));
    for (const Case& each : {Case{"no-such-type", true, false}, Case{"deepgram", false, true}}) {
        core::ProviderConfig recogniser;
        recogniser.kind = core::ProviderKind::asr;
        recogniser.type = each.type;
        recogniser.name = each.type;
        recogniser.enabled = each.enabled;
        ASSERT_EQ(access->providers()->save(recogniser), core::StoreStatus::ok);
        QSignalSpy recognisers(&templates, &ui::TemplatesViewModel::recognisersChanged);
        // A save reloads the lists as a provider's editor does.
        andTheListComesBack([&] {
            templates.add();
            templates.setName(QString::fromLatin1(each.type));
            templates.save();
        });
        ASSERT_FALSE(recognisers.isEmpty());
        EXPECT_EQ(liveRecogniserHere, each.live) << each.type;
    }
    EXPECT_EQ(templates.recognisers().size(), 1);  // the switched-off one is not offered
}

TEST_F(TemplatesOverThePlugins, AModelSavedElsewhereIsOfferedAfterTheReloadHandedOut) {
    core::ProviderConfig model;
    model.kind = core::ProviderKind::llm;
    model.type = "openai";
    model.name = picture.toStdString();
    ASSERT_EQ(access->providers()->save(model), core::StoreStatus::ok);
    EXPECT_EQ(templates.models().size(), 1);
    QSignalSpy models(&templates, &ui::TemplatesViewModel::modelsChanged);
    reloadTemplates();
    ASSERT_TRUE(models.wait(kWaitMs));
    ASSERT_EQ(templates.models().size(), 2);
    EXPECT_EQ(templates.models()[1].toMap().value("label").toString(), picture);
    EXPECT_EQ(templates.models()[1].toMap().value("id").toString().toStdString(), model.id);
}

TEST_F(TemplatesOverThePlugins, TheDictionariesAndTheRulesAreJoinedAsTheProgramJoinsThem) {
    ui::TaxonomyViewModel taxonomy;
    ui::AutomationsViewModel automations;
    ui::TemplatesViewModel editor;
    RulesParts rules;
    rules.application = QCoreApplication::instance();
    rules.storage = access;
    rules.dictionaries = &vocabulary;
    rules.host = &host;
    rules.taxonomy = &taxonomy;
    rules.automations = &automations;
    rules.instructions = [&editor](std::vector<core::TaxonomyEntry> entries) {
        editor.setInstructionEntries(std::move(entries));
    };
    const std::function<void()> reloadAutomations = wireRules(std::move(rules));
    TemplatesParts parts;
    parts.application = QCoreApplication::instance();
    parts.storage = access;
    parts.templates = &editor;
    parts.reloadAutomations = reloadAutomations;
    wireTemplates(std::move(parts));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return editor.count() > 0 && automations.count() > 0 && !editor.instructions().isEmpty(); }, kWaitMs));
    const int shippedRules = automations.count();

    std::vector<core::Automation> stored;
    ASSERT_TRUE(testing::drained(*access));
    ASSERT_EQ(access->automations()->automations(stored), core::StoreStatus::ok);
    for (const core::Automation& rule : stored) {
        ASSERT_EQ(access->automations()->removeAutomation(rule.id), core::StoreStatus::ok);
    }
    editor.restoreEverything();
    QSignalSpy rulesBack(&automations, &ui::AutomationsViewModel::rowsChanged);
    ASSERT_TRUE(rulesBack.wait(kWaitMs));
    EXPECT_EQ(automations.count(), shippedRules);
    EXPECT_FALSE(automations.prompts().isEmpty());
}

class AGermanProfile : public TemplatesOverThePlugins {
protected:
    AGermanProfile() : TemplatesOverThePlugins("de") {}

    // The language changes as the settings sink changes it: the store first, then the templates.
    void speak(const char* language) {
        access->setContentLanguage(language);
        QSignalSpy rows(&templates, &ui::TemplatesViewModel::rowsChanged);
        templates.setContentLanguage(QString::fromLatin1(language));
        EXPECT_EQ(rows.count(), 1);
    }
};

TEST_F(AGermanProfile, SwitchedToRussianNoShippedTemplateReadsAsEditedButTheOneAPersonEditedDoes) {
    const QVariantList seeded = templates.rows();
    ASSERT_GE(seeded.size(), 2);
    for (const QVariant& row : seeded) {
        EXPECT_FALSE(row.toMap().value("edited").toBool()) << row.toMap().value("code").toString().toStdString();
    }
    const QString editedId = seeded[0].toMap().value("id").toString();
    const QString untouchedId = seeded[1].toMap().value("id").toString();
    const auto germanOf = [&](const QString& id) {
        return core::shippedTemplate(rowWith(seeded, "id", id).value("code").toString().toStdString(), "de");
    };
    ASSERT_TRUE(germanOf(untouchedId));
    const auto russian = core::shippedTemplate(germanOf(untouchedId)->code, "ru");
    ASSERT_TRUE(russian);
    ASSERT_NE(russian->body, germanOf(untouchedId)->body);
    andTheListComesBack([&] {
        templates.edit(editedId);
        templates.setBody(templates.body() + QStringLiteral(" Kurz, bitte."));
        templates.save();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !templates.rowFor(editedId).value("builtIn").toBool(); }, kWaitMs));

    speak("ru");
    for (const QVariant& row : templates.rows()) {
        const QVariantMap fields = row.toMap();
        EXPECT_EQ(fields.value("edited").toBool(), fields.value("id").toString() == editedId)
            << fields.value("code").toString().toStdString();
    }
    // Switched on and off again in Russian, a German template nobody edited stays shipped.
    andTheListComesBack([&] {
        templates.edit(untouchedId);
        templates.setSwitchedOn(!templates.switchedOn());
        templates.save();
    });
    EXPECT_TRUE(templates.rowFor(untouchedId).value("builtIn").toBool());
    EXPECT_FALSE(rowWith(templates.rows(), "id", untouchedId).value("edited").toBool());
    // Its card offers the Russian words.
    templates.edit(untouchedId);
    EXPECT_TRUE(templates.restorable());
    templates.restore();
    EXPECT_EQ(templates.body().toStdString(), russian->body);
    templates.cancel();
    for (const core::PromptTemplate& prompt : stored()) {
        if (prompt.id == editedId.toStdString()) {
            EXPECT_FALSE(prompt.builtIn);
            EXPECT_TRUE(prompt.body.ends_with("Kurz, bitte."));
        } else if (prompt.id == untouchedId.toStdString()) {
            EXPECT_TRUE(prompt.builtIn);
            EXPECT_EQ(prompt.body, germanOf(untouchedId)->body);
        }
    }

    // Asked to, the untouched ones take the Russian words; the edited one keeps its own.
    EXPECT_TRUE(templates.inAnotherLanguage());
    andTheListComesBack([&] { templates.followLanguage(); });
    EXPECT_FALSE(templates.inAnotherLanguage());
    for (const core::PromptTemplate& prompt : stored()) {
        if (prompt.id == editedId.toStdString()) {
            EXPECT_FALSE(prompt.builtIn);
            EXPECT_TRUE(prompt.body.ends_with("Kurz, bitte."));
            continue;
        }
        const auto shipped = core::shippedTemplate(prompt.code, "ru");
        ASSERT_TRUE(shipped) << prompt.code;
        EXPECT_TRUE(prompt.builtIn) << prompt.code;
        EXPECT_EQ(prompt.name, shipped->name) << prompt.code;
        EXPECT_EQ(prompt.system, shipped->system) << prompt.code;
        EXPECT_EQ(prompt.body, shipped->body) << prompt.code;
    }
    for (const QVariant& row : templates.rows()) {
        EXPECT_EQ(row.toMap().value("edited").toBool(), row.toMap().value("id").toString() == editedId);
    }
}

}  // namespace
}  // namespace tovalin::shell
