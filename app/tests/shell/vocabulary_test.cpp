// The dictionary store the shell hands out: without the taxonomy plug-in it answers "unavailable"
// with empty lists; it follows the real plug-in, opened by the container from a plug-in directory,
// as it is switched off and on, without being made again.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <typeinfo>

#include "enrichment_fixture.h"
#include "tovalin/core/processing/no_dictionaries.h"
#include "vocabulary.h"

namespace tovalin::ui {
namespace {

using core::StoreStatus;
using core::TaxonomyKind;

TEST(NoDictionariesStore, EveryOperationIsUnavailableAndEmptiesWhatItFills) {
    core::NoDictionaries none;
    std::vector<core::TaxonomyEntry> entries(2);
    std::vector<std::string> codes(1, "x");
    std::vector<core::RecordingTag> tags(1);
    std::vector<core::RedFlagHit> flags(1);
    bool retired = true;
    core::TaxonomyEntry entry;
    entry.code = "kept";
    core::RedFlagHit flag;
    EXPECT_EQ(none.entries(TaxonomyKind::category, true, entries), StoreStatus::unavailable);
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(none.removeEntry("id", retired), StoreStatus::unavailable);
    EXPECT_FALSE(retired);
    EXPECT_EQ(none.usedCodes(TaxonomyKind::tag, codes), StoreStatus::unavailable);
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(none.tags("r", tags), StoreStatus::unavailable);
    EXPECT_TRUE(tags.empty());
    EXPECT_EQ(none.redFlags("r", flags), StoreStatus::unavailable);
    EXPECT_TRUE(flags.empty());
    EXPECT_EQ(none.entry(TaxonomyKind::category, "c", entry), StoreStatus::unavailable);
    EXPECT_EQ(entry.code, "kept");
    EXPECT_EQ(none.save(entry), StoreStatus::unavailable);
    EXPECT_EQ(none.retireEntry("id", true), StoreStatus::unavailable);
    EXPECT_EQ(none.restoreShippedTaxonomy(), StoreStatus::unavailable);
    EXPECT_EQ(none.setTag("r", core::RecordingTag{}), StoreStatus::unavailable);
    EXPECT_EQ(none.clearTag("r", "c"), StoreStatus::unavailable);
    EXPECT_EQ(none.clearTagsFrom("r", "t"), StoreStatus::unavailable);
    EXPECT_EQ(none.saveRedFlag(flag), StoreStatus::unavailable);
    EXPECT_EQ(none.dismissRedFlag("id", true), StoreStatus::unavailable);
    EXPECT_EQ(none.clearRedFlagsFrom("r", "t"), StoreStatus::unavailable);
}

TEST(VocabularyStore, AStoreOfAnotherTypeUnderTheNameIsNotUsed) {
    container::ServiceRegistry services;
    int somethingElse = 0;
    ASSERT_TRUE(services.record({"taxonomy.store", {1, 0, 0}, "impostor"}, typeid(int), &somethingElse));
    Vocabulary vocabulary(services);
    std::vector<core::TaxonomyEntry> entries(1);
    bool retired = true;
    EXPECT_EQ(vocabulary.entries(TaxonomyKind::category, false, entries), StoreStatus::unavailable);
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(vocabulary.removeEntry("id", retired), StoreStatus::unavailable);
    EXPECT_FALSE(retired);
}

// The storage plug-in on a fresh file and the taxonomy plug-in from a copy of the build's plug-in
// directory, started by the container.
class VocabularyOverTheTaxonomyPlugin : public shell::testing::OverThePlugins {
protected:
    void SetUp() override { startWith({"taxonomy"}); }

    std::size_t categories(StoreStatus& status) {
        std::vector<core::TaxonomyEntry> entries;
        status = vocabulary.entries(TaxonomyKind::category, false, entries);
        return entries.size();
    }
};

TEST_F(VocabularyOverTheTaxonomyPlugin, FollowsThePluginOffAndOnWithoutBeingMadeAgain) {
    StoreStatus status = StoreStatus::failed;
    EXPECT_GT(categories(status), 0u);
    EXPECT_EQ(status, StoreStatus::ok);

    ASSERT_TRUE(host.deactivate("taxonomy").problem.empty());
    EXPECT_EQ(categories(status), 0u);
    EXPECT_EQ(status, StoreStatus::unavailable);

    ASSERT_TRUE(host.activate("taxonomy").problem.empty());
    EXPECT_GT(categories(status), 0u);
    EXPECT_EQ(status, StoreStatus::ok);
}

}  // namespace
}  // namespace tovalin::ui
