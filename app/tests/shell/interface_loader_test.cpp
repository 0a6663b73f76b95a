// The interface loader over real libraries in a plug-in directory of the test's own: the checks of
// the entry record in their order, built-ins before libraries, withdrawing and contributing again.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/temporary_folder.h"
#include "tovalin/plugins/diagnostics/diagnostics_interface.h"
#include "tovalin/plugins/integration/integration_interface.h"
#include "tovalin/shell/interface_registry.h"
#include "interface_loader.h"

namespace tovalin::shell {
namespace {

namespace fs = std::filesystem;
using Refused = UiLoader::Refused;

// Puts a built library into the plug-in directory as the interface half of the id.
fs::path installInterface(const fs::path& directory, const std::string& id, const fs::path& built) {
    const fs::path folder = directory / id;
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms(0755));
    const fs::path library = folder / uiLibraryFileName(id);
    fs::copy_file(built, library, fs::copy_options::overwrite_existing);
    fs::permissions(library, fs::perms(0755));
    return library;
}

class InterfaceLoading : public ::testing::Test {
protected:
    InterfaceLoading() { fs::permissions(directory.path(), fs::perms(0755)); }

    UiLoader::Outcome contribute(const std::string& id) { return loader.contribute(directory.path(), id, registry); }

    core::testing::TemporaryFolder directory{"tovalin-interfaces"};
    std::vector<std::string> logged;
    // Before the loader, which takes its contributions back from it when it goes.
    UiRegistry registry;
    UiLoader loader{[this](container::Severity, std::string_view component, std::string_view message) {
        logged.push_back(std::string(component) + ": " + std::string(message));
    }};
};

TEST(InterfaceLibraryName, TheInterfaceLibraryIsTheBackEndLibraryWithUiBeforeItsSuffix) {
    EXPECT_EQ(uiLibraryFileName("capture"), "libtovalin_plugin_capture_ui.so");
    EXPECT_EQ(uiLibraryFileName("mediastorage"), "libtovalin_plugin_mediastorage_ui.so");
}

TEST_F(InterfaceLoading, AGoodLibraryContributesAndStaysOpen) {
    installInterface(directory.path(), "good", TOVALIN_TEST_INTERFACE_GOOD);
    const UiLoader::Outcome outcome = contribute("good");
    EXPECT_EQ(outcome.kind, Refused::none);
    EXPECT_EQ(outcome.reason, "");
    EXPECT_EQ(registry.itemsIn("primary"), QStringList{"good.page"});
    const UiLoader::Opened* opened = loader.findOpen("good");
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened->library, nullptr);
    EXPECT_TRUE(opened->contributed);
}

TEST_F(InterfaceLoading, EachFaultOfTheEntryIsRefusedWithItsKindAndReasonAndLeavesNothingBehind) {
    struct Row {
        std::string id;
        fs::path library;
        Refused kind;
        std::string reason;
    };
    const std::string built = "it was built somewhere else: qt is 6.8.3 and this phone is ";
    const std::vector<Row> rows = {
        {"plain", TOVALIN_TEST_INTERFACE_NO_ENTRY, Refused::notAPlugin,
         "it has no tovalin_plugin_ui_entry, so it is not this plugin's interface"},
        {"silent", TOVALIN_TEST_INTERFACE_ANSWERS_NOTHING, Refused::notAPlugin, "its entry point answered with nothing"},
        {"newer", TOVALIN_TEST_INTERFACE_OTHER_CONTRACT, Refused::otherInterface,
         "it was built against version 2 of the interface contract and this phone is version 1"},
        {"elsewhere", TOVALIN_TEST_INTERFACE_OTHER_QT, Refused::builtElsewhere, built + QT_VERSION_STR},
        // The library of "capture" standing in the folder of "processing".
        {"processing", TOVALIN_TEST_INTERFACE_OTHER_NAME, Refused::notTheSamePlugin,
         "it is another plugin's interface, standing under this one's name"},
        {"empty", TOVALIN_TEST_INTERFACE_CONTRIBUTES_NOTHING, Refused::noInstance, "it contributes nothing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        installInterface(directory.path(), row.id, row.library);
        const UiLoader::Outcome outcome = contribute(row.id);
        EXPECT_EQ(outcome.kind, row.kind);
        EXPECT_EQ(outcome.reason, row.reason);
        EXPECT_EQ(loader.findOpen(row.id), nullptr);
    }
    EXPECT_TRUE(registry.itemsIn("primary").isEmpty());
}

TEST_F(InterfaceLoading, AFileThatIsNoLibraryWouldNotOpenAndSaysWhyInTheSystemsWords) {
    const fs::path folder = directory.path() / "broken";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms(0755));
    core::testing::writeFile(folder / uiLibraryFileName("broken"), "not a library");
    fs::permissions(folder / uiLibraryFileName("broken"), fs::perms(0755));
    const UiLoader::Outcome outcome = contribute("broken");
    EXPECT_EQ(outcome.kind, Refused::wouldNotOpen);
    EXPECT_NE(outcome.reason.find(uiLibraryFileName("broken")), std::string::npos) << outcome.reason;
}

