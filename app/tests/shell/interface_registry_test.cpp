// The interface registry as the shell, the interface plug-ins and the QML use it: what it answers,
// in which order, which signals each change gives, and when it counts as settled.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>

#include "support/captured_log.h"
#include "tovalin/shell/interface_registry.h"

namespace tovalin::shell {
namespace {

UiRegistry::Title titled(const char* text) {
    return [text] { return QString::fromUtf8(text); };
}

QUrl qml(const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Tovalin/Test/") + QLatin1String(file));
}

// Waits until the registry has settled, as the screenshot mode does.
bool settles(UiRegistry& registry) {
    if (registry.settled()) {
        return true;
    }
    QSignalSpy settled(&registry, &UiRegistry::settledChanged);
    return settled.wait(5000) && registry.settled();
}

TEST(UiRegistrySettling, ARegistryThatReceivesNothingSettlesAQuarterSecondAfterItIsMade) {
    QElapsedTimer clock;
    clock.start();
    UiRegistry registry;
    QSignalSpy settled(&registry, &UiRegistry::settledChanged);
    EXPECT_FALSE(registry.settled());
    ASSERT_TRUE(settled.wait(5000));
    EXPECT_TRUE(registry.settled());
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_EQ(settled.count(), 1);
}

TEST(UiRegistrySettling, AChangeAfterSettlingUnsettlesBeforeItsOwnSignalAndStartsTheQuarterAgain) {
    UiRegistry registry;
    ASSERT_TRUE(settles(registry));
    std::vector<std::string> heard;
    // Gone with this body, so what the tear-down still delivers finds nothing of it.
    QObject watcher;
    QObject::connect(&registry, &UiRegistry::settledChanged, &watcher, [&] {
        heard.push_back(registry.settled() ? "settled" : "unsettled");
    });
    QObject::connect(&registry, &UiRegistry::slotsChanged, &watcher, [&] { heard.push_back("slots"); });
    QElapsedTimer clock;
    clock.start();
    registry.addSlotItem("primary", "a.page", 10, "a", qml("Page.qml"), {}, {});
    EXPECT_EQ(heard, (std::vector<std::string>{"unsettled", "slots"}));
    ASSERT_TRUE(settles(registry));
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_EQ(heard.back(), "settled");
}

TEST(UiRegistrySettling, AChangeBeforeSettlingPushesTheSettlingBack) {
    UiRegistry registry;
    QElapsedTimer sinceMade;
    sinceMade.start();
    QSignalSpy settled(&registry, &UiRegistry::settledChanged);
    registry.addApiResource("calls", 10, "application", titled("Calls"));
    QElapsedTimer sinceChange;
    sinceChange.start();
    ASSERT_TRUE(settled.wait(5000));
    EXPECT_GE(sinceChange.elapsed(), 250);
    // Nothing was announced as unsettled: it had never settled.
    EXPECT_EQ(settled.count(), 1);
}

TEST(UiRegistrySettling, AfterStopAnnouncingChangesLandAndSettlingMovesButNothingIsEmitted) {
    UiRegistry registry;
    ASSERT_TRUE(settles(registry));
    registry.stopAnnouncing();
    QSignalSpy settled(&registry, &UiRegistry::settledChanged);
    QSignalSpy slotSpy(&registry, &UiRegistry::slotsChanged);
    registry.addSlotItem("primary", "a.page", 10, "a", qml("Page.qml"), {}, {});
    EXPECT_FALSE(registry.settled());
    EXPECT_EQ(registry.slotRevision(), 1);
    EXPECT_EQ(registry.itemsIn("primary"), QStringList{"a.page"});
    QElapsedTimer clock;
    clock.start();
    while (!registry.settled() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    EXPECT_TRUE(registry.settled());
    EXPECT_EQ(settled.count(), 0);
    EXPECT_EQ(slotSpy.count(), 0);
}

TEST(UiRegistrySections, SectionsSortByTheirGroupsRankThenOrderAndKeepTiesInArrivalOrder) {
    UiRegistry registry;
    registry.addSettingsGroup("telephone", 10);
    registry.addSettingsGroup("overview", 5);
    registry.addSettingsSection("calls", "telephone", 30, "tovalin", titled("Calls"), qml("Calls.qml"));
    registry.addSettingsSection("tie-1", "telephone", 40, "a", titled("One"), qml("One.qml"));
    registry.addSettingsSection("tie-2", "telephone", 40, "b", titled("Two"), qml("Two.qml"));
    registry.addSettingsSection("welcome", "overview", 90, "application", titled("Welcome"), qml("Welcome.qml"));
    EXPECT_EQ(registry.settingsSections(), (QStringList{"welcome", "calls", "tie-1", "tie-2"}));

    // A second add under the same id replaces it where it stands among its equals.
    registry.addSettingsSection("tie-1", "telephone", 40, "a", titled("One again"), qml("One.qml"));
    EXPECT_EQ(registry.settingsSections(), (QStringList{"welcome", "calls", "tie-1", "tie-2"}));
    EXPECT_EQ(registry.titleOf("tie-1"), "One again");
    EXPECT_EQ(registry.ownerOf("tie-2"), "b");
    EXPECT_EQ(registry.groupOf("calls"), "telephone");
    EXPECT_EQ(registry.componentOf("welcome"), qml("Welcome.qml"));
}

// Dictionaries and the prompter share a group and an order: the dictionaries' module turned off and on
// again brings its section back above the prompter's, where it first arrived.
TEST(UiRegistrySections, ASectionWhoseOwnerLeavesAndComesBackStandsWhereItFirstArrived) {
    UiRegistry registry;
    registry.addSettingsGroup("processing", 20);
    const auto contributeDictionaries = [&] {
        registry.addSettingsSection("dictionaries", "processing", 30, "taxonomy", titled("Dictionaries"),
                                    qml("Dictionaries.qml"));
    };
    registry.addSettingsSection("transcription", "processing", 10, "transcription", titled("Transcription"),
                                qml("Transcription.qml"));
    contributeDictionaries();
    registry.addSettingsSection("realtime", "processing", 30, "realtime", titled("Prompter"),
                                qml("Prompter.qml"));
    const QStringList first{"transcription", "dictionaries", "realtime"};
    ASSERT_EQ(registry.settingsSections(), first);

    registry.removeContributionsOf("taxonomy");
    EXPECT_EQ(registry.settingsSections(), (QStringList{"transcription", "realtime"}));
    contributeDictionaries();
    EXPECT_EQ(registry.settingsSections(), first);
    // A section new to the run still comes after its equals.
    registry.addSettingsSection("late", "processing", 30, "late", titled("Late"), qml("Late.qml"));
    EXPECT_EQ(registry.settingsSections(),
              (QStringList{"transcription", "dictionaries", "realtime", "late"}));
}

TEST(UiRegistrySections, ASectionOfAnUnknownGroupStandsLastUntilItsGroupArrives) {
    UiRegistry registry;
    registry.addSettingsGroup("application", 30);
    registry.addSettingsSection("accounts", "telephone", 10, "tovalin", titled("Accounts"), qml("Accounts.qml"));
    registry.addSettingsSection("about", "application", 50, "application", titled("About"), qml("About.qml"));
    EXPECT_EQ(registry.settingsSections(), (QStringList{"about", "accounts"}));
    QSignalSpy changed(&registry, &UiRegistry::settingsSectionsChanged);
    registry.addSettingsGroup("telephone", 10);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(registry.settingsSections(), (QStringList{"accounts", "about"}));
}

TEST(UiRegistryAdds, MalformedAddsAreDroppedWithoutASignal) {
    UiRegistry registry;
    QSignalSpy sections(&registry, &UiRegistry::settingsSectionsChanged);
    QSignalSpy windows(&registry, &UiRegistry::windowsChanged);
    QSignalSpy slotSpy(&registry, &UiRegistry::slotsChanged);
    QSignalSpy resources(&registry, &UiRegistry::apiResourcesChanged);
    QSignalSpy events(&registry, &UiRegistry::outboundEventsChanged);
    registry.addSettingsGroup("", 1);
    registry.addSettingsSection("", "g", 1, "o", titled("T"), qml("A.qml"));
    registry.addSettingsSection("s", "g", 1, "o", {}, qml("A.qml"));
    registry.addWindow("", 1, "o", titled("T"), {}, {});
    registry.addWindow("w", 1, "o", {}, {}, {});
    registry.addSlotItem("", "i", 1, "o", qml("A.qml"), {}, {});
    registry.addSlotItem("slot", "", 1, "o", qml("A.qml"), {}, {});
    registry.addApiResource("", 1, "o", titled("T"));
    registry.addApiResource("r", 1, "o", {});
    registry.addOutboundEvent("", 1, "o", titled("T"));
    registry.addOutboundEvent("e", 1, "o", {});
    registry.addCatalogue("o", "", "prefix_");
    registry.addCatalogue("o", ":/i18n/o", "");
    registry.offerWindow("", false);
    registry.mark("", true);
    EXPECT_EQ(sections.count() + windows.count() + slotSpy.count() + resources.count() + events.count(), 0);
    EXPECT_TRUE(registry.settingsSections().isEmpty());
    EXPECT_TRUE(registry.windows().isEmpty());
    EXPECT_TRUE(registry.catalogues().empty());
    EXPECT_FALSE(registry.anythingMarked());
    EXPECT_EQ(registry.slotRevision(), 0);
    EXPECT_EQ(registry.markRevision(), 0);
}

// Each refusal is logged with the plug-in that offered the component, so that its author can tell why
// nothing shows.
TEST(UiRegistryAdds, OnlyComponentsCompiledIntoTheProgramAreAccepted) {
    core::testing::CapturedLog log;
    UiRegistry registry;
    const std::vector<QUrl> foreign = {QUrl("http://127.0.0.1:9/Page.qml"), QUrl("file:///tmp/Page.qml"),
                                       QUrl("https://example.org/Page.qml")};
    for (const QUrl& url : foreign) {
        SCOPED_TRACE(url.toString().toStdString());
        registry.addSettingsSection("s", "g", 1, "o", titled("T"), url);
        registry.addWindow("w", 1, "o", titled("T"), url, {});
        registry.addSlotItem("primary", "i", 1, "o", url, {}, {});
        const auto lines = log.lines();
        const auto refusals = std::count_if(lines.begin(), lines.end(), [&url](const auto& line) {
            return line.level == core::LogLevel::warning && line.component == "ui" &&
                   line.attributes.count("plugin") == 1 && line.attributes.at("plugin") == "o" &&
                   line.attributes.count("url") == 1 &&
                   line.attributes.at("url") == url.toString().toStdString();
        });
        EXPECT_EQ(refusals, 3);
    }
    EXPECT_TRUE(registry.settingsSections().isEmpty());
    EXPECT_TRUE(registry.windows().isEmpty());
    EXPECT_TRUE(registry.itemsIn("primary").isEmpty());
    registry.addSlotItem("primary", "i", 1, "o", qml("Page.qml"), {}, {});
    EXPECT_EQ(registry.itemsIn("primary"), QStringList{"i"});
}

TEST(UiRegistrySlots, ItemsAreListedPerSlotByOrderAndMoveWhenAddedToAnotherSlot) {
    UiRegistry registry;
    registry.addSlotItem("primary", "capture.page", 20, "capture", qml("Capture.qml"), {}, {});
    registry.addSlotItem("primary", "tovalin.dialler", 10, "tovalin", qml("Dialler.qml"), {}, {});
    EXPECT_EQ(registry.itemsIn("primary"), (QStringList{"tovalin.dialler", "capture.page"}));
    EXPECT_EQ(registry.slotRevision(), 2);

    QSignalSpy slotSpy(&registry, &UiRegistry::slotsChanged);
    registry.addSlotItem("bar", "capture.page", 20, "capture", qml("Capture.qml"), titled("Capture"), "mic");
    EXPECT_EQ(slotSpy.count(), 1);
    EXPECT_EQ(registry.slotRevision(), 3);
    EXPECT_EQ(registry.itemsIn("primary"), QStringList{"tovalin.dialler"});
    EXPECT_EQ(registry.itemsIn("bar"), QStringList{"capture.page"});
    EXPECT_EQ(registry.itemTitle("capture.page"), "Capture");
    EXPECT_EQ(registry.itemGlyph("capture.page"), "mic");
    EXPECT_EQ(registry.componentOfItem("tovalin.dialler"), qml("Dialler.qml"));
    // Drawn whole: no title function, and the question still has an answer.
    EXPECT_EQ(registry.itemTitle("tovalin.dialler"), "");
    EXPECT_EQ(registry.itemTitle("nothing"), "");
    EXPECT_TRUE(registry.componentOfItem("nothing").isEmpty());
    EXPECT_TRUE(registry.itemsIn("nowhere").isEmpty());
}

TEST(UiRegistryWindows, AWindowSeveralOwnersFillIsListedOnceAndGoesWithItsLastOwner) {
    UiRegistry registry;
    registry.addWindow("people", 20, "tovalin", titled("Contacts and calls"), {}, {});
    registry.addWindow("people", 10, "directory", titled("People"), {}, "people");
    registry.addWindow("recordings", 30, "mediastorage", titled("Recordings"), qml("Recordings.qml"), {});
    EXPECT_EQ(registry.windows(), (QStringList{"people", "recordings"}));
    EXPECT_TRUE(registry.componentOfWindow("people").isEmpty());
    EXPECT_EQ(registry.windowTitle("people"), "People");
    EXPECT_EQ(registry.windowGlyph("people"), "people");
    EXPECT_EQ(registry.componentOfWindow("recordings"), qml("Recordings.qml"));

    QSignalSpy windows(&registry, &UiRegistry::windowsChanged);
    registry.removeContributionsOf("directory");
    EXPECT_EQ(windows.count(), 1);
    EXPECT_EQ(registry.windows(), (QStringList{"people", "recordings"}));
    EXPECT_EQ(registry.windowTitle("people"), "Contacts and calls");
    registry.removeContributionsOf("tovalin");
    EXPECT_EQ(windows.count(), 2);
    EXPECT_EQ(registry.windows(), QStringList{"recordings"});
}

TEST(UiRegistryWindows, AWithdrawnWindowLeavesTheListButStillAnswers) {
    UiRegistry registry;
    // Withdrawn before it is contributed.
    registry.offerWindow("prompter", false);
    registry.addWindow("prompter", 40, "realtime", titled("Prompter"), qml("Prompter.qml"), "bulb");
    QSignalSpy windows(&registry, &UiRegistry::windowsChanged);
    registry.offerWindow("prompter", false);
    EXPECT_EQ(windows.count(), 0);
    EXPECT_TRUE(registry.windows().isEmpty());
    EXPECT_FALSE(registry.windowOffered("prompter"));
    EXPECT_TRUE(registry.windowOffered("never-added"));
    EXPECT_EQ(registry.windowTitle("prompter"), "Prompter");
    EXPECT_EQ(registry.componentOfWindow("prompter"), qml("Prompter.qml"));
    registry.offerWindow("prompter", true);
    registry.offerWindow("prompter", true);
    EXPECT_EQ(windows.count(), 1);
    EXPECT_EQ(registry.windows(), QStringList{"prompter"});
}

TEST(UiRegistryMarks, AMarkMovesTheRevisionOnlyWhenItChanges) {
    UiRegistry registry;
    QSignalSpy marks(&registry, &UiRegistry::marksChanged);
    registry.mark("tovalin.history", true);
    registry.mark("tovalin.history", true);
    EXPECT_EQ(registry.markRevision(), 1);
    EXPECT_EQ(marks.count(), 1);
    EXPECT_TRUE(registry.marked("tovalin.history"));
    EXPECT_TRUE(registry.anythingMarked());
    registry.mark("other", false);
    EXPECT_EQ(registry.markRevision(), 1);
    registry.mark("tovalin.history", false);
    EXPECT_EQ(registry.markRevision(), 2);
    EXPECT_FALSE(registry.anythingMarked());
}

TEST(UiRegistrySwitches, ApiResourcesAndOutboundEventsAreKeptApartAndSortedByOrder) {
    UiRegistry registry;
    registry.addApiResource("recordings", 30, "mediastorage", titled("Recordings"));
    registry.addApiResource("calls", 10, "tovalin", titled("Calls"));
    registry.addOutboundEvent("call.ended", 20, "tovalin", titled("A call ended"));
    registry.addOutboundEvent("calls", 10, "application", titled("Calls as events"));
    EXPECT_EQ(registry.apiResources(), (QStringList{"calls", "recordings"}));
    EXPECT_EQ(registry.outboundEvents(), (QStringList{"calls", "call.ended"}));
    EXPECT_EQ(registry.apiResourceTitle("calls"), "Calls");
    EXPECT_EQ(registry.outboundEventTitle("calls"), "Calls as events");
    EXPECT_EQ(registry.apiResourceTitle("call.ended"), "");
}

TEST(UiRegistryCatalogues, ASecondCatalogueOfAnOwnerReplacesTheFirstAndNothingIsAnnounced) {
    UiRegistry registry;
    ASSERT_TRUE(settles(registry));
    QSignalSpy settled(&registry, &UiRegistry::settledChanged);
    registry.addCatalogue("tovalin", ":/i18n/old", "old_");
    registry.addCatalogue("capture", ":/i18n/capture", "capture_");
    registry.addCatalogue("tovalin", ":/i18n/telephone", "telephone_");
    const std::vector<UiRegistry::Catalogue> catalogues = registry.catalogues();
    ASSERT_EQ(catalogues.size(), 2u);
    EXPECT_EQ(catalogues[0].owner, "tovalin");
    EXPECT_EQ(catalogues[0].directory, ":/i18n/telephone");
    EXPECT_EQ(catalogues[0].prefix, "telephone_");
    EXPECT_EQ(catalogues[1].owner, "capture");
    // An owner that added only a catalogue: its removal stirs nothing either.
    registry.removeContributionsOf("capture");
    EXPECT_EQ(registry.catalogues().size(), 1u);
    EXPECT_TRUE(registry.settled());
    EXPECT_EQ(settled.count(), 0);
}

TEST(UiRegistryRemoval, RemovingAnOwnerAnnouncesEachKindThatLostEntriesAndKeepsTheRestInOrder) {
    UiRegistry registry;
    registry.addSettingsGroup("telephone", 10);
    registry.addSettingsSection("accounts", "telephone", 10, "tovalin", titled("Accounts"), qml("A.qml"));
    registry.addSettingsSection("keys", "telephone", 40, "blf", titled("Keys"), qml("K.qml"));
    registry.addSlotItem("toolbar", "directory.act", 10, "directory", qml("D.qml"), {}, {});
    registry.addSlotItem("toolbar", "tovalin.history.act", 20, "tovalin", qml("H.qml"), {}, {});
    registry.addApiResource("keys", 10, "blf", titled("Keys"));
    registry.addOutboundEvent("call.ended", 10, "tovalin", titled("Ended"));
    registry.mark("tovalin.history", true);
    registry.offerWindow("people", false);
    const int revision = registry.revision();

    QSignalSpy sections(&registry, &UiRegistry::settingsSectionsChanged);
    QSignalSpy windows(&registry, &UiRegistry::windowsChanged);
    QSignalSpy slotSpy(&registry, &UiRegistry::slotsChanged);
    QSignalSpy resources(&registry, &UiRegistry::apiResourcesChanged);
    QSignalSpy events(&registry, &UiRegistry::outboundEventsChanged);
    const int slotRevision = registry.slotRevision();
    registry.removeContributionsOf("tovalin");
    EXPECT_EQ(sections.count(), 1);
    EXPECT_EQ(windows.count(), 0);
    EXPECT_EQ(slotSpy.count(), 1);
    EXPECT_EQ(resources.count(), 0);
    EXPECT_EQ(events.count(), 1);
    EXPECT_EQ(registry.slotRevision(), slotRevision + 1);
    EXPECT_EQ(registry.settingsSections(), QStringList{"keys"});
    EXPECT_EQ(registry.itemsIn("toolbar"), QStringList{"directory.act"});
    EXPECT_EQ(registry.apiResources(), QStringList{"keys"});
    // Marks, withdrawn windows and the revision belong to nobody.
    EXPECT_TRUE(registry.marked("tovalin.history"));
    EXPECT_FALSE(registry.windowOffered("people"));
    EXPECT_EQ(registry.revision(), revision);

    registry.removeContributionsOf("nobody");
    EXPECT_EQ(sections.count() + slotSpy.count() + events.count(), 3);
}

TEST(UiRegistryTitles, TitlesAreAskedAtEveryQuestionAndRetitleTellsTheBindings) {
    UiRegistry registry;
    QString language = "en";
    registry.addSettingsSection("accounts", "telephone", 10, "tovalin",
                                [&] { return language == "de" ? QString("Konten") : QString("Accounts"); },
                                qml("A.qml"));
    EXPECT_EQ(registry.titleOf("accounts"), "Accounts");
    language = "de";
    QSignalSpy revision(&registry, &UiRegistry::revisionChanged);
    registry.retitle();
    EXPECT_EQ(revision.count(), 1);
    EXPECT_EQ(registry.revision(), 1);
    EXPECT_EQ(registry.titleOf("accounts"), "Konten");
}

}  // namespace
}  // namespace tovalin::shell
