#pragma once

#include <QString>

namespace tovalin::ui {

// The language's name in itself, with a capital first letter; the code when the locale knows none.
QString languageEndonym(const QString& code);

}  // namespace tovalin::ui
