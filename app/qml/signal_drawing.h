#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "viewmodels/sound_view_model.h"

class QPainter;

namespace tovalin::ui {

// The live sound of a conversation as a painted item: the near side (this desk) in the local colour,
// the far side in the remote colour, in one of seven shapes. It paints whenever its feed advances
// while it is shown, a meter only when what it shows has moved by a pixel.
class SignalDrawing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(tovalin::ui::SoundViewModel* feed READ feed WRITE setFeed NOTIFY feedChanged)
    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY shapeChanged)
    Q_PROPERTY(Side side READ side WRITE setSide NOTIFY sideChanged)
    Q_PROPERTY(QColor localColour READ localColour WRITE setLocalColour NOTIFY coloursChanged)
    Q_PROPERTY(QColor remoteColour READ remoteColour WRITE setRemoteColour NOTIFY coloursChanged)
    Q_PROPERTY(QColor faint READ faint WRITE setFaint NOTIFY coloursChanged)
    Q_PROPERTY(QString initials READ initials WRITE setInitials NOTIFY initialsChanged)

public:
    enum Shape { Bar, Upright, Histogram, Wave, Spectrum, Aurora, Halo };
    Q_ENUM(Shape)
    enum Side { Local, Remote };
    Q_ENUM(Side)

    explicit SignalDrawing(QQuickItem* parent = nullptr);

    SoundViewModel* feed() const { return feed_; }
    void setFeed(SoundViewModel* feed);
    Shape shape() const { return shape_; }
    void setShape(Shape shape);
    Side side() const { return side_; }
    void setSide(Side side);
    QColor localColour() const { return local_; }
    void setLocalColour(const QColor& colour);
    QColor remoteColour() const { return remote_; }
    void setRemoteColour(const QColor& colour);
    QColor faint() const { return faint_; }
    void setFaint(const QColor& colour);
    QString initials() const { return initials_; }
    void setInitials(const QString& initials);

    // How many ripples the halo holds now.
    int ripples() const { return static_cast<int>(ripples_.size()); }

    void paint(QPainter* painter) override;

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

signals:
    void feedChanged();
    void shapeChanged();
    void sideChanged();
    void coloursChanged();
    void initialsChanged();

private:
    struct Ripple {
        std::int64_t at = 0;  // milliseconds since the epoch
        bool nearSide = true;
    };

    // What a meter (the bar or the upright) shows, in whole pixels: a change within a pixel draws
    // nothing new.
    struct Meter {
        double length = 0.0;
        double peakAt = -1.0;  // where the held peak's mark stands; -1 while it shows none

        bool operator==(const Meter& other) const {
            return std::lround(length) == std::lround(other.length) &&
                   std::lround(peakAt) == std::lround(other.peakAt);
        }
    };

    // What the meter would show now; nothing for the other shapes or without a feed or room.
    std::optional<Meter> meterNow() const;

    void changeColour(QColor& field, const QColor& colour);
    QColor colourFor(bool nearSide) const { return nearSide ? local_ : remote_; }
    void paintBar(QPainter& painter, double w, double h) const;
    void paintUpright(QPainter& painter, double w, double h) const;
    void paintHistogram(QPainter& painter, double w, double h) const;
    void paintWave(QPainter& painter, double w, double h) const;
    void paintSpectrum(QPainter& painter, double w, double h) const;
    void paintAurora(QPainter& painter, double w, double h);
    void paintHalo(QPainter& painter, double w, double h);
    void paintMiddleLine(QPainter& painter, double w, double mid) const;
    double framesSinceThePaintBefore();
    void glowTowards(double rising, double falling, double frames);

    QPointer<SoundViewModel> feed_;
    Shape shape_ = Bar;
    Side side_ = Local;
    QColor local_{QStringLiteral("#26A69A")};
    QColor remote_{QStringLiteral("#5C6BC0")};
    QColor faint_{128, 128, 128, 60};
    QString initials_;
    double glowNear_ = 0.0;
    double glowFar_ = 0.0;
    double phase_ = 0.0;
    QElapsedTimer paintClock_;
    std::vector<Ripple> ripples_;
    bool loud_ = false;
    std::optional<Meter> paintedMeter_;
};

}  // namespace tovalin::ui
