// The dictionaries' view model fed as the shell feeds it, with hooks that keep what leaves.
#include <gtest/gtest.h>

#include <chrono>

#include <QSignalSpy>

#include "viewmodels/taxonomy_view_model.h"

namespace tovalin::ui {
namespace {

using Kind = core::TaxonomyKind;
using core::TaxonomyEntry;

const QString picture = QStringLiteral("<img src=http://127.0.0.1:9/x.png>");
const QString bold = QStringLiteral("<b>x</b>");
const QString codeRule =
    QStringLiteral("A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.");
const QString takenCode = QStringLiteral("Another entry in this list already answers to that code.");

const core::WallTime longAgo = core::WallTime(std::chrono::microseconds(1'600'000'000'000'000));

TaxonomyEntry entry(const char* id, Kind kind, const char* code, const char* title) {
    TaxonomyEntry made;
    made.id = id;
    made.kind = kind;
    made.code = code;
    made.title = title;
    made.colour = "#123456";
    made.ordinal = 7;
    return made;
}

// What the hooks were handed, in order.
struct Hooks {
    std::vector<TaxonomyEntry> saved;
    QStringList removed;
    int reloads = 0;
    int restores = 0;
    // Whether the card was still open when the save hook ran.
    std::vector<bool> openWhenSaved;
};

class TaxonomyEditor : public ::testing::Test {
protected:
    void SetUp() override {
        TaxonomyEntry retiredSales = entry("c2", Kind::category, "old-sales", "Old sales");
        retiredSales.retiredAt = longAgo;
        TaxonomyEntry shipped = entry("t1", Kind::tag, "vip", "VIP");
        shipped.builtIn = true;
        shipped.description = "A caller who matters";
        TaxonomyEntry retiredTag = entry("t2", Kind::tag, "gone", "Gone");
        retiredTag.retiredAt = longAgo;
        TaxonomyEntry silentFlag = entry("r1", Kind::redFlag, "threat", "Threat");
        TaxonomyEntry loudFlag = entry("r2", Kind::redFlag, "threat", "Threat again");
        loudFlag.severity = core::Severity::high;
        TaxonomyEntry coloured = entry("c3", Kind::category, "support", "Support");
        coloured.severity = core::Severity::low;
        all = {entry("c1", Kind::category, "sales", "Sales"), retiredSales, coloured, shipped, retiredTag,
               silentFlag, loudFlag, entry("i1", Kind::instruction, "shape-list", "A list")};
        model.setEntries(all, {QStringLiteral("sales"), QStringLiteral("old-sales")}, {QStringLiteral("vip")},
                         {QStringLiteral("threat")});
        model.setActions(
            [this](TaxonomyEntry saved) {
                hooks.openWhenSaved.push_back(model.editing());
                hooks.saved.push_back(std::move(saved));
            },
            [this](const QString& id) { hooks.removed << id; }, [this] { ++hooks.reloads; },
            [this] { ++hooks.restores; });
    }

    QStringList codesOf(const QVariantList& rows) const {
        QStringList codes;
        for (const QVariant& row : rows) {
            codes << row.toMap().value(QStringLiteral("code")).toString();
        }
        return codes;
    }

    std::vector<TaxonomyEntry> all;
    TaxonomyViewModel model;
    Hooks hooks;
};

TEST_F(TaxonomyEditor, InstallingTheHooksAsksForTheListsOnce) {
    EXPECT_EQ(hooks.reloads, 1);
    TaxonomyViewModel bare;
    bare.setActions({}, {}, {}, {});
    bare.save();
    bare.restoreEverything();
    EXPECT_FALSE(bare.editing());
}

TEST_F(TaxonomyEditor, RetiredEntriesHideUntilAskedForYetStillNameTheirCodes) {
    QSignalSpy rows(&model, &TaxonomyViewModel::rowsChanged);
    EXPECT_EQ(codesOf(model.categories()), (QStringList{"sales", "support"}));
    EXPECT_EQ(codesOf(model.tags()), QStringList{"vip"});
    EXPECT_EQ(codesOf(model.redFlags()), (QStringList{"threat", "threat"}));
    EXPECT_EQ(codesOf(model.instructions()), QStringList{"shape-list"});
    EXPECT_EQ(model.count(), 8);
    EXPECT_EQ(model.titleOf(QStringLiteral("category"), QStringLiteral("old-sales")), QStringLiteral("Old sales"));
    EXPECT_EQ(model.categoryTitle(QStringLiteral("old-sales")), QStringLiteral("Old sales"));

    model.setShowRetired(true);
    model.setShowRetired(true);
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(codesOf(model.categories()), (QStringList{"sales", "old-sales", "support"}));
    EXPECT_EQ(codesOf(model.rowsNow(QStringLiteral("tag"))), (QStringList{"vip", "gone"}));
    EXPECT_EQ(codesOf(model.rowsNow(QStringLiteral("nonsense"))), codesOf(model.categories()));

    const QVariantMap oldSales = model.categories().at(1).toMap();
    EXPECT_EQ(oldSales.value(QStringLiteral("id")).toString(), QStringLiteral("c2"));
    EXPECT_EQ(oldSales.value(QStringLiteral("kind")).toString(), QStringLiteral("category"));
    EXPECT_EQ(oldSales.value(QStringLiteral("title")).toString(), QStringLiteral("Old sales"));
    EXPECT_TRUE(oldSales.value(QStringLiteral("retired")).toBool());
    EXPECT_TRUE(oldSales.value(QStringLiteral("used")).toBool());
    EXPECT_FALSE(oldSales.value(QStringLiteral("builtIn")).toBool());
    // A category fed with a severity shows it; instructions are never in use.
    EXPECT_EQ(model.categories().at(2).toMap().value(QStringLiteral("severity")).toString(), QStringLiteral("low"));
    EXPECT_FALSE(model.instructions().at(0).toMap().value(QStringLiteral("used")).toBool());
    EXPECT_TRUE(model.tags().at(0).toMap().value(QStringLiteral("builtIn")).toBool());
}

TEST_F(TaxonomyEditor, TitlesAndSeveritiesAreLookedUpByKindAndCode) {
    EXPECT_EQ(model.titleOf(QStringLiteral("tag"), QStringLiteral("vip")), QStringLiteral("VIP"));
    EXPECT_EQ(model.titleOf(QStringLiteral("tag"), QStringLiteral("sales")), QStringLiteral("sales"));
    EXPECT_EQ(model.titleOf(QStringLiteral("no-kind"), QStringLiteral("vip")), QStringLiteral("vip"));
    EXPECT_EQ(model.titleOf(QStringLiteral("red_flag"), QStringLiteral("threat")), QStringLiteral("Threat"));
    // The first red flag of the code has no severity, so the second one answers.
    EXPECT_EQ(model.severityOf(QStringLiteral("threat")), QStringLiteral("high"));
    EXPECT_EQ(model.severityOf(QStringLiteral("vip")), QString());
    EXPECT_EQ(model.severityOf(QStringLiteral("nothing")), QString());
    EXPECT_EQ(model.rowFor(QStringLiteral("t1")).value(QStringLiteral("used")).toBool(), true);
    EXPECT_EQ(model.rowFor(QStringLiteral("t1")).size(), 6);
    EXPECT_TRUE(model.rowFor(QStringLiteral("nobody")).isEmpty());
}

TEST_F(TaxonomyEditor, ADraftIsRefusedForABadCodeOrOneTheListAlreadyHas) {
    struct Case {
        const char* kind;
        QString code;
        QString refusal;
    };
    const Case cases[] = {
        {"category", QStringLiteral("-sales"), codeRule},
        {"category", QStringLiteral("sales-"), codeRule},
        {"category", QStringLiteral("Sales"), codeRule},
        {"category", QString(65, QLatin1Char('a')), codeRule},
        {"category", QString(64, QLatin1Char('a')), QString()},
        {"category", QStringLiteral("card-number-read-aloud"), QString()},
        {"category", QStringLiteral(" a--b "), QString()},
        // A retired tag still holds its code; another kind may use it.
        {"tag", QStringLiteral("gone"), takenCode},
        {"category", QStringLiteral("gone"), QString()},
        {"category", QStringLiteral("old-sales"), takenCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        model.add(QString::fromLatin1(c.kind));
        model.setCode(c.code);
        model.setTitle(QStringLiteral("A title"));
        EXPECT_EQ(model.refusal(), c.refusal);
        EXPECT_EQ(model.complete(), c.refusal.isEmpty());
    }
}

TEST_F(TaxonomyEditor, ABlankTitleIsNoRefusalYetNothingIsSaved) {
    model.add(QStringLiteral("tag"));
    model.setCode(QStringLiteral("fine"));
    model.setTitle(QStringLiteral("   "));
    EXPECT_EQ(model.refusal(), QString());
    EXPECT_TRUE(model.complete());
    model.save();
    EXPECT_TRUE(model.editing());
    EXPECT_TRUE(hooks.saved.empty());
}

TEST_F(TaxonomyEditor, ReopeningAnEntryKeepsItsOwnCodeAndSavesItWholeAfterClosing) {
    QSignalSpy editing(&model, &TaxonomyViewModel::editingChanged);
    QSignalSpy draft(&model, &TaxonomyViewModel::draftChanged);
    model.edit(QStringLiteral("c1"));
    EXPECT_EQ(editing.count(), 1);
    EXPECT_EQ(draft.count(), 1);
    EXPECT_EQ(model.editingId(), QStringLiteral("c1"));
    EXPECT_EQ(model.editingKind(), QStringLiteral("category"));
    EXPECT_EQ(model.severity(), QStringLiteral("medium"));
    EXPECT_EQ(model.refusal(), QString());
    model.setTitle(QStringLiteral("  Selling  "));
    model.setTitle(QStringLiteral("  Selling  "));
    EXPECT_EQ(draft.count(), 2);
    model.save();
    ASSERT_EQ(hooks.saved.size(), 1u);
    EXPECT_EQ(hooks.openWhenSaved, std::vector<bool>{false});
    const TaxonomyEntry& saved = hooks.saved.front();
    EXPECT_EQ(saved.id, "c1");
    EXPECT_EQ(saved.code, "sales");
    EXPECT_EQ(saved.title, "Selling");
    EXPECT_EQ(saved.colour, "#123456");
    EXPECT_EQ(saved.ordinal, 7);
    EXPECT_FALSE(model.editing());
    EXPECT_EQ(model.editingId(), QString());
    EXPECT_EQ(model.editingKind(), QString());
    EXPECT_EQ(model.title(), QString());
}

TEST_F(TaxonomyEditor, AShippedEntryBecomesTheUsersOwnOnlyWhenItsWordsChange) {
    model.edit(QStringLiteral("t1"));
    EXPECT_TRUE(model.builtIn());
    model.setTitle(QStringLiteral("  VIP "));
    EXPECT_TRUE(model.asRow().builtIn);
    model.setDescription(QStringLiteral("A caller who counts"));
    EXPECT_FALSE(model.asRow().builtIn);
}

TEST_F(TaxonomyEditor, RetiringKeepsTheFirstMomentAndUntickingTakesItAway) {
    model.edit(QStringLiteral("t2"));
    EXPECT_TRUE(model.retired());
    EXPECT_EQ(model.asRow().retiredAt, longAgo);
    model.setRetired(false);
    EXPECT_FALSE(model.asRow().retiredAt.has_value());

    model.edit(QStringLiteral("t1"));
    const auto before = std::chrono::system_clock::now();
    model.setRetired(true);
    const auto retiredAt = model.asRow().retiredAt;
    ASSERT_TRUE(retiredAt.has_value());
    EXPECT_GE(*retiredAt + std::chrono::microseconds(1), before);
}

TEST_F(TaxonomyEditor, OnlyRedFlagsKeepASeverity) {
    model.edit(QStringLiteral("c3"));
    EXPECT_EQ(model.severity(), QStringLiteral("low"));
    EXPECT_FALSE(model.asRow().severity.has_value());

    model.edit(QStringLiteral("r1"));
    EXPECT_EQ(model.severity(), QStringLiteral("medium"));
    model.setSeverity(QStringLiteral("high"));
    EXPECT_EQ(model.asRow().severity, core::Severity::high);
    model.setSeverity(QStringLiteral("dreadful"));
    EXPECT_EQ(model.severity(), QStringLiteral("dreadful"));
    EXPECT_FALSE(model.asRow().severity.has_value());
}

TEST_F(TaxonomyEditor, ACodeInUseIsLockedAndCannotBeRenamed) {
    model.add(QStringLiteral("category"));
    model.setCode(QStringLiteral("sales"));
    EXPECT_FALSE(model.codeLocked());

    model.edit(QStringLiteral("c3"));
    EXPECT_FALSE(model.codeLocked());
    model.setCode(QStringLiteral("helpdesk"));
    EXPECT_EQ(model.asRow().code, "helpdesk");

    model.edit(QStringLiteral("c1"));
    EXPECT_TRUE(model.codeLocked());
    model.setCode(QStringLiteral("selling"));
    model.save();
    ASSERT_EQ(hooks.saved.size(), 1u);
    EXPECT_EQ(hooks.saved.front().code, "sales");

    // The lock follows the codes in use as they are fed again, and the card keeps what was typed.
    model.edit(QStringLiteral("c1"));
    model.setCode(QStringLiteral("selling"));
    model.setEntries(all, {}, {}, {});
    EXPECT_FALSE(model.codeLocked());
    EXPECT_EQ(model.code(), QStringLiteral("selling"));
    EXPECT_EQ(model.asRow().code, "selling");
}

TEST_F(TaxonomyEditor, RemovingAndRestoringCloseTheCardFirst) {
    model.edit(QStringLiteral("c1"));
    model.remove(QStringLiteral("t1"));
    EXPECT_TRUE(model.editing());
    model.remove(QStringLiteral("c1"));
    EXPECT_FALSE(model.editing());
    EXPECT_EQ(hooks.removed, (QStringList{"t1", "c1"}));

    model.add(QStringLiteral("no-kind"));
    EXPECT_EQ(model.editingKind(), QStringLiteral("category"));
    model.restoreEverything();
    EXPECT_FALSE(model.editing());
    EXPECT_EQ(hooks.restores, 1);
    model.edit(QStringLiteral("nobody"));
    EXPECT_FALSE(model.editing());
}

TEST_F(TaxonomyEditor, OutsideWordsArriveAsTyped) {
    TaxonomyEntry shown = entry("x1", Kind::tag, "markup", "");
    shown.title = picture.toStdString();
    shown.description = bold.toStdString();
    model.setEntries({shown}, {}, {}, {});
    const QVariantMap row = model.tags().at(0).toMap();
    EXPECT_EQ(row.value(QStringLiteral("title")).toString(), picture);
    EXPECT_EQ(row.value(QStringLiteral("description")).toString(), bold);
    EXPECT_EQ(model.titleOf(QStringLiteral("tag"), QStringLiteral("markup")), picture);
    EXPECT_EQ(TaxonomyViewModel::titleFor(QStringLiteral("markup"), bold, true), bold);
    EXPECT_EQ(TaxonomyViewModel::descriptionFor(QStringLiteral("markup"), picture, false), picture);

    model.add(QStringLiteral("tag"));
    model.setCode(QStringLiteral("typed"));
    model.setTitle(bold);
    model.setDescription(picture);
    model.save();
    ASSERT_EQ(hooks.saved.size(), 1u);
    EXPECT_EQ(QString::fromStdString(hooks.saved.front().title), bold);
    EXPECT_EQ(QString::fromStdString(hooks.saved.front().description), picture);
    EXPECT_EQ(hooks.saved.front().id, "");
    EXPECT_EQ(hooks.saved.front().kind, Kind::tag);
}

}  // namespace
}  // namespace tovalin::ui
