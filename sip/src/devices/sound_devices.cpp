#include "devices/sound_devices.h"

#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <poll.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>

#include "devices/pulse_connection.h"
#include "signalling/thread_name.h"

namespace tovalin::sip {

using namespace std::chrono_literals;

namespace {

constexpr auto kOperationTimeout = 2000ms;

struct Listing {
    PulseDevices result;
    std::vector<AudioDeviceInfo> sources;
    bool sinksDone = false;
    bool sourcesDone = false;
    bool serverDone = false;
    pa_threaded_mainloop* loop = nullptr;
};

void sinkSeen(pa_context*, const pa_sink_info* info, int eol, void* data) {
    auto* listing = static_cast<Listing*>(data);
    if (eol != 0 || info == nullptr) {
        listing->sinksDone = true;
        pa_threaded_mainloop_signal(listing->loop, 0);
        return;
    }
    listing->result.devices.push_back(AudioDeviceInfo{kPulseDriver, info->name, 0, info->sample_spec.channels,
                                                      info->description != nullptr ? info->description : "",
                                                      ""});
}

void sourceSeen(pa_context*, const pa_source_info* info, int eol, void* data) {
    auto* listing = static_cast<Listing*>(data);
    if (eol != 0 || info == nullptr) {
        listing->sourcesDone = true;
        pa_threaded_mainloop_signal(listing->loop, 0);
        return;
    }
    // What a sink plays is no microphone.
    if (info->monitor_of_sink != PA_INVALID_INDEX) {
        return;
    }
    listing->sources.push_back(AudioDeviceInfo{kPulseDriver, info->name, info->sample_spec.channels, 0,
                                               info->description != nullptr ? info->description : "", ""});
}

void serverSeen(pa_context*, const pa_server_info* info, void* data) {
    auto* listing = static_cast<Listing*>(data);
    if (info != nullptr) {
        listing->result.defaultSink = info->default_sink_name != nullptr ? info->default_sink_name : "";
        listing->result.defaultSource = info->default_source_name != nullptr ? info->default_source_name : "";
    }
    listing->serverDone = true;
    pa_threaded_mainloop_signal(listing->loop, 0);
}

void copyName(const std::string& name, char* buffer, unsigned long size) {
    if (buffer == nullptr || size == 0) {
        return;
    }
    const std::size_t n = std::min<std::size_t>(name.size(), size - 1);
    std::memcpy(buffer, name.data(), n);
    buffer[n] = '\0';
}

}  // namespace

std::optional<PulseDevices> pulseDevices(std::chrono::milliseconds timeout) {
    auto connection = PulseConnection::open("tovalin-devices", timeout);
    if (!connection) {
        return std::nullopt;
    }
    Listing listing;
    listing.loop = connection->loop();
    PulseConnection::Locked locked(*connection);
    pa_context* context = connection->context();
    const bool sinks = connection->finishLocked(pa_context_get_sink_info_list(context, &sinkSeen, &listing),
                                                kOperationTimeout);
    const bool sources = connection->finishLocked(
        pa_context_get_source_info_list(context, &sourceSeen, &listing), kOperationTimeout);
    const bool server = connection->finishLocked(pa_context_get_server_info(context, &serverSeen, &listing),
                                                 kOperationTimeout);
    if (!sinks || !sources || !server || !listing.sinksDone || !listing.sourcesDone || !listing.serverDone) {
        return std::nullopt;
    }
    // Microphones first, as a sound system's list usually reads.
    std::vector<AudioDeviceInfo> all = std::move(listing.sources);
    all.insert(all.end(), listing.result.devices.begin(), listing.result.devices.end());
    listing.result.devices = std::move(all);
    return std::move(listing.result);
}

std::vector<AudioDeviceInfo> alsaDevices() {
    std::vector<AudioDeviceInfo> devices;
    void** hints = nullptr;
    if (snd_device_name_hint(-1, "pcm", &hints) < 0 || hints == nullptr) {
        return devices;
    }
    for (void** hint = hints; *hint != nullptr; ++hint) {
        char* name = snd_device_name_get_hint(*hint, "NAME");
        char* description = snd_device_name_get_hint(*hint, "DESC");
        char* direction = snd_device_name_get_hint(*hint, "IOID");  // null: both ways
        // Cards only (and the default): the rest are converters and other servers' plugins.
        if (name != nullptr && (std::strcmp(name, "default") == 0 || std::strstr(name, "CARD=") != nullptr)) {
            const bool input = direction == nullptr || std::strcmp(direction, "Input") == 0;
            const bool output = direction == nullptr || std::strcmp(direction, "Output") == 0;
            std::string text = description != nullptr ? description : name;
            std::replace(text.begin(), text.end(), '\n', ' ');
            // The hint does not tell channel counts; a PCM offered at all takes stereo.
            devices.push_back(
                AudioDeviceInfo{kAlsaDriver, name, input ? 2U : 0U, output ? 2U : 0U, text, ""});
        }
        std::free(name);
        std::free(description);
        std::free(direction);
    }
    snd_device_name_free_hint(hints);
    return devices;
}

MachineDevices machineDevices() {
    if (auto pulse = pulseDevices()) {
        return {SoundSystem::pulse, std::move(pulse->devices)};
    }
    auto alsa = alsaDevices();
    if (!alsa.empty()) {
        return {SoundSystem::alsa, std::move(alsa)};
    }
    return {};
}

std::optional<std::string> systemDefaultDeviceName(DeviceRole role) {
    auto pulse = pulseDevices();
    if (!pulse) {
        // Without a sound server, ALSA's "default" PCM is the system's choice when it lists one.
        const auto alsa = alsaDevices();
        if (positionOfDefault(alsa, "default", role)) {
            return std::string("default");
        }
        return std::nullopt;
    }
    std::string name = role == DeviceRole::capture ? pulse->defaultSource : pulse->defaultSink;
    if (name.empty()) {
        return std::nullopt;
    }
    return name;
}

std::optional<std::size_t> positionOfDefault(const std::vector<AudioDeviceInfo>& devices,
                                             const std::string& name, DeviceRole role) {
    if (name.empty() || devices.empty()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const auto channels = role == DeviceRole::capture ? devices[i].inputs : devices[i].outputs;
        if (devices[i].name == name && channels != 0) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> systemDefaultPosition(const std::vector<AudioDeviceInfo>& devices,
                                                 DeviceRole role) {
    const auto name = systemDefaultDeviceName(role);
    if (!name) {
        return std::nullopt;
    }
    return positionOfDefault(devices, *name, role);
}

namespace {

// Hears sound cards come and go where ALSA makes their device nodes, for machines without a sound
// server; with one, the server's events say the same and the quiet time folds both into one report.
class CardNodeWatch {
public:
    CardNodeWatch(const std::filesystem::path& directory, std::function<void()> hook) : hook_(std::move(hook)) {
        notify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (notify_ < 0 || pipe2(stop_, O_CLOEXEC) != 0 ||
            inotify_add_watch(notify_, directory.c_str(), IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM) < 0) {
            return;  // no card directory: nothing to hear
        }
        thread_ = std::thread([this] { run(); });
        nameThread(thread_, "tovalin-cards");
    }

    ~CardNodeWatch() {
        if (thread_.joinable()) {
            const char stop = 1;
            (void)!write(stop_[1], &stop, 1);
            thread_.join();
        }
        for (const int fd : {notify_, stop_[0], stop_[1]}) {
            if (fd >= 0) {
                close(fd);
            }
        }
    }

    CardNodeWatch(const CardNodeWatch&) = delete;
    CardNodeWatch& operator=(const CardNodeWatch&) = delete;

private:
    void run() {
        alignas(inotify_event) char buffer[4096];
        while (true) {
            pollfd fds[2] = {{notify_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
            if (poll(fds, 2, -1) < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return;
            }
            if ((fds[1].revents & POLLIN) != 0) {
                return;
            }
            const ssize_t length = read(notify_, buffer, sizeof buffer);
            bool card = false;
            for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const std::string_view name = event->len > 0 ? event->name : "";
                // A card's control node and its PCMs; timers and sequencers are no sound devices.
                card = card || name.starts_with("controlC") || name.starts_with("pcmC");
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
            if (card) {
                hook_();
            }
        }
    }

    std::function<void()> hook_;
    int notify_ = -1;
    int stop_[2] = {-1, -1};
    std::thread thread_;
};

// Hears the sound server's sink, source and server events on a connection of its own and folds
// each burst into one call after a quiet time. Reconnects while the server is away.
class PulseWatch final : public DeviceWatch {
public:
    PulseWatch(std::function<void()> callback, const std::filesystem::path& cardNodes)
        : callback_(std::move(callback)) {
        thread_ = std::thread([this] { run(); });
        nameThread(thread_, "tovalin-watch");
        cards_ = std::make_unique<CardNodeWatch>(cardNodes, [this] { heard(); });
    }

    ~PulseWatch() override {
        cards_.reset();
        {
            std::lock_guard lock(mutex_);
            running_ = false;
        }
        wake_.notify_all();
        thread_.join();
    }

    PulseWatch(const PulseWatch&) = delete;
    PulseWatch& operator=(const PulseWatch&) = delete;

private:
    static constexpr auto kQuiet = 400ms;
    static constexpr auto kRetry = 2s;

    static void event(pa_context*, pa_subscription_event_type_t type, uint32_t, void* data) {
        const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
        const auto kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
        // A sink or source changing its volume is no change of the device list.
        if (facility != PA_SUBSCRIPTION_EVENT_SERVER && kind == PA_SUBSCRIPTION_EVENT_CHANGE) {
            return;
        }
        static_cast<PulseWatch*>(data)->heard();
    }

    void heard() {
        {
            std::lock_guard lock(mutex_);
            heard_ = true;
        }
        wake_.notify_all();
    }

    std::unique_ptr<PulseConnection> connect() {
        auto connection = PulseConnection::open("tovalin-device-watch", 1500ms);
        if (!connection) {
            return nullptr;
        }
        connection->setLostHook([this] { heard(); });
        PulseConnection::Locked locked(*connection);
        pa_context_set_subscribe_callback(connection->context(), &PulseWatch::event, this);
        const auto mask = static_cast<pa_subscription_mask_t>(
            PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER);
        if (!connection->finishLocked(pa_context_subscribe(connection->context(), mask, nullptr, nullptr),
                                      kOperationTimeout)) {
            return nullptr;
        }
        return connection;
    }

    void run() {
        // Only the first connection is no news; any later one brings devices back.
        std::unique_ptr<PulseConnection> connection = connect();
        std::unique_lock lock(mutex_);
        while (running_) {
            if (!connection || connection->lost()) {
                if (connection) {
                    lock.unlock();
                    connection.reset();
                    lock.lock();
                    heard_ = true;  // the server's devices are gone with it
                }
                if (!heard_) {
                    wake_.wait_for(lock, kRetry, [this] { return !running_ || heard_; });
                    if (!running_) {
                        break;
                    }
                    lock.unlock();
                    connection = connect();
                    lock.lock();
                    if (connection) {
                        heard_ = true;
                    }
                    if (!heard_) {
                        continue;
                    }
                }
            } else {
                wake_.wait(lock, [this] { return !running_ || heard_; });
            }
            if (!running_) {
                break;
            }
            // Let the burst settle; what comes meanwhile joins this report.
            if (wake_.wait_for(lock, kQuiet, [this] { return !running_; })) {
                break;
            }
            heard_ = false;
            lock.unlock();
            callback_();
            lock.lock();
        }
        lock.unlock();
        connection.reset();
    }

    std::function<void()> callback_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool running_ = true;
    bool heard_ = false;
    std::thread thread_;
    std::unique_ptr<CardNodeWatch> cards_;
};

}  // namespace

std::unique_ptr<DeviceWatch> watchTheMachinesDevices(std::function<void()> callback) {
    return watchTheMachinesDevices(std::move(callback), "/dev/snd");
}

std::unique_ptr<DeviceWatch> watchTheMachinesDevices(std::function<void()> callback,
                                                     const std::filesystem::path& cardNodes) {
    if (!callback) {
        return nullptr;
    }
    return std::make_unique<PulseWatch>(std::move(callback), cardNodes);
}

}  // namespace tovalin::sip

extern "C" int tovalin_pulse_aud_available(void) {
    return tovalin::sip::pulseDevices() ? 1 : 0;
}

extern "C" int tovalin_pulse_aud_default_names(char* capture, unsigned long captureSize, char* playback,
                                               unsigned long playbackSize) {
    const auto pulse = tovalin::sip::pulseDevices();
    tovalin::sip::copyName(pulse ? pulse->defaultSource : std::string(), capture, captureSize);
    tovalin::sip::copyName(pulse ? pulse->defaultSink : std::string(), playback, playbackSize);
    return pulse ? 1 : 0;
}
