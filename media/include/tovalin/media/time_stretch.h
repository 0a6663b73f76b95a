#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tovalin::media {

// Changes the tempo of a mono 16-bit signal without changing its pitch, by waveform-similarity
// overlap-add: 30 ms windows taken from the input at a spacing of speed × half a window, each
// shifted by up to 10 ms to where it best continues the previous one, and added into the output
// every half window. At speed 1 the samples pass straight through. One thread at a time.
class TimeStretch {
public:
    // A rate of 0 means 16000.
    explicit TimeStretch(std::uint32_t sampleRate = 0);

    // Limited to 0.25 to 4; takes effect at the next write.
    void setSpeed(double speed);
    void write(std::span<const std::int16_t> samples);
    // Ready output, clipped to 16 bits; the count written.
    std::size_t read(std::span<std::int16_t> samples);
    // The end of the input: lays down the last window and releases everything. What is left to read.
    std::size_t finish();
    // Forgets all input and output; the speed stays.
    void reset();

    double speed() const { return speed_; }
    std::uint32_t sampleRate() const { return rate_; }
    std::uint64_t window() const { return window_.size(); }
    std::uint64_t hop() const { return hop_; }
    std::uint64_t radius() const { return radius_; }

private:
    void grind();
    void passThrough();
    void stretch();
    std::uint64_t bestPlaceNear(std::uint64_t nominal) const;

    const std::uint32_t rate_;
    double speed_ = 1.0;
    std::uint64_t hop_;
    std::uint64_t radius_;
    std::vector<float> window_;  // periodic Hann: two windows a hop apart sum to 1
    std::vector<std::int16_t> input_;
    std::uint64_t nominal_ = 0;
    std::uint64_t chosen_ = 0;
    bool first_ = true;
    bool finishing_ = false;
    std::vector<std::int16_t> template_;  // what the last window continues with
    std::vector<float> output_;
    std::uint64_t readAt_ = 0;
    std::uint64_t writeAt_ = 0;
    std::uint64_t ready_ = 0;  // everything before it has received both overlapping windows
};

}  // namespace tovalin::media
