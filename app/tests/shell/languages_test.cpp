// Which language the interface speaks and which the starter content is filed in, what the settings
// window offers, and what the translators installed come to.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "languages.h"
#include "support/environment_variable.h"
#include "support/temporary_folder.h"

namespace tovalin::ui {
namespace {

using core::testing::ScopedVariable;
using core::testing::TemporaryFolder;
using Catalogue = shell::UiRegistry::Catalogue;

TEST(Languages, ATagFindsItsShippedLanguageOrNone) {
    const std::vector<std::pair<QString, QString>> rows = {
        {"de_DE", "de"}, {"de_AT", "de"}, {"sr_Latn_RS", "sr_Latn"}, {"pt_BR", "pt"}, {"nb_NO", "nb"},
        {"fr", "fr"},    {"en_US", ""},   {"ja_JP", ""},             {"eo", ""},      {"", ""},
    };
    for (const auto& [tag, expected] : rows) {
        EXPECT_EQ(shippedLanguageFor(tag), expected) << tag.toStdString();
    }
    EXPECT_EQ(shippedLanguages().size(), 29);
    EXPECT_FALSE(shippedLanguages().contains("en"));
}

TEST(Languages, TheStoredChoiceWinsOverTheVariableWhichWinsOverTheSystem) {
    struct Row {
        const char* what;
        QString preference;
        const char* variable;
        QString interface;
        std::string content;
    };
    const std::vector<Row> rows = {
        {"the variable", "", "fr", "fr", "fr"},
        {"the stored choice", "de", "fr", "de", "de"},
        {"a language without a catalogue", "", "ja_JP", "", "ja"},
        {"a script variant", "", "sr_Latn_RS", "sr_Latn", "sr_Latn"},
        {"English", "en_GB", "fr", "", "en"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ScopedVariable variable("TOVALIN_LANG", row.variable);
        EXPECT_EQ(interfaceLanguage(row.preference), row.interface);
        EXPECT_EQ(contentLanguage(row.preference), row.content);
    }
}

TEST(Languages, ALatinModifierOfTheSystemLocaleGivesTheLatinScript) {
    struct Row {
        const char* all;
        const char* messages;
        const char* lang;
        const char* language;
        bool latin;
    };
    const std::vector<Row> rows = {
        {nullptr, nullptr, "sr_RS.UTF-8@latin", nullptr, true},
        {nullptr, nullptr, "sr_RS@latin", nullptr, true},
        {nullptr, nullptr, "sr_RS.UTF-8", "sr@latin:sr", true},
        {nullptr, nullptr, "sr_RS.UTF-8", "sr_RS@latin", true},
        {nullptr, "sr_RS.UTF-8@latin", "de_DE.UTF-8", nullptr, true},
        {"sr_RS.UTF-8@latin", "sr_RS.UTF-8", "sr_RS.UTF-8", nullptr, true},
        // The variable in force has none: LC_MESSAGES over LANG, LC_ALL over both.
        {nullptr, "sr_RS.UTF-8", "sr_RS.UTF-8@latin", nullptr, false},
        {"sr_RS.UTF-8", "sr_RS.UTF-8@latin", nullptr, nullptr, false},
        // LANGUAGE for another language than the locale's does not give it a script.
        {nullptr, nullptr, "de_DE.UTF-8", "sr@latin", false},
        {nullptr, nullptr, "sr_RS.UTF-8", "sr:sr@latin", false},
    };
    ScopedVariable noChoice("TOVALIN_LANG", nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.all ? row.all : "-") + " " + (row.messages ? row.messages : "-") + " " +
                     (row.lang ? row.lang : "-") + " " + (row.language ? row.language : "-"));
        ScopedVariable all("LC_ALL", row.all);
        ScopedVariable messages("LC_MESSAGES", row.messages);
        ScopedVariable lang("LANG", row.lang);
        ScopedVariable language("LANGUAGE", row.language);
        if (row.latin) {
            EXPECT_EQ(interfaceLanguage(""), "sr_Latn");
            EXPECT_EQ(contentLanguage(""), "sr_Latn");
            EXPECT_EQ(requestedLanguage("").left(7), "sr_Latn");
        } else {
            EXPECT_NE(interfaceLanguage(""), "sr_Latn");
        }
        EXPECT_EQ(interfaceLanguage("sr"), "sr") << "a stored choice stands";
    }
    ScopedVariable lang("LANG", "sr_RS.UTF-8@latin");
    EXPECT_EQ(requestedLanguage(""), "sr_Latn_RS");
}

TEST(Languages, OnlyShippedLanguagesWithAFileAreOfferedSortedAndOnce) {
    TemporaryFolder shell("languages-shell");
    TemporaryFolder plugin("languages-plugin");
    for (const char* name : {"tovalin_ru.qm", "tovalin_de.qm", "tovalin_eo.qm", "tovalin_sr_Latn.qm",
                             "tovalin_de.ts", "other_fr.qm"}) {
        QFile(QString::fromStdString((shell.path() / name).string())).open(QIODevice::WriteOnly);
    }
    for (const char* name : {"capture_de.qm", "capture_bg.qm"}) {
        QFile(QString::fromStdString((plugin.path() / name).string())).open(QIODevice::WriteOnly);
    }
    const std::vector<Catalogue> catalogues = {
        {"application", QString::fromStdString(shell.path().string()), "tovalin_"},
        {"capture", QString::fromStdString(plugin.path().string()), "capture_"},
    };
    EXPECT_EQ(availableLanguages(catalogues), (QStringList{"bg", "de", "ru", "sr_Latn"}));

    const std::vector<std::pair<QString, QString>> offered = {
        {"", ""}, {"en", "en"}, {"en_GB", "en_GB"}, {"de", "de"}, {"de_DE", ""}, {"eo", ""}, {"fr", ""},
    };
    for (const auto& [language, expected] : offered) {
        EXPECT_EQ(offeredLanguage(catalogues, language), expected) << language.toStdString();
    }
}

TEST(Languages, EachLanguageIsNamedInItselfWithACapital) {
    const std::vector<std::pair<QString, QString>> rows = {
        {"es", "Español"}, {"id", "Bahasa Indonesia"}, {"de", "Deutsch"}, {"fr", "Français"}, {"zz", "zz"},
    };
    for (const auto& [code, name] : rows) {
        EXPECT_EQ(languageEndonym(code), name) << code.toStdString();
    }
    EXPECT_TRUE(languageEndonym("sr_Latn").at(0).isUpper()) << languageEndonym("sr_Latn").toStdString();
}

TEST(Languages, EnglishInstallsOnlyThePluralFormsAndAMissingCatalogueLeavesTheShellInEnglish) {
    QCoreApplication& application = *QCoreApplication::instance();
    const std::vector<Catalogue> none = {{"application", ":/no-such-catalogues", "tovalin_"}};
    const std::vector<Catalogue> shipped = {{"application", ":/i18n", "tovalin_"}};
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    EXPECT_EQ(installTranslations(application, none, "en_GB"), "en");
    EXPECT_EQ(cancel(), "Cancel");
    // The shell has no German catalogue, so it stays English, and so do Qt's own dialogs.
    EXPECT_EQ(installTranslations(application, none, "de"), "en");
    EXPECT_EQ(cancel(), "Cancel");
    // Before the registry exists (no catalogues yet), Qt's own come in for a language the shell ships.
    struct Row {
        const char* language;
        QString shown;
    };
    for (const Row& row : std::vector<Row>{{"de", "Abbrechen"}, {"fr", "Annuler"}, {"ja_JP", "Cancel"}}) {
        EXPECT_EQ(installTranslations(application, Catalogues(), row.language), "en") << row.language;
        EXPECT_EQ(cancel(), row.shown) << row.language;
    }
    // Qt's own follow the language the shell speaks: German for German, English for Japanese.
    EXPECT_EQ(installTranslations(application, shipped, "de"), "de");
    EXPECT_EQ(cancel(), "Abbrechen");
    EXPECT_EQ(installTranslations(application, shipped, "ja_JP"), "en");
    EXPECT_EQ(cancel(), "Cancel");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), "Open");
    EXPECT_EQ(installTranslations(application, none, "en"), "en");
    EXPECT_EQ(cancel(), "Cancel");
}

