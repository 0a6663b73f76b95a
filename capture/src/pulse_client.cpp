#include "pulse_client.h"

#include <pulse/introspect.h>
#include <pulse/mainloop-api.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/rtclock.h>

#include <charconv>
#include <cstring>

namespace tovalin::capture {

using namespace std::chrono_literals;

namespace {

constexpr auto kAnswerLimit = 2000ms;

struct Timer {
    pa_threaded_mainloop* loop;
    bool rang = false;
};

void ring(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* data) {
    auto* timer = static_cast<Timer*>(data);
    timer->rang = true;
    pa_threaded_mainloop_signal(timer->loop, 0);
}

std::string text(const char* value) {
    return value != nullptr ? value : "";
}

// Collects one listing; `complete` tells the waiter the last entry came.
template <typename Entry>
struct Listing {
    pa_threaded_mainloop* loop;
    std::vector<Entry> entries;
    bool complete = false;

    void finish() {
        complete = true;
        pa_threaded_mainloop_signal(loop, 0);
    }
};

struct ServerAnswer {
    pa_threaded_mainloop* loop;
    std::string sink;
    std::string source;
    bool complete = false;
};

std::int64_t processIdOf(const pa_proplist* properties) {
    const char* value = pa_proplist_gets(properties, PA_PROP_APPLICATION_PROCESS_ID);
    std::int64_t id = 0;
    if (value == nullptr || std::from_chars(value, value + std::strlen(value), id).ec != std::errc()) {
        return 0;
    }
    return id;
}

PulseStream streamOf(const pa_proplist* properties, bool recording, std::uint32_t source, int corked) {
    return PulseStream{processIdOf(properties), text(pa_proplist_gets(properties, PA_PROP_APPLICATION_PROCESS_BINARY)),
                       text(pa_proplist_gets(properties, PA_PROP_APPLICATION_NAME)), source, recording, corked != 0};
}

}  // namespace

bool playsTo(const pa_sink_info* sink) {
    // A monitor's readers leave a sink idle: only a stream playing to it makes it run.
    return sink->state != PA_SINK_IDLE && sink->state != PA_SINK_SUSPENDED;
}

const PulseMachine::Sink* PulseMachine::sinkNamed(const std::string& name) const {
    const std::string& wanted = name.empty() ? defaultSink : name;
    for (const Sink& sink : sinks) {
        if (sink.name == wanted) {
            return &sink;
        }
    }
    return nullptr;
}

const PulseMachine::Source* PulseMachine::microphoneNamed(const std::string& name) const {
    const std::string& wanted = name.empty() ? defaultSource : name;
    for (const Source& source : sources) {
        if (source.name == wanted && !source.monitor) {
            return &source;
        }
    }
    return nullptr;
}

bool PulseMachine::isMonitor(std::uint32_t sourceIndex) const {
    for (const Source& source : sources) {
        if (source.index == sourceIndex) {
            return source.monitor;
        }
    }
    return false;
}

std::unique_ptr<PulseClient> PulseClient::connect(const char* name, std::chrono::milliseconds timeout) {
    std::unique_ptr<PulseClient> client(new PulseClient);
    client->loop_ = pa_threaded_mainloop_new();
    if (client->loop_ == nullptr) {
        return nullptr;
    }
    client->context_ = pa_context_new(pa_threaded_mainloop_get_api(client->loop_), name);
    if (client->context_ == nullptr) {
        return nullptr;
    }
    pa_context_set_state_callback(client->context_, &PulseClient::onState, client.get());
    if (pa_context_connect(client->context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(client->loop_) < 0) {
        return nullptr;
    }
    Lock lock(*client);
    PulseClient& self = *client;
    if (!self.waitFor([&self] { return self.ready_.load(); }, timeout)) {
        return nullptr;
    }
    return client;
}

PulseClient::~PulseClient() {
    if (loop_ != nullptr) {
        pa_threaded_mainloop_stop(loop_);
    }
    if (context_ != nullptr) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_set_subscribe_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (loop_ != nullptr) {
        pa_threaded_mainloop_free(loop_);
    }
}

bool PulseClient::watchDevices(Events events, Events played) {
    return watch(
        static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE |
                                            PA_SUBSCRIPTION_MASK_SERVER | PA_SUBSCRIPTION_MASK_SINK_INPUT),
        false, std::move(events), std::move(played));
}

bool PulseClient::watchStreams(Events events) {
    return watch(
        static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK_INPUT |
                                            PA_SUBSCRIPTION_MASK_SOURCE_OUTPUT | PA_SUBSCRIPTION_MASK_SOURCE),
        true, std::move(events));
}

bool PulseClient::watch(pa_subscription_mask_t mask, bool everyChange, Events events, Events played) {
    events_ = std::move(events);
    played_ = std::move(played);
    everyChange_ = everyChange;
    pa_context_set_subscribe_callback(context_, &PulseClient::onEvent, this);
    return complete(pa_context_subscribe(context_, mask, nullptr, nullptr));
}

void PulseClient::onState(pa_context* context, void* data) {
    auto* self = static_cast<PulseClient*>(data);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        self->ready_.store(true);
    } else if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) {
        self->lost_.store(true);
        if (self->events_) {
            self->events_();
        }
    }
    pa_threaded_mainloop_signal(self->loop_, 0);
}

