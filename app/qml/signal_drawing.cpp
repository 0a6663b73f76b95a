#include "signal_drawing.h"

#include <QDateTime>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovalin::ui {
namespace {

constexpr std::int64_t kRippleLife = 1100;  // milliseconds
constexpr qint64 kFrameMs = 16;             // the aurora's and the halo's rates are per such a frame

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

QPen solidPen(const QColor& colour, double width, Qt::PenCapStyle cap = Qt::SquareCap) {
    return QPen(QBrush(colour), width, Qt::SolidLine, cap, Qt::BevelJoin);
}

}  // namespace

SignalDrawing::SignalDrawing(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
}

void SignalDrawing::setFeed(SoundViewModel* feed) {
    if (feed_ == feed) {
        return;
    }
    if (feed_) {
        disconnect(feed_, nullptr, this, nullptr);
    }
    feed_ = feed;
    if (feed_) {
        // A drawing that is not shown asks for no frame, nor a meter whose pixels would not move.
        connect(feed_, &SoundViewModel::advanced, this, [this] {
            if (isVisible() && !(paintedMeter_ && meterNow() == *paintedMeter_)) {
                update();
            }
        });
    }
    emit feedChanged();
    update();
}

void SignalDrawing::setShape(Shape shape) {
    if (shape_ == shape) {
        return;
    }
    shape_ = shape;
    // The glow and the phase carry on; ripples belong to the halo that made them.
    ripples_.clear();
    emit shapeChanged();
    update();
}

void SignalDrawing::setSide(Side side) {
    if (side_ == side) {
        return;
    }
    side_ = side;
    emit sideChanged();
    update();
}

void SignalDrawing::setLocalColour(const QColor& colour) {
    changeColour(local_, colour);
}

void SignalDrawing::setRemoteColour(const QColor& colour) {
    changeColour(remote_, colour);
}

void SignalDrawing::setFaint(const QColor& colour) {
    changeColour(faint_, colour);
}

void SignalDrawing::changeColour(QColor& field, const QColor& colour) {
    if (field == colour) {
        return;
    }
    field = colour;
    emit coloursChanged();
    update();
}

void SignalDrawing::setInitials(const QString& initials) {
    if (initials_ == initials) {
        return;
    }
    initials_ = initials;
    emit initialsChanged();
    update();
}

void SignalDrawing::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue) {
        update();
    }
}

std::optional<SignalDrawing::Meter> SignalDrawing::meterNow() const {
    const double w = width();
    const double h = height();
    if (!feed_ || !(w > 0.0) || !(h > 0.0) || (shape_ != Bar && shape_ != Upright)) {
        return std::nullopt;
    }
    const bool nearSide = side_ == Local;
    const bool across = shape_ == Bar;
    const double extent = across ? w : h;
    Meter meter;
    meter.length = std::max(shaped(feed_->heardLevel(nearSide)) * extent, across ? h : w);
    const double peak = shaped(feed_->heardPeak(nearSide));
    if (peak > 0.02) {
        meter.peakAt = across ? std::clamp(w * peak - 2, 0.0, std::max(w - 2, 0.0))
                              : std::clamp((1 - peak) * h, 0.0, std::max(h - 2, 0.0));
    }
    return meter;
}

void SignalDrawing::paint(QPainter* painter) {
    const double w = width();
    const double h = height();
    paintedMeter_ = meterNow();
    if (!feed_ || !(w > 0.0) || !(h > 0.0)) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    switch (shape_) {
    case Bar:
        paintBar(*painter, w, h);
        break;
    case Upright:
        paintUpright(*painter, w, h);
        break;
    case Histogram:
        paintHistogram(*painter, w, h);
        break;
    case Wave:
        paintWave(*painter, w, h);
        break;
    case Spectrum:
        paintSpectrum(*painter, w, h);
        break;
    case Aurora:
        paintAurora(*painter, w, h);
        break;
    case Halo:
        paintHalo(*painter, w, h);
        break;
    }
}

void SignalDrawing::paintBar(QPainter& painter, double w, double h) const {
    const QColor colour = colourFor(side_ == Local);
    const double r = h * 0.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(faint_);
    painter.drawRoundedRect(QRectF(0, 0, w, h), r, r);

    const double length = paintedMeter_->length;
    QLinearGradient fill(0, 0, length, 0);
    fill.setColorAt(0, colour.darker(125));
    fill.setColorAt(1, colour.lighter(115));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(0, 0, length, h), r, r);

    if (const double x = paintedMeter_->peakAt; x >= 0.0) {
        painter.setBrush(withAlpha(colour.lighter(150), 0.85));
        painter.drawRoundedRect(QRectF(x, 0, 2, h), 1, 1);
    }
}

