// Keyring calls on their worker: answered in time they give their status; one that hangs (a keyring
// waiting on an unlock prompt) counts as locked once the limit is up, and the next waits its turn; at the
// end the store is given up.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "account_wiring.h"
#include "tovalin/core/foundation/event_loop.h"

namespace tovalin::shell {
namespace {

using namespace std::chrono_literals;
using secrets::SecretStatus;

// The worker's timers on a loop of their own, and a prompt that holds a call until it is answered.
struct Timers {
    core::EventLoop loop;
    std::thread thread{[this] { loop.run(); }};
    const std::thread::id id = thread.get_id();
    std::promise<void> unlocked;
    std::shared_future<void> prompt = unlocked.get_future().share();

    // Every timer due by now has run.
    void stop() {
        loop.post([this] { loop.stop(); });
        thread.join();
    }
};

// What the answers told, and on which thread.
struct Heard {
    std::mutex mutex;
    std::condition_variable told;
    std::vector<std::pair<std::string, std::thread::id>> events;
    void add(std::string event) {
        {
            const std::lock_guard lock(mutex);
            events.emplace_back(std::move(event), std::this_thread::get_id());
        }
        told.notify_all();
    }
    bool holds(std::size_t count, std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        return told.wait_for(lock, limit, [&] { return events.size() >= count; });
    }
    std::vector<std::string> texts() {
        const std::lock_guard lock(mutex);
        std::vector<std::string> all;
        for (const auto& [text, thread] : events) {
            all.push_back(text);
        }
        return all;
    }
};

std::string said(SecretStatus status) {
    return std::string(secrets::toString(status));
}

// A keeper whose fetch hangs: until it is given up, as the keyring's calls do when told to, or, for one
// that does not heed that (libsecret's unlock prompt, cancelled, may never come back), until the test
// lets it come back.
class HangingKeeper final : public secrets::ICredentialStore {
public:
    explicit HangingKeeper(bool heedsGiveUp) : heedsGiveUp_(heedsGiveUp) {}

    std::optional<std::string> password(std::string_view) const override { return std::nullopt; }
    bool available() const override { return true; }
    SecretStatus store(std::string_view, std::string_view) override { return SecretStatus::ok; }
    SecretStatus erase(std::string_view) override { return SecretStatus::ok; }
    SecretStatus fetch(std::string_view, std::string&) const override {
        std::unique_lock lock(mutex_);
        entered_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return back_ || (heedsGiveUp_ && gaveUp_); });
        return SecretStatus::denied;
    }
    void giveUp() override { set(gaveUp_); }

    void letItComeBack() { set(back_); }
    bool entered(std::chrono::milliseconds limit) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [this] { return entered_; });
    }
    bool gaveUp() const {
        const std::lock_guard lock(mutex_);
        return gaveUp_;
    }

private:
    void set(bool& flag) {
        {
            const std::lock_guard lock(mutex_);
            flag = true;
        }
        changed_.notify_all();
    }

    const bool heedsGiveUp_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable bool entered_ = false;
    bool gaveUp_ = false;
    bool back_ = false;
};

TEST(KeyringWorkerTest, ACallThatHangsCountsAsLockedWhenTheLimitIsUpAndTheNextWaitsItsTurn) {
    std::promise<void> unlocked;
    std::shared_future<void> prompt = unlocked.get_future().share();
    {
        KeyringWorker worker(300ms);
        EXPECT_EQ(worker.run([] { return SecretStatus::notFound; }), SecretStatus::notFound);

        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(worker.run([prompt] {
            prompt.wait();
            return SecretStatus::ok;
        }), SecretStatus::denied);
        const auto waited = std::chrono::steady_clock::now() - asked;
        EXPECT_GE(waited, 300ms);
        EXPECT_LT(waited, 3s);
        // Behind the hanging call, so it too is out of time.
        EXPECT_EQ(worker.run([] { return SecretStatus::ok; }), SecretStatus::denied);
        unlocked.set_value();
        EXPECT_EQ(worker.run([] { return SecretStatus::failed; }), SecretStatus::failed);
    }
}

// Asked without waiting: the answer comes once, with the status when the call returns in time, else
// as locked from the timers' thread once the limit is up; the late status is dropped.
TEST(KeyringWorkerTest, AnAskIsAnsweredOnceInTimeOrAsLockedWhenTheLimitIsUp) {
    Timers clock;
    core::EventLoop& timers = clock.loop;
    std::shared_future<void> prompt = clock.prompt;
    Heard inTime;
    Heard hanging;
    {
        KeyringWorker worker(300ms);
        const auto asked = std::chrono::steady_clock::now();
        worker.ask([] { return SecretStatus::notFound; },
                   [&inTime](SecretStatus status) { inTime.add(said(status)); }, timers);
        worker.ask(
            [prompt] {
                prompt.wait();
                return SecretStatus::ok;
            },
            [&hanging](SecretStatus status) { hanging.add(said(status)); }, timers);
        // Neither ask waited for its call.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 300ms);
        const bool answered = hanging.holds(1, 5s);
        const auto waited = std::chrono::steady_clock::now() - asked;
        clock.unlocked.set_value();
        EXPECT_TRUE(answered);
        EXPECT_GE(waited, 300ms);
    }
    // The worker has let its calls end: the late ok came and was dropped.
    clock.stop();
    ASSERT_EQ(inTime.events.size(), 1u);
    EXPECT_EQ(inTime.events.front().first, said(SecretStatus::notFound));
    ASSERT_EQ(hanging.events.size(), 1u);
    EXPECT_EQ(hanging.events.front().first, said(SecretStatus::denied));
    EXPECT_EQ(hanging.events.front().second, clock.id);
}

