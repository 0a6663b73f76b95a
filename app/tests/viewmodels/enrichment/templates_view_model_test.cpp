// The prompt templates' view model fed as the shell feeds it, with hooks that keep what leaves.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "tovalin/core/processing/prompt_render.h"
#include "viewmodels/templates_view_model.h"

namespace tovalin::ui {
namespace {

using core::ArtifactKind;
using core::PromptTemplate;

const QString picture = QStringLiteral("<img src=http://127.0.0.1:9/x.png>");
const QString bold = QStringLiteral("<b>x</b>");

PromptTemplate prompt(const char* id, const char* name, int position, ArtifactKind kind = ArtifactKind::summary) {
    PromptTemplate made;
    made.id = id;
    made.name = name;
    made.position = position;
    made.kind = kind;
    made.body = "{{transcript}}";
    return made;
}

core::TaxonomyEntry instruction(const char* code, const char* title, bool retired = false) {
    core::TaxonomyEntry entry;
    entry.kind = core::TaxonomyKind::instruction;
    entry.code = code;
    entry.title = title;
    if (retired) {
        entry.retiredAt = core::WallTime(std::chrono::microseconds(1));
    }
    return entry;
}

core::ProviderConfig provider(const char* id, const char* type, const char* name, const char* model,
                              bool enabled = true) {
    core::ProviderConfig made;
    made.id = id;
    made.type = type;
    made.name = name;
    made.model = model;
    made.enabled = enabled;
    return made;
}

QStringList column(const QVariantList& list, const char* key) {
    QStringList values;
    for (const QVariant& item : list) {
        values << item.toMap().value(QString::fromLatin1(key)).toString();
    }
    return values;
}

PromptTemplate firstShipped() { return core::shippedTemplates("en").front(); }

class TemplatesEditor : public ::testing::Test {
protected:
    void SetUp() override {
        held = {prompt("a", "Summary", 3), prompt("b", "Action items", 7, ArtifactKind::actionItems),
                prompt("live", "Prompter", 0, ArtifactKind::realtime)};
        model.setTemplates(held);
        model.setActions([this](PromptTemplate row) { saved.push_back(std::move(row)); },
                         [this](const QString& id) { removed << id; },
                         [this](PromptTemplate row) { previewed.push_back(std::move(row)); },
                         [this] { ++reloads; }, [this] { ++restores; },
                         [this](TemplatesViewModel::Positions pairs) { orders.push_back(std::move(pairs)); });
    }

    TemplatesViewModel model;
    std::vector<PromptTemplate> held;
    std::vector<PromptTemplate> saved;
    QStringList removed;
    std::vector<PromptTemplate> previewed;
    int reloads = 0;
    int restores = 0;
    std::vector<TemplatesViewModel::Positions> orders;
};

TEST(TemplatesViewModelAlone, EmptyListsNoHooksAndNoMoves) {
    TemplatesViewModel model;
    EXPECT_TRUE(model.rows().isEmpty());
    EXPECT_TRUE(model.realtimeRows().isEmpty());
    EXPECT_EQ(model.count(), 0);
    EXPECT_FALSE(model.editing());
    model.add();
    model.setName(QStringLiteral("Mine"));
    model.save();  // no hook: the card closes, nothing is kept
    EXPECT_FALSE(model.editing());
    model.move(QStringLiteral("x"), 1);
    QSignalSpy previews(&model, &TemplatesViewModel::previewChanged);
    model.askForPreview();
    EXPECT_EQ(previews.count(), 0);
}

TEST_F(TemplatesEditor, TheLiveTemplateIsListedApartAndCounted) {
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(column(model.rows(), "id"), (QStringList{"a", "b"}));
    EXPECT_EQ(column(model.realtimeRows(), "id"), (QStringList{"live"}));
    EXPECT_EQ(model.count(), 3);
    const QVariantMap row = model.rows().front().toMap();
    EXPECT_EQ(row.value("kind").toString(), "summary");
    EXPECT_EQ(row.value("kindLabel").toString(), "Summary");
    EXPECT_EQ(row.value("shapeLabel").toString(), "A paragraph");
    EXPECT_FALSE(row.value("edited").toBool());
    EXPECT_EQ(model.rowFor(QStringLiteral("b")).value("name").toString(), "Action items");
    EXPECT_TRUE(model.rowFor(QStringLiteral("nobody")).isEmpty());
}

TEST_F(TemplatesEditor, MovesAreOneStepWithinTheGroup) {
    struct Case {
        const char* id;
        int delta;
        std::vector<std::string> order;  // empty: the hook is not called
    };
    const Case cases[] = {{"a", 5, {"b", "a"}},
                          {"b", -3, {"b", "a"}},
                          {"a", -1, {}},
                          {"b", 1, {}},
                          {"live", 1, {}},
                          {"a", 0, {}},
                          {"nobody", 1, {}}};
    for (const Case& each : cases) {
        orders.clear();
        model.move(QString::fromLatin1(each.id), each.delta);
        if (each.order.empty()) {
            EXPECT_TRUE(orders.empty()) << each.id << " " << each.delta;
            continue;
        }
        ASSERT_EQ(orders.size(), 1U) << each.id;
        ASSERT_EQ(orders.front().size(), each.order.size());
        for (std::size_t at = 0; at < each.order.size(); ++at) {
            EXPECT_EQ(orders.front()[at].first, each.order[at]);
            EXPECT_EQ(orders.front()[at].second, static_cast<int>(at));
        }
    }
}

TEST_F(TemplatesEditor, NewTemplatesGoLastInTheirGroupAndHeldOnesKeepTheirPlace) {
    model.add();
    EXPECT_EQ(model.body(), "{{transcript}}");
    model.setName(QStringLiteral("  Mine  "));
    model.save();
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved.back().name, "Mine");
    EXPECT_EQ(saved.back().position, 8);
    EXPECT_TRUE(saved.back().id.empty());
    EXPECT_FALSE(model.editing());

