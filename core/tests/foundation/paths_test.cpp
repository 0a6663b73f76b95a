#include "tovalin/core/foundation/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "support/temporary_folder.h"

namespace tovalin::core {
namespace {
namespace fs = std::filesystem;

// Sets environment variables for one test and puts the old values back afterwards.
class Environment : public ::testing::Test {
protected:
    void set(const std::string& name, std::optional<std::string> value) {
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

    void clearXdg() {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
            set(name, std::nullopt);
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

using Directories = Environment;

TEST_F(Directories, ProfileRootWinsOverHomeAndXdg) {
    set("TOVALIN_PROFILE", "/tmp/p");
    set("HOME", "/home/ann");
    set("XDG_CONFIG_HOME", "/elsewhere");
    EXPECT_EQ(configDirectory(), "/tmp/p/Preferences/tovalin");
    EXPECT_EQ(dataDirectory(), "/tmp/p/Application Support/tovalin");
    EXPECT_EQ(stateDirectory(), "/tmp/p/Logs/tovalin");
    EXPECT_EQ(cacheDirectory(), "/tmp/p/Caches/tovalin");
    EXPECT_EQ(recordingsDirectory(), "/tmp/p/Application Support/tovalin/recordings");

    set("TOVALIN_PROFILE", "/tmp/p/");
    EXPECT_EQ(configDirectory(), "/tmp/p/Preferences/tovalin");
}

TEST_F(Directories, HomeRuleFollowsXdgDefaults) {
    set("TOVALIN_PROFILE", "");
    set("HOME", "/home/ann");
    clearXdg();
    EXPECT_EQ(configDirectory(), "/home/ann/.config/tovalin");
    EXPECT_EQ(dataDirectory(), "/home/ann/.local/share/tovalin");
    EXPECT_EQ(stateDirectory(), "/home/ann/.local/state/tovalin");
    EXPECT_EQ(cacheDirectory(), "/home/ann/.cache/tovalin");
}

TEST_F(Directories, AbsoluteXdgVariablesAreUsedAndOthersIgnored) {
    set("TOVALIN_PROFILE", std::nullopt);
    set("HOME", "/home/ann");
    clearXdg();
    set("XDG_CONFIG_HOME", "/cfg");
    set("XDG_DATA_HOME", "");
    set("XDG_STATE_HOME", "relative/state");
    set("XDG_CACHE_HOME", "/var/cache/ann/");
    EXPECT_EQ(configDirectory(), "/cfg/tovalin");
    EXPECT_EQ(dataDirectory(), "/home/ann/.local/share/tovalin");
    EXPECT_EQ(stateDirectory(), "/home/ann/.local/state/tovalin");
    EXPECT_EQ(cacheDirectory(), "/var/cache/ann/tovalin");
}

TEST_F(Directories, WithoutProfileHomeOrXdgEverythingIsTheRelativeFolder) {
    set("TOVALIN_PROFILE", "");
    set("HOME", "");
    clearXdg();
    for (const auto& directory : {configDirectory(), dataDirectory(), stateDirectory(), cacheDirectory()}) {
        EXPECT_EQ(directory, ".tovalin");
    }
    set("HOME", std::nullopt);
    EXPECT_EQ(configDirectory(), ".tovalin");
}

using ReadablePath = Environment;

TEST_F(ReadablePath, WritesTheHomeDirectoryAsTilde) {
    set("HOME", "/Users/ann/");
    EXPECT_EQ(readablePath("/Users/ann"), "~");
    EXPECT_EQ(readablePath("/Users/ann/Music"), "~/Music");
    EXPECT_EQ(readablePath("/Users/anna"), "/Users/anna");
    set("HOME", "");
    EXPECT_EQ(readablePath("/Users/ann/Music"), "/Users/ann/Music");
}

class FolderTest : public ::testing::Test {
protected:
    testing::TemporaryFolder temporary_{"tovalin-paths"};
    fs::path root_ = temporary_.path();
};

using FileModes = FolderTest;
using testing::modeOf;

TEST_F(FileModes, RestrictToOwnerLeavesExactlyReadWriteForTheOwner) {
    const fs::path file = root_ / "settings.json";
    EXPECT_FALSE(restrictToOwner(file));
    std::ofstream(file) << "{}";
    fs::permissions(file, fs::perms(0644));
    EXPECT_TRUE(restrictToOwner(file));
    EXPECT_EQ(modeOf(file), 0600u);
}

TEST_F(FileModes, PrivateDirectoriesAreMadeForTheOwnerOnly) {
    const fs::path deep = root_ / "Logs" / "tovalin";
    EXPECT_TRUE(makePrivateDirectories(deep));
    EXPECT_EQ(modeOf(root_ / "Logs"), 0700u);
    EXPECT_EQ(modeOf(deep), 0700u);
    EXPECT_TRUE(makePrivateDirectories(deep));

    std::ofstream(root_ / "file") << "x";
    EXPECT_FALSE(makePrivateDirectories(root_ / "file" / "below"));
}

TEST_F(FileModes, PrivateFilesAreWrittenWholeForTheOwnerAndNeverThroughALink) {
    const fs::path file = root_ / "settings.json";
    std::ofstream(file) << "an older and longer text";
    fs::permissions(file, fs::perms(0644));
    ASSERT_TRUE(writePrivateFile(file, "{}"));
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(fs::file_size(file), 2u);

    // A link planted at the name, to a file or to nowhere, is refused: nothing is written or made.
    const fs::path target = root_ / "target";
    std::ofstream(target) << "kept";
    fs::create_symlink(target, root_ / "planted");
    fs::create_symlink(root_ / "absent", root_ / "dangling");
    EXPECT_FALSE(writePrivateFile(root_ / "planted", "secret"));
    EXPECT_FALSE(writePrivateFile(root_ / "dangling", "secret"));
    std::ifstream kept(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
    EXPECT_FALSE(fs::exists(root_ / "absent"));
}

TEST(Locations, ReadsOnlyNonEmptyTexts) {
    const auto both = locationsIn(R"({"profile": "/p", "recordings": "/r/é"})");
    EXPECT_EQ(both.profile, "/p");
    EXPECT_EQ(both.recordings, "/r/é");
    for (const char* text : {R"({"profile": "", "recordings": 3})", "[\"/p\"]", "not json", ""}) {
        const auto chosen = locationsIn(text);
        EXPECT_TRUE(chosen.profile.empty()) << text;
        EXPECT_TRUE(chosen.recordings.empty()) << text;
    }
}

TEST(Utf8Paths, RoundTripByteForByte) {
    const std::string text = "/tmp/Aufnahmen/Gespräch \xF0\x9F\x93\x9E.mp3";
    EXPECT_EQ(asUtf8(fromUtf8(text)), text);
    EXPECT_EQ(forNarrowFileApi(fromUtf8(text)), text);
}

}  // namespace
}  // namespace tovalin::core
