// The prompter tests' side: a reader clock the test drives tick by tick, a listener that keeps
// everything it is told with bounded waits on it, a way into the session's lock, and the model asked
// as the shell asks it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/captured_log.h"
#include "tovalin/core/processing/llm_provider.h"
#include "tovalin/plugins/realtime/session.h"

namespace tovalin::plugins::realtime {

// The session's own operations that only its threads reach.
struct SessionInside {
    // An ask of the turn engine, under the lock as the engine makes it.
    static void ask(Session& session, const core::AskedTurns& ask) {
        std::lock_guard lock(session.mutex_);
        session.heard(ask);
    }
    static core::IStreamingAsrSink& sink(Session& session) { return *session.sink_; }
    static core::TurnRules rules(Session& session) {
        std::lock_guard lock(session.mutex_);
        return session.engine_->rules();
    }
    static bool engineAsking(Session& session) {
        std::lock_guard lock(session.mutex_);
        return session.engine_->asking();
    }
    static bool askWaiting(Session& session) {
        std::lock_guard lock(session.mutex_);
        return session.pending_.has_value();
    }
};

namespace testing {

using namespace std::chrono_literals;

// Where the sessions of the tests start in their conversation.
inline constexpr std::int64_t kOffsetMs = 90000;

// The reader's clock, moved on by the test. The reader runs its first tick at once and then sleeps
// until the test moves time past its deadline; once let go, it runs without waiting.
class DrivenTicks final : public TickClock {
public:
    std::chrono::steady_clock::time_point now() override {
        std::lock_guard lock(mutex_);
        return at_;
    }
    void sleepUntil(std::chrono::steady_clock::time_point deadline) override {
        std::unique_lock lock(mutex_);
        ++sleeps_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return free_ || at_ >= deadline; });
    }

    // Waits (bounded) until the reader has gone to sleep that many times in all.
    bool asleep(std::uint64_t times) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 10s, [&] { return sleeps_ >= times; });
    }
    // Moves time on and waits (bounded) until the reader has run what came due and sleeps again.
    bool advance(std::int64_t ms) {
        std::unique_lock lock(mutex_);
        const std::uint64_t before = sleeps_;
        at_ += std::chrono::milliseconds(ms);
        changed_.notify_all();
        return changed_.wait_for(lock, 10s, [&] { return sleeps_ > before; });
    }
    // Moves time on without waiting for the reader (which may not sleep again).
    void nudge(std::int64_t ms) {
        std::lock_guard lock(mutex_);
        at_ += std::chrono::milliseconds(ms);
        changed_.notify_all();
    }
    // From now on the reader never waits; a session is stopped only after this.
    void letGo() {
        std::lock_guard lock(mutex_);
        free_ = true;
        changed_.notify_all();
    }
    std::uint64_t sleeps() {
        std::lock_guard lock(mutex_);
        return sleeps_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::chrono::steady_clock::time_point at_{std::chrono::hours(1)};
    std::uint64_t sleeps_ = 0;
    bool free_ = false;
};

struct PartialHeard {
    core::Voice voice = core::Voice::far;
    std::string line;
    std::int64_t momentMs = 0;
};

struct ReplyHeard {
    std::string text;
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    std::int64_t momentMs = 0;

    friend bool operator==(const ReplyHeard&, const ReplyHeard&) = default;
};

struct SpendingHeard {
    std::int64_t recogniserMicros = 0;
    std::int64_t modelMicros = 0;
    bool unpriced = false;

    friend bool operator==(const SpendingHeard&, const SpendingHeard&) = default;
};

using Pair = std::pair<std::string, std::string>;
using Loss = std::pair<std::int64_t, std::int64_t>;

