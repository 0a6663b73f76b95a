#include "languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <vector>

namespace tovalin::ui {
namespace {

// What installTranslations put in, so that the next call takes it out first.
// Guarded: the translators are the application's children and go with it, while the list stays.
std::vector<QPointer<QTranslator>>& installedTranslators() {
    static std::vector<QPointer<QTranslator>> translators;
    return translators;
}

bool tryInstall(QCoreApplication& application, const QLocale& locale, const QString& name, const QString& directory) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, name, QStringLiteral("_"), directory)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installedTranslators().push_back(translator);
    return true;
}

// A POSIX locale name ("sr_RS.UTF-8@latin") as a tag with its script when the modifier names one
// ("sr_Latn_RS"); empty for any other. Qt's system locale drops the modifier.
QString latinTag(const QString& posix) {
    const qsizetype at = posix.indexOf(QLatin1Char('@'));
    if (at < 0 || posix.mid(at + 1) != QStringLiteral("latin")) {
        return {};
    }
    const QString name = posix.left(at).section(QLatin1Char('.'), 0, 0);
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    const QString territory = name.section(QLatin1Char('_'), 1);
    if (language.isEmpty()) {
        return {};
    }
    return territory.isEmpty() ? language + QStringLiteral("_Latn")
                               : language + QStringLiteral("_Latn_") + territory;
}

// The system's language with the script a "@latin" modifier asks for, which Qt's locale does not
// see: the locale variable in force (LC_ALL, then LC_MESSAGES, then LANG), else the first of
// LANGUAGE when it names the same language; empty when neither asks for the Latin script.
QString systemLatinTag() {
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty()) {
            break;
        }
    }
    if (QString tag = latinTag(locale); !tag.isEmpty()) {
        return tag;
    }
    const QString first = qEnvironmentVariable("LANGUAGE").section(QLatin1Char(':'), 0, 0);
    const QString tag = latinTag(first);
    const QString language = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (tag.isEmpty() || language.section(QLatin1Char('_'), 0, 0) != tag.section(QLatin1Char('_'), 0, 0)) {
        return {};
    }
    // LANGUAGE names a language only ("sr@latin"): the territory comes from the locale.
    const QString territory = language.section(QLatin1Char('_'), 1);
    return tag.count(QLatin1Char('_')) == 1 && !territory.isEmpty() ? tag + QLatin1Char('_') + territory : tag;
}

}  // namespace

const QStringList& shippedLanguages() {
    static const QStringList languages =
        QStringLiteral("ru de fr es it pt nl sv da nb fi pl cs sk hu ro bg hr sl et lv lt el tr uk id vi sr sr_Latn")
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return languages;
}

QString requestedLanguage(const QString& preference) {
    if (!preference.isEmpty()) {
        return preference;
    }
    const QString chosen = qEnvironmentVariable("TOVALIN_LANG");
    if (!chosen.isEmpty()) {
        return chosen;
    }
    if (QString latin = systemLatinTag(); !latin.isEmpty()) {
        return latin;
    }
    return QLocale::system().name();
}

QString shippedLanguageFor(const QString& tag) {
    const QStringList candidates = QLocale(tag).uiLanguages();
    for (const QString& language : candidates) {
        QString candidate = language;
        candidate.replace(QLatin1Char('-'), QLatin1Char('_'));
        while (!candidate.isEmpty()) {
            if (shippedLanguages().contains(candidate)) {
                return candidate;
            }
            const qsizetype underscore = candidate.lastIndexOf(QLatin1Char('_'));
            if (underscore < 0) {
                break;
            }
            candidate.truncate(underscore);
        }
    }
    return {};
}

QString interfaceLanguage(const QString& preference) {
    return shippedLanguageFor(requestedLanguage(preference));
}

std::string contentLanguage(const QString& preference) {
    const QString requested = requestedLanguage(preference);
    const QString shipped = shippedLanguageFor(requested);
    if (!shipped.isEmpty()) {
        return shipped.toStdString();
    }
    return requested.left(2).toLower().toStdString();
}