    model.setTemplates({prompt("a", "Summary", 3)});
    model.addRealtime();
    EXPECT_EQ(model.kind(), "realtime");
    EXPECT_EQ(model.body(), "{{reply}}");
    EXPECT_TRUE(model.realtimeNear());
    EXPECT_EQ(model.turnPolicy(), "provider");
    EXPECT_EQ(model.policy(), "interface");
    EXPECT_EQ(model.shape(), "plain");
    EXPECT_TRUE(model.switchedOn());
    EXPECT_TRUE(model.realtime());
    model.setName(QStringLiteral("Live"));
    model.save();
    EXPECT_EQ(saved.back().position, 0);
    EXPECT_EQ(saved.back().realtimeMode, core::RealtimeMode::prompt);

    model.edit(QStringLiteral("a"));
    model.setBody(QStringLiteral("{{transcript}} again"));
    model.save();
    EXPECT_EQ(saved.back().id, "a");
    EXPECT_EQ(saved.back().position, 3);
}

TEST_F(TemplatesEditor, ADraftWhoseTemplateWentSavesAsNew) {
    model.edit(QStringLiteral("b"));
    EXPECT_EQ(model.editingId(), "b");
    model.setTemplates({prompt("a", "Summary", 3)});
    EXPECT_TRUE(model.editing());
    model.save();
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_TRUE(saved.back().id.empty());
    EXPECT_EQ(saved.back().position, 0);
    EXPECT_EQ(saved.back().kind, ArtifactKind::actionItems);
}

TEST_F(TemplatesEditor, ParamsAreReadAsPairsAndWrittenBack) {
    model.add();
    model.setParams(QStringLiteral("temperature = 0.2\n=x\n   =y\ntop_p=\n\n"));
    const PromptTemplate row = model.asRow();
    const std::vector<std::pair<std::string, std::string>> expected{{"temperature", "0.2"}, {"top_p", ""}};
    EXPECT_EQ(row.params, expected);
    PromptTemplate stored = prompt("p", "Params", 1);
    stored.params = expected;
    model.setTemplates({stored});
    model.edit(QStringLiteral("p"));
    EXPECT_EQ(model.params(), "temperature = 0.2\ntop_p = ");
}

TEST_F(TemplatesEditor, CompletenessAndTheRefusalOfUnknownPlaceholders) {
    model.add();
    model.setName(QStringLiteral("Mine"));
    EXPECT_TRUE(model.complete());
    for (const char* body : {"", "   \n  "}) {
        model.setBody(QString::fromLatin1(body));
        EXPECT_FALSE(model.complete()) << body;
    }
    model.setBody(QStringLiteral("{{transcript}} {{foo}} {{bar}}"));
    EXPECT_EQ(model.refusal(), "There is no such placeholder as {{foo}}. What there is, is under the box.");
    EXPECT_FALSE(model.complete());
    model.save();
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(model.editing());

    model.addRealtime();
    model.setName(QStringLiteral("Subtitles"));
    model.setBody(QString());
    EXPECT_TRUE(model.complete());
    EXPECT_FALSE(model.asksAModel());
    model.setBody(QStringLiteral(" \n\t"));
    EXPECT_FALSE(model.asksAModel());
    model.save();
    EXPECT_EQ(saved.back().realtimeMode, core::RealtimeMode::subtitles);
}

TEST_F(TemplatesEditor, SettersEmitOnlyOnChangeAndTheContentLanguageIgnoresEmptyAndSame) {
    model.add();
    QSignalSpy draft(&model, &TemplatesViewModel::draftChanged);
    QSignalSpy rows(&model, &TemplatesViewModel::rowsChanged);
    model.setName(QStringLiteral("x"));
    model.setName(QStringLiteral("x"));
    model.setSwitchedOn(true);
    EXPECT_EQ(draft.count(), 1);
    model.setContentLanguage(QString());
    model.setContentLanguage(QStringLiteral("en"));
    EXPECT_EQ(draft.count(), 1);
    EXPECT_EQ(rows.count(), 0);
    model.setContentLanguage(QStringLiteral("de"));
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(model.shippedIn(), "de");
}

TEST_F(TemplatesEditor, RemovingClosesTheCardOnlyForItsTemplate) {
    model.edit(QStringLiteral("a"));
    model.remove(QStringLiteral("b"));
    EXPECT_TRUE(model.editing());
    model.remove(QStringLiteral("a"));
    EXPECT_FALSE(model.editing());
    EXPECT_EQ(removed, (QStringList{"b", "a"}));
    model.edit(QStringLiteral("a"));
    model.restoreEverything();
    EXPECT_FALSE(model.editing());
    EXPECT_EQ(restores, 1);
}

TEST_F(TemplatesEditor, AShippedTemplateIsDuplicatedEditedAndRestored) {
    PromptTemplate shipped = firstShipped();
    shipped.id = "s";
    shipped.builtIn = true;
    PromptTemplate reshaped = shipped;
    reshaped.id = "r";
    reshaped.shape = shipped.shape == core::AnswerShape::json ? core::AnswerShape::plain : core::AnswerShape::json;
    model.setTemplates({shipped, reshaped});
    const QVariantList rows = model.rowsOfKind(shipped.kind == ArtifactKind::realtime);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows[0].toMap().value("edited").toBool());
    EXPECT_TRUE(rows[1].toMap().value("edited").toBool());
    model.edit(QStringLiteral("r"));
    EXPECT_FALSE(model.restorable());

