#include "tovalin/container/plugin_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manifests.h"

#include "tovalin/container/plugin.h"

namespace tovalin::container {
namespace {

using Ids = std::vector<std::string>;

using testing::manifestOf;

class Idle : public IPlugin {
public:
    bool initialize(PluginContext&, std::string&) override { return true; }
};

class Registry : public ::testing::Test {
protected:
    void add(Manifest manifest) { ASSERT_EQ(registry.add(std::move(manifest), nullptr), AddProblem::none); }

    LoadState stateOf(std::string_view id) const { return registry.find(id)->state; }
    const std::string& problemOf(std::string_view id) const { return registry.find(id)->problem; }

    PluginRegistry registry;
};

TEST_F(Registry, AddsOnlyValidAndNewIds) {
    Manifest bad = manifestOf("storage");
    bad.id = "Storage";
    EXPECT_EQ(registry.add(std::move(bad), nullptr), AddProblem::badManifest);
    EXPECT_EQ(registry.add(manifestOf("storage"), nullptr), AddProblem::none);
    EXPECT_EQ(registry.add(manifestOf("storage", {}, {}, {2, 0, 0}), nullptr), AddProblem::duplicateId);
    ASSERT_EQ(registry.entries.size(), 1u);
    EXPECT_EQ(registry.entries[0].manifest.version, (Version{1, 0, 0}));
    EXPECT_EQ(registry.entries[0].state, LoadState::waiting);
    EXPECT_EQ(registry.find("storage"), &registry.entries[0]);
    EXPECT_EQ(registry.find("nobody"), nullptr);
}

TEST_F(Registry, StartsEverythingAfterWhatItRequires) {
    add(manifestOf("tovalin", {"storage", "directory"}));
    add(manifestOf("storage"));
    add(manifestOf("directory", {"storage"}));
    registry.resolve();
    EXPECT_EQ(registry.order, (Ids{"storage", "directory", "tovalin"}));
    for (const Entry& entry : registry.entries) {
        EXPECT_EQ(entry.state, LoadState::ready);
        EXPECT_EQ(entry.problem, "");
    }
}

TEST_F(Registry, StartsSuggestersAfterWhatTheySuggestWhenItCanStart) {
    add(manifestOf("b", {}, {"a"}));
    add(manifestOf("a"));
    registry.resolve();
    EXPECT_EQ(registry.order, (Ids{"a", "b"}));

    ASSERT_TRUE(registry.disable("a"));
    registry.resolve();
    EXPECT_EQ(registry.order, (Ids{"b"}));
    EXPECT_EQ(stateOf("b"), LoadState::ready);
    EXPECT_EQ(stateOf("a"), LoadState::disabled);
}

TEST_F(Registry, MarksRequirementCyclesAndBlocksWhatNeedsThem) {
    add(manifestOf("a", {"b"}));
    add(manifestOf("b", {"a"}));
    add(manifestOf("c", {"a"}));
    registry.resolve();
    EXPECT_EQ(stateOf("a"), LoadState::cycle);
    EXPECT_EQ(stateOf("b"), LoadState::cycle);
    EXPECT_EQ(problemOf("a"), "part of a dependency cycle: a → b → a");
    EXPECT_EQ(problemOf("b"), "part of a dependency cycle: a → b → a");
    EXPECT_EQ(stateOf("c"), LoadState::blocked);
    EXPECT_EQ(problemOf("c"), "requires a, which is cycle");
    EXPECT_EQ(registry.find("c")->heldBackBy, (Ids{"a"}));
    EXPECT_TRUE(registry.order.empty());
}

TEST_F(Registry, SuggestionsAloneFormACycle) {
    add(manifestOf("a", {}, {"b"}));
    add(manifestOf("b", {}, {"a"}));
    registry.resolve();
    EXPECT_EQ(stateOf("a"), LoadState::cycle);
    EXPECT_EQ(stateOf("b"), LoadState::cycle);
}

TEST_F(Registry, ADisabledMemberBreaksTheCycle) {
    add(manifestOf("a", {}, {"b"}));
    add(manifestOf("b", {}, {"a"}));
    ASSERT_TRUE(registry.disable("b"));
    registry.resolve();
    EXPECT_EQ(stateOf("a"), LoadState::ready);
    EXPECT_EQ(stateOf("b"), LoadState::disabled);
    EXPECT_EQ(registry.order, (Ids{"a"}));
}

TEST_F(Registry, ExplainsEveryRequirementThatHoldsAPluginBack) {
    Manifest needsNew = manifestOf("needs-new");
    needsNew.requires_.push_back(Dependency{"old", VersionRange{Version{2, 0, 0}, std::nullopt}});
    Manifest needsOne = manifestOf("needs-one");
    needsOne.requires_.push_back(Dependency{"storage", *parseVersionRange(">=1.0.0 <2.0.0")});
    add(manifestOf("needs-x", {"x"}));
    add(manifestOf("needs-off", {"tovalin"}));
    add(std::move(needsNew));
    add(std::move(needsOne));
    add(manifestOf("tovalin"));
    add(manifestOf("old", {}, {}, {1, 4, 0}));
    add(manifestOf("storage", {}, {}, {2, 1, 0}));
    ASSERT_TRUE(registry.disable("tovalin"));
    registry.resolve();

    EXPECT_EQ(problemOf("needs-x"), "requires x, which is not installed");
    EXPECT_EQ(problemOf("needs-off"), "requires tovalin, which is disabled");
    EXPECT_EQ(problemOf("needs-new"), "requires old >=2.0.0, and this is 1.4.0");
    EXPECT_EQ(problemOf("needs-one"), "requires storage >=1.0.0 <2.0.0, and this is 2.1.0");
    for (const char* id : {"needs-x", "needs-off", "needs-new", "needs-one"}) {
        EXPECT_EQ(stateOf(id), LoadState::blocked) << id;
    }
    EXPECT_EQ(registry.order, (Ids{"old", "storage"}));
}

TEST_F(Registry, BlocksADependentWhoseRequirementIsBlockedLaterInThePass) {
    add(manifestOf("top", {"middle"}));
    add(manifestOf("middle", {"missing"}));
    registry.resolve();
    EXPECT_EQ(stateOf("middle"), LoadState::blocked);
    EXPECT_EQ(stateOf("top"), LoadState::blocked);
    EXPECT_EQ(problemOf("top"), "requires middle, which is blocked");
}

TEST_F(Registry, ResolvingAgainClearsOldJudgementsButNotDisabledOnes) {
    add(manifestOf("a", {"b"}));
    add(manifestOf("b"));
    registry.markFailed("b", "broken");
    ASSERT_TRUE(registry.disable("a"));
    registry.find("a")->problem = "turned off by hand";
    registry.resolve();
    EXPECT_EQ(stateOf("b"), LoadState::ready);
    EXPECT_EQ(problemOf("b"), "");
    EXPECT_EQ(stateOf("a"), LoadState::disabled);
    EXPECT_EQ(problemOf("a"), "turned off by hand");
}

TEST_F(Registry, AFailureBlocksEveryPluginThatRequiresItAtEveryDepth) {
    add(manifestOf("storage"));
    add(manifestOf("directory", {"storage"}));
    add(manifestOf("tovalin", {"directory"}));
    add(manifestOf("fan", {}, {"storage"}));
    add(manifestOf("idle", {"storage"}));
    registry.resolve();
    ASSERT_TRUE(registry.disable("idle"));

    registry.markFailed("storage", "the disk is full");
    EXPECT_EQ(stateOf("storage"), LoadState::failed);
    EXPECT_EQ(problemOf("storage"), "the disk is full");
    EXPECT_EQ(stateOf("directory"), LoadState::blocked);
    EXPECT_EQ(problemOf("directory"), "requires storage, which failed");
    EXPECT_EQ(stateOf("tovalin"), LoadState::blocked);
    EXPECT_EQ(problemOf("tovalin"), "requires directory, which failed");
    EXPECT_EQ(registry.find("tovalin")->heldBackBy, (Ids{"directory"}));
    EXPECT_EQ(stateOf("fan"), LoadState::ready);
    EXPECT_EQ(stateOf("idle"), LoadState::disabled);

    registry.markFailed("nobody", "nothing");
    EXPECT_EQ(registry.entries.size(), 5u);
}

TEST_F(Registry, RequiredPluginsCannotBeDisabledAndOnlyDisabledOnesEnabled) {
    Manifest core = manifestOf("core");
    core.required = true;
    add(std::move(core));
    add(manifestOf("extra"));
    EXPECT_FALSE(registry.disable("core"));
    EXPECT_EQ(stateOf("core"), LoadState::waiting);
    EXPECT_FALSE(registry.enable("extra"));
    EXPECT_FALSE(registry.disable("nobody"));
    EXPECT_FALSE(registry.enable("nobody"));

    ASSERT_TRUE(registry.disable("extra"));
    registry.find("extra")->problem = "left over";
    registry.find("extra")->heldBackBy = {"core"};
    ASSERT_TRUE(registry.enable("extra"));
    EXPECT_EQ(stateOf("extra"), LoadState::waiting);
    EXPECT_EQ(problemOf("extra"), "");
    EXPECT_TRUE(registry.find("extra")->heldBackBy.empty());
}

TEST_F(Registry, AttachGivesCodeOnlyOnce) {
    Idle first;
    Idle second;
    add(manifestOf("a"));
    EXPECT_FALSE(registry.attach("a", nullptr));
    EXPECT_TRUE(registry.attach("a", &first));
    EXPECT_FALSE(registry.attach("a", &second));
    EXPECT_FALSE(registry.attach("nobody", &second));
    EXPECT_EQ(registry.find("a")->plugin, &first);
    EXPECT_EQ(stateOf("a"), LoadState::waiting);
}

TEST_F(Registry, RequirementsReadyAsksForRunningRequirementsInRange) {
    Manifest needsNew = manifestOf("needs-new");
    needsNew.requires_.push_back(Dependency{"storage", VersionRange{Version{2, 0, 0}, std::nullopt}});
    add(manifestOf("storage"));
    add(manifestOf("directory", {"storage"}, {"missing"}));
    add(std::move(needsNew));
    add(manifestOf("orphan", {"missing"}));
    EXPECT_FALSE(registry.requirementsReady("directory"));
    registry.resolve();
    EXPECT_TRUE(registry.requirementsReady("directory"));
    EXPECT_TRUE(registry.requirementsReady("storage"));
    EXPECT_FALSE(registry.requirementsReady("needs-new"));
    EXPECT_FALSE(registry.requirementsReady("orphan"));
    EXPECT_FALSE(registry.requirementsReady("nobody"));
}

TEST_F(Registry, RequirementsComeDeepestFirstAndNeverTheAskedId) {
    add(manifestOf("c", {"b", "x"}));
    add(manifestOf("b", {"a"}));
    add(manifestOf("a"));
    add(manifestOf("d", {"a", "c", "b"}));
    add(manifestOf("p", {"q"}));
    add(manifestOf("q", {"p"}));
    EXPECT_EQ(registry.requirementsOf("c"), (Ids{"a", "b"}));
    EXPECT_EQ(registry.requirementsOf("d"), (Ids{"a", "b", "c"}));
    EXPECT_EQ(registry.requirementsOf("p"), (Ids{"q"}));
    EXPECT_TRUE(registry.requirementsOf("a").empty());
    EXPECT_TRUE(registry.requirementsOf("nobody").empty());
}

TEST_F(Registry, DependentsAndSuggestersAreSortedAndLeaveOutTheAskedId) {
    add(manifestOf("storage"));
    add(manifestOf("zeta", {"storage"}));
    add(manifestOf("alpha", {"zeta"}));
    add(manifestOf("mid", {"alpha"}, {"storage"}));
    add(manifestOf("loop", {"storage"}));
    add(manifestOf("fan", {}, {"storage"}));
    add(manifestOf("bee", {}, {"storage"}));
    add(manifestOf("off", {}, {"storage"}));
    ASSERT_TRUE(registry.disable("off"));
    registry.resolve();
    EXPECT_EQ(registry.dependentsOf("storage"), (Ids{"alpha", "loop", "mid", "zeta"}));
    EXPECT_TRUE(registry.dependentsOf("fan").empty());
    EXPECT_EQ(registry.suggestersOf("storage"), (Ids{"bee", "fan", "mid"}));
    EXPECT_TRUE(registry.suggestersOf("nobody").empty());
}

TEST_F(Registry, DependentsOfACycleAreListedOnce) {
    add(manifestOf("a", {"b"}));
    add(manifestOf("b", {"a"}));
    EXPECT_EQ(registry.dependentsOf("a"), (Ids{"b"}));
}

TEST(LoadStateText, EveryValueHasItsText) {
    EXPECT_EQ(toString(LoadState::waiting), "waiting");
    EXPECT_EQ(toString(LoadState::ready), "ready");
    EXPECT_EQ(toString(LoadState::disabled), "disabled");
    EXPECT_EQ(toString(LoadState::blocked), "blocked");
    EXPECT_EQ(toString(LoadState::cycle), "cycle");
    EXPECT_EQ(toString(LoadState::failed), "failed");
    EXPECT_EQ(toString(static_cast<LoadState>(6)), "unknown");
    EXPECT_EQ(toString(AddProblem::none), "none");
    EXPECT_EQ(toString(AddProblem::badManifest), "bad manifest");
    EXPECT_EQ(toString(AddProblem::duplicateId), "duplicate id");
    EXPECT_EQ(toString(AddProblem::alreadyStarted), "the container has already started");
    EXPECT_EQ(toString(static_cast<AddProblem>(4)), "unknown");
}

}  // namespace
}  // namespace tovalin::container
