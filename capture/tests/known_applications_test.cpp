#include "tovalin/capture/known_applications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace tovalin::capture {
namespace {

// Lookups go through the process-wide table; every test leaves the shipped one in use.
class KnownApplicationsTest : public ::testing::Test {
protected:
    void TearDown() override { useApplications(readApplications(shippedApplications())); }
};

TEST_F(KnownApplicationsTest, TheShippedTableReadsAsItsRowsInOrder) {
    const std::string_view text = shippedApplications();
    EXPECT_EQ(text.size(), 1616U);
    EXPECT_TRUE(text.starts_with("# What to call a conversation found in somebody else's application.\n"));
    EXPECT_NE(text.find("app | zoom             | Zoom\n"), std::string_view::npos);
    EXPECT_TRUE(text.ends_with("never | speech-dispatcher\n"));

    const Applications table = readApplications(text);
    ASSERT_EQ(table.applications.size(), 21U);
    EXPECT_EQ(table.applications.front().process, "zoom");
    EXPECT_EQ(table.applications[4].process, "microsoft teams");
    EXPECT_EQ(table.applications[14].name, "Meeting in Chromium");
    EXPECT_EQ(table.applications[14].venue, "Chromium");
    EXPECT_EQ(table.applications.back().process, "vivaldi");
    EXPECT_EQ(table.never, (std::vector<std::string>{"cinnamon", "gnome-shell", "plasmashell", "xfce4-volumed",
                                                     "xfce4-mixer", "pavucontrol", "pulseaudio", "pipewire",
                                                     "wireplumber", "kmix", "speech-dispatcher"}));
}

TEST_F(KnownApplicationsTest, ProcessNamesMatchTheShippedRowsInTheirPlainFormOnly) {
    struct Row {
        std::string process;
        std::string name;
        std::string venue;
        bool never;
    };
    const std::vector<Row> rows = {
        {"zoom.us", "Zoom", "", false},
        {"ZOOM.US", "Zoom", "", false},
        {"Zoom.Us", "Zoom", "", false},
        {"zoom", "Zoom", "", false},
        {"teams.exe", "Microsoft Teams", "", false},
        {"TEAMS.EXE", "Microsoft Teams", "", false},
        {"teams-for-linux", "Microsoft Teams", "", false},
        {"telegram-desktop", "Telegram", "", false},
        {"google chrome", "Meeting in Chrome", "Chrome", false},
        {"Google Chrome", "Meeting in Chrome", "Chrome", false},
        {"msedgewebview2.exe", "Meeting in Edge", "Edge", false},
        {" zoom", "", "", false},
        {"zoom ", "", "", false},
        {"zoo", "", "", false},
        {"PipeWire", "", "", true},
        {"pipewire", "", "", true},
        {"plasma-meeting", "", "", false},
        {"gnome-shell.EXE", "", "", true},
        {"", "", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("process \"" + row.process + "\"");
        EXPECT_EQ(knownApplication(row.process), row.name);
        EXPECT_EQ(venueOf(row.process), row.venue);
        EXPECT_EQ(neverAConversation(row.process), row.never);
    }
}

TEST_F(KnownApplicationsTest, ThePlainFormLowersLettersAndDropsATrailingExe) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {".exe", ".exe"},           {"A.EXE", "a"},   {" Zoom ", " zoom "}, {"ZOOM.US", "zoom.us"},
        {"x.exe.exe", "x.exe"},     {"", ""},         {"\xc3\x9c" "ber", "\xc3\x9c" "ber"},
        {"Teams.Exe", "teams"},     {"abcd", "abcd"},
    };
    for (const auto& [given, plain] : rows) {
        EXPECT_EQ(plainly(given), plain) << given;
    }
}

TEST_F(KnownApplicationsTest, AConversationIsNamedByTheTableThenTheProcessThenTheTitle) {
    EXPECT_EQ(nameFor("zoom.us", "zoom.us Meeting"), "Zoom");
    EXPECT_EQ(nameFor("Foo", "Some Title"), "Foo");
    EXPECT_EQ(nameFor("", "Some Title"), "Some Title");
    EXPECT_EQ(nameFor("", ""), "");
}

TEST_F(KnownApplicationsTest, RowsAreReadOrSkippedByTheirFields) {
    struct Row {
        std::string text;
        std::vector<KnownApplication> applications;
        std::vector<std::string> never;
    };
    const std::vector<Row> rows = {
        {"app|only", {}, {}},
        {"app|   |Name", {}, {}},
        {"App|x|X\nAPP|x|X", {}, {}},
        {"app|x|", {{"x", "", ""}}, {}},
        {"app | X | Name   # a comment | venue", {{"x", "Name", ""}}, {}},
        {"app|x|N|V|extra|more", {{"x", "N", "V"}}, {}},
        {"\tapp\t|\tx\t| Two Words \t|", {{"x", "Two Words", ""}}, {}},
        {"app|x|N\r\napp|y|M\r\n", {{"x", "N", ""}, {"y", "M", ""}}, {}},
        {"app|x|N", {{"x", "N", ""}}, {}},
        {"never|Foo.EXE", {}, {"foo"}},
        {"never", {}, {}},
        {"never|", {}, {}},
        {"never | a | b", {}, {"a"}},
        {"# only comments\n\n   \n# and blanks\n", {}, {}},
        {"", {}, {}},
        {"app|x|One\napp|x|Two", {{"x", "One", ""}, {"x", "Two", ""}}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Applications read = readApplications(row.text);
        ASSERT_EQ(read.applications.size(), row.applications.size());
        for (std::size_t i = 0; i < row.applications.size(); ++i) {
            EXPECT_EQ(read.applications[i].process, row.applications[i].process);
            EXPECT_EQ(read.applications[i].name, row.applications[i].name);
            EXPECT_EQ(read.applications[i].venue, row.applications[i].venue);
        }
        EXPECT_EQ(read.never, row.never);
    }
}

TEST_F(KnownApplicationsTest, TheFirstOfTwoRowsForOneProcessAnswers) {
    useApplications(readApplications("app|meet|First|One\napp|MEET|Second|Two\nnever|quiet"));
    EXPECT_EQ(knownApplication("Meet"), "First");
    EXPECT_EQ(venueOf("meet"), "One");
    EXPECT_TRUE(neverAConversation("QUIET"));
    // The shipped rows are gone with the table they were in.
    EXPECT_EQ(knownApplication("zoom"), "");
    EXPECT_FALSE(neverAConversation("pipewire"));
}

TEST_F(KnownApplicationsTest, AUserCopyThatYieldsNoRowLeavesTheShippedTableInUse) {
    core::testing::TemporaryFolder folder;
    const auto copy = folder.path() / "applications.txt";

    core::testing::writeFile(copy, "# nothing but a comment\nApp | zoom | Not Zoom\nnever\n");
    EXPECT_FALSE(useApplicationsFrom(copy));
    EXPECT_EQ(knownApplication("zoom"), "Zoom");
    EXPECT_FALSE(useApplicationsFrom(folder.path() / "missing.txt"));
    EXPECT_EQ(knownApplication("zoom"), "Zoom");

    core::testing::writeFile(copy, "never | zoom\n");
    EXPECT_TRUE(useApplicationsFrom(copy));
    EXPECT_EQ(knownApplication("zoom"), "");
    EXPECT_TRUE(neverAConversation("Zoom"));
}

}  // namespace
}  // namespace tovalin::capture
