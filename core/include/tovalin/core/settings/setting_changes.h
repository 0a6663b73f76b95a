#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tovalin/core/telephony/account_config.h"
#include "tovalin/core/telephony/call_info.h"
#include "tovalin/core/settings/stored_configuration.h"

namespace tovalin::core {

enum class SettingArea : std::int32_t {
    microphone = 0,
    speakers = 1,
    ringer = 2,
    ringtone = 3,
    volumes = 4,
    codecs = 5,
    dialAccount = 6,
    redial = 7,
    callWaiting = 8,
    accountOrder = 9,
    account = 10,
    owned = 11,
};

enum class ApplySchedule : std::int32_t {
    now = 0,
    nextCall = 1,
    whenCallsEnd = 2,
    nextStart = 3,
};

std::string_view toString(SettingArea area);
std::string_view toString(ApplySchedule schedule);

// One changed settings area and the moment it may be applied.
struct SettingChange {
    SettingArea area = SettingArea::microphone;
    ApplySchedule schedule = ApplySchedule::now;
    std::string subject;             // the account id or the group name; empty otherwise
    std::vector<std::string> calls;  // the calls a waiting account change waits for, in byte order

    friend bool operator==(const SettingChange&, const SettingChange&) = default;
};

// The differences between two configurations, in a fixed order of areas.
std::vector<SettingChange> settingChanges(const StoredConfiguration& before, const StoredConfiguration& after,
                                          std::span<const CallInfo> calls);

// Where the controller hands each part of the configuration to the program that owns it.
class ISettingsSink {
public:
    virtual ~ISettingsSink() = default;
    virtual void applyAudio(const AudioSettings& audio) = 0;
    virtual void applyRingtone(const RingtoneChoice& ringtone) = 0;
    virtual void applyVolumes(const Volumes& volumes) = 0;
    virtual void applyCallSettings(const CallSettings& calls) = 0;
    virtual void applyAccount(const AccountConfig& account) = 0;
    virtual void removeAccount(const AccountConfig& account) = 0;
    virtual void applyOwned(const std::string& group, const std::string& text) = 0;
};

// Applies a wanted configuration through the sink: at once where it may, and an account removed
// under running calls when those calls have ended. Takes no lock: one thread at a time, and the
// sink and callbacks run inside the calls made to it.
class SettingsController {
public:
    using SavedCallback = std::function<void(const StoredConfiguration&)>;
    using ChangedCallback = std::function<void()>;

    // Tells the sink nothing: the owner applies the starting configuration itself.
    SettingsController(ISettingsSink& sink, StoredConfiguration inForce, SavedCallback saved = {},
                       ChangedCallback changed = {});

    // The calls are every call the call controller holds.
    std::vector<SettingChange> request(StoredConfiguration wanted, std::span<const CallInfo> calls);
    void callsChanged(std::span<const CallInfo> calls);
    // Gives up every waiting change; what was already applied stays wanted.
    void withdrawPending();

    const std::vector<SettingChange>& pending() const { return pending_; }
    const StoredConfiguration& inForce() const { return inForce_; }
    const StoredConfiguration& wanted() const { return wanted_; }

private:
    struct AccountChange {
        std::string id;
        bool wanted = false;
        std::optional<AccountConfig> before;
    };

    void applyWhatCan(std::span<const CallInfo> calls);
    void applyOne(const SettingChange& change);
    void revertOne(const SettingChange& change);

    ISettingsSink& sink_;
    // A working copy: only what settingChanges compares is kept up to date here.
    StoredConfiguration inForce_;
    StoredConfiguration wanted_;
    std::vector<SettingChange> pending_;
    SavedCallback saved_;
    ChangedCallback changed_;
};

}  // namespace tovalin::core
