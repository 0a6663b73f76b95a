#include <algorithm>
#include <chrono>
#include <utility>

#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/core/telephony/sip_address.h"
#include "tovalin/plugins/tovalin/engine_host.h"

namespace tovalin::plugins::tovalin {
namespace {

constexpr std::int64_t kSweepEveryMs = 21'600'000;

}  // namespace

void EngineHost::sweepNow() {
    (void)library->sweep(
        std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()));
}

void EngineHost::catchUpWithTheLibrary() {
    (void)library->finish();
    (void)library->recover();
    std::int32_t completed = 0;
    if (store && store->completeCallsLeftOpen(completed) == core::StoreStatus::ok && completed > 0) {
        core::Logger::instance().log(core::LogLevel::info, "history",
                                     "completed " + std::to_string(completed) +
                                         " call(s) a previous run was carrying, from their recordings");
    }
    // Those nothing recorded, from how long they were noted to have lasted.
    if (store && store->completeCallsFromWhatTheyLasted(completed) == core::StoreStatus::ok &&
        completed > 0) {
        core::Logger::instance().log(
            core::LogLevel::info, "history",
            "completed " + std::to_string(completed) +
                " call(s) a previous run was carrying, from how long they had lasted");
    }
}

void EngineHost::pollMedia(std::function<void(std::vector<core::CallMedia>)> report) {
    if (!report) {
        return;
    }
    post([this, report = std::move(report)] {
        const auto now = loop.now();
        std::vector<core::CallMedia> media;
        for (const core::CallInfo& call : calls->calls()) {
            core::CallMedia one;
            one.callId = call.id;
            one.number = core::sipUserPart(call.remoteUri);
            one.name = call.remoteName;
            one.state = call.state;
            one.direction = call.direction;
            if (call.answeredAt) {
                const auto seconds =
                    std::chrono::duration_cast<std::chrono::nanoseconds>(now - *call.answeredAt).count() /
                    1'000'000'000;
                one.connectedSeconds = seconds > 0 ? seconds : 0;
            }
            if (auto stats = backend->callMediaStats(call.id)) {
                one.hasStats = true;
                one.stats = std::move(*stats);
            }
            media.push_back(std::move(one));
        }
        report(std::move(media));
    });
}

void EngineHost::setKnownAccounts(std::vector<core::AccountConfig> accounts) {
    knownAccounts = std::move(accounts);
}

const core::AccountConfig* EngineHost::accountById(const std::string& id) const {
    for (const core::AccountConfig& account : knownAccounts) {
        if (account.id == id) {
            return &account;
        }
    }
    return nullptr;
}

void EngineHost::startTone(const std::string& file, bool loopIt, core::ToneOutput output,
                           core::ToneLevel level) {
    backend->startTone(file, loopIt, output, level);
}

void EngineHost::stopTone() {
    backend->stopTone();
}

void EngineHost::setToneEndedCallback(std::function<void()> callback) {
    backend->setToneEndedCallback(std::move(callback));
}

void EngineHost::armRecording(bool armed) {
    post([this, armed] {
        if (armed == recordingArmed) {
            return;
        }
        recordingArmed = armed;
        if (!armed && recorder) {
            recorder->stopAll();
        }
    });
}

void EngineHost::armLamps(bool armed) {
    post([this, armed] {
        if (armed == lampsArmed) {
            return;
        }
        lampsArmed = armed;
        applyLamps();
    });
}

void EngineHost::setButtons(std::vector<core::PhoneButton> phoneButtons, std::string accountId) {
    buttons = std::move(phoneButtons);
    buttonAccount = std::move(accountId);
    applyLamps();
}

void EngineHost::applyLamps() {
    if (!lamps) {
        return;
    }
    if (lampsArmed) {
        lamps->setButtons(buttons, buttonAccount);
    } else {
        lamps->setButtons({}, {});
    }
}

secrets::SecretStatus EngineHost::storedPasswordStatus() const {
    const std::vector<core::AccountConfig> enabled = core::enabledAccounts(stored);
    if (enabled.empty()) {
        return secrets::SecretStatus::notFound;
    }
    const std::string name = core::credentialName(enabled.front());
    if (name.empty()) {
        return secrets::SecretStatus::notFound;
    }
    std::string dropped;
    return credentials->fetch(name, dropped);
}

secrets::SecretStatus EngineHost::rememberPassword(const core::AccountConfig& account,
                                                   const std::string& password) {
    const std::string name = core::credentialName(account);
    if (name.empty()) {
        return secrets::SecretStatus::failed;
    }
    const secrets::SecretStatus kept = credentials->store(name, password);
    if (kept == secrets::SecretStatus::ok) {
        passwords.hand(account, password);
    }
    return kept;
}

secrets::SecretStatus EngineHost::forgetPassword(const core::AccountConfig& account) {
    const std::string name = core::credentialName(account);
    if (name.empty()) {
        return secrets::SecretStatus::notFound;
    }
    const secrets::SecretStatus erased = credentials->erase(name);
    if (erased == secrets::SecretStatus::ok || erased == secrets::SecretStatus::notFound) {
        passwords.hand(account, std::nullopt);
    }
    return erased;
}

