// The moves an address leaves behind, made once the keyring has erased the old secret: here over a keeper
// whose erase the test holds and lets go, and the keyring's limit on a clock the test moves.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "account_wiring.h"
#include "moved_secrets.h"
#include "support/manual_scheduler.h"
#include "tovalin/plugins/tovalin/handed_passwords.h"

namespace tovalin::shell {
namespace {

using namespace std::chrono_literals;
using secrets::SecretStatus;

// A keeper whose erase waits until the test lets it answer ok.
class HeldErase final : public secrets::ICredentialStore {
public:
    std::optional<std::string> password(std::string_view) const override { return std::nullopt; }
    bool available() const override { return true; }
    SecretStatus store(std::string_view, std::string_view) override { return SecretStatus::ok; }
    SecretStatus fetch(std::string_view, std::string&) const override { return SecretStatus::notFound; }
    SecretStatus erase(std::string_view) override {
        std::unique_lock lock(mutex_);
        let_.wait(lock, [this] { return letGo_; });
        ++erased_;
        return SecretStatus::ok;
    }
    void letGo() {
        {
            const std::lock_guard lock(mutex_);
            letGo_ = true;
        }
        let_.notify_all();
    }
    int erased() const {
        const std::lock_guard lock(mutex_);
        return erased_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable let_;
    bool letGo_ = false;
    int erased_ = 0;
};

// What the moves were told and did: the names said to wait, the answers, the moves made.
struct Told {
    std::mutex mutex;
    std::vector<std::vector<std::string>> waiting;
    std::vector<bool> made;
    int moved = 0;
    std::vector<std::function<void()>> posted;

    // The telephone's loop, run by the test.
    void runWhatWasPosted() {
        std::vector<std::function<void()>> due;
        {
            const std::lock_guard lock(mutex);
            due.swap(posted);
        }
        for (const std::function<void()>& task : due) {
            task();
        }
    }
};

// The erase comes back just as the keyring's time runs out: the limit wins, and before it has noted the
// move as waiting the late answer arrives and looks for it. The move is made all the same, once, and
// nothing is left waiting; a clock moved on for minutes asks nothing more.
TEST(MovedSecretsTest, AnEraseThatAnswersAsItsTimeRunsOutStillMakesTheMoveOnce) {
    core::testing::ManualScheduler timers;
    HeldErase keeper;
    plugins::tovalin::HandedPasswords passwords;
    passwords.handUnder("alice@old.example", std::string("old-secret"));
    Told told;
    KeyringWorker worker(10s);
    MovedSecrets moved(MovedSecrets::Parts{worker, &keeper, passwords, timers,
                                           [&told](std::function<void()> task) {
                                               const std::lock_guard lock(told.mutex);
                                               told.posted.push_back(std::move(task));
                                           }},
                       [&told](std::vector<std::string> names) {
                           const std::lock_guard lock(told.mutex);
                           told.waiting.push_back(std::move(names));
                       });

    moved.eraseThenMove(
        "alice@old.example", [&told] { ++told.moved; },
        [&](bool inTime) {
            {
                const std::lock_guard lock(told.mutex);
                told.made.push_back(inTime);
            }
            if (!inTime) {
                // Told late on the timers' thread: the erase answers now, and its answer is heard out (the
                // worker runs one call after the other) before the late news goes any further.
                keeper.letGo();
                EXPECT_EQ(worker.run([] { return SecretStatus::ok; }), SecretStatus::ok);
            }
        });
    timers.advance(worker.limit());
    told.runWhatWasPosted();

    EXPECT_EQ(keeper.erased(), 1);
    EXPECT_EQ(told.made, std::vector<bool>{false});
    EXPECT_EQ(told.moved, 1);
    EXPECT_EQ(passwords.password("alice@old.example"), std::nullopt);
    timers.advance(10min);
    told.runWhatWasPosted();
    EXPECT_EQ(told.moved, 1);
    EXPECT_EQ(keeper.erased(), 1);
    EXPECT_TRUE(told.waiting.empty() || told.waiting.back().empty())
        << "still said to wait: " << ::testing::PrintToString(told.waiting.back());
}

}  // namespace
}  // namespace tovalin::shell
