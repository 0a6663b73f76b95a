#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyring_on_demand.h"
#include "live_reports.h"
#include "phone_options.h"
#include "settings_sink.h"
#include "stored_settings.h"
#include "terminal.h"
#include "tovalin/core/foundation/event_loop.h"
#include "tovalin/core/recording/recording_controller.h"
#include "tovalin/core/settings/setting_changes.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/core/settings/stored_configuration.h"
#include "tovalin/core/telephony/call_controller.h"
#include "tovalin/core/telephony/call_history.h"
#include "tovalin/core/telephony/contact_book.h"
#include "tovalin/core/telephony/engine.h"
#include "tovalin/secrets/credential_store.h"
#include "tovalin/sip/sip_backend.h"
#include "tovalin/sip/sip_instance.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::cli {

// The passwords of a run: the one it was given belongs to its own account alone (known by its id,
// not by its address, which another stored line at another registrar may share); every other
// account's comes from the keyring, so that one password never reaches another registrar.
class RunPasswords final : public core::ICredentialProvider {
public:
    RunPasswords(std::string accountId, std::string password, const core::ICredentialProvider* keyring);
    // The keyring's alone: a name does not tell which account asks.
    std::optional<std::string> password(std::string_view name) const override;
    std::optional<std::string> passwordFor(const core::AccountConfig& account) const override;

private:
    std::string accountId_;
    std::string given_;
    const core::ICredentialProvider* keyring_;
};

// Whether a recording under this consent could never keep anything: the far end must hear a
// notice before it is recorded, and there is none to play.
bool noticeMissing(core::ConsentPosture posture, const std::string& notice);
// How the far end is told of a recording: the chosen notice, else the shipped one (also the
// fallback when the chosen one will not play), and the shipped beep.
core::RecordingController::ConsentPlan consentPlanFor(const core::RecordingSettings& recording,
                                                      core::ConsentPosture posture);

// One phone run: the SIP stack, the engine and the call controller on one event loop that this
// thread runs, waiting on the loop, the terminal and the signals together; registers, places or
// answers calls, reports every change and ends with the code of its outcome.
class PhoneSession {
public:
    PhoneSession(const Arguments& arguments, StoredSettings& settings, core::StoredConfiguration loaded,
                 KeyringOnDemand& credentials);
    ~PhoneSession();

    PhoneSession(const PhoneSession&) = delete;
    PhoneSession& operator=(const PhoneSession&) = delete;

    // The whole run; the exit code.
    int run();

private:
    // The run's own password: the one given, else asked for at a terminal when the keyring holds
    // none (empty when the keyring has one for the SIP stack to ask for). Nothing, with the reason
    // printed, when there is none and no terminal to ask at, or when the asking was interrupted.
    std::optional<std::string> takePassword();
    // Stores the folder --recordings-in names as the recordings folder of the settings, so that
    // the library and the store commands find its recordings later; gives the recordings root.
    std::filesystem::path settleTheRecordingsRoot();
    // Builds everything up to the start of registration; a code when the run ends before.
    std::optional<int> compose(std::string password);
    // The history (the database, the contacts, the recordings) is opened at the first call: an
    // idle phone keeps the database closed and its memory free.
    void openTheHistoryOnce();
    // Closes what a run that died left recording and adopts files no row knows, before this run
    // records anything.
    void recoverWhatARunLeft();
    void openTheDatabase();
    void setRecordingPolicies();
    void runTheLoop();
    int finish();
    void teardown();

    void checkOutcome();
    void placeTheCall();
    void armTheGiveUpTimer();
    void disarmTheGiveUpTimer();
    void giveUp();
    void stopTheRun();
    void interrupted();
    // Prints the key hint and the level line when they are due; how long until they are due
    // again, nothing while the meter is off and no call is active.
    std::optional<std::chrono::milliseconds> showLevels();
    void callChanged(const core::CallInfo& call);
    int exitCode() const;
    // The call the outcome and the give-up timer follow: the placed one, else the current one.
    std::optional<core::CallInfo> followedCall() const;
    const core::AccountConfig* accountOf(const std::string& id) const;

    // Keys (phone_keys.cpp).
    void keyPressed(char key);
    bool settingsKey(char key);
    void callKey(const core::CallInfo& call, char key);
    void request(core::StoredConfiguration wanted);
    void moveDevice(char key);
    void nextCodec();
    void printSettings();
    void startRecording(const core::CallInfo& call);
    void stopRecording(const std::string& callId);
    // Stops and reports every recording still running.
    void stopEveryRecording();
    void recordingWritten(const core::Recording& row);

    const Arguments& arguments_;
    StoredSettings& settings_;
    core::StoredConfiguration loaded_;
    KeyringOnDemand& credentials_;
    std::filesystem::path recordingsRoot_;

    std::unique_ptr<core::EventLoop> loop_;
    std::unique_ptr<RunPasswords> passwords_;
    // The instance the lines register as, the same at each run of the command-line phone.
    std::unique_ptr<sip::SipInstance> instance_;
    std::unique_ptr<sip::SipBackend> backend_;
    Reporter reporter_;
    std::unique_ptr<core::Engine> engine_;
    std::vector<std::string> accounts_;
    std::unique_ptr<storage::SqliteStore> history_;
    std::unique_ptr<core::ContactBook> contactBook_;
    std::unique_ptr<core::CallHistorian> historian_;
    std::unique_ptr<core::RecordingController> recordings_;
    std::unique_ptr<core::CallController> calls_;
    std::unique_ptr<CliSettingsSink> sink_;
    core::StoredConfiguration inForce_;
    std::unique_ptr<core::SettingsController> settingsController_;
    std::unique_ptr<IKeyboard> keyboard_;

    // The run's state, shared by its callbacks on this one thread.
    bool finished_ = false;
    bool placed_ = false;
    std::string placedCallId_;
    bool callEnded_ = false;
    core::CallEndReason endReason_ = core::CallEndReason::none;
    core::RegistrationState outcomeState_ = core::RegistrationState::offline;
    core::RegistrationErrorCategory outcomeCategory_ = core::RegistrationErrorCategory::none;
    bool timedOut_ = false;
    bool noAnswer_ = false;
    bool levelMeterOn_ = false;
    bool hintShown_ = false;
    std::uint64_t giveUpTimer_ = 0;
    std::optional<int> interruptedCode_;
    std::optional<std::chrono::steady_clock::time_point> nextLevels_;
    // Set while a recording is stopped here, whose report the stop itself prints.
    bool stoppingHere_ = false;
};

}  // namespace tovalin::cli
