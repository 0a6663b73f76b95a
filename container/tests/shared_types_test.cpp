// Service and event types keep one identity across libraries that were opened separately, each
// with its own copy of the types' run-time information.

#include <gtest/gtest.h>

#include "plugin_folder.h"
#include "tovalin/container/event_bus.h"
#include "tovalin/container/service_registry.h"

namespace tovalin::container {
namespace {

using Lines = std::vector<std::string>;
using testing::IMarker;
using testing::KitSaid;

// The same members as the shared event, under another name: it must not match.
struct KitSaidElsewhere {
    static constexpr const char* kName = "kit.said";
    std::string from;
};

class SharedTypes : public testing::PluginFolder {
protected:
    void SetUp() override {
        PluginFolder::SetUp();
        installKit("chain-a", PLUGIN_CHAIN_A);
        installKit("chain-b", PLUGIN_CHAIN_B, {"chain-a"});
        ASSERT_EQ(loader.load(plugins, host, {}).loaded, (Lines{"chain-a", "chain-b"}));
    }
};

TEST_F(SharedTypes, AServiceOfferedInOneLibraryIsFoundFromAnotherAndFromTheProgram) {
    ASSERT_EQ(host.start().ready, 2u);
    // chain-b refuses to initialise unless it finds chain-a's marker with its own IMarker.
    EXPECT_EQ(journal.whoDid("ready"), (Lines{"chain-a", "chain-b"}));

    for (const std::string id : {"chain-a", "chain-b"}) {
        auto* marker = static_cast<IMarker*>(host.services.lookUp(id + ".marker", typeid(IMarker), {}));
        ASSERT_NE(marker, nullptr) << id;
        EXPECT_EQ(marker->id(), id);
        EXPECT_EQ(host.services.lookUp(id + ".marker", typeid(testing::IJournal), {}), nullptr);
    }
}

TEST_F(SharedTypes, AnEventPublishedInOneLibraryReachesSubscribersInEveryOther) {
    Lines heardHere;
    const auto here = subscribe<KitSaid>(host.bus, inlineExecutor(),
                                         [&](KitSaid& said) { heardHere.push_back(said.from); });
    int impostors = 0;
    subscribe<KitSaidElsewhere>(host.bus, inlineExecutor(), [&](KitSaidElsewhere&) { ++impostors; });

    ASSERT_EQ(host.start().ready, 2u);
    EXPECT_EQ(heardHere, (Lines{"chain-a", "chain-b"}));
    EXPECT_EQ(impostors, 0);
    const Lines notes = journal.notes();
    for (const char* note : {"chain-a heard chain-a", "chain-b heard chain-a", "chain-a heard chain-b",
                             "chain-b heard chain-b"}) {
        EXPECT_NE(std::find(notes.begin(), notes.end(), note), notes.end()) << note;
    }

    // The program publishes too, and both libraries hear it.
    const KitSaid said{"application"};
    host.bus.dispatch(Trace{KitSaid::kName, 1, "application"}, typeid(KitSaid), &said);
    EXPECT_EQ(journal.whoDid("heard application"), (Lines{"chain-a", "chain-b"}));
    EXPECT_EQ(host.bus.countFor(KitSaid::kName, typeid(KitSaid)), 3u);

    // Leaving, each library takes its subscription with it before its code goes away.
    loader.unload();
    EXPECT_EQ(host.bus.countFor(KitSaid::kName, typeid(KitSaid)), 1u);
    host.bus.unsubscribe(here);
}

}  // namespace
}  // namespace tovalin::container
