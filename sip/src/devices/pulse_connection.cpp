#include "devices/pulse_connection.h"

#include <pulse/mainloop-api.h>
#include <pulse/operation.h>
#include <pulse/timeval.h>

namespace tovalin::sip {

namespace {

struct Deadline {
    pa_threaded_mainloop* loop;
    bool passed = false;
};

void deadlinePassed(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* data) {
    auto* deadline = static_cast<Deadline*>(data);
    deadline->passed = true;
    pulse().pa_threaded_mainloop_signal(deadline->loop, 0);
}

}  // namespace

std::unique_ptr<PulseConnection> PulseConnection::open(const std::string& clientName,
                                                       std::chrono::milliseconds timeout,
                                                       const std::string& server) {
    if (loadPulseLibrary() == nullptr) {
        return nullptr;
    }
    std::unique_ptr<PulseConnection> connection(new PulseConnection);
    connection->loop_ = pulse().pa_threaded_mainloop_new();
    if (connection->loop_ == nullptr) {
        return nullptr;
    }
    connection->context_ =
        pulse().pa_context_new(pulse().pa_threaded_mainloop_get_api(connection->loop_), clientName.c_str());
    if (connection->context_ == nullptr) {
        return nullptr;
    }
    pulse().pa_context_set_state_callback(connection->context_, &PulseConnection::stateChanged, connection.get());
    if (pulse().pa_context_connect(connection->context_, server.empty() ? nullptr : server.c_str(),
                           PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        return nullptr;
    }
    pulse().pa_threaded_mainloop_set_name(connection->loop_, "tovalin-pulse");
    if (pulse().pa_threaded_mainloop_start(connection->loop_) < 0) {
        return nullptr;
    }
    Locked locked(*connection);
    PulseConnection& self = *connection;
    if (!self.waitLocked([&self] { return self.ready_.load(); }, timeout)) {
        return nullptr;
    }
    return connection;
}

PulseConnection::~PulseConnection() {
    if (loop_ != nullptr) {
        pulse().pa_threaded_mainloop_stop(loop_);
    }
    if (context_ != nullptr) {
        pulse().pa_context_set_state_callback(context_, nullptr, nullptr);
        pulse().pa_context_disconnect(context_);
        pulse().pa_context_unref(context_);
    }
    if (loop_ != nullptr) {
        pulse().pa_threaded_mainloop_free(loop_);
    }
}

void PulseConnection::setLostHook(std::function<void()> hook) {
    Locked locked(*this);
    lostHook_ = std::move(hook);
}

void PulseConnection::stateChanged(pa_context* context, void* data) {
    auto* self = static_cast<PulseConnection*>(data);
    switch (pulse().pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            self->ready_.store(true);
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            self->lost_.store(true);
            if (self->lostHook_) {
                self->lostHook_();
            }
            break;
        default:
            break;
    }
    pulse().pa_threaded_mainloop_signal(self->loop_, 0);
}

bool PulseConnection::waitLocked(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    Deadline deadline{loop_};
    pa_mainloop_api* api = pulse().pa_threaded_mainloop_get_api(loop_);
    struct timeval when {};
    pulse().pa_gettimeofday(&when);
    pulse().pa_timeval_add(&when, static_cast<pa_usec_t>(timeout.count()) * PA_USEC_PER_MSEC);
    pa_time_event* event = api->time_new(api, &when, &deadlinePassed, &deadline);
    while (!done() && !deadline.passed && !lost_.load()) {
        pulse().pa_threaded_mainloop_wait(loop_);
    }
    api->time_free(event);
    return done();
}

bool PulseConnection::finishLocked(pa_operation* operation, std::chrono::milliseconds timeout) {
    if (operation == nullptr) {
        return false;
    }
    pulse().pa_operation_set_state_callback(
        operation,
        [](pa_operation*, void* loop) {
            pulse().pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
        },
        loop_);
    const bool finished = waitLocked(
        [operation] { return pulse().pa_operation_get_state(operation) != PA_OPERATION_RUNNING; }, timeout);
    if (!finished) {
        pulse().pa_operation_cancel(operation);
    }
    pulse().pa_operation_unref(operation);
    return finished;
}

}  // namespace tovalin::sip
