#include "pulse_capture.h"

#include <pulse/error.h>
#include <pulse/rtclock.h>
#include <pulse/sample.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <span>
#include <utility>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::capture {

using namespace std::chrono_literals;

namespace {

constexpr std::string_view component = "capture";
constexpr auto kConnectLimit = 1500ms;
constexpr auto kSettle = 400ms;

}  // namespace

std::unique_ptr<ISystemCapture> makeSystemCapture() {
    // PulseCapture stands where the macOS build reads a CoreAudio process tap.
    return std::make_unique<PulseCapture>();
}

PulseCapture::~PulseCapture() {
    stop();
}

CaptureError PulseCapture::start(const CaptureRequest& request, Delivery deliver) {
    stop();
    CaptureError error = CaptureError::none;
    {
        std::lock_guard capture(captureMutex_);
        request_ = request;
        request_.rate = request.rate != 0 ? request.rate : kDefaultCaptureRate;
        request_.frameSamples = std::max<std::uint32_t>(request.frameSamples, 1);
        {
            std::lock_guard status(statusMutex_);
            running_ = false;
            output_.clear();
            microphone_.clear();
        }
        nearDeliveries_.store(0);
        farDeliveries_.store(0);
        dropped_.store(0);
        deliver_ = std::move(deliver);
        moved_.store(false);
        error = openTheWires();
        if (error != CaptureError::none) {
            client_.reset();
            deliver_ = nullptr;
            return error;
        }
    }
    {
        std::lock_guard watch(watchMutex_);
        watching_.store(true);
    }
    watcher_ = std::thread([this] { watchTheDevices(); });
    return CaptureError::none;
}

void PulseCapture::stop() {
    bool watched = false;
    {
        std::lock_guard watch(watchMutex_);
        watched = watching_.exchange(false);
    }
    watchWake_.notify_all();
    if (watched) {
        watcher_.join();
    }
    std::lock_guard capture(captureMutex_);
    if (client_) {
        PulseClient::Lock lock(*client_);
        closeWire(near_);
        closeWire(far_);
    }
    client_.reset();
    deliver_ = nullptr;
    setRunning(false);
}

CaptureStatus PulseCapture::status() const {
    std::lock_guard status(statusMutex_);
    return CaptureStatus{running_, output_, microphone_, nearDeliveries_.load(), farDeliveries_.load(), dropped_.load()};
}

void PulseCapture::holdOffWhatTheMachinePlays(bool hold) {
    if (heldOff_.exchange(hold) == hold) {
        return;
    }
    core::Logger& logger = core::Logger::instance();
    std::lock_guard capture(captureMutex_);
    if (!client_) {
        return;
    }
    if (hold) {
        {
            PulseClient::Lock lock(*client_);
            if (far_.stream == nullptr) {
                return;
            }
            closeWire(far_);
        }
        const std::string none;
        setNames(&none, nullptr);
        logger.log(core::LogLevel::info, component,
                   "the telephone has the sound card, so what this machine plays stands down; the microphone goes "
                   "on being read");
        return;
    }
    CaptureError error = CaptureError::none;
    {
        PulseClient::Lock lock(*client_);
        if (near_.stream == nullptr) {
            return;
        }
        const auto machine = client_->machine();
        error = machine ? openTap(far_, *machine, request_.output) : CaptureError::noServer;
        if (error == CaptureError::none) {
            error = openWire(far_);
        }
        if (error != CaptureError::none) {
            closeWire(far_);
        }
    }
    if (error != CaptureError::none) {
        logger.log(core::LogLevel::warning, component,
                   "the telephone finished with the sound card and what this machine plays would not open again: " +
                       std::string(toString(error)));
    } else {
        logger.log(core::LogLevel::info, component,
                   "the telephone finished with the sound card, so what this machine plays is being read again");
    }
}

