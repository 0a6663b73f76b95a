// A two-party recording as the recorder writes one, for the tests that keep conversations.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <vector>

#include "tovalin/media/mp3_encoder.h"

// Seconds of a two-party recording at 16 kHz: the sides take turns of a second, the near side first
// at 440 Hz, the far side at 660 Hz, loud; whoever is listening carries the room's quiet hum, as a
// microphone does. One side always speaks, so the speakers are never silent. Whether it was written.
inline bool writeTwoTones(const std::filesystem::path& file, int seconds) {
    std::filesystem::create_directories(file.parent_path());
    tovalin::media::Mp3Encoder encoder;
    if (encoder.open(file, {16000, 2, 32}) != tovalin::core::EncoderStatus::ok) {
        return false;
    }
    const auto tone = [](double amplitude, double hertz, std::size_t at) {
        return static_cast<std::int16_t>(amplitude * std::sin(2.0 * std::numbers::pi * hertz * at / 16000.0));
    };
    std::vector<std::int16_t> near(static_cast<std::size_t>(16000 * seconds));
    std::vector<std::int16_t> far(near.size());
    for (std::size_t at = 0; at < near.size(); ++at) {
        const bool nearSpeaks = (at / 16000) % 2 == 0;
        near[at] = nearSpeaks ? tone(16000.0, 440.0, at) : tone(120.0, 100.0, at);
        far[at] = nearSpeaks ? tone(120.0, 100.0, at) : tone(16000.0, 660.0, at);
    }
    return encoder.write(near, far) == tovalin::core::EncoderStatus::ok &&
           encoder.finish() == tovalin::core::EncoderStatus::ok;
}

// Seconds of a capture at 16 kHz of one steady tone another application played: 440 Hz at a quarter
// of full scale on the near side for the whole length, and nothing at all on the far side.
inline bool writeOneSteadyTone(const std::filesystem::path& file, int seconds) {
    std::filesystem::create_directories(file.parent_path());
    tovalin::media::Mp3Encoder encoder;
    if (encoder.open(file, {16000, 2, 32}) != tovalin::core::EncoderStatus::ok) {
        return false;
    }
    std::vector<std::int16_t> near(static_cast<std::size_t>(16000 * seconds));
    const std::vector<std::int16_t> far(near.size(), 0);
    for (std::size_t at = 0; at < near.size(); ++at) {
        near[at] =
            static_cast<std::int16_t>(8000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * at / 16000.0));
    }
    return encoder.write(near, far) == tovalin::core::EncoderStatus::ok &&
           encoder.finish() == tovalin::core::EncoderStatus::ok;
}
