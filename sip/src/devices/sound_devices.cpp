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
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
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
        pulse().pa_threaded_mainloop_signal(listing->loop, 0);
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
        pulse().pa_threaded_mainloop_signal(listing->loop, 0);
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
    pulse().pa_threaded_mainloop_signal(listing->loop, 0);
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
    const bool sinks = connection->finishLocked(pulse().pa_context_get_sink_info_list(context, &sinkSeen, &listing),
                                                kOperationTimeout);
    const bool sources = connection->finishLocked(
        pulse().pa_context_get_source_info_list(context, &sourceSeen, &listing), kOperationTimeout);
    const bool server = connection->finishLocked(pulse().pa_context_get_server_info(context, &serverSeen, &listing),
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

// Hears names come and go in folders through inotify, on a thread that sleeps until something
// happens. Each folder has its hook, called on that thread with the name.
class FolderWatch {
public:
    using Hook = std::function<void(std::string_view name)>;

    FolderWatch() {
        notify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (notify_ < 0 || pipe2(stop_, O_CLOEXEC) != 0) {
            return;  // nothing can be heard
        }
        thread_ = std::thread([this] { run(); });
        nameThread(thread_, "tovalin-cards");
    }

    ~FolderWatch() {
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

    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Watches the folder with the hook (a folder watched already keeps its first hook); false when
    // it cannot be watched (it does not exist).
    bool add(const std::filesystem::path& folder, Hook hook) {
        if (!thread_.joinable()) {
            return false;
        }
        const int watch = inotify_add_watch(notify_, folder.c_str(), IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM);
        if (watch < 0) {
            return false;
        }
        std::lock_guard lock(mutex_);
        hooks_.try_emplace(watch, std::move(hook));
        return true;
    }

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
            for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const std::string_view name = event->len > 0 ? event->name : "";
                Hook hook;
                {
                    std::lock_guard lock(mutex_);
                    if (const auto found = hooks_.find(event->wd); found != hooks_.end()) {
                        hook = found->second;
                    }
                }
                if (hook) {
                    hook(name);
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    int notify_ = -1;
    int stop_[2] = {-1, -1};
    std::mutex mutex_;
    std::map<int, Hook> hooks_;
    std::thread thread_;
};

// Where the sound server's socket appears, as libpulse looks for it: the servers PULSE_SERVER
// names, else the user's runtime folder and the system-wide server's. Nothing when a server is
// reached otherwise (over the network, or where no runtime folder is known).
std::vector<std::filesystem::path> serverSockets() {
    std::vector<std::filesystem::path> sockets;
    if (const char* servers = std::getenv("PULSE_SERVER"); servers != nullptr && *servers != '\0') {
        std::istringstream words(servers);
        for (std::string word; words >> word;) {
            // "{machine id}" limits a server to one machine.
            if (word.front() == '{') {
                const std::size_t close = word.find('}');
                word = close == std::string::npos ? std::string() : word.substr(close + 1);
            }
            if (word.starts_with("unix:")) {
                word.erase(0, 5);
            }
            if (word.empty() || word.front() != '/') {
                return {};
            }
            sockets.emplace_back(word);
        }
        return sockets;
    }
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value != nullptr ? value : "");
    };
    if (const std::string runtime = variable("PULSE_RUNTIME_PATH"); !runtime.empty()) {
        sockets.push_back(std::filesystem::path(runtime) / "native");
    } else if (const std::string user = variable("XDG_RUNTIME_DIR"); !user.empty()) {
        sockets.push_back(std::filesystem::path(user) / "pulse" / "native");
    } else {
        // Without a runtime folder libpulse keeps one named after the machine in its settings.
        std::string machine;
        std::getline(std::ifstream("/etc/machine-id"), machine);
        std::string settings = variable("XDG_CONFIG_HOME");
        if (settings.empty() && !variable("HOME").empty()) {
            settings = variable("HOME") + "/.config";
        }
        if (machine.empty() || settings.empty()) {
            return {};
        }
        sockets.push_back(std::filesystem::path(settings) / "pulse" / (machine + "-runtime") / "native");
    }
    sockets.emplace_back("/run/pulse/native");
    return sockets;
}

// Hears the sound server's sink, source and server events on a connection of its own and folds
// each burst into one call after a quiet time. While no server answers it waits, without waking,
// for the server's socket to appear (a server reached over the network is asked again now and then).
class PulseWatch final : public DeviceWatch {
public:
    PulseWatch(std::function<void()> callback, const std::filesystem::path& cardNodes)
        : callback_(std::move(callback)) {
        // Sound cards coming and going where ALSA makes their device nodes, for machines without a
        // sound server; with one, the server's events say the same and the quiet time folds both.
        folders_.add(cardNodes, [this](std::string_view name) {
            // A card's control node and its PCMs; timers and sequencers are no sound devices.
            if (name.starts_with("controlC") || name.starts_with("pcmC")) {
                heard();
            }
        });
        thread_ = std::thread([this] { run(); });
        nameThread(thread_, "tovalin-watch");
    }

    ~PulseWatch() override {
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

    void knocked() {
        {
            std::lock_guard lock(mutex_);
            knocked_ = true;
        }
        wake_.notify_all();
    }

    // Watches the folders where the server's socket may appear (or, when its folder is not there
    // yet, the nearest one above, to come back when it is). Whether a server may answer now: it
    // cannot be watched for that way, or one of its sockets is there.
    bool watchForTheServer() {
        const auto sockets = serverSockets();
        bool there = sockets.empty();
        for (const auto& socket : sockets) {
            std::error_code ignored;
            there = there || std::filesystem::exists(socket, ignored);
            for (std::filesystem::path folder = socket.parent_path(); !folder.empty();
                 folder = folder.parent_path()) {
                if (std::filesystem::is_directory(folder, ignored)) {
                    folders_.add(folder, [this](std::string_view) { knocked(); });
                    break;
                }
                if (folder == folder.root_path()) {
                    break;
                }
            }
        }
        watchable_ = !sockets.empty();
        return there;
    }

    std::unique_ptr<PulseConnection> connect() {
        auto connection = PulseConnection::open("tovalin-device-watch", 1500ms);
        if (!connection) {
            return nullptr;
        }
        connection->setLostHook([this] { heard(); });
        PulseConnection::Locked locked(*connection);
        pulse().pa_context_set_subscribe_callback(connection->context(), &PulseWatch::event, this);
        const auto mask = static_cast<pa_subscription_mask_t>(
            PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER);
        if (!connection->finishLocked(pulse().pa_context_subscribe(connection->context(), mask, nullptr, nullptr),
                                      kOperationTimeout)) {
            return nullptr;
        }
        return connection;
    }

    void run() {
        // Only the first connection is no news; any later one brings devices back.
        bool first = true;
        std::unique_ptr<PulseConnection> connection;
        std::unique_lock lock(mutex_);
        while (running_) {
            if (connection && !connection->lost()) {
                wake_.wait(lock, [this] { return !running_ || heard_; });
            } else if (connection) {
                lock.unlock();
                connection.reset();
                lock.lock();
                heard_ = true;  // the server's devices are gone with it
            } else if (!heard_) {
                // Watched before asking, so a socket made meanwhile is not missed; with no socket
                // there, no server is asked (and nothing of the sound server's library is touched).
                lock.unlock();
                const bool there = watchForTheServer();
                if (there) {
                    connection = connect();
                }
                lock.lock();
                if (connection) {
                    heard_ = heard_ || !first;
                } else {
                    const auto woken = [this] { return !running_ || heard_ || knocked_; };
                    // A socket that is there but whose server did not answer (still starting, or
                    // busy) makes no news when the server does answer: it is asked again now and then.
                    if (watchable_ && !there) {
                        wake_.wait(lock, woken);
                    } else {
                        wake_.wait_for(lock, kRetry, woken);
                    }
                    knocked_ = false;
                }
                first = false;
                continue;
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
    bool knocked_ = false;  // the server's socket may have come
    bool watchable_ = false;  // the watch's thread: the server's sockets are watched for
    FolderWatch folders_;
    std::thread thread_;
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