// Everything a session told its listener, in order, with bounded waits on it.
class PrompterEvents {
public:
    Session::Listener listener() {
        Session::Listener listener;
        listener.onListening = [this] { change([&] { ++listens; }); };
        listener.onPartial = [this](core::Voice voice, const std::string& line, std::int64_t moment) {
            change([&] { partials.push_back({voice, line, moment}); });
        };
        listener.onTurn = [this](const core::AsrTurn& turn, std::uint64_t number) {
            change([&] { turns.emplace_back(turn, number); });
        };
        listener.onReply = [this](const std::string& text, std::uint64_t first, std::uint64_t last,
                                  std::int64_t moment) { change([&] { replies.push_back({text, first, last, moment}); }); };
        listener.onLoss = [this](std::int64_t at, std::int64_t length) {
            change([&] { losses.emplace_back(at, length); });
        };
        listener.onSpending = [this](std::int64_t recogniser, std::int64_t model, bool unpriced) {
            change([&] { spendings.push_back({recogniser, model, unpriced}); });
        };
        listener.onNotice = [this](const std::string& code, const std::string& text) {
            change([&] { notices.emplace_back(code, text); });
        };
        listener.onFinished = [this](const core::AsrResult& result) { change([&] { finished.push_back(result); }); };
        return listener;
    }

    // Waits (bounded) until the test holds; true when it does.
    bool waitFor(const std::function<bool()>& test, std::chrono::milliseconds limit = 10s) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, test);
    }
    // How many calls came in all.
    std::size_t count() {
        std::lock_guard lock(mutex);
        return static_cast<std::size_t>(listens) + partials.size() + turns.size() + replies.size() + losses.size() +
               spendings.size() + notices.size() + finished.size();
    }
    template <typename T>
    T copy(const T& member) {
        std::lock_guard lock(mutex);
        return member;
    }

    std::mutex mutex;
    std::condition_variable changed;
    int listens = 0;
    std::vector<PartialHeard> partials;
    std::vector<std::pair<core::AsrTurn, std::uint64_t>> turns;
    std::vector<ReplyHeard> replies;
    std::vector<Loss> losses;
    std::vector<SpendingHeard> spendings;
    std::vector<Pair> notices;
    std::vector<core::AsrResult> finished;

private:
    void change(const std::function<void()>& what) {
        {
            std::lock_guard lock(mutex);
            what();
        }
        changed.notify_all();
    }
};

// The template's model asked as the shell asks it: the rendered messages, no answer limit, no JSON,
// no prefill, and the answer's usage priced at the provider's prices.
inline Session::Ask askThrough(core::ILlmProvider& provider, core::LlmEndpoint endpoint, std::int64_t inPrice,
                               std::int64_t outPrice) {
    return [&provider, endpoint = std::move(endpoint), inPrice, outPrice](
               const core::RenderedPrompt& prompt, const std::function<bool()>& cancelled) {
        const core::LlmAnswer answer = provider.ask(endpoint, prompt.messages, core::LlmOptions{}, cancelled);
        Session::Answered answered;
        answered.answered = answer.status == core::LlmStatus::ok;
        answered.text = answered.answered ? answer.text : answer.error;
        answered.spentMicros = core::costMicros(answer.usage, inPrice, outPrice);
        return answered;
    };
}

// A far or near turn as a recogniser hands it over.
inline core::AsrTurn turnOf(core::Voice voice, std::int64_t start, std::int64_t end, std::string text) {
    core::AsrTurn turn;
    turn.voice = voice;
    turn.start_ms = start;
    turn.end_ms = end;
    turn.text = std::move(text);
    return turn;
}

// The prompter's messages under "realtime" at that level.
inline std::vector<std::string> realtimeLinesAt(const core::testing::CapturedLog& log, core::LogLevel level) {
    std::vector<std::string> found;
    for (const auto& line : log.lines()) {
        if (line.component == "realtime" && line.level == level) {
            found.push_back(line.message);
        }
    }
    return found;
}

// The attributes of each "the prompter is listening" line, in order.
inline std::vector<std::map<std::string, std::string>> listeningLines(const core::testing::CapturedLog& log) {
    std::vector<std::map<std::string, std::string>> found;
    for (const auto& line : log.lines()) {
        if (line.component == "realtime" && line.message == "the prompter is listening") {
            found.push_back(line.attributes);
        }
    }
    return found;
}

// Asks again, yielding in between, for a bounded time until the test holds: for state that
// another thread changes without telling anyone.
inline bool eventually(const std::function<bool()>& test, std::chrono::milliseconds limit = 10s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!test()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

}  // namespace testing
}  // namespace tovalin::plugins::realtime
