#include "sound_view_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::ui {
namespace {

constexpr int kListenMs = 1000;
// A meter whose level leaves the range it swung through over the last second is drawn at every
// other stroke of the clock, seven and a half times a second; one that only wobbles within it (a
// voice's syllables) at every fifth, three times a second: the eye follows a level as well so, and
// each advance is a frame of the window. The drawings that scroll or drift are drawn at every stroke.
constexpr int kStrokesAMeterWaits = 2;
constexpr int kStrokesAWobbleWaits = 5;
// Changes smaller than this are too small to draw: for the meters about a decibel, for the strips
// and the spectrum far less, as their shapes are made of the small changes.
constexpr double kDrawnStep = 1.0 / 512.0;
constexpr double kMeterStep = 1.0 / 64.0;
constexpr std::size_t kFloorWindow = 60;
constexpr double kMostFloor = 0.85;

// Below this rise over its floor (six decibels on the level scale) a series has no quiet that its
// sound stands out of: a steady tone or hum, whose floor is the sound itself.
constexpr double kLeastRise = 0.1;

// The value at that many tenths of the way up the series in ascending order.
template <typename Value>
double tenthsUp(std::vector<Value> values, std::size_t tenths) {
    if (values.empty()) {
        return 0.0;
    }
    const std::size_t at = std::min(values.size() * tenths / 10, values.size() - 1);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return static_cast<double>(values[at]);
}

template <typename Value>
double floorOf(std::vector<Value> values) {
    return tenthsUp(std::move(values), 1);
}

double lifted(double level, double floor) {
    if (!(level > 0.0)) {
        return 0.0;
    }
    const double f = std::min(std::clamp(floor, 0.0, 1.0) + 1.0 / 30.0, kMostFloor);
    return std::clamp((level - f) / (0.9 - f), 0.0, 1.0) * 0.94 + 0.06;
}

// Digital silence counts toward the floor: a side that is exactly silent between its turns would
// otherwise have its speech taken for the floor and drawn flat.
template <typename Value>
void raise(std::span<Value> levels) {
    if (std::none_of(levels.begin(), levels.end(), [](Value value) { return value > 0; })) {
        return;
    }
    const std::vector<Value> values(levels.begin(), levels.end());
    const double floor = floorOf(values);
    if (tenthsUp(values, 9) - floor < kLeastRise) {
        return;
    }
    for (Value& value : levels) {
        value = static_cast<Value>(lifted(static_cast<double>(value), floor));
    }
}

std::string twoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string describe(const core::SignalChannel& channel) {
    const double level = channel.meter.shown;
    const double dbfs = level > 0.0 ? (level - 1.0) * 60.0 : -60.0;
    const auto& trail = channel.trail.values;
    const auto lastSecond = trail.end() - 20;
    const auto [lowest, highest] = std::minmax_element(lastSecond, trail.end());
    return twoDecimals(level) + " (" + twoDecimals(dbfs) + " dBFS) peak " + twoDecimals(channel.peak) + " second " +
           twoDecimals(*lowest) + ".." + twoDecimals(*highest);
}

}  // namespace

double shaped(double level) {
    return std::pow(std::clamp(level, 0.0, 1.0), 0.85);
}

double noiseFloor(std::span<const double> levels) {
    const std::size_t count = std::min(levels.size(), kFloorWindow);
    return floorOf(std::vector<double>(levels.end() - static_cast<std::ptrdiff_t>(count), levels.end()));
}

double aboveTheFloor(double level, double floor) {
    return lifted(level, floor);
}

Strip stripFor(double width, int count, double fill) {
    if (!(width > 0.0) || count < 2) {
        return {};
    }
    Strip strip;
    strip.pitch = width / std::max(count - 12, 1);
    strip.shift = std::clamp(fill, 0.0, 1.0) * strip.pitch;
    strip.barWidth = std::max(0.62 * strip.pitch, 1.5);
    return strip;
}

double columnX(const Strip& strip, double right, int index, int count) {
    if (count == 0) {
        return right;
    }
    const int k = std::max(count - index - 1, 0);
    return right - strip.shift - k * strip.pitch;
}

double columnAlpha(double x, double width) {
    if (!(width > 0.0)) {
        return 1.0;
    }
    return 0.25 + 0.75 * std::min(1.6 * x / width, 1.0);
}

void raiseOffTheNoiseFloor(std::span<double> levels) {
    raise(levels);
}

void raiseOffTheNoiseFloor(std::span<float> levels) {
    raise(levels);
}