void PulseClient::onEvent(pa_context*, pa_subscription_event_type_t type, std::uint32_t, void* data) {
    auto* self = static_cast<PulseClient*>(data);
    const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const auto kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    // A device's own changes (volume, suspending) come often and move nothing; the server's change
    // event is the one that carries a new default. Streams only move devices when every change counts.
    const bool stream = facility == PA_SUBSCRIPTION_EVENT_SINK_INPUT;
    const bool moves = self->everyChange_ || facility == PA_SUBSCRIPTION_EVENT_SERVER ||
                       (kind != PA_SUBSCRIPTION_EVENT_CHANGE && !stream);
    if (moves && self->events_) {
        self->events_();
    }
    if ((stream || facility == PA_SUBSCRIPTION_EVENT_SINK) && self->played_) {
        self->played_();
    }
}

bool PulseClient::waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    Timer timer{loop_};
    const auto microseconds = static_cast<pa_usec_t>(std::chrono::duration_cast<std::chrono::microseconds>(limit).count());
    pa_time_event* event = pa_context_rttime_new(context_, pa_rtclock_now() + microseconds, &ring, &timer);
    while (!done() && !timer.rang && !lost_.load()) {
        pa_threaded_mainloop_wait(loop_);
    }
    if (event != nullptr) {
        pa_threaded_mainloop_get_api(loop_)->time_free(event);
    }
    return done();
}

bool PulseClient::complete(pa_operation* operation) {
    if (operation == nullptr) {
        return false;
    }
    pa_operation_set_state_callback(
        operation, [](pa_operation*, void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); },
        loop_);
    const bool done =
        waitFor([operation] { return pa_operation_get_state(operation) == PA_OPERATION_DONE; }, kAnswerLimit);
    if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) {
        pa_operation_cancel(operation);
    }
    pa_operation_unref(operation);
    return done;
}

std::optional<PulseMachine> PulseClient::machine() {
    Listing<PulseMachine::Sink> sinks{loop_, {}};
    Listing<PulseMachine::Source> sources{loop_, {}};
    ServerAnswer server{loop_, {}, {}};
    const bool answered =
        complete(pa_context_get_server_info(
            context_,
            [](pa_context*, const pa_server_info* info, void* data) {
                auto* answer = static_cast<ServerAnswer*>(data);
                if (info != nullptr) {
                    answer->sink = text(info->default_sink_name);
                    answer->source = text(info->default_source_name);
                }
                answer->complete = true;
            },
            &server)) &&
        complete(pa_context_get_sink_info_list(
            context_,
            [](pa_context*, const pa_sink_info* info, int last, void* data) {
                auto* listing = static_cast<Listing<PulseMachine::Sink>*>(data);
                if (last != 0 || info == nullptr) {
                    listing->finish();
                    return;
                }
                listing->entries.push_back(
                    {text(info->name), text(info->monitor_source_name), playsTo(info)});
            },
            &sinks)) &&
        complete(pa_context_get_source_info_list(
            context_,
            [](pa_context*, const pa_source_info* info, int last, void* data) {
                auto* listing = static_cast<Listing<PulseMachine::Source>*>(data);
                if (last != 0 || info == nullptr) {
                    listing->finish();
                    return;
                }
                listing->entries.push_back({info->index, text(info->name), info->monitor_of_sink != PA_INVALID_INDEX});
            },
            &sources));
    if (!answered || !server.complete || !sinks.complete || !sources.complete) {
        return std::nullopt;
    }
    return PulseMachine{std::move(server.sink), std::move(server.source), std::move(sinks.entries),
                        std::move(sources.entries)};
}

std::optional<std::vector<PulseStream>> PulseClient::streams() {
    Listing<PulseStream> recording{loop_, {}};
    Listing<PulseStream> playing{loop_, {}};
    const bool answered =
        complete(pa_context_get_source_output_info_list(
            context_,
            [](pa_context*, const pa_source_output_info* info, int last, void* data) {
                auto* listing = static_cast<Listing<PulseStream>*>(data);
                if (last != 0 || info == nullptr) {
                    listing->finish();
                    return;
                }
                listing->entries.push_back(streamOf(info->proplist, true, info->source, info->corked));
            },
            &recording)) &&
        complete(pa_context_get_sink_input_info_list(
            context_,
            [](pa_context*, const pa_sink_input_info* info, int last, void* data) {
                auto* listing = static_cast<Listing<PulseStream>*>(data);
                if (last != 0 || info == nullptr) {
                    listing->finish();
                    return;
                }
                listing->entries.push_back(streamOf(info->proplist, false, 0, info->corked));
            },
            &playing));
    if (!answered || !recording.complete || !playing.complete) {
        return std::nullopt;
    }
    std::vector<PulseStream> all = std::move(recording.entries);
    all.insert(all.end(), playing.entries.begin(), playing.entries.end());
    return all;
}

bool PulseClient::ready(pa_stream* stream) {
    waitFor(
        [stream] {
            const pa_stream_state_t state = pa_stream_get_state(stream);
            return state != PA_STREAM_UNCONNECTED && state != PA_STREAM_CREATING;
        },
        kAnswerLimit);
    return pa_stream_get_state(stream) == PA_STREAM_READY;
}

}  // namespace tovalin::capture
