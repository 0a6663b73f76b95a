#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "devices/pulse_library.h"

namespace tovalin::sip {

// A client of the sound server with a threaded main loop of its own. Callers lock the loop
// (`Locked`) around every libpulse call; libpulse callbacks run on the loop's thread with it held.
class PulseConnection {
public:
    // Connected and ready, or null when no server answered within the timeout (never a hang, never
    // an autospawned server) or libpulse is not there. An empty server means libpulse's usual choice (PULSE_SERVER and so on).
    static std::unique_ptr<PulseConnection> open(const std::string& clientName,
                                                 std::chrono::milliseconds timeout,
                                                 const std::string& server = {});
    ~PulseConnection();

    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    pa_threaded_mainloop* loop() const { return loop_; }
    pa_context* context() const { return context_; }

    // True once the server went away or the context failed after connecting.
    bool lost() const { return lost_.load(); }
    // Called on the loop's thread when the connection is lost; set before anything can fail.
    void setLostHook(std::function<void()> hook);

    // With the loop locked: waits until `done` holds or the timeout passes; false on timeout or loss.
    bool waitLocked(const std::function<bool()>& done, std::chrono::milliseconds timeout);
    // With the loop locked: waits for an operation to finish (and releases it); false when it did not.
    bool finishLocked(pa_operation* operation, std::chrono::milliseconds timeout);

    class Locked {
    public:
        explicit Locked(const PulseConnection& connection) : loop_(connection.loop_) {
            pulse().pa_threaded_mainloop_lock(loop_);
        }
        ~Locked() { pulse().pa_threaded_mainloop_unlock(loop_); }
        Locked(const Locked&) = delete;
        Locked& operator=(const Locked&) = delete;

    private:
        pa_threaded_mainloop* loop_;
    };

private:
    PulseConnection() = default;
    static void stateChanged(pa_context* context, void* self);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    std::atomic<bool> ready_{false};
    std::atomic<bool> lost_{false};
    std::function<void()> lostHook_;  // loop thread
};

}  // namespace tovalin::sip
