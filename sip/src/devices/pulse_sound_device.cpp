#include "devices/pulse_sound_device.h"

#include <pulse/introspect.h>
#include <pulse/stream.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <vector>

#include "media/conference_bridge.h"
#include "devices/device_port.h"
#include "devices/pulse_connection.h"

namespace tovalin::sip {

using namespace std::chrono_literals;

namespace {

constexpr auto kConnectTimeout = 1500ms;
constexpr auto kStreamTimeout = 2000ms;

}  // namespace

// Everything the server connection's thread touches; used only with the loop locked.
struct PulseSoundDevice::Streams {
    PulseSoundDevice* owner = nullptr;
    PulseConnection* connection = nullptr;
    std::shared_ptr<DevicePort> port;
    pa_stream* playback = nullptr;
    pa_stream* record = nullptr;
    std::size_t frameSamples = 0;
    std::vector<int16_t> out;
    bool started = false;  // both streams were ready: a failure from here on is a lost device
    bool closing = false;
    bool playbackLost = false;
    bool recordLost = false;

    static void stateChanged(pa_stream* stream, void* data) {
        auto* self = static_cast<Streams*>(data);
        const auto state = pulse().pa_stream_get_state(stream);
        if ((state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) && self->started && !self->closing) {
            const bool isPlayback = stream == self->playback;
            bool& reported = isPlayback ? self->playbackLost : self->recordLost;
            if (!reported) {
                reported = true;
                if (self->owner->lost_) {
                    self->owner->lost_(isPlayback ? core::DeviceRole::playback : core::DeviceRole::capture);
                }
            }
        }
        pulse().pa_threaded_mainloop_signal(self->connection->loop(), 0);
    }

    static void readable(pa_stream* stream, std::size_t, void* data) {
        auto* self = static_cast<Streams*>(data);
        while (pulse().pa_stream_readable_size(stream) > 0) {
            const void* bytes = nullptr;
            std::size_t size = 0;
            if (pulse().pa_stream_peek(stream, &bytes, &size) < 0 || size == 0) {
                return;
            }
            const std::size_t count = size / sizeof(int16_t);
            if (bytes != nullptr) {
                self->port->captured(std::span(static_cast<const int16_t*>(bytes), count));
            } else {
                self->port->capturedSilence(count);
            }
            pulse().pa_stream_drop(stream);
        }
    }

    // The server asks for more each time it has played a frame: what the bridge mixed meanwhile
    // goes to it then.
    static void writable(pa_stream*, std::size_t, void* data) { static_cast<Streams*>(data)->pumpPlayback(); }
    // Run dry all the same (the thread was late): playing stops until written to, so write now.
    static void ranDry(pa_stream*, void* data) { static_cast<Streams*>(data)->pumpPlayback(); }

