// The keys of a phone run and the reports of its recordings.
#include <algorithm>
#include <iostream>

#include "phone_session.h"
#include "terminal_text.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/settings/settings_groups_appearance.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/core/telephony/sip_address.h"

namespace tovalin::cli {
namespace {

void say(const std::string& line) {
    std::cout << line << '\n' << std::flush;
}

// The digits a key sends as a tone. C and D are settings keys, so they never reach a call.
bool sendsATone(char key) {
    return (key >= '0' && key <= '9') || key == '*' || key == '#' || key == 'A' || key == 'B';
}

}  // namespace

void PhoneSession::keyPressed(char key) {
    if (settingsKey(key)) {
        return;
    }
    if (const auto current = calls_->current(); current && current->state == core::CallState::active) {
        callKey(*current, key);
    }
}

void PhoneSession::request(core::StoredConfiguration wanted) {
    const std::vector<core::SettingChange> changes = settingsController_->request(std::move(wanted), calls_->calls());
    printChanges(std::cout, changes);
}

bool PhoneSession::settingsKey(char key) {
    switch (key) {
    case 'S':
        printSettings();
        return true;
    case 'D':
        printDevices(std::cout, backend_->devices());
        return true;
    case 'M':
    case 'R':
        moveDevice(key);
        return true;
    case 'L':
        levelMeterOn_ = !levelMeterOn_;
        if (levelMeterOn_) {
            backend_->startMetering();
        } else {
            backend_->stopMetering();
        }
        say(std::string("level meter ") + (levelMeterOn_ ? "on" : "off"));
        return true;
    case 'C':
        nextCodec();
        return true;
    case 'X': {
        core::StoredConfiguration wanted = settingsController_->wanted();
        const core::AccountConfig* dialing = core::find(wanted, core::dialingAccount(wanted));
        if (dialing == nullptr) {
            say("no account to change");
            return true;
        }
        core::AccountConfig changed = *dialing;
        changed.dtmfTransport = changed.dtmfTransport == core::DtmfTransport::rfc2833 ? core::DtmfTransport::sipInfo
                                                                                       : core::DtmfTransport::rfc2833;
        core::upsert(wanted, changed);
        request(std::move(wanted));
        return true;
    }
    case 'E': {
        core::StoredConfiguration wanted = settingsController_->wanted();
        for (core::AccountConfig& account : wanted.accounts) {
            if (account.id == arguments_.account.id) {
                account.expirySeconds = account.expirySeconds == 300 ? 600 : 300;
            }
        }
        request(std::move(wanted));
        return true;
    }
    default:
        return false;
    }
}

void PhoneSession::moveDevice(char key) {
    const bool microphone = key == 'M';
    std::vector<core::AudioDevice> choices{core::AudioDevice{}};
    const std::vector<core::AudioDeviceInfo> present = backend_->devices();
    for (const core::AudioDeviceInfo& device : core::devicesWorthOffering(present)) {
        if ((microphone ? device.inputs : device.outputs) != 0) {
            choices.push_back({device.driver, device.name});
        }
    }
    core::StoredConfiguration wanted = settingsController_->wanted();
    core::AudioDevice& chosen = microphone ? wanted.settings.audio.microphone : wanted.settings.audio.ringer;
    const auto at = std::find(choices.begin(), choices.end(), chosen);
    // After the last one, and from a choice no longer present, back to the system default.
    chosen = at == choices.end() || std::next(at) == choices.end() ? choices.front() : *std::next(at);
    say(std::string(microphone ? "microphone" : "ringer") + " -> " + deviceName(chosen));
    request(std::move(wanted));
}

void PhoneSession::nextCodec() {
    const std::vector<core::CodecInfo> stack = backend_->codecs();
    if (stack.empty()) {
        say("no codecs");
        return;
    }
    core::StoredConfiguration wanted = settingsController_->wanted();
    const std::vector<core::CodecChoice> plan = core::planCodecs(wanted.settings.calls.codecs, stack);
    const std::string first = plan.empty() ? stack.front().id : plan.front().id;
    const auto at = std::find_if(stack.begin(), stack.end(), [&](const core::CodecInfo& codec) { return codec.id == first; });
    const core::CodecInfo& head = at == stack.end() || std::next(at) == stack.end() ? stack.front() : *std::next(at);
    const std::vector<core::CodecChoice> wish{{head.id, true}};
    wanted.settings.calls.codecs = core::planCodecs(wish, stack);
    say("codecs -> " + offeredCodecs(wanted.settings.calls.codecs));
    request(std::move(wanted));
}

void PhoneSession::printSettings() {
    const core::StoredConfiguration& settings = settingsController_->inForce();
    const core::AudioSettings& audio = settings.settings.audio;
    const core::AppearanceSettings appearance = core::appearanceFrom(groupText(settings, "appearance"));
    const std::string dialing = core::dialingAccount(settings);
    std::cout << "settings:\n"
              << "  microphone " << deviceName(audio.microphone) << '\n'
              << "  speakers   " << deviceName(audio.speakers) << '\n'
              << "  ringer     " << deviceName(audio.ringer) << '\n'
              << "  dials on   " << (dialing.empty() ? "(nothing enabled)" : printable(dialing)) << '\n'
              << "  codecs     " << offeredCodecs(settings.settings.calls.codecs) << '\n'
              << "  language   " << (appearance.language.empty() ? "(system)" : printable(appearance.language)) << '\n'
              << "  theme      " << core::toString(appearance.theme) << '\n';
    for (const core::AccountConfig& account : settings.accounts) {
        std::cout << "  account    " << printable(account.id) << ' ' << printable(account.sipUri()) << " expiry "
                  << account.expirySeconds << "s\n";
    }
    const std::vector<core::SettingChange>& pending = settingsController_->pending();
    if (pending.empty()) {
        std::cout << "  nothing waiting\n";
    } else {
        std::cout << "  waiting:\n";
        printChanges(std::cout, pending);
    }
    std::cout << std::flush;
}

void PhoneSession::callKey(const core::CallInfo& call, char key) {
    switch (key) {
    case 'h':
        if (call.held) {
            calls_->activate(call.id);
        } else {
            calls_->hold(call.id);
        }
        return;
    case 'm':
        calls_->setMuted(call.id, !call.muted);
        return;
    case 'q':
        calls_->hangUp(call.id);
        return;
    case 'c': {
        std::vector<std::string> ids;
        for (const core::CallInfo& candidate : calls_->conferenceCandidates()) {
            ids.push_back(candidate.id);
        }
        calls_->merge(ids);
        return;
    }
    case 's':
        calls_->split(call.id);
        return;
    case 't':
        if (arguments_.transferTarget.empty()) {
            say("  nothing to transfer to; pass --transfer-to");
            return;
        }
        calls_->transferBlind(call.id, core::dialTarget(arguments_.transferTarget, arguments_.account));
        return;
    case 'r':
        if (recordings_->recording(call.id)) {
            stopRecording(call.id);
        } else {
            startRecording(call);
        }
        return;
    default:
        break;
    }
    if (!sendsATone(key)) {
        return;
    }
    // The call controller refuses a tone for a held call or one in a conference.
    if (call.held || call.remoteHeld || call.inConference) {
        say(std::string("  ") + key + " not sent: the call is on hold");
        return;
    }
    calls_->sendDtmf(call.id, key);
    say(std::string("  sent ") + key);
}

void PhoneSession::startRecording(const core::CallInfo& call) {
    const core::RecordingSettings settings =
        core::recordingFrom(groupText(settingsController_->inForce(), "recording"));
    recordings_->keepStems = settings.keepStems;
    const core::AccountConfig* account = accountOf(call.accountId);
    const core::RecordingController::ConsentPlan plan =
        consentPlanFor(settings, account != nullptr ? core::consentFor(settings, *account) : settings.consent);
    recordings_->setConsent(plan);
    // The far end is told before anything of it is kept. Without a sound to tell it with nothing
    // would ever be kept, so no file and no row are made for it.
    if (noticeMissing(plan.posture, plan.notice)) {
        say("  the recording notice cannot be written to " + printable(core::asUtf8(core::cacheDirectory())) +
            ", so nothing is kept: set the announcement in the recording settings, or choose another consent");
        return;
    }

    const core::EncoderStatus status = recordings_->start(call.id, calls_->calls());
    if (status != core::EncoderStatus::ok) {
        say("  cannot record into " + printable(core::asUtf8(recordingsRoot_)) + ": " +
            std::string(core::toString(status)));
        return;
    }
    say("  recording " + std::to_string(recordings_->subject(call.id).size()) + " leg(s) to " +
        printable(recordings_->file(call.id)) + ", consent " + std::string(core::toString(plan.posture)) + ", " +
        std::to_string(recordings_->states().size()) + " in progress");
    if (plan.posture == core::ConsentPosture::tone && plan.tone.empty()) {
        say("  the recording beep cannot be written to " + printable(core::asUtf8(core::cacheDirectory())) +
            ": the far end hears none");
    }
}

void PhoneSession::stopRecording(const std::string& callId) {
    const std::string file = recordings_->file(callId);
    stoppingHere_ = true;
    const core::RecordingController::Finished finished = recordings_->stop(callId);
    stoppingHere_ = false;
    const core::RecordingOutcome& outcome = finished.outcome;
    std::string line = "  recorded " + std::to_string(outcome.lengthMs) + " ms, " + std::to_string(outcome.bytes) + " bytes";
    if (outcome.missingSamples != 0) {
        line += ", with gaps (" + std::to_string(outcome.missingSamples) + " samples missing)";
    }
    if (outcome.status != core::EncoderStatus::ok) {
        line += ", and it ended early: " + std::string(core::toString(outcome.status));
    }
    say(line + "\n  " + printable(file));
    for (const core::StemOutcome& stem : outcome.stems) {
        say("  stem " + printable(stem.name) + ": " + std::to_string(stem.lengthMs) + " ms from +" +
            std::to_string(stem.offsetMs) + " ms, " + std::to_string(stem.bytes) + " bytes");
    }
}

void PhoneSession::recordingWritten(const core::Recording& row) {
    // A recording that closed with its call (hung up, or ended by the far end) is reported here;
    // one stopped with the r key reports itself.
    if (stoppingHere_ || row.unfinished || row.file_path.empty()) {
        return;
    }
    std::string line = "  recorded " + std::to_string(row.duration_ms) + " ms, " + std::to_string(row.bytes) + " bytes";
    if (row.has_gaps) {
        line += ", with gaps";
    }
    say(line + "\n  " + printable(core::asUtf8(recordingsRoot_ / core::fromUtf8(row.file_path))));
}

}  // namespace tovalin::cli