CaptureError PulseCapture::openTheWires() {
    if (!client_ || client_->lost()) {
        client_.reset();
        client_ = PulseClient::connect("tovalin-capture", kConnectLimit);
        if (!client_) {
            return CaptureError::noServer;
        }
        PulseClient::Lock lock(*client_);
        client_->watchDevices([this] { onDevicesMoved(); }, [this] { askWhetherItPlays(); });
    }
    const bool heldOff = heldOff_.load();
    {
        PulseClient::Lock lock(*client_);
        const auto machine = client_->machine();
        if (!machine) {
            return client_->lost() ? CaptureError::noServer : CaptureError::refused;
        }
        if (!heldOff) {
            if (const CaptureError error = openTap(far_, *machine, request_.output); error != CaptureError::none) {
                closeWire(far_);
                return error;
            }
        }
        const PulseMachine::Source* microphone = machine->microphoneNamed(request_.microphone);
        if (microphone == nullptr) {
            closeWire(far_);
            return CaptureError::noDevice;
        }
        near_.source = microphone->name;
        setNames(nullptr, &microphone->name);
        CaptureError error = heldOff ? CaptureError::none : openWire(far_);
        if (error == CaptureError::none) {
            error = openWire(near_);
        }
        if (error != CaptureError::none) {
            closeWire(near_);
            closeWire(far_);
            return error;
        }
    }
    if (heldOff) {
        const std::string none;
        setNames(&none, nullptr);
        core::Logger::instance().log(core::LogLevel::info, component,
                                     "what this machine plays is not being read: the telephone has the sound card");
    }
    setRunning(true);
    return CaptureError::none;
}

CaptureError PulseCapture::openTap(Wire& wire, const PulseMachine& machine, const std::string& output) {
    const PulseMachine::Sink* sink = machine.sinkNamed(output);
    if (sink == nullptr || sink->monitor.empty()) {
        return CaptureError::noDevice;
    }
    wire.tapped = sink->name;
    wire.source = sink->monitor;
    wire.playing = sink->playing;
    setNames(&sink->name, nullptr);
    return CaptureError::none;
}

CaptureError PulseCapture::openWire(Wire& wire) {
    wire.owner = this;
    wire.client = client_.get();
    wire.failed = false;
    wire.rate = request_.rate;
    wire.frameSamples = request_.frameSamples;
    // Four seconds: twice what the slowest source known hands over at once.
    wire.pacer.open(wire.rate, wire.frameSamples, static_cast<std::size_t>(wire.rate) * 4);
    wire.pacing = pa_context_rttime_new(client_->context(), PA_USEC_INVALID, &PulseCapture::onPacing, &wire);
    if (wire.source.empty()) {
        return CaptureError::noDevice;
    }
    const pa_sample_spec spec{PA_SAMPLE_S16LE, wire.rate, 1};
    wire.stream = pa_stream_new(client_->context(), wire.side == Side::near ? "microphone" : "what this machine plays",
                                &spec, nullptr);
    if (wire.stream == nullptr) {
        return CaptureError::refused;
    }
    pa_stream_set_state_callback(wire.stream, &PulseCapture::onStreamState, &wire);
    pa_stream_set_read_callback(wire.stream, &PulseCapture::onReadable, &wire);
    const pa_buffer_attr attributes = bufferFor(wire);
    // A device that goes away must end the stream, not move it: the watcher decides what to read next.
    wire.corked = rests(wire);
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE |
                                                      (wire.corked ? PA_STREAM_START_CORKED : 0));
    if (pa_stream_connect_record(wire.stream, wire.source.c_str(), &attributes, flags) < 0) {
        return CaptureError::refused;
    }
    if (!client_->ready(wire.stream)) {
        return pa_context_errno(client_->context()) == PA_ERR_NOENTITY ? CaptureError::noDevice
                                                                       : CaptureError::refused;
    }
    return CaptureError::none;
}

std::chrono::milliseconds PulseCapture::blockOf(const Wire& wire) const {
    // A monitor's sound is rendered ahead by its sink's latency, which follows the block asked for:
    // a monitor read in other blocks would shift against what was read of it before.
    return wire.side == Side::far ? std::chrono::milliseconds(0) : blockAt(pace_.load());
}

pa_buffer_attr PulseCapture::bufferFor(const Wire& wire) const {
    // Fragments of one frame keep the delivery near real time; larger ones wake this process and
    // the server less often.
    const auto block = static_cast<std::uint32_t>(wire.rate * blockOf(wire).count() / 1000);
    const std::uint32_t samples = std::max(wire.frameSamples, block);
    const auto fragment = static_cast<std::uint32_t>(samples * sizeof(std::int16_t));
    return pa_buffer_attr{static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1),
                          static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1), fragment};
}

bool PulseCapture::rests(const Wire& wire) const {
    return wire.side == Side::far && !wire.playing && pace_.load() != ReadingPace::frames;
}