SoundViewModel::Drawing toDrawing(core::Visualisation visualisation) {
    const int number = static_cast<int>(visualisation);
    return number >= 1 && number <= 7 ? static_cast<SoundViewModel::Drawing>(number) : SoundViewModel::Drawing::Nothing;
}

core::Visualisation toVisualisation(SoundViewModel::Drawing drawing) {
    const int number = static_cast<int>(drawing);
    return number >= 1 && number <= 7 ? static_cast<core::Visualisation>(number) : core::Visualisation::off;
}

SoundViewModel::SoundViewModel(core::ISignalTaps* taps, Dispatch dispatch, QObject* parent)
    : QObject(parent), taps_(taps), dispatch_(std::move(dispatch)) {
    connect(&timer_, &MeterTick::timeout, this, &SoundViewModel::tick);
    listening_.setInterval(kListenMs);
    connect(&listening_, &QTimer::timeout, this, [this] {
        const core::CallSignals& heard = taps_->feed();
        if (heard.near.ring.waiting() > 0 || heard.far.ring.waiting() > 0) {
            pollWhenWanted();
        }
    });
}

int SoundViewModel::height() const {
    switch (drawing_) {
        case Drawing::Histogram:
        case Drawing::Wave:
        case Drawing::Spectrum:
            return 64;
        case Drawing::Halo:
            return 132;
        default:
            return 0;
    }
}

const core::SignalChannel& SoundViewModel::channel(bool nearSide) const {
    core::CallSignals& heard = taps_->feed();
    return nearSide ? heard.near : heard.far;
}

double SoundViewModel::level(bool nearSide) const {
    if (taps_ == nullptr || !showing_) {
        return 0.0;
    }
    return aboveTheFloor(channel(nearSide).meter.shown, (nearSide ? near_ : far_).floor);
}

double SoundViewModel::heardLevel(bool nearSide) const {
    return taps_ != nullptr && showing_ ? std::clamp(channel(nearSide).meter.shown, 0.0, 1.0) : 0.0;
}

double SoundViewModel::heardPeak(bool nearSide) const {
    return taps_ != nullptr && showing_ ? std::clamp(channel(nearSide).peak, 0.0, 1.0) : 0.0;
}

std::span<const double> SoundViewModel::trail(bool nearSide) const {
    if (taps_ == nullptr || !showing_) {
        return {};
    }
    return (nearSide ? near_ : far_).raised;
}

std::span<const float> SoundViewModel::bands(bool nearSide) const {
    if (taps_ == nullptr || !showing_ || !core::needsSpectrum(toVisualisation(drawing_))) {
        return {};
    }
    return channel(nearSide).spectrum.bands();
}

void SoundViewModel::tick() {
    if (taps_ == nullptr) {
        return;
    }
    const qint64 elapsed = std::max<qint64>(pollClock_.restart(), 0);
    core::CallSignals& heard = taps_->feed();
    const bool spectrum = core::needsSpectrum(toVisualisation(drawing_));
    const int nearSteps = heard.near.poll(elapsed, spectrum);
    const int farSteps = heard.far.poll(elapsed, spectrum);
    if (nearSteps > 0 || farSteps > 0) {
        for (auto [side, source] : {std::pair<Side*, const core::SignalChannel*>{&near_, &heard.near},
                                    std::pair<Side*, const core::SignalChannel*>{&far_, &heard.far}}) {
            side->floor = noiseFloor(source->trail.values);
            for (std::size_t i = 0; i < side->raised.size(); ++i) {
                side->raised[i] = aboveTheFloor(source->trail.values[i], side->floor);
            }
        }
    }
    sayWhatItReads();
    // The aurora drifts and the halo's ripples spread between two steps of the sound.
    const bool drifting = drawing_ == Drawing::Aurora || drawing_ == Drawing::Halo;
    unshown_ = drawnChanged() || drifting || unshown_;
    leapt_ = leftItsSwing() || leapt_;
    ++strokesSinceAdvance_;
    const bool resting = !sounding_ && atRest();
    const int waits = !meters() ? 1 : leapt_ ? kStrokesAMeterWaits : kStrokesAWobbleWaits;
    if (unshown_ && (resting || strokesSinceAdvance_ >= waits)) {
        unshown_ = false;
        leapt_ = false;
        strokesSinceAdvance_ = 0;
        emit advanced();
    }
    if (resting) {
        // An armed capture may begin to bring sound before it records: it is listened for, rarely.
        timer_.stop();
        listening_.start();
    }
}

bool SoundViewModel::meters() const {
    return drawing_ == Drawing::Levels || drawing_ == Drawing::Uprights;
}

