// A finished recording's row on a full data disk, in a real SQLite file: a file-size limit on every
// file the process writes stands in for the disk. The row waits with its length and size, as the
// history's rows do, and is written by itself once there is room; what the log says of the store's
// failure is SQLite's own reason, not that of a rollback of a transaction already gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "media_fixtures.h"
#include "recording/recording_fakes.h"
#include "recording_store.h"
#include "support/captured_log.h"
#include "support/manual_scheduler.h"
#include "support/temporary_folder.h"
#include "tovalin/core/recording/recording_controller.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::media {
namespace {

using core::Recording;
using core::RecordingController;
using core::StoreStatus;

constexpr std::uint64_t kTick = 320;

core::CallInfo callNamed(const std::string& id) {
    core::CallInfo call;
    call.id = id;
    call.uuid = "lasting-" + id;
    call.accountId = "a1";
    call.direction = core::CallDirection::incoming;
    call.remoteUri = "sip:+4930" + id + "@switch.example";
    call.state = core::CallState::active;
    return call;
}

std::size_t linesSaying(const core::testing::CapturedLog& log, const std::string& text) {
    const auto lines = log.lines();
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const auto& line) { return line.message.find(text) != std::string::npos; }));
}

// A recording store on a real SQLite file, and a controller's parts around it.
class RecordingRowOnAFullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(testing::openRecordingStore(sqlite, folder.path() / "tovalin.db"), StoreStatus::ok)
            << sqlite.lastError();
    }

    std::unique_ptr<RecordingController> controllerTelling(std::function<void(const Recording&)> listener) {
        auto made = std::make_unique<RecordingController>(taps, shop.factory(), folder.path() / "recordings",
                                                          &sqlite, &voice);
        made->setScheduler(&scheduler);
        made->setWrittenListener(std::move(listener));
        RecordingController::ConsentPlan silent;
        silent.posture = core::ConsentPosture::silent;
        made->setConsent(silent);
        return made;
    }

    // Starts c1 and feeds it a second of both sides; its row's id.
    std::string recordASecond(RecordingController& controller) {
        EXPECT_EQ(controller.start("c1", {callNamed("c1")}), core::EncoderStatus::ok);
        const std::string id = controller.row("c1").id;
        core::RecordingFeed& feed = *taps.feeds.at(id);
        const std::vector<std::int16_t> frame(kTick, 7);
        for (std::uint64_t at = 0; at < 16000; at += kTick) {
            feed.near.write(at, frame.data(), kTick);
            feed.far.write(at, frame.data(), kTick);
        }
        EXPECT_TRUE(core::testing::eventually([&] { return controller.elapsed("c1") >= 900; }));
        return id;
    }

    const core::testing::CapturedLog log;
    const core::testing::TemporaryFolder folder;
    storage::SqliteStore sqlite;
    core::testing::FakeTaps taps;
    core::testing::FakeVoice voice;
    core::testing::EncoderShop shop;
    core::testing::ManualScheduler scheduler;
};

TEST_F(RecordingRowOnAFullDisk, WaitsWithItsLengthAndSizeAndIsWrittenOnceThereIsRoom) {
    std::vector<Recording> written;
    const std::unique_ptr<RecordingController> made =
        controllerTelling([&written](const Recording& row) { written.push_back(row); });
    RecordingController& controller = *made;
    const std::string id = recordASecond(controller);

    RecordingController::Finished finished;
    {
        const testing::FileSizeLimit full(1);
        ASSERT_TRUE(full.set());
        finished = controller.stop("c1");
        ASSERT_GT(finished.recording.duration_ms, 0);
        ASSERT_GT(finished.recording.bytes, 0);
        EXPECT_TRUE(written.empty());
        EXPECT_EQ(linesSaying(log, "the recording was made and the row was not written: unwritable"), 1u);
        EXPECT_EQ(linesSaying(log, "the recording's row waits, with its length and size"), 1u);
        EXPECT_EQ(sqlite.lastError().find("cannot rollback"), std::string::npos) << sqlite.lastError();
        Recording stored;
        ASSERT_EQ(sqlite.recording(id, stored), StoreStatus::ok);
        EXPECT_EQ(stored.duration_ms, 0) << "the row as the start wrote it";

        // Still full: tried again, still waiting, told once.
        scheduler.advanceMs(5000);
        EXPECT_TRUE(written.empty());
        EXPECT_EQ(linesSaying(log, "the recording's row waits, with its length and size"), 1u);
        EXPECT_EQ(sqlite.lastError().find("cannot rollback"), std::string::npos) << sqlite.lastError();
    }

    // The room is back: the next try writes the row with the recording's own length and size.
    scheduler.advanceMs(5000);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written.front().id, id);
    Recording stored;
    ASSERT_EQ(sqlite.recording(id, stored), StoreStatus::ok);
    EXPECT_EQ(stored.duration_ms, finished.recording.duration_ms);
    EXPECT_EQ(stored.bytes, finished.recording.bytes);
    EXPECT_FALSE(stored.unfinished);
    EXPECT_EQ(linesSaying(log, "wrote the recording's row it could not write before"), 1u);
    scheduler.advanceMs(10000);
    EXPECT_EQ(written.size(), 1u) << "written once";
}

// A row still waiting when the controller goes is written by its last try, and nobody is told of it:
// those listening may be gone before the telephone is.
TEST_F(RecordingRowOnAFullDisk, StillWaitingWhenTheControllerGoesIsWrittenWithNobodyTold) {
    bool told = false;
    std::string id;
    std::int64_t length = 0;
    {
        const std::unique_ptr<RecordingController> controller =
            controllerTelling([&told](const Recording&) { told = true; });
        id = recordASecond(*controller);
        const testing::FileSizeLimit full(1);
        ASSERT_TRUE(full.set());
        length = controller->stop("c1").recording.duration_ms;
        ASSERT_EQ(linesSaying(log, "the recording's row waits, with its length and size"), 1u);
    }
    EXPECT_FALSE(told);
    Recording stored;
    ASSERT_EQ(sqlite.recording(id, stored), StoreStatus::ok);
    EXPECT_EQ(stored.duration_ms, length);
    EXPECT_EQ(linesSaying(log, "wrote the recording's row it could not write before"), 1u);
}

}  // namespace
}  // namespace tovalin::media
