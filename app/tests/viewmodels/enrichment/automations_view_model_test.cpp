// The automation rules' view model fed as the shell feeds it, with hooks that keep what leaves.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include "viewmodels/automations_view_model.h"

namespace tovalin::ui {
namespace {

using core::Action;
using core::Automation;
using core::Condition;
using Field = core::ConditionField;
using Op = core::ConditionOp;

const QString picture = QStringLiteral("<img src=http://127.0.0.1:9/x.png>");
const QString bold = QStringLiteral("<b>x</b>");

Automation rule(const char* id, const char* name, int ordinal, Action action, std::vector<Condition> clauses = {}) {
    Automation made;
    made.id = id;
    made.code = std::string("code-") + id;
    made.name = name;
    made.ordinal = ordinal;
    made.action = action;
    made.conditions = std::move(clauses);
    made.createdAt = core::WallTime(std::chrono::microseconds(1'700'000'000'000'000));
    return made;
}

core::TaxonomyEntry word(const char* code, const char* title, bool retired = false) {
    core::TaxonomyEntry entry;
    entry.code = code;
    entry.title = title;
    if (retired) {
        entry.retiredAt = core::WallTime(std::chrono::microseconds(1));
    }
    return entry;
}

core::PromptTemplate prompt(const char* code, const char* name, bool enabled = true) {
    core::PromptTemplate made;
    made.code = code;
    made.name = name;
    made.enabled = enabled;
    return made;
}

QStringList idsOf(const QVariantList& list, const char* key = "id") {
    QStringList ids;
    for (const QVariant& item : list) {
        ids << item.toMap().value(QString::fromLatin1(key)).toString();
    }
    return ids;
}

class AutomationsEditor : public ::testing::Test {
protected:
    void SetUp() override {
        Automation summary = rule("a", "Summaries", 10, Action::generate,
                                  {{Field::direction, Op::is, "in"}, {Field::duration, Op::atLeast, "60"}});
        summary.templateCode = "summary";
        Automation tagging = rule("b", "Tag VIPs", 20, Action::tag, {{Field::tag, Op::present, ""}});
        tagging.tagCode = "vip";
        rules = {summary, tagging, rule("c", "Stop", 20, Action::stop)};
        model.setAutomations(rules);
        model.setPrompts({prompt("summary", "Summary"), prompt("hidden", "Hidden", false), prompt("", "No code")});
        model.setVocabulary({word("sales", "Sales"), word("old", "Old", true)},
                            {word("vip", "VIP"), word("", "No code"), word("untitled", ""), word("gone", "Gone", true)},
                            {word("threat", "Threat")});
        model.setAccounts({{QStringLiteral("acc-1"), QStringLiteral("Office")}, {QStringLiteral("acc-2"), QString()}});
        model.setActions([this](Automation saved) {
            openWhenSaved.push_back(model.editing());
            saved_.push_back(std::move(saved));
        },
                         [this](const QString& id) { removed << id; }, [this] { ++reloads; },
                         [this](std::vector<Automation> together) { savedTogether.push_back(std::move(together)); });
    }

    std::vector<Automation> rules;
    AutomationsViewModel model;
    std::vector<Automation> saved_;
    std::vector<bool> openWhenSaved;
    std::vector<std::vector<Automation>> savedTogether;
    QStringList removed;
    int reloads = 0;
};

TEST_F(AutomationsEditor, TheRowsReadAsSentences) {
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(model.count(), 3);
    const QVariantList rows = model.rows();
    ASSERT_EQ(rows.size(), 3);
    const QVariantMap first = rows.at(0).toMap();
    EXPECT_EQ(first.value(QStringLiteral("id")).toString(), QStringLiteral("a"));
    EXPECT_EQ(first.value(QStringLiteral("code")).toString(), QStringLiteral("code-a"));
    EXPECT_EQ(first.value(QStringLiteral("name")).toString(), QStringLiteral("Summaries"));
    EXPECT_TRUE(first.value(QStringLiteral("enabled")).toBool());
    EXPECT_FALSE(first.value(QStringLiteral("builtIn")).toBool());
    EXPECT_EQ(first.value(QStringLiteral("sentence")).toString(),
              QStringLiteral("If the direction is incoming, and the length in seconds is at least 60, ask a model: Summary"));
    EXPECT_EQ(model.sentenceFor(QStringLiteral("b")), QStringLiteral("If the tags: there is one, put a tag on it: vip"));
    EXPECT_EQ(model.sentenceFor(QStringLiteral("c")), QStringLiteral("stop, and run no more rules"));
    EXPECT_EQ(model.sentenceFor(QStringLiteral("nobody")), QString());
    EXPECT_EQ(model.rowsNow(), rows);
    EXPECT_EQ(model.rowFor(QStringLiteral("b")).size(), 3);
    EXPECT_TRUE(model.rowFor(QStringLiteral("nobody")).isEmpty());
}

TEST_F(AutomationsEditor, ClausesAndActionsReadAsTheirChoicesOrAsWritten) {
    struct Case {
        std::vector<Condition> clauses;
        Action action;
        const char* templateCode;
        QString sentence;
    };
    const Case cases[] = {
        {{}, Action::transcribe, "", QStringLiteral("transcribe it")},
        {{}, Action::generate, "nothing-held", QStringLiteral("ask a model: nothing-held")},
        {{}, Action::generate, "hidden", QStringLiteral("ask a model: Hidden")},
        {{}, Action::generate, "", QStringLiteral("ask a model")},
        {{{Field::tag, Op::present, "vip"}}, Action::stop, "",
         QStringLiteral("If the tags there is one VIP, stop, and run no more rules")},
        // An account since removed shows as written.
        {{{Field::account, Op::is, "acc-9"}, {Field::account, Op::isNot, "acc-2"}}, Action::transcribe, "",
         QStringLiteral("If the account is acc-9, and the account is not acc-2, transcribe it")},
        {{{Field::category, Op::present, "sales"}}, Action::transcribe, "",
         QStringLiteral("If the category there is one Sales, transcribe it")},
        {{{Field::number, Op::contains, "812"}, {Field::source, Op::is, "external"}}, Action::transcribe, "",
         QStringLiteral("If the number contains 812, and where it came from is another application, transcribe it")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence.toStdString());
        Automation made = rule("x", "X", 0, c.action, c.clauses);
        made.templateCode = c.templateCode;
        EXPECT_EQ(model.sentenceOf(made), c.sentence);
    }
}

TEST_F(AutomationsEditor, TheVocabularyOffersEachFieldItsOperatorsValuesAndKind) {
    EXPECT_EQ(idsOf(model.actions()), (QStringList{"transcribe", "generate", "tag", "stop"}));
    EXPECT_EQ(idsOf(model.fields()), (QStringList{"category", "tag", "red_flag", "direction", "account", "duration",
                                                  "number", "language", "hour", "source"}));
    EXPECT_EQ(idsOf(model.operators(), "label"), (QStringList{"is", "is not", "contains", "is at least", "is at most",
                                                              "there is one", "there is none"}));
    EXPECT_EQ(idsOf(model.operatorsFor(QStringLiteral("hour"))), (QStringList{"at_least", "at_most", "is"}));
    EXPECT_EQ(idsOf(model.operatorsFor(QStringLiteral("tag"))), (QStringList{"present", "absent"}));
    EXPECT_EQ(model.operatorsFor(QStringLiteral("weather")).size(), 7);

    EXPECT_EQ(idsOf(model.valuesFor(QStringLiteral("tag"))), (QStringList{"vip", "untitled"}));
    EXPECT_EQ(idsOf(model.valuesFor(QStringLiteral("tag")), "label"), (QStringList{"VIP", "untitled"}));
    EXPECT_EQ(idsOf(model.valuesFor(QStringLiteral("category"))), QStringList{"sales"});
    EXPECT_EQ(idsOf(model.valuesFor(QStringLiteral("direction")), "label"), (QStringList{"incoming", "outgoing"}));
    EXPECT_EQ(idsOf(model.valuesFor(QStringLiteral("source"))), (QStringList{"native", "external"}));
    EXPECT_EQ(idsOf(model.valuesFor(QStringLiteral("account")), "label"), (QStringList{"Office", "acc-2"}));
    EXPECT_TRUE(model.valuesFor(QStringLiteral("weather")).isEmpty());
    EXPECT_TRUE(model.valuesFor(QStringLiteral("hour")).isEmpty());

    struct Kind {
        const char* field;
        const char* op;
        const char* kind;
    };
    const Kind kinds[] = {{"category", "present", "none"}, {"language", "absent", "none"},
                          {"tag", "absent", "choice"},     {"red_flag", "present", "choice"},
                          {"duration", "at_least", "number"}, {"hour", "is", "number"},
                          {"account", "is", "choice"},     {"number", "contains", "text"},
                          {"weather", "is", "text"},       {"language", "is", "text"}};
    for (const Kind& k : kinds) {
        EXPECT_EQ(model.valueKindFor(QString::fromLatin1(k.field), QString::fromLatin1(k.op)), QString::fromLatin1(k.kind))
            << k.field << " " << k.op;
    }
    EXPECT_EQ(AutomationsViewModel::labelForAction(QStringLiteral("dance")), QStringLiteral("ask a model"));
    EXPECT_EQ(AutomationsViewModel::labelForField(QStringLiteral("weather")), QStringLiteral("weather"));
    EXPECT_EQ(AutomationsViewModel::labelForOperator(QStringLiteral("near")), QStringLiteral("near"));
    EXPECT_EQ(idsOf(model.prompts()), QStringList{"summary"});
}

TEST_F(AutomationsEditor, ChangingAClausesFieldKeepsOnlyWhatTheNewFieldOffers) {
    QSignalSpy conditions(&model, &AutomationsViewModel::conditionsChanged);
    QSignalSpy draft(&model, &AutomationsViewModel::draftChanged);
    model.add();
    model.addCondition();
    model.addCondition();
    model.setConditionField(0, QStringLiteral("direction"));
    model.setConditionValue(0, QStringLiteral("in"));
    model.setConditionField(0, QStringLiteral("account"));
    EXPECT_EQ(model.conditions().at(0).toMap(),
              (QVariantMap{{"field", "account"}, {"op", "is"}, {"value", ""}}));

    // "is" is one of the hour's operators, so it stays.
    model.setConditionField(1, QStringLiteral("hour"));
    EXPECT_EQ(model.conditions().at(1).toMap().value(QStringLiteral("op")).toString(), QStringLiteral("is"));
    model.setConditionOperator(1, QStringLiteral("at_least"));
    model.setConditionValue(1, QStringLiteral("9"));
    model.setConditionField(1, QStringLiteral("duration"));
    EXPECT_EQ(model.conditions().at(1).toMap(), (QVariantMap{{"field", "duration"}, {"op", "at_least"}, {"value", ""}}));

    // A category keeps its value from is to present, and the sentence still names it.
    model.setConditionField(0, QStringLiteral("category"));
    model.setConditionValue(0, QStringLiteral("sales"));
    model.setConditionField(0, QStringLiteral("tag"));
    model.setConditionField(0, QStringLiteral("category"));
    EXPECT_EQ(model.conditions().at(0).toMap().value(QStringLiteral("op")).toString(), QStringLiteral("present"));
    model.setConditionOperator(0, QStringLiteral("is"));
    model.setConditionValue(0, QStringLiteral("sales"));
    model.setConditionOperator(0, QStringLiteral("present"));
    EXPECT_EQ(model.valueKindFor(QStringLiteral("category"), QStringLiteral("present")), QStringLiteral("none"));
    model.removeCondition(1);
    EXPECT_EQ(model.sentence(), QStringLiteral("If the category there is one Sales, ask a model"));

    // Places and names that are not there change nothing.
    const int conditionsBefore = conditions.count();
    const int draftBefore = draft.count();
    model.setConditionField(5, QStringLiteral("tag"));
    model.setConditionField(0, QStringLiteral("weather"));
    model.setConditionField(0, QStringLiteral("category"));
    model.setConditionOperator(-1, QStringLiteral("is"));
    model.setConditionOperator(0, QStringLiteral("near"));
    model.setConditionValue(3, QStringLiteral("x"));
    model.setConditionValue(0, QStringLiteral("sales"));
    model.removeCondition(1);
    EXPECT_EQ(conditions.count(), conditionsBefore);
    EXPECT_EQ(draft.count(), draftBefore);
    // Typing a value does not rebuild the clause list.
    model.setConditionValue(0, QStringLiteral("other"));
    EXPECT_EQ(conditions.count(), conditionsBefore);
    EXPECT_EQ(draft.count(), draftBefore + 1);
}

TEST_F(AutomationsEditor, ADraftIsCompleteWithANameAndWhatItsActionNeeds) {
    struct Case {
        QString name;
        QString action;
        QString templateCode;
        QString tagCode;
        bool complete;
    };
    const Case cases[] = {
        {QStringLiteral("Rule"), QStringLiteral("transcribe"), {}, {}, true},
        {QStringLiteral("  "), QStringLiteral("transcribe"), {}, {}, false},
        {QStringLiteral("Rule"), QStringLiteral("generate"), {}, QStringLiteral("vip"), false},
        {QStringLiteral("Rule"), QStringLiteral("generate"), QStringLiteral(" "), {}, true},
        {QStringLiteral("Rule"), QStringLiteral("tag"), {}, QStringLiteral("  "), false},
        {QStringLiteral("Rule"), QStringLiteral("tag"), {}, QStringLiteral("vip"), true},
        {QStringLiteral("Rule"), QStringLiteral("dance"), {}, {}, true},
    };
    for (const Case& c : cases) {
        model.add();
        model.addCondition();
        model.setConditionValue(0, QStringLiteral("sales"));
        model.setName(c.name);
        model.setAction(c.action);
        model.setTemplateCode(c.templateCode);
        model.setTagCode(c.tagCode);
        EXPECT_EQ(model.complete(), c.complete) << c.action.toStdString();
    }
    // An action that is no action keeps the default one.
    EXPECT_EQ(model.asRow().action, Action::generate);
}

TEST_F(AutomationsEditor, ANewRuleTakesTheNextOrdinalAndIsSavedAfterTheCardCloses) {
    model.add();
    EXPECT_TRUE(model.editing());
    EXPECT_EQ(model.editingId(), QString());
    EXPECT_EQ(model.action(), QStringLiteral("generate"));
    EXPECT_TRUE(model.switchedOn());
    model.setName(QStringLiteral("  Night calls "));
    model.setAction(QStringLiteral("tag"));
    model.setTagCode(QStringLiteral(" vip "));
    model.setSwitchedOn(false);
    model.addCondition();
    model.setConditionField(0, QStringLiteral("hour"));
    model.setConditionOperator(0, QStringLiteral("at_least"));
    model.setConditionValue(0, QStringLiteral(" 22 "));
    model.save();
    ASSERT_EQ(saved_.size(), 1u);
    EXPECT_EQ(openWhenSaved, std::vector<bool>{false});
    const Automation& saved = saved_.front();
    EXPECT_EQ(saved.id, "");
    EXPECT_EQ(saved.name, "Night calls");
    EXPECT_EQ(saved.action, Action::tag);
    EXPECT_EQ(saved.tagCode, "vip");
    EXPECT_FALSE(saved.enabled);
    EXPECT_EQ(saved.ordinal, 30);
    EXPECT_EQ(saved.conditions, (std::vector<Condition>{{Field::hour, Op::atLeast, "22"}}));

    AutomationsViewModel empty;
    empty.add();
    EXPECT_EQ(empty.asRow().ordinal, 0);
}

TEST_F(AutomationsEditor, AnEditedRuleKeepsWhatTheCardDoesNotShow) {
    QSignalSpy editing(&model, &AutomationsViewModel::editingChanged);
    model.edit(QStringLiteral("a"));
    EXPECT_EQ(editing.count(), 1);
    EXPECT_EQ(model.editingId(), QStringLiteral("a"));
    EXPECT_EQ(model.name(), QStringLiteral("Summaries"));
    EXPECT_EQ(model.templateCode(), QStringLiteral("summary"));
    EXPECT_EQ(model.conditions().size(), 2);
    // A feed while the card is open keeps what was typed.
    model.setName(QStringLiteral("Long incoming calls"));
    model.setAutomations(rules);
    EXPECT_TRUE(model.editing());
    EXPECT_EQ(model.name(), QStringLiteral("Long incoming calls"));
    model.save();
    ASSERT_EQ(saved_.size(), 1u);
    EXPECT_EQ(saved_.front().id, "a");
    EXPECT_EQ(saved_.front().code, "code-a");
    EXPECT_EQ(saved_.front().ordinal, 10);
    EXPECT_EQ(saved_.front().createdAt, rules.front().createdAt);
    EXPECT_EQ(saved_.front().conditions, rules.front().conditions);
    EXPECT_FALSE(model.editing());
    EXPECT_EQ(model.conditions().size(), 0);
}

TEST_F(AutomationsEditor, SwitchingAndRemovingReachTheHooksOnlyWhenSomethingChanges) {
    model.toggle(QStringLiteral("a"), true);
    model.toggle(QStringLiteral("nobody"), false);
    EXPECT_TRUE(saved_.empty());
    model.toggle(QStringLiteral("a"), false);
    ASSERT_EQ(saved_.size(), 1u);
    EXPECT_FALSE(saved_.front().enabled);
    EXPECT_EQ(saved_.front().name, "Summaries");

    model.edit(QStringLiteral("b"));
    model.remove(QStringLiteral("a"));
    EXPECT_TRUE(model.editing());
    model.remove(QStringLiteral("b"));
    EXPECT_FALSE(model.editing());
    EXPECT_EQ(removed, (QStringList{"a", "b"}));
}

TEST_F(AutomationsEditor, MovingARuleHandsBothOrdinalsOverInOneWrite) {
    model.moveBy(QStringLiteral("a"), -1);
    model.moveBy(QStringLiteral("c"), 1);
    model.moveBy(QStringLiteral("a"), 3);
    model.moveBy(QStringLiteral("nobody"), 1);
    EXPECT_TRUE(savedTogether.empty());

    model.moveBy(QStringLiteral("a"), 1);
    ASSERT_EQ(savedTogether.size(), 1u);
    ASSERT_EQ(savedTogether[0].size(), 2u);
    EXPECT_EQ(savedTogether[0][0].id, "a");
    EXPECT_EQ(savedTogether[0][0].ordinal, 20);
    EXPECT_EQ(savedTogether[0][1].id, "b");
    EXPECT_EQ(savedTogether[0][1].ordinal, 10);
    // Equal ordinals stay equal, so the order does not change.
    model.moveBy(QStringLiteral("c"), -1);
    ASSERT_EQ(savedTogether.size(), 2u);
    EXPECT_EQ(savedTogether[1][0].ordinal, 20);
    EXPECT_EQ(savedTogether[1][1].ordinal, 20);
    EXPECT_TRUE(saved_.empty());

    AutomationsViewModel bare;
    bare.setAutomations(rules);
    bare.setActions({}, {}, {});
    bare.moveBy(QStringLiteral("a"), 1);
    bare.toggle(QStringLiteral("a"), false);
    bare.add();
    bare.setName(QStringLiteral("Rule"));
    bare.setAction(QStringLiteral("stop"));
    bare.save();
    EXPECT_FALSE(bare.editing());
}

TEST_F(AutomationsEditor, FeedsAnnounceWhatTheyChange) {
    QSignalSpy rowsSpy(&model, &AutomationsViewModel::rowsChanged);
    QSignalSpy prompts(&model, &AutomationsViewModel::promptsChanged);
    QSignalSpy conditions(&model, &AutomationsViewModel::conditionsChanged);
    QSignalSpy draft(&model, &AutomationsViewModel::draftChanged);
    model.setAccounts({{QStringLiteral("acc-3"), QStringLiteral("Home")}});
    EXPECT_EQ(conditions.count(), 1);
    EXPECT_EQ(draft.count(), 1);
    EXPECT_EQ(idsOf(model.valuesFor(QStringLiteral("account")), "label"), QStringList{"Home"});
    model.setPrompts({});
    EXPECT_EQ(prompts.count(), 1);
    EXPECT_EQ(rowsSpy.count(), 1);
    model.setRecognisers({});
    model.setModels({});
    EXPECT_EQ(draft.count(), 3);
    model.retranslated();
    EXPECT_EQ(rowsSpy.count(), 2);
    EXPECT_EQ(prompts.count(), 2);
    EXPECT_EQ(draft.count(), 4);
}

TEST_F(AutomationsEditor, OutsideWordsArriveAsTyped) {
    Automation shown = rule("m", "", 0, Action::generate, {{Field::account, Op::is, "acc-m"}});
    shown.name = bold.toStdString();
    shown.templateCode = "markup";
    model.setAutomations({shown});
    model.setPrompts({prompt("markup", picture.toUtf8().constData())});
    model.setAccounts({{QStringLiteral("acc-m"), bold}});
    model.setVocabulary({}, {word("tagged", picture.toUtf8().constData())}, {});
    const QVariantMap row = model.rows().at(0).toMap();
    EXPECT_EQ(row.value(QStringLiteral("name")).toString(), bold);
    EXPECT_EQ(row.value(QStringLiteral("sentence")).toString(),
              QStringLiteral("If the account is ") + bold + QStringLiteral(", ask a model: ") + picture);
    EXPECT_EQ(idsOf(model.prompts(), "label"), QStringList{picture});
    EXPECT_EQ(idsOf(model.valuesFor(QStringLiteral("tag")), "label"), QStringList{picture});
    model.edit(QStringLiteral("m"));
    EXPECT_EQ(model.name(), bold);
    model.setConditionValue(0, picture);
    model.save();
    ASSERT_EQ(saved_.size(), 1u);
    EXPECT_EQ(QString::fromStdString(saved_.front().name), bold);
    EXPECT_EQ(QString::fromStdString(saved_.front().conditions.at(0).value), picture);
}

// A German catalogue made here from a few translations: the labels' tables have the plain class name
// as context, the sentence's pieces and the choices the qualified one, and a translation may reorder.
TEST_F(AutomationsEditor, AGermanCatalogueTranslatesTheLabelsAndReordersTheSentence) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString source = folder.filePath(QStringLiteral("rules_de.ts"));
    const QString catalogue = folder.filePath(QStringLiteral("rules_de.qm"));
    QFile ts(source);
    ASSERT_TRUE(ts.open(QIODevice::WriteOnly));
    ts.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context><name>AutomationsViewModel</name>
<message><source>ask a model</source><translation>ein Modell fragen</translation></message>
<message><source>the direction</source><translation>die Richtung</translation></message>
<message><source>is</source><translation>ist</translation></message>
</context>
<context><name>tovalin::ui::AutomationsViewModel</name>
<message><source>incoming</source><translation>eingehend</translation></message>
<message><source>If %1, %2</source><translation>%2, wenn %1</translation></message>
<message><source>%1: %2</source><translation>%1 → %2</translation></message>
</context>
</TS>
)");
    ts.close();
    QProcess lrelease;
    lrelease.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
                   {source, QStringLiteral("-qm"), catalogue});
    ASSERT_TRUE(lrelease.waitForFinished(60'000));
    ASSERT_EQ(lrelease.exitCode(), 0) << lrelease.readAllStandardError().toStdString();
    QTranslator german;
    ASSERT_TRUE(german.load(catalogue));
    QCoreApplication::installTranslator(&german);
    QSignalSpy rowsSpy(&model, &AutomationsViewModel::rowsChanged);
    model.retranslated();
    const QString sentence = model.rows().at(0).toMap().value(QStringLiteral("sentence")).toString();
    const QString action = model.actions().at(1).toMap().value(QStringLiteral("label")).toString();
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(rowsSpy.count(), 1);
    EXPECT_EQ(action, QStringLiteral("ein Modell fragen"));
    EXPECT_EQ(sentence, QStringLiteral("ein Modell fragen → Summary, wenn die Richtung ist eingehend, and the length "
                                       "in seconds is at least 60"));
    EXPECT_EQ(model.actions().at(1).toMap().value(QStringLiteral("label")).toString(), QStringLiteral("ask a model"));
}

}  // namespace
}  // namespace tovalin::ui
