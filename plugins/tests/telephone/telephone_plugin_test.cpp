// The telephone plug-in with a real engine host (no sound, no lines) over the storage plug-in's real
// database, run by the container as the desktop program runs it. The wrapper gives the program a
// home and a session bus of its own, so the engine host's password store is made there.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <semaphore>
#include <thread>
#include <typeinfo>
#include <vector>

#include "plugin_test_support.h"
#include "storage_test_support.h"
#include "support/captured_log.h"
#include "tovalin/container/host.h"
#include "tovalin/container/loader.h"
#include "tovalin/core/recording/recording_controller.h"
#include "tovalin/plugins/recording/consent_policy.h"
#include "tovalin/plugins/storage/storage_plugin.h"
#include "tovalin/plugins/tovalin/collections.h"
#include "tovalin/plugins/tovalin/tovalin_manifest.h"
#include "tovalin/plugins/tovalin/tovalin_plugin.h"

namespace tovalin::plugins::tovalin {
namespace {

using namespace std::chrono_literals;
using ::tovalin::storage::testing::RawDatabase;
using ::tovalin::storage::testing::TemporaryFolder;

// Whether the telephone thread runs a task posted to it.
bool answersOnTelephone(EngineHost& host) {
    auto reached = std::make_shared<std::promise<void>>();
    std::future<void> done = reached->get_future();
    host.post([reached] { reached->set_value(); });
    return done.wait_for(10s) == std::future_status::ready;
}

// Whether recording is armed, as the telephone thread sees it.
bool armedOnTelephone(EngineHost& host) {
    auto seen = std::make_shared<std::promise<bool>>();
    std::future<bool> armed = seen->get_future();
    host.post([seen, &host] { seen->set_value(host.recordingArmed); });
    return armed.wait_for(10s) == std::future_status::ready && armed.get();
}

core::CallRecord callTo(const std::string& number) {
    core::CallRecord call;
    call.startedAt = ::tovalin::storage::testing::at(::tovalin::storage::testing::kBase);
    call.number = number;
    call.direction = core::CallDirection::incoming;
    return call;
}

class TelephonePlugin : public ::testing::Test {
protected:
    std::unique_ptr<EngineHost> makeHost() {
        return std::make_unique<EngineHost>(true, core::LogLevel::warning, configFolder.path(), dataFolder.path(),
                                            "en", core::ConfigDocument{});
    }

    template <typename T>
    T* service(container::ServiceRegistry& services, std::string_view id) {
        return static_cast<T*>(services.lookUp(id, typeid(T), {}));
    }

    TemporaryFolder configFolder;
    TemporaryFolder dataFolder;
};

// The container starts the telephone after the storage plug-in and stops it before.
class TelephoneInTheContainer : public TelephonePlugin {
protected:
    void SetUp() override {
        engine = makeHost();
        starter = std::make_unique<TelephoneStarter>(*engine);
        telephone = std::make_unique<TovalinPlugin>(engine.get(), [this](bool present) {
            {
                const std::lock_guard lock(toldMutex);
                told.push_back(present);
                storageThereWhenTold.push_back(service<storage::IStorageAccess>(host.services, "storage.access") !=
                                               nullptr);
            }
            starter->presence()(present);
        });
        host.add(storage::storageManifest(), &storagePlugin);
        host.add(tovalinManifest(), telephone.get());
        if (!loadedIds.empty()) {
            const std::filesystem::path plugins = configFolder.path() / "plugins";
            std::filesystem::create_directories(plugins);
            std::filesystem::permissions(plugins, std::filesystem::perms(0755));
            for (const std::string& id : loadedIds) {
                testing::installBuiltPlugin(plugins, id);
            }
            const container::Loader::Report report = loader.load(plugins, host, {});
            ASSERT_TRUE(report.refused.empty()) << report.refused.front().id;
        }
        host.start();
        access = service<storage::IStorageAccess>(host.services, "storage.access");
        ASSERT_NE(access, nullptr);
        const container::Entry* entry = host.registry.find("tovalin");
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->state, container::LoadState::ready) << entry->problem;
        // Waits for the start the presence began, and starts nothing more.
        ASSERT_EQ(starter->start(), std::nullopt);
        ASSERT_TRUE(starter->running());
        ASSERT_TRUE(testing::drained(*access));
    }

    void TearDown() override {
        host.leave();
        loader.unload();
    }

    std::vector<bool> toldSoFar() {
        const std::lock_guard lock(toldMutex);
        return told;
    }

