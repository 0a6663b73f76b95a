// The recordings library's retention sweep, run by the telephone over the profile's one database
// that the storage plug-in keeps: stems that the policy would drop stay while a transcription or a
// generation still waits for their recording, and go once nothing does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <atomic>
#include <fstream>

#include "enrichment/stems_wiring.h"
#include "enrichment_fixture.h"
#include "support/profile_engine.h"

namespace tovalin::shell {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

core::WallTime now() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

class StemsOverTheStore : public testing::OverThePlugins {
protected:
    void SetUp() override {
        startWith({"mediastorage", "transcription"});
        // The telephone's own connection is to the storage plug-in's file, as in the program.
        engine = testing::startTheEngine(folder.path(), folder.path(), false, document);
        ASSERT_NE(engine, nullptr);
        keepStemsForUnfinishedJobs(*engine, *access);
        // What the telephone does as it starts is over before any file is laid down.
        ASSERT_TRUE(onTheEngine([] {}));
    }

    void TearDown() override {
        engine->stop();
        engine.reset();
        host.leave();
    }

    bool onTheEngine(std::function<void()> work) {
        auto done = std::make_shared<std::atomic<bool>>(false);
        engine->post([work = std::move(work), done] {
            work();
            done->store(true);
        });
        return QTest::qWaitFor([done] { return done->load(); }, 30'000);
    }

    core::LibraryReport sweep() {
        core::LibraryReport report;
        EXPECT_TRUE(onTheEngine([this, &report] {
            engine->library->setRoot(root);
            engine->library->policy = {0, 0, 7, 0};
            report = engine->library->sweep(now());
        }));
        return report;
    }

    // A conversation of ten days ago with one stem, both on the disk.
    core::Recording keep(const std::string& name) {
        core::Recording row;
        row.remote_name = name;
        row.started_at = now() - 240h;
        row.duration_ms = 1000;
        row.file_path = "2024/05/" + name + ".mp3";
        row.bytes = 4;
        core::RecordingStem stem;
        stem.call_id = "call-" + name;
        stem.file_path = "2024/05/" + name + "/far.mp3";
        stem.duration_ms = 1000;
        stem.bytes = 4;
        row.stems.push_back(stem);
        for (const std::string& file : {row.file_path, stem.file_path}) {
            fs::create_directories((root / file).parent_path());
            std::ofstream(root / file) << "mp3!";
        }
        EXPECT_EQ(access->library()->save(row), core::StoreStatus::ok);
        return row;
    }

    core::Job ask(const core::Recording& row, core::JobState state, core::WallTime made) {
        core::Job job;
        job.recordingId = row.id;
        job.state = state;
        job.createdAt = made;
        job.updatedAt = made;
        EXPECT_EQ(access->jobs()->save(job), core::StoreStatus::ok);
        return job;
    }

    bool stemOnDisk(const core::Recording& row) { return fs::exists(root / row.stems.front().file_path); }

    bool stemKept(const core::Recording& row) {
        core::Recording stored;
        EXPECT_EQ(access->library()->recording(row.id, stored), core::StoreStatus::ok);
        return !stored.stems.empty() && stored.stems.front().dropped_at == core::WallTime{};
    }

    fs::path root = folder.path() / "recordings";
    std::unique_ptr<container::Settings> document;
    std::unique_ptr<plugins::tovalin::EngineHost> engine;
};

TEST_F(StemsOverTheStore, KeptWhileAJobWaitsAndDroppedOnceEveryJobIsOver) {
    const core::Recording waiting = keep("waiting");
    const core::Recording running = keep("running");
    const core::Recording over = keep("over");
    const core::Recording none = keep("none");
    const core::Recording crowded = keep("crowded");
    core::Job queued = ask(waiting, core::JobState::queued, now());
    ask(waiting, core::JobState::failed, now());
    core::Job busy = ask(running, core::JobState::running, now());
    ask(over, core::JobState::failed, now());
    ask(over, core::JobState::cancelled, now());
    ask(over, core::JobState::done, now());
    // Judged by its 32 newest jobs: the one still queued is older than all of them.
    ask(crowded, core::JobState::queued, now() - 1h);
    for (int i = 0; i < 32; ++i) {
        ask(crowded, core::JobState::done, now());
    }

    const core::LibraryReport first = sweep();
    EXPECT_EQ(first.stemSetsKeptBusy, 2U);
    EXPECT_EQ(first.stemSetsDropped, 3U);
    EXPECT_TRUE(stemOnDisk(waiting));
    EXPECT_TRUE(stemKept(waiting));
    EXPECT_TRUE(stemOnDisk(running));
    EXPECT_TRUE(stemKept(running));
    for (const core::Recording& row : {over, none, crowded}) {
        EXPECT_FALSE(stemOnDisk(row)) << row.remote_name;
        EXPECT_FALSE(stemKept(row)) << row.remote_name;
        EXPECT_TRUE(fs::exists(root / row.file_path)) << row.remote_name;
    }

    queued.state = core::JobState::done;
    ASSERT_EQ(access->jobs()->save(queued), core::StoreStatus::ok);
    busy.state = core::JobState::cancelled;
    ASSERT_EQ(access->jobs()->save(busy), core::StoreStatus::ok);
    const core::LibraryReport second = sweep();
    EXPECT_EQ(second.stemSetsKeptBusy, 0U);
    EXPECT_EQ(second.stemSetsDropped, 2U);
    EXPECT_FALSE(stemOnDisk(waiting));
    EXPECT_FALSE(stemOnDisk(running));
}

}  // namespace
}  // namespace tovalin::shell