TEST_F(InterfaceLoading, ALibraryOthersMayChangeIsNotOpened) {
    const fs::path library = installInterface(directory.path(), "good", TOVALIN_TEST_INTERFACE_GOOD);
    fs::permissions(library, fs::perms(0775));
    UiLoader::Outcome outcome = contribute("good");
    EXPECT_EQ(outcome.kind, Refused::unsafePlace);
    EXPECT_EQ(outcome.reason, "its library can be changed by other users, so it is not opened");
    fs::permissions(library, fs::perms(0755));
    fs::permissions(library.parent_path(), fs::perms(0777));
    outcome = contribute("good");
    EXPECT_EQ(outcome.kind, Refused::unsafePlace);
    EXPECT_EQ(outcome.reason, "its directory can be changed by other users, so its code is not opened");
    EXPECT_TRUE(registry.itemsIn("primary").isEmpty());
}

TEST_F(InterfaceLoading, APluginWithoutAnInterfaceHalfIsNeitherContributedNorRefused) {
    fs::create_directories(directory.path() / "blf");
    const UiLoader::Outcome outcome = contribute("blf");
    EXPECT_EQ(outcome.kind, Refused::none);
    EXPECT_EQ(outcome.reason, "");
    const UiLoader::Report report = loader.load(directory.path(), {"blf"}, registry);
    EXPECT_TRUE(report.contributed.empty());
    EXPECT_TRUE(report.refused.empty());
    EXPECT_TRUE(logged.empty());
}

TEST_F(InterfaceLoading, ABuiltInIsUsedBeforeALibraryOfTheSameIdAndContributesAgainAfterAWithdrawal) {
    installInterface(directory.path(), "good", TOVALIN_TEST_INTERFACE_GOOD);
    int calls = 0;
    loader.offerBuiltIn("good", [&calls](UiRegistry& into) {
        ++calls;
        into.addSlotItem("primary", "built.in", 10, "good", QUrl("qrc:/qt/qml/Tovalin/Test/Built.qml"), {}, {});
    });
    loader.offerBuiltIn("good", [](UiRegistry&) { FAIL() << "the second offer of an id is never used"; });
    EXPECT_EQ(contribute("good").kind, Refused::none);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(loader.findOpen("good"), nullptr);
    EXPECT_EQ(loader.findOpen("good")->library, nullptr);
    EXPECT_EQ(registry.itemsIn("primary"), QStringList{"built.in"});

    // Already there: nothing happens.
    EXPECT_EQ(contribute("good").kind, Refused::none);
    EXPECT_EQ(calls, 1);

    loader.withdraw("good", registry);
    EXPECT_TRUE(registry.itemsIn("primary").isEmpty());
    EXPECT_FALSE(loader.findOpen("good")->contributed);
    loader.withdraw("good", registry);
    EXPECT_EQ(contribute("good").kind, Refused::none);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(registry.itemsIn("primary"), QStringList{"built.in"});
}

TEST_F(InterfaceLoading, AWithdrawnLibraryIsAskedAgainWithoutBeingOpenedAgain) {
    installInterface(directory.path(), "good", TOVALIN_TEST_INTERFACE_GOOD);
    ASSERT_EQ(contribute("good").kind, Refused::none);
    const container::dynamic::Handle handle = loader.findOpen("good")->library;
    loader.withdraw("good", registry);
    EXPECT_TRUE(registry.itemsIn("primary").isEmpty());
    // Even with its file gone, the open library answers again.
    fs::remove_all(directory.path() / "good");
    EXPECT_EQ(contribute("good").kind, Refused::none);
    EXPECT_EQ(loader.findOpen("good")->library, handle);
    EXPECT_EQ(registry.itemsIn("primary"), QStringList{"good.page"});
}