    std::filesystem::path file() const { return ::tovalin::storage::databaseFileIn(dataFolder.path()); }

    std::unique_ptr<EngineHost> engine;
    std::unique_ptr<TelephoneStarter> starter;
    std::unique_ptr<TovalinPlugin> telephone;
    std::mutex toldMutex;
    std::vector<bool> told;
    std::vector<bool> storageThereWhenTold;
    storage::StoragePlugin storagePlugin{::tovalin::storage::databaseFileIn(dataFolder.path()), "en",
                                         [](core::StoreStatus) {}};
    container::Host host{[](container::Severity, std::string_view, std::string_view) {}};
    // Plug-ins the loader opens from a copy of the build's plug-in directory.
    std::vector<std::string> loadedIds;
    container::Loader loader{[](container::Severity, std::string_view, std::string_view) {}};
    storage::IStorageAccess* access = nullptr;
};

// The recording plug-in, opened by the loader, over the telephone's real engine host.
class RecordingWithTheTelephone : public TelephoneInTheContainer {
protected:
    RecordingWithTheTelephone() { loadedIds = {"mediastorage", "recording"}; }
};

TEST_F(RecordingWithTheTelephone, ArmsTheEnginesRecordingAndOffersItsControllerUntilItLeaves) {
    for (const char* id : {"mediastorage", "recording"}) {
        const container::Entry* entry = host.registry.find(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->state, container::LoadState::ready) << id << ": " << entry->problem;
    }
    EXPECT_EQ(service<core::RecordingController>(host.services, "recording.controller"), engine->recorder.get());
    EXPECT_NE(service<recording::IConsentPolicy>(host.services, "recording.consent"), nullptr);
    EXPECT_TRUE(armedOnTelephone(*engine));

    // The recording plug-in leaves before the telephone stops, and disarms the engine on its way.
    host.leave();
    EXPECT_EQ(service<core::RecordingController>(host.services, "recording.controller"), nullptr);
    EXPECT_FALSE(engine->loopThread.joinable());
    EXPECT_FALSE(engine->recordingArmed);
}

TEST_F(TelephoneInTheContainer, OffersTheCallHistoryAndTheEngineAndRunsTheTelephoneUntilItLeaves) {
    EXPECT_EQ(service<core::ICallLog>(host.services, "tovalin.calls"), access->history());
    EXPECT_EQ(service<EngineHost>(host.services, "tovalin.engine"), engine.get());
    EXPECT_EQ(toldSoFar(), std::vector<bool>{true});
    EXPECT_TRUE(answersOnTelephone(*engine));

    // The calls table with its indexes, in the storage plug-in's file.
    RawDatabase raw(file());
    for (const char* name : {"calls", "calls_by_time", "calls_by_number", "calls_by_call", "calls_by_seance"}) {
        EXPECT_EQ(raw.number(std::string("SELECT COUNT(*) FROM sqlite_master WHERE name = '") + name + "';"), 1)
            << name;
    }
    core::CallRecord call = callTo("100");
    ASSERT_EQ(service<core::ICallLog>(host.services, "tovalin.calls")->record(call), core::StoreStatus::ok);
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM calls WHERE number = '100';"), 1);

    // The telephone stops while the database is still there, and its services go with it.
    host.leave();
    EXPECT_EQ(toldSoFar(), (std::vector<bool>{true, false}));
    EXPECT_EQ(storageThereWhenTold, (std::vector<bool>{true, true}));
    EXPECT_FALSE(starter->running());
    EXPECT_FALSE(engine->loopThread.joinable());
    EXPECT_EQ(service<EngineHost>(host.services, "tovalin.engine"), nullptr);
    EXPECT_EQ(service<core::ICallLog>(host.services, "tovalin.calls"), nullptr);
}

TEST_F(TelephoneInTheContainer, TheEnginesConnectionFollowsTheDatabaseWhenItIsMadeAgain) {
    core::ICallLog& enginesLog = *engine->store;
    core::CallRecord before = callTo("before");
    ASSERT_EQ(enginesLog.record(before), core::StoreStatus::ok);

    // A writer of our own holds the file, so the re-creation waits for it with every other
    // connection closed: the engine's is closed too.
    RawDatabase holder(file());
    // The store's own start-up writes may still hold the file for a moment: wait for them as a writer
    // would.
    sqlite3_busy_timeout(holder.handle(), 5000);
    ASSERT_EQ(holder.run("BEGIN IMMEDIATE;"), 0) << holder.error();
    std::promise<core::StoreStatus> made;
    access->startAgain([&made](core::StoreStatus status) { made.set_value(status); });
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (engine->store->isOpen() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(engine->store->isOpen());
    ASSERT_EQ(holder.run("ROLLBACK;"), 0) << holder.error();
    std::future<core::StoreStatus> remade = made.get_future();
    ASSERT_EQ(remade.wait_for(1min), std::future_status::ready);
    ASSERT_EQ(remade.get(), core::StoreStatus::ok);
    EXPECT_TRUE(engine->store->isOpen());

    // Written through the engine's own connection while the telephone runs, the row is in the new file.
    EXPECT_TRUE(answersOnTelephone(*engine));
    core::CallRecord after = callTo("after");
    ASSERT_EQ(enginesLog.record(after), core::StoreStatus::ok);
    RawDatabase raw(file());
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM calls WHERE number = 'after';"), 1);
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM calls WHERE number = 'before';"), 0);
    std::vector<core::CallRecord> listed;
    core::CallLogQuery everything;
    everything.limit = 10;
    ASSERT_EQ(access->history()->calls(everything, listed), core::StoreStatus::ok);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front().number, "after");
}

// The starter over the real engine host, whose every start waits at a gate so that others ask meanwhile.
class HeldStart : public TelephonePlugin {
protected:
    void SetUp() override {
        engine = makeHost();
        starter = std::make_unique<TelephoneStarter>(
            [this]() -> std::optional<std::string> {
                entered.fetch_add(1);
                entered.notify_all();
                gate.acquire();
                return engine->start();
            },
            [this] { engine->stop(); });
    }