    void pumpPlayback() {
        if (playback == nullptr || pulse().pa_stream_get_state(playback) != PA_STREAM_READY) {
            return;
        }
        const std::size_t frameBytes = frameSamples * sizeof(int16_t);
        std::size_t writable = pulse().pa_stream_writable_size(playback);
        if (writable == static_cast<std::size_t>(-1)) {
            return;
        }
        const pa_buffer_attr* attr = pulse().pa_stream_get_buffer_attr(playback);
        bool wrote = false;
        while (writable >= frameBytes && port->nextPlayback(out)) {
            pulse().pa_stream_write(playback, out.data(), frameBytes, nullptr, 0, PA_SEEK_RELATIVE);
            writable -= frameBytes;
            wrote = true;
        }
        // The server is about to run dry: a frame of silence keeps it playing.
        if (!wrote && attr != nullptr && writable + frameBytes >= attr->tlength && writable >= frameBytes) {
            std::fill(out.begin(), out.end(), int16_t{0});
            pulse().pa_stream_write(playback, out.data(), frameBytes, nullptr, 0, PA_SEEK_RELATIVE);
            port->insertedPlayback();
        }
    }
};

namespace {

struct RateQuery {
    pa_threaded_mainloop* loop;
    unsigned rate = 0;
};

void sinkRate(pa_context*, const pa_sink_info* info, int eol, void* data) {
    auto* query = static_cast<RateQuery*>(data);
    if (eol == 0 && info != nullptr) {
        query->rate = info->sample_spec.rate;
    }
    pulse().pa_threaded_mainloop_signal(query->loop, 0);
}

bool waitReady(PulseConnection& connection, pa_stream* stream) {
    return connection.waitLocked(
               [stream] {
                   const auto state = pulse().pa_stream_get_state(stream);
                   return state != PA_STREAM_CREATING && state != PA_STREAM_UNCONNECTED;
               },
               kStreamTimeout) &&
           pulse().pa_stream_get_state(stream) == PA_STREAM_READY;
}

}  // namespace

PulseSoundDevice::PulseSoundDevice(ConferenceBridge& bridge, std::string sink, std::string source)
    : bridge_(bridge), sink_(std::move(sink)), source_(std::move(source)) {}

PulseSoundDevice::~PulseSoundDevice() {
    stop();
}

void PulseSoundDevice::setLostCallback(std::function<void(core::DeviceRole)> callback) {
    std::lock_guard lock(mutex_);
    lost_ = std::move(callback);
}

int PulseSoundDevice::start() {
    return open(true);
}

int PulseSoundDevice::startPlaybackOnly() {
    return open(false);
}

int PulseSoundDevice::open(bool withSource) {
    std::lock_guard lock(mutex_);
    if (open_) {
        return 0;
    }
    connection_ = PulseConnection::open("tovalin", kConnectTimeout);
    if (!connection_) {
        return -EHOSTDOWN;
    }
    const auto periodMicroseconds = static_cast<unsigned long long>(bridge_.framePeriod().count());
    unsigned rate = bridge_.clockRate();
    {
        PulseConnection::Locked locked(*connection_);
        RateQuery query{connection_->loop()};
        const std::string name = sink_.empty() ? "@DEFAULT_SINK@" : sink_;
        connection_->finishLocked(
            pulse().pa_context_get_sink_info_by_name(connection_->context(), name.c_str(), &sinkRate, &query),
            kStreamTimeout);
        if (query.rate != 0 && (query.rate * periodMicroseconds) % 1000000ULL == 0) {
            rate = query.rate;
        }
    }
    const auto frameSamples = static_cast<std::size_t>(rate * periodMicroseconds / 1000000ULL);
    port_ = std::make_shared<DevicePort>(rate, frameSamples);
    streams_ = std::make_unique<Streams>();
    Streams& streams = *streams_;
    streams.owner = this;
    streams.connection = connection_.get();
    streams.port = port_;
    streams.frameSamples = frameSamples;
    streams.out.assign(frameSamples, 0);

    const pa_sample_spec spec{PA_SAMPLE_S16LE, rate, 1};
    const auto frameBytes = static_cast<uint32_t>(frameSamples * sizeof(int16_t));
    // A device that goes away must fail our stream (and be reported), not move it elsewhere.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
    bool ready = false;
    {
        PulseConnection::Locked locked(*connection_);
        pa_context* context = connection_->context();
        streams.playback = pulse().pa_stream_new(context, "playback", &spec, nullptr);
        streams.record = withSource ? pulse().pa_stream_new(context, "capture", &spec, nullptr) : nullptr;
        if (streams.playback != nullptr && (streams.record != nullptr || !withSource)) {
            pulse().pa_stream_set_state_callback(streams.playback, &Streams::stateChanged, &streams);
            pulse().pa_stream_set_write_callback(streams.playback, &Streams::writable, &streams);
            pulse().pa_stream_set_underflow_callback(streams.playback, &Streams::ranDry, &streams);
            if (withSource) {
                pulse().pa_stream_set_state_callback(streams.record, &Streams::stateChanged, &streams);
                pulse().pa_stream_set_read_callback(streams.record, &Streams::readable, &streams);
            }
            // Playing starts with the first frame written, so the server's requests (one a frame)
            // begin at once, and never stop while a frame of silence keeps it from running dry.
            const pa_buffer_attr playAttr{static_cast<uint32_t>(-1), 4 * frameBytes, frameBytes, frameBytes,
                                          static_cast<uint32_t>(-1)};
            const pa_buffer_attr recordAttr{static_cast<uint32_t>(-1), static_cast<uint32_t>(-1),
                                            static_cast<uint32_t>(-1), static_cast<uint32_t>(-1), frameBytes};
            ready = pulse().pa_stream_connect_playback(streams.playback, sink_.empty() ? nullptr : sink_.c_str(),
                                               &playAttr, flags, nullptr, nullptr) == 0 &&
                    waitReady(*connection_, streams.playback);
            failedRole_ = core::DeviceRole::playback;
            if (ready && withSource) {
                ready = pulse().pa_stream_connect_record(streams.record, source_.empty() ? nullptr : source_.c_str(),
                                                 &recordAttr, flags) == 0 &&
                        waitReady(*connection_, streams.record);
                failedRole_ = core::DeviceRole::capture;
            }
            streams.started = ready;
        }
    }
    if (!ready) {
        closeStreams();
        return -ENODEV;
    }
    open_ = true;
    if (!withSource) {
        return 0;
    }
    const int error = bridge_.attachSoundDevice(port_);
    if (error != 0) {
        open_ = false;
        closeStreams();
        return error;
    }
    return 0;
}

void PulseSoundDevice::closeStreams() {
    if (connection_ && streams_) {
        PulseConnection::Locked locked(*connection_);
        streams_->closing = true;
        for (pa_stream* stream : {streams_->playback, streams_->record}) {
            if (stream != nullptr) {
                pulse().pa_stream_set_state_callback(stream, nullptr, nullptr);
                pulse().pa_stream_set_read_callback(stream, nullptr, nullptr);
                pulse().pa_stream_set_write_callback(stream, nullptr, nullptr);
                pulse().pa_stream_set_underflow_callback(stream, nullptr, nullptr);
                if (pulse().pa_stream_get_state(stream) == PA_STREAM_READY) {
                    pulse().pa_stream_disconnect(stream);
                }
                pulse().pa_stream_unref(stream);
            }
        }
    }
    connection_.reset();
    streams_.reset();
}

void PulseSoundDevice::stop() {
    std::lock_guard lock(mutex_);
    if (!open_) {
        return;
    }
    closeStreams();
    open_ = false;
}

bool PulseSoundDevice::running() const {
    std::lock_guard lock(mutex_);
    return open_;
}

std::shared_ptr<DevicePort> PulseSoundDevice::port() const {
    std::lock_guard lock(mutex_);
    return port_;
}

unsigned PulseSoundDevice::streamRate() const {
    std::lock_guard lock(mutex_);
    return port_ ? port_->clockRate() : 0;
}

std::uint64_t PulseSoundDevice::framesDropped() const {
    std::lock_guard lock(mutex_);
    return port_ ? port_->dropped() : 0;
}

std::uint64_t PulseSoundDevice::framesInserted() const {
    std::lock_guard lock(mutex_);
    return port_ ? port_->inserted() : 0;
}

core::DeviceRole PulseSoundDevice::failedRole() const {
    std::lock_guard lock(mutex_);
    return failedRole_;
}

}  // namespace tovalin::sip
