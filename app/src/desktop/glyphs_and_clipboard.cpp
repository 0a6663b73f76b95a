#include "desktop/glyphs_and_clipboard.h"

#include <string_view>

#include <QClipboard>
#include <QGuiApplication>

#include "tovalin/core/foundation/paths.h"

namespace tovalin::ui {

QString GlyphsAndClipboard::glyphSet() const {
    return glyphs_ == Glyphs::Outline ? QStringLiteral("qrc:/glyphs/regular") : QStringLiteral("qrc:/glyphs/filled");
}

void GlyphsAndClipboard::chooseGlyphs(Glyphs glyphs) {
    const Glyphs chosen = glyphs == Glyphs::Outline ? Glyphs::Outline : Glyphs::Solid;
    if (chosen == glyphs_) {
        return;
    }
    glyphs_ = chosen;
    Q_EMIT appearanceChanged();
}

QString GlyphsAndClipboard::readablePath(const QString& path) const {
    if (path.isEmpty()) {
        return path;
    }
    const QByteArray utf8 = path.toUtf8();
    return QString::fromStdString(core::readablePath(core::fromUtf8(std::string_view(utf8.constData(), utf8.size()))));
}

void GlyphsAndClipboard::copyToClipboard(const QString& text) const {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return;
    }
    if (QClipboard* board = QGuiApplication::clipboard()) {
        board->setText(text, QClipboard::Clipboard);
    }
}

}  // namespace tovalin::ui