TEST_F(InterfaceLoading, LoadContributesInOrderListsRepeatsAndLogsEachRefusal) {
    installInterface(directory.path(), "good", TOVALIN_TEST_INTERFACE_GOOD);
    installInterface(directory.path(), "newer", TOVALIN_TEST_INTERFACE_OTHER_CONTRACT);
    loader.offerBuiltIn("tovalin", [](UiRegistry&) {});
    const UiLoader::Report report = loader.load(directory.path(), {"tovalin", "newer", "good", "blf", "good"}, registry);
    EXPECT_EQ(report.contributed, (std::vector<std::string>{"tovalin", "good", "good"}));
    ASSERT_EQ(report.refused.size(), 1u);
    EXPECT_EQ(report.refused[0].id, "newer");
    EXPECT_EQ(report.refused[0].kind, Refused::otherInterface);
    EXPECT_EQ(report.refused[0].library, directory.path() / "newer" / uiLibraryFileName("newer"));
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "plugins: newer has an interface that will not load: it was built against version 2 of "
                          "the interface contract and this phone is version 1"}));
}

TEST_F(InterfaceLoading, UnloadTakesEveryContributionBackAndTheDestructorDoesTheSame) {
    installInterface(directory.path(), "good", TOVALIN_TEST_INTERFACE_GOOD);
    {
        UiLoader another({});
        another.offerBuiltIn("tovalin", [](UiRegistry& into) {
            into.addSlotItem("bar", "tovalin.bar", 10, "tovalin", QUrl("qrc:/qt/qml/Tovalin/Test/Bar.qml"), {}, {});
        });
        another.load(directory.path(), {"tovalin", "good"}, registry);
        EXPECT_EQ(registry.itemsIn("bar"), QStringList{"tovalin.bar"});
        EXPECT_EQ(registry.itemsIn("primary"), QStringList{"good.page"});
    }
    EXPECT_TRUE(registry.itemsIn("bar").isEmpty());
    EXPECT_TRUE(registry.itemsIn("primary").isEmpty());
}

// What one small interface library of the build adds, once opened from the plug-in folder: its
// settings sections (id, group), the items of the main window's slots, its windows and catalogue.
struct SmallInterface {
    std::string id;
    std::vector<std::pair<QString, QString>> sections;
    std::map<QString, QStringList> slotItems;
    QStringList windows;
};

TEST_F(InterfaceLoading, EachSmallInterfaceOfTheBuildContributesItsSectionsSlotsAndCatalogue) {
    const std::vector<SmallInterface> cases{
        {"capture",
         {{"capture", "telephone"}},
         {{"footer", {"capture.strip"}}, {"primary", {"capture.page"}}, {"bar-extras", {"capture.bar"}}},
         {}},
        {"blf", {{"buttons", "telephone"}}, {{"side", {"keys"}}}, {}},
        {"directory",
         {},
         {{"people.tabs", {"directory.contacts"}}, {"toolbar", {"directory.contacts.act"}}},
         {"people"}},
        {"taxonomy", {{"dictionaries", "processing"}}, {}, {}},
        {"recording", {{"recording", "telephone"}}, {}, {}},
        {"realtime", {{"realtime", "processing"}}, {{"toolbar", {"realtime.prompter"}}}, {"prompter"}},
        {"transcription", {{"transcription", "processing"}}, {{"recordings.reading", {"transcription.readings"}}}, {}},
        {"processing", {{"processing", "processing"}}, {{"recordings.reading", {"processing.answers"}}}, {}},
    };
    for (const SmallInterface& each : cases) {
        SCOPED_TRACE(each.id);
        installInterface(directory.path(), each.id,
                         fs::path(TOVALIN_TEST_PLUGIN_DIRECTORY) / each.id / uiLibraryFileName(each.id));
        const UiLoader::Outcome outcome = contribute(each.id);
        ASSERT_EQ(outcome.kind, Refused::none) << outcome.reason;
        const QString owner = QString::fromStdString(each.id);
        for (const auto& [section, group] : each.sections) {
            EXPECT_TRUE(registry.settingsSections().contains(section)) << section.toStdString();
            EXPECT_EQ(registry.groupOf(section), group);
            EXPECT_EQ(registry.ownerOf(section), owner);
            EXPECT_TRUE(registry.componentOf(section).toString().startsWith("qrc:/qt/qml/Tovalin/"));
            EXPECT_FALSE(registry.titleOf(section).isEmpty());
        }
        for (const auto& [slot, items] : each.slotItems) {
            for (const QString& item : items) {
                EXPECT_TRUE(registry.itemsIn(slot).contains(item)) << slot.toStdString() << " " << item.toStdString();
                EXPECT_TRUE(registry.componentOfItem(item).toString().startsWith("qrc:/qt/qml/Tovalin/"));
            }
        }
        for (const QString& window : each.windows) {
            EXPECT_TRUE(registry.windows().contains(window));
        }
        bool catalogued = false;
        for (const UiRegistry::Catalogue& catalogue : registry.catalogues()) {
            catalogued = catalogued || (catalogue.owner == owner &&
                                        catalogue.directory == QStringLiteral(":/i18n/") + owner &&
                                        catalogue.prefix == owner + QStringLiteral("_"));
        }
        EXPECT_TRUE(catalogued);
        // Switched off, the plug-in takes everything it added away at once.
        registry.removeContributionsOf(owner);
        for (const auto& [slot, items] : each.slotItems) {
            for (const QString& item : items) {
                EXPECT_FALSE(registry.itemsIn(slot).contains(item));
            }
        }
    }
}

