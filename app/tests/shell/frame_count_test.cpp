// The frame counter a benchmark asks for through TOVALIN_FRAME_COUNT, over Quick windows drawn on the
// offscreen platform: nothing without the variable; with it, the file starts at nought and every
// frame any window swaps adds one, the windows made before it and after.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "frame_count.h"

namespace tovalin::shell {
namespace {

std::uint64_t countIn(const std::filesystem::path& file) {
    std::uint64_t count = 0;
    std::ifstream counted(file, std::ios::binary);
    counted.read(reinterpret_cast<char*>(&count), sizeof count);
    return counted ? count : UINT64_MAX;
}

TEST(FrameCount, NothingIsCountedUnlessAsked) {
    qunsetenv("TOVALIN_FRAME_COUNT");
    EXPECT_EQ(FrameCount::whenAsked(), nullptr);
    qputenv("TOVALIN_FRAME_COUNT", "/nonexistent/folder/frames");
    EXPECT_EQ(FrameCount::whenAsked(), nullptr);
    qunsetenv("TOVALIN_FRAME_COUNT");
}

TEST(FrameCount, EveryFrameOfEveryWindowIsAddedToTheFile) {
    // Drawn by Quick's software renderer, the one the program uses where no graphics device exists.
    const QSGRendererInterface::GraphicsApi chosen = QQuickWindow::graphicsApi();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path file = folder.filePath(QStringLiteral("frames")).toStdString();
    // What a run before left there.
    std::ofstream(file, std::ios::binary) << "earlier run's count";
    QQuickWindow before;
    before.resize(64, 48);
    before.create();
    qputenv("TOVALIN_FRAME_COUNT", file.c_str());
    std::unique_ptr<FrameCount> count = FrameCount::whenAsked();
    qunsetenv("TOVALIN_FRAME_COUNT");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(countIn(file), 0U);
    EXPECT_EQ(std::filesystem::file_size(file), sizeof(std::uint64_t));

    QQuickWindow later;
    later.resize(64, 48);
    QSignalSpy swappedBefore(&before, &QQuickWindow::frameSwapped);
    QSignalSpy swappedLater(&later, &QQuickWindow::frameSwapped);
    before.show();
    later.show();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            before.update();
            later.update();
            return swappedBefore.count() >= 3 && swappedLater.count() >= 3;
        },
        10000));
    EXPECT_EQ(countIn(file), static_cast<std::uint64_t>(swappedBefore.count() + swappedLater.count()));

    // Gone, it counts no more.
    count.reset();
    const std::uint64_t counted = countIn(file);
    before.update();
    ASSERT_TRUE(swappedBefore.wait(5000));
    EXPECT_EQ(countIn(file), counted);
    QQuickWindow::setGraphicsApi(chosen);
}

}  // namespace
}  // namespace tovalin::shell