QStringList availableLanguages(Catalogues catalogues) {
    QStringList languages;
    for (const shell::UiRegistry::Catalogue& catalogue : catalogues) {
        const QStringList files =
            QDir(catalogue.directory).entryList({catalogue.prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::NoSort);
        for (const QString& file : files) {
            const QString language = file.left(file.lastIndexOf(QLatin1Char('.'))).mid(catalogue.prefix.size());
            if (shippedLanguages().contains(language) && !languages.contains(language)) {
                languages.append(language);
            }
        }
    }
    languages.sort(Qt::CaseSensitive);
    return languages;
}

QStringList availableLanguages(const shell::UiRegistry& registry) {
    const std::vector<shell::UiRegistry::Catalogue> catalogues = registry.catalogues();
    return availableLanguages(Catalogues(catalogues));
}

QString offeredLanguage(Catalogues catalogues, const QString& language) {
    if (language.isEmpty() || language.startsWith(QStringLiteral("en")) ||
        availableLanguages(catalogues).contains(language)) {
        return language;
    }
    return {};
}

QString offeredLanguage(const shell::UiRegistry& registry, const QString& language) {
    const std::vector<shell::UiRegistry::Catalogue> catalogues = registry.catalogues();
    return offeredLanguage(Catalogues(catalogues), language);
}

QString installTranslations(QCoreApplication& application, Catalogues catalogues, const QString& language) {
    for (const QPointer<QTranslator>& translator : installedTranslators()) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator.data();
        }
    }
    installedTranslators().clear();
    // The texts are written in English; its catalogues carry only the plural forms ("1 second"), and
    // they stand under any other language too, for the texts its catalogues lack.
    const QLocale english(QLocale::English);
    for (const shell::UiRegistry::Catalogue& catalogue : catalogues) {
        if (!catalogue.prefix.isEmpty()) {
            tryInstall(application, english, catalogue.prefix.chopped(1), catalogue.directory);
        }
    }
    const QString requested = requestedLanguage(language);
    if (requested.startsWith(QStringLiteral("en"))) {
        return QStringLiteral("en");
    }
    QString inForce = QStringLiteral("en");
    const QLocale locale(requested);
    for (std::size_t index = 0; index < catalogues.size(); ++index) {
        const shell::UiRegistry::Catalogue& catalogue = catalogues[index];
        if (catalogue.prefix.isEmpty()) {
            continue;
        }
        if (tryInstall(application, locale, catalogue.prefix.chopped(1), catalogue.directory) && index == 0) {
            inForce = requested;
        }
    }
    // Qt's own catalogues speak the language the windows speak: not Japanese dialogs in an English
    // window. Before the shell's catalogue is known, a language it ships stands for it.
    const bool shellCatalogue = !catalogues.empty() && !catalogues.front().prefix.isEmpty();
    if (inForce == QStringLiteral("en") && (shellCatalogue || shippedLanguageFor(requested).isEmpty())) {
        return inForce;
    }
    QStringList directories;
    const QString qtOwn = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!qtOwn.isEmpty()) {
        directories.append(qtOwn);
    }
    const QString besideTheProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    if (besideTheProgram != qtOwn) {
        directories.append(besideTheProgram);
    }
    for (const QString& name : {QStringLiteral("qtbase"), QStringLiteral("qtdeclarative"), QStringLiteral("qt")}) {
        for (const QString& directory : directories) {
            if (tryInstall(application, locale, name, directory)) {
                break;
            }
        }
    }
    return inForce;
}

QString installTranslations(QCoreApplication& application, const shell::UiRegistry& registry,
                            const QString& language) {
    const std::vector<shell::UiRegistry::Catalogue> catalogues = registry.catalogues();
    return installTranslations(application, Catalogues(catalogues), language);
}

}  // namespace tovalin::ui
