#include "tovalin/core/recording/recordings_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/local_time.h"

namespace tovalin::core {
namespace {

TEST(CsvField, GuardsFormulasAndQuotesWhatASpreadsheetWouldSplit) {
    struct Row {
        std::string text;
        std::string field;
    };
    const std::vector<Row> rows = {
        {"", ""},
        {"Alice", "Alice"},
        {"Smith, Alice", "\"Smith, Alice\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"line one\nline two", "\"line one\nline two\""},
        {"carriage\rreturn", "\"carriage\rreturn\""},
        {" padded", "\" padded\""},
        {"well-known", "well-known"},
        // A phone number stays a number, quoted only because it starts with "+".
        {"+4930123456", "\"+4930123456\""},
        // Anything a spreadsheet would run as a formula is turned into text first.
        {"+49 30 123", "\"'+49 30 123\""},
        {"+", "\"'+\""},
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"=1+1", "\"'=1+1\""},
        {"-2+3", "\"'-2+3\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
        {"'quoted", "'quoted"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(csvField(row.text), row.field) << row.text;
    }
}

TEST(LibraryCsv, IsAHeaderAndOneRecordPerRowEachEndingInCrLf) {
    EXPECT_EQ(renderLibraryCsv({}, LibraryColumns{}),
              "When,Direction,Party,Number,Account,Seconds,Category,Tags,Flags,Language,Summary\r\n");

    Recording in;
    in.started_at = testing::localWallTime(2024, 3, 5, 9, 7, 3);
    in.direction = CallDirection::incoming;
    in.remote_name = "=cmd|' /C calc'!A0";
    in.remote_number = "+4930123";
    in.account_id = "a1";
    in.duration_ms = 59'999;
    in.category_code = "billing";
    in.tags = {"billing", "urgent"};
    in.red_flag_count = 2;
    in.content_language = "de";
    in.super_summary = "Asked about the \"late\" invoice\nand a refund";
    Recording out;
    out.started_at = testing::localWallTime(2023, 12, 31, 23, 59, 59);
    out.remote_name = "Smith, Bob";
    out.duration_ms = 1000;
    LibraryColumns columns;
    columns.when = "Wann";
    columns.incoming = "ein";
    columns.outgoing = "aus";
    const std::vector<Recording> rows{in, out};
    EXPECT_EQ(renderLibraryCsv(rows, columns),
              "Wann,Direction,Party,Number,Account,Seconds,Category,Tags,Flags,Language,Summary\r\n"
              "2024-03-05 09:07:03,ein,\"'=cmd|' /C calc'!A0\",\"+4930123\",a1,59,billing,billing;urgent,2,de,"
              "\"Asked about the \"\"late\"\" invoice\nand a refund\"\r\n"
              "2023-12-31 23:59:59,aus,\"Smith, Bob\",,,1,,,0,,\r\n");
}

}  // namespace
}  // namespace tovalin::core
