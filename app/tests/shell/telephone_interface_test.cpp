// What the telephone's interface puts into the registry, alone and beside another interface that
// fills the same window and toolbar, and how its titles follow the installed language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "tovalin/plugins/tovalin/telephone_interface.h"
#include "tovalin/shell/interface_registry.h"

namespace tovalin::shell {
namespace {

using plugins::tovalin::contributeInterface;

// What the directory's interface adds where the telephone's adds too.
void contributeTheDirectory(UiRegistry& registry) {
    const QString owner = "directory";
    registry.addWindow("people", 10, owner, [] { return QString("Contacts"); }, QUrl(), "people");
    registry.addSlotItem("people.tabs", "directory.contacts", 10, owner,
                         QUrl("qrc:/qt/qml/Tovalin/Directory/qml/ContactsTab.qml"), [] { return QString("Contacts"); },
                         "contacts");
    registry.addSlotItem("toolbar", "directory.act", 10, owner, QUrl("qrc:/qt/qml/Tovalin/Directory/qml/Act.qml"), {},
                         {});
}

// A catalogue in memory: German for the titles the telephone gives.
class German : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString key = QString::fromUtf8(context) + "|" + QString::fromUtf8(source);
        if (key == "Telephone|Accounts") {
            return "Konten";
        }
        if (key == "HistoryTab|History") {
            return "Verlauf";
        }
        return {};
    }
    bool isEmpty() const override { return false; }
};

TEST(TelephoneInterface, AloneItFillsItsSectionsSlotsWindowAndCatalogue) {
    UiRegistry registry;
    registry.addSettingsGroup("telephone", 10);
    contributeInterface(registry);
    EXPECT_EQ(registry.settingsSections(), (QStringList{"accounts", "audio", "calls"}));
    EXPECT_EQ(registry.titleOf("accounts"), "Accounts");
    EXPECT_EQ(registry.titleOf("audio"), "Devices");
    EXPECT_EQ(registry.titleOf("calls"), "Calls");
    EXPECT_EQ(registry.ownerOf("calls"), "tovalin");
    EXPECT_EQ(registry.componentOf("accounts"), QUrl("qrc:/qt/qml/Tovalin/Telephone/qml/SettingsAccounts.qml"));
    EXPECT_EQ(registry.windows(), QStringList{"people"});
    EXPECT_TRUE(registry.componentOfWindow("people").isEmpty());
    EXPECT_EQ(registry.windowTitle("people"), "Contacts and calls");
    EXPECT_EQ(registry.itemsIn("people.tabs"), QStringList{"tovalin.history"});
    EXPECT_EQ(registry.itemTitle("tovalin.history"), "History");
    EXPECT_EQ(registry.itemGlyph("tovalin.history"), "history");
    EXPECT_EQ(registry.itemsIn("primary"), QStringList{"tovalin.dialler"});
    EXPECT_EQ(registry.componentOfItem("tovalin.dialler"), QUrl("qrc:/qt/qml/Tovalin/Telephone/qml/Dialler.qml"));
    EXPECT_EQ(registry.itemsIn("bar"), QStringList{"tovalin.bar"});
    EXPECT_EQ(registry.itemsIn("toolbar"), QStringList{"tovalin.history.act"});
    EXPECT_EQ(registry.itemTitle("tovalin.dialler"), "");
    const std::vector<UiRegistry::Catalogue> catalogues = registry.catalogues();
    ASSERT_EQ(catalogues.size(), 1u);
    EXPECT_EQ(catalogues[0].owner, "tovalin");
    EXPECT_EQ(catalogues[0].directory, ":/i18n/telephone");
    EXPECT_EQ(catalogues[0].prefix, "telephone_");
}

TEST(TelephoneInterface, BesideTheDirectoryTheContactsComeFirstWhicheverCameFirst) {
    for (const bool telephoneFirst : {true, false}) {
        SCOPED_TRACE(telephoneFirst ? "telephone first" : "directory first");
        UiRegistry registry;
        if (telephoneFirst) {
            contributeInterface(registry);
            contributeTheDirectory(registry);
        } else {
            contributeTheDirectory(registry);
            contributeInterface(registry);
        }
        EXPECT_EQ(registry.itemsIn("people.tabs"), (QStringList{"directory.contacts", "tovalin.history"}));
        EXPECT_EQ(registry.itemsIn("toolbar"), (QStringList{"directory.act", "tovalin.history.act"}));
        EXPECT_EQ(registry.windows(), QStringList{"people"});
    }
}

TEST(TelephoneInterface, TheDiallerLeadsThePrimarySlotAlsoWhenAnotherPageCameFirst) {
    UiRegistry registry;
    registry.addSlotItem("primary", "capture.page", 20, "capture", QUrl("qrc:/qt/qml/Tovalin/Capture/qml/Page.qml"),
                         {}, {});
    contributeInterface(registry);
    EXPECT_EQ(registry.itemsIn("primary").value(0), "tovalin.dialler");
}

TEST(TelephoneInterface, WithdrawnItLeavesWhatOthersGaveAndComesBackInTheSameOrder) {
    UiRegistry registry;
    registry.addSettingsGroup("telephone", 10);
    contributeInterface(registry);
    contributeTheDirectory(registry);
    const QStringList tabs = registry.itemsIn("people.tabs");
    const QStringList toolbar = registry.itemsIn("toolbar");
    const QStringList sections = registry.settingsSections();

    registry.removeContributionsOf("tovalin");
    EXPECT_TRUE(registry.settingsSections().isEmpty());
    EXPECT_TRUE(registry.itemsIn("primary").isEmpty());
    EXPECT_TRUE(registry.itemsIn("bar").isEmpty());
    EXPECT_EQ(registry.itemsIn("people.tabs"), QStringList{"directory.contacts"});
    EXPECT_EQ(registry.itemsIn("toolbar"), QStringList{"directory.act"});
    EXPECT_EQ(registry.windows(), QStringList{"people"});
    EXPECT_TRUE(registry.catalogues().empty());

    contributeInterface(registry);
    EXPECT_EQ(registry.itemsIn("people.tabs"), tabs);
    EXPECT_EQ(registry.itemsIn("toolbar"), toolbar);
    EXPECT_EQ(registry.settingsSections(), sections);
}

TEST(TelephoneInterface, ItsTitlesAnswerInTheLanguageInstalledWhenAsked) {
    UiRegistry registry;
    contributeInterface(registry);
    German german;
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    registry.retitle();
    EXPECT_EQ(registry.titleOf("accounts"), "Konten");
    EXPECT_EQ(registry.itemTitle("tovalin.history"), "Verlauf");
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(registry.titleOf("accounts"), "Accounts");
    EXPECT_EQ(registry.itemTitle("tovalin.history"), "History");
}

}  // namespace
}  // namespace tovalin::shell
