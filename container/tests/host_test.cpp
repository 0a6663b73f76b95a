#include "tovalin/container/host.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "manifests.h"
#include "temporary_folder.h"

namespace tovalin::container {
namespace {

using Lines = std::vector<std::string>;

struct Marker {
    std::string owner;
};

struct Changed {
    static constexpr const char* kName = "taxonomy.changed";
};

// Everything the plug-ins and the host did, in order.
struct Story {
    Lines calls;
    Lines logged;
    std::vector<Severity> levels;

    LogFunction log() {
        return [this](Severity severity, std::string_view component, std::string_view message) {
            levels.push_back(severity);
            logged.push_back(std::string(component) + " | " + std::string(message));
        };
    }

    void forget() {
        calls.clear();
        logged.clear();
        levels.clear();
    }

    Lines loggedUnder(std::string_view component) const {
        Lines lines;
        for (const std::string& line : logged) {
            if (line.starts_with(std::string(component) + " | ")) {
                lines.push_back(line.substr(component.size() + 3));
            }
        }
        return lines;
    }
};

// A plug-in whose answers the test chooses; it offers "<id>.marker" when it initialises.
class Scripted : public IPlugin {
public:
    Scripted(Story& story, std::string id) : story_(story), id_(std::move(id)) { marker_.owner = id_; }

    bool initialize(PluginContext& context, std::string& reason) override {
        story_.calls.push_back(id_ + " initialize");
        context.offer<Marker>(id_ + ".marker", {1, 0, 0}, &marker_);
        settingsSeen = context.settings;
        contextSeen = &context;
        reason = initializeReason;
        return initializeAnswer;
    }

    bool ready(PluginContext& context, std::string& reason) override {
        story_.calls.push_back(id_ + " ready");
        EXPECT_EQ(&context, contextSeen) << id_;
        reason = readyReason;
        return readyAnswer;
    }

    void leaving() override {
        ++leavings;
        story_.calls.push_back(id_ + " leaving");
        offeredWhileLeaving.push_back(contextSeen != nullptr &&
                                      contextSeen->services.lookUp(id_ + ".marker", typeid(Marker), {}) !=
                                          nullptr);
    }

    bool initializeAnswer = true;
    std::string initializeReason;
    bool readyAnswer = true;
    std::string readyReason;
    Settings* settingsSeen = nullptr;
    PluginContext* contextSeen = nullptr;
    // At each leaving: whether its marker could still be looked up.
    std::vector<bool> offeredWhileLeaving;
    // Read from other threads.
    std::atomic<int> leavings{0};

private:
    Story& story_;
    std::string id_;
    Marker marker_;
};

using testing::manifestOf;

class Hosting : public ::testing::Test {
protected:
    Scripted& plug(Manifest manifest) {
        const std::string id = manifest.id;
        auto& plugin = plugins.emplace(id, std::make_unique<Scripted>(story, id)).first->second;
        EXPECT_EQ(host.add(std::move(manifest), plugin.get()), AddProblem::none);
        return *plugin;
    }

    bool offers(const std::string& id) const {
        return host.services.lookUp(id + ".marker", typeid(Marker), {}) != nullptr;
    }

    LoadState stateOf(std::string_view id) const { return host.registry.find(id)->state; }
    const std::string& problemOf(std::string_view id) const { return host.registry.find(id)->problem; }

