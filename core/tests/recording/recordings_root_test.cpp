#include "tovalin/core/recording/recordings_root.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temporary_folder.h"
#include "tovalin/core/foundation/paths.h"

namespace tovalin::core {
namespace {

namespace fs = std::filesystem;

TEST(RecordingsRoot, IsTheLibraryFolderWhenOneIsNamedElseTheDefaultFolder) {
    testing::TemporaryFolder profile("tovalin-root");
    ::setenv("TOVALIN_PROFILE", profile.path().c_str(), 1);
    RecordingSettings settings;
    EXPECT_EQ(recordingsRoot(settings), recordingsDirectory());
    settings.library = "/srv/calls";
    EXPECT_EQ(recordingsRoot(settings), fs::path("/srv/calls"));
    ::unsetenv("TOVALIN_PROFILE");
}

// A library folder with a file, a folder, and links in and out, beside a folder it must not reach.
class RowFileNames : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root() / "2024/03/05");
        fs::create_directories(outside());
        testing::writeFile(root() / "2024/03/05/a.mp3", "a");
        testing::writeFile(outside() / "b.mp3", "b");
        fs::create_directory_symlink(outside(), root() / "away");
        fs::create_symlink(outside() / "b.mp3", root() / "out.mp3");
        fs::create_symlink(root() / "2024/03/05/a.mp3", root() / "in.mp3");
    }
    fs::path root() const { return folder_.path() / "library"; }
    fs::path outside() const { return folder_.path() / "elsewhere"; }

    testing::TemporaryFolder folder_{"tovalin-root"};
};

TEST_F(RowFileNames, StayInsideTheRootOrAreRefused) {
    struct Row {
        std::string name;
        std::optional<fs::path> file;
    };
    const fs::path canonicalRoot = fs::canonical(root());
    const std::vector<Row> rows = {
        {"2024/03/05/a.mp3", canonicalRoot / "2024/03/05/a.mp3"},
        {"2024/03/05/gone.mp3", canonicalRoot / "2024/03/05/gone.mp3"},
        {"2024/../2024/03/05/a.mp3", canonicalRoot / "2024/03/05/a.mp3"},
        {(root() / "2024/03/05/a.mp3").string(), canonicalRoot / "2024/03/05/a.mp3"},
        {"in.mp3", canonicalRoot / "in.mp3"},
        {"", std::nullopt},
        {".", std::nullopt},
        {"2024/..", std::nullopt},
        {"2024/", std::nullopt},
        {"../elsewhere/b.mp3", std::nullopt},
        {"2024/03/05/../../../../elsewhere/b.mp3", std::nullopt},
        {(outside() / "b.mp3").string(), std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"away/b.mp3", std::nullopt},
        {"out.mp3", std::nullopt},
        {"away/../library/2024/03/05/a.mp3", canonicalRoot / "2024/03/05/a.mp3"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(fileInsideRoot(root(), row.name), row.file) << row.name;
    }
}

TEST_F(RowFileNames, AreRefusedWhenTheRootItselfIsNotThere) {
    EXPECT_EQ(fileInsideRoot(fs::path(), "a.mp3"), std::nullopt);
    const fs::path missing = folder_.path() / "not-yet";
    EXPECT_EQ(fileInsideRoot(missing, "a.mp3"), fs::weakly_canonical(missing) / "a.mp3");
    EXPECT_EQ(fileInsideRoot(missing, "../library/2024/03/05/a.mp3"), std::nullopt);
}

}  // namespace
}  // namespace tovalin::core