    void TearDown() override {
        gate.release(8);
        starter.reset();
    }

    // Waits until so many starts have reached the gate.
    bool heldAtTheGate(int starts) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        for (int seen = entered.load(); seen < starts && std::chrono::steady_clock::now() < deadline;
             seen = entered.load()) {
            entered.wait(seen);
        }
        return entered.load() == starts;
    }

    std::unique_ptr<EngineHost> engine;
    std::atomic<int> entered{0};
    std::counting_semaphore<> gate{0};
    std::unique_ptr<TelephoneStarter> starter;
};

TEST_F(HeldStart, PresenceDuringAStartUnderWayStartsNothingMoreAndAStopWaitsForIt) {
    const std::function<void(bool)> presence = starter->presence();
    presence(true);
    ASSERT_TRUE(heldAtTheGate(1));
    // The telephone thread is not there yet, though the stack is already starting.
    EXPECT_FALSE(engine->loopThread.joinable());
    presence(true);
    std::optional<std::string> startUpAnswer = "not answered";
    std::thread startUp([this, &startUpAnswer] { startUpAnswer = starter->start(); });
    gate.release();
    startUp.join();
    EXPECT_EQ(entered.load(), 1);
    EXPECT_EQ(startUpAnswer, std::nullopt);
    EXPECT_TRUE(starter->running());
    EXPECT_TRUE(answersOnTelephone(*engine));

    presence(false);
    EXPECT_FALSE(starter->running());
    EXPECT_FALSE(engine->loopThread.joinable());

    // Told to leave while a start is under way, it stops after that start, and nothing starts later.
    presence(true);
    ASSERT_TRUE(heldAtTheGate(2));
    std::thread leaving([&presence] { presence(false); });
    gate.release();
    leaving.join();
    EXPECT_EQ(entered.load(), 2);
    EXPECT_FALSE(starter->running());
    EXPECT_FALSE(engine->loopThread.joinable());
}

