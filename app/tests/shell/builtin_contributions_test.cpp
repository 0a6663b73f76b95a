// What the shell itself puts into the interface registry before any plug-in's interface half, and
// how its titles follow the installed language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "builtin_contributions.h"
#include "tovalin/shell/interface_registry.h"

namespace tovalin::ui {
namespace {

using shell::UiRegistry;

// A catalogue in memory that knows one title of the shell.
class German : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QString::fromUtf8(context) == "Settings" && QString::fromUtf8(source) == "Modules") {
            return "Module";
        }
        return {};
    }
    bool isEmpty() const override { return false; }
};

TEST(ShellContributions, FillSixSectionsFiveResourcesThreeEventsAndOneCatalogueInTheirOrder) {
    UiRegistry registry;
    registerTheShellsContributions(registry);
    // The groups' ranks order the sections: overview, then application, then other.
    EXPECT_EQ(registry.settingsSections(),
              (QStringList{"dashboard", "appearance", "startup", "shortcuts", "plugins", "about"}));
    EXPECT_EQ(registry.apiResources(), (QStringList{"contacts", "history", "calls", "accounts", "settings"}));
    EXPECT_EQ(registry.outboundEvents(), (QStringList{"call-started", "call-ended", "call-state-changed"}));
    EXPECT_TRUE(registry.itemsIn("primary").isEmpty());
    ASSERT_EQ(registry.catalogues().size(), 1u);
    EXPECT_EQ(registry.catalogues()[0].owner, "application");
    EXPECT_EQ(registry.catalogues()[0].directory, ":/i18n");
    EXPECT_EQ(registry.catalogues()[0].prefix, "tovalin_");

    struct Row {
        QString id;
        QString group;
        QString title;
        QString file;
    };
    const std::vector<Row> rows = {
        {"dashboard", "overview", "Overview", "SettingsDashboard.qml"},
        {"appearance", "application", "Appearance", "SettingsAppearance.qml"},
        {"startup", "application", "Startup", "SettingsStartup.qml"},
        {"shortcuts", "application", "Shortcuts", "SettingsShortcuts.qml"},
        {"plugins", "other", "Modules", "SettingsPlugins.qml"},
        {"about", "other", "About", "SettingsAbout.qml"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id.toStdString());
        EXPECT_EQ(registry.groupOf(row.id), row.group);
        EXPECT_EQ(registry.titleOf(row.id), row.title);
        EXPECT_EQ(registry.ownerOf(row.id), "application");
        EXPECT_EQ(registry.componentOf(row.id), QUrl("qrc:/qt/qml/Tovalin/" + row.file));
    }
    EXPECT_EQ(registry.apiResourceTitle("calls"), "Calls, and control of them");
    EXPECT_EQ(registry.outboundEventTitle("call-state-changed"), "A call changing state");
}

TEST(ShellContributions, ATitleFollowsTheLanguageInstalledWhenItIsAsked) {
    UiRegistry registry;
    registerTheShellsContributions(registry);
    EXPECT_EQ(registry.titleOf("plugins"), "Modules");
    German german;
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(registry.titleOf("plugins"), "Module");
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(registry.titleOf("plugins"), "Modules");
}

TEST(ShellContributions, WithdrawingTheApplicationsTakesEverythingButTheGroups) {
    UiRegistry registry;
    registerTheShellsContributions(registry);
    registry.addSettingsSection("accounts", "telephone", 10, "tovalin", [] { return QString("Accounts"); },
                                QUrl("qrc:/qt/qml/Tovalin/Telephone/qml/SettingsAccounts.qml"));
    registry.removeContributionsOf("application");
    EXPECT_EQ(registry.settingsSections(), QStringList{"accounts"});
    EXPECT_TRUE(registry.apiResources().isEmpty());
    EXPECT_TRUE(registry.outboundEvents().isEmpty());
    EXPECT_TRUE(registry.catalogues().empty());
    // The groups stay: a section added later still files under its group.
    registry.addSettingsSection("about", "other", 20, "application", [] { return QString("About"); },
                                QUrl("qrc:/qt/qml/Tovalin/SettingsAbout.qml"));
    EXPECT_EQ(registry.settingsSections(), (QStringList{"accounts", "about"}));
}

}  // namespace
}  // namespace tovalin::ui
