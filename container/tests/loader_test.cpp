#include "tovalin/container/loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "plugin_folder.h"
#include "tovalin/container/build_key.h"

namespace tovalin::container {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class Loading : public testing::PluginFolder {};

TEST_F(Loading, AMissingDirectoryGivesAnEmptyReportAndNoLogLine) {
    const Loader::Report report = loader.load(folder / "nowhere", host, {});
    EXPECT_TRUE(report.loaded.empty() && report.off.empty() && report.refused.empty());
    EXPECT_TRUE(logged.empty());
    EXPECT_TRUE(host.registry.entries.empty());
}

TEST_F(Loading, AnEmptyDirectoryIsCounted) {
    const Loader::Report report = loader.load(plugins, host, {});
    EXPECT_TRUE(report.loaded.empty() && report.off.empty() && report.refused.empty());
    EXPECT_EQ(logged, (Lines{"info plugins | plugins on disk: 0 loaded, 0 off, 0 refused"}));
}

TEST_F(Loading, LoadsAChainInNameOrderAndStartsItInDependencyOrder) {
    installKit("chain-c", PLUGIN_CHAIN_C, {"chain-b"});
    installKit("chain-a", PLUGIN_CHAIN_A);
    installKit("chain-b", PLUGIN_CHAIN_B, {"chain-a"});
    writeFile(plugins / "README", "not a plug-in");
    writeFile(plugins / libraryFileName("stray"), "not a plug-in either");

    const Loader::Report report = loader.load(plugins, host, {});
    EXPECT_EQ(report.loaded, (Lines{"chain-a", "chain-b", "chain-c"}));
    EXPECT_TRUE(report.refused.empty());
    EXPECT_EQ(logged, (Lines{"info plugins | plugins on disk: 3 loaded, 0 off, 0 refused"}));
    EXPECT_TRUE(loader.isOpen("chain-b"));
    EXPECT_FALSE(loader.isOpen("stray"));

    const Host::Tally tally = host.start();
    EXPECT_EQ(tally.ready, 3u);
    EXPECT_EQ(journal.whoDid("initialize"), (Lines{"chain-a", "chain-b", "chain-c"}));
    EXPECT_EQ(journal.whoDid("ready"), (Lines{"chain-a", "chain-b", "chain-c"}));

    loader.unload();
    EXPECT_EQ(journal.whoDid("leaving"), (Lines{"chain-c", "chain-b", "chain-a"}));
    EXPECT_EQ(journal.whoDid("destroyed"), (Lines{"chain-c", "chain-b", "chain-a"}));
    const Lines notes = journal.notes();
    EXPECT_EQ(notes[notes.size() - 4], "chain-a leaving");
    EXPECT_FALSE(loader.isOpen("chain-b"));
    EXPECT_FALSE(isLoaded(plugins / "chain-a" / libraryFileName("chain-a")));

    loader.unload();
    EXPECT_EQ(journal.notes().size(), notes.size());
}

TEST_F(Loading, ARefusedInitializeBlocksItsDependentsOnDisk) {
    installKit("refuser", PLUGIN_REFUSER);
    installKit("chain-b", PLUGIN_CHAIN_B, {"refuser"});
    installKit("loop-a", PLUGIN_LOOP_A, {"loop-b"});
    installKit("loop-b", PLUGIN_LOOP_B, {"loop-a"});
    ASSERT_EQ(loader.load(plugins, host, {}).loaded.size(), 4u);

    const Host::Tally tally = host.start();
    EXPECT_EQ(tally.failed, 1u);
    EXPECT_EQ(tally.blocked, 1u);
    EXPECT_EQ(tally.cycle, 2u);
    EXPECT_EQ(host.registry.find("refuser")->problem, "it refuses on purpose");
    EXPECT_EQ(host.registry.find("chain-b")->problem, "requires refuser, which failed");
    EXPECT_EQ(host.registry.find("loop-a")->problem, "part of a dependency cycle: loop-a → loop-b → loop-a");
    EXPECT_EQ(journal.whoDid("initialize"), (Lines{"refuser"}));
    EXPECT_TRUE(journal.whoDid("ready").empty());
}

TEST_F(Loading, RefusesFoldersWhoseManifestCannotBeRead) {
    fs::create_directory(plugins / "empty");
    install("unversioned", PLUGIN_CHAIN_A, R"({"id": "unversioned"})");
    install("garbage", "",
            "\x7f"
            "ELF");

    const Loader::Report report = loader.load(plugins, host, {});
    ASSERT_EQ(report.refused.size(), 3u);
    EXPECT_EQ(report.refused[0].why, Loader::Refused::noManifest);
    EXPECT_EQ(report.refused[0].where, plugins / "empty");
    EXPECT_EQ(report.refused[0].id, "");
    EXPECT_EQ(report.refused[1].why, Loader::Refused::badManifest);
    EXPECT_EQ(report.refused[2].reason, "its manifest is not one this build accepts: no version");
    EXPECT_EQ(logged,
              (Lines{"warning plugins | empty: there is no manifest.json in it",
                     "warning plugins | garbage: its manifest is not one this build accepts: malformed",
                     "warning plugins | unversioned: its manifest is not one this build accepts: no version",
                     "info plugins | plugins on disk: 0 loaded, 0 off, 3 refused"}));
    EXPECT_TRUE(host.registry.entries.empty());
}

TEST_F(Loading, ADisabledPluginIsRegisteredWithoutOpeningItsLibrary) {
    install("broken", "", toJson(kitManifest("broken")));
    install("unbound", UNBOUND_LIBRARY, toJson(kitManifest("unbound")));
    installKit("chain-a", PLUGIN_CHAIN_A);

    const Loader::Report report = loader.load(plugins, host, {"unbound", "broken"});
    EXPECT_EQ(report.off, (Lines{"broken", "unbound"}));
    EXPECT_EQ(report.loaded, (Lines{"chain-a"}));
    EXPECT_TRUE(report.refused.empty());
    EXPECT_EQ(logged.back(), "info plugins | plugins on disk: 1 loaded, 2 off, 0 refused");
    ASSERT_NE(host.registry.find("unbound"), nullptr);
    EXPECT_EQ(host.registry.find("unbound")->plugin, nullptr);
    EXPECT_FALSE(isLoaded(plugins / "unbound" / libraryFileName("unbound")));
}

struct MisfitRow {
    std::string name;
    std::string library;
    Loader::Refused why;
    std::string reason;
};

class MisfitLibrary : public Loading, public ::testing::WithParamInterface<MisfitRow> {};

TEST_P(MisfitLibrary, IsRefusedClosedAndStillListedWithoutCode) {
    const fs::path directory = install("misfit", GetParam().library, toJson(kitManifest("misfit")));
    const Loader::Report report = loader.load(plugins, host, {});
    ASSERT_EQ(report.refused.size(), 1u);
    const Loader::Refusal& refusal = report.refused[0];
    EXPECT_EQ(refusal.why, GetParam().why);
    EXPECT_EQ(refusal.id, "misfit");
    EXPECT_EQ(refusal.where, directory / libraryFileName("misfit"));
    EXPECT_EQ(refusal.reason, GetParam().reason);
    EXPECT_EQ(logged.front(), "warning plugins | misfit: " + GetParam().reason);
    EXPECT_TRUE(report.loaded.empty());
    EXPECT_FALSE(loader.isOpen("misfit"));
    EXPECT_FALSE(isLoaded(refusal.where));

    ASSERT_NE(host.registry.find("misfit"), nullptr);
    EXPECT_EQ(host.registry.find("misfit")->plugin, nullptr);
    host.start();
    EXPECT_EQ(host.registry.find("misfit")->problem, "no code behind the manifest");
}

const std::string kCompiler = containerBuildKey().compiler;

INSTANTIATE_TEST_SUITE_P(
    Table, MisfitLibrary,
    ::testing::Values(
        MisfitRow{
            "no_entry", PLAIN_LIBRARY, Loader::Refused::notAPlugin,
            "it has no tovalin_plugin_entry, so it is a library this container did not build as a plugin"},
        MisfitRow{"no_record", MISFIT_NO_RECORD, Loader::Refused::notAPlugin,
                  "its entry point answered with nothing"},
        MisfitRow{"other_interface", MISFIT_OTHER_INTERFACE, Loader::Refused::otherInterface,
                  "it was built against version 2 of the plugin interface and this phone is version 1"},
        MisfitRow{"other_compiler", MISFIT_OTHER_COMPILER, Loader::Refused::builtElsewhere,
                  "it was built somewhere else: compiler is elsewhere-1.0 and this phone is " + kCompiler},
        MisfitRow{"with_qt", MISFIT_WITH_QT, Loader::Refused::builtElsewhere,
                  "it was built somewhere else: qt is 6.4.2 and this phone is none"},
        MisfitRow{"no_create", MISFIT_NO_CREATE, Loader::Refused::noInstance,
                  "its entry point is incomplete"},
        MisfitRow{"makes_nothing", MISFIT_MAKES_NOTHING, Loader::Refused::noInstance,
                  "it would not make an instance"}),
    [](const auto& row) { return row.param.name; });

TEST_F(Loading, RefusesALibraryThatDescribesAnotherVersionThanItsManifest) {
    Manifest other = kitManifest("chain-a");
    other.version = Version{1, 0, 1};
    install("chain-a", PLUGIN_CHAIN_A, toJson(other));
    const Loader::Report report = loader.load(plugins, host, {});
    ASSERT_EQ(report.refused.size(), 1u);
    EXPECT_EQ(report.refused[0].why, Loader::Refused::notTheSamePlugin);
    EXPECT_EQ(report.refused[0].reason,
              "the library and the manifest.json beside it do not describe the same plugin");
    // The directory's manifest is the one the host keeps.
    EXPECT_EQ(host.registry.find("chain-a")->manifest.version, (Version{1, 0, 1}));
}

TEST_F(Loading, ANameOrSummaryOfItsOwnDoesNotMatter) {
    Manifest renamed = kitManifest("chain-a");
    renamed.name = "Another name";
    renamed.summary = "Another summary";
    install("chain-a", PLUGIN_CHAIN_A, toJson(renamed));
    EXPECT_EQ(loader.load(plugins, host, {}).loaded, (Lines{"chain-a"}));
    EXPECT_EQ(host.registry.find("chain-a")->manifest.name, "Another name");
}

TEST_F(Loading, ALibraryThatCannotBeBoundIsTakenForAMixedInstallation) {
    install("unbound", UNBOUND_LIBRARY, toJson(kitManifest("unbound")));
    install("missing", "", toJson(kitManifest("missing")));
    const Loader::Report report = loader.load(plugins, host, {});
    ASSERT_EQ(report.refused.size(), 2u);

    const Loader::Refusal& missing = report.refused[0];
    EXPECT_EQ(missing.why, Loader::Refused::wouldNotOpen);
    EXPECT_NE(missing.reason.find("No such file"), std::string::npos) << missing.reason;
    EXPECT_EQ(missing.reason.find("not all from one build"), std::string::npos);

    const Loader::Refusal& unbound = report.refused[1];
    EXPECT_EQ(unbound.why, Loader::Refused::wouldNotOpen);
    EXPECT_NE(unbound.reason.find("undefined symbol: tovalin_symbol_of_another_build"), std::string::npos);
    EXPECT_TRUE(unbound.reason.ends_with(
        "tovalin_symbol_of_another_build. The libraries of this installation are not all from one build, "
        "which is what an update that did not finish leaves behind — installing this version again is what "
        "puts it right"))
        << unbound.reason;
    EXPECT_TRUE(dynamic::lastFailureIsAMismatch());
}

TEST_F(Loading, AnIdTheHostAlreadyHasIsRefusedByTheHostAndClosed) {
    ASSERT_EQ(host.add(kitManifest("chain-a"), nullptr), AddProblem::none);
    installKit("chain-a", PLUGIN_CHAIN_A);
    const Loader::Report report = loader.load(plugins, host, {});
    ASSERT_EQ(report.refused.size(), 1u);
    EXPECT_EQ(report.refused[0].why, Loader::Refused::hostRefused);
    EXPECT_EQ(report.refused[0].reason, "duplicate id");
    EXPECT_FALSE(loader.isOpen("chain-a"));
    EXPECT_FALSE(isLoaded(plugins / "chain-a" / libraryFileName("chain-a")));
}

TEST_F(Loading, AFolderNamedOtherwiseThanItsPluginIsRefused) {
    const fs::path directory = installKit("chain-a", PLUGIN_CHAIN_A);
    fs::rename(directory, plugins / "chain");
    const Loader::Report report = loader.load(plugins, host, {"chain-a"});
    ASSERT_EQ(report.refused.size(), 1u);
    EXPECT_EQ(report.refused[0].why, Loader::Refused::wrongDirectory);
    EXPECT_EQ(report.refused[0].where, plugins / "chain");
    EXPECT_EQ(report.refused[0].reason,
              "it lies in a directory named chain, and a plugin's directory must be named after its id");
    EXPECT_TRUE(report.off.empty());
    EXPECT_EQ(host.registry.find("chain-a"), nullptr);
}

TEST_F(Loading, APluginOffAtStartCanBeTakenUpAndTurnedOnLater) {
    installKit("chain-a", PLUGIN_CHAIN_A);
    installKit("chain-b", PLUGIN_CHAIN_B, {"chain-a"});
    const Loader::Report report = loader.load(plugins, host, {"chain-b"});
    ASSERT_EQ(report.off, (Lines{"chain-b"}));
    ASSERT_TRUE(host.disable("chain-b"));
    host.start();
    EXPECT_EQ(stateOf("chain-b"), LoadState::disabled);
    logged.clear();

    EXPECT_EQ(loader.open(plugins, "chain-b", host), "");
    EXPECT_EQ(logged, (Lines{"info plugins | chain-b: opened"}));
    EXPECT_EQ(host.activate("chain-b").changed, (Lines{"chain-b"}));
    EXPECT_EQ(journal.whoDid("ready"), (Lines{"chain-a", "chain-b"}));

    logged.clear();
    EXPECT_EQ(loader.open(plugins, "chain-b", host), "");
    EXPECT_TRUE(logged.empty());
}

TEST_F(Loading, OpeningAfterStartRegistersAPluginTheHostDidNotKnow) {
    installKit("chain-a", PLUGIN_CHAIN_A);
    host.start();
    EXPECT_EQ(loader.open(plugins, "chain-a", host), "");
    EXPECT_EQ(stateOf("chain-a"), LoadState::waiting);
    EXPECT_TRUE(journal.whoDid("initialize").empty());
    EXPECT_EQ(host.activate("chain-a").changed, (Lines{"chain-a"}));
    EXPECT_EQ(journal.whoDid("initialize"), (Lines{"chain-a"}));
}

TEST_F(Loading, OpeningExplainsWhatIsWrong) {
    installKit("chain-a", PLUGIN_CHAIN_A);
    fs::create_directory(plugins / "chain-b");
    fs::copy_file(plugins / "chain-a" / "manifest.json", plugins / "chain-b" / "manifest.json");
    install("bad", "", R"({"id": "bad"})");
    install("misfit", MISFIT_WITH_QT, toJson(kitManifest("misfit")));

    EXPECT_EQ(loader.open(plugins, "nobody", host), "there is no manifest.json in nobody");
    EXPECT_EQ(loader.open(plugins, "bad", host), "its manifest is not one this build accepts: no version");
    EXPECT_EQ(loader.open(plugins, "chain-b", host), "the manifest in that directory is another plugin's");
    EXPECT_EQ(loader.open(plugins, "../plugins/chain-a", host),
              "the manifest in that directory is another plugin's");
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(loader.open(plugins, "misfit", host),
              "it was built somewhere else: qt is 6.4.2 and this phone is none");
    EXPECT_EQ(
        logged,
        (Lines{"warning plugins | misfit: it was built somewhere else: qt is 6.4.2 and this phone is none"}));
    EXPECT_TRUE(host.registry.entries.empty());
}

struct UnsafeRow {
    std::string name;
    std::function<void(const fs::path& plugins, const fs::path& outside)> spoil;
    std::string reason;
};

class UnsafePlace : public Loading, public ::testing::WithParamInterface<UnsafeRow> {};

TEST_P(UnsafePlace, IsRefusedBeforeAnythingIsOpened) {
    installKit("chain-a", PLUGIN_CHAIN_A);
    const fs::path outside = folder / "outside";
    fs::create_directory(outside);
    GetParam().spoil(plugins, outside);

    const Loader::Report report = loader.load(plugins, host, {});
    ASSERT_EQ(report.refused.size(), 1u);
    EXPECT_EQ(report.refused[0].why, Loader::Refused::unsafePlace);
    EXPECT_EQ(report.refused[0].reason, GetParam().reason);
    EXPECT_EQ(logged.front(), "warning plugins | chain-a: " + GetParam().reason);
    EXPECT_TRUE(journal.notes().empty());
    EXPECT_FALSE(isLoaded(plugins / "chain-a" / libraryFileName("chain-a")));

    EXPECT_EQ(loader.open(plugins, "chain-a", host), GetParam().reason);
    EXPECT_FALSE(loader.isOpen("chain-a"));
}

const fs::path kLibrary = libraryFileName("chain-a");

INSTANTIATE_TEST_SUITE_P(
    Table, UnsafePlace,
    ::testing::Values(
        UnsafeRow{"library_group_writable",
                  [](const fs::path& plugins, const fs::path&) {
                      fs::permissions(plugins / "chain-a" / kLibrary, fs::perms(0775));
                  },
                  "its library can be changed by other users, so it is not opened"},
        UnsafeRow{"library_world_writable",
                  [](const fs::path& plugins, const fs::path&) {
                      fs::permissions(plugins / "chain-a" / kLibrary, fs::perms(0757));
                  },
                  "its library can be changed by other users, so it is not opened"},
        UnsafeRow{"folder_group_writable",
                  [](const fs::path& plugins, const fs::path&) {
                      fs::permissions(plugins / "chain-a", fs::perms(0775));
                  },
                  "its directory can be changed by other users, so its code is not opened"},
        UnsafeRow{"library_links_outside",
                  [](const fs::path& plugins, const fs::path& outside) {
                      fs::rename(plugins / "chain-a" / kLibrary, outside / kLibrary);
                      fs::create_symlink(outside / kLibrary, plugins / "chain-a" / kLibrary);
                  },
                  "its library leads outside the plugin directory, so it is not opened"},
        UnsafeRow{"folder_links_outside",
                  [](const fs::path& plugins, const fs::path& outside) {
                      fs::rename(plugins / "chain-a", outside / "chain-a");
                      fs::create_directory_symlink(outside / "chain-a", plugins / "chain-a");
                  },
                  "its directory leads outside the plugin directory, so its code is not opened"},
        UnsafeRow{"library_in_a_writable_folder_inside",
                  [](const fs::path& plugins, const fs::path&) {
                      const fs::path shared = plugins / "chain-a" / "shared";
                      fs::create_directory(shared);
                      fs::permissions(shared, fs::perms(0777));
                      fs::rename(plugins / "chain-a" / kLibrary, shared / kLibrary);
                      fs::create_symlink("shared" / kLibrary, plugins / "chain-a" / kLibrary);
                  },
                  "the directory of its library can be changed by other users, so it is not opened"}),
    [](const auto& row) { return row.param.name; });

TEST_F(Loading, LinksThatStayInsideThePluginDirectoryAreFollowed) {
    fs::create_directory(plugins / "store");
    fs::permissions(plugins / "store", fs::perms(0755));
    const fs::path real = installKit("chain-a", PLUGIN_CHAIN_A);
    fs::rename(real, plugins / "store" / "chain-a");
    fs::create_directory_symlink("store/chain-a", plugins / "chain-a");

    const Loader::Report report = loader.load(plugins, host, {});
    EXPECT_EQ(report.loaded, (Lines{"chain-a"}));
    ASSERT_EQ(report.refused.size(), 1u);
    EXPECT_EQ(report.refused[0].where, plugins / "store");
    EXPECT_EQ(report.refused[0].why, Loader::Refused::noManifest);
}

TEST(LibraryFileName, NamesTheLibraryAfterTheId) {
    EXPECT_EQ(libraryFileName("storage"), "libtovalin_plugin_storage.so");
}

TEST(Dynamic, RemembersTheLastOpenOfEachThread) {
    std::thread([] {
        EXPECT_EQ(dynamic::lastError(), "nothing has been opened yet");
        EXPECT_FALSE(dynamic::lastFailureIsAMismatch());

        dynamic::Handle handle = dynamic::open(PLAIN_LIBRARY);
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(dynamic::lastError(), "");
        EXPECT_NE(dynamic::symbol(handle, "tovalin_plain_answer"), nullptr);
        EXPECT_EQ(dynamic::symbol(handle, "tovalin_plugin_entry"), nullptr);
        EXPECT_EQ(dynamic::symbol(nullptr, "tovalin_plain_answer"), nullptr);
        dynamic::close(handle);
        dynamic::close(nullptr);

        EXPECT_EQ(dynamic::open("/nonexistent/libnothing.so"), nullptr);
        EXPECT_NE(dynamic::lastError().find("libnothing.so"), std::string::npos);
        EXPECT_FALSE(dynamic::lastFailureIsAMismatch());
        EXPECT_EQ(dynamic::whyItWouldNotOpen(), dynamic::lastError());

        EXPECT_EQ(dynamic::open(UNBOUND_LIBRARY), nullptr);
        EXPECT_TRUE(dynamic::lastFailureIsAMismatch());
        std::thread([] { EXPECT_EQ(dynamic::lastError(), "nothing has been opened yet"); }).join();
    }).join();
}

TEST(RefusedText, EveryValueHasItsText) {
    EXPECT_EQ(toString(Loader::Refused::none), "none");
    EXPECT_EQ(toString(Loader::Refused::noManifest), "no-manifest");
    EXPECT_EQ(toString(Loader::Refused::notTheSamePlugin), "not-the-same-plugin");
    EXPECT_EQ(toString(Loader::Refused::unsafePlace), "unsafe-place");
    EXPECT_EQ(toString(static_cast<Loader::Refused>(12)), "unknown");
}

}  // namespace
}  // namespace tovalin::container