void SignalDrawing::paintUpright(QPainter& painter, double w, double h) const {
    const QColor colour = colourFor(side_ == Local);
    const double r = w * 0.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(faint_);
    painter.drawRoundedRect(QRectF(0, 0, w, h), r, r);

    const double length = paintedMeter_->length;
    QLinearGradient fill(0, h, 0, h - length);
    fill.setColorAt(0, colour.darker(120));
    fill.setColorAt(1, colour.lighter(120));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(0, h - length, w, length), r, r);

    if (const double y = paintedMeter_->peakAt; y >= 0.0) {
        painter.setBrush(withAlpha(colour.lighter(150), 0.85));
        painter.drawRoundedRect(QRectF(0, y, w, 2), 1, 1);
    }
}

void SignalDrawing::paintMiddleLine(QPainter& painter, double w, double mid) const {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(solidPen(faint_, 1));
    painter.drawLine(QPointF(0, mid), QPointF(w, mid));
}

void SignalDrawing::paintHistogram(QPainter& painter, double w, double h) const {
    const auto nearTrail = feed_->trail(true);
    const auto farTrail = feed_->trail(false);
    if (nearTrail.empty() && farTrail.empty()) {
        return;
    }
    const int n = static_cast<int>(std::max(nearTrail.size(), farTrail.size()));
    const Strip strip = stripFor(w, n, 1.0);
    const double mid = h * 0.5;
    const double reach = mid - 3;
    painter.setPen(Qt::NoPen);
    if (strip.pitch > 0.0) {
        for (const bool nearSide : {true, false}) {
            const auto trail = nearSide ? nearTrail : farTrail;
            const int count = static_cast<int>(trail.size());
            const QColor colour = colourFor(nearSide);
            for (int i = 0; i < count; ++i) {
                // Columns stand by their age, so a shorter trail keeps to the right edge.
                const double x = columnX(strip, w, i + n - count, n);
                if (x < -strip.pitch) {
                    continue;
                }
                const double bar = std::max(shaped(trail[static_cast<std::size_t>(i)]) * reach, 1.5);
                painter.setBrush(withAlpha(colour, columnAlpha(x, w)));
                const double top = nearSide ? mid - bar : mid;
                const double radius = std::min(bar * 0.5, strip.barWidth * 0.5);
                painter.drawRoundedRect(QRectF(x - strip.barWidth, top, strip.barWidth, bar), radius, radius);
            }
        }
    }
    paintMiddleLine(painter, w, mid);
}

void SignalDrawing::paintWave(QPainter& painter, double w, double h) const {
    const auto nearTrail = feed_->trail(true);
    const auto farTrail = feed_->trail(false);
    if (nearTrail.size() < 3 && farTrail.size() < 3) {
        return;
    }
    const int n = static_cast<int>(std::max(nearTrail.size(), farTrail.size()));
    const Strip strip = stripFor(w, n, 1.0);
    const double mid = h * 0.5;
    const double reach = mid - 2;
    for (const bool nearSide : {true, false}) {
        const auto trail = nearSide ? nearTrail : farTrail;
        const int count = static_cast<int>(trail.size());
        if (count < 3) {
            continue;
        }
        const double sign = nearSide ? -1.0 : 1.0;
        const auto x = [&](int i) { return columnX(strip, w, i + n - count, n); };
        const auto y = [&](int i) {
            return mid + sign * (shaped(trail[static_cast<std::size_t>(i)]) * reach + 1.5);
        };
        QPainterPath path;
        path.moveTo(x(0), mid);
        for (int i = 0; i + 1 < count; ++i) {
            path.quadTo(QPointF(x(i), y(i)), QPointF(x(i) + strip.pitch / 2, (y(i) + y(i + 1)) / 2));
        }
        path.lineTo(w, mid);
        path.closeSubpath();

        const QColor colour = colourFor(nearSide);
        QLinearGradient fill = nearSide ? QLinearGradient(0, 0, 0, mid) : QLinearGradient(0, mid, 0, h);
        // The outer edge is strong, the middle faint.
        fill.setColorAt(nearSide ? 0 : 1, withAlpha(colour, 0.85));
        fill.setColorAt(nearSide ? 1 : 0, withAlpha(colour, 0.25));
        painter.setBrush(fill);
        painter.setPen(solidPen(withAlpha(colour.lighter(130), 0.9), 1.4));
        painter.drawPath(path);
    }
    paintMiddleLine(painter, w, mid);
}

void SignalDrawing::paintSpectrum(QPainter& painter, double w, double h) const {
    const auto nearBands = feed_->bands(true);
    const auto farBands = feed_->bands(false);
    if (nearBands.empty() && farBands.empty()) {
        return;
    }
    const double step = w / static_cast<double>(std::max(nearBands.size(), farBands.size()));
    const double barWidth = step * 0.68;
    const double mid = h * 0.5;
    const double reach = mid - 3;
    painter.setPen(Qt::NoPen);
    for (const bool nearSide : {true, false}) {
        const auto bands = nearSide ? nearBands : farBands;
        const QColor colour = colourFor(nearSide);
        QLinearGradient fill = nearSide ? QLinearGradient(0, mid, 0, 0) : QLinearGradient(0, mid, 0, h);
        fill.setColorAt(0, withAlpha(colour, 0.45));
        fill.setColorAt(1, withAlpha(colour.lighter(135), 0.95));
        painter.setBrush(fill);
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const double bar = std::max(std::pow(std::max(static_cast<double>(bands[i]), 0.0), 0.75) * reach, 1.5);
            const double x = static_cast<double>(i) * step + (step - barWidth) * 0.5;
            const double radius = std::min(barWidth * 0.5, bar * 0.5);
            painter.drawRoundedRect(QRectF(x, nearSide ? mid - bar : mid, barWidth, bar), radius, radius);
        }
    }
}