    Story story;
    std::map<std::string, std::unique_ptr<Scripted>> plugins;
    Host host{story.log()};
};

TEST_F(Hosting, StartsInDependencyOrderThenMakesEachReady) {
    plug(manifestOf("tovalin", {"storage", "directory"}));
    plug(manifestOf("storage"));
    plug(manifestOf("directory", {"storage"}));
    const Host::Tally tally = host.start();

    EXPECT_EQ(story.calls, (Lines{"storage initialize", "directory initialize", "tovalin initialize",
                                  "storage ready", "directory ready", "tovalin ready"}));
    EXPECT_EQ(tally.ready, 3u);
    EXPECT_EQ(tally.failed + tally.blocked + tally.cycle + tally.disabled, 0u);
    EXPECT_EQ(story.loggedUnder("container"),
              (Lines{"storage 1.0.0 — ready", "directory 1.0.0 — ready", "tovalin 1.0.0 — ready"}));
    for (const Severity level : story.levels) {
        EXPECT_EQ(level, Severity::info);
    }
    EXPECT_TRUE(offers("storage") && offers("directory") && offers("tovalin"));
}

TEST_F(Hosting, ARefusedInitializeFailsThePluginAndBlocksWhatNeedsIt) {
    plug(manifestOf("storage"));
    plug(manifestOf("directory", {"storage"})).initializeAnswer = false;
    plug(manifestOf("tovalin", {"storage", "directory"}));
    const Host::Tally tally = host.start();

    EXPECT_EQ(story.calls, (Lines{"storage initialize", "directory initialize", "storage ready"}));
    EXPECT_EQ(stateOf("directory"), LoadState::failed);
    EXPECT_EQ(problemOf("directory"), "would not initialise");
    EXPECT_EQ(stateOf("tovalin"), LoadState::blocked);
    EXPECT_EQ(problemOf("tovalin"), "requires directory, which failed");
    EXPECT_FALSE(offers("directory"));
    EXPECT_EQ(tally.ready, 1u);
    EXPECT_EQ(tally.failed, 1u);
    EXPECT_EQ(tally.blocked, 1u);
    EXPECT_EQ(story.loggedUnder("container"),
              (Lines{"storage 1.0.0 — ready", "directory 1.0.0 — failed: would not initialise",
                     "tovalin 1.0.0 — blocked: requires directory, which failed",
                     "directory 1.0.0 — failed: would not initialise",
                     "tovalin 1.0.0 — blocked: requires directory, which failed"}));
    for (const Severity level : story.levels) {
        EXPECT_EQ(level, Severity::warning);
    }

    host.leave();
    EXPECT_EQ(story.calls.back(), "storage leaving");
    EXPECT_EQ(std::count(story.calls.begin(), story.calls.end(), "directory leaving"), 0);
}

TEST_F(Hosting, ARefusedReadyLeavesBeforeItsOffersGoAndBlocksAnInitialisedDependent) {
    Scripted& storage = plug(manifestOf("storage"));
    storage.readyAnswer = false;
    storage.readyReason = "the disk is gone";
    plug(manifestOf("directory", {"storage"}));
    plug(manifestOf("free"));
    const Host::Tally tally = host.start();

    EXPECT_EQ(story.calls, (Lines{"storage initialize", "directory initialize", "free initialize",
                                  "storage ready", "storage leaving", "free ready"}));
    EXPECT_EQ(problemOf("storage"), "the disk is gone");
    EXPECT_EQ(stateOf("directory"), LoadState::blocked);
    EXPECT_FALSE(offers("storage"));
    EXPECT_TRUE(offers("directory"));
    EXPECT_EQ(tally.ready, 1u);

    host.leave();
    EXPECT_EQ(Lines(story.calls.end() - 2, story.calls.end()), (Lines{"free leaving", "directory leaving"}));
    EXPECT_FALSE(offers("directory"));
}

TEST_F(Hosting, APluginWithoutCodeFailsAtStart) {
    ASSERT_EQ(host.add(manifestOf("ghost"), nullptr), AddProblem::none);
    plug(manifestOf("needs-ghost", {"ghost"}));
    const Host::Tally tally = host.start();
    EXPECT_EQ(problemOf("ghost"), "no code behind the manifest");
    EXPECT_EQ(problemOf("needs-ghost"), "requires ghost, which failed");
    EXPECT_EQ(tally.failed, 1u);
    EXPECT_EQ(tally.blocked, 1u);
    EXPECT_TRUE(story.calls.empty());
}

TEST_F(Hosting, CyclesAreCountedAndNeverStarted) {
    plug(manifestOf("a", {"b"}));
    plug(manifestOf("b", {"a"}));
    const Host::Tally tally = host.start();
    EXPECT_EQ(tally.cycle, 2u);
    EXPECT_TRUE(story.calls.empty());
}

TEST_F(Hosting, DescribesEveryPluginBeforeStartInRegistrationOrder) {
    plug(manifestOf("b", {"a"}));
    plug(manifestOf("a"));
    EXPECT_EQ(host.describe(), (Lines{"b 1.0.0 — waiting", "a 1.0.0 — waiting"}));
}

TEST_F(Hosting, DisableWorksOnlyBeforeStart) {
    plug(manifestOf("a"));
    plug(manifestOf("b"));
    EXPECT_TRUE(host.disable("a"));
    host.start();
    EXPECT_FALSE(host.disable("b"));
    EXPECT_EQ(stateOf("a"), LoadState::disabled);
    EXPECT_EQ(stateOf("b"), LoadState::ready);
    EXPECT_EQ(story.calls, (Lines{"b initialize", "b ready"}));
}

TEST_F(Hosting, WritesOneTraceLinePerDispatchUntilItLeaves) {
    host.start();
    const Marker event{"x"};
    const Changed changed;
    subscribe<Changed>(host.bus, inlineExecutor(), [](Changed&) {});
    host.bus.dispatch(Trace{"taxonomy.changed", 1, "taxonomy"}, typeid(Changed), &changed);
    host.bus.dispatch(Trace{"recording.finished", 2, "application"}, typeid(Marker), &event);
    EXPECT_EQ(story.loggedUnder("bus"),
              (Lines{"taxonomy.changed v1 from taxonomy to 1 subscriber(s), #1",
                     "recording.finished v2 from application to 0 subscriber(s), #2"}));
    EXPECT_EQ(story.levels.back(), Severity::trace);
    host.leave();
    host.bus.dispatch(Trace{"recording.finished", 2, "application"}, typeid(Marker), &event);
    EXPECT_EQ(story.loggedUnder("bus").size(), 2u);
}

TEST_F(Hosting, ActivatingARunningPluginChangesNothing) {
    plug(manifestOf("a"));
    host.start();
    const Host::LiveChange change = host.activate("a");
    EXPECT_TRUE(change.changed.empty());
    EXPECT_EQ(change.problem, "");
    EXPECT_EQ(story.calls, (Lines{"a initialize", "a ready"}));
}

TEST_F(Hosting, ActivationExplainsWhyItCannotStart) {
    ASSERT_EQ(host.add(manifestOf("ghost"), nullptr), AddProblem::none);
    plug(manifestOf("p", {"q"}));
    plug(manifestOf("q", {"p"}));
    plug(manifestOf("needs-off", {"off"}));
    plug(manifestOf("off"));
    Scripted& broken = plug(manifestOf("broken"));
    broken.initializeAnswer = false;
    ASSERT_TRUE(host.disable("off"));
    host.start();
    ASSERT_EQ(host.add(manifestOf("late-ghost"), nullptr), AddProblem::none);
    ASSERT_TRUE(host.registry.find("ghost")->problem == "no code behind the manifest");

    EXPECT_EQ(host.activate("nobody").problem, "there is no plugin called nobody");
    EXPECT_EQ(host.activate("late-ghost").problem, "there is no code behind its manifest");
    EXPECT_EQ(host.activate("p").problem, "part of a dependency cycle: p → q → p");
    EXPECT_EQ(host.activate("broken").problem, "would not initialise");
    host.registry.find("broken")->problem.clear();
    EXPECT_EQ(host.activate("broken").problem, "it did not start");
    EXPECT_EQ(host.activate("needs-off").problem, "something it needs is not running");
    EXPECT_EQ(stateOf("needs-off"), LoadState::blocked);
}

// Beside each English sentence, the code an interface words it by and the id the words name; a plug-in's
// own words carry no code and stand as they came.
TEST_F(Hosting, EachProblemCarriesTheCodeAnInterfaceWordsItByAndTheIdItNames) {
    plug(manifestOf("directory")).initializeAnswer = false;
    plug(manifestOf("tovalin", {"directory"}));
    plug(manifestOf("needs-absent", {"absent"}));
    plug(manifestOf("off"));
    plug(manifestOf("needs-off", {"off"}));
    Scripted& lazy = plug(manifestOf("lazy"));
    lazy.readyAnswer = false;
    lazy.readyReason = "too early";
    ASSERT_TRUE(host.disable("off"));
    host.start();
    ASSERT_EQ(host.add(manifestOf("late-ghost"), nullptr), AddProblem::none);

    struct Told {
        std::string what;
        ProblemCode code;
        Lines arguments;
    };
    const auto ofEntry = [&](const char* id) {
        const Entry* entry = host.registry.find(id);
        return Told{id, entry->problemCode, entry->problemArguments};
    };
    const auto ofActivation = [&](const char* id) {
        const Host::LiveChange change = host.activate(id);
        return Told{std::string("activating ") + id, change.problemCode, change.problemArguments};
    };
    const std::vector<std::tuple<Told, ProblemCode, Lines>> cases = {
        {ofEntry("directory"), ProblemCode::wouldNotStart, {}},
        {ofEntry("tovalin"), ProblemCode::requirementFailed, {"directory"}},
        {ofEntry("needs-absent"), ProblemCode::requirementMissing, {"absent"}},
        {ofEntry("needs-off"), ProblemCode::requirementNotRunning, {"off"}},
        {ofEntry("lazy"), ProblemCode::none, {}},
        {ofActivation("nobody"), ProblemCode::noSuchPlugin, {"nobody"}},
        {ofActivation("late-ghost"), ProblemCode::wouldNotStart, {}},
        {ofActivation("tovalin"), ProblemCode::requirementFailed, {"directory"}},
    };
    for (const auto& [told, code, arguments] : cases) {
        EXPECT_EQ(told.code, code) << told.what;
        EXPECT_EQ(told.arguments, arguments) << told.what;
    }
    EXPECT_EQ(problemOf("lazy"), "too early");
}

TEST_F(Hosting, ActivatingAPluginBlockedByADisabledRequirementStartsItAndWakesItsSuggesters) {
    plug(manifestOf("storage"));
    plug(manifestOf("blf", {"storage"}));
    plug(manifestOf("fan", {}, {"blf"}));
    Scripted& grumpy = plug(manifestOf("grumpy", {}, {"blf"}));
    plug(manifestOf("off-fan", {}, {"blf"}));
    ASSERT_TRUE(host.disable("storage"));
    ASSERT_TRUE(host.disable("off-fan"));
    host.start();
    ASSERT_EQ(stateOf("blf"), LoadState::blocked);
    story.forget();
    grumpy.readyAnswer = false;
    grumpy.readyReason = "no room";

    Host::LiveChange change = host.activate("storage");
    EXPECT_EQ(change.changed, (Lines{"storage"}));
    EXPECT_EQ(change.problem, "");
    change = host.activate("blf");
    EXPECT_EQ(change.changed, (Lines{"blf"}));
    EXPECT_EQ(change.problem, "");
    EXPECT_EQ(stateOf("blf"), LoadState::ready);
    EXPECT_EQ(problemOf("blf"), "");
    EXPECT_TRUE(host.registry.find("blf")->heldBackBy.empty());
    EXPECT_EQ(story.calls, (Lines{"storage initialize", "storage ready", "blf initialize", "blf ready",
                                  "fan ready", "grumpy ready"}));
    EXPECT_EQ(story.loggedUnder("container"),
              (Lines{"storage is on", "grumpy could not take up blf: no room", "blf is on"}));
    EXPECT_EQ(story.levels, (std::vector<Severity>{Severity::info, Severity::warning, Severity::info}));
    EXPECT_EQ(stateOf("grumpy"), LoadState::ready);
    EXPECT_TRUE(offers("blf"));
}

TEST_F(Hosting, ActivationThatThePluginRefusesFailsIt) {
    plug(manifestOf("a"));
    Scripted& shy = plug(manifestOf("shy"));
    Scripted& lazy = plug(manifestOf("lazy"));
    ASSERT_TRUE(host.disable("shy"));
    ASSERT_TRUE(host.disable("lazy"));
    host.start();
    story.calls.clear();

    shy.initializeAnswer = false;
    EXPECT_EQ(host.activate("shy").problem, "it would not initialise");
    EXPECT_EQ(problemOf("shy"), "would not initialise");
    EXPECT_EQ(stateOf("shy"), LoadState::failed);

    lazy.readyAnswer = false;
    lazy.readyReason = "too early";
    EXPECT_EQ(host.activate("lazy").problem, "too early");
    EXPECT_EQ(problemOf("lazy"), "too early");
    EXPECT_EQ(story.calls, (Lines{"shy initialize", "lazy initialize", "lazy ready", "lazy leaving"}));
    EXPECT_FALSE(offers("shy"));
    EXPECT_FALSE(offers("lazy"));

    host.leave();
    EXPECT_EQ(story.calls.back(), "a leaving");
    EXPECT_EQ(std::count(story.calls.begin(), story.calls.end(), "lazy leaving"), 1);
}

TEST_F(Hosting, APluginAddedAfterStartWaitsUntilItIsTurnedOn) {
    plug(manifestOf("a"));
    host.start();
    plug(manifestOf("late", {"a"}));
    EXPECT_EQ(stateOf("late"), LoadState::waiting);
    EXPECT_EQ(host.activate("late").changed, (Lines{"late"}));
    EXPECT_EQ(story.calls, (Lines{"a initialize", "a ready", "late initialize", "late ready"}));
    host.leave();
    EXPECT_EQ(Lines(story.calls.end() - 2, story.calls.end()), (Lines{"late leaving", "a leaving"}));
}

TEST_F(Hosting, DeactivatingTurnsOffDependentsLastStartedFirst) {
    plug(manifestOf("a"));
    plug(manifestOf("b", {"a"}));
    plug(manifestOf("c", {"b"}));
    plug(manifestOf("other"));
    host.start();
    story.forget();

    const Host::LiveChange change = host.deactivate("a");
    EXPECT_EQ(change.changed, (Lines{"c", "b", "a"}));
    EXPECT_EQ(change.problem, "");
    EXPECT_EQ(story.calls, (Lines{"c leaving", "b leaving", "a leaving"}));
    EXPECT_EQ(story.loggedUnder("container"), (Lines{"off: c b a"}));
    for (const char* id : {"a", "b", "c"}) {
        EXPECT_EQ(stateOf(id), LoadState::disabled);
        EXPECT_FALSE(offers(id));
    }
    EXPECT_TRUE(offers("other"));

    EXPECT_TRUE(host.deactivate("a").changed.empty());
    EXPECT_EQ(host.deactivate("a").problem, "");
    host.leave();
    EXPECT_EQ(story.calls, (Lines{"c leaving", "b leaving", "a leaving", "other leaving"}));

    // Turned on again in the order that the plug-ins list uses.
    EXPECT_EQ(host.registry.requirementsOf("c"), (Lines{"a", "b"}));
}

TEST_F(Hosting, RequiredPluginsAndUnknownIdsAreNotTurnedOff) {
    Manifest core = manifestOf("core");
    core.required = true;
    plug(std::move(core));
    host.start();
    EXPECT_EQ(host.deactivate("core").problem, "it cannot be turned off");
    EXPECT_EQ(host.deactivate("nobody").problem, "there is no plugin called nobody");
    EXPECT_EQ(stateOf("core"), LoadState::ready);
}

TEST_F(Hosting, TurnedOffPluginsCanBeTurnedOnAgain) {
    plug(manifestOf("a"));
    host.start();
    ASSERT_EQ(host.deactivate("a").changed, (Lines{"a"}));
    EXPECT_EQ(host.activate("a").changed, (Lines{"a"}));
    EXPECT_TRUE(offers("a"));
    EXPECT_EQ(story.calls, (Lines{"a initialize", "a ready", "a leaving", "a initialize", "a ready"}));
}

TEST_F(Hosting, LeavesOnceInReverseStartOrder) {
    plug(manifestOf("b", {"a"}));
    plug(manifestOf("a"));
    host.start();
    host.leave();
    host.leave();
    EXPECT_EQ(story.calls,
              (Lines{"a initialize", "b initialize", "a ready", "b ready", "b leaving", "a leaving"}));
    EXPECT_TRUE(host.services.offered().empty());
}

// However a plug-in leaves, its offers are gone first: another thread looking one up meanwhile finds
// nothing, rather than an object the plug-in is taking down.
TEST(HostOffers, AreWithdrawnBeforeTheirPluginLeaves) {
    const std::vector<std::pair<const char*, std::function<void(Host&, Scripted&)>>> ways = {
        {"turned off",
         [](Host& host, Scripted&) {
             host.start();
             host.deactivate("a");
         }},
        {"the host leaves",
         [](Host& host, Scripted&) {
             host.start();
             host.leave();
         }},
        {"not ready at the start",
         [](Host& host, Scripted& plugin) {
             plugin.readyAnswer = false;
             host.start();
         }},
        {"not ready when turned on again",
         [](Host& host, Scripted& plugin) {
             host.start();
             host.deactivate("a");
             plugin.readyAnswer = false;
             host.activate("a");
         }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        Story story;
        Scripted plugin(story, "a");
        Host host(story.log());
        ASSERT_EQ(host.add(manifestOf("a"), &plugin), AddProblem::none);
        leave(host, plugin);
        ASSERT_FALSE(plugin.offeredWhileLeaving.empty());
        EXPECT_EQ(plugin.offeredWhileLeaving, std::vector<bool>(plugin.offeredWhileLeaving.size(), false));
    }
}

// Turned off while another thread calls into one of its offers, a plug-in leaves only once that call is
// over; a use begun after the switch finds nothing.
TEST(HostOffers, UsedOnAnotherThreadKeepTheirPluginFromLeavingUntilTheUseIsOver) {
    Story story;
    Scripted plugin(story, "a");
    Host host(story.log());
    ASSERT_EQ(host.add(manifestOf("a"), &plugin), AddProblem::none);
    host.start();
    const auto within = [](const std::function<bool()>& holds, std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!holds() && std::chrono::steady_clock::now() < until) {
            std::this_thread::yield();
        }
        return holds();
    };
    std::atomic<bool> inUse{false};
    std::atomic<bool> switching{false};
    std::atomic<bool> leftWhileInUse{false};
    std::thread user([&] {
        (void)host.services.use<Marker>("a.marker", [&](Marker& marker) {
            inUse = true;
            // Long enough after the switch begins for a leaving that does not wait for the use to show.
            (void)within([&] { return switching.load(); }, std::chrono::seconds(10));
            leftWhileInUse =
                within([&] { return plugin.leavings.load() > 0; }, std::chrono::milliseconds(300));
            EXPECT_EQ(marker.owner, "a");
        });
    });
    ASSERT_TRUE(within([&] { return inUse.load(); }, std::chrono::seconds(10)));
    switching = true;
    EXPECT_EQ(host.deactivate("a").changed, Lines{"a"});
    user.join();
    EXPECT_FALSE(leftWhileInUse.load());
    EXPECT_EQ(plugin.leavings.load(), 1);
    EXPECT_FALSE(
        host.services.use<Marker>("a.marker", [](Marker&) { ADD_FAILURE() << "used once withdrawn"; }));
}

TEST(HostLifetime, DestroyingAHostLeavesUnlessItAlreadyLeft) {
    Story story;
    Scripted plugin(story, "a");
    {
        Host host(story.log());
        ASSERT_EQ(host.add(manifestOf("a"), &plugin), AddProblem::none);
        host.start();
    }
    EXPECT_EQ(story.calls, (Lines{"a initialize", "a ready", "a leaving"}));
    {
        Host host(story.log());
        ASSERT_EQ(host.add(manifestOf("a"), &plugin), AddProblem::none);
        host.start();
        host.leave();
    }
    EXPECT_EQ(std::count(story.calls.begin(), story.calls.end(), "a leaving"), 2);
}

TEST(HostLifetime, AHostWithoutLogOrSettingsStillStarts) {
    Story story;
    Scripted plugin(story, "a");
    Host host(nullptr);
    ASSERT_EQ(host.add(manifestOf("a"), &plugin), AddProblem::none);
    EXPECT_EQ(host.start().ready, 1u);
    EXPECT_EQ(host.settings, nullptr);
    EXPECT_EQ(host.settingsStatus, SettingsStatus::notFound);
    EXPECT_EQ(plugin.settingsSeen, nullptr);
}

class HostWithSettings : public testing::TemporaryFolder {
protected:
    Story story;
};

TEST_F(HostWithSettings, AppliesTheDisabledListAtStart) {
    writeFile(folder / "settings.json",
              R"({"schemaVersion": 3, "sections": {"@container": {"disabled": ["b", "core", "nobody"]}}})");
    Scripted a(story, "a");
    Scripted b(story, "b");
    Scripted core(story, "core");
    Host host(story.log(), folder / "settings.json", noProtection(), "");
    EXPECT_EQ(host.settingsStatus, SettingsStatus::ok);
    Manifest coreManifest = manifestOf("core");
    coreManifest.required = true;
    ASSERT_EQ(host.add(manifestOf("a"), &a), AddProblem::none);
    ASSERT_EQ(host.add(manifestOf("b"), &b), AddProblem::none);
    ASSERT_EQ(host.add(std::move(coreManifest), &core), AddProblem::none);
    const Host::Tally tally = host.start();
    EXPECT_EQ(tally.ready, 2u);
    EXPECT_EQ(tally.disabled, 1u);
    EXPECT_EQ(host.registry.find("b")->state, LoadState::disabled);
    EXPECT_EQ(a.settingsSeen, host.settings.get());
    EXPECT_NE(a.settingsSeen, nullptr);
}

TEST_F(HostWithSettings, TakesUpAnOlderDocumentAsTheOlderOwnersSection) {
    const std::string older = R"({"schemaVersion": 2, "accounts": []})";
    writeFile(folder / "settings.json", older);
    Host host(story.log(), folder / "settings.json", noProtection(), "didazuro");
    EXPECT_EQ(host.settingsStatus, SettingsStatus::ok);
    EXPECT_EQ(host.settings->section("didazuro"), older);

    Host plain(story.log(), folder / "settings.json", noProtection(), "");
    EXPECT_EQ(plain.settingsStatus, SettingsStatus::malformed);
    EXPECT_TRUE(plain.settings->owners().empty());

    Host missing(story.log(), folder / "elsewhere.json", noProtection(), "didazuro");
    EXPECT_EQ(missing.settingsStatus, SettingsStatus::notFound);
    EXPECT_NE(missing.settings, nullptr);
}

TEST(SeverityText, EveryValueHasItsText) {
    EXPECT_EQ(toString(Severity::error), "error");
    EXPECT_EQ(toString(Severity::warning), "warning");
    EXPECT_EQ(toString(Severity::info), "info");
    EXPECT_EQ(toString(Severity::trace), "trace");
    EXPECT_EQ(toString(static_cast<Severity>(4)), "unknown");
}

}  // namespace
}  // namespace tovalin::container
