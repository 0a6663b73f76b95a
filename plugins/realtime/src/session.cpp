#include "tovalin/plugins/realtime/session.h"

#include <optional>
#include <string>
#include <utility>

#include "session_log.h"

namespace tovalin::plugins::realtime {
namespace {

class SteadyTicks final : public TickClock {
public:
    std::chrono::steady_clock::time_point now() override { return std::chrono::steady_clock::now(); }
    void sleepUntil(std::chrono::steady_clock::time_point deadline) override { std::this_thread::sleep_until(deadline); }
};

const char* yesOrNo(bool flag) {
    return flag ? "yes" : "no";
}

}  // namespace

TickClock& steadyTicks() {
    static SteadyTicks ticks;
    return ticks;
}

Session::Session(Opening opening, std::unique_ptr<core::IStreamingAsr> recogniser, Ask ask, Listener listener,
                 TickClock& clock)
    : opening_(std::move(opening)),
      recogniser_(std::move(recogniser)),
      ask_(std::move(ask)),
      listener_(std::move(listener)),
      clock_(clock),
      purse_(opening_.spending) {
    purse_.thisMonth(opening_.recogniserSpentThisMonth, opening_.modelSpentThisMonth);
    opening_.turnRules = core::withTurnKnobs(opening_.turnRules, recogniser_ != nullptr ? recogniser_->type() : "",
                                             opening_.recogniser.params);
    engine_ = std::make_unique<core::TurnEngine>(
        opening_.turnRules, [this](const core::AskedTurns& turns) { heard(turns); },
        [this](const core::AsrTurn& turn, std::uint64_t number) { settled(turn, number); },
        [this](core::Voice voice) { endTurn(voice); });

    if (recogniser_ == nullptr || opening_.far == nullptr) {
        refuse(core::AsrStatus::unsupported, "no recogniser, or nothing to listen to");
        return;
    }
    const core::StreamingCapabilities capabilities = recogniser_->capabilities(opening_.recogniser);
    const std::optional<core::AsrWireFormat> wire = core::wireFor(capabilities, opening_.ringRate);
    if (!wire) {
        refuse(core::AsrStatus::unsupported, "this recogniser takes no audio this build can produce");
        return;
    }
    sampleRate_ = wire->sample_rate == 0 ? 16000 : wire->sample_rate;

    core::StreamingOptions options;
    // A recogniser that takes no language is not told one, and so its results name none.
    if (capabilities.takes_language) {
        options.language = opening_.language;
    }
    if (capabilities.translates) {
        options.translate_to = opening_.intoLanguage;
    }
    options.voice = core::Voice::far;
    options.wire = *wire;
    options.diarise = capabilities.diarises;
    options.params = opening_.recogniser.params;
    options.silence_ms = opening_.turnRules.silence_ms;

    sink_ = std::make_unique<Sink>(*this);
    sessionsExpected_ = opening_.near != nullptr ? 2 : 1;
    const auto cancelled = [this] { return leaving_.load(); };
    // The sessions report on threads of their own from the moment they open; the engine's callbacks
    // read these pointers under the lock.
    auto far = recogniser_->open(opening_.recogniser, options, *sink_, cancelled);
    if (far == nullptr) {
        refuse(core::AsrStatus::unavailable, "the recogniser would not open a session");
        return;
    }
    {
        std::lock_guard lock(mutex_);
        farSession_ = std::move(far);
    }
    farReader_ = std::make_unique<core::RealtimeReader>(*opening_.far, opening_.ringRate, *wire,
                                                        capabilities.min_frame_ms);
    if (opening_.near != nullptr) {
        options.voice = core::Voice::near;
        auto near = recogniser_->open(opening_.recogniser, options, *sink_, cancelled);
        if (near == nullptr) {
            sessionsExpected_ = 1;
            // The far session may have finished already, while two were still expected.
            if (sessionsFinished_.load() >= 1) {
                core::AsrResult result;
                {
                    std::lock_guard lock(resultMutex_);
                    result = lastResult_;
                }
                tellFinished(result);
            }
        } else {
            std::lock_guard lock(mutex_);
            nearSession_ = std::move(near);
        }
        nearReader_ = std::make_unique<core::RealtimeReader>(*opening_.near, opening_.ringRate, *wire,
                                                             capabilities.min_frame_ms);
        logRealtime(core::LogLevel::info,
                    "both sides are being recognised, which is two sessions on this recogniser and twice its bill");
    }

    const core::TurnRules& rules = opening_.turnRules;
    const std::string silence = std::to_string(rules.silence_ms);
    const std::string idle = std::to_string(rules.idle_ms);
    const std::string join = std::to_string(rules.join_ms);
    const std::string joinWords = std::to_string(rules.join_words);
    core::Logger::instance().log(core::LogLevel::info, kRealtime, "the prompter is listening",
                                 {{"assistant", opening_.prompt.name},
                                  {"turns", std::string(core::toString(rules.policy))},
                                  {"provider_marks", yesOrNo(rules.provider_marks)},
                                  {"silence_ms", silence},
                                  {"idle_ms", idle},
                                  {"join_ms", join},
                                  {"join_words", joinWords},
                                  {"asks_a_model", yesOrNo(rules.asks_a_model)},
                                  {"sides", nearSession_ != nullptr ? "near+far" : "far"}});

    reader_.start([this] { read(); });
    model_.start([this] { askTheModel(); });
}

Session::~Session() {
    stop();
    reader_.join();
    model_.join();
    // Gone before the engine and the counters they report into.
    farSession_.reset();
    nearSession_.reset();
}

void Session::refuse(core::AsrStatus status, const std::string& why) {
    if (listener_.onNotice) {
        listener_.onNotice("recogniser-refused", "");
    }
    core::AsrResult result;
    result.status = status;
    result.error = why;
    tellFinished(result);
}

void Session::stop() {
    const bool already = leaving_.exchange(true);
    logRealtime(core::LogLevel::trace,
                already ? "stopping: already leaving" : "stopping: this is the caller that will conclude");
    {
        std::lock_guard lock(mutex_);
        wakeUp_.notify_all();
    }
    reader_.join();
    logRealtime(core::LogLevel::trace, "stopping: the reader has finished and flushed what it was holding");
    if (!already) {
        conclude();
        logRealtime(core::LogLevel::trace, "stopping: the sockets have been told there is no more audio");
    }
    model_.join();
    logRealtime(core::LogLevel::trace, "stopping: the model thread has finished");
}

void Session::conclude() {
    JoiningThread nearDrain;
    if (nearSession_ != nullptr) {
        nearDrain.start([this] {
            logRealtime(core::LogLevel::trace, "concluding: draining the near socket");
            nearSession_->drain();
        });
    }
    if (farSession_ != nullptr) {
        logRealtime(core::LogLevel::trace, "concluding: draining the far socket");
        farSession_->drain();
    }
    nearDrain.join();
    logRealtime(core::LogLevel::trace, "concluding: both sockets have finished");
    logRealtime(core::LogLevel::trace, "concluding: closing the reply in hand");
    std::lock_guard lock(mutex_);
    if (engine_ != nullptr) {
        engine_->askNow();
    }
}

void Session::askNow() {
    std::lock_guard lock(mutex_);
    if (engine_ != nullptr) {
        engine_->askNow();
    }
}

void Session::forget() {
    std::lock_guard lock(mutex_);
    if (engine_ != nullptr) {
        engine_->forget();
    }
}

std::int64_t Session::listenedFor() const {
    std::lock_guard lock(mutex_);
    return listened_;
}

std::int64_t Session::lost() const {
    std::lock_guard lock(mutex_);
    return lost_;
}

std::int64_t Session::asked() const {
    std::lock_guard lock(mutex_);
    return asked_;
}

std::uint64_t Session::turns() const {
    std::lock_guard lock(mutex_);
    return engine_ == nullptr ? 0 : engine_->conversation().size();
}

std::vector<core::AsrTurn> Session::replies() const {
    std::lock_guard lock(mutex_);
    if (engine_ == nullptr) {
        return {};
    }
    std::vector<core::AsrTurn> shifted = engine_->conversation();
    for (core::AsrTurn& turn : shifted) {
        turn.start_ms += opening_.offsetMs;
        turn.end_ms += opening_.offsetMs;
    }
    return shifted;
}

std::vector<core::TurnReading> Session::readings() const {
    std::lock_guard lock(mutex_);
    return engine_ == nullptr ? std::vector<core::TurnReading>{} : engine_->readings();
}

SessionSpending Session::spent() const {
    std::lock_guard lock(mutex_);
    SessionSpending spending;
    spending.recogniserMicros = reportedRecogniserCost_ > 0 ? reportedRecogniserCost_ : purse_.recogniserCost();
    spending.modelMicros = purse_.modelCost();
    spending.recogniserMonthMicros = purse_.recogniserMonthBefore();
    spending.modelMonthMicros = purse_.modelMonthBefore();
    return spending;
}

}  // namespace tovalin::plugins::realtime
