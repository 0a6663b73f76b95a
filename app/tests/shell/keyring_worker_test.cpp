// Keyring calls on their worker: answered in time they give their status; one that hangs (a keyring
// waiting on an unlock prompt) counts as locked once the limit is up, and the next waits its turn.
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "account_wiring.h"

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
