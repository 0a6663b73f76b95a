#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tovalin/core/telephony/sound_devices.h"

namespace tovalin::sip {

// The backend's rules around the sound device, apart from the stack that opens it: why the device
// is wanted, a held device's cached list, device changes deferred while it is held, lost devices
// reported once per burst, and where the separate ringer opens.
class SoundDeviceRules {
public:
    // `post` hands a task to the engine loop (from any thread); `held` tells, on the loop, whether a
    // call, tone, ringer or playback holds the sound device open.
    SoundDeviceRules(std::function<void(std::function<void()>)> post, std::function<bool()> held);

    SoundDeviceRules(const SoundDeviceRules&) = delete;
    SoundDeviceRules& operator=(const SoundDeviceRules&) = delete;

    // Engine loop, set once while wiring; an empty function clears.
    void setSoundDeviceWantedCallback(std::function<void(bool)> callback);
    void setDeviceLostCallback(std::function<void(core::DeviceRole)> callback);
    void setDevicesChangedCallback(std::function<void()> callback);

    // Engine loop. The wanted callback hears true when the count leaves zero and false when it
    // returns there; releasing then also delivers a change deferred while the device was held.
    void addReason();
    void releaseReason();
    int reasons() const { return reasons_; }

    // One reason for a scope; handed over, it stays counted until its new owner releases it.
    class OneReason {
    public:
        explicit OneReason(SoundDeviceRules& rules) : rules_(rules) { rules_.addReason(); }
        ~OneReason() {
            if (!handedOver_) {
                rules_.releaseReason();
            }
        }
        OneReason(const OneReason&) = delete;
        OneReason& operator=(const OneReason&) = delete;
        void handOver() { handedOver_ = true; }

    private:
        SoundDeviceRules& rules_;
        bool handedOver_ = false;
    };

    // Engine loop. A held device is not re-read: the last list read answers, as it does when
    // reading fails (`read` then gives nothing and says why in its argument).
    using Reader = std::function<std::optional<std::vector<core::AudioDeviceInfo>>(std::string& error)>;
    std::vector<core::AudioDeviceInfo> devices(const Reader& read);
    const std::vector<core::AudioDeviceInfo>& lastSeen() const { return lastSeen_; }

    // Any thread: a device stopped working. Logs each time; the core hears once per burst, with the
    // role of the first.
    void deviceStoppedWorking(core::DeviceRole role);
    // Any thread (the watcher's): the machine's devices changed. Deferred while the device is held.
    void machineDevicesChanged();
    bool changeDeferred() const { return changeDeferred_; }

    // One role of applying the audio settings: the device index to point the stack at. A chosen
    // index past the list turns the selection missing and gives the fallback.
    static int deviceToSet(core::DeviceSelection& selection, std::size_t deviceCount, int fallback);
    // The choice failed to open: the selection turns missing (true when it had been chosen, and the
    // fallback is then to be set).
    static bool openFailed(core::DeviceSelection& selection);
    // Where the separate ringer opens, from the planned result; true when an open ringer device must
    // be closed (it opens again on `ringerIndex` at the next ring). May take the ringer off its own
    // device when its choice is gone.
    bool placeRinger(core::AudioApplyResult& result, std::size_t deviceCount);
    int ringerIndex() const { return ringerIndex_; }
    // The line logged after applying the settings.
    static std::string appliedLine(const core::AudioApplyResult& result);

private:
    std::function<void(std::function<void()>)> post_;
    std::function<bool()> held_;
    std::function<void(bool)> wanted_;
    std::function<void(core::DeviceRole)> lost_;
    std::function<void()> changed_;
    // Engine loop only.
    int reasons_ = 0;
    bool changeDeferred_ = false;
    int ringerIndex_ = -1;
    std::vector<core::AudioDeviceInfo> lastSeen_;
    // Any thread.
    std::atomic<bool> lostPending_{false};
};

// Device names and lists as the stack gives them; this build adds no distinguishing words.
std::vector<core::AudioDeviceInfo> described(std::vector<core::AudioDeviceInfo> devices);
std::string asText(std::string text);

}  // namespace tovalin::sip
