#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/settings/settings_groups_appearance.h"

namespace tovalin::ui {

// The sizes the phone is drawn with in one arrangement.
struct PhoneMetrics {
    int column = 420;
    bool keyLetters = true;
    int air = 8;
    int edge = 16;
    int rowGap = 16;
    int field = 56;
    int keyStrip = 148;
    bool oneChipRow = false;
    bool chipsCentred = true;
    int keyColumns = 0;
    int dialKey = 72;
    int dialDigit = 22;
    int cardName = 24;
    int cardPad = 10;
    int cardButton = 40;
    int cardButtonLarge = 50;
    int cardGlyph = 30;
    int cardGlyphLarge = 38;
    int keyGlyph = 46;
    int leastHeight = 640;

    friend bool operator==(const PhoneMetrics&, const PhoneMetrics&) = default;
};

// Where a slot of the phone or a contributed window goes.
enum class Container : std::int32_t {
    phone = 0,
    panel = 1,
    workspace = 2,
    bar = 3,
    popover = 4,
    tray = 5,
};

struct Placement {
    Container container = Container::phone;
    QString zone;

    friend bool operator==(const Placement&, const Placement&) = default;
};

struct StartCommand {
    QString program;
    QStringList arguments;

    friend bool operator==(const StartCommand&, const StartCommand&) = default;
};

PhoneMetrics metricsOf(core::Layout layout);
Placement forSlot(core::Layout layout, const QString& slot);
Placement forWindow(core::Layout layout, const QString& windowId);
QString toString(Container container);
QString shapeKey(core::Layout layout);
core::Layout shapeToRunIn(core::Layout layout);
// True when the desktop shows tray icons now.
bool hasANotificationArea();
StartCommand howToStartAgain();

// The arrangement of the run, for QML ("shape"); fixed for the run.
class PhoneShape : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application and exposed as `shape`.")
    Q_PROPERTY(int column READ column CONSTANT)
    Q_PROPERTY(bool keyLetters READ keyLetters CONSTANT)
    Q_PROPERTY(int air READ air CONSTANT)
    Q_PROPERTY(int edge READ edge CONSTANT)
    Q_PROPERTY(int rowGap READ rowGap CONSTANT)
    Q_PROPERTY(int field READ field CONSTANT)
    Q_PROPERTY(int keyStrip READ keyStrip CONSTANT)
    Q_PROPERTY(bool oneChipRow READ oneChipRow CONSTANT)
    Q_PROPERTY(bool chipsCentred READ chipsCentred CONSTANT)
    Q_PROPERTY(int keyColumns READ keyColumns CONSTANT)
    Q_PROPERTY(int dialKey READ dialKey CONSTANT)
    Q_PROPERTY(int dialDigit READ dialDigit CONSTANT)
    Q_PROPERTY(int cardName READ cardName CONSTANT)
    Q_PROPERTY(int cardPad READ cardPad CONSTANT)
    Q_PROPERTY(int cardButton READ cardButton CONSTANT)
    Q_PROPERTY(int cardButtonLarge READ cardButtonLarge CONSTANT)
    Q_PROPERTY(int cardGlyph READ cardGlyph CONSTANT)
    Q_PROPERTY(int cardGlyphLarge READ cardGlyphLarge CONSTANT)
    Q_PROPERTY(int keyGlyph READ keyGlyph CONSTANT)
    Q_PROPERTY(int leastHeight READ leastHeight CONSTANT)
    Q_PROPERTY(bool inAWorkspace READ inAWorkspace CONSTANT)
    Q_PROPERTY(bool toolbarIsAMenu READ toolbarIsAMenu CONSTANT)
    Q_PROPERTY(bool phoneInTheWorkspace READ phoneInTheWorkspace CONSTANT)
    Q_PROPERTY(bool hasAColumn READ hasAColumn CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString peopleWindow READ peopleWindow CONSTANT)

public:
    explicit PhoneShape(core::Layout layout, QObject* parent = nullptr);

    int column() const { return metrics_.column; }
    bool keyLetters() const { return metrics_.keyLetters; }
    int air() const { return metrics_.air; }
    int edge() const { return metrics_.edge; }
    int rowGap() const { return metrics_.rowGap; }
    int field() const { return metrics_.field; }
    int keyStrip() const { return metrics_.keyStrip; }
    bool oneChipRow() const { return metrics_.oneChipRow; }
    bool chipsCentred() const { return metrics_.chipsCentred; }
    int keyColumns() const { return metrics_.keyColumns; }
    int dialKey() const { return metrics_.dialKey; }
    int dialDigit() const { return metrics_.dialDigit; }
    int cardName() const { return metrics_.cardName; }
    int cardPad() const { return metrics_.cardPad; }
    int cardButton() const { return metrics_.cardButton; }
    int cardButtonLarge() const { return metrics_.cardButtonLarge; }
    int cardGlyph() const { return metrics_.cardGlyph; }
    int cardGlyphLarge() const { return metrics_.cardGlyphLarge; }
    int keyGlyph() const { return metrics_.keyGlyph; }
    int leastHeight() const { return metrics_.leastHeight; }
    bool inAWorkspace() const { return inAWorkspace_; }
    bool toolbarIsAMenu() const { return toolbarIsAMenu_; }
    bool phoneInTheWorkspace() const { return phoneInTheWorkspace_; }
    bool hasAColumn() const { return hasAColumn_; }
    QString name() const;
    QString peopleWindow() const { return QStringLiteral("people"); }

    Q_INVOKABLE QString zoneOfWindow(const QString& windowId) const;
    Q_INVOKABLE QVariant placeInRows(const QList<QVariant>& widths, double available, double spacing,
                                     double rowHeight, double rowSpacing) const;

private:
    core::Layout layout_;
    PhoneMetrics metrics_;
    bool toolbarIsAMenu_ = false;
    bool hasAColumn_ = false;
    bool inAWorkspace_ = false;
    bool phoneInTheWorkspace_ = false;
};

}  // namespace tovalin::ui
