#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "store_command.h"
#include "terminal_text.h"
#include "tovalin/storage/sqlite_store.h"

namespace tovalin::cli {
namespace {

TEST(TerminalText, WritesControlsAndBrokenBytesOutAndKeepsEveryCharacter) {
    struct Row {
        std::string text;
        std::string printed;
        std::string quotedText;
    };
    const std::vector<Row> rows = {
        {"Zoë Ωμέγα 电话 😀", "Zoë Ωμέγα 电话 😀", "\"Zoë Ωμέγα 电话 😀\""},
        {"a\tb\nc\rd", "a\\tb\\nc\\rd", "\"a\\tb\\nc\\rd\""},
        {"\x1b[31mred\x07\x7f", "\\x1b[31mred\\x07\\x7f", "\"\\x1b[31mred\\x07\\x7f\""},
        {std::string("nul\0!", 5), "nul\\x00!", "\"nul\\x00!\""},
        // U+009B, the single-byte CSI, and the last C1 control; U+00A0 is a character.
        {"\xc2\x9b"
         "2J\xc2\x9f\xc2\xa0",
         "\\xc2\\x9b2J\\xc2\\x9f\xc2\xa0", "\"\\xc2\\x9b2J\\xc2\\x9f\xc2\xa0\""},
        // A lone CSI byte, a cut sequence, an overlong slash, a surrogate, and past U+10FFFF.
        {"\x9b"
         "A\xe2\x82"
         "B\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80",
         "\\x9bA\\xe2\\x82B\\xc0\\xaf\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80",
         "\"\\x9bA\\xe2\\x82B\\xc0\\xaf\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80\""},
        {"say \"hi\" \\ bye", "say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        // A right-to-left override shows "exe.png Bob" where the name is "gnp.exe Bob"; an isolate,
        // and the marks, which turn the digits and blanks around them.
        {"\u202egnp.exe\u202c Bob \u2067x\u2069\u200f", "\\u202egnp.exe\\u202c Bob \\u2067x\\u2069\\u200f",
         "\"\\u202egnp.exe\\u202c Bob \\u2067x\\u2069\\u200f\""},
        {"\u061c1 555 0100\u200e", "\\u061c1 555 0100\\u200e", "\"\\u061c1 555 0100\\u200e\""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(printable(row.text), row.printed) << row.printed;
        EXPECT_EQ(inQuotes(row.text), row.quotedText) << row.printed;
    }
}

// The sweep's report as the command prints it, with a sweep standing in for the recordings library.
class SweepReports : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(store.open(":memory:"), core::StoreStatus::ok); }

    int sweepWith(SweepReport report) {
        StoreCommand command = parseStoreCommand(std::vector<std::string>{"recordings", "sweep"});
        command.retention.maxAgeDays = 30;
        return runStoreCommand(command, store, store, store, "/srv/recordings", out, err,
                               [&](core::IRecordingStore& given, const std::filesystem::path& root,
                                   const core::RetentionPolicy& policy, core::WallTime) {
                                   EXPECT_EQ(&given, static_cast<core::IRecordingStore*>(&store));
                                   EXPECT_EQ(root, "/srv/recordings");
                                   EXPECT_EQ(policy.maxAgeDays, 30);
                                   return report;
                               });
    }

    storage::SqliteStore store;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SweepReports, SayWhatWasTakenAndWhatCouldNotBe) {
    SweepReport report;
    report.expired = 1;
    report.stemSetsDropped = 2;
    report.filesDeleted = 1;
    report.bytesBefore = 3 * 1048576 + 5;
    report.bytesAfter = 1048575;
    EXPECT_EQ(sweepWith(report), 0);
    EXPECT_EQ(out.str(), "took 1 recording, dropped stems from 2, deleted 1 file\n3 MB before, 0 MB after\n");
    EXPECT_EQ(err.str(), "");

    out.str("");
    report = SweepReport();
    report.expired = 2;
    report.filesDeleted = 3;
    report.filesKept = 4;
    report.overTheLimit = true;
    EXPECT_EQ(sweepWith(report), 0);
    EXPECT_EQ(out.str(), "took 2 recordings, dropped stems from 0, deleted 3 files\n0 MB before, 0 MB after\n");
    EXPECT_EQ(err.str(),
              "tovalin-cli: 4 file(s) could not be deleted\n"
              "tovalin-cli: over the size limit, and what is left is pinned\n");

    out.str("");
    err.str("");
    report = SweepReport();
    report.expired = 1;
    report.status = core::StoreStatus::busy;
    EXPECT_EQ(sweepWith(report), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "tovalin-cli: the sweep did not finish: busy\n");

    // What recovery did before the rules, when it did anything.
    out.str("");
    err.str("");
    report = SweepReport();
    report.recovered.closed = 1;
    report.recovered.found = 2;
    report.recovered.droppedEmpty = 3;
    EXPECT_EQ(sweepWith(report), 0);
    EXPECT_EQ(out.str(),
              "recovered 1 recording(s) a previous run left unfinished and 2 no row knew; dropped 3 with nothing in "
              "them\ntook 0 recordings, dropped stems from 0, deleted 0 files\n0 MB before, 0 MB after\n");
}

}  // namespace
}  // namespace tovalin::cli