// The shell's and the telephone's English catalogues give the numbers their forms, in English and
// under a language whose catalogue the module does not ship.
TEST(Languages, NumbersReadInTheirEnglishFormsInEveryModule) {
    QCoreApplication& application = *QCoreApplication::instance();
    const std::vector<Catalogue> shipped = {{"application", ":/i18n", "tovalin_"},
                                            {"tovalin", ":/i18n/telephone", "telephone_"}};
    struct Row {
        const char* context;
        const char* source;
        int count;
        QString shown;
    };
    const std::vector<Row> rows = {
        {"SettingsCalls", "Wait between attempts: %n second(s)", 1, "Wait between attempts: 1 second"},
        {"SettingsCalls", "Wait between attempts: %n second(s)", 15, "Wait between attempts: 15 seconds"},
        {"SettingsCalls", "Give up after: %n minute(s)", 30, "Give up after: 30 minutes"},
        {"HistoryTab", "%n attempt(s)", 1, "1 attempt"},
        {"SettingsBody", "%n change(s) will apply to your next call.", 1, "1 change will apply to your next call."},
        {"SettingsAppearance",
         "A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad "
         "comes back.",
         2, "A finished call stays on screen for 2 seconds, long enough to read how it ended, and then the keypad "
            "comes back."},
    };
    for (const char* language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        (void)installTranslations(application, shipped, QString::fromLatin1(language));
        for (const Row& row : rows) {
            EXPECT_EQ(QCoreApplication::translate(row.context, row.source, nullptr, row.count), row.shown);
        }
    }
    (void)installTranslations(application, Catalogues(), "en");
    EXPECT_EQ(QCoreApplication::translate("SettingsCalls", "Wait between attempts: %n second(s)", nullptr, 15),
              "Wait between attempts: 15 second(s)");
}

}  // namespace
}  // namespace tovalin::ui
