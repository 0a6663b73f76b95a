// The capture's and the detector's link to the sound server: one context on a threaded main loop,
// and the few questions both ask of it.
#pragma once

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/stream.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tovalin::capture {

// What the server has to offer at one moment, by the names the server gives its devices.
struct PulseMachine {
    struct Sink {
        std::string name;
        std::string monitor;  // the source that carries what the sink plays
        bool playing = true;  // a stream plays to it; a state the server does not tell counts as playing
    };
    struct Source {
        std::uint32_t index = 0;
        std::string name;
        bool monitor = false;  // carries what a sink plays: never a microphone
    };
    std::string defaultSink;
    std::string defaultSource;
    std::vector<Sink> sinks;
    std::vector<Source> sources;

    // The sink by name, the default one for an empty name.
    const Sink* sinkNamed(const std::string& name) const;
    // A source that is no monitor, by name; the default one for an empty name.
    const Source* microphoneNamed(const std::string& name) const;
    bool isMonitor(std::uint32_t sourceIndex) const;
};

// One stream of an application as the server lists it.
struct PulseStream {
    std::int64_t processId = 0;  // 0 when the stream does not say
    std::string binary;          // the executable's name, whole
    std::string application;     // the application's own name for itself
    std::uint32_t source = 0;    // the source a recording stream reads
    bool recording = false;      // a source-output; otherwise a sink-input
    bool corked = false;
};

// Whether a stream plays to the sink the server describes.
bool playsTo(const pa_sink_info* sink);

class PulseClient {
public:
    // What the server reports: a device came or went, or the default changed (on the loop's thread,
    // with it locked), and the connection was lost.
    using Events = std::function<void()>;

    // Ready, or null when no server answered in time; a server is never spawned for us.
    static std::unique_ptr<PulseClient> connect(const char* name, std::chrono::milliseconds timeout);
    ~PulseClient();

    PulseClient(const PulseClient&) = delete;
    PulseClient& operator=(const PulseClient&) = delete;

    pa_context* context() const { return context_; }
    pa_mainloop_api* api() const { return pa_threaded_mainloop_get_api(loop_); }
    bool lost() const { return lost_.load(); }
    // Wakes whoever waits on the loop; from the loop's callbacks.
    void wake() const { pa_threaded_mainloop_signal(loop_, 0); }

    // Subscribes to devices coming and going and to the defaults; `events` is also called on loss.
    // `played` is called whenever a sink or what plays to one changed, which may have started or ended
    // its playing. With the loop locked.
    bool watchDevices(Events events, Events played);
    // Subscribes to the applications' streams and to the sources: each that comes, goes or changes
    // (a stream corked or uncorked is a change) calls `events`, as does the loss. With the loop locked.
    bool watchStreams(Events events);

    // With the loop locked: the devices and defaults, or nothing when the server did not answer.
    std::optional<PulseMachine> machine();
    // With the loop locked: every application stream, or nothing when the server did not answer.
    std::optional<std::vector<PulseStream>> streams();
    // With the loop locked: waits until the stream is ready or has failed; true when ready.
    bool ready(pa_stream* stream);

    class Lock {
    public:
        explicit Lock(const PulseClient& client) : loop_(client.loop_) { pa_threaded_mainloop_lock(loop_); }
        ~Lock() { pa_threaded_mainloop_unlock(loop_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* loop_;
    };

private:
    PulseClient() = default;
    // With the loop locked: until `done` or the time limit or the loss of the server.
    bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit);
    bool complete(pa_operation* operation);
    // With the loop locked: `events` for each event of the mask; a change of a device counts only when
    // `everyChange` says so.
    bool watch(pa_subscription_mask_t mask, bool everyChange, Events events, Events played = nullptr);
    static void onState(pa_context* context, void* data);
    static void onEvent(pa_context* context, pa_subscription_event_type_t type, std::uint32_t index, void* data);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    std::atomic<bool> ready_{false};
    std::atomic<bool> lost_{false};
    Events events_;  // the loop's thread
    Events played_;  // the loop's thread
    bool everyChange_ = false;
};

}  // namespace tovalin::capture
