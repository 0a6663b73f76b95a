// libpulse, loaded the first time a sound server is to be asked rather than with the program: a
// phone on a machine without a server (or run without sound) never maps the library and the many
// it depends on, over two megabytes of an idle phone's memory. Every call into libpulse goes
// through this table.
#pragma once

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop-api.h>
#include <pulse/operation.h>
#include <pulse/stream.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

namespace tovalin::sip {

#define TOVALIN_PULSE_FUNCTIONS(X) \
    X(pa_context_connect) \
    X(pa_context_disconnect) \
    X(pa_context_get_server_info) \
    X(pa_context_get_sink_info_by_name) \
    X(pa_context_get_sink_info_list) \
    X(pa_context_get_source_info_list) \
    X(pa_context_get_state) \
    X(pa_context_new) \
    X(pa_context_set_state_callback) \
    X(pa_context_set_subscribe_callback) \
    X(pa_context_subscribe) \
    X(pa_context_unref) \
    X(pa_gettimeofday) \
    X(pa_operation_cancel) \
    X(pa_operation_get_state) \
    X(pa_operation_set_state_callback) \
    X(pa_operation_unref) \
    X(pa_stream_connect_playback) \
    X(pa_stream_connect_record) \
    X(pa_stream_disconnect) \
    X(pa_stream_drop) \
    X(pa_stream_get_buffer_attr) \
    X(pa_stream_get_state) \
    X(pa_stream_new) \
    X(pa_stream_peek) \
    X(pa_stream_readable_size) \
    X(pa_stream_set_read_callback) \
    X(pa_stream_set_state_callback) \
    X(pa_stream_set_underflow_callback) \
    X(pa_stream_set_write_callback) \
    X(pa_stream_unref) \
    X(pa_stream_writable_size) \
    X(pa_stream_write) \
    X(pa_threaded_mainloop_free) \
    X(pa_threaded_mainloop_get_api) \
    X(pa_threaded_mainloop_lock) \
    X(pa_threaded_mainloop_new) \
    X(pa_threaded_mainloop_set_name) \
    X(pa_threaded_mainloop_signal) \
    X(pa_threaded_mainloop_start) \
    X(pa_threaded_mainloop_stop) \
    X(pa_threaded_mainloop_unlock) \
    X(pa_threaded_mainloop_wait) \
    X(pa_timeval_add)

struct PulseLibrary {
#define TOVALIN_PULSE_POINTER(name) decltype(&::name) name = nullptr;
    TOVALIN_PULSE_FUNCTIONS(TOVALIN_PULSE_POINTER)
#undef TOVALIN_PULSE_POINTER
};

// Loads the library once; null when it is not there (or lacks a function).
const PulseLibrary* loadPulseLibrary();
// The library loaded already: only code that runs on an open connection (PulseConnection::open
// loads it) calls this.
const PulseLibrary& pulse();

}  // namespace tovalin::sip
