#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "tovalin/core/telephony/sound_devices.h"

namespace tovalin::sip {

class ConferenceBridge;
class PulseConnection;
class DevicePort;

// The sound device over the sound server: slot 0's mix plays to a sink and a source is recorded into
// slot 0. The bridge's own clock ticks it; the server's clock and ours drift apart, so each way a
// few frames are buffered and a frame is dropped or silence inserted when the buffer runs away.
// The server's thread wakes only when the server asks for a frame or hands one over. Streams run
// at the sink's own rate where a frame holds whole samples there (the bridge resamples), else at
// the bridge's.
class PulseSoundDevice {
public:
    // Empty names: the server's defaults.
    PulseSoundDevice(ConferenceBridge& bridge, std::string sink, std::string source);
    ~PulseSoundDevice();

    PulseSoundDevice(const PulseSoundDevice&) = delete;
    PulseSoundDevice& operator=(const PulseSoundDevice&) = delete;

    // Called on the server connection's thread when a stream dies (its device went away): it must
    // only note or post. Set before `start`.
    void setLostCallback(std::function<void(core::DeviceRole)> callback);

    // 0, or a negative errno: -EHOSTDOWN when no server answers, -ENODEV when a stream will not
    // open (no such device; `failedRole` tells which), or the bridge's error. Starting a running
    // device does nothing.
    int start();
    // Only the sink's stream, fed by `port()` as an ordinary bridge port (the caller adds it) and
    // paced by the bridge's clock: a second device that only plays, such as a separate ringer.
    int startPlaybackOnly();
    // Closes the streams; safe twice and before any start. Slot 0 keeps the port until another
    // is attached.
    void stop();
    bool running() const;
    core::DeviceRole failedRole() const;
    std::shared_ptr<DevicePort> port() const;

    unsigned streamRate() const;
    // Frames dropped or silence frames inserted to keep up with the server's clock, both ways.
    std::uint64_t framesDropped() const;
    std::uint64_t framesInserted() const;

private:
    int open(bool withSource);
    void closeStreams();

    ConferenceBridge& bridge_;
    const std::string sink_;
    const std::string source_;
    std::function<void(core::DeviceRole)> lost_;
    std::unique_ptr<PulseConnection> connection_;
    std::shared_ptr<DevicePort> port_;
    struct Streams;
    std::unique_ptr<Streams> streams_;
    mutable std::mutex mutex_;
    bool open_ = false;
    core::DeviceRole failedRole_ = core::DeviceRole::playback;
};

}  // namespace tovalin::sip