// Asked patiently: the status always comes, with whether it came in time; a call that hangs is first
// told as late, on the timers' thread, once the limit is up, and its status still comes when it returns.
TEST(KeyringWorkerTest, APatientAskHearsTheStatusHoweverLateAndIsToldOnceWhenItIsLate) {
    Timers clock;
    core::EventLoop& timers = clock.loop;
    std::shared_future<void> prompt = clock.prompt;
    Heard inTime;
    Heard hanging;
    {
        KeyringWorker worker(300ms);
        const auto asked = std::chrono::steady_clock::now();
        worker.askPatiently([] { return SecretStatus::notFound; },
                            [&inTime](SecretStatus status, bool onTime) {
                                inTime.add(said(status) + (onTime ? " in time" : " late"));
                            },
                            [&inTime] { inTime.add("late"); }, timers);
        worker.askPatiently(
            [prompt] {
                prompt.wait();
                return SecretStatus::ok;
            },
            [&hanging](SecretStatus status, bool onTime) {
                hanging.add(said(status) + (onTime ? " in time" : " late"));
            },
            [&hanging] { hanging.add("late"); }, timers);
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 300ms);
        EXPECT_TRUE(hanging.holds(1, 5s));
        EXPECT_GE(std::chrono::steady_clock::now() - asked, 300ms);
        clock.unlocked.set_value();
        EXPECT_TRUE(hanging.holds(2, 5s));
    }
    // The limit of the first has passed too, by now: it was answered in time, and never told late.
    EXPECT_TRUE(inTime.holds(1, 5s));
    clock.stop();
    EXPECT_EQ(inTime.texts(), (std::vector<std::string>{"not-found in time"}));
    ASSERT_EQ(hanging.texts(), (std::vector<std::string>{"late", "ok late"}));
    EXPECT_EQ(hanging.events.front().second, clock.id);
}

// A program that ends while a keyring call hangs: the worker waits its limit for the calls queued,
// then has the store give up, which ends the hanging call; what is asked afterwards never runs.
TEST(KeyringWorkerTest, StoppingGivesTheStoreUpOnceTheLimitIsUpAndRunsNothingAfter) {
    HangingKeeper store(true);
    KeyringWorker worker(300ms);
    std::atomic<int> ran{0};
    worker.post([&store, &ran] {
        std::string dropped;
        (void)store.fetch("integration:api", dropped);
        ++ran;
    });
    worker.post([&ran] { ++ran; });
    const auto stopping = std::chrono::steady_clock::now();
    worker.stop(store);
    const auto took = std::chrono::steady_clock::now() - stopping;
    EXPECT_GE(took, 300ms);
    EXPECT_LT(took, 3s);
    EXPECT_EQ(ran.load(), 2) << "the calls queued before the stop ran, the hanging one given up";
    worker.post([&ran] { ++ran; });
    EXPECT_EQ(worker.run([] { return SecretStatus::ok; }), SecretStatus::denied);
    EXPECT_EQ(ran.load(), 2);
}

// A call that does not come back even once the store gave up (libsecret's unlock prompt, cancelled, can
// stay for ever): the stop still ends within its two limits, the thread is left behind, and when the call
// comes back after the worker went, what the thread then touches is still there.
TEST(KeyringWorkerTest, AStopEndsWithinItsLimitsWhenACallNeverComesBackAndLeavesItsThreadBehind) {
    HangingKeeper store(false);
    std::promise<void> returned;
    std::future<void> back = returned.get_future();
    {
        KeyringWorker worker(300ms);
        worker.post([&store, &returned] {
            std::string dropped;
            (void)store.fetch("integration:api", dropped);
            returned.set_value();
        });
        ASSERT_TRUE(store.entered(5s));
        EXPECT_FALSE(worker.leftBehind());
        const auto stopping = std::chrono::steady_clock::now();
        worker.stop(store);
        const auto took = std::chrono::steady_clock::now() - stopping;
        EXPECT_GE(took, 600ms);
        EXPECT_LT(took, 3s);
        EXPECT_TRUE(store.gaveUp());
        EXPECT_TRUE(worker.leftBehind());
        EXPECT_EQ(worker.run([] { return SecretStatus::ok; }), SecretStatus::denied);
        // A second stop, as the program's last one after its shutdown, waits for nothing.
        const auto again = std::chrono::steady_clock::now();
        worker.stop(store);
        EXPECT_LT(std::chrono::steady_clock::now() - again, 100ms);
    }
    store.letItComeBack();
    EXPECT_EQ(back.wait_for(5s), std::future_status::ready);
}

TEST(KeyringStateTest, TheKeyringStateFollowsTheAnswerAndTheKindOfStore) {
    using Keyring = ui::AccountsViewModel::Keyring;
    using Kind = secrets::CredentialStoreKind;
    struct Row {
        SecretStatus status;
        Keyring keyring;
        Keyring sealed;
    };
    const Row rows[] = {
        {SecretStatus::ok, Keyring::Working, Keyring::Sealed},
        {SecretStatus::notFound, Keyring::Working, Keyring::Sealed},
        {SecretStatus::denied, Keyring::Locked, Keyring::Unreadable},
        {SecretStatus::serviceUnavailable, Keyring::Unavailable, Keyring::Unavailable},
        {SecretStatus::failed, Keyring::Unavailable, Keyring::Unavailable},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(secrets::toString(row.status)));
        EXPECT_EQ(keyringFor(row.status, Kind::keyring), row.keyring);
        EXPECT_EQ(keyringFor(row.status, Kind::none), row.keyring);
        EXPECT_EQ(keyringFor(row.status, Kind::sealedFile), row.sealed);
    }
}

}  // namespace
}  // namespace tovalin::shell
