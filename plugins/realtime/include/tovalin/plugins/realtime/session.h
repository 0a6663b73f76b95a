#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tovalin/core/processing/prompt_render.h"
#include "tovalin/core/processing/prompt_template.h"
#include "tovalin/core/speech/realtime_purse.h"
#include "tovalin/core/speech/realtime_reader.h"
#include "tovalin/core/speech/realtime_ring.h"
#include "tovalin/core/speech/speech_records.h"
#include "tovalin/core/speech/streaming_asr.h"
#include "tovalin/core/speech/turn_engine.h"

namespace tovalin::plugins::realtime {

// A thread joined when it goes. Joining is serialised, so two callers may wait for it at once.
class JoiningThread {
public:
    JoiningThread() = default;
    explicit JoiningThread(std::function<void()> body) : thread_(std::move(body)) {}
    ~JoiningThread() { join(); }

    void start(std::function<void()> body) {
        std::lock_guard lock(joining_);
        thread_ = std::thread(std::move(body));
    }

    JoiningThread(const JoiningThread&) = delete;
    JoiningThread& operator=(const JoiningThread&) = delete;

    void join() {
        std::lock_guard lock(joining_);
        if (thread_.joinable()) {
            thread_.join();
        }
    }

private:
    std::mutex joining_;
    std::thread thread_;
};

// The reader thread's time: the steady clock in the program, a driven one in tests.
class TickClock {
public:
    virtual ~TickClock() = default;
    virtual std::chrono::steady_clock::time_point now() = 0;
    virtual void sleepUntil(std::chrono::steady_clock::time_point deadline) = 0;
};

// The steady clock and a real sleep.
TickClock& steadyTicks();

// What a prompter session spent, in millionths of the currency unit.
struct SessionSpending {
    std::int64_t recogniserMicros = 0;  // this session
    std::int64_t modelMicros = 0;
    std::int64_t recogniserMonthMicros = 0;  // this month before the session
    std::int64_t modelMonthMicros = 0;
};

// The live prompter of one conversation: the far side's audio (and the near side's, when given) is
// streamed to a live recogniser, the turn engine cuts what is heard into turns, the model is asked
// about them, and everything is told to the listener. A reader thread keeps the session's clock on a
// 50 ms tick and watches the monthly ceilings; a model thread asks the model one ask at a time.
class Session {
public:
    struct Opening {
        core::PromptTemplate prompt;
        core::AsrEndpoint recogniser;
        core::RealtimeRing* far = nullptr;   // none: nothing to listen to
        core::RealtimeRing* near = nullptr;  // none: only the far side is recognised
        std::uint32_t ringRate = 16000;
        // `idle_ms`, `join_ms` and `longest_words` are read from the recogniser's turn knobs.
        core::TurnRules turnRules;
        core::RealtimeSpendSettings spending;
        std::int64_t recogniserSpentThisMonth = 0;
        std::int64_t modelSpentThisMonth = 0;
        std::string language;
        std::string intoLanguage;
        std::string interfaceLanguage;
        std::int64_t offsetMs = 0;  // added to every moment reported for turns, lines and replies
    };

    struct Answered {
        bool answered = false;
        std::string text;  // the answer, or why there is none
        std::int64_t spentMicros = 0;
    };

    using Ask = std::function<Answered(const core::RenderedPrompt&, const std::function<bool()>& cancelled)>;

    // Each may be empty. All but onTurn are called without the session's lock; onTurn is called
    // with it held, so it must not call the session's locked operations.
    struct Listener {
        std::function<void()> onListening;
        std::function<void(core::Voice, const std::string& line, std::int64_t momentMs)> onPartial;
        std::function<void(const core::AsrTurn&, std::uint64_t number)> onTurn;
        std::function<void(const std::string& text, std::uint64_t first, std::uint64_t last, std::int64_t momentMs)>
            onReply;
        std::function<void(std::int64_t momentMs, std::int64_t lengthMs)> onLoss;
        std::function<void(std::int64_t recogniserMicros, std::int64_t modelMicros, bool recogniserUnpriced)>
            onSpending;
        std::function<void(const std::string& code, const std::string& text)> onNotice;
        std::function<void(const core::AsrResult&)> onFinished;
    };

    // What both recogniser sessions report to.
    class Sink final : public core::IStreamingAsrSink {
    public:
        explicit Sink(Session& session) : session_(session) {}

        void listening() override;
        void partial(const core::AsrPartial& partial) override;
        void turn(const core::AsrTurn& turn) override;
        void gap(std::int64_t at, std::int64_t length) override;
        void spent(std::int64_t micros) override;
        void finished(const core::AsrResult& result) override;

    private:
        Session& session_;
    };

    // Starts listening; failures are told to the listener. The clock must outlive the session.
    Session(Opening opening, std::unique_ptr<core::IStreamingAsr> recogniser, Ask ask, Listener listener,
            TickClock& clock = steadyTicks());
    ~Session();

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Ends the session and returns once its threads have ended; not from the listener's callbacks.
    void stop();
    void askNow();
    void forget();
    // The turn engine's ask; the caller holds the session's lock.
    void heard(const core::AskedTurns& ask);

    std::int64_t listenedFor() const;
    std::int64_t lost() const;
    std::int64_t asked() const;
    std::uint64_t turns() const;
    std::vector<core::AsrTurn> replies() const;
    std::vector<core::TurnReading> readings() const;
    SessionSpending spent() const;

private:
    friend struct SessionInside;

    void refuse(core::AsrStatus status, const std::string& why);
    void read();
    void askTheModel();
    void flushTheReaders();
    void conclude();
    void settled(const core::AsrTurn& turn, std::uint64_t number);
    void endTurn(core::Voice voice);
    void tellFinished(const core::AsrResult& result);
    core::IStreamingAsrSession* sessionOf(core::Voice voice) const;

    std::uint32_t sampleRate_ = 16000;
    Opening opening_;
    std::unique_ptr<core::IStreamingAsr> recogniser_;
    Ask ask_;
    Listener listener_;
    TickClock& clock_;
    std::unique_ptr<Sink> sink_;
    std::unique_ptr<core::IStreamingAsrSession> farSession_;
    std::unique_ptr<core::IStreamingAsrSession> nearSession_;
    std::unique_ptr<core::RealtimeReader> farReader_;
    std::unique_ptr<core::RealtimeReader> nearReader_;
    core::RealtimePurse purse_;
    mutable std::mutex mutex_;
    std::unique_ptr<core::TurnEngine> engine_;
    std::int64_t listened_ = 0;
    std::int64_t lost_ = 0;
    std::int64_t asked_ = 0;
    std::int64_t reportedRecogniserCost_ = 0;
    std::optional<core::AskedTurns> pending_;
    std::condition_variable wakeUp_;
    // The result of the session that finished last, for onFinished when the near session could not
    // be opened after the far one had already finished.
    std::mutex resultMutex_;
    core::AsrResult lastResult_;
    std::atomic<bool> finishedTold_{false};
    std::atomic<std::int32_t> sessionsExpected_{0};
    std::atomic<std::int32_t> sessionsFinished_{0};
    std::atomic<bool> leaving_{false};
    std::atomic<bool> modelStopped_{false};
    JoiningThread reader_;
    JoiningThread model_;
};

}  // namespace tovalin::plugins::realtime
