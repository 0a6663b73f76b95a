#include "phone_run.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <utility>

#include "exit_codes.h"
#include "phone_session.h"
#include "plugin_collections.h"
#include "recordings_sweep.h"
#include "terminal_text.h"
#include "tovalin/core/foundation/log_sinks.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/core/telephony/shipped_sounds.h"
#include "tovalin/core/telephony/sip_address.h"
#include "tovalin/media/mp3_encoder.h"
#include "tovalin/plugins/tovalin/engine_host.h"
#include "tovalin/sip/local_address.h"

namespace tovalin::cli {
namespace {

using namespace std::chrono_literals;
using core::CallState;
using core::RegistrationErrorCategory;
using core::RegistrationState;

std::unique_ptr<core::IAudioEncoder> mp3At(const std::filesystem::path& path, const core::EncoderSettings& settings) {
    auto encoder = std::make_unique<media::Mp3Encoder>();
    if (encoder->open(path, settings) != core::EncoderStatus::ok) {
        return nullptr;
    }
    return encoder;
}

void say(const std::string& line) {
    std::cout << line << '\n' << std::flush;
}

// The database of the history and the recordings, with the plug-ins' tables declared; null when it
// will not open, said on the error stream when asked to.
std::unique_ptr<storage::SqliteStore> openTheStore(bool sayWhyNot) {
    auto store = std::make_unique<storage::SqliteStore>();
    if (const core::StoreStatus opened = store->open(storage::defaultDatabaseFile()); opened != core::StoreStatus::ok) {
        if (sayWhyNot) {
            std::cerr << "History unavailable: " << core::toString(opened) << " (" << printable(store->lastError())
                      << ")\n";
        }
        return nullptr;
    }
    declarePluginCollections(*store);
    return store;
}

}  // namespace

bool noticeMissing(core::ConsentPosture posture, const std::string& notice) {
    return posture == core::ConsentPosture::announce && notice.empty();
}

core::RecordingController::ConsentPlan consentPlanFor(const core::RecordingSettings& recording,
                                                      core::ConsentPosture posture) {
    core::RecordingController::ConsentPlan plan;
    plan.posture = posture;
    if (posture == core::ConsentPosture::announce) {
        const std::string shipped = core::asUtf8(core::shippedSoundCopy(core::kShippedNotice));
        plan.notice = recording.announcement.empty() ? shipped : recording.announcement;
        plan.fallbackNotice = shipped;
    }
    if (posture == core::ConsentPosture::tone) {
        plan.tone = core::asUtf8(core::shippedSoundCopy(core::kShippedBeep));
    }
    plan.toneInterval = std::chrono::seconds(recording.toneIntervalSeconds);
    plan.keepNotices = recording.keepNotices;
    return plan;
}

RunPasswords::RunPasswords(std::string accountId, std::string password, const core::ICredentialProvider* keyring)
    : accountId_(std::move(accountId)), given_(std::move(password)), keyring_(keyring) {}

std::optional<std::string> RunPasswords::password(std::string_view name) const {
    return keyring_ == nullptr ? std::nullopt : keyring_->password(name);
}

std::optional<std::string> RunPasswords::passwordFor(const core::AccountConfig& account) const {
    if (account.id == accountId_ && !given_.empty()) {
        return given_;
    }
    return keyring_ == nullptr ? std::nullopt : keyring_->passwordFor(account);
}

PhoneSession::PhoneSession(const Arguments& arguments, StoredSettings& settings, core::StoredConfiguration loaded,
                           KeyringOnDemand& credentials)
    : arguments_(arguments), settings_(settings), loaded_(std::move(loaded)), credentials_(credentials),
      reporter_(std::cout) {}

PhoneSession::~PhoneSession() {
    teardown();
}

int PhoneSession::run() {
    catchInterrupts();
    std::optional<std::string> password = takePassword();
    if (!password) {
        // None given and none to ask for, or the asking was interrupted: nothing to register with.
        return exitCodeFor(RegistrationErrorCategory::passwordUnavailable);
    }
    recordingsRoot_ = settleTheRecordingsRoot();
    recoverWhatARunLeft();
    if (const auto ended = compose(std::move(*password))) {
        return *ended;
    }
    runTheLoop();
    return finish();
}

std::optional<std::string> PhoneSession::takePassword() {
    if (arguments_.passwordSet) {
        return arguments_.password;
    }
    const core::AccountConfig& account = arguments_.account;
    // One the keyring holds (or cannot tell about, while locked) is the SIP stack's to ask for when
    // it registers; a keyring that is not there holds none.
    for (const std::string& name : {core::credentialName(account), account.id}) {
        std::string stored;
        const secrets::SecretStatus found =
            name.empty() ? secrets::SecretStatus::notFound : credentials_.fetch(name, stored);
        if (found != secrets::SecretStatus::notFound && found != secrets::SecretStatus::serviceUnavailable) {
            return std::string();
        }
    }
    if (::isatty(STDIN_FILENO) != 1) {
        std::cerr << "No password given: set TOVALIN_SIP_PASSWORD, or keep the password in the keyring with "
                     "--save\n";
        return std::nullopt;
    }
    if (auto typed = askWithoutEcho("Password for " + printable(core::accountAddress(account)) + ": ")) {
        return typed;
    }
    return interruption() != 0 ? std::nullopt : std::optional<std::string>(std::string());
}

std::filesystem::path PhoneSession::settleTheRecordingsRoot() {
    core::RecordingSettings recording = core::recordingFrom(groupText(loaded_, "recording"));
    if (!arguments_.recordingsFolder.empty()) {
        std::error_code ignored;
        std::filesystem::path folder =
            std::filesystem::absolute(core::fromUtf8(arguments_.recordingsFolder), ignored).lexically_normal();
        if (!folder.has_filename() && folder.has_parent_path()) {
            folder = folder.parent_path();
        }
        const std::string library = core::asUtf8(folder);
        if (recording.library != library) {
            // Rows name their files relative to the one recordings root: the folder becomes that
            // root in the settings, or what is recorded here could not be found, swept or deleted.
            recording.library = library;
            loaded_.owned["recording"].text = core::asText(recording);
            if (const core::ConfigStoreStatus saved = settings_.store().save(loaded_);
                saved != core::ConfigStoreStatus::ok) {
                std::cerr << "Could not write " << inQuotes(core::asUtf8(settings_.file())) << ": "
                          << core::toString(saved) << '\n';
            } else {
                say("recordings folder " + printable(library) + ", kept in the settings");
            }
        }
    }
    return core::recordingsRoot(recording);
}

std::optional<int> PhoneSession::compose(std::string password) {
    const core::AccountConfig& account = arguments_.account;
    loop_ = std::make_unique<core::EventLoop>();
    // Every other line asks the keyring for its password, and so does this one when it was given
    // none: the keyring is then made here, before the SIP stack's threads, rather than in the
    // middle of a registration (reading a sealed file can wait on the disk for seconds).
    const bool othersRegister =
        arguments_.allAccounts &&
        std::any_of(loaded_.accounts.begin(), loaded_.accounts.end(),
                    [&](const core::AccountConfig& stored) { return stored.enabled && stored.id != account.id; });
    if (password.empty() || othersRegister) {
        credentials_.makeNow();
    }
    passwords_ = std::make_unique<RunPasswords>(account.id, std::move(password), &credentials_);

    sip::SipOptions options;
    options.localPort = 0;
    options.stackLogLevel = arguments_.logLevel;
    options.noSound = arguments_.noAudio;
    options.localAddress = sip::localAddressFor(account);
    options.followRoute = true;
    instance_ = std::make_unique<sip::SipInstance>(core::stateDirectory() / "cli-sip-instance");
    options.instance = instance_->urn();
    backend_ = std::make_unique<sip::SipBackend>(*loop_, *passwords_, options);
    if (const auto failure = backend_->start()) {
        std::cerr << "Could not start the SIP stack: " << *failure << '\n';
        return 10;
    }
    say("SIP stack listening on port " + std::to_string(backend_->boundPort()));
    if (options.localAddress.empty() && !backend_->hasNetwork()) {
        say(arguments_.watch ? "there is no network yet: the line registers once there is one"
                             : "there is no network yet");
    }
    if (backend_->onNullDevice() && !arguments_.noAudio) {
        say("no sound device could be opened: calls will be silent here (the log file says why)");
    }

    engine_ = std::make_unique<core::Engine>(*backend_, *loop_, plugins::tovalin::telephoneRegistrationPolicy(), core::defaultJitterSource());
    engine_->setListener(&reporter_);
    if (engine_->addAccount(account) != core::ConfigProblem::none) {
        std::cerr << "Rejected account: " << core::describe(core::findFault(account)) << '\n';
        return 1;
    }
    accounts_ = {account.id};
    if (arguments_.allAccounts) {
        for (const core::AccountConfig& stored : loaded_.accounts) {
            if (!stored.enabled || stored.id == account.id) {
                continue;
            }
            if (engine_->addAccount(stored) != core::ConfigProblem::none) {
                // A hand-edited settings file may hold one: it stays as it is, and is not registered.
                say("account " + printable(stored.id) +
                    " rejected: " + core::describe(core::findFault(stored)));
                continue;
            }
            accounts_.push_back(stored.id);
        }
        say("watching " + std::to_string(accounts_.size()) + " account(s)");
    }

    calls_ = std::make_unique<core::CallController>(
        *backend_, *loop_, plugins::tovalin::telephoneCallPolicy(), [this](const core::CallInfo& call) { callChanged(call); }, nullptr);
    backend_->setCallObserver(calls_.get());
    sink_ = std::make_unique<CliSettingsSink>(*engine_, *calls_, *backend_, *backend_, std::cout);

    inForce_ = loaded_;
    core::upsert(inForce_, account);
    for (const core::AccountConfig& each : inForce_.accounts) {
        calls_->setAccountPolicy(each.id, core::callPolicyFor(each));
    }
    // Changes made with keys are applied, never saved.
    settingsController_ = std::make_unique<core::SettingsController>(*sink_, inForce_);

    armTheGiveUpTimer();
    for (const std::string& id : accounts_) {
        engine_->startRegistration(id);
    }
    return std::nullopt;
}

void PhoneSession::openTheHistoryOnce() {
    if (recordings_) {
        return;
    }
    openTheDatabase();
    recordings_ = std::make_unique<core::RecordingController>(*backend_, mp3At, recordingsRoot_, history_.get(),
                                                              backend_.get());
    recordings_->setWrittenListener([this](const core::Recording& row) { recordingWritten(row); });
    setRecordingPolicies();
}

void PhoneSession::recoverWhatARunLeft() {
    // Opened for this alone and closed again: the history opens at the first call, and says then
    // when it cannot.
    const std::unique_ptr<storage::SqliteStore> store = openTheStore(false);
    if (!store) {
        return;
    }
    if (const auto recovered = recoveryLine(recoverRecordings(*store, recordingsRoot_))) {
        say(*recovered);
    }
}

void PhoneSession::openTheDatabase() {
    std::unique_ptr<storage::SqliteStore> store = openTheStore(true);
    if (!store) {
        return;
    }
    historian_ = std::make_unique<core::CallHistorian>(*store, *loop_, core::defaultWallClock());
    // Every line of the run names itself in its rows, so that a redial finds the line again.
    historian_->setAddressLookup([this](const std::string& id) {
        const core::AccountConfig* account = accountOf(id);
        return account == nullptr ? core::CallHistorian::AccountIdentity{}
                                  : core::CallHistorian::AccountIdentity{account->uuid, core::accountAddress(*account)};
    });
    std::vector<core::Contact> contacts;
    if (store->contacts(contacts) == core::StoreStatus::ok) {
        // The caller gate keeps its last slots for the callers these and the recent calls name.
        std::vector<core::CallRecord> recent;
        core::CallLogQuery newest;
        newest.limit = core::kRecentCallsKnown;
        (void)store->calls(newest, recent);
        backend_->setKnownCallers(core::knownCallerAddresses(contacts, recent));
        contactBook_ = std::make_unique<core::ContactBook>(std::move(contacts));
        historian_->setNameLookup([book = contactBook_.get()](const std::string& address, bool ofOwnDomain) {
            return book->nameFor(address, ofOwnDomain);
        });
    }
    history_ = std::move(store);
}

void PhoneSession::setRecordingPolicies() {
    const core::StoredConfiguration& settings = settingsController_->inForce();
    const core::RecordingSettings recording = core::recordingFrom(groupText(settings, "recording"));
    std::map<std::string, core::RecordingController::AccountRecording> policies;
    for (const core::AccountConfig& account : settings.accounts) {
        core::RecordingController::AccountRecording entry;
        entry.consent = consentPlanFor(recording, core::consentFor(recording, account));
        // Asking has no one to ask here: it counts as never. A line that must announce and has
        // nothing to announce with would keep empty files.
        const bool recordsEveryCall =
            core::recordingPolicyFor(recording, account.id) == core::RecordingPolicy::always &&
            !noticeMissing(entry.consent.posture, entry.consent.notice);
        entry.policy = recordsEveryCall ? core::RecordingPolicy::always : core::RecordingPolicy::never;
        policies[account.id] = entry;
    }
    recordings_->keepStems = recording.keepStems;
    recordings_->setAccountPolicies(std::move(policies));
}

void PhoneSession::runTheLoop() {
    keyboard_ = makeKeyboard();
    // The wait ends for a signal, a key, the loop's own work (posted tasks, the next timer) or the
    // next level line, and for nothing else: an idle phone sleeps until one of them comes.
    constexpr std::int64_t kNothingDue = 3'600'000;  // ms
    std::array<pollfd, 2> watched{{{interruptionDescriptor(), POLLIN, 0},
                                   {keyboard_->available() ? STDIN_FILENO : -1, POLLIN, 0}}};
    pollfd& signalled = watched[0];
    pollfd& terminal = watched[1];
    while (!loop_->stopped()) {
        if (interruption() != 0 && !interruptedCode_) {
            interrupted();
        }
        if (interruptedCode_) {
            // The pipe stays readable once written; the signal has been heard.
            signalled.fd = -1;
        }
        loop_->runPending();
        checkOutcome();
        if ((terminal.revents & POLLIN) != 0) {
            if (const std::uint16_t key = keyboard_->pressed(); key != 0) {
                keyPressed(static_cast<char>(key - 256));
            }
        }
        const std::optional<std::chrono::milliseconds> untilLevels = showLevels();
        if (!loop_->stopped()) {
            loop_->runFor(untilLevels ? untilLevels->count() : kNothingDue, watched);
            // A terminal that hung up reads as ready for ever: it has no more keys.
            if ((terminal.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
                terminal.fd = -1;
                terminal.revents = 0;
            }
        }
    }
}

void PhoneSession::checkOutcome() {
    if (finished_) {
        return;
    }
    const std::string& primary = accounts_.front();
    const bool calling = !arguments_.callTarget.empty();
    if (accounts_.size() >= 2 && !placed_) {
        RegistrationState candidate = RegistrationState::registered;
        RegistrationErrorCategory category = RegistrationErrorCategory::none;
        bool taken = false;
        for (const std::string& id : accounts_) {
            const RegistrationState state = engine_->registrationState(id);
            if (state == RegistrationState::registered) {
                continue;
            }
            // Only a watching run waits for a line's next attempt: any other has had its answer.
            if (state != RegistrationState::failed || (arguments_.watch && engine_->retryPending(id))) {
                return;
            }
            if (!taken) {
                candidate = RegistrationState::failed;
                category = engine_->lastError(id).category;
                taken = true;
            }
        }
        if (!arguments_.watch && !calling) {
            outcomeState_ = candidate;
            outcomeCategory_ = category;
            stopTheRun();
            return;
        }
    }
    const RegistrationState state = engine_->registrationState(primary);
    if (!placed_) {
        if (state == RegistrationState::registered) {
            if (calling) {
                placeTheCall();
            } else if (arguments_.watch) {
                // A watching run has its outcome: it stays until it is interrupted.
                disarmTheGiveUpTimer();
            } else {
                outcomeState_ = RegistrationState::registered;
                stopTheRun();
            }
        } else if (state == RegistrationState::failed && !(arguments_.watch && engine_->retryPending(primary))) {
            // The first failure is the run's answer: the line would only fail the same way again.
            outcomeState_ = RegistrationState::failed;
            outcomeCategory_ = engine_->lastError(primary).category;
            stopTheRun();
        }
        return;
    }
    if (callEnded_ && !arguments_.watch) {
        outcomeState_ = RegistrationState::registered;
        stopTheRun();
    }
}

void PhoneSession::placeTheCall() {
    placed_ = true;
    const core::AccountConfig& account = arguments_.account;
    const std::string& target = arguments_.callTarget;
    placedCallId_ = calls_->place(account.id, core::dialTarget(target, account), target, 0, {}, {});
    if (placedCallId_.empty()) {
        std::cerr << "Could not call " << printable(target) << ": too many calls are up\n";
        callEnded_ = true;
        endReason_ = core::CallEndReason::failed;
        return;
    }
    // The time to give up counts from here, not from the start of registration.
    armTheGiveUpTimer();
}

void PhoneSession::disarmTheGiveUpTimer() {
    if (giveUpTimer_ != 0) {
        loop_->cancel(std::exchange(giveUpTimer_, 0));
    }
}

void PhoneSession::armTheGiveUpTimer() {
    disarmTheGiveUpTimer();
    // Far beyond any run, and far from overflowing the clock.
    constexpr std::int64_t kLongest = std::int64_t{10} * 365 * 24 * 3600;
    const std::int64_t seconds = arguments_.timeout < 0 || arguments_.timeout > kLongest ? kLongest : arguments_.timeout;
    giveUpTimer_ = loop_->scheduleAfter(seconds * 1000, [this] {
        giveUpTimer_ = 0;
        giveUp();
    });
}

std::optional<core::CallInfo> PhoneSession::followedCall() const {
    std::optional<core::CallInfo> call;
    if (placed_) {
        for (const core::CallInfo& kept : calls_->calls()) {
            if (kept.id == placedCallId_) {
                call = kept;
            }
        }
    } else {
        call = calls_->current();
    }
    if (call && call->state == CallState::ended) {
        return std::nullopt;
    }
    return call;
}

void PhoneSession::giveUp() {
    if (finished_) {
        return;
    }
    if (const auto call = followedCall()) {
        const std::string seconds = std::to_string(arguments_.timeout);
        if (call->state == CallState::active) {
            say("talked for " + seconds + "s; hanging up");
        } else {
            say("no answer after " + seconds + "s; giving up");
            noAnswer_ = true;
        }
        calls_->hangUp(call->id);
        return;
    }
    const std::string& primary = accounts_.front();
    const RegistrationState state = engine_->registrationState(primary);
    if (state != RegistrationState::registered) {
        if (arguments_.watch) {
            // A watching run keeps trying through every failure that may pass (no network, a switch
            // that does not answer or is unavailable); one that will not pass ends it, as the
            // registration gives up on it.
            armTheGiveUpTimer();
            return;
        }
        // A registration that keeps failing in a way worth retrying (an unreachable registrar, a name
        // that does not resolve) has had its answer: the run ends with it rather than as timed out.
        RegistrationErrorCategory failure = reporter_.lastFailure(primary);
        if (failure == RegistrationErrorCategory::none && state == RegistrationState::registering) {
            // Still waiting for the registrar's answer: the same outcome as an attempt that ran out,
            // whichever of the two times is the shorter.
            failure = RegistrationErrorCategory::registrarUnreachable;
            reporter_.onRegistrationStateChanged(primary, RegistrationState::failed,
                                                 {failure, 0, std::string(core::kRegistrarSilent)});
        }
        if (failure != RegistrationErrorCategory::none) {
            outcomeState_ = RegistrationState::failed;
            outcomeCategory_ = failure;
            stopTheRun();
            return;
        }
    }
    timedOut_ = true;
    stopTheRun();
}

void PhoneSession::stopTheRun() {
    if (finished_) {
        return;
    }
    finished_ = true;
    // The registrations have two seconds to be withdrawn before the loop ends.
    loop_->post([this] {
        engine_->stopAll();
        loop_->scheduleAfter(2000, [this] { loop_->stop(); });
    });
}

void PhoneSession::interrupted() {
    if (!finished_) {
        // The outcome at this moment: a registration still under way has none yet.
        const std::string& primary = accounts_.front();
        if (engine_->registrationState(primary) == RegistrationState::registered) {
            outcomeState_ = RegistrationState::registered;
        } else {
            outcomeState_ = RegistrationState::failed;
            outcomeCategory_ = engine_->lastError(primary).category;
            if (outcomeCategory_ == RegistrationErrorCategory::none) {
                outcomeCategory_ = reporter_.lastFailure(primary);
            }
            if (outcomeCategory_ == RegistrationErrorCategory::none) {
                outcomeCategory_ = RegistrationErrorCategory::unknown;
            }
        }
    }
    interruptedCode_ = exitCode();
    // The call this run placed and nobody answered yet is cancelled by the interruption.
    if (const auto call = followedCall(); placed_ && call && !call->answeredAt) {
        interruptedCode_ = exitCodeFor(core::CallEndReason::cancelled);
    }
    settleInterruptedCode(*interruptedCode_);
    say("interrupted; stopping");
    disarmTheGiveUpTimer();
    stopEveryRecording();
    for (const core::CallInfo& call : calls_->calls()) {
        if (call.state != CallState::ended) {
            calls_->hangUp(call.id);
        }
    }
    stopTheRun();
}

std::optional<std::chrono::milliseconds> PhoneSession::showLevels() {
    const auto current = calls_->current();
    if (!levelMeterOn_ && !(current && current->state == CallState::active)) {
        return std::nullopt;
    }
    const auto now = std::chrono::steady_clock::now();
    if (nextLevels_ && now < *nextLevels_) {
        return std::chrono::ceil<std::chrono::milliseconds>(*nextLevels_ - now);
    }
    nextLevels_ = now + 1s;
    if (keyboard_->available() && !hintShown_) {
        hintShown_ = true;
        say("  keys: 0-9 * # dial, h hold/resume, m mute, r record, q hang up, S settings, D devices, M "
            "microphone, R ringer, L level, C codecs, X dtmf, E expiry");
    }
    if (const auto levels = backend_->audioLevels()) {
        say("  mic " + std::to_string(levels->first) + "/255, speaker " + std::to_string(levels->second) + "/255");
    }
    return 1s;
}

void PhoneSession::callChanged(const core::CallInfo& call) {
    openTheHistoryOnce();
    if (historian_) {
        historian_->observe(call);
    }
    recordings_->callsChanged(calls_->calls());
    say(callLine(call));
    if (call.state == CallState::ringingIn && arguments_.answer) {
        loop_->post([this, id = call.id] { calls_->answer(id, core::AnswerMode::holdOthers); });
    }
    if (call.state == CallState::ended) {
        // A --call run follows its own call: another one ending neither ends the run nor sets its code.
        if (arguments_.callTarget.empty() || call.id == placedCallId_) {
            endReason_ = call.end.reason;
            callEnded_ = true;
            if (placed_) {
                disarmTheGiveUpTimer();
            }
        }
        // Changes that waited for the calls to end are applied now.
        loop_->post([this] {
            if (settingsController_) {
                settingsController_->callsChanged(calls_->calls());
            }
        });
    }
}

int PhoneSession::exitCode() const {
    if (timedOut_) {
        return 8;
    }
    if (noAnswer_) {
        return 22;
    }
    if (placed_ || callEnded_) {
        return exitCodeFor(endReason_);
    }
    if (outcomeState_ == RegistrationState::registered) {
        return 0;
    }
    return exitCodeFor(outcomeCategory_);
}

const core::AccountConfig* PhoneSession::accountOf(const std::string& id) const {
    return core::find(settingsController_ ? settingsController_->inForce() : inForce_, id);
}

void PhoneSession::stopEveryRecording() {
    while (recordings_ && !recordings_->states().empty()) {
        const core::RecordingController::State state = recordings_->states().front();
        if (state.calls.empty()) {
            // No call to name it by: closed without a report rather than asked for forever.
            recordings_->stopAll();
            return;
        }
        stopRecording(state.calls.front());
    }
}

int PhoneSession::finish() {
    stopEveryRecording();
    if (interruptedCode_) {
        return *interruptedCode_;
    }
    if (timedOut_) {
        std::cerr << "Timed out after " << arguments_.timeout << "s without an outcome\n";
    }
    return exitCode();
}

void PhoneSession::teardown() {
    // The terminal first: nothing after this may leave it without its echo.
    keyboard_.reset();
    if (backend_) {
        backend_->setCallObserver(nullptr);
        backend_->setDeviceLostCallback(nullptr);
    }
    settingsController_.reset();
    sink_.reset();
    calls_.reset();
    recordings_.reset();
    historian_.reset();
    contactBook_.reset();
    history_.reset();
    accounts_.clear();
    engine_.reset();
    backend_.reset();
    passwords_.reset();
    loop_.reset();
}

int runThePhone(const Arguments& arguments, StoredSettings& settings, core::StoredConfiguration loaded,
                KeyringOnDemand& credentials) {
    core::Logger& logger = core::Logger::instance();
    logger.setLevel(arguments.logLevel <= 0   ? core::LogLevel::info
                    : arguments.logLevel <= 3 ? core::LogLevel::debug
                                              : core::LogLevel::trace);
    logger.setSink(std::make_shared<core::FileLogSink>(core::defaultLogFile()));
    PhoneSession session(arguments, settings, std::move(loaded), credentials);
    return session.run();
}

}  // namespace tovalin::cli