bool SoundViewModel::leftItsSwing() {
    if (!meters()) {
        return false;
    }
    bool left = false;
    for (const bool nearSide : {true, false}) {
        Swing& swing = nearSide ? nearSwing_ : farSwing_;
        const double level = heardLevel(nearSide);
        const auto heard = std::span(swing.levels).first(swing.count);
        const auto [lowest, highest] = std::minmax_element(heard.begin(), heard.end());
        left = left || heard.empty() || level < *lowest - kMeterStep || level > *highest + kMeterStep;
        swing.levels[swing.next] = level;
        swing.next = (swing.next + 1) % swing.levels.size();
        swing.count = std::min(swing.count + 1, swing.levels.size());
    }
    return left;
}

bool SoundViewModel::drawnChanged() {
    const double step = meters() ? kMeterStep : kDrawnStep;
    const auto rounded = [step](double value) { return std::round(value / step) * step; };
    // Each drawing reads its own part: the meters the levels and peaks as heard, the strips the
    // trails, the spectrum its bands.
    const bool strips = drawing_ == Drawing::Histogram || drawing_ == Drawing::Wave;
    bool changed = false;
    for (const bool nearSide : {true, false}) {
        Drawn now;
        if (meters()) {
            now.level = rounded(heardLevel(nearSide));
            now.peak = rounded(heardPeak(nearSide));
        }
        if (strips) {
            const Side& side = nearSide ? near_ : far_;
            std::transform(side.raised.begin(), side.raised.end(), now.raised.begin(), rounded);
        }
        const std::span<const float> heard = bands(nearSide);
        std::transform(heard.begin(), heard.end(), now.bands.begin(),
                       [&](float value) { return static_cast<float>(rounded(value)); });
        Drawn& before = nearSide ? drawnNear_ : drawnFar_;
        if (!(now == before)) {
            before = now;
            changed = true;
        }
    }
    return changed;
}

bool SoundViewModel::atRest() const {
    const core::CallSignals& heard = taps_->feed();
    for (const core::SignalChannel* channel : {&heard.near, &heard.far}) {
        const auto& trail = channel->trail.values;
        if (channel->ring.waiting() > 0 || channel->meter.shown > 0.0 || channel->peak > 0.0 ||
            std::any_of(trail.begin(), trail.end(), [](double value) { return value > 0.0; })) {
            return false;
        }
    }
    return true;
}

void SoundViewModel::sayWhatItReads() {
    if (taps_ == nullptr || followed_.isEmpty()) {
        return;
    }
    if (logClock_.isValid() && logClock_.elapsed() <= 999) {
        return;
    }
    logClock_.restart();
    core::CallSignals& heard = taps_->feed();
    core::Logger::instance().log(core::LogLevel::debug, "ui",
                                 "signal: near " + describe(heard.near) + "; far " + describe(heard.far),
                                 {{"call", followed_.toStdString()}});
}

void SoundViewModel::follow(const QString& id) {
    if (id == followed_) {
        return;
    }
    followed_ = id;
    retarget();
}

void SoundViewModel::chooseDrawing(core::Visualisation drawing) {
    const Drawing wanted = toDrawing(drawing);
    if (wanted == drawing_) {
        return;
    }
    drawing_ = wanted;
    emit drawingChanged();
    retarget();
}

void SoundViewModel::retarget() {
    if (dispatch_) {
        const std::string id = drawing_ != Drawing::Nothing ? followed_.toStdString() : std::string();
        dispatch_([taps = taps_, id] {
            if (taps != nullptr) {
                taps->watchSignals(id);
            }
        });
    }
    const bool showing = drawing_ != Drawing::Nothing && !followed_.isEmpty();
    if (showing == showing_) {
        return;
    }
    showing_ = showing;
    pollWhenWanted();
    emit showingChanged();
}

void SoundViewModel::pollWhenWanted() {
    listening_.stop();
    if (!showing_ || !onScreen_) {
        timer_.stop();
    } else if (!timer_.isActive()) {
        // The first poll is drawn whatever it reads, and what the meters swung through before is forgotten.
        drawnNear_.level = -1.0;
        strokesSinceAdvance_ = kStrokesAWobbleWaits;
        nearSwing_ = {};
        farSwing_ = {};
        pollClock_.start();
        timer_.start();
    }
}

void SoundViewModel::setSounding(bool sounding) {
    if (sounding == sounding_) {
        return;
    }
    sounding_ = sounding;
    // Fallen silent, it polls on until what is drawn has come to rest.
    pollWhenWanted();
}

void SoundViewModel::watchWindow(bool onScreen) {
    if (onScreen == onScreen_) {
        return;
    }
    onScreen_ = onScreen;
    pollWhenWanted();
}

}  // namespace tovalin::ui
