#include "tovalin/plugins/tovalin/engine_host.h"

#include <pthread.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "tovalin/core/foundation/caught_work.h"
#include "tovalin/core/foundation/log_sinks.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/recording/recordings_root.h"
#include "tovalin/core/settings/settings_groups_appearance.h"
#include "tovalin/core/settings/settings_groups_application.h"
#include "tovalin/core/settings/settings_groups_recording.h"
#include "tovalin/core/settings/starter_content.h"
#include "tovalin/core/telephony/sip_address.h"
#include "tovalin/media/mp3_decoder.h"
#include "tovalin/media/mp3_encoder.h"
#include "tovalin/media/sound_tags.h"
#include "tovalin/sip/local_address.h"

namespace tovalin::plugins::tovalin {
namespace {

core::ConfigStore configStoreFor(core::ConfigDocument document, const std::filesystem::path& configDir) {
    if (document.complete()) {
        return core::ConfigStore(std::move(document), core::defaultConfigLayout());
    }
    return core::ConfigStore(configDir.empty() ? core::defaultConfigDirectory() : configDir);
}

core::RedialPolicy redialPolicy() {
    core::RedialPolicy policy;
    policy.interval = 15000;
    policy.giveUpAfter = 1800000;
    return policy;
}

// The facts of a sound file as the decoder reads them; an unreadable file has none.
core::RecordingLibrary::FileFacts soundFileFacts(const std::filesystem::path& path) {
    media::Mp3Decoder decoder;
    if (decoder.open(path) != media::DecoderStatus::ok) {
        return {};
    }
    core::RecordingLibrary::FileFacts facts;
    facts.isSound = true;
    facts.sampleRate = static_cast<std::int32_t>(decoder.sampleRate());
    facts.channels = static_cast<std::int32_t>(decoder.channels());
    facts.lengthMs = decoder.sampleRate() == 0
                         ? 0
                         : static_cast<std::int64_t>(decoder.frames() * 1000 / decoder.sampleRate());
    media::SoundTags tags = media::readSoundTags(path);
    facts.number = std::move(tags.number);
    facts.name = std::move(tags.name);
    return facts;
}

std::unique_ptr<core::IAudioEncoder> mp3EncoderAt(const std::filesystem::path& path,
                                                  const core::EncoderSettings& settings) {
    auto encoder = std::make_unique<media::Mp3Encoder>();
    if (encoder->open(path, settings) != core::EncoderStatus::ok) {
        return nullptr;
    }
    return encoder;
}

// The SIP stack announces the address this machine reaches the first enabled line's switch from,
// as the command-line phone does for its line; with no enabled line, the default interface.
std::string localAddressOf(const core::StoredConfiguration& configuration) {
    const std::vector<core::AccountConfig> enabled = core::enabledAccounts(configuration);
    return enabled.empty() ? std::string() : sip::localAddressFor(enabled.front());
}

}  // namespace

core::RegistrationPolicy telephoneRegistrationPolicy() {
    core::RegistrationPolicy policy;
    policy.backoff.initial = 2000;
    policy.backoff.maximum = 300000;
    policy.backoff.factor = 2.0;
    policy.backoff.jitter = 0.2;
    policy.attemptTimeout = 15000;
    policy.floor = 32000;
    return policy;
}

core::CallPolicy telephoneCallPolicy() {
    core::CallPolicy policy;
    policy.ringTimeout = 60000;
    policy.callLimit = 16;
    policy.transferTimeout = 300000;
    policy.callWaiting = core::CallWaiting::allowed;
    return policy;
}

std::string contentLanguageOf(std::string_view chosen) {
    // Content shipped under a longer name (a script variant) is matched whole; cutting it first would
    // hand "sr_Latn" the Cyrillic content of "sr".
    if (chosen.size() > 2 && !core::content::shippedBytes(chosen).empty() &&
        !chosen.starts_with("countries-")) {
        return std::string(chosen);
    }
    std::string language(chosen.substr(0, 2));
    std::transform(language.begin(), language.end(), language.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return language;
}

EngineHost::EngineHost(bool withoutSound, std::optional<core::LogLevel> logLevel,
                       std::filesystem::path configDir, std::filesystem::path givenDataDir,
                       std::string contentLanguage, core::ConfigDocument document)
    : config(configStoreFor(std::move(document), configDir)) {
    dataDir = givenDataDir.empty() ? core::dataDirectory() : givenDataDir;
    defaultRecordingsDir = givenDataDir.empty() ? core::recordingsDirectory() : givenDataDir / "recordings";

    (void)config.loadWhatReads(stored);
    knownAccounts = stored.accounts;
    const core::RecordingSettings recording = core::recordingFrom(core::groupText(stored, "recording"));
    // The folder every other program on these settings records into and looks in.
    recordingsDir = core::recordingsRoot(recording, defaultRecordingsDir);

    const core::DiagnosticsSettings diagnostics =
        core::diagnosticsFrom(core::groupText(stored, "diagnostics"));
    const core::LogLevel level =
        logLevel ? *logLevel : core::logLevelFromEnvironment().value_or(diagnostics.level);
    core::Logger::instance().setLevel(level);
    core::Logger::instance().setSink(core::makeSink(
        givenDataDir.empty() ? core::defaultLogFile() : core::logFileIn(dataDir), diagnostics.systemLog));

    // Once the log is there: a session without a keyring is said in it.
    auto made = secrets::makeCredentialStore();
    credentials = std::move(made.store);
    credentialKind = made.kind;

    sip::SipOptions options;
    options.localPort = 0;
    options.stackLogLevel = core::stackLogLevelFor(level);
    options.noSound = withoutSound;
    options.localAddress = localAddressOf(stored);
    options.followRoute = true;
    instance = std::make_unique<sip::SipInstance>((givenDataDir.empty() ? core::stateDirectory() : dataDir) /
                                                  "sip-instance");
    options.instance = instance->urn();
    backend = std::make_unique<sip::SipBackend>(loop, passwords, options);

    engine = std::make_unique<core::Engine>(*backend, loop, telephoneRegistrationPolicy(),
                                            core::defaultJitterSource());

    calls = std::make_unique<core::CallController>(
        *backend, loop, telephoneCallPolicy(), [this](const core::CallInfo& call) { callChanged(call); },
        nullptr);

    lamps = std::make_unique<core::BusyLampController>(
        *backend,
        [this](const std::string& key, const core::LampState& lamp) {
            if (lampListener) {
                lampListener(key, lamp);
            }
        },
        [this](const std::string& target, const std::string& accountId) {
            return lineToWatch(target, accountId);
        });

    redial = std::make_unique<core::RedialController>(*calls, loop, redialPolicy(),
                                                      [this](const core::RedialController::State& state) {
                                                          if (redialListener) {
                                                              redialListener(state);
                                                          }
                                                      });

    store = std::make_unique<storage::SqliteStore>();
    std::string language = core::appearanceFrom(core::groupText(stored, "appearance")).language;
    if (language.empty()) {
        if (const char* fromEnvironment = std::getenv("TOVALIN_LANG")) {
            language = fromEnvironment;
        }
    }
    if (language.empty()) {
        language = std::move(contentLanguage);
    }
    store->setContentLanguage(contentLanguageOf(language));
    if (const core::StoreStatus opened = store->open(storage::databaseFileIn(dataDir));
        opened != core::StoreStatus::ok) {
        // Kept closed: the storage plug-in opens it again once the database is made again.
        core::Logger::instance().log(core::LogLevel::warning, "ui",
                                     "recordings will not be listed: " + std::string(core::toString(opened)) +
                                         " (" + store->lastError() + "), until the database is made again");
    }

    library = std::make_unique<core::RecordingLibrary>(store.get(), recordingsDir);
    library->policy = core::retentionPolicyOf(recording);
    library->facts = soundFileFacts;

    recorder = std::make_unique<core::RecordingController>(*backend, mp3EncoderAt, recordingsDir, store.get(),
                                                           backend.get());
    recorder->setRoomCheck([this] { return library->hasRoom(); });
    recorder->setPost([this](std::function<void()> task) { loop.post(std::move(task)); });
    recorder->setScheduler(&loop);
    recorder->setRefusedListener([this](const std::string& callId, core::EncoderStatus status) {
        if (refusalListener) {
            refusalListener(callId, status);
        }
    });
    recorder->setCutShortListener(
        [this](const std::vector<std::string>& callIds, const core::Recording& row) {
            for (const auto& listener : cutShortListeners) {
                listener(callIds, row);
            }
        });

    backend->setCallObserver(calls.get());
    for (const core::AccountConfig& account : stored.accounts) {
        calls->setAccountPolicy(account.id, core::callPolicyFor(account));
    }
}

EngineHost::~EngineHost() {
    keepTheLoopRunning(false);
    stop();
}

std::optional<std::string> EngineHost::start() {
    if (onTheLoopsThread()) {
        // The loop's own thread would have to hand the loop over to itself.
        return backend->running()
                   ? std::nullopt
                   : std::optional<std::string>("the telephone cannot be started from its own loop");
    }
    const std::lock_guard lifecycle(lifecycle_);
    if (loopThread.joinable()) {
        return std::nullopt;
    }
    // The stack is started with no thread on the loop: its start and the loop's work never meet.
    stopTheStandIn();
    if (auto failure = backend->start()) {
        startTheStandIn();
        return failure;
    }
    backend->setCallObserver(calls.get());
    // A sink set on another thread meanwhile may have reached the stack before this one: whichever
    // was set last is the one left in force.
    for (core::ISipTraceSink* sink = traceSink.load();; sink = traceSink.load()) {
        backend->setTraceSink(sink);
        if (traceSink.load() == sink) {
            break;
        }
    }
    loopThread = runTheLoop("telephone");
    post([this] {
        catchUpWithTheLibrary();
        sweepNow();
        armTheSweep();
    });
    return std::nullopt;
}

void EngineHost::stop() {
    if (onTheLoopsThread()) {
        core::Logger::instance().log(
            core::LogLevel::error, "telephone",
            "the telephone was asked to stop from its own loop, which cannot wait for "
            "itself; it goes on running");
        return;
    }
    const std::lock_guard lifecycle(lifecycle_);
    if (loopThread.joinable()) {
        // The sweep timer and the player belong to the telephone thread, which may be arming them now.
        post([this] { standDown(); });
        post([this] {
            for (const core::CallInfo& call : calls->calls()) {
                calls->hangUp(call.id);
            }
            engine->stopAll();
        });
        post([this] { loop.stop(); });
        loopThread.join();
    } else {
        // No telephone thread runs, and no start can begin meanwhile: this thread stands in for it.
        stopTheStandIn();
        standDown();
    }
    backend->setCallObserver(nullptr);
    backend->stop();
    startTheStandIn();
}

void EngineHost::keepTheLoopRunning(bool on) {
    if (onTheLoopsThread()) {
        core::Logger::instance().log(
            core::LogLevel::error, "telephone",
            "the loop was asked to change who runs it from inside itself; nothing changed");
        return;
    }
    const std::lock_guard lifecycle(lifecycle_);
    standInWanted_ = on;
    if (!on) {
        stopTheStandIn();
    } else if (!loopThread.joinable()) {
        startTheStandIn();
    }
}

void EngineHost::startTheStandIn() {
    if (!standInWanted_ || standIn_.joinable()) {
        return;
    }
    standIn_ = runTheLoop("telephone-idle");
}

std::thread EngineHost::runTheLoop(const char* name) {
    loop.restart();
    std::thread running([this] {
        runner_.store(std::this_thread::get_id());
        loop.run();
        runner_.store(std::thread::id());
    });
    (void)pthread_setname_np(running.native_handle(), name);
    return running;
}

void EngineHost::stopTheStandIn() {
    if (!standIn_.joinable()) {
        return;
    }
    // The batch under way ends first; what is still queued waits for whoever runs the loop next.
    loop.stop();
    standIn_.join();
}

bool EngineHost::onTheLoopsThread() const {
    return runner_.load() == std::this_thread::get_id();
}

void EngineHost::standDown() {
    if (sweepTimer != 0) {
        loop.cancel(sweepTimer);
        sweepTimer = 0;
    }
    stopPlayingHere();
}

void EngineHost::post(std::function<void()> task) {
    loop.post(
        [task = std::move(task)] { core::runCaught(task, "telephone", "work on the telephone's loop"); });
}

void EngineHost::setStackLogLevel(core::LogLevel level) {
    backend->setStackLogLevel(core::stackLogLevelFor(level));
}

void EngineHost::setTraceSink(core::ISipTraceSink* sink) {
    traceSink.store(sink);
    backend->setTraceSink(sink);
}

void EngineHost::setCallListener(std::function<void(const core::CallInfo&)> listener) {
    callListener = std::move(listener);
}

void EngineHost::setRedialListener(std::function<void(const core::RedialController::State&)> listener) {
    redialListener = std::move(listener);
}

void EngineHost::setLampListener(std::function<void(const std::string&, const core::LampState&)> listener) {
    lampListener = std::move(listener);
}

void EngineHost::callChanged(const core::CallInfo& call) {
    redial->onCallChanged(call);
    if (recorder && recordingArmed) {
        recorder->callsChanged(calls->calls());
    }
    if (callListener) {
        callListener(call);
    }
}

std::string EngineHost::lineToWatch(const std::string& target, const std::string& accountId) const {
    for (const core::AccountConfig& account : knownAccounts) {
        if (account.id == accountId) {
            return core::dialTarget(target, account);
        }
    }
    core::Logger::instance().log(core::LogLevel::warning, "sip",
                                 "cannot complete " + target + ": no such line is known",
                                 {{"line", accountId}});
    return {};
}

}  // namespace tovalin::plugins::tovalin
