#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <string>

#include "tovalin/shell/interface_registry.h"
#include "viewmodels/language_names.h"

class QCoreApplication;

namespace tovalin::ui {

using Catalogues = std::span<const shell::UiRegistry::Catalogue>;

// The 29 languages this program ships catalogues for (English, the source language, is not one).
const QStringList& shippedLanguages();

// The stored preference, else TOVALIN_LANG, else the system locale (de_DE; sr_Latn_RS for a
// "@latin" one).
QString requestedLanguage(const QString& preference);
// The shipped language that best matches the tag (de_AT gives de, sr_Latn_RS sr_Latn); empty when none.
QString shippedLanguageFor(const QString& tag);
// The language the interface speaks for the preference; empty means English.
QString interfaceLanguage(const QString& preference);
// The language the starter content is filed in: the shipped match, else the first two letters.
std::string contentLanguage(const QString& preference);

// The shipped languages the catalogues have files for, sorted; English is never among them.
QStringList availableLanguages(Catalogues catalogues);
QStringList availableLanguages(const shell::UiRegistry& registry);
// The language when it can be offered (empty, English, or available), else empty: follow the system.
QString offeredLanguage(Catalogues catalogues, const QString& language);
QString offeredLanguage(const shell::UiRegistry& registry, const QString& language);

// Replaces the translators installed before with the catalogues' and Qt's own for the requested
// language; answers the language now in force, "en" unless the first catalogue loaded. GUI thread.
QString installTranslations(QCoreApplication& application, Catalogues catalogues, const QString& language);
QString installTranslations(QCoreApplication& application, const shell::UiRegistry& registry,
                            const QString& language);

}  // namespace tovalin::ui
