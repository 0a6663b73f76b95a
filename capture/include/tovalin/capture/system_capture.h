#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace tovalin::capture {

enum class CaptureError : std::int32_t {
    none = 0,
    noBackend = 1,
    noServer = 2,  // no sound server answered
    noDevice = 3,  // a named or default device was not found
    refused = 4,   // the sound system would not open or start a stream
};

// "none", "no-backend", "no-server", "no-device", "refused"; "none" for any other value.
std::string_view toString(CaptureError error);

// Near is this machine's microphone, far is what this machine plays.
enum class Side : std::int32_t {
    near = 0,
    far = 1,
};

// "near", and "far" for any other value.
std::string_view toString(Side side);

// The rate of a request that names none (0).
inline constexpr std::uint32_t kDefaultCaptureRate = 16000;

struct CaptureRequest {
    std::string output;      // the output device whose sound is read; empty: the default
    std::string microphone;  // the input device; empty: the default
    std::uint32_t rate = kDefaultCaptureRate;
    std::uint32_t frameSamples = 320;  // the most samples one delivered frame holds
};

struct CaptureStatus {
    bool running = false;
    std::string output;      // empty while what the machine plays is not read
    std::string microphone;
    std::uint64_t nearDeliveries = 0;
    std::uint64_t farDeliveries = 0;
    std::uint64_t dropped = 0;
};

// How soon what is read is handed over: frame by frame as taken (a recording), at the pace a drawing
// is painted (drawn, nothing recorded), or in large blocks while nothing waits for it.
enum class ReadingPace : std::int32_t { frames = 0, drawing = 1, blocks = 2 };

// Reads both sides of a conversation held on this machine and hands them over in frames of 16-bit
// mono samples, each with its side and the steady-clock time it was captured.
class ISystemCapture {
public:
    using Delivery = std::function<void(Side side, std::span<const std::int16_t> samples,
                                        std::chrono::steady_clock::time_point at)>;

    // What the capture must give up while the telephone itself uses the sound card.
    enum class Yields : std::int32_t {
        nothing = 0,
        whatTheMachinePlays = 1,  // the far side stands down, the microphone goes on
        everything = 2,
    };

    virtual ~ISystemCapture() = default;
    // Stops whatever ran first. The delivery function runs on the capture's own thread.
    virtual CaptureError start(const CaptureRequest& request, Delivery deliver) = 0;
    // Once it returns, the delivery function is not called again.
    virtual void stop() = 0;
    virtual CaptureStatus status() const = 0;
    virtual Yields mustYieldTheSoundCard() const = 0;
    virtual void holdOffWhatTheMachinePlays(bool hold) = 0;
    // How soon frames are handed over where reading in larger blocks moves nothing in time (the
    // microphone's); each frame keeps the time it was taken. Holds across starts.
    virtual void readAt(ReadingPace pace) { (void)pace; }
};

// The longest a frame may come after it was taken while the capture reads in larger blocks.
inline constexpr std::chrono::milliseconds kLargestBlock{200};
// A drawing is painted at most fifteen times a second: blocks of three frames keep it fed.
inline constexpr std::chrono::milliseconds kDrawingBlock{60};

// The most a read may hand over at once at a pace: nothing beyond its frame when 0.
constexpr std::chrono::milliseconds blockAt(ReadingPace pace) {
    return pace == ReadingPace::frames    ? std::chrono::milliseconds(0)
           : pace == ReadingPace::drawing ? kDrawingBlock
                                          : kLargestBlock;
}

// This machine's capture: the sound server's monitor of the output and its input source.
std::unique_ptr<ISystemCapture> makeSystemCapture();

}  // namespace tovalin::capture
