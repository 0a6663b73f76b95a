#include "tovalin/core/processing/progress_store.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace tovalin::core {
namespace {

constexpr const char* kUnreadable = "the progress file could not be read; starting again";

class ProgressFile : public ::testing::Test {
protected:
    std::vector<std::string> progressMessages() const { return log_.messages("progress"); }

    testing::TemporaryFolder folder_{"tovalin-progress"};
    std::filesystem::path file_ = folder_.path() / "state" / "progress.json";
    testing::CapturedLog log_;
};

TEST_F(ProgressFile, StartsEmptyAndSilentWithoutAFileAndWritesTheStepsInOrder) {
    ProgressStore store(file_);
    EXPECT_TRUE(store.all().empty());
    EXPECT_TRUE(progressMessages().empty());

    store.note("b");
    store.note("a");
    store.note("");
    EXPECT_TRUE(store.done("a"));
    EXPECT_FALSE(store.done("c"));
    EXPECT_EQ(testing::readFile(file_), "{\n  \"done\": [\n    \"a\",\n    \"b\"\n  ]\n}\n");
    EXPECT_EQ(testing::modeOf(file_), 0600U);
    EXPECT_FALSE(std::filesystem::exists(file_.string() + ".new"));
    EXPECT_EQ(ProgressStore(file_).all(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(ProgressFile, DoesNotWriteAgainForAStepAlreadyDone) {
    ProgressStore store(file_);
    store.note("first-call");
    // A file changed behind the store's back shows whether the store wrote again.
    testing::writeFile(file_, "{\"done\": [\"first-call\", \"by-hand\"]}");
    store.note("first-call");
    EXPECT_EQ(testing::readFile(file_), "{\"done\": [\"first-call\", \"by-hand\"]}");
}

TEST_F(ProgressFile, TakesTheFirst512NamedStepsInFileOrder) {
    nlohmann::json done = nlohmann::json::array();
    done.push_back(17);
    done.push_back("");
    for (int i = 599; i >= 0; --i) {
        done.push_back("step-" + std::to_string(1000 + i));
    }
    std::filesystem::create_directories(file_.parent_path());
    testing::writeFile(file_, nlohmann::json{{"done", done}}.dump());
    ProgressStore store(file_);
    const std::vector<std::string> steps = store.all();
    ASSERT_EQ(steps.size(), 512U);
    EXPECT_EQ(steps.front(), "step-1088");  // 1599 down to 1088 are the first 512
    EXPECT_EQ(steps.back(), "step-1599");
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    store.note("one-more");
    EXPECT_FALSE(store.done("one-more"));
}

TEST_F(ProgressFile, KeepsADamagedFileAsideInsteadOfWritingOverIt) {
    const std::vector<std::string> damaged = {"{\"done\": [\"first-call\", ", "[\"first-call\"]",
                                              "{\"done\": \"first-call\"}", ""};
    std::filesystem::create_directories(file_.parent_path());
    for (const std::string& text : damaged) {
        testing::TemporaryFolder place{"tovalin-progress"};
        const std::filesystem::path file = place.path() / "progress.json";
        testing::writeFile(file, text);
        const std::size_t linesBefore = progressMessages().size();
        ProgressStore store(file);
        EXPECT_TRUE(store.all().empty()) << text;
        ASSERT_EQ(progressMessages().size(), linesBefore + 1) << text;
        EXPECT_EQ(progressMessages().back(), kUnreadable);

        store.note("first-call");
        const auto aside = testing::entriesStartingWith(place.path(), "progress.json.unreadable-");
        ASSERT_EQ(aside.size(), 1U) << text;
        EXPECT_EQ(testing::readFile(aside[0]), text);
        EXPECT_EQ(ProgressStore(file).all(), std::vector<std::string>{"first-call"});
    }
}

}  // namespace
}  // namespace tovalin::core