    model.edit(QStringLiteral("s"));
    EXPECT_TRUE(model.builtIn());
    model.setBody(QStringLiteral("{{transcript}} changed"));
    EXPECT_TRUE(model.restorable());
    QSignalSpy draft(&model, &TemplatesViewModel::draftChanged);
    model.restore();
    EXPECT_EQ(draft.count(), 1);
    EXPECT_EQ(model.body().toStdString(), shipped.body);
    EXPECT_FALSE(model.restorable());

    const QString name = model.name();
    model.duplicate();
    EXPECT_TRUE(model.editing());
    EXPECT_TRUE(model.editingId().isEmpty());
    EXPECT_FALSE(model.builtIn());
    EXPECT_EQ(model.name(), name + " (a copy)");
    EXPECT_EQ(model.asRow().code, "");
    draft.clear();
    model.restore();  // no code any more
    EXPECT_EQ(draft.count(), 0);
}

TEST_F(TemplatesEditor, KindShapeAndPolicyTables) {
    const QVariantList kinds = model.kinds();
    ASSERT_EQ(kinds.size(), 12);
    EXPECT_EQ(kinds.front().toMap().value("id").toString(), "summary");
    EXPECT_EQ(kinds.back().toMap().value("id").toString(), "custom");
    EXPECT_FALSE(column(kinds, "id").contains("realtime"));
    EXPECT_EQ(TemplatesViewModel::labelForKind("realtime"), "A live prompter");
    EXPECT_EQ(TemplatesViewModel::labelForKind("nonsense"), "Something of your own");
    EXPECT_EQ(TemplatesViewModel::labelForShape(bold), bold);
    EXPECT_EQ(TemplatesViewModel::labelForPolicy("nonsense"), "Whatever was spoken");
    EXPECT_EQ(column(model.policies(), "id"), (QStringList{"as_spoken", "interface", "fixed"}));
    EXPECT_EQ(column(model.turnPolicies(), "label"),
              (QStringList{"The recogniser decides", "After a pause", "Only when I ask"}));
    EXPECT_EQ(model.shapes().size(), 8);
    EXPECT_TRUE(model.placeholders().contains("{{transcript}}"));
    EXPECT_TRUE(model.placeholders().contains("{{reply}}"));
}

