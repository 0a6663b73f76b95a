#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "devices/sound_devices.h"

namespace tovalin::sip {

class ConferenceBridge;
class AlsaSoundDevice;
class PulseSoundDevice;

// Slot 0's device as the machine allows: the sound server's sink and source when a server answers,
// else ALSA's PCMs when ALSA lists any, else the null device (calls then are silent). A device that
// will not open also leaves the null device in its place.
//
// A sound card's streams exist only while the bridge wants slot 0 (something is connected to or
// from it): they open when it comes to want it and close a second after it last did, so an idle
// phone holds no recording stream and the card may sleep. Opening and closing are done by a keeper
// thread of the device's own, which waits without waking while nothing changes.
class MachineSoundDevice {
public:
    enum class Kind { none, pulse, alsa, null };

    // How long a sound card stays open after the bridge last wanted it.
    static constexpr std::chrono::milliseconds kLinger{1000};

    explicit MachineSoundDevice(ConferenceBridge& bridge);
    ~MachineSoundDevice();

    MachineSoundDevice(const MachineSoundDevice&) = delete;
    MachineSoundDevice& operator=(const MachineSoundDevice&) = delete;

    // Set before `start`; called on a device's thread (or the keeper's) when a device stops working
    // or will not open again; it must only note or post.
    void setLostCallback(std::function<void(core::DeviceRole)> callback);

    // Closes what is open and chooses the device for the names (empty: the server's defaults),
    // opening a sound card at once to see that it works; it then stays open while the bridge wants
    // slot 0, else closes after the linger. With `withoutSound` the null device whatever the
    // machine has. Always ends on some device: the kind chosen, `none` only when even the null
    // device would not attach to the bridge.
    Kind start(const std::string& sink, const std::string& source, bool withoutSound);
    // The same on a sound system already chosen (`none`: the null device).
    Kind startOn(SoundSystem system, const std::string& sink, const std::string& source);
    // Closes what is open; nothing opens again until the next start.
    void stop();

    // Any thread, after the bridge's demand moved: a sound card opens when slot 0 is wanted and
    // closes a linger after it no longer is. Never waits for either.
    void follow();

    Kind kind() const { return kind_.load(); }
    // Some device is chosen, and neither has a stream died nor has an opening failed since.
    bool working() const { return kind_.load() != Kind::none && !failed_.load(); }
    // A sound card's streams are open now.
    bool open() const { return open_.load(); }
    // Why the null device was taken when sound was wanted; empty otherwise.
    std::string fallbackReason() const;

private:
    Kind startNull();
    // With the device lock held: opens the chosen card; 0 or a negative errno.
    int openLocked();
    void closeLocked();
    // The keeper's work.
    void keep();
    void openForTheBridge();
    void closeUnlessWanted();
    void wakeKeeper();
    // On a device's thread or the keeper's.
    void noteLost(core::DeviceRole role);

    ConferenceBridge& bridge_;
    std::function<void(core::DeviceRole)> lost_;

    // Opening and closing, the names and the cards.
    mutable std::mutex deviceMutex_;
    SoundSystem system_ = SoundSystem::none;
    std::string sink_;
    std::string source_;
    std::unique_ptr<PulseSoundDevice> pulse_;
    std::unique_ptr<AlsaSoundDevice> alsa_;
    std::string fallbackReason_;
    core::DeviceRole failedRole_ = core::DeviceRole::playback;
    std::atomic<Kind> kind_{Kind::none};
    std::atomic<bool> failed_{false};  // set on a device's own thread when a stream dies
    std::atomic<bool> open_{false};

    // The keeper's wake-ups.
    std::mutex keeperMutex_;
    std::condition_variable wake_;
    bool keeping_ = false;
    bool poked_ = false;
    std::thread keeper_;
};

}  // namespace tovalin::sip
