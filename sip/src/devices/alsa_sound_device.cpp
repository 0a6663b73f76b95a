#include "devices/alsa_sound_device.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <vector>

#include "media/conference_bridge.h"
#include "devices/device_port.h"
#include "signalling/thread_name.h"

namespace tovalin::sip {

namespace {

constexpr unsigned kLatencyMicroseconds = 60000;
// How long a PCM thread waits before looking at the stop flag again.
constexpr int kWaitMilliseconds = 100;

// ALSA writes its complaints to stderr; ours come back as values instead.
void quiet(const char*, int, const char*, int, const char*, ...) {}

snd_pcm_t* openPcm(const std::string& name, snd_pcm_stream_t direction, unsigned rate) {
    static std::once_flag silenced;
    std::call_once(silenced, [] { snd_lib_error_set_handler(&quiet); });
    snd_pcm_t* pcm = nullptr;
    // Non-blocking, so a busy device fails at once instead of hanging the caller.
    if (snd_pcm_open(&pcm, name.empty() ? "default" : name.c_str(), direction, SND_PCM_NONBLOCK) < 0) {
        return nullptr;
    }
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, rate, 1,
                           kLatencyMicroseconds) < 0) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return pcm;
}

// False when the PCM cannot go on.
bool recovered(snd_pcm_t* pcm, long error) {
    return snd_pcm_recover(pcm, static_cast<int>(error), 1) >= 0;
}

}  // namespace

AlsaSoundDevice::AlsaSoundDevice(ConferenceBridge& bridge, std::string playback, std::string capture)
    : bridge_(bridge), playbackName_(std::move(playback)), captureName_(std::move(capture)) {}

AlsaSoundDevice::~AlsaSoundDevice() {
    stop();
}

void AlsaSoundDevice::setLostCallback(std::function<void(core::DeviceRole)> callback) {
    std::lock_guard lock(mutex_);
    lost_ = std::move(callback);
}

int AlsaSoundDevice::start() {
    return open(true);
}

int AlsaSoundDevice::startPlaybackOnly() {
    return open(false);
}

int AlsaSoundDevice::open(bool withCapture) {
    std::lock_guard lock(mutex_);
    if (player_.joinable()) {
        return 0;
    }
    const unsigned rate = bridge_.clockRate();
    playback_ = openPcm(playbackName_, SND_PCM_STREAM_PLAYBACK, rate);
    capture_ = withCapture ? openPcm(captureName_, SND_PCM_STREAM_CAPTURE, rate) : nullptr;
    if (playback_ == nullptr || (withCapture && capture_ == nullptr)) {
        failedRole_ = playback_ == nullptr ? core::DeviceRole::playback : core::DeviceRole::capture;
        closePcms();
        return -ENODEV;
    }
    port_ = std::make_shared<DevicePort>(rate, bridge_.samplesPerFrame());
    if (!withCapture) {
        stopping_.store(false);
        player_ = std::thread([this] { play(); });
        nameThread(player_, "tovalin-play");
        return 0;
    }
    if (const int error = bridge_.attachSoundDevice(port_); error != 0) {
        closePcms();
        return error;
    }
    snd_pcm_start(capture_);
    stopping_.store(false);
    player_ = std::thread([this] { play(); });
    nameThread(player_, "tovalin-play");
    recorder_ = std::thread([this] { record(); });
    nameThread(recorder_, "tovalin-record");
    return 0;
}

void AlsaSoundDevice::stop() {
    std::lock_guard lock(mutex_);
    if (!player_.joinable()) {
        return;
    }
    stopping_.store(true);
    for (std::thread* thread : {&player_, &recorder_}) {
        if (thread->joinable()) {
            thread->join();
        }
    }
    closePcms();
}

void AlsaSoundDevice::closePcms() {
    for (snd_pcm_t** pcm : {&playback_, &capture_}) {
        if (*pcm != nullptr) {
            snd_pcm_drop(*pcm);
            snd_pcm_close(*pcm);
            *pcm = nullptr;
        }
    }
}

bool AlsaSoundDevice::running() const {
    std::lock_guard lock(mutex_);
    return player_.joinable();
}

std::shared_ptr<DevicePort> AlsaSoundDevice::port() const {
    std::lock_guard lock(mutex_);
    return port_;
}

std::uint64_t AlsaSoundDevice::framesDropped() const {
    std::lock_guard lock(mutex_);
    return port_ ? port_->dropped() : 0;
}

std::uint64_t AlsaSoundDevice::framesInserted() const {
    std::lock_guard lock(mutex_);
    return port_ ? port_->inserted() : 0;
}

core::DeviceRole AlsaSoundDevice::failedRole() const {
    std::lock_guard lock(mutex_);
    return failedRole_;
}

void AlsaSoundDevice::play() {
    std::vector<int16_t> frame(port_->frameSamples());
    std::size_t offset = frame.size();
    while (!stopping_.load()) {
        if (offset == frame.size()) {
            if (!port_->nextPlayback(frame)) {
                std::fill(frame.begin(), frame.end(), int16_t{0});
                port_->insertedPlayback();
            }
            offset = 0;
        }
        const int ready = snd_pcm_wait(playback_, kWaitMilliseconds);
        if (ready == 0) {
            continue;
        }
        long written = ready < 0 ? ready
                                 : snd_pcm_writei(playback_, frame.data() + offset,
                                                  static_cast<snd_pcm_uframes_t>(frame.size() - offset));
        if (written == -EAGAIN) {
            continue;
        }
        if (written < 0) {
            if (!recovered(playback_, written)) {
                if (lost_) {
                    lost_(core::DeviceRole::playback);
                }
                return;
            }
            continue;
        }
        offset += static_cast<std::size_t>(written);
    }
}

void AlsaSoundDevice::record() {
    std::vector<int16_t> frame(port_->frameSamples());
    while (!stopping_.load()) {
        const int ready = snd_pcm_wait(capture_, kWaitMilliseconds);
        if (ready == 0) {
            continue;
        }
        long read = ready < 0
                        ? ready
                        : snd_pcm_readi(capture_, frame.data(), static_cast<snd_pcm_uframes_t>(frame.size()));
        if (read == -EAGAIN) {
            continue;
        }
        if (read < 0) {
            if (!recovered(capture_, read)) {
                if (lost_) {
                    lost_(core::DeviceRole::capture);
                }
                return;
            }
            snd_pcm_start(capture_);
            continue;
        }
        port_->captured(std::span<const int16_t>(frame.data(), static_cast<std::size_t>(read)));
    }
}

}  // namespace tovalin::sip
