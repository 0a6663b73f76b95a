// Signal taps whose rings a test writes into as the media side would, and which note what they were
// told to watch.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "tovalin/core/telephony/signal_meters.h"

class WrittenTaps : public tovalin::core::ISignalTaps {
public:
    void watchSignals(const std::string& callId) override {
        watched.push_back(callId);
        signals_.near.clear();
        signals_.far.clear();
    }
    tovalin::core::CallSignals& feed() override { return signals_; }

    // A 440 Hz tone on the near side, at half of full scale unless told otherwise.
    void speak(int milliseconds, double amplitude = 16000.0) {
        std::vector<std::int16_t> tone(static_cast<std::size_t>(16 * milliseconds));
        for (std::size_t i = 0; i < tone.size(); ++i) {
            tone[i] = static_cast<std::int16_t>(
                amplitude * std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / 16000.0));
        }
        signals_.near.ring.write(tone.data(), tone.size());
    }

    // Silence on the near side.
    void hush(int milliseconds) {
        const std::vector<std::int16_t> quiet(static_cast<std::size_t>(16 * milliseconds), 0);
        signals_.near.ring.write(quiet.data(), quiet.size());
    }

    // A voice that changes at every step of the meters, loud and quiet by turns: tops the near side
    // up whenever little of it waits. For a test to call as it waits.
    void keepChanging() {
        if (signals_.near.ring.waiting() < 800) {
            loud_ = !loud_;
            loud_ ? speak(50) : hush(50);
        }
    }

    std::vector<std::string> watched;

private:
    tovalin::core::CallSignals signals_{16000};
    bool loud_ = false;
};
