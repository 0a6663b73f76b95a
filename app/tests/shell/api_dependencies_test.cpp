// The hooks the local API reaches the program through, over a running telephone and a real store on
// its own thread: work carried there and waited for at most two seconds, its failures brought back
// to the caller, its late answers thrown away.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include "api_dependencies.h"
#include "settings_wiring.h"
#include "support/environment_variable.h"
#include "support/temporary_folder.h"
#include "tovalin/plugins/storage/storage_host.h"
#include "tovalin/plugins/tovalin/engine_host.h"

namespace tovalin::ui {
namespace {

// Runs the GUI thread's queued work until the condition holds; false after ten seconds.
bool arrives(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return condition();
}

class ApiHooks : public ::testing::Test {
protected:
    void SetUp() override {
        std::promise<core::StoreStatus> opened;
        storage.start(profile.path() / "tovalin.db", [&opened](core::StoreStatus status) { opened.set_value(status); });
        ASSERT_EQ(opened.get_future().get(), core::StoreStatus::ok);
        ASSERT_EQ(engine.start(), std::nullopt);
        hooks = apiDependencies(
            storage, engine, [] { return static_cast<shell::SettingsControl*>(nullptr); },
            *QCoreApplication::instance(), [this] { ++contactReloads; }, [this] { ++historyReloads; });
    }

    void TearDown() override {
        engine.stop();
        storage.stop();
    }

    std::thread::id storeThread() {
        std::promise<std::thread::id> id;
        storage.post([&id](core::IContactStore&, core::ICallLog&) { id.set_value(std::this_thread::get_id()); });
        return id.get_future().get();
    }

    core::testing::TemporaryFolder profile{"tovalin-api-hooks"};
    core::testing::ScopedVariable profileVariable{"TOVALIN_PROFILE", profile.path().c_str()};
    plugins::storage::StorageHost storage;
    plugins::tovalin::EngineHost engine{true, core::LogLevel::warning, profile.path() / "config", profile.path() / "data",
                                        "en", core::ConfigDocument{}};
    ApiDependencies hooks;
    int contactReloads = 0;
    int historyReloads = 0;
};

TEST_F(ApiHooks, TheRunnersCarryTheWorkToTheThreadThatOwnsWhatItTouches) {
    std::thread::id ranOn;
    EXPECT_EQ(hooks.engineRunner([&ranOn] {
        ranOn = std::this_thread::get_id();
        return std::string("{\"engine\":true}");
    }),
              std::optional<std::string>("{\"engine\":true}"));
    EXPECT_EQ(ranOn, engine.loopThread.get_id());

    const std::thread::id store = storeThread();
    core::IContactStore* book = nullptr;
    EXPECT_EQ(hooks.storeRunner([&](core::IContactStore& contacts, core::ICallLog&) {
        ranOn = std::this_thread::get_id();
        book = &contacts;
        return std::string("{\"store\":true}");
    }),
              std::optional<std::string>("{\"store\":true}"));
    EXPECT_EQ(book, storage.contacts());
    EXPECT_EQ(ranOn, store);

    core::ITaxonomyStore* handed = nullptr;
    EXPECT_EQ(hooks.taxonomyRunner([&](core::ITaxonomyStore& taxonomy) {
        ranOn = std::this_thread::get_id();
        handed = &taxonomy;
        return std::string("taxonomy");
    }),
              std::optional<std::string>("taxonomy"));
    EXPECT_EQ(ranOn, store);
    EXPECT_EQ(handed, storage.taxonomy());
}

TEST_F(ApiHooks, WhatTheWorkThrowsReachesTheCallerAndTheThreadGoesOn) {
    EXPECT_THROW((void)hooks.engineRunner([]() -> std::string { throw std::runtime_error("not JSON"); }),
                 std::runtime_error);
    EXPECT_EQ(hooks.engineRunner([] { return std::string("still here"); }), std::optional<std::string>("still here"));
    EXPECT_THROW((void)hooks.storeRunner([](core::IContactStore&, core::ICallLog&) -> std::string {
                     throw std::out_of_range("no such row");
                 }),
                 std::out_of_range);
    EXPECT_EQ(hooks.storeRunner([](core::IContactStore&, core::ICallLog&) { return std::string("store too"); }),
              std::optional<std::string>("store too"));
}

TEST_F(ApiHooks, ABusyLoopGivesNothingAfterTwoSecondsAndTheAbandonedWorkNeverRuns) {
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    engine.post([gate] { gate.wait(); });
    // The work owns what it uses: its task outlives the runner and its caller.
    auto ran = std::make_shared<std::atomic<bool>>(false);
    QElapsedTimer clock;
    clock.start();
    {
        const std::string asked = "asked while busy";
        EXPECT_EQ(hooks.engineRunner([ran, asked] {
            ran->store(true);
            return asked;
        }),
                  std::nullopt);
    }
    EXPECT_GE(clock.elapsed(), 1990);
    EXPECT_LT(clock.elapsed(), 10000);
    release.set_value();
    // The loop has gone past the abandoned task when this answers, and it did not run it.
    EXPECT_EQ(hooks.engineRunner([ran] { return std::string(ran->load() ? "it ran" : "it never ran"); }),
              std::optional<std::string>("it never ran"));
    EXPECT_FALSE(ran->load());
}

TEST_F(ApiHooks, WorkThatBeganInTimeIsWaitedForPastTheLimit) {
    // Begins at once and takes longer than the limit: its change is made, so its answer is given.
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(hooks.engineRunner([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        return std::string("made");
    }),
              std::optional<std::string>("made"));
    EXPECT_GE(clock.elapsed(), 2490);
}

TEST_F(ApiHooks, TheEnginesStateIsReadOnItsLoop) {
    EXPECT_EQ(hooks.engineRunner([this] { return hooks.registrationState("nobody-knows-this-line"); }),
              std::optional<std::string>("offline"));
    EXPECT_EQ(hooks.engineRunner([this] { return std::to_string(hooks.callController().calls().size()); }),
              std::optional<std::string>("0"));
    EXPECT_EQ(&hooks.configuration(), &engine.stored);
    EXPECT_EQ(hooks.settingsController(), nullptr);
}

TEST_F(ApiHooks, TheRefreshNoticesReloadOnTheGuiThreadWithoutWaiting) {
    std::thread server([this] {
        hooks.contactsChanged();
        hooks.historyChanged();
        hooks.historyChanged();
    });
    server.join();
    EXPECT_EQ(contactReloads, 0);
    ASSERT_TRUE(arrives([this] { return contactReloads == 1 && historyReloads == 2; }));
}

}  // namespace
}  // namespace tovalin::ui
