// What runs while a prompter session lives: the reader thread, the model thread, the recogniser
// sessions' sink and the turn engine's callbacks.
#include <string>
#include <utility>

#include "session_log.h"
#include "tovalin/core/foundation/text.h"
#include "tovalin/plugins/realtime/session.h"

namespace tovalin::plugins::realtime {
namespace {

constexpr std::int64_t kTickMs = 50;

std::int64_t msOf(std::uint64_t samples, std::uint32_t rate) {
    return static_cast<std::int64_t>(samples * 1000 / rate);
}

}  // namespace

void Session::read() {
    auto deadline = clock_.now() + std::chrono::milliseconds(kTickMs);
    while (!leaving_.load()) {
        if (farSession_ != nullptr) {
            const core::PumpReport far = farReader_->pump(*farSession_);
            if (nearReader_ != nullptr && nearSession_ != nullptr) {
                nearReader_->pump(*nearSession_);
            }
            if (far.lost_ms > 0) {
                const auto length = static_cast<std::int64_t>(far.lost_ms);
                {
                    std::lock_guard lock(mutex_);
                    lost_ += length;
                }
                if (listener_.onLoss) {
                    listener_.onLoss(static_cast<std::int64_t>(far.lost_at_ms), length);
                }
            }
        }
        std::int64_t listened = 0;
        {
            std::lock_guard lock(mutex_);
            listened_ += kTickMs;
            listened = listened_;
            if (engine_ != nullptr) {
                engine_->now(listened);
            }
            purse_.listenedFor(listened);
        }
        if (farSession_ != nullptr) {
            farReader_->quiet(*farSession_, listened);
        }
        if (nearReader_ != nullptr && nearSession_ != nullptr) {
            nearReader_->quiet(*nearSession_, listened);
        }

        if (listened % 1000 == 0) {
            core::Logger& logger = core::Logger::instance();
            if (logger.level() == core::LogLevel::trace) {
                std::string line = "audio sent " + std::to_string(msOf(farReader_->samplesOffered(), sampleRate_)) +
                                   " ms + " + std::to_string(msOf(farReader_->silenceSamples(), sampleRate_)) +
                                   " ms of silence, against " + std::to_string(listened) + " ms listened, far";
                if (nearReader_ != nullptr) {
                    line += "; near " + std::to_string(msOf(nearReader_->samplesOffered(), sampleRate_)) + " ms + " +
                            std::to_string(msOf(nearReader_->silenceSamples(), sampleRate_)) + " ms";
                }
                logger.log(core::LogLevel::trace, kRealtime, line);
            }
            core::RealtimeSpend verdict = core::RealtimeSpend::fine;
            std::int64_t recogniserCost = 0;
            std::int64_t modelCost = 0;
            std::int64_t pricePerMinute = 0;
            std::string trouble;
            {
                std::lock_guard lock(mutex_);
                verdict = purse_.verdict();
                recogniserCost = purse_.recogniserCost();
                modelCost = purse_.modelCost();
                pricePerMinute = purse_.settings().recogniser_price_per_minute;
                trouble = purse_.trouble();
            }
            if (listener_.onSpending) {
                listener_.onSpending(recogniserCost, modelCost, pricePerMinute <= 0);
            }
            if (verdict == core::RealtimeSpend::modelOnly) {
                if (!modelStopped_.exchange(true) && listener_.onNotice) {
                    listener_.onNotice(trouble, "");
                }
            } else if (verdict == core::RealtimeSpend::stop) {
                if (listener_.onNotice) {
                    listener_.onNotice(trouble, "");
                }
                logRealtime(core::LogLevel::info,
                            "the recogniser's monthly ceiling is reached; stopping at the end of this reply");
                if (leaving_.exchange(true)) {
                    // A stop is under way and concludes once this thread has ended.
                    flushTheReaders();
                    return;
                }
                {
                    std::lock_guard lock(mutex_);
                    wakeUp_.notify_all();
                }
                flushTheReaders();
                conclude();
                return;
            }
        }

        // Absolute deadlines: after a tick that overran, the next ones run at once until the
        // clock is caught up, so the session's clock never skips a tick.
        if (clock_.now() < deadline) {
            clock_.sleepUntil(deadline);
        }
        deadline += std::chrono::milliseconds(kTickMs);
    }
    flushTheReaders();
}

void Session::flushTheReaders() {
    if (farSession_ != nullptr && farReader_ != nullptr) {
        farReader_->flush(*farSession_);
    }
    if (nearSession_ != nullptr && nearReader_ != nullptr) {
        nearReader_->flush(*nearSession_);
    }
}

void Session::askTheModel() {
    for (;;) {
        core::AskedTurns ask;
        {
            std::unique_lock lock(mutex_);
            wakeUp_.wait(lock, [this] { return pending_.has_value() || leaving_.load(); });
            if (!pending_) {
                return;
            }
            ask = std::move(*pending_);
            pending_.reset();
        }
        if (!ask_ || !opening_.turnRules.asks_a_model) {
            std::lock_guard lock(mutex_);
            if (engine_ != nullptr) {
                engine_->answered();
            }
            continue;
        }
        core::PromptContext context;
        context.reply = ask.text;
        context.conversation = ask.context;
        context.language = opening_.language;
        const core::RenderedPrompt rendered = core::renderPrompt(opening_.prompt, context, opening_.interfaceLanguage);
        const Answered answer = ask_(rendered, [this] { return leaving_.load(); });
        {
            std::lock_guard lock(mutex_);
            purse_.modelSpent(answer.spentMicros);
            if (engine_ != nullptr) {
                engine_->answered();
            }
        }
        if (answer.answered) {
            if (listener_.onReply && !ask.indices.empty()) {
                const std::int64_t moment =
                    opening_.offsetMs + (ask.turns.empty() ? 0 : ask.turns.front().start_ms);
                listener_.onReply(answer.text, ask.indices.front(), ask.indices.back(), moment);
            }
        } else if (!leaving_.load() && listener_.onNotice) {
            listener_.onNotice("model-refused", answer.text);
        }
        if (leaving_.load()) {
            return;
        }
    }
}

void Session::heard(const core::AskedTurns& ask) {
    if (modelStopped_.load()) {
        return;
    }
    pending_ = ask;
    ++asked_;
    wakeUp_.notify_all();
}

core::IStreamingAsrSession* Session::sessionOf(core::Voice voice) const {
    return voice == core::Voice::near ? nearSession_.get() : farSession_.get();
}

void Session::settled(const core::AsrTurn& turn, std::uint64_t number) {
    if (turn.boundary != core::TurnBoundary::provider && !leaving_.load()) {
        if (core::IStreamingAsrSession* session = sessionOf(turn.voice)) {
            session->turnEnded();
        }
    }
    if (listener_.onTurn) {
        core::AsrTurn shifted = turn;
        shifted.start_ms += opening_.offsetMs;
        shifted.end_ms += opening_.offsetMs;
        listener_.onTurn(shifted, number);
    }
}

void Session::endTurn(core::Voice voice) {
    if (leaving_.load()) {
        return;
    }
    if (core::IStreamingAsrSession* session = sessionOf(voice)) {
        session->turnEnded();
    }
}

void Session::tellFinished(const core::AsrResult& result) {
    if (!finishedTold_.exchange(true) && listener_.onFinished) {
        listener_.onFinished(result);
    }
}

void Session::Sink::listening() {
    if (session_.listener_.onListening) {
        session_.listener_.onListening();
    }
}

void Session::Sink::partial(const core::AsrPartial& partial) {
    std::string line = core::tidiedLine(partial.text);
    std::int64_t moment = partial.start_ms;
    {
        std::lock_guard lock(session_.mutex_);
        if (session_.engine_ != nullptr) {
            session_.engine_->heard(partial);
            moment = session_.engine_->lineBeganAt(partial.voice);
            line = session_.engine_->lineInHand(partial.voice);
        }
    }
    if (session_.listener_.onPartial) {
        session_.listener_.onPartial(partial.voice, line, moment + session_.opening_.offsetMs);
    }
}

void Session::Sink::turn(const core::AsrTurn& turn) {
    std::lock_guard lock(session_.mutex_);
    if (session_.engine_ != nullptr) {
        session_.engine_->heard(turn);
    }
}

void Session::Sink::gap(std::int64_t at, std::int64_t length) {
    {
        std::lock_guard lock(session_.mutex_);
        session_.lost_ += length;
    }
    if (session_.listener_.onLoss) {
        session_.listener_.onLoss(at, length);
    }
}

void Session::Sink::spent(std::int64_t micros) {
    std::lock_guard lock(session_.mutex_);
    session_.reportedRecogniserCost_ = micros;
}

void Session::Sink::finished(const core::AsrResult& result) {
    {
        std::lock_guard lock(session_.resultMutex_);
        session_.lastResult_ = result;
    }
    const std::int32_t count = ++session_.sessionsFinished_;
    if (result.status != core::AsrStatus::ok && result.status != core::AsrStatus::cancelled &&
        session_.listener_.onNotice) {
        session_.listener_.onNotice("recogniser-refused", result.error);
    }
    if (count >= session_.sessionsExpected_.load()) {
        session_.tellFinished(result);
    }
}

}  // namespace tovalin::plugins::realtime
