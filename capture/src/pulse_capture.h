#pragma once

#include <pulse/stream.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "pulse_client.h"
#include "stream_pacer.h"
#include "tovalin/capture/system_capture.h"

namespace tovalin::capture {

// The capture over the sound server: the far side is the monitor source of the chosen output sink
// (the default sink's when no name is given, following the default when it changes), the near side
// the chosen input source, never a monitor. Both are read as 16-bit mono at the requested rate (the
// server resamples) on the connection's thread, which delivers them. A watcher thread re-opens both
// when the devices under the recording move. At a larger block's pace (nothing records), the far side
// stands corked while nothing plays to its sink.
class PulseCapture final : public ISystemCapture {
public:
    PulseCapture() = default;
    ~PulseCapture() override;

    PulseCapture(const PulseCapture&) = delete;
    PulseCapture& operator=(const PulseCapture&) = delete;

    CaptureError start(const CaptureRequest& request, Delivery deliver) override;
    void stop() override;
    CaptureStatus status() const override;
    // The monitor would also record this phone's own call.
    Yields mustYieldTheSoundCard() const override { return Yields::whatTheMachinePlays; }
    void holdOffWhatTheMachinePlays(bool hold) override;
    void readAt(ReadingPace pace) override;

private:
    // One side's stream; touched with the capture mutex and the loop's lock held, and by the loop's
    // thread in the stream callbacks.
    struct Wire {
        Side side;
        PulseCapture* owner = nullptr;
        PulseClient* client = nullptr;
        pa_stream* stream = nullptr;
        std::string source;  // the source read
        std::string tapped;  // the sink whose monitor the far side reads
        std::uint32_t rate = 0;
        std::uint32_t frameSamples = 0;
        bool failed = false;  // the server ended the stream (its device went away)
        StreamPacer pacer;
        pa_time_event* pacing = nullptr;  // comes back for what the pacer holds
        bool playing = true;              // something plays to the tapped sink
        bool corked = false;
    };

    CaptureError openTheWires();
    CaptureError openTap(Wire& wire, const PulseMachine& machine, const std::string& output);
    CaptureError openWire(Wire& wire);
    // The most the wire's reads may hand over at once: 0 for a frame.
    std::chrono::milliseconds blockOf(const Wire& wire) const;
    pa_buffer_attr bufferFor(const Wire& wire) const;
    // What the machine plays rests, corked, while nothing plays to its sink and nothing records: read,
    // it would keep the sink and its sound card awake, and this process, for silence.
    bool rests(const Wire& wire) const;
    // Corks or uncorks the wire as `rests` says; with the loop locked.
    void settle(Wire& wire);
    // Asks the server whether something plays to the tapped sink; on the loop's thread.
    void askWhetherItPlays();
    void closeWire(Wire& wire);
    bool devicesMoved();
    void onDevicesMoved();
    void watchTheDevices();
    void setNames(const std::string* output, const std::string* microphone);
    void setRunning(bool running);

    static void onReadable(pa_stream* stream, std::size_t bytes, void* data);
    static void onStreamState(pa_stream* stream, void* data);
    static void onSinkState(pa_context* context, const pa_sink_info* info, int last, void* data);
    static void onPacing(pa_mainloop_api* api, pa_time_event* event, const struct timeval* when, void* data);
    // Hands over what the wire's pacer holds that is due, and comes back for the rest.
    static void release(Wire& wire);

    std::unique_ptr<PulseClient> client_;
    Wire near_{Side::near, nullptr, nullptr, nullptr, {}, {}, 0, 0, false, {}, nullptr};
    Wire far_{Side::far, nullptr, nullptr, nullptr, {}, {}, 0, 0, false, {}, nullptr};
    CaptureRequest request_;
    std::atomic<bool> heldOff_{false};
    std::atomic<ReadingPace> pace_{ReadingPace::frames};
    Delivery deliver_;  // changed only while no stream is open
    std::mutex captureMutex_;  // opening and closing; before the loop's lock and the status mutex

    std::thread watcher_;
    std::mutex watchMutex_;
    std::condition_variable watchWake_;
    std::atomic<bool> moved_{false};
    std::atomic<bool> watching_{false};

    mutable std::mutex statusMutex_;
    bool running_ = false;
    std::string output_;
    std::string microphone_;
    std::atomic<std::uint64_t> nearDeliveries_{0};
    std::atomic<std::uint64_t> farDeliveries_{0};
    std::atomic<std::uint64_t> dropped_{0};
};

}  // namespace tovalin::capture