TEST_F(TelephonePlugin, SaysWhyItRefusesAndOffersOnlyWhatItHas) {
    auto engine = makeHost();
    struct Case {
        const char* name;
        bool withStorage;
        const char* taken;
        bool withEngine;
        bool accepted;
        std::string why;
        // What is offered afterwards.
        bool callsOffered;
        bool engineOffered;
    };
    const std::vector<Case> cases = {
        {"no storage", false, nullptr, true, false, "the storage service is not there", false, false},
        {"calls taken", true, "tovalin.calls", true, false, "something else already offers tovalin.calls", false,
         false},
        {"engine taken", true, "tovalin.engine", true, false, "something else already offers tovalin.engine", true,
         false},
        {"no engine", true, nullptr, false, true, "", true, false},
        {"everything", true, nullptr, true, true, "", true, true},
    };
    for (const Case& row : cases) {
        storage::StorageHost store;
        container::EventBus bus;
        container::ServiceRegistry services;
        container::PluginContext context{tovalinManifest(), bus, services, nullptr};
        if (row.withStorage) {
            store.start(configFolder.path() / (std::string(row.name) + ".db"), {});
            ASSERT_TRUE(context.offer<storage::IStorageAccess>("storage.access", {1, 0, 0}, &store));
        }
        int someone = 0;
        if (row.taken != nullptr) {
            ASSERT_TRUE(services.record({row.taken, {1, 0, 0}, "someone"}, typeid(int), &someone));
        }
        std::vector<bool> told;
        TovalinPlugin plugin(row.withEngine ? engine.get() : nullptr, [&told](bool present) { told.push_back(present); });
        std::string why;
        EXPECT_EQ(plugin.initialize(context, why), row.accepted) << row.name;
        EXPECT_EQ(why, row.why) << row.name;
        EXPECT_EQ(told, row.accepted ? std::vector<bool>{true} : std::vector<bool>{}) << row.name;
        EXPECT_EQ(service<core::ICallLog>(services, "tovalin.calls") != nullptr, row.callsOffered) << row.name;
        EXPECT_EQ(service<EngineHost>(services, "tovalin.engine") != nullptr, row.engineOffered) << row.name;
        if (row.accepted) {
            plugin.leaving();
            EXPECT_EQ(told, (std::vector<bool>{true, false})) << row.name;
        }
    }
    // Without a presence it neither tells nor fails.
    storage::StorageHost store;
    store.start(configFolder.path() / "silent.db", {});
    container::EventBus bus;
    container::ServiceRegistry services;
    container::PluginContext context{tovalinManifest(), bus, services, nullptr};
    ASSERT_TRUE(context.offer<storage::IStorageAccess>("storage.access", {1, 0, 0}, &store));
    TovalinPlugin silent(engine.get(), {});
    std::string why;
    EXPECT_TRUE(silent.initialize(context, why));
    silent.leaving();
}

// Which thread ran a task posted now, once it has run; nothing after ten seconds.
std::optional<std::thread::id> ranOn(EngineHost& host) {
    auto reached = std::make_shared<std::promise<std::thread::id>>();
    std::future<std::thread::id> done = reached->get_future();
    host.post([reached] { reached->set_value(std::this_thread::get_id()); });
    if (done.wait_for(10s) != std::future_status::ready) {
        return std::nullopt;
    }
    return done.get();
}

// Kept running, the loop does what is posted while the stack is down, before any start and after a
// stop, on a thread of its own; the telephone thread takes over while the stack runs; a stop asked
// from the loop says so and waits on nothing; turned off, posted work waits for whoever runs the loop.
TEST_F(TelephonePlugin, TheLoopKeptRunningWorksWithTheStackDownAndAStopFromItWaitsOnNothing) {
    auto engine = makeHost();
    core::testing::CapturedLog log;
    const std::thread::id here = std::this_thread::get_id();
    bool waited = false;
    engine->post([&waited] { waited = true; });
    engine->keepTheLoopRunning(true);
    const std::optional<std::thread::id> before = ranOn(*engine);
    ASSERT_TRUE(before);
    EXPECT_TRUE(waited);
    EXPECT_NE(*before, here);

    ASSERT_EQ(engine->start(), std::nullopt);
    EXPECT_EQ(ranOn(*engine), engine->loopThread.get_id());
    auto stopped = std::make_shared<std::promise<void>>();
    std::future<void> stopAnswered = stopped->get_future();
    engine->post([&engine, stopped] {
        engine->stop();
        stopped->set_value();
    });
    ASSERT_EQ(stopAnswered.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(engine->loopThread.joinable());
    EXPECT_EQ(ranOn(*engine), engine->loopThread.get_id());
    EXPECT_EQ(log.messages("telephone"),
              std::vector<std::string>{
                  "the telephone was asked to stop from its own loop, which cannot wait for itself; "
                  "it goes on running"});

    engine->stop();
    EXPECT_FALSE(engine->loopThread.joinable());
    const std::optional<std::thread::id> after = ranOn(*engine);
    ASSERT_TRUE(after);
    EXPECT_NE(*after, here);

    engine->keepTheLoopRunning(false);
    std::optional<std::thread::id> queued;
    engine->post([&queued] { queued = std::this_thread::get_id(); });
    engine->loop.runPending();
    EXPECT_EQ(queued, here);
}

}  // namespace
}  // namespace tovalin::plugins::tovalin
