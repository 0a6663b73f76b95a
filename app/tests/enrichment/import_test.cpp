// Sound files brought into the library as the program wires the importer, over the real stores of a
// fresh profile and the shell's enrichment services: a WAV is converted and kept, in the order given,
// each announced once; a junk file, a missing one and a remote address are counted as not imported.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <fstream>
#include <mutex>

#include "enrichment/import_wiring.h"
#include "enrichment/library_wiring.h"
#include "enrichment_fixture.h"
#include "support/profile_engine.h"
#include "recording_finished.h"
#include "support/tones.h"
#include "tovalin/container/event_bus.h"
#include "viewmodels/recordings_view_model.h"

namespace tovalin::shell {
namespace {

namespace fs = std::filesystem;

using testing::writeWav;

class Import : public testing::EnrichmentOverThePlugins {
protected:
    void SetUp() override {
        EnrichmentOverThePlugins::SetUp();
        build(core::StoredConfiguration());
        LibraryParts parts;
        parts.application = QCoreApplication::instance();
        parts.storage = access;
        parts.library = &recordings;
        parts.recordingsRoot = root;
        library = std::make_unique<LibraryWiring>(std::move(parts));
        library->install();
        recordings.setImporter(soundFileImporter({.application = QCoreApplication::instance(),
                                                  .storage = access,
                                                  .pipeline = &services->pipeline,
                                                  .host = &host,
                                                  .library = &recordings,
                                                  .reloadRecordings = [this] { library->reloadRecordings(); },
                                                  .recordingsRoot = root}));
        container::subscribe<ui::events::RecordingFinished>(
            host.bus, container::inlineExecutor(), [this](ui::events::RecordingFinished& finished) {
                std::lock_guard lock(announcedLock);
                announced.push_back(finished.recordingId);
            });
        fs::create_directories(outside);
    }

    void TearDown() override {
        // An import still copying in goes on to its end before the stores go.
        QThreadPool::globalInstance()->waitForDone(kWaitMs);
        EnrichmentOverThePlugins::TearDown();
        QCoreApplication::processEvents();
    }

    std::vector<std::string> announcedSoFar() {
        std::lock_guard lock(announcedLock);
        return announced;
    }

    // Everything asked of the store so far has been answered on the GUI thread.
    void settle() {
        ASSERT_TRUE(testing::drained(*access));
        QCoreApplication::processEvents();
    }

    fs::path root = folder.path() / "recordings";
    fs::path outside = folder.path() / "dropped";
    ui::RecordingsViewModel recordings;
    std::unique_ptr<LibraryWiring> library;
    std::mutex announcedLock;
    std::vector<std::string> announced;
};

TEST_F(Import, WavFilesComeInInOrderAndWhatIsNoSoundOrNoLocalFileIsCountedAsNotImported) {
    writeWav(outside / "first.wav", core::testing::sine(16000, 440.0, 16000), 16000);
    writeWav(outside / "second.wav", core::testing::sine(8000, 660.0, 8000), 8000);
    std::ofstream(outside / "junk.wav") << "not a sound at all";
    const auto local = [this](const char* name) {
        return QUrl::fromLocalFile(QString::fromStdString((outside / name).string()));
    };
    // Named by a remote address, even one whose path is that of a real file.
    const QUrl remote(QStringLiteral("https://127.0.0.1:9") + local("first.wav").path());

    QSignalSpy imported(&recordings, &ui::RecordingsViewModel::imported);
    recordings.importFiles({local("first.wav"), local("junk.wav"), local("missing.wav"), remote, QUrl(),
                            local("second.wav")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !imported.isEmpty(); }, kWaitMs));
    ASSERT_EQ(imported.size(), 1);
    EXPECT_EQ(imported.front().at(0).toInt(), 2);
    EXPECT_EQ(imported.front().at(1).toInt(), 3);

    // Announced in the order given, each once; both kept as MP3 inside the recordings folder.
    const std::vector<std::string> ids = announcedSoFar();
    ASSERT_EQ(ids.size(), 2u);
    std::vector<std::int64_t> lengths;
    for (const std::string& id : ids) {
        core::Recording row;
        ASSERT_EQ(access->library()->recording(id, row), core::StoreStatus::ok);
        EXPECT_EQ(row.source, core::RecordingSource::imported);
        EXPECT_EQ(fs::path(row.file_path).extension(), ".mp3") << row.file_path;
        EXPECT_TRUE(fs::exists(root / row.file_path)) << row.file_path;
        lengths.push_back(row.duration_ms);
    }
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_NEAR(lengths[0], 1000, 100);
    EXPECT_NEAR(lengths[1], 1000, 100);

    // The list was read again and shows both.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return recordings.find(QString::fromStdString(ids[0])) && recordings.find(QString::fromStdString(ids[1])); },
        kWaitMs));
}

TEST_F(Import, NothingToBringStartsNothingAndSaysNothing) {
    QSignalSpy imported(&recordings, &ui::RecordingsViewModel::imported);
    recordings.importFiles({});
    recordings.importFiles({QUrl()});
    settle();
    EXPECT_TRUE(imported.isEmpty());
    EXPECT_TRUE(announcedSoFar().empty());
}

TEST_F(Import, TheStoreThreadAnswersWhileAnImportConverts) {
    // Ten minutes of sound take a while to convert.
    writeWav(outside / "long.wav", core::testing::sine(16000 * 600, 440.0, 16000), 16000);
    QSignalSpy imported(&recordings, &ui::RecordingsViewModel::imported);
    recordings.importFiles({QUrl::fromLocalFile(QString::fromStdString((outside / "long.wav").string()))});

    auto answered = std::make_shared<std::atomic<bool>>(false);
    auto rowsThen = std::make_shared<std::atomic<std::size_t>>(1);
    access->withRecordings([answered, rowsThen](core::IRecordingStore& store) {
        std::vector<core::Recording> rows;
        core::RecordingQuery query;
        query.limit = 10;
        EXPECT_EQ(store.recordings(query, rows), core::StoreStatus::ok);
        rowsThen->store(rows.size());
        answered->store(true);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered->load(); }, kWaitMs));
    // Answered before the conversion was over, when nothing was written down yet.
    EXPECT_EQ(rowsThen->load(), 0u);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !imported.isEmpty(); }, kWaitMs));
    EXPECT_EQ(imported.front().at(0).toInt(), 1);
    EXPECT_EQ(imported.front().at(1).toInt(), 0);
    ASSERT_EQ(announcedSoFar().size(), 1u);
    core::Recording row;
    ASSERT_EQ(access->library()->recording(announcedSoFar().front(), row), core::StoreStatus::ok);
    EXPECT_NEAR(row.duration_ms, 600'000, 1000);
}

}  // namespace
}  // namespace tovalin::shell
