#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "tovalin/capture/system_capture.h"

namespace tovalin::capture {

// A capture without sound hardware: it delivers exactly the frames its owner hands it, on the
// owner's thread, so a capture session can be driven frame by frame.
class FakeCapture final : public ISystemCapture {
public:
    FakeCapture() = default;

    CaptureError start(const CaptureRequest& request, Delivery deliver) override;
    void stop() override;
    CaptureStatus status() const override;
    Yields mustYieldTheSoundCard() const override;
    void holdOffWhatTheMachinePlays(bool hold) override;
    void readAt(ReadingPace pace) override;

    // Later starts fail with it; none lifts it.
    void refuseWith(CaptureError error);
    // The names status reports from now on.
    void resolveTo(std::string output, std::string microphone);
    void yieldsTheSoundCard(Yields yields);
    bool whatTheMachinePlaysIsHeldOff() const;
    ReadingPace pace() const;

    // Delivered when running and the frame is no longer than the request's frame size; otherwise
    // counted as dropped. The delivery runs without the lock, so it may call back in.
    void deliver(Side side, std::span<const std::int16_t> samples, std::chrono::steady_clock::time_point at);
    void deliverSilence(Side side, std::size_t count, std::chrono::steady_clock::time_point at);

private:
    mutable std::mutex mutex_;
    Delivery deliver_;
    CaptureRequest request_;
    bool running_ = false;
    std::string output_;
    std::string microphone_;
    std::uint64_t nearDelivered_ = 0;
    std::uint64_t farDelivered_ = 0;
    std::uint64_t dropped_ = 0;
    CaptureError refusal_ = CaptureError::none;
    std::vector<std::int16_t> silence_;
    Yields yields_ = Yields::nothing;
    bool heldOff_ = false;
    ReadingPace pace_ = ReadingPace::frames;
};

}  // namespace tovalin::capture
