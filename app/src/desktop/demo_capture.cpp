#include "demo_capture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tovalin::ui {
namespace {

constexpr std::int64_t kTickMs = 20;
constexpr int kRate = 16000;
constexpr int kSamplesPerTick = kRate * kTickMs / 1000;
constexpr double kNearPitch = 190.0;
constexpr double kFarPitch = 115.0;

}  // namespace

DemoCapture::DemoCapture(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(static_cast<int>(kTickMs));
    connect(&timer_, &QTimer::timeout, this, &DemoCapture::speak);
}

void DemoCapture::capturing(const QString& what, int secondsIn) {
    title_ = what;
    capturing_ = true;
    offset_ = static_cast<std::int64_t>(secondsIn) * 1000;
    clock_ = 0;
    nearSpeaks_ = true;
    inAGap_ = true;
    turnEnd_ = 0;
    syllableEnd_ = 0;
    silent_ = false;
    loudness_ = 1.0;
    envelopePhase_ = 0.0;
    voicePhase_ = 0.0;
    generator_.seed(kSeed);
    channels_.near.clear();
    channels_.far.clear();
    timer_.start();
    emit changed();
}

void DemoCapture::quiet() {
    if (!capturing_) {
        return;
    }
    capturing_ = false;
    title_.clear();
    timer_.stop();
    channels_.near.clear();
    channels_.far.clear();
    emit changed();
}

qint64 DemoCapture::elapsed() const {
    return capturing_ ? clock_ + offset_ : 0;
}

bool DemoCapture::bothVoicesInTheTrail(int seconds) const {
    const std::int64_t since = clock_ - static_cast<std::int64_t>(seconds) * 1000;
    return nearHeard_ >= 0 && farHeard_ >= 0 && nearHeard_ >= since && farHeard_ >= since;
}

void DemoCapture::watchSignals(const std::string& id) {
    const bool watched = !id.empty();
    if (watched_ && !watched) {
        channels_.near.clear();
        channels_.far.clear();
    }
    watched_ = watched;
}

int DemoCapture::drawn(int least, int most) {
    return std::uniform_int_distribution<int>(least, most)(generator_);
}

void DemoCapture::speak() {
    clock_ += kTickMs;
    if (clock_ >= turnEnd_) {
        if (inAGap_) {
            inAGap_ = false;
            nearSpeaks_ = !nearSpeaks_;
            turnEnd_ = clock_ + drawn(1800, 5200);
            syllableEnd_ = 0;
        } else {
            inAGap_ = true;
            turnEnd_ = clock_ + drawn(220, 700);
        }
    }
    if (!inAGap_ && clock_ >= syllableEnd_) {
        silent_ = !silent_;
        if (silent_) {
            syllableEnd_ = clock_ + drawn(60, 220);
        } else {
            syllableEnd_ = clock_ + drawn(140, 460);
            loudness_ = std::uniform_real_distribution<double>(0.0, 1.0)(generator_) * 0.94 + 0.06;
        }
    }
    if (!watched_ || inAGap_ || silent_) {
        return;
    }
    const double pitch = nearSpeaks_ ? kNearPitch : kFarPitch;
    std::vector<std::int16_t> samples(kSamplesPerTick);
    for (std::int16_t& sample : samples) {
        envelopePhase_ += 2 * std::numbers::pi * 4.5 / kRate;
        voicePhase_ += 2 * std::numbers::pi * pitch / kRate;
        const double envelope = std::pow(std::abs(std::sin(envelopePhase_)), 0.6);
        const double p = voicePhase_;
        const double voice = std::sin(p) * 0.62 + std::sin(2 * p) * 0.26 + std::sin(3 * p) * 0.12;
        const double value = (envelope * 0.75 + 0.25) * (loudness_ * 0.34) * voice * 32767.0;
        sample = static_cast<std::int16_t>(std::clamp(value, -32767.0, 32767.0));
    }
    core::SignalChannel& channel = nearSpeaks_ ? channels_.near : channels_.far;
    channel.ring.write(samples.data(), samples.size());
    (nearSpeaks_ ? nearHeard_ : farHeard_) = clock_;
}

}  // namespace tovalin::ui
