#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include "tovalin/core/settings/settings_groups_appearance.h"
#include "tovalin/core/telephony/signal_meters.h"
#include "viewmodels/meter_tick.h"

namespace tovalin::ui {

// Where the columns of a strip drawing stand.
struct Strip {
    double pitch = 0.0;     // between neighbouring columns
    double shift = 0.0;     // how far the newest column has moved left since the last data step
    double barWidth = 0.0;  // the painted width of one column

    friend bool operator==(const Strip&, const Strip&) = default;
};

// The drawing functions shared by the view model, the painted drawing and the prepared waveforms.
double shaped(double level);
double noiseFloor(std::span<const double> levels);
double aboveTheFloor(double level, double floor);
Strip stripFor(double width, int count, double fill);
double columnX(const Strip& strip, double right, int index, int count);
double columnAlpha(double x, double width);
void raiseOffTheNoiseFloor(std::span<double> levels);
void raiseOffTheNoiseFloor(std::span<float> levels);

// The live signal of a call or a capture as a drawing paints it, polled fifteen times a second while
// a drawing is shown and its window is on screen; it says it advanced only when what a drawing reads
// has changed (the drifting aurora and halo at every poll), for the meters at every other poll at
// most, and at every fifth while their level only wobbles within what it swung through lately. Once
// its source can bring no sound and the drawing has come to rest, it stops polling and looks once a
// second whether sound waits after all. The taps are told what to watch through the
// dispatch hook, on the thread they live on.
class SoundViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the shell")

    Q_PROPERTY(Drawing drawing READ drawing NOTIFY drawingChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)
    Q_PROPERTY(int height READ height NOTIFY drawingChanged)
    Q_PROPERTY(bool flanking READ flanking NOTIFY drawingChanged)
    Q_PROPERTY(bool behind READ behind NOTIFY drawingChanged)

public:
    // The numbers of core::Visualisation.
    enum class Drawing { Nothing, Levels, Histogram, Wave, Spectrum, Aurora, Halo, Uprights };
    Q_ENUM(Drawing)

    using Dispatch = std::function<void(std::function<void()>)>;

    // The taps may be null; they and the dispatch hook's target outlive this object.
    SoundViewModel(core::ISignalTaps* taps, Dispatch dispatch, QObject* parent = nullptr);

    Drawing drawing() const { return drawing_; }
    bool showing() const { return showing_; }
    int height() const;
    bool flanking() const { return drawing_ == Drawing::Uprights; }
    bool behind() const { return drawing_ == Drawing::Aurora; }
    bool polling() const { return timer_.isActive(); }

    void follow(const QString& id);
    void chooseDrawing(core::Visualisation drawing);
    // True for the near side (this desk's microphone), false for the far side. The level lifted off
    // the side's floor, which the glows follow.
    double level(bool nearSide) const;
    // The side's level and held peak as the engine reports them, 0 to 1 and not lifted off the floor:
    // a level drawn as a bar says how loud the side is, and a steady voice is not its own floor.
    double heardLevel(bool nearSide) const;
    double heardPeak(bool nearSide) const;
    std::span<const double> trail(bool nearSide) const;
    std::span<const float> bands(bool nearSide) const;
    void sayWhatItReads();
    // Whether sound can arrive now (a capture that is recording); true unless told otherwise.
    void setSounding(bool sounding);

    Q_INVOKABLE void watchWindow(bool onScreen);

signals:
    void advanced();
    void drawingChanged();
    void showingChanged();

private:
    struct Side {
        double floor = 0.0;
        std::array<double, core::SignalTrail::kLength> raised{};
    };

    // What a drawing reads from one side, as it was last said to have advanced.
    struct Drawn {
        double level = 0.0;
        double peak = 0.0;
        std::array<double, core::SignalTrail::kLength> raised{};
        std::array<float, core::kSpectrumBands> bands{};

        bool operator==(const Drawn&) const = default;
    };

    // The levels a side was heard at over the last second of polls, newest at next - 1.
    struct Swing {
        std::array<double, 15> levels{};
        std::size_t next = 0;
        std::size_t count = 0;
    };

    void tick();
    // Whether a meter's level now stands outside the range it swung through over the last second.
    bool leftItsSwing();
    // Whether the drawing is one of the meters (the bars or the uprights), which are drawn at a pace of their own.
    bool meters() const;
    void retarget();
    void pollWhenWanted();
    bool drawnChanged();
    bool atRest() const;
    const core::SignalChannel& channel(bool nearSide) const;

    core::ISignalTaps* taps_;
    Dispatch dispatch_;
    Drawing drawing_ = Drawing::Uprights;
    QString followed_;
    bool showing_ = false;
    bool onScreen_ = true;
    bool sounding_ = true;
    MeterTick timer_;
    QTimer listening_;  // at rest with a source that cannot sound: whether sound waits after all
    QElapsedTimer pollClock_;
    QElapsedTimer logClock_;
    Side near_;
    Side far_;
    Drawn drawnNear_;
    Drawn drawnFar_;
    bool unshown_ = false;  // a change not drawn yet, held for the meters' pace
    bool leapt_ = false;    // a meter left its swing since the last advance
    int strokesSinceAdvance_ = 0;
    Swing nearSwing_;
    Swing farSwing_;
};

SoundViewModel::Drawing toDrawing(core::Visualisation visualisation);
core::Visualisation toVisualisation(SoundViewModel::Drawing drawing);

}  // namespace tovalin::ui
