#include "tovalin/core/settings/setting_changes.h"

#include <algorithm>
#include <set>
#include <utility>

namespace tovalin::core {
namespace {

bool isUp(const CallInfo& call) {
    return call.state != CallState::idle && call.state != CallState::ended;
}

void add(std::vector<SettingChange>& changes, SettingArea area, ApplySchedule schedule) {
    changes.push_back({area, schedule, {}, {}});
}

std::vector<std::string> accountIds(const StoredConfiguration& configuration) {
    std::vector<std::string> ids;
    ids.reserve(configuration.accounts.size());
    for (const AccountConfig& account : configuration.accounts) {
        ids.push_back(account.id);
    }
    return ids;
}

std::vector<std::string> sortedUnion(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    std::sort(first.begin(), first.end());
    first.erase(std::unique(first.begin(), first.end()), first.end());
    return first;
}

bool sameDevice(const AudioDevice& a, const AudioDevice& b) {
    return a.driver == b.driver && a.name == b.name;
}

// The order of `order`'s accounts, with the fields `target` holds for them; accounts only the
// target has stay behind, in the order they stood.
void followOrder(StoredConfiguration& target, const StoredConfiguration& order) {
    std::vector<AccountConfig> rebuilt;
    std::vector<bool> taken(target.accounts.size(), false);
    for (const AccountConfig& wanted : order.accounts) {
        for (std::size_t i = 0; i < target.accounts.size(); ++i) {
            if (!taken[i] && target.accounts[i].id == wanted.id) {
                rebuilt.push_back(target.accounts[i]);
                taken[i] = true;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < target.accounts.size(); ++i) {
        if (!taken[i] && find(order, target.accounts[i].id) == nullptr) {
            rebuilt.push_back(target.accounts[i]);
        }
    }
    target.accounts = std::move(rebuilt);
}

// Brings one area of `to` up to `from`; accounts are handled by the caller.
void takeArea(StoredConfiguration& to, const StoredConfiguration& from, const SettingChange& change) {
    AudioSettings& audio = to.settings.audio;
    CallSettings& calls = to.settings.calls;
    const AudioSettings& fromAudio = from.settings.audio;
    const CallSettings& fromCalls = from.settings.calls;
    switch (change.area) {
        case SettingArea::microphone:
            audio.microphone = fromAudio.microphone;
            break;
        case SettingArea::speakers:
            audio.speakers = fromAudio.speakers;
            break;
        case SettingArea::ringer:
            audio.ringer = fromAudio.ringer;
            break;
        case SettingArea::ringtone:
            audio.ringtone = fromAudio.ringtone;
            break;
        case SettingArea::volumes:
            audio.volumes = fromAudio.volumes;
            break;
        case SettingArea::codecs:
            calls.codecs = fromCalls.codecs;
            break;
        case SettingArea::dialAccount:
            calls.dialAccount = fromCalls.dialAccount;
            break;
        case SettingArea::redial:
            calls.redialIntervalSeconds = fromCalls.redialIntervalSeconds;
            calls.redialGiveUpMinutes = fromCalls.redialGiveUpMinutes;
            break;
        case SettingArea::callWaiting:
            calls.callWaiting = fromCalls.callWaiting;
            break;
        case SettingArea::accountOrder:
            followOrder(to, from);
            break;
        case SettingArea::owned:
            if (const auto group = from.owned.find(change.subject); group != from.owned.end()) {
                to.owned[change.subject] = group->second;
            } else {
                to.owned.erase(change.subject);
            }
            break;
        case SettingArea::account:
            break;
    }
}

}  // namespace

std::string_view toString(SettingArea area) {
    switch (area) {
        case SettingArea::microphone:
            return "microphone";
        case SettingArea::speakers:
            return "speakers";
        case SettingArea::ringer:
            return "ringer";
        case SettingArea::ringtone:
            return "ringtone";
        case SettingArea::volumes:
            return "volumes";
        case SettingArea::codecs:
            return "codecs";
        case SettingArea::dialAccount:
            return "dial-account";
        case SettingArea::redial:
            return "redial";
        case SettingArea::callWaiting:
            return "call-waiting";
        case SettingArea::accountOrder:
            return "account-order";
        case SettingArea::account:
            return "account";
        case SettingArea::owned:
            return "owned";
    }
    return "unknown";
}

std::string_view toString(ApplySchedule schedule) {
    switch (schedule) {
        case ApplySchedule::now:
            return "now";
        case ApplySchedule::nextCall:
            return "next-call";
        case ApplySchedule::whenCallsEnd:
            return "when-calls-end";
        case ApplySchedule::nextStart:
            return "next-start";
    }
    return "unknown";
}

std::vector<SettingChange> settingChanges(const StoredConfiguration& before, const StoredConfiguration& after,
                                          std::span<const CallInfo> calls) {
    std::vector<SettingChange> changes;
    const AudioSettings& oldAudio = before.settings.audio;
    const AudioSettings& newAudio = after.settings.audio;
    const CallSettings& oldCalls = before.settings.calls;
    const CallSettings& newCalls = after.settings.calls;

    if (!sameDevice(oldAudio.microphone, newAudio.microphone)) {
        add(changes, SettingArea::microphone, ApplySchedule::now);
    }
    if (!sameDevice(oldAudio.speakers, newAudio.speakers)) {
        add(changes, SettingArea::speakers, ApplySchedule::now);
    }
    if (!sameDevice(oldAudio.ringer, newAudio.ringer)) {
        add(changes, SettingArea::ringer, ApplySchedule::now);
    }
    if (oldAudio.ringtone != newAudio.ringtone) {
        add(changes, SettingArea::ringtone, ApplySchedule::now);
    }
    if (oldAudio.volumes != newAudio.volumes) {
        add(changes, SettingArea::volumes, ApplySchedule::now);
    }
    if (oldCalls.codecs != newCalls.codecs) {
        const bool anyUp = std::any_of(calls.begin(), calls.end(), isUp);
        add(changes, SettingArea::codecs, anyUp ? ApplySchedule::nextCall : ApplySchedule::now);
    }
    if (oldCalls.redialIntervalSeconds != newCalls.redialIntervalSeconds ||
        oldCalls.redialGiveUpMinutes != newCalls.redialGiveUpMinutes) {
        add(changes, SettingArea::redial, ApplySchedule::now);
    }
    if (oldCalls.callWaiting != newCalls.callWaiting) {
        add(changes, SettingArea::callWaiting, ApplySchedule::now);
    }
    if (oldCalls.dialAccount != newCalls.dialAccount) {
        add(changes, SettingArea::dialAccount, ApplySchedule::now);
    }

    const std::vector<std::string> oldOrder = accountIds(before);
    const std::vector<std::string> newOrder = accountIds(after);
    auto oldSorted = oldOrder;
    auto newSorted = newOrder;
    std::sort(oldSorted.begin(), oldSorted.end());
    std::sort(newSorted.begin(), newSorted.end());
    if (oldSorted == newSorted && oldOrder != newOrder) {
        add(changes, SettingArea::accountOrder, ApplySchedule::now);
    }

    std::set<std::string> groups;
    for (const auto& [name, group] : before.owned) {
        groups.insert(name);
    }
    for (const auto& [name, group] : after.owned) {
        groups.insert(name);
    }
    for (const std::string& name : groups) {
        const auto was = before.owned.find(name);
        const auto is = after.owned.find(name);
        if (was == before.owned.end() || is == after.owned.end() || was->second != is->second) {
            changes.push_back({SettingArea::owned, ApplySchedule::now, name, {}});
        }
    }

    for (const std::string& id : sortedUnion(oldOrder, newOrder)) {
        const AccountConfig* was = find(before, id);
        const AccountConfig* is = find(after, id);
        if (was != nullptr && is != nullptr && *was == *is) {
            continue;
        }
        if (is != nullptr) {
            // An edit reaches the account even while calls run on it.
            changes.push_back({SettingArea::account, ApplySchedule::now, id, {}});
            continue;
        }
        std::vector<std::string> waitFor;
        for (const CallInfo& call : calls) {
            if (isUp(call) && call.accountId == id) {
                waitFor.push_back(call.id);
            }
        }
        std::sort(waitFor.begin(), waitFor.end());
        const ApplySchedule schedule = waitFor.empty() ? ApplySchedule::now : ApplySchedule::whenCallsEnd;
        changes.push_back({SettingArea::account, schedule, id, std::move(waitFor)});
    }
    return changes;
}

SettingsController::SettingsController(ISettingsSink& sink, StoredConfiguration inForce, SavedCallback saved,
                                       ChangedCallback changed)
    : sink_(sink),
      inForce_(std::move(inForce)),
      wanted_(inForce_),
      saved_(std::move(saved)),
      changed_(std::move(changed)) {}

std::vector<SettingChange> SettingsController::request(StoredConfiguration wanted, std::span<const CallInfo> calls) {
    wanted.schemaVersion = 2;
    std::vector<SettingChange> changes = settingChanges(inForce_, wanted, calls);
    if (changes.empty() && wanted == wanted_) {
        return {};
    }
    wanted_ = std::move(wanted);
    applyWhatCan(calls);
    if (saved_) {
        saved_(wanted_);
    }
    return changes;
}

void SettingsController::callsChanged(std::span<const CallInfo> calls) {
    applyWhatCan(calls);
}

void SettingsController::withdrawPending() {
    if (pending_.empty()) {
        return;
    }
    // Only what waits is taken back: the rest of the wanted configuration (history days, the
    // next account number) is newer than the working copy in force.
    for (const SettingChange& change : pending_) {
        revertOne(change);
    }
    pending_.clear();
    if (saved_) {
        saved_(wanted_);
    }
    if (changed_) {
        changed_();
    }
}

void SettingsController::applyWhatCan(std::span<const CallInfo> calls) {
    const std::vector<SettingChange> before = pending_;
    std::vector<SettingChange> waiting;
    std::vector<std::string> groups;
    std::vector<AccountChange> accounts;
    bool audio = false;
    bool ringtone = false;
    bool volumes = false;
    bool callSettings = false;

    for (const SettingChange& change : settingChanges(inForce_, wanted_, calls)) {
        if (change.schedule == ApplySchedule::whenCallsEnd || change.schedule == ApplySchedule::nextStart) {
            waiting.push_back(change);
            continue;
        }
        std::optional<AccountConfig> earlier;
        if (change.area == SettingArea::account) {
            if (const AccountConfig* held = find(inForce_, change.subject)) {
                earlier = *held;
            }
        }
        applyOne(change);
        switch (change.area) {
            case SettingArea::microphone:
            case SettingArea::speakers:
            case SettingArea::ringer:
                audio = true;
                break;
            case SettingArea::ringtone:
                ringtone = true;
                break;
            case SettingArea::volumes:
                volumes = true;
                break;
            case SettingArea::codecs:
            case SettingArea::dialAccount:
            case SettingArea::redial:
            case SettingArea::callWaiting:
                callSettings = true;
                break;
            case SettingArea::accountOrder:
                break;
            case SettingArea::account:
                accounts.push_back({change.subject, find(wanted_, change.subject) != nullptr, std::move(earlier)});
                break;
            case SettingArea::owned:
                groups.push_back(change.subject);
                break;
        }
    }

    for (const std::string& group : groups) {
        const auto held = inForce_.owned.find(group);
        sink_.applyOwned(group, held == inForce_.owned.end() ? std::string() : held->second.text);
    }
    if (audio) {
        sink_.applyAudio(inForce_.settings.audio);
    }
    if (ringtone) {
        sink_.applyRingtone(inForce_.settings.audio.ringtone);
    }
    if (volumes) {
        sink_.applyVolumes(inForce_.settings.audio.volumes);
    }
    if (callSettings) {
        sink_.applyCallSettings(inForce_.settings.calls);
    }
    for (const AccountChange& change : accounts) {
        if (change.wanted) {
            if (const AccountConfig* applied = find(inForce_, change.id)) {
                sink_.applyAccount(*applied);
            }
        } else if (change.before) {
            sink_.removeAccount(*change.before);
        }
    }

    pending_ = std::move(waiting);
    if (pending_ != before && changed_) {
        changed_();
    }
}

void SettingsController::applyOne(const SettingChange& change) {
    if (change.area != SettingArea::account) {
        takeArea(inForce_, wanted_, change);
        return;
    }
    if (const AccountConfig* account = find(wanted_, change.subject)) {
        upsert(inForce_, *account);
    } else {
        remove(inForce_, change.subject);
    }
    inForce_.nextAccountNumber = std::max(inForce_.nextAccountNumber, wanted_.nextAccountNumber);
}

void SettingsController::revertOne(const SettingChange& change) {
    if (change.area != SettingArea::account) {
        takeArea(wanted_, inForce_, change);
        return;
    }
    const auto held = std::find_if(inForce_.accounts.begin(), inForce_.accounts.end(),
                                   [&](const AccountConfig& account) { return account.id == change.subject; });
    if (held == inForce_.accounts.end()) {
        remove(wanted_, change.subject);
        return;
    }
    if (AccountConfig* account = find(wanted_, change.subject)) {
        *account = *held;
        return;
    }
    // Back where it stood; every other account change has been applied, so the lists agree.
    const auto at = std::min<std::size_t>(static_cast<std::size_t>(held - inForce_.accounts.begin()),
                                          wanted_.accounts.size());
    wanted_.accounts.insert(wanted_.accounts.begin() + static_cast<std::ptrdiff_t>(at), *held);
}

}  // namespace tovalin::core
