// Keyring calls on their worker: answered in time they give their status; one that hangs (a keyring
// waiting on an unlock prompt) counts as locked once the limit is up, and the next waits its turn.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "account_wiring.h"
#include "tovalin/core/foundation/event_loop.h"

namespace tovalin::shell {
namespace {

using namespace std::chrono_literals;
using secrets::SecretStatus;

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
    core::EventLoop timers;
    std::thread timersThread([&timers] { timers.run(); });
    const std::thread::id timersId = timersThread.get_id();
    std::promise<void> unlocked;
    std::shared_future<void> prompt = unlocked.get_future().share();
    struct Heard {
        std::mutex mutex;
        std::condition_variable told;
        std::vector<std::pair<SecretStatus, std::thread::id>> answers;
        void add(SecretStatus status) {
            {
                const std::lock_guard lock(mutex);
                answers.emplace_back(status, std::this_thread::get_id());
            }
            told.notify_all();
        }
        bool answered(std::chrono::milliseconds limit) {
            std::unique_lock lock(mutex);
            return told.wait_for(lock, limit, [this] { return !answers.empty(); });
        }
    };
    Heard inTime;
    Heard hanging;
    {
        KeyringWorker worker(300ms);
        const auto asked = std::chrono::steady_clock::now();
        worker.ask([] { return SecretStatus::notFound; },
                   [&inTime](SecretStatus status) { inTime.add(status); }, timers);
        worker.ask(
            [prompt] {
                prompt.wait();
                return SecretStatus::ok;
            },
            [&hanging](SecretStatus status) { hanging.add(status); }, timers);
        // Neither ask waited for its call.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 300ms);
        const bool answered = hanging.answered(5s);
        const auto waited = std::chrono::steady_clock::now() - asked;
        unlocked.set_value();
        EXPECT_TRUE(answered);
        EXPECT_GE(waited, 300ms);
    }
    // The worker has let its calls end: the late ok came and was dropped.
    timers.post([&timers] { timers.stop(); });
    timersThread.join();
    ASSERT_EQ(inTime.answers.size(), 1u);
    EXPECT_EQ(inTime.answers.front().first, SecretStatus::notFound);
    ASSERT_EQ(hanging.answers.size(), 1u);
    EXPECT_EQ(hanging.answers.front().first, SecretStatus::denied);
    EXPECT_EQ(hanging.answers.front().second, timersId);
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