TEST_F(TemplatesEditor, TheDictionaryWordsAShapeAndOffersTheOtherInstructions) {
    model.setInstructionEntries({instruction("shape-list", "Checklist"), instruction("shape-plain", "Prose"),
                                 instruction("polite", "Be polite"), instruction("old", "Old", true),
                                 instruction("shape-qa", "Answers", true)});
    model.add();
    model.setShape(QStringLiteral("list"));
    EXPECT_EQ(model.shapeInstructionTitle(), "Checklist");
    EXPECT_EQ(model.shapeTitle("list"), "Checklist");
    EXPECT_EQ(model.shapeTitle("qa"), "Answers");  // retired, still names its shape
    EXPECT_EQ(model.shapes()[1].toMap().value("label").toString(), "Checklist");
    EXPECT_EQ(column(model.instructions(), "id"), (QStringList{"shape-plain", "polite"}));

    model.setInstructionEntries({instruction("shape-list", "")});
    EXPECT_EQ(model.shapeTitle("list"), "A list of things to do");
    EXPECT_TRUE(model.shapeInstructionTitle().isEmpty());

    PromptTemplate listed = prompt("l", "Listed", 1);
    listed.shape = core::AnswerShape::list;
    model.setTemplates({listed});
    model.setInstructionEntries({instruction("shape-list", "Checklist")});
    EXPECT_EQ(model.rows().front().toMap().value("shapeLabel").toString(), "Checklist");
}

TEST_F(TemplatesEditor, InstructionsAreTickedOnceInTheOrderTicked) {
    model.setInstructionEntries({instruction("a", "A"), instruction("b", "B")});
    model.add();
    QSignalSpy draft(&model, &TemplatesViewModel::draftChanged);
    model.toggleInstruction("a", true);
    model.toggleInstruction("a", true);
    EXPECT_EQ(draft.count(), 1);
    model.toggleInstruction("b", true);
    model.toggleInstruction("a", false);
    model.toggleInstruction("a", true);
    EXPECT_EQ(model.instructionCodes(), (QStringList{"b", "a"}));
    EXPECT_EQ(model.asRow().instructions, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(column(model.instructions(), "chosen"), (QStringList{"true", "true"}));
}

TEST_F(TemplatesEditor, ProvidersOfferDefaultAndTheSwitchedOnOnes) {
    EXPECT_EQ(column(model.models(), "id"), (QStringList{""}));
    EXPECT_EQ(column(model.recognisers(), "label"), (QStringList{"Default"}));
    model.setModels({provider("m1", "openai", "", "gpt-x"), provider("m2", "openai", "Named", "m"),
                     provider("m3", "openai", "Off", "m", false)});
    model.setRecognisers({provider("r1", "whisper", "", "large"), provider("r2", "deepgram", "Off", "n", false)});
    EXPECT_EQ(column(model.models(), "label"), (QStringList{"Default", "gpt-x", "Named"}));
    EXPECT_EQ(column(model.recognisers(), "label"), (QStringList{"Default", "whisper"}));
}

TEST_F(TemplatesEditor, ThePreviewSendsEvenAnIncompleteDraftAndShowsTheAnswerAsGiven) {
    model.add();
    model.setBody(QStringLiteral("{{nonsense}}"));
    model.askForPreview();
    ASSERT_EQ(previewed.size(), 1U);
    EXPECT_EQ(previewed.front().body, "{{nonsense}}");
    QSignalSpy previews(&model, &TemplatesViewModel::previewChanged);
    model.setPreview(picture, bold, picture + bold);
    EXPECT_EQ(previews.count(), 1);
    EXPECT_EQ(model.preview(), picture);
    EXPECT_EQ(model.previewProblem(), bold);
    EXPECT_EQ(model.previewSource(), picture + bold);
    model.cancel();
    EXPECT_TRUE(model.preview().isEmpty());
    EXPECT_TRUE(model.previewProblem().isEmpty());
    EXPECT_EQ(model.previewSource(), picture + bold);
}

TEST_F(TemplatesEditor, OutsideTextIsKeptAsTyped) {
    PromptTemplate odd = prompt("o", "", 1);
    odd.name = picture.toStdString();
    PromptTemplate odder = prompt("p", "", 2);
    odder.name = bold.toStdString();
    model.setTemplates({odd, odder});
    EXPECT_EQ(column(model.rows(), "name"), (QStringList{picture, bold}));
    model.edit(QStringLiteral("o"));
    EXPECT_EQ(model.name(), picture);
}

TEST_F(TemplatesEditor, OpeningEmitsEditingThenDraftThenPreview) {
    QStringList order;
    // Gone with this body, so what the tear-down still delivers finds nothing of it.
    QObject watcher;
    QObject::connect(&model, &TemplatesViewModel::editingChanged, &watcher, [&] { order << "editing"; });
    QObject::connect(&model, &TemplatesViewModel::draftChanged, &watcher, [&] { order << "draft"; });
    QObject::connect(&model, &TemplatesViewModel::previewChanged, &watcher, [&] { order << "preview"; });
    model.edit(QStringLiteral("a"));
    EXPECT_EQ(order, (QStringList{"editing", "draft", "preview"}));
    order.clear();
    model.edit(QStringLiteral("nobody"));
    EXPECT_TRUE(order.isEmpty());
    EXPECT_EQ(model.editingId(), "a");
}

}  // namespace
}  // namespace tovalin::ui