// The linked halves of the integration and diagnostics plug-ins come in as built-ins: their sections
// in the application group, the counters' switch among the API's resources, the diagnostics window and
// the two catalogues; switched off, everything they added goes.
TEST_F(InterfaceLoading, TheLinkedIntegrationAndDiagnosticsHalvesContributeAsBuiltIns) {
    loader.offerBuiltIn("integration", &plugins::integration::contributeInterface);
    loader.offerBuiltIn("diagnostics", &plugins::diagnostics::contributeInterface);
    for (const std::string id : {"integration", "diagnostics"}) {
        const UiLoader::Outcome outcome = contribute(id);
        ASSERT_EQ(outcome.kind, Refused::none) << id << " " << outcome.reason;
    }
    EXPECT_EQ(registry.settingsSections(), (QStringList{"integration", "diagnostics"}));
    EXPECT_EQ(registry.groupOf("integration"), "application");
    EXPECT_EQ(registry.titleOf("integration"), "Integration");
    EXPECT_EQ(registry.componentOf("integration").toString(),
              "qrc:/qt/qml/Tovalin/Integration/qml/SettingsIntegration.qml");
    EXPECT_EQ(registry.titleOf("diagnostics"), "Diagnostics");
    EXPECT_EQ(registry.componentOf("diagnostics").toString(),
              "qrc:/qt/qml/Tovalin/Diagnostics/qml/SettingsDiagnostics.qml");
    EXPECT_EQ(registry.apiResources(), QStringList{"metrics"});
    EXPECT_EQ(registry.apiResourceTitle("metrics"), "Counters");
    EXPECT_EQ(registry.windows(), QStringList{"diagnostics"});
    EXPECT_EQ(registry.windowTitle("diagnostics"), "Diagnostics");
    QStringList owners;
    for (const UiRegistry::Catalogue& catalogue : registry.catalogues()) {
        owners.append(catalogue.owner);
        EXPECT_EQ(catalogue.directory, QStringLiteral(":/i18n/") + catalogue.owner);
    }
    EXPECT_EQ(owners, (QStringList{"integration", "diagnostics"}));
    loader.withdraw("diagnostics", registry);
    EXPECT_EQ(registry.settingsSections(), QStringList{"integration"});
    EXPECT_TRUE(registry.apiResources().isEmpty());
    EXPECT_TRUE(registry.windows().isEmpty());
    // Switched on again, all three come back.
    ASSERT_EQ(contribute("diagnostics").kind, Refused::none);
    EXPECT_EQ(registry.settingsSections(), (QStringList{"integration", "diagnostics"}));
    EXPECT_EQ(registry.apiResources(), QStringList{"metrics"});
    EXPECT_EQ(registry.windows(), QStringList{"diagnostics"});
}

}  // namespace
}  // namespace tovalin::shell
