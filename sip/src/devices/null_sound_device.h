#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace tovalin::sip {

class ConferenceBridge;
class MediaPort;

// The sound device for headless runs and tests: no hardware, only a clock thread that ticks the
// bridge once per frame period. It records silence and plays nothing.
class NullSoundDevice {
public:
    explicit NullSoundDevice(ConferenceBridge& bridge);
    ~NullSoundDevice();

    NullSoundDevice(const NullSoundDevice&) = delete;
    NullSoundDevice& operator=(const NullSoundDevice&) = delete;

    // Attaches the device to slot 0 and starts the clock; 0, or a negative errno from the bridge.
    // Starting a running device does nothing.
    int start();
    // Stops and joins the clock; safe twice and before any start. The device stays on slot 0.
    void stop();
    bool running() const;

private:
    void run();

    ConferenceBridge& bridge_;
    std::shared_ptr<MediaPort> port_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread clock_;
};

}  // namespace tovalin::sip