secrets::SecretStatus EngineHost::refilePassword(const Refiling& refiling) {
    std::string password;
    if (const secrets::SecretStatus fetched = credentials->fetch(refiling.from, password);
        fetched != secrets::SecretStatus::ok) {
        return fetched;
    }
    // The old entry goes only once the new one holds the password.
    if (const secrets::SecretStatus kept = credentials->store(refiling.to, password);
        kept != secrets::SecretStatus::ok) {
        std::fill(password.begin(), password.end(), '\0');
        return kept;
    }
    passwords.handUnder(refiling.to, password);
    std::fill(password.begin(), password.end(), '\0');
    const secrets::SecretStatus erased = credentials->erase(refiling.from);
    if (erased == secrets::SecretStatus::ok || erased == secrets::SecretStatus::notFound) {
        passwords.handUnder(refiling.from, std::nullopt);
    }
    return erased;
}

secrets::SecretStatus EngineHost::readPassword(const core::AccountConfig& account, bool offerPrompt) {
    const auto read = [this, offerPrompt](const std::string& name, std::string& password) {
        return offerPrompt ? credentials->fetch(name, password) : credentials->peek(name, password);
    };
    std::string password;
    const std::string name = core::credentialName(account);
    secrets::SecretStatus status = name.empty() ? secrets::SecretStatus::notFound : read(name, password);
    if (status == secrets::SecretStatus::notFound && !account.id.empty() && account.id != name) {
        status = read(account.id, password);
    }
    if (status == secrets::SecretStatus::ok) {
        passwords.hand(account, password);
    } else if (status == secrets::SecretStatus::notFound) {
        // A line with no password registers without one. The sealed file of a session without a keyring
        // may miss a password a keyring of another session keeps: the registrar's challenge then tells
        // so, and the window says the password could not be read.
        passwords.hand(account, std::nullopt);
    }
    std::fill(password.begin(), password.end(), '\0');
    return status;
}

void EngineHost::armTheSweep() {
    sweepTimer = loop.scheduleAfter(kSweepEveryMs, [this] { sweepTick(); });
}

void EngineHost::sweepTick() {
    sweepTimer = 0;
    sweepNow();
    stopRecordingIfTheDiskIsFull();
    armTheSweep();
}

void EngineHost::stopRecordingIfTheDiskIsFull() {
    if (!recorder || recorder->states().empty() || library->hasRoom()) {
        return;
    }
    core::Logger::instance().log(
        core::LogLevel::warning, "recording",
        "stopping the recording: the disk is down to its last reserve and the phone will "
        "not fill it");
    recorder->stopAll();
}

void EngineHost::applyRecordingSettings(const core::RecordingSettings& settings) {
    if (std::filesystem::path root = core::recordingsRoot(settings, defaultRecordingsDir); root != recordingsDir) {
        core::Logger::instance().log(core::LogLevel::info, "recording", "recordings go into another folder from now on",
                                     {{"folder", core::asUtf8(root)}});
        recordingsDir = root;
        library->setRoot(root);
        if (recorder) {
            recorder->setRoot(std::move(root));
        }
    }
    applyRetention(core::retentionPolicyOf(settings));
}

void EngineHost::applyRetention(const core::RetentionPolicy& policy) {
    if (library->policy == policy) {
        return;
    }
    library->policy = policy;
    sweepNow();
}

void EngineHost::setRecordingWrittenListener(std::function<void(const core::Recording&)> listener) {
    if (recorder) {
        recorder->setWrittenListener(std::move(listener));
    }
}

void EngineHost::setRecordingAskListener(std::function<void(std::string)> listener) {
    if (recorder) {
        recorder->setAskListener([listener = std::move(listener)](const std::string& callId) {
            if (listener) {
                listener(callId);
            }
        });
    }
}

void EngineHost::setRecordingRefusalListener(
    std::function<void(const std::string&, core::EncoderStatus)> listener) {
    refusalListener = std::move(listener);
}

void EngineHost::addRecordingCutShortListener(
    std::function<void(const std::vector<std::string>&, const core::Recording&)> listener) {
    if (listener) {
        cutShortListeners.push_back(std::move(listener));
    }
}

void EngineHost::startRecording(const std::string& callId) {
    if (!recorder) {
        return;
    }
    const core::EncoderStatus status = recorder->start(callId, calls->calls());
    if (status == core::EncoderStatus::ok) {
        return;
    }
    core::Logger::instance().log(core::LogLevel::warning, "ui",
                                 "the recording would not start: " + std::string(core::toString(status)),
                                 {{"call", callId}});
    if (refusalListener) {
        refusalListener(callId, status);
    }
}

core::RecordingFeed* EngineHost::listenTo(const std::string& listeningId,
                                          const std::vector<std::string>& callIds) {
    if (!backend) {
        return nullptr;
    }
    core::RecordingFeed* feed = backend->openRecording(listeningId);
    if (feed == nullptr) {
        return nullptr;
    }
    feed->openListening();
    backend->recordCalls(listeningId, callIds, false);
    return feed;
}

void EngineHost::stopListening(const std::string& listeningId) {
    backend->recordCalls(listeningId, {}, false);
    backend->closeRecording(listeningId);
}

}  // namespace tovalin::plugins::tovalin