double SignalDrawing::framesSinceThePaintBefore() {
    if (!paintClock_.isValid()) {
        paintClock_.start();
        return 1.0;
    }
    return std::clamp(static_cast<double>(paintClock_.restart()) / kFrameMs, 1.0, 30.0);
}

void SignalDrawing::glowTowards(double rising, double falling, double frames) {
    // The rates are per frame of a 60 Hz screen: painted less often, the glow moves as fast all the same.
    const auto towards = [&](double glow, double level) {
        const double rate = glow < level ? rising : falling;
        return glow + (level - glow) * (1.0 - std::pow(1.0 - rate, frames));
    };
    glowNear_ = towards(glowNear_, feed_->level(true));
    glowFar_ = towards(glowFar_, feed_->level(false));
}

void SignalDrawing::paintAurora(QPainter& painter, double w, double h) {
    const double frames = framesSinceThePaintBefore();
    glowTowards(0.3, 0.05, frames);
    phase_ += 0.005 * frames;
    const double base = h * 0.52;
    struct Light {
        QPointF centre;
        double radius;
        double strength;
        QColor colour;
    };
    const Light lights[] = {
        {QPointF((std::sin(phase_) * 0.05 + 0.26) * w, h * 0.1 * std::cos(phase_ * 0.8) + base),
         (glowNear_ * 0.45 + 0.32) * w, glowNear_ + 0.35, local_},
        {QPointF((std::cos(phase_ * 1.1) * 0.05 + 0.74) * w, h * -0.1 * std::sin(phase_ * 0.7) + base),
         (glowFar_ * 0.45 + 0.32) * w, glowFar_ + 0.35, remote_},
    };
    painter.setPen(Qt::NoPen);
    for (const Light& light : lights) {
        if (!(light.radius > 0.0)) {
            continue;
        }
        QRadialGradient glow(light.centre, light.radius);
        glow.setColorAt(0, withAlpha(light.colour.lighter(120), 0.5 * light.strength));
        glow.setColorAt(0.45, withAlpha(light.colour, light.strength * 0.24));
        glow.setColorAt(1, withAlpha(light.colour, 0));
        painter.setBrush(glow);
        painter.drawRect(QRectF(0, 0, w, h));
    }
}

void SignalDrawing::paintHalo(QPainter& painter, double w, double h) {
    glowTowards(0.4, 0.07, framesSinceThePaintBefore());
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    const double louder = std::max(glowNear_, glowFar_);
    if (louder > 0.45 && !loud_) {
        loud_ = true;
        ripples_.push_back({now, glowNear_ >= glowFar_});
    } else if (louder < 0.3) {
        loud_ = false;
    }
    std::erase_if(ripples_, [now](const Ripple& ripple) { return now - ripple.at > kRippleLife; });

    const QPointF centre(w * 0.5, h * 0.5);
    const double radius = std::min(w, h) * 0.3;
    painter.setBrush(Qt::NoBrush);
    for (const Ripple& ripple : ripples_) {
        const double age = static_cast<double>(now - ripple.at) / static_cast<double>(kRippleLife);
        painter.setPen(solidPen(withAlpha(colourFor(ripple.nearSide), (1 - age) * 0.35), (1 - age) * 2));
        const double reach = (age * 1.6 + 1.35) * radius;
        painter.drawEllipse(centre, reach, reach);
    }

    const struct {
        QColor colour;
        double ring;
        double glow;
    } rings[] = {{local_, 1.24 * radius, glowNear_}, {remote_, 0.88 * radius, glowFar_}};
    for (const auto& ring : rings) {
        const QRectF box(centre.x() - ring.ring, centre.y() - ring.ring, 2 * ring.ring, 2 * ring.ring);
        painter.setPen(solidPen(faint_, 7, Qt::RoundCap));
        painter.drawEllipse(box);
        painter.setPen(solidPen(withAlpha(ring.colour.lighter(115), 0.95), 7, Qt::RoundCap));
        const double sweep = (std::pow(std::clamp(ring.glow, 0.0, 1.0), 0.8) * 0.94 + 0.06) * 180.0;
        // Grows both ways from the top.
        painter.drawArc(box, static_cast<int>((90 - sweep) * 16), static_cast<int>(2 * sweep * 16));
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(faint_, 0.5));
    painter.drawEllipse(centre, 0.62 * radius, 0.62 * radius);

    if (!initials_.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(std::max(static_cast<int>(0.62 * radius), 1));
        font.setWeight(QFont::Medium);
        painter.setFont(font);
        painter.setPen(withAlpha(faint_, 1));
        painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                         initials_);
    }
}

}  // namespace tovalin::ui
