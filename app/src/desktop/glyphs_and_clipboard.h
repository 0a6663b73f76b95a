#pragma once

#include <QObject>
#include <QString>

namespace tovalin::ui {

// The few services of the settings that every shared control reads: the folder of the drawings in
// the chosen weight, a path written as this system writes it, and the system clipboard. Exposed as
// `settings` for the controls; the settings view model offers the same members under the same names.
class GlyphsAndClipboard : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString glyphSet READ glyphSet NOTIFY appearanceChanged)
    Q_PROPERTY(Glyphs glyphs READ glyphs NOTIFY appearanceChanged)

public:
    enum class Glyphs { Solid, Outline };
    Q_ENUM(Glyphs)

    using QObject::QObject;

    Glyphs glyphs() const { return glyphs_; }
    // "qrc:/glyphs/regular" for outlines, else "qrc:/glyphs/filled"; callers add "/", a name and ".svg".
    QString glyphSet() const;

    // Outline stays outline; any other number is solid. Choosing the weight in force changes nothing.
    Q_INVOKABLE void chooseGlyphs(tovalin::ui::GlyphsAndClipboard::Glyphs glyphs);
    // The path with the home folder written as "~"; an empty path comes back empty.
    Q_INVOKABLE QString readablePath(const QString& path) const;
    // Puts the text on the system clipboard (not the selection); nothing without a clipboard.
    Q_INVOKABLE void copyToClipboard(const QString& text) const;

Q_SIGNALS:
    void appearanceChanged();

private:
    Glyphs glyphs_ = Glyphs::Solid;
};

}  // namespace tovalin::ui