void PulseCapture::settle(Wire& wire) {
    const bool rest = rests(wire);
    if (wire.stream == nullptr || rest == wire.corked ||
        pa_stream_get_state(wire.stream) != PA_STREAM_READY) {
        return;
    }
    if (pa_operation* operation = pa_stream_cork(wire.stream, rest ? 1 : 0, nullptr, nullptr)) {
        pa_operation_unref(operation);
        wire.corked = rest;
    }
}

void PulseCapture::askWhetherItPlays() {
    if (far_.owner == nullptr || far_.tapped.empty()) {
        return;
    }
    if (pa_operation* operation = pa_context_get_sink_info_by_name(
            far_.client->context(), far_.tapped.c_str(), &PulseCapture::onSinkState, this)) {
        pa_operation_unref(operation);
    }
}

void PulseCapture::onSinkState(pa_context*, const pa_sink_info* info, int last, void* data) {
    if (last != 0 || info == nullptr || info->name == nullptr) {
        return;
    }
    Wire& wire = static_cast<PulseCapture*>(data)->far_;
    // The wire may have closed, or tapped another sink, since it asked.
    if (wire.owner == nullptr || wire.tapped != info->name) {
        return;
    }
    wire.playing = playsTo(info);
    wire.owner->settle(wire);
}

void PulseCapture::readAt(ReadingPace pace) {
    if (pace_.exchange(pace) == pace) {
        return;
    }
    std::lock_guard capture(captureMutex_);
    if (!client_) {
        return;
    }
    PulseClient::Lock lock(*client_);
    settle(far_);
    if (near_.owner == nullptr || near_.stream == nullptr ||
        pa_stream_get_state(near_.stream) != PA_STREAM_READY) {
        return;
    }
    const pa_buffer_attr attributes = bufferFor(near_);
    if (pa_operation* operation = pa_stream_set_buffer_attr(near_.stream, &attributes, nullptr, nullptr)) {
        pa_operation_unref(operation);
    }
    // What the pacer holds that is due goes now, and it comes back at the new pace.
    release(near_);
}

void PulseCapture::closeWire(Wire& wire) {
    wire.owner = nullptr;
    if (wire.pacing != nullptr) {
        wire.client->api()->time_free(wire.pacing);
        wire.pacing = nullptr;
    }
    if (wire.stream != nullptr) {
        pa_stream_set_state_callback(wire.stream, nullptr, nullptr);
        pa_stream_set_read_callback(wire.stream, nullptr, nullptr);
        const pa_stream_state_t state = pa_stream_get_state(wire.stream);
        if (state == PA_STREAM_READY || state == PA_STREAM_CREATING) {
            pa_stream_disconnect(wire.stream);
        }
        pa_stream_unref(wire.stream);
        wire.stream = nullptr;
    }
    wire.source.clear();
    wire.tapped.clear();
    wire.failed = false;
    wire.playing = true;
    wire.corked = false;
}

void PulseCapture::onStreamState(pa_stream* stream, void* data) {
    auto* wire = static_cast<Wire*>(data);
    PulseCapture* owner = wire->owner;
    if (owner == nullptr) {
        return;
    }
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
        wire->failed = true;
        owner->onDevicesMoved();
    }
    wire->client->wake();
}

void PulseCapture::onReadable(pa_stream* stream, std::size_t, void* data) {
    auto* wire = static_cast<Wire*>(data);
    PulseCapture* owner = wire->owner;
    if (owner == nullptr) {
        return;
    }
    // What waits was taken no later than its length before now; the pacer's clock does the rest. (A
    // monitor's latency speaks of its sink's queue and a source's may claim seconds of the past for
    // what it renders ahead, so neither dates the sound.)
    const auto now = std::chrono::steady_clock::now();
    const std::size_t readable = pa_stream_readable_size(stream);
    if (readable == static_cast<std::size_t>(-1)) {
        return;
    }
    const auto waiting = static_cast<std::uint64_t>(readable / sizeof(std::int16_t));
    std::uint64_t read = 0;
    while (pa_stream_readable_size(stream) > 0) {
        const void* bytes = nullptr;
        std::size_t size = 0;
        if (pa_stream_peek(stream, &bytes, &size) < 0 || size == 0) {
            break;
        }
        const std::size_t count = size / sizeof(std::int16_t);
        if (bytes == nullptr) {
            // A hole: nothing was recorded there; the timeline leaves the gap.
            wire->pacer.skip();
        } else if (!owner->deliver_) {
            owner->dropped_.fetch_add(1);
        } else {
            const auto taken = now - std::chrono::nanoseconds((waiting - std::min(read, waiting)) * 1'000'000'000ULL /
                                                              wire->rate);
            if (wire->pacer.take(std::span(static_cast<const std::int16_t*>(bytes), count), taken)) {
                (wire->side == Side::near ? owner->nearDeliveries_ : owner->farDeliveries_).fetch_add(1);
            } else {
                owner->dropped_.fetch_add(1);
            }
        }
        read += count;
        pa_stream_drop(stream);
    }
    release(*wire);
}

