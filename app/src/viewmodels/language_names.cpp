#include "language_names.h"

#include <QLocale>

namespace tovalin::ui {

QString languageEndonym(const QString& code) {
    QString name;
    if (code == QStringLiteral("es")) {
        name = QStringLiteral("español");
    } else if (code == QStringLiteral("id")) {
        name = QStringLiteral("bahasa Indonesia");
    } else {
        name = QLocale(code + QStringLiteral("_001")).nativeLanguageName();
    }
    if (name.isEmpty()) {
        return code;
    }
    name[0] = name[0].toUpper();
    return name;
}

}  // namespace tovalin::ui
