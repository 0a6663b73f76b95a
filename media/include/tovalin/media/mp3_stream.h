#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "tovalin/core/recording/playback_device.h"
#include "tovalin/core/recording/recording_rings.h"
#include "tovalin/media/time_stretch.h"

namespace tovalin::media {

// A recording played through a playback device: a worker thread decodes the MP3 file, mixes the
// chosen sides to mono, resamples to the device's rate, stretches to the chosen speed with the
// pitch kept, and queues 320-sample blocks, at most about a second ahead, for the device to pull.
// The device pulls on its own thread without a lock; the owner steers from a third.
class Mp3Stream final : public core::IPlaybackSource {
public:
    class Reader;

    // An output rate of 0 means 16000. Decodes nothing yet.
    Mp3Stream(std::filesystem::path path, std::uint32_t outputRate);
    ~Mp3Stream() override;

    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    // Opens the file and starts the worker; true also when it runs already. False for a file that
    // does not open or reports no rate or no channels.
    bool start();
    // Ends the worker and closes the file; start opens it again.
    void stop();

    std::uint32_t sampleRate() const override { return rate_; }
    // One queued block, when it fits; the device's thread.
    std::uint64_t pull(std::span<std::int16_t> samples) override;
    // The file is played out and the device has taken every block.
    bool finished() const override;
    // The file is decoded to its end; blocks may still wait for the device.
    bool ended() const { return ended_.load(); }

    // Recording time handed to the device so far.
    std::uint64_t positionMs() const;
    // Heard within about a second: the device may still take blocks from before the seek.
    void seek(std::uint64_t ms);
    // Limited to 0.25 to 4; what is queued plays at the old speed.
    void setSpeed(double speed);
    // Which sides are heard; neither means both. A mono file has one side.
    void setChannels(bool near, bool far);

    std::uint64_t lengthMs() const { return lengthMs_; }

private:
    void run();
    bool fill();
    void queueStretched(bool last);
    void discardQueued();

    const std::filesystem::path path_;
    const std::uint32_t rate_;
    std::unique_ptr<Reader> reader_;
    core::RecordingRing ring_;
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    double position_ = 0.0;  // fractional frame index into the decoded buffer
    std::atomic<std::uint64_t> played_{0};  // output-rate samples of recording time handed over
    std::atomic<bool> ended_{false};
    std::atomic<double> speed_{1.0};
    std::atomic<bool> nearAudible_{true};
    std::atomic<bool> farAudible_{true};
    std::uint64_t lengthMs_ = 0;
    std::uint32_t fileRate_ = 0;
    std::uint32_t fileChannels_ = 0;
    std::vector<std::int16_t> decoded_;  // interleaved, at the file's rate
    std::array<std::int16_t, 320> resampled_{};
    std::array<std::int16_t, 320> delivery_{};
    std::size_t deliveryFill_ = 0;
    TimeStretch stretch_;
    // The ring is only ever emptied by its reader: a seek raises the wanted generation, and the
    // next pull drops every queued block and marks the generation applied. Until then the worker
    // writes nothing, so no block from after the seek is dropped with the old ones.
    std::atomic<std::uint64_t> wantedGeneration_{0};
    std::atomic<std::uint64_t> appliedGeneration_{0};
    std::array<std::int16_t, 320> discarded_{};  // the device thread's scratch
};

}  // namespace tovalin::media