void PulseCapture::onPacing(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* data) {
    auto* wire = static_cast<Wire*>(data);
    if (wire->owner != nullptr) {
        release(*wire);
    }
}

void PulseCapture::release(Wire& wire) {
    PulseCapture& owner = *wire.owner;
    const auto now = std::chrono::steady_clock::now();
    if (owner.deliver_) {
        wire.pacer.release(
            now, [&](std::span<const std::int16_t> frame, std::chrono::steady_clock::time_point taken) {
                owner.deliver_(wire.side, frame, taken);
            });
    }
    if (wire.pacing == nullptr) {
        return;
    }
    if (wire.pacer.held() == 0 || !owner.deliver_) {
        pa_context_rttime_restart(wire.client->context(), wire.pacing, PA_USEC_INVALID);
        return;
    }
    // Back when the next frame is due, or, reading in larger blocks, with a block of them.
    auto wait = std::max<std::chrono::steady_clock::duration>(wire.pacer.nextDue() - now, 1ms);
    wait = std::max<std::chrono::steady_clock::duration>(wait, owner.blockOf(wire));
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(wait).count();
    pa_context_rttime_restart(wire.client->context(), wire.pacing,
                              pa_rtclock_now() + static_cast<pa_usec_t>(micros));
}

void PulseCapture::onDevicesMoved() {
    {
        std::lock_guard watch(watchMutex_);
        moved_.store(true);
    }
    watchWake_.notify_all();
}

bool PulseCapture::devicesMoved() {
    if (!client_ || client_->lost() || near_.stream == nullptr || near_.failed) {
        return true;
    }
    const auto machine = client_->machine();
    if (!machine) {
        return true;
    }
    const PulseMachine::Source* microphone = machine->microphoneNamed(request_.microphone);
    if (microphone == nullptr || microphone->name != near_.source) {
        return true;
    }
    if (heldOff_.load()) {
        return false;
    }
    const PulseMachine::Sink* sink = machine->sinkNamed(request_.output);
    // The server resamples for us, so a device's own rate changing moves nothing here.
    return far_.stream == nullptr || far_.failed || sink == nullptr || sink->name != far_.tapped;
}

void PulseCapture::watchTheDevices() {
    for (;;) {
        {
            std::unique_lock watch(watchMutex_);
            watchWake_.wait(watch, [this] { return moved_.load() || !watching_.load(); });
            // Changes that come during the settle are handled by this one pass.
            if (watchWake_.wait_for(watch, kSettle, [this] { return !watching_.load(); })) {
                return;
            }
            moved_.store(false);
        }
        core::LogLevel level = core::LogLevel::info;
        std::string message;
        {
            std::lock_guard capture(captureMutex_);
            if (!watching_.load()) {
                continue;
            }
            bool moved = true;
            if (client_) {
                PulseClient::Lock lock(*client_);
                moved = devicesMoved();
            }
            if (!moved) {
                continue;
            }
            const CaptureStatus before = status();
            const std::string was = before.microphone + "/" + before.output;
            if (client_) {
                PulseClient::Lock lock(*client_);
                closeWire(near_);
                closeWire(far_);
            }
            if (const CaptureError error = openTheWires(); error != CaptureError::none) {
                setRunning(false);
                level = core::LogLevel::warning;
                message = "the devices moved under this recording and what it moved to would not open: " +
                          std::string(toString(error)) + ", was " + was;
            } else {
                const CaptureStatus now = status();
                message = "the devices moved under this recording: it was on " + was + " and is now on " +
                          now.microphone + "/" + now.output;
            }
        }
        core::Logger::instance().log(level, component, message);
    }
}

void PulseCapture::setNames(const std::string* output, const std::string* microphone) {
    std::lock_guard status(statusMutex_);
    if (output != nullptr) {
        output_ = *output;
    }
    if (microphone != nullptr) {
        microphone_ = *microphone;
    }
}

void PulseCapture::setRunning(bool running) {
    std::lock_guard status(statusMutex_);
    running_ = running;
}

}  // namespace tovalin::capture
