#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tovalin/capture/capture_session.h"
#include "tovalin/capture/system_capture.h"
#include "tovalin/core/recording/recording_records.h"
#include "tovalin/core/recording/recording_rings.h"
#include "tovalin/core/telephony/signal_meters.h"

namespace tovalin::plugins::capture {

using ::tovalin::capture::CaptureError;
using ::tovalin::capture::Endings;

// What to do when a conversation is found in an application.
enum class OnFinding : std::int32_t {
    never = 0,
    ask = 1,
    record = 2,
};

// "never", "ask", "record"; "ask" for any other value.
std::string_view toString(OnFinding answer);

struct ApplicationPolicy {
    std::string process;  // as the program or the table gave it
    OnFinding answer = OnFinding::ask;

    friend bool operator==(const ApplicationPolicy&, const ApplicationPolicy&) = default;
};

// The answer for a process: the first policy whose plain form matches, else the fallback.
OnFinding policyFor(OnFinding fallback, const std::vector<ApplicationPolicy>& policies, std::string_view process);
// The processes the detector need not report; none when the fallback is never.
std::vector<std::string> neverReport(OnFinding fallback, const std::vector<ApplicationPolicy>& policies);

// Records conversations held in other applications on this machine; offered as "capture.controller".
class ICaptureControl {
public:
    struct Settings {
        bool enabled = false;
        OnFinding onFinding = OnFinding::ask;
        std::vector<ApplicationPolicy> perApplication;
        std::uint32_t preRollSeconds = 15;
        bool remind = true;  // the program's; the controller does not read it
        std::string outputDevice;  // empty: the system's
        std::string inputDevice;   // empty: the system's
        std::uint32_t ownProcess = 0;  // this program's getpid(), so the detector never reports the phone itself

        friend bool operator==(const Settings&, const Settings&) = default;
    };

    struct State {
        bool available = false;
        bool detectorAvailable = false;
        bool enabled = false;
        bool recording = false;
        CaptureError status = CaptureError::none;
        bool standingAside = false;
        std::string name;
        std::int64_t elapsed = 0;
        std::string recordingId;
    };

    virtual ~ICaptureControl() = default;

    virtual void setSettings(const Settings& settings) = 0;
    virtual Settings settings() const = 0;
    // The listening side of the session's feed, or null without a session. The listener shares the
    // feed: a capture that ends meanwhile leaves its rings to whoever still reads them.
    virtual std::shared_ptr<core::RecordingFeed> listenTo() = 0;
    // Called after each change of state.
    virtual void setListener(std::function<void()> listener) = 0;
    virtual void watchWith(const Endings& endings) = 0;
    // Told the new per-application list after notACall.
    virtual void setExcluded(std::function<void(const std::vector<ApplicationPolicy>&)> excluded) = 0;
    // A conversation was found whose answer is ask: its name and process.
    virtual void setFound(std::function<void(const std::string&, const std::string&)> found) = 0;
    virtual void setLost(std::function<void()> lost) = 0;
    // The name of a meeting in a browser; "%1" stands for the browser's venue.
    virtual void setMeetingPhrase(std::function<std::string()> phrase) = 0;
    // Each finished recording.
    virtual void setWritten(std::function<void(const core::Recording&)> written) = 0;
    virtual CaptureError start(std::string name, std::string process) = 0;
    virtual bool notACall(const std::string& recordingId) = 0;
    virtual bool rename(std::string name) = 0;
    virtual void stop() = 0;
    virtual State state() const = 0;
    // The peak levels since the last call, microphone first; 0 without a session.
    virtual std::pair<std::uint32_t, std::uint32_t> takeLevels() = 0;
    // The same object for the controller's whole life.
    virtual core::ISignalTaps* drawings() = 0;
    // Stands aside while the phone is on a call.
    virtual void suppress(bool suppressed) = 0;
    virtual bool suppressed() const = 0;
    // Gives the sound card to the telephone (true) or takes it back.
    virtual void yieldTheSoundCard(bool yield) = 0;
};

}  // namespace tovalin::plugins::capture
