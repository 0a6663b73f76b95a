#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <random>
#include <string>

#include "tovalin/core/telephony/signal_meters.h"

namespace tovalin::ui {

// A made-up captured meeting of two voices taking turns, for the pictures: it writes speech-like
// sound into its own two channels every 20 ms while it captures and somebody watches. Seeded
// afresh at every start, so the same start gives the same meeting sample for sample. GUI thread.
class DemoCapture : public QObject, public core::ISignalTaps {
    Q_OBJECT

public:
    explicit DemoCapture(QObject* parent = nullptr);

    // A meeting called `what`, already `secondsIn` seconds under way.
    Q_INVOKABLE void capturing(const QString& what, int secondsIn);
    Q_INVOKABLE void quiet();
    // Milliseconds under way, 0 when not capturing.
    Q_INVOKABLE qint64 elapsed() const;
    // Both voices have sounded, each within the last `seconds`.
    Q_INVOKABLE bool bothVoicesInTheTrail(int seconds) const;

    bool isCapturing() const { return capturing_; }
    QString title() const { return title_; }

    void watchSignals(const std::string& id) override;
    core::CallSignals& feed() override { return channels_; }

    // One 20 ms step of the meeting; the timer runs it.
    void speak();

signals:
    void changed();

private:
    int drawn(int least, int most);

    core::CallSignals channels_{16000};
    QString title_;
    bool capturing_ = false;
    bool watched_ = false;
    std::int64_t offset_ = 0;
    std::int64_t clock_ = 0;
    bool nearSpeaks_ = true;  // the turn passes first to the far voice
    bool inAGap_ = true;
    std::int64_t turnEnd_ = 0;
    std::int64_t syllableEnd_ = 0;
    bool silent_ = false;
    double loudness_ = 1.0;
    double envelopePhase_ = 0.0;
    double voicePhase_ = 0.0;
    std::int64_t nearHeard_ = -1;
    std::int64_t farHeard_ = -1;
    std::mt19937 generator_{kSeed};
    QTimer timer_;

    static constexpr std::uint32_t kSeed = 20260909;
};

}  // namespace tovalin::ui
