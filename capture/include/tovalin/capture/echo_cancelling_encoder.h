#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "tovalin/core/recording/audio_encoder.h"

namespace tovalin::capture {

// Takes the echo of the far frame out of the near frame, one frame at a time.
class IEchoCanceller {
public:
    virtual ~IEchoCanceller() = default;
    // In place; frames of another size than samplesPerFrame are left alone.
    virtual void cancel(std::span<std::int16_t> near, std::span<const std::int16_t> far) = 0;
    // 0 when it cannot work on frames.
    virtual std::uint32_t samplesPerFrame() const = 0;
    virtual std::string_view name() const = 0;
};

// A canceller over speexdsp's echo canceller with a 200 ms tail. It always reports the frame size it
// was made with; when the canceller cannot be set up it leaves frames unchanged and names itself "none".
std::unique_ptr<IEchoCanceller> makeEchoCanceller(std::uint32_t rate, std::uint32_t frameSamples);

// Sits in front of a file encoder: cuts what it is given into the canceller's frames, takes the echo
// of the speakers out of the microphone side and writes both sides on. What is left at the end is
// written uncancelled. One thread at a time.
class EchoCancellingEncoder final : public core::IAudioEncoder {
public:
    // Either may be null.
    EchoCancellingEncoder(std::unique_ptr<core::IAudioEncoder> inner, std::unique_ptr<IEchoCanceller> canceller);

    core::EncoderStatus write(std::span<const std::int16_t> near, std::span<const std::int16_t> far) override;
    core::EncoderStatus finish() override;
    std::uint64_t bytes() const override;
    // The canceller's name, or "none" without one.
    std::string_view canceller() const;

private:
    core::EncoderStatus drain(bool final);
    std::uint32_t frameSize() const;

    std::unique_ptr<core::IAudioEncoder> inner_;
    std::unique_ptr<IEchoCanceller> canceller_;
    std::vector<std::int16_t> pendingNear_;
    std::vector<std::int16_t> pendingFar_;
    std::vector<std::int16_t> frameNear_;
    std::vector<std::int16_t> frameFar_;
};

}  // namespace tovalin::capture
